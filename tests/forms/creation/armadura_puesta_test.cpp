// The worn-armour step and the end of both chains, driven through the scripted user over a fresh
// program with a character that has just been named and measured (or has just developed a level).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/linea_habilidad.h"
#include "core/movimiento.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/creation/TAsigna_coste_armas.h"
#include "forms/creation/TIntroduce_crc.h"
#include "forms/creation/TSelec_armadura.h"
#include "forms/creation/TSelec_armadura_puesta.h"
#include "forms/creation/TSelec_armas.h"
#include "forms/creation/TSelec_idioma_nivel10.h"
#include "forms/creation/TSelec_listas_archimago.h"
#include "forms/creation/TSelec_listas_base.h"
#include "forms/creation/TSelec_peso_altura.h"
#include "forms/creation/TSelec_raza_prof_reino.h"
#include "forms/creation/TTira_poten.h"
#include "forms/development/TPoner_cruces.h"
#include "forms/development/TTirada_aumento_crc.h"
#include "forms/escena.h"
#include "forms/main/TImprimir.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

const std::string imprimir = "¿Desea imprimir el personaje?";
const std::string sin_seleccion = "Selecciona una armadura primero.";
const std::string no_se_mueve = "Con la armadura seleccionada no puedes moverte.";

// The lines the list shows for the snapshot of the fixture, in order.
const std::vector<std::string> lineas_esperadas = {
    "SA: At-1        0", "SA: At-2        0",  "SA: At-3        0",  "SA: At-4        0",
    "CU: At-5     -100", "CR: At-10      -70", "CO: At-20     -120",
};

struct Escena : prueba::EscenaPrograma {
    TSelec_armadura_puesta& dlg = programa.Selec_armadura_puesta();
    TPoner_cruces& cruces = programa.Poner_cruces();

    // 180 cm and Rapidez +5 give 55 feet; Fuerza +20 covers the first 20 points of a penalty.
    Escena() {
        Personaje& p = pj();
        p.raza = Hombre_comun;
        p.profesion = Guerrero;
        p.nivel = 2;
        p.altura = 180;
        p.peso = 80;
        p.tipo_armadura = 3;
        p.penalizacion_armadura = 7;
        p.caracteristicas.bonif_total[Rapidez] = 5;
        p.caracteristicas.bonif_total[Fuerza] = 20;
        p.caracteristicas.bonif_total[Agilidad] = 10;

        pon_copia_nivel_1();
        // The last stage bought ranks in the first armour skill and added another one: neither shows.
        p.lista_habilidades = cruces.copia_nivel_1.lista_habilidades;
        p.lista_habilidades[1].rangos_nuevos = 4;
        p.lista_habilidades.push_back(armadura(2, -10));
        cruces.copia_nivel_0.lista_habilidades = {nodo(hab_desarrollo_corporal, 0)};
        cruces.copia_historial.lista_habilidades = {nodo(hab_desarrollo_corporal, 0)};
    }
    Personaje& pj() { return programa.pj(); }

    // The skill list as it stood when the last stage began, with armour skills among others; the
    // totals are those at the current level.
    void pon_copia_nivel_1() {
        cruces.copia_nivel_1.lista_habilidades = {nodo(hab_desarrollo_corporal, 0), armadura(1, -100),
                                                  nodo(60, 0), armadura(6, -70), armadura(16, -120)};
    }

    static THabilidad nodo(int clase, int rangos) {
        THabilidad h;
        h.id = static_cast<std::int16_t>(clase);
        h.nombre = tabla_habilidades[clase].nombre;
        h.rangos = h.rangos_nuevos = static_cast<std::uint8_t>(rangos);
        return h;
    }
    // An armour-manoeuvre node of kind `clase` whose total is `total`, whatever the level and
    // characteristic bonuses come to: its armour penalty makes up the difference.
    THabilidad armadura(int clase, int total, std::string nombre = "") {
        THabilidad h = nodo(clase, 0);
        if (!nombre.empty()) h.nombre = nombre;
        // Far enough below the cap that the total is the plain sum of the bonuses.
        h.bonif_especial2 = -500;
        const int otros = obtener_total(programa.juego(), h) + 500;
        h.bonif_especial2 = static_cast<std::int16_t>(total - otros);
        EXPECT_EQ(obtener_total(programa.juego(), h), total) << clase;
        return h;
    }

