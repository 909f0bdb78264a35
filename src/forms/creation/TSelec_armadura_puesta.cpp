#include "forms/creation/TSelec_armadura_puesta.h"
#include "forms/common/fuente_fija.h"

#include <algorithm>

#include "core/linea_habilidad.h"
#include "core/lista_habilidades.h"
#include "core/movimiento.h"
#include "core/recalculo.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/creation/TAsigna_coste_armas.h"
#include "forms/creation/TIntroduce_crc.h"
#include "forms/creation/TSelec_armadura.h"
#include "forms/creation/TSelec_armas.h"
#include "forms/creation/TSelec_idioma_nivel10.h"
#include "forms/creation/TSelec_listas_archimago.h"
#include "forms/creation/TSelec_listas_base.h"
#include "forms/creation/TSelec_peso_altura.h"
#include "forms/creation/TSelec_raza_prof_reino.h"
#include "forms/creation/TTira_poten.h"
#include "forms/development/TPoner_cruces.h"
#include "forms/development/TTirada_aumento_crc.h"
#include "forms/main/TImprimir.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

constexpr std::string_view sin_movimiento = "0.0 m";

// The professions that choose base lists at creation: the pure spell users, the archmage and
// the druid.
bool elige_listas_base(int profesion) {
    return (profesion >= Mago && profesion <= Vidente) || profesion == Archimago || profesion == Druida;
}

} // namespace

std::string linea_armadura_puesta(std::string_view nombre, int total) {
    const std::string t = texto_entero(total);
    return std::string(nombre) + blancos(std::max(0, 9 - ancho(t))) + t;
}

std::string titulo_linea_armadura(std::string_view linea) {
    return corta(linea, 9);
}

TSelec_armadura_puesta::TSelec_armadura_puesta(Programa& programa)
    : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_armadura_puesta");
    setCaption("SELECCION LA ARMADURA PUESTA");
    ListBox1.design({.at = {1, 0, 6, 2}, .font = fuente_fija, .widthChars = 20});
    // The headings over the name and over the penalty, which ends at the line's column 16.
    Label1.design({.caption = "Tipo de\narmadura", .at = {0, 0, 1, 2}, .wordWrap = true, .over = &ListBox1});
    Label2.design({.caption = "Penalización\nal  movimiento",
                   .at = {0, 0, 1, 2},
                   .wordWrap = true,
                   .over = &ListBox1,
                   .overColumn = 10});
    ListBox1.OnClick = ui::handler(this, &TSelec_armadura_puesta::ListBox1Click);
    ListBox1.OnDblClick = ui::handler(this, &TSelec_armadura_puesta::BitBtn3Click);

    // Beside the list, each title over its value.
    Label3.design({.caption = "Armadura seleccionada:", .at = {1, 2, 1, 2}});
    Label4.design({.at = {2, 2, 1, 2}});
    Label7.design({.caption = "Movimiento con armadura:", .at = {3, 2, 1, 2}});
    Label5.design({.at = {4, 2, 1, 2}});
    Label8.design({.caption = "Carga con armadura:", .at = {5, 2, 1, 2}});
    Label6.design({.at = {6, 2, 1, 2}});
    BitBtn2.design({.caption = "&Atras", .at = {7, 2}, .glyph = "back"});
    BitBtn2.OnClick = ui::handler(this, &TSelec_armadura_puesta::BitBtn2Click);
    BitBtn3.design({.caption = "&Terminar", .at = {7, 3}, .glyph = "ok", .isDefault = true});
    BitBtn3.OnClick = ui::handler(this, &TSelec_armadura_puesta::BitBtn3Click);

    OnActivate = ui::handler(this, &TSelec_armadura_puesta::FormActivate);
}

const std::vector<THabilidad>& TSelec_armadura_puesta::lista_copia_nivel_1() {
    return programa_.Poner_cruces().copia_nivel_1.lista_habilidades;
}

