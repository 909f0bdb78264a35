#pragma once
// The two principal characteristics of a character without a known profession. The race dialog
// opens it each time that profession is applied and reads the two choices afterwards.
#include <cstdint>

#include "core/arreglo.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TSelec_crc_ppals : public ui::Form {
public:
    explicit TSelec_crc_ppals(Programa& programa);

    // The box number is the characteristic index.
    ui::CheckBox CheckBox1{*this, "CheckBox1"}, CheckBox2{*this, "CheckBox2"}, CheckBox3{*this, "CheckBox3"},
        CheckBox4{*this, "CheckBox4"}, CheckBox5{*this, "CheckBox5"}, CheckBox6{*this, "CheckBox6"},
        CheckBox7{*this, "CheckBox7"}, CheckBox8{*this, "CheckBox8"}, CheckBox9{*this, "CheckBox9"},
        CheckBox10{*this, "CheckBox10"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over: the two characteristics chosen (1..10), -1 for none.
    std::int16_t crc_principal_1 = 0;
    std::int16_t crc_principal_2 = 0;

    ui::CheckBox& caja(int k) { return *cajas_[k]; }

    void FormActivate(ui::Component* Sender);
    void CheckBox1Click(ui::Component*) { marca(1); }
    void CheckBox2Click(ui::Component*) { marca(2); }
    void CheckBox3Click(ui::Component*) { marca(3); }
    void CheckBox4Click(ui::Component*) { marca(4); }
    void CheckBox5Click(ui::Component*) { marca(5); }
    void CheckBox6Click(ui::Component*) { marca(6); }
    void CheckBox7Click(ui::Component*) { marca(7); }
    void CheckBox8Click(ui::Component*) { marca(8); }
    void CheckBox9Click(ui::Component*) { marca(9); }
    void CheckBox10Click(ui::Component*) { marca(10); }
    // Once two are chosen, the other boxes cannot be ticked.
    void Apaga_todo();
    void enciende_todo();
    void BitBtn3Click(ui::Component* Sender);

private:
    // Box k was ticked or unticked.
    void marca(int k);
    // The woodland, high and fair elves cannot take Autodisciplina.
    bool autodisciplina_permitida() const;

    Programa& programa_;
    Arreglo<ui::CheckBox*, 1, 10> cajas_;
};

} // namespace talix
