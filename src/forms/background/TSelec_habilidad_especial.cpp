/*
 * Turns a d100 roll into a general special ability of the character. Each change of the edit
 * refills the page, the two short names and `tirada_especial`, and accepting works from those
 * fields and not from the text. BitBtn3Click first refuses an empty or repeated ability, then lets
 * `anade_habilidad_especial` write the slot, and last runs `aplica_efecto`, which changes skills
 * or characteristics. That order matters, because the effect of code 22 reads the list picked
 * while the slot was being filled.
 */
#include "forms/background/TSelec_habilidad_especial.h"

#include <string>

#include "core/aprendizaje.h"
#include "core/lista_habilidades.h"
#include "core/puntos.h"
#include "core/tablas.h"
#include "forms/background/TTirada_reino.h"
#include "forms/common/TSelec_lista.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// Codes with a rule of their own here.
constexpr int acciones_electrizantes = 15;
constexpr int munecas_finas = 17;
constexpr int gran_fortaleza = 19;
constexpr int licantropo = 20;
// This code and `reino_protector` roll a realm on recording; the realm number is kept in the
// slot's `dato`.
constexpr int contra_reino = 21;
constexpr int aprender_hechizos = 22;
constexpr int reino_protector = 23;

// "Control licántropo".
constexpr int control_licantropo = 98;
// The spell-list skills "Lista de hechizos" and "2ª lista de hechizos".
constexpr int lista_hechizos = 25;
constexpr int segunda_lista_hechizos = 26;

// Realm 3 falls in the default branch, as would any number other than 1 and 2.
const char* nombre_reino_poder(int reino) {
    switch (reino) {
    case 1:
        return "Esencia";
    case 2:
        return "Canalización";
    default:
        return "Mentalismo";
    }
}

// The realm of a realm roll: 01-40 Esencia, 41-70 Canalización, 71-00 Mentalismo.
int reino_de_tirada(int tirada) {
    // The limits are tested in rising order, so each test needs only its upper end: 40 gives 1, 41
    // gives 2, 70 gives 2 and 71 gives 3.
    if (tirada <= 40) return 1;
    if (tirada <= 70) return 2;
    return 3;
}

} // namespace

TSelec_habilidad_especial::TSelec_habilidad_especial(Programa& programa)
    : Forma_tirada_habilidad(programa, "TSelec_habilidad_especial", "TIRADA DE HABILIDAD ESPECIAL",
                             lineas_especial, columnas_seccion) {
    MaskEdit7.OnChange = ui::handler(this, &TSelec_habilidad_especial::MaskEdit7Change);
    BitBtn1.OnClick = ui::handler(this, &TSelec_habilidad_especial::BitBtn1Click);
    BitBtn2.OnClick = ui::handler(this, &TSelec_habilidad_especial::BitBtn2Click);
    BitBtn3.OnClick = ui::handler(this, &TSelec_habilidad_especial::BitBtn3Click);
    OnActivate = ui::handler(this, &TSelec_habilidad_especial::FormActivate);
}

// A free slot holds no ability: only a real code is looked for.
bool TSelec_habilidad_especial::la_tiene(int tirada) const {
    const int codigo = codigo_especial(tirada);
    return codigo != 0 && programa_.pj().tiene_habilidad_especial(codigo);
}

void TSelec_habilidad_especial::FormActivate(ui::Component*) {
    ListBox1.Items().Clear();
    MaskEdit7.setText("");
    ventaja_especial = "";
    desventaja_especial = "";
    tirada_especial = 0;
    MaskEdit7.SetFocus();
}

// Names and list are emptied before the number check, so text that is no number leaves
// `ventaja_especial` empty and BitBtn3Click refuses it.
void TSelec_habilidad_especial::MaskEdit7Change(ui::Component*) {
    const Tirada_texto t = lee_tirada(MaskEdit7.Text());
    tirada_especial = static_cast<std::uint8_t>(t.tirada);
    ListBox1.Items().Clear();
    ventaja_especial = "";
    desventaja_especial = "";
    if (!t.numero) return;
    const Texto_especial pagina = texto_habilidad_especial(t.tirada);
    muestra(pagina.lineas);
    ventaja_especial = pagina.ventaja;
    desventaja_especial = pagina.desventaja;
}

// Fills only the edit; the page and the names come from MaskEdit7Change, as for a typed roll.
void TSelec_habilidad_especial::BitBtn1Click(ui::Component*) {
    MaskEdit7.setText(tirada_aleatoria(programa_.azar()));
}

void TSelec_habilidad_especial::BitBtn2Click(ui::Component*) {
    ventaja_especial = "";
    desventaja_especial = "";
    Close();
}

