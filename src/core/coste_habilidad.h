#pragma once
// What a skill kind costs the current character, and the short texts that show a cost pair.
#include <cstdint>
#include <string>

#include "core/juego.h"
#include "core/personaje.h"

namespace talix {

// The cost pair of skill kind `clase` (1..237) for the character, packed as one word (coste1 low
// byte). Weapon kinds take their category's pair from coste_armas; every other kind reads its row
// of the cost table for the character's profession, and the two spell-list kinds pay half their
// first cost (halves to even, 1 stays 1) while special ability 22 is held.
std::uint16_t coste_habilidad(const Juego& juego, int clase);

// The text of a pair: coste1, then "/*" for any number of ranks, "/" and coste2 for a second rank,
// or blanks up to three characters when one rank per stage; then one blank ((3, 0) "3   ",
// (2, 5) "2/5 ", (1, 255) "1/* ").
std::string texto_coste(Coste_par par);
// The text of weapon category `tipo` (1..6) from coste_armas.
std::string texto_coste_arma(const Juego& juego, int tipo);
// The text of what coste_habilidad gives for `clase`.
std::string texto_coste_habilidad(const Juego& juego, int clase);

} // namespace talix
