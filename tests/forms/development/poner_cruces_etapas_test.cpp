// The skill-development dialog's modes: the three creation stages with the background step between
// the first two, the snapshots that "&Atras" restores, the fixed bonus lines, the level-up's
// development and the skill modification of the main window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reglas_crc.h"
#include "forms/background/TPuntos_de_historial.h"
#include "forms/common/TSelec_lista.h"
#include "forms/creation/TSelec_armadura_puesta.h"
#include "forms/creation/TSelec_peso_altura.h"
#include "forms/development/TIntroduce_habilidad.h"
#include "forms/development/TModifica_habilidad.h"
#include "forms/development/TTirada_lista.h"
#include "forms/development/TTirada_pv.h"
#include "forms/main/TForm37.h"
#include "poner_cruces_escena.h"

using namespace cruces_prueba;

namespace {

const std::string quedan_puntos = "Quedan puntos de desarrollo, ¿quiere perderlos?";
const std::string quedan_historial = "Quedan puntos de historial, ¿quiere perderlos?";
const std::string seguro_borrar = "¿Seguro que desea borrar esta habilidad?";

// Where the initial list of a character without armour skill and weapons puts its fixed kinds.
constexpr int linea_trepar = 8;
constexpr int linea_nadar = 9;
constexpr int linea_lista = 28;

// A new character reaching skill development: "Hombre alto", Co, Ag, Ad, Me, Rz at 50, 60, 70,
// 80, 90, the other totals 1..10 by characteristic.
struct Creacion : Escena {
    TPuntos_de_historial& historial = programa.Puntos_de_historial();

    explicit Creacion(int profesion = Guerrero) : Escena(profesion) {
        Personaje& p = pj();
        p.raza = Hombre_alto;
        const int temporales[] = {50, 60, 70, 80, 90};
        for (int i = 1; i <= 5; ++i)
            p.caracteristicas.temporal[i] = static_cast<std::int16_t>(temporales[i - 1]);
        for (int i = 1; i <= 10; ++i) p.caracteristicas.bonif_total[i] = static_cast<std::int16_t>(i);
        p.puntos_desarrollo = Puntos::de_centesimas(2050);
        coste(17, 2, 5); // "Trepar"
        coste(18, 3, 0); // "Nadar"
        coste(hab_lista_hechizos, 3, 0);
        dlg.setCaption(std::string(TPoner_cruces::titulo_adolescencia));
    }
    // The points of a stage after the background step, from the temporary values then held.
    int puntos_etapa() {
        Puntos suma;
        for (int i = 1; i <= 5; ++i)
            suma += puntos_desarrollo_crc(pj().caracteristicas.temporal[i], juego().opciones);
        return static_cast<int>(suma.redondeo_par());
    }
    // "&Siguiente" of the background step, with its points left unspent.
    ScriptedUser& historial_adelante() { return user.click(historial.BitBtn3).answerYes(quedan_historial); }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Stage 0
// ---------------------------------------------------------------------------------------------

// The initial list: the armour skill of an armour type above 4, one weapon skill per chosen
// weapon, then the 31 fixed kinds. The opening clears what an earlier character left.
TEST(TPoner_cruces_etapas, ListaInicial) {
    const int fijas[] = {43, 44, 45, 46, 47, 48, 49, 50, 17, 18, 19, 20, 21, 22, 23, 87,
                         71, 35, 60, 83, 37, 38, 41, 42, 27, 28, 29, 30, 25, 24, 51};
    for (int armadura : {1, 4, 5, 12, 20}) {
        SCOPED_TRACE(armadura);
        Creacion e;
        Personaje& p = e.pj();
        p.tipo_armadura = static_cast<std::int16_t>(armadura);
        p.coste_armas[1] = {2, 5};
        p.coste_armas[4] = {4, 0};
        anade_arma(p, "Daga der.", 1, 0);
        anade_arma(p, "Arco largo", 4, 0);
        anade_arma(p, "Sin categoría", 7, 0);
        anade_arma(p, "Espada izq.", 1, 0);
        // What an earlier character left behind.
        p.listas_conocidas[7] = 10;
        p.habilidades_especiales[2] = {15, 0};
        p.puntos_vida_desarrollo = 30;
        p.tiradas_pv[1] = 4;
        p.tiradas_pv[2] = 6;
        p.primera_lista = 3;
        p.segunda_lista = 4;
        p.nivel = 5;
        e.anade(60, 3, 1, 1);
        e.dlg.copia_nivel_0.lista_habilidades = p.lista_habilidades;
        e.dlg.copia_historial.lista_habilidades = p.lista_habilidades;
        e.dlg.copia_nivel_1.lista_habilidades = p.lista_habilidades;
        e.dlg.setCaption("LO QUE PUSO EL PASO ANTERIOR");
        e.mira([&] {
            std::vector<int> esperadas;
            if (armadura > 4) esperadas.push_back(armadura - 4);
            esperadas.insert(esperadas.end(), {92, 95, 92});
            esperadas.insert(esperadas.end(), std::begin(fijas), std::end(fijas));
            std::vector<int> clases;
            for (const THabilidad& h : p.lista_habilidades) clases.push_back(h.id);
            EXPECT_EQ(clases, esperadas);
            const int w = armadura > 4 ? 1 : 0;
            if (w) {
                EXPECT_EQ(e.nodo(0).nombre.str(), tabla_habilidades[armadura - 4].nombre);
            }
            EXPECT_EQ(e.nodo(w).nombre.str(), "Daga der.");
            EXPECT_EQ(e.nodo(w).tipo_arma, 1);
            EXPECT_EQ(e.nodo(w).coste2, 5);
            EXPECT_EQ(e.nodo(w + 1).nombre.str(), "Arco largo");
            EXPECT_EQ(e.nodo(w + 1).tipo_arma, 4);
            EXPECT_EQ(e.nodo(w + 2).nombre.str(), "Espada izq.");
            EXPECT_EQ(e.nodo(w + 2).bonif_especial2, -20); // held in the other hand
            EXPECT_EQ(e.nodo(w + 3).nombre.str(), "AM: Golpe 1");
            EXPECT_TRUE(p.lista_armas.empty());
            EXPECT_EQ(p.nivel, 0);
            EXPECT_EQ(p.listas_conocidas[7], 0);
            EXPECT_EQ(p.habilidades_especiales[2], Habilidad_especial{});
            EXPECT_EQ(p.puntos_vida_desarrollo, 0);
            EXPECT_EQ(p.tiradas_pv[1] + p.tiradas_pv[2], 0);
            EXPECT_EQ(p.primera_lista + p.segunda_lista, 0);
            EXPECT_TRUE(e.dlg.copia_nivel_0.lista_habilidades.empty());
            EXPECT_TRUE(e.dlg.copia_historial.lista_habilidades.empty());
            EXPECT_TRUE(e.dlg.copia_nivel_1.lista_habilidades.empty());
            EXPECT_EQ(e.dlg.Caption(), "LO QUE PUSO EL PASO ANTERIOR");
            e.comprueba_puntos(20); // 20.5, halves to even
            e.comprueba_lineas();
            EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), 0);
            EXPECT_EQ(e.dlg.ActiveControl(), &e.dlg.ListBox1);
        });
        e.cierra();
        e.ejecuta();
    }
}

