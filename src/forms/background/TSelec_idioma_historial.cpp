#include "forms/background/TSelec_idioma_historial.h"

#include <string>

#include "core/tablas.h"
#include "forms/background/TSelec_idioma_poliglota.h"
#include "forms/common/pregunta_texto.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

constexpr const char* idioma_propio = "Otro";

} // namespace

TSelec_idioma_historial::TSelec_idioma_historial(Programa& programa)
    : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_idioma_historial");
    setCaption("SELECCIONA IDIOMA");
    GroupBox1.design({.caption = "Selecciona idioma: "});
    ListBox1.design({.items = {idiomas_seleccion().begin(), idiomas_seleccion().end()}});
    ListBox1.OnDblClick = ui::handler(this, &TSelec_idioma_historial::BitBtn1Click);
    BitBtn1.design({.caption = "Se&leccionar", .at = {1, 0}, .isDefault = true});
    BitBtn1.OnClick = ui::handler(this, &TSelec_idioma_historial::BitBtn1Click);

    // Shown only: the known languages cannot be picked.
    GroupBox2.design({.caption = "Idiomas conocidos: ", .at = {0, 1}, .enabled = false});
    BitBtn2.design({.caption = "&Cancelar", .at = {1, 0}, .glyph = "cancel"});
    BitBtn2.OnClick = ui::handler(this, &TSelec_idioma_historial::BitBtn2Click);
    BitBtn3.design({.caption = "&Aceptar", .at = {1, 1}, .glyph = "ok", .isDefault = true});
    BitBtn3.OnClick = ui::handler(this, &TSelec_idioma_historial::BitBtn3Click);

    OnActivate = ui::handler(this, &TSelec_idioma_historial::FormActivate);
}

// The choice in the language list and the cancel flag stay as the last opening left them.
void TSelec_idioma_historial::FormActivate(ui::Component*) {
    num_poliglota_listados = 0;
    ListBox2.Items().Clear();
    BitBtn1.setEnabled(true);
    num_idiomas_listados = 0;
    for (const auto& idioma : programa_.pj().idiomas) {
        if (idioma.empty()) continue;
        ListBox2.Items().Add(idioma.str());
        ++num_idiomas_listados;
    }
    for (const std::string& idioma : idiomas_poliglota()) {
        if (idioma.empty()) continue;
        ListBox2.Items().Add(idioma);
        ++num_idiomas_listados;
        ++num_poliglota_listados;
    }
}

// One language per opening: once one is added, neither the button nor a double click adds more.
void TSelec_idioma_historial::BitBtn1Click(ui::Component*) {
    if (!BitBtn1.Enabled()) return;
    const int i = ListBox1.ItemIndex();
    if (i < 0) return;
    ui::Application& app = programa_.app();
    std::string idioma;
    if (ListBox1.Items()[i] == idioma_propio) {
        idioma = pregunta_texto(app, "Introduce idioma", "idioma");
        if (idioma.empty()) return; // cancelled: nothing is added
    } else {
        idioma = ListBox1.Items()[i];
    }
    for (int k = 0; k < num_idiomas_listados; ++k) {
        if (ListBox2.Items()[k] == idioma) {
            app.ShowMessage("Ese idioma ya lo conce.");
            return;
        }
    }
    ListBox2.Items().Add(idioma);
    BitBtn1.setEnabled(false);
}

// The new language goes into the first free entry; with none free it cannot be learnt.
void TSelec_idioma_historial::BitBtn3Click(ui::Component*) {
    ui::Application& app = programa_.app();
    if (BitBtn1.Enabled()) {
        app.ShowMessage("Selecciona un idioma primero.");
        return;
    }
    auto& idiomas = programa_.pj().idiomas;
    int libre = 0;
    for (int k = idiomas.desde; k <= idiomas.hasta && libre == 0; ++k)
        if (idiomas[k].empty()) libre = k;
    if (libre == 0) {
        app.ShowMessage("No puedes aprender mas idiomas.");
        return;
    }
    idiomas[libre] = ListBox2.Items()[num_idiomas_listados];
    cancelado_idioma_historial = false;
    Close();
}

void TSelec_idioma_historial::BitBtn2Click(ui::Component*) {
    cancelado_idioma_historial = true;
    Close();
}

// The languages the polyglot status has chosen so far (they join the character when the
// background dialog is left).
std::array<std::string, 3> TSelec_idioma_historial::idiomas_poliglota() const {
    const auto& elegidos = programa_.Selec_idioma_poliglota().idiomas_poliglota;
    std::array<std::string, 3> r;
    for (int i = 1; i <= 3; ++i) r[static_cast<std::size_t>(i - 1)] = elegidos[i].str();
    return r;
}

} // namespace talix
