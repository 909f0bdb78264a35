/*
 * Pins down the functions that turn a characteristic's value into a bonus, development points and
 * power points, each under two sets of tables chosen by opcion_decimales in the options passed to
 * the call. The cases sit mostly at the edges of the bands and beyond both ends. The power points
 * per level are then checked on top of those of a single value, with the realm selecting which
 * characteristics are averaged. The last tests cover the roll that gives a potential, the
 * thresholds its table relies on, and the names.
 */
#include <gtest/gtest.h>

#include "core/reglas_crc.h"

using namespace talix;

namespace {

opciones_reglas sin_decimales() {
    opciones_reglas o;
    // The option is 1 by default, so it has to be cleared here.
    o.opcion_decimales = 0;
    return o;
}

opciones_reglas con_decimales(int opcion = 1) {
    opciones_reglas o;
    o.opcion_decimales = opcion;
    return o;
}

// Points compared in hundredths, so that a failure prints the value.
std::int64_t decimas(int d) {
    return d * 10;
}
// One point is 100 hundredths and one tenth is 10, so 2.9 points are written as decimas(29) and 3
// points as enteros(3).
std::int64_t enteros(int n) {
    return n * 100;
}

} // namespace

TEST(ReglasCrc, OpcionesPorDefecto) {
    const opciones_reglas o;
    EXPECT_EQ(o.opcion_decimales, 1);
    EXPECT_EQ(o.bonificacion_opciones, 0);
    EXPECT_EQ(o.crc_opciones, 0);
    EXPECT_TRUE(o.CheckBox1);
    EXPECT_TRUE(o.CheckBox2);
}

// Above 100 the bonus leaves the bands and grows by 5 for each value: 102 gives 25 + 5 * 2 = 35
// and 120 gives 125. Below 1 it stays at the -25 of the first band.
TEST(ReglasCrc, BonificacionSinDecimales) {
    struct Caso {
        int valor, bonif;
    } casos[] = {
        {-5, -25}, {0, -25}, {1, -25},  {2, -20},  {3, -15},  {4, -15},  {5, -10},   {9, -10}, {10, -5},
        {24, -5},  {25, 0},  {74, 0},   {75, 5},   {89, 5},   {90, 10},  {94, 10},   {95, 15}, {97, 15},
        {98, 20},  {99, 20}, {100, 25}, {101, 30}, {102, 35}, {103, 40}, {120, 125},
    };
    for (const auto& c : casos) EXPECT_EQ(bonificacion_crc(c.valor, sin_decimales()), c.bonif) << c.valor;
}

// With decimals the growth past 120 is 1 for each value: 91 at 120 and 91 + 30 = 121 at 150.
TEST(ReglasCrc, BonificacionConDecimales) {
    struct Caso {
        int valor, bonif;
    } casos[] = {
        {-5, -25}, {0, -25},  {1, -25},  {2, -23},  {6, -15},  {7, -14},  {10, -11}, {11, -10}, {12, -10},
        {13, -9},  {21, -7},  {22, -6},  {37, -1},  {40, -1},  {41, 0},   {59, 0},   {60, 1},   {74, 4},
        {75, 5},   {89, 9},   {90, 10},  {94, 14},  {95, 15},  {96, 17},  {99, 23},  {100, 25}, {101, 30},
        {104, 45}, {105, 49}, {109, 65}, {110, 68}, {114, 80}, {115, 82}, {119, 90}, {120, 91}, {150, 121},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(bonificacion_crc(c.valor, con_decimales()), c.bonif) << c.valor;
        // Every value other than 0 selects the tables with decimals.
        EXPECT_EQ(bonificacion_crc(c.valor, con_decimales(7)), c.bonif) << c.valor;
    }
}

