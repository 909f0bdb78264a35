#include "forms/creation/TSelec_armas.h"
#include "forms/common/fuente_fija.h"

#include <string>
#include <vector>

#include "core/coste_habilidad.h"
#include "core/lista_habilidades.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/creation/TSelec_mano.h"
#include "forms/development/TPoner_cruces.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// Where the category text starts in a chosen line (0-based character).
constexpr int ancho_nombre_linea = 23;

// Text of each category in a chosen line, by category 1..6.
constexpr std::string_view textos_linea[numero_tipos_arma + 1] = {
    "", "De filo", "Contundente", "A dos manos", "Arcos", "Arrojadizas", "De asta"};

// Item of the hand box for the character's hand: "Derecha", "Izquierda", or none.
int item_mano(int mano) {
    if (mano == mano_diestro) return 0;
    if (mano == mano_zurdo) return 1;
    return -1;
}

// Two-handed weapons and bows are held in no particular hand.
bool tipo_sin_mano(int tipo) {
    return tipo == Arma_dos_manos || tipo == Arma_proyectiles;
}

} // namespace

std::string linea_arma(std::string_view nombre, std::string_view sufijo, int tipo) {
    return alinea_izquierda(std::string(nombre) + std::string(sufijo), ancho_nombre_linea) +
           std::string(textos_linea[tipo]);
}

TArma arma_de_linea(std::string_view linea) {
    const std::u32string c = a_puntos_codigo(linea);
    std::size_t fin = c.size();
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (c[i] == U'.') {
            fin = i + 1;
            break;
        }
        if (c[i] == U' ' && i + 1 < c.size() && c[i + 1] == U' ') {
            fin = i;
            break;
        }
    }
    TArma arma;
    arma.nombre = de_puntos_codigo(c.substr(0, fin));
    const std::string tipo =
        c.size() > ancho_nombre_linea ? de_puntos_codigo(c.substr(ancho_nombre_linea)) : std::string();
    arma.tipo_arma = Arma_asta;
    for (int t = Arma_filo; t < Arma_asta; ++t)
        if (tipo == textos_linea[t]) arma.tipo_arma = static_cast<std::uint8_t>(t);
    arma.marca = 0;
    return arma;
}

