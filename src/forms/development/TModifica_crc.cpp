/*
 * Edits the ten characteristics as rows of text fields and labels, with the screen itself as
 * working state. FormActivate loads the character into the rows, a changed temporary value updates
 * the normal bonus and then the total, and a changed special bonus updates the total alone. These
 * steps read each other's results back from the captions, so the order in which cells are written
 * matters. Nothing reaches the character until BitBtn2Click has checked every row and copies the
 * texts back.
 */
#include "forms/development/TModifica_crc.h"

#include <algorithm>
#include <cstdint>

#include "core/reglas_crc.h"
#include "core/texto.h"
#include "forms/development/formato_modifica.h"
#include "forms/main/programa.h"

namespace talix {

std::string formato_valor(int v) {
    return (v < 100 ? " " : "") + texto_entero(v);
}

// Only texts one or two characters wide are padded; anything wider is returned as it is.
std::string formato_puntos_desarrollo(int v, const opciones_reglas& opciones) {
    const std::string s = puntos_desarrollo_crc(v, opciones).texto();
    if (ancho(s) == 1) return "  " + s;
    if (ancho(s) == 2) return " " + s;
    return s;
}

// Negative and two-digit bonuses get no blank: 5 gives " 5", while -5 gives "-5" and 10 gives
// "10".
std::string formato_bonif_normal(int v, const opciones_reglas& opciones) {
    const int b = bonificacion_crc(v, opciones);
    return (b >= 0 && b <= 9 ? " " : "") + texto_entero(b);
}

std::string formato_bonif(int b) {
    std::string s;
    // The two tests add up: -20 passes neither and gets no blank, -5 and 50 pass the first and get
    // one, 5 passes both and gets two.
    if (b >= -9) s += ' ';
    if (b >= 0 && b <= 9) s += ' ';
    return s + texto_entero(b);
}

std::string formato_total(int t) {
    // Stays 0 for totals of -100 and below, which fill the four characters themselves. Otherwise
    // the blanks make up the width: 5 takes three, 25 and -5 take two, 100 and -25 take one.
    int n = 0;
    if (t >= 0 && t <= 9)
        n = 3;
    else if ((t >= 10 && t <= 99) || (t >= -9 && t <= -1))
        n = 2;
    else if (t >= 100 || (t >= -99 && t <= -10))
        n = 1;
    return blancos(n) + texto_entero(t);
}

// Equal values pass. Because the flag is only ever raised, one variable can collect the result of
// all ten rows.
void comprueba_temporal(std::string_view temporal, std::string_view potencial, bool& rechazado) {
    if (texto_a_entero(temporal) > texto_a_entero(potencial)) rechazado = true;
}

namespace {

// Header rows 0 and 1; characteristic i on row i + 1.
constexpr int fila_grid(int i) {
    return i + 1;
}

// The handlers of the temporary value and special bonus edits, row by row.
using Cambio = void (TModifica_crc::*)(ui::Component*);
// Entry i has to be the handler that calls cambia_temporal(i). A shifted entry would still
// compile, but typing in one row would then recompute another.
constexpr Arreglo<Cambio, 1, 10> cambio_temporal = {
    &TModifica_crc::MaskEdit1Change, &TModifica_crc::MaskEdit2Change, &TModifica_crc::MaskEdit3Change,
    &TModifica_crc::MaskEdit4Change, &TModifica_crc::MaskEdit5Change, &TModifica_crc::MaskEdit6Change,
    &TModifica_crc::MaskEdit7Change, &TModifica_crc::MaskEdit8Change, &TModifica_crc::MaskEdit9Change,
    &TModifica_crc::MaskEdit10Change};
// Here row i pairs with the edit numbered 20 + i, so row 1 uses MaskEdit21 and row 10 MaskEdit30.
constexpr Arreglo<Cambio, 1, 10> cambio_especial = {
    &TModifica_crc::MaskEdit21Change, &TModifica_crc::MaskEdit22Change, &TModifica_crc::MaskEdit23Change,
    &TModifica_crc::MaskEdit24Change, &TModifica_crc::MaskEdit25Change, &TModifica_crc::MaskEdit26Change,
    &TModifica_crc::MaskEdit27Change, &TModifica_crc::MaskEdit28Change, &TModifica_crc::MaskEdit29Change,
    &TModifica_crc::MaskEdit30Change};

} // namespace

TModifica_crc::TModifica_crc(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TModifica_crc");
    setCaption("MODIFICACIÓN DE CARACTERÍSTICAS");
    setCentered(true);
    GroupBox1.design({.caption = "Selecciona: ", .at = {0, 0, 1, 2}});

    Label21.design(cabecera("CARACTERISTICAS", {0, 0, 2, 1}));
    Label22.design(cabecera("Abrev.", {0, 1, 2, 1}));
    Label33.design(cabecera("Temporal", {0, 2, 2, 1}));
    Label1.design(cabecera("Potencial", {0, 3, 2, 1}));
    Label38.design(cabecera("Puntos", {0, 4}));
    Label36.design(cabecera("desarrollo", {1, 4}));
    // Spans columns 5 to 8, over the four bonus headings placed in row 1.
    Label40.design(cabecera("BONIFICACIONES", {0, 5, 1, 4}));
    Label35.design(cabecera("Normal", {1, 5}));
    Label37.design(cabecera("Raza", {1, 6}));
    Label2.design(cabecera("Especial", {1, 7}));
    Label39.design(cabecera("Total", {1, 8}));

    // The grid, one characteristic a row, its cells in column order.
    filas_ = {
        {&Label11, &Label23, &MaskEdit1, &MaskEdit11, &Label52, &Label62, &Label72, &MaskEdit21, &Label92},
        {&Label12, &Label24, &MaskEdit2, &MaskEdit12, &Label53, &Label63, &Label73, &MaskEdit22, &Label93},
        {&Label13, &Label25, &MaskEdit3, &MaskEdit13, &Label54, &Label64, &Label74, &MaskEdit23, &Label94},
        {&Label14, &Label26, &MaskEdit4, &MaskEdit14, &Label55, &Label65, &Label75, &MaskEdit24, &Label95},
        {&Label15, &Label27, &MaskEdit5, &MaskEdit15, &Label56, &Label66, &Label76, &MaskEdit25, &Label96},
        {&Label16, &Label28, &MaskEdit6, &MaskEdit16, &Label57, &Label67, &Label77, &MaskEdit26, &Label97},
        {&Label17, &Label29, &MaskEdit7, &MaskEdit17, &Label58, &Label68, &Label78, &MaskEdit27, &Label98},
        {&Label18, &Label30, &MaskEdit8, &MaskEdit18, &Label59, &Label69, &Label79, &MaskEdit28, &Label99},
        {&Label19, &Label31, &MaskEdit9, &MaskEdit19, &Label60, &Label70, &Label80, &MaskEdit29, &Label100},
        {&Label20, &Label32, &MaskEdit10, &MaskEdit20, &Label61, &Label71, &Label81, &MaskEdit30, &Label101},
    };
    // Needs `filas_` filled first, since each control is reached through its row's pointers.
    for (int i = 1; i <= 10; ++i) {
        const Fila& f = filas_[i];
        const int r = fila_grid(i);
        f.nombre->design({.caption = std::string(nombre_crc(i)), .at = {r, 0}});
        f.abreviatura->design({.caption = abreviatura_crc_entre_parentesis(i), .at = {r, 1}});
        f.temporal->design(campo_valor("999;1;_", r, 2));
        f.temporal->OnChange = ui::handler(this, cambio_temporal[i]);
        // The potential gets no change handler: no previewed figure depends on it, and it is
        // compared with the temporary value only on accepting.
        f.potencial->design(campo_valor("999;1;_", r, 3));
        f.desarrollo->design(celda_valor("XXX", r, 4));
        f.normal->design(celda_valor("XXX", r, 5));
        f.raza->design(celda_valor("XXX", r, 6));
        f.especial->design(campo_valor("#99;1;_", r, 7));
        f.especial->OnChange = ui::handler(this, cambio_especial[i]);
        f.total->design(celda_valor("XXX", r, 8));
    }
    BitBtn1.design({.caption = "&Cancelar", .at = {1, 0}, .glyph = "cancel"});
    BitBtn1.OnClick = ui::handler(this, &TModifica_crc::BitBtn1Click);
    BitBtn2.design({.caption = "&Aceptar", .at = {1, 1}, .glyph = "ok", .isDefault = true});
    BitBtn2.OnClick = ui::handler(this, &TModifica_crc::BitBtn2Click);

    OnActivate = ui::handler(this, &TModifica_crc::FormActivate);
}

const opciones_reglas& TModifica_crc::opciones() const {
    return programa_.juego().opciones;
}

// Each write of an edit runs its row's handlers; the later steps put the final texts in place, so
// what the rows show at the end is the stored state (normal bonuses under the options in force,
// totals as stored).
void TModifica_crc::FormActivate(ui::Component*) {
    const Caracteristicas& c = programa_.pj().caracteristicas;
    for (int i = 1; i <= 10; ++i) {
        // This write already runs cambia_temporal, which works out a total from race and special
        // cells not yet loaded. That passing result is replaced further down.
        filas_[i].temporal->setText(formato_valor(c.temporal[i]));
        filas_[i].potencial->setText(formato_valor(c.potencial[i]));
    }
    for (int i = 1; i <= 5; ++i)
        filas_[i].desarrollo->setCaption(formato_puntos_desarrollo(c.temporal[i], opciones()));
    for (int i = 1; i <= 10; ++i)
        filas_[i].normal->setCaption(formato_bonif_normal(c.temporal[i], opciones()));
    for (int i = 1; i <= 10; ++i) {
        // The race caption goes in before the special bonus because writing the latter recomputes
        // the total from it.
        filas_[i].raza->setCaption(formato_bonif(c.bonif_raza[i]));
        filas_[i].especial->setText(formato_bonif(c.bonif_especial[i]));
    }
    // Has to come after all edits are written, or their handlers would replace the stored totals
    // with computed ones.
    for (int i = 1; i <= 10; ++i) filas_[i].total->setCaption(formato_total(c.bonif_total[i]));
    MaskEdit1.SetFocus();
}

void TModifica_crc::cambia_temporal(int i) {
    const Fila& f = filas_[i];
    // Blanks go first, so the padding added by formato_valor does not get in the way of the
    // conversion.
    const std::string s = sin_blancos(f.temporal->Text());
    // An emptied field previews the lowest value.
    const bool con_digito = std::any_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    const int v = con_digito ? texto_a_entero(s) : 1;
    f.normal->setCaption(formato_bonif_normal(v, opciones()));
    if (i <= 5) f.desarrollo->setCaption(formato_puntos_desarrollo(v, opciones()));
    // Comes last because cambia_especial reads the normal bonus from the caption just written.
    cambia_especial(i);
}

void TModifica_crc::cambia_especial(int i) {
    const Fila& f = filas_[i];
    const int v = texto_a_entero(f.especial->Text());
    if (v < 100) {
        // Adds up what the row displays. With a special bonus of 5, a normal bonus of 10 and a
        // race bonus of -5, the total is 10, shown as "  10".
        const int t = v + texto_a_entero(f.normal->Caption()) + texto_a_entero(f.raza->Caption());
        f.total->setCaption(alinea_derecha(texto_entero(t), 4));
        return;
    }
    programa_.app().ShowMessage("El numero tiene que estar entre 99 y -99.");
    // The stored bonus, not the one typed before; writing it runs this handler again.
    f.especial->setText(formato_bonif(programa_.pj().caracteristicas.bonif_especial[i]));
}

// The character is left as it was, and the next activation loads the rows from it again, dropping
// what was typed.
void TModifica_crc::BitBtn1Click(ui::Component*) {
    Close();
}

void TModifica_crc::BitBtn2Click(ui::Component*) {
    bool rechazado = false;
    // All rows are checked before the first one is stored, so a refusal leaves the character
    // untouched and the typed values on screen.
    for (int i = 1; i <= 10; ++i)
        comprueba_temporal(filas_[i].temporal->Text(), filas_[i].potencial->Text(), rechazado);
    if (rechazado) {
        programa_.app().ShowMessage("No puedes tener una temporal mayor que la potencial.");
        return;
    }
    Caracteristicas& c = programa_.pj().caracteristicas;
    for (int i = 1; i <= 10; ++i) {
        const Fila& f = filas_[i];
        c.temporal[i] = static_cast<std::int16_t>(texto_a_entero(f.temporal->Text()));
        c.potencial[i] = static_cast<std::int16_t>(texto_a_entero(f.potencial->Text()));
        // Normal bonus and total are taken from the captions, not worked out again, so what is
        // stored is what the player saw. The race bonus and development points are not written
        // back.
        c.bonif_normal[i] = static_cast<std::int16_t>(texto_a_entero(f.normal->Caption()));
        c.bonif_especial[i] = static_cast<std::int16_t>(texto_a_entero(f.especial->Text()));
        c.bonif_total[i] = static_cast<std::int16_t>(texto_a_entero(f.total->Caption()));
    }
    Close();
}

} // namespace talix
