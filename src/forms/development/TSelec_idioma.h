#pragma once
// The language picker of a first "Lingüística" rank: a language, whether to speak or to read and
// write it, and what the character has to learn it with, which multiplies the rank cost.
#include <cstdint>
#include <string>

#include "core/texto.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TSelec_idioma : public ui::Form {
public:
    explicit TSelec_idioma(Programa& programa);

    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::ListBox ListBox1{GroupBox1, "ListBox1"};
    ui::RadioGroup RadioGroup1{*this, "RadioGroup1"};
    ui::RadioGroup RadioGroup3{*this, "RadioGroup3"};
    ui::RadioGroup RadioGroup2{*this, "RadioGroup2"};
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label3{*this, "Label3"};
    ui::Label Label4{*this, "Label4"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over variables. While the dialog runs `idioma_elegido` is the bare language ('' none);
    // after "&Aceptar" the skill's name ("Hablar " or "Leer/escr. " and the language); '' after
    // "&Cancelar".
    Cadena<255> idioma_elegido;
    std::uint8_t coste_idioma = 0; // cost of each rank of that skill

    // The skill's name for the current choice; '' while no language is chosen.
    std::string obtener_nombre() const;
    // Sets coste_idioma for the current choice and returns its text ("6/*").
    std::string obtener_coste_multiplicado();

    void FormActivate(ui::Component* Sender);
    void ListBox1Click(ui::Component* Sender);
    void RadioGroup1Click(ui::Component* Sender);
    void RadioGroup2Click(ui::Component* Sender);
    void RadioGroup3Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);

private:
    Programa& programa_;
};

} // namespace talix
