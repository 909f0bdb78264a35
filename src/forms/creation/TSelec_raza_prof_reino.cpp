/*
 * Runs the step that deals ten entered values onto ten characteristics and picks race, profession
 * and magic realm. The labels themselves hold the working state: totals and power points are
 * worked out again from captions and ticked boxes, so a caption must be set before the routine
 * that reads it runs. A change of race also runs the profession change, which settles the realm
 * boxes, the bold principal characteristics and the red realm ones. "&Siguiente" turns captions
 * and boxes into the character's fields, then opens the next form and shows this one again if that
 * form reports a step back.
 */
#include "forms/creation/TSelec_raza_prof_reino.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/personaje.h"
#include "core/reglas_crc.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/creation/TIntroduce_crc.h"
#include "forms/creation/TSelec_crc_ppals.h"
#include "forms/creation/TTira_poten.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

using Fila_permitidas = Arreglo<std::uint8_t, 0, 27>;

// A row of 28 digits in profession order.
constexpr Fila_permitidas permitidas(std::string_view digitos) {
    // The digits are indexed by profession, so a row needs at least 28 of them, and a character
    // other than '1' means not allowed. In the row for trolls the ones stand at 0 and 22, Guerrero
    // and Bárbaro.
    Fila_permitidas f;
    for (int p = 0; p <= 27; ++p) f[p] = digitos[static_cast<std::size_t>(p)] == '1' ? 1 : 0;
    return f;
}

// Men, orcs, half-dwarves, half-orcs, half-trolls: every profession.
constexpr Fila_permitidas todas = permitidas("1111111111111111111111111111");
// Elves and half-elves: no Monje guerrero, Mentalista, Curandero, Vidente, Monje or Gran monje guerrero.
constexpr Fila_permitidas elfos = permitidas("1110111111000111011111101111");
// Digit 6, Alquimista, is open here while 4 and 5 are closed, so the dwarf alchemist rule of
// Obtener_reino can apply even with the race limits on.
constexpr Fila_permitidas enanos = permitidas("1111001111000000010111110010");
constexpr Fila_permitidas hobbits = permitidas("1110000111000000010111100000");
// Trolls, half-ogres and great men: warriors and barbarians only.
constexpr Fila_permitidas guerreros = permitidas("1000000000000000000000100000");

// Pool on row 0, headings on rows 1 and 2, characteristic i on row i + 2; the choices in column 7.
constexpr int fila_grid(int i) {
    return i + 2;
}
constexpr int columna_opciones = 7;

// The items of the race box, in the order the box lists the races.
std::vector<std::string> textos_razas() {
    // The position in the box is not the race code: codigo_raza turns one into the other. raza()
    // uses the same function on the selected position, so the two must stay in step or a text
    // would select another race.
    std::vector<std::string> textos;
    for (int p = 0; p < numero_razas; ++p) textos.emplace_back(textos_lista_razas[codigo_raza(p)]);
    return textos;
}

} // namespace

// Indexed by race code, then by profession. Each row allows profession 0, which ComboBox2Change
// relies on when it falls back to Guerrero after a refusal.
constexpr Arreglo<Fila_permitidas, 0, 31> profesion_permitida = {
    /*  0 */ todas,   /*  1 */ todas,     /*  2 */ elfos,     /*  3 */ elfos,
    /*  4 */ elfos,   /*  5 */ elfos,     /*  6 */ enanos,    /*  7 */ hobbits,
    /*  8 */ todas,   /*  9 */ todas,     /* 10 */ guerreros, /* 11 */ todas,
    /* 12 */ todas,   /* 13 */ todas,     /* 14 */ todas,     /* 15 */ todas,
    /* 16 */ elfos,   /* 17 */ elfos,     /* 18 */ elfos,     /* 19 */ hobbits,
    /* 20 */ hobbits, /* 21 */ elfos,     /* 22 */ elfos,     /* 23 */ elfos,
    /* 24 */ elfos,   /* 25 */ elfos,     /* 26 */ elfos,     /* 27 */ todas,
    /* 28 */ todas,   /* 29 */ guerreros, /* 30 */ todas,     /* 31 */ guerreros,
};

