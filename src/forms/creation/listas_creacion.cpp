/*
 * Works on the controls passed in by either spell-list dialog and keeps no state of its own.
 * Ticked types fill the name box, a selected name fills the spell box, and adding copies the name
 * to the chosen box. List numbers travel as item data beside the names, and the boolean results
 * tell the dialog when to adjust its own count.
 */
#include "forms/creation/listas_creacion.h"

#include "forms/common/TSelec_lista.h"

namespace talix {

void disena_listas(const Controles_listas& c, const std::string& listas) {
    c.GroupBox1.design({.caption = "Selecciona tipo de lista: "});
    // Types count from 1 in titulos_tipo_lista and from 0 in tipos, so type 1 is tipos[0], placed
    // in row 0.
    for (int i = 1; i <= 6; ++i)
        c.tipos[static_cast<std::size_t>(i - 1)]->design(
            {.caption = titulos_tipo_lista[i], .at = {i - 1, 0}});

    c.GroupBox2.design({.caption = listas, .at = {0, 1}});
    c.ListBox2.design({.widthChars = 46});
    c.BitBtn3.design({.caption = "Se&leccionar", .at = {1, 0}});

    // Shown, not picked.
    c.GroupBox3.design({.caption = "Hechizos de la lista seleccionada: ", .at = {1, 0}, .enabled = false});
    c.ListBox1.design({.fixedPitch = true, .widthChars = 60});

    c.GroupBox4.design({.caption = "Listas seleccionadas", .at = {1, 1}});
    c.ListBox3.design({.widthChars = 46});
    c.BitBtn4.design({.caption = "&Eliminar", .at = {1, 0}});

    c.BitBtn2.design({.caption = "&Atras", .at = {2, 0}, .glyph = "back", .isCancel = true});
    c.BitBtn1.design({.caption = "&Siguiente", .at = {2, 1}, .glyph = "next", .isDefault = true});
}

void vacia_listas(const Controles_listas& c) {
    c.ListBox1.Items().Clear();
    c.ListBox2.Items().Clear();
    c.ListBox3.Items().Clear();
}

// Rebuilds the names from scratch at each call, so unticking a type removes its lists; the chosen
// box is left alone and earlier choices survive.
void muestra_tipos(TSelec_lista& selec, const Controles_listas& c) {
    c.ListBox1.Items().Clear();
    c.ListBox2.Items().Clear();
    for (int i = 1; i <= 6; ++i)
        if (c.tipos[static_cast<std::size_t>(i - 1)]->Checked())
            selec.mostrar_listas(primera_lista_tipo(i), ultima_lista_tipo(i), c.ListBox2);
}

void muestra_hechizos(TSelec_lista& selec, const Controles_listas& c) {
    const int i = c.ListBox2.ItemIndex();
    if (i >= 0) selec.escribe_hechizos(c.ListBox2.Items().Data(i), c.ListBox1);
}

bool anade_elegida(ui::Application& app, const Controles_listas& c, int elegidas, int maximo,
                   const std::string& limite) {
    const int i = c.ListBox2.ItemIndex();
    if (i < 0) return false;
    // Tested before the duplicate search, so with a full box even a repeated list gets the limit
    // message.
    if (elegidas >= maximo) {
        app.ShowMessage(limite);
        return false;
    }
    // Lists are told apart by number: two lists may share a name ("Conocimientos" is 39 and 161).
    const int lista = c.ListBox2.Items().Data(i);
    const ui::Items& ya = c.ListBox3.Items();
    for (int e = 0; e < ya.Count(); ++e)
        if (ya.Data(e) == lista) {
            app.ShowMessage("Esa lista ya ha sido seleccionada.");
            return false;
        }
    // The number goes along with the name because guarda_elegidas and the duplicate search read it
    // back from here.
    c.ListBox3.Items().Add(c.ListBox2.Items()[i], lista);
    return true;
}

bool quita_elegida(const Controles_listas& c) {
    const int i = c.ListBox3.ItemIndex();
    if (i < 0) return false;
    c.ListBox3.Items().Delete(i);
    return true;
}

bool confirma_elegidas(ui::Application& app, int elegidas, int maximo) {
    // The question is asked only below the limit: 3 of 5 asks, 5 of 5 goes straight on.
    return elegidas >= maximo || app.Confirm("Puede seleccionar mas listas, ¿quiere perderlas?");
}

} // namespace talix
