#include "core/fichero_personaje.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "core/ficheros.h"
#include "core/texto.h"

namespace talix {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// 6-byte reals

namespace {

using u128 = unsigned __int128;

constexpr std::uint64_t bit_implicito = std::uint64_t{1} << 39;

int bits(u128 v) {
    int n = 0;
    while (v != 0) {
        v >>= 1;
        ++n;
    }
    return n;
}

// a >= d * 2^e, for a, d below 2^64 and |e| <= 64.
bool al_menos(u128 a, u128 d, int e) {
    return e >= 0 ? a >= (d << e) : (a << -e) >= d;
}

} // namespace

Real6 real6_de_fraccion(std::int64_t num, std::int64_t den) {
    if (den <= 0) throw std::range_error("denominador no positivo");
    Real6 r{};
    if (num == 0) return r;
    const bool negativo = num < 0;
    // Magnitude without overflowing on the most negative value.
    const u128 a = negativo ? static_cast<u128>(-(num + 1)) + 1 : static_cast<u128>(num);
    const u128 d = static_cast<u128>(den);

    // e = floor(log2(a / d)).
    int e = bits(a) - bits(d);
    if (!al_menos(a, d, e)) --e;

    // Mantissa with its implicit bit: a / d * 2^(39 - e), rounded to nearest, ties to even.
    u128 n = a, m = d;
    if (39 - e >= 0)
        n <<= (39 - e);
    else
        m <<= (e - 39);
    u128 q = n / m, resto = n % m;
    if (2 * resto > m || (2 * resto == m && (q & 1) != 0)) ++q;
    if (q == (u128{1} << 40)) { // rounding reached the next power of two
        q >>= 1;
        ++e;
    }
    const int exponente = e + 129;
    if (exponente < 1 || exponente > 255) throw std::range_error("valor fuera del formato real");

    const std::uint64_t fraccion = static_cast<std::uint64_t>(q) - bit_implicito;
    r[0] = static_cast<std::uint8_t>(exponente);
    for (int i = 0; i < 4; ++i) r[1 + i] = static_cast<std::uint8_t>(fraccion >> (8 * i));
    r[5] = static_cast<std::uint8_t>(((fraccion >> 32) & 0x7F) | (negativo ? 0x80 : 0));
    return r;
}

Real6 real6_de_puntos(Puntos p) {
    const std::int64_t c = p.centesimas();
    if (c >= limite_centesimas_real6 || c <= -limite_centesimas_real6)
        throw std::range_error("valor de puntos fuera de rango: " + p.texto());
    return real6_de_fraccion(c, 100);
}

std::optional<Puntos> puntos_de_real6(const Real6& r) {
    if (r[0] == 0) return Puntos{};
    const int e = r[0] - 129;
    // 2^30 is past the limit already; this also keeps the arithmetic below within 64 bits.
    if (e >= 30) return std::nullopt;
    std::uint64_t fraccion = 0;
    for (int i = 0; i < 4; ++i) fraccion |= std::uint64_t{r[1 + i]} << (8 * i);
    fraccion |= std::uint64_t{r[5] & 0x7Fu} << 32;
    const std::int64_t mantisa = static_cast<std::int64_t>(bit_implicito | fraccion);
    // Hundredths: 100 * mantissa / 2^(39 - e), with 39 - e >= 10.
    const int desplazamiento = 39 - e;
    std::int64_t c = 0;
    if (desplazamiento <= 62) c = redondeo_par(100 * mantisa, std::int64_t{1} << desplazamiento);
    if (c >= limite_centesimas_real6) return std::nullopt;
    return Puntos::de_centesimas((r[5] & 0x80) != 0 ? -c : c);
}

// ---------------------------------------------------------------------------------------------
// Record layouts

namespace {

// Character record.
constexpr std::size_t o_caracteristicas = 0x000; // six arrays of ten Integers
constexpr std::size_t o_tiradas_pv = 0x078;
constexpr std::size_t o_coste_armas = 0x07C;
constexpr std::size_t o_reino = 0x088;
constexpr std::size_t o_listas_conocidas = 0x08A;
constexpr std::size_t o_listas_base = 0x148;
constexpr std::size_t o_listas_archimago = 0x14C;
constexpr std::size_t o_habilidades_especiales = 0x152;
constexpr std::size_t o_pp_nivel = 0x15E;
constexpr std::size_t o_puntos_vida_desarrollo = 0x164;
constexpr std::size_t o_puntos_desarrollo = 0x166;
constexpr std::size_t o_raza = 0x16C;
constexpr std::size_t o_profesion = 0x16E;
constexpr std::size_t o_nivel = 0x170;
constexpr std::size_t o_sexo = 0x172;
constexpr std::size_t o_apariencia = 0x173;
constexpr std::size_t o_idiomas = 0x174; // eleven strings of 30
constexpr std::size_t o_tipo_armadura = 0x2C9;
constexpr std::size_t o_penalizacion_armadura = 0x2CB;
constexpr std::size_t o_altura = 0x2CD;
constexpr std::size_t o_peso = 0x2CF;
constexpr std::size_t o_nombre_personaje = 0x2D1;
constexpr std::size_t o_jugador = 0x2F0;
constexpr std::size_t o_notas_historial = 0x30F;   // twelve strings of 120
constexpr std::size_t o_habilidades_fijas = 0x8BB; // eight lines of 39 bytes
constexpr std::size_t o_mano = 0x9F3;
constexpr std::size_t o_primera_lista = 0x9F5;
constexpr std::size_t o_segunda_lista = 0x9F6;
constexpr std::size_t o_rangos_armadura = 0x9F7;
static_assert(o_rangos_armadura + 10 == tamano_registro_personaje);

constexpr std::size_t paso_idioma = 31;
constexpr std::size_t paso_nota = 121;
constexpr std::size_t paso_fija = 39;
static_assert(o_idiomas + 11 * paso_idioma == o_tipo_armadura);
static_assert(o_notas_historial + 12 * paso_nota == o_habilidades_fijas);
static_assert(o_habilidades_fijas + 8 * paso_fija == o_mano);

// Inside a fixed line.
constexpr std::size_t f_nombre = 0;
constexpr std::size_t f_caracteristica = 26;
constexpr std::size_t f_bonif_caracteristica = 29;
constexpr std::size_t f_bonif_profesion = 31;
constexpr std::size_t f_bonif_objeto = 33;
constexpr std::size_t f_bonif_especial1 = 35;
constexpr std::size_t f_bonif_especial2 = 37;

// Skill record.
constexpr std::size_t h_id = 0;
constexpr std::size_t h_nombre = 2;
constexpr std::size_t h_tipo_arma = 63;
constexpr std::size_t h_coste1 = 64;
constexpr std::size_t h_coste2 = 65;
constexpr std::size_t h_rangos = 66;
constexpr std::size_t h_rangos_nuevos = 67;
constexpr std::size_t h_bonif_objeto = 68;
constexpr std::size_t h_bonif_especial1 = 70;
constexpr std::size_t h_bonif_especial2 = 72;
// 74..81: the two links, zeros in the file and ignored when read.

// Writing into a zeroed buffer.
void pon_byte(std::string& b, std::size_t o, std::uint8_t v) {
    b[o] = static_cast<char>(v);
}
void pon_entero(std::string& b, std::size_t o, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    b[o] = static_cast<char>(u & 0xFF);
    b[o + 1] = static_cast<char>(u >> 8);
}
void pon_cadena(std::string& b, std::size_t o, std::size_t maximo, const std::string& texto) {
    std::string bytes = a_cp1252(texto);
    if (bytes.size() > maximo) bytes.resize(maximo);
    b[o] = static_cast<char>(bytes.size());
    b.replace(o + 1, bytes.size(), bytes);
}
void pon_real(std::string& b, std::size_t o, Puntos p) {
    const Real6 r = real6_de_puntos(p);
    for (std::size_t i = 0; i < r.size(); ++i) b[o + i] = static_cast<char>(r[i]);
}

// Reading from a buffer known to be long enough.
std::uint8_t byte_en(std::string_view b, std::size_t o) {
    return static_cast<std::uint8_t>(b[o]);
}
std::int16_t entero_en(std::string_view b, std::size_t o) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(byte_en(b, o) | (byte_en(b, o + 1) << 8)));
}
// A length above the field's maximum is cut to the maximum.
std::string cadena_en(std::string_view b, std::size_t o, std::size_t maximo) {
    const std::size_t n = std::min<std::size_t>(byte_en(b, o), maximo);
    return de_cp1252(b.substr(o + 1, n));
}
Real6 real_en(std::string_view b, std::size_t o) {
    Real6 r{};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = byte_en(b, o + i);
    return r;
}

