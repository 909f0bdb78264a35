/*
 * Spends the character's background points, one for each option bought. BitBtn4Click opens the
 * dialog of the chosen option, applies or notes its result in ListBox1 and takes the point. The
 * points, the wealth count and the kept status roll last from one showing to the next and are
 * reset only when historial_adelante is true, so that flag has to be right before the form is
 * shown. Going forward copies the lines into the character's notes and adds the polyglot
 * languages; going back clears what this step holds and raises atras_historial.
 */
#include "forms/background/TPuntos_de_historial.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/reglas_crc.h"
#include "core/tabla_estatus.h"
#include "core/tablas.h"
#include "forms/background/TSelec_crc_aumentar.h"
#include "forms/background/TSelec_estatus.h"
#include "forms/background/TSelec_habilidad_armas.h"
#include "forms/background/TSelec_habilidad_especial.h"
#include "forms/background/TSelec_habilidad_magia.h"
#include "forms/background/TSelec_idioma_historial.h"
#include "forms/background/TSelec_idioma_poliglota.h"
#include "forms/background/TSelec_objeto_encantado.h"
#include "forms/background/TSelec_rango_5.h"
#include "forms/background/TSelec_riqueza.h"
#include "forms/background/Tselec_habilidad_secundaria_hoja.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// The position of each text is the case number in BitBtn4Click, so reordering or inserting one
// means renumbering the cases.
const std::vector<std::string> opciones_historial = {
    "+15 a una habilidad secundaria",
    "+10 a una habilidad principal",
    "Un sumador de hechizos de +1",
    "Un idioma hablado y escrito con rango de habilidad 10",
    "Aumentar en 2 puntos una característica",
    "Aumentar en 1 punto tres características",
    "Rango de habilidad 5 en una habilidad secundaria",
    "Habilidades especiales",
    "Objetos especiales",
    "Estatus especial",
    "Riqueza especial",
    "Habilidad en sección de armas",
    "Habilidad en sección de magia",
};

const std::string sin_puntos = "No tiene mas puntos de historial.";
const std::string estatus_anterior = "Te quedas con el estatus anterior.";
const std::string pregunta_puntos = "Quedan puntos de historial, ¿quiere perderlos?";
const std::string sin_sitio_idiomas = "No hay sitio para mas idiomas; quedan sin anotar: ";

} // namespace

TPuntos_de_historial::TPuntos_de_historial(Programa& programa)
    : ui::Form(programa.app()), programa_(programa) {
    setName("TPuntos_de_historial");
    setCaption("HISTORIAL");
    RadioGroup1.design({.caption = "Selecciona una opción:",
                        .at = {0, 0, 2, 1},
                        .items = opciones_historial,
                        .itemIndex = 0});

    // Both buttons are defaults; Enter buys while no other button has the focus.
    BitBtn4.design({.caption = "S&eleccionar", .at = {2, 0}, .glyph = "ok", .isDefault = true});
    BitBtn4.OnClick = ui::handler(this, &TPuntos_de_historial::BitBtn4Click);
    // The 5 is only the starting text; escribe_puntos replaces it with the real count.
    Label1.design({.caption = "Quedan 5 puntos de historial", .at = {0, 1, 1, 2}, .bold = true});
    GroupBox1.design({.caption = "Opciones seleccionadas: ", .at = {1, 1, 1, 2}});
    ListBox1.design({.widthChars = 60});
    BitBtn2.design({.caption = "&Atras", .at = {2, 1}, .glyph = "back"});
    BitBtn2.OnClick = ui::handler(this, &TPuntos_de_historial::BitBtn2Click);
    BitBtn3.design({.caption = "&Siguiente", .at = {2, 2}, .glyph = "next", .isDefault = true});
    BitBtn3.OnClick = ui::handler(this, &TPuntos_de_historial::BitBtn3Click);

    OnActivate = ui::handler(this, &TPuntos_de_historial::FormActivate);
}

