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

    // The headings stand over the columns of the skill lines.
    const struct {
        ui::Label& label;
        const char* texto;
        int columnas;
    } cabeceras[] = {
        {Label1, "Capacidad/Habilidad", 3},
        {Label2, "Coste", 1},
        {Label3, "5/Rango", 1},
        {Label4, "2/Rango", 1},
        {Label5, "Car.", 1},
        {Label6, "Niv.", 1},
        {Label7, "Obj.", 1},
        {Label8, "Var.", 1},
        {Label9, "Var.", 1},
        {Label10, "Total", 1},
    };
    int columna = 0;
    for (const auto& c : cabeceras) {
        c.label.design({.caption = c.texto, .at = {0, columna, 1, c.columnas}, .bold = true});
        columna += c.columnas;
    }
    ListBox1.design(
        {.at = {1, 0, 1, columna}, .itemHeight = alto_linea_fija, .font = fuente_fija, .widthChars = 86});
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
    habilidad_hoja = static_cast<std::int16_t>(ListBox1.Items().Data(i));
    Close();
}

void Tselec_habilidad_secundaria_hoja::BitBtn2Click(ui::Component*) {
    habilidad_hoja = -1;
    Close();
}

} // namespace talix