TSelec_armas::TSelec_armas(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_armas");
    setCaption("SELECCIÓN DE ARMAS");
    std::vector<std::string> tipos;
    for (int t = 1; t <= numero_tipos_arma; ++t) tipos.emplace_back(nombres_tipos_arma[t]);
    RadioGroup1.design({.caption = "Tipo de arma: ", .items = tipos});
    RadioGroup1.OnClick = ui::handler(this, &TSelec_armas::RadioGroup1Click);
    GroupBox1.design({.caption = "Costes: ", .at = {0, 1}});
    ui::Label* costes[] = {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    for (int k = 0; k < numero_tipos_arma; ++k) costes[k]->design({.at = {k, 0}});
    Label1.design({.caption = "Armas: ", .at = {1, 0}});
    ListBox1.design({.at = {2, 0}, .widthChars = 20});
    ListBox1.OnDblClick = ui::handler(this, &TSelec_armas::BitBtn3Click);
    RadioGroup2.design({.caption = "Mano: ", .at = {2, 1}, .items = {"Derecha", "Izquierda"}});
    BitBtn3.design({.caption = "S&eleccionar", .at = {3, 0, 1, 2}});
    BitBtn3.OnClick = ui::handler(this, &TSelec_armas::BitBtn3Click);
    GroupBox2.design({.caption = "Armas selecionadas y tipo: ", .at = {0, 2, 4, 1}});
    ListBox2.design({.font = fuente_fija, .widthChars = 36});
    ListBox2.OnDblClick = ui::handler(this, &TSelec_armas::BitBtn4Click);
    BitBtn4.design({.caption = "E&liminar", .at = {1, 0}});
    BitBtn4.OnClick = ui::handler(this, &TSelec_armas::BitBtn4Click);
    BitBtn1.design({.caption = "&Atras", .at = {4, 0}, .glyph = "back", .isCancel = true});
    BitBtn1.OnClick = ui::handler(this, &TSelec_armas::BitBtn1Click);
    BitBtn2.design({.caption = "&Siguiente", .at = {4, 2}, .glyph = "next"});
    BitBtn2.OnClick = ui::handler(this, &TSelec_armas::BitBtn2Click);

    OnActivate = ui::handler(this, &TSelec_armas::FormActivate);
}

// Selecting the first category may already run its handler while the hand is still unknown; it
// runs again once the hand is asked, and the hand box then shows the character's hand.
void TSelec_armas::FormActivate(ui::Component*) {
    Personaje& pj = programa_.pj();
    ListBox1.Items().Clear();
    ListBox2.Items().Clear();
    ui::Label* costes[] = {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    for (int t = 1; t <= numero_tipos_arma; ++t)
        costes[t - 1]->setCaption(texto_coste_arma(programa_.juego(), t));
    RadioGroup1.setItemIndex(0);
    if (pj.mano == mano_sin_preguntar) programa_.Selec_mano().ShowModal();
    RadioGroup1Click(&RadioGroup1);
    if (RadioGroup2.Enabled()) {
        if (pj.mano == mano_ambidiestro) {
            RadioGroup2.setItemIndex(-1);
            RadioGroup2.setEnabled(false);
        } else {
            RadioGroup2.setItemIndex(item_mano(pj.mano));
        }
    }
    num_armas = 0;
    libera_armas(pj.lista_armas);
}

// A box that was enabled keeps the player's choice of hand; one that comes back from a category
// without a hand shows the character's.
void TSelec_armas::RadioGroup1Click(ui::Component*) {
    const Personaje& pj = programa_.pj();
    const int tipo = RadioGroup1.ItemIndex() + 1;
    ListBox1.Items().Clear();
    if (tipo_sin_mano(tipo) || pj.mano == mano_ambidiestro) {
        RadioGroup2.setItemIndex(-1);
        RadioGroup2.setEnabled(false);
    } else if (!RadioGroup2.Enabled()) {
        RadioGroup2.setEnabled(true);
        RadioGroup2.setItemIndex(item_mano(pj.mano));
    }
    if (tipo < 1 || tipo > numero_tipos_arma) return;
    for (std::string_view nombre : armas_de_tipo[tipo]) ListBox1.Items().Add(std::string(nombre));
    ListBox1.setItemIndex(0);
}

void TSelec_armas::BitBtn1Click(ui::Component*) {
    atras_armas = true;
    Close();
}

// Every special ability is cleared here, before the background step can hand any out.
void TSelec_armas::BitBtn2Click(ui::Component*) {
    Personaje& pj = programa_.pj();
    for (Habilidad_especial& h : pj.habilidades_especiales) h = {};
    // Built anew from the box on each pass, so that a return from skill development never adds
    // the same weapons twice.
    libera_armas(pj.lista_armas);
    for (int i = 0; i < ListBox2.Items().Count(); ++i) anade_arma_seleccionada(ListBox2.Items()[i]);
    Hide();
    if (abre_desarrollo()) Show();
}

// The same weapon may be chosen once per hand and once per category, never twice alike.
void TSelec_armas::BitBtn3Click(ui::Component*) {
    const int arma = ListBox1.ItemIndex();
    const int tipo = RadioGroup1.ItemIndex() + 1;
    if (arma < 0 || tipo < 1 || tipo > numero_tipos_arma) return;
    std::string_view sufijo;
    if (programa_.pj().mano != mano_ambidiestro) {
        if (RadioGroup2.ItemIndex() == 0)
            sufijo = " der.";
        else if (RadioGroup2.ItemIndex() == 1)
            sufijo = " izq.";
    }
    std::string linea = linea_arma(ListBox1.Items()[arma], sufijo, tipo);
    if (ListBox2.Items().IndexOf(linea) >= 0) {
        programa_.mensaje("Ese arma ya ha sido seleccionada.");
        return;
    }
    ListBox2.Items().Add(std::move(linea));
    ++num_armas;
}

void TSelec_armas::BitBtn4Click(ui::Component*) {
    const int i = ListBox2.ItemIndex();
    if (i < 0) return;
    ListBox2.Items().Delete(i);
    --num_armas;
}

void TSelec_armas::anade_arma_seleccionada(std::string_view linea) {
    const TArma arma = arma_de_linea(linea);
    anade_arma(programa_.pj(), arma.nombre.str(), arma.tipo_arma, arma.marca);
}

// Skill development for the adolescence stage; true when it came back with "&Atras".
bool TSelec_armas::abre_desarrollo() {
    TPoner_cruces& cruces = programa_.Poner_cruces();
    cruces.modo_subir_nivel = false;
    cruces.setCaption(std::string(titulo_desarrollo));
    cruces.atras_poner_cruces = false;
    cruces.ShowModal();
    return cruces.atras_poner_cruces;
}

} // namespace talix