// Each line's armour type and penalty are kept beside it, the type from the skill's kind and the
// penalty from its total, so that a skill renamed in the skill editor still stands for its armour.
void TSelec_armadura_puesta::FormActivate(ui::Component*) {
    const Juego& juego = programa_.juego();
    armadura_guardada = static_cast<std::uint8_t>(juego.pj.tipo_armadura);
    Label4.setCaption("");
    Label5.setCaption("");
    Label6.setCaption("");
    ListBox1.Items().Clear();
    lineas_.clear();
    for (int tipo = 1; tipo <= 4; ++tipo) {
        ListBox1.Items().Add(linea_armadura_puesta(nombres_tipos_armadura[tipo], 0));
        lineas_.push_back({tipo, 0});
    }
    for (const THabilidad& h : lista_copia_nivel_1()) {
        const int tipo = tipo_armadura_de_habilidad(h.id);
        if (tipo == 0) continue;
        const int total = obtener_total(juego, h);
        ListBox1.Items().Add(linea_armadura_puesta(h.nombre.str(), total));
        lineas_.push_back({tipo, -total});
    }
    ListBox1.setItemIndex(-1);
}

void TSelec_armadura_puesta::ListBox1Click(ui::Component*) {
    const int i = ListBox1.ItemIndex();
    if (i < 0) return;
    Label4.setCaption(titulo_linea_armadura(ListBox1.Items()[i]));
    const int p = linea_elegida(i).penalizacion;
    const Personaje& pj = programa_.pj();
    Label5.setCaption(movimiento_metros(pj, p) + " m");
    Label6.setCaption(carga_maxima(pj, p) + " kg");
}

void TSelec_armadura_puesta::BitBtn2Click(ui::Component*) {
    programa_.pj().tipo_armadura = armadura_guardada;
    atras_armadura_puesta = true;
    Close();
}

void TSelec_armadura_puesta::BitBtn3Click(ui::Component*) {
    const int i = ListBox1.ItemIndex();
    if (i < 0) {
        programa_.mensaje("Selecciona una armadura primero.");
        return;
    }
    const Armadura_linea& elegida = linea_elegida(i);
    Personaje& pj = programa_.pj();
    pj.tipo_armadura = static_cast<std::int16_t>(elegida.tipo);
    pj.penalizacion_armadura = static_cast<std::int16_t>(elegida.penalizacion);
    if (Label5.Caption() == sin_movimiento) {
        programa_.mensaje("Con la armadura seleccionada no puedes moverte.");
        return;
    }
    // A level-up's fixed lines take the new totals before the sheet can be printed, so that the
    // printed sheet and the one shown afterwards are the same.
    const auto lineas_fijas = pj.habilidades_fijas;
    --pj.nivel;
    if (armadura_desde_nivel) copia_crc_lineas_fijas(pj);
    if (programa_.confirma("¿Desea imprimir el personaje?")) {
        TImprimir& imprimir = programa_.Imprimir();
        // A printer error leaves the dialog open for another "&Terminar" (or "&Atras"), which
        // must find the level and the fixed lines as they were.
        try {
            imprimir.FormActivate(nullptr);
            imprimir.Button1Click(nullptr);
        } catch (...) {
            ++pj.nivel;
            pj.habilidades_fijas = lineas_fijas;
            throw;
        }
    }
    if (armadura_desde_nivel)
        termina_subida_nivel();
    else
        termina_creacion();
    Close();
}

// The dialogs of the chain wait hidden in their own loops; closing them outermost first lets each
// loop end as control comes back to it, innermost first.
void TSelec_armadura_puesta::termina_creacion() {
    TPoner_cruces& cruces = programa_.Poner_cruces();
    libera_habilidades(cruces.copia_nivel_0.lista_habilidades);
    libera_habilidades(cruces.copia_historial.lista_habilidades);
    libera_habilidades(cruces.copia_nivel_1.lista_habilidades);
    const int profesion = programa_.pj().profesion;
    programa_.Introduce_crc().Close();
    programa_.Selec_raza_prof_reino().Close();
    programa_.Tira_poten().Close();
    programa_.Selec_idioma_nivel10().Close();
    programa_.Asigna_coste_armas().Close();
    if (profesion == Archimago) programa_.Selec_listas_archimago().Close();
    if (elige_listas_base(profesion)) programa_.Selec_listas_base().Close();
    programa_.Selec_armadura().Close();
    programa_.Selec_armas().Close();
    cruces.Close();
    programa_.Selec_peso_altura().Close();
    programa_.juego().personaje_creado = true;
}

void TSelec_armadura_puesta::termina_subida_nivel() {
    TPoner_cruces& cruces = programa_.Poner_cruces();
    libera_habilidades(cruces.copia_nivel_1.lista_habilidades);
    programa_.Tirada_aumento_crc().Close();
    cruces.Close();
}

} // namespace talix
