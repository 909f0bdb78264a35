// The whole program from the main window: a new character through every step of the creation
// chain, saving and loading it, raising it a level and the commands that cancel, all through the
// scripted user over a fresh program with a cost table of the test's own and scripted draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/aprendizaje.h"
#include "core/costes.h"
#include "core/linea_habilidad.h"
#include "core/tablas.h"
#include "forms/background/TPuntos_de_historial.h"
#include "forms/common/TSelec_lista.h"
#include "forms/creation/TAsigna_coste_armas.h"
#include "forms/creation/TIntroduce_crc.h"
#include "forms/creation/TSelec_armadura.h"
#include "forms/creation/TSelec_armadura_puesta.h"
#include "forms/creation/TSelec_armas.h"
#include "forms/creation/TSelec_idioma_nivel10.h"
#include "forms/creation/TSelec_listas_archimago.h"
#include "forms/creation/TSelec_listas_base.h"
#include "forms/creation/TSelec_mano.h"
#include "forms/creation/TSelec_peso_altura.h"
#include "forms/creation/TSelec_raza_prof_reino.h"
#include "forms/creation/TTira_poten.h"
#include "forms/development/TModifica_crc.h"
#include "forms/development/TModifica_hab_fija.h"
#include "forms/development/TModifica_habilidad.h"
#include "forms/development/TPoner_cruces.h"
#include "forms/development/TTirada_aumento_crc.h"
#include "forms/development/TTirada_lista.h"
#include "forms/escena.h"
#include "forms/main/TForm37.h"
#include "forms/main/TImprimir.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;
namespace fs = std::filesystem;

namespace {

using prueba::AzarGuion;

const std::string quedan_puntos = "Quedan puntos de desarrollo, ¿quiere perderlos?";
const std::string quedan_historial = "Quedan puntos de historial, ¿quiere perderlos?";
const std::string imprimir = "¿Desea imprimir el personaje?";

// Draws taken in order from a list; a draw the test did not plan for fails the test.
// Every skill of every profession costs 2 for its first rank of a stage and 5 for its second.
std::string tabla_costes_prueba() {
    std::string bytes(t_costes::tamano_fichero, '\0');
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        bytes[i] = 2;
        bytes[i + 1] = 5;
    }
    return bytes;
}

// Typed in the first dialog, in entry order; the race step deals them.
const char* const valores_tecleados[10] = {"95", "92", "90", "91", "93", "94", "96", "97", "98", "99"};

// Where a fixed skill of the first list stands after the armour skill (if any) and the weapons.
constexpr int orden_trepar = 8;

struct Partida {
    fs::path dir;
    ui::Application app;
    ScriptedUser user{app};
    AzarGuion azar;
    Programa programa{app};
    TForm37& main = programa.Form37();
    TIntroduce_crc& introduce = programa.Introduce_crc();
    TSelec_raza_prof_reino& raza = programa.Selec_raza_prof_reino();
    TTira_poten& poten = programa.Tira_poten();
    TSelec_idioma_nivel10& idiomas = programa.Selec_idioma_nivel10();
    TAsigna_coste_armas& costes = programa.Asigna_coste_armas();
    TSelec_listas_archimago& listas_archimago = programa.Selec_listas_archimago();
    TSelec_listas_base& listas_base = programa.Selec_listas_base();
    TSelec_lista& selec_lista = programa.Selec_lista();
    TTirada_lista& tirada_lista = programa.Tirada_lista();
    TSelec_armadura& armadura = programa.Selec_armadura();
    TSelec_armas& armas = programa.Selec_armas();
    TSelec_mano& mano = programa.Selec_mano();
    TPoner_cruces& cruces = programa.Poner_cruces();
    TPuntos_de_historial& historial = programa.Puntos_de_historial();
    TSelec_peso_altura& peso_altura = programa.Selec_peso_altura();
    TSelec_armadura_puesta& puesta = programa.Selec_armadura_puesta();
    TTirada_aumento_crc& aumento = programa.Tirada_aumento_crc();
    TImprimir& hoja = programa.Imprimir();
    // The penalty the chosen worn-armour line stood for; a Mago's base lists and the list it learnt.
    int penalizacion_vista = 0;
    std::vector<int> base_elegidas;
    int aprendida = 0;

