#pragma once
// The hit-point roll of a "Desarrollo corporal" rank: a roll of the race's die, typed or drawn,
// with 3 more for a character who holds the general special ability that adds them.
#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TTirada_pv : public ui::Form {
public:
    explicit TTirada_pv(Programa& programa);

    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::Label Label1{GroupBox1, "Label1"};
    ui::MaskEdit MaskEdit7{GroupBox1, "MaskEdit7"};
    ui::Label Label2{GroupBox1, "Label2"};
    ui::BitBtn BitBtn1{GroupBox1, "BitBtn1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over variable: the accepted roll (with the 3 of the ability); 0 = cancelled.
    std::int16_t tirada_pv = 0;

    void FormActivate(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);

private:
    // The hit-point die of the character's race.
    int dado() const;

    Programa& programa_;
};

} // namespace talix
