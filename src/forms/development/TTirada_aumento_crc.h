#pragma once
// The first step of a level-up: one d100 gain roll per characteristic, typed or drawn, shows the
// new temporary value of each. "&Siguiente" commits them with their bonuses, the development
// points and the power points, and opens the skill development of the level; "&Cancelar" puts
// the characteristics back as they were and lowers the level again. The dialog waits hidden while
// the level is developed; the worn-armour step closes it at the end of the level-up.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/arreglo.h"
#include "core/puntos.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

// Gain of a roll: 20 roll bands (1..20) by 9 bands of the difference potential - temporary
// (1..9: differences 1, 2, 3, 4-5, 6-7, 8-9, 10-11, 12-14, 15 and more). No entry exceeds the smallest
// difference of its column, so a gain never lifts a temporary value above its potential.
// clang-format off
inline constexpr Arreglo<Arreglo<std::uint8_t, 1, 9>, 1, 20> tabla_aumento = {
    {0, 0, 0, 0, 0, 0, 1, 1, 1}, // rolls 5-10
    {0, 0, 0, 0, 0, 1, 1, 2, 2}, // rolls 11-15
    {0, 0, 0, 0, 1, 1, 2, 3, 3}, // rolls 16-20
    {0, 0, 0, 1, 1, 2, 2, 4, 4}, // rolls 21-25
    {0, 0, 1, 1, 2, 2, 3, 5, 5}, // rolls 26-30
    {0, 1, 1, 1, 2, 2, 3, 5, 6}, // rolls 31-35
    {0, 1, 1, 1, 2, 3, 4, 6, 7}, // rolls 36-40
    {0, 1, 1, 2, 3, 3, 4, 6, 8}, // rolls 41-45
    {0, 1, 1, 2, 3, 3, 5, 7, 9}, // rolls 46-50
    {1, 1, 2, 2, 3, 4, 5, 7, 10}, // rolls 51-55
    {1, 1, 2, 2, 4, 4, 6, 8, 11}, // rolls 56-60
    {1, 1, 2, 3, 4, 4, 6, 8, 11}, // rolls 61-65
    {1, 2, 2, 3, 4, 5, 7, 9, 12}, // rolls 66-70
    {1, 2, 2, 3, 5, 5, 7, 9, 12}, // rolls 71-75
    {1, 2, 3, 3, 5, 6, 8, 10, 13}, // rolls 76-80
    {1, 2, 3, 4, 5, 6, 8, 10, 13}, // rolls 81-85
    {1, 2, 3, 4, 6, 7, 9, 11, 14}, // rolls 86-90
    {1, 2, 3, 4, 6, 7, 9, 11, 14}, // rolls 91-95
    {1, 2, 3, 4, 6, 8, 10, 12, 15}, // rolls 96-99
    {1, 2, 3, 4, 6, 8, 10, 12, 15}, // roll 100
};
// clang-format on

// Roll band of roll r (clamped to 1..100): 0 for 1-4, 1 for 5-10, then one band per five points
// (11-15 is 2 ... 91-95 is 18), 19 for 96-99, 20 for 100.
int banda_tirada(int r);
// Difference band of d (clamped to 1..15): 1, 2, 3, then 4-5, 6-7, 8-9, 10-11, 12-14, 15.
int banda_diferencia(int d);
// What roll r (1..100) adds to a temporary value with difference d = potential - temporary:
// rolls 1-4 lose twice the roll whatever d is; otherwise the table when d > 0, else nothing.
int ganancia_aumento(int r, int d);

