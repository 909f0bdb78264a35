/*
 * Lets the player pick the specialisation of a skill, driving one dialog from a table of entries
 * keyed by skill kind. The opener sets habilidad_especialidad before showing the form;
 * FormActivate then finds the entry, fills the captions and the list from it and clears the
 * previous result. A click on the list stores the choice in especialidad_elegida, which is what
 * the opener reads once the dialog has closed. Accepting closes the form only with a real choice
 * in that field, while cancelling empties the field first.
 */
#include "forms/common/TSelec_montar.h"

#include <algorithm>
#include <string>

#include "core/tablas.h"
#include "forms/common/pregunta_texto.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// Built on first use: "Leer los labios" offers the language picker's languages, from another file.
const std::vector<Especialidad>& tabla() {
    // The initialisers follow the field order of Especialidad, from the skill kinds to the refusal
    // text. The vector is const and lives until the program ends, so the pointers into it that
    // especialidad_de hands out, such as entrada_, stay valid from one opening to the next.
    static const std::vector<Especialidad> t = {
        {{19, 99, 148, 149, 151},
         "SELECCIONA TIPO DE ANIMAL",
         "Animal seleccionado: ",
         {"Caballo", "Camello", "Elefante", "Otro"},
         "INTRODUCE ANIMAL",
         "Animal:",
         "Tiene que seleccionar un animal primero."},
        {{104},
         "SELECCIONA PROFESIÓN",
         "Profesión seleccionada: ",
         {"Joyero", "Sastre", "Pintor", "Otra"},
         "INTRODUCE PROFESIÓN",
         "Profesión:",
         "Tiene que seleccionar una profesión primero."},
        {{209},
         "SELECCIONA DROGA",
         "droga seleccionada: ",
         {"Alcohol", "Pentotal sódico", "Otra"},
         "INTRODUCE DROGA",
         "Droga:",
         "Tiene que seleccionar una droga primero."},
        {{75, 120, 143, 180},
         "SELECCIONA RAZA",
         "Raza seleccionada: ",
         {"Humano", "Elfo", "Enano", "Hobbit", "Orco", "Otra"},
         "INTRODUCE RAZA",
         "Raza:",
         "Tiene que seleccionar una raza primero."},
        {{106, 117, 165},
         "SELECCIONA TIPO ARMA",
         "Arma seleccionada: ",
         {"arma de filo", "arma contundente", "arma a 2 manos", "arma arrojadiza", "arma de proyectiles",
          "arma de asta", "Otro"},
         "INTRODUCE TIPO DE ARMA",
         "Tipo:",
         "Tiene que seleccionar un tipo de arma primero."},
        {{199},
         "SELECCIONA METODO DE ADIVINACIÓN",
         "Metodo seleccionado: ",
         {"Bola de cristal", "Cartas del tarot", "Otro"},
         "INTRODUCE METODO DE ADIVINACIÓN",
         "Metodo:",
         "Tiene que seleccionar un metodo primero."},
        {{150},
         "SELECCIONA VEHICULO",
         "Vehiculo seleccionado: ",
         {"Carreta", "Trineo", "Otro"},
         "INTRODUCE VEHICULO",
         "Vehiculo:",
         "Tiene que seleccionar un vehiculo primero."},
        {{161},
         "SELECCIONA ARMA",
         "ARMA seleccionado: ",
         {"Cañon", "Catapulta", "Otra"},
         "INTRODUCE ARMA",
         "Arma:",
         "Tiene que seleccionar un arma primero."},
        {{112},
         "SELECCIONA IDIOMA",
         "Idioma seleccionado: ",
         idiomas_seleccion(),
         "INTRODUCE IDIOMA",
         "Idioma:",
         "Tiene que seleccionar un idioma primero."},
        {{115},
         "SELECCIONA TÁCTICA",
         "Táctica seleccionada: ",
         {"De asedio", "De campo de batalla", "Navales", "Otra"},
         "INTRODUCE TIPO DE TÁCTICA",
         "Tipo de táctica:",
         "Tiene que seleccionar un tipo de táctica primero."},
        {{114},
         "SELECCIONA JUEGO",
         "Juego seleccionado: ",
         {"Ajedrez", "Go", "Otro"},
         "INTRODUCE JUEGO",
         "Juego:",
         "Tiene que seleccionar un juego primero."},
        {{140},
         "SELECCIONA FILOSOFIA/DOCTRINA",
         "F/D seleccionada: ",
         {"General", "Budismo", "Cristianismo", "Otra"},
         "INTRODUCE FILOSOFIA/DOCTRINA",
         "Filosofía/Doctrina:",
         "Tiene que seleccionar una filosofía/doctrina primero."},
        {{118},
         "SELECCIONA TIPO DE GOBIERNO",
         "Gobierno seleccionado: ",
         {"General", "Monarquia", "Otro"},
         "INTRODICE TIPO DE GOBIERNO",
         "Tipo de gobierno:",
         "Tiene que seleccionar un tipo de gobierno primero."},
        {{182, 183, 184},
         "SELECCIONA INSTRUMENTO",
         "instrumento seleccionado: ",
         {"Arpa", "Flauta", "Laud", "Lira", "Otro"},
         "INTRODUCE INSTRUMENTO",
         "Instrumento:",
         "Tiene que seleccionar un instrumento primero."},
    };
    return t;
}

} // namespace