// The two principal characteristics of each profession. Row 19 holds zeros, which
// pintar_crc_principales skips, because there the player picks both in a separate form.
constexpr Arreglo<std::array<std::uint8_t, 2>, 0, 27> tabla_crc_principales = {
    /*  0 */ std::array<std::uint8_t, 2>{Constitucion, Fuerza},
    /*  1 */ {Rapidez, Agilidad},
    /*  2 */ {Fuerza, Agilidad},
    /*  3 */ {Rapidez, Autodisciplina},
    /*  4 */ {Empatia, Razon},
    /*  5 */ {Empatia, Razon},
    /*  6 */ {Empatia, Razon},
    /*  7 */ {Intuicion, Memoria},
    /*  8 */ {Intuicion, Memoria},
    /*  9 */ {Intuicion, Memoria},
    /* 10 */ {Autodisciplina, Presencia},
    /* 11 */ {Autodisciplina, Presencia},
    /* 12 */ {Autodisciplina, Presencia},
    /* 13 */ {Empatia, Intuicion},
    /* 14 */ {Empatia, Presencia},
    /* 15 */ {Presencia, Intuicion},
    /* 16 */ {Empatia, Autodisciplina},
    /* 17 */ {Intuicion, Constitucion},
    /* 18 */ {Presencia, Memoria},
    /* 19 */ {0, 0},
    /* 20 */ {Fuerza, Intuicion},
    /* 21 */ {Agilidad, Intuicion},
    /* 22 */ {Constitucion, Fuerza},
    /* 23 */ {Agilidad, Autodisciplina},
    /* 24 */ {Presencia, Intuicion},
    /* 25 */ {Presencia, Agilidad},
    /* 26 */ {Memoria, Intuicion},
    /* 27 */ {Empatia, Agilidad},
};

// Sin_reino leaves the realm to the player's tick. A compound realm is a decimal number whose
// digits are single realms: tacha_reino and obtener_pp take it apart digit by digit.
constexpr Arreglo<std::int16_t, 0, 27> reino_profesion = {
    /*  0 */ Sin_reino,               // Guerrero
    /*  1 */ Sin_reino,               // Ladrón
    /*  2 */ Sin_reino,               // Bribón
    /*  3 */ Sin_reino,               // Monje guerrero
    /*  4 */ Esencia,                 // Mago
    /*  5 */ Esencia,                 // Ilusionista
    /*  6 */ Esencia,                 // Alquimista
    /*  7 */ Canalizacion,            // Clérigo
    /*  8 */ Canalizacion,            // Animista
    /*  9 */ Canalizacion,            // Sanador
    /* 10 */ Mentalismo,              // Mentalista
    /* 11 */ Mentalismo,              // Curandero
    /* 12 */ Mentalismo,              // Vidente
    /* 13 */ Esencia_canalizacion,    // Brujo
    /* 14 */ Esencia_mentalismo,      // Místico
    /* 15 */ Canalizacion_mentalismo, // Astrólogo
    /* 16 */ Esencia,                 // Monje
    /* 17 */ Canalizacion,            // Guardabosques
    /* 18 */ Mentalismo,              // Bardo
    /* 19 */ Sin_reino,               // Sin oficio conocido
    /* 20 */ Canalizacion,            // Paladín
    /* 21 */ Sin_reino,               // Burglar
    /* 22 */ Sin_reino,               // Bárbaro
    /* 23 */ Sin_reino,               // Gran monje guerrero
    /* 24 */ Tres_reinos,             // Archimago
    /* 25 */ Mentalismo,              // Nightblade
    /* 26 */ Canalizacion,            // Druida
    /* 27 */ Esencia,                 // Delver
};

