#pragma once
// Spell-list learning and the end of a development stage.
#include <vector>

#include "core/arreglo.h"
#include "core/juego.h"
#include "core/personaje.h"

namespace talix {

// How a profession learns spell lists: no spells, pure spell users, the archmage, hybrids and
// semi-spell users; ninguno for a profession outside 0..27.
enum class Grupo_aprendizaje { ninguno, sin_hechizos, puro, archimago, hibrido, semi };
Grupo_aprendizaje grupo_aprendizaje(int profesion);

// Class of spell list `lista`: 1 open (1-10, 21-30, 41-50), 2 closed (11-20, 31-40, 51-60), 3 any
// list above 60 (the profession lists).
int clase_lista(int lista);

// Raises the known level of list `lista` in listas_conocidas by one learning step, which depends
// on the group of the character's profession and on the class of the list (the arcane lists
// 168..174 have steps of their own). A list number outside 1..190 or a profession outside 0..27
// changes nothing.
void aprende_lista(Juego& juego, int lista);

// Ends a development stage: the ranks bought become ranks held (armour groups and skill nodes), the
// level bonus of "Hechizos de base" follows the stage, and each spell-list line with ranks gets its
// learning roll (asked through juego.interaccion while its total is 1..99); a learnt list rises in
// listas_conocidas and its line goes back to the plain skill or leaves the list, the second list
// moving up into the first. A spell-list line without a list to learn (list number 0, or one
// outside 1..190) gets no roll and keeps its ranks.
void fin_desarrollo(Juego& juego, Arreglo<Rangos_grupo, 1, 5>& rangos_armadura,
                    std::vector<THabilidad>& cabeza);

} // namespace talix
