/*
 * Lets the player pick one skill to insert and leaves the answer in three public variables that
 * outlive the dialog's closing. Control runs from type to list to choice: RadioGroup1Click refills
 * the list for the chosen type, ComboBox1Change refills it for a weapon type, and ListBox1Click
 * turns the selected text into a kind, a name and a cost. Whenever the list is refilled,
 * `habilidad_introducida` goes back to 0, so an old choice cannot be accepted under a new type.
 * FormActivate restarts this chain at each opening, and the two buttons either clear the answer or
 * insist on one.
 */
#include "forms/development/TIntroduce_habilidad.h"

#include <string>

#include "core/coste_habilidad.h"
#include "core/tablas.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// Positions of the type list that do more than list one category.
constexpr int tipo_armaduras = 0;
constexpr int tipo_armas = 1;
// Type positions run one above the category numbers, because position 0 is taken by the armour
// list; the default case of en_tipo undoes the same shift.
constexpr int tipo_combate = 1 + Cat_combate;
constexpr int tipo_concentracion = 1 + Cat_concentracion;
constexpr int tipo_linguisticas = 1 + Cat_linguisticas;
constexpr int tipo_magicas = 1 + Cat_magicas;

// Positions of the weapon types held in no particular hand.
constexpr int item_dos_manos = Arma_dos_manos - 1;
// Combo items count from 0 and weapon types from 1. The handlers add the 1 back before calling
// armas_insertar or storing the type, so both directions have to change together.
constexpr int item_arcos = Arma_proyectiles - 1;

// Whether kind k is offered under the type at position `tipo` (2..17).
bool en_tipo(int tipo, int k) {
    // `k` must be a valid kind, as the table is read before any test; the caller runs it from 1 to
    // numero_habilidades.
    const int categoria = tabla_habilidades[k].categoria;
    switch (tipo) {
    case tipo_combate:
        // The armour-manoeuvre and weapon kinds have types of their own.
        return categoria == Cat_combate && !(k >= 1 && k <= 16) && tipo_arma_de_habilidad(k) == 0;
    // This and the next two cases widen a category with kinds named one by one, which are let in
    // whatever category the table gives them.
    case tipo_concentracion:
        return categoria == Cat_concentracion || k == hab_defensa_adrenal;
    case tipo_linguisticas:
        return categoria == Cat_linguisticas || k == hab_linguistica;
    case tipo_magicas:
        return categoria == Cat_magicas || k == hab_lista_hechizos || (k >= 30 && k <= 34);
    default:
        // A position p without a case of its own lists exactly category p - 1.
        return categoria == tipo - 1;
    }
}

} // namespace

// With nothing selected the combo index is -1, so the handler asks for type 0 and gets an empty
// span, which leaves the list empty instead of reading outside the table.
std::span<const std::string_view> armas_insertar(int tipo) {
    if (!armas_de_tipo.en_rango(tipo)) return {};
    return armas_de_tipo[tipo];
}

