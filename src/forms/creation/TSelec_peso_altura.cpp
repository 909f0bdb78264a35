/*
 * Generates and checks a new character's name, sex, height, weight and appearance. A height roll
 * becomes a band, then a row of the race's table; the same row and table, shifted by a build
 * modifier, give the weight, so tall characters tend to be heavy. Tables work in inches and
 * pounds, and results turn into centimetres and kilograms for the form. BitBtn1Click fills the
 * fields at random, and BitBtn3Click validates what they hold, stores it in the character and runs
 * the next step.
 */
#include "forms/creation/TSelec_peso_altura.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

#include "core/puntos.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "core/tirada_d100.h"
#include "forms/creation/TSelec_armadura_puesta.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// Height rows, weight rows and height bands share this count, so a band number can serve directly
// as a row before the race's shift is applied.
constexpr int filas_tabla = 27;

// Heights of the six race tables (men, elves, dwarves, hobbits, orcs, trolls), rows 1..27.
struct Entrada_altura {
    int pies, pulgadas;
};
using Tabla_alturas = std::array<Entrada_altura, filas_tabla>;
// clang-format off
constexpr std::array<Tabla_alturas, 6> tabla_alturas = {{
    {{{4, 10}, {4, 11}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {5, 8}, {5, 9},
      {5, 10}, {5, 11}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {6, 7}, {6, 8}, {6, 9},
      {6, 10}, {6, 11}, {7, 0}}},
    {{{5, 9}, {5, 9}, {5, 10}, {5, 10}, {5, 11}, {5, 11}, {6, 0}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4},
      {6, 5}, {6, 5}, {6, 6}, {6, 7}, {6, 8}, {6, 9}, {6, 10}, {6, 11}, {7, 0}, {7, 1}, {7, 2}, {7, 3},
      {7, 4}, {7, 5}, {7, 6}}},
    {{{3, 11}, {3, 11}, {4, 0}, {4, 0}, {4, 1}, {4, 1}, {4, 2}, {4, 2}, {4, 3}, {4, 3}, {4, 4}, {4, 4},
      {4, 5}, {4, 5}, {4, 6}, {4, 6}, {4, 7}, {4, 7}, {4, 8}, {4, 8}, {4, 9}, {4, 9}, {4, 10}, {4, 10},
      {4, 11}, {4, 11}, {5, 0}}},
    {{{2, 5}, {2, 6}, {2, 7}, {2, 8}, {2, 9}, {2, 10}, {2, 11}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4},
      {3, 5}, {3, 6}, {3, 7}, {3, 8}, {3, 9}, {3, 10}, {3, 10}, {3, 11}, {3, 11}, {4, 0}, {4, 0}, {4, 1},
      {4, 1}, {4, 2}, {4, 2}}},
    {{{3, 9}, {3, 9}, {3, 10}, {3, 10}, {3, 11}, {3, 11}, {4, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4},
      {4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}, {4, 11}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4},
      {5, 5}, {5, 6}, {5, 7}}},
    {{{8, 6}, {8, 7}, {8, 8}, {8, 9}, {8, 10}, {8, 11}, {9, 0}, {9, 1}, {9, 2}, {9, 4}, {9, 6}, {9, 8},
      {9, 10}, {10, 0}, {10, 2}, {10, 4}, {10, 6}, {10, 8}, {10, 10}, {11, 0}, {11, 2}, {11, 4}, {11, 6},
      {11, 8}, {11, 10}, {11, 11}, {12, 0}}},
}};

