/*
 * Lets the player tick the characteristics of a raise while each row previews its effect, without
 * touching the character. The opener sets aumento_crc first; activation clears the last choice,
 * fills the ten rows from the current character and enables the boxes that can still rise. Ticking
 * and unticking keep num_crc_marcadas, which locks the remaining boxes once the raise has its full
 * number and unlocks them when one is given back. Accepting copies the ticked row numbers into
 * crc_elegidas, which stays all zero otherwise.
 */
#include "forms/background/TSelec_crc_aumentar.h"

#include <algorithm>
#include <utility>

#include "core/reglas_crc.h"
#include "core/texto.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// Only the first five characteristics give development points.
constexpr int ultima_con_desarrollo = Razon;

// A value, one blank in front below 100.
std::string valor(int v) {
    // 95 becomes " 95" and 101 stays "101", so both sides of the parenthesis keep their width when
    // a raise crosses 100.
    return (v < 100 ? " " : "") + texto_entero(v);
}

// Development points: no decimals when whole, else one; padded to three characters.
std::string desarrollo(int v, const opciones_reglas& opciones) {
    // The text is measured after formatting, since a decimal changes its length: "8" gets two
    // blanks, "10" gets one.
    const std::string s = puntos_desarrollo_crc(v, opciones).texto();
    if (ancho(s) == 1) return "  " + s;
    if (ancho(s) == 2) return " " + s;
    return s;
}

// A normal bonus, one blank in front for 0..9.
std::string normal(int b) {
    // Two characters wide from -9 to 99: 5 gives " 5", while -5 and 10 already fill the width.
    return (b >= 0 && b <= 9 ? " " : "") + texto_entero(b);
}

// A bonus right-aligned in three characters.
std::string bonif(int b) {
    // The two tests add up: 5 passes both and gives "  5", 12 and -5 pass only the first and give
    // " 12" and " -5", and -10 passes neither.
    std::string s;
    if (b > -10) s += ' ';
    if (b >= 0 && b <= 9) s += ' ';
    return s + texto_entero(b);
}

std::string antes_despues(const std::string& antes, const std::string& despues) {
    return antes + "(" + despues + ")";
}

} // namespace

