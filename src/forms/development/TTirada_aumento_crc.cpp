/*
 * Turns ten d100 rolls into new temporary values and carries them into the level's skill
 * development. FormActivate saves the characteristics in Poner_cruces and the two point totals
 * here, then fills the grid; after that a change in a roll only rewrites its row's label, not the
 * character. BitBtn1Click commits those labels, recomputes the points and opens the next dialog,
 * and if that one comes back it commits the old labels by the same route. BitBtn2Click restores
 * what FormActivate saved, so activation has to come first.
 */
#include "forms/development/TTirada_aumento_crc.h"

#include <algorithm>
#include <cstdint>

#include "core/reglas_crc.h"
#include "core/texto.h"
#include "core/tirada_d100.h"
#include "forms/development/TPoner_cruces.h"
#include "forms/development/formato_modifica.h"
#include "forms/main/programa.h"

namespace talix {

int banda_tirada(int r) {
    r = std::clamp(r, 1, 100);
    if (r <= 4) return 0;
    // Roll 5 needs this branch: the formula below would give it (5 - 1) / 5 = 0, the band of the
    // losing rolls. Rolls 6 to 10 would come out as 1 either way.
    if (r <= 10) return 1;
    if (r <= 95) return (r - 1) / 5; // 11-15 -> 2 ... 91-95 -> 18
    if (r <= 99) return 19;
    return 20;
}

int banda_diferencia(int d) {
    d = std::clamp(d, 1, 15);
    if (d <= 3) return d;
    if (d <= 5) return 4;
    if (d <= 7) return 5;
    if (d <= 9) return 6;
    if (d <= 11) return 7;
    if (d <= 14) return 8;
    return 9;
}

int ganancia_aumento(int r, int d) {
    // Losses are settled before any lookup, because band 0 has no row in the table, whose rows
    // start at 1. Roll 3 gives -6.
    if (r <= 4) return -2 * r;
    // The test on d matters because banda_diferencia clamps 0 and negatives up to 1, which would
    // let a value already at its potential grow. Roll 78 with difference 8 reads row 15, column 6:
    // a gain of 6.
    if (d > 0) return tabla_aumento[banda_tirada(r)][banda_diferencia(d)];
    return 0;
}

namespace {

// The first heading row, the "Temporal" under "Nueva", then one row per characteristic.
constexpr int fila_grid(int i) {
    return i + 1;
}

// The handlers of the roll edits, row by row.
using Cambio = void (TTirada_aumento_crc::*)(ui::Component*);
// Entry i has to be the handler that recalculates row i, and filas_ has to hold the matching edit,
// or a typed roll would change another characteristic's label.
constexpr Arreglo<Cambio, 1, 10> cambio_tirada = {
    &TTirada_aumento_crc::MaskEdit1Change, &TTirada_aumento_crc::MaskEdit2Change,
    &TTirada_aumento_crc::MaskEdit3Change, &TTirada_aumento_crc::MaskEdit4Change,
    &TTirada_aumento_crc::MaskEdit5Change, &TTirada_aumento_crc::MaskEdit6Change,
    &TTirada_aumento_crc::MaskEdit7Change, &TTirada_aumento_crc::MaskEdit8Change,
    &TTirada_aumento_crc::MaskEdit9Change, &TTirada_aumento_crc::MaskEdit10Change,
};

} // namespace

TTirada_aumento_crc::TTirada_aumento_crc(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TTirada_aumento_crc");
    setCaption("TIRADAS DE AUMENTO DE CARACTERíSTICAS");
    GroupBox1.design({.caption = "Caracteristicas: ", .at = {0, 0, 1, 2}});
    Label21.design({.caption = "Características", .at = {0, 0}});
    Label1.design({.caption = "Temporal", .at = {0, 1}});
    Label3.design({.caption = "Potencial", .at = {0, 2}});
    Label2.design({.caption = "Tirada", .at = {0, 3}});
    Label46.design({.caption = "Nueva", .at = {0, 4}});
    Label35.design({.caption = "Temporal", .at = {1, 4}});

    // The grid, one characteristic a row, its cells in column order.
    filas_ = {
        {&Label11, &Label4, &Label25, &MaskEdit1, &Label36},
        {&Label12, &Label5, &Label26, &MaskEdit2, &Label37},
        {&Label13, &Label6, &Label27, &MaskEdit3, &Label38},
        {&Label14, &Label7, &Label28, &MaskEdit4, &Label39},
        {&Label15, &Label8, &Label29, &MaskEdit5, &Label40},
        {&Label16, &Label9, &Label30, &MaskEdit6, &Label41},
        {&Label17, &Label10, &Label31, &MaskEdit7, &Label42},
        {&Label18, &Label22, &Label32, &MaskEdit8, &Label43},
        {&Label19, &Label23, &Label33, &MaskEdit9, &Label44},
        {&Label20, &Label24, &Label34, &MaskEdit10, &Label45},
    };
    const auto valor = [](int fila, int columna) {
        return ui::Design{.at = {fila, columna}, .align = ui::Align::Right, .widthChars = 3};
    };
    for (int i = 1; i <= 10; ++i) {
        const Fila& f = filas_[i];
        const int r = fila_grid(i);
        f.nombre->design({.caption = std::string(nombre_crc(i)), .at = {r, 0}});
        f.temporal->design(valor(r, 1));
        f.potencial->design(valor(r, 2));
        // Two optional digits, each unfilled one read as a blank: an empty roll reads "  ".
        f.tirada->design({.at = {r, 3}, .mask = "99;1;_"});
        f.tirada->OnChange = ui::handler(this, cambio_tirada[i]);
        f.nueva->design(valor(r, 4));
    }
    // Index 11 is one past the last characteristic, so the button lands on the row just below the
    // grid.
    BitBtn3.design({.caption = "A&leatorias", .at = {fila_grid(11), 3, 1, 2}});
    BitBtn3.OnClick = ui::handler(this, &TTirada_aumento_crc::BitBtn3Click);
    BitBtn2.design({.caption = "&Cancelar", .at = {1, 0}, .glyph = "cancel"});
    BitBtn2.OnClick = ui::handler(this, &TTirada_aumento_crc::BitBtn2Click);
    BitBtn1.design({.caption = "&Siguiente", .at = {1, 1}, .glyph = "next", .isDefault = true});
    BitBtn1.OnClick = ui::handler(this, &TTirada_aumento_crc::BitBtn1Click);

    OnActivate = ui::handler(this, &TTirada_aumento_crc::FormActivate);
}

void TTirada_aumento_crc::FormActivate(ui::Component*) {
    Personaje& pj = programa_.pj();
    const Caracteristicas& c = pj.caracteristicas;
    // A level-up leaves the stage-0 snapshot of skill development unused: it keeps the block.
    programa_.Poner_cruces().copia_nivel_0.caracteristicas = c;
    puntos_desarrollo_previos_ = pj.puntos_desarrollo;
    pp_nivel_previos_ = pj.pp_nivel;
    for (int i = 1; i <= 10; ++i) {
        filas_[i].temporal->setCaption(texto_entero(c.temporal[i]));
        filas_[i].nueva->setCaption(texto_entero(c.temporal[i]));
        filas_[i].potencial->setCaption(texto_entero(c.potencial[i]));
    }
    // Cleared after the labels are filled, since a change handler that runs with no roll copies
    // the temporary label into the new one.
    for (int i = 1; i <= 10; ++i) filas_[i].tirada->setText("");
}

std::string TTirada_aumento_crc::nueva_temporal(std::string_view tirada, std::string_view antigua,
                                                int i) const {
    const std::string s = texto_tirada_crc(tirada);
    if (s == "0") return std::string(antigua);
    const Caracteristicas& c = programa_.pj().caracteristicas;
    const int r = texto_a_entero(s);
    // Both figures come from the stored character and not from the labels, so retyping a roll
    // starts afresh instead of adding to the last gain. With 70 stored and a potential of 78, roll
    // 78 shows 76, and changing it to 2 shows 66.
    const int d = c.potencial[i] - c.temporal[i];
    return texto_entero(c.temporal[i] + ganancia_aumento(r, d));
}

void TTirada_aumento_crc::cambia_tirada(int i) {
    const Fila& f = filas_[i];
    f.nueva->setCaption(nueva_temporal(f.tirada->Text(), f.temporal->Caption(), i));
}

std::string TTirada_aumento_crc::tirada_aleatoria() {
    return tirada_aleatoria_crc(programa_.azar());
}

// Replaces all ten rolls, typed ones included. The new values are not written here: they depend on
// the change handlers of the edits.
void TTirada_aumento_crc::BitBtn3Click(ui::Component*) {
    for (int i = 1; i <= 10; ++i) filas_[i].tirada->setText(tirada_aleatoria());
}

void TTirada_aumento_crc::BitBtn2Click(ui::Component*) {
    Personaje& pj = programa_.pj();
    pj.caracteristicas = programa_.Poner_cruces().copia_nivel_0.caracteristicas;
    pj.puntos_desarrollo = puntos_desarrollo_previos_;
    pj.pp_nivel = pp_nivel_previos_;
    // Undoes the increment that the main form makes before it shows this dialog.
    --pj.nivel;
    Close();
}

void TTirada_aumento_crc::aplica_temporal(const ui::Label& label, int i) {
    Caracteristicas& c = programa_.pj().caracteristicas;
    c.temporal[i] = static_cast<std::int16_t>(texto_a_entero(label.Caption()));
    // The old normal bonus leaves the total before it is overwritten, so the other parts of the
    // total survive. A total of 15 with a normal bonus of 5 drops to 10, and a new bonus of 10
    // makes it 20. The order of these steps matters, and the total must already include the normal
    // bonus on entry.
    c.bonif_total[i] = static_cast<std::int16_t>(c.bonif_total[i] - c.bonif_normal[i]);
    c.bonif_normal[i] =
        static_cast<std::int16_t>(bonificacion_crc(c.temporal[i], programa_.juego().opciones));
    c.bonif_total[i] = static_cast<std::int16_t>(c.bonif_total[i] + c.bonif_normal[i]);
}

// Reads the stored temporary values, so it has to run after aplica_temporal has been through all
// the rows. The development points are summed from 0, which makes repeated calls harmless.
void TTirada_aumento_crc::calcula_puntos() {
    Personaje& pj = programa_.pj();
    const opciones_reglas& opciones = programa_.juego().opciones;
    pj.puntos_desarrollo = 0;
    for (int i = Constitucion; i <= Razon; ++i)
        pj.puntos_desarrollo += puntos_desarrollo_crc(pj.caracteristicas.temporal[i], opciones);
    pj.pp_nivel = pp_por_nivel(pj, opciones);
}

bool TTirada_aumento_crc::abre_poner_cruces() {
    TPoner_cruces& cruces = programa_.Poner_cruces();
    cruces.modo_subir_nivel = true;
    // Reset before the dialog runs, so that an answer left from an earlier run is not taken for
    // this one.
    cruces.atras_poner_cruces = false;
    cruces.ShowModal();
    return cruces.atras_poner_cruces;
}

void TTirada_aumento_crc::BitBtn1Click(ui::Component*) {
    for (int i = 1; i <= 10; ++i) {
        const std::string& t = filas_[i].tirada->Text();
        // A blank edit or a lone zero counts as missing, while "00" passes because it stands for
        // 100. All rows are checked before the first is committed, so a refusal leaves the
        // character unchanged.
        if (t == "  " || t == "0" || t == " 0" || t == "0 ") {
            programa_.app().ShowMessage("Falta introducir alguna tirada.");
            return;
        }
    }
    for (int i = 1; i <= 10; ++i) aplica_temporal(*filas_[i].nueva, i);
    calcula_puntos();
    Hide();
    // Forwards, the level-up ends in the worn-armour step, which closes this dialog while it waits
    // hidden here.
    if (!abre_poner_cruces()) return;
    Show();
    // The values before the gain, with their bonuses; the rolls stay for another "&Siguiente".
    for (int i = 1; i <= 10; ++i) aplica_temporal(*filas_[i].temporal, i);
    calcula_puntos();
}

} // namespace talix
