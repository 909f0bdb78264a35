#pragma once
// The hidden form that composes the character sheet into its list box, the line buffer of the
// main window and of the printer. It is never shown.
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TImprimir : public ui::Form {
public:
    explicit TImprimir(Programa& programa);

    ui::ListBox ListBox1{*this};
    ui::Button Button1{*this};
    ui::Button Button2{*this};

    // Composes the character sheet into ListBox1 (called directly; the form is never shown).
    void FormActivate(ui::Component* Sender);
    // Prints the lines of ListBox1.
    void Button1Click(ui::Component* Sender);
    void Button2Click(ui::Component* Sender);

private:
    Programa& programa_;
};

} // namespace talix
