/*
 * Lets the player gather up to four base spell lists from the types that the character's realm and
 * profession open. FormActivate empties the previous choice and calls tipo_listas to set the type
 * boxes; from then on the handlers pass controles_ to shared helpers and keep num_listas_base
 * equal to the chosen lines. BitBtn1Click stores the lists and runs the armour step, returning
 * here if that step was left backwards. BitBtn2Click clears the stored lists and hands control
 * back to the opener.
 */
#include "forms/creation/TSelec_listas_base.h"

#include <initializer_list>
#include <string>

#include "forms/common/TSelec_lista.h"
#include "forms/creation/TSelec_armadura.h"
#include "forms/main/programa.h"

namespace talix {

namespace {
constexpr int maximo_listas = 4;
} // namespace

TSelec_listas_base::TSelec_listas_base(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_listas_base");
    setCaption("SELECCIONA CUATRO LISTAS DE HECHIZOS BÁSICOS");
    disena_listas(controles_, "Listas y nivel conocido: ");

    for (ui::CheckBox* caja : controles_.tipos)
        caja->OnClick = ui::handler(this, &TSelec_listas_base::CheckBox1Click);
    ListBox2.OnClick = ui::handler(this, &TSelec_listas_base::ListBox2Click);
    ListBox2.OnDblClick = ui::handler(this, &TSelec_listas_base::BitBtn3Click);
    BitBtn3.OnClick = ui::handler(this, &TSelec_listas_base::BitBtn3Click);
    // Here a chosen line goes out on a double click only.
    ListBox3.OnDblClick = ui::handler(this, &TSelec_listas_base::BitBtn4Click);
    BitBtn4.OnClick = ui::handler(this, &TSelec_listas_base::BitBtn4Click);
    BitBtn2.OnClick = ui::handler(this, &TSelec_listas_base::BitBtn2Click);
    BitBtn1.OnClick = ui::handler(this, &TSelec_listas_base::BitBtn1Click);

    OnActivate = ui::handler(this, &TSelec_listas_base::FormActivate);
}

void TSelec_listas_base::tipo_listas() {
    // Entry 0 is a null filler so that the index matches the box number; loops and habilita calls
    // must stay within 1 to 6.
    ui::CheckBox* cajas[7] = {nullptr,    &CheckBox1, &CheckBox2, &CheckBox3,
                              &CheckBox4, &CheckBox5, &CheckBox6};
    // Boxes are shut and unticked before the realm is looked at, so a tick from a previous
    // character cannot stay on a type that is now closed.
    for (int i = 1; i <= 6; ++i) {
        cajas[i]->setEnabled(false);
        cajas[i]->setChecked(false);
    }
    const Personaje& pj = programa_.pj();
    // A single realm's closed lists need a spell-using profession.
    const bool cerradas = pj.profesion > 3;
    auto habilita = [&](std::initializer_list<int> cuales) {
        for (int i : cuales) cajas[i]->setEnabled(true);
    };
    // The digits of the realm code name its realms, and realm r owns boxes 2r - 1 and 2r, the even
    // one being the closed lists. Code 13 therefore opens 1, 2, 5 and 6. Combined codes open both
    // boxes of a realm whatever the profession; an unlisted code leaves them shut.
    switch (pj.reino) {
    case 1:
        habilita({1});
        if (cerradas) habilita({2});
        break;
    case 2:
        habilita({3});
        if (cerradas) habilita({4});
        break;
    case 3:
        habilita({5});
        if (cerradas) habilita({6});
        break;
    case 12:
        habilita({1, 2, 3, 4});
        break;
    case 13:
        habilita({1, 2, 5, 6});
        break;
    case 23:
        habilita({3, 4, 5, 6});
        break;
    case 123:
        habilita({1, 2, 3, 4, 5, 6});
        break;
    default:
        break;
    }
}

void TSelec_listas_base::FormActivate(ui::Component*) {
    vacia_listas(controles_);
    programa_.pj().listas_base.fill(0);
    num_listas_base = 0;
    tipo_listas();
}

void TSelec_listas_base::CheckBox1Click(ui::Component*) {
    muestra_tipos(programa_.Selec_lista(), controles_);
}

void TSelec_listas_base::ListBox2Click(ui::Component*) {
    muestra_hechizos(programa_.Selec_lista(), controles_);
}

void TSelec_listas_base::BitBtn3Click(ui::Component*) {
    if (anade_elegida(programa_.app(), controles_, num_listas_base, maximo_listas,
                      "Solo puedes seleccionar cuatro listas."))
        ++num_listas_base;
}

void TSelec_listas_base::BitBtn4Click(ui::Component*) {
    if (quita_elegida(controles_)) --num_listas_base;
}

void TSelec_listas_base::BitBtn1Click(ui::Component*) {
    // The count goes to the helper with the limit of four; when it answers false, nothing is
    // stored and the dialog stays open.
    if (!confirma_elegidas(programa_.app(), num_listas_base, maximo_listas)) return;
    guarda_elegidas(controles_, programa_.pj().listas_base);
    Hide();
    TSelec_armadura& armadura = programa_.Selec_armadura();
    // A flag still true from an earlier visit would reopen this dialog after the armour step went
    // forward.
    armadura.atras_armadura = false;
    armadura.ShowModal();
    if (armadura.atras_armadura) Show();
}

void TSelec_listas_base::BitBtn2Click(ui::Component*) {
    programa_.pj().listas_base.fill(0);
    atras_listas_base = true;
    Close();
}

} // namespace talix
