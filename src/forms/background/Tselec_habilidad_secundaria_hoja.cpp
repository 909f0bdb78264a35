/*
 * Shows the character's principal or secondary skills and hands back the list position of the one
 * chosen. The opener sets modo_habilidad_hoja first; activation filters the skill list by it and
 * stores each node's position with its line. Accepting copies that position to habilidad_hoja, and
 * cancelling writes -1. The position holds only while the skill list is unchanged, so the opener
 * should use it before inserting or removing nodes.
 */
#include "forms/background/Tselec_habilidad_secundaria_hoja.h"
#include "forms/common/fuente_fija.h"

#include <cstddef>

#include "core/linea_habilidad.h"
#include "forms/main/programa.h"

namespace talix {

Tselec_habilidad_secundaria_hoja::Tselec_habilidad_secundaria_hoja(Programa& programa)
    : ui::Form(programa.app()), programa_(programa) {
    setName("Tselec_habilidad_secundaria_hoja");
    setCaption("SELECCIONA HABILIDAD");

    // The list and the headings span three grid columns, and the buttons take the last two.
    constexpr int columna = 3;
    ListBox1.design(
        {.at = {1, 0, 1, columna}, .itemHeight = alto_linea_fija, .font = fuente_fija, .widthChars = 86});
    // The headings of the skill lines, each over its column; the rank bonus has none here.
    ui::Label* cabeceras[] = {&Label1, &Label2, &Label3, &Label4, &Label5,
                              &Label6, &Label7, &Label8, &Label9, &Label10};
    // Counts the labels used, apart from the loop, because a skipped heading must not use one up.
    // There are ten labels, so the table may hold at most ten headings besides the skipped one.
    int numero = 0;
    for (const Cabecera_linea& c : cabeceras_linea_habilidad) {
        if (c.texto == "Rango") continue;
        cabeceras[numero++]->design({.caption = std::string(c.texto),
                                     .at = {0, 0, 1, columna},
                                     .over = &ListBox1,
                                     .overColumn = c.columna,
                                     .bold = true});
    }
    BitBtn2.design({.caption = "&Cancelar", .at = {2, columna - 2}, .glyph = "cancel"});
    BitBtn2.OnClick = ui::handler(this, &Tselec_habilidad_secundaria_hoja::BitBtn2Click);
    BitBtn3.design({.caption = "&Aceptar", .at = {2, columna - 1}, .glyph = "ok", .isDefault = true});
    BitBtn3.OnClick = ui::handler(this, &Tselec_habilidad_secundaria_hoja::BitBtn3Click);

    OnActivate = ui::handler(this, &Tselec_habilidad_secundaria_hoja::FormActivate);
}

// Each line carries the position of its node in the skill list: two nodes may show the same line.
void Tselec_habilidad_secundaria_hoja::FormActivate(ui::Component*) {
    const Juego& juego = programa_.juego();
    const auto& lista = juego.pj.lista_habilidades;
    ListBox1.Items().Clear();
    int secundarias = 0;
    for (std::size_t pos = 0; pos < lista.size(); ++pos) {
        const THabilidad& h = lista[pos];
        const int posicion = static_cast<int>(pos);
        if (modo_habilidad_hoja == 2) {
            if (es_secundaria(h.id)) {
                ListBox1.Items().Add(linea_habilidad(juego, h), posicion);
                ++secundarias;
            }
        } else if (modo_habilidad_hoja == 1) {
            // The weapon type is passed too, since a weapon skill counts as principal whatever its
            // kind.
            if (es_principal(h.id, h.tipo_arma)) ListBox1.Items().Add(linea_habilidad(juego, h), posicion);
        }
    }
    // Nothing to give the +15 to: the dialog ends before the player sees it.
    if (modo_habilidad_hoja == 2 && secundarias == 0) {
        programa_.app().ShowMessage("No tiene ninguna habilidad secundaria en la hoja.");
        habilidad_hoja = -1;
        Close();
    }
}

void Tselec_habilidad_secundaria_hoja::BitBtn3Click(ui::Component*) {
    const int i = ListBox1.ItemIndex();
    if (i < 0) {
        programa_.app().ShowMessage("Ha de seleccionar una habilidad.");
        return;
    }
    // The list is filtered, so the line index is not the node's position. If nodes 0 and 1 are
    // principal and node 2 is secondary, the first line in mode 2 carries 2.
    habilidad_hoja = static_cast<std::int16_t>(ListBox1.Items().Data(i));
    Close();
}

void Tselec_habilidad_secundaria_hoja::BitBtn2Click(ui::Component*) {
    // Cancel needs -1 because 0 is the position of the first node.
    habilidad_hoja = -1;
    Close();
}

} // namespace talix
