#pragma once
// The operations on the skill list and the chosen-weapons list: new nodes with their costs, ranks
// and bonuses, appending and inserting (the martial-arts degree chains and the pair "Lista de
// hechizos" / "2ª lista de hechizos" stay together and in order), deleting with the refund of
// the ranks bought in the current stage, copying and freeing.
#include <string_view>
#include <vector>

#include "core/juego.h"
#include "core/personaje.h"
#include "core/puntos.h"

namespace talix {

// Group of rangos_armadura whose ranks armour-manoeuvre kind `clase` shares: kinds 1..4 -> 2,
// 5..8 -> 3, 9..12 -> 4, 13..16 -> 5; 0 for any other kind.
int grupo_armadura(int clase);

// Special bonus 1 of a new node from the special abilities held: +5 with ability 15 for a weapon
// skill (arma != 0) or a martial-arts kind 43..50, +20 with ability 17 for weapon category 5 or
// "AM: Barridos" 47..50. Holding an ability twice gives its bonus once.
int bono_historial(const Personaje& pj, int clase, int arma);

// Special bonus 2 of a new node named `nombre`: -20 for a weapon skill held in the other hand
// (a right-handed character and a name ending "izq.", a left-handed one and "der."; nothing when
// ambidextrous or not asked yet), minus the greatest manoeuvre penalty of its armour type for an
// armour-manoeuvre kind, the temporary Constitución / 10 (halves to even) for "Desarrollo
// corporal".
int modificador_habilidad(const Personaje& pj, int clase, std::string_view nombre);

// Appends a new node of kind `clase` (weapon category `arma`, 0 for none) to the character's skill
// list. An empty name takes the kind's name.
void anade_habilidad(Juego& juego, int clase, int arma, std::string_view nombre = {});

// Inserts a new node before the node at `posicion` (0-based; the list's length appends) of the
// character's skill list, and leaves in `posicion` where it went. A martial-arts degree 2..4 goes
// right after its lower degree, which is inserted first when missing; no node goes inside a chain.
// A position outside 0..length is refused: false, nothing changes.
bool inserta_habilidad_pos(Juego& juego, int& posicion, int clase, int arma, std::string_view nombre = {});

// Deletes the node at `posicion` of `cabeza` together with the higher degrees or the second spell
// list that follow it, and adds to `puntos` what the ranks bought in this stage cost. "Desarrollo
// corporal" is refused with a message; with `confirmar`, the question is asked when any node to be
// deleted holds ranks, and anything but Yes keeps everything. Deleting a "Lista de hechizos" or
// "2ª lista de hechizos" node clears primera_lista or segunda_lista; refunded armour ranks leave
// their group too. True when the nodes were deleted; a position outside the list is refused.
bool borra_habilidad(Juego& juego, int posicion, std::vector<THabilidad>& cabeza, Puntos& puntos,
                     bool confirmar);

// `destino` becomes a copy of `origen` that shares nothing with it.
void copia_habilidades(const std::vector<THabilidad>& origen, std::vector<THabilidad>& destino);
void libera_habilidades(std::vector<THabilidad>& cabeza);

// Appends a chosen weapon to the character's weapons list.
void anade_arma(Personaje& pj, std::string_view nombre, int tipo, int marca);
void libera_armas(std::vector<TArma>& cabeza);

} // namespace talix
