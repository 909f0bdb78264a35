/*
 * Writes d100 rolls as edit text and reads such text back as numbers, with val_entero doing the
 * parsing. Each reader treats "00" apart, since as a number it would be 0. The table and entry
 * readers return a struct, while the characteristic rows go from text to text.
 */
#include "core/tirada_d100.h"

#include "core/azar.h"
#include "core/texto.h"

namespace talix {

std::string tirada_aleatoria(Azar& azar) {
    const int r = azar.draw(100);
    return (r < 10 ? "0" : "") + texto_entero(r);
}

Tirada_texto lee_tirada(std::string_view texto) {
    const Conversion c = val_entero(texto);
    if (!c.ok) return {};
    // Only the exact text "00" means 100; "0" stays 0, and no range is checked here.
    return {texto == "00" ? 100 : c.valor, true};
}

Tirada_aceptada acepta_tirada(std::string_view texto) {
    // Tested first, because val_entero would give 0 and the range test would refuse it.
    if (texto == "00") return {100};
    const Conversion c = val_entero(texto);
    if (!c.ok) return {0, "Ha de introducir una tirada entre 1 y 00."};
    if (c.valor < 1 || c.valor > 100) return {0, "El valor de la tirada tiene que estar entre 1 y 00."};
    return {c.valor};
}

std::string tirada_aleatoria_crc(Azar& azar) {
    const int r = 1 + azar.draw(100);
    if (r == 100) return "00";
    if (r < 10) return "0" + texto_entero(r);
    return texto_entero(r);
}

// The leading "0" makes an empty roll read "0".
std::string texto_tirada_crc(std::string_view tirada) {
    // The added "0" shifts the cases below: "00" becomes "000" and so "100", "0" becomes "00" and
    // so "0", an empty text gives "0", and "7" stays "07".
    std::string s = "0" + sin_blancos(tirada);
    if (s == "000") return "100";
    if (s == "00") return "0";
    return s;
}

} // namespace talix
