#include "core/recalculo.h"

#include <cstdint>

#include "core/reglas_crc.h"

namespace talix {

void recalcula_bonificaciones(Juego& j) {
    Caracteristicas& c = j.pj.caracteristicas;
    for (int i = 1; i <= 10; ++i) {
        // Narrowed before it enters the total, so the next correction takes out what went in.
        const auto normal = static_cast<std::int16_t>(bonificacion_crc(c.temporal[i], j.opciones));
        c.bonif_total[i] = static_cast<std::int16_t>(c.bonif_total[i] - c.bonif_normal[i] + normal);
        c.bonif_normal[i] = normal;
    }
    copia_crc_lineas_fijas(j.pj);
    j.pj.pp_nivel = pp_por_nivel(j.pj, j.opciones);
}

void copia_crc_lineas_fijas(Personaje& pj) {
    // Line 1 ("Hechizos de base") has no characteristic.
    static constexpr int crc_linea[9] = {
        0, 0, Rapidez, Empatia, Intuicion, Presencia, Constitucion, Constitucion, Presencia};
    for (int k = 2; k <= 8; ++k)
        pj.habilidades_fijas[k].bonif_caracteristica = pj.caracteristicas.bonif_total[crc_linea[k]];
}

} // namespace talix
