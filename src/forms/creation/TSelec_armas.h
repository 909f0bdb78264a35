#pragma once
// The weapons step: the player picks weapons by category and, for one-handed weapons, the hand
// that wields each. "&Siguiente" turns the chosen lines into the character's weapons list and
// hands over to skill development for the adolescence stage.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/personaje.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

// A chosen-weapon line: the weapon name and its hand suffix (" der.", " izq." or none), blanks up
// to 23 characters (none when already that long), then the text of category `tipo` (1..6).
std::string linea_arma(std::string_view nombre, std::string_view sufijo, int tipo);
// The weapon a chosen line stands for: the name runs up to the first two blanks in a row, or up to
// and including the first "." (the hand suffix), whichever comes first; the category is read from
// the text at character 24 on ("De filo" 1 .. "Arrojadizas" 5, anything else 6); mark 0.
TArma arma_de_linea(std::string_view linea);

class TSelec_armas : public ui::Form {
public:
    explicit TSelec_armas(Programa& programa);

    ui::RadioGroup RadioGroup1{*this, "RadioGroup1"};
    // Cost of each category, beside its item.
    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::Label Label2{GroupBox1, "Label2"};
    ui::Label Label3{GroupBox1, "Label3"};
    ui::Label Label4{GroupBox1, "Label4"};
    ui::Label Label5{GroupBox1, "Label5"};
    ui::Label Label6{GroupBox1, "Label6"};
    ui::Label Label7{GroupBox1, "Label7"};
    ui::Label Label1{*this, "Label1"};
    ui::ListBox ListBox1{*this, "ListBox1"};
    ui::RadioGroup RadioGroup2{*this, "RadioGroup2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};
    ui::GroupBox GroupBox2{*this, "GroupBox2"};
    ui::ListBox ListBox2{GroupBox2, "ListBox2"};
    ui::BitBtn BitBtn4{GroupBox2, "BitBtn4"};
    ui::BitBtn BitBtn1{*this, "BitBtn1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};

    // Hand-over variables: the lines of the chosen box, and whether the step was left with
    // "&Atras" (the armour step clears it).
    std::int16_t num_armas = 0;
    bool atras_armas = false;

    // Caption of the skill-development dialog for the adolescence stage.
    static constexpr std::string_view titulo_desarrollo =
        "DESARROLLO DE LAS HABILIDADES DE LA ADOLESCENCIA  (NIVEL 0)";

    void FormActivate(ui::Component* Sender);
    void RadioGroup1Click(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);
    void BitBtn4Click(ui::Component* Sender);

    // Appends the weapon of one chosen line to the character's weapons list.
    void anade_arma_seleccionada(std::string_view linea);

private:
    // The skill-development hand-over; true when that dialog came back with "&Atras".
    bool abre_desarrollo();

    Programa& programa_;
};

} // namespace talix
