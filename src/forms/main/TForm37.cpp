#include "forms/main/TForm37.h"
#include "forms/common/fuente_fija.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/catalogo.h"
#include "core/costes.h"
#include "core/fichero_personaje.h"
#include "core/lista_habilidades.h"
#include "core/recalculo.h"
#include "forms/creation/TIntroduce_crc.h"
#include "forms/development/TModifica_crc.h"
#include "forms/development/TModifica_hab_fija.h"
#include "forms/development/TPoner_cruces.h"
#include "forms/development/TTirada_aumento_crc.h"
#include "forms/main/TImprimir.h"
#include "forms/main/TImprimir_hoja_magia.h"
#include "forms/main/TOpciones.h"
#include "forms/main/programa.h"

namespace talix {

TForm37::TForm37(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TForm37");
    setCaption("CREADOR DE PERSONAJES PARA VELLMARRAN (V 1.002 B)");
    setClientSize(640, 480);
    setCentered(true);
    setBackgroundColor(ui::Color::White);
    ScrollBox1.design({.width = 609, .height = 409});
    // The list fills the scroll box and scrolls its lines itself.
    ListBox1.design({.itemHeight = alto_linea_fija, .font = fuente_fija});

    const struct {
        ui::MenuItem& item;
        const char* caption;
        ui::Shortcut atajo;
        void (TForm37::*click)(ui::Component*);
    } menu[] = {
        {sa1, "&Personaje", {}, nullptr},
        {Crearnuevo1, "&Nuevo", {}, &TForm37::Crearnuevo1Click},
        {Subirnivel1, "&Subir nivel", {}, &TForm37::Subirnivel1Click},
        {Modificar2, "&Modificar", {}, nullptr},
        {Caracteristicas1, "&Caracteristicas", {}, &TForm37::Caracteristicas1Click},
        {Habilidadesespeciales1, "Habilidades &especiales", {}, &TForm37::Habilidadesespeciales1Click},
        {Habilidades1, "&Habilidades", {}, &TForm37::Habilidades1Click},
        {Imprimir1, "Im&primir", {}, nullptr},
        {HojadePersonaje1, "Hoja de &Personaje", ui::Ctrl('P'), &TForm37::HojadePersonaje1Click},
        {HojadeMagia1, "Hoja de &Hechizos", ui::Ctrl('H'), &TForm37::HojadeMagia1Click},
        {Cargarpersonaje1, "&Cargar personaje", ui::Ctrl('C'), &TForm37::Cargarpersonaje1Click},
        {Grabarpersonaje1, "&Grabar personaje", ui::Ctrl('G'), &TForm37::Grabarpersonaje1Click},
        {Salir1, "S&alir", {}, &TForm37::Salir1Click},
        {Opciones1, "&Opciones", {}, nullptr},
        {Modificar1, "&Modificar", {}, &TForm37::Modificar1Click},
    };
    for (const auto& e : menu) {
        e.item.setCaption(e.caption);
        if (!e.atajo.empty()) e.item.setShortCut(e.atajo);
        if (e.click) e.item.OnClick = ui::handler(this, e.click);
    }
    OpenDialog1.design(
        {.filter = "Personaje|*.psj", .defaultExt = "psj", .fileMustExist = true, .pathMustExist = true});
    SaveDialog1.design(
        {.filter = "Personaje|*.psj", .defaultExt = "psj", .overwritePrompt = true, .pathMustExist = true});

    OnActivate = ui::handler(this, &TForm37::FormActivate);
    OnClose = ui::handler(this, &TForm37::FormClose);
    OnResize = ui::handler(this, &TForm37::FormResize);
}

void TForm37::FormActivate(ui::Component*) {
    Juego& j = programa_.juego();
    programa_.azar().siembra_reloj();
    crea_nombres_listas(j);
    // A skill dialog not created yet starts out of its modification mode.
    if (TPoner_cruces* cruces = programa_.Poner_cruces_creado()) cruces->modo_modificar = false;
    j.personaje_creado = false;
    j.pj.lista_habilidades.clear();
    habilita_personaje(false);
    // A missing or short table is reported here, once, and the program goes on with every
    // cost 0.
    j.tabla_costes.carga_costes(busca_costes(programa_.carpetas_costes));
}

void TForm37::FormClose(ui::Component*) {
    libera_nombres_listas(programa_.juego());
}

void TForm37::FormResize(ui::Component*) {
    ScrollBox1.setWidth(ClientWidth() - 25);
    ScrollBox1.setHeight(ClientHeight() - 25);
}

void TForm37::habilita_personaje(bool si) {
    Subirnivel1.setEnabled(si);
    Imprimir1.setEnabled(si);
    Modificar2.setEnabled(si);
    Grabarpersonaje1.setEnabled(si);
}

void TForm37::refresca_listado() {
    ListBox1.Items().Clear();
    TImprimir& imprimir = programa_.Imprimir();
    imprimir.FormActivate(nullptr);
    const ui::Items& lineas = imprimir.ListBox1.Items();
    for (int i = 0; i < lineas.Count(); ++i) ListBox1.Items().Add(lineas[i]);
}

void TForm37::recalcula_bonificaciones() {
    talix::recalcula_bonificaciones(programa_.juego());
}

// The whole creation chain runs inside the first dialog's modal loop; a chain cancelled in its
// first dialog leaves no character and an empty list box.
void TForm37::Crearnuevo1Click(ui::Component*) {
    ListBox1.Items().Clear();
    Personaje& pj = programa_.pj();
    if (!pj.lista_habilidades.empty()) libera_habilidades(pj.lista_habilidades);
    programa_.Introduce_crc().ShowModal();
    if (programa_.juego().personaje_creado) {
        habilita_personaje(true);
        refresca_listado();
    } else {
        habilita_personaje(false);
    }
}
void TForm37::Subirnivel1Click(ui::Component*) {
    ++programa_.pj().nivel;
    // Its own "&Cancelar" lowers the level again; the sheet is shown however it ended.
    programa_.Tirada_aumento_crc().ShowModal();
    refresca_listado();
}
void TForm37::Caracteristicas1Click(ui::Component*) {
    programa_.Modifica_crc().ShowModal();
    // Whatever button closed it: the derived bonuses and the power points follow the options.
    recalcula_bonificaciones();
    refresca_listado();
    programa_.juego().personaje_creado = true;
}
void TForm37::Habilidadesespeciales1Click(ui::Component*) {
    programa_.Modifica_hab_fija().ShowModal();
    refresca_listado();
    programa_.juego().personaje_creado = true;
}
void TForm37::Habilidades1Click(ui::Component*) {
    TPoner_cruces& cruces = programa_.Poner_cruces();
    cruces.modo_modificar = true;
    cruces.modo_subir_nivel = false;
    cruces.atras_poner_cruces = false;
    cruces.setCaption(std::string(TPoner_cruces::titulo_modificacion));
    cruces.Button4.setVisible(false);
    cruces.Button3.setVisible(false);
    cruces.BitBtn1.setVisible(true);
    cruces.BitBtn2.setCaption("&Cancelar");
    cruces.BitBtn3.setCaption("&Aceptar");
    cruces.ShowModal();
    cruces.modo_modificar = false;
    cruces.setCaption(std::string(TPoner_cruces::titulo_adolescencia));
    cruces.Button4.setVisible(true);
    cruces.Button3.setVisible(true);
    cruces.BitBtn1.setVisible(false);
    cruces.BitBtn2.setCaption("&Atras");
    cruces.BitBtn3.setCaption("&Siguiente");
    refresca_listado();
    programa_.juego().personaje_creado = true;
}
void TForm37::HojadePersonaje1Click(ui::Component* Sender) {
    // The current state, whatever the list box shows; the list box itself is left alone.
    TImprimir& imprimir = programa_.Imprimir();
    imprimir.FormActivate(Sender);
    imprimir.Button1Click(Sender);
}
void TForm37::HojadeMagia1Click(ui::Component* Sender) {
    programa_.Imprimir_hoja_magia().FormActivate(Sender);
}
// The pair is read and checked whole before anything of the current character changes; a bad pair
// leaves the character, its sheet and the menu as they were.
void TForm37::Cargarpersonaje1Click(ui::Component*) {
    if (!OpenDialog1.Execute()) return;
    Resultado_carga carga = carga_personaje(OpenDialog1.FileName());
    if (!carga.ok()) throw std::runtime_error(carga.error);
    Personaje& pj = programa_.pj();
    std::vector<TArma> armas = std::move(pj.lista_armas); // the files do not hold the weapon list
    pj = std::move(*carga.personaje);
    pj.lista_armas = std::move(armas);
    habilita_personaje(true);
    recalcula_bonificaciones();
    refresca_listado();
    programa_.juego().personaje_creado = true;
}

// Both files are written beside each other and put in place together; a failed save leaves the
// old pair as it was and reaches the error box with the file and the reason. The character file
// always ends in ".psj": when the program adds it, the file it then replaces was not the one the
// dialog asked about, so it asks itself.
void TForm37::Grabarpersonaje1Click(ui::Component*) {
    for (;;) {
        SaveDialog1.setFileName(nombre_fichero_por_defecto(programa_.pj().nombre_personaje.str()));
        if (!SaveDialog1.Execute()) return;
        const std::string& nombre = SaveDialog1.FileName();
        if (!nombre.empty() && (nombre.back() == '\\' || nombre.back() == '/')) {
            programa_.app().ShowMessage("Ha de introducir un nombre");
            continue;
        }
        const std::filesystem::path destino = nombre_fichero_para_grabar(nombre);
        std::error_code ec;
        if (destino != std::filesystem::path(nombre) && std::filesystem::exists(destino, ec) &&
            !programa_.app().Confirm("El fichero \"" + destino.string() +
                                     "\" ya existe. ¿Desea reemplazarlo?"))
            continue;
        guarda_personaje(programa_.pj(), destino);
        return;
    }
}

void TForm37::Salir1Click(ui::Component*) {
    Close();
}

void TForm37::Modificar1Click(ui::Component*) {
    TOpciones& opciones = programa_.Opciones();
    opciones.cancelado_opciones = false;
    opciones.ShowModal();
    if (!opciones.cancelado_opciones && programa_.juego().personaje_creado) {
        recalcula_bonificaciones();
        refresca_listado();
    }
}

} // namespace talix
