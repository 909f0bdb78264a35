/*
 * Runs the dialog that sets the game's rule options. leidas turns the state of the controls into
 * an opciones_reglas and muestra does the reverse, and the handlers are built on these two.
 * Opening takes a snapshot, accepting copies the controls into the game's options, and cancelling
 * shows the snapshot again and leaves the game's options alone.
 */
#include "forms/main/TOpciones.h"

#include "forms/main/programa.h"

namespace talix {

TOpciones::TOpciones(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TOpciones");
    setCaption("OPCIONES");
    setCentered(true);
    setFont({"MS Sans Serif", 11, false, ui::Color::Default, false});
    GroupBox1.design({.at = {0, 0, 1, 2}});
    opcion_decimales.design(
        {.caption = "Bonificación por características, puntos de desarrollo y puntos de poder: ",
         .items = {"Utilizar tabla 15.1.3 del GT (sin decimales)",
                   "Utilizar tabla sección 4.4 del KD (con decimales)"}});
    bonificacion_opciones.design({.at = {1, 0},
                                  .items = {"Utilizar tabla 15.7.2 de bonificaciones por nivel ( GT 14.2.2 )",
                                            "Bonificación por nivel solo a combate y hechizos ( GT 5.2 )"}});
    crc_opciones.design({.at = {2, 0},
                         .items = {"Bonificaciones por características múltiples ( GT 13.2.1 )",
                                   "Bonificaciones por característica única"}});
    CheckBox1.design({.caption = "Limitar profesiones por raza ( GT 6.2 (restricciones) )", .at = {3, 0}});
    CheckBox2.design(
        {.caption = "Tratar enanos alquimistas com clerigos con listas básicas de alquimista", .at = {4, 0}});
    // The initial selections are those of the default rules.
    muestra(opciones_reglas{});
    BitBtn2.design({.caption = "&Cancelar", .at = {1, 0}, .glyph = "cancel"});
    BitBtn2.OnClick = ui::handler(this, &TOpciones::BitBtn2Click);
    BitBtn3.design({.caption = "&Aceptar", .at = {1, 1}, .glyph = "ok", .isDefault = true});
    BitBtn3.OnClick = ui::handler(this, &TOpciones::BitBtn3Click);

    // Without this assignment al_abrir_ would keep its default values, and cancelling would put
    // the controls back to the default rules.
    OnActivate = ui::handler(this, &TOpciones::FormActivate);
}

opciones_reglas TOpciones::leidas() const {
    opciones_reglas o;
    o.opcion_decimales = opcion_decimales.ItemIndex();
    o.bonificacion_opciones = bonificacion_opciones.ItemIndex();
    o.crc_opciones = crc_opciones.ItemIndex();
    o.CheckBox1 = CheckBox1.Checked();
    o.CheckBox2 = CheckBox2.Checked();
    return o;
}

// Any nonzero decimals option selects the second item, so a 2 is shown as 1 and leidas then
// returns 1. The other two indices are passed on unchanged.
void TOpciones::muestra(const opciones_reglas& o) {
    opcion_decimales.setItemIndex(o.opcion_decimales == 0 ? 0 : 1);
    bonificacion_opciones.setItemIndex(o.bonificacion_opciones);
    crc_opciones.setItemIndex(o.crc_opciones);
    CheckBox1.setChecked(o.CheckBox1);
    CheckBox2.setChecked(o.CheckBox2);
}

// The dialog keeps its controls from one opening to the next; it only remembers what they showed,
// so that "&Cancelar" can give it back and the rules never read a setting the bonuses were not
// computed under.
void TOpciones::FormActivate(ui::Component*) {
    al_abrir_ = leidas();
}

void TOpciones::BitBtn2Click(ui::Component*) {
    muestra(al_abrir_);
    cancelado_opciones = true;
    Close();
}

// Replaces the whole set of options at once; no bonus is recalculated here. The flag is cleared
// explicitly because the form outlives its openings and would otherwise still report an earlier
// cancel.
void TOpciones::BitBtn3Click(ui::Component*) {
    programa_.juego().opciones = leidas();
    cancelado_opciones = false;
    Close();
}

} // namespace talix
