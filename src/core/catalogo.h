#pragma once
// The spell-list catalogue: the 190 list names and, for each list, its spells by level.
#include "core/arreglo.h"
#include "core/juego.h"
#include "core/texto.h"

namespace talix {

inline constexpr int numero_listas = 190;
inline constexpr int huecos_lista = 23;
// Widest spell text, in characters.
inline constexpr int ancho_hechizo = 55;
// The list whose slots hold a description in prose, not spells by level.
inline constexpr int lista_descripcion = 101;

// The spells of one list: slots 1..20 are levels 1..20, slot 21 level 25, 22 level 30, 23 level 50.
// An empty slot is a level without a spell.
using TLista_hechizos = Arreglo<Cadena<ancho_hechizo>, 1, huecos_lista>;

// Spell level of a slot of TLista_hechizos (0 outside 1..23).
constexpr int nivel_hueco(int hueco) {
    if (hueco >= 1 && hueco <= 20) return hueco;
    switch (hueco) {
    case 21:
        return 25;
    case 22:
        return 30;
    case 23:
        return 50;
    default:
        return 0;
    }
}

// Builds the name table in juego.nombres_listas: 191 entries, [0] empty, names cut to 46 characters.
void crea_nombres_listas(Juego& juego);
// Frees the name table (the main window's close).
void libera_nombres_listas(Juego& juego);

// The spells of list n, one member per block of lists. A number outside a member's range gives 23
// empty slots from that member.
TLista_hechizos hechizos_listas_1_60(int n);
TLista_hechizos hechizos_listas_61_117(int n);
TLista_hechizos hechizos_listas_118_174(int n);
TLista_hechizos hechizos_listas_175_190(int n);
// The member whose range holds n (23 empty slots outside 1..190).
TLista_hechizos hechizos_lista(int n);

namespace detalle {
// The 23 stored texts of list n, or nullptr outside 1..190 (the data file).
const char* const* textos_lista(int n);
} // namespace detalle

} // namespace talix