void TSelec_habilidad_especial::BitBtn3Click(ui::Component*) {
    ui::Application& app = programa_.app();
    // An empty advantage is the sign that no roll with a page has been read.
    if (ventaja_especial.empty()) {
        app.ShowMessage("Introduzca una tirada primero.");
        return;
    }
    if (la_tiene(tirada_especial)) {
        app.ShowMessage(ya_posee_habilidad);
        return;
    }
    // On false the dialog stays open with the roll and names as they were, so the player can
    // accept again or cancel.
    if (!anade_habilidad_especial()) return;
    aplica_efecto(codigo_especial(tirada_especial));
    Close();
}

// `hueco` is a reference into the character's slots, so an assignment through it is the recording
// itself.
bool TSelec_habilidad_especial::anade_habilidad_especial() {
    Personaje& pj = programa_.pj();
    const int codigo = codigo_especial(tirada_especial);
    Habilidad_especial& hueco = pj.habilidades_especiales[hueco_libre(pj)];
    if (codigo == contra_reino || codigo == reino_protector) {
        hueco.codigo = static_cast<std::uint8_t>(codigo);
        TTirada_reino& tirada = programa_.Tirada_reino();
        tirada.ShowModal();
        // A roll of 55, for instance, gives realm 2: `dato` becomes 2 and "Canalización" is
        // appended to the advantage. For `contra_reino` the disadvantage gets the same ending.
        const int reino = reino_de_tirada(tirada.tirada_reino);
        hueco.dato = static_cast<std::uint8_t>(reino);
        ventaja_especial = ventaja_especial.str() + nombre_reino_poder(reino);
        if (codigo == contra_reino)
            desventaja_especial = desventaja_especial.str() + nombre_reino_poder(reino);
        return true;
    }
    if (codigo == aprender_hechizos) {
        TSelec_lista& selec = programa_.Selec_lista();
        selec.modo_lista_hechizo = false;
        selec.ShowModal();
        // -1 means no list was chosen; leaving here, before `hueco` is assigned, keeps the slot
        // untouched.
        if (selec.lista_elegida == -1) return false;
        hueco = {static_cast<std::uint8_t>(codigo), static_cast<std::uint8_t>(selec.lista_elegida)};
        return true;
    }
    hueco = {static_cast<std::uint8_t>(codigo), 0};
    return true;
}

// Bonuses are added to what is already there, so this must run once per ability recorded; a second
// run would add them again.
void TSelec_habilidad_especial::aplica_efecto(int codigo) {
    Juego& juego = programa_.juego();
    Personaje& pj = juego.pj;
    switch (codigo) {
    // Gives +5 to each skill with a weapon type other than 0 and to ids 43 to 50; a special bonus
    // of 10 becomes 15.
    case acciones_electrizantes:
        for (THabilidad& h : pj.lista_habilidades)
            if (h.tipo_arma != 0 || (h.id >= 43 && h.id <= 50))
                h.bonif_especial1 = static_cast<std::int16_t>(h.bonif_especial1 + 5);
        break;
    // Narrower than the case above: +20, only for weapon type 5 and ids 47 to 50.
    case munecas_finas:
        for (THabilidad& h : pj.lista_habilidades)
            if (h.tipo_arma == 5 || (h.id >= 47 && h.id <= 50))
                h.bonif_especial1 = static_cast<std::int16_t>(h.bonif_especial1 + 20);
        break;
    case gran_fortaleza:
        suma_bonif_especial(pj, Fuerza, 20);
        break;
    // A character who already has the skill leaves at once, so it is never listed twice.
    // Otherwise, with five skills, the position passed is 4.
    case licantropo: {
        for (const THabilidad& h : pj.lista_habilidades)
            if (h.id == control_licantropo) return;
        // Just before the last node; into an empty list it is the only one.
        int posicion = pj.lista_habilidades.empty() ? 0 : static_cast<int>(pj.lista_habilidades.size()) - 1;
        inserta_habilidad_pos(juego, posicion, control_licantropo, 0,
                              tabla_habilidades[control_licantropo].nombre);
        break;
    }
    case aprender_hechizos: {
        // `lista_elegida` still holds the choice made in `anade_habilidad_especial`, which let
        // only a value other than -1 through.
        aprende_lista(juego, programa_.Selec_lista().lista_elegida);
        for (THabilidad& h : pj.lista_habilidades)
            if ((h.id == lista_hechizos || h.id == segunda_lista_hechizos) && h.coste1 != 1)
                h.coste1 = static_cast<std::uint8_t>(redondeo_par(h.coste1, 2));
        break;
    }
    // The remaining codes, the two realm ones among them, are only recorded in the slot.
    default:
        break;
    }
}

} // namespace talix