    Partida() {
        dir =
            fs::temp_directory_path() /
            ("talix-cadena-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "costes.tab", std::ios::binary) << tabla_costes_prueba();
        programa.carpetas_costes = {dir.string()};
        programa.usa_azar(azar);
    }
    ~Partida() { fs::remove_all(dir); }

    Personaje& pj() { return programa.pj(); }
    Juego& juego() { return programa.juego(); }
    THabilidad& nodo(int i) { return pj().lista_habilidades.at(static_cast<std::size_t>(i)); }
    std::vector<std::string> lineas_ventana() const { return main.ListBox1.Items().texts(); }
    // The sheet TImprimir composes for the character as it stands.
    std::vector<std::string> hoja_compuesta() {
        hoja.FormActivate(nullptr);
        return hoja.ListBox1.Items().texts();
    }
    bool menu_personaje() const {
        return main.Subirnivel1.Enabled() && main.Imprimir1.Enabled() && main.Modificar2.Enabled() &&
               main.Grabarpersonaje1.Enabled();
    }
    bool menu_sin_personaje() const {
        return !main.Subirnivel1.Enabled() && !main.Imprimir1.Enabled() && !main.Modificar2.Enabled() &&
               !main.Grabarpersonaje1.Enabled();
    }

    // --- The steps of the chain, each ending with its "&Siguiente" ---

    void caracteristicas() {
        user.menu(main.Crearnuevo1);
        for (int i = 1; i <= 10; ++i) user.typePattern(introduce.campo(i), valores_tecleados[i - 1]);
        user.click(introduce.BitBtn3);
    }
    // Race "Hombre alto", the profession, the values dealt one by one (the first and the sixth
    // swapped) or in order, and for a profession without a realm of its own, Esencia ticked.
    void raza_profesion(int profesion, bool por_orden) {
        user.select(raza.ComboBox1, 0).select(raza.ComboBox2, profesion);
        if (por_orden) {
            user.click(raza.BitBtn3);
        } else {
            user.drag(raza.casilla(1), *raza.fila(Fuerza).nombre).drag(raza.casilla(6), *raza.fila(1).nombre);
            for (int i = 2; i <= 10; ++i)
                if (i != Fuerza) user.drag(raza.casilla(i), *raza.fila(i).valor);
        }
        if (reino_profesion[profesion] == Sin_reino) user.toggle(raza.CheckBox1);
        user.click(raza.BitBtn2);
    }
    // Drawn rolls 91, 92, ... 100: potentials above the temporary values.
    void potenciales() {
        for (int i = 1; i <= 10; ++i) azar.valores.push_back(89 + i);
        user.click(poten.BitBtn3).click(poten.BitBtn1);
    }
    void elige_idioma(const std::string& idioma) {
        user.select(idiomas.ListBox1, idiomas.ListBox1.Items().IndexOf(idioma)).click(idiomas.BitBtn1);
    }
    // "Hombre alto" learns three.
    void idiomas_conocidos() {
        elige_idioma("Oestron");
        elige_idioma("Sindarin");
        elige_idioma("Quenya");
        user.click(idiomas.BitBtn3);
    }
    void costes_armas() { user.click(costes.BitBtn1).click(costes.BitBtn3); }
    // Two open lists of Esencia; the question about the two lists not taken is answered Yes.
    void listas() {
        user.toggle(listas_base.CheckBox1)
            .select(listas_base.ListBox2, 0)
            .click(listas_base.BitBtn3)
            .select(listas_base.ListBox2, 1)
            .click(listas_base.BitBtn3)
            .click(listas_base.BitBtn1)
            .answerYes("Puede seleccionar mas listas, ¿quiere perderlas?");
    }
    // Armour type `tipo`; right-handed; the weapons as (category item, weapon) pairs, each in the
    // hand the box shows.
    void armadura_y_armas(int tipo, const std::vector<std::pair<int, std::string_view>>& elegidas) {
        user.select(armadura.ListBox1, tipo - 1).click(armadura.BitBtn2);
        user.select(mano.RadioGroup1, 0).click(mano.BitBtn2);
        for (const auto& [item, arma] : elegidas) {
            const auto nombres = armas_de_tipo[item + 1];
            const auto i = std::find(nombres.begin(), nombres.end(), arma) - nombres.begin();
            user.select(armas.RadioGroup1, item)
                .select(armas.ListBox1, static_cast<int>(i))
                .click(armas.BitBtn3);
        }
        user.click(armas.BitBtn2);
    }

    ScriptedUser& mas(int linea) { return user.select(cruces.ListBox1, linea).click(cruces.Button3); }
    // "&Siguiente" of a stage with points left: they are given up.
    void siguiente_etapa() { user.click(cruces.BitBtn3).answerYes(quedan_puntos); }

    // Name, height, weight and appearance typed; "&Siguiente".
    void nombre_y_medidas() {
        user.type(peso_altura.Edit1, "Marta")
            .type(peso_altura.Edit2, "Ana Lu")
            .typePattern(peso_altura.MaskEdit1, "180")
            .typePattern(peso_altura.MaskEdit2, "80")
            .typePattern(peso_altura.MaskEdit3, "55")
            .click(peso_altura.BitBtn3);
    }
    // The worn armour at line `linea`, "&Terminar", and no printing.
    void armadura_puesta(int linea) {
        user.select(puesta.ListBox1, linea).click(puesta.BitBtn3).answerNo(imprimir);
    }
};

// Every dialog of the creation chain, in the order the closing step closes them.
std::vector<ui::Form*> dialogos_cadena(Partida& c) {
    return {&c.introduce, &c.raza,  &c.poten,  &c.idiomas,     &c.costes, &c.listas_base,
            &c.armadura,  &c.armas, &c.cruces, &c.peso_altura, &c.puesta};
}

// A Guerrero: values dealt by hand, armour type 9, a sword and a bow, a few ranks in each stage,
// the background step left at once.
void crea_guerrero(Partida& c) {
    c.caracteristicas();
    c.raza_profesion(Guerrero, false);
    c.potenciales();
    c.idiomas_conocidos();
    c.costes_armas();
    c.armadura_y_armas(9, {{0, "Espada larga"}, {3, "Arco largo"}});
    // Back to the weapons and forward again: the skill list is built afresh, once.
    c.user.click(c.cruces.BitBtn2)
        .check(c.armas,
               [&c] {
                   EXPECT_TRUE(c.armas.Visible());
                   EXPECT_EQ(c.armas.ListBox2.Items().Count(), 2);
                   EXPECT_TRUE(c.pj().lista_habilidades.empty());
               })
        .click(c.armas.BitBtn2);
    // 0 "CR: At-9", 1 the sword, 2 the bow, then the fixed skills.
    c.user.check(c.cruces, [&c] {
        EXPECT_EQ(c.cruces.Caption(), TPoner_cruces::titulo_adolescencia);
        EXPECT_EQ(c.pj().nivel, 0);
        EXPECT_FALSE(c.armas.Visible());
        EXPECT_TRUE(c.pj().lista_armas.empty());
        ASSERT_EQ(c.pj().lista_habilidades.size(), 34u);
        EXPECT_EQ(c.nodo(0).nombre.str(), "CR: At-9");
        EXPECT_EQ(c.nodo(1).nombre.str(), "Espada larga der.");
        EXPECT_EQ(c.nodo(2).nombre.str(), "Arco largo");
        EXPECT_EQ(c.nodo(3 + orden_trepar).nombre.str(), "Trepar");
        EXPECT_EQ(c.pj().coste_armas[Arma_filo], (Coste_par{1, 5}));
    });
    c.mas(0);
    c.mas(1);
    c.mas(3 + orden_trepar);
    c.siguiente_etapa();
    c.user.check(c.historial, [&c] {
        EXPECT_TRUE(c.historial.historial_adelante);
        EXPECT_FALSE(c.cruces.Visible());
        EXPECT_EQ(c.historial.Label1.Caption(), "Quedan 4 puntos de historial");
    });
    c.user.click(c.historial.BitBtn3).answerYes(quedan_historial);
    c.user.check(c.cruces, [&c] {
        EXPECT_EQ(c.cruces.Caption(), "DESARROLLO DE LAS HABILIDADES (NIVEL 1)");
        EXPECT_EQ(c.nodo(0).rangos, 1);
    });
    c.mas(1);
    c.siguiente_etapa();
    c.mas(3 + orden_trepar);
    c.siguiente_etapa();
    c.user.check(c.peso_altura, [&c] {
        EXPECT_EQ(c.pj().nivel, 2);
        EXPECT_FALSE(c.cruces.Visible());
    });
    c.nombre_y_medidas();
    // The armour skill as it stood when the last stage began: one rank.
    c.user.check(c.puesta, [&c] {
        EXPECT_FALSE(c.puesta.armadura_desde_nivel);
        ASSERT_EQ(c.puesta.ListBox1.Items().Count(), 5);
        const std::string& linea = c.puesta.ListBox1.Items()[4];
        EXPECT_EQ(linea,
                  linea_armadura_puesta(
                      "CR: At-9", obtener_total(c.juego(), c.cruces.copia_nivel_1.lista_habilidades[0])));
        c.penalizacion_vista = -obtener_total(c.juego(), c.cruces.copia_nivel_1.lista_habilidades[0]);
    });
    c.armadura_puesta(4);
}

} // namespace

