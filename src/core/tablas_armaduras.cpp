// The armour types: their names and their four penalty tables.
#include "core/tablas.h"

namespace talix {

// clang-format off

// As the armour dialog names the five groups of four types.
constexpr Arreglo<std::string_view, 1, 5> nombres_grupos_armadura = {
    /* 1 */ "TA   1-4 Sin Armadura",
    /* 2 */ "TA   5-8 Cuero blando",
    /* 3 */ "TA  9-12 Cuero rígido",
    /* 4 */ "TA 13-16 Cota de malla",
    /* 5 */ "TA 17-20 Arma. completa",
};

// Types 1..4 have no skill; 5..20 take the names of their armour-manoeuvre kinds 1..16.
constexpr Arreglo<std::string_view, 1, 20> nombres_tipos_armadura = {
    /*  1 */ "SA: At-1",
    /*  2 */ "SA: At-2",
    /*  3 */ "SA: At-3",
    /*  4 */ "SA: At-4",
    /*  5 */ "CU: At-5",
    /*  6 */ "CU: At-6",
    /*  7 */ "CU: At-7",
    /*  8 */ "CU: At-8",
    /*  9 */ "CR: At-9",
    /* 10 */ "CR: At-10",
    /* 11 */ "CR: At-11",
    /* 12 */ "CR: At-12",
    /* 13 */ "CM: At-13",
    /* 14 */ "CM: At-14",
    /* 15 */ "CM: At-15",
    /* 16 */ "CM: At-16",
    /* 17 */ "CO: At-17",
    /* 18 */ "CO: At-18",
    /* 19 */ "CO: At-19",
    /* 20 */ "CO: At-20",
};

namespace {

// Penalties by armour type, stored positive, one line per type. The armour dialog's own text shows
// 20 as the missile penalty of type 16; the sheet, and so this table, uses 40.
struct Penalizaciones_at {
    std::uint8_t minima, maxima, proyectiles, rapidez;
};
constexpr Arreglo<Penalizaciones_at, 1, 20> penalizaciones_at = {
    // tipo   minima  maxima  proyectiles  rapidez
    /*  1 */ {     0,      0,           0,       0},
    /*  2 */ {     0,      0,           0,       0},
    /*  3 */ {     0,      0,           0,       0},
    /*  4 */ {     0,      0,           0,       0},
    /*  5 */ {     0,      0,           0,       0},
    /*  6 */ {     0,     20,           5,       0},
    /*  7 */ {    10,     40,          15,      10},
    /*  8 */ {    15,     50,          15,      15},
    /*  9 */ {     5,     50,           0,       0},
    /* 10 */ {    10,     70,          10,       5},
    /* 11 */ {    15,     90,          20,      15},
    /* 12 */ {    15,    110,          30,      15},
    /* 13 */ {    10,     70,           0,       5},
    /* 14 */ {    15,     90,          10,      10},
    /* 15 */ {    25,    120,          20,      20},
    /* 16 */ {    25,    130,          40,      20},
    /* 17 */ {    15,     90,           0,      10},
    /* 18 */ {    20,    110,          10,      20},
    /* 19 */ {    35,    150,          30,      30},
    /* 20 */ {    45,    165,          40,      40},
};

// clang-format on

constexpr Arreglo<std::uint8_t, 1, 20> columna(std::uint8_t Penalizaciones_at::*campo) {
    Arreglo<std::uint8_t, 1, 20> valores;
    for (int tipo = 1; tipo <= 20; ++tipo) valores[tipo] = penalizaciones_at[tipo].*campo;
    return valores;
}

} // namespace

constexpr Arreglo<std::uint8_t, 1, 20> penalizacion_minima_at = columna(&Penalizaciones_at::minima);
constexpr Arreglo<std::uint8_t, 1, 20> penalizacion_maxima_at = columna(&Penalizaciones_at::maxima);
constexpr Arreglo<std::uint8_t, 1, 20> penalizacion_proyectiles_at = columna(&Penalizaciones_at::proyectiles);
constexpr Arreglo<std::uint8_t, 1, 20> penalizacion_rapidez_at = columna(&Penalizaciones_at::rapidez);

} // namespace talix
