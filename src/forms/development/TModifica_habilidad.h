#pragma once
// The edit-one-skill dialog of the skill modification: every field of one skill line (name, the
// two costs, the ranks before and after the stage and the three bonuses) is overwritten straight
// in the node handed to `inicio`. The opener takes a snapshot first, so that its own "&Cancelar"
// can undo what "&Aceptar" here wrote.
#include <cstdint>
#include <string>

#include "core/personaje.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TModifica_habilidad : public ui::Form {
public:
    explicit TModifica_habilidad(Programa& programa);

    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    // Field labels, one per row.
    ui::Label Label1{GroupBox1, "Label1"};
    ui::Label Label2{GroupBox1, "Label2"};
    ui::Label Label3{GroupBox1, "Label3"};
    ui::Label Label4{GroupBox1, "Label4"};
    ui::Label Label5{GroupBox1, "Label5"};
    ui::Label Label6{GroupBox1, "Label6"};
    ui::Label Label7{GroupBox1, "Label7"};
    ui::Label Label8{GroupBox1, "Label8"};
    ui::Edit edit1{GroupBox1, "edit1"};             // name
    ui::MaskEdit MaskEdit1{GroupBox1, "MaskEdit1"}; // first cost
    ui::MaskEdit MaskEdit2{GroupBox1,
                           "MaskEdit2"}; // second cost: a whole number, or "*" for any number of ranks
    ui::MaskEdit MaskEdit3{GroupBox1, "MaskEdit3"}; // ranks at the start of the stage
    ui::MaskEdit MaskEdit4{GroupBox1, "MaskEdit4"}; // ranks now
    ui::MaskEdit MaskEdit5{GroupBox1, "MaskEdit5"}; // item bonus
    ui::MaskEdit MaskEdit6{GroupBox1, "MaskEdit6"}; // special bonus 1
    ui::MaskEdit MaskEdit7{GroupBox1, "MaskEdit7"}; // special bonus 2
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over: the node being edited, set by `inicio`; the node itself is the result.
    THabilidad* habilidad_editada = nullptr;

    // Takes the node to edit and fills the fields from it (each write checks the stored value as
    // a typed one). Called before ShowModal.
    void inicio(THabilidad* node);
    void inicio(THabilidad& node) { inicio(&node); }

    void FormActivate(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender); // "&Cancelar"
    void BitBtn3Click(ui::Component* Sender); // "&Aceptar"
    void MaskEdit1Change(ui::Component* Sender);
    void MaskEdit2Change(ui::Component* Sender);
    void MaskEdit3Change(ui::Component* Sender);
    void MaskEdit4Change(ui::Component* Sender);
    // Shared by the item bonus and the first special bonus.
    void MaskEdit5Change(ui::Component* Sender);
    void MaskEdit7Change(ui::Component* Sender);

private:
    // The rank fields of the spell-list kinds hold at most 20.
    void comprueba_rangos(ui::MaskEdit& campo, int guardado);
    // Asks a list for a spell-list line that is learning none; -1 when the picker is cancelled.
    int elige_lista();

    Programa& programa_;
};

} // namespace talix
