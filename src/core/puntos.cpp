/*
 * Rounds integer fractions to whole numbers and applies the same rules to Puntos, whose amount is
 * a count of hundredths. Both half rules rest on piso, because C++ division cuts towards zero and
 * would misplace negative values.
 */
#include "core/puntos.h"

#include <cmath>

namespace talix {

namespace {
// Floor division and its remainder, for any sign of num (den > 0).
std::int64_t piso(std::int64_t num, std::int64_t den) {
    std::int64_t q = num / den;
    if ((num % den != 0) && (num < 0)) --q;
    return q;
}
} // namespace

std::int64_t truncado(std::int64_t num, std::int64_t den) {
    return num / den;
}

std::int64_t redondeo_arriba(std::int64_t num, std::int64_t den) {
    // floor(num/den + 1/2) = floor((2 num + den) / (2 den))
    return piso(2 * num + den, 2 * den);
}

std::int64_t redondeo_par(std::int64_t num, std::int64_t den) {
    std::int64_t q = piso(num, den);
    std::int64_t r = num - q * den; // 0 <= r < den
    if (2 * r > den) return q + 1;
    if (2 * r < den) return q;
    // A tie: -25 / 10 has q = -3 and r = 5; -3 is odd, so the result is -2.
    return (q % 2 == 0) ? q : q + 1;
}

Puntos Puntos::de_real(double v) {
    return de_centesimas(static_cast<std::int64_t>(std::nearbyint(v * 100.0)));
}

std::int64_t Puntos::redondeo_par() const {
    return talix::redondeo_par(c_, 100);
}
std::int64_t Puntos::redondeo_arriba() const {
    return talix::redondeo_arriba(c_, 100);
}
std::int64_t Puntos::truncado() const {
    return talix::truncado(c_, 100);
}

std::string Puntos::texto() const {
    if (c_ % 100 == 0) return std::to_string(c_ / 100);
    std::int64_t a = c_ < 0 ? -c_ : c_;
    // 1995 hundredths give 200 tenths, shown as "20.0".
    std::int64_t decimas = (a + 5) / 10; // half away from zero
    std::string t = std::to_string(decimas / 10) + "." + std::to_string(decimas % 10);
    return c_ < 0 ? "-" + t : t;
}

} // namespace talix
