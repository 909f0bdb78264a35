#pragma once
// The hand dialog: right-handed, left-handed or ambidextrous. The weapons step opens it while the
// character's hand has not been asked; "&Aceptar" is its only way out.
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TSelec_mano : public ui::Form {
public:
    explicit TSelec_mano(Programa& programa);

    ui::RadioGroup RadioGroup1{*this, "RadioGroup1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};

    void FormActivate(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);

private:
    Programa& programa_;
};

} // namespace talix