TIntroduce_habilidad::TIntroduce_habilidad(Programa& programa)
    : ui::Form(programa.app()), programa_(programa) {
    setName("TIntroduce_habilidad");
    setCaption("SELECCIONA LA HABILIDAD A INSERTAR");
    RadioGroup1.design({.caption = "Selecciona tipo de habilidad: ",
                        .at = {0, 0, 4, 1},
                        .items = {tipos_insertar_habilidad.begin(), tipos_insertar_habilidad.end()},
                        .columns = 2});
    RadioGroup1.OnClick = ui::handler(this, &TIntroduce_habilidad::RadioGroup1Click);
    GroupBox1.design({.caption = "Selecciona habilidad", .at = {0, 1, 1, 2}});
    ListBox1.design({.sorted = true, .widthChars = 30});
    ListBox1.OnClick = ui::handler(this, &TIntroduce_habilidad::ListBox1Click);
    Label1.design({.caption = "Habilidad seleccionada:", .at = {1, 1}});
    Label2.design({.at = {1, 2}});
    Label3.design({.caption = "Coste:", .at = {2, 1}});
    Label4.design({.at = {2, 2}});
    RadioGroup2.design(
        {.caption = "Mano: ", .at = {3, 1}, .items = {"Derecha", "Izquierda"}, .visible = false});
    // The hand is part of the weapon's name, so a click here runs the list handler again and
    // rebuilds the name with the new suffix.
    RadioGroup2.OnClick = ui::handler(this, &TIntroduce_habilidad::ListBox1Click);
    GroupBox2.design({.caption = "Tipo de arma: ", .at = {3, 2}, .visible = false});
    ComboBox1.design({.items = {nombres_tipos_arma.begin(), nombres_tipos_arma.end()}, .itemIndex = 0});
    ComboBox1.OnChange = ui::handler(this, &TIntroduce_habilidad::ComboBox1Change);
    BitBtn2.design({.caption = "&Cancelar", .at = {4, 1}, .glyph = "cancel"});
    BitBtn2.OnClick = ui::handler(this, &TIntroduce_habilidad::BitBtn2Click);
    BitBtn3.design({.caption = "&Aceptar", .at = {4, 2}, .glyph = "ok", .isDefault = true});
    BitBtn3.OnClick = ui::handler(this, &TIntroduce_habilidad::BitBtn3Click);

    OnActivate = ui::handler(this, &TIntroduce_habilidad::FormActivate);
}

void TIntroduce_habilidad::selecciona_mano() {
    // An ambidextrous character matches neither test and leaves the group with no button selected.
    const int mano = programa_.pj().mano;
    RadioGroup2.setItemIndex(mano == mano_diestro ? 0 : mano == mano_zurdo ? 1 : -1);
}

// Selecting "Armaduras" runs the type handler when it was not selected; it runs once more in any
// case, so every opening starts from the armour list.
void TIntroduce_habilidad::FormActivate(ui::Component*) {
    Label2.setCaption("");
    Label4.setCaption("");
    RadioGroup2.setItemIndex(-1);
    RadioGroup2.setVisible(false);
    GroupBox2.setVisible(false);
    ComboBox1.setItemIndex(0);
    ListBox1.setItemIndex(-1);
    RadioGroup1.setItemIndex(tipo_armaduras);
    RadioGroup1Click(&RadioGroup1);
}

void TIntroduce_habilidad::RadioGroup1Click(ui::Component*) {
    ListBox1.Items().Clear();
    // The armour branch below turns sorting off, so it has to be turned on again here for the
    // other types.
    ListBox1.setSorted(true);
    // Zeroing the kind is enough to void the whole answer; the name and weapon type may keep their
    // old values until the next choice.
    habilidad_introducida = 0;
    Label2.setCaption("");
    Label4.setCaption("");
    RadioGroup2.setVisible(false);
    GroupBox2.setVisible(false);

    const int tipo = RadioGroup1.ItemIndex();
    if (tipo == tipo_armaduras) {
        // In kind order, lightest armour first.
        ListBox1.setSorted(false);
        for (int k = 1; k <= 16; ++k) ListBox1.Items().Add(std::string(tabla_habilidades[k].nombre));
        return;
    }
    if (tipo == tipo_armas) {
        RadioGroup2.setVisible(true);
        if (programa_.pj().mano == mano_ambidiestro)
            RadioGroup2.setEnabled(false);
        else
            selecciona_mano();
        GroupBox2.setVisible(true);
        // Going back to the first weapon type and calling the handler directly fills the list even
        // if that item was already selected.
        ComboBox1.setItemIndex(0);
        ComboBox1Change(&ComboBox1);
        return;
    }
    // Covers an index of -1 as well as one past the end of the type list; the list then stays
    // empty.
    if (tipo < 2 || !tipos_insertar_habilidad.en_rango(tipo)) return;
    for (int k = 1; k <= numero_habilidades; ++k)
        if (en_tipo(tipo, k)) ListBox1.Items().Add(std::string(tabla_habilidades[k].nombre));
}