// 25 + 5 * (value - 100) gives 163360 for 32767, more than 16 bits hold. For INT_MAX it would pass
// the range of int, and the result must stop at INT_MAX instead of wrapping.
TEST(ReglasCrc, BonificacionFormulaLejanaNoDesborda) {
    EXPECT_EQ(bonificacion_crc(32767, sin_decimales()), 25 + 5 * (32767 - 100));
    EXPECT_EQ(bonificacion_crc(INT_MAX, sin_decimales()), INT_MAX);
    EXPECT_EQ(bonificacion_crc(INT_MIN, con_decimales()), -25);
}

// The points stop growing at 102: 103 and 150 also give 11.
TEST(ReglasCrc, PuntosDesarrolloSinDecimales) {
    struct Caso {
        int valor, puntos;
    } casos[] = {
        {-3, 1}, {0, 1},  {1, 1},    {4, 1},    {5, 2},    {14, 2},   {15, 3},   {24, 3}, {25, 4},
        {39, 4}, {40, 5}, {59, 5},   {60, 6},   {74, 6},   {75, 7},   {84, 7},   {85, 8}, {94, 8},
        {95, 9}, {99, 9}, {100, 10}, {101, 10}, {102, 11}, {103, 11}, {150, 11},
    };
    for (const auto& c : casos)
        EXPECT_EQ(puntos_desarrollo_crc(c.valor, sin_decimales()).centesimas(), enteros(c.puntos)) << c.valor;
}

// The results do not rise evenly: 40 gives 5.0, while 41 and 59 both give 5.5.
TEST(ReglasCrc, PuntosDesarrolloConDecimales) {
    struct Caso {
        int valor, decimas;
    } casos[] = {
        {-3, 10}, {0, 10},  {1, 10},  {2, 13},  {9, 27},    {10, 28},   {11, 29},   {12, 29},   {13, 30},
        {15, 30}, {16, 33}, {40, 50}, {41, 55}, {59, 55},   {60, 60},   {74, 68},   {75, 70},   {89, 82},
        {90, 84}, {94, 89}, {95, 90}, {99, 98}, {100, 100}, {101, 100}, {102, 110}, {103, 110}, {150, 110},
    };
    for (const auto& c : casos)
        EXPECT_EQ(puntos_desarrollo_crc(c.valor, con_decimales()).centesimas(), decimas(c.decimas))
            << c.valor;
}

// From 100 on, one more point comes with each second value: 3 + (121 - 100) / 2 = 13, the half
// dropped.
TEST(ReglasCrc, PuntosPoderSinDecimales) {
    struct Caso {
        int valor, puntos;
    } casos[] = {
        {-1, 0},  {0, 0},   {1, 0},   {74, 0},  {75, 1},  {94, 1},  {95, 2},   {99, 2},
        {100, 3}, {101, 3}, {102, 4}, {103, 4}, {104, 5}, {105, 5}, {120, 13}, {121, 13},
    };
    for (const auto& c : casos)
        EXPECT_EQ(puntos_poder_crc(c.valor, sin_decimales()).centesimas(), enteros(c.puntos)) << c.valor;
}

// Results such as 6.25 at 108 need hundredths, so this table is not written in tenths. Past 120
// each value adds 0.20: 9.00 + 10 * 0.20 = 11.00 at 130.
TEST(ReglasCrc, PuntosPoderConDecimales) {
    struct Caso {
        int valor, centesimas;
    } casos[] = {
        {-1, 0},    {0, 0},     {1, 0},     {59, 0},    {60, 20},   {63, 20},   {64, 40},
        {74, 80},   {75, 100},  {89, 140},  {90, 150},  {94, 190},  {95, 200},  {96, 220},
        {99, 280},  {100, 300}, {101, 350}, {102, 400}, {105, 540}, {107, 600}, {108, 625},
        {110, 675}, {114, 775}, {115, 800}, {119, 880}, {120, 900}, {121, 920}, {130, 1100},
    };
    for (const auto& c : casos)
        EXPECT_EQ(puntos_poder_crc(c.valor, con_decimales()).centesimas(), c.centesimas) << c.valor;
}

