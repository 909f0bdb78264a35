#pragma once
// Development and power points: values with fractions held exactly, in hundredths, so that
// 1.9 + 1.2 + 0.4 is 3.5 and rounds half to even to 4.
#include <compare>
#include <cstdint>
#include <string>

namespace talix {

class Puntos {
public:
    constexpr Puntos() = default;
    constexpr Puntos(int entero) : c_(static_cast<std::int64_t>(entero) * 100) {}
    static constexpr Puntos de_centesimas(std::int64_t c) {
        Puntos p;
        p.c_ = c;
        return p;
    }
    // The nearest hundredth of a real (halves to even): for values read from files.
    static Puntos de_real(double v);

    constexpr std::int64_t centesimas() const { return c_; }
    double real() const { return static_cast<double>(c_) / 100.0; }

    // Rounding to a whole number.
    std::int64_t redondeo_par() const;    // halves to the even neighbour
    std::int64_t redondeo_arriba() const; // halves up (towards +infinity)
    std::int64_t truncado() const;        // towards zero

    // "12" when whole, else one decimal ("16.8"), the decimal sign always "."; the hundredths
    // are rounded half away from zero for the one decimal shown.
    std::string texto() const;

    constexpr Puntos& operator+=(Puntos o) {
        c_ += o.c_;
        return *this;
    }
    constexpr Puntos& operator-=(Puntos o) {
        c_ -= o.c_;
        return *this;
    }
    friend constexpr Puntos operator+(Puntos a, Puntos b) { return a += b; }
    friend constexpr Puntos operator-(Puntos a, Puntos b) { return a -= b; }
    friend constexpr Puntos operator-(Puntos a) { return de_centesimas(-a.c_); }
    friend constexpr Puntos operator*(Puntos a, std::int64_t k) { return de_centesimas(a.c_ * k); }
    friend constexpr Puntos operator*(std::int64_t k, Puntos a) { return de_centesimas(a.c_ * k); }
    friend constexpr auto operator<=>(Puntos, Puntos) = default;
    friend constexpr bool operator==(Puntos, Puntos) = default;

private:
    std::int64_t c_ = 0;
};

// Rounding of an exact fraction num/den (den > 0) to a whole number.
std::int64_t redondeo_par(std::int64_t num, std::int64_t den);
std::int64_t redondeo_arriba(std::int64_t num, std::int64_t den);
std::int64_t truncado(std::int64_t num, std::int64_t den);

} // namespace talix
