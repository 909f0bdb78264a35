#pragma once
// The three more languages of the polyglot status, asked by the status roll: the player picks them
// from the list or types them, among the languages the character does not know yet. They join the
// known languages only when the background step is left forwards with that status kept.
#include <cstdint>

#include "core/arreglo.h"
#include "core/texto.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TSelec_idioma_poliglota : public ui::Form {
public:
    explicit TSelec_idioma_poliglota(Programa& programa);

    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::ListBox ListBox1{GroupBox1, "ListBox1"};
    ui::BitBtn BitBtn1{GroupBox1, "BitBtn1"};
    ui::GroupBox GroupBox2{*this, "GroupBox2"};
    ui::ListBox ListBox2{GroupBox2, "ListBox2"};
    ui::Label Label1{*this, "Label1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over variables. Out: the languages chosen, in the order chosen ('' = none), kept for
    // the whole background step; and whether the dialog was left with "&Cancelar". Own: the
    // languages still to choose.
    Arreglo<Cadena<30>, 1, 3> idiomas_poliglota;
    std::uint8_t idiomas_poliglota_restantes = 0;
    bool cancelado_poliglota = false;

    void FormActivate(ui::Component* Sender);
    // "&Seleccionar", also the double click of the language list.
    void BitBtn1Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender); // Aceptar
    void BitBtn2Click(ui::Component* Sender); // Cancelar

private:
    // "Falta(n) por seleccionar ..." for the languages still to choose.
    void escribe_restantes();

    Programa& programa_;
    // Entries of ListBox2 that the character knew when the dialog opened; the chosen ones follow.
    int num_conocidos_ = 0;
};

} // namespace talix
