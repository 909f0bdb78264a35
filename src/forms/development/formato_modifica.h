#pragma once
// Text conversion and grid cells shared by the two modification dialogs: their fields and labels
// hold decimal texts padded with blanks, read back as integers.
#include <string_view>

#include "ui/design.h"

namespace talix {

// Every blank removed; an empty result is 0, a text that is not a number (a lone sign, say) is 0.
int texto_a_entero(std::string_view texto);

// A heading of the grid, bold and centred over its columns.
ui::Design cabecera(const char* texto, ui::GridCell at);
// A value cell showing `texto` until the dialog writes it, and a value edit with its mask. Both
// are fixed-pitch, so that the padded texts line up in their columns.
ui::Design celda_valor(const char* texto, int fila, int columna);
ui::Design campo_valor(const char* mascara, int fila, int columna);

} // namespace talix