// Only a forward entry starts the step afresh; a backward one goes on with the list, the points
// and the counters of the last pass.
void TPuntos_de_historial::FormActivate(ui::Component*) {
    if (!historial_adelante) return;
    Personaje& pj = programa_.pj();
    for (auto& nota : pj.notas_historial) nota = "";
    // idiomas_poliglota returns a reference, so this empties the languages held by the polyglot
    // dialog itself.
    for (auto& idioma : idiomas_poliglota()) idioma = "";
    for (auto& h : pj.habilidades_especiales) h = {};
    // The points come from the race's table row, so the race must be chosen before this step is
    // entered.
    puntos_historial = tabla_razas[pj.raza].historial;
    escribe_puntos();
    num_riquezas = 0;
    ListBox1.Items().Clear();
    RadioGroup1.setItemIndex(0);
    // Zero stands for no status bought yet; opcion_estatus relies on it to decide between adding
    // and replacing a line.
    nivel_estatus = 0;
}

void TPuntos_de_historial::escribe_puntos() {
    Label1.setCaption("Quedan " + texto_entero(puntos_historial) + " puntos de historial");
}

// An option whose dialog comes back without a result costs nothing and notes nothing.
void TPuntos_de_historial::BitBtn4Click(ui::Component*) {
    // Stops before any dialog opens, since the dialogs and helpers can change the character at
    // once.
    if (puntos_historial == 0) {
        programa_.app().ShowMessage(sin_puntos);
        return;
    }
    ui::Items& lineas = ListBox1.Items();
    // Each case sets this only when something was really obtained, which leaves a single place
    // below where the point is taken.
    bool comprada = false;
    switch (RadioGroup1.ItemIndex()) {
    case 0:
    case 1: {
        // The first option asks for mode 2 and the second for mode 1. Here -1 means no choice,
        // unlike the rank option below, where 0 does.
        const int habilidad_hoja = abre_selec_habilidad_secundaria_hoja(RadioGroup1.ItemIndex() == 0 ? 2 : 1);
        if (habilidad_hoja != -1) {
            aumenta(habilidad_hoja);
            comprada = true;
        }
        break;
    }
    case 2:
        lineas.Add("Sumador +1");
        comprada = true;
        break;
    case 3:
        comprada = opcion_idioma();
        break;
    case 4:
        comprada = opcion_caracteristicas(2);
        break;
    case 5:
        comprada = opcion_caracteristicas(1);
        break;
    case 6: {
        const Rango_5 r = abre_selec_rango_5();
        if (r.habilidad != 0) {
            // Only the note is written here; the rank itself is not entered in the skill list.
            lineas.Add("Rango 5 en " + r.nombre);
            comprada = true;
        }
        break;
    }
    case 7: {
        const Especial e = abre_selec_habilidad_especial();
        if (!e.ventaja.empty()) {
            lineas.Add("HE: Positivo: " + e.ventaja);
            // A drawback adds a second line for the same point, so the list can hold more lines
            // than points spent.
            if (!e.desventaja.empty()) lineas.Add(blancos(7) + "Negativo: " + e.desventaja);
            comprada = true;
        }
        break;
    }
    case 8: {
        const std::string objeto = abre_selec_objeto_encantado();
        if (!objeto.empty()) {
            lineas.Add("OE: " + objeto);
            comprada = true;
        }
        break;
    }
    case 9:
        comprada = opcion_estatus();
        break;
    case 10: {
        // Only the second wealth option rolls with a bonus.
        const std::string riqueza = abre_selec_riqueza(num_riquezas == 1 ? 25 : 0);
        if (!riqueza.empty()) {
            // Counted only when a result came back, so a cancelled dialog does not use up the
            // bonus: the first purchase gets 0, the second 25 and later ones 0 again.
            ++num_riquezas;
            lineas.Add("RE: " + riqueza);
            comprada = true;
        }
        break;
    }
    case 11: {
        const std::string nombre = abre_selec_habilidad_armas();
        if (!nombre.empty()) {
            lineas.Add("HA: " + nombre);
            comprada = true;
        }
        break;
    }
    case 12: {
        const std::string nombre = abre_selec_habilidad_magia();
        if (!nombre.empty()) {
            lineas.Add("HM: " + nombre);
            comprada = true;
        }
        break;
    }
    default:
        break;
    }
    if (comprada) --puntos_historial;
    escribe_puntos();
}

