/*
 * Lets the player gather up to six spell lists for listas_archimago, using list-handling helpers
 * that work on controles_, a bundle of this dialog's controls. Ticking a type refills the offered
 * lists, clicking one shows its spells, and adding or removing a line moves num_listas_archimago
 * with it. BitBtn1Click stores the choice and runs the base-lists step, while BitBtn2Click wipes
 * it and raises the back flag for the opener.
 */
#include "forms/creation/TSelec_listas_archimago.h"

#include <string>

#include "forms/common/TSelec_lista.h"
#include "forms/creation/TSelec_listas_base.h"
#include "forms/main/programa.h"

namespace talix {

namespace {
constexpr int maximo_listas = 6;
} // namespace

TSelec_listas_archimago::TSelec_listas_archimago(Programa& programa)
    : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_listas_archimago");
    setCaption("SELECCIONA LAS 6 LISTAS BASE DEL ARCHIMAGO");
    disena_listas(controles_, "Listas:  ");
    CheckBox7.design({.caption = "Listas de otras profesiones", .at = {6, 0}});

    for (ui::CheckBox* caja : controles_.tipos)
        caja->OnClick = ui::handler(this, &TSelec_listas_archimago::CheckBox1Click);
    // Box 7 is wired apart from the loop over tipos but shares its handler, so a click on either
    // kind rebuilds the offer from the state of both.
    CheckBox7.OnClick = ui::handler(this, &TSelec_listas_archimago::CheckBox1Click);
    ListBox2.OnClick = ui::handler(this, &TSelec_listas_archimago::ListBox2Click);
    ListBox2.OnDblClick = ui::handler(this, &TSelec_listas_archimago::BitBtn3Click);
    BitBtn3.OnClick = ui::handler(this, &TSelec_listas_archimago::BitBtn3Click);
    // A single click on a chosen line takes it out.
    ListBox3.OnClick = ui::handler(this, &TSelec_listas_archimago::BitBtn4Click);
    BitBtn4.OnClick = ui::handler(this, &TSelec_listas_archimago::BitBtn4Click);
    BitBtn2.OnClick = ui::handler(this, &TSelec_listas_archimago::BitBtn2Click);
    BitBtn1.OnClick = ui::handler(this, &TSelec_listas_archimago::BitBtn1Click);

    OnActivate = ui::handler(this, &TSelec_listas_archimago::FormActivate);
}

// The type boxes keep their ticks from the last run; only the lists start empty.
void TSelec_listas_archimago::FormActivate(ui::Component*) {
    // The chosen box, the stored lists and the count are reset together; a count left over from
    // the last run would use up places in an empty box.
    vacia_listas(controles_);
    programa_.pj().listas_archimago.fill(0);
    num_listas_archimago = 0;
}

void TSelec_listas_archimago::CheckBox1Click(ui::Component*) {
    TSelec_lista& selec = programa_.Selec_lista();
    muestra_tipos(selec, controles_);
    // The other professions' lists, without the arcane ones.
    if (CheckBox7.Checked()) {
        // Two ranges are added to the same box, leaving out numbers 168 to 174.
        selec.mostrar_listas(61, 167, ListBox2);
        selec.mostrar_listas(175, 190, ListBox2);
    }
}

void TSelec_listas_archimago::ListBox2Click(ui::Component*) {
    muestra_hechizos(programa_.Selec_lista(), controles_);
}

void TSelec_listas_archimago::BitBtn3Click(ui::Component*) {
    // The count moves only when the helper reports that a line went in, so a refused or missing
    // choice leaves it equal to the lines in the box.
    if (anade_elegida(programa_.app(), controles_, num_listas_archimago, maximo_listas,
                      "Solo puedes seleccionar seis listas."))
        ++num_listas_archimago;
}

void TSelec_listas_archimago::BitBtn4Click(ui::Component*) {
    if (quita_elegida(controles_)) --num_listas_archimago;
}

void TSelec_listas_archimago::BitBtn1Click(ui::Component*) {
    if (!confirma_elegidas(programa_.app(), num_listas_archimago, maximo_listas)) return;
    // Stored before the next step opens, so the base-lists dialog runs with the archmage's lists
    // already in the character.
    guarda_elegidas(controles_, programa_.pj().listas_archimago);
    Hide();
    TSelec_listas_base& base = programa_.Selec_listas_base();
    base.atras_listas_base = false;
    base.ShowModal();
    if (base.atras_listas_base) Show();
}

void TSelec_listas_archimago::BitBtn2Click(ui::Component*) {
    programa_.pj().listas_archimago.fill(0);
    atras_listas_archimago = true;
    Close();
}

} // namespace talix
