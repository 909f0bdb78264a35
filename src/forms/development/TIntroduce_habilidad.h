#pragma once
// The insert-skill picker of skill development: the player picks a skill type, then a skill of
// that type (for weapons a weapon type, a weapon and the hand), and sees its name and cost. The
// answer is left in the hand-over variables; the opener ignores the other two while
// `habilidad_introducida` is 0.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/texto.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

// The weapon names the picker offers for weapon category `tipo` (1..6), the same names the weapons
// step offers; empty outside 1..6.
std::span<const std::string_view> armas_insertar(int tipo);

class TIntroduce_habilidad : public ui::Form {
public:
    explicit TIntroduce_habilidad(Programa& programa);

    ui::RadioGroup RadioGroup1{*this, "RadioGroup1"};
    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::ListBox ListBox1{GroupBox1, "ListBox1"};
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label3{*this, "Label3"};
    ui::Label Label4{*this, "Label4"};
    ui::RadioGroup RadioGroup2{*this, "RadioGroup2"};
    ui::GroupBox GroupBox2{*this, "GroupBox2"};
    ui::ComboBox ComboBox1{GroupBox2, "ComboBox1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over variables.
    std::uint8_t habilidad_introducida = 0;   // kind 1..237; 0 = nothing chosen or cancelled
    std::uint8_t tipo_arma_introducida = 0;   // 1..6 for the weapon kinds 92..97, else 0
    Cadena<255> nombre_habilidad_introducida; // the kind's name, or a weapon name with its hand

    void FormActivate(ui::Component* Sender);
    void RadioGroup1Click(ui::Component* Sender);
    void ComboBox1Change(ui::Component* Sender);
    // Also the hand group's click handler.
    void ListBox1Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);

private:
    // Selects the character's hand in the hand group (right, left, or none for any other value).
    void selecciona_mano();

    Programa& programa_;
};

} // namespace talix
