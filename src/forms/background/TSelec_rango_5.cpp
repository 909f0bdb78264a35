/*
 * Lets the player choose a secondary skill and raises it to five ranks on the character sheet. A
 * click or a random draw sets habilidad_rango_5 and the labels; accepting then takes one of three
 * ways, by kind: a spell picker, a specialisation picker, or the kind's own name. All three end in
 * da_cinco_rangos, which alone changes the skill list. When a picker comes back empty the sheet is
 * untouched and the dialog stays open.
 */
#include "forms/background/TSelec_rango_5.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/coste_habilidad.h"
#include "core/lista_habilidades.h"
#include "core/rangos.h"
#include "core/tablas.h"
#include "forms/background/Tselec_habilidad_secundaria_hoja.h"
#include "forms/common/TSelec_lista.h"
#include "forms/common/TSelec_montar.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// std::max needs both arguments of one type, so this constant must keep the type of the node's
// rank fields.
constexpr std::uint8_t rangos_historial = 5;

// The kinds this dialog names after a specialisation; the text the specialisation follows is the
// one skill development gives it.
constexpr int especializadas[] = {104, 106, 99, 75, 115, 114, 112};

// Gives the text that goes before the specialisation, or null for a kind that takes none.
// BitBtn3Click uses the null as its test for a plain kind.
const char* prefijo_historial(int clase) {
    return std::find(std::begin(especializadas), std::end(especializadas), clase) != std::end(especializadas)
               ? prefijo_especialidad(clase)
               : nullptr;
}

} // namespace

TSelec_rango_5::TSelec_rango_5(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_rango_5");
    setCaption("SELECCIONA HABILIDAD SECUNDARIA");
    GroupBox1.design({.caption = "Selecciona habilidad: ", .at = {0, 0, 1, 2}});
    // Sorting means a line's index says nothing about its kind, which is why ListBox1Click looks
    // the kind up by name.
    ListBox1.design({.sorted = true, .widthChars = 30});
    ListBox1.OnClick = ui::handler(this, &TSelec_rango_5::ListBox1Click);
    BitBtn1.design({.caption = "A&leatoria", .at = {1, 0}});
    BitBtn1.OnClick = ui::handler(this, &TSelec_rango_5::BitBtn1Click);
    Label1.design({.caption = "Habilidad seleccionada:", .at = {1, 0}});
    Label2.design({.at = {1, 1}});
    Label3.design({.caption = "Coste:", .at = {2, 0}});
    Label4.design({.at = {2, 1}});
    BitBtn2.design({.caption = "&Cancelar", .at = {3, 0}, .glyph = "cancel"});
    BitBtn2.OnClick = ui::handler(this, &TSelec_rango_5::BitBtn2Click);
    BitBtn3.design({.caption = "&Aceptar", .at = {3, 1}, .glyph = "ok", .isDefault = true});
    BitBtn3.OnClick = ui::handler(this, &TSelec_rango_5::BitBtn3Click);

    OnActivate = ui::handler(this, &TSelec_rango_5::FormActivate);
}

void TSelec_rango_5::FormActivate(ui::Component*) {
    ListBox1.Items().Clear();
    habilidad_rango_5 = 0;
    nombre_rango_5 = "";
    // The scan starts at 52, the lowest secondary kind, and es_secundaria leaves out the gap
    // 92..97 inside the range.
    for (int k = 52; k <= numero_habilidades; ++k)
        if (Tselec_habilidad_secundaria_hoja::es_secundaria(k))
            ListBox1.Items().Add(std::string(tabla_habilidades[k].nombre));
    ListBox1Click(&ListBox1);
    Label2.setCaption("");
    Label4.setCaption("");
}

void TSelec_rango_5::ListBox1Click(ui::Component*) {
    // The choice is dropped first, so a click that finds no line leaves 0, which the accept button
    // refuses.
    habilidad_rango_5 = 0;
    const int i = ListBox1.ItemIndex();
    if (i < 0) {
        Label2.setCaption("");
        Label4.setCaption("");
        return;
    }
    const std::string& elegida = ListBox1.Items()[i];
    // The first kind with the chosen name wins, so kinds listed here need names of their own: of
    // two alike only the lower number could be reached.
    for (int k = 52; k <= numero_habilidades; ++k) {
        if (tabla_habilidades[k].nombre == elegida) {
            habilidad_rango_5 = static_cast<std::int16_t>(k);
            nombre_rango_5 = elegida;
            // This caption is more than display: inserta_habilidad reads it back as the name of
            // the node.
            Label2.setCaption(nombre_rango_5);
            Label4.setCaption(texto_coste_habilidad(programa_.juego(), k));
            return;
        }
    }
}

