#pragma once
// How far the character moves and how much it can carry, without armour or in a given armour.
// Computed exactly from the height, the weight and the Rapidez and Fuerza totals; the texts have
// one decimal, a tie rounded away from zero, and always "." as the decimal sign.
#include <string>

#include "core/personaje.h"

namespace talix {

// Base movement rate in feet: 50 + the Rapidez total, plus 5 for each band of 6 inches of height
// above 70..75 inches (minus 5 for each band below).
int movimiento_basico(const Personaje& pj);

// The movement in metres once the part of the armour's manoeuvre penalty (a positive number, 0
// for no armour) that Fuerza does not cover is taken off; never below "0.0".
std::string movimiento_metros(const Personaje& pj, int penalizacion);

// The load text in kilograms, "A(B)": A the load carried with no net penalty, B the load at which
// the character can no longer move.
std::string carga_maxima(const Personaje& pj, int penalizacion);

} // namespace talix
