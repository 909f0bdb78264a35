/*
 * Collects up to three extra languages and hands them over in `idiomas_poliglota`, without
 * touching the character. ListBox2 is the working state: the known languages come first and each
 * pick is added below them, with `num_conocidos_` marking the border. Only accepting copies the
 * picks out, so cancelling keeps the result of an earlier opening.
 */
#include "forms/background/TSelec_idioma_poliglota.h"

#include <string>

#include "core/tablas.h"
#include "forms/common/pregunta_texto.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// Picking the entry with exactly this text asks for a typed language and does not add the entry
// itself.
constexpr const char* idioma_propio = "Otro";
// Must match the size of `idiomas_poliglota`: the copy on accepting stops at the array's end, so
// further picks would be dropped.
constexpr int idiomas_a_elegir = 3;

} // namespace

TSelec_idioma_poliglota::TSelec_idioma_poliglota(Programa& programa)
    : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_idioma_poliglota");
    setCaption("SELECCIONA IDIOMAS CONOCIDOS");
    GroupBox1.design({.caption = "Selecciona idioma: "});
    ListBox1.design({.items = {idiomas_seleccion().begin(), idiomas_seleccion().end()}});
    ListBox1.OnDblClick = ui::handler(this, &TSelec_idioma_poliglota::BitBtn1Click);
    // Enter picks the language selected; "&Aceptar" comes after it in the control order.
    BitBtn1.design({.caption = "&Seleccionar", .at = {1, 0}, .isDefault = true});
    BitBtn1.OnClick = ui::handler(this, &TSelec_idioma_poliglota::BitBtn1Click);
    GroupBox2.design({.caption = "Idiomas conocidos: ", .at = {0, 1}});
    Label1.design({.caption = "Faltan por seleccionar 1 idioma/s", .at = {1, 0, 1, 2}, .bold = true});
    BitBtn2.design({.caption = "&Cancelar", .at = {2, 0}, .glyph = "cancel"});
    BitBtn2.OnClick = ui::handler(this, &TSelec_idioma_poliglota::BitBtn2Click);
    BitBtn3.design({.caption = "&Aceptar", .at = {2, 1}, .glyph = "ok", .isDefault = true});
    BitBtn3.OnClick = ui::handler(this, &TSelec_idioma_poliglota::BitBtn3Click);

    OnActivate = ui::handler(this, &TSelec_idioma_poliglota::FormActivate);
}

// The languages chosen by an earlier opening stay in `idiomas_poliglota` until this one is
// accepted; the choice in the language list stays as it was.
void TSelec_idioma_poliglota::FormActivate(ui::Component*) {
    cancelado_poliglota = false;
    ListBox2.Items().Clear();
    num_conocidos_ = 0;
    for (const auto& idioma : programa_.pj().idiomas) {
        if (idioma.empty()) continue;
        ListBox2.Items().Add(idioma.str());
        ++num_conocidos_;
    }
    idiomas_poliglota_restantes = idiomas_a_elegir;
    escribe_restantes();
}

void TSelec_idioma_poliglota::BitBtn1Click(ui::Component*) {
    ui::Application& app = programa_.app();
    // Also keeps the unsigned counter from being decremented below zero.
    if (idiomas_poliglota_restantes == 0) {
        app.ShowMessage("No puedes aprender mas idiomas.");
        return;
    }
    const int i = ListBox1.ItemIndex();
    if (i < 0) return;
    std::string idioma;
    if (ListBox1.Items()[i] == idioma_propio) {
        idioma = pregunta_texto(app, "Introduce idioma", "idioma");
        if (idioma.empty()) return; // cancelled: nothing is chosen
    } else {
        idioma = ListBox1.Items()[i];
    }
    // The list holds known and newly picked languages alike, so one search refuses both kinds of
    // duplicate.
    if (ListBox2.Items().IndexOf(idioma) >= 0) {
        app.ShowMessage("Ese idioma ya ha sido seleccionado.");
        return;
    }
    ListBox2.Items().Add(idioma);
    --idiomas_poliglota_restantes;
    escribe_restantes();
}

void TSelec_idioma_poliglota::BitBtn3Click(ui::Component*) {
    // Accepting early is allowed after a confirmation, even with nothing picked; declining leaves
    // the dialog open with its picks.
    if (idiomas_poliglota_restantes > 0 &&
        !programa_.app().Confirm("Puede aprender mas idiomas, ¿quiere perderlos?"))
        return;
    // Clearing first matters when fewer are picked than last time, or old languages would remain
    // in the later entries.
    for (auto& idioma : idiomas_poliglota) idioma = "";
    int k = idiomas_poliglota.desde;
    // With two known languages and three picks, list indexes 2, 3 and 4 go to entries 1, 2 and 3.
    for (int j = num_conocidos_; j < ListBox2.Items().Count() && k <= idiomas_poliglota.hasta; ++j)
        idiomas_poliglota[k++] = ListBox2.Items()[j];
    Close();
}

// Callers tell a cancel by the flag alone, as the languages are not cleared.
void TSelec_idioma_poliglota::BitBtn2Click(ui::Component*) {
    cancelado_poliglota = true;
    Close();
}

// Only 1 takes the singular; 0 is written in the plural, "Faltan por seleccionar 0 idiomas".
void TSelec_idioma_poliglota::escribe_restantes() {
    const int n = idiomas_poliglota_restantes;
    Label1.setCaption(n == 1 ? std::string("Falta por seleccionar 1 idioma")
                             : "Faltan por seleccionar " + texto_entero(n) + " idiomas");
}

} // namespace talix
