#pragma once
// Second step of a new character: the ten values are dragged onto the ten characteristics, and
// race, profession and realm are chosen, with bonuses, development points and power points shown
// as they follow. "&Siguiente" commits the characteristics block, race, profession, realm and the
// points, and opens the potentials step.
#include <array>
#include <cstdint>

#include "core/arreglo.h"
#include "core/opciones.h"
#include "core/puntos.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

// 1 where the profession (0..27) is open to the race (code 0..31).
extern const Arreglo<Arreglo<std::uint8_t, 0, 27>, 0, 31> profesion_permitida;
// The two principal characteristics of each profession; (0, 0): the player picks them.
extern const Arreglo<std::array<std::uint8_t, 2>, 0, 27> tabla_crc_principales;
// The realm of each profession; 0: the player ticks one.
extern const Arreglo<std::int16_t, 0, 27> reino_profesion;

class TSelec_raza_prof_reino : public ui::Form {
public:
    explicit TSelec_raza_prof_reino(Programa& programa);

    // The pool of values to deal.
    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::Label Label1{GroupBox1, "Label1"}, Label2{GroupBox1, "Label2"}, Label3{GroupBox1, "Label3"},
        Label4{GroupBox1, "Label4"}, Label5{GroupBox1, "Label5"}, Label6{GroupBox1, "Label6"},
        Label7{GroupBox1, "Label7"}, Label8{GroupBox1, "Label8"}, Label9{GroupBox1, "Label9"},
        Label10{GroupBox1, "Label10"};

    // Column headings.
    ui::Label Label21{*this, "Label21"}, Label22{*this, "Label22"}, Label33{*this, "Label33"},
        Label38{*this, "Label38"}, Label36{*this, "Label36"}, Label40{*this, "Label40"},
        Label35{*this, "Label35"}, Label37{*this, "Label37"}, Label39{*this, "Label39"};
    // The rows: names, abbreviations, values, development points, normal, race and total bonuses.
    ui::Label Label11{*this, "Label11"}, Label12{*this, "Label12"}, Label13{*this, "Label13"},
        Label14{*this, "Label14"}, Label15{*this, "Label15"}, Label16{*this, "Label16"},
        Label17{*this, "Label17"}, Label18{*this, "Label18"}, Label19{*this, "Label19"},
        Label20{*this, "Label20"};
    ui::Label Label23{*this, "Label23"}, Label24{*this, "Label24"}, Label25{*this, "Label25"},
        Label26{*this, "Label26"}, Label27{*this, "Label27"}, Label28{*this, "Label28"},
        Label29{*this, "Label29"}, Label30{*this, "Label30"}, Label31{*this, "Label31"},
        Label32{*this, "Label32"};
    ui::Label Label41{*this, "Label41"}, Label42{*this, "Label42"}, Label43{*this, "Label43"},
        Label44{*this, "Label44"}, Label45{*this, "Label45"}, Label46{*this, "Label46"},
        Label47{*this, "Label47"}, Label48{*this, "Label48"}, Label49{*this, "Label49"},
        Label50{*this, "Label50"};
    ui::Label Label55{*this, "Label55"}, Label56{*this, "Label56"}, Label57{*this, "Label57"},
        Label58{*this, "Label58"}, Label59{*this, "Label59"}, Label34{*this, "Label34"},
        Label51{*this, "Label51"}, Label52{*this, "Label52"}, Label53{*this, "Label53"},
        Label54{*this, "Label54"};
    ui::Label Label60{*this, "Label60"}, Label61{*this, "Label61"}, Label62{*this, "Label62"},
        Label63{*this, "Label63"}, Label64{*this, "Label64"}, Label65{*this, "Label65"},
        Label66{*this, "Label66"}, Label67{*this, "Label67"}, Label68{*this, "Label68"},
        Label69{*this, "Label69"};
    ui::Label Label70{*this, "Label70"}, Label71{*this, "Label71"}, Label72{*this, "Label72"},
        Label73{*this, "Label73"}, Label74{*this, "Label74"}, Label75{*this, "Label75"},
        Label76{*this, "Label76"}, Label77{*this, "Label77"}, Label78{*this, "Label78"},
        Label79{*this, "Label79"};
    ui::Label Label80{*this, "Label80"}, Label81{*this, "Label81"}, Label82{*this, "Label82"},
        Label83{*this, "Label83"}, Label84{*this, "Label84"}, Label85{*this, "Label85"},
        Label86{*this, "Label86"}, Label87{*this, "Label87"}, Label88{*this, "Label88"},
        Label89{*this, "Label89"};

