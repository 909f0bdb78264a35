/*
 * Turns characteristic values into bonuses, development points and power points through tables of
 * bands, and looks up potentials in a separate two-way table. The decimals option picks between a
 * coarse and a fine table on each call, and nothing is cached here. Where a rule has no upper
 * bound, a linear formula takes over after the last band. Power points per level reduce the
 * realm's characteristics to one value first and then go through the same conversion as a single
 * value.
 */
#include "core/reglas_crc.h"

#include "core/linea_habilidad.h"

#include <algorithm>
#include <climits>
#include <span>

namespace talix {

// Slot 0 is a blank so that characteristic numbers index the array directly. The view points at
// static text, so it stays valid after the call.
std::string_view nombre_crc(int crc) {
    static constexpr std::string_view nombres[11] = {
        "",       "Constitución", "Agilidad",  "Autodisciplina", "Memoria",  "Razón",
        "Fuerza", "Rapidez",      "Presencia", "Empatia",        "Intuición"};
    return crc >= 1 && crc <= 10 ? nombres[crc] : std::string_view{};
}

std::string abreviatura_crc_entre_parentesis(int crc) {
    return "(" + std::string(abreviatura_crc(crc)) + ")";
}

namespace {

// One band of a table: every value up to `hasta` (and above the previous band) gives `valor`.
struct Banda {
    int hasta;
    int valor;
};

// The value of the band that holds v; the caller keeps v within the last band.
int de_banda(std::span<const Banda> bandas, int v) {
    // Finds the first band whose limit is not below v, so limits are inclusive and must ascend: in
    // bonif_entera 24 gives -5 and 25 gives 0. A v above the last limit would yield the end
    // iterator, which must not be dereferenced.
    auto b = std::lower_bound(bandas.begin(), bandas.end(), v,
                              [](const Banda& banda, int x) { return banda.hasta < x; });
    return b->valor;
}

bool con_decimales(const opciones_reglas& o) {
    return o.opcion_decimales != 0;
}

// A linear formula far above the tables must not overflow.
int satura(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

// Ends at 100, where the formula in bonificacion_crc takes over; move both together.
constexpr Banda bonif_entera[] = {
    {1, -25}, {2, -20}, {4, -15}, {9, -10}, {24, -5},  {74, 0},
    {89, 5},  {94, 10}, {97, 15}, {99, 20}, {100, 25},
};

constexpr Banda bonif_decimal[] = {
    {1, -25},  {2, -23},  {3, -21},  {4, -19},  {5, -17},  {6, -15},  {7, -14},  {8, -13},  {9, -12},
    {10, -11}, {12, -10}, {15, -9},  {18, -8},  {21, -7},  {24, -6},  {27, -5},  {30, -4},  {33, -3},
    {36, -2},  {40, -1},  {59, 0},   {63, 1},   {67, 2},   {71, 3},   {74, 4},   {77, 5},   {80, 6},
    {83, 7},   {86, 8},   {89, 9},   {90, 10},  {91, 11},  {92, 12},  {93, 13},  {94, 14},  {95, 15},
    {96, 17},  {97, 19},  {98, 21},  {99, 23},  {100, 25}, {101, 30}, {102, 35}, {103, 40}, {104, 45},
    {105, 49}, {106, 53}, {107, 57}, {108, 61}, {109, 65}, {110, 68}, {111, 71}, {112, 74}, {113, 77},
    {114, 80}, {115, 82}, {116, 84}, {117, 86}, {118, 88}, {119, 90},
};

// The last limit of both development tables must stay at least the upper clamp in
// puntos_desarrollo_crc, 102.
constexpr Banda desarrollo_entera[] = {
    {4, 1}, {14, 2}, {24, 3}, {39, 4}, {59, 5}, {74, 6}, {84, 7}, {94, 8}, {99, 9}, {101, 10}, {102, 11},
};

// In hundredths.
constexpr Banda desarrollo_decimal[] = {
    {1, 100},  {2, 130},  {3, 160},  {4, 180},  {5, 200},    {6, 220},    {7, 240},  {8, 260},  {9, 270},
    {10, 280}, {12, 290}, {15, 300}, {18, 330}, {21, 360},   {24, 380},   {27, 400}, {30, 430}, {33, 460},
    {36, 480}, {40, 500}, {59, 550}, {63, 600}, {67, 630},   {71, 660},   {74, 680}, {77, 700}, {80, 740},
    {83, 770}, {86, 800}, {89, 820}, {90, 840}, {91, 860},   {92, 870},   {93, 880}, {94, 890}, {95, 900},
    {96, 920}, {97, 940}, {98, 960}, {99, 980}, {101, 1000}, {102, 1100},
};

constexpr Banda poder_entera[] = {{74, 0}, {94, 1}, {99, 2}, {101, 3}};

// In hundredths.
constexpr Banda poder_decimal[] = {
    {59, 0},    {63, 20},   {67, 40},   {71, 60},   {74, 80},   {77, 100},  {80, 110},  {83, 120},
    {86, 130},  {89, 140},  {90, 150},  {91, 160},  {92, 170},  {93, 180},  {94, 190},  {95, 200},
    {96, 220},  {97, 240},  {98, 260},  {99, 280},  {100, 300}, {101, 350}, {102, 400}, {103, 450},
    {104, 500}, {105, 540}, {106, 570}, {107, 600}, {108, 625}, {109, 650}, {110, 675}, {111, 700},
    {112, 725}, {113, 750}, {114, 775}, {115, 800}, {116, 820}, {117, 840}, {118, 860}, {119, 880},
};

} // namespace

int bonificacion_crc(int valor, const opciones_reglas& opciones) {
    // Widened to 64 bits because 5 * (v - 100) can exceed an int before satura narrows it.
    const std::int64_t v = std::max(valor, 1);
    if (con_decimales(opciones)) {
        // Continues the table by one per point: 119 gives 90, 120 gives 91.
        if (v > 119) return satura(90 + (v - 119));
        return de_banda(bonif_decimal, static_cast<int>(v));
    }
    // Five per point from the table's 25 at 100, so 101 gives 30.
    if (v > 100) return satura(25 + 5 * (v - 100));
    return de_banda(bonif_entera, static_cast<int>(v));
}

Puntos puntos_desarrollo_crc(int valor, const opciones_reglas& opciones) {
    const int v = std::clamp(valor, 1, 102);
    // The fine table holds hundredths: 50 gives 550, or 5.5 points, against 5 in the coarse table.
    if (con_decimales(opciones)) return Puntos::de_centesimas(de_banda(desarrollo_decimal, v));
    return Puntos(de_banda(desarrollo_entera, v));
}

Puntos puntos_poder_crc(int valor, const opciones_reglas& opciones) {
    const std::int64_t v = std::max(valor, 1);
    if (con_decimales(opciones)) {
        if (v > 119) return Puntos::de_centesimas(880 + 20 * (v - 119));
        return Puntos::de_centesimas(de_banda(poder_decimal, static_cast<int>(v)));
    }
    // One more point for each two above 100: 102 gives 2 / 2 + 3 = 4, following on from the
    // table's 3 at 101.
    if (v > 101) return Puntos::de_centesimas((truncado(v - 100, 2) + 3) * 100);
    return Puntos(de_banda(poder_entera, static_cast<int>(v)));
}

Puntos pp_por_nivel(const Personaje& pj, const opciones_reglas& opciones) {
    const auto& t = pj.caracteristicas.temporal;
    // Realm 1 Esencia, 2 Canalización, 3 Mentalismo.
    auto valor_reino = [&t](int reino) -> int {
        switch (reino) {
        case 1:
            return t[Empatia];
        case 2:
            return t[Intuicion];
        default:
            return t[Presencia];
        }
    };
    int v = 0;
    switch (pj.reino) {
    case 1:
    case 2:
    case 3:
        v = valor_reino(pj.reino);
        break;
    case 12:
    case 13:
    case 23:
        // The digits of the code name the two realms: 23 averages Intuicion and Presencia. The
        // values are averaged before the table lookup, not the points, so 90 and 85 count as 87.
        v = static_cast<int>(truncado(valor_reino(pj.reino / 10) + valor_reino(pj.reino % 10), 2));
        break;
    case 123:
        v = static_cast<int>(truncado(t[Presencia] + t[Intuicion] + t[Empatia], 3));
        break;
    default:
        return Puntos(0); // no realm yet, or a code that names none
    }
    return puntos_poder_crc(std::max(v, 1), opciones);
}

int obtener_potencial(int tirada, int temporal) {
    const auto& umbrales = tabla_potenciales[0];
    std::size_t columna = 1;
    // No early exit: the last threshold reached wins, which relies on ascending thresholds. Roll
    // 60 with temporary value 50 stops at the column of 60 and the row of 40, giving 74.
    for (std::size_t c = 1; c < umbrales.size(); ++c)
        if (umbrales[c] <= tirada) columna = c;
    std::size_t fila = 1;
    for (std::size_t f = 1; f < tabla_potenciales.size(); ++f)
        if (tabla_potenciales[f][0] <= temporal) fila = f;
    const int celda = tabla_potenciales[fila][columna];
    // Roll 15 with temporary value 50 lands on a 0 cell, so the potential stays 50.
    return celda == 0 ? temporal : celda;
}

} // namespace talix
