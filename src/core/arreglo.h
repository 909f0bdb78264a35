#pragma once
// Arrays indexed over a fixed range (1..10 for the characteristics, 1..190 for the spell lists...),
// so that code keeps the game's own numbering. An index outside the range throws instead of
// reading or writing beside the array.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace talix {

template <typename T, int Desde, int Hasta> class Arreglo {
    static_assert(Hasta >= Desde);

public:
    static constexpr int desde = Desde;
    static constexpr int hasta = Hasta;
    static constexpr int cuantos = Hasta - Desde + 1;

    constexpr Arreglo() = default;
    // Every element, in index order. The count must fill the range exactly, so that a constant
    // table missing a row does not compile.
    constexpr Arreglo(std::initializer_list<T> valores) {
        if (valores.size() != static_cast<std::size_t>(cuantos))
            throw std::length_error("Arreglo: " + std::to_string(valores.size()) + " values for " +
                                    std::to_string(cuantos) + " places");
        std::size_t k = 0;
        for (const T& v : valores) datos_[k++] = v;
    }

    constexpr T& operator[](int i) { return datos_[pos(i)]; }
    constexpr const T& operator[](int i) const { return datos_[pos(i)]; }
    static constexpr bool en_rango(int i) { return i >= Desde && i <= Hasta; }

    constexpr auto begin() { return datos_.begin(); }
    constexpr auto end() { return datos_.end(); }
    constexpr auto begin() const { return datos_.begin(); }
    constexpr auto end() const { return datos_.end(); }
    void fill(const T& v) { datos_.fill(v); }

    bool operator==(const Arreglo&) const = default;

private:
    static constexpr std::size_t pos(int i) {
        if (!en_rango(i))
            throw std::out_of_range("Range check error: index " + std::to_string(i) + " outside " +
                                    std::to_string(Desde) + ".." + std::to_string(Hasta));
        return static_cast<std::size_t>(i - Desde);
    }
    std::array<T, cuantos> datos_{};
};

} // namespace talix
