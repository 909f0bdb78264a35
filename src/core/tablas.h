#pragma once
// The game's constant tables: races, professions, realms, weapon categories, armour types, skill
// categories, the 237 skill kinds, the race records, the level-bonus rates and the armour
// penalties. Read-only for the whole run and constant-initialised, so they may be read from any
// static initialiser. Every table keeps the game's own numbering (race 0..31, skill kind 1..237,
// armour type 1..20...); an index outside a table's range throws std::out_of_range.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/arreglo.h"

namespace talix {

// ---------------------------------------------------------------------------------------------
// Races
// ---------------------------------------------------------------------------------------------

inline constexpr int numero_razas = 32;

// Race code 0..31 (`Personaje::raza`, row of tabla_razas).
enum Raza : int {
    Hombre_comun = 0,
    Hombre_alto = 1,
    Medio_elfo = 2,
    Elfo_bosques = 3,
    Elfo_alto = 4,
    Elfo_claro = 5,
    Enano = 6,
    Hobbit_peloso = 7,
    Orco_normal = 8,
    Gran_orco = 9,
    Troll = 10,
    Tribu_oso = 11,
    Tribu_oscura = 12,
    Hombres_norte = 13,
    Hombres_artico = 14,
    Hombre_mezclado = 15,
    Elfo_gris = 16,
    Elfo_oscuro = 17,
    Elfo_acuatico = 18,
    Hobbit_albo = 19,
    Hobbit_fuerte = 20,
    Medio_elfo_a = 21,
    Medio_elfo_b = 22,
    Medio_elfo_c = 23,
    Medio_elfo_d = 24,
    Medio_elfo_e = 25,
    Medio_elfo_f = 26,
    Medio_enano = 27,
    Medio_orco = 28,
    Medio_ogro = 29,
    Medio_troll = 30,
    Hombre_grande = 31,
};

// One race record: 22 words. `bonif` holds the characteristic bonuses in their stored order
// Co, Ag, Ad, Me, Rz, Fu, Ra, Pr, In, Em: words 9 and 10 are Intuición and Empatia, the reverse of
// the characteristic index order (Crc), so read them by characteristic through bonif_crc.
struct TRaza {
    Arreglo<std::int16_t, 1, 10> bonif;       // words 1-10, stored order
    Arreglo<std::int16_t, 1, 5> bonif_tr;     // words 11-15: TR Esencia, Canalización, Mentalismo,
                                              // Venenos, Enfermedades
    Arreglo<std::int16_t, 16, 18> sin_nombre; // words 16-18: carried as data, read by no rule
    std::int16_t num_idiomas = 0;             // word 19: languages chosen at creation
    std::int16_t dado_pv = 0;                 // word 20: upper bound of a hit-point roll
    std::int16_t max_pv = 0;                  // word 21: cap of the "Desarrollo corporal" total
    std::int16_t historial = 0;               // word 22: background points

