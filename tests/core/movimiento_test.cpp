#include "core/movimiento.h"

#include <gtest/gtest.h>

#include <string>

#include "core/personaje.h"

using namespace talix;

namespace {

Personaje personaje(int altura, int peso, int rapidez, int fuerza) {
    Personaje pj;
    pj.altura = static_cast<std::int16_t>(altura);
    pj.peso = static_cast<std::int16_t>(peso);
    pj.caracteristicas.bonif_total[Rapidez] = static_cast<std::int16_t>(rapidez);
    pj.caracteristicas.bonif_total[Fuerza] = static_cast<std::int16_t>(fuerza);
    return pj;
}

} // namespace

TEST(Movimiento, BasicoPorAltura) {
    struct Caso {
        int altura, rapidez, pies;
    };
    const Caso casos[] = {
        {180, 5, 55},                             // 70.9 in
        {191, 5, 60},                             // 75.2 in
        {177, 5, 50},                             // 69.7 in
        {162, 5, 45},                             // 63.8 in
        {190, 5, 55},                             // 74.8 in, still in the first band
        {205, 5, 60},                             // 80.7 in
        {206, 5, 65},                             // 81.1 in
        {163, 5, 50},                             // 64.2 in
        {147, 5, 40},                             // 57.9 in
        {180, -10, 40}, {180, 0, 50}, {0, 5, -5}, // twelve bands down, and the walk still ends
    };
    for (const auto& c : casos)
        EXPECT_EQ(movimiento_basico(personaje(c.altura, 80, c.rapidez, 0)), c.pies) << c.altura << " cm";
}

TEST(Movimiento, MetrosConPenalizacion) {
    struct Caso {
        int altura, fuerza, penalizacion;
        const char* metros;
    };
    const Caso casos[] = {
        {180, 10, 0, "16.8"},  // 55 ft
        {180, 10, 30, "10.7"}, // 35 ft
        {180, 10, 10, "16.8"}, // Fuerza covers the whole penalty
        {180, 10, 11, "16.5"}, // 54 ft
        {180, 10, 100, "0.0"}, // 55 - 90 stays at 0
        {180, 10, 65, "0.0"},  // exactly 0 ft
        {180, -5, 0, "15.2"},  // a negative Fuerza with no armour still costs 5 ft
        {191, 10, 0, "18.3"},  // 60 ft
        {162, 0, 0, "13.7"},   // 45 ft = 13.716 m
    };
    for (const auto& c : casos)
        EXPECT_EQ(movimiento_metros(personaje(c.altura, 80, 5, c.fuerza), c.penalizacion), c.metros)
            << c.altura << " cm, Fu " << c.fuerza << ", penalty " << c.penalizacion;
}

TEST(Movimiento, CargaMaxima) {
    struct Caso {
        int altura, peso, fuerza, penalizacion;
        const char* carga;
    };
    const Caso casos[] = {
        // 60 ft, W = 8.0: E = 10 gives 2 tenths; M + E = 70 gives 10.
        {191, 80, 10, 0, "16.0(80.0)"},
        // k(15) = 2.5; M + E = 75 lies halfway between 10 and 11 tenths.
        {191, 80, 15, 0, "20.0(84.0)"},
        // Between the 20 and 25 steps: k(22) = 3.4; k(82) = 11.2.
        {191, 80, 22, 0, "27.2(89.6)"},
        // k(45) = 7.5; k(105) = 13.5.
        {191, 80, 45, 0, "60.0(108.0)"},
        // No strength left: A = W.
        {191, 80, 0, 0, "8.0(72.0)"},
        {180, 80, 10, 30, "8.0(20.0)"}, // 35 ft, E = -20: k(15) for B
        {180, 80, 10, 100, "8.0(8.0)"}, // the movement is used up too
        // W = 8.1: 20.25 and 85.05 both land on a tie and go up.
        {191, 81, 15, 0, "20.3(85.1)"},
        {191, 0, 15, 0, "0.0(0.0)"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(carga_maxima(personaje(c.altura, c.peso, 5, c.fuerza), c.penalizacion), c.carga)
            << c.altura << " cm, " << c.peso << " kg, Fu " << c.fuerza << ", penalty " << c.penalizacion;
}
