#pragma once
// The character sheet's own skill line (35-character name, 30 rank boxes) and its fixed bonus
// lines, built on the bonus rules of the development line.
#include <string>

#include "core/juego.h"
#include "core/personaje.h"

namespace talix {

// The sheet line of a skill node. The rank bonus counts only the ranks held when the stage began;
// for "Desarrollo corporal" it is the hit points without the rolls of the ranks bought in this
// level. Bow and thrown-weapon skills lose the worn armour's missile penalty on the item bonus.
std::string linea_habilidad_hoja(const Juego& juego, THabilidad h);
// The TOTAL column of that line.
int total_habilidad_hoja(const Juego& juego, const THabilidad& h);

// The sheet line of a fixed bonus line: its eighth of the hit-point track, then its columns; the
// defensive bonus line ("Ra") loses the worn armour's quickness penalty.
std::string linea_habilidad_fija(const Juego& juego, THabilidad_fija f);

// Power points of the sheets: pp_nivel x nivel, halves up.
int puntos_poder_hoja(const Personaje& pj);

} // namespace talix
