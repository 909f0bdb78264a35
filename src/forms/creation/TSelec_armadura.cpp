/*
 * Lists the armour types with their penalties and stores the chosen one in the character. The
 * constructor builds the fixed rows and labels once, while each activation remembers the current
 * type and refreshes the costs and ranks, which depend on the character. Going forward writes the
 * type, marks the hand as not yet asked and runs the weapons step as a nested modal dialog with
 * this form hidden. Going back restores the remembered type and raises the flag its opener reads.
 */
#include "forms/creation/TSelec_armadura.h"
#include "forms/common/fuente_fija.h"

#include <string>
#include <utility>
#include <vector>

#include "core/coste_habilidad.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/creation/TSelec_armas.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// What the list shows of each type. These are the dialog's own texts: the missile penalty of type
// 16 reads 20 here although the worn-armour rules use 40.
struct Fila_armadura {
    // The two manoeuvre figures are kept as negative numbers, the missile and quickness penalties
    // as positive ones.
    int minima, maxima, proyectiles, rapidez;
};
// Indexed by type minus one: types 1 to 5 carry no penalty, and the sixth entry, {0, -20, 5, 0},
// is type 6.
constexpr Fila_armadura filas_armadura[numero_tipos_armadura] = {
    {0, 0, 0, 0},        {0, 0, 0, 0},        {0, 0, 0, 0},        {0, 0, 0, 0},        {0, 0, 0, 0},
    {0, -20, 5, 0},      {-10, -40, 15, 10},  {-15, -50, 15, 15},  {-5, -50, 0, 0},     {-10, -70, 10, 5},
    {-15, -90, 20, 15},  {-15, -110, 30, 15}, {-10, -70, 0, 5},    {-15, -90, 10, 10},  {-25, -120, 20, 20},
    {-25, -130, 20, 20}, {-15, -90, 0, 10},   {-20, -110, 10, 20}, {-35, -150, 30, 30}, {-45, -165, 40, 40},
};

// The first armour-manoeuvre kind of groups 2..5, whose cost the group shows.
constexpr int primera_habilidad_grupo[] = {1, 5, 9, 13};

} // namespace

// Right-aligned fields keep the numbers in columns under a fixed-width font. Type 6 gives 6, 0,
// -20, 5 and 0 in widths 4, 10, 10, 9 and 10, 43 characters in all, which fits the list's 44. A
// type outside 1..20 would read past the table.
std::string linea_armadura(int tipo) {
    const Fila_armadura& f = filas_armadura[tipo - 1];
    return alinea_derecha(texto_entero(tipo), 4) + alinea_derecha(texto_entero(f.minima), 10) +
           alinea_derecha(texto_entero(f.maxima), 10) + alinea_derecha(texto_entero(f.proyectiles), 9) +
           alinea_derecha(texto_entero(f.rapidez), 10);
}

