#pragma once
// The character being edited: every variable of the character state and the records it is built
// from. All of it is zero in a new value; the creation steps, the dialogs and the file loader
// overwrite what they own.
#include <cstdint>
#include <vector>

#include "core/arreglo.h"
#include "core/puntos.h"
#include "core/texto.h"

namespace talix {

// Characteristic index, 1..10, in this fixed order.
enum Crc : int {
    Constitucion = 1,
    Agilidad = 2,
    Autodisciplina = 3,
    Memoria = 4,
    Razon = 5,
    Fuerza = 6,
    Rapidez = 7,
    Presencia = 8,
    Empatia = 9,
    Intuicion = 10,
};

using Fila_crc = Arreglo<std::int16_t, 1, 10>;

// The characteristic block, kept, saved, copied and restored as one unit.
// Invariant: bonif_total = bonif_normal + bonif_raza + bonif_especial.
struct Caracteristicas {
    Fila_crc temporal;
    Fila_crc potencial;
    Fila_crc bonif_normal;
    Fila_crc bonif_raza;
    Fila_crc bonif_especial;
    Fila_crc bonif_total;
    bool operator==(const Caracteristicas&) const = default;
};

// A cost pair: coste2 = 0 one rank per stage, 255 any number of ranks at coste1.
struct Coste_par {
    std::uint8_t coste1 = 0;
    std::uint8_t coste2 = 0;
    // The pair as one 16-bit word: coste1 in the low byte, coste2 in the high byte.
    std::uint16_t palabra() const { return static_cast<std::uint16_t>(coste1 | (coste2 << 8)); }
    static Coste_par de_palabra(std::uint16_t w) {
        return {static_cast<std::uint8_t>(w & 0xFF), static_cast<std::uint8_t>(w >> 8)};
    }
    bool operator==(const Coste_par&) const = default;
};

// A special-ability slot; codigo 0 is a free slot.
struct Habilidad_especial {
    std::uint8_t codigo = 0;
    std::uint8_t dato = 0;
    bool operator==(const Habilidad_especial&) const = default;
};

// One of the eight fixed bonus lines.
struct THabilidad_fija {
    Cadena<25> nombre;
    Cadena<2> caracteristica;
    std::int16_t bonif_caracteristica = 0;
    std::int16_t bonif_profesion = 0;
    std::int16_t bonif_objeto = 0;
    std::int16_t bonif_especial1 = 0;
    std::int16_t bonif_especial2 = 0;
    bool operator==(const THabilidad_fija&) const = default;
};

// One skill of the character. The list order is the order of the sheet; the links of the skill
// file exist only in the file.
struct THabilidad {
    std::int16_t id = 0; // skill kind 1..237
    Cadena<60> nombre;
    std::uint8_t tipo_arma = 0; // 0 not a weapon skill, 1..6 weapon category
    std::uint8_t coste1 = 0;
    std::uint8_t coste2 = 0;
    std::uint8_t rangos = 0;        // ranks when the current development stage began
    std::uint8_t rangos_nuevos = 0; // ranks now
    std::int16_t bonif_objeto = 0;
    std::int16_t bonif_especial1 = 0;
    std::int16_t bonif_especial2 = 0;
    bool operator==(const THabilidad&) const = default;
};

// A weapon chosen during creation.
struct TArma {
    Cadena<255> nombre;
    std::uint8_t tipo_arma = 0;
    std::uint8_t marca = 0;
    bool operator==(const TArma&) const = default;
};

struct Rangos_grupo {
    std::uint8_t rangos = 0;
    std::uint8_t rangos_nuevos = 0;
    bool operator==(const Rangos_grupo&) const = default;
};

// The values of Personaje::mano.
inline constexpr int mano_sin_preguntar = -1;
inline constexpr int mano_diestro = 0;
inline constexpr int mano_zurdo = 1;
inline constexpr int mano_ambidiestro = 2;

struct Personaje {
    Caracteristicas caracteristicas;

    // Identity and build.
    std::int16_t raza = 0;      // 0..31
    std::int16_t profesion = 0; // 0..27
    std::int16_t reino = 0;     // 0, 1, 2, 3, 12, 13, 23, 123
    std::int16_t nivel = 0;
    std::uint8_t sexo = 0; // 0 Hombre, 1 Mujer
    std::uint8_t apariencia = 0;
    std::int16_t altura = 0;
    std::int16_t peso = 0;
    Cadena<30> nombre_personaje;
    Cadena<30> jugador;
    Arreglo<Cadena<30>, 1, 11> idiomas;
    Arreglo<Cadena<120>, 1, 12> notas_historial;
    std::int16_t tipo_armadura = 0; // 1..20
    std::int16_t penalizacion_armadura = 0;
    std::int16_t mano = mano_diestro; // mano_sin_preguntar before the hand was asked
    Arreglo<Coste_par, 1, 6> coste_armas;

    // Points.
    Puntos puntos_desarrollo;
    Puntos pp_nivel;
    std::int16_t puntos_vida_desarrollo = 0;
    Arreglo<std::int16_t, 1, 2> tiradas_pv;

    // Spell lists.
    Arreglo<std::uint8_t, 1, 190> listas_conocidas;
    Arreglo<std::uint8_t, 1, 4> listas_base;
    Arreglo<std::uint8_t, 1, 6> listas_archimago;
    std::uint8_t primera_lista = 0;
    std::uint8_t segunda_lista = 0;

    Arreglo<Habilidad_especial, 1, 6> habilidades_especiales;
    Arreglo<THabilidad_fija, 1, 8> habilidades_fijas;
    std::vector<THabilidad> lista_habilidades;
    Arreglo<Rangos_grupo, 1, 5> rangos_armadura;
    std::vector<TArma> lista_armas; // never saved

    // A rule tied to a special ability applies when any slot holds its code, once.
    bool tiene_habilidad_especial(int codigo) const {
        for (const auto& h : habilidades_especiales)
            if (h.codigo == codigo) return true;
        return false;
    }

    bool operator==(const Personaje&) const = default;
};

} // namespace talix