// "&Atras" in stage 0 releases the list and the armour counters and goes back to the weapons.
TEST(TPoner_cruces_etapas, AtrasEnLaAdolescencia) {
    Creacion e;
    e.pj().tipo_armadura = 6;
    e.coste(2, 1, 0);
    e.mas(0);
    e.mira([&] { EXPECT_EQ(e.pj().rangos_armadura[2].rangos_nuevos, 1); });
    e.user.click(e.dlg.BitBtn2);
    e.ejecuta();
    EXPECT_TRUE(e.dlg.atras_poner_cruces);
    EXPECT_TRUE(e.pj().lista_habilidades.empty());
    for (const Rangos_grupo& g : e.pj().rangos_armadura) EXPECT_EQ(g, Rangos_grupo{});
    EXPECT_FALSE(e.dlg.Visible());
    EXPECT_TRUE(e.user.boxes().empty());
}

// "&Siguiente" with points left asks; "No" stays in the stage with the caption of its level.
TEST(TPoner_cruces_etapas, PreguntaPorLosPuntos) {
    Creacion e;
    e.mas(linea_trepar);
    e.user.click(e.dlg.BitBtn3).answerNo(quedan_puntos);
    e.mira([&] {
        EXPECT_EQ(e.dlg.Caption(), "DESARROLLO DE LAS HABILIDADES (NIVEL 0)");
        EXPECT_EQ(e.pj().nivel, 0);
        EXPECT_EQ(e.nodo(linea_trepar).rangos, 0);
        EXPECT_EQ(e.historial.activations(), 0);
        e.dlg.puntos_restantes = 0;
    });
    // With no point left nothing is asked.
    e.user.click(e.dlg.BitBtn3);
    e.user.check(e.historial, [&] {
        EXPECT_FALSE(e.dlg.Visible());
        EXPECT_TRUE(e.historial.historial_adelante);
    });
    e.historial_adelante();
    e.mira([&] {
        EXPECT_TRUE(e.dlg.Visible());
        EXPECT_EQ(e.pj().nivel, 1);
        EXPECT_EQ(e.dlg.Caption(), "DESARROLLO DE LAS HABILIDADES (NIVEL 1)");
    });
    e.cierra();
    e.ejecuta();
    EXPECT_EQ(e.user.boxTexts(BoxKind::Confirm), (std::vector<std::string>{quedan_puntos, quedan_historial}));
}

