#pragma once
// What the three special-ability roll dialogs share: the dialog shape, with the tables of their
// sections (core/habilidades_especiales.h) and the reading and drawing of a roll from the
// two-digit edit (core/tirada_d100.h).
#include "core/habilidades_especiales.h"
#include "core/tirada_d100.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

// The width the pages of the ability sections were written for.
inline constexpr int columnas_seccion = 75;

// The refusal of a named ability the character holds already.
inline constexpr const char* ya_posee_habilidad = "Ya posee esa habilidad especial.";

// The shape of the three ability roll dialogs: "Tirada: " with the two-digit edit and
// "A&leatoria", the disabled group whose fixed-pitch list shows the page of the roll typed, and
// "&Cancelar" / "&Aceptar" (default). Each dialog binds its own handlers.
class Forma_tirada_habilidad : public ui::Form {
public:
    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::Label Label1{GroupBox1, "Label1"};
    ui::MaskEdit MaskEdit7{GroupBox1, "MaskEdit7"};
    ui::BitBtn BitBtn1{GroupBox1, "BitBtn1"};
    ui::GroupBox GroupBox2{*this, "GroupBox2"};
    ui::ListBox ListBox1{GroupBox2, "ListBox1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

protected:
    // `lineas`: the most lines a page of the section holds (the list's height); `columnas`: the
    // width its lines were written for.
    Forma_tirada_habilidad(Programa& programa, const char* nombre, const char* titulo, int lineas,
                           int columnas);

    // Adds each non-empty line of a page to the list, in order.
    template <int N> void muestra(const Arreglo<std::string, 1, N>& lineas) {
        for (const std::string& l : lineas)
            if (!l.empty()) ListBox1.Items().Add(l);
    }

    Programa& programa_;
};

} // namespace talix