// Weights in pounds of the same six tables, rows 1..27.
constexpr std::array<std::array<int, filas_tabla>, 6> tabla_pesos = {{
    {125, 128, 131, 134, 137, 141, 145, 149, 153, 157, 161, 165, 170, 175, 180, 185, 190, 196, 202, 208,
     214, 220, 226, 232, 238, 244, 250},
    {130, 130, 135, 135, 140, 140, 145, 145, 150, 155, 160, 170, 175, 175, 180, 185, 190, 195, 200, 204,
     208, 212, 216, 220, 224, 227, 230},
    {100, 100, 105, 105, 110, 110, 115, 115, 120, 120, 125, 125, 130, 130, 135, 135, 141, 142, 149, 149,
     156, 156, 163, 163, 170, 170, 177},
    {40, 42, 44, 46, 48, 50, 52, 55, 58, 61, 64, 67, 70, 76, 79, 82, 85, 88, 88, 91, 91, 94, 94, 97, 97,
     100, 100},
    {82, 82, 85, 88, 91, 94, 97, 100, 103, 106, 109, 112, 115, 118, 121, 124, 127, 130, 133, 136, 140,
     144, 148, 152, 156, 160, 164},
    {440, 445, 450, 455, 460, 468, 476, 484, 492, 510, 528, 546, 564, 582, 600, 620, 640, 660, 680, 700,
     720, 740, 760, 780, 800, 810, 820},
}};

// Upper end of each height band 1..27 (the first band starts at -220).
constexpr std::array<int, filas_tabla> bandas_altura = {
    -191, -181, -161, -91, -81, -66, -41, 5, 8, 14, 23, 35, 50, 65, 77, 86, 92, 95, 140, 165, 180, 191,
    220, 260, 280, 290, 320};

// A build modifier for the d100 rolls up to `hasta` (after the band before).
struct Banda {
    // Entries must rise in `hasta` and end at 100, because the search takes the first band that
    // reaches the roll.
    int hasta, valor;
};
constexpr Banda mod1_hombre[] = {{1, -8},  {2, -7},  {3, -6}, {5, -5}, {11, -4}, {19, -3},
                                 {28, -2}, {40, -1}, {55, 0}, {67, 1}, {76, 2},  {84, 3},
                                 {90, 4},  {94, 5},  {97, 6}, {98, 7}, {99, 8},  {100, 9}};
constexpr Banda mod1_mujer[] = {{2, -8},  {5, -7},  {9, -6}, {14, -5}, {21, -4}, {30, -3},
                                {50, -2}, {65, -1}, {73, 0}, {81, 1},  {87, 2},  {92, 3},
                                {95, 4},  {97, 5},  {98, 6}, {99, 7},  {100, 8}};
constexpr Banda mod2_hombre[] = {{1, -8},  {2, -7}, {3, -6}, {4, -5}, {11, -4}, {20, -3}, {31, -2},
                                 {50, -1}, {70, 0}, {85, 1}, {95, 2}, {97, 3},  {99, 4},  {100, 5}};
constexpr Banda mod2_mujer[] = {{3, -8},  {7, -7},  {12, -6}, {18, -5}, {25, -4}, {40, -3},
                                {60, -2}, {75, -1}, {85, 0},  {95, 1},  {99, 2},  {100, 3}};
// Roll 40 counts with 41..54: the table gives it to neither neighbour.
constexpr Banda mod3[] = {{1, -6},  {2, -5}, {5, -4},  {10, -3}, {20, -2}, {39, -1}, {54, 0},
                          {69, 1},  {81, 2}, {88, 3},  {94, 4},  {97, 5},  {99, 6},  {100, 7}};
constexpr Banda mod4[] = {{1, -6}, {3, -5}, {6, -4}, {10, -3}, {17, -2}, {30, -1}, {50, 0}, {65, 1}, {75, 2},
                          {83, 3}, {88, 4}, {92, 5}, {95, 6},  {97, 7},  {98, 8},  {99, 9}, {100, 10}};
constexpr Banda mod5[] = {{1, -8},  {3, -7},  {6, -6},  {10, -5}, {17, -4}, {25, -3}, {35, -2},
                          {45, -1}, {55, 0},  {65, 1},  {75, 2},  {84, 3},  {90, 4},  {96, 5},
                          {98, 6},  {99, 7},  {100, 8}};
