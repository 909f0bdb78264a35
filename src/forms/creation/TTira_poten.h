#pragma once
// Potentials step of a new character: one d100 roll per characteristic, typed or drawn, turns each
// temporary value into its potential. "&Siguiente" stores the ten potentials and opens the
// languages step.
#include <string>

#include "core/arreglo.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TTira_poten : public ui::Form {
public:
    explicit TTira_poten(Programa& programa);

    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    // Headings: "Características", "Temporal", "Tirada", "Potencial".
    ui::Label Label1{GroupBox1, "Label1"}, Label2{GroupBox1, "Label2"}, Label21{GroupBox1, "Label21"},
        Label3{GroupBox1, "Label3"};
    // Characteristic names.
    ui::Label Label11{GroupBox1, "Label11"}, Label12{GroupBox1, "Label12"}, Label13{GroupBox1, "Label13"},
        Label14{GroupBox1, "Label14"}, Label15{GroupBox1, "Label15"}, Label16{GroupBox1, "Label16"},
        Label17{GroupBox1, "Label17"}, Label18{GroupBox1, "Label18"}, Label19{GroupBox1, "Label19"},
        Label20{GroupBox1, "Label20"};
    // Temporary values.
    ui::Label Label4{GroupBox1, "Label4"}, Label5{GroupBox1, "Label5"}, Label6{GroupBox1, "Label6"},
        Label7{GroupBox1, "Label7"}, Label8{GroupBox1, "Label8"}, Label9{GroupBox1, "Label9"},
        Label10{GroupBox1, "Label10"}, Label22{GroupBox1, "Label22"}, Label23{GroupBox1, "Label23"},
        Label24{GroupBox1, "Label24"};
    // Rolls.
    ui::MaskEdit MaskEdit1{GroupBox1, "MaskEdit1"}, MaskEdit2{GroupBox1, "MaskEdit2"},
        MaskEdit3{GroupBox1, "MaskEdit3"}, MaskEdit4{GroupBox1, "MaskEdit4"},
        MaskEdit5{GroupBox1, "MaskEdit5"}, MaskEdit6{GroupBox1, "MaskEdit6"},
        MaskEdit7{GroupBox1, "MaskEdit7"}, MaskEdit8{GroupBox1, "MaskEdit8"},
        MaskEdit9{GroupBox1, "MaskEdit9"}, MaskEdit10{GroupBox1, "MaskEdit10"};
    // Potentials.
    ui::Label Label25{GroupBox1, "Label25"}, Label26{GroupBox1, "Label26"}, Label27{GroupBox1, "Label27"},
        Label28{GroupBox1, "Label28"}, Label29{GroupBox1, "Label29"}, Label30{GroupBox1, "Label30"},
        Label31{GroupBox1, "Label31"}, Label32{GroupBox1, "Label32"}, Label33{GroupBox1, "Label33"},
        Label34{GroupBox1, "Label34"};

    ui::BitBtn BitBtn3{*this, "BitBtn3"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn1{*this, "BitBtn1"};

    // Hand-over: set when the dialog was left with "&Atras"; the race step clears it before opening
    // this one.
    bool atras_tira_poten = false;

    // The controls of characteristic i's row (1..10).
    struct Fila {
        ui::Label* nombre;
        ui::Label* temporal;
        ui::MaskEdit* tirada;
        ui::Label* potencial;
    };
    const Fila& fila(int i) const { return filas_[i]; }

    void FormActivate(ui::Component* Sender);
    void MaskEdit1Change(ui::Component*) { cambia_tirada(1); }
    void MaskEdit2Change(ui::Component*) { cambia_tirada(2); }
    void MaskEdit3Change(ui::Component*) { cambia_tirada(3); }
    void MaskEdit4Change(ui::Component*) { cambia_tirada(4); }
    void MaskEdit5Change(ui::Component*) { cambia_tirada(5); }
    void MaskEdit6Change(ui::Component*) { cambia_tirada(6); }
    void MaskEdit7Change(ui::Component*) { cambia_tirada(7); }
    void MaskEdit8Change(ui::Component*) { cambia_tirada(8); }
    void MaskEdit9Change(ui::Component*) { cambia_tirada(9); }
    void MaskEdit10Change(ui::Component*) { cambia_tirada(10); }
    void BitBtn3Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender);

    // Row i's roll changed: its potential label follows.
    void cambia_tirada(int i);

private:
    Programa& programa_;
    Arreglo<Fila, 1, 10> filas_;
};

} // namespace talix