TSelec_raza_prof_reino::TSelec_raza_prof_reino(Programa& programa)
    : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_raza_prof_reino");
    setCaption("SELECCIÓN DE RAZA, PROFESIÓN Y REINO");
    GroupBox1.design({.caption = "Características a distribuir: ", .at = {0, 0, 1, 7}});
    // Slots count from 1 like the characteristics, so "&Por orden" can deal slot i to row i.
    casillas_ = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10};
    for (int i = 1; i <= 10; ++i)
        casillas_[i]->design(
            {.at = {0, i - 1}, .dragSource = true, .align = ui::Align::Center, .widthChars = 3});

    // A position reads row, column, rows spanned, columns spanned: {1, 4, 1, 3} puts the bonus
    // heading on row 1 over columns 4 to 6.
    const std::pair<ui::Label&, ui::Design> cabeceras[] = {
        {Label21, {.caption = "CARACTERISTICAS", .at = {1, 0, 2, 1}}},
        {Label22, {.caption = "Abrev.", .at = {1, 1, 2, 1}}},
        {Label33, {.caption = "Temporal", .at = {1, 2, 2, 1}}},
        {Label38, {.caption = "Puntos", .at = {1, 3}}},
        {Label36, {.caption = "desarrollo", .at = {2, 3}}},
        {Label40, {.caption = "BONIFICACIONES", .at = {1, 4, 1, 3}}},
        {Label35, {.caption = "Normal", .at = {2, 4}}},
        {Label37, {.caption = "Raza", .at = {2, 5}}},
        {Label39, {.caption = "Total", .at = {2, 6}}},
    };
    // Each pair is copied, so the design can be changed although the array is const; the label
    // inside stays a reference to the real control.
    for (auto [label, d] : cabeceras) {
        d.bold = true;
        d.align = ui::Align::Center;
        label.design(d);
    }

    // The grid's rows, one a characteristic: name, abbreviation, value, development points, then
    // the normal, race and total bonuses.
    filas_ = {
        {&Label11, &Label23, &Label41, &Label55, &Label60, &Label70, &Label80},
        {&Label12, &Label24, &Label42, &Label56, &Label61, &Label71, &Label81},
        {&Label13, &Label25, &Label43, &Label57, &Label62, &Label72, &Label82},
        {&Label14, &Label26, &Label44, &Label58, &Label63, &Label73, &Label83},
        {&Label15, &Label27, &Label45, &Label59, &Label64, &Label74, &Label84},
        {&Label16, &Label28, &Label46, &Label34, &Label65, &Label75, &Label85},
        {&Label17, &Label29, &Label47, &Label51, &Label66, &Label76, &Label86},
        {&Label18, &Label30, &Label48, &Label52, &Label67, &Label77, &Label87},
        {&Label19, &Label31, &Label49, &Label53, &Label68, &Label78, &Label88},
        {&Label20, &Label32, &Label50, &Label54, &Label69, &Label79, &Label89},
    };
    void (TSelec_raza_prof_reino::*soltar[])(ui::Component*, ui::Component*) = {
        &TSelec_raza_prof_reino::Label11DragDrop, &TSelec_raza_prof_reino::Label12DragDrop,
        &TSelec_raza_prof_reino::Label13DragDrop, &TSelec_raza_prof_reino::Label14DragDrop,
        &TSelec_raza_prof_reino::Label15DragDrop, &TSelec_raza_prof_reino::Label16DragDrop,
        &TSelec_raza_prof_reino::Label17DragDrop, &TSelec_raza_prof_reino::Label18DragDrop,
        &TSelec_raza_prof_reino::Label19DragDrop, &TSelec_raza_prof_reino::Label20DragDrop};
    for (int i = 1; i <= 10; ++i) {
        const Fila& f = filas_[i];
        const int r = fila_grid(i);
        f.nombre->design({.caption = std::string(nombre_crc(i)), .at = {r, 0}, .color = ui::Color::Black});
        f.abreviatura->design({.caption = abreviatura_crc_entre_parentesis(i), .at = {r, 1}});
        // The value and the figures that follow from it, centred in columns 2..6.
        const char* cifras[] = {"", i <= 5 ? "0" : "XX", "0", "0", "0"};
        // Rows 6 to 10 give no development points and show "XX". The later writes to that label
        // are guarded by i <= 5, which keeps the mark in place.
        ui::Label* celdas[] = {f.valor, f.desarrollo, f.normal, f.raza, f.total};
        for (int c = 0; c < 5; ++c)
            celdas[c]->design(
                {.caption = cifras[c], .at = {r, 2 + c}, .align = ui::Align::Center, .widthChars = 4});
        // The ten value labels share one handler, which finds its row by comparing the sender.
        f.valor->OnDblClick = ui::handler(this, &TSelec_raza_prof_reino::Label41DblClick);
        // Every label of the row takes a drop for the row.
        for (ui::Label* l : {f.nombre, f.abreviatura, f.valor, f.desarrollo, f.normal, f.raza, f.total}) {
            l->OnDragOver = ui::handler(this, &TSelec_raza_prof_reino::Label11DragOver);
            // The handler table counts from 0 and the rows from 1, so row i takes entry i - 1.
            l->OnDragDrop = ui::handler(this, soltar[i - 1]);
        }
    }

    GroupBox2.design({.caption = "Selecciona raza: ", .at = {1, columna_opciones, 3, 1}});
    ComboBox1.design({.items = textos_razas(), .itemIndex = 0});
    ComboBox1.OnChange = ui::handler(this, &TSelec_raza_prof_reino::ComboBox1Change);
    GroupBox3.design({.caption = "Selecciona profesión", .at = {4, columna_opciones, 3, 1}});
    // The items stand in profession order, so a position in this box is also the profession code,
    // as setItemIndex(Guerrero) assumes.
    ComboBox2.design({.items = {nombres_profesiones.begin(), nombres_profesiones.end()}, .itemIndex = 0});
    ComboBox2.OnChange = ui::handler(this, &TSelec_raza_prof_reino::ComboBox2Change);
    GroupBox4.design({.caption = "Selecciona reino de magia: ", .at = {7, columna_opciones, 4, 1}});
    reinos_ = {&CheckBox1, &CheckBox2, &CheckBox3};
    void (TSelec_raza_prof_reino::*clic_reino[])(ui::Component*) = {&TSelec_raza_prof_reino::CheckBox1Click,
                                                                    &TSelec_raza_prof_reino::CheckBox2Click,
                                                                    &TSelec_raza_prof_reino::CheckBox3Click};
    // Box k stands for realm k. tacha_reino uses the digits of a realm as box numbers, so the
    // order of the boxes can't change on its own.
    for (int k = 1; k <= 3; ++k) {
        reinos_[k]->design({.caption = std::string(nombre_reino(k)), .at = {k - 1, 0}});
        reinos_[k]->OnClick = ui::handler(this, clic_reino[k - 1]);
    }
    GroupBox5.design({.caption = "Puntos de poder: ", .at = {11, columna_opciones, 2, 1}});
    Label90.design({.caption = "0 por nivel", .bold = true});
    BitBtn1.design({.caption = "&Atras", .at = {13, 0, 1, 2}, .glyph = "back"});
    BitBtn1.OnClick = ui::handler(this, &TSelec_raza_prof_reino::BitBtn1Click);
    BitBtn3.design({.caption = "&Por orden", .at = {13, 2, 1, 3}});
    BitBtn3.OnClick = ui::handler(this, &TSelec_raza_prof_reino::BitBtn3Click);
    BitBtn2.design({.caption = "&Siguiente", .at = {13, 5, 1, 3}, .glyph = "next"});
    BitBtn2.OnClick = ui::handler(this, &TSelec_raza_prof_reino::BitBtn2Click);

    OnActivate = ui::handler(this, &TSelec_raza_prof_reino::FormActivate);
}

