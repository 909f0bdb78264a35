#pragma once
// The hidden form that composes the spell sheet and hands it to TImprimir for printing.
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TImprimir_hoja_magia : public ui::Form {
public:
    explicit TImprimir_hoja_magia(Programa& programa);

    ui::ListBox ListBox1{*this, "ListBox1"};
    ui::Button Button1{*this, "Button1"};

    // Composes the spell sheet into ListBox1, copies it into TImprimir and prints it there
    // (called directly; the form is never shown).
    void FormActivate(ui::Component* Sender);
    void Button1Click(ui::Component* Sender);

    // One group of the list section: lists `lista1` and `lista2` side by side, or `lista1` alone
    // when `lista2` is 0.
    void anadir(int lista1, int lista2);
    static int maximo(int a, int b);

private:
    Programa& programa_;
};

} // namespace talix
