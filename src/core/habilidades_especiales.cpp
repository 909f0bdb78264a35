/*
 * Turns a d100 roll into a code, the code into its page of text, and a weapon or magic code into a
 * characteristic bonus. The three codigo_ functions pick the code, by offset for the named
 * abilities and by band tables for the rest, with 0 for a roll off the table. The texto_ functions
 * pass that code to the lookups in detalle and copy the page found, or give an empty one. The code
 * ranges of the sections do not overlap, so a single number tells both section and ability. The
 * last two functions work on the character: one finds a free slot, the other adds a bonus.
 */
#include "core/habilidades_especiales.h"

#include <array>
#include <cstddef>
#include <stdexcept>

namespace talix {

namespace {

// A roll band: the rolls up to `hasta` (and above the band before) give `codigo`.
struct Banda {
    int hasta;
    int codigo;
};

// The bands must stay in ascending order of hasta, since the first one that reaches the roll wins.
// Most are five rolls wide, but code 14 has the single roll 66: 65 gives 13, 66 gives 14, and 67
// to 70 give 15.
constexpr Banda bandas_especial[] = {
    {5, 1},   {10, 2},  {15, 3},  {20, 4},  {25, 5},  {30, 6},  {35, 7},   {40, 8},
    {45, 9},  {50, 10}, {55, 11}, {60, 12}, {65, 13}, {66, 14}, {70, 15},  {75, 16},
    {80, 17}, {85, 18}, {90, 19}, {95, 20}, {97, 21}, {99, 22}, {100, 23},
};
// After the named abilities (one roll each) come the characteristic bonuses.
constexpr Banda bandas_armas[] = {
    {52, 67}, {61, 68}, {70, 69}, {79, 70}, {89, 71},  {91, 72},
    {93, 73}, {95, 74}, {97, 75}, {99, 76}, {100, 77},
};
// Rolls 1 to 39 are taken by the named abilities before this table is consulted, so its first band
// really stands for 40 to 49.
constexpr Banda bandas_magia[] = {
    {49, 117}, {59, 118}, {69, 119}, {79, 120}, {89, 121},  {91, 122},
    {93, 123}, {95, 124}, {97, 125}, {99, 126}, {100, 127},
};

// Takes the table by reference to an array so that its length N is deduced and the loop cannot run
// past its end.
template <std::size_t N> int por_bandas(const Banda (&bandas)[N], int tirada) {
    // The lower check matters most: without it a roll of 0 or less would match the first band and
    // get a real code.
    if (tirada < 1 || tirada > 100) return 0;
    for (const Banda& b : bandas)
        if (tirada <= b.hasta) return b.codigo;
    // Reached just when a table's last band ends below 100; the three tables here end at 100.
    return 0;
}

// Shared by the weapon and magic sections. A null entry, which is what a roll outside 1..100 leads
// to, becomes an empty page instead of being dereferenced.
Texto_seccion texto_seccion(const detalle::Entrada_seccion* e) {
    return e ? pagina_de<lineas_seccion>(*e) : Texto_seccion{};
}

// The characteristic of each bonus code, five in a row: +15 then +20.
constexpr int crc_bonos_armas[5] = {Agilidad, Autodisciplina, Rapidez, Constitucion, Fuerza};
// The order must follow the bonus pages, codes 117 to 121 and again 122 to 126, because the code's
// position selects the characteristic.
constexpr int crc_bonos_magia[5] = {Memoria, Razon, Presencia, Intuicion, Empatia};

// The items of the +25 choice, in the order the characteristic dialog lists them.
constexpr Crc_25 crc_25_fisicas[5] = {
    {Agilidad, "Agilidad"},         {Autodisciplina, "Autodisciplina"},
    {Constitucion, "Constitución"}, {Fuerza, "Fuerza"},
    {Rapidez, "Rapidez"},
};
// This list keeps the order of crc_bonos_magia, but the physical one differs from crc_bonos_armas:
// index 2 is Constitucion there and Rapidez in the bonus table. An item number of the dialog
// therefore cannot stand in for a bonus position.
constexpr Crc_25 crc_25_mentales[5] = {
    {Memoria, "Memoria"},     {Razon, "Razón"},     {Presencia, "Presencia"},
    {Intuicion, "Intuición"}, {Empatia, "Empatia"},
};

} // namespace

int codigo_especial(int tirada) {
    return por_bandas(bandas_especial, tirada);
}

int codigo_habilidad_armas(int tirada) {
    // Named abilities take one roll each: 66 - 24 + 1 = 43 of them, so roll 1 gives 24 and roll 43
    // gives 66. Without the lower check a roll of 0 would give 23, a code of the general section;
    // instead it falls through to por_bandas, which returns 0.
    if (tirada >= 1 && tirada <= ultima_nombrada_armas - primera_armas + 1) return tirada + primera_armas - 1;
    return por_bandas(bandas_armas, tirada);
}

int codigo_magia(int tirada) {
    // There are 116 - 78 + 1 = 39 named abilities, so roll 1 gives 78, roll 39 gives 116 and roll
    // 40 is the first to go to the bands.
    if (tirada >= 1 && tirada <= ultima_nombrada_magia - primera_magia + 1) return tirada + primera_magia - 1;
    return por_bandas(bandas_magia, tirada);
}

Texto_especial texto_habilidad_especial(int tirada) {
    Texto_especial t;
    const detalle::Entrada_especial* e = detalle::entrada_especial(codigo_especial(tirada));
    // Code 0 has no page, so a roll outside the table leaves with the text still in its default
    // state.
    if (!e) return t;
    copia_lineas(e->lineas, t.lineas);
    t.ventaja = e->ventaja;
    t.desventaja = e->desventaja;
    return t;
}

Texto_seccion texto_habilidad_armas(int tirada) {
    return texto_seccion(detalle::entrada_armas(codigo_habilidad_armas(tirada)));
}

Texto_seccion texto_habilidad_magia(int tirada) {
    return texto_seccion(detalle::entrada_magia(codigo_magia(tirada)));
}

// Works from the code alone, without the page text. Codes of the general section, named abilities
// and 0 match none of the ranges and give a zero bonus.
Bonif_crc bonif_habilidad_seccion(int codigo) {
    // k is the position after the last named code, 0 to 9. The remainder picks the characteristic
    // and the half picks the amount: weapon code 74 has k = 7, so crc[2], Rapidez, with +20.
    const auto bono = [](const int(&crc)[5], int k) -> Bonif_crc { return {crc[k % 5], k < 5 ? 15 : 20}; };
    if (codigo > ultima_nombrada_armas && codigo < habilidad_25_armas)
        return bono(crc_bonos_armas, codigo - ultima_nombrada_armas - 1);
    if (codigo > ultima_nombrada_magia && codigo < habilidad_25_magia)
        return bono(crc_bonos_magia, codigo - ultima_nombrada_magia - 1);
    // The crc of 0 is no characteristic. A caller has to put the chosen one in its place before
    // adding the bonus.
    if (codigo == habilidad_25_armas || codigo == habilidad_25_magia) return {0, 25};
    return {};
}

Crc_25 crc_habilidad_25(bool fisicas, int item) {
    // Keeps the index inside the five-item lists; the crc of 0 tells the caller that nothing was
    // chosen.
    if (item < 0 || item > 4) return {};
    return (fisicas ? crc_25_fisicas : crc_25_mentales)[item];
}

// Slots count from 1, and a gap is reused: with 1 and 3 taken the answer is 2. Nothing is reserved
// here, so the same slot is returned again until its codigo is set to something other than 0.
int hueco_libre(const Personaje& pj) {
    for (int i = 1; i <= 6; ++i)
        if (pj.habilidades_especiales[i].codigo == 0) return i;
    throw std::length_error("No queda ningún hueco libre para otra habilidad especial.");
}

// Both fields move by the same n, so the part of the total that comes from other sources is
// unchanged. A negative n takes a bonus away again. The sum is made in int and narrowed to 16 bits
// without a range check, so the caller keeps the values within that range.
void suma_bonif_especial(Personaje& pj, int c, int n) {
    Caracteristicas& k = pj.caracteristicas;
    k.bonif_especial[c] = static_cast<std::int16_t>(k.bonif_especial[c] + n);
    k.bonif_total[c] = static_cast<std::int16_t>(k.bonif_total[c] + n);
}

} // namespace talix