// The six arrays of the characteristic block, in file order.
constexpr Fila_crc Caracteristicas::*filas_crc[6] = {
    &Caracteristicas::temporal,   &Caracteristicas::potencial,      &Caracteristicas::bonif_normal,
    &Caracteristicas::bonif_raza, &Caracteristicas::bonif_especial, &Caracteristicas::bonif_total,
};

} // namespace

std::string codifica_personaje(const Personaje& pj) {
    std::string b(tamano_registro_personaje, '\0');
    for (int a = 0; a < 6; ++a)
        for (int i = 1; i <= 10; ++i)
            pon_entero(b, o_caracteristicas + 20 * a + 2 * (i - 1), (pj.caracteristicas.*filas_crc[a])[i]);
    pon_entero(b, o_tiradas_pv, pj.tiradas_pv[1]);
    pon_entero(b, o_tiradas_pv + 2, pj.tiradas_pv[2]);
    for (int k = 1; k <= 6; ++k) {
        pon_byte(b, o_coste_armas + 2 * (k - 1), pj.coste_armas[k].coste1);
        pon_byte(b, o_coste_armas + 2 * (k - 1) + 1, pj.coste_armas[k].coste2);
    }
    pon_entero(b, o_reino, pj.reino);
    for (int n = 1; n <= 190; ++n) pon_byte(b, o_listas_conocidas + (n - 1), pj.listas_conocidas[n]);
    for (int k = 1; k <= 4; ++k) pon_byte(b, o_listas_base + (k - 1), pj.listas_base[k]);
    for (int k = 1; k <= 6; ++k) pon_byte(b, o_listas_archimago + (k - 1), pj.listas_archimago[k]);
    for (int k = 1; k <= 6; ++k) {
        pon_byte(b, o_habilidades_especiales + 2 * (k - 1), pj.habilidades_especiales[k].codigo);
        pon_byte(b, o_habilidades_especiales + 2 * (k - 1) + 1, pj.habilidades_especiales[k].dato);
    }
    try {
        pon_real(b, o_pp_nivel, pj.pp_nivel);
    } catch (const std::range_error&) {
        throw std::runtime_error("puntos de poder por nivel fuera de rango (" + pj.pp_nivel.texto() + ")");
    }
    pon_entero(b, o_puntos_vida_desarrollo, pj.puntos_vida_desarrollo);
    try {
        pon_real(b, o_puntos_desarrollo, pj.puntos_desarrollo);
    } catch (const std::range_error&) {
        throw std::runtime_error("puntos de desarrollo fuera de rango (" + pj.puntos_desarrollo.texto() +
                                 ")");
    }
    pon_entero(b, o_raza, pj.raza);
    pon_entero(b, o_profesion, pj.profesion);
    pon_entero(b, o_nivel, pj.nivel);
    pon_byte(b, o_sexo, pj.sexo);
    pon_byte(b, o_apariencia, pj.apariencia);
    for (int k = 1; k <= 11; ++k) pon_cadena(b, o_idiomas + paso_idioma * (k - 1), 30, pj.idiomas[k]);
    pon_entero(b, o_tipo_armadura, pj.tipo_armadura);
    pon_entero(b, o_penalizacion_armadura, pj.penalizacion_armadura);
    pon_entero(b, o_altura, pj.altura);
    pon_entero(b, o_peso, pj.peso);
    pon_cadena(b, o_nombre_personaje, 30, pj.nombre_personaje);
    pon_cadena(b, o_jugador, 30, pj.jugador);
    for (int k = 1; k <= 12; ++k)
        pon_cadena(b, o_notas_historial + paso_nota * (k - 1), 120, pj.notas_historial[k]);
    for (int k = 1; k <= 8; ++k) {
        const THabilidad_fija& f = pj.habilidades_fijas[k];
        const std::size_t o = o_habilidades_fijas + paso_fija * (k - 1);
        pon_cadena(b, o + f_nombre, 25, f.nombre);
        pon_cadena(b, o + f_caracteristica, 2, f.caracteristica);
        pon_entero(b, o + f_bonif_caracteristica, f.bonif_caracteristica);
        pon_entero(b, o + f_bonif_profesion, f.bonif_profesion);
        pon_entero(b, o + f_bonif_objeto, f.bonif_objeto);
        pon_entero(b, o + f_bonif_especial1, f.bonif_especial1);
        pon_entero(b, o + f_bonif_especial2, f.bonif_especial2);
    }
    pon_entero(b, o_mano, pj.mano);
    pon_byte(b, o_primera_lista, pj.primera_lista);
    pon_byte(b, o_segunda_lista, pj.segunda_lista);
    for (int g = 1; g <= 5; ++g) {
        pon_byte(b, o_rangos_armadura + 2 * (g - 1), pj.rangos_armadura[g].rangos);
        pon_byte(b, o_rangos_armadura + 2 * (g - 1) + 1, pj.rangos_armadura[g].rangos_nuevos);
    }
    return b;
}

