#pragma once
// The characteristics editor: temporary value, potential and special bonus of the ten
// characteristics, with a live preview of the normal bonus, the development points and the total.
// "&Aceptar" stores what the rows show; "&Cancelar" stores nothing. The main window recomputes the
// derived values afterwards.
#include <string>
#include <string_view>

#include "core/arreglo.h"
#include "core/opciones.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

// The texts the rows show. Each keeps the width the columns were laid out for.
// The value, with one leading blank below 100 (" 85", "100").
std::string formato_valor(int v);
// Development points of value v: no decimals when whole, else one; padded to three characters.
std::string formato_puntos_desarrollo(int v, const opciones_reglas& opciones);
// Normal bonus of value v, with one leading blank for 0..9.
std::string formato_bonif_normal(int v, const opciones_reglas& opciones);
// A bonus right-aligned in three characters ("-20", " -5", "  5", " 50"); wider ones whole.
std::string formato_bonif(int b);
// A total right-aligned in four characters; below -99 with no blank, from 100 up with one.
std::string formato_total(int t);
// Raises `rechazado` (never lowers it) when the temporary value is above the potential; blanks
// are dropped and a text that is not a number counts as 0.
void comprueba_temporal(std::string_view temporal, std::string_view potencial, bool& rechazado);

class TModifica_crc : public ui::Form {
public:
    explicit TModifica_crc(Programa& programa);

    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    // Headers.
    ui::Label Label21{GroupBox1, "Label21"};
    ui::Label Label22{GroupBox1, "Label22"};
    ui::Label Label33{GroupBox1, "Label33"};
    ui::Label Label1{GroupBox1, "Label1"};
    ui::Label Label38{GroupBox1, "Label38"};
    ui::Label Label36{GroupBox1, "Label36"};
    ui::Label Label40{GroupBox1, "Label40"};
    ui::Label Label35{GroupBox1, "Label35"};
    ui::Label Label37{GroupBox1, "Label37"};
    ui::Label Label2{GroupBox1, "Label2"};
    ui::Label Label39{GroupBox1, "Label39"};
    // Names and abbreviations.
    ui::Label Label11{GroupBox1, "Label11"}, Label12{GroupBox1, "Label12"}, Label13{GroupBox1, "Label13"},
        Label14{GroupBox1, "Label14"}, Label15{GroupBox1, "Label15"}, Label16{GroupBox1, "Label16"},
        Label17{GroupBox1, "Label17"}, Label18{GroupBox1, "Label18"}, Label19{GroupBox1, "Label19"},
        Label20{GroupBox1, "Label20"};
    ui::Label Label23{GroupBox1, "Label23"}, Label24{GroupBox1, "Label24"}, Label25{GroupBox1, "Label25"},
        Label26{GroupBox1, "Label26"}, Label27{GroupBox1, "Label27"}, Label28{GroupBox1, "Label28"},
        Label29{GroupBox1, "Label29"}, Label30{GroupBox1, "Label30"}, Label31{GroupBox1, "Label31"},
        Label32{GroupBox1, "Label32"};
    // Temporary and potential edits.
    ui::MaskEdit MaskEdit1{GroupBox1, "MaskEdit1"}, MaskEdit2{GroupBox1, "MaskEdit2"},
        MaskEdit3{GroupBox1, "MaskEdit3"}, MaskEdit4{GroupBox1, "MaskEdit4"},
        MaskEdit5{GroupBox1, "MaskEdit5"}, MaskEdit6{GroupBox1, "MaskEdit6"},
        MaskEdit7{GroupBox1, "MaskEdit7"}, MaskEdit8{GroupBox1, "MaskEdit8"},
        MaskEdit9{GroupBox1, "MaskEdit9"}, MaskEdit10{GroupBox1, "MaskEdit10"};
    ui::MaskEdit MaskEdit11{GroupBox1, "MaskEdit11"}, MaskEdit12{GroupBox1, "MaskEdit12"},
        MaskEdit13{GroupBox1, "MaskEdit13"}, MaskEdit14{GroupBox1, "MaskEdit14"},
        MaskEdit15{GroupBox1, "MaskEdit15"}, MaskEdit16{GroupBox1, "MaskEdit16"},
        MaskEdit17{GroupBox1, "MaskEdit17"}, MaskEdit18{GroupBox1, "MaskEdit18"},
        MaskEdit19{GroupBox1, "MaskEdit19"}, MaskEdit20{GroupBox1, "MaskEdit20"};
    // Development points (only the first five characteristics give them; 57..61 keep "XXX").
    ui::Label Label52{GroupBox1, "Label52"}, Label53{GroupBox1, "Label53"}, Label54{GroupBox1, "Label54"},
        Label55{GroupBox1, "Label55"}, Label56{GroupBox1, "Label56"}, Label57{GroupBox1, "Label57"},
        Label58{GroupBox1, "Label58"}, Label59{GroupBox1, "Label59"}, Label60{GroupBox1, "Label60"},
        Label61{GroupBox1, "Label61"};
    // Normal and race bonuses.
    ui::Label Label62{GroupBox1, "Label62"}, Label63{GroupBox1, "Label63"}, Label64{GroupBox1, "Label64"},
        Label65{GroupBox1, "Label65"}, Label66{GroupBox1, "Label66"}, Label67{GroupBox1, "Label67"},
        Label68{GroupBox1, "Label68"}, Label69{GroupBox1, "Label69"}, Label70{GroupBox1, "Label70"},
        Label71{GroupBox1, "Label71"};
    ui::Label Label72{GroupBox1, "Label72"}, Label73{GroupBox1, "Label73"}, Label74{GroupBox1, "Label74"},
        Label75{GroupBox1, "Label75"}, Label76{GroupBox1, "Label76"}, Label77{GroupBox1, "Label77"},
        Label78{GroupBox1, "Label78"}, Label79{GroupBox1, "Label79"}, Label80{GroupBox1, "Label80"},
        Label81{GroupBox1, "Label81"};
    // Special bonus edits.
    ui::MaskEdit MaskEdit21{GroupBox1, "MaskEdit21"}, MaskEdit22{GroupBox1, "MaskEdit22"},
        MaskEdit23{GroupBox1, "MaskEdit23"}, MaskEdit24{GroupBox1, "MaskEdit24"},
        MaskEdit25{GroupBox1, "MaskEdit25"}, MaskEdit26{GroupBox1, "MaskEdit26"},
        MaskEdit27{GroupBox1, "MaskEdit27"}, MaskEdit28{GroupBox1, "MaskEdit28"},
        MaskEdit29{GroupBox1, "MaskEdit29"}, MaskEdit30{GroupBox1, "MaskEdit30"};
    // Totals.
    ui::Label Label92{GroupBox1, "Label92"}, Label93{GroupBox1, "Label93"}, Label94{GroupBox1, "Label94"},
        Label95{GroupBox1, "Label95"}, Label96{GroupBox1, "Label96"}, Label97{GroupBox1, "Label97"},
        Label98{GroupBox1, "Label98"}, Label99{GroupBox1, "Label99"}, Label100{GroupBox1, "Label100"},
        Label101{GroupBox1, "Label101"};