    ui::GroupBox GroupBox2{*this, "GroupBox2"};
    ui::ComboBox ComboBox1{GroupBox2, "ComboBox1"};
    ui::GroupBox GroupBox3{*this, "GroupBox3"};
    ui::ComboBox ComboBox2{GroupBox3, "ComboBox2"};
    ui::GroupBox GroupBox4{*this, "GroupBox4"};
    ui::CheckBox CheckBox1{GroupBox4, "CheckBox1"};
    ui::CheckBox CheckBox2{GroupBox4, "CheckBox2"};
    ui::CheckBox CheckBox3{GroupBox4, "CheckBox3"};
    ui::GroupBox GroupBox5{*this, "GroupBox5"};
    ui::Label Label90{GroupBox5, "Label90"};

    ui::BitBtn BitBtn1{*this, "BitBtn1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over: set when the dialog was left with "&Atras".
    bool atras_raza_prof_reino = false;

    // The labels of characteristic i's row.
    struct Fila {
        ui::Label* nombre;
        ui::Label* abreviatura;
        ui::Label* valor;
        ui::Label* desarrollo; // rows 6..10 keep "XX"
        ui::Label* normal;
        ui::Label* raza;
        ui::Label* total;
    };
    const Fila& fila(int i) const { return filas_[i]; }
    // Pool slot i (1..10).
    ui::Label& casilla(int i) { return *casillas_[i]; }

    void FormActivate(ui::Component* Sender);
    void Label11DragOver(ui::Component* Sender, ui::Component* Source, bool& Accept);
    void Label11DragDrop(ui::Component*, ui::Component* Source) { suelta(1, Source); }
    void Label12DragDrop(ui::Component*, ui::Component* Source) { suelta(2, Source); }
    void Label13DragDrop(ui::Component*, ui::Component* Source) { suelta(3, Source); }
    void Label14DragDrop(ui::Component*, ui::Component* Source) { suelta(4, Source); }
    void Label15DragDrop(ui::Component*, ui::Component* Source) { suelta(5, Source); }
    void Label16DragDrop(ui::Component*, ui::Component* Source) { suelta(6, Source); }
    void Label17DragDrop(ui::Component*, ui::Component* Source) { suelta(7, Source); }
    void Label18DragDrop(ui::Component*, ui::Component* Source) { suelta(8, Source); }
    void Label19DragDrop(ui::Component*, ui::Component* Source) { suelta(9, Source); }
    void Label20DragDrop(ui::Component*, ui::Component* Source) { suelta(10, Source); }
    void Label41DblClick(ui::Component* Sender);
    void ComboBox1Change(ui::Component* Sender);
    void ComboBox2Change(ui::Component* Sender);
    void CheckBox1Click(ui::Component* Sender);
    void CheckBox2Click(ui::Component* Sender);
    void CheckBox3Click(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);

    void Suma_total();
    // Power points per level from the values the rows show.
    Puntos obtener_pp();
    void tacha_reino();
    // Realm code of a profession for a race code; dwarf alchemists may draw on Canalización.
    int Obtener_reino(int profesion, int raza) const;
    void pinta_pp();
    void pinta_crc_magia();
    void pintar_crc_principales();

private:
    // The drop steps of a pool slot on row i (also "&Por orden").
    void suelta(int i, ui::Component* source);
    // A realm box was ticked or unticked: while one is ticked the other two are off.
    void marca_reino(int k);
    // Realm 1..3 of the ticked box, 0 with none ticked.
    int reino_marcado() const;
    // Value shown in the row of the realm characteristic of realm 1..3; 0 when empty.
    int valor_reino(int reino) const;
    int profesion() const { return ComboBox2.ItemIndex(); }
    int raza() const;
    bool enano_alquimista() const;
    const opciones_reglas& opciones() const;

    Programa& programa_;
    Arreglo<Fila, 1, 10> filas_;
    Arreglo<ui::Label*, 1, 10> casillas_;
    Arreglo<ui::CheckBox*, 1, 3> reinos_;
};

} // namespace talix
