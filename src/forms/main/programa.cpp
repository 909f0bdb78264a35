/*
 * Ties the program together: it holds the game state, owns the windows and dialogs, and stands
 * between the game and the user. The main window is built along with the Programa object, the
 * other forms by the forma template when first asked for, and they are kept afterwards, so their
 * controls and result fields survive closing. Forms receive a reference to this object and reach
 * the game and one another through it. ejecuta then hands the main window to the application.
 */
#include "forms/main/programa.h"

#include "core/costes.h"
#include "forms/background/TPuntos_de_historial.h"
#include "forms/background/TSelec_crc_25.h"
#include "forms/background/TSelec_crc_aumentar.h"
#include "forms/background/TSelec_estatus.h"
#include "forms/background/TSelec_habilidad_armas.h"
#include "forms/background/TSelec_habilidad_especial.h"
#include "forms/background/TSelec_habilidad_magia.h"
#include "forms/background/TSelec_idioma_historial.h"
#include "forms/background/TSelec_idioma_poliglota.h"
#include "forms/background/TSelec_maldicion.h"
#include "forms/background/TSelec_objeto_encantado.h"
#include "forms/background/TSelec_rango_5.h"
#include "forms/background/TSelec_riqueza.h"
#include "forms/background/TTirada_reino.h"
#include "forms/background/Tselec_habilidad_secundaria_hoja.h"
#include "forms/common/TSelec_lista.h"
#include "forms/common/TSelec_montar.h"
#include "forms/creation/TAsigna_coste_armas.h"
#include "forms/creation/TIntroduce_crc.h"
#include "forms/creation/TSelec_armadura.h"
#include "forms/creation/TSelec_armadura_puesta.h"
#include "forms/creation/TSelec_armas.h"
#include "forms/creation/TSelec_crc_ppals.h"
#include "forms/creation/TSelec_idioma_nivel10.h"
#include "forms/creation/TSelec_listas_archimago.h"
#include "forms/creation/TSelec_listas_base.h"
#include "forms/creation/TSelec_mano.h"
#include "forms/creation/TSelec_peso_altura.h"
#include "forms/creation/TSelec_raza_prof_reino.h"
#include "forms/creation/TTira_poten.h"
#include "forms/development/TIntroduce_habilidad.h"
#include "forms/development/TModifica_crc.h"
#include "forms/development/TModifica_hab_fija.h"
#include "forms/development/TModifica_habilidad.h"
#include "forms/development/TPoner_cruces.h"
#include "forms/development/TSelec_idioma.h"
#include "forms/development/TTirada_aumento_crc.h"
#include "forms/development/TTirada_lista.h"
#include "forms/development/TTirada_pv.h"
#include "forms/main/TForm37.h"
#include "forms/main/TImprimir.h"
#include "forms/main/TImprimir_hoja_magia.h"
#include "forms/main/TOpciones.h"