std::string codifica_habilidades(const std::vector<THabilidad>& lista) {
    std::string b(tamano_registro_habilidad * lista.size(), '\0');
    std::size_t o = 0;
    for (const THabilidad& h : lista) {
        pon_entero(b, o + h_id, h.id);
        pon_cadena(b, o + h_nombre, 60, h.nombre);
        pon_byte(b, o + h_tipo_arma, h.tipo_arma);
        pon_byte(b, o + h_coste1, h.coste1);
        pon_byte(b, o + h_coste2, h.coste2);
        pon_byte(b, o + h_rangos, h.rangos);
        pon_byte(b, o + h_rangos_nuevos, h.rangos_nuevos);
        pon_entero(b, o + h_bonif_objeto, h.bonif_objeto);
        pon_entero(b, o + h_bonif_especial1, h.bonif_especial1);
        pon_entero(b, o + h_bonif_especial2, h.bonif_especial2);
        o += tamano_registro_habilidad;
    }
    return b;
}

// ---------------------------------------------------------------------------------------------
// Reading and checking a pair

namespace {

std::string entre_comillas(const std::string& nombre) {
    return "\"" + nombre + "\"";
}

std::string no_valido(const std::string& fichero, const std::string& falta) {
    return "El fichero " + entre_comillas(fichero) + " no es válido: " + falta + ".";
}

std::string fuera(const std::string& que, int valor, const std::string& rango) {
    return que + " " + std::to_string(valor) + " fuera de " + rango;
}

bool es_reino(int r) {
    for (int v : {0, 1, 2, 3, 12, 13, 23, 123})
        if (r == v) return true;
    return false;
}

bool es_lista(int n) {
    return n >= 0 && n <= 190;
}

// The first fault of the record's index values, or the empty text.
std::string falta_registro(const Personaje& pj) {
    if (pj.raza < 0 || pj.raza > 31) return fuera("raza", pj.raza, "0..31");
    if (pj.profesion < 0 || pj.profesion > 27) return fuera("profesión", pj.profesion, "0..27");
    if (!es_reino(pj.reino)) return fuera("reino", pj.reino, "0, 1, 2, 3, 12, 13, 23, 123");
    if (pj.tipo_armadura < 1 || pj.tipo_armadura > 20)
        return fuera("tipo de armadura", pj.tipo_armadura, "1..20");
    if (pj.mano < -1 || pj.mano > 2) return fuera("mano", pj.mano, "-1..2");
    for (int k = 1; k <= 4; ++k)
        if (!es_lista(pj.listas_base[k]))
            return fuera("lista base " + std::to_string(k) + ":", pj.listas_base[k], "0..190");
    for (int k = 1; k <= 6; ++k)
        if (!es_lista(pj.listas_archimago[k]))
            return fuera("lista de archimago " + std::to_string(k) + ":", pj.listas_archimago[k], "0..190");
    if (!es_lista(pj.primera_lista)) return fuera("primera lista", pj.primera_lista, "0..190");
    if (!es_lista(pj.segunda_lista)) return fuera("segunda lista", pj.segunda_lista, "0..190");
    for (int k = 1; k <= 6; ++k) {
        const Habilidad_especial& h = pj.habilidades_especiales[k];
        const auto que = [&] {
            return "dato de la habilidad especial " + std::to_string(k) + " (código " +
                   std::to_string(h.codigo) + "):";
        };
        // Codes 77 and 127 hold the characteristic of their +25, code 22 the list it teaches.
        if ((h.codigo == 77 || h.codigo == 127) && (h.dato < 1 || h.dato > 10))
            return fuera(que(), h.dato, "1..10");
        if (h.codigo == 22 && (h.dato < 1 || h.dato > 190)) return fuera(que(), h.dato, "1..190");
    }
    return {};
}

// The degree a martial-arts or second-list node must follow directly, or 0.
int anterior_obligado(int id) {
    if ((id >= 44 && id <= 46) || (id >= 48 && id <= 50)) return id - 1;
    if (id == 26) return 25;
    return 0;
}

std::string falta_habilidades(const std::vector<THabilidad>& lista) {
    for (std::size_t p = 0; p < lista.size(); ++p) {
        const THabilidad& h = lista[p];
        const auto que = [p] { return "la habilidad " + std::to_string(p + 1); };
        if (h.id < 1 || h.id > 237) return fuera(que() + " es de tipo", h.id, "1..237");
        if (h.tipo_arma > 6) return fuera(que() + " tiene la categoría de arma", h.tipo_arma, "0..6");
        const int antes = anterior_obligado(h.id);
        if (antes != 0 && (p == 0 || lista[p - 1].id != antes))
            return que() + " (tipo " + std::to_string(h.id) + ") no sigue a una de tipo " +
                   std::to_string(antes);
    }
    return {};
}

Personaje descodifica_personaje(std::string_view b, std::string& falta) {
    Personaje pj;
    for (int a = 0; a < 6; ++a)
        for (int i = 1; i <= 10; ++i)
            (pj.caracteristicas.*filas_crc[a])[i] = entero_en(b, o_caracteristicas + 20 * a + 2 * (i - 1));
    pj.tiradas_pv[1] = entero_en(b, o_tiradas_pv);
    pj.tiradas_pv[2] = entero_en(b, o_tiradas_pv + 2);
    for (int k = 1; k <= 6; ++k) {
        pj.coste_armas[k].coste1 = byte_en(b, o_coste_armas + 2 * (k - 1));
        pj.coste_armas[k].coste2 = byte_en(b, o_coste_armas + 2 * (k - 1) + 1);
    }
    pj.reino = entero_en(b, o_reino);
    for (int n = 1; n <= 190; ++n) pj.listas_conocidas[n] = byte_en(b, o_listas_conocidas + (n - 1));
    for (int k = 1; k <= 4; ++k) pj.listas_base[k] = byte_en(b, o_listas_base + (k - 1));
    for (int k = 1; k <= 6; ++k) pj.listas_archimago[k] = byte_en(b, o_listas_archimago + (k - 1));
    for (int k = 1; k <= 6; ++k) {
        pj.habilidades_especiales[k].codigo = byte_en(b, o_habilidades_especiales + 2 * (k - 1));
        pj.habilidades_especiales[k].dato = byte_en(b, o_habilidades_especiales + 2 * (k - 1) + 1);
    }
    if (auto p = puntos_de_real6(real_en(b, o_pp_nivel)))
        pj.pp_nivel = *p;
    else
        falta = "puntos de poder por nivel fuera de rango";
    pj.puntos_vida_desarrollo = entero_en(b, o_puntos_vida_desarrollo);
    if (auto p = puntos_de_real6(real_en(b, o_puntos_desarrollo)))
        pj.puntos_desarrollo = *p;
    else if (falta.empty())
        falta = "puntos de desarrollo fuera de rango";
    pj.raza = entero_en(b, o_raza);
    pj.profesion = entero_en(b, o_profesion);
    pj.nivel = entero_en(b, o_nivel);
    pj.sexo = byte_en(b, o_sexo);
    pj.apariencia = byte_en(b, o_apariencia);
    for (int k = 1; k <= 11; ++k) pj.idiomas[k] = cadena_en(b, o_idiomas + paso_idioma * (k - 1), 30);
    pj.tipo_armadura = entero_en(b, o_tipo_armadura);
    pj.penalizacion_armadura = entero_en(b, o_penalizacion_armadura);
    pj.altura = entero_en(b, o_altura);
    pj.peso = entero_en(b, o_peso);
    pj.nombre_personaje = cadena_en(b, o_nombre_personaje, 30);
    pj.jugador = cadena_en(b, o_jugador, 30);
    for (int k = 1; k <= 12; ++k)
        pj.notas_historial[k] = cadena_en(b, o_notas_historial + paso_nota * (k - 1), 120);
    for (int k = 1; k <= 8; ++k) {
        THabilidad_fija& f = pj.habilidades_fijas[k];
        const std::size_t o = o_habilidades_fijas + paso_fija * (k - 1);
        f.nombre = cadena_en(b, o + f_nombre, 25);
        f.caracteristica = cadena_en(b, o + f_caracteristica, 2);
        f.bonif_caracteristica = entero_en(b, o + f_bonif_caracteristica);
        f.bonif_profesion = entero_en(b, o + f_bonif_profesion);
        f.bonif_objeto = entero_en(b, o + f_bonif_objeto);
        f.bonif_especial1 = entero_en(b, o + f_bonif_especial1);
        f.bonif_especial2 = entero_en(b, o + f_bonif_especial2);
    }
    pj.mano = entero_en(b, o_mano);
    pj.primera_lista = byte_en(b, o_primera_lista);
    pj.segunda_lista = byte_en(b, o_segunda_lista);
    for (int g = 1; g <= 5; ++g) {
        pj.rangos_armadura[g].rangos = byte_en(b, o_rangos_armadura + 2 * (g - 1));
        pj.rangos_armadura[g].rangos_nuevos = byte_en(b, o_rangos_armadura + 2 * (g - 1) + 1);
    }
    if (falta.empty()) falta = falta_registro(pj);
    return pj;
}

std::vector<THabilidad> descodifica_habilidades(std::string_view b) {
    std::vector<THabilidad> lista(b.size() / tamano_registro_habilidad);
    std::size_t o = 0;
    for (THabilidad& h : lista) {
        h.id = entero_en(b, o + h_id);
        h.nombre = cadena_en(b, o + h_nombre, 60);
        h.tipo_arma = byte_en(b, o + h_tipo_arma);
        h.coste1 = byte_en(b, o + h_coste1);
        h.coste2 = byte_en(b, o + h_coste2);
        h.rangos = byte_en(b, o + h_rangos);
        h.rangos_nuevos = byte_en(b, o + h_rangos_nuevos);
        h.bonif_objeto = entero_en(b, o + h_bonif_objeto);
        h.bonif_especial1 = entero_en(b, o + h_bonif_especial1);
        h.bonif_especial2 = entero_en(b, o + h_bonif_especial2);
        o += tamano_registro_habilidad;
    }
    return lista;
}

Resultado_carga rechazo(std::string mensaje) {
    return {std::nullopt, std::move(mensaje)};
}

} // namespace

