/*
 * Lets the user pick up to four base spell lists, offering only the types that the character's
 * realm and profession allow. Each activation empties the boxes and the stored slots, then
 * tipo_listas enables the type boxes. Ticks fill ListBox2, a click there shows the spells, and
 * picks go to ListBox3 with their list numbers, counted in num_listas_base. Going forward stores
 * the numbers and opens TSelec_armadura; if that dialog comes back with its back flag set, this
 * form is shown again.
 */
#include "creation/TSelec_listas_base.h"

#include <initializer_list>
#include <string>

#include "app/programa.h"
#include "creation/TSelec_armadura.h"
#include "creation/TSelec_lista.h"

namespace talix {

namespace {
// Limits the picks and is also the last slot written in listas_base, counting from 1.
constexpr int maximo_listas = 4;
} // namespace

TSelec_listas_base::TSelec_listas_base(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_listas_base");
    setCaption("SELECCIONA CUATRO LISTAS DE HECHIZOS BÁSICOS");

    GroupBox1.setName("GroupBox1");
    GroupBox1.setCaption("Selecciona tipo de lista: ");
    GroupBox1.place(0, 0);
    // Index 0 is a filler, so that box i, its caption and list type i share one number.
    ui::CheckBox* cajas[7] = {nullptr,    &CheckBox1, &CheckBox2, &CheckBox3,
                              &CheckBox4, &CheckBox5, &CheckBox6};
    for (int i = 1; i <= 6; ++i) {
        ui::CheckBox& c = *cajas[i];
        c.setName("CheckBox" + std::to_string(i));
        c.setCaption(titulos_tipo_lista[i]);
        c.place(i - 1, 0);
        c.OnClick = ui::handler(this, &TSelec_listas_base::CheckBox1Click);
    }

    GroupBox2.setName("GroupBox2");
    GroupBox2.setCaption("Listas y nivel conocido: ");
    GroupBox2.place(0, 1);
    ListBox2.setName("ListBox2");
    ListBox2.setWidthChars(46);
    ListBox2.place(0, 0);
    ListBox2.OnClick = ui::handler(this, &TSelec_listas_base::ListBox2Click);
    // Double click and button share one handler, so the limit and duplicate checks hold for both.
    ListBox2.OnDblClick = ui::handler(this, &TSelec_listas_base::BitBtn3Click);
    BitBtn3.setName("BitBtn3");
    BitBtn3.setCaption("Se&leccionar");
    BitBtn3.place(1, 0);
    BitBtn3.OnClick = ui::handler(this, &TSelec_listas_base::BitBtn3Click);

    GroupBox3.setName("GroupBox3");
    GroupBox3.setCaption("Hechizos de la lista seleccionada: ");
    GroupBox3.setEnabled(false); // shown, not picked
    GroupBox3.place(1, 0);
    ListBox1.setName("ListBox1");
    ListBox1.setWidthChars(60);
    ListBox1.setFixedPitch(true);
    ListBox1.place(0, 0);

    GroupBox4.setName("GroupBox4");
    GroupBox4.setCaption("Listas seleccionadas");
    GroupBox4.place(1, 1);
    ListBox3.setName("ListBox3");
    ListBox3.setWidthChars(46);
    ListBox3.place(0, 0);
    // Here a chosen line goes out on a double click only.
    ListBox3.OnDblClick = ui::handler(this, &TSelec_listas_base::BitBtn4Click);
    BitBtn4.setName("BitBtn4");
    BitBtn4.setCaption("&Eliminar");
    BitBtn4.place(1, 0);
    BitBtn4.OnClick = ui::handler(this, &TSelec_listas_base::BitBtn4Click);

    BitBtn2.setName("BitBtn2");
    BitBtn2.setCaption("&Atras");
    BitBtn2.setGlyph("back");
    BitBtn2.setCancel(true);
    BitBtn2.place(2, 0);
    BitBtn2.OnClick = ui::handler(this, &TSelec_listas_base::BitBtn2Click);
    BitBtn1.setName("BitBtn1");
    BitBtn1.setCaption("&Siguiente");
    BitBtn1.setGlyph("next");
    BitBtn1.setDefault(true);
    BitBtn1.place(2, 1);
    BitBtn1.OnClick = ui::handler(this, &TSelec_listas_base::BitBtn1Click);

    OnActivate = ui::handler(this, &TSelec_listas_base::FormActivate);
}

// Realm r owns boxes 2r-1 and 2r, the even one being its closed lists. A two-digit or three-digit
// realm code joins the boxes of its digits: 13 enables 1 and 2 for realm 1, and 5 and 6 for realm
// 3. Must run after the realm and profession are set.
void TSelec_listas_base::tipo_listas() {
    ui::CheckBox* cajas[7] = {nullptr,    &CheckBox1, &CheckBox2, &CheckBox3,
                              &CheckBox4, &CheckBox5, &CheckBox6};
    for (int i = 1; i <= 6; ++i) {
        cajas[i]->setEnabled(false);
        // Unticking matters as much as disabling: CheckBox1Click looks only at the tick, so a
        // disabled box left ticked would still offer its lists.
        cajas[i]->setChecked(false);
    }
    const Personaje& pj = programa_.pj();
    // A single realm's closed lists need a spell-using profession.
    const bool cerradas = pj.profesion > 3;
    auto habilita = [&](std::initializer_list<int> cuales) {
        for (int i : cuales) cajas[i]->setEnabled(true);
    };
    // With realm 2, profession 3 gets box 3 alone and profession 4 gets boxes 3 and 4. The
    // combined realms do not look at the profession.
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
    // For any other realm code every box stays disabled and unticked.
    default:
        break;
    }
}