void TSelec_rango_5::BitBtn1Click(ui::Component*) {
    const int n = ListBox1.Items().Count();
    // An empty list leaves no index to draw.
    if (n == 0) return;
    ListBox1.setItemIndex(programa_.azar().draw(n));
    // The click handler is called by hand so that the kind, the name and the cost follow the drawn
    // line.
    ListBox1Click(&ListBox1);
}

// A cancelled specialisation or spell keeps the dialog open with its choice.
void TSelec_rango_5::BitBtn3Click(ui::Component*) {
    if (habilidad_rango_5 == 0) {
        programa_.app().ShowMessage("Tiene que seleccionar una habilidad.");
        return;
    }
    const int clase = habilidad_rango_5;
    bool hecho = true;
    // Spell mastery is tested first because its name comes from the spell picker and not from a
    // specialisation.
    if (clase == hab_dominio_hechizos) {
        hecho = inserta_dominio_hechizo();
    } else if (const char* prefijo = prefijo_historial(clase)) {
        hecho = procesa_mas_comun(prefijo, clase);
    } else {
        inserta_habilidad(clase);
    }
    if (hecho) Close();
}

void TSelec_rango_5::BitBtn2Click(ui::Component*) {
    // The 0 marks the cancel. nombre_rango_5 keeps the last name clicked, so the opener has to go
    // by the kind.
    habilidad_rango_5 = 0;
    Close();
}

bool TSelec_rango_5::procesa_mas_comun(const std::string& prefijo, int clase) {
    // The specialisation comes back behind a blank.
    const std::string especialidad = abre_selec_montar(clase);
    // Nothing has been changed yet, so the player can return to the list. As the text brings its
    // own leading blank, it is joined to the prefix with nothing between.
    if (especialidad.empty()) return false;
    da_cinco_rangos(prefijo + especialidad, clase);
    return true;
}

void TSelec_rango_5::inserta_habilidad(int clase) {
    da_cinco_rangos(Label2.Caption(), clase);
}

bool TSelec_rango_5::inserta_dominio_hechizo() {
    const std::string hechizo = abre_selec_lista_hechizo();
    if (hechizo.empty()) return false;
    da_cinco_rangos("DH: " + hechizo, hab_dominio_hechizos);
    return true;
}

// The skill ends with at least five ranks, never fewer than it held; the five count as held
// before the stage, so none is refunded as bought. The name is taken as a node holds it, so that a
// long one still finds its node next time.
void TSelec_rango_5::da_cinco_rangos(const std::string& nombre_pedido, int clase) {
    Juego& juego = programa_.juego();
    auto& lista = juego.pj.lista_habilidades;
    const std::string nombre = nombre_guardado(nombre_pedido);
    bool encontrada = false;
    // The loop does not stop at the first match, because several nodes may bear the same name and
    // each is raised.
    for (THabilidad& h : lista) {
        if (h.nombre.str() == nombre) {
            // Three ranks become five, while seven stay seven.
            h.rangos = std::max(h.rangos, rangos_historial);
            h.rangos_nuevos = std::max(h.rangos_nuevos, rangos_historial);
            encontrada = true;
        }
    }
    if (!encontrada) {
        // The new node takes the place of the last one, which moves behind it: with ten nodes pos
        // is 9. An empty list gives 0 and not -1.
        int pos = lista.empty() ? 0 : static_cast<int>(lista.size()) - 1;
        // Ranks are written only when the insertion reports success, since otherwise pos would
        // name some other node.
        if (inserta_habilidad_pos(juego, pos, clase, 0, nombre)) {
            THabilidad& h = lista[static_cast<std::size_t>(pos)];
            h.rangos = rangos_historial;
            h.rangos_nuevos = rangos_historial;
        }
    }
    // The opener gets the stored form of the name, which is the one that matches the node.
    nombre_rango_5 = nombre;
}

std::string TSelec_rango_5::abre_selec_montar(int clase) {
    TSelec_montar& montar = programa_.Selec_montar();
    // The kind has to be set before ShowModal, which returns only once the picker is closed.
    montar.habilidad_especialidad = static_cast<std::int16_t>(clase);
    montar.ShowModal();
    return montar.especialidad_elegida.str();
}

std::string TSelec_rango_5::abre_selec_lista_hechizo() {
    TSelec_lista& selec = programa_.Selec_lista();
    // The picker reads this flag when it is activated, so it must be set before ShowModal. It
    // makes the spell lines selectable and asks for a spell as well as a list.
    selec.modo_lista_hechizo = true;
    selec.ShowModal();
    return selec.hechizo_elegido.str();
}

} // namespace talix
