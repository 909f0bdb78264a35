/*
 * Declares the single long-lived object that owns the shared state and hands out references to it.
 * A caller asks for a form through the accessor of that name and gets the object held in the
 * matching unique_ptr slot below, so forms need no pointers to one another. Because the class also
 * implements Interaccion, rule code can send a message, ask a question or request a roll without
 * knowing the forms. The application object passed in is only referenced and has to outlive this
 * one.
 */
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

// Forward declarations are enough here, because the accessors return references and the slots are
// unique_ptrs. A source file that uses a form's members has to include that form's own header.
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
    // Creates the main window; every other form is created the first time it is asked for, from
    // its design values, and lives as long as the program.
    explicit Programa(ui::Application& app);
    // Has to be defined where all the form types are complete: each unique_ptr deletes its form
    // there, and that does not compile for a type that is only declared.
    ~Programa() override;
    // A copy would be wrong as well as impossible for the unique_ptrs: azar_ may point at this
    // object's own azar_propio_, and the copied pointer would still name the generator of the
    // source object.
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;

    // Shows the main window and runs the application until it closes.
    void ejecuta();

    // These return the live objects, not snapshots, so a change made through one of the references
    // is seen at once by everyone else who holds one.
    ui::Application& app() { return app_; }
    Juego& juego() { return juego_; }
    // The same object as juego().pj, only shorter to write.
    Personaje& pj() { return juego_.pj; }
    // Follows the pointer on each call, so callers get the generator set last by usa_azar(). A
    // reference kept from before a change still names the earlier one.
    Azar& azar() { return *azar_; }
    // Tests replace the generator; the program keeps a pointer, not ownership.
    void usa_azar(Azar& a);

    // Since asking creates the form, do not call one of these just to find out whether a form
    // exists. The result is a reference and the slot keeps ownership, so callers must not delete
    // it.
    TForm37& Form37();
    TOpciones& Opciones();
    TImprimir& Imprimir();
    TImprimir_hoja_magia& Imprimir_hoja_magia();
    TModifica_crc& Modifica_crc();
    TModifica_hab_fija& Modifica_hab_fija();
    TModifica_habilidad& Modifica_habilidad();
    TIntroduce_crc& Introduce_crc();
    TSelec_raza_prof_reino& Selec_raza_prof_reino();
    TTira_poten& Tira_poten();
    TAsigna_coste_armas& Asigna_coste_armas();
    TPoner_cruces& Poner_cruces();
    // The skill dialog if it was created, else nullptr.
    TPoner_cruces* Poner_cruces_creado() { return poner_cruces_.get(); }
    // Back to the creating accessors: unlike Poner_cruces_creado() just above, these have no form
    // of the call that can report an empty slot.
    TSelec_idioma_nivel10& Selec_idioma_nivel10();
    TSelec_crc_ppals& Selec_crc_ppals();
    TSelec_armadura& Selec_armadura();
    TSelec_armas& Selec_armas();
    TSelec_mano& Selec_mano();
    TSelec_lista& Selec_lista();
    TSelec_listas_base& Selec_listas_base();
    TSelec_listas_archimago& Selec_listas_archimago();
    TTirada_pv& Tirada_pv();
    TSelec_montar& Selec_montar();
    TSelec_idioma& Selec_idioma();
    TIntroduce_habilidad& Introduce_habilidad();
    TTirada_lista& Tirada_lista();
    TSelec_peso_altura& Selec_peso_altura();
    TSelec_armadura_puesta& Selec_armadura_puesta();
    Tselec_habilidad_secundaria_hoja& selec_habilidad_secundaria_hoja();
    TSelec_idioma_historial& Selec_idioma_historial();
    TSelec_crc_aumentar& Selec_crc_aumentar();
    TSelec_rango_5& Selec_rango_5();
    TSelec_objeto_encantado& Selec_objeto_encantado();
    TSelec_riqueza& Selec_riqueza();
    TSelec_estatus& Selec_estatus();
    TSelec_idioma_poliglota& Selec_idioma_poliglota();
    TSelec_maldicion& Selec_maldicion();
    TSelec_crc_25& Selec_crc_25();
    TSelec_habilidad_especial& Selec_habilidad_especial();
    TTirada_reino& Tirada_reino();
    TSelec_habilidad_magia& Selec_habilidad_magia();
    TSelec_habilidad_armas& Selec_habilidad_armas();
    TTirada_aumento_crc& Tirada_aumento_crc();
    TPuntos_de_historial& Puntos_de_historial();

    // Folders searched for "costes.tab" at start-up, in order.
    std::vector<std::string> carpetas_costes;

    // What the shared rules ask of the program.
    void mensaje(const std::string& texto) override;
    bool confirma(const std::string& texto) override;
    // Not to be confused with Tirada_lista(), which differs only in the capital letter: that one
    // returns the form, this one gives the rules a number.
    int tirada_lista() override;

private:
    // Takes the slot itself by reference, so one body can serve the slots of all form types. It is
    // only declared here, so calls belong in the source file that has its definition.
    template <class F> F& forma(std::unique_ptr<F>& f);

    // Not owned. In main() the application is declared before the program object and therefore
    // destroyed after it, which keeps this reference valid to the end.
    ui::Application& app_;
    Juego juego_;
    // The default generator. It stays alive while azar_ points at a replacement.
    Azar azar_propio_;
    // Starts at the built-in generator, so it is usable without any call to usa_azar(). A
    // replacement has to live as long as it is in use here.
    Azar* azar_ = &azar_propio_;

    // Slots are empty until their form exists. Members are destroyed in reverse order of
    // declaration, so the forms go first, from the last slot up to this one, while juego_ and the
    // generator are still alive. Moving a slot changes that order.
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
