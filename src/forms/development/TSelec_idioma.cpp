/*
 * Lets the user pick a language and whether to speak or to read and write it, and works out what
 * one rank costs under the chosen learning conditions. Each click on the list or the radio groups
 * recomputes the cost, which is stored in coste_idioma as well as shown. During the choice
 * idioma_elegido holds the bare language; accepting replaces it with the full skill name, and
 * cancelling empties it. The opener reads both fields after the dialog closes, so an empty name
 * means no choice.
 */
#include "forms/development/TSelec_idioma.h"

#include <algorithm>
#include <vector>

#include "core/puntos.h"
#include "core/tablas.h"
#include "forms/common/pregunta_texto.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// Positions in the radio groups, which must follow the order of the items given in the
// constructor. The two constants equal to 1 belong to different groups: RadioGroup1 and
// RadioGroup3.
constexpr int item_hablar = 0;
constexpr int item_leer = 1;
constexpr int item_relacionado = 1;
constexpr int item_sin_nada = 3;

// Factor of the rank cost by what the character has (RadioGroup2) and what it learns
// (RadioGroup1).
constexpr int factores[4][2] = {{1, 1}, {5, 2}, {2, 8}, {1, 1}};

} // namespace

TSelec_idioma::TSelec_idioma(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_idioma");
    setCaption("SELECCIONA IDIOMA");
    GroupBox1.design({.caption = "Selecciona idioma: ", .at = {0, 0, 3, 1}});
    // The last entry is treated as "Otro" by ListBox1Click, whatever its text, so the table must
    // keep it at the end.
    ListBox1.design({.items = {idiomas_seleccion().begin(), idiomas_seleccion().end()}, .widthChars = 16});
    ListBox1.OnClick = ui::handler(this, &TSelec_idioma::ListBox1Click);
    RadioGroup1.design({.caption = "Desea aprender a :",
                        .at = {0, 1, 1, 2},
                        .items = {"Hablar", "Leer/escribir"},
                        .itemIndex = item_hablar});
    RadioGroup1.OnClick = ui::handler(this, &TSelec_idioma::RadioGroup1Click);
    RadioGroup3.design({.caption = "El personaje: ",
                        .at = {1, 1, 1, 2},
                        .items = {"No conoce ningun idioma relacionado", "Conoce un idioma relacionado"},
                        .itemIndex = 0});
    RadioGroup3.OnClick = ui::handler(this, &TSelec_idioma::RadioGroup3Click);
    RadioGroup2.design(
        {.caption = "El personaje: ",
         .at = {2, 1, 1, 2},
         .items = {"Dispone de textos y de profesor", "Dispone de textos pero no de profesor",
                   "Dispone de profesor pero no de textos", "No dispone de profesor ni de textos"},
         .itemIndex = 0});
    RadioGroup2.OnClick = ui::handler(this, &TSelec_idioma::RadioGroup2Click);
    Label1.design({.caption = "Idioma seleccionado: ", .at = {3, 0}});
    Label2.design({.at = {3, 1, 1, 2}});
    Label3.design({.caption = "Coste: ", .at = {4, 0}});
    Label4.design({.at = {4, 1, 1, 2}});
    BitBtn2.design({.caption = "&Cancelar", .at = {5, 1}, .glyph = "cancel"});
    BitBtn2.OnClick = ui::handler(this, &TSelec_idioma::BitBtn2Click);
    BitBtn3.design({.caption = "&Aceptar", .at = {5, 2}, .glyph = "ok", .isDefault = true});
    BitBtn3.OnClick = ui::handler(this, &TSelec_idioma::BitBtn3Click);

    OnActivate = ui::handler(this, &TSelec_idioma::FormActivate);
}

// The prefix keeps speaking and reading the same language apart as two different skill names. With
// no language, or no option marked, the result is empty, which BitBtn3Click takes as nothing
// selected.
std::string TSelec_idioma::obtener_nombre() const {
    if (idioma_elegido.empty()) return "";
    if (RadioGroup1.ItemIndex() == item_hablar) return "Hablar " + idioma_elegido.str();
    if (RadioGroup1.ItemIndex() == item_leer) return "Leer/escr. " + idioma_elegido.str();
    return "";
}

