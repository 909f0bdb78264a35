#pragma once
// The realm roll of two general special abilities: a d100, typed or drawn, "00" standing for 100.
// The dialog closes only with a valid roll.
#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TTirada_reino : public ui::Form {
public:
    explicit TTirada_reino(Programa& programa);

    ui::GroupBox GroupBox1{*this};
    ui::Label Label1{GroupBox1};
    ui::MaskEdit MaskEdit7{GroupBox1};
    ui::BitBtn BitBtn1{GroupBox1};
    ui::BitBtn BitBtn3{*this};

    // Hand-over variable: the accepted roll 1..100.
    std::uint8_t tirada_reino = 0;

    void FormActivate(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);

private:
    Programa& programa_;
};

} // namespace talix
