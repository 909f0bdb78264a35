#pragma once
// The last step of a new character and of a level-up: the player picks the armour the character
// wears, among no armour (types 1..4) and the armour types whose manoeuvre skill it has, and sees
// the movement and load it allows. "&Terminar" stores the armour and its penalty, brings the level
// counter back, offers to print the sheet, frees the development snapshots and closes every hidden
// dialog of the chain, so that the nested dialogs unwind back to the main window.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/personaje.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

// A line of the list: the name, then 9 - n blanks for a total of n characters (none from nine
// characters on), then the total: "SA: At-1        0", "CU: At-5     -100".
std::string linea_armadura_puesta(std::string_view nombre, int total);
// The title a line shows when chosen: its first nine characters.
std::string titulo_linea_armadura(std::string_view linea);

class TSelec_armadura_puesta : public ui::Form {
public:
    explicit TSelec_armadura_puesta(Programa& programa);

    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::ListBox ListBox1{*this, "ListBox1"};
    ui::Label Label3{*this, "Label3"};
    ui::Label Label4{*this, "Label4"};
    ui::Label Label7{*this, "Label7"};
    ui::Label Label5{*this, "Label5"};
    ui::Label Label8{*this, "Label8"};
    ui::Label Label6{*this, "Label6"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over variables. The opener sets armadura_desde_nivel (true from a level-up's
    // development, false from the name step of a new character) and clears atras_armadura_puesta,
    // which "&Atras" sets. armadura_guardada is the type found on activation, put back by
    // "&Atras".
    bool armadura_desde_nivel = false;
    bool atras_armadura_puesta = false;
    std::uint8_t armadura_guardada = 0;

    void FormActivate(ui::Component* Sender);
    void ListBox1Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);

private:
    // What a line of the list stands for, kept beside it: a skill may have been renamed, so its
    // text says nothing sure about either number.
    struct Armadura_linea {
        int tipo;         // armour type 1..20
        int penalizacion; // minus the manoeuvre total; 0 without armour
    };
    std::vector<Armadura_linea> lineas_;
    const Armadura_linea& linea_elegida(int i) const { return lineas_.at(static_cast<std::size_t>(i)); }

    // The skill list as it stood when the last development stage began.
    const std::vector<THabilidad>& lista_copia_nivel_1();
    void termina_creacion();
    void termina_subida_nivel();

    Programa& programa_;
};

} // namespace talix