constexpr Banda mod6[] = {{1, -6}, {2, -5}, {3, -4}, {5, -3}, {12, -2}, {20, -1}, {40, 0}, {60, 1}, {70, 2},
                          {78, 3}, {85, 4}, {90, 5}, {94, 6}, {96, 7},  {98, 8},  {99, 9}, {100, 10}};

// Modifier table t (1..6) for a man or a woman; tables 3..6 serve both.
std::span<const Banda> tabla_modificador(int t, bool hombre) {
    switch (t) {
    case 1:
        return hombre ? std::span<const Banda>(mod1_hombre) : std::span<const Banda>(mod1_mujer);
    case 2:
        return hombre ? std::span<const Banda>(mod2_hombre) : std::span<const Banda>(mod2_mujer);
    case 3:
        return mod3;
    case 4:
        return mod4;
    case 5:
        return mod5;
    default:
        return mod6;
    }
}

// The first band whose upper end is not below the roll wins. A roll of 60 in table 1 gives a man
// 1, from the band ending at 67, and a woman -1, from the one ending at 65. The final 0 is reached
// only by a roll above 100, which the d100 used here does not produce.
int valor_modificador(int t, bool hombre, int tirada) {
    for (const Banda& b : tabla_modificador(t, hombre))
        if (tirada <= b.hasta) return b.valor;
    return 0;
}

// What the generator knows of each race. Pairs are man / woman.
struct Datos_raza {
    int tabla;                   // height and weight table 1..6
    // Added to the height band, so -5 puts a woman five rows lower than a man with the same roll.
    int fila_altura[2];          // height row offset
    // A second number of 0 means there is no second table, which is why table numbers start at 1.
    int modificador[2];          // build modifier table; a second one means their average
    // Applied on top of the height row, which already carries its own offset for the sex.
    int fila_peso[2];            // weight row shift
    int paso_arriba, paso_abajo; // pounds per row beyond row 27 and below row 1
    int altura_media[2];         // cm
    int peso_medio[2];           // kg
};
constexpr Datos_raza hombres{1, {0, -5}, {1, 0}, {0, -2}, 6, 3, {178, 165}, {77, 64}};
constexpr Datos_raza elfos{2, {0, -4}, {2, 0}, {0, -2}, 3, 5, {196, 185}, {79, 66}};
// Two modifier tables are named here, so the build of these half-elves is the mean of what an elf
// and a man would get from one roll.
constexpr Datos_raza medio_elfos{1, {0, -5}, {2, 1}, {1, 0}, 6, 3, {185, 175}, {79, 68}};
constexpr Datos_raza hombres_altos{1, {8, -1}, {1, 0}, {0, -2}, 6, 3, {198, 175}, {97, 71}};
// Indexed directly by race number: the rows must keep the order of the race constants, and a new
// race needs its row at the matching place.
constexpr std::array<Datos_raza, numero_razas> datos_razas = {{
    hombres,                                                        // Hombre común
    hombres_altos,                                                  // Hombre alto
    medio_elfos,                                                    // Medio Elfo
    elfos,                                                          // Elfo de los bosques
    elfos,                                                          // Elfo alto
    elfos,                                                          // Elfo claro
    {3, {0, -4}, {3, 0}, {0, 0}, 7, 4, {135, 130}, {59, 54}},       // Enano
    {4, {0, -2}, {4, 0}, {0, -1}, 4, 1, {104, 99}, {32, 28}},       // Hobbit peloso
    {5, {0, 0}, {5, 0}, {0, 0}, 5, 2, {135, 135}, {52, 52}},        // Orco normal (menor)
    {5, {18, 18}, {5, 0}, {0, 0}, 5, 2, {180, 180}, {84, 84}},      // Gran Orco
    {6, {0, -4}, {6, 0}, {0, -4}, 10, 5, {300, 279}, {256, 209}},   // Troll
    hombres_altos,                                                  // Tribu del oso
    {1, {-5, -11}, {1, 0}, {0, -2}, 6, 3, {165, 150}, {68, 55}},    // Tribu oscura
    {1, {3, -1}, {1, 0}, {0, -2}, 6, 3, {185, 175}, {84, 71}},      // Hombres del norte
    {1, {-7, -9}, {1, 0}, {0, -2}, 6, 3, {160, 155}, {64, 58}},     // Hombres del artico
    hombres,                                                        // Hombre mezclado
    elfos,                                                          // Elfo gris
    elfos,                                                          // Elfo oscuro
    elfos,                                                          // Elfo acuático
    {4, {4, 2}, {4, 0}, {1, 1}, 4, 1, {114, 109}, {40, 37}},        // Hobbit albo
    {4, {2, 0}, {4, 0}, {2, 1}, 4, 1, {109, 104}, {39, 35}},        // Hobbit fuerte
    medio_elfos,                                                    // Medio elfo A
    medio_elfos,                                                    // Medio elfo B
    medio_elfos,                                                    // Medio elfo C
    medio_elfos,                                                    // Medio elfo D
    medio_elfos,                                                    // Medio elfo E
    {1, {15, 12}, {6, 2}, {12, 8}, 7, 4, {216, 208}, {155, 133}},   // Medio elfo F
    {3, {2, -2}, {3, 0}, {0, 0}, 7, 4, {137, 132}, {61, 57}},       // Medio enano
    {5, {15, 12}, {5, 0}, {0, 0}, 5, 2, {173, 165}, {77, 71}},      // Medio orco
    {1, {13, 10}, {3, 0}, {3, 1}, 10, 5, {211, 203}, {123, 105}},   // Medio ogro
    {1, {15, 12}, {3, 0}, {12, 8}, 7, 4, {216, 208}, {155, 133}},   // Medio troll
    {1, {27, 21}, {1, 0}, {0, -2}, 6, 3, {246, 231}, {149, 127}},   // Hombre grande
}};
// clang-format on

