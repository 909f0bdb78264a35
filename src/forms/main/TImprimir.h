#pragma once
// The hidden form that composes the character sheet into its list box, the line buffer of the
// main window and of the printer. It is never shown.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TImprimir : public ui::Form {
public:
    explicit TImprimir(Programa& programa);

    ui::ListBox ListBox1{*this, "ListBox1"};
    ui::Button Button1{*this, "Button1"};
    ui::Button Button2{*this, "Button2"};
    ui::PrintDialog PrintDialog1{*this};

    // Composes the character sheet into ListBox1 (called directly; the form is never shown).
    void FormActivate(ui::Component* Sender);
    // Prints the lines of ListBox1, after the print dialog, in the list box's fixed-pitch font.
    void Button1Click(ui::Component* Sender);
    void Button2Click(ui::Component* Sender);
    // Puts a copy of every line of `Lista` in ListBox1, in place of what it held.
    void Inicio_hoja_magia(const ui::ListBox& Lista);

    // Row r of the languages column (29 characters).
    std::string linea_idioma(int r) const;
    // Row r of the spell-lists column: the header, then the 17 lowest known lists.
    std::string linea_lista(int r) const;
    // The same from the known lists, lowest first (listas_conocidas()).
    std::string linea_lista(int r, const std::vector<int>& conocidas) const;
    std::vector<int> listas_conocidas() const;
    // Row r of the characteristics table: the header, then characteristic r.
    std::string linea_caracteristica(int r) const;
    // The TOTAL of the first "Desarrollo corporal" node; 0 without one.
    int puntos_vida_basicos() const;
    // Pace multiplier allowed by an armour of manoeuvre penalty `penalizacion` (stored positive).
    static std::uint8_t paso_maximo(int penalizacion);

private:
    Programa& programa_;
};

} // namespace talix