TSelec_armadura::TSelec_armadura(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_armadura");
    setCaption("SELECCIONA ARMADURA");

    std::vector<std::string> lineas;
    // Rows go in by ascending type without gaps, because BitBtn2Click derives the type from the
    // row index alone.
    for (int tipo = 1; tipo <= numero_tipos_armadura; ++tipo) lineas.push_back(linea_armadura(tipo));
    ListBox1.design({.at = {1, 0, 5, 5}, .items = lineas, .font = fuente_fija, .widthChars = 44});
    // Headings of up to three lines, in one cell over the list, each starting over the first
    // digit its column can have (the numbers end at the line's columns 3, 13, 23, 32 and 42).
    const struct {
        ui::Label& label;
        const char* texto;
        int columna;
    } cabeceras[] = {
        {Label1, "Tipo de\narmadura", 0},
        {Label2, "Mod. min.\na las\nmaniobras", 10},
        {Label3, "Mod. Máx\na las\nmaniobras", 20},
        {Label4, "Ataques\ncon\nproyectiles", 30},
        {Label5, "Penalización\na la \nrapidez", 41},
    };
    for (const auto& c : cabeceras)
        c.label.design({.caption = c.texto,
                        .at = {0, 0, 1, 5},
                        .wordWrap = true,
                        .over = &ListBox1,
                        .overColumn = c.columna,
                        .bold = true,
                        .align = ui::Align::Center});
    // A double click takes the same path as "&Siguiente", including its check for an empty
    // selection.
    ListBox1.OnDblClick = ui::handler(this, &TSelec_armadura::BitBtn2Click);
    Label11.design({.caption = "Coste", .at = {0, 6}});
    Label12.design({.caption = "Grados\nactuales", .at = {0, 7}, .wordWrap = true});

    ui::Label* grupos[] = {&Label6, &Label7, &Label8, &Label9, &Label10};
    for (int g = 1; g <= 5; ++g)
        grupos[g - 1]->design({.caption = std::string(nombres_grupos_armadura[g]), .at = {g, 5}});
    // Groups 2..5 show their cost and the ranks they hold.
    ui::Label* costes[] = {&coste_CB, &coste_cr, &coste_CM, &coste_co};
    ui::Label* grados[] = {&CB, &CR, &CM, &CO};
    // Group 1 has no skill and so gets no cost or ranks. The offset g - 2 pairs group 2 with
    // coste_CB and CB, and group 5 with coste_co and CO.
    for (int g = 2; g <= 5; ++g) {
        costes[g - 2]->design({.at = {g, 6}});
        grados[g - 2]->design({.at = {g, 7}});
    }
    BitBtn1.design({.caption = "&Atras", .at = {6, 6}, .glyph = "back", .isCancel = true});
    BitBtn1.OnClick = ui::handler(this, &TSelec_armadura::BitBtn1Click);
    BitBtn2.design({.caption = "&Siguiente", .at = {6, 7}, .glyph = "next", .isDefault = true});
    BitBtn2.OnClick = ui::handler(this, &TSelec_armadura::BitBtn2Click);

    OnActivate = ui::handler(this, &TSelec_armadura::FormActivate);
}

void TSelec_armadura::FormActivate(ui::Component*) {
    const Juego& juego = programa_.juego();
    const Personaje& pj = juego.pj;
    // Must be read before BitBtn2Click overwrites the type, since BitBtn1Click has no other source
    // for restoring it.
    armadura_previa = pj.tipo_armadura;
    // The selection starts at type 1, whatever type the character holds.
    ListBox1.setItemIndex(0);
    ui::Label* grados[] = {&CB, &CR, &CM, &CO};
    ui::Label* costes[] = {&coste_CB, &coste_cr, &coste_CM, &coste_co};
    // k counts labels from 0 while the ranks are indexed by group, hence k + 2: k = 1 shows the
    // ranks of group 3 and the cost of kind 5, the first of that group.
    for (int k = 0; k < 4; ++k) {
        grados[k]->setCaption(texto_entero(pj.rangos_armadura[k + 2].rangos_nuevos));
        costes[k]->setCaption(texto_coste_habilidad(juego, primera_habilidad_grupo[k]));
    }
}

void TSelec_armadura::BitBtn1Click(ui::Component*) {
    programa_.pj().tipo_armadura = armadura_previa;
    // Set before closing, so that the opener can tell a step back from the Close() made by the
    // chain's last step.
    atras_armadura = true;
    Close();
}

// The hand is asked again on every pass forwards.
void TSelec_armadura::BitBtn2Click(ui::Component*) {
    // Without a selected row the index is -1, which would be stored as type 0, outside 1..20.
    if (ListBox1.ItemIndex() < 0) return;
    Personaje& pj = programa_.pj();
    pj.tipo_armadura = static_cast<std::int16_t>(ListBox1.ItemIndex() + 1);
    // The weapons step opens the hand dialog on activation when it finds this value, so it must be
    // set before ShowModal.
    pj.mano = mano_sin_preguntar;
    Hide();
    TSelec_armas& armas = programa_.Selec_armas();
    // ShowModal returns once the weapons step is closed; the flag must start false for the test
    // below to reflect this visit only.
    armas.atras_armas = false;
    armas.ShowModal();
    if (armas.atras_armas) Show();
}

} // namespace talix
