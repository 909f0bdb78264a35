#pragma once
// The learning roll of a spell list at the end of a development stage: a d100, typed or drawn,
// "00" standing for 100. The dialog closes only with a valid roll.
#include <cstdint>

#include "forms/common/forma_tirada_d100.h"

namespace talix {

class Programa;

class TTirada_lista : public Forma_tirada_d100 {
public:
    explicit TTirada_lista(Programa& programa);

    // Hand-over variable: the accepted roll 1..100.
    std::int16_t tirada_lista = 0;

    void FormActivate(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);
};

} // namespace talix
