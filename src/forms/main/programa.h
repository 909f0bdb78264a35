#pragma once
// The program object: the character state with the rule options, the cost table and the list
// names (Juego), the random generator, and every form of the program. Forms reach the state and
// each other through it. A test builds a fresh one over its scripted user.
#include <memory>
#include <string>
#include <vector>

#include "core/azar.h"
#include "core/interaccion.h"
#include "core/juego.h"
#include "ui/application.h"

namespace talix {

class TForm37;
class TOpciones;
class TImprimir;
class TImprimir_hoja_magia;
class TModifica_crc;
class TModifica_hab_fija;
class TModifica_habilidad;
class TIntroduce_crc;
class TSelec_raza_prof_reino;
class TTira_poten;
class TAsigna_coste_armas;
class TPoner_cruces;
class TSelec_idioma_nivel10;
class TSelec_crc_ppals;
class TSelec_armadura;
class TSelec_armas;
class TSelec_mano;
class TSelec_lista;
class TSelec_listas_base;
class TSelec_listas_archimago;
class TTirada_pv;
class TSelec_montar;
class TSelec_idioma;
class TIntroduce_habilidad;
class TTirada_lista;
class TSelec_peso_altura;
class TSelec_armadura_puesta;
class Tselec_habilidad_secundaria_hoja;
class TSelec_idioma_historial;
class TSelec_crc_aumentar;
class TSelec_rango_5;
class TSelec_objeto_encantado;
class TSelec_riqueza;
class TSelec_estatus;
class TSelec_idioma_poliglota;
class TSelec_maldicion;
class TSelec_crc_25;
class TSelec_habilidad_especial;
class TTirada_reino;
class TSelec_habilidad_magia;
class TSelec_habilidad_armas;
class TTirada_aumento_crc;
class TPuntos_de_historial;

class Programa : public Interaccion {
public:
    // Creates the forms in the program's order, the main window first.
    explicit Programa(ui::Application& app);
    ~Programa() override;
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;

    // Shows the main window and runs the application until it closes.
    void ejecuta();

    ui::Application& app() { return app_; }
    Juego& juego() { return juego_; }
    Personaje& pj() { return juego_.pj; }
    Azar& azar() { return *azar_; }
    // Tests replace the generator; the program keeps a pointer, not ownership.
    void usa_azar(Azar& a);

    TForm37& Form37() { return *form37_; }
    TOpciones& Opciones() { return *opciones_; }
    TImprimir& Imprimir() { return *imprimir_; }
    TImprimir_hoja_magia& Imprimir_hoja_magia() { return *imprimir_hoja_magia_; }
    TModifica_crc& Modifica_crc() { return *modifica_crc_; }
    TModifica_hab_fija& Modifica_hab_fija() { return *modifica_hab_fija_; }
    TModifica_habilidad& Modifica_habilidad() { return *modifica_habilidad_; }
    TIntroduce_crc& Introduce_crc() { return *introduce_crc_; }
    TSelec_raza_prof_reino& Selec_raza_prof_reino() { return *selec_raza_prof_reino_; }
    TTira_poten& Tira_poten() { return *tira_poten_; }
    TAsigna_coste_armas& Asigna_coste_armas() { return *asigna_coste_armas_; }
    TPoner_cruces& Poner_cruces() { return *poner_cruces_; }
    TSelec_idioma_nivel10& Selec_idioma_nivel10() { return *selec_idioma_nivel10_; }
    TSelec_crc_ppals& Selec_crc_ppals() { return *selec_crc_ppals_; }
    TSelec_armadura& Selec_armadura() { return *selec_armadura_; }
    TSelec_armas& Selec_armas() { return *selec_armas_; }
    TSelec_mano& Selec_mano() { return *selec_mano_; }
    TSelec_lista& Selec_lista() { return *selec_lista_; }
    TSelec_listas_base& Selec_listas_base() { return *selec_listas_base_; }
    TSelec_listas_archimago& Selec_listas_archimago() { return *selec_listas_archimago_; }
    TTirada_pv& Tirada_pv() { return *tirada_pv_; }
    TSelec_montar& Selec_montar() { return *selec_montar_; }
    TSelec_idioma& Selec_idioma() { return *selec_idioma_; }
    TIntroduce_habilidad& Introduce_habilidad() { return *introduce_habilidad_; }
    TTirada_lista& Tirada_lista() { return *tirada_lista_; }
    TSelec_peso_altura& Selec_peso_altura() { return *selec_peso_altura_; }
    TSelec_armadura_puesta& Selec_armadura_puesta() { return *selec_armadura_puesta_; }
    Tselec_habilidad_secundaria_hoja& selec_habilidad_secundaria_hoja() {
        return *selec_habilidad_secundaria_hoja_;
    }
    TSelec_idioma_historial& Selec_idioma_historial() { return *selec_idioma_historial_; }
    TSelec_crc_aumentar& Selec_crc_aumentar() { return *selec_crc_aumentar_; }
    TSelec_rango_5& Selec_rango_5() { return *selec_rango_5_; }
    TSelec_objeto_encantado& Selec_objeto_encantado() { return *selec_objeto_encantado_; }
    TSelec_riqueza& Selec_riqueza() { return *selec_riqueza_; }
    TSelec_estatus& Selec_estatus() { return *selec_estatus_; }
    TSelec_idioma_poliglota& Selec_idioma_poliglota() { return *selec_idioma_poliglota_; }
    TSelec_maldicion& Selec_maldicion() { return *selec_maldicion_; }
    TSelec_crc_25& Selec_crc_25() { return *selec_crc_25_; }
    TSelec_habilidad_especial& Selec_habilidad_especial() { return *selec_habilidad_especial_; }
    TTirada_reino& Tirada_reino() { return *tirada_reino_; }
    TSelec_habilidad_magia& Selec_habilidad_magia() { return *selec_habilidad_magia_; }
    TSelec_habilidad_armas& Selec_habilidad_armas() { return *selec_habilidad_armas_; }
    TTirada_aumento_crc& Tirada_aumento_crc() { return *tirada_aumento_crc_; }
    TPuntos_de_historial& Puntos_de_historial() { return *puntos_de_historial_; }

