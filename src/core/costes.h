#pragma once
// The skill-cost table read from "costes.tab": 199 cost rows by 28 professions, a cost pair each.
// The file has no header: row r, profession p is at byte 56 * (r - 1) + 2 * p (coste1, then coste2).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/personaje.h"

namespace talix {

class t_costes {
public:
    static constexpr int filas = 199;
    static constexpr int profesiones = 28;
    static constexpr std::size_t tamano_fichero = 11144;

    // Every pair (0, 0): the table a failed read leaves.
    t_costes() = default;

    // Fills the table from the file. A missing, unreadable or short file, or one that is no regular
    // file (a pipe, a device: never read), throws std::runtime_error naming the path and the
    // 11144 bytes expected, and leaves every pair (0, 0). Bytes after the first 11144 are not read.
    void carga_costes(const std::string& ruta);
    // The same from the file that busca_costes() finds (what the program does at start-up).
    void carga_costes();
    // Fills the table from the file's bytes (at least 11144; further bytes are not read); fewer
    // bytes throw and leave every pair (0, 0).
    void carga_bytes(std::string_view bytes);

    // A row outside 1..199 or a profession outside 0..27 throws std::out_of_range.
    std::uint8_t coste_primero(int fila, int profesion) const;
    // The pair packed as one word: coste1 low byte, coste2 high byte.
    std::uint16_t obtener_costes(int fila, int profesion) const;

private:
    static std::size_t celda(int fila, int profesion);
    std::array<Coste_par, filas * profesiones> tabla_{};
};

// The folders where "costes.tab" is looked for, in order: the current directory, the folder of
// the executable, the installed data folder. A folder that cannot be known is left out.
std::vector<std::string> carpetas_costes();
// The first "costes.tab" that exists as a regular file in one of the folders; when none does, the
// one in the first folder (so that the error names the current directory).
std::string busca_costes(const std::vector<std::string>& carpetas);
std::string busca_costes();

} // namespace talix
