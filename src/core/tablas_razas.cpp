// The 32 races by race code: their records and their names.
#include "core/tablas.h"

namespace talix {

// clang-format off

// Words 1-10: bonuses in stored order (In before Em); 11-15: resistance bonuses; 16-18: unnamed;
// 19 languages, 20 hit-point die, 21 hit-point cap, 22 background points.
constexpr Arreglo<TRaza, 0, 31> tabla_razas = {
    //         bonif (stored order)                                bonif_tr                   sin_nombre
    //          Co   Ag   Ad   Me   Rz   Fu   Ra   Pr   In   Em     Es   Ca   Me   Ve   En     16   17   18   idi  dado   max  hist
    /*  0 */ {{  0,   0,   5,   0,   0,   5,   0,   0,   0,   0}, {  0,   0,   0,   0,   0}, { 12,   0, 100},   2,    8,  120,    6}, // Hombre común
    /*  1 */ {{ 10,  -5,   0,   0,   0,  10,  -5,  10,   0,   0}, { -5,   5,  -5,   0,   0}, { 10,   0,  70},   3,   10,  150,    4}, // Hombre alto
    /*  2 */ {{  5,   5, -10,   0,   0,   5,  10,  10,   0,   0}, { -5,  -5,  -5,   0,  50}, {  3,   0,  70},   3,   10,  150,    4}, // Medio Elfo
    /*  3 */ {{  0,  10, -20,   5,   0,   0,   5,   5,   0,   5}, { -5,  -5,  -5,  10, 100}, {  3,   2, 150},   3,    8,  100,    4}, // Elfo de los bosques
    /*  4 */ {{  0,   5, -20,   5,   0,   0,  10,  10,   0,   5}, { -5,  -5,  -5,  10, 100}, {  2,   4, 200},   4,    8,  110,    3}, // Elfo alto
    /*  5 */ {{  0,   5, -20,   5,   0,   0,  15,  15,   0,   5}, { -5,  -5,  -5,  10, 100}, {  1,   6, 300},   5,   10,  120,    2}, // Elfo claro
    /*  6 */ {{ 15,  -5,   5,   0,   0,   5,  -5, -10,   0, -10}, { 40,   0,  40,  20,  15}, { 18,  -1,  50},   2,   10,  120,    5}, // Enano
    /*  7 */ {{ 15,  15, -10,   0,   0, -20,  10, -15,   0,  -5}, { 50,   0,  40,  30,  15}, { 18,  -1,  50},   2,    8,   80,    5}, // Hobbit peloso
    /*  8 */ {{  5,   0, -10, -10,  -5,   5,   0,  -5, -10,  -5}, {  0,   0,   0,   0,   5}, {  1,   0,  50},   1,    8,   80,    5}, // Orco normal (menor)
    /*  9 */ {{ 10,   0,  -5,  -5,  -5,  10,   0,  -5,  -5,  -5}, {  0,   0,   0,   5,  10}, {  1,   0,  50},   1,   10,  120,    4}, // Gran Orco
    /* 10 */ {{ 15, -10, -10, -10, -10,  15, -10, -10, -10, -10}, {  0,   0,   0,  10,  10}, {  1,   0,  50},   1,   10,  250,    4}, // Troll
    /* 11 */ {{ 15,   0,   0,   0,   0,  15,  -5,   5,   5, -10}, { 20,   0,   0,  20,  15}, { 12,   0,  70},   3,   10,  150,    4}, // Tribu del oso
    /* 12 */ {{  5,   5,   0,   0,   0,   5,   5,  -5,  -5,   5}, {  0,   0,   0,   0,   0}, { 12,   0, 100},   2,    8,  120,    6}, // Tribu oscura
    /* 13 */ {{ 10,   0,   5,   0,   0,  10,   0,   5,   0,  -5}, {  0,   0,   0,   0,  10}, { 12,   0, 100},   3,   10,  150,    4}, // Hombres del norte
    /* 14 */ {{ 10,   0,   5,   0,   5,   5,   0,  -5,   5,   0}, {  0,   0,   0,   0,  15}, { 12,   0, 100},   2,    8,  120,    4}, // Hombres del artico
    /* 15 */ {{  5,   0,   5,   0,   0,   5,   0,   5,   0,   0}, { -5,  -5,  -5,   0,   0}, { 10,   0,  80},   2,   10,  135,    5}, // Hombre mezclado
    /* 16 */ {{  5,   5, -20,   5,   0,   5,  10,   5,   0,   5}, { -5,  -5,  -5,  10, 100}, {  2,   3, 150},   4,    8,  120,    3}, // Elfo gris
    /* 17 */ {{ -5,  10, -20,   5,   5,   0,  10,  10,  -5,  10}, { -5,  -5,  -5,  10, 100}, {  1,   6, 300},   5,    8,  110,    3}, // Elfo oscuro
    /* 18 */ {{  5,  10, -20,   5,   0,   5,  10,   5,   0,   5}, { -5,  -5,  -5,  10, 100}, {  2,   4, 150},   4,    8,  110,    3}, // Elfo acuático
    /* 19 */ {{ 10,  20, -20,   0,   5, -15,  15, -10,   0,   0}, { 20,   0,  20,  20,  50}, { 15,   0,  70},   3,    8,   90,    4}, // Hobbit albo
    /* 20 */ {{ 20,  10,   0,   0,   0,  -5,   5, -10,   0, -10}, { 50,   0,  40,  40,  60}, { 18,  -1,  50},   2,   10,  110,    5}, // Hobbit fuerte
    /* 21 */ {{  5,   5, -10,   0,   0,   5,  10,  10,   0,   0}, { -5,  -5,  -5,   0,  50}, {  3,   0,  70},   3,   10,  150,    4}, // Medio elfo A
    /* 22 */ {{  0,  10,  -5,   0,   0,   0,  10,  10,   0,   0}, { -5,  -5,  -5,   0,  50}, {  5,   0, 100},   3,   10,  130,    3}, // Medio elfo B
    /* 23 */ {{ 10,   5, -10,   0,   0,  10,  10,   5,   5,  -5}, {  0,   0,   0,  10,  60}, {  5,   0,  70},   3,   10,  150,    3}, // Medio elfo C
    /* 24 */ {{  5,   5,  -5,   0,   0,   5,  10,  10,   0,   0}, { -5,  -5,  -5,   0,  50}, {  5,   0,  70},   3,   10,  150,    3}, // Medio elfo D
    /* 25 */ {{  0,  10,  -5,   0,   0,   5,  10,   5,   0,   0}, {  0,   0,   0,   0,  15}, {  7,   0, 100},   3,   10,  120,    3}, // Medio elfo E
    /* 26 */ {{ 15,   5, -20,  -5,  -5,  15,   5,  -5,  -5,  -5}, {  0,   0,   0,  15,  50}, {  1,   0,  50},   2,   15,  300,    3}, // Medio elfo F
    /* 27 */ {{ 15,   0,   5,   0,   0,   5,  -5,  -5,   0,   0}, { 20,   0,  20,  15,  15}, { 15,  -1,  70},   2,   10,  120,    5}, // Medio enano
    /* 28 */ {{ 10,   0,   0,  -5,  -5,  10,   0,  -5,  -5,   0}, {  0,   0,   0,   5,  10}, {  7,   0,  50},   3,   10,  130,    5}, // Medio orco
    /* 29 */ {{ 10,   0,  -5,   0,   0,  15,   0, -10,  -5,  -5}, {  5,   5,   5,  10,  10}, {  5,   0,  70},   2,   10,  200,    5}, // Medio ogro
    /* 30 */ {{ 20,   5,   0,  -5,  -5,  15,   0,  -5,  -5,  -5}, {  0,   0,   0,  15,  10}, {  5,   0,  50},   2,   15,  280,    4}, // Medio troll
    /* 31 */ {{ 20,   5, -20,  -5,  -5,  15,   5,   5, -10, -10}, { -5,  -5,  -5,  40, 100}, {  5,  -1,  50},   2,   20,  300,    3}, // Hombre grande
};

// As the sheets print them.
constexpr Arreglo<std::string_view, 0, 31> nombres_razas = {
    /*  0 */ "Hombre común",
    /*  1 */ "Hombre alto",
    /*  2 */ "Medio Elfo",
    /*  3 */ "Elfo de los bosques",
    /*  4 */ "Elfo alto",
    /*  5 */ "Elfo claro",
    /*  6 */ "Enano",
    /*  7 */ "Hobbit peloso",
    /*  8 */ "Orco normal (menor)",
    /*  9 */ "Gran Orco",
    /* 10 */ "Troll",
    /* 11 */ "Tribu del oso",
    /* 12 */ "Tribu oscura",
    /* 13 */ "Hombres del norte",
    /* 14 */ "Hombres del artico",
    /* 15 */ "Hombre mezclado",
    /* 16 */ "Elfo gris",
    /* 17 */ "Elfo oscuro",
    /* 18 */ "Elfo acuático",
    /* 19 */ "Hobbit albo",
    /* 20 */ "Hobbit fuerte",
    /* 21 */ "Medio elfo A",
    /* 22 */ "Medio elfo B",
    /* 23 */ "Medio elfo C",
    /* 24 */ "Medio elfo D",
    /* 25 */ "Medio elfo E",
    /* 26 */ "Medio elfo F",
    /* 27 */ "Medio enano",
    /* 28 */ "Medio orco",
    /* 29 */ "Medio ogro",
    /* 30 */ "Medio troll",
    /* 31 */ "Hombre grande",
};

// As the race list of the race/profession dialog shows them.
constexpr Arreglo<std::string_view, 0, 31> textos_lista_razas = {
    /*  0 */ "Hombre común",
    /*  1 */ "Hombre alto",
    /*  2 */ "Medio elfo",
    /*  3 */ "Elfo de los bosques",
    /*  4 */ "Elfo alto",
    /*  5 */ "Elfo claro",
    /*  6 */ "Enano",
    /*  7 */ "Hobbit peloso",
    /*  8 */ "Orco normal (menor)",
    /*  9 */ "Gran orco",
    /* 10 */ "Troll",
    /* 11 */ "Tribu del oso",
    /* 12 */ "Tribu oscura",
    /* 13 */ "Hombre del norte",
    /* 14 */ "Hombre del ártico",
    /* 15 */ "Hombre mezclado",
    /* 16 */ "Elfo gris",
    /* 17 */ "Elfo oscuro",
    /* 18 */ "Elfo acuático",
    /* 19 */ "Hobbit albo",
    /* 20 */ "Hobbit fuerte",
    /* 21 */ "Medio elfo A (hombre alto)",
    /* 22 */ "Medio elfo B (descendiente hombre alto)",
    /* 23 */ "Medio elfo C (tribu oso)",
    /* 24 */ "Medio elfo D (hombre del norte)",
    /* 25 */ "Medio elfo E (otros hombres)",
    /* 26 */ "Medio elfo F (troll)",
    /* 27 */ "Medio enano",
    /* 28 */ "Medio orco",
    /* 29 */ "Medio ogro",
    /* 30 */ "Medio troll",
    /* 31 */ "Hombre grande",
};

// Race code -> position in that race list.
constexpr Arreglo<int, 0, 31> posicion_lista_raza = {
     1,  0, 13, 10,  8,  9, 20, 24, 25, 27, 29,  5,  6,  3,  2,  4,
    11, 12,  7, 22, 23, 14, 15, 16, 17, 18, 19, 21, 26, 28, 30, 31,
};

// Position in that race list -> race code.
constexpr Arreglo<int, 0, 31> razas_por_posicion = {
     1,  0, 14, 13, 15, 11, 12, 18,  4,  5,  3, 16, 17,  2, 21, 22,
    23, 24, 25, 26,  6, 27, 19, 20,  7,  8, 28,  9, 29, 10, 30, 31,
};

// clang-format on

int codigo_raza(int posicion) {
    return razas_por_posicion[posicion];
}

std::string_view nombre_raza(int raza) {
    return nombres_razas.en_rango(raza) ? nombres_razas[raza] : std::string_view{};
}

} // namespace talix
