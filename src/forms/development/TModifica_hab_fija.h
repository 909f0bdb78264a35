#pragma once
// The fixed bonus lines editor: the item bonus and the first special bonus of the eight lines, with
// a live preview of each line's total. "&Aceptar" stores the two columns; "&Cancelar" nothing.
#include <string>

#include "core/arreglo.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TModifica_hab_fija : public ui::Form {
public:
    explicit TModifica_hab_fija(Programa& programa);

    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    // Headers.
    ui::Label Label49{GroupBox1, "Label49"};
    ui::Label Label50{GroupBox1, "Label50"};
    ui::Label Label51{GroupBox1, "Label51"};
    ui::Label Label52{GroupBox1, "Label52"};
    ui::Label Label53{GroupBox1, "Label53"};
    ui::Label Label54{GroupBox1, "Label54"};
    ui::Label Label55{GroupBox1, "Label55"};
    // Line names and characteristic abbreviations.
    ui::Label Label1{GroupBox1, "Label1"}, Label2{GroupBox1, "Label2"}, Label3{GroupBox1, "Label3"},
        Label4{GroupBox1, "Label4"}, Label5{GroupBox1, "Label5"}, Label6{GroupBox1, "Label6"},
        Label7{GroupBox1, "Label7"}, Label8{GroupBox1, "Label8"};
    ui::Label Label9{GroupBox1, "Label9"}, Label10{GroupBox1, "Label10"}, Label11{GroupBox1, "Label11"},
        Label12{GroupBox1, "Label12"}, Label13{GroupBox1, "Label13"}, Label14{GroupBox1, "Label14"},
        Label15{GroupBox1, "Label15"}, Label16{GroupBox1, "Label16"};
    // Characteristic and profession bonuses.
    ui::Label Label17{GroupBox1, "Label17"}, Label18{GroupBox1, "Label18"}, Label19{GroupBox1, "Label19"},
        Label20{GroupBox1, "Label20"}, Label21{GroupBox1, "Label21"}, Label22{GroupBox1, "Label22"},
        Label23{GroupBox1, "Label23"}, Label24{GroupBox1, "Label24"};
    ui::Label Label33{GroupBox1, "Label33"}, Label34{GroupBox1, "Label34"}, Label35{GroupBox1, "Label35"},
        Label36{GroupBox1, "Label36"}, Label37{GroupBox1, "Label37"}, Label38{GroupBox1, "Label38"},
        Label39{GroupBox1, "Label39"}, Label40{GroupBox1, "Label40"};
    // Item bonus edits (the defensive line's, MaskEdit22, cannot be typed) and first special edits.
    ui::MaskEdit MaskEdit21{GroupBox1, "MaskEdit21"}, MaskEdit22{GroupBox1, "MaskEdit22"},
        MaskEdit23{GroupBox1, "MaskEdit23"}, MaskEdit24{GroupBox1, "MaskEdit24"},
        MaskEdit25{GroupBox1, "MaskEdit25"}, MaskEdit26{GroupBox1, "MaskEdit26"},
        MaskEdit27{GroupBox1, "MaskEdit27"}, MaskEdit28{GroupBox1, "MaskEdit28"};
    ui::MaskEdit MaskEdit1{GroupBox1, "MaskEdit1"}, MaskEdit2{GroupBox1, "MaskEdit2"},
        MaskEdit3{GroupBox1, "MaskEdit3"}, MaskEdit4{GroupBox1, "MaskEdit4"},
        MaskEdit5{GroupBox1, "MaskEdit5"}, MaskEdit6{GroupBox1, "MaskEdit6"},
        MaskEdit7{GroupBox1, "MaskEdit7"}, MaskEdit8{GroupBox1, "MaskEdit8"};
    // Second special bonuses and totals.
    ui::Label Label41{GroupBox1, "Label41"}, Label42{GroupBox1, "Label42"}, Label43{GroupBox1, "Label43"},
        Label44{GroupBox1, "Label44"}, Label45{GroupBox1, "Label45"}, Label46{GroupBox1, "Label46"},
        Label47{GroupBox1, "Label47"}, Label48{GroupBox1, "Label48"};
    ui::Label Label25{GroupBox1, "Label25"}, Label26{GroupBox1, "Label26"}, Label27{GroupBox1, "Label27"},
        Label28{GroupBox1, "Label28"}, Label29{GroupBox1, "Label29"}, Label30{GroupBox1, "Label30"},
        Label31{GroupBox1, "Label31"}, Label32{GroupBox1, "Label32"};

    ui::BitBtn BitBtn1{*this, "BitBtn1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};

    // The controls of one fixed line.
    struct Linea {
        ui::Label* nombre;
        ui::Label* abreviatura;
        ui::Label* caracteristica;
        ui::Label* profesion;
        ui::MaskEdit* objeto;
        ui::MaskEdit* especial1;
        ui::Label* especial2;
        ui::Label* total;
    };
    const Linea& linea(int k) const { return lineas_[k]; }

    void FormActivate(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);

    // The total of line `linea` from its values and the two edited texts. The edited value (the
    // item's when `objeto_editado`, else the first special's) must stay below 100 when the player
    // typed it: then `rechazado` is raised, the edited text becomes the stored bonus, and the total
    // is that of the stored bonus. A value the dialog wrote itself is shown as it is.
    std::string cambia_maskedit(int linea, int C, int P, int E2, std::string& objeto, std::string& especial1,
                                bool objeto_editado, bool& rechazado);
    // One of the two edits of line k changed.
    void cambia_linea(int k, bool objeto_editado);

    void MaskEdit21Change(ui::Component*) { cambia_linea(1, true); }
    void MaskEdit22Change(ui::Component*) { cambia_linea(2, true); }
    void MaskEdit23Change(ui::Component*) { cambia_linea(3, true); }
    void MaskEdit24Change(ui::Component*) { cambia_linea(4, true); }
    void MaskEdit25Change(ui::Component*) { cambia_linea(5, true); }
    void MaskEdit26Change(ui::Component*) { cambia_linea(6, true); }
    void MaskEdit27Change(ui::Component*) { cambia_linea(7, true); }
    void MaskEdit28Change(ui::Component*) { cambia_linea(8, true); }
    void MaskEdit1Change(ui::Component*) { cambia_linea(1, false); }
    void MaskEdit2Change(ui::Component*) { cambia_linea(2, false); }
    void MaskEdit3Change(ui::Component*) { cambia_linea(3, false); }
    void MaskEdit4Change(ui::Component*) { cambia_linea(4, false); }
    void MaskEdit5Change(ui::Component*) { cambia_linea(5, false); }
    void MaskEdit6Change(ui::Component*) { cambia_linea(6, false); }
    void MaskEdit7Change(ui::Component*) { cambia_linea(7, false); }
    void MaskEdit8Change(ui::Component*) { cambia_linea(8, false); }

private:
    // Writes a text of the dialog's own into an edit (its handler runs without judging it).
    void escribe(ui::MaskEdit& e, const std::string& texto);

    Programa& programa_;
    Arreglo<Linea, 1, 8> lineas_;
    bool escribiendo_ = false;
};

} // namespace talix