Resultado_carga lee_par(std::string_view registro, std::string_view habilidades,
                        const std::string& nombre_registro, const std::string& nombre_habilidades) {
    if (registro.size() < tamano_registro_personaje)
        return rechazo(no_valido(nombre_registro, "tiene " + std::to_string(registro.size()) +
                                                      " bytes y un personaje ocupa 2561"));
    if (habilidades.size() % tamano_registro_habilidad != 0)
        return rechazo(no_valido(nombre_habilidades, "tiene " + std::to_string(habilidades.size()) +
                                                         " bytes, que no son un múltiplo de 82"));
    std::string falta;
    Personaje pj = descodifica_personaje(registro.substr(0, tamano_registro_personaje), falta);
    if (!falta.empty()) return rechazo(no_valido(nombre_registro, falta));
    pj.lista_habilidades = descodifica_habilidades(habilidades);
    falta = falta_habilidades(pj.lista_habilidades);
    if (!falta.empty()) return rechazo(no_valido(nombre_habilidades, falta));
    return {std::move(pj), {}};
}

// ---------------------------------------------------------------------------------------------
// Names

namespace {

bool reservado_en_nombres(char32_t c) {
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) return true; // control characters
    for (char32_t r : std::u32string_view(U"<>:\"/\\|?*"))
        if (c == r) return true;
    return false;
}

