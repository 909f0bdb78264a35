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

class Programa : public Interaccion {
public:
    // Creates the forms in the program's order, the main window first.
    explicit Programa(ui::Application& app);
    // Only declared here: a destructor defined in this header would have to delete forms whose
    // types are still incomplete, which does not compile.
    ~Programa() override;
    // A copy would be wrong even if the forms could be copied: juego_.interaccion points to this
    // object and azar_ may point to its own azar_propio_, so the copy would keep using the
    // original. Deleting the copy operations also suppresses the implicit moves, which would leave
    // the same stale pointers.
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;

    // Shows the main window and runs the application until it closes.
    void ejecuta();

    // The reference is the one given to the constructor; forms pass it on to their ui::Form base.
    ui::Application& app() { return app_; }
    Juego& juego() { return juego_; }
    // A shortcut to the character inside juego(), not a second one: a change made through either
    // is seen at once through the other. Keep it as a reference, since assigning it to a plain
    // Personaje makes a detached copy whose changes are lost.
    Personaje& pj() { return juego_.pj; }
    // Never null: the pointer starts at the program's own generator and usa_azar() can only
    // replace it with the address of a referenced object. Code that stores the returned reference
    // misses a later replacement, so ask again for each use.
    Azar& azar() { return *azar_; }
    // Tests replace the generator; the program keeps a pointer, not ownership.
    void usa_azar(Azar& a);

    TForm37& Form37() { return *form37_; }
    TOpciones& Opciones() { return *opciones_; }
    TImprimir& Imprimir() { return *imprimir_; }
    TImprimir_hoja_magia& Imprimir_hoja_magia() { return *imprimir_hoja_magia_; }
    TModifica_crc& Modifica_crc() { return *modifica_crc_; }
    TModifica_hab_fija& Modifica_hab_fija() { return *modifica_hab_fija_; }

    // Folders searched for "costes.tab" at start-up, in order.
    std::vector<std::string> carpetas_costes;

    // What the shared rules ask of the program.
    void mensaje(const std::string& texto) override;
    // The result is the user's answer as the application reports it, and the caller waits for it
    // before going on.
    bool confirma(const std::string& texto) override;
    // Shares its name with the field of the roll dialog that supplies the value; the dialog is
    // shown anew on every call, so a rule that needs the roll twice must keep it.
    int tirada_lista() override;

private:
    // Not owned: the application has to exist before the program is built and until it is
    // destroyed.
    ui::Application& app_;
    // Declared before the forms so that it is destroyed after them; a form destructor can still
    // reach the character.
    Juego juego_;
    Azar azar_propio_;
    // Points to the member above unless usa_azar() has replaced it. A replacement is not owned and
    // must stay alive as long as it can be drawn from, while azar_propio_ remains in place unused.
    Azar* azar_ = &azar_propio_;

    std::unique_ptr<TForm37> form37_;
    std::unique_ptr<TImprimir> imprimir_;
    std::unique_ptr<TOpciones> opciones_;
    std::unique_ptr<TModifica_crc> modifica_crc_;
    std::unique_ptr<TModifica_hab_fija> modifica_hab_fija_;
    std::unique_ptr<TImprimir_hoja_magia> imprimir_hoja_magia_;
};

} // namespace talix