// The language dialog stores the language itself, in the first free entry; the line names the
// entry it filled. When it could store none, the option is not bought.
bool TPuntos_de_historial::opcion_idioma() {
    Personaje& pj = programa_.pj();
    // A copy, not a reference: the dialog writes into pj.idiomas, and the new entry is found by
    // comparing with the state before.
    const auto antes = pj.idiomas;
    if (!abre_selec_idioma_historial()) return false;
    for (int k = pj.idiomas.desde; k <= pj.idiomas.hasta; ++k) {
        // The entry must differ and hold something, so one that was merely emptied is not reported
        // as the new language.
        if (!(pj.idiomas[k] == antes[k]) && !pj.idiomas[k].empty()) {
            ListBox1.Items().Add("Idioma " + pj.idiomas[k].str());
            return true;
        }
    }
    // The dialog was accepted but no entry changed, so no point is taken.
    return false;
}

// The dialog hands the characteristics back in ascending order.
bool TPuntos_de_historial::opcion_caracteristicas(int aumento) {
    const Arreglo<std::uint8_t, 1, 3> crc_elegidas = abre_selec_crc_aumentar(aumento);
    // A zero in the first slot means that nothing was chosen.
    if (crc_elegidas[1] == 0) return false;
    // The increase also selects the form of the option: 2 goes to one characteristic, 1 is shared
    // among three.
    if (aumento == 2) {
        aumenta_caracteristica(2, crc_elegidas[1]);
        ListBox1.Items().Add("+2 a " + std::string(nombre_crc(crc_elegidas[1])));
        return true;
    }
    for (const std::uint8_t c : crc_elegidas)
        if (c != 0) aumenta_caracteristica(1, c);
    ListBox1.Items().Add("+1 a " + std::string(nombre_crc(crc_elegidas[1])) + ", " +
                         std::string(nombre_crc(crc_elegidas[2])) + " y " +
                         std::string(nombre_crc(crc_elegidas[3])));
    return true;
}

// The character keeps one status, the one of the highest roll bought (an equal roll replaces
// it), noted on one line. A lower roll still costs its point, but changes nothing else: the
// languages its polyglot dialog chose give way to those of the status kept.
bool TPuntos_de_historial::opcion_estatus() {
    // Copied before the dialog opens, because the polyglot choice made inside it overwrites the
    // same array.
    const Idiomas_poliglota poliglota_antes = idiomas_poliglota();
    const Estatus e = abre_selec_estatus();
    if (e.nombre.empty()) {
        idiomas_poliglota() = poliglota_antes;
        return false;
    }
    // With 60 kept, a 45 restores the languages and returns true, so the point is spent; a 60 or
    // an 80 goes on and replaces the status.
    if (nivel_estatus > e.tirada) {
        idiomas_poliglota() = poliglota_antes;
        programa_.app().ShowMessage(estatus_anterior);
        return true;
    }
    const std::string linea = "EE: " + e.nombre;
    ui::Items& lineas = ListBox1.Items();
    bool cambiada = false;
    if (nivel_estatus != 0) {
        for (int i = 0; i < lineas.Count(); ++i) {
            // The status line is recognised by its first two letters, so no other option may write
            // a line starting with "EE".
            if (lineas[i].starts_with("EE")) {
                lineas.setAt(i, linea);
                cambiada = true;
            }
        }
    }
    // Covers the first status bought, and also a list in which no status line was found.
    if (!cambiada) lineas.Add(linea);
    // The kept roll is compared with later purchases and decides in cerrar whether the polyglot
    // languages are added.
    nivel_estatus = static_cast<std::uint8_t>(e.tirada);
    return true;
}