    // Bonus of characteristic `crc` (1..10, Crc order); throws outside 1..10.
    constexpr std::int16_t bonif_crc(int crc) const {
        if (crc == 9) return bonif[10]; // Empatia is stored tenth
        if (crc == 10) return bonif[9]; // Intuición is stored ninth
        return bonif[crc];
    }
};

// The 32 race records by race code.
extern const Arreglo<TRaza, 0, 31> tabla_razas;

// Race names by race code as the sheets print them ("Hombre común" .. "Hombre grande").
extern const Arreglo<std::string_view, 0, 31> nombres_razas;
// Race texts by race code as the race list of the race/profession dialog shows them
// ("Medio elfo A (hombre alto)"...).
extern const Arreglo<std::string_view, 0, 31> textos_lista_razas;
// Position of each race code in that race list.
extern const Arreglo<int, 0, 31> posicion_lista_raza;
// Race code at each position 0..31 of that race list (the inverse of posicion_lista_raza).
extern const Arreglo<int, 0, 31> razas_por_posicion;

// Race code of race-list position `posicion` (0..31); throws outside 0..31.
int codigo_raza(int posicion);
// Sheet name of race `raza`; the empty text outside 0..31.
std::string_view nombre_raza(int raza);

// ---------------------------------------------------------------------------------------------
// Professions
// ---------------------------------------------------------------------------------------------

inline constexpr int numero_profesiones = 28;

// Profession index 0..27 (`Personaje::profesion`, row of tabla_bonificacion_nivel, column of the
// cost table).
enum Profesion : int {
    Guerrero = 0,
    Ladron = 1,
    Bribon = 2,
    Monje_guerrero = 3,
    Mago = 4,
    Ilusionista = 5,
    Alquimista = 6,
    Clerigo = 7,
    Animista = 8,
    Sanador = 9,
    Mentalista = 10,
    Curandero = 11,
    Vidente = 12,
    Brujo = 13,
    Mistico = 14,
    Astrologo = 15,
    Monje = 16,
    Guardabosques = 17,
    Bardo = 18,
    Sin_oficio = 19,
    Paladin = 20,
    Burglar = 21,
    Barbaro = 22,
    Gran_monje_guerrero = 23,
    Archimago = 24,
    Nightblade = 25,
    Druida = 26,
    Delver = 27,
};

// Profession names by index: the sheets' text and the items of the profession list.
extern const Arreglo<std::string_view, 0, 27> nombres_profesiones;
// Name of profession `profesion`; the empty text outside 0..27.
std::string_view nombre_profesion(int profesion);

// ---------------------------------------------------------------------------------------------
// Realms
// ---------------------------------------------------------------------------------------------

// Realm code (`Personaje::reino`): its digits are the realms the character draws power from.
enum Reino : int {
    Sin_reino = 0,
    Esencia = 1,
    Canalizacion = 2,
    Mentalismo = 3,
    Esencia_canalizacion = 12,
    Esencia_mentalismo = 13,
    Canalizacion_mentalismo = 23,
    Tres_reinos = 123,
};

// Name of realm code `reino` ("Esencia" .. "Esen./Cana./Menta."); the empty text for 0 and for any
// code other than 1, 2, 3, 12, 13, 23, 123. The names of 1..3 are also the captions of the realm
// check boxes.
std::string_view nombre_reino(int reino);
// Realm characteristic of a single realm: Esencia Empatia, Canalización Intuición, Mentalismo
// Presencia; 0 for any other code.
int crc_del_reino(int reino);

// ---------------------------------------------------------------------------------------------
// Weapon categories
// ---------------------------------------------------------------------------------------------

inline constexpr int numero_tipos_arma = 6;

// Weapon category 1..6 (`tipo_arma` of a skill or chosen weapon, index of `coste_armas`).
enum Tipo_arma : int {
    Arma_filo = 1,
    Arma_contundentes = 2,
    Arma_dos_manos = 3,
    Arma_proyectiles = 4,
    Arma_arrojadizas = 5,
    Arma_asta = 6,
};

// Labels of the weapon-cost dialog ("Armas de filo" .. "Armas de asta").
extern const Arreglo<std::string_view, 1, 6> etiquetas_coste_armas;
// Items of the weapon and insert-skill pickers ("De filo a una mano" .. "De asta").
extern const Arreglo<std::string_view, 1, 6> nombres_tipos_arma;
// The weapons each category offers, in list order: the weapons step lists them as they stand,
// the insert-skill picker sorted.
extern const Arreglo<std::span<const std::string_view>, 1, 6> armas_de_tipo;

// The weapon skill kind of a category: 91 + category (92..97); its cost row is minus the category.
constexpr int habilidad_arma(int tipo_arma) {
    return 91 + tipo_arma;
}
// The category of weapon skill kind `clase` (92..97); 0 for any other kind.
constexpr int tipo_arma_de_habilidad(int clase) {
    return clase >= 92 && clase <= 97 ? clase - 91 : 0;
}

// ---------------------------------------------------------------------------------------------
// Armour types
// ---------------------------------------------------------------------------------------------

inline constexpr int numero_tipos_armadura = 20;

// Names of the five groups of four armour types ("TA   1-4 Sin Armadura" ..), as the armour
// dialog shows them.
extern const Arreglo<std::string_view, 1, 5> nombres_grupos_armadura;
// Names of the 20 armour types: "SA: At-1" .. "SA: At-4" for the types without a skill, then the
// names of their armour-manoeuvre kinds "CU: At-5" .. "CO: At-20".
extern const Arreglo<std::string_view, 1, 20> nombres_tipos_armadura;

// Group 1..5 of armour type `tipo` (1..20); types 5..20 are the armour groups 2..5 whose kinds
// share their ranks.
constexpr int grupo_tipo_armadura(int tipo) {
    return (tipo - 1) / 4 + 1;
}
// Armour-manoeuvre skill kind of armour type `tipo`: type - 4 for types 5..20, 0 for types 1..4.
constexpr int habilidad_armadura(int tipo) {
    return tipo >= 5 && tipo <= 20 ? tipo - 4 : 0;
}
// Armour type of armour-manoeuvre kind `clase` (1..16): kind + 4; 0 for any other kind.
constexpr int tipo_armadura_de_habilidad(int clase) {
    return clase >= 1 && clase <= 16 ? clase + 4 : 0;
}

// Penalties by armour type 1..20, each a positive number:
// least manoeuvre penalty: an armour-manoeuvre total of kind k never rises above minus the value of
// type k + 4.
extern const Arreglo<std::uint8_t, 1, 20> penalizacion_minima_at;
// greatest manoeuvre penalty: a new armour-manoeuvre skill of kind k starts with special bonus 2
// equal to minus the value of type k + 4.
extern const Arreglo<std::uint8_t, 1, 20> penalizacion_maxima_at;
// missile penalty of the worn type (weapon skills of categories 4 and 5 on the sheet).
extern const Arreglo<std::uint8_t, 1, 20> penalizacion_proyectiles_at;
// quickness penalty of the worn type (the defensive-bonus line on the sheet).
extern const Arreglo<std::uint8_t, 1, 20> penalizacion_rapidez_at;

// ---------------------------------------------------------------------------------------------
// Skill categories
// ---------------------------------------------------------------------------------------------

inline constexpr int numero_categorias = 20;

// Skill category 1..20 (`categoria` of a skill kind, column of tabla_bonificacion_nivel).
// 1..16 are the groups of the insert-skill picker; 17 holds only "Desarrollo corporal", 18 the
// directed spells "HD: ...", 19 no kind, 20 the kinds that never get a level bonus.
enum Categoria : int {
    Cat_academicas = 1,
    Cat_animales = 2,
    Cat_atleticas = 3,
    Cat_combate = 4,
    Cat_concentracion = 5,
    Cat_mortales = 6,
    Cat_evaluacion = 7,
    Cat_generales = 8,
    Cat_gimnasticas = 9,
    Cat_linguisticas = 10,
    Cat_magicas = 11,
    Cat_medicas = 12,
    Cat_percepcion = 13,
    Cat_sociales = 14,
    Cat_subterfugio = 15,
    Cat_supervivencia = 16,
    Cat_desarrollo_corporal = 17,
    Cat_hechizos_dirigidos = 18,
    Cat_sin_habilidades = 19,
    Cat_sin_bonificacion = 20,
};

// Names of categories 1..16 in the insert-skill picker ("Académicas" .. "Supervivencia").
extern const Arreglo<std::string_view, 1, 16> nombres_categorias;
// The picker's type list, positions from 0: "Armaduras", "Armas", then categories 1..16, so
// category c stands at position c + 1.
extern const Arreglo<std::string_view, 0, 17> tipos_insertar_habilidad;

// ---------------------------------------------------------------------------------------------
// Skill kinds
// ---------------------------------------------------------------------------------------------

inline constexpr int numero_habilidades = 237;
inline constexpr int numero_filas_coste = 199;

// Characteristic codes of a skill kind: 0 none, 1..10 a characteristic index (Crc), 11 the realm
// characteristic of the character.
inline constexpr std::uint8_t codigo_crc_ninguna = 0;
inline constexpr std::uint8_t codigo_crc_reino = 11;

// Skill kinds that rules single out by number.
inline constexpr int hab_lista_hechizos = 25;         // "Lista de hechizos"
inline constexpr int hab_segunda_lista_hechizos = 26; // "2ª lista de hechizos"
inline constexpr int hab_linguistica = 36;            // "Lingüística"
inline constexpr int hab_defensa_adrenal = 42;        // "Defensa adrenal"
inline constexpr int hab_desarrollo_corporal = 51;    // "Desarrollo corporal"
inline constexpr int hab_dominio_hechizos = 65;       // "Dominio hechizos"

// One skill kind.
struct TDef_habilidad {
    std::string_view nombre;                  // default name, the name a new skill takes (<= 30)
    std::int16_t fila_coste = 0;              // row 1..199 of the cost table; -1..-6 weapon category
    Arreglo<std::uint8_t, 1, 3> crc_unica;    // codes when one characteristic per skill is asked
    Arreglo<std::uint8_t, 1, 3> crc_multiple; // codes with several characteristics (default)
    std::uint8_t categoria = 0;               // 1..18 or 20
};

// The 237 skill kinds by kind (`THabilidad::id`). Names are unique.
extern const Arreglo<TDef_habilidad, 1, 237> tabla_habilidades;

// ---------------------------------------------------------------------------------------------
// Level bonus
// ---------------------------------------------------------------------------------------------

// Level-bonus rate 0..3 by profession (rows 0..27) and skill category (columns 1..20). Column 20
// is 0 in every row; column 19 holds values though no kind has category 19.
extern const Arreglo<Arreglo<std::uint8_t, 1, 20>, 0, 27> tabla_bonificacion_nivel;

// ---------------------------------------------------------------------------------------------
// Languages
// ---------------------------------------------------------------------------------------------

// The languages every language list offers, in list order, "Otro" last (position 21: a language
// the player types). Built on first use, so any static initialiser may read it.
const std::vector<std::string_view>& idiomas_seleccion();

} // namespace talix
