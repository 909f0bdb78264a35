#pragma once
// The rules that turn characteristic values into game numbers: bonus, development points, power
// points, power points per level from the realm, and the potential a d100 roll gives. Each reads the
// options at the moment it runs, so a change of opcion_decimales shows in the next result.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/opciones.h"
#include "core/personaje.h"
#include "core/puntos.h"

namespace talix {

// The name of characteristic 1..10 as the dialogs show it ("Constitución" .. "Intuición"); the
// empty text outside 1..10.
std::string_view nombre_crc(int crc);
// Its abbreviation in brackets, as the characteristic grids show it: "(Co)" .. "(In)".
std::string abreviatura_crc_entre_parentesis(int crc);

// Bonus of a characteristic value (below 1 counts as 1; no upper bound).
int bonificacion_crc(int valor, const opciones_reglas& opciones);

// A background raise takes a characteristic value up to this at the most; a value that reached it
// cannot be raised again.
inline constexpr int tope_aumento_crc = 101;
// The value raised by n, held at the top.
inline int crc_aumentada(int valor, int n) {
    return valor + n < tope_aumento_crc ? valor + n : tope_aumento_crc;
}
// Development points of a value, brought into 1..102 first.
Puntos puntos_desarrollo_crc(int valor, const opciones_reglas& opciones);
// Power points of a value (below 1 counts as 1; no upper bound).
Puntos puntos_poder_crc(int valor, const opciones_reglas& opciones);
// Power points per level from the character's realm and the temporary values of its realm
// characteristics; 0 for realm 0 and for any code other than 1, 2, 3, 12, 13, 23, 123.
Puntos pp_por_nivel(const Personaje& pj, const opciones_reglas& opciones);

// The potential table as the program holds it, 11 rows by 39 columns (index 0 is row/column 1).
// Row 1 holds the roll thresholds in columns 2..39 (column 1 unused); column 1 of rows 2..11 holds
// the temporary-value thresholds; a cell 0 keeps the temporary value.
inline constexpr std::array<std::array<std::uint8_t, 39>, 11> tabla_potenciales{{
    {0,  1,  11, 21, 31, 36, 41, 46, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72,
     74, 76, 78, 80, 82, 84, 86, 88, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100},
    {1,  25, 30, 35, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68,
     70, 72, 74, 76, 78, 80, 82, 84, 86, 88, 90, 91, 92, 93, 94, 95, 96, 97, 98},
    {25, 0,  0,  39, 42, 45, 47, 49, 51, 53, 55, 57, 59, 61, 63, 65, 67, 69, 71, 73,
     75, 77, 79, 81, 83, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98},
    {40, 0,  0,  0,  59, 62, 64, 66, 68, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80,
     81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99},
    {60, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  74, 75, 76, 77, 78, 79, 80, 81, 82,
     83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 97, 98, 98, 99},
    {75, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  84, 85, 86, 87, 88, 88, 89, 89, 90,
     90, 91, 91, 92, 92, 93, 93, 94, 94, 95, 95, 96, 96, 97, 97, 98, 98, 99, 99},
    {85, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  89, 89, 90, 90,
     91, 91, 92, 92, 93, 93, 94, 94, 95, 95, 96, 96, 97, 97, 98, 98, 99, 99, 100},
    {90, 0, 0, 0, 0, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   0,  0,
     0,  0, 0, 0, 0, 94, 94, 95, 95, 96, 96, 97, 97, 98, 98, 99, 99, 100, 100},
    {95, 0, 0, 0, 0, 0, 0, 0, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   0,  0,
     0,  0, 0, 0, 0, 0, 0, 0, 97, 97, 97, 98, 98, 98, 99, 99, 99, 100, 100},
    {98, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0,  0,  0,  0,   0,   0,  0,
     0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99, 99, 99, 99, 100, 100, 100},
    {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0,
     0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 101},
}};

// The potential that roll `tirada` gives for temporary value `temporal`: the last roll column and
// the last temporary row whose threshold is not above the value (a roll below 1 takes the first
// column, above 100 the last; a temporary value below 1 the first row).
int obtener_potencial(int tirada, int temporal);

} // namespace talix