// "&Nuevo" for a profession without spell lists: every step in turn, and the main window shows the
// new character's sheet, as TImprimir composes it, with the character items enabled.
TEST(CadenaCreacion, GuerreroHastaLaVentanaPrincipal) {
    Partida c;
    crea_guerrero(c);
    std::vector<std::string> hoja;
    c.user
        .check(c.main,
               [&] {
                   EXPECT_TRUE(c.app.modalStack().empty());
                   for (ui::Form* f : dialogos_cadena(c)) {
                       EXPECT_FALSE(f->Visible()) << f->Name();
                       EXPECT_FALSE(f->Modal()) << f->Name();
                   }
                   EXPECT_TRUE(c.juego().personaje_creado);
                   EXPECT_TRUE(c.menu_personaje());
                   hoja = c.lineas_ventana();
                   EXPECT_EQ(hoja, c.hoja_compuesta());
               })
        .menu(c.main.Salir1);
    c.user.run([&] { c.programa.ejecuta(); });

    const Personaje& pj = c.pj();
    EXPECT_EQ(pj.nivel, 1);
    EXPECT_EQ(pj.profesion, Guerrero);
    EXPECT_EQ(pj.raza, Hombre_alto);
    EXPECT_EQ(pj.reino, Esencia);
    EXPECT_EQ(pj.caracteristicas.temporal[Constitucion], 94);
    EXPECT_EQ(pj.caracteristicas.temporal[Fuerza], 95);
    EXPECT_EQ(pj.idiomas[1].str(), "Oestron");
    EXPECT_EQ(pj.idiomas[3].str(), "Quenya");
    EXPECT_EQ(pj.nombre_personaje.str(), "Ana Lu");
    EXPECT_EQ(pj.jugador.str(), "Marta");
    EXPECT_EQ(pj.altura, 180);
    EXPECT_EQ(pj.peso, 80);
    EXPECT_EQ(pj.apariencia, 55);
    EXPECT_EQ(pj.mano, 0);
    EXPECT_EQ(pj.tipo_armadura, 9);
    // The worn armour's penalty is minus the total its line showed.
    EXPECT_EQ(pj.penalizacion_armadura, c.penalizacion_vista);
    EXPECT_GT(pj.penalizacion_armadura, 0);
    // Ranks of the three stages: the last stage's ranks are still the stage's own.
    EXPECT_EQ(pj.lista_habilidades[0].rangos_nuevos, 1);
    EXPECT_EQ(pj.lista_habilidades[1].rangos, 2);
    EXPECT_EQ(pj.lista_habilidades[1].rangos_nuevos, 2);
    EXPECT_EQ(pj.lista_habilidades[3 + orden_trepar].rangos, 1);
    EXPECT_EQ(pj.lista_habilidades[3 + orden_trepar].rangos_nuevos, 2);
    EXPECT_EQ(pj.habilidades_fijas[1].nombre.str(), "Hechizos de base");
    EXPECT_EQ(pj.habilidades_fijas[1].bonif_profesion, 0);
    EXPECT_EQ(pj.habilidades_fijas[2].bonif_caracteristica, pj.caracteristicas.bonif_total[Rapidez]);
    for (const auto& nota : pj.notas_historial) EXPECT_TRUE(nota.empty());
    EXPECT_TRUE(c.cruces.copia_nivel_0.lista_habilidades.empty());
    EXPECT_TRUE(c.cruces.copia_historial.lista_habilidades.empty());
    EXPECT_TRUE(c.cruces.copia_nivel_1.lista_habilidades.empty());
    EXPECT_TRUE(c.azar.valores.empty());
    EXPECT_TRUE(c.user.boxes(BoxKind::Message).empty());
    EXPECT_TRUE(c.user.printJobs().empty());
    // The sheet names what the chain chose.
    auto contiene = [&hoja](std::string_view texto) {
        return std::any_of(hoja.begin(), hoja.end(),
                           [texto](const std::string& l) { return l.find(texto) != std::string::npos; });
    };
    EXPECT_TRUE(contiene("Nombre: Ana Lu"));
    EXPECT_TRUE(contiene("Profesión: Guerrero"));
    EXPECT_TRUE(contiene("Nivel: 1"));
    EXPECT_TRUE(contiene("Tipo armadura: AT-9"));
    EXPECT_TRUE(contiene(" Espada larga der.___"));
}

// A "&Nuevo" cancelled in its first dialog leaves no character: nothing shown, the character items
// disabled, the flag down.
TEST(CadenaCreacion, NuevoCanceladoNoDejaPersonaje) {
    Partida c;
    c.user.menu(c.main.Crearnuevo1)
        .check(c.introduce, [&] { EXPECT_EQ(c.introduce.activations(), 1); })
        .click(c.introduce.BitBtn2)
        .check(c.main,
               [&] {
                   EXPECT_TRUE(c.app.modalStack().empty());
                   EXPECT_TRUE(c.lineas_ventana().empty());
                   EXPECT_TRUE(c.menu_sin_personaje());
                   EXPECT_FALSE(c.juego().personaje_creado);
                   EXPECT_EQ(c.raza.activations(), 0);
               })
        .menu(c.main.Salir1);
    c.user.run([&] { c.programa.ejecuta(); });
}