const opciones_reglas& TSelec_raza_prof_reino::opciones() const {
    return programa_.juego().opciones;
}

int TSelec_raza_prof_reino::raza() const {
    return codigo_raza(ComboBox1.ItemIndex());
}

// The CheckBox2 read here belongs to the rule options, not to this form's realm box of the same
// name. Obtener_reino repeats the test on its arguments, so a change to the rule belongs in both.
bool TSelec_raza_prof_reino::enano_alquimista() const {
    return raza() == Enano && profesion() == Alquimista && opciones().CheckBox2;
}

// Each activation starts the deal afresh: the pool is refilled from the values entered earlier and
// the rows are emptied, so a previous distribution is lost.
void TSelec_raza_prof_reino::FormActivate(ui::Component*) {
    ComboBox1.setItemIndex(0);
    ComboBox2.setItemIndex(0);
    BitBtn3.setEnabled(true);
    const auto& introducidas = programa_.Introduce_crc().crc_introducidas;
    for (int i = 1; i <= 10; ++i) {
        casillas_[i]->setCaption(texto_entero(introducidas[i]));
        casillas_[i]->setVisible(true);
    }
    for (int i = 1; i <= 10; ++i) {
        filas_[i].valor->setCaption("");
        if (i <= 5) filas_[i].desarrollo->setCaption("0");
        filas_[i].normal->setCaption("0");
    }
    // Called directly to fill in what depends on the selection: race bonuses, realm boxes,
    // principal characteristics, power points and totals. It comes after the rows are cleared
    // because the power points and totals are read from their captions.
    ComboBox1Change(this);
}