char32_t mayuscula(char32_t c) {
    return (c >= U'a' && c <= U'z') ? c - U'a' + U'A' : c;
}

// CON, PRN, AUX, NUL, COM0..COM9, LPT0..LPT9 and COM/LPT with a superscript digit.
bool es_dispositivo(std::u32string_view s) {
    std::u32string m;
    for (char32_t c : s) m += mayuscula(c);
    if (m == U"CON" || m == U"PRN" || m == U"AUX" || m == U"NUL") return true;
    if (m.size() == 4 && (m.starts_with(U"COM") || m.starts_with(U"LPT"))) {
        const char32_t d = m[3];
        return (d >= U'0' && d <= U'9') || d == U'\u00B9' || d == U'\u00B2' || d == U'\u00B3';
    }
    return false;
}

bool termina_en_psj(const std::string& s) {
    if (s.size() < 4) return false;
    const std::string_view fin(s.data() + s.size() - 4, 4);
    const char* psj = ".psj";
    for (std::size_t i = 0; i < 4; ++i) {
        char c = fin[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != psj[i]) return false;
    }
    return true;
}

} // namespace

std::string nombre_fichero_por_defecto(std::string_view nombre_personaje) {
    const std::u32string todo = a_puntos_codigo(nombre_personaje);
    std::u32string base;
    for (std::size_t i = 0; i < todo.size() && i < 8; ++i)
        if (todo[i] != U' ') base += reservado_en_nombres(todo[i]) ? U'_' : todo[i];
    while (!base.empty() && (base.back() == U'.' || base.back() == U' ')) base.pop_back();
    if (base.empty()) return "personaje.psj";
    // A device name is reserved whatever follows its first dot.
    const std::size_t punto = std::min(base.find(U'.'), base.size());
    if (es_dispositivo(std::u32string_view(base).substr(0, punto))) base.insert(punto, 1, U'_');
    return de_puntos_codigo(base) + ".psj";
}

fs::path nombre_fichero_habilidades(const fs::path& fichero) {
    std::string nombre = fichero.filename().string();
    if (termina_en_psj(nombre))
        nombre.replace(nombre.size() - 3, 3, "hab");
    else
        nombre += ".hab";
    fs::path r = fichero;
    r.replace_filename(nombre);
    return r;
}

fs::path nombre_fichero_para_grabar(const fs::path& elegido) {
    const std::string nombre = elegido.filename().string();
    if (nombre.empty() || termina_en_psj(nombre)) return elegido;
    fs::path r = elegido;
    r.replace_filename(nombre + ".psj");
    return r;
}

// ---------------------------------------------------------------------------------------------
// Files on disk