// The character saved, then a new one started and cancelled (which leaves none and frees the skill
// list), then the saved one loaded: the same sheet as before, the items enabled again.
TEST(CadenaCreacion, GrabarNuevoCanceladoYCargar) {
    Partida c;
    crea_guerrero(c);
    const fs::path fichero = c.dir / "ana.psj";
    std::vector<std::string> hoja;
    std::vector<THabilidad> habilidades;
    c.user
        .check(c.main,
               [&] {
                   hoja = c.lineas_ventana();
                   habilidades = c.pj().lista_habilidades;
               })
        .menu(c.main.Grabarpersonaje1)
        .answerSave(fichero.string())
        .menu(c.main.Crearnuevo1)
        .click(c.introduce.BitBtn2)
        .check(c.main,
               [&] {
                   EXPECT_TRUE(c.lineas_ventana().empty());
                   EXPECT_TRUE(c.menu_sin_personaje());
                   EXPECT_FALSE(c.juego().personaje_creado);
                   EXPECT_TRUE(c.pj().lista_habilidades.empty());
               })
        .menu(c.main.Cargarpersonaje1)
        .answerOpen(fichero.string())
        .check(c.main,
               [&] {
                   EXPECT_TRUE(c.juego().personaje_creado);
                   EXPECT_TRUE(c.menu_personaje());
                   EXPECT_EQ(c.lineas_ventana(), hoja);
                   EXPECT_EQ(c.lineas_ventana(), c.hoja_compuesta());
                   EXPECT_EQ(c.pj().lista_habilidades, habilidades);
                   EXPECT_EQ(c.pj().nivel, 1);
               })
        .menu(c.main.Salir1);
    c.user.run([&] { c.programa.ejecuta(); });
    ASSERT_EQ(c.user.boxes(BoxKind::Save).size(), 1u);
    EXPECT_EQ(c.user.boxes(BoxKind::Save)[0].file.fileName, "AnaLu.psj");
    EXPECT_TRUE(fs::exists(c.dir / "ana.hab"));
    EXPECT_TRUE(c.user.boxes(BoxKind::Error).empty());
}

// "&Subir nivel": the gain rolls, the level's development (which ends the ranks of the last
// creation stage), the worn armour; the level is 2, the sheet shows it and the fixed lines take
// the new totals. A second level-up cancelled in its first dialog changes nothing.
TEST(CadenaCreacion, SubirNivel) {
    Partida c;
    crea_guerrero(c);
    const int trepar = 3 + orden_trepar;
    Caracteristicas antes;
    std::vector<std::string> hoja_nivel_2;
    c.user.check(c.main, [&] { antes = c.pj().caracteristicas; }).menu(c.main.Subirnivel1);
    c.user.check(c.aumento, [&] {
        EXPECT_EQ(c.pj().nivel, 2);
        for (int i = 1; i <= 10; ++i) c.azar.valores.push_back(89); // rolls of 90
    });
    c.user.click(c.aumento.BitBtn3).click(c.aumento.BitBtn1);
    c.user.check(c.cruces, [&] {
        EXPECT_TRUE(c.cruces.modo_subir_nivel);
        EXPECT_FALSE(c.aumento.Visible());
        EXPECT_EQ(c.pj().nivel, 3);
        EXPECT_EQ(c.cruces.Caption(), "DESARROLLO DE LAS HABILIDADES (NIVEL 3)");
        EXPECT_EQ(c.nodo(trepar).rangos, 2);
        EXPECT_EQ(c.nodo(trepar).rangos_nuevos, 2);
        EXPECT_EQ(c.pj().habilidades_fijas[1].bonif_profesion, 0);
    });
    c.mas(trepar);
    c.siguiente_etapa();
    c.user.check(c.puesta, [&] {
        EXPECT_TRUE(c.puesta.armadura_desde_nivel);
        EXPECT_EQ(c.pj().nivel, 3);
        EXPECT_EQ(c.puesta.ListBox1.Items().Count(), 5);
    });
    // Printed at the end: the printed sheet is the one the main window shows afterwards.
    c.user.select(c.puesta.ListBox1, 0).click(c.puesta.BitBtn3).answerYes(imprimir).answerPrint(true);
    c.user.check(c.main, [&] {
        EXPECT_TRUE(c.app.modalStack().empty());
        EXPECT_FALSE(c.aumento.Modal());
        EXPECT_FALSE(c.cruces.Modal());
        EXPECT_EQ(c.pj().nivel, 2);
        hoja_nivel_2 = c.lineas_ventana();
        EXPECT_EQ(hoja_nivel_2, c.hoja_compuesta());
        EXPECT_TRUE(c.menu_personaje());
    });
    // Cancelled at once: the level and the characteristics as they were.
    c.user.menu(c.main.Subirnivel1)
        .click(c.aumento.BitBtn2)
        .check(c.main,
               [&] {
                   EXPECT_EQ(c.pj().nivel, 2);
                   EXPECT_EQ(c.lineas_ventana(), hoja_nivel_2);
               })
        .menu(c.main.Salir1);
    c.user.run([&] { c.programa.ejecuta(); });

    const Personaje& pj = c.pj();
    EXPECT_EQ(pj.lista_habilidades[trepar].rangos, 2);
    EXPECT_EQ(pj.lista_habilidades[trepar].rangos_nuevos, 3);
    EXPECT_EQ(pj.tipo_armadura, 1);
    EXPECT_EQ(pj.penalizacion_armadura, 0);
    bool alguna_sube = false;
    for (int i = 1; i <= 10; ++i) {
        EXPECT_GE(pj.caracteristicas.temporal[i], antes.temporal[i]) << i;
        EXPECT_LE(pj.caracteristicas.temporal[i], pj.caracteristicas.potencial[i]) << i;
        alguna_sube = alguna_sube || pj.caracteristicas.temporal[i] > antes.temporal[i];
    }
    EXPECT_TRUE(alguna_sube);
    const Crc crc_linea[] = {Rapidez, Empatia, Intuicion, Presencia, Constitucion, Constitucion, Presencia};
    for (int linea = 2; linea <= 8; ++linea)
        EXPECT_EQ(pj.habilidades_fijas[linea].bonif_caracteristica,
                  pj.caracteristicas.bonif_total[crc_linea[linea - 2]])
            << linea;
    // The rolls moved some of the fixed lines' characteristics, so the test tells old from new.
    bool alguna_linea_cambia = false;
    for (int linea = 2; linea <= 8; ++linea)
        alguna_linea_cambia = alguna_linea_cambia || pj.caracteristicas.bonif_total[crc_linea[linea - 2]] !=
                                                         antes.bonif_total[crc_linea[linea - 2]];
    EXPECT_TRUE(alguna_linea_cambia);
    ASSERT_EQ(c.user.printJobs().size(), 1u);
    EXPECT_EQ(c.user.printJobs()[0].lines, hoja_nivel_2);
    EXPECT_TRUE(c.cruces.copia_nivel_1.lista_habilidades.empty());
    EXPECT_TRUE(std::any_of(hoja_nivel_2.begin(), hoja_nivel_2.end(),
                            [](const std::string& l) { return l.find("Nivel: 2") != std::string::npos; }));
    EXPECT_TRUE(c.azar.valores.empty());
}

