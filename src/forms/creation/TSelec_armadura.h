#pragma once
// The armour-type step: the player picks the armour type (1..20) the character develops, seeing
// each type's penalties and, for the four armour groups, what a rank costs and the ranks held.
// "&Siguiente" asks the hand again and opens the weapons step; "&Atras" puts back the type it
// found.
#include <cstdint>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

// Row `tipo` (1..20) of the armour list: the type number in 4 characters, then the least and
// greatest manoeuvre penalty, the missile penalty and the quickness penalty in 10, 10, 9 and 10.
std::string linea_armadura(int tipo);

class TSelec_armadura : public ui::Form {
public:
    explicit TSelec_armadura(Programa& programa);

    // Column headings of the list.
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label3{*this, "Label3"};
    ui::Label Label4{*this, "Label4"};
    ui::Label Label5{*this, "Label5"};
    ui::ListBox ListBox1{*this, "ListBox1"};
    // The five armour groups beside the list, and the headings of their cost and ranks.
    ui::Label Label6{*this, "Label6"};
    ui::Label Label7{*this, "Label7"};
    ui::Label Label8{*this, "Label8"};
    ui::Label Label9{*this, "Label9"};
    ui::Label Label10{*this, "Label10"};
    ui::Label Label11{*this, "Label11"};
    ui::Label Label12{*this, "Label12"};
    // Cost of a rank and ranks held, for the groups that have a skill.
    ui::Label coste_CB{*this, "coste_CB"};
    ui::Label coste_cr{*this, "coste_cr"};
    ui::Label coste_CM{*this, "coste_CM"};
    ui::Label coste_co{*this, "coste_co"};
    ui::Label CB{*this, "CB"};
    ui::Label CR{*this, "CR"};
    ui::Label CM{*this, "CM"};
    ui::Label CO{*this, "CO"};
    ui::BitBtn BitBtn1{*this, "BitBtn1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};

    // Hand-over variables: the type found on activation, and whether the step was left with
    // "&Atras" (its opener clears it).
    std::int16_t armadura_previa = 0;
    bool atras_armadura = false;

    void FormActivate(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);

private:
    Programa& programa_;
};

} // namespace talix