// Whatever stage 0 left, the background step's "&Atras" brings it back: points (negative or
// high), development points with their fraction, characteristics, languages, ranks still
// refundable.
TEST(TPoner_cruces_etapas, HistorialAtrasDevuelveLaAdolescencia) {
    for (int resto : {300, -3, 7}) {
        SCOPED_TRACE(resto);
        Creacion e;
        e.pj().idiomas[1] = "Oestron";
        e.pj().puntos_desarrollo = Puntos::de_centesimas(1955);
        e.mas(linea_trepar);
        e.mira([&] { e.dlg.puntos_restantes = static_cast<std::int16_t>(resto); });
        e.user.click(e.dlg.BitBtn3).answerYes(quedan_puntos);
        e.user.check(e.historial, [&] {
            // The stage is over: its rank is held.
            EXPECT_EQ(e.nodo(linea_trepar).rangos, 1);
            EXPECT_EQ(e.dlg.copia_nivel_0.puntos_restantes, resto);
            Personaje& p = e.pj();
            p.caracteristicas.temporal[1] = 99;
            p.caracteristicas.bonif_total[7] = 40;
            p.idiomas[2] = "Quenya";
            p.puntos_desarrollo = Puntos(1);
            e.nodo(0).bonif_especial1 = 10;
        });
        e.user.click(e.historial.BitBtn2);
        e.mira([&] {
            const Personaje& p = e.pj();
            EXPECT_EQ(p.nivel, 0);
            EXPECT_EQ(e.dlg.Caption(), "DESARROLLO DE LAS HABILIDADES (NIVEL 0)");
            e.comprueba_puntos(resto);
            EXPECT_EQ(p.puntos_desarrollo, Puntos::de_centesimas(1955));
            EXPECT_EQ(p.caracteristicas.temporal[1], 50);
            EXPECT_EQ(p.caracteristicas.bonif_total[7], 7);
            EXPECT_EQ(p.idiomas[1].str(), "Oestron");
            EXPECT_TRUE(p.idiomas[2].empty());
            EXPECT_EQ(e.nodo(0).bonif_especial1, 0);
            EXPECT_EQ(e.nodo(linea_trepar).rangos, 0);
            EXPECT_EQ(e.nodo(linea_trepar).rangos_nuevos, 1);
            EXPECT_TRUE(e.dlg.copia_nivel_0.lista_habilidades.empty());
            EXPECT_TRUE(e.dlg.Visible());
        });
        e.menos(linea_trepar);
        e.mira([&] {
            EXPECT_EQ(e.nodo(linea_trepar).rangos_nuevos, 0);
            e.comprueba_puntos(resto + 2);
        });
        e.cierra();
        e.ejecuta();
    }
}

// ---------------------------------------------------------------------------------------------
// Stages 1 and 2
// ---------------------------------------------------------------------------------------------

// Through the three stages and back: each stage starts with the points of the characteristics,
// its ranks end with it, and each "&Atras" gives the earlier stage back as it stood.
TEST(TPoner_cruces_etapas, TresEtapasYVuelta) {
    Creacion e;
    e.pj().tipo_armadura = 5;
    e.coste(1, 2, 5);
    // The armour skill goes first: the fixed kinds move one line down.
    const int trepar = linea_trepar + 1;
    const int nadar = linea_nadar + 1;
    const Puntos pp_antes = Puntos::de_centesimas(777);
    e.pj().pp_nivel = pp_antes;
    e.mas(trepar);
    e.mas(0);
    e.user.click(e.dlg.BitBtn3).answerYes(quedan_puntos);
    e.historial_adelante();
    int etapa1 = 0;
    e.mira([&] {
        const Personaje& p = e.pj();
        etapa1 = e.puntos_etapa();
        EXPECT_EQ(p.nivel, 1);
        EXPECT_EQ(e.dlg.Caption(), "DESARROLLO DE LAS HABILIDADES (NIVEL 1)");
        e.comprueba_puntos(etapa1);
        e.comprueba_lineas();
        EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), 0);
        EXPECT_EQ(e.nodo(trepar).rangos, 1);
        EXPECT_EQ(p.rangos_armadura[2], (Rangos_grupo{1, 1}));
        EXPECT_EQ(p.pp_nivel, pp_por_nivel(p, e.juego().opciones));
        EXPECT_EQ(e.dlg.copia_historial.pp_nivel, pp_antes);
        EXPECT_EQ(e.dlg.copia_historial.lista_habilidades, p.lista_habilidades);
        // The end of stage 0 as it was, ranks not yet held.
        ASSERT_EQ(e.dlg.copia_nivel_0.lista_habilidades.size(), p.lista_habilidades.size());
        EXPECT_EQ(e.dlg.copia_nivel_0.lista_habilidades[trepar].rangos, 0);
        EXPECT_EQ(e.dlg.copia_nivel_0.puntos_restantes, 16);
        EXPECT_EQ(p.habilidades_fijas[1].nombre.str(), "Hechizos de base");
    });
    // Ranks of stage 0 are no longer given back.
    e.menos(trepar);
    e.mas(nadar);
    e.mira([&] {
        EXPECT_EQ(e.nodo(trepar).rangos_nuevos, 1);
        e.comprueba_puntos(etapa1 - 3);
    });
    e.user.click(e.dlg.BitBtn3).answerYes(quedan_puntos);
    e.mira([&] {
        EXPECT_EQ(e.pj().nivel, 2);
        EXPECT_EQ(e.dlg.Caption(), "DESARROLLO DE LAS HABILIDADES (NIVEL 2)");
        EXPECT_EQ(e.nodo(nadar).rangos, 1);
        EXPECT_EQ(e.dlg.copia_nivel_1.lista_habilidades[nadar].rangos, 0);
        EXPECT_EQ(e.dlg.copia_nivel_1.puntos_restantes, etapa1 - 3);
        e.comprueba_puntos(etapa1);
    });
    e.mas(trepar);
    // Stage 2 -> "&Atras": stage 1 as it ended, its rank refundable.
    e.user.click(e.dlg.BitBtn2);
    e.mira([&] {
        EXPECT_EQ(e.pj().nivel, 1);
        EXPECT_EQ(e.dlg.Caption(), "DESARROLLO DE LAS HABILIDADES (NIVEL 1)");
        EXPECT_EQ(e.nodo(trepar).rangos_nuevos, 1);
        EXPECT_EQ(e.nodo(nadar).rangos, 0);
        EXPECT_EQ(e.nodo(nadar).rangos_nuevos, 1);
        EXPECT_TRUE(e.dlg.copia_nivel_1.lista_habilidades.empty());
        e.comprueba_puntos(etapa1 - 3);
        e.comprueba_lineas();
        EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), 0);
    });
    e.menos(nadar);
    e.mira([&] { e.comprueba_puntos(etapa1); });
    e.mas(nadar);
    // Stage 1 -> "&Atras": the background step entered backwards, then stage 1 afresh with the
    // points of the characteristics it left.
    e.user.click(e.dlg.BitBtn2);
    e.user.check(e.historial, [&] {
        EXPECT_FALSE(e.historial.historial_adelante);
        EXPECT_FALSE(e.dlg.Visible());
        EXPECT_EQ(e.pj().nivel, 0);
        EXPECT_EQ(e.nodo(nadar).rangos_nuevos, 0);
        EXPECT_EQ(e.pj().pp_nivel, pp_antes);
        e.pj().caracteristicas.temporal[Razon] = 100;
        e.pj().habilidades_especiales[1] = {15, 0};
    });
    e.historial_adelante();
    e.mira([&] {
        const Personaje& p = e.pj();
        EXPECT_EQ(p.nivel, 1);
        EXPECT_EQ(e.dlg.Caption(), "DESARROLLO DE LAS HABILIDADES (NIVEL 1)");
        EXPECT_NE(e.puntos_etapa(), etapa1);
        e.comprueba_puntos(e.puntos_etapa());
        EXPECT_EQ(e.nodo(nadar).rangos_nuevos, 0);
        EXPECT_EQ(e.nodo(trepar).rangos, 1);
        EXPECT_EQ(p.habilidades_fijas[2].bonif_especial2, 5);
        // The armour group as stage 1 began: no rank of stage 0 to give back.
        EXPECT_EQ(p.rangos_armadura[2], (Rangos_grupo{1, 1}));
        e.comprueba_lineas();
    });
    e.menos(0);
    // Nor through an armour skill of the group inserted now.
    TIntroduce_habilidad& intro = e.programa.Introduce_habilidad();
    e.user.select(e.dlg.ListBox1, 1).click(e.dlg.Button1).select(intro.ListBox1, 1).click(intro.BitBtn3);
    e.menos(1);
    e.mira([&] {
        EXPECT_EQ(e.nodo(1).nombre.str(), "CU: At-6");
        EXPECT_EQ(e.nodo(1).rangos_nuevos, 1);
        EXPECT_EQ(e.pj().rangos_armadura[2].rangos_nuevos, 1);
        e.comprueba_puntos(e.puntos_etapa());
    });
    // Stage 1 -> "&Atras" -> background "&Atras": stage 0 as it ended.
    e.user.click(e.dlg.BitBtn2).click(e.historial.BitBtn2);
    e.mira([&] {
        const Personaje& p = e.pj();
        EXPECT_EQ(p.nivel, 0);
        EXPECT_EQ(e.dlg.Caption(), "DESARROLLO DE LAS HABILIDADES (NIVEL 0)");
        e.comprueba_puntos(16);
        EXPECT_EQ(p.caracteristicas.temporal[Razon], 90);
        EXPECT_EQ(p.rangos_armadura[2], (Rangos_grupo{0, 1}));
        EXPECT_EQ(e.nodo(trepar).rangos, 0);
        e.comprueba_lineas();
    });
    e.menos(trepar);
    e.menos(0);
    e.mira([&] {
        e.comprueba_puntos(20);
        EXPECT_EQ(e.pj().rangos_armadura[2], Rangos_grupo{});
    });
    e.cierra();
    e.ejecuta();
}

