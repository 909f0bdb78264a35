/*
 * Builds the common roll entry and gives derived dialogs the two steps their handlers need,
 * drawing a roll and reading it back. A drawn roll passes through the edit like a typed one, so
 * tirada_aceptada checks both alike.
 */
#include "forms/common/forma_tirada_d100.h"

#include "core/tirada_d100.h"
#include "forms/main/programa.h"

namespace talix {

Forma_tirada_d100::Forma_tirada_d100(Programa& programa, const char* nombre, const char* titulo)
    : ui::Form(programa.app()), programa_(programa) {
    setName(nombre);
    setCaption(titulo);
    GroupBox1.design({.at = {0, 0}});
    Label1.design({.caption = "Tirada: ", .at = {0, 0}});
    MaskEdit7.design({.at = {0, 1}, .mask = "99;0;_"});
    BitBtn1.design({.caption = "A&leatoria", .at = {0, 2}});
    BitBtn3.design({.caption = "&Aceptar", .at = {1, 0}, .glyph = "ok", .isDefault = true});
}

void Forma_tirada_d100::sortea_tirada() {
    MaskEdit7.setText(tirada_aleatoria(programa_.azar()));
}

bool Forma_tirada_d100::tirada_aceptada(int& tirada) {
    const Tirada_aceptada t = acepta_tirada(MaskEdit7.Text());
    if (t.error != nullptr) {
        programa_.app().ShowMessage(t.error);
        return false;
    }
    // Written only on success; after a refusal the caller's variable keeps its old value.
    tirada = t.tirada;
    return true;
}

} // namespace talix