// The same object is changed between the calls, so a choice of table kept from an earlier call
// would show: the bonus of 96 must go from 17 to 15.
TEST(ReglasCrc, LaOpcionSeLeeEnCadaLlamada) {
    opciones_reglas o = con_decimales();
    EXPECT_EQ(bonificacion_crc(96, o), 17);
    EXPECT_EQ(puntos_desarrollo_crc(96, o).centesimas(), decimas(92));
    EXPECT_EQ(puntos_poder_crc(96, o).centesimas(), decimas(22));
    o.opcion_decimales = 0;
    EXPECT_EQ(bonificacion_crc(96, o), 15);
    EXPECT_EQ(puntos_desarrollo_crc(96, o).centesimas(), enteros(9));
    EXPECT_EQ(puntos_poder_crc(96, o).centesimas(), enteros(2));
}

// The decimal digits of the realm name the characteristics to average, and only in rising order:
// 12 is accepted, while 21, 32 and 132 give 0 like an unknown realm. For 23, (96 + 75) / 2 = 85
// gives 1 point, or 1.30 with decimals.
TEST(ReglasCrc, PpPorNivelSegunReino) {
    // Empatia 90, Intuición 96, Presencia 75: realm 1 reads Em, 2 In, 3 Pr.
    Personaje pj;
    pj.caracteristicas.temporal[Empatia] = 90;
    pj.caracteristicas.temporal[Intuicion] = 96;
    pj.caracteristicas.temporal[Presencia] = 75;
    pj.caracteristicas.temporal[Constitucion] = 100; // read by no realm
    struct Caso {
        int reino;
        int entera;     // without decimals
        int centesimas; // with decimals
    } casos[] = {
        {0, 0, 0},     {1, 1, 150}, // 90
        {2, 2, 220},                // 96
        {3, 1, 100},                // 75
        {12, 1, 180},               // (90 + 96) / 2 = 93
        {13, 1, 120},               // (90 + 75) / 2 = 82
        {23, 1, 130},               // (96 + 75) / 2 = 85 (85.5 loses its half)
        {123, 1, 140},              // 261 / 3 = 87
        {4, 0, 0},     {21, 0, 0},  {32, 0, 0}, {132, 0, 0}, {-1, 0, 0}, {1234, 0, 0},
    };
    for (const auto& c : casos) {
        pj.reino = static_cast<std::int16_t>(c.reino);
        EXPECT_EQ(pp_por_nivel(pj, sin_decimales()).centesimas(), enteros(c.entera)) << c.reino;
        EXPECT_EQ(pp_por_nivel(pj, con_decimales()).centesimas(), c.centesimas) << c.reino;
    }
}

// v is the average expected after the division, and the expected points come from
// puntos_poder_crc(v), so the division is what is tested. 302 / 3 must count as 100; only the run
// with decimals can tell that from 101, 3.00 against 3.50, since without them both give 3.
TEST(ReglasCrc, PpPorNivelDivideSinRedondear) {
    struct Caso {
        int reino, em, in, pr, v;
    } casos[] = {
        {123, 90, 91, 92, 91},     // 273 / 3
        {123, 100, 100, 102, 100}, // 302 / 3 drops 2/3
        {12, 95, 96, 0, 95},       // 191 / 2 drops the half
        {13, 101, 0, 102, 101},    // 203 / 2
        {23, 0, 119, 120, 119},    // 239 / 2
        {1, -20, 0, 0, 1},         // below 1 becomes 1
        {12, -30, 10, 0, 1},       {123, -90, 0, 0, 1},
    };
    for (const auto& c : casos) {
        Personaje pj;
        pj.reino = static_cast<std::int16_t>(c.reino);
        pj.caracteristicas.temporal[Empatia] = static_cast<std::int16_t>(c.em);
        pj.caracteristicas.temporal[Intuicion] = static_cast<std::int16_t>(c.in);
        pj.caracteristicas.temporal[Presencia] = static_cast<std::int16_t>(c.pr);
        for (const auto& o : {sin_decimales(), con_decimales()})
            EXPECT_EQ(pp_por_nivel(pj, o).centesimas(), puntos_poder_crc(c.v, o).centesimas())
                << c.reino << " " << c.v;
    }
}

