/*
 * Turns a d100 roll, plus a bonus set by the opener, into a text of special wealth. The edit's
 * change handler reads the roll, tirada_con_bonif adds the bonus under a cap, and texto_riqueza
 * finds the band; the result waits in riqueza. The opener must set bonif_riqueza before the dialog
 * is activated, because the label is written then.
 */
#include "forms/background/TSelec_riqueza.h"

#include <algorithm>

#include "forms/main/programa.h"

namespace talix {

namespace {

// Roll bands: the rolls up to `hasta` (and above the band before) give `texto`.
struct Banda_riqueza {
    int hasta;
    const char* texto;
};

// The bounds must rise, because the first one that reaches the roll wins: 66 gives the ten gems,
// 67 to 70 give 40 mo. The last bound has to be 100 to cover every roll.
constexpr Banda_riqueza bandas_riqueza[] = {
    {2, "1 mo."},
    {5, "2 mo."},
    {10, "3 mo."},
    {15, "4 mo."},
    {20, "5 mo."},
    {25, "10 mo."},
    {30, "15 mo."},
    {40, "20 mo."},
    {50, "25 mo."},
    {60, "30 mo."},
    {65, "35 mo."},
    {66, "Diez gemas de 10 mo."},
    {70, "40 mo."},
    {75, "50 mo."},
    {80, "60 mo."},
    {85, "70 mo."},
    {90, "80 mo."},
    {93, "100 mo."},
    {95, "Seis gemas de 20 mo."},
    {97, "Quince gemas de 10 mo."},
    {99, "Rentas de 5 mo al mes."},
    {100, "Rentas de 10 mo al mes."},
};

// The rents of rolls 98..100 come only from the roll itself: a bonus never lifts a lower roll
// past 97.
constexpr int primera_renta = 98;

// With a bonus of 25 a roll of 60 counts as 85, a roll of 90 would be 115 and is held at 97, and a
// roll of 98 stays 98.
int tirada_con_bonif(int tirada, int bonif) {
    if (tirada >= primera_renta) return tirada;
    return std::min(tirada + bonif, primera_renta - 1);
}

} // namespace

std::string texto_riqueza(int tirada) {
    if (tirada < 1 || tirada > 100) return "";
    for (const Banda_riqueza& b : bandas_riqueza)
        if (tirada <= b.hasta) return b.texto;
    return "";
}

TSelec_riqueza::TSelec_riqueza(Programa& programa)
    : Forma_tirada_habilidad(programa, "TSelec_riqueza", "TIRADA DE RIQUEZA ESPECIAL", 1, 26) {
    Label2.design({.caption = "+25", .at = {0, 2}});
    // The bonus stands between the roll and "A&leatoria".
    BitBtn1.place(0, 3);

    MaskEdit7.OnChange = ui::handler(this, &TSelec_riqueza::MaskEdit7Change);
    BitBtn1.OnClick = ui::handler(this, &TSelec_riqueza::BitBtn1Click);
    BitBtn2.OnClick = ui::handler(this, &TSelec_riqueza::BitBtn2Click);
    BitBtn3.OnClick = ui::handler(this, &TSelec_riqueza::BitBtn3Click);
    OnActivate = ui::handler(this, &TSelec_riqueza::FormActivate);
}

void TSelec_riqueza::FormActivate(ui::Component*) {
    ListBox1.Items().Clear();
    MaskEdit7.setText("");
    riqueza = "";
    // The caption is rewritten at each activation, as the bonus may differ from one opening to the
    // next.
    Label2.setCaption("+" + texto_entero(bonif_riqueza));
    Label2.setVisible(bonif_riqueza != 0);
    MaskEdit7.SetFocus();
}

void TSelec_riqueza::MaskEdit7Change(ui::Component*) {
    const Tirada_texto t = lee_tirada(MaskEdit7.Text());
    ListBox1.Items().Clear();
    riqueza = "";
    // Zero must be stopped before the bonus is added: 0 with a bonus of 25 would otherwise count
    // as a roll of 25 and give 10 mo.
    if (!t.numero || t.tirada <= 0) return;
    riqueza = texto_riqueza(tirada_con_bonif(t.tirada, bonif_riqueza));
    ListBox1.Items().Add(riqueza.str());
}

void TSelec_riqueza::BitBtn1Click(ui::Component*) {
    MaskEdit7.setText(tirada_aleatoria(programa_.azar()));
}

void TSelec_riqueza::BitBtn2Click(ui::Component*) {
    riqueza = "";
    Close();
}

void TSelec_riqueza::BitBtn3Click(ui::Component*) {
    if (riqueza.empty()) {
        programa_.app().ShowMessage("Introduce una tirada primero.");
        return;
    }
    Close();
}

} // namespace talix