// Stage 1 left backwards through the background step and entered again starts as stage 1 began:
// the list learnt at the end of stage 0 stays learnt (no list number left over from before), and
// the armour counters, hit-point rolls and hit points are those of its start.
TEST(TPoner_cruces_etapas, EtapaUnoVuelveEntera) {
    Creacion e;
    TSelec_lista& selec = e.programa.Selec_lista();
    TTirada_lista& aprende = e.programa.Tirada_lista();
    TTirada_pv& pv = e.programa.Tirada_pv();
    e.pj().tipo_armadura = 5;
    e.coste(1, 2, 5);
    e.coste(hab_desarrollo_corporal, 1, 0);
    // The armour skill goes first: the fixed kinds move one line down.
    const int lista = linea_lista + 1;
    const int corporal = lista + 2;
    const std::string sin_lista = "Lista de hechizos";
    e.mas(0);
    e.mas(lista).toggle(selec.CheckBox1).select(selec.ListBox2, 0).click(selec.BitBtn1);
    e.mas(corporal).typePattern(pv.MaskEdit7, "7").click(pv.BitBtn3);
    e.mira([&] { EXPECT_EQ(e.pj().primera_lista, 1); });
    e.user.click(e.dlg.BitBtn3).answerYes(quedan_puntos);
    e.user.typePattern(aprende.MaskEdit7, "99").click(aprende.BitBtn3).answerMessage("Lista aprendida.");
    e.historial_adelante();
    // As stage 1 begins, and as it must begin again.
    auto al_empezar = [&] {
        const Personaje& p = e.pj();
        EXPECT_EQ(p.primera_lista, 0);
        EXPECT_EQ(p.segunda_lista, 0);
        EXPECT_EQ(p.listas_conocidas[1], 5);
        EXPECT_EQ(e.nodo(lista).nombre.str(), sin_lista);
        EXPECT_EQ(e.nodo(lista).rangos_nuevos, 0);
        EXPECT_EQ(p.rangos_armadura[2], (Rangos_grupo{1, 1}));
        EXPECT_EQ(p.tiradas_pv[1], 7);
        EXPECT_EQ(p.tiradas_pv[2], 0);
        EXPECT_EQ(p.puntos_vida_desarrollo, 7);
        EXPECT_EQ(e.nodo(corporal).rangos_nuevos, 1);
    };
    e.mira(al_empezar);
    // Stage 1 buys its own: an armour rank, a second list, a hit-point rank.
    e.mas(0);
    e.mas(lista).toggle(selec.CheckBox1).select(selec.ListBox2, 1).click(selec.BitBtn1);
    e.mas(corporal).typePattern(pv.MaskEdit7, "4").click(pv.BitBtn3);
    e.mira([&] {
        const Personaje& p = e.pj();
        EXPECT_EQ(p.primera_lista, 2);
        EXPECT_EQ(p.rangos_armadura[2], (Rangos_grupo{1, 2}));
        EXPECT_EQ(p.tiradas_pv[1], 4);
        EXPECT_EQ(p.puntos_vida_desarrollo, 11);
    });
    e.user.click(e.dlg.BitBtn2);
    e.user.check(e.historial, al_empezar);
    e.historial_adelante();
    e.mira([&] {
        al_empezar();
        e.comprueba_puntos(e.puntos_etapa());
        e.comprueba_lineas();
    });
    // No rank of stage 0 comes back.
    e.menos(0);
    e.menos(corporal);
    e.mira([&] {
        al_empezar();
        e.comprueba_puntos(e.puntos_etapa());
    });
    e.cierra();
    e.ejecuta();
    EXPECT_EQ(aprende.activations(), 1);
}

