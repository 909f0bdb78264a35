/*
 * Checks the pair of files that holds a character: a fixed record of 2561 bytes and a companion
 * with 82 bytes per skill. personaje_completo supplies a character with telling values in its
 * fields, and Registro_esperado rebuilds the bytes from offsets, without using the writer. Other
 * tests go through bytes alone with lee_par or through the disc with guarda_personaje and
 * carga_personaje. They cover the six-byte reals, strings with excessive lengths, accepted and
 * rejected values, file names, and saves that fail part-way. The disc hooks used for failures are
 * global, so a test that sets one must clear it before going on.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/fichero_personaje.h"
#include "core/juego.h"
#include "core/recalculo.h"
#include "core/reglas_crc.h"
#include "prueba.h"

using namespace talix;
namespace fs = std::filesystem;

namespace {

using prueba::escribe;
using prueba::lee;

// Fixes the name prefix, so that each test here only has to declare a folder.
struct Carpeta_temporal : prueba::Carpeta_temporal {
    Carpeta_temporal() : prueba::Carpeta_temporal("talix-fichero") {}
};

// Distinct values in every stored field, index values in range.
Personaje personaje_completo() {
    Personaje pj;
    // The order is that of the six rows in the record, and fila() below repeats it. Changing one
    // without the other would compare the wrong rows.
    Fila_crc* filas[] = {&pj.caracteristicas.temporal,       &pj.caracteristicas.potencial,
                         &pj.caracteristicas.bonif_normal,   &pj.caracteristicas.bonif_raza,
                         &pj.caracteristicas.bonif_especial, &pj.caracteristicas.bonif_total};
    // Rows alternate in sign and lie 300 apart, so a swapped row, column or sign shows: row 1 runs
    // from -301 to -310 and row 5 from -1501 to -1510.
    for (int a = 0; a < 6; ++a)
        for (int i = 1; i <= 10; ++i)
            (*filas[a])[i] = static_cast<std::int16_t>((a % 2 ? -1 : 1) * (300 * a + i));
    pj.tiradas_pv[1] = 7;
    pj.tiradas_pv[2] = -8;
    // Values above 127, which would come back negative if a byte were read as signed.
    for (int k = 1; k <= 6; ++k)
        pj.coste_armas[k] = {static_cast<std::uint8_t>(200 + k), static_cast<std::uint8_t>(210 + k)};
    pj.reino = 23;
    // Each list's level equals its number, so a shift by one in the array can't go unnoticed.
    for (int n = 1; n <= 190; ++n) pj.listas_conocidas[n] = static_cast<std::uint8_t>(n);
    pj.listas_base[1] = 190;
    pj.listas_base[2] = 1;
    pj.listas_base[3] = 17;
    pj.listas_base[4] = 33;
    for (int k = 1; k <= 6; ++k) pj.listas_archimago[k] = static_cast<std::uint8_t>(167 + k);
    // For code 22 the datum is a spell list (1 to 190), for 77 and 127 a characteristic (1 to 10),
    // and the loader checks those ranges. With the other codes here the datum is stored as it
    // comes.
    pj.habilidades_especiales[1] = {22, 45};
    pj.habilidades_especiales[2] = {77, 6};
    pj.habilidades_especiales[3] = {127, 10};
    pj.habilidades_especiales[4] = {15, 0};
    pj.habilidades_especiales[5] = {21, 2};
    pj.habilidades_especiales[6] = {230, 250}; // neither code nor datum is an index here
    pj.pp_nivel = Puntos::de_centesimas(2750);
    pj.puntos_vida_desarrollo = 345;
    pj.puntos_desarrollo = Puntos::de_centesimas(160);
    // 31 and 27 are the highest race and profession the loader accepts; 32 and 28 are rejected
    // further down.
    pj.raza = 31;
    pj.profesion = 27;
    pj.nivel = 12;
    pj.sexo = 1;
    pj.apariencia = 99;
    for (int k = 1; k <= 10; ++k) pj.idiomas[k] = "Idioma " + std::to_string(k) + " ñ";
    // The two bullets take three bytes each in UTF-8 but one in Windows-1252, so the limit of 30
    // holds for characters and not for UTF-8 bytes.
    pj.idiomas[11] = "Lengua de treinta caracteres••"; // exactly 30
    pj.tipo_armadura = 20;
    pj.penalizacion_armadura = 45;
    pj.altura = 183;
    pj.peso = -77;
    pj.nombre_personaje = "Ana Lu";
    pj.jugador = "Jugadora Ñandú";
    for (int k = 1; k <= 11; ++k) pj.notas_historial[k] = "Nota " + std::to_string(k) + ": ¿qué?";
    pj.notas_historial[12] = std::string(119, 'x') + "é"; // exactly 120
    const char* nombres[] = {
        "Hechizos de base", "Bonificación defensiva", "TR. Esencia", "TR. Canalización", "TR. Mentalismo",
        "TR. Venenos",      "TR. Enfermedades",       "TR. Miedo"};
    const char* crc[] = {"XX", "Ra", "Em", "In", "Pr", "Co", "Co", "Pr"};
    for (int k = 1; k <= 8; ++k) {
        THabilidad_fija& f = pj.habilidades_fijas[k];
        f.nombre = nombres[k - 1];
        f.caracteristica = crc[k - 1];
        f.bonif_caracteristica = static_cast<std::int16_t>(1000 + k);
        f.bonif_profesion = static_cast<std::int16_t>(-(2000 + k));
        f.bonif_objeto = static_cast<std::int16_t>(3000 + k);
        f.bonif_especial1 = static_cast<std::int16_t>(-(4000 + k));
        f.bonif_especial2 = static_cast<std::int16_t>(5000 + k);
    }
    pj.mano = 2;
    pj.primera_lista = 61;
    pj.segunda_lista = 62;
    for (int g = 1; g <= 5; ++g)
        pj.rangos_armadura[g] = {static_cast<std::uint8_t>(20 + g), static_cast<std::uint8_t>(30 + g)};

    // All numeric fields but the weapon category derive from p, with bonuses of different size and
    // sign. With p = 20 the costs are 20 and 21, the ranks 22 and 23, and the bonuses -20, 2000
    // and -6000. At the largest p, 90, the last bonus is -27000 and still fits 16 bits.
    auto nodo = [](int id, std::string nombre, int arma, int p) {
        THabilidad h;
        h.id = static_cast<std::int16_t>(id);
        h.nombre = nombre;
        h.tipo_arma = static_cast<std::uint8_t>(arma);
        h.coste1 = static_cast<std::uint8_t>(p);
        h.coste2 = static_cast<std::uint8_t>(p + 1);
        h.rangos = static_cast<std::uint8_t>(p + 2);
        h.rangos_nuevos = static_cast<std::uint8_t>(p + 3);
        h.bonif_objeto = static_cast<std::int16_t>(-p);
        h.bonif_especial1 = static_cast<std::int16_t>(100 * p);
        h.bonif_especial2 = static_cast<std::int16_t>(-300 * p);
        return h;
    };
    // The order matters: the loader wants 44, 45 and 46 right after the degree before them, and 26
    // right after 25. The last node has the highest values allowed for kind (237) and weapon
    // category (6).
    pj.lista_habilidades = {
        nodo(51, "Desarrollo corporal", 0, 10),
        nodo(130, "Espada ancha der.", 1, 20),
        nodo(43, "AM: Golpe 1", 0, 30),
        nodo(44, "AM: Golpe 2", 0, 40),
        nodo(45, "AM: Golpe 3", 0, 50),
        nodo(46, "AM: Golpe 4", 0, 60),
        nodo(25, "LH: Caminos de la luz", 0, 70),
        nodo(26, "LH2: Dominio del sonido", 0, 80),
        nodo(237, std::string(59, 'n') + "ñ", 6, 90), // a name of exactly 60
    };
    return pj;
}

// The record as its table gives it, built here independently of the writer.
struct Registro_esperado {
    // Starts as zeros, so the bytes behind a short string, which no call here fills, must also be
    // zero in the writer's output.
    std::string b = std::string(2561, '\0');
    // Low byte first, negative numbers in two's complement: -77 gives B3 FF.
    void entero(std::size_t o, int v) {
        b[o] = static_cast<char>(v & 0xFF);
        b[o + 1] = static_cast<char>((v >> 8) & 0xFF);
    }
    void byte(std::size_t o, int v) { b[o] = static_cast<char>(v); }
    // A length byte followed by the Windows-1252 text. The length counts converted bytes, so an
    // "ñ" adds one and not two. The text must fit the field, since nothing here cuts it.
    void cadena(std::size_t o, const std::string& utf8) {
        const std::string s = a_cp1252(utf8);
        b[o] = static_cast<char>(s.size());
        b.replace(o + 1, s.size(), s);
    }
    void bytes(std::size_t o, const std::string& s) { b.replace(o, s.size(), s); }
};

std::string primera_diferencia(const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) {
            // Turns a mismatch into an offset, which is far easier to look up than two dumps of
            // 2561 bytes.
            char t[80];
            // The casts to unsigned char keep bytes from 80 up at two hex digits; a signed char
            // would be widened to FFFFFFxx.
            std::snprintf(t, sizeof t, "first difference at 0x%03zX: %02X instead of %02X", i,
                          static_cast<unsigned char>(a[i]), static_cast<unsigned char>(b[i]));
            return t;
        }
    // Reached when the common part agrees, so only the lengths can still differ.
    return a.size() == b.size() ? "equal" : "sizes differ";
}

// The index must be 0 to 5; it isn't checked.
const Fila_crc& fila(const Personaje& pj, int a) {
    const Fila_crc* f[] = {&pj.caracteristicas.temporal,       &pj.caracteristicas.potencial,
                           &pj.caracteristicas.bonif_normal,   &pj.caracteristicas.bonif_raza,
                           &pj.caracteristicas.bonif_especial, &pj.caracteristicas.bonif_total};
    return *f[a];
}

} // namespace

// Compares the whole record with one built from literal offsets, so that writer and reader can't
// share a mistake unnoticed. The blocks follow one another without gaps, which is a way to check
// an offset: 190 list levels from 0x08A end just before 0x148.
TEST(FicheroPersonaje, RegistroByteAByteSegunLaTabla) {
    const Personaje pj = personaje_completo();
    Registro_esperado e;
    // Each row takes 20 bytes. The last value, row 5 and column 10, lands at 100 + 18 = 0x076,
    // right before the next block at 0x078.
    for (int a = 0; a < 6; ++a)
        for (int i = 1; i <= 10; ++i) e.entero(20 * a + 2 * (i - 1), fila(pj, a)[i]);
    e.entero(0x078, 7);
    e.entero(0x07A, -8);
    for (int k = 1; k <= 6; ++k) {
        e.byte(0x07C + 2 * (k - 1), 200 + k);
        e.byte(0x07C + 2 * (k - 1) + 1, 210 + k);
    }
    e.entero(0x088, 23);
    for (int n = 1; n <= 190; ++n) e.byte(0x08A + n - 1, n);
    e.bytes(0x148, "\xBE\x01\x11\x21");
    e.bytes(0x14C, "\xA8\xA9\xAA\xAB\xAC\xAD");
    // Pairs of code and datum: 16 2D is code 22 with list 45. The explicit length is needed
    // because the text holds a zero byte, at which a plain literal would end.
    e.bytes(0x152, std::string("\x16\x2D\x4D\x06\x7F\x0A\x0F\x00\x15\x02\xE6\xFA", 12));
    // Exponent byte 85 means 2^(133 - 129) = 16, and 5C is 92/128 = 0.71875, so 16 * 1.71875 =
    // 27.5.
    e.bytes(0x15E, std::string("\x85\x00\x00\x00\x00\x5C", 6)); // 27.5
    e.entero(0x164, 345);
    e.bytes(0x166, "\x81\xCD\xCC\xCC\xCC\x4C"); // 1.6, rounded to nearest
    e.entero(0x16C, 31);
    e.entero(0x16E, 27);
    e.entero(0x170, 12);
    e.byte(0x172, 1);
    e.byte(0x173, 99);
    // 31 bytes per language, the length byte and 30 characters. Eleven of them fill 341 bytes and
    // end at 0x2C9, where the armour type starts.
    for (int k = 1; k <= 11; ++k) e.cadena(0x174 + 31 * (k - 1), pj.idiomas[k]);
    e.entero(0x2C9, 20);
    e.entero(0x2CB, 45);
    e.entero(0x2CD, 183);
    e.entero(0x2CF, -77);
    // The literal is split because a hex escape takes all the hex digits that follow it: without
    // the break, the "A" of the name would become part of the number.
    e.bytes(0x2D1, "\x06"
                   "Ana Lu");
    e.bytes(0x2F0, "\x0E"
                   "Jugadora \xD1"
                   "and\xFA");
    for (int k = 1; k <= 12; ++k) e.cadena(0x30F + 121 * (k - 1), pj.notas_historial[k]);
    // A fixed line takes 39 bytes: 1 + 25 for the name, 1 + 2 for the abbreviation and five 16-bit
    // bonuses. Eight lines end at 0x9F3.
    for (int k = 1; k <= 8; ++k) {
        const std::size_t o = 0x8BB + 39 * (k - 1);
        e.cadena(o, pj.habilidades_fijas[k].nombre);
        e.cadena(o + 26, pj.habilidades_fijas[k].caracteristica);
        e.entero(o + 29, 1000 + k);
        e.entero(o + 31, -(2000 + k));
        e.entero(o + 33, 3000 + k);
        e.entero(o + 35, -(4000 + k));
        e.entero(o + 37, 5000 + k);
    }
    e.entero(0x9F3, 2);
    e.byte(0x9F5, 61);
    e.byte(0x9F6, 62);
    // The last ten bytes, up to offset 0xA00, which completes the 2561.
    for (int g = 1; g <= 5; ++g) {
        e.byte(0x9F7 + 2 * (g - 1), 20 + g);
        e.byte(0x9F7 + 2 * (g - 1) + 1, 30 + g);
    }

    const std::string r = codifica_personaje(pj);
    // An assert, because the checks after it cut pieces at fixed offsets and substr would throw on
    // a short record.
    ASSERT_EQ(r.size(), 2561u);
    EXPECT_EQ(r, e.b) << primera_diferencia(r, e.b);
    // Spot checks of the encoding itself: Windows-1252 bytes, full-length fields.
    EXPECT_EQ(r.substr(0x174 + 31 * 10, 31), "\x1E"
                                             "Lengua de treinta caracteres\x95\x95");
    EXPECT_EQ(static_cast<unsigned char>(r[0x30F + 121 * 11]), 120);
    // The last character of the last note is the "é", at position 120 of a field with 120 places:
    // a full field has no terminator.
    EXPECT_EQ(static_cast<unsigned char>(r[0x30F + 121 * 11 + 120]), 0xE9);
    EXPECT_EQ(r.substr(0x8BB + 39, 26), std::string("\x16"
                                                    "Bonificaci\xF3n defensiva\0\0\0",
                                                    26));
}

// Nodes are written one after the other in list order, each in 82 bytes. The name takes bytes 2 to
// 62, the bonuses end at 73 and bytes 74 to 81 stay zero.
TEST(FicheroPersonaje, HabilidadesByteAByteEnElOrdenDeLaLista) {
    const Personaje pj = personaje_completo();
    const std::string h = codifica_habilidades(pj.lista_habilidades);
    ASSERT_EQ(h.size(), 82u * pj.lista_habilidades.size());
    for (std::size_t p = 0; p < pj.lista_habilidades.size(); ++p) {
        const THabilidad& n = pj.lista_habilidades[p];
        Registro_esperado e;
        e.b.assign(82, '\0');
        e.entero(0, n.id);
        e.cadena(2, n.nombre);
        e.byte(63, n.tipo_arma);
        e.byte(64, n.coste1);
        e.byte(65, n.coste2);
        e.byte(66, n.rangos);
        e.byte(67, n.rangos_nuevos);
        e.entero(68, n.bonif_objeto);
        e.entero(70, n.bonif_especial1);
        e.entero(72, n.bonif_especial2);
        const std::string r = h.substr(82 * p, 82);
        EXPECT_EQ(r, e.b) << "node " << p << ": " << primera_diferencia(r, e.b);
    }
    // Node 2 (the third): kind 43, bonuses -30, 3000, -9000; links are zeros.
    EXPECT_EQ(h.substr(82 * 2, 2), std::string("\x2B\x00", 2));
    EXPECT_EQ(h.substr(82 * 2 + 68, 14), std::string("\xE2\xFF\xB8\x0B\xD8\xDC\0\0\0\0\0\0\0\0", 14));
    EXPECT_EQ(codifica_habilidades({}), "");
}

// Pins the layout of the six-byte real: the exponent plus 129 in the first byte, then the mantissa
// without its leading 1, low byte first, with the sign in the top bit of the last byte. For -25 =
// -(16 * 1.5625) the exponent is 85, 0.5625 * 128 = 48 hex, and the sign makes it C8.
TEST(FicheroPersonaje, RealesDeSeisBytes) {
    struct Caso {
        int centesimas;
        std::string bytes;
    } casos[] = {
        {0, std::string(6, '\0')},
        {50, std::string("\x80\0\0\0\0\0", 6)},
        {100, std::string("\x81\0\0\0\0\0", 6)},
        {-100, std::string("\x81\0\0\0\0\x80", 6)},
        {150, std::string("\x81\0\0\0\0\x40", 6)},
        {250, std::string("\x82\0\0\0\0\x20", 6)},
        {2750, std::string("\x85\0\0\0\0\x5C", 6)},
        {-2500, std::string("\x85\0\0\0\0\xC8", 6)},
        {160, std::string("\x81\xCD\xCC\xCC\xCC\x4C", 6)}, // 0.6 * 2^39 = ...CC.CC rounds up
    };
    for (const auto& c : casos) {
        const Real6 r = real6_de_puntos(Puntos::de_centesimas(c.centesimas));
        EXPECT_EQ(std::string(r.begin(), r.end()), c.bytes) << c.centesimas;
        // The way back must give the same hundredths, also for 1.6, which binary can't hold
        // exactly.
        EXPECT_EQ(puntos_de_real6(r), Puntos::de_centesimas(c.centesimas)) << c.centesimas;
    }
}

TEST(FicheroPersonaje, RealesRedondeoYLimites) {
    auto texto = [](const Real6& r) { return std::string(r.begin(), r.end()); };
    // Around 2^39 the 39-bit mantissa moves in steps of exactly 1, so halves of integers near 2^40
    // give true ties.
    const std::int64_t dos_40 = std::int64_t{1} << 40;
    // Ties go to the even mantissa; a mantissa rounded up to 2 carries into the exponent.
    EXPECT_EQ(texto(real6_de_fraccion(dos_40 + 1, 2)), std::string("\xA8\0\0\0\0\0", 6)); // 2^39 + 1/2
    // 2^39 + 1.5 lies midway between mantissas 1 and 2 and takes the even one. In the line above,
    // 2^39 + 0.5 falls back to 0.
    EXPECT_EQ(texto(real6_de_fraccion(dos_40 + 3, 2)), std::string("\xA8\x02\0\0\0\0", 6));
    EXPECT_EQ(texto(real6_de_fraccion(2 * dos_40 - 1, 2)), std::string("\xA9\0\0\0\0\0", 6)); // 2^40 - 1/2
    // The carry works on the magnitude, so the negative value differs from the positive one in the
    // sign bit alone.
    EXPECT_EQ(texto(real6_de_fraccion(-(2 * dos_40 - 1), 2)), std::string("\xA9\0\0\0\0\x80", 6));
    EXPECT_EQ(texto(real6_de_fraccion(1, 3)), "\x7F\xAB\xAA\xAA\xAA\x2A"); // 1/3 rounds up

    // Read back to the nearest hundredth, halves to even: 1/8 and 3/8.
    EXPECT_EQ(puntos_de_real6({0x7E, 0, 0, 0, 0, 0}), Puntos::de_centesimas(12));
    // 0.375 is 37.5 hundredths and goes to the even 38, while 0.125 is 12.5 and goes down to 12.
    EXPECT_EQ(puntos_de_real6({0x7F, 0, 0, 0, 0, 0x40}), Puntos::de_centesimas(38));
    EXPECT_EQ(puntos_de_real6({0x7F, 0, 0, 0, 0, 0xC0}), Puntos::de_centesimas(-38));
    // Exponent 0 is zero whatever follows; a tiny value is zero hundredths.
    EXPECT_EQ(puntos_de_real6({0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), Puntos{});
    // The sign bit is set here, so this also shows that a tiny negative value compares equal to
    // plain zero.
    EXPECT_EQ(puntos_de_real6({1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), Puntos{});
    // Beyond what the files hold: 2^30 and 2^126 are refused, and the writer refuses the same.
    EXPECT_EQ(puntos_de_real6({129 + 30, 0, 0, 0, 0, 0}), std::nullopt);
    EXPECT_EQ(puntos_de_real6({255, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), std::nullopt);
    // The largest amount below the limit goes out and back unchanged with either sign; the limit
    // itself makes the writer throw.
    const Puntos mayor = Puntos::de_centesimas(limite_centesimas_real6 - 1);
    EXPECT_EQ(puntos_de_real6(real6_de_puntos(mayor)), mayor);
    EXPECT_EQ(puntos_de_real6(real6_de_puntos(-mayor)), -mayor);
    EXPECT_THROW(real6_de_puntos(Puntos::de_centesimas(limite_centesimas_real6)), std::range_error);
}

TEST(FicheroPersonaje, GrabarYCargarDevuelveCadaCampo) {
    Carpeta_temporal dir;
    const Personaje pj = personaje_completo();
    const fs::path ruta = dir.ruta / "ANA.PSJ";
    guarda_personaje(pj, ruta);
    // The exact set of names also proves that no temporary file stays behind. The companion keeps
    // the spelling of the stem and gets a lower-case extension, even next to ".PSJ".
    EXPECT_EQ(dir.contenido(), (std::set<std::string>{"ANA.PSJ", "ANA.hab"}));
    EXPECT_EQ(fs::file_size(ruta), 2561u);
    EXPECT_EQ(fs::file_size(dir.ruta / "ANA.hab"), 82u * 9);

    const Resultado_carga r = carga_personaje(ruta);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(*r.personaje, pj);

    // An empty skill list gives an empty companion and loads back empty.
    Personaje sin = pj;
    sin.lista_habilidades.clear();
    // The path of the character file is returned. The empty skill list still produces a companion,
    // which loading requires: without the file the pair is rejected.
    EXPECT_EQ(guarda_personaje(sin, dir.ruta / "sin.psj"), dir.ruta / "sin.psj");
    EXPECT_EQ(fs::file_size(dir.ruta / "sin.hab"), 0u);
    const Resultado_carga r2 = carga_personaje(dir.ruta / "sin.psj");
    ASSERT_TRUE(r2.ok()) << r2.error;
    EXPECT_EQ(*r2.personaje, sin);
}

// The file stores derived values as they were, and loading returns them untouched. Only the
// recalculation replaces them, following the options of the game that loads, so one file gives
// different bonuses under different options.
TEST(FicheroPersonaje, TrasCargarLoDerivadoSigueLasOpciones) {
    Carpeta_temporal dir;
    Personaje pj = personaje_completo();
    pj.caracteristicas.temporal[Empatia] = 96;
    guarda_personaje(pj, dir.ruta / "a.psj");
    for (int decimales : {0, 1}) {
        const Resultado_carga r = carga_personaje(dir.ruta / "a.psj");
        ASSERT_TRUE(r.ok()) << r.error;
        Juego j;
        j.opciones.opcion_decimales = decimales;
        j.pj = *r.personaje;
        recalcula_bonificaciones(j);
        // 96 gives 15 without decimals, 17 with them.
        EXPECT_EQ(j.pj.caracteristicas.bonif_normal[Empatia], decimales ? 17 : 15);
        EXPECT_EQ(j.pj.habilidades_fijas[3].bonif_caracteristica, j.pj.caracteristicas.bonif_total[Empatia]);
        EXPECT_EQ(j.pj.pp_nivel, pp_por_nivel(j.pj, j.opciones));
        // Development points aren't derived, so the recalculation must leave them as loaded.
        EXPECT_EQ(j.pj.puntos_desarrollo, pj.puntos_desarrollo);
    }
}

TEST(FicheroPersonaje, CadenasConLongitudExcesivaSeCortan) {
    std::string reg = codifica_personaje(personaje_completo());
    // Lengths above the field's maximum: the name reads 30 characters, the last note 120 (not
    // the fixed line after it), a fixed line's abbreviation 2 (not its first bonus byte).
    reg[0x2D1] = '\xC8';
    reg.replace(0x2D2, 30, std::string(30, 'z'));
    reg[0x30F + 121 * 11] = '\xFF';
    // One more than the two letters allowed. Without a cut, the low byte of the first bonus (1001,
    // so E9) would be read as a third letter.
    reg[0x8BB + 26] = '\x03';
    std::string hab = codifica_habilidades(personaje_completo().lista_habilidades);
    hab[2] = '\x3D'; // 61 for a name of at most 60
    // lee_par works on bytes; the two names only identify the files in an error message, so
    // nothing has to exist on disc.
    const Resultado_carga r = lee_par(reg, hab, "x.psj", "x.hab");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.personaje->nombre_personaje.str(), std::string(30, 'z'));
    EXPECT_EQ(r.personaje->notas_historial[12].str(), std::string(119, 'x') + "é");
    EXPECT_EQ(r.personaje->habilidades_fijas[1].caracteristica.str(), "XX");
    EXPECT_EQ(r.personaje->lista_habilidades[0].nombre.longitud(), 60);
}

// The outer edges of what the loader takes. Each row must load and come back equal to the
// character that was encoded, so a value that gets adjusted on the way fails as well.
TEST(FicheroPersonaje, ParesAceptadosEnLosBordes) {
    const Personaje base = personaje_completo();
    struct Caso {
        const char* que;
        // Edits the character before it is encoded, and the result is expected back. cambia_bytes
        // edits the encoded bytes instead and must not alter the character read. A null function
        // means no such change.
        std::function<void(Personaje&)> cambia;
        std::function<void(std::string&, std::string&)> cambia_bytes;
    } casos[] = {
        {"record longer than 2561: the rest is ignored", nullptr,
         [](std::string& r, std::string&) { r += std::string(100, '\x7F'); }},
        {"empty skill file", [](Personaje& p) { p.lista_habilidades.clear(); }, nullptr},
        {"lowest indexes",
         [](Personaje& p) {
             p.raza = 0;
             p.profesion = 0;
             p.reino = 0;
             p.tipo_armadura = 1;
             p.mano = -1;
             p.listas_base.fill(0);
             p.listas_archimago.fill(0);
             p.primera_lista = 0;
             p.segunda_lista = 0;
             p.habilidades_especiales[2] = {77, 1};
             p.habilidades_especiales[1] = {22, 1};
             // Cuts the list to one node before lowering its kind to 1, so the links between kinds
             // 43 to 46 and between 25 and 26 play no part in this row.
             p.lista_habilidades = {p.lista_habilidades[0]};
             p.lista_habilidades[0].id = 1;
             p.lista_habilidades[0].tipo_arma = 0;
         },
         nullptr},
        {"values that are no index load as stored",
         [](Personaje& p) {
             p.sexo = 200;
             p.apariencia = 0;
             p.nivel = -5;
             p.habilidades_especiales[5] = {21, 9}; // a realm datum is no index
             p.habilidades_especiales[6] = {0, 77};
             p.listas_conocidas[1] = 255;
             p.caracteristicas.temporal[1] = -32768;
             p.lista_habilidades[0].coste2 = 255;
         },
         nullptr},
        {"chains of the other martial art",
         [](Personaje& p) {
             // Kinds 47 to 50 form a chain of their own with the same rule as 43 to 46. The 47 at
             // the end shows that a chain may start again and needn't be completed.
             THabilidad h;
             for (int id : {47, 48, 49, 50, 47}) {
                 h.id = static_cast<std::int16_t>(id);
                 p.lista_habilidades.push_back(h);
             }
         },
         nullptr},
    };
    for (const auto& c : casos) {
        Personaje pj = base;
        if (c.cambia) c.cambia(pj);
        std::string reg = codifica_personaje(pj), hab = codifica_habilidades(pj.lista_habilidades);
        if (c.cambia_bytes) c.cambia_bytes(reg, hab);
        const Resultado_carga r = lee_par(reg, hab, "x.psj", "x.hab");
        ASSERT_TRUE(r.ok()) << c.que << ": " << r.error;
        EXPECT_EQ(*r.personaje, pj) << c.que;
    }
    // The single realms and the combined ones, whose digits go upwards; 21 is rejected in the next
    // test.
    for (int reino : {0, 1, 2, 3, 12, 13, 23, 123}) {
        Personaje pj = base;
        pj.reino = static_cast<std::int16_t>(reino);
        // An empty companion is valid, so the realm is the only thing that varies here.
        const Resultado_carga r = lee_par(codifica_personaje(pj), "", "x.psj", "x.hab");
        ASSERT_TRUE(r.ok()) << reino << ": " << r.error;
        EXPECT_EQ(r.personaje->reino, reino);
    }
}

// Starts from a pair known to load and damages one value per row, so an error can only come from
// that value. The expected text is a fragment, and the path in quotes shows which of the two files
// gets the blame.
TEST(FicheroPersonaje, ParesRechazadosUnaFaltaPorFila) {
    Carpeta_temporal dir;
    const fs::path psj = dir.ruta / "pj.psj", hab = dir.ruta / "pj.hab";
    using Bytes = std::function<void(std::string&, std::string&)>;
    // Each row breaks one thing of a good pair; the message names the file at fault.
    auto reg = [](std::size_t o, std::string v) {
        return Bytes([=](std::string& r, std::string&) { r.replace(o, v.size(), v); });
    };
    // Counts nodes from 0, while the messages count from 1: turning node 2 from kind 43 into 51
    // takes away what node 3, of kind 44, has to follow, and the message speaks of "habilidad 4".
    auto nodo = [](std::size_t p, std::size_t o, std::string v) {
        return Bytes([=](std::string&, std::string& h) { h.replace(82 * p + o, v.size(), v); });
    };
    auto i16 = [](int v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    };
    struct Caso {
        const char* que;
        Bytes cambia;
        bool culpa_hab;   // the companion is at fault, else the character file
        const char* dice; // part of the fault
    } casos[] = {
        {"short record", [](std::string& r, std::string&) { r.resize(2560); }, false, "2560 bytes"},
        {"empty record", [](std::string& r, std::string&) { r.clear(); }, false, "0 bytes"},
        {"companion not a multiple of 82", [](std::string&, std::string& h) { h.pop_back(); }, true,
         "múltiplo de 82"},
        {"companion of one byte", [](std::string&, std::string& h) { h = "x"; }, true, "múltiplo de 82"},
        {"race 32", reg(0x16C, i16(32)), false, "raza 32"},
        {"race -1", reg(0x16C, i16(-1)), false, "raza -1"},
        {"profession 28", reg(0x16E, i16(28)), false, "profesión 28"},
        {"profession -1", reg(0x16E, i16(-1)), false, "profesión -1"},
        {"realm 4", reg(0x088, i16(4)), false, "reino 4"},
        {"realm 21", reg(0x088, i16(21)), false, "reino 21"},
        {"realm -1", reg(0x088, i16(-1)), false, "reino -1"},
        {"armour type 0", reg(0x2C9, i16(0)), false, "tipo de armadura 0"},
        {"armour type 21", reg(0x2C9, i16(21)), false, "tipo de armadura 21"},
        {"hand -2", reg(0x9F3, i16(-2)), false, "mano -2"},
        {"hand 3", reg(0x9F3, i16(3)), false, "mano 3"},
        {"base list 4 is 191", reg(0x148 + 3, "\xBF"), false, "lista base 4: 191"},
        {"archmage list 1 is 255", reg(0x14C, "\xFF"), false, "lista de archimago 1: 255"},
        {"archmage list 6 is 191", reg(0x14C + 5, "\xBF"), false, "lista de archimago 6: 191"},
        {"first list 191", reg(0x9F5, "\xBF"), false, "primera lista 191"},
        {"second list 200", reg(0x9F6, "\xC8"), false, "segunda lista 200"},
        {"ability 22 without its list", reg(0x152 + 1, std::string(1, '\0')), false,
         "especial 1 (código 22): 0"},
        {"ability 22 with list 191", reg(0x152 + 1, "\xBF"), false, "especial 1 (código 22): 191"},
        {"ability 77 with characteristic 11", reg(0x152 + 3, "\x0B"), false, "(código 77): 11"},
        {"ability 127 with characteristic 0", reg(0x152 + 5, std::string(1, '\0')), false, "(código 127): 0"},
        {"an ability becoming 77 with datum 250", reg(0x152 + 10, "\x4D"), false, "(código 77): 250"},
        {"power points beyond the files' range", reg(0x15E, "\xFF"), false, "puntos de poder"},
        {"development points beyond the files' range", reg(0x166, "\xA0"), false, "puntos de desarrollo"},
        {"skill kind 0", nodo(0, 0, i16(0)), true, "habilidad 1 es de tipo 0"},
        {"skill kind 238", nodo(8, 0, i16(238)), true, "habilidad 9 es de tipo 238"},
        {"skill kind -1", nodo(1, 0, i16(-1)), true, "habilidad 2 es de tipo -1"},
        {"weapon category 7", nodo(1, 63, "\x07"), true, "categoría de arma 7"},
        {"degree 2 without degree 1", nodo(2, 0, i16(51)), true,
         "habilidad 4 (tipo 44) no sigue a una de tipo 43"},
        {"degree 4 after degree 1", nodo(4, 0, i16(43)), true,
         "habilidad 6 (tipo 46) no sigue a una de tipo 45"},
        {"degree 2 at the head", nodo(0, 0, i16(48)), true,
         "habilidad 1 (tipo 48) no sigue a una de tipo 47"},
        {"second list apart from the first", nodo(6, 0, i16(1)), true,
         "habilidad 8 (tipo 26) no sigue a una de tipo 25"},
        {"second list at the head", nodo(0, 0, i16(26)), true,
         "habilidad 1 (tipo 26) no sigue a una de tipo 25"},
    };
    const Personaje pj = personaje_completo();
    const std::string buen_reg = codifica_personaje(pj),
                      buen_hab = codifica_habilidades(pj.lista_habilidades);
    for (const auto& c : casos) {
        // Fresh copies per row, so damage doesn't add up.
        std::string r = buen_reg, h = buen_hab;
        c.cambia(r, h);
        // Both files are written again each time, since the previous row may have spoilt either
        // one.
        escribe(psj, r);
        escribe(hab, h);
        const Resultado_carga res = carga_personaje(psj);
        EXPECT_FALSE(res.ok()) << c.que;
        // A rejected pair must not hand over a partly filled character along with the error.
        EXPECT_FALSE(res.personaje.has_value()) << c.que;
        const std::string culpable = "\"" + (c.culpa_hab ? hab : psj).string() + "\"";
        EXPECT_NE(res.error.find(culpable), std::string::npos) << c.que << ": " << res.error;
        EXPECT_NE(res.error.find(c.dice), std::string::npos) << c.que << ": " << res.error;
        // The same verdict from the bytes alone.
        EXPECT_EQ(lee_par(r, h, psj.string(), hab.string()).error, res.error) << c.que;
    }

    // Missing files are named too.
    escribe(psj, buen_reg);
    // The character file is good, so the only fault left is the absent companion, and the message
    // must name that one.
    fs::remove(hab);
    Resultado_carga res = carga_personaje(psj);
    EXPECT_FALSE(res.ok());
    EXPECT_EQ(res.error, "No se puede leer el fichero \"" + hab.string() + "\": no existe.");
    res = carga_personaje(dir.ruta / "otro.psj");
    EXPECT_FALSE(res.ok());
    EXPECT_EQ(res.error,
              "No se puede leer el fichero \"" + (dir.ruta / "otro.psj").string() + "\": no existe.");
    // A folder exists but can't be read as a file, and it gets a message of its own instead of "no
    // existe".
    res = carga_personaje(dir.ruta);
    EXPECT_FALSE(res.ok());
    EXPECT_NE(res.error.find("es una carpeta"), std::string::npos) << res.error;
}

// The name is cut to eight characters first and loses its blanks afterwards: "A B C D E F G H"
// becomes "A B C D " and then "ABCD". Characters that Windows forbids turn into "_", and trailing
// dots go. Device names such as CON get a "_" before any extension, while "Console" is left alone.
// If nothing remains, "personaje" is used.
TEST(FicheroPersonaje, NombresPorDefecto) {
    struct Caso {
        const char* nombre;
        const char* fichero;
    } casos[] = {
        {"Ana Lu", "AnaLu.psj"},
        {"Bartolomeo", "Bartolom.psj"},
        {"A B C D E F G H", "ABCD.psj"}, // blanks count as positions
        {"Mª José Núñez", "MªJosé.psj"}, // characters, not bytes
        {"", "personaje.psj"},
        {"        ", "personaje.psj"},
        {"CON", "CON_.psj"},
        {"lpt1", "lpt1_.psj"},
        {"Nul.Nul", "Nul_.Nul.psj"},
        {"COM¹", "COM¹_.psj"},
        {"Console", "Console.psj"},
        {"COMA", "COMA.psj"},
        {"a/b\\c:d", "a_b_c_d.psj"},
        {"<>\"|?*", "______.psj"},
        {"x\ty", "x_y.psj"},
        {"..", "personaje.psj"},
        {"Ana.", "Ana.psj"},
        {".Ana", ".Ana.psj"},
    };
    for (const auto& c : casos) EXPECT_EQ(nombre_fichero_por_defecto(c.nombre), c.fichero) << c.nombre;
}

// Only a final ".psj", in upper or lower case, is replaced. Any other name gets ".hab" added, so
// "ana.txt" keeps its own extension. Dots or ".psj" in a folder name have no effect.
TEST(FicheroPersonaje, NombresDelFicheroDeHabilidades) {
    struct Caso {
        const char* fichero;
        const char* companero;
    } casos[] = {
        {"/pj/ana.psj", "/pj/ana.hab"},
        {"/pj/ANA.PSJ", "/pj/ANA.hab"},
        {"/pj/Ana.Psj", "/pj/Ana.hab"},
        {"/pj/.psj", "/pj/.hab"},
        {"/pj/ana", "/pj/ana.hab"},
        {"/pj/ana.txt", "/pj/ana.txt.hab"},
        {"/pj/psj", "/pj/psj.hab"},
        {"/pj/v1.2/ana", "/pj/v1.2/ana.hab"},
        {"/pj/viejo.psj/ana", "/pj/viejo.psj/ana.hab"},
        {"ana.psj", "ana.hab"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(nombre_fichero_habilidades(c.fichero), fs::path(c.companero)) << c.fichero;
}

// A save writes temporary files first and renames them at the end. The test records the steps of
// one good save, then makes each step before the first rename fail and checks that the old pair is
// still there byte for byte.
TEST(FicheroPersonaje, GrabacionFallidaDejaElParAnterior) {
    Carpeta_temporal dir;
    const fs::path psj = dir.ruta / "pj.psj", hab = dir.ruta / "pj.hab";
    Personaje viejo = personaje_completo();
    Personaje nuevo = viejo;
    nuevo.nombre_personaje = "Otro";
    // With one skill fewer, old and new companion differ too, so a mixed pair would be noticed.
    nuevo.lista_habilidades.pop_back();

    // The steps of a save over an old pair, as the seam sees them.
    guarda_personaje(viejo, psj);
    std::vector<Paso_disco> pasos;
    // The hook sees each disc step. Returning 0 lets it go ahead, so this save succeeds while its
    // steps are recorded.
    prueba_pasos([&](const Paso_disco& p) {
        pasos.push_back(p);
        return 0;
    });
    guarda_personaje(viejo, psj);
    // Must be cleared before the failure runs, which would otherwise go on adding to `pasos`.
    prueba_pasos(nullptr);
    std::size_t primer_renombrado = 0;
    while (primer_renombrado < pasos.size() && pasos[primer_renombrado].tipo != Tipo_paso::renombrado)
        ++primer_renombrado;
    // Without a rename in the record the loops below would have no proper end.
    ASSERT_LT(primer_renombrado, pasos.size());
    const std::string reg_viejo = lee(psj), hab_viejo = lee(hab);

    // Each step before the commit fails in turn: the old pair stays, nothing else is left, and
    // the message names the file the step was for.
    for (std::size_t n = 1; n <= primer_renombrado; ++n) {
        prueba_falla_escritura(static_cast<int>(n));
        try {
            guarda_personaje(nuevo, psj);
            ADD_FAILURE() << "step " << n << " did not fail";
        } catch (const std::runtime_error& e) {
            // The step shows the temporary file, but the user has to read the final name, so the
            // expected message is built from the target paths.
            const bool del_companero = pasos[n - 1].fichero.filename().string().ends_with(".hab.tmp");
            EXPECT_EQ(std::string(e.what()), "No se ha podido grabar el fichero \"" +
                                                 (del_companero ? hab : psj).string() +
                                                 "\": error de entrada/salida.")
                << "step " << n;
        }
        // Switched off before the files are compared, so the failure can't reach later saves.
        prueba_falla_escritura(0);
        EXPECT_EQ(lee(psj), reg_viejo) << "step " << n;
        EXPECT_EQ(lee(hab), hab_viejo) << "step " << n;
        EXPECT_EQ(dir.contenido(), (std::set<std::string>{"pj.psj", "pj.hab"})) << "step " << n;
    }

    // Without an old companion a failure leaves none behind either.
    const fs::path solo = dir.ruta / "solo.psj";
    // Not a valid record, which shows that saving doesn't depend on what the old file holds.
    escribe(solo, "antiguo");
    for (std::size_t n = 1; n <= primer_renombrado; ++n) {
        prueba_falla_escritura(static_cast<int>(n));
        EXPECT_THROW(guarda_personaje(nuevo, solo), std::runtime_error) << "step " << n;
        prueba_falla_escritura(0);
        EXPECT_EQ(lee(solo), "antiguo") << "step " << n;
        EXPECT_FALSE(fs::exists(dir.ruta / "solo.hab")) << "step " << n;
        // The pair from the first half plus solo.psj; a temporary file left behind would make
        // four.
        EXPECT_EQ(dir.contenido().size(), 3u) << "step " << n;
    }

    // With the hook off the new pair replaces the old one.
    guarda_personaje(nuevo, psj);
    EXPECT_EQ(lee(psj), codifica_personaje(nuevo));
    EXPECT_EQ(lee(hab), codifica_habilidades(nuevo.lista_habilidades));
    EXPECT_EQ(dir.contenido(), (std::set<std::string>{"pj.psj", "pj.hab", "solo.psj"}));
}

// Saves that can't succeed must leave the folder as it was, and the message must name the file at
// fault. The checks on the contents come before the disc is touched: the folder is still empty
// after a refused amount and after a list that is too long.
TEST(FicheroPersonaje, GrabacionImposibleNombraElFichero) {
    Carpeta_temporal dir;
    const fs::path ruta = dir.ruta / "no-existe" / "pj.psj";
    try {
        guarda_personaje(personaje_completo(), ruta);
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "No se ha podido grabar el fichero \"" + ruta.string() + "\": no existe.");
    }
    // A point value the file cannot hold: nothing is written.
    Personaje pj = personaje_completo();
    pj.puntos_desarrollo = Puntos::de_centesimas(limite_centesimas_real6);
    EXPECT_THROW(guarda_personaje(pj, dir.ruta / "pj.psj"), std::runtime_error);
    EXPECT_TRUE(dir.contenido().empty());
    // More skills than a companion may hold when it is read: refused, nothing written; the bound
    // itself saves and loads back.
    pj = personaje_completo();
    // One more than allowed. The repeated node is of kind 51, which has no rule about what it must
    // follow, so the number of skills is the only thing wrong.
    pj.lista_habilidades.assign(maximo_habilidades_fichero + 1, pj.lista_habilidades[0]);
    try {
        guarda_personaje(pj, dir.ruta / "pj.psj");
        ADD_FAILURE() << "saved a companion that cannot be loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "No se ha podido grabar el fichero \"" +
                                             (dir.ruta / "pj.hab").string() +
                                             "\": son 10001 habilidades y caben 10000.");
    }
    EXPECT_TRUE(dir.contenido().empty());
    // Back to the limit of 10000, which must both save and load, so writer and reader agree on the
    // bound.
    pj.lista_habilidades.pop_back();
    guarda_personaje(pj, dir.ruta / "pj.psj");
    const Resultado_carga r = carga_personaje(dir.ruta / "pj.psj");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(*r.personaje, pj);
}

// A length byte above its field's maximum, in each string field in turn and in all at once: each
// string comes back cut at its own field's length and every other field as stored.
TEST(FicheroPersonaje, LongitudExcesivaNoTomaBytesDelCampoSiguiente) {
    struct Campo {
        std::string que;
        bool en_habilidades; // the string sits in the skill file
        std::size_t offset;  // of its length byte
        std::size_t maximo;
        // Puts the expected text into the matching field of a character, so that the whole
        // character can be compared and not just the string.
        std::function<void(Personaje&, const std::string&)> pon;
    };
    std::vector<Campo> campos;
    for (int k = 1; k <= 11; ++k)
        campos.push_back({"idioma " + std::to_string(k), false, 0x174 + 31 * static_cast<std::size_t>(k - 1),
                          30, [k](Personaje& p, const std::string& s) { p.idiomas[k] = s; }});
    campos.push_back(
        {"nombre", false, 0x2D1, 30, [](Personaje& p, const std::string& s) { p.nombre_personaje = s; }});
    campos.push_back(
        {"jugador", false, 0x2F0, 30, [](Personaje& p, const std::string& s) { p.jugador = s; }});
    for (int k = 1; k <= 12; ++k)
        campos.push_back({"nota " + std::to_string(k), false, 0x30F + 121 * static_cast<std::size_t>(k - 1),
                          120, [k](Personaje& p, const std::string& s) { p.notas_historial[k] = s; }});
    for (int k = 1; k <= 8; ++k) {
        // The name and the two-letter abbreviation of a fixed line are separate fields with their
        // own length bytes, 26 bytes apart.
        const std::size_t o = 0x8BB + 39 * (k - 1);
        campos.push_back({"línea fija " + std::to_string(k), false, o, 25,
                          [k](Personaje& p, const std::string& s) { p.habilidades_fijas[k].nombre = s; }});
        campos.push_back(
            {"característica de la línea fija " + std::to_string(k), false, o + 26, 2,
             [k](Personaje& p, const std::string& s) { p.habilidades_fijas[k].caracteristica = s; }});
    }
    for (std::size_t n = 0; n < personaje_completo().lista_habilidades.size(); ++n)
        campos.push_back({"habilidad " + std::to_string(n + 1), true, 82 * n + 2, 60,
                          [n](Personaje& p, const std::string& s) { p.lista_habilidades[n].nombre = s; }});

    // The field's own bytes, in full: an N with tilde, then letters.
    auto bytes_de = [](std::size_t maximo) {
        std::string b = "\xD1";
        for (std::size_t i = 1; i < maximo; ++i) b += static_cast<char>('a' + i % 26);
        return b;
    };
    // The same text in UTF-8: the single byte D1 is exchanged for the two bytes of "Ñ", and the
    // letters are the same in both encodings.
    auto texto_de = [&](std::size_t maximo) { return "Ñ" + bytes_de(maximo).substr(1); };
    // Claims a length beyond the field but writes only inside it, so the neighbours keep their
    // good bytes. A reader that trusted the length would take them in: with 31 for the first
    // language it would swallow the length byte of the second.
    auto llena = [&](const Campo& c, std::string& reg, std::string& hab, int longitud) {
        std::string& b = c.en_habilidades ? hab : reg;
        b[c.offset] = static_cast<char>(longitud);
        b.replace(c.offset + 1, c.maximo, bytes_de(c.maximo));
    };

    const Personaje base = personaje_completo();
    for (const Campo& c : campos)
        for (int longitud : {static_cast<int>(c.maximo) + 1, 255}) {
            SCOPED_TRACE(c.que + ", longitud " + std::to_string(longitud));
            std::string reg = codifica_personaje(base), hab = codifica_habilidades(base.lista_habilidades);
            llena(c, reg, hab, longitud);
            Personaje esperado = base;
            c.pon(esperado, texto_de(c.maximo));
            const Resultado_carga r = lee_par(reg, hab, "x.psj", "x.hab");
            ASSERT_TRUE(r.ok()) << r.error;
            EXPECT_EQ(*r.personaje, esperado);
        }

    // Now all the fields together. They don't overlap, so one buffer can be filled step by step,
    // and the expected character collects the same changes.
    std::string reg = codifica_personaje(base), hab = codifica_habilidades(base.lista_habilidades);
    Personaje esperado = base;
    for (const Campo& c : campos) {
        llena(c, reg, hab, 255);
        c.pon(esperado, texto_de(c.maximo));
    }
    const Resultado_carga r = lee_par(reg, hab, "x.psj", "x.hab");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(*r.personaje, esperado);
}
