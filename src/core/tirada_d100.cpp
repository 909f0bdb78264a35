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
    return {texto == "00" ? 100 : c.valor, true};
}

Tirada_aceptada acepta_tirada(std::string_view texto) {
    if (texto == "00") return {100};
    const Conversion c = val_entero(texto);
    if (!c.ok) return {0, "Ha de introducir una tirada entre 1 y 00."};
    if (c.valor < 1 || c.valor > 100) return {0, "El valor de la tirada tiene que estar entre 1 y 00."};
    return {c.valor};
}

} // namespace talix
