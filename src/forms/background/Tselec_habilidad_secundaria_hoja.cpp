#include "forms/background/Tselec_habilidad_secundaria_hoja.h"

#include <cstddef>
#include <string>

#include "core/linea_habilidad.h"
#include "forms/main/programa.h"

namespace talix {

Tselec_habilidad_secundaria_hoja::Tselec_habilidad_secundaria_hoja(Programa& programa)
    : ui::Form(programa.app()), programa_(programa) {
    setName("Tselec_habilidad_secundaria_hoja");
    setCaption("SELECCIONA HABILIDAD");

    constexpr int columna = 3;
    ListBox1.setName("ListBox1");
    ListBox1.setFont({"Courier New", 11, false, ui::Color::Black, true});
    ListBox1.setItemHeight(14);
    ListBox1.setWidthChars(86);
    ListBox1.place(1, 0, 1, columna);

    // The headings of the skill lines, each over its column; the rank bonus has none here.
    ui::Label* cabeceras[] = {&Label1, &Label2, &Label3, &Label4, &Label5,
                              &Label6, &Label7, &Label8, &Label9, &Label10};
    int numero = 0;
    for (const Cabecera_linea& c : cabeceras_linea_habilidad) {
        if (c.texto == "Rango") continue;
        ui::Label& l = *cabeceras[numero++];
        l.setName("Label" + std::to_string(numero));
        l.setCaption(std::string(c.texto));
        l.setBold(true);
        l.place(0, 0, 1, columna);
        l.placeOver(ListBox1, c.columna);
    }

    BitBtn2.setName("BitBtn2");
    BitBtn2.setCaption("&Cancelar");
    BitBtn2.setGlyph("cancel");
    BitBtn2.place(2, columna - 2);
    BitBtn2.OnClick = ui::handler(this, &Tselec_habilidad_secundaria_hoja::BitBtn2Click);
    BitBtn3.setName("BitBtn3");
    BitBtn3.setCaption("&Aceptar");
    BitBtn3.setGlyph("ok");
    BitBtn3.setDefault(true);
    BitBtn3.place(2, columna - 1);
    BitBtn3.OnClick = ui::handler(this, &Tselec_habilidad_secundaria_hoja::BitBtn3Click);

    OnActivate = ui::handler(this, &Tselec_habilidad_secundaria_hoja::FormActivate);
}

void Tselec_habilidad_secundaria_hoja::FormActivate(ui::Component*) {
    const Juego& juego = programa_.juego();
    ListBox1.Items().Clear();
    int secundarias = 0;
    for (const THabilidad& h : juego.pj.lista_habilidades) {
        if (modo_habilidad_hoja == 2) {
            if (es_secundaria(h.id)) {
                ListBox1.Items().Add(linea_habilidad(juego, h));
                ++secundarias;
            }
        } else if (modo_habilidad_hoja == 1) {
            if (es_principal(h.id, h.tipo_arma)) ListBox1.Items().Add(linea_habilidad(juego, h));
        }
    }
    // Nothing to give the +15 to: the dialog ends before the player sees it.
    if (modo_habilidad_hoja == 2 && secundarias == 0) {
        programa_.app().ShowMessage("No tiene ninguna habilidad secundaria en la hoja.");
        habilidad_hoja = -1;
        Close();
    }
}

// The list shows lines, not nodes: the node is found again by its line, the first one in list
// order when two nodes show the same line.
void Tselec_habilidad_secundaria_hoja::BitBtn3Click(ui::Component*) {
    const int i = ListBox1.ItemIndex();
    if (i < 0) {
        programa_.app().ShowMessage("Ha de seleccionar una habilidad.");
        return;
    }
    const Juego& juego = programa_.juego();
    const std::string& linea = ListBox1.Items()[i];
    const auto& lista = juego.pj.lista_habilidades;
    habilidad_hoja = -1;
    for (std::size_t pos = 0; pos < lista.size(); ++pos) {
        if (linea_habilidad(juego, lista[pos]) == linea) {
            habilidad_hoja = static_cast<std::int16_t>(pos);
            break;
        }
    }
    Close();
}

void Tselec_habilidad_secundaria_hoja::BitBtn2Click(ui::Component*) {
    habilidad_hoja = -1;
    Close();
}

} // namespace talix