// The known level a Mago reaches when it first learns `lista`.
int primer_nivel_aprendido(int lista) {
    Juego j;
    j.pj.profesion = Mago;
    aprende_lista(j, lista);
    return j.pj.listas_conocidas[lista];
}

// Where the Mago's skills stand: one weapon, no armour skill, so the fixed skills start at line 1.
constexpr int lista_hechizos_mago = 1 + 28;
constexpr int trepar_mago = 1 + orden_trepar;

// A Mago: values dealt in order, two open lists of Esencia as base lists, no armour and a dagger;
// the first stage learns a spell list (its picker and its learning roll) and buys a rank of
// "Trepar", the background step buys the spell adder, the second stage another rank, the third
// nothing; the worn armour is "SA: At-2". The chosen lists are left in `c`.
void crea_mago(Partida& c, bool imprime = false) {
    constexpr int lista_hechizos = lista_hechizos_mago;
    constexpr int trepar = trepar_mago;
    c.caracteristicas();
    c.raza_profesion(Mago, true);
    c.potenciales();
    c.idiomas_conocidos();
    c.costes_armas();
    c.user.check(c.listas_base, [&] {
        EXPECT_FALSE(c.listas_base.atras_listas_base);
        EXPECT_TRUE(c.listas_base.CheckBox1.Enabled());
        EXPECT_TRUE(c.listas_base.CheckBox2.Enabled());
        EXPECT_FALSE(c.listas_base.CheckBox3.Enabled());
    });
    c.listas();
    c.user.check(c.armadura, [&] {
        for (int s = 1; s <= 2; ++s) c.base_elegidas.push_back(c.pj().listas_base[s]);
        EXPECT_EQ(c.pj().listas_base[3], 0);
    });
    c.armadura_y_armas(1, {{0, "Daga"}});
    c.user.check(c.cruces, [&] {
        ASSERT_EQ(c.pj().lista_habilidades.size(), 32u);
        EXPECT_EQ(c.nodo(lista_hechizos).nombre.str(), "Lista de hechizos");
        EXPECT_EQ(c.nodo(trepar).nombre.str(), "Trepar");
    });
    // The first rank of "Lista de hechizos" asks the list to learn.
    c.mas(lista_hechizos)
        .check(c.selec_lista, [&] { EXPECT_EQ(c.selec_lista.Caption(), "SELECCIONA LISTA DE HECHIZOS"); })
        .toggle(c.selec_lista.CheckBox1)
        .select(c.selec_lista.ListBox2, 0)
        .check(c.selec_lista, [&] { c.aprendida = c.selec_lista.ListBox2.Items().Data(0); })
        .click(c.selec_lista.BitBtn1)
        .check(c.cruces, [&] {
            EXPECT_EQ(c.pj().primera_lista, c.aprendida);
            EXPECT_EQ(c.nodo(lista_hechizos).rangos_nuevos, 1);
            EXPECT_EQ(c.nodo(lista_hechizos).nombre.str(), "LH: " + c.juego().nombres_listas[c.aprendida]);
        });
    c.mas(trepar);
    // The end of the stage makes the learning roll.
    c.siguiente_etapa();
    c.user.typePattern(c.tirada_lista.MaskEdit7, "99")
        .click(c.tirada_lista.BitBtn3)
        .answerMessage("Lista aprendida.");
    c.user.check(c.historial, [&] {
        EXPECT_EQ(c.pj().listas_conocidas[c.aprendida], primer_nivel_aprendido(c.aprendida));
        EXPECT_EQ(c.pj().primera_lista, 0);
    });
    // "Un sumador de hechizos de +1", then forward with the points left.
    c.user.select(c.historial.RadioGroup1, 2)
        .click(c.historial.BitBtn4)
        .check(c.historial, [&] { EXPECT_EQ(c.historial.Label1.Caption(), "Quedan 3 puntos de historial"); })
        .click(c.historial.BitBtn3)
        .answerYes(quedan_historial);
    c.user.check(c.cruces, [&] {
        // Base spells get the level bonus from the end of the first stage on.
        EXPECT_EQ(c.pj().habilidades_fijas[1].bonif_profesion, 1);
        EXPECT_EQ(c.nodo(lista_hechizos).nombre.str(), "Lista de hechizos");
        EXPECT_EQ(c.nodo(lista_hechizos).rangos_nuevos, 0);
    });
    c.mas(trepar);
    c.siguiente_etapa();
    c.siguiente_etapa();
    c.nombre_y_medidas();
    c.user.check(c.puesta, [&] { EXPECT_EQ(c.puesta.ListBox1.Items().Count(), 4); });
    if (imprime)
        c.user.select(c.puesta.ListBox1, 1).click(c.puesta.BitBtn3).answerYes(imprimir).answerPrint(true);
    else
        c.armadura_puesta(1);
}