const Datos_raza& datos(int raza) {
    // A race outside the array, a negative one included since the cast makes it huge, throws
    // std::out_of_range instead of reading a stray row.
    return datos_razas.at(static_cast<std::size_t>(raza));
}

// Index into the man / woman pairs of Datos_raza.
constexpr int sexo(bool hombre) {
    return hombre ? 0 : 1;
}

// The half-elves also take half their height from the elves' table.
constexpr bool medio_elfo(int raza) {
    // Medio elfo F is left out: its row in datos_razas has its own offsets and takes the height
    // from table 1 alone.
    return raza == Medio_elfo || (raza >= Medio_elfo_a && raza <= Medio_elfo_e);
}

constexpr int tabla_elfos = 2;
constexpr int tirada_altura_fija = 320; // special ability 19: always the tallest band
constexpr int habilidad_altura_fija = 19;

// One character is drawn with equal chance, so repeated digits act as weights: one syllable 1 time
// in 10, two or three 3 in 10, four 2 in 10 and five 1 in 10.
constexpr const char* num_silabas = "1222333445";
// The lengths of this string and the next two, 20, 5 and 4, are written as numbers in the draws of
// genera_nombre; a change here needs the same change there.
constexpr std::string_view consonantes = "bcdfghjklmnprstvwxyz";
constexpr std::string_view vocales = "aeiou";
constexpr std::string_view letras_finales = "rsln";

// The digits of a field, nothing else.
std::string cifras(const std::string& texto) {
    // Blanks that a partly filled mask may leave are dropped wherever they stand, so "1 8" reads
    // as 18. Text without digits gives an empty string, which the callers treat as an unfilled
    // field.
    std::string s;
    for (char c : texto)
        if (c >= '0' && c <= '9') s += c;
    return s;
}

bool solo_blancos(const std::string& texto) {
    return sin_blancos(texto).empty();
}

} // namespace

