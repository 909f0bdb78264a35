#pragma once
// The fixed-pitch font of every list that shows sheet lines or a table in columns, and the height
// of one of its lines.
#include "ui/component.h"

namespace talix {

inline const ui::FontSpec fuente_fija{"Courier New", 11, false, ui::Color::Black, true};
constexpr int alto_linea_fija = 14;

} // namespace talix
