/*
 * Returns spell-list names by reference, with a static empty string for numbers out of range.
 */
#include "core/juego.h"

namespace talix {

const std::string& Juego::nombre_lista(int n) const {
    static const std::string vacio;
    if (n < 1 || n >= static_cast<int>(nombres_listas.size())) return vacio;
    return nombres_listas[static_cast<std::size_t>(n)];
}

} // namespace talix