Pies_pulgadas Pies_pulgadas::de_pulgadas(int total) {
    // Rounds feet down for negative totals too, so the inches stay within 0 to 11. A total of 70
    // gives 5 feet 10, and -5 gives -1 foot and 7 inches, where plain division would leave
    // negative inches.
    const int pies = total >= 0 ? total / 12 : -((-total + 11) / 12);
    return {pies, total - pies * 12};
}

int pulgadas_fila(int tabla, int fila) {
    const Tabla_alturas& t = tabla_alturas[static_cast<std::size_t>(tabla - 1)];
    auto pulgadas = [&](int f) {
        const Entrada_altura& e = t[static_cast<std::size_t>(f - 1)];
        return e.pies * 12 + e.pulgadas;
    };
    // Offsets can push a row past either end of the table, and from there the height changes by
    // one inch per row. In table 1, row 30 is 84 + 3 = 87 inches and row -2 is 58 - 3 = 55.
    if (fila > filas_tabla) return pulgadas(filas_tabla) + (fila - filas_tabla);
    if (fila < 1) return pulgadas(1) - (1 - fila);
    return pulgadas(fila);
}

int tirada_abierta(Azar& azar, bool bajo) {
    // A roll of 96 or more adds another roll, which may open again: 97, 98 and 40 make 235. With
    // `bajo`, a first roll of 5 or less subtracts one instead: 3 and then 60 make -57. The
    // subtracted roll can open upwards but not downwards, since the nested calls pass false. After
    // a subtraction the total is below 5, so the second test cannot fire as well.
    int b = 1 + azar.draw(100);
    if (bajo && b <= 5) b -= tirada_abierta(azar, false);
    if (b >= 96) b += tirada_abierta(azar, false);
    return b;
}

int banda_altura(int tirada) {
    // Open rolls have no limit, so the clamp is what stops the loop: 320 is the end of the last
    // band, and a higher value would run off the array.
    const int t = std::clamp(tirada, -220, 320);
    // Band ends are inclusive: a roll of 50 passes the end at 35 and stops at band 13.
    int banda = 1;
    while (t > bandas_altura[static_cast<std::size_t>(banda - 1)]) ++banda;
    return banda;
}

// Besides the height, hands back the row and table through fila and tabla, which calcula_peso
// needs to find the matching weight. The row returned is the race's own, even when the elves'
// table has been mixed in.
Pies_pulgadas calcula_altura(Azar& azar, const Personaje& pj, int raza, bool hombre, int& fila, int& tabla) {
    const Datos_raza& d = datos(raza);
    // The roll is drawn also when the ability replaces it.
    int tirada = tirada_abierta(azar, true);
    if (pj.tiene_habilidad_especial(habilidad_altura_fija)) tirada = tirada_altura_fija;
    tabla = d.tabla;
    // A common man who rolls 50 gets row 13, which is 5 feet 10; a common woman gets 13 - 5 = 8,
    // which is 5 feet 5.
    fila = banda_altura(tirada) + d.fila_altura[sexo(hombre)];
    int pulgadas = pulgadas_fila(tabla, fila);
    if (medio_elfo(raza)) {
        // Half-elf women are shifted by -5 but elf women by -4, so one row is added to read the
        // row an elf woman would have had. Men have no shift in either table and use the row as it
        // is.
        const int elfo = pulgadas_fila(tabla_elfos, hombre ? fila : fila + 1);
        // For a half-elf man in row 13 the two heights are 70 and 77 inches; their sum, 147, is
        // halved by redondeo_arriba, which settles the odd inch.
        pulgadas = static_cast<int>(redondeo_arriba(pulgadas + elfo, 2));
    }
    return Pies_pulgadas::de_pulgadas(pulgadas);
}