namespace {

std::function<int(const Paso_disco&)> vigia_pasos;
int numero_paso = 0;

// A step on disk that failed: the system's error code and the file as the user knows it (the
// final name a temporary stands for).
struct Fallo_disco {
    int codigo;
    fs::path fichero;
};

// Counts a step and asks the seam about it: 0 lets it run, anything else is the error it meets.
int paso(Tipo_paso tipo, const fs::path& fichero) {
    ++numero_paso;
    return vigia_pasos ? vigia_pasos({numero_paso, tipo, fichero}) : 0;
}

// The files of one pair, all in the folder of its character file.
struct Par {
    fs::path carpeta;
    std::string base; // the character file's name
    fs::path psj, hab, registro;
};

constexpr std::string_view marca = "~talix-";
constexpr std::string_view fin_psj = ".psj.tmp";
constexpr std::string_view fin_hab = ".hab.tmp";
constexpr std::size_t largo_ficha = 8;

Par par_de(const fs::path& ruta) {
    Par p;
    p.carpeta = ruta.parent_path();
    if (p.carpeta.empty()) p.carpeta = ".";
    p.base = ruta.filename().string();
    p.psj = ruta;
    p.hab = nombre_fichero_habilidades(ruta);
    p.registro = nombre_registro_grabacion(ruta);
    return p;
}

std::string nombre_temporal(const Par& par, std::string_view ficha, std::string_view fin) {
    return par.base + std::string(marca) + std::string(ficha) + std::string(fin);
}

bool es_ficha(std::string_view s) {
    return s.size() == largo_ficha && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The token of one of the pair's temporaries ending in `fin`, or the empty text.
std::string_view ficha_de(const Par& par, std::string_view nombre, std::string_view fin) {
    const std::string prefijo = par.base + std::string(marca);
    if (nombre.size() != prefijo.size() + largo_ficha + fin.size() || !nombre.starts_with(prefijo) ||
        !nombre.ends_with(fin))
        return {};
    const std::string_view ficha = nombre.substr(prefijo.size(), largo_ficha);
    return es_ficha(ficha) ? ficha : std::string_view{};
}

bool es_temporal_del_par(const Par& par, std::string_view nombre) {
    return !ficha_de(par, nombre, fin_psj).empty() || !ficha_de(par, nombre, fin_hab).empty();
}

std::string nueva_ficha() {
    static std::mt19937 azar{std::random_device{}()};
    char t[largo_ficha + 1];
    std::snprintf(t, sizeof t, "%08x", static_cast<unsigned>(azar()));
    return t;
}

// The commit record: a signature, the temporary and final names of the character file and of the
// companion (each a 16-bit length and its bytes), and a 64-bit FNV-1a sum of all that before it.
// A record that is not exactly that, or whose sum differs, was torn while it was written.
constexpr std::string_view firma_registro = "talix grabacion 1\n";
constexpr std::size_t maximo_registro = 4096;

struct Registro_grabacion {
    std::string temporal_psj, psj, temporal_hab, hab;
};

std::uint64_t suma_fnv(std::string_view b) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : b) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

std::string codifica_registro(const Registro_grabacion& r) {
    std::string b(firma_registro);
    for (const std::string* s : {&r.temporal_psj, &r.psj, &r.temporal_hab, &r.hab}) {
        b += static_cast<char>(s->size() & 0xFF);
        b += static_cast<char>(s->size() >> 8);
        b += *s;
    }
    const std::uint64_t h = suma_fnv(b);
    for (int i = 0; i < 8; ++i) b += static_cast<char>((h >> (8 * i)) & 0xFF);
    return b;
}

std::optional<Registro_grabacion> descodifica_registro(std::string_view b) {
    if (!b.starts_with(firma_registro) || b.size() < firma_registro.size() + 8) return std::nullopt;
    const std::string_view cuerpo = b.substr(0, b.size() - 8);
    std::uint64_t h = 0;
    for (int i = 0; i < 8; ++i) h |= std::uint64_t{byte_en(b, cuerpo.size() + i)} << (8 * i);
    if (h != suma_fnv(cuerpo)) return std::nullopt;
    Registro_grabacion r;
    std::size_t o = firma_registro.size();
    for (std::string* s : {&r.temporal_psj, &r.psj, &r.temporal_hab, &r.hab}) {
        if (o + 2 > cuerpo.size()) return std::nullopt;
        const std::size_t n = byte_en(cuerpo, o) | (std::size_t{byte_en(cuerpo, o + 1)} << 8);
        o += 2;
        if (o + n > cuerpo.size()) return std::nullopt;
        *s = cuerpo.substr(o, n);
        o += n;
    }
    if (o != cuerpo.size()) return std::nullopt;
    return r;
}

// A record names this pair's files and nothing else, so that finishing it touches them alone.
bool es_del_par(const Registro_grabacion& r, const Par& par) {
    const std::string_view ficha = ficha_de(par, r.temporal_psj, fin_psj);
    return r.psj == par.base && r.hab == par.hab.filename().string() && !ficha.empty() &&
           ficha_de(par, r.temporal_hab, fin_hab) == ficha;
}

void escribe_todo(int fd, std::string_view bytes, const fs::path& como) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw Fallo_disco{n < 0 ? errno : EIO, como};
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// A file system that cannot sync answers EINVAL; what was written then stays as it is.
void sincroniza(int fd, const fs::path& fichero, const fs::path& como) {
    if (const int e = paso(Tipo_paso::sincronizacion, fichero)) throw Fallo_disco{e, como};
    if (::fsync(fd) != 0 && errno != EINVAL) throw Fallo_disco{errno, como};
}

// Makes the names in the folder durable. A folder that cannot be opened for reading (write and
// search permission only) cannot be synced and is left as it is.
void sincroniza_carpeta(const Par& par) {
    if (const int e = paso(Tipo_paso::sincronizacion, par.carpeta)) throw Fallo_disco{e, par.psj};
    const int fd = ::open(par.carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == EACCES) return;
        throw Fallo_disco{errno, par.psj};
    }
    const int r = ::fsync(fd);
    const int e = errno;
    ::close(fd);
    if (r != 0 && e != EINVAL) throw Fallo_disco{e, par.psj};
}

