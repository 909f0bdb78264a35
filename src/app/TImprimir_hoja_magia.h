#pragma once
// The hidden form that composes the spell sheet and hands it to TImprimir for printing.
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TImprimir_hoja_magia : public ui::Form {
public:
    explicit TImprimir_hoja_magia(Programa& programa);

    ui::ListBox ListBox1{*this};
    ui::Button Button1{*this};

    void FormActivate(ui::Component* Sender);
    void Button1Click(ui::Component* Sender);

private:
    Programa& programa_;
};

} // namespace talix
