#pragma once
// A d100 roll typed in a two-digit edit or drawn for it: "00" stands for 100, so that two digits
// cover 1..100.
#include <string>
#include <string_view>

namespace talix {

class Azar;

// A uniform draw 0..99 written with two digits ("00" .. "99"), "00" standing for 100: uniform over
// 1..100.
std::string tirada_aleatoria(Azar& azar);

// The roll an edit text stands for, as the table dialogs read it on every change. A text that is
// not a number has none (roll 0); "00" is 100.
struct Tirada_texto {
    int tirada = 0;
    bool numero = false;
};
Tirada_texto lee_tirada(std::string_view texto);

// The roll an edit text stands for, as the roll entries read it when accepted: "00" is 100, a
// number 1..100 is itself. Anything else has no roll (0) and the refusal to show.
struct Tirada_aceptada {
    int tirada = 0;
    const char* error = nullptr;
};
Tirada_aceptada acepta_tirada(std::string_view texto);

// The rolls of the ten characteristic rows (potentials, gains) are written and read otherwise:
// a uniform draw 1..100 as two digits, "00" for 100.
std::string tirada_aleatoria_crc(Azar& azar);
// The row's roll text as read on every change: "0" followed by its non-blank characters, a typed
// "00" becoming "100"; "0" when there is no roll.
std::string texto_tirada_crc(std::string_view tirada);

} // namespace talix
