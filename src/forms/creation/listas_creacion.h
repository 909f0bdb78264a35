#pragma once
// What the two spell-list steps of the creation chain share (the archmage's lists and the base
// lists): the same layout, the type boxes that fill the name box, the spells of the name clicked,
// and the chosen box. Each dialog keeps its own count of chosen lines and its own limit, captions
// and handlers.
#include <array>
#include <cstdint>
#include <string>

#include "core/arreglo.h"
#include "ui/application.h"
#include "ui/controls.h"

namespace talix {

class TSelec_lista;

// The controls both dialogs have, under the names they bear in the dialogs.
struct Controles_listas {
    ui::GroupBox& GroupBox1;
    std::array<ui::CheckBox*, 6> tipos; // CheckBox1..CheckBox6: the realms' open and closed lists
    ui::GroupBox& GroupBox2;
    ui::ListBox& ListBox2; // names of the lists of the ticked types
    ui::BitBtn& BitBtn3;   // "Se&leccionar"
    ui::GroupBox& GroupBox3;
    ui::ListBox& ListBox1; // spells of the name clicked
    ui::GroupBox& GroupBox4;
    ui::ListBox& ListBox3; // the chosen lists
    ui::BitBtn& BitBtn4;   // "&Eliminar"
    ui::BitBtn& BitBtn2;   // "&Atras"
    ui::BitBtn& BitBtn1;   // "&Siguiente"
};

// The shared controls of either dialog.
template <typename Dialogo> Controles_listas controles_listas(Dialogo& d) {
    return {.GroupBox1 = d.GroupBox1,
            .tipos = {&d.CheckBox1, &d.CheckBox2, &d.CheckBox3, &d.CheckBox4, &d.CheckBox5, &d.CheckBox6},
            .GroupBox2 = d.GroupBox2,
            .ListBox2 = d.ListBox2,
            .BitBtn3 = d.BitBtn3,
            .GroupBox3 = d.GroupBox3,
            .ListBox1 = d.ListBox1,
            .GroupBox4 = d.GroupBox4,
            .ListBox3 = d.ListBox3,
            .BitBtn4 = d.BitBtn4,
            .BitBtn2 = d.BitBtn2,
            .BitBtn1 = d.BitBtn1};
}

// Design values of the shared controls, with the dialog's caption of the name box; the dialog binds
// the handlers.
void disena_listas(const Controles_listas& c, const std::string& listas);

// Empties the spell box, the name box and the chosen box.
void vacia_listas(const Controles_listas& c);

// Empties the spell and name boxes, then adds the lists of each ticked type box, in box order.
void muestra_tipos(TSelec_lista& selec, const Controles_listas& c);

// The spells of the selected name; nothing without a selection.
void muestra_hechizos(TSelec_lista& selec, const Controles_listas& c);

// Copies the selected name, with its list number, to the chosen box: nothing without a selection;
// `limite` once `elegidas` lines reach `maximo`; "Esa lista ya ha sido seleccionada." for a list
// number already chosen. True when the line was added.
bool anade_elegida(ui::Application& app, const Controles_listas& c, int elegidas, int maximo,
                   const std::string& limite);

// Removes the selected chosen line; true when there was one.
bool quita_elegida(const Controles_listas& c);

// With fewer than `maximo` chosen, the player must agree to lose the rest; true to go on.
bool confirma_elegidas(ui::Application& app, int elegidas, int maximo);

// Slot s := the list number of chosen line s; the slots past the chosen lines := 0. Every slot is
// written: a line taken out after coming back must not leave its list behind.
template <int N> void guarda_elegidas(const Controles_listas& c, Arreglo<std::uint8_t, 1, N>& listas) {
    const ui::Items& elegidas = c.ListBox3.Items();
    for (int s = 1; s <= N; ++s)
        listas[s] = static_cast<std::uint8_t>(s <= elegidas.Count() ? elegidas.Data(s - 1) : 0);
}

} // namespace talix
