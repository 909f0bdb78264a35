/*
 * Lets the user pick up to six spell lists and stores their numbers in the character. Ticked type
 * boxes fill ListBox2, a click there shows that list's spells in ListBox1, and chosen lines are
 * copied to ListBox3 with the list number as item data. num_listas_archimago runs alongside the
 * lines of ListBox3 and must change with them. Going forward writes the numbers and opens
 * TSelec_listas_base, whose back flag decides whether this form is shown again.
 */
#include "creation/TSelec_listas_archimago.h"

#include <string>

#include "app/programa.h"
#include "creation/TSelec_lista.h"
#include "creation/TSelec_listas_base.h"

namespace talix {

namespace {
// Both the limit on picks and the last slot written in listas_archimago, whose slots are used from
// 1.
constexpr int maximo_listas = 6;
} // namespace

TSelec_listas_archimago::TSelec_listas_archimago(Programa& programa)
    : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_listas_archimago");
    setCaption("SELECCIONA LAS 6 LISTAS BASE DEL ARCHIMAGO");

    GroupBox1.setName("GroupBox1");
    GroupBox1.setCaption("Selecciona tipo de lista: ");
    GroupBox1.place(0, 0);
    // The null at index 0 makes the index match the number in the box's name, and for 1 to 6 the
    // list type too.
    ui::CheckBox* cajas[8] = {nullptr,    &CheckBox1, &CheckBox2, &CheckBox3,
                              &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7};
    for (int i = 1; i <= 7; ++i) {
        ui::CheckBox& c = *cajas[i];
        c.setName("CheckBox" + std::to_string(i));
        if (i <= 6) c.setCaption(titulos_tipo_lista[i]);
        c.place(i - 1, 0);
        c.OnClick = ui::handler(this, &TSelec_listas_archimago::CheckBox1Click);
    }
    CheckBox7.setCaption("Listas de otras profesiones");

    GroupBox2.setName("GroupBox2");
    GroupBox2.setCaption("Listas:  ");
    GroupBox2.place(0, 1);
    ListBox2.setName("ListBox2");
    ListBox2.setWidthChars(46);
    ListBox2.place(0, 0);
    ListBox2.OnClick = ui::handler(this, &TSelec_listas_archimago::ListBox2Click);
    // A double click picks exactly as the button does, since the handler looks only at the
    // selected line and ignores its sender.
    ListBox2.OnDblClick = ui::handler(this, &TSelec_listas_archimago::BitBtn3Click);
    BitBtn3.setName("BitBtn3");
    BitBtn3.setCaption("Se&leccionar");
    BitBtn3.place(1, 0);
    BitBtn3.OnClick = ui::handler(this, &TSelec_listas_archimago::BitBtn3Click);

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
    // A single click on a chosen line takes it out.
    ListBox3.OnClick = ui::handler(this, &TSelec_listas_archimago::BitBtn4Click);
    BitBtn4.setName("BitBtn4");
    BitBtn4.setCaption("&Eliminar");
    BitBtn4.place(1, 0);
    BitBtn4.OnClick = ui::handler(this, &TSelec_listas_archimago::BitBtn4Click);

    BitBtn2.setName("BitBtn2");
    BitBtn2.setCaption("&Atras");
    BitBtn2.setGlyph("back");
    BitBtn2.setCancel(true);
    BitBtn2.place(2, 0);
    BitBtn2.OnClick = ui::handler(this, &TSelec_listas_archimago::BitBtn2Click);
    BitBtn1.setName("BitBtn1");
    BitBtn1.setCaption("&Siguiente");
    BitBtn1.setGlyph("next");
    BitBtn1.setDefault(true);
    BitBtn1.place(2, 1);
    BitBtn1.OnClick = ui::handler(this, &TSelec_listas_archimago::BitBtn1Click);

    OnActivate = ui::handler(this, &TSelec_listas_archimago::FormActivate);
}

// The type boxes keep their ticks from the last run; only the lists start empty.
void TSelec_listas_archimago::FormActivate(ui::Component*) {
    ListBox1.Items().Clear();
    ListBox2.Items().Clear();
    ListBox3.Items().Clear();
    programa_.pj().listas_archimago.fill(0);
    // Reset together with ListBox3: a counter left at 6 would refuse picks although no line is
    // chosen.
    num_listas_archimago = 0;
}