// "&Nuevo" for a pure spell user: two base lists chosen, a spell list learnt in the first stage
// (the list picker and the learning roll), one background option bought, no armour, the sheet as
// TImprimir composes it.
TEST(CadenaCreacion, MagoConListasBase) {
    Partida c;
    constexpr int trepar = trepar_mago;
    crea_mago(c);
    std::vector<std::string> hoja;
    std::string nombre_aprendida;
    c.user
        .check(c.main,
               [&] {
                   EXPECT_TRUE(c.app.modalStack().empty());
                   EXPECT_TRUE(c.juego().personaje_creado);
                   EXPECT_TRUE(c.menu_personaje());
                   hoja = c.lineas_ventana();
                   EXPECT_EQ(hoja, c.hoja_compuesta());
                   // The name table lives as long as the main window.
                   nombre_aprendida = c.juego().nombres_listas[c.aprendida];
               })
        .menu(c.main.Salir1);
    c.user.run([&] { c.programa.ejecuta(); });

    const Personaje& pj = c.pj();
    EXPECT_EQ(pj.nivel, 1);
    EXPECT_EQ(pj.profesion, Mago);
    EXPECT_EQ(pj.reino, Esencia);
    ASSERT_EQ(c.base_elegidas.size(), 2u);
    EXPECT_NE(c.base_elegidas[0], 0);
    EXPECT_NE(c.base_elegidas[1], 0);
    EXPECT_EQ(pj.listas_base[1], c.base_elegidas[0]);
    EXPECT_EQ(pj.listas_base[2], c.base_elegidas[1]);
    EXPECT_EQ(pj.listas_conocidas[c.aprendida], primer_nivel_aprendido(c.aprendida));
    EXPECT_EQ(pj.notas_historial[1].str(), "Sumador +1");
    EXPECT_EQ(pj.tipo_armadura, 2);
    EXPECT_EQ(pj.penalizacion_armadura, 0);
    EXPECT_EQ(pj.lista_habilidades[0].nombre.str(), "Daga der.");
    EXPECT_EQ(pj.lista_habilidades[trepar].rangos, 2);
    EXPECT_EQ(pj.lista_habilidades[trepar].rangos_nuevos, 2);
    EXPECT_EQ(pj.habilidades_fijas[1].bonif_profesion, 1);
    EXPECT_TRUE(c.cruces.copia_nivel_0.lista_habilidades.empty());
    EXPECT_TRUE(c.cruces.copia_historial.lista_habilidades.empty());
    EXPECT_EQ(c.user.boxTexts(BoxKind::Message), std::vector<std::string>{"Lista aprendida."});
    EXPECT_TRUE(std::any_of(hoja.begin(), hoja.end(),
                            [](const std::string& l) { return l.find("Sumador +1") != std::string::npos; }));
    EXPECT_TRUE(std::any_of(hoja.begin(), hoja.end(), [&](const std::string& l) {
        return l.find(nombre_aprendida) != std::string::npos;
    }));
}

// An archmage (realm of the three): six lists of its own among the realms' and the other
// professions' lists, the two "Conocimientos" (39 and 161) among them, then four base lists; no
// armour and a dagger; every stage and the background step left with their points.
void crea_archimago(Partida& c) {
    TSelec_listas_archimago& a = c.listas_archimago;
    c.caracteristicas();
    c.raza_profesion(Archimago, true);
    c.potenciales();
    c.idiomas_conocidos();
    c.costes_armas();
    // The name box holds 1..10, 31..40 and then 61..167: list n of a block at its line.
    constexpr int linea_1 = 0, linea_2 = 1, linea_31 = 10, linea_39 = 18, linea_61 = 20,
                  linea_161 = 20 + 161 - 61;
    c.user.check(a, [&] { EXPECT_EQ(c.pj().reino, Tres_reinos); })
        .toggle(a.CheckBox1)
        .toggle(a.CheckBox4)
        .toggle(a.CheckBox7)
        .check(a,
               [&] {
                   const ui::Items& n = a.ListBox2.Items();
                   EXPECT_EQ(n.Data(linea_39), 39);
                   EXPECT_EQ(n.Data(linea_161), 161);
                   EXPECT_EQ(n[linea_39], n[linea_161]);
               })
        .doubleClick(a.ListBox2, linea_39)
        .doubleClick(a.ListBox2, linea_161)
        .doubleClick(a.ListBox2, linea_1)
        .doubleClick(a.ListBox2, linea_2)
        .doubleClick(a.ListBox2, linea_31)
        .doubleClick(a.ListBox2, linea_61)
        .click(a.BitBtn1); // six: no question
    c.user
        .check(c.listas_base,
               [&] {
                   EXPECT_EQ(c.pj().listas_archimago, (Arreglo<std::uint8_t, 1, 6>{39, 161, 1, 2, 31, 61}));
               })
        .toggle(c.listas_base.CheckBox3);
    for (int i = 0; i < 4; ++i) c.user.doubleClick(c.listas_base.ListBox2, i);
    c.user.click(c.listas_base.BitBtn1);
    c.armadura_y_armas(1, {{0, "Daga"}});
    c.siguiente_etapa();
    c.user.click(c.historial.BitBtn3).answerYes(quedan_historial);
    c.siguiente_etapa();
    c.siguiente_etapa();
    c.nombre_y_medidas();
    c.user.check(c.puesta, [&] { EXPECT_EQ(c.puesta.ListBox1.Items().Count(), 4); });
    c.armadura_puesta(1);
}

// "&Nuevo" for an archmage: eleven dialogs, its six lists and four base lists stored; saved, a
// new character started and cancelled, and loaded again: the same lists and the same sheet.
TEST(CadenaCreacion, ArchimagoConSusListasGrabadoYCargado) {
    Partida c;
    crea_archimago(c);
    const fs::path fichero = c.dir / "archimago.psj";
    const Arreglo<std::uint8_t, 1, 6> seis = {39, 161, 1, 2, 31, 61};
    const Arreglo<std::uint8_t, 1, 4> cuatro = {21, 22, 23, 24};
    std::vector<std::string> hoja;
    c.user
        .check(c.main,
               [&] {
                   EXPECT_TRUE(c.app.modalStack().empty());
                   for (ui::Form* f : dialogos_cadena(c))
                       EXPECT_FALSE(f->Visible() || f->Modal()) << f->Name();
                   EXPECT_FALSE(c.listas_archimago.Visible() || c.listas_archimago.Modal());
                   EXPECT_TRUE(c.juego().personaje_creado);
                   EXPECT_TRUE(c.menu_personaje());
                   EXPECT_EQ(c.pj().profesion, Archimago);
                   EXPECT_EQ(c.pj().nivel, 1);
                   EXPECT_EQ(c.pj().listas_archimago, seis);
                   EXPECT_EQ(c.pj().listas_base, cuatro);
                   hoja = c.lineas_ventana();
                   EXPECT_EQ(hoja, c.hoja_compuesta());
               })
        .menu(c.main.Grabarpersonaje1)
        .answerSave(fichero.string())
        .menu(c.main.Crearnuevo1)
        .click(c.introduce.BitBtn2)
        .check(c.main,
               [&] {
                   EXPECT_TRUE(c.lineas_ventana().empty());
                   EXPECT_FALSE(c.juego().personaje_creado);
                   c.pj().listas_archimago.fill(0);
                   c.pj().listas_base.fill(0);
               })
        .menu(c.main.Cargarpersonaje1)
        .answerOpen(fichero.string())
        .check(c.main,
               [&] {
                   EXPECT_TRUE(c.juego().personaje_creado);
                   EXPECT_EQ(c.pj().profesion, Archimago);
                   EXPECT_EQ(c.pj().listas_archimago, seis);
                   EXPECT_EQ(c.pj().listas_base, cuatro);
                   EXPECT_EQ(c.lineas_ventana(), hoja);
               })
        .menu(c.main.Salir1);
    c.user.run([&] { c.programa.ejecuta(); });
    EXPECT_TRUE(c.user.boxes(BoxKind::Message).empty());
    EXPECT_TRUE(c.user.boxes(BoxKind::Error).empty());
    EXPECT_TRUE(c.azar.valores.empty());
    // The sheet names the profession.
    EXPECT_TRUE(std::any_of(hoja.begin(), hoja.end(), [](const std::string& l) {
        return l.find("Profesión: Archimago") != std::string::npos;
    }));
}