    void abre(bool desde_nivel = false) {
        dlg.armadura_desde_nivel = desde_nivel;
        dlg.atras_armadura_puesta = false;
        user.run([&] { dlg.ShowModal(); });
    }
    std::string movimiento(int p) { return movimiento_metros(pj(), p) + " m"; }
    std::string carga(int p) { return carga_maxima(pj(), p) + " kg"; }
};

TEST(TSelec_armadura_puesta, Diseno) {
    Escena e;
    TSelec_armadura_puesta& d = e.dlg;
    EXPECT_EQ(d.Caption(), "SELECCION LA ARMADURA PUESTA");
    EXPECT_EQ(d.Label1.Caption(), "Tipo de\narmadura");
    EXPECT_EQ(d.Label2.Caption(), "Penalización\nal  movimiento");
    EXPECT_LT(d.Label1.cell().row, d.ListBox1.cell().row);
    // Over the list: the name from its first column, the penalty over the numbers' side.
    EXPECT_EQ(d.Label1.over(), &d.ListBox1);
    EXPECT_EQ(d.Label2.over(), &d.ListBox1);
    EXPECT_EQ(d.Label1.overColumn(), 0);
    EXPECT_GT(d.Label2.overColumn(), ancho("CO: At-20"));
    EXPECT_LE(d.Label2.overColumn(), ancho(linea_armadura_puesta("CO: At-20", -100)) - 4);
    EXPECT_EQ(d.Label3.Caption(), "Armadura seleccionada:");
    EXPECT_EQ(d.Label7.Caption(), "Movimiento con armadura:");
    EXPECT_EQ(d.Label8.Caption(), "Carga con armadura:");
    EXPECT_EQ(d.ListBox1.Font().name, "Courier New");
    EXPECT_TRUE(d.ListBox1.FixedPitch());
    EXPECT_EQ(d.BitBtn2.Caption(), "&Atras");
    EXPECT_EQ(d.BitBtn3.Caption(), "&Terminar");
    EXPECT_TRUE(d.BitBtn3.Default());
    EXPECT_FALSE(d.BitBtn2.Default());
    EXPECT_FALSE(d.BitBtn2.Cancel());
}

