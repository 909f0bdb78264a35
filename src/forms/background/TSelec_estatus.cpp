#include "forms/background/TSelec_estatus.h"

#include "forms/background/TSelec_idioma_poliglota.h"
#include "forms/background/TSelec_maldicion.h"
#include "forms/background/TSelec_riqueza.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// The bonus of a rich family's wealth roll.
constexpr std::uint8_t bonif_familia_rica = 20;

} // namespace

TSelec_estatus::TSelec_estatus(Programa& programa)
    : Forma_tirada_habilidad(programa, "TSelec_estatus", "TIRADA DE ESTATUS ESPECIAL", lineas_estatus, 57) {
    MaskEdit7.OnChange = ui::handler(this, &TSelec_estatus::MaskEdit7Change);
    BitBtn1.OnClick = ui::handler(this, &TSelec_estatus::BitBtn1Click);
    BitBtn2.OnClick = ui::handler(this, &TSelec_estatus::BitBtn2Click);
    BitBtn3.OnClick = ui::handler(this, &TSelec_estatus::BitBtn3Click);
    OnActivate = ui::handler(this, &TSelec_estatus::FormActivate);
}

void TSelec_estatus::FormActivate(ui::Component*) {
    ListBox1.Items().Clear();
    MaskEdit7.setText("");
    nombre_estatus = "";
    tirada_estatus = 0;
    MaskEdit7.SetFocus();
}

// Every line of the page is shown, the blank ones too, so the list always holds eight.
void TSelec_estatus::MaskEdit7Change(ui::Component*) {
    const Tirada_texto t = lee_tirada(MaskEdit7.Text());
    ListBox1.Items().Clear();
    nombre_estatus = "";
    tirada_estatus = static_cast<std::uint8_t>(t.tirada >= 1 && t.tirada <= 100 ? t.tirada : 0);
    if (!t.numero) return;
    const Texto_estatus pagina = texto_estatus(t.tirada);
    for (const std::string& l : pagina.lineas) ListBox1.Items().Add(l);
    nombre_estatus = pagina.nombre;
}

void TSelec_estatus::BitBtn1Click(ui::Component*) {
    MaskEdit7.setText(tirada_aleatoria(programa_.azar()));
}

void TSelec_estatus::BitBtn2Click(ui::Component*) {
    nombre_estatus = "";
    tirada_estatus = 0;
    Close();
}

// A roll or choice the status asks for and the player cancels keeps this dialog open: another
// roll, or "&Cancelar".
void TSelec_estatus::BitBtn3Click(ui::Component*) {
    if (tirada_estatus == 0) {
        programa_.app().ShowMessage("Introduce una tirada primero.");
        return;
    }
    if (es_maldito(tirada_estatus) && !tira_maldicion()) return;
    if (es_rico(tirada_estatus) && !tira_riqueza()) return;
    if (es_poliglota(tirada_estatus) && !elige_idiomas()) return;
    // A status above the polyglot one drops the languages a polyglot roll chose before.
    if (estatus_de(tirada_estatus) > estatus_poliglota)
        for (auto& idioma : programa_.Selec_idioma_poliglota().idiomas_poliglota) idioma = "";
    Close();
}

bool TSelec_estatus::tira_maldicion() {
    TSelec_maldicion& d = programa_.Selec_maldicion();
    d.ShowModal();
    if (d.tirada_maldicion == 0) return false;
    nombre_estatus = nombre_estatus.str() + d.nombre_maldicion.str();
    return true;
}

bool TSelec_estatus::tira_riqueza() {
    TSelec_riqueza& d = programa_.Selec_riqueza();
    d.bonif_riqueza = bonif_familia_rica;
    d.ShowModal();
    if (d.riqueza.empty()) return false;
    nombre_estatus = nombre_estatus.str() + d.riqueza.str();
    return true;
}

bool TSelec_estatus::elige_idiomas() {
    TSelec_idioma_poliglota& d = programa_.Selec_idioma_poliglota();
    d.ShowModal();
    return !d.cancelado_poliglota;
}

} // namespace talix
