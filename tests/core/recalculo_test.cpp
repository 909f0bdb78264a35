#include <gtest/gtest.h>

#include "core/juego.h"
#include "core/recalculo.h"

using namespace talix;

namespace {

// Temporary values whose bonuses differ between the two tables, and the bonus of each:
// without decimals, with decimals.
struct Valor {
    int temporal, sin_decimales, con_decimales;
};
// Slot 0 is padding, so that the index equals the characteristic, 1 to 10. Some rows, such as 103
// and 0, give the same bonus in both tables.
constexpr Valor valores[11] = {
    {},         {96, 15, 17}, {2, -20, -23}, {74, 0, 4},   {103, 40, 40}, {0, -25, -25}, {120, 125, 91},
    {50, 0, 0}, {37, 0, -1},  {90, 10, 10},  {98, 20, 21},
};

Juego juego_inconsistente() {
    Juego j;
    Personaje& pj = j.pj;
    for (int i = 1; i <= 10; ++i) {
        pj.caracteristicas.temporal[i] = static_cast<std::int16_t>(valores[i].temporal);
        pj.caracteristicas.bonif_normal[i] = static_cast<std::int16_t>(100 + i); // stale on purpose
        pj.caracteristicas.bonif_raza[i] = static_cast<std::int16_t>(i);
        pj.caracteristicas.bonif_especial[i] = static_cast<std::int16_t>(2 * i);
        // Not the sum of its parts: the extra 7 * i must survive.
        pj.caracteristicas.bonif_total[i] = static_cast<std::int16_t>(100 + i + i + 2 * i + 7 * i);
    }
    // Negative markers: a line still holding -k after the run was not refreshed.
    for (int k = 1; k <= 8; ++k) pj.habilidades_fijas[k].bonif_caracteristica = static_cast<std::int16_t>(-k);
    pj.reino = 1; // Esencia: Empatia, temporal 90
    pj.pp_nivel = Puntos::de_centesimas(12345);
    pj.puntos_desarrollo = Puntos::de_centesimas(4321);
    return j;
}

} // namespace

TEST(Recalculo, CorrigePorDiferenciaBajoCadaTabla) {
    for (int decimales : {0, 1}) {
        Juego j = juego_inconsistente();
        j.opciones.opcion_decimales = decimales;
        Personaje esperado = j.pj;
        for (int i = 1; i <= 10; ++i) {
            const int b = decimales ? valores[i].con_decimales : valores[i].sin_decimales;
            esperado.caracteristicas.bonif_normal[i] = static_cast<std::int16_t>(b);
            // For i = 1 without decimals, the stored total is 101 + 1 + 2 + 7 = 111; the normal
            // bonus drops from 101 to 15, so the total drops by 86 to 25.
            esperado.caracteristicas.bonif_total[i] = static_cast<std::int16_t>(b + i + 2 * i + 7 * i);
        }
        // Characteristic behind each fixed skill line. Slots 0 and 1 are fillers that the loop
        // below never reads.
        const Crc linea[9] = {Crc{},     Crc{},        Rapidez,      Empatia,  Intuicion,
                              Presencia, Constitucion, Constitucion, Presencia};
        // Reads the totals just corrected in esperado, so it has to come after the loop above.
        for (int k = 2; k <= 8; ++k)
            esperado.habilidades_fijas[k].bonif_caracteristica =
                esperado.caracteristicas.bonif_total[linea[k]];
        // Empatia 90: 1.5 power points with decimals, 1 without.
        esperado.pp_nivel = Puntos::de_centesimas(decimales ? 150 : 100);

        recalcula_bonificaciones(j);
        EXPECT_EQ(j.pj.caracteristicas, esperado.caracteristicas) << "opcion_decimales " << decimales;
        EXPECT_EQ(j.pj.habilidades_fijas, esperado.habilidades_fijas) << "opcion_decimales " << decimales;
        EXPECT_EQ(j.pj.pp_nivel, esperado.pp_nivel) << "opcion_decimales " << decimales;
        // Everything else, line 1 and the development points included, stays as it was.
        EXPECT_EQ(j.pj, esperado) << "opcion_decimales " << decimales;
        EXPECT_EQ(j.pj.habilidades_fijas[1].bonif_caracteristica, -1);
        EXPECT_EQ(j.pj.puntos_desarrollo, Puntos::de_centesimas(4321));

        // A second run changes nothing more.
        recalcula_bonificaciones(j);
        EXPECT_EQ(j.pj, esperado) << "opcion_decimales " << decimales;
    }
}

TEST(Recalculo, CambioDeTablaMueveElTotalLoMismoQueLaBonificacion) {
    Juego j = juego_inconsistente();
    j.opciones.opcion_decimales = 1;
    // The first run replaces the stale bonuses, so that the comparison starts from values that
    // match a table.
    recalcula_bonificaciones(j);
    const Caracteristicas antes = j.pj.caracteristicas;
    j.opciones.opcion_decimales = 0;
    recalcula_bonificaciones(j);
    // For i = 6, temporary 120, the normal bonus goes from 91 to 125, so the total must rise by 34
    // too.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(j.pj.caracteristicas.bonif_total[i] - antes.bonif_total[i],
                  j.pj.caracteristicas.bonif_normal[i] - antes.bonif_normal[i])
            << i;
}
