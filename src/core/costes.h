#pragma once
// The skill-cost table read from "costes.tab": 199 cost rows by 28 professions, a cost pair each.
#include <array>
#include <cstdint>
#include <string>

#include "core/personaje.h"

namespace talix {

class t_costes {
public:
    static constexpr int filas = 199;
    static constexpr int profesiones = 28;
    static constexpr std::size_t tamano_fichero = 11144;

    // Every pair (0, 0): the table a failed read leaves.
    t_costes() = default;

    // Fills the table from the file; a missing or short file throws std::runtime_error naming the
    // path and the size expected, and leaves the table as it was.
    void carga_costes(const std::string& ruta);
    // Fills the table from the file's bytes (at least 11144; further bytes are not read).
    void carga_bytes(std::string_view bytes);

    std::uint8_t coste_primero(int fila, int profesion) const;
    std::uint16_t obtener_costes(int fila, int profesion) const;

private:
    std::array<Coste_par, filas * profesiones> tabla_{};
};

} // namespace talix