// Only the first cost of the "Lingüística" row counts: every rank of a language costs the same.
std::string TSelec_idioma::obtener_coste_multiplicado() {
    const Juego& juego = programa_.juego();
    const int fila = tabla_habilidades[hab_linguistica].fila_coste;
    // The low byte of the packed costs is the first one.
    int coste = juego.tabla_costes.obtener_costes(fila, juego.pj.profesion) & 0xFF;
    const int tiene = RadioGroup2.ItemIndex();
    const int aprende = RadioGroup1.ItemIndex();
    // With a first cost of 2, texts but no teacher, speaking costs 2 * 5 = 10 and reading 2 * 2 =
    // 4. An index outside the table, such as -1 for nothing marked, leaves the cost unmultiplied.
    if (tiene >= 0 && tiene <= 3 && aprende >= 0 && aprende <= 1) coste *= factores[tiene][aprende];
    // A related language halves the cost, so the 10 above becomes 5. A result of 0 is raised to 1,
    // so the discount never makes a rank free. Halving comes before the limit below: 40 * 8 = 320
    // becomes 160, which fits, whereas limiting first would halve 255.
    if (RadioGroup3.ItemIndex() == item_relacionado) {
        coste = static_cast<int>(redondeo_par(coste, 2));
        if (coste == 0) coste = 1;
    }
    // A rank cost is a byte: a multiplied cost that does not fit is charged at the most it holds.
    coste_idioma = static_cast<std::uint8_t>(std::min(coste, 255));
    return texto_entero(coste_idioma) + "/*";
}

// Clears what an earlier use left. The radio groups are reset before the cost is computed, because
// the cost is read from them; the label then shows the unmultiplied first cost.
void TSelec_idioma::FormActivate(ui::Component*) {
    ListBox1.setItemIndex(-1);
    RadioGroup1.setItemIndex(0);
    RadioGroup3.setItemIndex(0);
    RadioGroup2.setItemIndex(0);
    Label2.setCaption("");
    Label4.setCaption(obtener_coste_multiplicado());
    idioma_elegido = "";
}

// "Otro" asks for the language until a text is given or the question is cancelled.
void TSelec_idioma::ListBox1Click(ui::Component*) {
    const int i = ListBox1.ItemIndex();
    std::string idioma;
    // The test for the last entry comes first, as that entry is also a valid index and would
    // otherwise be taken as a language name.
    if (i == ListBox1.Items().Count() - 1) {
        idioma = pregunta_texto(programa_.app(), "Introduce idioma", "idioma");
    } else if (i >= 0) {
        idioma = ListBox1.Items()[i];
    }
    // Stored before the labels are written, because obtener_nombre builds its text from this
    // field.
    idioma_elegido = idioma;
    Label2.setCaption(obtener_nombre());
    Label4.setCaption(obtener_coste_multiplicado());
}

// Speaking or reading changes both the prefix of the name and the column of the factor, so both
// labels are refreshed. The other two groups affect only the cost.
void TSelec_idioma::RadioGroup1Click(ui::Component*) {
    Label2.setCaption(obtener_nombre());
    Label4.setCaption(obtener_coste_multiplicado());
}

void TSelec_idioma::RadioGroup2Click(ui::Component*) {
    Label4.setCaption(obtener_coste_multiplicado());
}

void TSelec_idioma::RadioGroup3Click(ui::Component*) {
    Label4.setCaption(obtener_coste_multiplicado());
}

void TSelec_idioma::BitBtn2Click(ui::Component*) {
    idioma_elegido = "";
    Close();
}

void TSelec_idioma::BitBtn3Click(ui::Component*) {
    // The fourth condition has factors of 1 in the table and still shows a cost, but it is refused
    // here. The dialog stays open and the language chosen so far is kept.
    if (RadioGroup2.ItemIndex() == item_sin_nada) {
        programa_.app().ShowMessage("Sin profesor y sin textos no se puede aprender ningún idioma.");
        return;
    }
    // From here the field holds the full name, for example "Hablar " followed by the language,
    // which is what elige_idioma returns. With no language it stays empty and the dialog remains
    // open.
    idioma_elegido = obtener_nombre();
    if (idioma_elegido.empty()) {
        programa_.app().ShowMessage("Seleciona un idioma primero.");
        return;
    }
    Close();
}

} // namespace talix