// The roll picks the column and the temporary value the row. A cell of 0 leaves the temporary
// value as it is: roll 20 with 25 stays at 25, and roll 21 gives 39. A value past the table is
// kept as well when the cell is no higher: roll 99 with 150 gives 150.
TEST(ReglasCrc, ObtenerPotencial) {
    struct Caso {
        int tirada, temporal, potencial;
    } casos[] = {
        {1, 10, 25},
        {15, 30, 30},
        {100, 100, 101},
        {99, 100, 100},
        {50, 85, 85},
        {100, 50, 99},
        // roll below 1 takes the first column, above 100 the last
        {0, 10, 25},
        {-7, 10, 25},
        {101, 50, 99},
        {250, 100, 101},
        // roll band edges: 10|11, 30|31, 49|50, 88|89|90|91
        {10, 1, 25},
        {11, 1, 30},
        {30, 24, 35},
        {31, 24, 38},
        {49, 24, 44},
        {50, 24, 46},
        {88, 24, 84},
        {89, 24, 84},
        {90, 24, 86},
        {91, 24, 88},
        {99, 24, 97},
        {100, 24, 98},
        // temporary band edges: 24|25, 39|40, 59|60, 99|100; below 1 uses the first row
        {100, 0, 98},
        {100, -5, 98},
        {100, 25, 98},
        {100, 39, 98},
        {100, 40, 99},
        {100, 59, 99},
        {100, 60, 99},
        {100, 74, 99},
        {100, 99, 100},
        {100, 150, 101},
        {99, 150, 150},
        // the last 0 cell of a row keeps the temporary value, the next cell replaces it
        {20, 25, 25},
        {21, 25, 39},
        {55, 74, 74},
        {56, 74, 74},
        {57, 60, 74},
        {58, 60, 75},
        {65, 85, 85},
        {66, 85, 89},
        {83, 90, 90},
        {84, 90, 94},
        {89, 97, 97},
        {90, 97, 97},
        {93, 97, 98},
        {92, 98, 98},
        {93, 98, 98},
        {94, 98, 99},
        {99, 60, 98},
        {99, 75, 99},
    };
    for (const auto& c : casos)
        EXPECT_EQ(obtener_potencial(c.tirada, c.temporal), c.potencial) << c.tirada << " " << c.temporal;
}

TEST(ReglasCrc, TablaPotencialesUmbralesCrecientes) {
    // The lookups take the last threshold not above the value, so both threshold lines must rise.
    for (std::size_t c = 2; c < tabla_potenciales[0].size(); ++c)
        EXPECT_LT(tabla_potenciales[0][c - 1], tabla_potenciales[0][c]) << c;
    for (std::size_t f = 2; f < tabla_potenciales.size(); ++f)
        EXPECT_LT(tabla_potenciales[f - 1][0], tabla_potenciales[f][0]) << f;
    EXPECT_EQ(tabla_potenciales[0][1], 1);
    EXPECT_EQ(tabla_potenciales[0][38], 100);
    EXPECT_EQ(tabla_potenciales[10][0], 100);
}

TEST(ReglasCrc, NombresYAbreviaturas) {
    const char* nombres[] = {"Constitución", "Agilidad", "Autodisciplina", "Memoria", "Razón",
                             "Fuerza",       "Rapidez",  "Presencia",      "Empatia", "Intuición"};
    // The characteristics are numbered from 1, hence the i - 1 into the array; 0 and 11, tried
    // next, are the nearest numbers outside the range.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(nombre_crc(i), nombres[i - 1]);
    EXPECT_EQ(nombre_crc(0), "");
    EXPECT_EQ(nombre_crc(11), "");
    EXPECT_EQ(abreviatura_crc_entre_parentesis(1), "(Co)");
    EXPECT_EQ(abreviatura_crc_entre_parentesis(3), "(Ad)");
    EXPECT_EQ(abreviatura_crc_entre_parentesis(10), "(In)");
}