// What a save has created so far. Unless the save committed, it is removed again: the commit
// record first, and the temporaries only once it is gone, so that no whole record is ever left
// naming one temporary without the other.
struct Hechos {
    std::vector<fs::path> temporales, registro;
    bool confirmada = false;
    Hechos() = default;
    Hechos(const Hechos&) = delete;
    Hechos& operator=(const Hechos&) = delete;
    ~Hechos() {
        if (confirmada) return;
        for (const fs::path& p : registro)
            if (::unlink(p.c_str()) != 0 && errno != ENOENT) return;
        for (const fs::path& p : temporales) ::unlink(p.c_str());
    }
};

// Creates the file (it must not exist yet), writes the bytes and makes them durable; the file goes
// into `creados` as soon as it exists.
void escribe_fichero(const fs::path& fichero, std::string_view bytes, const fs::path& como,
                     std::vector<fs::path>& creados) {
    if (const int e = paso(Tipo_paso::escritura, fichero)) throw Fallo_disco{e, como};
    const int fd = ::open(fichero.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) throw Fallo_disco{errno, como};
    creados.push_back(fichero);
    try {
        const std::size_t mitad = bytes.size() / 2;
        escribe_todo(fd, bytes.substr(0, mitad), como);
        if (const int e = paso(Tipo_paso::escritura_a_medias, fichero)) throw Fallo_disco{e, como};
        escribe_todo(fd, bytes.substr(mitad), como);
        sincroniza(fd, fichero, como);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0 && errno != EINTR) throw Fallo_disco{errno, como};
}

void renombra(const fs::path& de, const fs::path& a) {
    if (const int e = paso(Tipo_paso::renombrado, a)) throw Fallo_disco{e, a};
    if (::rename(de.c_str(), a.c_str()) != 0) throw Fallo_disco{errno, a};
}

// Removes a left-over; one that stays is removed by the next recovery.
void borra(const fs::path& fichero) {
    if (paso(Tipo_paso::borrado, fichero) != 0) return;
    ::unlink(fichero.c_str());
}

// Puts in place the temporaries a whole record names that are still there, then removes the
// record: the save it stands for is done.
void completa(const Par& par, const Registro_grabacion& r) {
    const std::pair<const std::string*, const fs::path*> pasos[] = {{&r.temporal_psj, &par.psj},
                                                                    {&r.temporal_hab, &par.hab}};
    for (const auto& [temporal, destino] : pasos) {
        const fs::path t = par.carpeta / *temporal;
        struct stat st {};
        if (::lstat(t.c_str(), &st) == 0)
            renombra(t, *destino);
        else if (errno != ENOENT)
            throw Fallo_disco{errno, *destino};
    }
    sincroniza_carpeta(par);
    borra(par.registro);
}

// The pair's temporaries in its folder, and whether its commit record is there, from one reading
// of the folder's names. Nothing when the folder cannot be read.
struct Vistos {
    std::vector<fs::path> sueltos;
    bool registro = false;
};
std::optional<Vistos> mira_carpeta(const Par& par) {
    const int fd = ::open(par.carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const std::string registro = par.registro.filename().string();
    Vistos v;
    alignas(dirent64) char bloque[16384];
    for (;;) {
        const ssize_t n = ::getdents64(fd, bloque, sizeof bloque);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        for (ssize_t o = 0; o < n;) {
            const auto* d = reinterpret_cast<const dirent64*>(bloque + o);
            const std::string_view nombre = d->d_name;
            if (nombre == registro)
                v.registro = true;
            else if (es_temporal_del_par(par, nombre))
                v.sueltos.push_back(par.carpeta / std::string(nombre));
            o += d->d_reclen;
        }
    }
    ::close(fd);
    return v;
}

// Before a load or a save of the pair: an interrupted save is finished (whole record) or
// discarded (torn record), and the pair's temporaries that no record names are removed.
// A record that cannot even be looked for (a folder without search permission) leaves the
// pair's own files out of reach as well: the reading or writing that follows says why.
void recupera(const Par& par) {
    std::optional<Vistos> vistos = mira_carpeta(par);
    // Without a record (every load and save but the first after an interrupted one) the names
    // already read are all that is needed. A folder that cannot be listed may still let the record
    // be looked for by its name.
    if (!vistos || vistos->registro) {
        struct stat st {};
        if (::lstat(par.registro.c_str(), &st) == 0) {
            std::optional<Registro_grabacion> r;
            if (S_ISREG(st.st_mode)) {
                const Lectura l = lee_fichero_normal(par.registro, maximo_registro, true);
                // A record that cannot be read may be a whole one: nothing is decided without it.
                if (l.fallo == Lectura::Fallo::sistema) throw Fallo_disco{l.codigo, par.psj};
                if (l.ok()) r = descodifica_registro(l.bytes);
                if (r && !es_del_par(*r, par)) r.reset();
            }
            if (r)
                completa(par, *r);
            else if (!S_ISDIR(st.st_mode))
                borra(par.registro);
        }
        // What is left once the record has done its work.
        if (vistos) vistos = mira_carpeta(par);
    }
    if (vistos)
        for (const fs::path& p : vistos->sueltos) borra(p);
}

// Another character file of the folder whose companion is this pair's: the same name with ".psj"
// in other letter case (on a file system that ignores case it is the same file, and no other).
std::optional<fs::path> otro_con_el_companero(const fs::path& ruta) {
    const std::string nombre = ruta.filename().string();
    if (!termina_en_psj(nombre)) return std::nullopt;
    const std::string base = nombre.substr(0, nombre.size() - 3);
    for (int m = 0; m < 8; ++m) {
        const std::string otro = base + (m & 1 ? 'P' : 'p') + (m & 2 ? 'S' : 's') + (m & 4 ? 'J' : 'j');
        if (otro == nombre) continue;
        fs::path p = ruta;
        p.replace_filename(otro);
        std::error_code ec;
        if (fs::is_regular_file(p, ec) && !fs::equivalent(p, ruta, ec)) return p;
    }
    return std::nullopt;
}

std::string no_grabado(const fs::path& fichero, const std::string& por_que) {
    return "No se ha podido grabar el fichero " + entre_comillas(fichero.string()) + ": " + por_que + ".";
}

std::string no_leido(const fs::path& fichero, const std::string& por_que) {
    return "No se puede leer el fichero " + entre_comillas(fichero.string()) + ": " + por_que + ".";
}

std::string interrumpida_sin_terminar(const Fallo_disco& f) {
    return "No se ha podido terminar una grabación interrumpida del fichero " +
           entre_comillas(f.fichero.string()) + ": " + motivo_error(f.codigo) + ".";
}

} // namespace