// Testing for a label is enough to recognise a slot, since the constructor makes just the pool
// labels drag sources.
void TSelec_raza_prof_reino::Label11DragOver(ui::Component*, ui::Component* Source, bool& Accept) {
    Accept = dynamic_cast<ui::Label*>(Source) != nullptr;
}

// Puts the slot's value on row i and keeps one hidden slot for each filled row. Dropping a slot
// with 75 on an empty row hides the slot; on a row holding 60 the slot stays visible and shows 60.
void TSelec_raza_prof_reino::suelta(int i, ui::Component* source) {
    auto* casilla = dynamic_cast<ui::Label*>(source);
    if (casilla == nullptr) return;
    const Fila& f = filas_[i];
    // Copied before the swap below overwrites the slot's caption.
    const std::string t = casilla->Caption();
    const int v = val_entero(t).valor;
    std::string puntos;
    if (i <= 5) puntos = puntos_desarrollo_crc(v, opciones()).texto();
    const int b = bonificacion_crc(v, opciones());
    // On a row that holds a value the two swap; otherwise the slot has been dealt.
    if (!f.valor->Caption().empty())
        casilla->setCaption(f.valor->Caption());
    else
        casilla->setVisible(false);
    // "&Por orden" needs a full pool, so the first drop switches it off.
    BitBtn3.setEnabled(false);
    f.normal->setCaption(texto_entero(b));
    if (i <= 5) f.desarrollo->setCaption(puntos);
    f.valor->setCaption(t);
    // The power points depend on just these three characteristics. The value caption is already
    // set here, because valor_reino reads it.
    if (i == Presencia || i == Empatia || i == Intuicion) pinta_pp();
    Suma_total();
}

// A double click on an empty row gives nothing back: a slot with no value would be left in the pool.
void TSelec_raza_prof_reino::Label41DblClick(ui::Component* Sender) {
    int i = 1;
    while (i <= 10 && filas_[i].valor != Sender) ++i;
    if (i > 10) return;
    const Fila& f = filas_[i];
    // Looks for the first hidden slot, so a value may return to a different slot from the one it
    // came from. With none hidden the search ends at 11 and nothing is moved.
    int oculta = 1;
    while (oculta <= 10 && casillas_[oculta]->Visible()) ++oculta;
    if (oculta <= 10 && !f.valor->Caption().empty()) {
        casillas_[oculta]->setCaption(f.valor->Caption());
        casillas_[oculta]->setVisible(true);
        f.valor->setCaption("");
        if (i <= 5) f.desarrollo->setCaption("0");
        f.normal->setCaption("0");
        // Runs after the value is cleared, since it also refreshes the power points from the
        // captions.
        pinta_crc_magia();
        Suma_total();
    }
    // Every slot visible again means that no row holds a value, the state in which dealing in
    // order may start.
    if (std::all_of(casillas_.begin(), casillas_.end(), [](const ui::Label* l) { return l->Visible(); }))
        BitBtn3.setEnabled(true);
}