void TSelec_listas_base::FormActivate(ui::Component*) {
    ListBox1.Items().Clear();
    ListBox2.Items().Clear();
    ListBox3.Items().Clear();
    programa_.pj().listas_base.fill(0);
    num_listas_base = 0;
    // Runs on each activation, so a realm or profession changed in an earlier step takes effect
    // here.
    tipo_listas();
}

void TSelec_listas_base::CheckBox1Click(ui::Component*) {
    TSelec_lista& selec = programa_.Selec_lista();
    // The offered lists are built anew from all ticks, so the spells shown for the old selection
    // go too. The picks in ListBox3 stay.
    ListBox1.Items().Clear();
    ListBox2.Items().Clear();
    ui::CheckBox* cajas[7] = {nullptr,    &CheckBox1, &CheckBox2, &CheckBox3,
                              &CheckBox4, &CheckBox5, &CheckBox6};
    for (int i = 1; i <= 6; ++i)
        if (cajas[i]->Checked()) selec.mostrar_listas(primera_lista_tipo(i), ultima_lista_tipo(i), ListBox2);
}

void TSelec_listas_base::ListBox2Click(ui::Component*) {
    const int i = ListBox2.ItemIndex();
    // ItemIndex is negative when nothing is selected, and Data(i) would then have no line to read.
    if (i >= 0) programa_.Selec_lista().escribe_hechizos(ListBox2.Items().Data(i), ListBox1);
}

void TSelec_listas_base::BitBtn3Click(ui::Component*) {
    const int i = ListBox2.ItemIndex();
    if (i < 0) return;
    // The counter is tested first: a fifth pick gets the limit message whether or not it repeats a
    // chosen list.
    if (num_listas_base >= maximo_listas) {
        programa_.app().ShowMessage("Solo puedes seleccionar cuatro listas.");
        return;
    }
    const std::string& nombre = ListBox2.Items()[i];
    if (ListBox3.Items().IndexOf(nombre) >= 0) {
        programa_.app().ShowMessage("Esa lista ya ha sido seleccionada.");
        return;
    }
    // Carries the list number over with the name, since only ListBox3 is read when the choice is
    // stored.
    ListBox3.Items().Add(nombre, ListBox2.Items().Data(i));
    ++num_listas_base;
}

void TSelec_listas_base::BitBtn4Click(ui::Component*) {
    const int i = ListBox3.ItemIndex();
    // Pressing the button with no line selected must leave the counter as it is, or it would fall
    // behind the lines.
    if (i < 0) return;
    ListBox3.Items().Delete(i);
    --num_listas_base;
}

void TSelec_listas_base::BitBtn1Click(ui::Component*) {
    // Fewer than four lists are accepted after confirmation, even none; a refusal returns before
    // anything is stored.
    if (num_listas_base < maximo_listas &&
        !programa_.app().Confirm("Puede seleccionar mas listas, ¿quiere perderlas?"))
        return;
    // Every slot is written: a line taken out after coming back must not leave its list behind.
    auto& listas = programa_.pj().listas_base;
    for (int s = 1; s <= maximo_listas; ++s)
        listas[s] =
            static_cast<std::uint8_t>(s <= ListBox3.Items().Count() ? ListBox3.Items().Data(s - 1) : 0);
    Hide();
    TSelec_armadura& armadura = programa_.Selec_armadura();
    // Reset before each showing, so that a back step from an earlier visit is not mistaken for a
    // new one.
    armadura.atras_armadura = false;
    armadura.ShowModal();
    if (armadura.atras_armadura) Show();
}

void TSelec_listas_base::BitBtn2Click(ui::Component*) {
    // Going back drops the stored choice, and the flag is raised before Close so the opener finds
    // it set.
    programa_.pj().listas_base.fill(0);
    atras_listas_base = true;
    Close();
}

} // namespace talix