class TTirada_aumento_crc : public ui::Form {
public:
    explicit TTirada_aumento_crc(Programa& programa);

    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    // Headings: "Características", "Temporal", "Potencial", "Tirada", and "Nueva" over "Temporal".
    ui::Label Label21{GroupBox1, "Label21"}, Label1{GroupBox1, "Label1"}, Label3{GroupBox1, "Label3"},
        Label2{GroupBox1, "Label2"}, Label46{GroupBox1, "Label46"}, Label35{GroupBox1, "Label35"};
    // Characteristic names.
    ui::Label Label11{GroupBox1, "Label11"}, Label12{GroupBox1, "Label12"}, Label13{GroupBox1, "Label13"},
        Label14{GroupBox1, "Label14"}, Label15{GroupBox1, "Label15"}, Label16{GroupBox1, "Label16"},
        Label17{GroupBox1, "Label17"}, Label18{GroupBox1, "Label18"}, Label19{GroupBox1, "Label19"},
        Label20{GroupBox1, "Label20"};
    // Temporary values before the gain.
    ui::Label Label4{GroupBox1, "Label4"}, Label5{GroupBox1, "Label5"}, Label6{GroupBox1, "Label6"},
        Label7{GroupBox1, "Label7"}, Label8{GroupBox1, "Label8"}, Label9{GroupBox1, "Label9"},
        Label10{GroupBox1, "Label10"}, Label22{GroupBox1, "Label22"}, Label23{GroupBox1, "Label23"},
        Label24{GroupBox1, "Label24"};
    // Potentials.
    ui::Label Label25{GroupBox1, "Label25"}, Label26{GroupBox1, "Label26"}, Label27{GroupBox1, "Label27"},
        Label28{GroupBox1, "Label28"}, Label29{GroupBox1, "Label29"}, Label30{GroupBox1, "Label30"},
        Label31{GroupBox1, "Label31"}, Label32{GroupBox1, "Label32"}, Label33{GroupBox1, "Label33"},
        Label34{GroupBox1, "Label34"};
    // Rolls.
    ui::MaskEdit MaskEdit1{GroupBox1, "MaskEdit1"}, MaskEdit2{GroupBox1, "MaskEdit2"},
        MaskEdit3{GroupBox1, "MaskEdit3"}, MaskEdit4{GroupBox1, "MaskEdit4"},
        MaskEdit5{GroupBox1, "MaskEdit5"}, MaskEdit6{GroupBox1, "MaskEdit6"},
        MaskEdit7{GroupBox1, "MaskEdit7"}, MaskEdit8{GroupBox1, "MaskEdit8"},
        MaskEdit9{GroupBox1, "MaskEdit9"}, MaskEdit10{GroupBox1, "MaskEdit10"};
    // New temporary values.
    ui::Label Label36{GroupBox1, "Label36"}, Label37{GroupBox1, "Label37"}, Label38{GroupBox1, "Label38"},
        Label39{GroupBox1, "Label39"}, Label40{GroupBox1, "Label40"}, Label41{GroupBox1, "Label41"},
        Label42{GroupBox1, "Label42"}, Label43{GroupBox1, "Label43"}, Label44{GroupBox1, "Label44"},
        Label45{GroupBox1, "Label45"};
    ui::BitBtn BitBtn3{GroupBox1, "BitBtn3"};

    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn1{*this, "BitBtn1"};

    // The controls of characteristic i's row (1..10).
    struct Fila {
        ui::Label* nombre;
        ui::Label* temporal;
        ui::Label* potencial;
        ui::MaskEdit* tirada;
        ui::Label* nueva;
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
    void BitBtn3Click(ui::Component* Sender); // "A&leatorias"
    void BitBtn2Click(ui::Component* Sender); // "&Cancelar"
    void BitBtn1Click(ui::Component* Sender); // "&Siguiente"

    // The new temporary text of characteristic i for a roll text: the old text while there is no
    // roll, else the stored temporary value plus the gain. "00" is the roll 100.
    std::string nueva_temporal(std::string_view tirada, std::string_view antigua, int i) const;
    // A drawn roll, 1..100, as the edit takes it: two digits, "00" for 100.
    std::string tirada_aleatoria();
    // Commits the value a label shows as characteristic i's temporary value, with its bonus.
    void aplica_temporal(const ui::Label& label, int i);

private:
    void cambia_tirada(int i);
    // Development points from the first five characteristics, power points from the realm.
    void calcula_puntos();
    // The skill development of the level; answers whether it came back with "&Atras".
    bool abre_poner_cruces();

    Programa& programa_;
    Arreglo<Fila, 1, 10> filas_;
    // The points as they were on activation: "&Cancelar" puts them back with the characteristics,
    // since a commit and a return recompute them from the values, which need not be what was held.
    Puntos puntos_desarrollo_previos_;
    Puntos pp_nivel_previos_;
};

} // namespace talix
