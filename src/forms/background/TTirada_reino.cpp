/*
 * Asks for a d100 and hands it back in tirada_reino. Activation sets the result to 0, and only a
 * roll that tirada_aceptada lets through replaces it and closes the dialog; a refused one leaves
 * the dialog open.
 */
#include "forms/background/TTirada_reino.h"

namespace talix {

TTirada_reino::TTirada_reino(Programa& programa)
    : Forma_tirada_d100(programa, "TTirada_reino", "TIRADA REINO DE PODER") {
    BitBtn1.OnClick = ui::handler(this, &TTirada_reino::BitBtn1Click);
    BitBtn3.OnClick = ui::handler(this, &TTirada_reino::BitBtn3Click);
    OnActivate = ui::handler(this, &TTirada_reino::FormActivate);
}

void TTirada_reino::FormActivate(ui::Component*) {
    MaskEdit7.setText("");
    tirada_reino = 0;
    MaskEdit7.SetFocus();
}

void TTirada_reino::BitBtn1Click(ui::Component*) {
    sortea_tirada();
}

void TTirada_reino::BitBtn3Click(ui::Component*) {
    int tirada = 0;
    if (!tirada_aceptada(tirada)) return;
    tirada_reino = static_cast<std::uint8_t>(tirada);
    Close();
}

} // namespace talix