// A hand group that is enabled keeps the player's choice; one that comes back from a weapon type
// held in no hand shows the character's hand again.
void TIntroduce_habilidad::ComboBox1Change(ui::Component*) {
    ListBox1.Items().Clear();
    habilidad_introducida = 0;
    Label2.setCaption("");
    Label4.setCaption("");
    const int item = ComboBox1.ItemIndex();
    if (item == item_dos_manos || item == item_arcos) {
        // Clearing the selection, not just disabling the group, is what keeps a hand suffix off
        // these weapons: ListBox1Click looks at the index alone.
        RadioGroup2.setItemIndex(-1);
        RadioGroup2.setEnabled(false);
    } else if (programa_.pj().mano == mano_ambidiestro) {
        RadioGroup2.setEnabled(false);
    } else if (!RadioGroup2.Enabled()) {
        RadioGroup2.setEnabled(true);
        selecciona_mano();
    }
    for (std::string_view nombre : armas_insertar(item + 1)) ListBox1.Items().Add(std::string(nombre));
}

void TIntroduce_habilidad::ListBox1Click(ui::Component*) {
    // Reset first, so that a click on the hand group with no weapon selected ends with no choice.
    habilidad_introducida = 0;
    const int i = ListBox1.ItemIndex();
    if (i < 0) {
        Label2.setCaption("");
        Label4.setCaption("");
        return;
    }
    const std::string& texto = ListBox1.Items()[i];
    if (RadioGroup1.ItemIndex() == tipo_armas) {
        // The combo's first item, index 0, becomes weapon type 1, and habilidad_arma then maps the
        // type to its skill kind. The weapon itself survives only in the name.
        tipo_arma_introducida = static_cast<std::uint8_t>(ComboBox1.ItemIndex() + 1);
        habilidad_introducida = static_cast<std::uint8_t>(habilidad_arma(tipo_arma_introducida));
        std::string nombre = texto;
        if (programa_.pj().mano != mano_ambidiestro) {
            if (RadioGroup2.ItemIndex() == 0)
                nombre += " der.";
            else if (RadioGroup2.ItemIndex() == 1)
                nombre += " izq.";
        }
        nombre_habilidad_introducida = nombre;
    } else {
        // The kind is looked up by its text because rows are sorted and filtered, so a row number
        // says nothing about the kind. If two kinds shared a name, the lower one would be taken.
        for (int k = 1; k <= numero_habilidades; ++k)
            if (tabla_habilidades[k].nombre == texto) {
                habilidad_introducida = static_cast<std::uint8_t>(k);
                nombre_habilidad_introducida = tabla_habilidades[k].nombre;
                tipo_arma_introducida = 0;
                break;
            }
    }
    // Every item names a kind; a text that does not is shown as no choice rather than costed.
    if (habilidad_introducida == 0) {
        Label2.setCaption("");
        Label4.setCaption("");
        return;
    }
    Label2.setCaption(nombre_habilidad_introducida);
    Label4.setCaption(texto_coste_habilidad(programa_.juego(), habilidad_introducida));
}

// Clears all three variables, so a choice made before cancelling does not reach the opener.
void TIntroduce_habilidad::BitBtn2Click(ui::Component*) {
    habilidad_introducida = 0;
    nombre_habilidad_introducida = "";
    tipo_arma_introducida = 0;
    Close();
}

void TIntroduce_habilidad::BitBtn3Click(ui::Component*) {
    // The dialog stays open after the message, so closing through this button implies a kind other
    // than 0.
    if (habilidad_introducida == 0) {
        programa_.app().ShowMessage("Tiene que seleccionar una habilidad.");
        return;
    }
    Close();
}

} // namespace talix
