// The rank commands of the skill-development dialog: "+" and "-" (their rules are core's), inserting,
// deleting and editing one skill, and the pickers the rules ask.
#include <cstddef>
#include <cstdint>

#include "core/linea_habilidad.h"
#include "core/lista_habilidades.h"
#include "forms/common/TSelec_lista.h"
#include "forms/common/TSelec_montar.h"
#include "forms/development/TIntroduce_habilidad.h"
#include "forms/development/TModifica_habilidad.h"
#include "forms/development/TPoner_cruces.h"
#include "forms/development/TSelec_idioma.h"
#include "forms/development/TTirada_pv.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

constexpr const char* ya_en_hoja = "Esa habilidad ya está en la hoja.";
constexpr const char* selecciona_primero = "Selecciona una habilidad primero.";

// Skills that may stand several times on the sheet.
bool repetible(int clase) {
    // These kinds skip the name check in Button1Click, so a second line with the same name can be
    // inserted; every other kind is refused when its name is already in the list.
    switch (clase) {
    case 19:
    case 36:
    case 65:
    case 75:
    case 80:
    case 99:
    case 104:
    case 106:
    case 112:
    case 114:
    case 115:
        return true;
    default:
        return false;
    }
}

} // namespace

// A box index is also checked against the skill list, because callers pass the result straight to
// nodo. The character is reached through programa_ since pj() is not const and cannot be called
// here.
int TPoner_cruces::linea_actual() const {
    const int i = ListBox1.ItemIndex();
    if (i < 0 || static_cast<std::size_t>(i) >= programa_.juego().pj.lista_habilidades.size()) return -1;
    return i;
}

// A position outside the list, -1 included, throws std::out_of_range instead of reading past the
// vector. The reference lasts only until a node is inserted or deleted.
THabilidad& TPoner_cruces::nodo(int linea) {
    return pj().lista_habilidades.at(static_cast<std::size_t>(linea));
}

// Enough when one node changed and no line moved: it rewrites a single text and relies on box line
// and list position being the same number.
void TPoner_cruces::redibuja(int linea) {
    ListBox1.Items().setAt(linea, linea_habilidad(programa_.juego(), nodo(linea)));
    ListBox1.setItemIndex(linea);
}

// Needed when lines were added, removed or changed beyond one node. The selection is set after the
// box is filled, so it refers to the new lines; -1 leaves none selected.
void TPoner_cruces::repinta(int linea) {
    pinta_habilidades();
    ListBox1.setItemIndex(linea);
}

// Built anew for each command over the live game and this stage's points and rolls. Passing *this
// lets the rules call elige_idioma, tira_pv and the other pickers in the middle of a purchase.
Rangos_etapa TPoner_cruces::rangos() {
    return Rangos_etapa(programa_.juego(), puntos_restantes, tiradas_pv_mas_, *this);
}

// Any other Repinte value leaves both the lines and the selection as they are.
void TPoner_cruces::muestra(Repinte repinte, int seleccion) {
    if (repinte == Repinte::linea)
        redibuja(seleccion);
    else if (repinte == Repinte::lista)
        repinta(seleccion);
}

// ---------------------------------------------------------------------------------------------
// "+" and "-": the rules are the stage's; the dialog shows what they did.
// ---------------------------------------------------------------------------------------------

void TPoner_cruces::Button3Click(ui::Component*) {
    // While modifying, ranks are neither bought nor given back here, and the "+" key is stopped
    // too because it comes through this method.
    if (modo_modificar) return;
    const int linea = linea_actual();
    if (linea < 0) return;
    // The rules may open a modal picker before this returns. The line to select afterwards is the
    // one they report, which need not be the line the command started on.
    const Cambio_rango cambio = rangos().mas(linea);
    muestra(cambio.repinte, cambio.seleccion);
    escribe_puntos();
}

void TPoner_cruces::Button4Click(ui::Component*) {
    if (modo_modificar) return;
    const int linea = linea_actual();
    // Nothing of this stage to give back: the points shown are not touched.
    if (linea < 0 || !rangos_de_la_etapa(nodo(linea))) return;
    const Cambio_rango cambio = rangos().menos(linea);
    muestra(cambio.repinte, cambio.seleccion);
    escribe_puntos();
}

