#pragma once
// The d100 tables of the three special-ability sections of the background step (general, weapons,
// magic): roll -> code, the page and short names of each code, and the characteristic bonuses of
// the weapon and magic codes; with the slot rules the roll dialogs share.
#include <array>
#include <string>

#include "core/arreglo.h"
#include "core/paginas.h"
#include "core/personaje.h"

namespace talix {

// The codes of each section. Named weapon and magic abilities are notes only; the codes after
// them are characteristic bonuses, the last one a +25 to a characteristic the player chooses.
inline constexpr int ultima_especial = 23;
inline constexpr int primera_armas = 24;
inline constexpr int ultima_nombrada_armas = 66;
inline constexpr int habilidad_25_armas = 77;
inline constexpr int primera_magia = 78;
inline constexpr int ultima_nombrada_magia = 116;
inline constexpr int habilidad_25_magia = 127;

// Roll 1..100 -> code of the section; 0 for any other roll.
int codigo_especial(int tirada);
int codigo_habilidad_armas(int tirada);
int codigo_magia(int tirada);

// The page of a roll: its description lines ('' past the entry's text) and its short names. A roll
// outside 1..100 gives no lines and empty names. The general section's advantage of codes 21 and
// 23 ends where the realm's name is to follow.
inline constexpr int lineas_especial = 15;
inline constexpr int lineas_seccion = 5;
struct Texto_especial {
    Arreglo<std::string, 1, lineas_especial> lineas;
    std::string ventaja;
    std::string desventaja;
};
Texto_especial texto_habilidad_especial(int tirada);
// For the +25 code the name is "+25 a ", the characteristic's name to follow.
using Texto_seccion = Pagina<lineas_seccion>;
Texto_seccion texto_habilidad_armas(int tirada);
Texto_seccion texto_habilidad_magia(int tirada);

// The characteristic bonus a weapon or magic code gives the moment it is bought: +15 or +20 to a
// fixed characteristic, +25 to the one chosen (crc 0 here: the slot's dato says which). Other
// codes give nothing (bonif 0).
struct Bonif_crc {
    int crc = 0;
    int bonif = 0;
};
Bonif_crc bonif_habilidad_seccion(int codigo);

// Item 0..4 of the +25 characteristic choice, physical or mental, as its characteristic and the
// name that goes after "+25 a "; crc 0 and no name for any other item.
struct Crc_25 {
    int crc = 0;
    const char* nombre = "";
};
Crc_25 crc_habilidad_25(bool fisicas, int item);

// Slot 1..6 of the first free special-ability slot (codigo 0). Throws when all six are taken,
// which the background points (at most six per race) never allow.
int hueco_libre(const Personaje& pj);
// Adds n to the special bonus of characteristic c and to its total, keeping their sum.
void suma_bonif_especial(Personaje& pj, int c, int n);

namespace detalle {
// The stored page of a code (the data file): its short names and lines, nullptr past its text.
struct Entrada_especial {
    const char* ventaja;
    const char* desventaja;
    std::array<const char*, lineas_especial> lineas;
};
using Entrada_seccion = Entrada_pagina<lineas_seccion>;
// The page of a code of each section; nullptr for a code outside it.
const Entrada_especial* entrada_especial(int codigo);
const Entrada_seccion* entrada_armas(int codigo);
const Entrada_seccion* entrada_magia(int codigo);
} // namespace detalle

} // namespace talix
