#pragma once
// One more language, a background option: the player picks it from the list or types it, among
// the languages the character does not know yet, and the dialog stores it with the known ones.
#include <array>
#include <cstdint>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TSelec_idioma_historial : public ui::Form {
public:
    explicit TSelec_idioma_historial(Programa& programa);

    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::ListBox ListBox1{GroupBox1, "ListBox1"};
    ui::BitBtn BitBtn1{GroupBox1, "BitBtn1"};
    ui::GroupBox GroupBox2{*this, "GroupBox2"};
    ui::ListBox ListBox2{GroupBox2, "ListBox2"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over variable (out): true after "&Cancelar", false after "&Aceptar".
    bool cancelado_idioma_historial = false;
    // Entries of ListBox2 that were known when the dialog opened (the known languages, then the
    // polyglot ones), and how many of them are polyglot.
    std::int16_t num_idiomas_listados = 0;
    std::uint8_t num_poliglota_listados = 0;

    void FormActivate(ui::Component* Sender);
    // "Se&leccionar", also the double click of the language list.
    void BitBtn1Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);

private:
    // The polyglot languages chosen so far in this background step ('' = none).
    std::array<std::string, 3> idiomas_poliglota() const;

    Programa& programa_;
};

} // namespace talix
