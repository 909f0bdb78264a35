#pragma once
// The last step of a new character and of a level-up: the player picks the armour the character
// wears, among no armour (types 1..4) and the armour types whose manoeuvre skill it has, and sees
// the movement and load it allows. "&Terminar" stores the armour and its penalty, brings the level
// counter back, offers to print the sheet, frees the development snapshots and closes every hidden
// dialog of the chain, so that the nested dialogs unwind back to the main window.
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
// What a line reads back as. The type: the last two of the non-blank characters among its first
// nine, without their sign ("SA: At-1" gives 1, "CR: At-10" 10). The penalty: minus the number
// the non-blank characters among its last five make. The title: its first nine characters.
// The numbers go through the raising conversion: a line that does not read back throws.
int tipo_linea_armadura(std::string_view linea);
int penalizacion_linea_armadura(std::string_view linea);
std::string titulo_linea_armadura(std::string_view linea);

class TSelec_armadura_puesta : public ui::Form {
public:
    explicit TSelec_armadura_puesta(Programa& programa);

    ui::Label Label1{*this};
    ui::Label Label2{*this};
    ui::ListBox ListBox1{*this};
    ui::Label Label3{*this};
    ui::Label Label4{*this};
    ui::Label Label7{*this};
    ui::Label Label5{*this};
    ui::Label Label8{*this};
    ui::Label Label6{*this};
    ui::BitBtn BitBtn2{*this};
    ui::BitBtn BitBtn3{*this};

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
    // The skill list as it stood when the last development stage began.
    const std::vector<THabilidad>& lista_copia_nivel_1();
    void termina_creacion();
    void termina_subida_nivel();

    Programa& programa_;
};

} // namespace talix
