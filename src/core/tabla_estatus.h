#pragma once
// The special status table: a d100 roll gives one of eleven statuses, each with its page of
// description and its short name. Three of them ask for more before they can be taken: the cursed
// family a curse roll, the polyglot three languages, the rich family a wealth roll.
#include "core/paginas.h"

namespace talix {

// The statuses in the order of their bands, 1..11; 0 for a roll outside 1..100.
inline constexpr int numero_estatus = 11;
inline constexpr int estatus_maldito = 1;
inline constexpr int estatus_poliglota = 5;
inline constexpr int estatus_rico = 10;
int estatus_de(int tirada);

// The statuses of the roll that ask for more: a curse roll, three languages, a wealth roll.
bool es_maldito(int tirada);
bool es_poliglota(int tirada);
bool es_rico(int tirada);

// The page of a status: its description lines ('' past the page's text) and its short name. The
// cursed and the rich family's names end where the curse or the wealth is to follow. A roll
// outside 1..100 gives empty lines and no name.
inline constexpr int lineas_estatus = 8;
using Texto_estatus = Pagina<lineas_estatus>;
Texto_estatus texto_estatus(int tirada);

} // namespace talix