    // Folders searched for "costes.tab" at start-up, in order.
    std::vector<std::string> carpetas_costes;

    // What the shared rules ask of the program.
    void mensaje(const std::string& texto) override;
    bool confirma(const std::string& texto) override;
    int tirada_lista() override;

private:
    ui::Application& app_;
    Juego juego_;
    Azar azar_propio_;
    Azar* azar_ = &azar_propio_;

    std::unique_ptr<TForm37> form37_;
    std::unique_ptr<TImprimir> imprimir_;
    std::unique_ptr<TOpciones> opciones_;
    std::unique_ptr<TModifica_crc> modifica_crc_;
    std::unique_ptr<TModifica_hab_fija> modifica_hab_fija_;
    std::unique_ptr<TModifica_habilidad> modifica_habilidad_;
    std::unique_ptr<TImprimir_hoja_magia> imprimir_hoja_magia_;
    std::unique_ptr<TIntroduce_crc> introduce_crc_;
    std::unique_ptr<TSelec_raza_prof_reino> selec_raza_prof_reino_;
    std::unique_ptr<TTira_poten> tira_poten_;
    std::unique_ptr<TAsigna_coste_armas> asigna_coste_armas_;
    std::unique_ptr<TPoner_cruces> poner_cruces_;
    std::unique_ptr<TSelec_idioma_nivel10> selec_idioma_nivel10_;
    std::unique_ptr<TSelec_crc_ppals> selec_crc_ppals_;
    std::unique_ptr<TSelec_armadura> selec_armadura_;
    std::unique_ptr<TSelec_armas> selec_armas_;
    std::unique_ptr<TSelec_mano> selec_mano_;
    std::unique_ptr<TSelec_lista> selec_lista_;
    std::unique_ptr<TSelec_listas_base> selec_listas_base_;
    std::unique_ptr<TSelec_listas_archimago> selec_listas_archimago_;
    std::unique_ptr<TTirada_pv> tirada_pv_;
    std::unique_ptr<TSelec_montar> selec_montar_;
    std::unique_ptr<TSelec_idioma> selec_idioma_;
    std::unique_ptr<TIntroduce_habilidad> introduce_habilidad_;
    std::unique_ptr<TTirada_lista> tirada_lista_;
    std::unique_ptr<TSelec_peso_altura> selec_peso_altura_;
    std::unique_ptr<TSelec_armadura_puesta> selec_armadura_puesta_;
    std::unique_ptr<Tselec_habilidad_secundaria_hoja> selec_habilidad_secundaria_hoja_;
    std::unique_ptr<TSelec_idioma_historial> selec_idioma_historial_;
    std::unique_ptr<TSelec_crc_aumentar> selec_crc_aumentar_;
    std::unique_ptr<TSelec_rango_5> selec_rango_5_;
    std::unique_ptr<TSelec_objeto_encantado> selec_objeto_encantado_;
    std::unique_ptr<TSelec_riqueza> selec_riqueza_;
    std::unique_ptr<TSelec_estatus> selec_estatus_;
    std::unique_ptr<TSelec_idioma_poliglota> selec_idioma_poliglota_;
    std::unique_ptr<TSelec_maldicion> selec_maldicion_;
    std::unique_ptr<TSelec_crc_25> selec_crc_25_;
    std::unique_ptr<TSelec_habilidad_especial> selec_habilidad_especial_;
    std::unique_ptr<TTirada_reino> tirada_reino_;
    std::unique_ptr<TSelec_habilidad_magia> selec_habilidad_magia_;
    std::unique_ptr<TSelec_habilidad_armas> selec_habilidad_armas_;
    std::unique_ptr<TTirada_aumento_crc> tirada_aumento_crc_;
    std::unique_ptr<TPuntos_de_historial> puntos_de_historial_;
};

} // namespace talix
