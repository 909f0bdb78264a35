#include "app/programa.h"

#include "app/TForm37.h"
#include "app/TImprimir.h"
#include "app/TImprimir_hoja_magia.h"
#include "app/TOpciones.h"
#include "core/costes.h"
#include "development/TModifica_crc.h"
#include "development/TModifica_hab_fija.h"

namespace talix {

Programa::Programa(ui::Application& app) : carpetas_costes(talix::carpetas_costes()), app_(app) {
    juego_.interaccion = this;
    juego_.azar = azar_;
    // The program's creation order; the dialogs of the creation, development and background
    // steps join in their places as they are written.
    form37_ = std::make_unique<TForm37>(*this);
    imprimir_ = std::make_unique<TImprimir>(*this);
    opciones_ = std::make_unique<TOpciones>(*this);
    modifica_crc_ = std::make_unique<TModifica_crc>(*this);
    modifica_hab_fija_ = std::make_unique<TModifica_hab_fija>(*this);
    imprimir_hoja_magia_ = std::make_unique<TImprimir_hoja_magia>(*this);
}

// Defined here, where the form headers are included, because unique_ptr needs the complete type to
// delete a form. Destruction follows the reverse of the declaration order in the class, not of the
// creation order above; the forms go before the generator and the state.
Programa::~Programa() = default;

void Programa::ejecuta() {
    app_.Run(*form37_);
}

void Programa::usa_azar(Azar& a) {
    // Both pointers must change together. Otherwise code drawing through azar() and rules drawing
    // through juego_.azar would consume two different sequences.
    azar_ = &a;
    juego_.azar = azar_;
}

void Programa::mensaje(const std::string& texto) {
    app_.ShowMessage(texto);
}

bool Programa::confirma(const std::string& texto) {
    return app_.Confirm(texto);
}

// The learning roll of a spell list: a d100 until the roll dialog of skill development takes it.
int Programa::tirada_lista() {
    return 1 + azar_->draw(100);
}

} // namespace talix
