/*
 * Deals the six weapon costs of a profession among the six weapon categories, then leads on to the
 * next creation step. FormActivate fills a pool of cost labels from the table; drops, double
 * clicks and the in-order button move the costs between that pool and the categories. The captions
 * and visibility of the labels are the only state while dealing: a hidden pool label is a cost
 * already dealt. BitBtn3Click turns the captions back into numbers in the character, refuses an
 * incomplete deal, clears what later steps fill in and opens the dialog that suits the profession.
 */
#include "forms/creation/TAsigna_coste_armas.h"

#include <cstdint>
#include <string>

#include "core/tablas.h"
#include "core/texto.h"
#include "forms/creation/TSelec_armadura.h"
#include "forms/creation/TSelec_listas_archimago.h"
#include "forms/creation/TSelec_listas_base.h"
#include "forms/main/programa.h"

namespace talix {

// clang-format off
constexpr Arreglo<Arreglo<Coste_par, 1, 6>, 0, 27> tabla_costes_armas = {
    /*  0 Guerrero            */ {{1, 5}, {2, 5}, {2, 7}, {2, 7}, {2, 7}, {5, 0}},
    /*  1 Ladrón              */ {{2, 7}, {3, 8}, {4, 0}, {4, 0}, {4, 0}, {6, 0}},
    /*  2 Bribón              */ {{2, 5}, {3, 8}, {3, 9}, {3, 9}, {3, 9}, {6, 0}},
    /*  3 Monje guerrero      */ {{4, 0}, {6, 0}, {8, 0}, {8, 0}, {8, 0}, {15, 0}},
    /*  4 Mago                */ {{9, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}},
    /*  5 Ilusionista         */ {{9, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}},
    /*  6 Alquimista          */ {{9, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}},
    /*  7 Clérigo             */ {{6, 0}, {7, 0}, {9, 0}, {9, 0}, {9, 0}, {20, 0}},
    /*  8 Animista            */ {{6, 0}, {7, 0}, {9, 0}, {9, 0}, {9, 0}, {20, 0}},
    /*  9 Sanador             */ {{9, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}},
    /* 10 Mentalista          */ {{6, 0}, {8, 0}, {15, 0}, {20, 0}, {20, 0}, {20, 0}},
    /* 11 Curandero           */ {{8, 0}, {8, 0}, {15, 0}, {20, 0}, {20, 0}, {20, 0}},
    /* 12 Vidente             */ {{6, 0}, {15, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}},
    /* 13 Brujo               */ {{9, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}},
    /* 14 Místico             */ {{9, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}},
    /* 15 Astrólogo           */ {{9, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}},
    /* 16 Monje               */ {{5, 0}, {8, 0}, {8, 0}, {8, 0}, {15, 0}, {15, 0}},
    /* 17 Guardabosques       */ {{3, 7}, {4, 0}, {6, 0}, {6, 0}, {6, 0}, {9, 0}},
    /* 18 Bardo               */ {{3, 9}, {6, 0}, {7, 0}, {7, 0}, {7, 0}, {15, 0}},
    /* 19 Sin oficio conocido */ {{3, 6}, {3, 6}, {4, 0}, {5, 0}, {6, 0}, {7, 0}},
    /* 20 Paladín             */ {{2, 5}, {3, 8}, {4, 0}, {4, 0}, {4, 0}, {6, 0}},
    /* 21 Burglar             */ {{3, 8}, {3, 8}, {4, 0}, {6, 0}, {6, 0}, {9, 0}},
    /* 22 Bárbaro             */ {{1, 5}, {2, 5}, {3, 8}, {4, 0}, {4, 0}, {6, 0}},
    /* 23 Gran monje guerrero */ {{3, 7}, {3, 8}, {4, 0}, {8, 0}, {8, 0}, {8, 0}},
    /* 24 Archimago           */ {{9, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}},
    /* 25 Nightblade          */ {{3, 9}, {6, 0}, {7, 0}, {7, 0}, {7, 0}, {15, 0}},
    /* 26 Druida              */ {{6, 0}, {7, 0}, {9, 0}, {9, 0}, {9, 0}, {20, 0}},
    /* 27 Delver              */ {{4, 8}, {6, 0}, {6, 0}, {7, 0}, {7, 0}, {7, 0}},
};
// clang-format on

int fila_costes_armas(int raza, int profesion) {
    // Whatever the option that makes dwarf alchemists clerics in the race step says.
    if (raza == Enano && profesion == Alquimista) return Clerigo;
    // The profession number is the row number, so the table needs its rows in the order of the
    // profession constants, 0 to 27.
    return profesion;
}

// A second cost of 0 means there is none and is left out: {1, 5} gives "1/5" and {5, 0} gives "5".
// BitBtn3Click parses this same form back, so the two must change together.
std::string texto_casilla(Coste_par par) {
    if (par.coste1 == 0 && par.coste2 == 0) return {};
    std::string t = texto_entero(par.coste1);
    if (par.coste2 != 0) t += "/" + texto_entero(par.coste2);
    return t;
}

Paso_tras_costes paso_tras_costes(int profesion) {
    if (profesion == Archimago) return Paso_tras_costes::Listas_archimago;
    // The range relies on the order of the profession constants. By the table's rows it covers 4
    // to 12, and Druida, row 26, has to be named apart; row 13, Brujo, already goes straight to
    // the armour.
    if ((profesion >= Mago && profesion <= Vidente) || profesion == Druida)
        return Paso_tras_costes::Listas_base;
    return Paso_tras_costes::Armadura;
}

namespace {

// The digits of a cost; 0 when there are none.
std::uint8_t coste_de(const std::string& texto) {
    // The narrowing to eight bits loses nothing here, as the captions come from the table, whose
    // largest cost is 20.
    return static_cast<std::uint8_t>(val_entero(texto).valor);
}

} // namespace

TAsigna_coste_armas::TAsigna_coste_armas(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TAsigna_coste_armas");
    setCaption("ASIGNAR COSTES DE ARMAS");
    GroupBox1.design({.caption = "Costes: ", .at = {0, 0, 1, 2}});
    // The label arrays count from 1, so one index k joins a pool label, a category name, its cost
    // and pj.coste_armas[k].
    casillas_ = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    for (int k = 1; k <= 6; ++k)
        casillas_[k]->design(
            {.at = {0, k - 1}, .dragSource = true, .align = ui::Align::Center, .widthChars = 5});
    GroupBox2.design({.caption = "Tipos de armas: ", .at = {1, 0, 1, 2}});
    Label19.design({.caption = "Tipo"});
    Label20.design({.caption = "Coste", .at = {0, 1}});
    nombres_ = {&Label7, &Label8, &Label9, &Label10, &Label11, &Label12};
    costes_ = {&Label13, &Label14, &Label15, &Label16, &Label17, &Label18};
    // Each category has its own drop handler, which is how a drop is tied to its category. This
    // plain array counts from 0, hence soltar[k - 1] below: category 1 takes the first handler.
    void (TAsigna_coste_armas::*soltar[])(ui::Component*, ui::Component*) = {
        &TAsigna_coste_armas::Label7DragDrop,  &TAsigna_coste_armas::Label8DragDrop,
        &TAsigna_coste_armas::Label9DragDrop,  &TAsigna_coste_armas::Label10DragDrop,
        &TAsigna_coste_armas::Label11DragDrop, &TAsigna_coste_armas::Label12DragDrop};
    for (int k = 1; k <= 6; ++k) {
        nombres_[k]->design({.caption = std::string(etiquetas_coste_armas[k]), .at = {k, 0}});
        costes_[k]->design({.at = {k, 1}, .widthChars = 5});
        // Either label of a category takes the drop for it.
        for (ui::Label* l : {nombres_[k], costes_[k]}) {
            l->OnDragOver = ui::handler(this, &TAsigna_coste_armas::Label7DragOver);
            l->OnDragDrop = ui::handler(this, soltar[k - 1]);
        }
        costes_[k]->OnDblClick = ui::handler(this, &TAsigna_coste_armas::Label13DblClick);
    }
    BitBtn1.design({.caption = "&Por orden", .at = {7, 0, 1, 2}});
    BitBtn1.OnClick = ui::handler(this, &TAsigna_coste_armas::BitBtn1Click);
    BitBtn2.design({.caption = "&Atras", .at = {2, 0}, .glyph = "back"});
    BitBtn2.OnClick = ui::handler(this, &TAsigna_coste_armas::BitBtn2Click);
    BitBtn3.design({.caption = "&Siguiente", .at = {2, 1}, .glyph = "next", .isDefault = true});
    BitBtn3.OnClick = ui::handler(this, &TAsigna_coste_armas::BitBtn3Click);

    OnActivate = ui::handler(this, &TAsigna_coste_armas::FormActivate);
}

// Each activation starts the deal afresh: categories empty, all six pool labels visible and the
// in-order button enabled. The row depends on race and profession, so both must be set in the
// character beforehand.
void TAsigna_coste_armas::FormActivate(ui::Component*) {
    const Personaje& pj = programa_.pj();
    const Arreglo<Coste_par, 1, 6>& fila = tabla_costes_armas[fila_costes_armas(pj.raza, pj.profesion)];
    for (int k = 1; k <= 6; ++k) {
        costes_[k]->setCaption("");
        casillas_[k]->setCaption(texto_casilla(fila[k]));
        casillas_[k]->setVisible(true);
    }
    BitBtn1.setEnabled(true);
}

void TAsigna_coste_armas::Label7DragOver(ui::Component*, ui::Component* Source, bool& Accept) {
    Accept = dynamic_cast<ui::Label*>(Source) != nullptr;
}

// Moves a cost from a pool label to a category. If the category is empty the pool label is hidden;
// if not, the two costs change places and the label stays visible. Dropping "1/5" on an empty
// category hides its label; dropping "2/5" there next leaves "1/5" in the label that held "2/5".
// Either way no cost is lost or doubled.
void TAsigna_coste_armas::suelta(int categoria, ui::Component* Source) {
    auto* origen = dynamic_cast<ui::Label*>(Source);
    if (origen == nullptr) return;
    ui::Label& destino = *costes_[categoria];
    // A copy, because the source's caption may be overwritten before the destination takes this
    // text.
    const std::string t = origen->Caption();
    if (!destino.Caption().empty())
        origen->setCaption(destino.Caption());
    else
        origen->setVisible(false);
    // Dealing in order needs a full pool and empty categories, which no longer holds after a drop.
    BitBtn1.setEnabled(false);
    destino.setCaption(t);
}

void TAsigna_coste_armas::Label13DblClick(ui::Component* Sender) {
    auto* etiqueta = dynamic_cast<ui::Label*>(Sender);
    // An empty category has nothing to give back: a hidden slot shown empty would stand in the
    // pool for a cost that is still dealt.
    if (etiqueta != nullptr && !etiqueta->Caption().empty()) {
        for (int k = 1; k <= 6; ++k) {
            // The cost goes to the first hidden label, which need not be the one it came from:
            // with labels 2 and 5 hidden, it lands in 2.
            if (casillas_[k]->Visible()) continue;
            casillas_[k]->setCaption(etiqueta->Caption());
            casillas_[k]->setVisible(true);
            etiqueta->setCaption("");
            // One cost fills one label. Going on would show the next hidden label with the caption
            // that has just been emptied.
            break;
        }
    }
    // The in-order button comes back only when all six costs are in the pool again.
    for (int k = 1; k <= 6; ++k)
        if (!casillas_[k]->Visible()) return;
    BitBtn1.setEnabled(true);
}

void TAsigna_coste_armas::BitBtn1Click(ui::Component*) {
    // The button is enabled only with a full pool, so every category is empty here and cost k
    // simply goes to category k. For the Ladrón row that gives 2/7, 3/8, 4, 4, 4 and 6.
    for (int k = 1; k <= 6; ++k) suelta(k, casillas_[k]);
    BitBtn1.setEnabled(false);
}

void TAsigna_coste_armas::BitBtn2Click(ui::Component*) {
    // The flag tells a step back from a normal end; this button writes nothing to the character.
    atras_coste_armas = true;
    Close();
}

void TAsigna_coste_armas::BitBtn3Click(ui::Component*) {
    Personaje& pj = programa_.pj();
    bool incompleto = false;
    for (int k = 1; k <= 6; ++k) {
        const std::string& t = costes_[k]->Caption();
        if (t.empty()) {
            incompleto = true;
            // The loop runs on past a gap, so the character receives the costs dealt so far and
            // zeros for the rest, even though the step is then refused.
            pj.coste_armas[k] = {0, 0};
            continue;
        }
        // The slash separates the two costs: "2/7" is split at position 1 into {2, 7}, while "15"
        // has no slash and becomes {15, 0}.
        const std::size_t barra = t.find('/');
        if (barra == std::string::npos)
            pj.coste_armas[k] = {coste_de(t), 0};
        else
            pj.coste_armas[k] = {coste_de(t.substr(0, barra)), coste_de(t.substr(barra + 1))};
    }
    if (incompleto) {
        programa_.app().ShowMessage("Falta algún coste por asignar.");
        return;
    }
    // Reached only with all six costs dealt. The armour type and ranks start over, so nothing from
    // an earlier pass through the later steps survives.
    pj.tipo_armadura = 1;
    for (auto& grupo : pj.rangos_armadura) grupo = {0, 0};

    Hide();
    // Both sets of lists are cleared whatever the profession, and before the next dialog opens, so
    // that lists chosen on an earlier pass do not linger.
    pj.listas_base.fill(0);
    pj.listas_archimago.fill(0);
    // The call returns after the next dialog has closed; the form reappears only if the player
    // stepped back from it.
    if (abre_siguiente()) Show();
}

// The step after this one for the profession; returns that dialog's back flag.
bool TAsigna_coste_armas::abre_siguiente() {
    switch (paso_tras_costes(programa_.pj().profesion)) {
    case Paso_tras_costes::Listas_archimago: {
        TSelec_listas_archimago& archimago = programa_.Selec_listas_archimago();
        // Cleared before showing, here and in the other two cases, so that the value read
        // afterwards comes from this showing and not from an earlier step back.
        archimago.atras_listas_archimago = false;
        archimago.ShowModal();
        return archimago.atras_listas_archimago;
    }
    case Paso_tras_costes::Listas_base: {
        TSelec_listas_base& base = programa_.Selec_listas_base();
        base.atras_listas_base = false;
        base.ShowModal();
        return base.atras_listas_base;
    }
    case Paso_tras_costes::Armadura: {
        TSelec_armadura& armadura = programa_.Selec_armadura();
        armadura.atras_armadura = false;
        armadura.ShowModal();
        return armadura.atras_armadura;
    }
    }
    // Every step returns from its own case, so this only gives the function a value on the path
    // after the switch.
    return false;
}

} // namespace talix
