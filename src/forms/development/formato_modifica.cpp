/*
 * Reads blank-padded texts back as integers and builds the cell descriptions that give the grids a
 * common look.
 */
#include "forms/development/formato_modifica.h"

#include <string>

#include "core/texto.h"

namespace talix {

int texto_a_entero(std::string_view texto) {
    // Padding on either side is dropped before conversion, so " 7" and "7 " both give 7.
    const std::string s = sin_blancos(texto);
    if (s.empty()) return 0;
    return val_entero(s).valor; // 0 on failure
}

ui::Design cabecera(const char* texto, ui::GridCell at) {
    return {.caption = texto, .at = at, .bold = true, .align = ui::Align::Center};
}

// Four characters leave room for a sign and three digits.
ui::Design celda_valor(const char* texto, int fila, int columna) {
    return {.caption = texto,
            .at = {fila, columna},
            .fixedPitch = true,
            .align = ui::Align::Right,
            .widthChars = 4};
}

ui::Design campo_valor(const char* mascara, int fila, int columna) {
    return {.at = {fila, columna}, .mask = mascara, .fixedPitch = true};
}

} // namespace talix