// Rebuilds the offered lists from every ticked box, so unticking one removes its lists, and the
// order follows the box numbers, not the order of clicks. The spells are cleared because their
// line is gone; ListBox3 is left alone, so earlier picks survive a change of type.
void TSelec_listas_archimago::CheckBox1Click(ui::Component*) {
    TSelec_lista& selec = programa_.Selec_lista();
    ListBox1.Items().Clear();
    ListBox2.Items().Clear();
    ui::CheckBox* reinos[7] = {nullptr,    &CheckBox1, &CheckBox2, &CheckBox3,
                               &CheckBox4, &CheckBox5, &CheckBox6};
    for (int i = 1; i <= 6; ++i)
        if (reinos[i]->Checked()) selec.mostrar_listas(primera_lista_tipo(i), ultima_lista_tipo(i), ListBox2);
    // The other professions' lists, without the arcane ones.
    if (CheckBox7.Checked()) {
        // Two ranges instead of one, so that numbers 168 to 174 are not asked for here.
        selec.mostrar_listas(61, 167, ListBox2);
        selec.mostrar_listas(175, 190, ListBox2);
    }
}

void TSelec_listas_archimago::ListBox2Click(ui::Component*) {
    const int i = ListBox2.ItemIndex();
    // The item data is the list number, so the spells are found without reading the line's text. A
    // negative index means no line is selected.
    if (i >= 0) programa_.Selec_lista().escribe_hechizos(ListBox2.Items().Data(i), ListBox1);
}

void TSelec_listas_archimago::BitBtn3Click(ui::Component*) {
    const int i = ListBox2.ItemIndex();
    if (i < 0) return;
    // Tested before the duplicate check, so with six lists chosen even a repeated one gets the
    // limit message.
    if (num_listas_archimago >= maximo_listas) {
        programa_.app().ShowMessage("Solo puedes seleccionar seis listas.");
        return;
    }
    const std::string& nombre = ListBox2.Items()[i];
    // Duplicates are recognised by name, which also covers a list offered by more than one ticked
    // box.
    if (ListBox3.Items().IndexOf(nombre) >= 0) {
        programa_.app().ShowMessage("Esa lista ya ha sido seleccionada.");
        return;
    }
    // The number travels with the name, because BitBtn1Click stores the item data of ListBox3, not
    // the text.
    ListBox3.Items().Add(nombre, ListBox2.Items().Data(i));
    ++num_listas_archimago;
}

void TSelec_listas_archimago::BitBtn4Click(ui::Component*) {
    const int i = ListBox3.ItemIndex();
    // Without a selected line nothing is deleted, so the counter must not drop either.
    if (i < 0) return;
    ListBox3.Items().Delete(i);
    --num_listas_archimago;
}

void TSelec_listas_archimago::BitBtn1Click(ui::Component*) {
    // The question comes up only with fewer than six lists; answering no leaves the form open and
    // the character unchanged.
    if (num_listas_archimago < maximo_listas &&
        !programa_.app().Confirm("Puede seleccionar mas listas, ¿quiere perderlas?"))
        return;
    // Every slot is written: a line taken out after coming back must not leave its list behind.
    auto& listas = programa_.pj().listas_archimago;
    for (int s = 1; s <= maximo_listas; ++s)
        listas[s] =
            static_cast<std::uint8_t>(s <= ListBox3.Items().Count() ? ListBox3.Items().Data(s - 1) : 0);
    Hide();
    TSelec_listas_base& base = programa_.Selec_listas_base();
    // Cleared before the dialog runs, because its back button only sets the flag to true; an old
    // true would bring this form back after a forward pass.
    base.atras_listas_base = false;
    base.ShowModal();
    if (base.atras_listas_base) Show();
}

void TSelec_listas_archimago::BitBtn2Click(ui::Component*) {
    programa_.pj().listas_archimago.fill(0);
    // Set before closing, so that the flag is ready when the modal call returns.
    atras_listas_archimago = true;
    Close();
}

} // namespace talix