    ui::BitBtn BitBtn1{*this, "BitBtn1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};

    // The controls of one characteristic's row.
    struct Fila {
        ui::Label* nombre;
        ui::Label* abreviatura;
        ui::MaskEdit* temporal;
        ui::MaskEdit* potencial;
        ui::Label* desarrollo; // rows 6..10: the "XXX" cell, never written
        ui::Label* normal;
        ui::Label* raza;
        ui::MaskEdit* especial;
        ui::Label* total;
    };
    const Fila& fila(int i) const { return filas_[i]; }

    void FormActivate(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);

    // Temporary value of row i changed: previews its bonus and development points, then its total.
    void cambia_temporal(int i);
    // Special bonus of row i changed: its total, or the stored bonus back when it is 100 or more.
    void cambia_especial(int i);

    void MaskEdit1Change(ui::Component*) { cambia_temporal(1); }
    void MaskEdit2Change(ui::Component*) { cambia_temporal(2); }
    void MaskEdit3Change(ui::Component*) { cambia_temporal(3); }
    void MaskEdit4Change(ui::Component*) { cambia_temporal(4); }
    void MaskEdit5Change(ui::Component*) { cambia_temporal(5); }
    void MaskEdit6Change(ui::Component*) { cambia_temporal(6); }
    void MaskEdit7Change(ui::Component*) { cambia_temporal(7); }
    void MaskEdit8Change(ui::Component*) { cambia_temporal(8); }
    void MaskEdit9Change(ui::Component*) { cambia_temporal(9); }
    void MaskEdit10Change(ui::Component*) { cambia_temporal(10); }
    void MaskEdit21Change(ui::Component*) { cambia_especial(1); }
    void MaskEdit22Change(ui::Component*) { cambia_especial(2); }
    void MaskEdit23Change(ui::Component*) { cambia_especial(3); }
    void MaskEdit24Change(ui::Component*) { cambia_especial(4); }
    void MaskEdit25Change(ui::Component*) { cambia_especial(5); }
    void MaskEdit26Change(ui::Component*) { cambia_especial(6); }
    void MaskEdit27Change(ui::Component*) { cambia_especial(7); }
    void MaskEdit28Change(ui::Component*) { cambia_especial(8); }
    void MaskEdit29Change(ui::Component*) { cambia_especial(9); }
    void MaskEdit30Change(ui::Component*) { cambia_especial(10); }

private:
    const opciones_reglas& opciones() const;

    Programa& programa_;
    Arreglo<Fila, 1, 10> filas_;
};

} // namespace talix
