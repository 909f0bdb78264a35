/*
 * Loads the skill-cost table from disk into memory and answers lookups by cost row and profession.
 * The search helpers turn a list of folders into one path, the file loader reads a fixed number of
 * bytes from it, and the byte loader unpacks them into cost pairs. Loading and lookups share one
 * cell calculation, which does the range checking. Until a load succeeds, lookups within range
 * give zero pairs.
 */
#include "core/costes.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#ifndef TALIX_DATA_DIR
#define TALIX_DATA_DIR "/usr/local/share/talix"
#endif

namespace talix {

namespace fs = std::filesystem;

namespace {

constexpr const char* nombre_fichero = "costes.tab";

std::string esperado() {
    return std::to_string(t_costes::tamano_fichero) + " bytes expected";
}

} // namespace

void t_costes::carga_costes(const std::string& ruta) {
    // Cleared before the first check that can throw, so a failed reload cannot leave the previous
    // costs in place.
    tabla_.fill({});
    std::error_code ec;
    // On Linux fopen can open a directory for reading and only the read fails, so directories are
    // turned away here.
    if (fs::is_directory(ruta, ec))
        throw std::runtime_error("File not found: \"" + ruta + "\" (" + esperado() + ")");
    // Read with stdio: the stream library's locale set-up would cost the start-up more than the
    // read itself.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(ruta.c_str(), "rb"), &std::fclose);
    if (!f) throw std::runtime_error("File not found: \"" + ruta + "\" (" + esperado() + ")");
    std::string bytes(tamano_fichero, '\0');
    const std::size_t leidos = std::fread(bytes.data(), 1, bytes.size(), f.get());
    if (leidos < tamano_fichero)
        throw std::runtime_error("Read beyond end of file: \"" + ruta + "\" holds " + std::to_string(leidos) +
                                 " bytes, " + esperado());
    carga_bytes(bytes);
}

void t_costes::carga_costes() {
    carga_costes(busca_costes());
}

void t_costes::carga_bytes(std::string_view bytes) {
    if (bytes.size() < tamano_fichero) {
        tabla_.fill({});
        throw std::runtime_error("Read beyond end of file: " + std::to_string(bytes.size()) + " bytes, " +
                                 esperado());
    }
    for (int fila = 1; fila <= filas; ++fila)
        for (int p = 0; p < profesiones; ++p) {
            // Row 2, profession 3 starts at 56 + 6 = 62; the last pair, row 199 and profession 27,
            // takes bytes 11142 and 11143.
            const std::size_t off = 56 * static_cast<std::size_t>(fila - 1) + 2 * static_cast<std::size_t>(p);
            tabla_[celda(fila, p)] = {static_cast<std::uint8_t>(bytes[off]),
                                      static_cast<std::uint8_t>(bytes[off + 1])};
        }
}

// Both indexes are checked separately because the flat result could hide a bad one: row 1 with
// profession 28 would give 28, the cell of row 2, profession 0.
std::size_t t_costes::celda(int fila, int profesion) {
    if (fila < 1 || fila > filas)
        throw std::out_of_range("Range check error: cost row " + std::to_string(fila) + " outside 1.." +
                                std::to_string(filas));
    if (profesion < 0 || profesion >= profesiones)
        throw std::out_of_range("Range check error: profession " + std::to_string(profesion) +
                                " outside 0.." + std::to_string(profesiones - 1));
    return static_cast<std::size_t>((fila - 1) * profesiones + profesion);
}

std::uint8_t t_costes::coste_primero(int fila, int profesion) const {
    return tabla_[celda(fila, profesion)].coste1;
}

std::uint16_t t_costes::obtener_costes(int fila, int profesion) const {
    return tabla_[celda(fila, profesion)].palabra();
}

std::vector<std::string> carpetas_costes() {
    std::vector<std::string> carpetas;
    std::error_code ec;
    fs::path actual = fs::current_path(ec);
    // An unknown current directory becomes ".", so the list always has a first entry for the
    // search to fall back on.
    carpetas.push_back(ec ? std::string(".") : actual.string());
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) carpetas.push_back(exe.parent_path().string());
    carpetas.push_back(TALIX_DATA_DIR);
    return carpetas;
}

std::string busca_costes(const std::vector<std::string>& carpetas) {
    for (const auto& c : carpetas) {
        std::error_code ec;
        fs::path ruta = fs::path(c) / nombre_fichero;
        // With the error code, a folder that cannot be examined counts as having no file and the
        // search goes on.
        if (fs::is_regular_file(ruta, ec)) return ruta.string();
    }
    return (fs::path(carpetas.empty() ? std::string(".") : carpetas.front()) / nombre_fichero).string();
}

std::string busca_costes() {
    return busca_costes(carpetas_costes());
}

} // namespace talix