void TPuntos_de_historial::aumenta(int posicion) {
    THabilidad& h = programa_.pj().lista_habilidades.at(static_cast<std::size_t>(posicion));
    // The size of the bonus follows the skill itself, not the option picked: 15 for a secondary
    // skill, 10 for the others.
    const int bono = Tselec_habilidad_secundaria_hoja::es_secundaria(h.id) ? 15 : 10;
    // Added to what is there, so buying the same secondary skill twice gives 30, with one line for
    // each purchase.
    h.bonif_especial1 = static_cast<std::int16_t>(h.bonif_especial1 + bono);
    ListBox1.Items().Add("+" + texto_entero(bono) + " a " + h.nombre.str());
}

// The development and power points are the opener's to recompute when the dialog returns.
void TPuntos_de_historial::aumenta_caracteristica(int n, int i) {
    Juego& juego = programa_.juego();
    Caracteristicas& c = juego.pj.caracteristicas;
    // Order matters from here on: the normal bonus is read from the temporal value just raised,
    // and the total is built from that bonus.
    c.temporal[i] = static_cast<std::int16_t>(crc_aumentada(c.temporal[i], n));
    c.potencial[i] = static_cast<std::int16_t>(crc_aumentada(c.potencial[i], n));
    c.bonif_normal[i] = static_cast<std::int16_t>(bonificacion_crc(c.temporal[i], juego.opciones));
    // Summed again from its three parts instead of being incremented, so it cannot drift from
    // them.
    c.bonif_total[i] = static_cast<std::int16_t>(c.bonif_normal[i] + c.bonif_raza[i] + c.bonif_especial[i]);
}

void TPuntos_de_historial::BitBtn3Click(ui::Component*) {
    // Unspent points are given up only after confirmation; a refusal leaves the form open with no
    // notes written.
    if (puntos_historial != 0 && !programa_.app().Confirm(pregunta_puntos)) return;
    Personaje& pj = programa_.pj();
    const ui::Items& lineas = ListBox1.Items();
    // Lines can outnumber the points, so the copy stops at the capacity of the notes. Notes beyond
    // n need no clearing: the list only grows between forward entries, and a forward entry empties
    // both.
    const int n = std::min(lineas.Count(), pj.notas_historial.cuantos);
    // Lines count from 0 and notes from 1.
    for (int i = 0; i < n; ++i) pj.notas_historial[i + 1] = lineas[i];
    cerrar();
}

// Each polyglot language goes into the next free entry. A language the character already knows
// is not added again: after a backward re-entry the languages of the last pass are still there.
// Those that find no free entry are named, so that none is lost unseen.
void TPuntos_de_historial::cerrar() {
    // Judged by the roll of the status kept, so a lower roll made later does not matter.
    if (es_poliglota(nivel_estatus)) {
        auto& idiomas = programa_.pj().idiomas;
        std::string sin_sitio;
        for (const auto& idioma : idiomas_poliglota()) {
            if (idioma.empty()) continue;
            if (std::find(idiomas.begin(), idiomas.end(), idioma) != idiomas.end()) continue;
            // Searched again for each language, because the previous one may have taken the entry
            // that was free.
            const auto libre =
                std::find_if(idiomas.begin(), idiomas.end(), [](const auto& i) { return i.empty(); });
            if (libre != idiomas.end()) {
                *libre = idioma;
                // Skips the list of leftovers below, which is only for languages that found no
                // entry.
                continue;
            }
            // The comma goes in only before the second and later names.
            if (!sin_sitio.empty()) sin_sitio += ", ";
            sin_sitio += idioma.str();
        }
        if (!sin_sitio.empty()) programa_.app().ShowMessage(sin_sitio_idiomas + sin_sitio + ".");
    }
    // Written before Close, so that the opener reads the outcome of this pass and not of an
    // earlier one.
    atras_historial = false;
    Close();
}

// The opener undoes the rest with its stage-0 snapshot.
void TPuntos_de_historial::BitBtn2Click(ui::Component*) {
    // The special abilities and the polyglot languages are emptied here; the notes, points and
    // list lines are not touched.
    for (auto& h : programa_.pj().habilidades_especiales) h = {};
    for (auto& idioma : idiomas_poliglota()) idioma = "";
    atras_historial = true;
    Close();
}

