#include "forms/common/forma_tirada_d100.h"

#include "core/tirada_d100.h"
#include "forms/main/programa.h"

namespace talix {

Forma_tirada_d100::Forma_tirada_d100(Programa& programa, const char* nombre, const char* titulo)
    : ui::Form(programa.app()), programa_(programa) {
    setName(nombre);
    setCaption(titulo);
    GroupBox1.place(0, 0);
    Label1.setCaption("Tirada: ");
    Label1.place(0, 0);
    MaskEdit7.setEditMask("99;0;_");
    MaskEdit7.setMaxLength(2);
    MaskEdit7.setWidthChars(2);
    MaskEdit7.place(0, 1);
    BitBtn1.setCaption("A&leatoria");
    BitBtn1.place(0, 2);
    BitBtn3.setCaption("&Aceptar");
    BitBtn3.setGlyph("ok");
    BitBtn3.setDefault(true);
    BitBtn3.place(1, 0);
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
    tirada = t.tirada;
    return true;
}

} // namespace talix
