/*
 * Runs a one-roll dialog on top of the shared d100 form, which supplies the draw and the check;
 * activation clears the previous result and accepting stores the new one.
 */
#include "forms/development/TTirada_lista.h"

namespace talix {

TTirada_lista::TTirada_lista(Programa& programa)
    : Forma_tirada_d100(programa, "TTirada_lista", "TIRADA APRENDIZAJE LISTA") {
    BitBtn1.OnClick = ui::handler(this, &TTirada_lista::BitBtn1Click);
    BitBtn3.OnClick = ui::handler(this, &TTirada_lista::BitBtn3Click);
    OnActivate = ui::handler(this, &TTirada_lista::FormActivate);
}

void TTirada_lista::FormActivate(ui::Component*) {
    MaskEdit7.setText("");
    tirada_lista = 0;
    MaskEdit7.SetFocus();
}

void TTirada_lista::BitBtn1Click(ui::Component*) {
    sortea_tirada();
}

void TTirada_lista::BitBtn3Click(ui::Component*) {
    int tirada = 0;
    // A refused roll leaves the dialog open and tirada_lista still at 0.
    if (!tirada_aceptada(tirada)) return;
    tirada_lista = static_cast<std::int16_t>(tirada);
    Close();
}

} // namespace talix
