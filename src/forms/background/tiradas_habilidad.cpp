#include "forms/background/tiradas_habilidad.h"

#include "forms/main/programa.h"

namespace talix {

Forma_tirada_habilidad::Forma_tirada_habilidad(Programa& programa, const char* nombre, const char* titulo,
                                               int lineas)
    : ui::Form(programa.app()), programa_(programa) {
    setName(nombre);
    setCaption(titulo);
    GroupBox1.place(0, 0, 1, 2);
    Label1.setCaption("Tirada: ");
    Label1.place(0, 0);
    MaskEdit7.setEditMask("99;0;_");
    MaskEdit7.setMaxLength(2);
    MaskEdit7.setWidthChars(2);
    MaskEdit7.place(0, 1);
    BitBtn1.setCaption("A&leatoria");
    BitBtn1.place(0, 2);

    // Display only: the page of the roll, in the width its lines were written for.
    GroupBox2.setEnabled(false);
    GroupBox2.place(1, 0, 1, 2);
    ListBox1.setFont({"Courier New", 11, false, ui::Color::Black, true});
    ListBox1.setItemHeight(14);
    ListBox1.setWidthChars(75);
    ListBox1.setHeight(14 * lineas + 6);
    ListBox1.place(0, 0);
    BitBtn2.setCaption("&Cancelar");
    BitBtn2.setGlyph("cancel");
    BitBtn2.place(2, 0);
    BitBtn3.setCaption("&Aceptar");
    BitBtn3.setGlyph("ok");
    BitBtn3.setDefault(true);
    BitBtn3.place(2, 1);
}

} // namespace talix