// The three modification commands on the new character: a skill edited through the skill
// dialog in its modification mode (and an edit cancelled there), a special characteristic bonus
// and an item bonus of a fixed line; each refreshes the sheet and the skill dialog is left as the
// creation chain needs it.
TEST(CadenaCreacion, ModificarDesdeLaVentanaPrincipal) {
    Partida c;
    crea_guerrero(c);
    TModifica_habilidad& habilidad = c.programa.Modifica_habilidad();
    TModifica_crc& crc = c.programa.Modifica_crc();
    TModifica_hab_fija& fija = c.programa.Modifica_hab_fija();
    const int trepar = 3 + orden_trepar;
    int fuerza = 0;
    auto en_hoja = [&c](std::string_view texto) {
        const auto l = c.lineas_ventana();
        return std::any_of(l.begin(), l.end(),
                           [texto](const std::string& s) { return s.find(texto) != std::string::npos; });
    };
    c.user.menu(c.main.Habilidades1)
        .check(c.cruces,
               [&] {
                   EXPECT_TRUE(c.cruces.modo_modificar);
                   EXPECT_EQ(c.cruces.Caption(), TPoner_cruces::titulo_modificacion);
                   EXPECT_FALSE(c.cruces.Button3.Visible());
                   EXPECT_TRUE(c.cruces.BitBtn1.Visible());
               })
        .select(c.cruces.ListBox1, trepar)
        .click(c.cruces.BitBtn1)
        .type(habilidad.edit1, "Trepar muros")
        .click(habilidad.BitBtn3)
        .click(c.cruces.BitBtn3)
        .check(c.main,
               [&] {
                   EXPECT_EQ(c.nodo(trepar).nombre.str(), "Trepar muros");
                   EXPECT_TRUE(en_hoja(" Trepar muros___"));
                   EXPECT_EQ(c.lineas_ventana(), c.hoja_compuesta());
                   EXPECT_FALSE(c.cruces.modo_modificar);
                   EXPECT_EQ(c.cruces.Caption(), TPoner_cruces::titulo_adolescencia);
                   EXPECT_TRUE(c.cruces.Button3.Visible());
                   EXPECT_FALSE(c.cruces.BitBtn1.Visible());
                   EXPECT_EQ(c.cruces.BitBtn2.Caption(), "&Atras");
                   EXPECT_EQ(c.cruces.BitBtn3.Caption(), "&Siguiente");
               })
        // Edited again and cancelled: the name stays.
        .menu(c.main.Habilidades1)
        .select(c.cruces.ListBox1, trepar)
        .click(c.cruces.BitBtn1)
        .type(habilidad.edit1, "Escalar")
        .click(habilidad.BitBtn3)
        .click(c.cruces.BitBtn2)
        .check(c.main,
               [&] {
                   EXPECT_EQ(c.nodo(trepar).nombre.str(), "Trepar muros");
                   EXPECT_FALSE(en_hoja("Escalar"));
                   fuerza = c.pj().caracteristicas.bonif_total[Fuerza];
               })
        .menu(c.main.Caracteristicas1)
        .type(*crc.fila(Fuerza).especial, "5")
        .click(crc.BitBtn2)
        .check(c.main,
               [&] {
                   EXPECT_EQ(c.pj().caracteristicas.bonif_especial[Fuerza], 5);
                   EXPECT_EQ(c.pj().caracteristicas.bonif_total[Fuerza], fuerza + 5);
                   EXPECT_EQ(c.lineas_ventana(), c.hoja_compuesta());
               })
        .menu(c.main.Habilidadesespeciales1)
        .type(*fija.linea(3).objeto, "7")
        .click(fija.BitBtn2)
        .check(c.main,
               [&] {
                   EXPECT_EQ(c.pj().habilidades_fijas[3].bonif_objeto, 7);
                   EXPECT_EQ(c.lineas_ventana(), c.hoja_compuesta());
                   EXPECT_TRUE(c.juego().personaje_creado);
                   EXPECT_TRUE(c.menu_personaje());
               })
        .menu(c.main.Salir1);
    c.user.run([&] { c.programa.ejecuta(); });
    EXPECT_TRUE(c.user.boxes(BoxKind::Message).empty());
}

// A second "&Nuevo" after a finished character runs the whole chain again from fresh dialogs:
// nothing of the Guerrero is left in the Mago. Printing at the end prints the sheet the main
// window then shows.
TEST(CadenaCreacion, SegundoPersonajeEnLaMismaSesion) {
    Partida c;
    crea_guerrero(c);
    crea_mago(c, true);
    std::vector<std::string> hoja;
    c.user
        .check(c.main,
               [&] {
                   EXPECT_TRUE(c.app.modalStack().empty());
                   EXPECT_TRUE(c.menu_personaje());
                   hoja = c.lineas_ventana();
                   EXPECT_EQ(hoja, c.hoja_compuesta());
               })
        .menu(c.main.Salir1);
    c.user.run([&] { c.programa.ejecuta(); });

    const Personaje& pj = c.pj();
    EXPECT_EQ(pj.profesion, Mago);
    EXPECT_EQ(pj.nivel, 1);
    ASSERT_EQ(pj.lista_habilidades.size(), 32u);
    EXPECT_EQ(pj.lista_habilidades[0].nombre.str(), "Daga der.");
    EXPECT_EQ(pj.tipo_armadura, 2);
    EXPECT_EQ(pj.caracteristicas.temporal[Constitucion], 95);
    EXPECT_EQ(pj.notas_historial[1].str(), "Sumador +1");
    EXPECT_EQ(c.introduce.activations(), 2);
    // The Guerrero went back to its weapons once.
    EXPECT_EQ(c.cruces.activations(), 3);
    ASSERT_EQ(c.user.printJobs().size(), 1u);
    EXPECT_EQ(c.user.printJobs()[0].lines, hoja);
    EXPECT_TRUE(c.user.printJobs()[0].ended);
}