TSelec_crc_aumentar::TSelec_crc_aumentar(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_crc_aumentar");
    setCaption("SELECCIONA CARACTERÍSTICA A AUMENTAR");
    GroupBox2.design({.caption = "Selecciona: ", .at = {0, 0, 1, 2}});

    const struct {
        ui::Label& label;
        const char* texto;
        ui::GridCell at;
    } cabeceras[] = {
        {Label1, "CARACTERISTICAS", {0, 0, 2, 1}},
        {Label2, "Abrev.", {0, 1, 2, 1}},
        {Label3, "Temporal", {0, 2, 2, 1}},
        {Label4, "Potencial", {0, 3, 2, 1}},
        {Label5, "Puntos", {0, 4}},
        {Label6, "desarrollo", {1, 4}},
        {Label7, "BONIFICACIONES", {0, 5, 1, 4}},
        {Label8, "Normal", {1, 5}},
        {Label9, "Raza", {1, 6}},
        {Label10, "Especial", {1, 7}},
        {Label11, "Total", {1, 8}},
    };
    for (const auto& c : cabeceras)
        c.label.design({.caption = c.texto, .at = c.at, .bold = true, .align = ui::Align::Center});

    // One row per characteristic: its box, its abbreviation and its seven cells, left to right.
    filas_ = {
        Fila{&CheckBox1, &Label12, &Label22, &Label32, &Label42, &Label52, &Label62, &Label72, &Label82},
        Fila{&CheckBox2, &Label13, &Label23, &Label33, &Label43, &Label53, &Label63, &Label73, &Label83},
        Fila{&CheckBox3, &Label14, &Label24, &Label34, &Label44, &Label54, &Label64, &Label74, &Label84},
        Fila{&CheckBox4, &Label15, &Label25, &Label35, &Label45, &Label55, &Label65, &Label75, &Label85},
        Fila{&CheckBox5, &Label16, &Label26, &Label36, &Label46, &Label56, &Label66, &Label76, &Label86},
        Fila{&CheckBox6, &Label17, &Label27, &Label37, &Label47, &Label57, &Label67, &Label77, &Label87},
        Fila{&CheckBox7, &Label18, &Label28, &Label38, &Label48, &Label58, &Label68, &Label78, &Label88},
        Fila{&CheckBox8, &Label19, &Label29, &Label39, &Label49, &Label59, &Label69, &Label79, &Label89},
        Fila{&CheckBox9, &Label20, &Label30, &Label40, &Label50, &Label60, &Label70, &Label80, &Label90},
        Fila{&CheckBox10, &Label21, &Label31, &Label41, &Label51, &Label61, &Label71, &Label81, &Label91},
    };
    // The row number is also the index of the characteristic, here and in every other loop over
    // filas_.
    for (int i = 1; i <= 10; ++i) {
        const Fila& f = filas_[i];
        const int r = i + 1; // below the two heading rows
        f.caja->design({.caption = std::string(nombre_crc(i)), .at = {r, 0}});
        f.caja->OnClick = ui::handler(this, &TSelec_crc_aumentar::CheckBox1Click);
        f.abreviatura->design({.caption = abreviatura_crc_entre_parentesis(i), .at = {r, 1}});
        // The cells are fixed-pitch so that the padded texts line up in their columns.
        int columna = 2;
        // The order of this list fixes the grid columns, temporal in 2 up to total in 8, and has
        // to agree with the columns of the headings above.
        for (ui::Label* celda :
             {f.temporal, f.potencial, f.desarrollo, f.normal, f.raza, f.especial, f.total})
            celda->design({.caption = "XXXXXXXX", .at = {r, columna++}, .fixedPitch = true, .widthChars = 8});
    }
    // The headings of the cell columns start over the first character of their cells.
    const std::pair<ui::Label*, ui::Label*> sobre[] = {
        {&Label3, &Label22}, {&Label4, &Label32}, {&Label5, &Label42},  {&Label6, &Label42},
        {&Label8, &Label52}, {&Label9, &Label62}, {&Label10, &Label72}, {&Label11, &Label82},
    };
    // "Puntos" and "desarrollo" are one heading split over two rows, so both are placed over the
    // same cell, Label42.
    for (const auto& [cabecera, celda] : sobre) cabecera->placeOver(*celda, 0);

    BitBtn1.design({.caption = "&Cancelar", .at = {1, 0}, .glyph = "cancel"});
    BitBtn1.OnClick = ui::handler(this, &TSelec_crc_aumentar::BitBtn1Click);
    BitBtn2.design({.caption = "&Aceptar", .at = {1, 1}, .glyph = "ok", .isDefault = true});
    BitBtn2.OnClick = ui::handler(this, &TSelec_crc_aumentar::BitBtn2Click);

    OnActivate = ui::handler(this, &TSelec_crc_aumentar::FormActivate);
}

// Only a raise of 1 asks for three boxes; any other value counts as a single choice here, while
// accepting tests for 2 explicitly.
int TSelec_crc_aumentar::limite() const {
    return aumento_crc == 1 ? 3 : 1;
}

