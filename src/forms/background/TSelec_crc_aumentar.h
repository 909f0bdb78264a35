#pragma once
// The characteristic picker of the background raises: one characteristic +2 or three +1, each row
// previewing its values and bonuses before and after the raise. It hands back the chosen indices;
// the opener applies the raise.
#include <cstdint>
#include <string>

#include "core/arreglo.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TSelec_crc_aumentar : public ui::Form {
public:
    explicit TSelec_crc_aumentar(Programa& programa);

    ui::GroupBox GroupBox2{*this, "GroupBox2"};
    // Headings.
    ui::Label Label1{GroupBox2, "Label1"}, Label2{GroupBox2, "Label2"}, Label3{GroupBox2, "Label3"},
        Label4{GroupBox2, "Label4"}, Label5{GroupBox2, "Label5"}, Label6{GroupBox2, "Label6"},
        Label7{GroupBox2, "Label7"}, Label8{GroupBox2, "Label8"}, Label9{GroupBox2, "Label9"},
        Label10{GroupBox2, "Label10"}, Label11{GroupBox2, "Label11"};
    // One box per characteristic, Co..In.
    ui::CheckBox CheckBox1{GroupBox2, "CheckBox1"}, CheckBox2{GroupBox2, "CheckBox2"},
        CheckBox3{GroupBox2, "CheckBox3"}, CheckBox4{GroupBox2, "CheckBox4"},
        CheckBox5{GroupBox2, "CheckBox5"}, CheckBox6{GroupBox2, "CheckBox6"},
        CheckBox7{GroupBox2, "CheckBox7"}, CheckBox8{GroupBox2, "CheckBox8"},
        CheckBox9{GroupBox2, "CheckBox9"}, CheckBox10{GroupBox2, "CheckBox10"};
    // Abbreviations.
    ui::Label Label12{GroupBox2, "Label12"}, Label13{GroupBox2, "Label13"}, Label14{GroupBox2, "Label14"},
        Label15{GroupBox2, "Label15"}, Label16{GroupBox2, "Label16"}, Label17{GroupBox2, "Label17"},
        Label18{GroupBox2, "Label18"}, Label19{GroupBox2, "Label19"}, Label20{GroupBox2, "Label20"},
        Label21{GroupBox2, "Label21"};
    // Temporary value and potential, each "now(after)".
    ui::Label Label22{GroupBox2, "Label22"}, Label23{GroupBox2, "Label23"}, Label24{GroupBox2, "Label24"},
        Label25{GroupBox2, "Label25"}, Label26{GroupBox2, "Label26"}, Label27{GroupBox2, "Label27"},
        Label28{GroupBox2, "Label28"}, Label29{GroupBox2, "Label29"}, Label30{GroupBox2, "Label30"},
        Label31{GroupBox2, "Label31"};
    ui::Label Label32{GroupBox2, "Label32"}, Label33{GroupBox2, "Label33"}, Label34{GroupBox2, "Label34"},
        Label35{GroupBox2, "Label35"}, Label36{GroupBox2, "Label36"}, Label37{GroupBox2, "Label37"},
        Label38{GroupBox2, "Label38"}, Label39{GroupBox2, "Label39"}, Label40{GroupBox2, "Label40"},
        Label41{GroupBox2, "Label41"};
    // Development points: only Co..Rz give them; the other five keep "XXXXXXXX".
    ui::Label Label42{GroupBox2, "Label42"}, Label43{GroupBox2, "Label43"}, Label44{GroupBox2, "Label44"},
        Label45{GroupBox2, "Label45"}, Label46{GroupBox2, "Label46"}, Label47{GroupBox2, "Label47"},
        Label48{GroupBox2, "Label48"}, Label49{GroupBox2, "Label49"}, Label50{GroupBox2, "Label50"},
        Label51{GroupBox2, "Label51"};
    // Normal, race, special and total bonuses.
    ui::Label Label52{GroupBox2, "Label52"}, Label53{GroupBox2, "Label53"}, Label54{GroupBox2, "Label54"},
        Label55{GroupBox2, "Label55"}, Label56{GroupBox2, "Label56"}, Label57{GroupBox2, "Label57"},
        Label58{GroupBox2, "Label58"}, Label59{GroupBox2, "Label59"}, Label60{GroupBox2, "Label60"},
        Label61{GroupBox2, "Label61"};
    ui::Label Label62{GroupBox2, "Label62"}, Label63{GroupBox2, "Label63"}, Label64{GroupBox2, "Label64"},
        Label65{GroupBox2, "Label65"}, Label66{GroupBox2, "Label66"}, Label67{GroupBox2, "Label67"},
        Label68{GroupBox2, "Label68"}, Label69{GroupBox2, "Label69"}, Label70{GroupBox2, "Label70"},
        Label71{GroupBox2, "Label71"};
    ui::Label Label72{GroupBox2, "Label72"}, Label73{GroupBox2, "Label73"}, Label74{GroupBox2, "Label74"},
        Label75{GroupBox2, "Label75"}, Label76{GroupBox2, "Label76"}, Label77{GroupBox2, "Label77"},
        Label78{GroupBox2, "Label78"}, Label79{GroupBox2, "Label79"}, Label80{GroupBox2, "Label80"},
        Label81{GroupBox2, "Label81"};
    ui::Label Label82{GroupBox2, "Label82"}, Label83{GroupBox2, "Label83"}, Label84{GroupBox2, "Label84"},
        Label85{GroupBox2, "Label85"}, Label86{GroupBox2, "Label86"}, Label87{GroupBox2, "Label87"},
        Label88{GroupBox2, "Label88"}, Label89{GroupBox2, "Label89"}, Label90{GroupBox2, "Label90"},
        Label91{GroupBox2, "Label91"};

    ui::BitBtn BitBtn1{*this, "BitBtn1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};

    // Hand-over variables. In: the raise, 2 (one characteristic) or 1 (three). Out: the chosen
    // indices 1..10 in ascending order, [1] = 0 when nothing was chosen; with a raise of 2 only [1]
    // is used.
    std::int16_t aumento_crc = 0;
    Arreglo<std::uint8_t, 1, 3> crc_elegidas;
    // Boxes ticked now.
    std::int16_t num_crc_marcadas = 0;

    // The controls of one characteristic's row.
    struct Fila {
        ui::CheckBox* caja;
        ui::Label* abreviatura;
        ui::Label* temporal;
        ui::Label* potencial;
        ui::Label* desarrollo;
        ui::Label* normal;
        ui::Label* raza;
        ui::Label* especial;
        ui::Label* total;
    };
    const Fila& fila(int i) const { return filas_[i]; }

    void FormActivate(ui::Component* Sender);
    // Shared by the ten boxes: the sender is the box just clicked.
    void CheckBox1Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender);

    // Every box whose temporary value can still rise (below 101) enabled, the others disabled.
    void enciende_check();
    // Every unticked box disabled.
    void apagar_check();

private:
    // Boxes to tick for the raise in force: three for +1, one for +2.
    int limite() const;
    void escribe_fila(int i);

    Programa& programa_;
    Arreglo<Fila, 1, 10> filas_;
};

} // namespace talix
