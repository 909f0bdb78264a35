/*
 * Checks the one-line text that linea_habilidad builds for a skill node, together with the
 * functions that supply its figures: rank boxes, rank bonus, characteristic bonus, level bonus,
 * cap and total. A typical test sets up a Juego and a node, then compares the helper's result with
 * the same figure cut out of the finished line, so a correct number in the wrong column also
 * fails. The cuts rest on fixed positions: name at 0, cost at 22, boxes at 26, rank bonus at 48,
 * characteristic at 52, level bonus at 65 and the total last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/juego.h"
#include "core/linea_habilidad.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "prueba.h"

using namespace talix;
using prueba::columnas;
using prueba::guerrero;
using prueba::nodo;

namespace {

// The last four columns, where the total stands.
std::string columna_total(const std::string& linea) {
    // Counting back from the end keeps this right when a long cost text shifts the line. It sees
    // four columns only, so a total such as -1000 would lose its sign here.
    return columnas(linea, ancho(linea) - 4, 4);
}

} // namespace

// Pins the whole layout at once: 22 columns of name, 4 of cost, 22 of boxes, 4 of rank bonus, 8 of
// label, 5 of characteristic bonus, 3 of level bonus, 4, 4 and 6 for the item and special bonuses
// and 4 for the total, which makes 86.
TEST(LineaHabilidad, TreparSinRangos) {
    Juego j = guerrero();
    j.pj.caracteristicas.bonif_total[Agilidad] = 10;
    THabilidad h = nodo(17);
    h.coste1 = 2;
    h.coste2 = 5;

    const std::string esperada = "Trepar" + blancos(16) + "2/5 " + "oooooooooo oooooooooo " + "-25 " +
                                 "   Ag   " + "  10 " + "  2" + "   0" + "   0" + "    0 " + " -13";
    const std::string linea = linea_habilidad(j, h);
    EXPECT_EQ(linea, esperada);
    EXPECT_EQ(ancho(linea), 86);
    // -25 for having no ranks, 10 from Agilidad and 2 for the level add up to -13.
    EXPECT_EQ(obtener_total(j, h), -13);
}

// The name is cut after 20 characters and keeps two blanks before the cost. Cutting by bytes would
// end it too early, since ñ and é take more than one byte in UTF-8.
TEST(LineaHabilidad, NombreCortadoPorCaracteresYCosteLargo) {
    Juego j = guerrero();
    THabilidad h = nodo(17);
    h.nombre = "Señales élficas de montaña"; // accents count as one character each
    h.coste1 = 2;
    h.coste2 = 10;
    const std::string linea = linea_habilidad(j, h);
    EXPECT_EQ(columnas(linea, 0, 22), "Señales élficas de m  ");
    EXPECT_EQ(columnas(linea, 22, 5), "2/10 ");
    EXPECT_EQ(ancho(linea), 87); // the long cost text pushes the rest one column right
    EXPECT_EQ(columna_total(linea), " -23");
}

TEST(LineaHabilidad, CasillasDeRangos) {
    const std::string o10 = "oooooooooo";
    const std::string b10 = "••••••••••";
    // nuevos is the rank count after the purchase, not the number bought: 3/5 draws three • for
    // the ranks held before, two ø for the new ones and five empty boxes.
    struct Caso {
        int rangos, nuevos;
        std::string casillas;
    };
    // Ranks above 20 have no box in two groups, so 25/25 looks full and 18/25 shows only two of
    // its seven new ranks.
    const std::vector<Caso> casos = {
        {0, 0, o10 + " " + o10},          {3, 5, "•••øøooooo " + o10},      {10, 12, b10 + " øøoooooooo"},
        {9, 12, "•••••••••ø øøoooooooo"}, {0, 20, "øøøøøøøøøø øøøøøøøøøø"}, {25, 25, b10 + " " + b10},
        {18, 25, b10 + " ••••••••øø"},
    };
    Juego j = guerrero();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.rangos) + "/" + std::to_string(c.nuevos));
        EXPECT_EQ(casillas_rangos(c.rangos, c.nuevos, 2), c.casillas);
        // In the line the boxes follow the name and the cost, with a blank after them.
        const std::string linea = linea_habilidad(j, nodo(17, c.rangos, c.nuevos));
        EXPECT_EQ(columnas(linea, 26, 22), c.casillas + " ");
    }
    // The sheet's 30 boxes: three groups joined by blanks.
    EXPECT_EQ(casillas_rangos(25, 27, 3), b10 + " " + b10 + " •••••øøooo");
}

TEST(LineaHabilidad, BonificacionPorRangos) {
    struct Caso {
        int clase, rangos, bonif;
    };
    // An ordinary kind gains 5 a rank up to 10, 2 a rank up to 20 and 1 a rank up to 30, so 15
    // ranks give 50 + 10 = 60. Above 30 it takes two ranks to gain a point: 31 still gives 80 and
    // 32 gives 81.
    const std::vector<Caso> casos = {
        // ordinary kind
        {17, 0, -25},
        {17, 1, 5},
        {17, 10, 50},
        {17, 15, 60},
        {17, 20, 70},
        {17, 30, 80},
        {17, 31, 80},
        {17, 32, 81},
        // armour manoeuvre: no penalty for no ranks, 5 a rank all the way
        {1, 0, 0},
        {16, 10, 50},
        {5, 15, 75},
        {1, 20, 100},
        {1, 30, 150},
        {1, 32, 160},
        // spell lists
        {25, 0, -25},
        {25, 10, 50},
        {25, 15, 75},
        {26, 20, 100},
        {25, 30, 150},
        {26, 32, 160},
        // one a rank, none without ranks
        {36, 0, 0},
        {36, 4, 4},
        {36, 32, 32},
    };
    Juego j = guerrero();
    j.pj.nivel = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.clase) + " x " + std::to_string(c.rangos));
        EXPECT_EQ(bonificacion_rangos(c.clase, c.rangos), c.bonif);
        // The line counts the ranks held now, also those bought in this stage.
        const std::string linea = linea_habilidad(j, nodo(c.clase, 0, c.rangos));
        EXPECT_EQ(columnas(linea, 48, 4), alinea_derecha(std::to_string(c.bonif), 3) + " ");
    }
}

// For this kind the rank column shows the stored hit points, 90, whatever the node's ranks are;
// the rank table plays no part.
TEST(LineaHabilidad, DesarrolloCorporalMuestraSusPuntosDeVida) {
    Juego j = guerrero();
    j.pj.puntos_vida_desarrollo = 90;
    const std::string linea = linea_habilidad(j, nodo(hab_desarrollo_corporal, 3, 4));
    EXPECT_EQ(columnas(linea, 48, 4), " 90 ");
}

// A cap is an upper limit, so the total is the smaller of sum and cap. For At-20 the cap is -45: a
// sum of -30 becomes -45, while -100 is already lower and stays.
TEST(LineaHabilidad, Topes) {
    struct Caso {
        const char* que;
        int clase, raza, pv, especial2, total;
    };
    // A Mago at level 1 gets no level bonus for these kinds and every characteristic bonus is 0,
    // so the sum is the rank bonus (0 without ranks) plus pv plus especial2.
    const std::vector<Caso> casos = {
        {"At-20 below its least penalty is raised to nothing", 16, Hombre_comun, 0, -30, -45},
        {"At-20 already lower keeps its total", 16, Hombre_comun, 0, -100, -100},
        {"At-20 exactly at the cap", 16, Hombre_comun, 0, -45, -45},
        {"At-5 (least penalty 0) cannot be positive", 1, Hombre_comun, 0, 5, 0},
        {"At-5 negative stays", 1, Hombre_comun, 0, -7, -7},
        {"Desarrollo corporal above the race's max_pv", hab_desarrollo_corporal, Hobbit_peloso, 90, 5, 80},
        {"Desarrollo corporal below it", hab_desarrollo_corporal, Hombre_comun, 90, 5, 95},
        {"an ordinary kind has no cap", 17, Hobbit_peloso, 0, 500, 475},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Juego j;
        j.pj.profesion = Mago;
        j.pj.nivel = 1;
        j.pj.raza = static_cast<std::int16_t>(c.raza);
        j.pj.puntos_vida_desarrollo = static_cast<std::int16_t>(c.pv);
        THabilidad h = nodo(c.clase);
        h.bonif_especial2 = static_cast<std::int16_t>(c.especial2);
        EXPECT_EQ(obtener_total(j, h), c.total);
        EXPECT_EQ(columna_total(linea_habilidad(j, h)), alinea_derecha(std::to_string(c.total), 4));
    }
    // tope_total by itself, one point past each limit: 81 comes down to 80 and -44 to -45, while
    // kind 17 hands 81 back unchanged.
    Juego j;
    j.pj.raza = Hobbit_peloso;
    EXPECT_EQ(tope_total(j, hab_desarrollo_corporal, 81), 80);
    EXPECT_EQ(tope_total(j, 16, -44), -45);
    EXPECT_EQ(tope_total(j, 17, 81), 81);
}

// The bonus is the mean of the characteristics named in the label, and the label is centred in
// eight columns. The digits of reino pick the characteristics of a spell list: 1 is Em, 2 is In
// and 3 is Pr, so 13 gives Em/Pr.
TEST(LineaHabilidad, EtiquetaYBonificacionDeCaracteristica) {
    struct Caso {
        const char* que;
        int clase, crc_opciones, reino;
        std::vector<std::pair<Crc, int>> bonif;
        std::string etiqueta;
        int valor;
    };
    // The sum is divided once, by the number of codes, and cut toward zero: In/In/Rz with 10 and 5
    // gives 25 / 3 = 8, and with -5 and 0 gives -10 / 3 = -3. Rounding down would turn that into
    // -4.
    const std::vector<Caso> casos = {
        {"realm 12: mean of two, cut", 25, 0, 12, {{Empatia, 5}, {Intuicion, 10}}, "  Em/In ", 7},
        {"realm 12 negative: cut toward zero", 25, 0, 12, {{Empatia, -5}, {Intuicion, -10}}, "  Em/In ", -7},
        {"single characteristic: a spell list has none", 25, 1, 12, {{Empatia, 5}}, "XXXXXXXX", 0},
        {"realm 1", 25, 0, 1, {{Empatia, 5}, {Intuicion, 10}}, "   Em   ", 5},
        {"realm 23", 26, 0, 23, {{Intuicion, 10}, {Presencia, 1}}, "  In/Pr ", 5},
        {"realm 123: a third", 25, 0, 123, {{Empatia, 5}, {Intuicion, 10}, {Presencia, 1}}, "Em/In/Pr", 5},
        {"realm 0", 25, 0, 0, {{Empatia, 50}}, "XXXXXXXX", 0},
        {"a code twice counts twice", 24, 0, 0, {{Intuicion, 10}, {Razon, 5}}, "In/In/Rz", 8},
        {"mean of three negative", 24, 0, 0, {{Intuicion, -5}}, "In/In/Rz", -3},
        {"single characteristic of the same kind", 24, 1, 0, {{Intuicion, 10}, {Razon, 5}}, "   In   ", 10},
        {"two characteristics", 19, 0, 0, {{Empatia, 5}, {Agilidad, 10}}, "  Em/Ag ", 7},
        {"realm code in every place under a single characteristic",
         65,
         1,
         13,
         {{Empatia, 4}, {Presencia, 7}},
         "  Em/Pr ",
         5},
        {"no codes", 36, 0, 12, {{Empatia, 5}}, "XXXXXXXX", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Juego j;
        j.opciones.crc_opciones = c.crc_opciones;
        j.pj.reino = static_cast<std::int16_t>(c.reino);
        for (auto [crc, b] : c.bonif) j.pj.caracteristicas.bonif_total[crc] = static_cast<std::int16_t>(b);
        // The parentheses around the braced value are needed: the preprocessor does not treat
        // braces as grouping, so the comma inside would split the macro argument in two.
        EXPECT_EQ(bonificacion_caracteristica(j, c.clase), (Bonif_caracteristica{c.etiqueta, c.valor}));
        const std::string linea = linea_habilidad(j, nodo(c.clase));
        EXPECT_EQ(columnas(linea, 52, 13), c.etiqueta + alinea_derecha(std::to_string(c.valor), 4) + " ");
    }
    EXPECT_EQ(abreviatura_crc(Constitucion), "Co");
    EXPECT_EQ(abreviatura_crc(Intuicion), "In");
    EXPECT_EQ(abreviatura_crc(0), "");
}

// Up to level 20 the bonus is rate times level. Beyond that, rate 1 gains nothing, rate 2 half a
// point a level, cut, and rate 3 one point: at level 25 they give 20, 40 + 2 = 42 and 60 + 5 = 65.
TEST(LineaHabilidad, BonificacionDeNivelPorTasa) {
    struct Caso {
        int tasa, nivel, profesion;
        bool combate;
        int opcion, bonif;
    };
    const std::vector<Caso> casos = {
        // every skill
        {1, 20, Mago, false, 0, 20},
        {1, 25, Mago, false, 0, 20},
        {2, 20, Mago, false, 0, 40},
        {2, 21, Mago, false, 0, 40},
        {2, 25, Mago, false, 0, 42},
        {3, 20, Mago, false, 0, 60},
        {3, 25, Mago, false, 0, 65},
        {0, 25, Mago, false, 0, 0},
        {2, 1, Guerrero, false, 0, 2},
        // combat only
        {3, 20, Guerrero, true, 1, 60},
        {3, 25, Guerrero, true, 1, 65},
        {1, 25, Guerrero, true, 1, 65},
        {3, 20, Paladin, true, 1, 60},
        {3, 25, Paladin, true, 1, 0},
        {3, 10, Guerrero, false, 1, 0},
        {3, 25, Guerrero, false, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("tasa " + std::to_string(c.tasa) + " nivel " + std::to_string(c.nivel) + " profesion " +
                     std::to_string(c.profesion) + " opcion " + std::to_string(c.opcion));
        EXPECT_EQ(bonificacion_nivel_tasa(c.tasa, c.nivel, c.profesion, c.combate, c.opcion), c.bonif);
    }
}

// Follows the same bonus from profession and kind instead of a given rate. The level is set in the
// character as well as passed, because linea_habilidad has no level argument and must find it in
// j.
TEST(LineaHabilidad, BonificacionDeNivelDeUnaClase) {
    struct Caso {
        const char* que;
        int profesion, clase, tipo_arma, nivel, opcion, bonif;
    };
    const std::vector<Caso> casos = {
        {"Guerrero climbing (rate 2) at 25", Guerrero, 17, 0, 25, 0, 42},
        {"Guerrero climbing under combat only", Guerrero, 17, 0, 25, 1, 0},
        {"Guerrero weapon (rate 3) under combat only", Guerrero, 92, Arma_filo, 25, 1, 65},
        {"Paladín weapon under combat only", Paladin, 92, Arma_filo, 25, 1, 0},
        {"Paladín weapon at 20 under combat only", Paladin, 92, Arma_filo, 20, 1, 60},
        {"martial arts count as combat", Guerrero, 43, 0, 25, 1, 65},
        {"a spell list never", Mago, 25, 0, 25, 0, 0},
        {"a spell list never, combat only", Guerrero, 25, 0, 10, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Juego j;
        j.pj.profesion = static_cast<std::int16_t>(c.profesion);
        j.pj.nivel = static_cast<std::int16_t>(c.nivel);
        j.opciones.bonificacion_opciones = c.opcion;
        EXPECT_EQ(bonificacion_nivel(j, c.clase, c.tipo_arma, c.nivel), c.bonif);
        THabilidad h = nodo(c.clase);
        h.tipo_arma = static_cast<std::uint8_t>(c.tipo_arma);
        EXPECT_EQ(columnas(linea_habilidad(j, h), 65, 3), alinea_derecha(std::to_string(c.bonif), 3));
    }
    // A weapon type makes even kind 17 a combat skill. Without one the kind decides, and 42, 50
    // and 51 test both sides of the range's upper end and the kind just below 43.
    EXPECT_TRUE(habilidad_de_combate(17, Arma_asta));
    EXPECT_TRUE(habilidad_de_combate(50, 0));
    EXPECT_FALSE(habilidad_de_combate(42, 0));
    EXPECT_FALSE(habilidad_de_combate(51, 0));
}

// The total's column is a minimum width, not a limit: a longer number makes the line longer and
// keeps its sign and all its digits.
TEST(LineaHabilidad, TotalesQueNoCabenEnCuatroColumnas) {
    struct Caso {
        int objeto, especial1, total;
        std::string final;
    };
    // Trepar of a Guerrero at level 1 without ranks: -25 + 0 + 2 = -23 before these bonuses.
    const std::vector<Caso> casos = {
        {0, -976, -999, "-999"},     {0, -977, -1000, "-1000"},  {-1000, -200, -1223, "-1223"},
        {10000, 23, 10000, "10000"}, {9000, 1022, 9999, "9999"},
    };
    Juego j = guerrero();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        THabilidad h = nodo(17);
        h.bonif_objeto = static_cast<std::int16_t>(c.objeto);
        h.bonif_especial1 = static_cast<std::int16_t>(c.especial1);
        const std::string linea = linea_habilidad(j, h);
        EXPECT_EQ(obtener_total(j, h), c.total);
        // The number is written whole at the end of the line.
        ASSERT_GE(linea.size(), c.final.size());
        // Bytes will do here because digits and the minus sign take one each. The size check above
        // has to come first, since an unsigned subtraction would wrap on a short line and substr
        // would throw.
        EXPECT_EQ(linea.substr(linea.size() - c.final.size()), c.final);
    }
}