// Stage 2 -> "&Atras" undoes the learning roll made at the end of stage 1, which the next
// "&Siguiente" makes again.
TEST(TPoner_cruces_etapas, AtrasDeshaceElAprendizaje) {
    Creacion e;
    TSelec_lista& selec = e.programa.Selec_lista();
    TTirada_lista& tirada = e.programa.Tirada_lista();
    e.pj().puntos_desarrollo = Puntos(0);
    e.user.click(e.dlg.BitBtn3);
    e.historial_adelante();
    e.mas(linea_lista).toggle(selec.CheckBox1).select(selec.ListBox2, 0).click(selec.BitBtn1);
    std::string nombre;
    e.mira([&] {
        nombre = "LH: " + e.juego().nombre_lista(1);
        EXPECT_EQ(e.nodo(linea_lista).nombre.str(), nombre);
        EXPECT_EQ(e.pj().primera_lista, 1);
    });
    e.user.click(e.dlg.BitBtn3).answerYes(quedan_puntos);
    e.user.typePattern(tirada.MaskEdit7, "99").click(tirada.BitBtn3).answerMessage("Lista aprendida.");
    e.mira([&] {
        EXPECT_EQ(e.pj().nivel, 2);
        EXPECT_EQ(e.pj().listas_conocidas[1], 5);
        EXPECT_EQ(e.pj().primera_lista, 0);
        EXPECT_EQ(e.nodo(linea_lista).nombre.str(), "Lista de hechizos");
        EXPECT_EQ(e.nodo(linea_lista).rangos_nuevos, 0);
    });
    e.user.click(e.dlg.BitBtn2);
    e.mira([&] {
        EXPECT_EQ(e.pj().nivel, 1);
        EXPECT_EQ(e.pj().listas_conocidas[1], 0);
        EXPECT_EQ(e.pj().primera_lista, 1);
        EXPECT_EQ(e.nodo(linea_lista).nombre.str(), nombre);
        EXPECT_EQ(e.nodo(linea_lista).rangos, 0);
        EXPECT_EQ(e.nodo(linea_lista).rangos_nuevos, 1);
    });
    e.user.click(e.dlg.BitBtn3).answerYes(quedan_puntos);
    e.user.typePattern(tirada.MaskEdit7, "99").click(tirada.BitBtn3).answerMessage("Lista aprendida.");
    e.mira([&] { EXPECT_EQ(e.pj().listas_conocidas[1], 5); });
    e.cierra();
    e.ejecuta();
    EXPECT_EQ(tirada.activations(), 2);
}

// "&Siguiente" in stage 2 hands over to the name step with the counter back at 2; that step's
// "&Atras" shows stage 2 again as it stood.
TEST(TPoner_cruces_etapas, FinDeLaTerceraEtapa) {
    Creacion e;
    TSelec_peso_altura& nombre = e.programa.Selec_peso_altura();
    e.pj().puntos_desarrollo = Puntos(0);
    e.user.click(e.dlg.BitBtn3);
    e.historial_adelante();
    e.user.click(e.dlg.BitBtn3).answerYes(quedan_puntos);
    e.mas(linea_trepar);
    e.user.click(e.dlg.BitBtn3).answerYes(quedan_puntos);
    e.user.check(nombre, [&] {
        EXPECT_FALSE(e.dlg.Visible());
        EXPECT_TRUE(e.dlg.Modal());
        EXPECT_EQ(e.pj().nivel, 2);
        EXPECT_FALSE(nombre.atras_peso_altura);
    });
    e.user.click(nombre.BitBtn2);
    e.mira([&] {
        EXPECT_TRUE(e.dlg.Visible());
        EXPECT_EQ(e.pj().nivel, 2);
        EXPECT_EQ(e.dlg.Caption(), "DESARROLLO DE LAS HABILIDADES (NIVEL 2)");
        EXPECT_EQ(e.nodo(linea_trepar).rangos, 0);
        EXPECT_EQ(e.nodo(linea_trepar).rangos_nuevos, 1);
    });
    e.menos(linea_trepar);
    e.mira([&] { EXPECT_EQ(e.nodo(linea_trepar).rangos_nuevos, 0); });
    e.cierra();
    e.ejecuta();
    EXPECT_EQ(nombre.activations(), 1);
}