void TSelec_raza_prof_reino::BitBtn3Click(ui::Component*) {
    // The button is enabled while the pool is full and the rows are empty, so each call hides its
    // slot instead of swapping.
    for (int i = 1; i <= 10; ++i) suelta(i, casillas_[i]);
    BitBtn3.setEnabled(false);
}

// Adds the shown normal and race bonuses: 10 and -5 give 5. Callers must write both captions
// first.
void TSelec_raza_prof_reino::Suma_total() {
    for (const Fila& f : filas_)
        f.total->setCaption(
            texto_entero(val_entero(f.normal->Caption()).valor + val_entero(f.raza->Caption()).valor));
}

void TSelec_raza_prof_reino::ComboBox1Change(ui::Component*) {
    const int c = raza();
    for (int i = 1; i <= 10; ++i) filas_[i].raza->setCaption(texto_entero(tabla_razas[c].bonif_crc(i)));
    programa_.pj().raza = static_cast<std::int16_t>(c);
    // The new race may forbid the current profession or change its realm, so the profession is
    // checked again. This also clears a realm ticked by hand.
    ComboBox2Change(this);
    Suma_total();
}

void TSelec_raza_prof_reino::ComboBox2Change(ui::Component*) {
    for (ui::CheckBox* c : reinos_) {
        c->setEnabled(true);
        c->setChecked(false);
    }
    // This CheckBox1 is the rule option that limits professions by race, not the realm box. A
    // refused choice becomes Guerrero, which has no realm of its own, so the boxes stay free for
    // the player.
    if (opciones().CheckBox1 && profesion_permitida[raza()][profesion()] == 0) {
        programa_.mensaje("Profesión no valida por raza.");
        ComboBox2.setItemIndex(Guerrero);
    } else if (reino_profesion[profesion()] != Sin_reino) {
        tacha_reino();
    }
    // Must come before pinta_crc_magia: it paints all the names black and would wipe out the red
    // of the chosen realm.
    pintar_crc_principales();
    pinta_crc_magia();
}

int TSelec_raza_prof_reino::Obtener_reino(int profesion, int raza) const {
    // Covers a profession outside the table, such as a box position of -1, before it is used as an
    // index.
    if (!reino_profesion.en_rango(profesion)) return Sin_reino;
    // With the option on, a dwarf alchemist takes Canalizacion in place of the Esencia of the
    // table.
    if (raza == Enano && profesion == Alquimista && opciones().CheckBox2) return Canalizacion;
    return reino_profesion[profesion];
}

// Each tick runs the box's handler, which switches the other boxes off; the later ticks still
// take effect on the disabled boxes.
void TSelec_raza_prof_reino::tacha_reino() {
    for (ui::CheckBox* c : reinos_) {
        c->setEnabled(true);
        c->setChecked(false);
    }
    const int r = Obtener_reino(profesion(), raza());
    if (r == Sin_reino) return;
    // Takes the digits from the right: a realm of 12 ticks box 2, then box 1. Digits outside 1..3
    // are skipped.
    for (int d = r; d > 0; d /= 10) {
        const int k = d % 10;
        if (k >= 1 && k <= 3) reinos_[k]->setChecked(true);
    }
    // Locks the boxes once all ticks are in, since the handler of a ticked box disables the others
    // but leaves that box enabled. The player thus can't alter a realm fixed by the profession.
    for (ui::CheckBox* c : reinos_) c->setEnabled(false);
}

