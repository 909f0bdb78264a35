#pragma once
// Everything the shared rules read: the character, the application state, the rule options, the
// cost table, the spell-list names and what the rules ask of the program.
#include <string>
#include <vector>

#include "core/azar.h"
#include "core/costes.h"
#include "core/interaccion.h"
#include "core/opciones.h"
#include "core/personaje.h"

namespace talix {

struct Juego {
    Personaje pj;
    bool personaje_creado = false;
    opciones_reglas opciones;
    t_costes tabla_costes;
    // The 190 spell-list names, indexed by list number once built ([0] unused); empty before.
    std::vector<std::string> nombres_listas;
    Interaccion* interaccion = nullptr;
    Azar* azar = nullptr;

    // Name of spell list n; the empty text outside 1..190 or before the table is built.
    const std::string& nombre_lista(int n) const;
};

} // namespace talix
