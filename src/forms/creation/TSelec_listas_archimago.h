#pragma once
// The archmage's step of the creation chain: up to six lists from the realms' open and closed
// lists and from the other professions' lists. Its list-type boxes keep their ticks from one
// opening to the next. "&Siguiente" goes on to the base lists.
#include <cstdint>

#include "forms/creation/listas_creacion.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TSelec_listas_archimago : public ui::Form {
public:
    explicit TSelec_listas_archimago(Programa& programa);

    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::CheckBox CheckBox1{GroupBox1, "CheckBox1"};
    ui::CheckBox CheckBox2{GroupBox1, "CheckBox2"};
    ui::CheckBox CheckBox3{GroupBox1, "CheckBox3"};
    ui::CheckBox CheckBox4{GroupBox1, "CheckBox4"};
    ui::CheckBox CheckBox5{GroupBox1, "CheckBox5"};
    ui::CheckBox CheckBox6{GroupBox1, "CheckBox6"};
    ui::CheckBox CheckBox7{GroupBox1, "CheckBox7"};
    ui::GroupBox GroupBox2{*this, "GroupBox2"};
    ui::ListBox ListBox2{GroupBox2, "ListBox2"};
    ui::BitBtn BitBtn3{GroupBox2, "BitBtn3"};
    ui::GroupBox GroupBox3{*this, "GroupBox3"};
    ui::ListBox ListBox1{GroupBox3, "ListBox1"};
    ui::GroupBox GroupBox4{*this, "GroupBox4"};
    ui::ListBox ListBox3{GroupBox4, "ListBox3"};
    ui::BitBtn BitBtn4{GroupBox4, "BitBtn4"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn1{*this, "BitBtn1"};

    // Hand-over: lines of the chosen box, and the back flag (cleared by the opener).
    std::uint8_t num_listas_archimago = 0;
    bool atras_listas_archimago = false;

    void FormActivate(ui::Component* Sender);
    void CheckBox1Click(ui::Component* Sender);
    void ListBox2Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);
    void BitBtn4Click(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);

private:
    Programa& programa_;
    Controles_listas controles_ = controles_listas(*this);
};

} // namespace talix
