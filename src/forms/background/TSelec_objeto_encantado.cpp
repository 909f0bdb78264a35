/*
 * Turns a d100 roll into the page of an enchanted item and hands the item's short name back to the
 * opener. Fifteen pages and fifteen upper bounds, paired by index, form the table behind
 * texto_objeto_encantado. The roll travels through the edit: typing fills it, the random button
 * writes into it, and the change handler turns its text into list lines and
 * nombre_objeto_encantado. That name is the dialog's whole state: it is empty until a roll finds a
 * page, the accept button refuses while it is empty, and the cancel button empties it again.
 */
#include "forms/background/TSelec_objeto_encantado.h"

#include <array>

#include "forms/main/programa.h"

namespace talix {

namespace {

// A page: its short name and up to four lines of at most 56 characters, already broken and
// justified with double blanks; the page ends at its first missing line.
const Entrada_pagina<lineas_objeto_encantado> entradas_objeto[] = {
    // 1..10
    {"Un pan,  hierba  o  veneno  de  la  tabla  de  hierbas",
     {
         "Tienes un pan de viaje,  una  hierba  o  un  veneno  que",
         "eliges de la tabla de hierbas, con  una  dosis  para  un",
         "solo uso.",
     }},
    // 11..20
    {"Un objeto mágico +5 a elección del jugador.",
     {
         "Posees un objeto mágico con una bonificación de  +5:  un",
         "arma, una armadura, un escudo o  cualquier  otro  objeto",
         "que elijas.",
     }},
    // 21..30
    {"Un objeto mágico +10 a elección del jugador.",
     {
         "Posees un objeto mágico con una bonificación de +10:  un",
         "arma, una armadura, un escudo o  cualquier  otro  objeto",
         "que elijas.",
     }},
    // 31..50
    {"Un objeto no mágico +10 a elección del jugador.",
     {
         "Posees un objeto no mágico +10 a tu elección, obra de un",
         "artesano de gran maestría: un arma, una armadura  o  una",
         "herramienta.",
     }},
    // 51..65
    {"Un objeto mágico +10 o bien un sumador de hechizo +1",
     {
         "Eliges entre un  objeto  mágico  +10  y  un  sumador  de",
         "hechizos +1, que te permite lanzar cada día  un  hechizo",
         "más sin gastar puntos de poder.",
     }},
    // 66
    {"Un animal domesticado y leal.",
     {
         "Tienes un animal domesticado que te  es  leal  hasta  la",
         "muerte: un perro, un caballo,  un  halcón...  El  master",
         "decide cuál.",
     }},
    // 67..75
    {"Un objeto de hechizos diarios I.",
     {
         "Posees un objeto  que  guarda  un  hechizo  que  eliges;",
         "puedes lanzarlo con él una vez al día sin gastar  puntos",
         "de poder.",
     }},
    // 76..80
    {"Un objeto no mágico +15 a elección del jugador.",
     {
         "Posees un objeto no mágico +15 a tu elección, obra de un",
         "artesano de gran maestría: un arma, una armadura  o  una",
         "herramienta.",
     }},
    // 81..85
    {"Un objeto mágico +15 o bien un sumador de hechizo +2.",
     {
         "Eliges entre un  objeto  mágico  +15  y  un  sumador  de",
         "hechizos +2, que te permite lanzar cada día dos hechizos",
         "más sin gastar puntos de poder.",
     }},
    // 86..90
    {"Un objeto de hechizos diarios II.",
     {
         "Posees un objeto  que  guarda  un  hechizo  que  eliges;",
         "puedes lanzarlo con él  dos  veces  al  día  sin  gastar",
         "puntos de poder.",
     }},
    // 91..95
    {"Un objeto no mágico +20 o un multiplicador x2 o un sumador +3",
     {
         "Eliges entre un objeto no mágico +20,  un  multiplicador",
         "de puntos de poder x2 y un sumador de hechizos +3.",
     }},
    // 96..97
    {"Un objeto de hechizos diarios III.",
     {
         "Posees un objeto  que  guarda  un  hechizo  que  eliges;",
         "puedes lanzarlo con él tres  veces  al  día  sin  gastar",
         "puntos de poder.",
     }},
    // 98
    {"Un objeto de hechizos diarios IV.",
     {
         "Posees un objeto  que  guarda  un  hechizo  que  eliges;",
         "puedes lanzarlo con él cuatro veces al  día  sin  gastar",
         "puntos de poder.",
     }},
    // 99
    {"Un objeto de hechizos diarios V.",
     {
         "Posees un objeto  que  guarda  un  hechizo  que  eliges;",
         "puedes lanzarlo con él cinco veces  al  día  sin  gastar",
         "puntos de poder.",
     }},
    // 100
    {"Una criatura leal inusual (por ejemplo: un monstruo)",
     {
         "Una criatura inusual  te  es  leal  y  te  acompaña:  un",
         "monstruo, un ser fantástico  o  una  bestia  de  tierras",
         "lejanas. El master decide cuál y cómo llegó a ti.",
     }},
};

// The last roll of each item, in the order of the pages.
constexpr int hasta_objeto[] = {10, 20, 30, 50, 65, 66, 75, 80, 85, 90, 95, 97, 98, 99, 100};
// Bounds and pages are matched by index alone, so adding an item means inserting in both arrays at
// the same place. This check catches a missing entry, but not two entries in a different order.
static_assert(std::size(hasta_objeto) == std::size(entradas_objeto));

} // namespace

// Picks the page whose band holds the roll. A roll of 66 is past the bound 65 and within the bound
// 66, the sixth, so it gets the sixth page, the tame animal; 67 already belongs to the seventh
// band, which ends at 75.
Texto_objeto_encantado texto_objeto_encantado(int tirada) {
    return pagina_de_tirada<lineas_objeto_encantado>(entradas_objeto, hasta_objeto, tirada);
}

// The base lays out the controls and this class only sizes the list and binds the handlers. The
// width 57 leaves one column beyond the 56 characters a page line may have.
TSelec_objeto_encantado::TSelec_objeto_encantado(Programa& programa)
    : Forma_tirada_habilidad(programa, "TSelec_objeto_encantado", "TIRADA DE OBJETO ENCANTADO",
                             lineas_objeto_encantado, 57) {
    MaskEdit7.OnChange = ui::handler(this, &TSelec_objeto_encantado::MaskEdit7Change);
    BitBtn1.OnClick = ui::handler(this, &TSelec_objeto_encantado::BitBtn1Click);
    BitBtn2.OnClick = ui::handler(this, &TSelec_objeto_encantado::BitBtn2Click);
    BitBtn3.OnClick = ui::handler(this, &TSelec_objeto_encantado::BitBtn3Click);
    OnActivate = ui::handler(this, &TSelec_objeto_encantado::FormActivate);
}

// Each activation starts from nothing, so a name accepted in an earlier opening cannot be handed
// back for a new one.
void TSelec_objeto_encantado::FormActivate(ui::Component*) {
    ListBox1.Items().Clear();
    MaskEdit7.setText("");
    nombre_objeto_encantado = "";
    // The focus goes to the edit so that a roll can be typed at once.
    MaskEdit7.SetFocus();
}

// Every line of the page is shown, the blank ones too, so the list always holds four.
void TSelec_objeto_encantado::MaskEdit7Change(ui::Component*) {
    const Tirada_texto t = lee_tirada(MaskEdit7.Text());
    ListBox1.Items().Clear();
    // The old name goes before the new text is judged. Otherwise emptying the edit after a good
    // roll would leave that roll's item ready to be accepted.
    nombre_objeto_encantado = "";
    // Text that is no number leaves the list without lines and the name empty.
    if (!t.numero) return;
    // A number outside 1..100 is not stopped here: its page has four blank lines and an empty
    // name, and the empty name makes the accept button refuse it.
    const Texto_objeto_encantado pagina = texto_objeto_encantado(t.tirada);
    // The lines are added directly, since the base's muestra would drop the blank ones.
    for (const std::string& l : pagina.lineas) ListBox1.Items().Add(l);
    nombre_objeto_encantado = pagina.nombre;
}

void TSelec_objeto_encantado::BitBtn1Click(ui::Component*) {
    // Only the edit is written. The page and the name follow from its change handler, so a drawn
    // roll and a typed one take the same path.
    MaskEdit7.setText(tirada_aleatoria(programa_.azar()));
}

void TSelec_objeto_encantado::BitBtn2Click(ui::Component*) {
    // The empty name is how the opener tells a cancelled dialog from an accepted one.
    nombre_objeto_encantado = "";
    Close();
}

void TSelec_objeto_encantado::BitBtn3Click(ui::Component*) {
    // A non-empty name proves that the text now in the edit gave a page. Without one the dialog
    // stays open for another try.
    if (nombre_objeto_encantado.empty()) {
        programa_.app().ShowMessage("Introduce una tirada primero.");
        return;
    }
    Close();
}

} // namespace talix