// Gives a number of weight rows, not pounds; calcula_peso adds it to the row.
int modificador_peso(Azar& azar, int raza, bool hombre) {
    const Datos_raza& d = datos(raza);
    const int tirada = 1 + azar.draw(100);
    const int a = valor_modificador(d.modificador[0], hombre, tirada);
    if (d.modificador[1] == 0) return a;
    // The same roll is looked up in both tables, so the race does not change how many draws are
    // used. A half-elf man who rolls 90 gets 2 from table 2 and 4 from table 1, which average to
    // 3.
    const int b = valor_modificador(d.modificador[1], hombre, tirada);
    return static_cast<int>(truncado(a + b, 2));
}

int calcula_peso(Azar& azar, int raza, int fila, int tabla, bool hombre) {
    const Datos_raza& d = datos(raza);
    // The three parts are summed before the range is checked, so a height row beyond the table can
    // still come back inside it. For a common man in row 13 with modifier 0, the row stays 13 and
    // the weight is 170 pounds.
    const int f = fila + d.fila_peso[sexo(hombre)] + modificador_peso(azar, raza, hombre);
    const auto& t = tabla_pesos[static_cast<std::size_t>(tabla - 1)];
    // Beyond the ends the race's own step applies: for a common man, row 30 weighs 250 + 3 * 6 =
    // 268 pounds and row -1 weighs 125 - 2 * 3 = 119.
    if (f > filas_tabla) return t[filas_tabla - 1] + (f - filas_tabla) * d.paso_arriba;
    if (f < 1) return t[0] - (1 - f) * d.paso_abajo;
    return t[static_cast<std::size_t>(f - 1)];
}

std::string altura_media(int raza, bool hombre) {
    return texto_entero(datos(raza).altura_media[sexo(hombre)]);
}

std::string peso_medio(int raza, bool hombre) {
    return texto_entero(datos(raza).peso_medio[sexo(hombre)]);
}

int pulgadas_a_cm(int pulgadas) {
    // Works in whole numbers, 2.54 being 254 / 100: 70 inches are 17780 / 100, which gives 178 cm.
    return static_cast<int>(redondeo_par(static_cast<std::int64_t>(pulgadas) * 254, 100));
}

int libras_a_kg(int libras) {
    // Takes 0.454 kg to the pound, as a fraction over 1000: 170 pounds are 77180 / 1000, which
    // gives 77 kg.
    return static_cast<int>(redondeo_par(static_cast<std::int64_t>(libras) * 454, 1000));
}

std::string genera_nombre(Azar& azar) {
    const int n = num_silabas[azar.draw(10)] - '0';
    std::string nombre;
    for (int i = 0; i < n; ++i) {
        // Each syllable is a consonant, a vowel and, half of the time, a closing letter. The draws
        // stand in separate statements, which fixes their order and so the name that a given
        // random sequence yields.
        nombre += consonantes[static_cast<std::size_t>(azar.draw(20))];
        nombre += vocales[static_cast<std::size_t>(azar.draw(5))];
        if (azar.draw(2) == 0) nombre += letras_finales[static_cast<std::size_t>(azar.draw(4))];
    }
    // At least one syllable has been added, so there is a first letter. The cast to unsigned char
    // is what std::toupper requires of a character.
    nombre[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(nombre[0])));
    return nombre;
}

std::string nombre_aleatorio(Azar& azar) {
    return genera_nombre(azar);
}

