#include "forms/creation/TSelec_armadura_puesta.h"

#include <algorithm>
#include <stdexcept>

#include "core/linea_habilidad.h"
#include "core/lista_habilidades.h"
#include "core/movimiento.h"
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

int tipo_linea_armadura(std::string_view linea) {
    const std::string nombre = sin_blancos(corta(linea, 9));
    const int tipo = entero_de_texto(sin_primeros(nombre, ancho(nombre) - 2));
    return tipo < 0 ? -tipo : tipo;
}

int penalizacion_linea_armadura(std::string_view linea) {
    return -entero_de_texto(sin_blancos(sin_primeros(linea, ancho(linea) - 5)));
}

std::string titulo_linea_armadura(std::string_view linea) {
    return corta(linea, 9);
}

TSelec_armadura_puesta::TSelec_armadura_puesta(Programa& programa)
    : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_armadura_puesta");
    setCaption("SELECCION LA ARMADURA PUESTA");

    ListBox1.setName("ListBox1");
    ListBox1.setFont({"Courier New", 11, false, ui::Color::Black, true});
    ListBox1.setWidthChars(20);
    ListBox1.place(1, 0, 6, 2);
    // The headings over the name and over the penalty, which ends at the line's column 16.
    Label1.setName("Label1");
    Label1.setCaption("Tipo de\narmadura");
    Label1.setWordWrap(true);
    Label1.place(0, 0, 1, 2);
    Label1.placeOver(ListBox1, 0);
    Label2.setName("Label2");
    Label2.setCaption("Penalización\nal  movimiento");
    Label2.setWordWrap(true);
    Label2.place(0, 0, 1, 2);
    Label2.placeOver(ListBox1, 10);
    ListBox1.OnClick = ui::handler(this, &TSelec_armadura_puesta::ListBox1Click);
    ListBox1.OnDblClick = ui::handler(this, &TSelec_armadura_puesta::BitBtn3Click);

    struct Dato {
        ui::Label& titulo;
        const char* nombre_titulo;
        const char* texto;
        ui::Label& valor;
        const char* nombre_valor;
        int fila;
    } datos[] = {
        {Label3, "Label3", "Armadura seleccionada:", Label4, "Label4", 1},
        {Label7, "Label7", "Movimiento con armadura:", Label5, "Label5", 3},
        {Label8, "Label8", "Carga con armadura:", Label6, "Label6", 5},
    };
    for (Dato& d : datos) {
        d.titulo.setName(d.nombre_titulo);
        d.titulo.setCaption(d.texto);
        d.titulo.place(d.fila, 2, 1, 2);
        d.valor.setName(d.nombre_valor);
        d.valor.place(d.fila + 1, 2, 1, 2);
    }

    BitBtn2.setName("BitBtn2");
    BitBtn2.setCaption("&Atras");
    BitBtn2.setGlyph("back");
    BitBtn2.place(7, 2);
    BitBtn2.OnClick = ui::handler(this, &TSelec_armadura_puesta::BitBtn2Click);
    BitBtn3.setName("BitBtn3");
    BitBtn3.setCaption("&Terminar");
    BitBtn3.setGlyph("ok");
    BitBtn3.setDefault(true);
    BitBtn3.place(7, 3);
    BitBtn3.OnClick = ui::handler(this, &TSelec_armadura_puesta::BitBtn3Click);

    OnActivate = ui::handler(this, &TSelec_armadura_puesta::FormActivate);
}

const std::vector<THabilidad>& TSelec_armadura_puesta::lista_copia_nivel_1() {
    return programa_.Poner_cruces().copia_nivel_1.lista_habilidades;
}

// Each line carries the armour type it stands for, so that "&Terminar" can tell a line whose
// skill was renamed from one that reads back as its own type.
void TSelec_armadura_puesta::FormActivate(ui::Component*) {
    const Juego& juego = programa_.juego();
    armadura_guardada = static_cast<std::uint8_t>(juego.pj.tipo_armadura);
    Label4.setCaption("");
    Label5.setCaption("");
    Label6.setCaption("");
    ListBox1.Items().Clear();
    for (int tipo = 1; tipo <= 4; ++tipo)
        ListBox1.Items().Add(linea_armadura_puesta(nombres_tipos_armadura[tipo], 0), tipo);
    for (const THabilidad& h : lista_copia_nivel_1()) {
        const int tipo = tipo_armadura_de_habilidad(h.id);
        if (tipo == 0) continue;
        ListBox1.Items().Add(linea_armadura_puesta(h.nombre.str(), obtener_total(juego, h)), tipo);
    }
    ListBox1.setItemIndex(-1);
}

void TSelec_armadura_puesta::ListBox1Click(ui::Component*) {
    const int i = ListBox1.ItemIndex();
    if (i < 0) return;
    const std::string& linea = ListBox1.Items()[i];
    Label4.setCaption(titulo_linea_armadura(linea));
    const int p = penalizacion_linea_armadura(linea);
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
    // Both numbers are read before anything is stored: a line that does not read back leaves the
    // character as it was.
    const std::string& linea = ListBox1.Items()[i];
    const int tipo = tipo_linea_armadura(linea);
    const int penalizacion = penalizacion_linea_armadura(linea);
    // A renamed skill whose name still ends in digits would give another type, or none at all.
    if (tipo != ListBox1.Items().Data(i))
        throw std::invalid_argument("'" + titulo_linea_armadura(linea) + "' is not a valid armour type");
    Personaje& pj = programa_.pj();
    pj.tipo_armadura = static_cast<std::int16_t>(tipo);
    pj.penalizacion_armadura = static_cast<std::int16_t>(penalizacion);
    if (Label5.Caption() == sin_movimiento) {
        programa_.mensaje("Con la armadura seleccionada no puedes moverte.");
        return;
    }
    --pj.nivel;
    if (programa_.confirma("¿Desea imprimir el personaje?")) {
        TImprimir& imprimir = programa_.Imprimir();
        // A printer error leaves the dialog open for another "&Terminar", which must find the
        // level as it was.
        try {
            imprimir.FormActivate(nullptr);
            imprimir.Button1Click(nullptr);
        } catch (...) {
            ++pj.nivel;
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
    Personaje& pj = programa_.pj();
    constexpr Crc crc_linea[] = {Rapidez,      Empatia,      Intuicion, Presencia,
                                 Constitucion, Constitucion, Presencia};
    for (int linea = 2; linea <= 8; ++linea)
        pj.habilidades_fijas[linea].bonif_caracteristica =
            pj.caracteristicas.bonif_total[crc_linea[linea - 2]];
    TPoner_cruces& cruces = programa_.Poner_cruces();
    libera_habilidades(cruces.copia_nivel_1.lista_habilidades);
    programa_.Tirada_aumento_crc().Close();
    cruces.Close();
}

} // namespace talix
