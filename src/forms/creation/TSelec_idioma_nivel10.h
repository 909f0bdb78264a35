#pragma once
// Languages step of a new character: as many known languages as the race allows, from a fixed list
// or typed. "&Siguiente" stores them in the language slots and opens the weapon-cost step.
#include <cstdint>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TSelec_idioma_nivel10 : public ui::Form {
public:
    explicit TSelec_idioma_nivel10(Programa& programa);

    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::ListBox ListBox1{GroupBox1, "ListBox1"};
    ui::BitBtn BitBtn1{GroupBox1, "BitBtn1"};
    ui::GroupBox GroupBox2{*this, "GroupBox2"};
    ui::ListBox ListBox2{GroupBox2, "ListBox2"};
    ui::BitBtn BitBtn4{GroupBox2, "BitBtn4"};
    ui::Label Label1{*this, "Label1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over: set when the dialog was left with "&Atras"; the potentials step clears it before
    // opening this one.
    bool atras_idioma_nivel10 = false;
    // Languages still to choose; never below 0.
    std::int16_t idiomas_por_elegir = 0;

    void FormActivate(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender);
    void BitBtn4Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);

    // "Falta por seleccionar 1 idioma", else "Faltan por seleccionar n idiomas".
    static std::string texto_contador(int por_elegir);

private:
    void muestra_contador();
    int num_idiomas() const;

    Programa& programa_;
};

} // namespace talix
