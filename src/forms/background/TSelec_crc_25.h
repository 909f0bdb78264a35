#pragma once
// The characteristic of a +25 ability: one of the five physical or the five mental
// characteristics. The opener reads the chosen item of RadioGroup1 after the dialog closes.
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TSelec_crc_25 : public ui::Form {
public:
    explicit TSelec_crc_25(Programa& programa);

    ui::RadioGroup RadioGroup1{*this, "RadioGroup1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over variables. In: true offers the physical characteristics, false the mental ones.
    // Out: true after "&Cancelar", false after "&Aceptar".
    bool crc_fisicas = false;
    bool cancelado_crc_25 = false;

    void FormActivate(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);
};

} // namespace talix