// ---------------------------------------------------------------------------------------------
// Fixed bonus lines
// ---------------------------------------------------------------------------------------------

// Set up when the background step returns forwards; the level bonus of base spells by
// profession, the characteristic copies and the race's resistances.
TEST(TPoner_cruces_etapas, LineasFijasPorProfesion) {
    const std::vector<std::pair<int, int>> casos = {{Mago, 1},      {Vidente, 1}, {Brujo, 1}, {Astrologo, 1},
                                                    {Archimago, 1}, {Druida, 1},  {Monje, 0}, {Guerrero, 0},
                                                    {Bardo, 0},     {Delver, 0}};
    for (const auto& [profesion, bonif] : casos) {
        SCOPED_TRACE(nombre_profesion(profesion));
        Creacion e(profesion);
        for (auto& f : e.pj().habilidades_fijas) f.bonif_objeto = 33;
        e.pj().puntos_desarrollo = Puntos(0);
        e.user.click(e.dlg.BitBtn3);
        e.historial_adelante();
        e.mira([&, bonif = bonif] {
            struct Fija {
                const char* nombre;
                const char* crc;
                int bonif_crc, prof, esp1;
            } esperadas[9] = {
                {},
                {"Hechizos de base", "XX", 0, bonif, 0},
                {"Bonificación defensiva", "Ra", 7, 0, 0},
                {"TR. Esencia", "Em", 9, 0, -5},
                {"TR. Canalización", "In", 10, 0, 5},
                {"TR. Mentalismo", "Pr", 8, 0, -5},
                {"TR. Venenos", "Co", 1, 0, 0},
                {"TR. Enfermedades", "Co", 1, 0, 0},
                {"TR. Miedo", "Pr", 8, 0, 0},
            };
            for (int i = 1; i <= 8; ++i) {
                const THabilidad_fija& f = e.pj().habilidades_fijas[i];
                EXPECT_EQ(f.nombre.str(), esperadas[i].nombre) << i;
                EXPECT_EQ(f.caracteristica.str(), esperadas[i].crc) << i;
                EXPECT_EQ(f.bonif_caracteristica, esperadas[i].bonif_crc) << i;
                EXPECT_EQ(f.bonif_profesion, esperadas[i].prof) << i;
                EXPECT_EQ(f.bonif_objeto, 0) << i;
                EXPECT_EQ(f.bonif_especial1, esperadas[i].esp1) << i;
                EXPECT_EQ(f.bonif_especial2, 0) << i;
            }
        });
        e.cierra();
        e.ejecuta();
    }
}

