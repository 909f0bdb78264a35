#pragma once
// The recomputation the main window runs after a load, after the characteristics dialog and after
// accepted options: the derived bonuses and the power points follow the options in force.
#include "core/juego.h"

namespace talix {

// bonif_normal derived anew from each temporary value, bonif_total corrected by the same
// difference (so whatever else it holds stays in it), the characteristic copies of the fixed
// lines 2..8 refreshed from the totals, and pp_nivel := pp_por_nivel. puntos_desarrollo is kept.
void recalcula_bonificaciones(Juego& j);

// The characteristic copies of the fixed lines 2..8 (defensive bonus and the six resistance rolls)
// := the totals of their characteristics.
void copia_crc_lineas_fijas(Personaje& pj);

} // namespace talix
