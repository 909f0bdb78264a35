#include "forms/creation/listas_creacion.h"

#include "forms/common/TSelec_lista.h"

namespace talix {

void disena_listas(const Controles_listas& c) {
    c.GroupBox1.setName("GroupBox1");
    c.GroupBox1.setCaption("Selecciona tipo de lista: ");
    c.GroupBox1.place(0, 0);
    for (int i = 1; i <= 6; ++i) {
        ui::CheckBox& caja = *c.tipos[static_cast<std::size_t>(i - 1)];
        caja.setName("CheckBox" + std::to_string(i));
        caja.setCaption(titulos_tipo_lista[i]);
        caja.place(i - 1, 0);
    }

    c.GroupBox2.setName("GroupBox2");
    c.GroupBox2.place(0, 1);
    c.ListBox2.setName("ListBox2");
    c.ListBox2.setWidthChars(46);
    c.ListBox2.place(0, 0);
    c.BitBtn3.setName("BitBtn3");
    c.BitBtn3.setCaption("Se&leccionar");
    c.BitBtn3.place(1, 0);

    c.GroupBox3.setName("GroupBox3");
    c.GroupBox3.setCaption("Hechizos de la lista seleccionada: ");
    c.GroupBox3.setEnabled(false); // shown, not picked
    c.GroupBox3.place(1, 0);
    c.ListBox1.setName("ListBox1");
    c.ListBox1.setWidthChars(60);
    c.ListBox1.setFixedPitch(true);
    c.ListBox1.place(0, 0);

    c.GroupBox4.setName("GroupBox4");
    c.GroupBox4.setCaption("Listas seleccionadas");
    c.GroupBox4.place(1, 1);
    c.ListBox3.setName("ListBox3");
    c.ListBox3.setWidthChars(46);
    c.ListBox3.place(0, 0);
    c.BitBtn4.setName("BitBtn4");
    c.BitBtn4.setCaption("&Eliminar");
    c.BitBtn4.place(1, 0);

    c.BitBtn2.setName("BitBtn2");
    c.BitBtn2.setCaption("&Atras");
    c.BitBtn2.setGlyph("back");
    c.BitBtn2.setCancel(true);
    c.BitBtn2.place(2, 0);
    c.BitBtn1.setName("BitBtn1");
    c.BitBtn1.setCaption("&Siguiente");
    c.BitBtn1.setGlyph("next");
    c.BitBtn1.setDefault(true);
    c.BitBtn1.place(2, 1);
}

void vacia_listas(const Controles_listas& c) {
    c.ListBox1.Items().Clear();
    c.ListBox2.Items().Clear();
    c.ListBox3.Items().Clear();
}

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
    return elegidas >= maximo || app.Confirm("Puede seleccionar mas listas, ¿quiere perderlas?");
}

} // namespace talix
