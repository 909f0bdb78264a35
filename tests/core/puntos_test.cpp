/*
 * Checks a number held in hundredths: sums stay exact, and its three roundings to an integer and
 * its one-decimal text are compared with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "core/puntos.h"

using namespace talix;

TEST(Puntos, SumaExactaYRedondeoPar) {
    Puntos p = Puntos::de_centesimas(190) + Puntos::de_centesimas(120) + Puntos::de_centesimas(40);
    EXPECT_EQ(p, Puntos::de_centesimas(350));
    EXPECT_EQ(p.redondeo_par(), 4);
    EXPECT_EQ(p.texto(), "3.5");
}

// The ties tell the modes apart: 2.50 gives 2, 3 and 2, while -3.50 gives -4, -3 and -3, so the
// second mode sends a half upwards, not away from zero.
TEST(Puntos, TresModosDeRedondeo) {
    struct Caso {
        int centesimas;
        long long par, arriba, cero;
    } casos[] = {
        {250, 2, 3, 2},     {-250, -2, -2, -2}, {350, 4, 4, 3}, {-350, -4, -3, -3},
        {150, 2, 2, 1},     {-150, -2, -1, -1}, {249, 2, 2, 2}, {251, 3, 3, 2},
        {-251, -3, -3, -2}, {0, 0, 0, 0},       {300, 3, 3, 3}, {-199, -2, -2, -1},
    };
    for (const auto& c : casos) {
        Puntos p = Puntos::de_centesimas(c.centesimas);
        EXPECT_EQ(p.redondeo_par(), c.par) << c.centesimas;
        EXPECT_EQ(p.redondeo_arriba(), c.arriba) << c.centesimas;
        EXPECT_EQ(p.truncado(), c.cero) << c.centesimas;
    }
}

// Here a tie moves away from zero on both sides: 1.25 becomes 1.3 and -0.45 becomes -0.5.
TEST(Puntos, Texto) {
    EXPECT_EQ(Puntos(12).texto(), "12");
    EXPECT_EQ(Puntos::de_centesimas(1680).texto(), "16.8");
    EXPECT_EQ(Puntos::de_centesimas(125).texto(), "1.3");
    EXPECT_EQ(Puntos::de_centesimas(-45).texto(), "-0.5");
}