// Ticking one box disables the other two and unticking it frees them, so a choice by hand gives
// one realm at most.
void TSelec_raza_prof_reino::marca_reino(int k) {
    const bool marcada = reinos_[k]->Checked();
    for (int j = 1; j <= 3; ++j)
        if (j != k) reinos_[j]->setEnabled(!marcada);
    pinta_crc_magia();
}

void TSelec_raza_prof_reino::CheckBox1Click(ui::Component*) {
    marca_reino(1);
}

void TSelec_raza_prof_reino::CheckBox2Click(ui::Component*) {
    marca_reino(2);
}

void TSelec_raza_prof_reino::CheckBox3Click(ui::Component*) {
    marca_reino(3);
}

void TSelec_raza_prof_reino::pinta_crc_magia() {
    // Black first, so that a realm no longer ticked loses its red; a compound realm can leave
    // several names red.
    for (int i : {Presencia, Empatia, Intuicion}) filas_[i].nombre->setFontColor(ui::Color::Black);
    if (CheckBox1.Checked()) filas_[Empatia].nombre->setFontColor(ui::Color::Red);
    if (CheckBox2.Checked()) filas_[Intuicion].nombre->setFontColor(ui::Color::Red);
    if (CheckBox3.Checked()) filas_[Presencia].nombre->setFontColor(ui::Color::Red);
    pinta_pp();
}

void TSelec_raza_prof_reino::pinta_pp() {
    Label90.setCaption(obtener_pp().texto() + " por nivel");
}

// Gives the first ticked realm, so for a compound realm it names one part only. Its value is used
// for professions without a realm of their own; for the rest it just shows that something is
// ticked.
int TSelec_raza_prof_reino::reino_marcado() const {
    if (CheckBox1.Checked()) return Esencia;
    if (CheckBox2.Checked()) return Canalizacion;
    if (CheckBox3.Checked()) return Mentalismo;
    return Sin_reino;
}

int TSelec_raza_prof_reino::valor_reino(int reino) const {
    const int crc = crc_del_reino(reino);
    return crc == 0 ? 0 : val_entero(filas_[crc].valor->Caption()).valor;
}

Puntos TSelec_raza_prof_reino::obtener_pp() {
    const int p = profesion();
    // A profession with its own realm goes through Obtener_reino so that the dwarf exception
    // counts; otherwise the ticked box decides.
    const int r = reino_profesion[p] != Sin_reino ? Obtener_reino(p, raza()) : reino_marcado();
    // Handled before the general case, which splits a realm into two digits and could not average
    // three characteristics.
    if (p == Archimago)
        return puntos_poder_crc(
            static_cast<int>(
                truncado(valor_reino(Mentalismo) + valor_reino(Canalizacion) + valor_reino(Esencia), 3)),
            opciones());
    if (r == Sin_reino) return Puntos(0);
    int v = 0;
    // A single realm uses its own characteristic, a compound one the whole part of the average of
    // two: 90 and 75 give 82. The result is then held within 1..102, so a value of 0 is looked up
    // as 1.
    if (r < 10)
        v = valor_reino(r);
    else
        v = static_cast<int>(truncado(valor_reino(r / 10) + valor_reino(r % 10), 2));
    return puntos_poder_crc(std::clamp(v, 1, 102), opciones());
}

// The bold set here is more than decoration: BitBtn2Click reads it to decide which values under 90
// it offers to raise.
void TSelec_raza_prof_reino::pintar_crc_principales() {
    for (const Fila& f : filas_) {
        f.nombre->setBold(false);
        f.nombre->setFontColor(ui::Color::Black);
    }
    auto negrita = [this](int crc, bool b) {
        // Ignores codes that have no row, such as the zeros of row 19.
        if (filas_.en_rango(crc)) filas_[crc].nombre->setBold(b);
    };
    const int p = profesion();
    for (int crc : tabla_crc_principales[p]) negrita(crc, true);
    // Replaces the table's Empatia and Razon with Memoria and Intuicion, the pair of the
    // Canalizacion professions 7 to 9, to match the realm from Obtener_reino.
    if (enano_alquimista()) {
        negrita(Razon, false);
        negrita(Empatia, false);
        negrita(Memoria, true);
        negrita(Intuicion, true);
    }
    // The table has room for two, so the third principal characteristic is added here.
    if (p == Archimago) negrita(Empatia, true);
    // The modal form closes before its two picks are read. A change of race also passes through
    // here, so with this profession selected the question is asked again.
    if (p == Sin_oficio) {
        TSelec_crc_ppals& ppals = programa_.Selec_crc_ppals();
        ppals.ShowModal();
        negrita(ppals.crc_principal_1, true);
        negrita(ppals.crc_principal_2, true);
    }
}

