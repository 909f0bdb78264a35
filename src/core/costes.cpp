#include "core/costes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace talix {

void t_costes::carga_costes(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) throw std::runtime_error("File not found: \"" + ruta + "\"");
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (bytes.size() < tamano_fichero)
        throw std::runtime_error("Read beyond end of file: \"" + ruta + "\" holds " + std::to_string(bytes.size()) +
                                 " bytes, " + std::to_string(tamano_fichero) + " expected");
    carga_bytes(bytes);
}

void t_costes::carga_bytes(std::string_view bytes) {
    if (bytes.size() < tamano_fichero) throw std::runtime_error("Read beyond end of file");
    for (int fila = 1; fila <= filas; ++fila)
        for (int p = 0; p < profesiones; ++p) {
            std::size_t off = 56 * static_cast<std::size_t>(fila - 1) + 2 * static_cast<std::size_t>(p);
            tabla_[static_cast<std::size_t>((fila - 1) * profesiones + p)] = {
                static_cast<std::uint8_t>(bytes[off]), static_cast<std::uint8_t>(bytes[off + 1])};
        }
}

std::uint8_t t_costes::coste_primero(int fila, int profesion) const {
    return tabla_.at(static_cast<std::size_t>((fila - 1) * profesiones + profesion)).coste1;
}

std::uint16_t t_costes::obtener_costes(int fila, int profesion) const {
    return tabla_.at(static_cast<std::size_t>((fila - 1) * profesiones + profesion)).palabra();
}

} // namespace talix
