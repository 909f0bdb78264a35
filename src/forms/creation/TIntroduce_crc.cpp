/*
 * Turns ten edit fields into the values the race step deals out. The edits are only a draft:
 * accepting converts them into crc_introducidas, refuses the set when a field does not convert or
 * a value is below 20, then runs the race step as a nested modal dialog. This form waits hidden
 * meanwhile and shows itself again only when that step was left with "&Atras".
 */
#include "forms/creation/TIntroduce_crc.h"

#include <string>

#include "core/texto.h"
#include "forms/creation/TSelec_raza_prof_reino.h"
#include "forms/main/programa.h"

namespace talix {

TIntroduce_crc::TIntroduce_crc(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TIntroduce_crc");
    setCaption("INTRODUCE VALOR CARACTERÍSTICAS TEMPORALES");
    GroupBox1.design({.caption = "Caracteristicas: ", .at = {0, 0, 1, 3}});
    campos_ = {&MaskEdit1, &MaskEdit2, &MaskEdit3, &MaskEdit4, &MaskEdit5,
               &MaskEdit6, &MaskEdit7, &MaskEdit8, &MaskEdit9, &MaskEdit10};
    // Each unfilled position reads as a blank, so a lone digit does not convert.
    for (int i = 1; i <= 10; ++i)
        campos_[i]->design({.at = {0, i - 1}, .mask = "99;1;_", .fixedPitch = true});
    BitBtn1.design({.caption = "A&leatorias", .at = {1, 0}});
    BitBtn1.OnClick = ui::handler(this, &TIntroduce_crc::BitBtn1Click);
    BitBtn2.design({.caption = "&Cancelar", .at = {1, 1}, .glyph = "cancel"});
    BitBtn2.OnClick = ui::handler(this, &TIntroduce_crc::BitBtn2Click);
    BitBtn3.design({.caption = "&Siguiente", .at = {1, 2}, .glyph = "next", .isDefault = true});
    BitBtn3.OnClick = ui::handler(this, &TIntroduce_crc::BitBtn3Click);

    OnActivate = ui::handler(this, &TIntroduce_crc::FormActivate);
}

void TIntroduce_crc::FormActivate(ui::Component*) {
    for (ui::MaskEdit* e : campos_) e->setText("");
}

// 20..100; two digits fit the edits, so 100 is written "00".
void TIntroduce_crc::BitBtn1Click(ui::Component*) {
    for (ui::MaskEdit* e : campos_) {
        // The 81 outcomes start at 20, so a draw of 80 gives 100; its "00" is turned back into 100
        // by BitBtn3Click.
        const int v = 20 + programa_.azar().draw(81);
        e->setText(v == 100 ? "00" : texto_entero(v));
    }
}

void TIntroduce_crc::BitBtn2Click(ui::Component*) {
    // The chain's last step sets this flag to true, so cancelling must clear what an earlier
    // character left there.
    programa_.juego().personaje_creado = false;
    Close();
}

void TIntroduce_crc::BitBtn3Click(ui::Component*) {
    bool falta = false;
    for (int i = 1; i <= 10; ++i) {
        const Conversion c = val_entero(campos_[i]->Text());
        // A failed field is stored as 0, yet falta stops the method before that 0 can be taken for
        // 100.
        crc_introducidas[i] = static_cast<std::int16_t>(c.ok ? c.valor : 0);
        if (!c.ok) falta = true;
    }
    if (falta) {
        programa_.mensaje("Falta introducir alguna característica.");
        return;
    }
    bool baja = false;
    for (std::int16_t& v : crc_introducidas) {
        // Here a zero was really typed: "00" becomes 100, while "07" stays 7 and is refused.
        if (v == 0) v = 100;
        if (v < 20) baja = true;
    }
    if (baja) {
        programa_.mensaje("Alguna característica tiene un valor menor que 20.");
        return;
    }

    TSelec_raza_prof_reino& siguiente = programa_.Selec_raza_prof_reino();
    Hide();
    // Cleared before the modal call, as an old true would show this form again after a finished
    // character.
    siguiente.atras_raza_prof_reino = false;
    siguiente.ShowModal();
    if (siguiente.atras_raza_prof_reino) Show();
}

} // namespace talix