// The rules object stays in a local because repinte() and seleccion() describe the call just made
// on it; a second rangos() would know nothing of that change. The other wrappers below follow the
// same pattern, and none of them writes the points label.
void TPoner_cruces::Procesa_pv_mas(int linea, std::int16_t& tirada, bool& comprado) {
    Rangos_etapa r = rangos();
    comprado = r.pv_mas(linea, tirada);
    muestra(r.repinte(), r.seleccion());
}

void TPoner_cruces::procesa_mas_comun(int linea, bool& comprado, std::string_view prefijo) {
    Rangos_etapa r = rangos();
    comprado = r.mas_comun(linea, prefijo);
    muestra(r.repinte(), r.seleccion());
}

void TPoner_cruces::procesa_lenguaje_mas(int linea, bool& comprado) {
    Rangos_etapa r = rangos();
    comprado = r.lenguaje_mas(linea);
    muestra(r.repinte(), r.seleccion());
}

void TPoner_cruces::procesa_domino_hechizos_mas(int linea, bool& comprado) {
    Rangos_etapa r = rangos();
    comprado = r.dominio_hechizos_mas(linea);
    muestra(r.repinte(), r.seleccion());
}

void TPoner_cruces::procesa_lista_mas(int linea, bool& comprado) {
    Rangos_etapa r = rangos();
    comprado = r.lista_mas(linea);
    muestra(r.repinte(), r.seleccion());
}

void TPoner_cruces::procesa_lista_menos(int linea, bool& hecho) {
    Rangos_etapa r = rangos();
    hecho = r.lista_menos(linea);
    muestra(r.repinte(), r.seleccion());
}

void TPoner_cruces::Procesa_armadura_mas(int linea) {
    Rangos_etapa r = rangos();
    r.armadura_mas(linea);
    muestra(r.repinte(), r.seleccion());
}

// The flag stays false even when a rank goes back: the refund is already made inside, and a caller
// that refunds on a true flag would pay it twice.
void TPoner_cruces::Procesa_armadura_menos(int linea, int rango, bool& hecho) {
    hecho = false;
    Rangos_etapa r = rangos();
    r.armadura_menos(linea, rango);
    muestra(r.repinte(), r.seleccion());
}

void TPoner_cruces::Procesa_am_mas(int linea, bool& comprado) {
    Rangos_etapa r = rangos();
    comprado = r.am_mas(linea);
    muestra(r.repinte(), r.seleccion());
}

void TPoner_cruces::Procesa_am_menos(int linea, bool& hecho) {
    Rangos_etapa r = rangos();
    hecho = r.am_menos(linea);
    muestra(r.repinte(), r.seleccion());
}

// ---------------------------------------------------------------------------------------------
// Inserting, deleting, editing
// ---------------------------------------------------------------------------------------------

void TPoner_cruces::Button1Click(ui::Component*) {
    const Introducida nueva = abre_introduce_habilidad();
    // Kind 0 means nothing was chosen, so list and selection stay untouched.
    if (nueva.clase == 0) return;
    Juego& juego = programa_.juego();
    const auto& lista = juego.pj.lista_habilidades;
    int posicion = ListBox1.ItemIndex();
    // With no line selected the new skill goes to position 0.
    if (posicion < 0 || static_cast<std::size_t>(posicion) > lista.size()) posicion = 0;
    // Names are compared exactly and the kind plays no part. The loop has no break, so with
    // several matches the last one is kept; that line is selected and nothing is inserted.
    if (!repetible(nueva.clase)) {
        int encontrada = -1;
        for (std::size_t i = 0; i < lista.size(); ++i)
            if (lista[i].nombre.str() == nueva.nombre) encontrada = static_cast<int>(i);
        if (encontrada >= 0) {
            programa_.mensaje(ya_en_hoja);
            ListBox1.setItemIndex(encontrada);
            return;
        }
    }
    inserta_habilidad_pos(juego, posicion, nueva.clase, nueva.arma, nueva.nombre);
    // The whole box is filled again because the nodes after the new one moved down a place; the
    // new skill ends up selected.
    repinta(posicion);
}