TSelec_peso_altura::TSelec_peso_altura(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_peso_altura");
    setCaption("SELECCION DE NOMBRE, PESO Y ALTURA");
    GroupBox1.design({.caption = "Nombre del jugador: ", .at = {0, 0, 1, 3}});
    Edit1.design({.widthChars = 30});
    GroupBox2.design({.caption = "Nombre del personaje: ", .at = {1, 0, 1, 3}});
    Edit2.design({.widthChars = 30});
    RadioGroup1.design({.caption = "Sexo: ", .at = {2, 0, 2, 1}, .items = {"Hombre", "Mujer"}});
    RadioGroup1.OnClick = ui::handler(this, &TSelec_peso_altura::RadioGroup1Click);
    GroupBox5.design({.caption = "Apariencia: ", .at = {2, 1}});
    // Two positions cannot hold 100, so that roll is typed as "00" and BitBtn3Click turns it back.
    MaskEdit3.design({.mask = "99;0;_"});
    GroupBox3.design({.caption = "Altura:", .at = {3, 1}});
    MaskEdit1.design({.mask = "999;0;_"});
    Label5.design({.caption = "cm", .at = {0, 1}});
    GroupBox4.design({.caption = "Peso:", .at = {3, 2}});
    MaskEdit2.design({.mask = "999;0;_"});
    Label6.design({.caption = "kg", .at = {0, 1}});
    Label1.design({.caption = "Altura media: ", .at = {4, 0}});
    Label3.design({.at = {4, 1}});
    Label2.design({.caption = "Peso Medio:", .at = {5, 0}});
    Label4.design({.at = {5, 1}});
    BitBtn1.design({.caption = "A&leatorio", .at = {6, 0}});
    BitBtn1.OnClick = ui::handler(this, &TSelec_peso_altura::BitBtn1Click);
    BitBtn2.design({.caption = "&Atras", .at = {6, 1}, .glyph = "back"});
    BitBtn2.OnClick = ui::handler(this, &TSelec_peso_altura::BitBtn2Click);
    BitBtn3.design({.caption = "&Siguiente", .at = {6, 2}, .glyph = "next", .isDefault = true});
    BitBtn3.OnClick = ui::handler(this, &TSelec_peso_altura::BitBtn3Click);

    OnActivate = ui::handler(this, &TSelec_peso_altura::FormActivate);
}

void TSelec_peso_altura::muestra_medias() {
    const int raza = programa_.pj().raza;
    Label3.setCaption(altura_media(raza, hombre()) + " cm");
    Label4.setCaption(peso_medio(raza, hombre()) + " kg");
}

void TSelec_peso_altura::FormActivate(ui::Component*) {
    Personaje& pj = programa_.pj();
    RadioGroup1.setItemIndex(0);
    // An earlier character with the fixed height may have left this group disabled.
    GroupBox3.setEnabled(true);
    pj.altura = 0;
    pj.peso = 0;
    pj.nombre_personaje = "";
    pj.jugador = "";
    Edit1.setText("Desconocido");
    Edit2.setText("");
    MaskEdit1.setText("");
    MaskEdit2.setText("");
    MaskEdit3.setText("");
    // With this ability the height is settled at once and its group locked. A common man lands in
    // row 27, 84 inches, shown as 213 cm.
    if (pj.tiene_habilidad_especial(habilidad_altura_fija)) {
        GroupBox3.setEnabled(false);
        // Required by calcula_altura but not used afterwards, since no weight is worked out here.
        int fila = 0, tabla = 0;
        const int cm =
            pulgadas_a_cm(calcula_altura(programa_.azar(), pj, pj.raza, true, fila, tabla).total());
        pj.altura = static_cast<std::int16_t>(cm);
        MaskEdit1.setText(texto_entero(cm));
    }
    // Sex "Hombre" is selected above, so these are the averages of a man.
    muestra_medias();
    Edit1.SetFocus();
}

void TSelec_peso_altura::RadioGroup1Click(ui::Component*) {
    muestra_medias();
}

// The draws come in a fixed order: name, sex, height, weight, appearance.
void TSelec_peso_altura::BitBtn1Click(ui::Component*) {
    Personaje& pj = programa_.pj();
    Azar& azar = programa_.azar();
    Edit2.setText(nombre_aleatorio(azar));
    // The sex is set before the height and weight are worked out, as both calls below depend on
    // hombre().
    RadioGroup1.setItemIndex(azar.draw(2));
    int fila = 0, tabla = 0;
    // Must run before the weight: it fills the fila and tabla that calcula_peso reads, which are
    // still 0 at this point, and 0 is not a valid table number.
    const int cm = pulgadas_a_cm(calcula_altura(azar, pj, pj.raza, hombre(), fila, tabla).total());
    pj.altura = static_cast<std::int16_t>(cm);
    MaskEdit1.setText(texto_entero(cm));
    const int kg = libras_a_kg(calcula_peso(azar, pj.raza, fila, tabla, hombre()));
    pj.peso = static_cast<std::int16_t>(kg);
    MaskEdit2.setText(texto_entero(kg));
    MaskEdit3.setText(tirada_aleatoria(azar));
}

