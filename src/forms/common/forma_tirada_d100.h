#pragma once
// The shape of the two plain d100 roll entries (the spell-list learning roll and the realm roll):
// "Tirada: " with the two-digit edit and "A&leatoria", and "&Aceptar" (default) as the only way
// out. Each dialog keeps its own hand-over variable and binds its own handlers.
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class Forma_tirada_d100 : public ui::Form {
public:
    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::Label Label1{GroupBox1, "Label1"};
    ui::MaskEdit MaskEdit7{GroupBox1, "MaskEdit7"};
    ui::BitBtn BitBtn1{GroupBox1, "BitBtn1"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

protected:
    Forma_tirada_d100(Programa& programa, const char* nombre, const char* titulo);

    // Writes a drawn roll into the edit.
    void sortea_tirada();
    // The roll of the edit, 1..100 ("00" is 100); false after showing why there is none.
    bool tirada_aceptada(int& tirada);

    Programa& programa_;
};

} // namespace talix
