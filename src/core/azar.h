#pragma once
// The program's one pseudo-random generator, seeded once from the clock at start-up.
#include <cstdint>
#include <random>

namespace talix {

class Azar {
public:
    virtual ~Azar() = default;
    void siembra(std::uint64_t semilla) { motor_.seed(semilla); }
    void siembra_reloj();
    // A uniform whole number 0..n-1 (0 when n < 1).
    virtual int draw(int n);

private:
    std::mt19937_64 motor_{1};
};

} // namespace talix
