#include "forms/creation/TSelec_mano.h"

#include <cstdint>

#include "forms/main/programa.h"

namespace talix {

TSelec_mano::TSelec_mano(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_mano");
    setCaption("SELECCIONA");
    RadioGroup1.design({.caption = "El personaje es: ", .items = {"Diestro", "Zurdo", "Ambidiestro"}});
    // The dialog's one button, so Enter takes it too.
    BitBtn2.design({.caption = "&Aceptar", .at = {1, 0}, .glyph = "ok", .isDefault = true});
    BitBtn2.OnClick = ui::handler(this, &TSelec_mano::BitBtn2Click);

    OnActivate = ui::handler(this, &TSelec_mano::FormActivate);
}

void TSelec_mano::FormActivate(ui::Component*) {
    RadioGroup1.setItemIndex(0);
}

// The item number is the hand's code: 0 right, 1 left, 2 both.
void TSelec_mano::BitBtn2Click(ui::Component*) {
    programa_.pj().mano = static_cast<std::int16_t>(RadioGroup1.ItemIndex());
    Close();
}

} // namespace talix
