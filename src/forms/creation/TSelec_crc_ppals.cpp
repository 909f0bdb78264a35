/*
 * Keeps ten tick boxes in step with two numbers, crc_principal_1 and crc_principal_2, which the
 * opener reads after the dialog closes. A click on a box goes through marca, which fills or frees
 * one of the two numbers and then lets Apaga_todo lock the remaining boxes or enciende_todo
 * release them. FormActivate starts a run with nothing chosen, and BitBtn3Click closes the dialog
 * once both numbers are set.
 */
#include "forms/creation/TSelec_crc_ppals.h"

#include <string>

#include "core/personaje.h"
#include "core/reglas_crc.h"
#include "core/tablas.h"
#include "forms/main/programa.h"

namespace talix {

namespace {} // namespace

TSelec_crc_ppals::TSelec_crc_ppals(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_crc_ppals");
    setCaption("SELECCIONA LAS DOS CARACTERÍSTICAS PRINCIPALES");

    cajas_ = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
              &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9, &CheckBox10};
    void (TSelec_crc_ppals::*clic[])(ui::Component*) = {
        &TSelec_crc_ppals::CheckBox1Click, &TSelec_crc_ppals::CheckBox2Click,
        &TSelec_crc_ppals::CheckBox3Click, &TSelec_crc_ppals::CheckBox4Click,
        &TSelec_crc_ppals::CheckBox5Click, &TSelec_crc_ppals::CheckBox6Click,
        &TSelec_crc_ppals::CheckBox7Click, &TSelec_crc_ppals::CheckBox8Click,
        &TSelec_crc_ppals::CheckBox9Click, &TSelec_crc_ppals::CheckBox10Click};
    // Two columns of five.
    for (int k = 1; k <= 10; ++k) {
        // The position is row, then column: box 7 gives {6 % 5, 6 / 5}, row 1 of the second
        // column. The handler array counts from 0 and cajas_ from 1, hence k - 1 below.
        cajas_[k]->design({.caption = std::string(nombre_crc(k)), .at = {(k - 1) % 5, (k - 1) / 5}});
        cajas_[k]->OnClick = ui::handler(this, clic[k - 1]);
    }
    BitBtn3.design({.caption = "&Aceptar", .at = {5, 0, 1, 2}, .glyph = "ok", .isDefault = true});
    BitBtn3.OnClick = ui::handler(this, &TSelec_crc_ppals::BitBtn3Click);

    OnActivate = ui::handler(this, &TSelec_crc_ppals::FormActivate);
}

bool TSelec_crc_ppals::autodisciplina_permitida() const {
    const int raza = programa_.pj().raza;
    return raza != Elfo_bosques && raza != Elfo_alto && raza != Elfo_claro;
}

// Unticking runs each box's handler, which may move the choices; both start empty afterwards.
void TSelec_crc_ppals::FormActivate(ui::Component*) {
    for (int k = 1; k <= 10; ++k) {
        cajas_[k]->setEnabled(k != Autodisciplina || autodisciplina_permitida());
        cajas_[k]->setChecked(false);
    }
    crc_principal_1 = -1;
    crc_principal_2 = -1;
}

void TSelec_crc_ppals::marca(int k) {
    if (cajas_[k]->Checked()) {
        if (crc_principal_1 == -1)
            crc_principal_1 = static_cast<std::int16_t>(k);
        else
            crc_principal_2 = static_cast<std::int16_t>(k);
        Apaga_todo();
    } else {
        // Frees the slot that held k and leaves the other in place. With 3 and 7 chosen, unticking
        // 3 leaves -1 and 7, and the next tick fills the first slot again.
        if (crc_principal_1 == k)
            crc_principal_1 = -1;
        else
            crc_principal_2 = -1;
        enciende_todo();
    }
}

void TSelec_crc_ppals::Apaga_todo() {
    if (crc_principal_1 == -1 || crc_principal_2 == -1) return;
    for (ui::CheckBox* c : cajas_)
        if (!c->Checked()) c->setEnabled(false);
}

void TSelec_crc_ppals::enciende_todo() {
    // The race rule is tested again here, or releasing the boxes would open Autodisciplina to the
    // elves that FormActivate shut out.
    for (int k = 1; k <= 10; ++k)
        if (!cajas_[k]->Enabled() && (k != Autodisciplina || autodisciplina_permitida()))
            cajas_[k]->setEnabled(true);
}

void TSelec_crc_ppals::BitBtn3Click(ui::Component*) {
    if (crc_principal_1 != -1 && crc_principal_2 != -1)
        Close();
    else
        programa_.mensaje("Tiene que seleccionar dos características.");
}

} // namespace talix