namespace talix {

// The qualified talix::carpetas_costes() is needed because the member of the same name hides the
// function here. interaccion and azar are set before the main window is built, so its constructor
// receives a Programa whose game is already connected.
Programa::Programa(ui::Application& app) : carpetas_costes(talix::carpetas_costes()), app_(app) {
    juego_.interaccion = this;
    juego_.azar = azar_;
    form37_ = std::make_unique<TForm37>(*this);
}

// Destroying a unique_ptr needs the complete type of its form, which the headers included above
// supply. Defaulting the destructor where the forms are merely declared would not compile.
Programa::~Programa() = default;

// f is filled on the first call and reused afterwards. If the form's constructor throws, f stays
// null and the next call tries again. That constructor must not call the form's own accessor: f is
// still null at that point, and the calls would recurse without end.
template <class F> F& Programa::forma(std::unique_ptr<F>& f) {
    if (!f) f = std::make_unique<F>(*this);
    return *f;
}

// Needs no creation step, unlike the accessors that go through forma: the Programa constructor has
// already built this form.
TForm37& Programa::Form37() {
    return *form37_;
}
TOpciones& Programa::Opciones() {
    return forma(opciones_);
}
// The character sheet and the spell sheet share this one object and its list box, so the one
// composed last is what gets printed.
TImprimir& Programa::Imprimir() {
    return forma(imprimir_);
}
TImprimir_hoja_magia& Programa::Imprimir_hoja_magia() {
    return forma(imprimir_hoja_magia_);
}
TModifica_crc& Programa::Modifica_crc() {
    return forma(modifica_crc_);
}
TModifica_hab_fija& Programa::Modifica_hab_fija() {
    return forma(modifica_hab_fija_);
}
TModifica_habilidad& Programa::Modifica_habilidad() {
    return forma(modifica_habilidad_);
}
TIntroduce_crc& Programa::Introduce_crc() {
    return forma(introduce_crc_);
}
TSelec_raza_prof_reino& Programa::Selec_raza_prof_reino() {
    return forma(selec_raza_prof_reino_);
}
TTira_poten& Programa::Tira_poten() {
    return forma(tira_poten_);
}
TAsigna_coste_armas& Programa::Asigna_coste_armas() {
    return forma(asigna_coste_armas_);
}
TPoner_cruces& Programa::Poner_cruces() {
    return forma(poner_cruces_);
}
TSelec_idioma_nivel10& Programa::Selec_idioma_nivel10() {
    return forma(selec_idioma_nivel10_);
}
TSelec_crc_ppals& Programa::Selec_crc_ppals() {
    return forma(selec_crc_ppals_);
}
TSelec_armadura& Programa::Selec_armadura() {
    return forma(selec_armadura_);
}
TSelec_armas& Programa::Selec_armas() {
    return forma(selec_armas_);
}
TSelec_mano& Programa::Selec_mano() {
    return forma(selec_mano_);
}
TSelec_lista& Programa::Selec_lista() {
    return forma(selec_lista_);
}
TSelec_listas_base& Programa::Selec_listas_base() {
    return forma(selec_listas_base_);
}
TSelec_listas_archimago& Programa::Selec_listas_archimago() {
    return forma(selec_listas_archimago_);
}
TTirada_pv& Programa::Tirada_pv() {
    return forma(tirada_pv_);
}
TSelec_montar& Programa::Selec_montar() {
    return forma(selec_montar_);
}
TSelec_idioma& Programa::Selec_idioma() {
    return forma(selec_idioma_);
}
TIntroduce_habilidad& Programa::Introduce_habilidad() {
    return forma(introduce_habilidad_);
}
// Differs from tirada_lista() by its capital alone: this one returns the dialog, the other runs it
// and returns the roll.
TTirada_lista& Programa::Tirada_lista() {
    return forma(tirada_lista_);
}
TSelec_peso_altura& Programa::Selec_peso_altura() {
    return forma(selec_peso_altura_);
}
TSelec_armadura_puesta& Programa::Selec_armadura_puesta() {
    return forma(selec_armadura_puesta_);
}
Tselec_habilidad_secundaria_hoja& Programa::selec_habilidad_secundaria_hoja() {
    return forma(selec_habilidad_secundaria_hoja_);
}
TSelec_idioma_historial& Programa::Selec_idioma_historial() {
    return forma(selec_idioma_historial_);
}
TSelec_crc_aumentar& Programa::Selec_crc_aumentar() {
    return forma(selec_crc_aumentar_);
}
TSelec_rango_5& Programa::Selec_rango_5() {
    return forma(selec_rango_5_);
}
TSelec_objeto_encantado& Programa::Selec_objeto_encantado() {
    return forma(selec_objeto_encantado_);
}
TSelec_riqueza& Programa::Selec_riqueza() {
    return forma(selec_riqueza_);
}
TSelec_estatus& Programa::Selec_estatus() {
    return forma(selec_estatus_);
}
TSelec_idioma_poliglota& Programa::Selec_idioma_poliglota() {
    return forma(selec_idioma_poliglota_);
}
TSelec_maldicion& Programa::Selec_maldicion() {
    return forma(selec_maldicion_);
}
TSelec_crc_25& Programa::Selec_crc_25() {
    return forma(selec_crc_25_);
}
TSelec_habilidad_especial& Programa::Selec_habilidad_especial() {
    return forma(selec_habilidad_especial_);
}
TTirada_reino& Programa::Tirada_reino() {
    return forma(tirada_reino_);
}
TSelec_habilidad_magia& Programa::Selec_habilidad_magia() {
    return forma(selec_habilidad_magia_);
}
TSelec_habilidad_armas& Programa::Selec_habilidad_armas() {
    return forma(selec_habilidad_armas_);
}
TTirada_aumento_crc& Programa::Tirada_aumento_crc() {
    return forma(tirada_aumento_crc_);
}
TPuntos_de_historial& Programa::Puntos_de_historial() {
    return forma(puntos_de_historial_);
}

void Programa::ejecuta() {
    app_.Run(*form37_);
}

// Both pointers change together, so that the game draws from the same source as azar_. Just the
// address is kept: the caller's Azar object must stay alive for as long as the game may use it.
void Programa::usa_azar(Azar& a) {
    azar_ = &a;
    juego_.azar = azar_;
}

void Programa::mensaje(const std::string& texto) {
    app_.ShowMessage(texto);
}

bool Programa::confirma(const std::string& texto) {
    return app_.Confirm(texto);
}

// The learning roll of a spell list, asked through its roll dialog.
int Programa::tirada_lista() {
    // ShowModal comes back when the dialog has closed, and the result is read from its field after
    // that. The form still exists then, because forma keeps it.
    TTirada_lista& f = Tirada_lista();
    f.ShowModal();
    return f.tirada_lista;
}

} // namespace talix
