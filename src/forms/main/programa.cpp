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

Programa::Programa(ui::Application& app) : carpetas_costes(talix::carpetas_costes()), app_(app) {
    juego_.interaccion = this;
    juego_.azar = azar_;
    // The program's creation order, the main window first.
    form37_ = std::make_unique<TForm37>(*this);
    introduce_crc_ = std::make_unique<TIntroduce_crc>(*this);
    selec_raza_prof_reino_ = std::make_unique<TSelec_raza_prof_reino>(*this);
    tira_poten_ = std::make_unique<TTira_poten>(*this);
    asigna_coste_armas_ = std::make_unique<TAsigna_coste_armas>(*this);
    poner_cruces_ = std::make_unique<TPoner_cruces>(*this);
    selec_armadura_ = std::make_unique<TSelec_armadura>(*this);
    selec_armas_ = std::make_unique<TSelec_armas>(*this);
    selec_mano_ = std::make_unique<TSelec_mano>(*this);
    tirada_pv_ = std::make_unique<TTirada_pv>(*this);
    selec_lista_ = std::make_unique<TSelec_lista>(*this);
    selec_crc_ppals_ = std::make_unique<TSelec_crc_ppals>(*this);
    selec_montar_ = std::make_unique<TSelec_montar>(*this);
    selec_idioma_ = std::make_unique<TSelec_idioma>(*this);
    introduce_habilidad_ = std::make_unique<TIntroduce_habilidad>(*this);
    tirada_lista_ = std::make_unique<TTirada_lista>(*this);
    selec_listas_base_ = std::make_unique<TSelec_listas_base>(*this);
    puntos_de_historial_ = std::make_unique<TPuntos_de_historial>(*this);
    selec_habilidad_secundaria_hoja_ = std::make_unique<Tselec_habilidad_secundaria_hoja>(*this);
    selec_idioma_nivel10_ = std::make_unique<TSelec_idioma_nivel10>(*this);
    selec_idioma_historial_ = std::make_unique<TSelec_idioma_historial>(*this);
    selec_crc_aumentar_ = std::make_unique<TSelec_crc_aumentar>(*this);
    selec_rango_5_ = std::make_unique<TSelec_rango_5>(*this);
    selec_objeto_encantado_ = std::make_unique<TSelec_objeto_encantado>(*this);
    selec_riqueza_ = std::make_unique<TSelec_riqueza>(*this);
    selec_estatus_ = std::make_unique<TSelec_estatus>(*this);
    selec_idioma_poliglota_ = std::make_unique<TSelec_idioma_poliglota>(*this);
    selec_maldicion_ = std::make_unique<TSelec_maldicion>(*this);
    selec_habilidad_especial_ = std::make_unique<TSelec_habilidad_especial>(*this);
    tirada_reino_ = std::make_unique<TTirada_reino>(*this);
    selec_peso_altura_ = std::make_unique<TSelec_peso_altura>(*this);
    imprimir_ = std::make_unique<TImprimir>(*this);
    selec_armadura_puesta_ = std::make_unique<TSelec_armadura_puesta>(*this);
    tirada_aumento_crc_ = std::make_unique<TTirada_aumento_crc>(*this);
    opciones_ = std::make_unique<TOpciones>(*this);
    modifica_crc_ = std::make_unique<TModifica_crc>(*this);
    modifica_hab_fija_ = std::make_unique<TModifica_hab_fija>(*this);
    modifica_habilidad_ = std::make_unique<TModifica_habilidad>(*this);
    imprimir_hoja_magia_ = std::make_unique<TImprimir_hoja_magia>(*this);
    selec_listas_archimago_ = std::make_unique<TSelec_listas_archimago>(*this);
    selec_habilidad_magia_ = std::make_unique<TSelec_habilidad_magia>(*this);
    selec_habilidad_armas_ = std::make_unique<TSelec_habilidad_armas>(*this);
    selec_crc_25_ = std::make_unique<TSelec_crc_25>(*this);
}

Programa::~Programa() = default;

void Programa::ejecuta() {
    app_.Run(*form37_);
}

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
    tirada_lista_->ShowModal();
    return tirada_lista_->tirada_lista;
}

} // namespace talix