// ---------------------------------------------------------------------------------------------
// The dialogs of the options
// ---------------------------------------------------------------------------------------------

int TPuntos_de_historial::abre_selec_habilidad_secundaria_hoja(int modo_habilidad_hoja) {
    // This and the following helpers work alike: set the dialog's inputs, run it modally, then
    // read its result fields. The mode must therefore be written before ShowModal.
    Tselec_habilidad_secundaria_hoja& d = programa_.selec_habilidad_secundaria_hoja();
    d.modo_habilidad_hoja = static_cast<std::uint8_t>(modo_habilidad_hoja);
    d.ShowModal();
    return d.habilidad_hoja;
}

bool TPuntos_de_historial::abre_selec_idioma_historial() {
    TSelec_idioma_historial& d = programa_.Selec_idioma_historial();
    d.ShowModal();
    // The dialog reports cancelling, so the answer is inverted. True means only that it was
    // accepted; opcion_idioma still checks whether a language was stored.
    return !d.cancelado_idioma_historial;
}

Arreglo<std::uint8_t, 1, 3> TPuntos_de_historial::abre_selec_crc_aumentar(int aumento_crc) {
    TSelec_crc_aumentar& d = programa_.Selec_crc_aumentar();
    // Tells the dialog which variant is wanted, 2 for one characteristic or 1 for three.
    d.aumento_crc = static_cast<std::int16_t>(aumento_crc);
    d.ShowModal();
    // Returned by value, so the caller's array does not change if the dialog is used again.
    return d.crc_elegidas;
}

TPuntos_de_historial::Rango_5 TPuntos_de_historial::abre_selec_rango_5() {
    TSelec_rango_5& d = programa_.Selec_rango_5();
    d.ShowModal();
    return {d.habilidad_rango_5, d.nombre_rango_5.str()};
}

TPuntos_de_historial::Especial TPuntos_de_historial::abre_selec_habilidad_especial() {
    TSelec_habilidad_especial& d = programa_.Selec_habilidad_especial();
    d.ShowModal();
    // An empty first text means that nothing was bought; the second may be empty on its own.
    return {d.ventaja_especial.str(), d.desventaja_especial.str()};
}

std::string TPuntos_de_historial::abre_selec_objeto_encantado() {
    TSelec_objeto_encantado& d = programa_.Selec_objeto_encantado();
    d.ShowModal();
    return d.nombre_objeto_encantado.str();
}

TPuntos_de_historial::Estatus TPuntos_de_historial::abre_selec_estatus() {
    TSelec_estatus& d = programa_.Selec_estatus();
    d.ShowModal();
    // The roll has a meaning only when the name is not empty, and opcion_estatus tests the name
    // first.
    return {d.nombre_estatus.str(), d.tirada_estatus};
}

std::string TPuntos_de_historial::abre_selec_riqueza(std::uint8_t bonif_riqueza) {
    TSelec_riqueza& d = programa_.Selec_riqueza();
    // Written on every call, 0 included, so that the 25 of the second purchase does not carry over
    // to the next.
    d.bonif_riqueza = bonif_riqueza;
    d.ShowModal();
    return d.riqueza.str();
}

std::string TPuntos_de_historial::abre_selec_habilidad_armas() {
    TSelec_habilidad_armas& d = programa_.Selec_habilidad_armas();
    d.ShowModal();
    return d.nombre_habilidad_armas.str();
}

std::string TPuntos_de_historial::abre_selec_habilidad_magia() {
    TSelec_habilidad_magia& d = programa_.Selec_habilidad_magia();
    d.ShowModal();
    return d.nombre_habilidad_magia.str();
}

TPuntos_de_historial::Idiomas_poliglota& TPuntos_de_historial::idiomas_poliglota() {
    // A reference into the dialog, not a copy: callers clear and restore the languages through it.
    // A caller that wants the old values must copy them first, as opcion_estatus does.
    return programa_.Selec_idioma_poliglota().idiomas_poliglota;
}

} // namespace talix
