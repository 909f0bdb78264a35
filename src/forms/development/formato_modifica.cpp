#include "forms/development/formato_modifica.h"

#include <string>

#include "core/texto.h"

namespace talix {

int texto_a_entero(std::string_view texto) {
    const std::string s = sin_blancos(texto);
    if (s.empty()) return 0;
    return val_entero(s).valor; // 0 on failure
}

} // namespace talix
