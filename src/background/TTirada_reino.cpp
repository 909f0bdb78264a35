/*
 * Runs the dialog that obtains a roll: activation clears the field and the result, one button
 * fills the field with a random roll, and the other checks the text, stores it in tirada_reino and
 * closes.
 */
#include "background/TTirada_reino.h"

#include "app/programa.h"
#include "core/tirada_d100.h"

namespace talix {

TTirada_reino::TTirada_reino(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TTirada_reino");
    setCaption("TIRADA REINO DE PODER");

    GroupBox1.setName("GroupBox1");
    GroupBox1.place(0, 0);
    Label1.setName("Label1");
    Label1.setCaption("Tirada: ");
    Label1.place(0, 0);
    MaskEdit7.setName("MaskEdit7");
    MaskEdit7.setEditMask("99;0;_");
    MaskEdit7.setMaxLength(2);
    MaskEdit7.setWidthChars(2);
    MaskEdit7.place(0, 1);
    BitBtn1.setName("BitBtn1");
    BitBtn1.setCaption("A&leatoria");
    BitBtn1.place(0, 2);
    BitBtn1.OnClick = ui::handler(this, &TTirada_reino::BitBtn1Click);

    BitBtn3.setName("BitBtn3");
    BitBtn3.setCaption("&Aceptar");
    BitBtn3.setGlyph("ok");
    BitBtn3.setDefault(true);
    BitBtn3.place(1, 0);
    BitBtn3.OnClick = ui::handler(this, &TTirada_reino::BitBtn3Click);

    OnActivate = ui::handler(this, &TTirada_reino::FormActivate);
}

void TTirada_reino::FormActivate(ui::Component*) {
    MaskEdit7.setText("");
    // Zero lies outside the accepted 1..100, so a roll from an earlier opening cannot pass for a
    // new one.
    tirada_reino = 0;
    MaskEdit7.SetFocus();
}

void TTirada_reino::BitBtn1Click(ui::Component*) {
    // Only the field changes here; a drawn roll goes through the same check as a typed one on
    // accepting.
    MaskEdit7.setText(tirada_aleatoria(programa_.azar()));
}

void TTirada_reino::BitBtn3Click(ui::Component*) {
    const Tirada_aceptada t = acepta_tirada(MaskEdit7.Text());
    if (t.error != nullptr) {
        programa_.app().ShowMessage(t.error);
        return;
    }
    tirada_reino = static_cast<std::uint8_t>(t.tirada);
    Close();
}

} // namespace talix
