/*
 * Takes one roll of the race's die and leaves the result in tirada_pv. FormActivate clears the
 * previous result and settles whether the bonus applies, the draw button only fills the edit, and
 * BitBtn3Click checks the text against the die before it stores anything.
 */
#include "forms/development/TTirada_pv.h"

#include <string>

#include "core/tablas.h"
#include "core/texto.h"
#include "forms/background/TSelec_habilidad_especial.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// A roll of the general special-ability table that yields the ability adding 3 to each
// hit-point roll.
constexpr int tirada_habilidad_pv = 71;

} // namespace

TTirada_pv::TTirada_pv(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TTirada_pv");
    setCaption("TIRADA DE DESARROLLO CORPORAL");
    GroupBox1.design({.at = {0, 0, 1, 2}});
    Label1.design({.caption = "Tirada: ", .at = {0, 0}});
    MaskEdit7.design({.at = {0, 1}, .mask = "99;0;_"});
    Label2.design({.caption = "+3", .at = {0, 2}});
    BitBtn1.design({.caption = "A&leatoria", .at = {0, 3}});
    BitBtn1.OnClick = ui::handler(this, &TTirada_pv::BitBtn1Click);
    BitBtn2.design({.caption = "&Cancelar", .at = {1, 0}, .glyph = "cancel"});
    BitBtn2.OnClick = ui::handler(this, &TTirada_pv::BitBtn2Click);
    BitBtn3.design({.caption = "&Aceptar", .at = {1, 1}, .glyph = "ok", .isDefault = true});
    BitBtn3.OnClick = ui::handler(this, &TTirada_pv::BitBtn3Click);

    OnActivate = ui::handler(this, &TTirada_pv::FormActivate);
}

int TTirada_pv::dado() const {
    return tabla_razas[programa_.pj().raza].dado_pv;
}

void TTirada_pv::FormActivate(ui::Component*) {
    MaskEdit7.setText("");
    tirada_pv = 0;
    // The label's visibility is also the record of the ability: BitBtn3Click reads it to decide on
    // the 3, so hiding or showing the label elsewhere would change the result.
    Label2.setVisible(programa_.Selec_habilidad_especial().la_tiene(tirada_habilidad_pv));
    MaskEdit7.SetFocus();
}

void TTirada_pv::BitBtn1Click(ui::Component*) {
    MaskEdit7.setText(texto_entero(1 + programa_.azar().draw(dado())));
}

void TTirada_pv::BitBtn2Click(ui::Component*) {
    // An accepted roll is at least 1, which leaves 0 free to mean cancelled.
    tirada_pv = 0;
    Close();
}

// The text is read as typed: "00" is 0, outside the die like any other number.
void TTirada_pv::BitBtn3Click(ui::Component*) {
    const int d = dado();
    const Conversion c = val_entero(MaskEdit7.Text());
    if (!c.ok) {
        programa_.app().ShowMessage("Ha de introducir una tirada entre 1 y " + texto_entero(d) + ".");
        return;
    }
    // The limit applies to the bare roll, before the bonus. On a die of 10 with the ability, a
    // typed 10 is stored as 13, while a typed 11 is refused.
    if (c.valor < 1 || c.valor > d) {
        programa_.app().ShowMessage("El valor de la tirada tiene que estar entre 1 y " + texto_entero(d) +
                                    ".");
        return;
    }
    tirada_pv = static_cast<std::int16_t>(c.valor + (Label2.Visible() ? 3 : 0));
    Close();
}

} // namespace talix