const std::vector<Especialidad>& especialidades() {
    return tabla();
}

// The first entry that lists the kind wins, so a kind belongs in one entry only. Kind 183 gives
// the instrument entry through its list 182, 183, 184; kind 100 is in none and gives nullptr,
// which the caller must test for.
const Especialidad* especialidad_de(int clase) {
    for (const Especialidad& e : tabla())
        if (std::find(e.habilidades.begin(), e.habilidades.end(), clase) != e.habilidades.end()) return &e;
    return nullptr;
}

TSelec_montar::TSelec_montar(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_montar");
    // This caption and the one of Label1 are only starting values: FormActivate replaces the first
    // at each activation and the second when the kind has an entry.
    setCaption("SELECCIONA TIPO DE ANIMAL");
    GroupBox1.design({.caption = "Selecciona: ", .at = {0, 0, 1, 2}});
    ListBox1.design({.widthChars = 24});
    ListBox1.OnClick = ui::handler(this, &TSelec_montar::ListBox1Click);
    Label1.design({.caption = "Animal seleccionado: ", .at = {1, 0}});
    Label2.design({.at = {1, 1}});
    BitBtn2.design({.caption = "&Cancelar", .at = {2, 0}, .glyph = "cancel"});
    BitBtn2.OnClick = ui::handler(this, &TSelec_montar::BitBtn2Click);
    BitBtn3.design({.caption = "&Aceptar", .at = {2, 1}, .glyph = "ok", .isDefault = true});
    BitBtn3.OnClick = ui::handler(this, &TSelec_montar::BitBtn3Click);

    OnActivate = ui::handler(this, &TSelec_montar::FormActivate);
}

// A kind without an entry leaves an empty caption and list, and Label1 as it was.
void TSelec_montar::FormActivate(ui::Component*) {
    // The same form serves one kind after another and Add only appends, so the old choices have to
    // go first.
    ListBox1.Items().Clear();
    setCaption("");
    entrada_ = especialidad_de(habilidad_especialidad);
    if (entrada_) {
        setCaption(std::string(entrada_->titulo));
        Label1.setCaption(std::string(entrada_->etiqueta));
        for (std::string_view o : entrada_->opciones) ListBox1.Items().Add(std::string(o));
    }
    // No line starts out selected and the result is emptied with it, so a choice made for an
    // earlier kind cannot be accepted for this one.
    ListBox1.setItemIndex(-1);
    Label2.setCaption("");
    especialidad_elegida = "";
}

// "Otro" / "Otra" asks until a text is given or the question is cancelled.
void TSelec_montar::ListBox1Click(ui::Component*) {
    const int i = ListBox1.ItemIndex();
    if (i < 0) return;
    std::string texto = ListBox1.Items()[i];
    // The match is on the exact text, so a new entry must spell its free choice in one of these
    // two ways for the question to appear.
    if ((texto == "Otro" || texto == "Otra") && entrada_)
        texto = pregunta_texto(programa_.app(), std::string(entrada_->titulo_pregunta),
                               std::string(entrada_->pregunta));
    // The blank in front is part of the result: "Caballo" is stored as " Caballo" but shown
    // without it. A cancelled question gives an empty text, so the field becomes a lone blank,
    // replacing any earlier choice, and Label2 goes empty.
    especialidad_elegida = " " + texto;
    Label2.setCaption(texto);
}

void TSelec_montar::BitBtn2Click(ui::Component*) {
    // A click on the list may already have stored a choice, which must not reach the opener after
    // a cancel.
    especialidad_elegida = "";
    Close();
}

void TSelec_montar::BitBtn3Click(ui::Component*) {
    // Two states count as no choice: empty, when no line has been clicked, and a lone blank, left
    // by a cancelled question. Without the second test the dialog would hand back a specialisation
    // with no name.
    if (!especialidad_elegida.empty() && especialidad_elegida.str() != " ") {
        Close();
        return;
    }
    if (entrada_) programa_.app().ShowMessage(std::string(entrada_->sin_eleccion));
}

} // namespace talix
