#pragma once
// What tests of every layer share: a folder of their own, and the skill lines and fixed lines
// their characters are built from.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <system_error>

#include "core/juego.h"
#include "core/personaje.h"
#include "core/tablas.h"
#include "core/texto.h"

namespace talix::prueba {

// A folder of its own under the system's temporary folder, named with `prefijo` and removed with
// everything in it.
struct Carpeta_temporal {
    std::filesystem::path ruta;
    explicit Carpeta_temporal(const std::string& prefijo = "talix") {
        std::random_device rd;
        ruta = std::filesystem::temp_directory_path() /
               (prefijo + "-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(ruta);
    }
    ~Carpeta_temporal() {
        std::error_code ec;
        std::filesystem::remove_all(ruta, ec);
    }
    // The names in the folder.
    std::set<std::string> contenido() const {
        std::set<std::string> nombres;
        for (const auto& e : std::filesystem::directory_iterator(ruta))
            nombres.insert(e.path().filename().string());
        return nombres;
    }
    Carpeta_temporal(const Carpeta_temporal&) = delete;
    Carpeta_temporal& operator=(const Carpeta_temporal&) = delete;
};

// The bytes of a file (none when it cannot be read).
inline std::string lee(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
// Writes a file with exactly these bytes.
inline void escribe(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fixed line (bonus to a characteristic-based roll) with its five bonuses.
inline THabilidad_fija fija(std::string nombre, std::string crc, int c, int p, int o, int e1, int e2) {
    THabilidad_fija f;
    f.nombre = nombre;
    f.caracteristica = crc;
    f.bonif_caracteristica = static_cast<std::int16_t>(c);
    f.bonif_profesion = static_cast<std::int16_t>(p);
    f.bonif_objeto = static_cast<std::int16_t>(o);
    f.bonif_especial1 = static_cast<std::int16_t>(e1);
    f.bonif_especial2 = static_cast<std::int16_t>(e2);
    return f;
}

// A skill line of its kind, with its name and weapon category from the tables.
inline THabilidad nodo(int id, int rangos = 0, int nuevos = 0) {
    THabilidad h;
    h.id = static_cast<std::int16_t>(id);
    h.nombre = tabla_habilidades[id].nombre;
    h.tipo_arma = static_cast<std::uint8_t>(tipo_arma_de_habilidad(id));
    h.rangos = static_cast<std::uint8_t>(rangos);
    h.rangos_nuevos = static_cast<std::uint8_t>(nuevos);
    return h;
}

// A Guerrero at level 1, no armour, every characteristic bonus 0.
inline Juego guerrero() {
    Juego j;
    j.pj.profesion = Guerrero;
    j.pj.nivel = 1;
    j.pj.tipo_armadura = 1;
    return j;
}

// Characters [desde, desde + n) of a line, counted in characters.
inline std::string columnas(const std::string& s, int desde, int n) {
    const std::u32string c = a_puntos_codigo(s);
    return de_puntos_codigo(
        std::u32string_view(c).substr(static_cast<std::size_t>(desde), static_cast<std::size_t>(n)));
}

} // namespace talix::prueba