// The special abilities the background step gave, read slot by slot.
TEST(TPoner_cruces_etapas, LineasFijasPorHabilidadEspecial) {
    struct Caso {
        const char* nombre;
        std::vector<Habilidad_especial> especiales;
        std::vector<int> esp2; // special bonus 2 of lines 2..5
    } casos[] = {
        {"ninguna", {}, {0, 0, 0, 0}},
        {"defensa", {{15, 0}, {15, 0}}, {5, 0, 0, 0}},
        {"50 en canalización", {{23, 2}}, {0, 0, 50, 0}},
        {"40 en mentalismo", {{21, 3}}, {0, 0, 0, 40}},
        {"las dos en esencia", {{23, 1}, {21, 1}}, {0, 40, 0, 0}},
        {"40 antes que 50", {{21, 1}, {23, 1}}, {0, 40, 0, 0}},
        {"dos reinos", {{21, 2}, {23, 3}, {15, 0}}, {5, 0, 40, 50}},
        {"sin reino", {{23, 4}, {21, 0}}, {0, 0, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Creacion e;
        e.pj().puntos_desarrollo = Puntos(0);
        e.user.click(e.dlg.BitBtn3);
        e.user.check(e.historial, [&] {
            for (std::size_t i = 0; i < c.especiales.size(); ++i)
                e.pj().habilidades_especiales[static_cast<int>(i) + 1] = c.especiales[i];
        });
        e.historial_adelante();
        e.mira([&] {
            for (int linea = 2; linea <= 5; ++linea)
                EXPECT_EQ(e.pj().habilidades_fijas[linea].bonif_especial2,
                          c.esp2[static_cast<std::size_t>(linea - 2)])
                    << linea;
            for (int linea = 6; linea <= 8; ++linea)
                EXPECT_EQ(e.pj().habilidades_fijas[linea].bonif_especial2, 0);
        });
        e.cierra();
        e.ejecuta();
    }
}

// ---------------------------------------------------------------------------------------------
// Level-up
// ---------------------------------------------------------------------------------------------

// A Mago raised to level 3: the opening ends the last development (with the learning roll of its
// spell list) and raises the counter; "&Atras" puts everything back.
TEST(TPoner_cruces_etapas, SubidaDeNivel) {
    Escena e(Mago);
    TTirada_lista& tirada = e.programa.Tirada_lista();
    e.coste(hab_lista_hechizos, 5, 0);
    Personaje& p = e.pj();
    p.nivel = 3;
    p.rangos_armadura[2] = {1, 2};
    e.anade(1, 2, 2, 5);
    e.nodo(0).rangos = 1;
    const int trepar = e.anade(17, 3, 2, 5);
    e.nodo(trepar).rangos = 2;
    const int lista = e.anade(hab_lista_hechizos, 2, 5, 0, "LH: Algo");
    p.primera_lista = 5;
    p.puntos_vida_desarrollo = 12;
    p.tiradas_pv[1] = 3;
    p.tiradas_pv[2] = 4;
    p.habilidades_fijas[1].bonif_profesion = 2;
    p.puntos_desarrollo = Puntos::de_centesimas(1530);
    const std::vector<THabilidad> antes = p.lista_habilidades;
    e.dlg.modo_subir_nivel = true;
    e.dlg.atras_poner_cruces = false;
    e.user.typePattern(tirada.MaskEdit7, "95").click(tirada.BitBtn3).answerMessage("Lista aprendida.");
    e.mira([&] {
        EXPECT_EQ(p.nivel, 4);
        EXPECT_EQ(e.dlg.Caption(), "DESARROLLO DE LAS HABILIDADES (NIVEL 4)");
        EXPECT_EQ(e.dlg.copia_nivel_1.lista_habilidades, antes);
        EXPECT_EQ(e.nodo(trepar).rangos, 3);
        EXPECT_EQ(e.nodo(0).rangos, 2);
        EXPECT_EQ(p.rangos_armadura[2], (Rangos_grupo{2, 2}));
        EXPECT_EQ(p.listas_conocidas[5], 10);
        EXPECT_EQ(e.nodo(lista).nombre.str(), "Lista de hechizos");
        EXPECT_EQ(p.habilidades_fijas[1].bonif_profesion, 3);
        e.comprueba_puntos(15);
        e.comprueba_lineas();
    });
    e.mas(trepar);
    e.mas(0);
    e.user.click(e.dlg.BitBtn2);
    e.ejecuta();
    EXPECT_TRUE(e.dlg.atras_poner_cruces);
    EXPECT_FALSE(e.dlg.Visible());
    EXPECT_EQ(p.nivel, 3);
    EXPECT_EQ(p.lista_habilidades, antes);
    EXPECT_EQ(p.rangos_armadura[2], (Rangos_grupo{1, 2}));
    EXPECT_EQ(p.listas_conocidas[5], 0);
    EXPECT_EQ(p.primera_lista, 5);
    EXPECT_EQ(p.puntos_vida_desarrollo, 12);
    EXPECT_EQ(p.tiradas_pv[1], 3);
    EXPECT_EQ(p.tiradas_pv[2], 4);
    EXPECT_EQ(p.habilidades_fijas[1].bonif_profesion, 2);
    EXPECT_TRUE(e.dlg.copia_nivel_1.lista_habilidades.empty());
}

// "&Siguiente" of a level-up hands over to the worn-armour step with the counter back at the new
// level plus one; its "&Atras" shows the development again, its "&Terminar" ends the level-up.
TEST(TPoner_cruces_etapas, FinDeLaSubidaDeNivel) {
    Escena e;
    TSelec_armadura_puesta& armadura = e.programa.Selec_armadura_puesta();
    Personaje& p = e.pj();
    p.nivel = 3;
    p.altura = 180;
    p.peso = 80;
    p.caracteristicas.bonif_total[Rapidez] = 5;
    p.caracteristicas.bonif_total[Fuerza] = 20;
    const int trepar = e.anade(17, 2, 2, 0);
    e.desarrollo(5);
    e.mas(trepar);
    e.user.click(e.dlg.BitBtn3).answerYes(quedan_puntos);
    e.user.check(armadura, [&] {
        EXPECT_FALSE(e.dlg.Visible());
        EXPECT_TRUE(armadura.armadura_desde_nivel);
        EXPECT_FALSE(armadura.atras_armadura_puesta);
        EXPECT_EQ(p.nivel, 4);
    });
    e.user.click(armadura.BitBtn2);
    e.mira([&] {
        EXPECT_TRUE(e.dlg.Visible());
        EXPECT_EQ(p.nivel, 4);
        EXPECT_EQ(e.dlg.Caption(), "DESARROLLO DE LAS HABILIDADES (NIVEL 4)");
        EXPECT_EQ(e.nodo(trepar).rangos_nuevos, 3);
        e.comprueba_puntos(3);
    });
    e.user.click(e.dlg.BitBtn3).answerYes(quedan_puntos);
    e.user.select(armadura.ListBox1, 0).click(armadura.BitBtn3).answerNo("¿Desea imprimir el personaje?");
    e.ejecuta();
    EXPECT_FALSE(e.dlg.Visible());
    EXPECT_FALSE(e.dlg.atras_poner_cruces);
    EXPECT_EQ(p.nivel, 3);
    EXPECT_TRUE(e.dlg.copia_nivel_1.lista_habilidades.empty());
    // The ranks stay the ranks of the last stage until the next level-up ends it.
    EXPECT_EQ(e.nodo(trepar).rangos, 2);
    EXPECT_EQ(e.nodo(trepar).rangos_nuevos, 3);
}

// ---------------------------------------------------------------------------------------------
// Modification from the main window
// ---------------------------------------------------------------------------------------------

TEST(TPoner_cruces_etapas, ModificacionDesdeLaVentanaPrincipal) {
    Escena e;
    TForm37& main = e.programa.Form37();
    e.programa.carpetas_costes = {TALIX_SOURCE_DIR "/data"};
    Personaje& p = e.pj();
    std::vector<THabilidad> guardada;
    auto prepara = [&] {
        // The main window's start-up empties the list: the character is built afterwards.
        e.juego().personaje_creado = false;
        p.nivel = 3;
        p.puntos_desarrollo = Puntos::de_centesimas(1250);
        e.anade(hab_desarrollo_corporal, 4, 2, 0);
        const int trepar = e.anade(17, 3, 2, 5);
        e.nodo(trepar).rangos = 2;
        guardada = p.lista_habilidades;
        main.habilita_personaje(true);
    };
    auto dentro = [&] {
        TPoner_cruces& d = e.dlg;
        EXPECT_EQ(d.Caption(), "MODIFICACIÓN DE HABILIDADES");
        EXPECT_TRUE(d.modo_modificar);
        EXPECT_FALSE(d.modo_subir_nivel);
        EXPECT_FALSE(d.Button3.Visible());
        EXPECT_FALSE(d.Button4.Visible());
        EXPECT_TRUE(d.BitBtn1.Visible());
        EXPECT_EQ(d.BitBtn2.Caption(), "&Cancelar");
        EXPECT_EQ(d.BitBtn3.Caption(), "&Aceptar");
        EXPECT_EQ(p.nivel, 3);
        e.comprueba_puntos(12);
        EXPECT_EQ(d.copia_nivel_1.lista_habilidades, p.lista_habilidades);
    };
    auto despues = [&] {
        TPoner_cruces& d = e.dlg;
        EXPECT_FALSE(d.Visible());
        EXPECT_FALSE(d.modo_modificar);
        EXPECT_EQ(d.Caption(), "DESARROLLO DE LAS HABILIDADES DE LA ADOLESCENCIA  (NIVEL 0)");
        EXPECT_TRUE(d.Button3.Visible());
        EXPECT_TRUE(d.Button4.Visible());
        EXPECT_FALSE(d.BitBtn1.Visible());
        EXPECT_EQ(d.BitBtn2.Caption(), "&Atras");
        EXPECT_EQ(d.BitBtn3.Caption(), "&Siguiente");
        EXPECT_TRUE(e.juego().personaje_creado);
        EXPECT_GT(main.ListBox1.Items().Count(), 0);
        EXPECT_EQ(p.nivel, 3);
    };
    e.user.check(main, prepara).menu(main.Habilidades1);
    e.mira(dentro);
    // "&Modificar" edits the selected skill in place.
    TModifica_habilidad& modifica = e.programa.Modifica_habilidad();
    e.user.select(e.dlg.ListBox1, 1).click(e.dlg.BitBtn1);
    e.user.check(modifica, [&] { EXPECT_EQ(modifica.habilidad_editada, &e.nodo(1)); });
    e.user.type(modifica.edit1, "Trepar muros").click(modifica.BitBtn3);
    e.mira([&] {
        EXPECT_EQ(e.nodo(1).nombre.str(), "Trepar muros");
        EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), 1);
        e.comprueba_lineas();
    });
    // "+" and "-" do nothing, through the keys too.
    e.user.select(e.dlg.ListBox1, 1).keyPress(e.dlg.ListBox1, U'+').keyPress(e.dlg.ListBox1, U'-');
    e.mira([&] {
        EXPECT_EQ(e.nodo(1).rangos_nuevos, 3);
        e.comprueba_puntos(12);
    });
    // Deleting works and refunds the rank of the last stage.
    e.user.keyPress(e.dlg.ListBox1, U'e').answerYes(seguro_borrar);
    e.mira([&] {
        EXPECT_EQ(e.nodos(), 1);
        e.comprueba_puntos(14);
        EXPECT_EQ(e.dlg.ListBox1.ItemIndex(), 0);
        e.dlg.ListBox1.setItemIndex(-1);
    });
    e.user.click(e.dlg.BitBtn1).answerMessage("Selecciona una habilidad primero.");
    e.user.click(e.dlg.BitBtn2);
    e.user.check(main, [&] {
        despues();
        EXPECT_TRUE(e.dlg.atras_poner_cruces);
        EXPECT_EQ(p.lista_habilidades, guardada);
        EXPECT_TRUE(e.dlg.copia_nivel_1.lista_habilidades.empty());
    });
    // "&Aceptar" keeps the changes.
    e.user.menu(main.Habilidades1);
    e.mira([&] {
        dentro();
        EXPECT_FALSE(e.dlg.atras_poner_cruces);
    });
    e.user.select(e.dlg.ListBox1, 1).click(e.dlg.Button2).answerYes(seguro_borrar);
    e.user.click(e.dlg.BitBtn3);
    e.user.check(main, [&] {
        despues();
        EXPECT_FALSE(e.dlg.atras_poner_cruces);
        ASSERT_EQ(e.nodos(), 1);
        EXPECT_EQ(e.nodo(0).id, hab_desarrollo_corporal);
        EXPECT_TRUE(e.dlg.copia_nivel_1.lista_habilidades.empty());
    });
    e.user.menu(main.Salir1);
    e.user.run([&] { e.programa.ejecuta(); });
}
