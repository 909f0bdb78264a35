// The bands of the status table, and the three statuses that ask for more before they are taken.
#include <gtest/gtest.h>

#include "core/tabla_estatus.h"

using namespace talix;

namespace {

// Each special band is probed at both ends and one roll outside, so a limit shifted by one fails:
// 10 is cursed and 11 is not, 96 is rich and 97 is not. Rolls -1, 0 and 101 must give status 0
// with all three flags false.
TEST(TablaEstatus, BandasYEstatusQuePidenMas) {
    struct Caso {
        int tirada;
        int estatus;
        bool maldito, poliglota, rico;
    } casos[] = {
        {0, 0, false, false, false},    {1, 1, true, false, false},    {10, 1, true, false, false},
        {11, 2, false, false, false},   {40, 4, false, false, false},  {41, 5, false, true, false},
        {50, 5, false, true, false},    {51, 6, false, false, false},  {90, 9, false, false, false},
        {91, 10, false, false, true},   {96, 10, false, false, true},  {97, 11, false, false, false},
        {100, 11, false, false, false}, {101, 0, false, false, false}, {-1, 0, false, false, false},
    };
    for (const Caso& c : casos) {
        // Puts the roll into the failure text, which the four comparisons below do not name.
        SCOPED_TRACE(c.tirada);
        EXPECT_EQ(estatus_de(c.tirada), c.estatus);
        EXPECT_EQ(es_maldito(c.tirada), c.maldito);
        EXPECT_EQ(es_poliglota(c.tirada), c.poliglota);
        EXPECT_EQ(es_rico(c.tirada), c.rico);
    }
}

} // namespace