// Unlike "+" and "-", this also works while modifying.
void TPoner_cruces::Button2Click(ui::Component*) {
    const int linea = linea_actual();
    if (linea < 0) return;
    Juego& juego = programa_.juego();
    Puntos devuelto;
    // The points to give back arrive in devuelto and are added truncated, since puntos_restantes
    // holds whole points.
    borra_habilidad(juego, linea, juego.pj.lista_habilidades, devuelto, true);
    puntos_restantes = static_cast<std::int16_t>(puntos_restantes + devuelto.truncado());
    escribe_puntos();
    // The line now at the deleted one's place, or the new last line.
    const int quedan = static_cast<int>(juego.pj.lista_habilidades.size());
    repinta(linea < quedan ? linea : quedan - 1);
}

void TPoner_cruces::BitBtn1Click(ui::Component*) {
    const int linea = ListBox1.ItemIndex();
    if (linea < 0) {
        programa_.mensaje(selecciona_primero);
        return;
    }
    abre_modifica_habilidad(linea);
    // The edit dialog does not report what it changed, so all lines are shown again, not just this
    // one.
    repinta(linea);
}

// The keys run the commands whether their buttons are shown or not.
void TPoner_cruces::ListBox1KeyPress(ui::Component*, char32_t& Key) {
    // The key is copied first because Key is set to 0 for the command keys, which marks them as
    // handled; the tests below need the original value. Other keys pass through unchanged.
    const char32_t tecla = Key;
    if (tecla == U'e' || tecla == U'E' || tecla == U'+' || tecla == U'-') Key = 0;
    if (tecla == U'e' || tecla == U'E')
        Button2Click(&Button2);
    else if (tecla == U'+')
        Button3Click(&Button3);
    else if (tecla == U'-')
        Button4Click(&Button4);
}

// ---------------------------------------------------------------------------------------------
// The pickers
// ---------------------------------------------------------------------------------------------

TPoner_cruces::Introducida TPoner_cruces::abre_introduce_habilidad() {
    // ShowModal returns once the dialog is closed, so the fields read after it hold the final
    // answer. They are returned by value, and Button1Click then works without the dialog.
    TIntroduce_habilidad& introduce = programa_.Introduce_habilidad();
    introduce.ShowModal();
    return {introduce.habilidad_introducida, introduce.tipo_arma_introducida,
            introduce.nombre_habilidad_introducida.str()};
}

// The name comes back with its "Hablar " or "Leer/escr. " prefix, and empty after "&Cancelar". The
// cost is the one the dialog last worked out.
Elecciones_rango::Idioma TPoner_cruces::elige_idioma() {
    TSelec_idioma& idioma = programa_.Selec_idioma();
    idioma.ShowModal();
    return {idioma.idioma_elegido.str(), idioma.coste_idioma};
}

std::string TPoner_cruces::elige_especialidad(int clase) {
    TSelec_montar& montar = programa_.Selec_montar();
    // The kind has to be in place before the dialog is shown, since ShowModal does not return
    // until the choice is over.
    montar.habilidad_especialidad = static_cast<std::int16_t>(clase);
    montar.ShowModal();
    return montar.especialidad_elegida.str();
}

int TPoner_cruces::tira_pv() {
    TTirada_pv& tirada = programa_.Tirada_pv();
    tirada.ShowModal();
    return tirada.tirada_pv;
}

Elecciones_rango::Lista TPoner_cruces::elige_lista(bool con_hechizo) {
    TSelec_lista& selec = programa_.Selec_lista();
    // Written on every call, so the mode of an earlier use does not carry over.
    selec.modo_lista_hechizo = con_hechizo;
    selec.ShowModal();
    return {selec.lista_elegida, selec.hechizo_elegido.str()};
}

void TPoner_cruces::abre_modifica_habilidad(int linea) {
    TModifica_habilidad& modifica = programa_.Modifica_habilidad();
    // The dialog receives the node itself before it is shown, so nodo must be given a position
    // inside the list.
    modifica.inicio(nodo(linea));
    modifica.ShowModal();
}

} // namespace talix
