#pragma once
// The development line of a skill node and its total bonus, with the bonus rules that the sheet's
// own skill line shares: characteristic label and bonus, level bonus, rank bonus, rank boxes and
// the caps of the total.
#include <string>
#include <string_view>

#include "core/juego.h"
#include "core/personaje.h"

namespace talix {

// Abbreviation of characteristic `crc` ("Co", "Ag", "Ad", "Me", "Rz", "Fu", "Ra", "Pr", "Em",
// "In"); the empty text outside 1..10.
std::string_view abreviatura_crc(int crc);

// The characteristic column of a skill kind: its label made 8 wide ("XXXXXXXX" when the kind has
// none, "   Ag   ", "  Em/In ", "Fu/Fu/Ag") and the mean of its characteristic bonuses, cut
// toward zero.
struct Bonif_caracteristica {
    std::string etiqueta;
    int valor = 0;
    bool operator==(const Bonif_caracteristica&) const = default;
};
// Reads the kind's codes under crc_opciones (crc_multiple for 0, crc_unica for 1); a realm code in
// the first place stands for the realm characteristics of the character, averaged exactly before
// the cut.
Bonif_caracteristica bonificacion_caracteristica(const Juego& juego, int clase);

// Weapon skills and the martial-arts kinds 43..50: the skills that keep a level bonus when the
// level bonus is only for combat.
bool habilidad_de_combate(int clase, int tipo_arma);
// Level bonus of a skill whose rate is `tasa` (0..3) at level `nivel`: with
// bonificacion_opciones 0 every skill, rate x level up to 20 and a slower rise above it; with 1
// only combat skills, rate x level up to 20, and above 20 level + 40 for a Guerrero, 0 for the
// other professions.
int bonificacion_nivel_tasa(int tasa, int nivel, int profesion, bool de_combate, int bonificacion_opciones);
// The same for skill kind `clase` of the character at level `nivel`, the rate read from the
// character's profession and the kind's category.
int bonificacion_nivel(const Juego& juego, int clase, int tipo_arma, int nivel);

// Rank bonus of `rangos` ranks in skill kind `clase`, for every kind but "Desarrollo corporal"
// (whose rank bonus is its hit points): none gives -25 (0 for the armour manoeuvres), each rank of
// an armour manoeuvre or a spell list gives 5, "Lingüística" 1, and the other kinds 5 up to 10
// ranks, 2 up to 20, 1 up to 30 and then 1 for each even rank.
int bonificacion_rangos(int clase, int rangos);

// Rank boxes in `grupos` groups of ten joined by one blank: "•" for a rank held when the stage
// began, "ø" for one bought in this stage, "o" for an empty box; ranks past the boxes show none.
std::string casillas_rangos(int rangos, int rangos_nuevos, int grupos);

// The total of a skill of kind `clase` after its caps: "Desarrollo corporal" at most the race's
// max_pv, an armour manoeuvre at most minus the least penalty of its armour type. A total is only
// ever lowered.
int tope_total(const Juego& juego, int clase, int total);

// The 86-column line of a node in the development dialogs (longer with a long cost text).
std::string linea_habilidad(const Juego& juego, const THabilidad& nodo);

// The column headings of a list of these lines, each with the character column it starts over
// (with the usual four-character cost text): the name, the cost, the two groups of rank boxes,
// then over the numbers the rank bonus, the characteristic bonus, the level bonus, the item bonus,
// the two special bonuses and the total.
struct Cabecera_linea {
    std::string_view texto;
    int columna;
};
inline constexpr Cabecera_linea cabeceras_linea_habilidad[] = {
    {"Capacidad/Habilidad", 0},
    {"Coste", 22},
    {"5/Rango", 29},
    {"2/Rango", 38},
    {"Rango", 47},
    {"Car.", 59},
    {"Niv.", 64},
    {"Obj.", 68},
    {"Var.", 73},
    {"Var.", 77},
    {"Total", 82},
};
// The node's total, the same number the line ends with (also when it does not fit in four
// columns).
int obtener_total(const Juego& juego, const THabilidad& nodo);

} // namespace talix