void TSelec_raza_prof_reino::BitBtn1Click(ui::Component*) {
    // Set before closing, so that the opener can tell a step back from other endings, as
    // BitBtn2Click does with the next form.
    atras_raza_prof_reino = true;
    Close();
}

void TSelec_raza_prof_reino::BitBtn2Click(ui::Component*) {
    Personaje& pj = programa_.pj();
    Caracteristicas& c = pj.caracteristicas;

    // The values go into the character as they are read, raised or not.
    bool falta = false;
    // The loop goes on after a missing value, so questions about later rows may still appear
    // before the message. An accepted raise, say 85 to 90, goes to the character while the label
    // keeps 85.
    for (int i = 1; i <= 10; ++i) {
        const Fila& f = filas_[i];
        const Conversion leido = val_entero(f.valor->Caption());
        int v = leido.ok ? leido.valor : 0;
        if (!leido.ok)
            falta = true;
        else if (f.nombre->Bold() && v < 90 &&
                 programa_.confirma("Desea cambiar " + f.nombre->Caption() + " por 90."))
            v = 90;
        c.temporal[i] = static_cast<std::int16_t>(v);
    }
    if (falta) {
        programa_.mensaje("Falta poner alguna característica.");
        return;
    }

    const TRaza& datos_raza = tabla_razas[raza()];
    for (int i = 1; i <= 10; ++i) {
        c.potencial[i] = 0;
        // Worked out from the stored value, not the grid, so a raise to 90 counts. With the
        // special bonus at 0 the total is normal plus race.
        c.bonif_normal[i] = static_cast<std::int16_t>(bonificacion_crc(c.temporal[i], opciones()));
        c.bonif_raza[i] = datos_raza.bonif_crc(i);
        c.bonif_especial[i] = 0;
        c.bonif_total[i] =
            static_cast<std::int16_t>(c.bonif_normal[i] + c.bonif_raza[i] + c.bonif_especial[i]);
    }

    // Stops a profession without its own realm when the player has ticked nothing; for the others
    // tacha_reino has already ticked the boxes. The values and bonuses stored above remain in the
    // character on this return.
    if (reino_marcado() == Sin_reino) {
        programa_.mensaje("Tienes que seleccionar un Reino de Poder.");
        return;
    }
    const int p = profesion();
    pj.reino = static_cast<std::int16_t>(reino_profesion[p] != Sin_reino ? Obtener_reino(p, raza())
                                                                         : reino_marcado());
    pj.profesion = static_cast<std::int16_t>(p);
    pj.raza = static_cast<std::int16_t>(raza());
    // Reset before adding, so a second pass through this step does not pile new points on the old
    // ones.
    pj.puntos_desarrollo = Puntos(0);
    for (int i = Constitucion; i <= Razon; ++i)
        pj.puntos_desarrollo += puntos_desarrollo_crc(c.temporal[i], opciones());
    // Comes after values, realm, profession and race are stored, because the calculation is handed
    // the character and not the form.
    pj.pp_nivel = pp_por_nivel(pj, opciones());

    TTira_poten& siguiente = programa_.Tira_poten();
    Hide();
    // Cleared before opening, or a step back from an earlier visit would still read as true and
    // bring this form back. If the flag stays false, this form remains hidden.
    siguiente.atras_tira_poten = false;
    siguiente.ShowModal();
    if (siguiente.atras_tira_poten) Show();
}

} // namespace talix
