#pragma once
// The spell-list picker: one list (list mode, which also decides whether the character may learn
// the next part of it) or one list and one of its spells (list-and-spell mode). Its two list-filling
// methods also serve the two creation list dialogs, on the form while it is hidden.
#include <cstdint>
#include <string>

#include "core/texto.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

// The six realm list-type boxes, shared by the three list dialogs: box i (1..6) offers the lists
// 10(i-1)+1 .. 10i.
inline constexpr const char* titulos_tipo_lista[7] = {"",
                                                      "Listas abiertas de esencia",
                                                      "Listas cerradas de esencia",
                                                      "Listas abiertas de canalización",
                                                      "Listas cerradas de canalización",
                                                      "Listas abiertas de mentalismo",
                                                      "Listas cerradas de mentalismo"};
constexpr int primera_lista_tipo(int caja) {
    return 10 * (caja - 1) + 1;
}
constexpr int ultima_lista_tipo(int caja) {
    return 10 * caja;
}

class TSelec_lista : public ui::Form {
public:
    explicit TSelec_lista(Programa& programa);

    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::CheckBox CheckBox1{GroupBox1, "CheckBox1"};
    ui::CheckBox CheckBox2{GroupBox1, "CheckBox2"};
    ui::CheckBox CheckBox3{GroupBox1, "CheckBox3"};
    ui::CheckBox CheckBox4{GroupBox1, "CheckBox4"};
    ui::CheckBox CheckBox5{GroupBox1, "CheckBox5"};
    ui::CheckBox CheckBox6{GroupBox1, "CheckBox6"};
    ui::CheckBox CheckBox7{GroupBox1, "CheckBox7"};
    ui::CheckBox CheckBox8{GroupBox1, "CheckBox8"};
    ui::GroupBox GroupBox2{*this, "GroupBox2"};
    ui::ListBox ListBox1{GroupBox2, "ListBox1"};
    ui::GroupBox GroupBox3{*this, "GroupBox3"};
    ui::ListBox ListBox2{GroupBox3, "ListBox2"};
    ui::Label Label1{GroupBox3, "Label1"};
    ui::BitBtn BitBtn1{*this, "BitBtn1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};

    // Hand-over: set by the opener (false list mode, true list-and-spell mode); read back after
    // ShowModal. lista_elegida is -1 and hechizo_elegido empty when nothing was chosen.
    bool modo_lista_hechizo = false;
    std::int16_t lista_elegida = -1;
    Cadena<255> hechizo_elegido;

    // Appends the names of lists desde..hasta to caja, each line tagged with its list number.
    void mostrar_listas(int desde, int hasta, ui::ListBox& caja);
    // Fills caja with the 23 spell lines of `lista`, each behind its five-character level prefix
    // and tagged with its slot 1..23 (list 101 holds a description: its lines are shown without
    // prefixes and tagged 0).
    void escribe_hechizos(int lista, ui::ListBox& caja);
    // Enables the type boxes the character's realm and profession allow, every box unticked.
    void tipo_listas();
    // Whether the character may learn the next part of lista_elegida; shows why not.
    bool puede_aprender_parte();
    // The same for a base list or a list of the profession's own class.
    bool puede_aprender_parte_base();

    void FormActivate(ui::Component* Sender);
    void CheckBox1Click(ui::Component* Sender);
    void ListBox2Click(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);

private:
    Programa& programa_;
};

// The level prefix of spell slot `hueco` (1..23): " 1 - " .. "20 - ", "25 - ", "30 - ", "50 - ".
std::string prefijo_hechizo(int hueco);

} // namespace talix