// A level-up abandoned: "&Atras" in its development shows the gain rolls again, whose "&Cancelar"
// ends it; the level, the characteristics, the skills and the sheet are as before.
TEST(CadenaCreacion, SubidaDeNivelAbandonada) {
    Partida c;
    crea_guerrero(c);
    const int trepar = 3 + orden_trepar;
    std::vector<std::string> hoja;
    Personaje antes;
    c.user.check(c.main, [&] {
        hoja = c.lineas_ventana();
        antes = c.pj();
    });
    c.user.menu(c.main.Subirnivel1).check(c.aumento, [&] {
        for (int i = 1; i <= 10; ++i) c.azar.valores.push_back(89);
    });
    c.user.click(c.aumento.BitBtn3).click(c.aumento.BitBtn1);
    c.mas(trepar).check(c.cruces, [&] { EXPECT_EQ(c.nodo(trepar).rangos_nuevos, 3); });
    c.user.click(c.cruces.BitBtn2)
        .check(c.aumento,
               [&] {
                   EXPECT_TRUE(c.aumento.Visible());
                   EXPECT_EQ(c.aumento.activations(), 1);
                   EXPECT_EQ(c.pj().nivel, 2);
               })
        .click(c.aumento.BitBtn2)
        .check(c.main,
               [&] {
                   EXPECT_TRUE(c.app.modalStack().empty());
                   EXPECT_EQ(c.pj().nivel, 1);
                   EXPECT_EQ(c.lineas_ventana(), hoja);
               })
        .menu(c.main.Salir1);
    c.user.run([&] { c.programa.ejecuta(); });
    const Personaje& pj = c.pj();
    EXPECT_EQ(pj.caracteristicas, antes.caracteristicas);
    EXPECT_EQ(pj.lista_habilidades, antes.lista_habilidades);
    EXPECT_EQ(pj.puntos_desarrollo, antes.puntos_desarrollo);
    EXPECT_EQ(pj.pp_nivel, antes.pp_nivel);
    EXPECT_EQ(pj.habilidades_fijas[1].bonif_profesion, antes.habilidades_fijas[1].bonif_profesion);
}

// Every text of a created character survives a save and a load unchanged, those that came back
// from the input query with characters Windows-1252 cannot hold (which never reach the character)
// and those typed with such characters (which cannot be typed) included. The chosen name has no
// extension: the pair is "ana.psj" with "ana.hab".
TEST(CadenaCreacion, TextosDelPersonajeSobrevivenGrabarYCargar) {
    Partida c;
    const std::string fuera_de_1252 = "\u2603\U0001F600\u0100";
    c.caracteristicas();
    c.raza_profesion(Guerrero, true);
    c.potenciales();
    const int otro = c.idiomas.ListBox1.Items().IndexOf("Otro");
    ASSERT_GE(otro, 0);
    c.elige_idioma("Oestron");
    c.user.select(c.idiomas.ListBox1, otro)
        .click(c.idiomas.BitBtn1)
        .answerInput("Élfico " + fuera_de_1252 + "del norte\t", "idioma")
        // Nothing of this answer can be kept: it counts as empty and is asked again.
        .select(c.idiomas.ListBox1, otro)
        .click(c.idiomas.BitBtn1)
        .answerInput(fuera_de_1252, "idioma")
        .answerInput("Adûnaico • «antiguo»", "idioma")
        .check(c.idiomas,
               [&] {
                   EXPECT_EQ(
                       c.idiomas.ListBox2.Items().texts(),
                       (std::vector<std::string>{"Oestron", "Élfico del norte", "Adûnaico • «antiguo»"}));
               })
        .click(c.idiomas.BitBtn3);
    c.costes_armas();
    c.armadura_y_armas(9, {{0, "Espada larga"}});
    c.mas(1);
    c.siguiente_etapa();
    c.user.click(c.historial.BitBtn3).answerYes(quedan_historial);
    c.siguiente_etapa();
    c.siguiente_etapa();
    c.user.type(c.peso_altura.Edit1, "Marta " + fuera_de_1252 + "Núñez")
        .type(c.peso_altura.Edit2, "Ana Lu " + fuera_de_1252 + "€")
        .typePattern(c.peso_altura.MaskEdit1, "180")
        .typePattern(c.peso_altura.MaskEdit2, "80")
        .typePattern(c.peso_altura.MaskEdit3, "55")
        .click(c.peso_altura.BitBtn3);
    c.armadura_puesta(0);

    Personaje creado;
    const fs::path elegido = c.dir / "ana";
    c.user.check(c.main, [&] { creado = c.pj(); })
        .menu(c.main.Grabarpersonaje1)
        .answerSave(elegido.string())
        .menu(c.main.Crearnuevo1)
        .click(c.introduce.BitBtn2)
        .menu(c.main.Cargarpersonaje1)
        .answerOpen((c.dir / "ana.psj").string())
        .menu(c.main.Salir1);
    c.user.run([&] { c.programa.ejecuta(); });
    EXPECT_TRUE(c.user.boxes(BoxKind::Error).empty());
    EXPECT_TRUE(fs::exists(c.dir / "ana.hab"));
    EXPECT_FALSE(fs::exists(elegido));

    EXPECT_EQ(creado.idiomas[2].str(), "Élfico del norte");
    EXPECT_EQ(creado.idiomas[3].str(), "Adûnaico • «antiguo»");
    EXPECT_EQ(creado.jugador.str(), "Marta Núñez");
    EXPECT_EQ(creado.nombre_personaje.str(), "Ana Lu €");
    const Personaje& cargado = c.pj();
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(cargado.idiomas[k], creado.idiomas[k]) << k;
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(cargado.notas_historial[k], creado.notas_historial[k]) << k;
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(cargado.habilidades_fijas[k].nombre, creado.habilidades_fijas[k].nombre) << k;
        EXPECT_EQ(cargado.habilidades_fijas[k].caracteristica, creado.habilidades_fijas[k].caracteristica)
            << k;
    }
    ASSERT_EQ(cargado.lista_habilidades.size(), creado.lista_habilidades.size());
    for (std::size_t i = 0; i < creado.lista_habilidades.size(); ++i)
        EXPECT_EQ(cargado.lista_habilidades[i].nombre, creado.lista_habilidades[i].nombre) << i;
    EXPECT_EQ(cargado.nombre_personaje, creado.nombre_personaje);
    EXPECT_EQ(cargado.jugador, creado.jugador);
    // And everything else the files hold.
    EXPECT_EQ(cargado, creado);
}
