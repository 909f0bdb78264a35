/*
 * Checks the skill lines of the character sheet, which share their bonus helpers with the
 * development line but follow rules of their own. linea_habilidad_hoja draws an ordinary skill and
 * linea_habilidad_fija a fixed entry such as a resistance, both 119 columns wide with the figures
 * in the same places. The sheet counts the ranks held when the stage began, takes the armour's
 * penalty out of the item bonus and leaves out hit point rolls made since. Tests cut columns from
 * the finished line and compare totals with total_habilidad_hoja, which has to agree with the
 * printed number. Rounding of power points is checked at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/juego.h"
#include "core/linea_habilidad.h"
#include "core/linea_hoja.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "prueba.h"

using namespace talix;
using prueba::columnas;
using prueba::fija;
using prueba::guerrero;
using prueba::nodo;

namespace {

// Where the columns of a sheet skill line stand (with a cost text of five characters).
constexpr int col_casillas = 42;
// The boxes take 32 columns from 42 on, and two blanks follow, so the rank bonus starts at 76. It
// has three columns and two more blanks.
constexpr int col_rango = 76;
// Eight columns of label, four of value and two blanks, 14 in all.
constexpr int col_crc = 81;
// Three columns of level bonus and a blank.
constexpr int col_pro = 95;
// Four columns of item bonus, which on the sheet already include any armour penalty.
constexpr int col_obj = 99;

std::string rango(const std::string& l) {
    return columnas(l, col_rango, 3);
}
std::string objeto(const std::string& l) {
    return columnas(l, col_obj, 4);
}
// Measured from the end, so it still finds the total when a cost text of six characters pushes the
// line one column right.
std::string total(const std::string& l) {
    return columnas(l, ancho(l) - 4, 4);
}

const std::string o10 = "oooooooooo";

} // namespace

// Unlike the development line, the name is indented by one, filled with underscores to 35
// characters and followed by three groups of boxes. The sum is the same: -25 + 10 + 2 = -13.
TEST(LineaHoja, Trepar) {
    Juego j = guerrero();
    j.pj.caracteristicas.bonif_total[Agilidad] = 10;
    THabilidad h = nodo(17);
    h.coste1 = 2;
    h.coste2 = 5;

    const std::string esperada = " Trepar" + std::string(29, '_') + " " + "2/5  " + o10 + " " + o10 + " " +
                                 o10 + "  " + "-25  " + "   Ag   " + "  10  " + "  2 " + "   0 " + "   0 " +
                                 "    0 " + " -13";
    const std::string linea = linea_habilidad_hoja(j, h);
    EXPECT_EQ(linea, esperada);
    EXPECT_EQ(ancho(linea), 119);
    EXPECT_EQ(total_habilidad_hoja(j, h), -13);
}

// A second cost of 0 is left out and 255 is written as *. A name is filled or cut to 35
// characters, so every case starts its cost at column 37.
TEST(LineaHoja, NombreYCoste) {
    Juego j = guerrero();
    struct Caso {
        std::string nombre;
        int coste1, coste2;
        std::string nombre_visto, coste_visto;
    };
    const std::vector<Caso> casos = {
        {"Nadar", 3, 0, " Nadar" + std::string(30, '_') + " ", "3    "},
        {"Nadar", 12, 0, " Nadar" + std::string(30, '_') + " ", "12   "},
        {"Nadar", 1, 255, " Nadar" + std::string(30, '_') + " ", "1/*  "},
        {"Nadar", 2, 10, " Nadar" + std::string(30, '_') + " ", "2/10  "},
        // Accents count as one character each.
        {"Señales élficas", 4, 0, " Señales élficas" + std::string(20, '_') + " ", "4    "},
        {std::string(35, 'n'), 4, 0, " " + std::string(35, 'n') + " ", "4    "},
        {std::string(40, 'n'), 4, 0, " " + std::string(35, 'n') + " ", "4    "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre + " " + std::to_string(c.coste1) + "/" + std::to_string(c.coste2));
        THabilidad h = nodo(18);
        h.nombre = c.nombre;
        h.coste1 = static_cast<std::uint8_t>(c.coste1);
        h.coste2 = static_cast<std::uint8_t>(c.coste2);
        const std::string l = linea_habilidad_hoja(j, h);
        EXPECT_EQ(columnas(l, 0, 37), c.nombre_visto);
        // The width comes from the expected text because 2/10 takes six columns with its blanks
        // where the others take five; the boxes then start at 43 instead of 42.
        EXPECT_EQ(columnas(l, 37, ancho(c.coste_visto)), c.coste_visto);
        // The rank boxes follow the cost text at once.
        EXPECT_EQ(columnas(l, 37 + ancho(c.coste_visto), 10), o10);
    }
}

// Boxes and bonus read different counts. With 3/5 the boxes show two new ranks, but the bonus is 3
// x 5 = 15; with 0/2 it is still -25, the penalty for no ranks.
TEST(LineaHoja, CasillasYBonificacionDeRangos) {
    Juego j = guerrero();
    const std::string b10 = "••••••••••";
    struct Caso {
        int clase, rangos, nuevos;
        std::string casillas, rango;
    };
    const std::vector<Caso> casos = {
        // Only the ranks held when the stage began count for the rank bonus.
        {18, 3, 5, "•••øøooooo " + o10 + " " + o10, " 15"},
        {18, 10, 12, b10 + " øøoooooooo " + o10, " 50"},
        {18, 0, 0, o10 + " " + o10 + " " + o10, "-25"},
        {18, 0, 2, "øøoooooooo " + o10 + " " + o10, "-25"},
        {18, 30, 30, b10 + " " + b10 + " " + b10, " 80"},
        {18, 32, 32, b10 + " " + b10 + " " + b10, " 81"}, // no box above 30
        {1, 0, 0, o10 + " " + o10 + " " + o10, "  0"},    // armour manoeuvre
        {1, 15, 15, b10 + " •••••ooooo " + o10, " 75"},
        {25, 4, 4, "••••oooooo " + o10 + " " + o10, " 20"},
        {hab_linguistica, 4, 6, "••••øøoooo " + o10 + " " + o10, "  4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.clase) + ": " + std::to_string(c.rangos) + "/" +
                     std::to_string(c.nuevos));
        THabilidad h = nodo(c.clase, c.rangos, c.nuevos);
        // A cost of 2/5 fills five columns, which is what the col_ constants assume.
        h.coste1 = 2;
        h.coste2 = 5;
        const std::string l = linea_habilidad_hoja(j, h);
        EXPECT_EQ(columnas(l, col_casillas, 32), c.casillas);
        EXPECT_EQ(rango(l), c.rango);
    }
}

// Expected values come from the same helpers the development line uses, so the loop proves that
// the two lines agree. The fixed strings after it guard against both being wrong together.
TEST(LineaHoja, CaracteristicaYNivelComoLaLineaDeDesarrollo) {
    Juego j = guerrero();
    j.pj.nivel = 25;
    j.pj.reino = Esencia_canalizacion;
    j.pj.caracteristicas.bonif_total[Empatia] = -5;
    j.pj.caracteristicas.bonif_total[Intuicion] = -10;
    j.pj.caracteristicas.bonif_total[Fuerza] = 7;
    j.pj.caracteristicas.bonif_total[Agilidad] = 4;
    for (int clase : {17, 25, 92, 95, 36, 43}) {
        SCOPED_TRACE(clase);
        const THabilidad h = nodo(clase);
        const std::string l = linea_habilidad_hoja(j, h);
        const Bonif_caracteristica crc = bonificacion_caracteristica(j, clase);
        EXPECT_EQ(columnas(l, col_crc, 14), crc.etiqueta + alinea_derecha(texto_entero(crc.valor), 4) + "  ");
        EXPECT_EQ(columnas(l, col_pro, 4),
                  alinea_derecha(texto_entero(bonificacion_nivel(j, clase, h.tipo_arma, 25)), 3) + " ");
    }
    // A spell list of realm 12: Em/In centred, (-5 - 10) / 2 cut toward zero; a Guerrero's sword
    // at level 25 under the combat-only option.
    EXPECT_EQ(columnas(linea_habilidad_hoja(j, nodo(25)), col_crc, 14), "  Em/In   -7  ");
    // Fuerza counts twice: (7 + 7 + 4) / 3 = 6.
    EXPECT_EQ(columnas(linea_habilidad_hoja(j, nodo(92)), col_crc, 14), "Fu/Fu/Ag   6  ");
    j.opciones.bonificacion_opciones = 1;
    EXPECT_EQ(columnas(linea_habilidad_hoja(j, nodo(92)), col_pro, 4), " 65 ");
    EXPECT_EQ(columnas(linea_habilidad_hoja(j, nodo(17)), col_pro, 4), "  0 ");
}

// Missile armour penalties touch bows and thrown weapons only. The 40 is taken from the item
// bonus, so 15 on a thrown weapon shows as -25, while the sword still shows 15.
TEST(LineaHoja, PenalizacionDeProyectilesDeLaArmadura) {
    Juego j = guerrero();
    j.pj.tipo_armadura = 16; // missile penalty 40
    struct Caso {
        int clase;
        int objeto;
        std::string columna;
        int total;
    };
    // Each total is -25 for no ranks, the item column as shown and 3 for the level: -62 for the
    // bow, -47 for the thrown weapon and -7 for the sword.
    const std::vector<Caso> casos = {
        {95, 0, " -40", -25 - 40 + 3},  // bow
        {96, 15, " -25", -25 - 25 + 3}, // thrown weapon
        {92, 15, "  15", -25 + 15 + 3}, // a sword keeps its item bonus
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase);
        THabilidad h = nodo(c.clase);
        h.bonif_objeto = static_cast<std::int16_t>(c.objeto);
        const std::string l = linea_habilidad_hoja(j, h);
        EXPECT_EQ(objeto(l), c.columna);
        EXPECT_EQ(total_habilidad_hoja(j, h), c.total);
        EXPECT_EQ(total(l), alinea_derecha(texto_entero(c.total), 4));
        // The development line keeps the stored item bonus.
        EXPECT_EQ(obtener_total(j, h), c.total + (c.clase == 92 ? 0 : 40));
    }
    // Out of armour the bow keeps its item bonus.
    j.pj.tipo_armadura = 3;
    EXPECT_EQ(objeto(linea_habilidad_hoja(j, nodo(95))), "   0");
}

// The stored hit points already include the rolls for ranks bought in this stage, so the sheet
// subtracts them again: one new rank gives 30 - 7 = 23, two give 30 - 7 - 4 = 19.
TEST(LineaHoja, DesarrolloCorporalSinLasTiradasDelNivel) {
    Juego j = guerrero();
    j.pj.nivel = 0; // no level bonus
    j.pj.raza = Hombre_comun;
    j.pj.puntos_vida_desarrollo = 30;
    // The rolls sit at indexes 1 and 2, in the order in which they are taken off.
    j.pj.tiradas_pv[1] = 7;
    j.pj.tiradas_pv[2] = 4;
    struct Caso {
        int rangos, nuevos, rango;
    };
    const std::vector<Caso> casos = {
        {3, 3, 30},
        {3, 4, 23},
        {3, 5, 19},
        // Only two rolls are remembered: a larger purchase leaves both out.
        {3, 6, 19},
        {0, 9, 19},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.rangos) + "/" + std::to_string(c.nuevos));
        const THabilidad h = nodo(hab_desarrollo_corporal, c.rangos, c.nuevos);
        EXPECT_EQ(rango(linea_habilidad_hoja(j, h)), alinea_derecha(texto_entero(c.rango), 3));
        // With no level bonus and the other bonuses at 0, the total is the rank column itself.
        EXPECT_EQ(total_habilidad_hoja(j, h), c.rango);
    }
}

// The sheet's total obeys the same upper limits as the development line: 110 + 15 = 125 is cut to
// 120, while 110 + 5 = 115 passes.
TEST(LineaHoja, Topes) {
    Juego j = guerrero();
    j.pj.nivel = 0;
    j.pj.raza = Hombre_comun; // max_pv 120
    j.pj.puntos_vida_desarrollo = 110;
    // Equal rank counts mean nothing was bought in this stage, so no roll is taken off the 110.
    THabilidad dc = nodo(hab_desarrollo_corporal, 5, 5);
    dc.bonif_objeto = 15;
    EXPECT_EQ(total_habilidad_hoja(j, dc), 120);
    EXPECT_EQ(total(linea_habilidad_hoja(j, dc)), " 120");
    dc.bonif_objeto = 5;
    EXPECT_EQ(total_habilidad_hoja(j, dc), 115);

    // Kind 16 is armour type 20, least penalty 45; kind 1 type 5, least penalty 0.
    THabilidad at20 = nodo(16, 3, 3);
    at20.bonif_especial2 = -45;
    EXPECT_EQ(total_habilidad_hoja(j, at20), -45); // 15 - 45 = -30, capped
    // 15 - 115 = -100 is already below the cap of -45, so it stays.
    at20.bonif_especial2 = -115;
    EXPECT_EQ(total_habilidad_hoja(j, at20), -100);
    // One rank of armour manoeuvre is worth 5, which the cap of 0 removes.
    THabilidad at5 = nodo(1, 1, 1);
    EXPECT_EQ(total_habilidad_hoja(j, at5), 0);
}

// Leaving out new ranks or taking off a penalty must happen in the line's own working values,
// because the development line reads the same node as stored.
TEST(LineaHoja, LaCopiaDelNodoNoCambia) {
    Juego j = guerrero();
    const THabilidad h = nodo(95, 2, 4);
    const THabilidad antes = h;
    (void)linea_habilidad_hoja(j, h);
    EXPECT_EQ(h, antes);
}

// The five numbers given to fija are the characteristic, level, item and two special bonuses, in
// the order of the columns. The penalty makes the item column 0 - 10 = -10, and the total stops at
// 0 instead of 3 - 10 = -7.
TEST(LineaHojaFija, DefensivaConPenalizacionDeRapidez) {
    Juego j = guerrero();
    j.pj.tipo_armadura = 7; // quickness penalty 10
    const std::string l = linea_habilidad_fija(j, fija("Bonificación defensiva", "Ra", 3, 0, 0, 0, 0));
    EXPECT_EQ(l, "13  14  15  16  17  18  19  20  21  22  23  24  25 * "
                 "Bonificación defensiva      "
                 "   Ra   "
                 "   3  "
                 "  0 "
                 " -10 "
                 "   0 "
                 "    0 "
                 "   0");
    EXPECT_EQ(ancho(l), 119);
}

// The penalty is applied to the sum of the five bonuses, not to one of them: 2 + 1 + 4 + 3 + 5 =
// 15 leaves 5, and 5 + 5 = 10 leaves 0.
TEST(LineaHojaFija, TotalDefensivoEnArmadura) {
    Juego j = guerrero();
    j.pj.tipo_armadura = 14; // quickness penalty 10
    struct Caso {
        int c, p, o, e1, e2;
        std::string total;
    };
    // The armour takes the defensive bonus down to 0, never below; a bonus already 0 or less stays.
    const std::vector<Caso> casos = {
        {3, 0, 0, 0, 0, "   0"}, {-4, 0, 0, 0, 0, "  -4"}, {15, 0, 0, 0, 0, "   5"},
        {5, 0, 5, 0, 0, "   0"}, {2, 1, 4, 3, 5, "   5"},  {0, 0, 0, 0, 0, "   0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.c + c.p + c.o + c.e1 + c.e2);
        const std::string l =
            linea_habilidad_fija(j, fija("Bonificación defensiva", "Ra", c.c, c.p, c.o, c.e1, c.e2));
        EXPECT_EQ(columnas(l, ancho(l) - 4, 4), c.total);
        // The item column shows the full penalty even where the total stopped at 0 or ignored it,
        // so the printed columns need not add up: -4 with -10 beside it still totals -4.
        EXPECT_EQ(columnas(l, 99, 4), alinea_derecha(texto_entero(c.o - 10), 4));
    }
    // Other lines keep their item bonus and sum as stored.
    const std::string tr = linea_habilidad_fija(j, fija("TR. Esencia", "Em", 3, 0, 4, 0, 0));
    EXPECT_EQ(columnas(tr, 99, 4), "   4");
    EXPECT_EQ(columnas(tr, ancho(tr) - 4, 4), "   7");
}

// The entry's name picks the stretch of hit point numbers printed at its left. Together the eight
// stretches run from 1 to 103 without a gap, 12 in the first and 13 in each of the others. An
// unknown name gets blanks of the same width, so its columns still line up.
TEST(LineaHojaFija, TramosDePuntosDeVida) {
    Juego j = guerrero();
    const std::vector<std::pair<std::string, std::string>> tramos = {
        {"Hechizos de base", "PV:  1   2   3   4   5   6   7   8   9  10  11  12 * "},
        {"Bonificación defensiva", "13  14  15  16  17  18  19  20  21  22  23  24  25 * "},
        {"TR. Esencia", "26  27  28  29  30  31  32  33  34  35  36  37  38 * "},
        {"TR. Canalización", "39  40  41  42  43  44  45  46  47  48  49  50  51 * "},
        {"TR. Mentalismo", "52  53  54  55  56  57  58  59  60  61  62  63  64 * "},
        {"TR. Venenos", "65  66  67  68  69  70  71  72  73  74  75  76  77 * "},
        {"TR. Enfermedades", "78  79  80  81  82  83  84  85  86  87  88  89  90 * "},
        {"TR. Miedo", "91  92  93  94  95  96  97  98  99 100 101 102 103 * "},
        {"Otra cosa", std::string(51, ' ') + "* "},
    };
    for (const auto& [nombre, tramo] : tramos) {
        SCOPED_TRACE(nombre);
        const std::string l = linea_habilidad_fija(j, fija(nombre, "Pr", -5, 0, 0, 0, 0));
        EXPECT_EQ(ancho(tramo), 53);
        EXPECT_EQ(columnas(l, 0, 53), tramo);
        // After the 53 columns of the stretch come 28 of name and 8 of label, which ends at 89,
        // just where the label of an ordinary sheet line ends.
        EXPECT_EQ(columnas(l, 53, 36), alinea_izquierda(nombre, 28) + "   Pr   ");
        EXPECT_EQ(ancho(l), 119);
    }
}

// The product of points per level and level is rounded, with halves going up: 1.50 x 3 = 4.5 gives
// 5. Rounding comes after multiplying, since 1.25 x 2 = 2.5 gives 3, whereas rounding 1.25 first
// would give 2.
TEST(PuntosPoderHoja, MitadesHaciaArriba) {
    struct Caso {
        int centesimas, nivel, pp;
    };
    const std::vector<Caso> casos = {{150, 3, 5}, {250, 1, 3}, {125, 2, 3},
                                     {120, 2, 2}, {0, 7, 0},   {300, 4, 12}};
    for (const Caso& c : casos) {
        Personaje pj;
        // The value is set in hundredths, so 150 stands for 1.50 points a level.
        pj.pp_nivel = Puntos::de_centesimas(c.centesimas);
        pj.nivel = static_cast<std::int16_t>(c.nivel);
        EXPECT_EQ(puntos_poder_hoja(pj), c.pp) << c.centesimas << " x " << c.nivel;
    }
}