fs::path nombre_registro_grabacion(const fs::path& fichero) {
    fs::path r = fichero;
    r.replace_filename(fichero.filename().string() + std::string(marca) + "grabacion");
    return r;
}

void prueba_pasos(std::function<int(const Paso_disco&)> vigia) {
    vigia_pasos = std::move(vigia);
}

void prueba_falla_escritura(int n) {
    if (n <= 0)
        vigia_pasos = nullptr;
    else
        vigia_pasos = [n](const Paso_disco& p) { return p.numero == n ? EIO : 0; };
}

fs::path guarda_personaje(const Personaje& pj, const fs::path& elegido) {
    if (!elegido.has_filename()) throw std::runtime_error(no_grabado(elegido, "falta el nombre del fichero"));
    const fs::path ruta = nombre_fichero_para_grabar(elegido);
    std::string registro;
    try {
        registro = codifica_personaje(pj);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(no_grabado(ruta, e.what()));
    }
    const Par par = par_de(ruta);
    // A pair that could not be loaded back is not written.
    if (pj.lista_habilidades.size() > maximo_habilidades_fichero)
        throw std::runtime_error(no_grabado(par.hab, "son " + std::to_string(pj.lista_habilidades.size()) +
                                                         " habilidades y caben " +
                                                         std::to_string(maximo_habilidades_fichero)));
    const std::string habilidades = codifica_habilidades(pj.lista_habilidades);
    if (const auto otro = otro_con_el_companero(ruta))
        throw std::runtime_error("No se puede grabar el personaje en " + entre_comillas(ruta.string()) +
                                 ": su fichero de habilidades " + entre_comillas(par.hab.string()) +
                                 " es también el del personaje " + entre_comillas(otro->string()) + ".");
    numero_paso = 0;
    try {
        recupera(par);
    } catch (const Fallo_disco& f) {
        throw std::runtime_error(interrumpida_sin_terminar(f));
    }

    Hechos hechos;
    Registro_grabacion r;
    r.psj = par.base;
    r.hab = par.hab.filename().string();
    try {
        // Renaming onto a folder would fail after the commit: refused before anything is written.
        for (const fs::path* destino : {&par.psj, &par.hab}) {
            struct stat st {};
            if (::lstat(destino->c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                throw Fallo_disco{EISDIR, *destino};
        }
        // A token already taken by another file of the folder: another one.
        for (int intento = 1;; ++intento) {
            const std::string ficha = nueva_ficha();
            r.temporal_psj = nombre_temporal(par, ficha, fin_psj);
            r.temporal_hab = nombre_temporal(par, ficha, fin_hab);
            const std::size_t antes = hechos.temporales.size();
            try {
                escribe_fichero(par.carpeta / r.temporal_psj, registro, par.psj, hechos.temporales);
                break;
            } catch (const Fallo_disco& f) {
                if (f.codigo != EEXIST || hechos.temporales.size() != antes || intento == 100) throw;
            }
        }
        escribe_fichero(par.carpeta / r.temporal_hab, habilidades, par.hab, hechos.temporales);
        sincroniza_carpeta(par);
        escribe_fichero(par.registro, codifica_registro(r), par.psj, hechos.registro);
        sincroniza_carpeta(par);
    } catch (const Fallo_disco& f) {
        throw std::runtime_error(no_grabado(f.fichero, motivo_error(f.codigo)));
    }
    // The record is durable: the save is done, whatever happens to the renames.
    hechos.confirmada = true;
    try {
        completa(par, r);
    } catch (const Fallo_disco& f) {
        throw std::runtime_error("El fichero " + entre_comillas(f.fichero.string()) +
                                 " no ha quedado grabado del todo: " + motivo_error(f.codigo) +
                                 ". La grabación se terminará al cargar o grabar de nuevo el personaje.");
    }
    return ruta;
}

Resultado_carga carga_personaje(const fs::path& ruta) {
    numero_paso = 0;
    std::optional<Par> par;
    if (ruta.has_filename()) {
        par = par_de(ruta);
        try {
            recupera(*par);
        } catch (const Fallo_disco& f) {
            return rechazo(interrumpida_sin_terminar(f));
        }
    }
    const Lectura registro = lee_fichero_normal(ruta, tamano_registro_personaje, false);
    if (!registro.ok()) return rechazo(no_leido(ruta, registro.motivo()));
    // A short record is reported before the companion is looked for.
    if (registro.bytes.size() < tamano_registro_personaje)
        return lee_par(registro.bytes, {}, ruta.string(), "");
    const fs::path companero = par ? par->hab : nombre_fichero_habilidades(ruta);
    const Lectura habilidades = lee_fichero_normal(companero, maximo_bytes_habilidades, true);
    if (!habilidades.ok()) return rechazo(no_leido(companero, habilidades.motivo()));
    return lee_par(registro.bytes, habilidades.bytes, ruta.string(), companero.string());
}

} // namespace talix
