#pragma once
// The rank rules of skill development: "+" buys one rank of a skill of the character's list and
// "-" gives back one bought in the current stage, each kind of skill by its own rules (hit-point
// rolls, specialisations, languages, mastered spells, spell lists, armour groups, martial-arts
// degrees). The rules charge and refund the points of the stage and answer what they did and which
// lines of the list must be shown again. The choices they need are asked through
// Elecciones_rango; their messages go to the program's message box.
//
// Skills are addressed by their position in the list: a rule that inserts or deletes a line moves
// the skills after it, so no reference to a node is kept across one.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/juego.h"
#include "core/personaje.h"

namespace talix {

// The pickers the rank rules open. The development dialog answers them with its dialogs; tests
// script them.
class Elecciones_rango {
public:
    struct Idioma {
        std::string nombre; // the skill's name ("Hablar ...", "Leer/escr. ..."); '' when cancelled
        int coste = 0;      // what each rank of it costs
    };
    struct Lista {
        int lista = -1;      // -1 when cancelled
        std::string hechizo; // when a spell was asked: '' when cancelled
    };

    virtual ~Elecciones_rango() = default;
    // The specialisation of a skill of kind `clase`, after a leading blank; '' when cancelled.
    virtual std::string elige_especialidad(int clase) = 0;
    virtual Idioma elige_idioma() = 0;
    // A hit-point roll; 0 when cancelled.
    virtual int tira_pv() = 0;
    // A spell list, and with `con_hechizo` one of its spells.
    virtual Lista elige_lista(bool con_hechizo) = 0;
};

// What of the list must be shown again: nothing, the selected line only, or every line.
enum class Repinte { nada, linea, lista };

// What "+" or "-" did.
struct Cambio_rango {
    bool hecho = false; // a rank was bought or given back
    int puntos = 0;     // what it cost or gave back
    Repinte repinte = Repinte::nada;
    int seleccion = -1; // the line selected afterwards, when something is shown again
    bool operator==(const Cambio_rango&) const = default;
};

// Whether the skill holds ranks bought in the current stage, which "-" may give back.
bool rangos_de_la_etapa(const THabilidad& h);

// A name as a skill node stores it (cut to its length), so that two names stored alike count as one.
std::string nombre_guardado(std::string_view nombre);

// The text a specialised skill's name begins with, before the choice; nullptr for the kinds that
// take no specialisation.
const char* prefijo_especialidad(int clase);

// The rules over one stage's state: the character's list and counters in `juego`, the points left
// and the hit-point rolls of the third and later "Desarrollo corporal" ranks of the stage (the
// first two are the character's tiradas_pv).
class Rangos_etapa {
public:
    Rangos_etapa(Juego& juego, std::int16_t& puntos_restantes, std::vector<std::int16_t>& tiradas_pv_mas,
                 Elecciones_rango& elecciones);

    // "+" and "-" on the skill at list position `linea`.
    Cambio_rango mas(int linea);
    Cambio_rango menos(int linea);

    // The rules of each kind, which "+" and "-" run. Each answers whether a rank was bought or
    // given back and leaves the points to its caller, except the armour rules: buying always
    // succeeds, and giving back refunds the rank itself.
    bool pv_mas(int linea, std::int16_t& tirada);
    bool mas_comun(int linea, std::string_view prefijo);
    bool lenguaje_mas(int linea);
    bool dominio_hechizos_mas(int linea);
    bool lista_mas(int linea);
    // Deletes the empty "2ª lista de hechizos" line after a first list at its cap.
    bool lista_menos(int linea);
    void armadura_mas(int linea);
    // Gives back rank 1 or 2 of the stage and answers what it refunded.
    int armadura_menos(int linea, int rango);
    bool am_mas(int linea);
    bool am_menos(int linea);

    // What the rules run so far changed in the list.
    Repinte repinte() const { return repinte_; }
    int seleccion() const { return seleccion_; }

private:
    THabilidad& nodo(int linea);
    Personaje& pj() { return juego_.pj; }
    void mensaje(const char* texto);
    // The line changed alone, or several lines changed; `linea` is selected.
    void linea_cambiada(int linea);
    void lista_cambiada(int linea);
    bool rango_simple(int linea);
    // A "Desarrollo corporal" rank with `ya` ranks already bought in this stage, and the hit
    // points of the last rank of the stage given back.
    bool compra_pv(int linea, int ya);
    void devuelve_pv(int ya);
    // The "2ª lista de hechizos" line that follows a first list at its cap.
    void completa_lista(int linea);
    // Whether a line already bears `nombre`.
    bool nombre_en_lista(std::string_view nombre) const;

    Juego& juego_;
    std::int16_t& puntos_;
    std::vector<std::int16_t>& tiradas_pv_mas_;
    Elecciones_rango& elecciones_;
    Repinte repinte_ = Repinte::nada;
    int seleccion_ = -1;
};

} // namespace talix