TEST(TSelec_armadura_puesta, LineasYSuTitulo) {
    struct Caso {
        const char* nombre;
        int total;
        std::string linea;
        std::string titulo;
    } casos[] = {
        {"SA: At-1", 0, "SA: At-1        0", "SA: At-1 "},
        {"SA: At-4", 0, "SA: At-4        0", "SA: At-4 "},
        {"CU: At-5", -15, "CU: At-5      -15", "CU: At-5 "},
        {"CR: At-10", -70, "CR: At-10      -70", "CR: At-10"},
        // A four-character total: five blanks after an eight-character name.
        {"CU: At-5", -100, "CU: At-5     -100", "CU: At-5 "},
        {"CO: At-20", -165, "CO: At-20     -165", "CO: At-20"},
        {"CM: At-13", 5, "CM: At-13        5", "CM: At-13"},
        // A renamed skill: its line is built the same way.
        {"Coraza", -20, "Coraza      -20", "Coraza   "},
        {"Cota de malla", -5, "Cota de malla       -5", "Cota de m"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        const std::string linea = linea_armadura_puesta(c.nombre, c.total);
        EXPECT_EQ(linea, c.linea);
        EXPECT_EQ(titulo_linea_armadura(linea), c.titulo);
    }
    // From nine characters on the total follows the name with no blank.
    EXPECT_EQ(linea_armadura_puesta("CU: At-5", -12345678), "CU: At-5-12345678");
}

// Every showing rebuilds the list from the snapshot, with no line selected and the labels empty.
TEST(TSelec_armadura_puesta, ActivacionConstruyeLaListaDesdeLaCopia) {
    Escena e;
    TSelec_armadura_puesta& d = e.dlg;
    d.Label4.setCaption("x");
    d.Label5.setCaption("x");
    d.Label6.setCaption("x");
    auto comprueba = [&] {
        EXPECT_EQ(d.ListBox1.Items().texts(), lineas_esperadas);
        EXPECT_EQ(d.ListBox1.ItemIndex(), -1);
        EXPECT_EQ(d.Label4.Caption(), "");
        EXPECT_EQ(d.Label5.Caption(), "");
        EXPECT_EQ(d.Label6.Caption(), "");
        EXPECT_EQ(d.armadura_guardada, e.pj().tipo_armadura);
    };
    e.user.check(d, comprueba).select(d.ListBox1, 2).click(d.BitBtn2);
    e.abre();
    EXPECT_TRUE(d.atras_armadura_puesta);
    EXPECT_EQ(e.pj().tipo_armadura, 3);

    e.pj().tipo_armadura = 9;
    e.user.check(d, comprueba).click(d.BitBtn2);
    e.abre();
    EXPECT_EQ(e.pj().tipo_armadura, 9);
}

TEST(TSelec_armadura_puesta, UnaLineaMuestraTituloMovimientoYCarga) {
    struct Caso {
        int linea;
        const char* titulo;
        int penalizacion;
        const char* movimiento;
    } casos[] = {
        {0, "SA: At-1 ", 0, "16.8 m"}, {3, "SA: At-4 ", 0, "16.8 m"},  {4, "CU: At-5 ", 100, "0.0 m"},
        {5, "CR: At-10", 70, "1.5 m"}, {6, "CO: At-20", 120, "0.0 m"},
    };
    Escena e;
    TSelec_armadura_puesta& d = e.dlg;
    for (const Caso& c : casos) {
        e.user.select(d.ListBox1, c.linea).check(d, [&, c] {
            SCOPED_TRACE(c.titulo);
            EXPECT_EQ(d.Label4.Caption(), c.titulo);
            EXPECT_EQ(d.Label5.Caption(), c.movimiento);
            EXPECT_EQ(d.Label5.Caption(), e.movimiento(c.penalizacion));
            EXPECT_EQ(d.Label6.Caption(), e.carga(c.penalizacion));
        });
    }
    e.user.click(d.BitBtn2);
    e.abre();
    EXPECT_EQ(e.carga(0), "24.0(84.0) kg");
    EXPECT_TRUE(e.user.boxes().empty());
}

// A refused "&Terminar" keeps the dialog open; "&Atras" then puts back the type found on
// activation, even after the refusal stored another one, and leaves the level alone.
TEST(TSelec_armadura_puesta, RechazosYAtras) {
    Escena e;
    TSelec_armadura_puesta& d = e.dlg;
    e.user.click(d.BitBtn3)
        .answerMessage(sin_seleccion)
        .check(d,
               [&] {
                   EXPECT_TRUE(d.Visible());
                   EXPECT_EQ(e.pj().tipo_armadura, 3);
                   EXPECT_EQ(e.pj().penalizacion_armadura, 7);
               })
        .doubleClick(d.ListBox1, 4)
        .answerMessage(no_se_mueve)
        .check(d,
               [&] {
                   EXPECT_TRUE(d.Visible());
                   EXPECT_EQ(e.pj().tipo_armadura, 5);
                   EXPECT_EQ(e.pj().penalizacion_armadura, 100);
                   EXPECT_EQ(e.pj().nivel, 2);
               })
        .select(d.ListBox1, 6)
        .click(d.BitBtn3)
        .answerMessage(no_se_mueve)
        .click(d.BitBtn2);
    e.abre();
    EXPECT_TRUE(d.atras_armadura_puesta);
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(e.pj().tipo_armadura, 3);
    EXPECT_EQ(e.pj().penalizacion_armadura, 120);
    EXPECT_EQ(e.pj().nivel, 2);
    EXPECT_FALSE(e.programa.juego().personaje_creado);
    EXPECT_EQ(e.cruces.copia_nivel_1.lista_habilidades.size(), 5u);
    EXPECT_TRUE(e.user.printJobs().empty());
}

// The chosen armour, the level brought back, the print question and the end of a creation, with
// the button or a double click, printing or not.
TEST(TSelec_armadura_puesta, TerminarUnaCreacion) {
    struct Caso {
        const char* que;
        int linea;
        bool doble_clic;
        bool imprime;
        bool dialogo_ok;
        int tipo, penalizacion;
    } casos[] = {
        {"no armour, not printed", 1, false, false, false, 2, 0},
        {"a worn armour by double click, printed", 5, true, true, true, 10, 70},
        {"printing cancelled in the print dialog", 0, false, true, false, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Escena e;
        TSelec_armadura_puesta& d = e.dlg;
        if (c.doble_clic)
            e.user.doubleClick(d.ListBox1, c.linea);
        else
            e.user.select(d.ListBox1, c.linea).click(d.BitBtn3);
        if (c.imprime)
            e.user.answerYes(imprimir).answerPrint(c.dialogo_ok);
        else
            e.user.answerNo(imprimir);
        e.abre();
        const Personaje& p = e.pj();
        EXPECT_EQ(p.tipo_armadura, c.tipo);
        EXPECT_EQ(p.penalizacion_armadura, c.penalizacion);
        EXPECT_EQ(p.nivel, 1);
        EXPECT_TRUE(e.programa.juego().personaje_creado);
        EXPECT_FALSE(d.atras_armadura_puesta);
        EXPECT_FALSE(d.Visible());
        EXPECT_TRUE(e.cruces.copia_nivel_0.lista_habilidades.empty());
        EXPECT_TRUE(e.cruces.copia_historial.lista_habilidades.empty());
        EXPECT_TRUE(e.cruces.copia_nivel_1.lista_habilidades.empty());
        // The character's own list stays.
        EXPECT_EQ(p.lista_habilidades.size(), 6u);

        const std::vector<std::string>& hoja = e.programa.Imprimir().ListBox1.Items().texts();
        if (c.imprime) {
            EXPECT_EQ(e.user.boxes(BoxKind::Print).size(), 1u);
            // The sheet is composed with the armour just stored and the level brought back.
            EXPECT_FALSE(hoja.empty());
        } else {
            EXPECT_TRUE(e.user.boxes(BoxKind::Print).empty());
            EXPECT_TRUE(hoja.empty());
        }
        if (c.dialogo_ok) {
            ASSERT_EQ(e.user.printJobs().size(), 1u);
            EXPECT_EQ(e.user.printJobs()[0].lines, hoja);
            EXPECT_TRUE(e.user.printJobs()[0].ended);
        } else {
            EXPECT_TRUE(e.user.printJobs().empty());
        }
    }
}

// A printer error reaches the error box and leaves the dialog open with the level as it found it,
// so that "&Terminar" again still ends a creation at level 1.
TEST(TSelec_armadura_puesta, ErrorDeImpresora) {
    Escena e;
    TSelec_armadura_puesta& d = e.dlg;
    e.user.failPrinter(ui::testing::PrinterStep::WriteLine, "Disk full");
    e.user.select(d.ListBox1, 0)
        .click(d.BitBtn3)
        .answerYes(imprimir)
        .answerPrint(true)
        .answerError("Disk full")
        .check(d,
               [&] {
                   EXPECT_TRUE(d.Visible());
                   EXPECT_EQ(e.pj().nivel, 2);
                   EXPECT_FALSE(e.programa.juego().personaje_creado);
                   EXPECT_EQ(e.cruces.copia_nivel_1.lista_habilidades.size(), 5u);
               })
        .click(d.BitBtn3)
        .answerNo(imprimir);
    e.abre();
    EXPECT_EQ(e.pj().nivel, 1);
    EXPECT_TRUE(e.programa.juego().personaje_creado);
    EXPECT_FALSE(d.Visible());
}

// A skill renamed in the skill editor still stands for its armour: the type comes from its kind
// and the penalty from its total, whatever its name says, digits and all.
TEST(TSelec_armadura_puesta, LineaDeHabilidadRenombrada) {
    struct Caso {
        const char* nombre;
        int clase, total;
        int tipo, penalizacion;
    } casos[] = {
        {"Coraza", 16, -60, 20, 60},   {"Cuero blando", 2, -20, 6, 20},
        {"Malla 12", 11, -30, 15, 30}, {"Cuero 99", 1, 0, 5, 0},
        {"CR: At-12", 5, -25, 9, 25},  {"Peto ligero de cuero", 3, -15, 7, 15},
        {"SA: At-1", 9, -10, 13, 10},  {"12345", 4, -15, 8, 15},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Escena e;
        TSelec_armadura_puesta& d = e.dlg;
        e.cruces.copia_nivel_1.lista_habilidades.push_back(e.armadura(c.clase, c.total, c.nombre));
        e.user.select(d.ListBox1, 7)
            .check(d,
                   [&] {
                       EXPECT_EQ(d.ListBox1.Items()[7], linea_armadura_puesta(c.nombre, c.total));
                       EXPECT_EQ(d.Label4.Caption(),
                                 titulo_linea_armadura(linea_armadura_puesta(c.nombre, c.total)));
                       EXPECT_EQ(d.Label5.Caption(), e.movimiento(c.penalizacion));
                       EXPECT_EQ(d.Label6.Caption(), e.carga(c.penalizacion));
                   })
            .click(d.BitBtn3)
            .answerNo(imprimir);
        e.abre();
        EXPECT_TRUE(e.user.boxes(BoxKind::Error).empty());
        EXPECT_EQ(e.pj().tipo_armadura, c.tipo);
        EXPECT_EQ(e.pj().penalizacion_armadura, c.penalizacion);
        EXPECT_EQ(e.pj().nivel, 1);
        EXPECT_TRUE(e.programa.juego().personaje_creado);
        EXPECT_FALSE(d.Visible());
    }
}

// The whole chain: each step hides itself and opens the next from inside its own loop, as the
// steps do; "&Terminar" closes them all, and the loops unwind innermost first, each opener's code
// after ShowModal running while its own loop is still open.
TEST(TSelec_armadura_puesta, TerminarCierraLaCadenaDeFueraAdentro) {
    struct Caso {
        const char* que;
        int profesion;
        bool archimago, listas_base;
    } casos[] = {
        {"an archmage: eleven dialogs", Archimago, true, true},
        {"a Mago: ten", Mago, false, true},
        {"a Guerrero: nine", Guerrero, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Escena e;
        Programa& pr = e.programa;
        e.pj().profesion = static_cast<std::int16_t>(c.profesion);
        std::vector<ui::Form*> cadena = {&pr.Introduce_crc(), &pr.Selec_raza_prof_reino(), &pr.Tira_poten(),
                                         &pr.Selec_idioma_nivel10(), &pr.Asigna_coste_armas()};
        if (c.archimago) cadena.push_back(&pr.Selec_listas_archimago());
        if (c.listas_base) cadena.push_back(&pr.Selec_listas_base());
        for (ui::Form* f : {static_cast<ui::Form*>(&pr.Selec_armadura()),
                            static_cast<ui::Form*>(&pr.Selec_armas()), static_cast<ui::Form*>(&e.cruces)})
            cadena.push_back(f);
        TSelec_peso_altura& nombre = pr.Selec_peso_altura();

        // The steps' own activations are not part of this scene.
        for (ui::Form* f : cadena) f->OnActivate = nullptr;
        std::vector<ui::Form*> vuelta;
        for (std::size_t i = 0; i < cadena.size(); ++i) {
            ui::Form* paso = cadena[i];
            ui::Form* siguiente = i + 1 < cadena.size() ? cadena[i + 1] : &nombre;
            e.user.check(*paso, [&, paso, siguiente] {
                paso->Hide();
                siguiente->ShowModal();
                // Everything opened after this step has finished; this step's loop has not.
                EXPECT_FALSE(siguiente->Modal());
                EXPECT_FALSE(e.dlg.Modal());
                EXPECT_TRUE(paso->Modal());
                EXPECT_TRUE(paso->closePending());
                EXPECT_FALSE(paso->Visible());
                vuelta.push_back(paso);
            });
        }
        e.user.type(nombre.Edit2, "Brenna")
            .typePattern(nombre.MaskEdit1, "180")
            .typePattern(nombre.MaskEdit3, "42")
            .typePattern(nombre.MaskEdit2, "80")
            .click(nombre.BitBtn3)
            .check(e.dlg,
                   [&] {
                       std::vector<ui::Form*> pila = cadena;
                       pila.push_back(&nombre);
                       pila.push_back(&e.dlg);
                       EXPECT_EQ(e.app.modalStack(), pila);
                   })
            .select(e.dlg.ListBox1, 0)
            .click(e.dlg.BitBtn3)
            .answerNo(imprimir);
        bool fin = false;
        e.user.run([&] {
            cadena.front()->ShowModal();
            fin = true;
        });
        EXPECT_TRUE(fin);
        std::vector<ui::Form*> esperada(cadena.rbegin(), cadena.rend());
        EXPECT_EQ(vuelta, esperada);
        EXPECT_TRUE(e.app.modalStack().empty());
        for (ui::Form* f : cadena) EXPECT_FALSE(f->Visible() || f->Modal()) << f->Name();
        EXPECT_FALSE(nombre.Visible() || nombre.Modal());
        EXPECT_FALSE(nombre.atras_peso_altura);
        EXPECT_TRUE(pr.juego().personaje_creado);
        EXPECT_EQ(e.pj().nivel, 1);
        EXPECT_EQ(e.pj().nombre_personaje.str(), "Brenna");
        // Closed dialogs open again as usual (a later "&Nuevo").
        e.user.check(pr.Introduce_crc(), [&] { EXPECT_EQ(e.app.modalStack().size(), 1u); })
            .check(pr.Introduce_crc(), [&] { pr.Introduce_crc().Close(); });
        e.user.run([&] { pr.Introduce_crc().ShowModal(); });
    }
}

// A level-up from level 5: the development dialog opened the step with the level counter at 6;
// "&Terminar" closes the development and the gain-roll dialog.
TEST(TSelec_armadura_puesta, TerminarUnaSubidaDeNivel) {
    Escena e;
    Personaje& p = e.pj();
    p.nivel = 6;
    e.pon_copia_nivel_1();
    e.programa.juego().personaje_creado = true;
    Fila_crc& total = p.caracteristicas.bonif_total;
    total[Constitucion] = 11;
    total[Presencia] = -3;
    total[Empatia] = 7;
    total[Intuicion] = 15;
    for (int i = 1; i <= 8; ++i) p.habilidades_fijas[i].bonif_caracteristica = 99;
    // The gain-roll dialog opened the development, which opened this step; both wait hidden.
    TTirada_aumento_crc& aumento = e.programa.Tirada_aumento_crc();
    aumento.OnActivate = nullptr;
    e.cruces.OnActivate = nullptr;
    std::vector<ui::Form*> vuelta;
    e.user
        .check(aumento,
               [&] {
                   aumento.Hide();
                   e.cruces.ShowModal();
                   EXPECT_TRUE(aumento.closePending());
                   vuelta.push_back(&aumento);
               })
        .check(e.cruces,
               [&] {
                   e.cruces.Hide();
                   e.dlg.armadura_desde_nivel = true;
                   e.dlg.atras_armadura_puesta = false;
                   e.dlg.ShowModal();
                   EXPECT_TRUE(e.cruces.closePending());
                   EXPECT_TRUE(aumento.Modal());
                   vuelta.push_back(&e.cruces);
               })
        .select(e.dlg.ListBox1, 5)
        .click(e.dlg.BitBtn3)
        .answerYes(imprimir)
        .answerPrint(true);
    e.user.run([&] { aumento.ShowModal(); });
    EXPECT_EQ(vuelta, (std::vector<ui::Form*>{&e.cruces, &aumento}));
    EXPECT_TRUE(e.app.modalStack().empty());
    EXPECT_FALSE(e.cruces.Modal() || e.cruces.Visible());
    EXPECT_FALSE(aumento.Modal() || aumento.Visible());
    EXPECT_EQ(p.nivel, 5);
    EXPECT_EQ(p.tipo_armadura, 10);
    EXPECT_EQ(p.penalizacion_armadura, 70);
    const int esperados[9] = {0, 99, 5, 7, 15, -3, 11, 11, -3};
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(p.habilidades_fijas[i].bonif_caracteristica, esperados[i]) << i;
    // Only the level-1 snapshot's list is the level-up's to free.
    EXPECT_TRUE(e.cruces.copia_nivel_1.lista_habilidades.empty());
    EXPECT_EQ(e.cruces.copia_nivel_0.lista_habilidades.size(), 1u);
    EXPECT_EQ(e.cruces.copia_historial.lista_habilidades.size(), 1u);
    ASSERT_EQ(e.user.printJobs().size(), 1u);
    // The sheet printed shows the level the character has reached, and its fixed lines the new
    // totals: it is the sheet composed afterwards, line for line.
    const std::vector<std::string>& lineas = e.user.printJobs()[0].lines;
    EXPECT_TRUE(std::any_of(lineas.begin(), lineas.end(),
                            [](const std::string& l) { return l.rfind("Nivel: 5 ", 0) == 0; }));
    TImprimir& hoja = e.programa.Imprimir();
    hoja.FormActivate(nullptr);
    EXPECT_EQ(lineas, hoja.ListBox1.Items().texts());
}

// A printer error at the end of a level-up leaves the dialog open with the level and the fixed
// lines as it found them; "&Atras" then goes back to the development with nothing changed.
TEST(TSelec_armadura_puesta, ErrorDeImpresoraEnUnaSubidaDeNivel) {
    Escena e;
    Personaje& p = e.pj();
    p.nivel = 6;
    p.caracteristicas.bonif_total[Empatia] = 7;
    for (int i = 1; i <= 8; ++i) p.habilidades_fijas[i].bonif_caracteristica = 99;
    e.user.failPrinter(ui::testing::PrinterStep::WriteLine, "Disk full");
    e.user.select(e.dlg.ListBox1, 0)
        .click(e.dlg.BitBtn3)
        .answerYes(imprimir)
        .answerPrint(true)
        .answerError("Disk full")
        .check(e.dlg,
               [&] {
                   EXPECT_TRUE(e.dlg.Visible());
                   EXPECT_EQ(p.nivel, 6);
                   for (int i = 1; i <= 8; ++i)
                       EXPECT_EQ(p.habilidades_fijas[i].bonif_caracteristica, 99) << i;
               })
        .click(e.dlg.BitBtn2);
    e.abre(true);
    EXPECT_TRUE(e.dlg.atras_armadura_puesta);
    EXPECT_EQ(p.nivel, 6);
    EXPECT_EQ(p.habilidades_fijas[3].bonif_caracteristica, 99);
    EXPECT_EQ(e.cruces.copia_nivel_1.lista_habilidades.size(), 5u);
}

} // namespace
