/*
 * Lays out the controls shared by the roll dialogs and leaves the handlers to the derived classes.
 */
#include "forms/background/tiradas_habilidad.h"
#include "forms/common/fuente_fija.h"

#include "forms/main/programa.h"

namespace talix {

Forma_tirada_habilidad::Forma_tirada_habilidad(Programa& programa, const char* nombre, const char* titulo,
                                               int lineas, int columnas)
    : ui::Form(programa.app()), programa_(programa) {
    setName(nombre);
    setCaption(titulo);
    GroupBox1.design({.at = {0, 0, 1, 2}});
    Label1.design({.caption = "Tirada: "});
    // The mask has two digit places, so a roll of 100 does not fit here as three digits.
    MaskEdit7.design({.at = {0, 1}, .mask = "99;0;_"});
    BitBtn1.design({.caption = "A&leatoria", .at = {0, 2}});

    // Display only: the page of the roll, in the width its lines were written for.
    GroupBox2.design({.at = {1, 0, 1, 2}, .enabled = false});
    ListBox1.design({.itemHeight = alto_linea_fija,
                     .font = fuente_fija,
                     .widthChars = columnas,
                     .height = 14 * lineas + 6});
    BitBtn2.design({.caption = "&Cancelar", .at = {2, 0}, .glyph = "cancel"});
    BitBtn3.design({.caption = "&Aceptar", .at = {2, 1}, .glyph = "ok", .isDefault = true});
}

} // namespace talix
