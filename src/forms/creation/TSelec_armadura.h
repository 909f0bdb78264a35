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
    ui::Label Label1{*this};
    ui::Label Label2{*this};
    ui::Label Label3{*this};
    ui::Label Label4{*this};
    ui::Label Label5{*this};
    ui::ListBox ListBox1{*this};
    // The five armour groups beside the list, and the headings of their cost and ranks.
    ui::Label Label6{*this};
    ui::Label Label7{*this};
    ui::Label Label8{*this};
    ui::Label Label9{*this};
    ui::Label Label10{*this};
    ui::Label Label11{*this};
    ui::Label Label12{*this};
    // Cost of a rank and ranks held, for the groups that have a skill.
    ui::Label coste_CB{*this};
    ui::Label coste_cr{*this};
    ui::Label coste_CM{*this};
    ui::Label coste_co{*this};
    ui::Label CB{*this};
    ui::Label CR{*this};
    ui::Label CM{*this};
    ui::Label CO{*this};
    ui::BitBtn BitBtn1{*this};
    ui::BitBtn BitBtn2{*this};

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
