/*
 * Checks that a new game starts with an empty, all-zero character, that range-indexed fields
 * reject an index outside their bounds, and that text fields cut what is assigned to their own
 * limit.
 */
#include <gtest/gtest.h>

#include "core/juego.h"

using namespace talix;

TEST(Personaje, TodoACeroAlEmpezar) {
    Juego j;
    const Personaje& pj = j.pj;
    EXPECT_FALSE(j.personaje_creado);
    EXPECT_TRUE(pj.lista_habilidades.empty());
    EXPECT_TRUE(pj.lista_armas.empty());
    EXPECT_EQ(pj.nivel, 0);
    EXPECT_EQ(pj.puntos_desarrollo, Puntos());
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(pj.caracteristicas.temporal[i], 0);
        EXPECT_EQ(pj.caracteristicas.bonif_total[i], 0);
    }
    for (int n = 1; n <= 190; ++n) EXPECT_EQ(pj.listas_conocidas[n], 0);
    for (int i = 1; i <= 11; ++i) EXPECT_TRUE(pj.idiomas[i].empty());
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(pj.habilidades_fijas[i].nombre.empty());
    // Covers the fields not listed above: Juego leaves its character equal to a default-built one.
    EXPECT_EQ(pj, Personaje());
    EXPECT_EQ(j.nombre_lista(1), "");
}

TEST(Personaje, IndicesFueraDeRangoNoSeLeen) {
    Personaje pj;
    EXPECT_THROW(pj.caracteristicas.temporal[0], std::out_of_range);
    EXPECT_THROW(pj.caracteristicas.temporal[11], std::out_of_range);
    EXPECT_THROW(pj.listas_conocidas[191], std::out_of_range);
    EXPECT_NO_THROW(pj.listas_conocidas[190]);
}

TEST(Personaje, UnaHabilidadEspecialValeUnaVez) {
    Personaje pj;
    EXPECT_FALSE(pj.tiene_habilidad_especial(15));
    pj.habilidades_especiales[2] = {15, 0};
    pj.habilidades_especiales[5] = {15, 0};
    EXPECT_TRUE(pj.tiene_habilidad_especial(15));
    EXPECT_FALSE(pj.tiene_habilidad_especial(0 + 17));
}

TEST(Personaje, CadenaCortaAlAsignar) {
    THabilidad h;
    h.nombre = std::string(70, 'x');
    EXPECT_EQ(h.nombre.longitud(), 60);
    Personaje pj;
    // The text has 34 characters, with ó counted as one; the first 30 end at "realidad", and the
    // surplus is dropped without an error.
    pj.nombre_personaje = "Sentir deformación de realidad más";
    EXPECT_EQ(pj.nombre_personaje.str(), "Sentir deformación de realidad");
}
