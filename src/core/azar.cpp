/*
 * Seeds the generator from the system clock and draws uniform whole numbers from it.
 */
#include "core/azar.h"

#include <chrono>

namespace talix {

void Azar::siembra_reloj() {
    siembra(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

int Azar::draw(int n) {
    // Below 1 the distribution's bounds would be reversed.
    if (n < 1) return 0;
    std::uniform_int_distribution<int> d(0, n - 1);
    return d(motor_);
}

} // namespace talix
