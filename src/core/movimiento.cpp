#include "core/movimiento.h"

#include <cstdint>

#include "core/puntos.h"

namespace talix {

namespace {

// Encumbrance penalty of a load of n tenths of the body weight.
int penalizacion_carga(int n) {
    switch (n) {
    case 2:
        return 10;
    case 3:
        return 20;
    case 4:
        return 25;
    case 5:
        return 30;
    case 6:
        return 35;
    case 7:
        return 40;
    default:
        return n < 2 ? 0 : 40 + 10 * (n - 7);
    }
}

// An exact fraction num / den, den > 0.
struct Fraccion {
    std::int64_t num = 0;
    std::int64_t den = 1;
};

// Tenths of num / den rounded to the nearest, a tie away from zero, as text with one decimal.
std::string texto_decimas(std::int64_t num, std::int64_t den) {
    const bool negativo = num < 0;
    const std::int64_t decimas = redondeo_arriba(negativo ? -num : num, den);
    std::string t = std::to_string(decimas / 10) + "." + std::to_string(decimas % 10);
    return negativo && decimas != 0 ? "-" + t : t;
}

// Movement in feet after the armour penalty that Fuerza leaves uncovered, never below 0.
int movimiento_con_armadura(const Personaje& pj, int penalizacion) {
    int m = movimiento_basico(pj);
    const int fuerza = pj.caracteristicas.bonif_total[Fuerza];
    if (penalizacion > fuerza) m -= penalizacion - fuerza;
    return m < 0 ? 0 : m;
}

// Load, in tenths of the body weight, whose encumbrance penalty is x; between two steps of the
// penalty table the load grows linearly.
Fraccion carga_de_penalizacion(std::int64_t x) {
    if (x <= 0) return {1, 1};
    std::int64_t n = 2;
    if (x > 40)
        n = 7 + (x - 40 + 9) / 10; // above 7 tenths each tenth adds 10
    else
        while (penalizacion_carga(static_cast<int>(n)) < x) ++n;
    const std::int64_t p = penalizacion_carga(static_cast<int>(n));
    if (p == x) return {n, 1};
    const std::int64_t antes = penalizacion_carga(static_cast<int>(n - 1));
    const std::int64_t paso = p - antes;
    return {(n - 1) * paso + (x - antes), paso};
}

} // namespace

int movimiento_basico(const Personaje& pj) {
    const int base = 50 + pj.caracteristicas.bonif_total[Rapidez];
    // Height in inches is altura / 2.54 = altura * 50 / 127; compare against the band ends
    // multiplied out so that no fraction is ever formed.
    const std::int64_t h = static_cast<std::int64_t>(pj.altura) * 50;
    std::int64_t bajo = 70;
    std::int64_t alto = 75;
    int ajuste = 0;
    while (h > alto * 127) {
        bajo = alto;
        alto += 6;
        ajuste += 5;
    }
    while (h < bajo * 127) {
        alto = bajo;
        bajo -= 6;
        ajuste -= 5;
    }
    return base + ajuste;
}

std::string movimiento_metros(const Personaje& pj, int penalizacion) {
    // One foot is 0.3048 m: tenths of a metre are feet * 3048 / 1000.
    return texto_decimas(static_cast<std::int64_t>(movimiento_con_armadura(pj, penalizacion)) * 3048, 1000);
}

std::string carga_maxima(const Personaje& pj, int penalizacion) {
    const std::int64_t m = movimiento_con_armadura(pj, penalizacion);
    const std::int64_t e = static_cast<std::int64_t>(pj.caracteristicas.bonif_total[Fuerza]) - penalizacion;
    // W = peso / 10 kg, so a load of k tenths is peso * k tenths of a kilogram.
    const std::int64_t peso = pj.peso;
    const Fraccion a = carga_de_penalizacion(e);
    const Fraccion b = carga_de_penalizacion(m + e);
    return texto_decimas(peso * a.num, a.den) + "(" + texto_decimas(peso * b.num, b.den) + ")";
}

} // namespace talix
