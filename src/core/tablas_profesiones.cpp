// The professions: their names and their level-bonus rates.
#include "core/tablas.h"

namespace talix {

// clang-format off

// By profession index: the sheets' name and the profession list's item.
constexpr Arreglo<std::string_view, 0, 27> nombres_profesiones = {
    /*  0 */ "Guerrero",
    /*  1 */ "Ladrón",
    /*  2 */ "Bribón",
    /*  3 */ "Monje guerrero",
    /*  4 */ "Mago",
    /*  5 */ "Ilusionista",
    /*  6 */ "Alquimista",
    /*  7 */ "Clérigo",
    /*  8 */ "Animista",
    /*  9 */ "Sanador",
    /* 10 */ "Mentalista",
    /* 11 */ "Curandero",
    /* 12 */ "Vidente",
    /* 13 */ "Brujo",
    /* 14 */ "Místico",
    /* 15 */ "Astrólogo",
    /* 16 */ "Monje",
    /* 17 */ "Guardabosques",
    /* 18 */ "Bardo",
    /* 19 */ "Sin oficio conocido",
    /* 20 */ "Paladín",
    /* 21 */ "Burglar",
    /* 22 */ "Bárbaro",
    /* 23 */ "Gran monje guerrero",
    /* 24 */ "Archimago",
    /* 25 */ "Nightblade",
    /* 26 */ "Druida",
    /* 27 */ "Delver",
};

// Level-bonus rate by profession (rows) and skill category (columns 1..20).
constexpr Arreglo<Arreglo<std::uint8_t, 1, 20>, 0, 27> tabla_bonificacion_nivel = {
    //  categoria                  1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20
    /* 0 Guerrero             */ { 0,  1,  2,  3,  0,  1,  0,  0,  2,  0,  0,  0,  0,  0,  0,  1,  3,  0,  0,  0},
    /* 1 Ladrón               */ { 0,  1,  2,  2,  0,  1,  0,  0,  2,  0,  0,  0,  1,  0,  3,  1,  0,  0,  0,  0},
    /* 2 Bribón               */ { 0,  1,  2,  3,  0,  0,  1,  1,  2,  0,  0,  0,  0,  0,  2,  1,  1,  0,  0,  0},
    /* 3 Monje guerrero       */ { 0,  2,  2,  2,  0,  1,  0,  0,  2,  0,  0,  0,  1,  0,  0,  2,  2,  0,  0,  0},
    /* 4 Mago                 */ { 2,  0,  0,  0,  1,  0,  0,  0,  0,  0,  3,  0,  0,  0,  0,  0,  0,  3,  0,  0},
    /* 5 Ilusionista          */ { 2,  0,  0,  0,  0,  0,  0,  0,  0,  0,  3,  0,  2,  0,  1,  0,  0,  1,  1,  0},
    /* 6 Alquimista           */ { 3,  0,  0,  0,  0,  0,  2,  2,  0,  0,  3,  0,  1,  0,  0,  0,  0,  0,  1,  0},
    /* 7 Clérigo              */ { 1,  0,  0,  1,  0,  0,  2,  2,  0,  0,  2,  1,  2,  0,  0,  0,  0,  0,  1,  0},
    /* 8 Animista             */ { 0,  3,  0,  0,  0,  0,  1,  1,  0,  1,  1,  1,  2,  0,  0,  3,  0,  0,  1,  0},
    /* 9 Sanador              */ { 1,  0,  0,  0,  2,  0,  0,  0,  0,  0,  1,  2,  1,  0,  0,  0,  2,  0,  1,  0},
    /* 10 Mentalista          */ { 1,  0,  0,  0,  3,  0,  0,  0,  0,  1,  2,  0,  1,  0,  0,  0,  0,  1,  1,  0},
    /* 11 Curandero           */ { 2,  0,  0,  0,  1,  0,  1,  1,  0,  0,  1,  3,  1,  0,  0,  0,  0,  0,  1,  0},
    /* 12 Vidente             */ { 2,  0,  0,  0,  2,  0,  0,  0,  0,  0,  2,  0,  3,  0,  0,  0,  0,  0,  1,  0},
    /* 13 Brujo               */ { 1,  0,  0,  0,  1,  0,  0,  0,  0,  0,  3,  0,  1,  0,  0,  0,  0,  2,  2,  0},
    /* 14 Místico             */ { 1,  0,  0,  0,  3,  0,  0,  0,  0,  1,  2,  0,  1,  0,  0,  0,  0,  0,  2,  0},
    /* 15 Astrólogo           */ { 2,  1,  0,  0,  1,  0,  0,  0,  0,  0,  2,  0,  1,  0,  0,  1,  0,  1,  2,  0},
    /* 16 Monje               */ { 1,  1,  2,  1,  0,  0,  0,  0,  2,  0,  0,  1,  1,  0,  1,  1,  1,  0,  1,  0},
    /* 17 Guardabosques       */ { 0,  3,  1,  1,  0,  1,  2,  2,  1,  0,  0,  0,  1,  0,  1,  3,  0,  0,  0,  0},
    /* 18 Bardo               */ { 2,  0,  0,  0,  1,  0,  3,  3,  0,  3,  0,  0,  0,  0,  0,  0,  0,  0,  1,  0},
    /* 19 Sin oficio conocido */ { 1,  1,  1,  1,  0,  0,  1,  1,  1,  1,  1,  0,  1,  1,  1,  1,  0,  0,  0,  0},
    /* 20 Paladín             */ { 0,  0,  1,  3,  0,  0,  0,  0,  1,  0,  0,  0,  1,  1,  0,  0,  3,  0,  1,  0},
    /* 21 Burglar             */ { 0,  1,  3,  2,  0,  0,  0,  0,  3,  0,  0,  0,  1,  0,  3,  1,  0,  0,  0,  0},
    /* 22 Bárbaro             */ { 0,  3,  2,  3,  0,  0,  0,  0,  2,  0,  0,  0,  0,  0,  0,  3,  2,  0,  0,  0},
    /* 23 Gran monje guerrero */ { 0,  0,  2,  3,  1,  2,  0,  0,  2,  0,  0,  0,  0,  0,  0,  0,  2,  0,  0,  0},
    /* 24 Archimago           */ { 3,  0,  0,  0,  2,  0,  0,  0,  0,  0,  2,  0,  0,  0,  0,  0,  0,  0,  3,  0},
    /* 25 Nightblade          */ { 0,  0,  2,  2,  1,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  0,  1,  0},
    /* 26 Druida              */ { 0,  3,  0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  1,  0,  2,  3,  0,  0,  1,  0},
    /* 27 Delver              */ { 2,  0,  0,  2,  0,  0,  2,  2,  0,  0,  1,  0,  1,  0,  0,  0,  1,  0,  1,  0},
};

// clang-format on

std::string_view nombre_profesion(int profesion) {
    // The range test comes before the indexing, so 27 gives "Delver" while 28 or -1 gives an empty
    // view. The fallback is spelled std::string_view{} because a bare {} cannot be an operand of
    // ?:. The same index picks the row of tabla_bonificacion_nivel, whose rows must therefore keep
    // the order of the names: index 7 is "Clérigo" here, and its rate for category 12 is
    // tabla_bonificacion_nivel[7][12], which is 1. Rows count from 0 but categories from 1. The
    // view points at a literal and needs no copy to outlive the call.
    return nombres_profesiones.en_rango(profesion) ? nombres_profesiones[profesion] : std::string_view{};
}

} // namespace talix