void TSelec_peso_altura::BitBtn2Click(ui::Component*) {
    atras_peso_altura = true;
    Close();
}

// Checks the names, height, appearance and weight in that order and stores each value as soon as
// it passes. A refusal therefore leaves the earlier values in the character, and the next press
// writes them again. The next dialog opens after the last check.
void TSelec_peso_altura::BitBtn3Click(ui::Component*) {
    Personaje& pj = programa_.pj();
    // Each refusal puts the focus on the field to mend; for the names, the first empty one.
    if (solo_blancos(Edit2.Text()) || solo_blancos(Edit1.Text())) {
        programa_.mensaje("Tiene que rellenar los campos de nombre.");
        (solo_blancos(Edit1.Text()) ? Edit1 : Edit2).SetFocus();
        return;
    }
    pj.sexo = static_cast<std::uint8_t>(RadioGroup1.ItemIndex() == 1 ? 1 : 0);
    pj.nombre_personaje = Edit2.Text();
    pj.jugador = Edit1.Text();

    const std::string altura = cifras(MaskEdit1.Text());
    if (altura.empty()) {
        programa_.mensaje("Tiene que introducir una altura.");
        MaskEdit1.SetFocus();
        return;
    }
    // The leading zero leaves the number unchanged, "0178" being 178. The mask allows three
    // digits, so the value fits the 16-bit field.
    const Conversion a = val_entero("0" + altura);
    if (!a.ok) {
        programa_.mensaje("Altura incorrecta");
        MaskEdit1.SetFocus();
        return;
    }
    pj.altura = static_cast<std::int16_t>(a.valor);

    const std::string apariencia = cifras(MaskEdit3.Text());
    if (apariencia.empty()) {
        programa_.mensaje("Tiene que introducir la tirada de apariencia (1-00).");
        MaskEdit3.SetFocus();
        return;
    }
    // "00" is matched before the conversion, which would otherwise make it 0. A single "0" does go
    // through the conversion and is refused below.
    const Conversion ap = apariencia == "00" ? Conversion{100, true} : val_entero(apariencia);
    if (!ap.ok) {
        programa_.mensaje("Apariencia incorrecta.");
        MaskEdit3.SetFocus();
        return;
    }
    if (ap.valor == 0) {
        programa_.mensaje("La tirada de apariencia no puede ser 0.");
        MaskEdit3.SetFocus();
        return;
    }
    // By now the value lies between 1 and 100, so it fits in eight bits.
    pj.apariencia = static_cast<std::uint8_t>(ap.valor);

    const std::string peso = cifras(MaskEdit2.Text());
    if (peso.empty()) {
        programa_.mensaje("Tiene que introducir un peso.");
        MaskEdit2.SetFocus();
        return;
    }
    const Conversion p = val_entero("0" + peso);
    if (!p.ok) {
        programa_.mensaje("Peso incorrecto");
        MaskEdit2.SetFocus();
        return;
    }
    pj.peso = static_cast<std::int16_t>(p.valor);

    Hide();
    TSelec_armadura_puesta& armadura = programa_.Selec_armadura_puesta();
    armadura.armadura_desde_nivel = false;
    // Reset before the modal run because it decides, on return, whether this dialog is shown
    // again.
    armadura.atras_armadura_puesta = false;
    armadura.ShowModal();
    if (armadura.atras_armadura_puesta) Show();
}

} // namespace talix