// Every cell shows the value now and, in parentheses, what the raise would make of it.
void TSelec_crc_aumentar::escribe_fila(int i) {
    const Juego& juego = programa_.juego();
    const Caracteristicas& c = juego.pj.caracteristicas;
    const Fila& f = filas_[i];
    // The same raise rule serves the temporary and the potential value, so each is raised from its
    // own current figure.
    auto tras = [&](int v) { return crc_aumentada(v, aumento_crc); };

    const int t = c.temporal[i];
    const int t2 = tras(t);
    f.temporal->setCaption(antes_despues(valor(t), valor(t2)));
    f.potencial->setCaption(antes_despues(valor(c.potencial[i]), valor(tras(c.potencial[i]))));
    if (i <= ultima_con_desarrollo)
        f.desarrollo->setCaption(
            antes_despues(desarrollo(t, juego.opciones), desarrollo(t2, juego.opciones)));
    // The new normal bonus follows from the raised temporary value, not from the potential. Race
    // and special bonuses don't change, so the new total is their sum with it: a normal bonus
    // going from 5 to 10 with race 2 and special 0 shows a total of "  7( 12)".
    const int normal_tras = bonificacion_crc(t2, juego.opciones);
    f.normal->setCaption(antes_despues(normal(c.bonif_normal[i]), normal(normal_tras)));
    f.raza->setCaption(bonif(c.bonif_raza[i]));
    f.especial->setCaption(bonif(c.bonif_especial[i]));
    f.total->setCaption(
        antes_despues(bonif(c.bonif_total[i]), bonif(normal_tras + c.bonif_especial[i] + c.bonif_raza[i])));
}

void TSelec_crc_aumentar::FormActivate(ui::Component*) {
    // Cleared on opening, so that leaving without accepting hands back zeros rather than the
    // choice of an earlier opening.
    crc_elegidas.fill(0);
    // Unticking runs the shared box handler; the count is put right afterwards.
    for (Fila& f : filas_) f.caja->setChecked(false);
    num_crc_marcadas = 0;
    for (int i = 1; i <= 10; ++i) escribe_fila(i);
    // Needed last: a previous opening may have ended with its unticked boxes locked, and the
    // temporary values may have changed since then.
    enciende_check();
}

void TSelec_crc_aumentar::enciende_check() {
    const Caracteristicas& c = programa_.pj().caracteristicas;
    // Only the temporary value decides; the potential isn't looked at. Ticks are left as they are.
    for (int i = 1; i <= 10; ++i) filas_[i].caja->setEnabled(c.temporal[i] < tope_aumento_crc);
}

// Ticked boxes stay enabled, as unticking one is the way to change a complete choice.
void TSelec_crc_aumentar::apagar_check() {
    for (Fila& f : filas_)
        if (!f.caja->Checked()) f.caja->setEnabled(false);
}

void TSelec_crc_aumentar::CheckBox1Click(ui::Component* Sender) {
    const auto* caja = dynamic_cast<const ui::CheckBox*>(Sender);
    if (!caja) return;
    if (caja->Checked()) {
        ++num_crc_marcadas;
        // With a raise of 1 the third tick locks the other seven boxes, so the count can't pass
        // the limit by clicking.
        if (num_crc_marcadas == limite()) apagar_check();
    } else {
        --num_crc_marcadas;
        // Only the step just below the limit, 3 to 2 or 1 to 0, has locked boxes to free; from 2
        // to 1 they are enabled already.
        if (num_crc_marcadas == limite() - 1) enciende_check();
    }
}

void TSelec_crc_aumentar::BitBtn2Click(ui::Component*) {
    // The boxes themselves are read again instead of trusting the counter. Going up from row 1
    // gives ascending order: ticks on 9, 2 and 5 end as 2, 5, 9. This array counts from 0 and
    // crc_elegidas from 1, hence the k - 1 below.
    int marcadas[10] = {};
    int n = 0;
    for (int i = 1; i <= 10; ++i)
        if (filas_[i].caja->Checked()) marcadas[n++] = i;
    if (aumento_crc == 1 && n == 3) {
        for (int k = 1; k <= 3; ++k) crc_elegidas[k] = static_cast<std::uint8_t>(marcadas[k - 1]);
        Close();
    } else if (aumento_crc == 2 && n == 1) {
        // The second and third entries keep the 0 they got on activation.
        crc_elegidas[1] = static_cast<std::uint8_t>(marcadas[0]);
        Close();
    } else {
        // Too few ticks leave the dialog open with the choice made so far.
        programa_.app().ShowMessage("Faltan características por seleccionar.");
    }
}

void TSelec_crc_aumentar::BitBtn1Click(ui::Component*) {
    Close();
}

} // namespace talix
