/*
 * Turns a skill node into one fixed-width text line and its total bonus. Rank, characteristic and
 * level bonuses are worked out by separate functions, added to the node's item and special
 * bonuses, and the sum is then capped by tope_total. Both public calls on a node run that same
 * build and keep one half of its result, so text and total agree. The bonus and cap functions are
 * also called by the sheet's own line, so a change in them moves both displays. Nothing here
 * alters the character.
 */
#include "core/linea_habilidad.h"

#include <algorithm>
#include <utility>

#include "core/arreglo.h"
#include "core/coste_habilidad.h"
#include "core/puntos.h"
#include "core/tablas.h"
#include "core/texto.h"

namespace talix {

namespace {

constexpr Arreglo<std::string_view, 1, 10> abreviaturas = {"Co", "Ag", "Ad", "Me", "Rz",
                                                           "Fu", "Ra", "Pr", "Em", "In"};

bool es_maniobra_armadura(int clase) {
    return clase >= 1 && clase <= 16;
}

// A sum of bonuses that may hold a half or a third (the mean of two or three realm
// characteristics), kept exact until the final cut.
struct Suma {
    long long num = 0;
    long long den = 1;
    // Scaling by den puts a whole bonus on the current fraction: adding 2 to -1/2 gives (-1 + 4)/2
    // = 3/2.
    void anade(int bonif) { num += static_cast<long long>(bonif) * den; }
};

// Labels have 0, 2, 5 or 8 columns, for none to three abbreviations joined by "/"; an 8-wide one
// needs no padding.
std::string ancho_ocho(const std::string& etiqueta) {
    switch (ancho(etiqueta)) {
    case 0:
        return "XXXXXXXX";
    case 2:
        return "   " + etiqueta + "   ";
    case 5:
        return "  " + etiqueta + " ";
    default:
        return etiqueta;
    }
}

std::string derecha(long long v, int w) {
    return alinea_derecha(texto_entero(v), w);
}

} // namespace

std::string_view abreviatura_crc(int crc) {
    return abreviaturas.en_rango(crc) ? abreviaturas[crc] : std::string_view{};
}

Bonif_caracteristica bonificacion_caracteristica(const Juego& juego, int clase) {
    const TDef_habilidad& def = tabla_habilidades[clase];
    // Any crc_opciones other than 1 selects crc_multiple.
    const auto& codigos = juego.opciones.crc_opciones == 1 ? def.crc_unica : def.crc_multiple;
    const Fila_crc& total = juego.pj.caracteristicas.bonif_total;

    Suma suma;
    int cuantas = 0;
    std::string etiqueta;
    // Codes that are neither 1..10 nor a realm code in first place are skipped and do not count in
    // the mean. A repeated code counts each time: Fu/Fu/Ag with Fu 10 and Ag 5 gives 25/3, cut to
    // 8.
    for (int pos = 1; pos <= 3; ++pos) {
        const int codigo = codigos[pos];
        if (codigo >= 1 && codigo <= 10) {
            suma.anade(total[codigo]);
            ++cuantas;
            if (!etiqueta.empty()) etiqueta += "/";
            etiqueta += abreviatura_crc(codigo);
        } else if (codigo == codigo_crc_reino && pos == 1) {
            cuantas = 1;
            const int em = total[Empatia], in = total[Intuicion], pr = total[Presencia];
            // Replacing suma and etiqueta outright loses nothing, because this runs only at the
            // first position; later characteristics are added on the new denominator.
            auto del_reino = [&](std::string_view e, long long num, long long den) {
                etiqueta = e;
                suma = {num, den};
            };
            switch (juego.pj.reino) {
            case Esencia:
                del_reino("Em", em, 1);
                break;
            case Canalizacion:
                del_reino("In", in, 1);
                break;
            case Mentalismo:
                del_reino("Pr", pr, 1);
                break;
            case Esencia_canalizacion:
                del_reino("Em/In", em + in, 2);
                break;
            case Esencia_mentalismo:
                del_reino("Em/Pr", em + pr, 2);
                break;
            case Canalizacion_mentalismo:
                del_reino("In/Pr", in + pr, 2);
                break;
            case Tres_reinos:
                del_reino("Em/In/Pr", in + pr + em, 3);
                break;
            // An unlisted realm leaves the sum at 0 and adds no label.
            default:
                break;
            }
        }
    }
    const int divisor = std::max(cuantas, 1);
    // The only cut happens here. With a realm mean of -1/2 and a second characteristic of 2, 3/4
    // becomes 0; cutting the realm mean first would have given 2/2 = 1.
    return {ancho_ocho(etiqueta), static_cast<int>(truncado(suma.num, suma.den * divisor))};
}

bool habilidad_de_combate(int clase, int tipo_arma) {
    return tipo_arma != 0 || (clase >= 43 && clase <= 50);
}

int bonificacion_nivel_tasa(int tasa, int nivel, int profesion, bool de_combate, int bonificacion_opciones) {
    if (bonificacion_opciones == 1) {
        if (!de_combate) return 0;
        if (nivel <= 20) return tasa * nivel;
        // The rate no longer matters here: a Guerrero of level 21 gets 61, one more than rate 3
        // gives at level 20.
        return profesion == Guerrero ? nivel + 40 : 0;
    }
    if (nivel <= 20) return tasa * nivel;
    // The first 20 levels stay at full rate; beyond them rates 0 and 1 gain nothing. At level 25,
    // rate 2 gives 40 + 2 = 42 and rate 3 gives 60 + 5 = 65.
    int b = tasa * 20;
    if (tasa == 2) b += static_cast<int>(truncado(nivel - 20, 2));
    if (tasa == 3) b += nivel - 20;
    return b;
}

int bonificacion_nivel(const Juego& juego, int clase, int tipo_arma, int nivel) {
    const int tasa = tabla_bonificacion_nivel[juego.pj.profesion][tabla_habilidades[clase].categoria];
    return bonificacion_nivel_tasa(tasa, nivel, juego.pj.profesion, habilidad_de_combate(clase, tipo_arma),
                                   juego.opciones.bonificacion_opciones);
}

int bonificacion_rangos(int clase, int rangos) {
    // Tested before the zero case, so that no ranks gives 0 here and not -25.
    if (clase == hab_linguistica) return rangos;
    // Must precede the 5-per-rank return, or a spell list without ranks would give 0 instead of
    // -25.
    if (rangos == 0) return es_maniobra_armadura(clase) ? 0 : -25;
    if (es_maniobra_armadura(clase) || clase == hab_lista_hechizos || clase == hab_segunda_lista_hechizos)
        return 5 * rangos;
    int b = 0;
    // Adds rank by rank: 32 ranks give 50 + 20 + 10 + 1 = 81, since rank 31 adds nothing and rank
    // 32 adds 1.
    for (int i = 1; i <= rangos; ++i) {
        if (i <= 10)
            b += 5;
        else if (i <= 20)
            b += 2;
        else if (i <= 30 || i % 2 == 0)
            b += 1;
    }
    return b;
}

std::string casillas_rangos(int rangos, int rangos_nuevos, int grupos) {
    std::string t;
    // Counts bytes, not columns: ten marks of up to 3 bytes in UTF-8 plus a blank make 31 per
    // group. The max keeps a negative count from becoming a huge unsigned size.
    t.reserve(static_cast<std::size_t>(std::max(0, 31 * grupos)));
    for (int i = 1; i <= 10 * grupos; ++i) {
        if (i > 1 && (i - 1) % 10 == 0) t += " ";
        // Held ranks are tested first, so rangos_nuevos is a total that includes them: 2 and 4
        // draw two "•", then two "ø".
        t += i <= rangos ? "•" : i <= rangos_nuevos ? "ø" : "o";
    }
    return t;
}

int tope_total(const Juego& juego, int clase, int total) {
    if (clase == hab_desarrollo_corporal)
        return std::min(total, static_cast<int>(tabla_razas[juego.pj.raza].max_pv));
    // The cap is a negated penalty: a least penalty of 15 limits the total to -15, however many
    // ranks are held.
    if (es_maniobra_armadura(clase))
        return std::min(total, -static_cast<int>(penalizacion_minima_at[tipo_armadura_de_habilidad(clase)]));
    return total;
}

namespace {

// The unnamed namespace keeps this type apart from the Linea in linea_hoja.cpp.
struct Linea {
    std::string texto;
    int total = 0;
};

Linea construye_linea(const Juego& juego, const THabilidad& h) {
    // Uses rangos_nuevos, so ranks bought in this stage already count in the bonus and total. Body
    // development takes its accumulated hit points instead of a rank bonus.
    const int b_rangos = h.id == hab_desarrollo_corporal ? juego.pj.puntos_vida_desarrollo
                                                         : bonificacion_rangos(h.id, h.rangos_nuevos);
    const Bonif_caracteristica crc = bonificacion_caracteristica(juego, h.id);
    const int b_nivel = bonificacion_nivel(juego, h.id, h.tipo_arma, juego.pj.nivel);
    const int suma = b_rangos + crc.valor + b_nivel + h.bonif_objeto + h.bonif_especial1 + h.bonif_especial2;
    const int total = tope_total(juego, h.id, suma);

    // Room for the whole line at once: it is built field by field.
    std::string t;
    t.reserve(120);
    // Cutting to 20 and padding to 22 leaves at least two blanks before the cost, whatever the
    // name's length.
    t += alinea_izquierda(corta(h.nombre.str(), 20), 22);
    t += texto_coste(Coste_par{h.coste1, h.coste2});
    t += casillas_rangos(h.rangos, h.rangos_nuevos, 2) + " ";
    t += derecha(b_rangos, 3) + " ";
    t += crc.etiqueta;
    t += derecha(crc.valor, 4) + " ";
    t += derecha(b_nivel, 3);
    t += derecha(h.bonif_objeto, 4);
    t += derecha(h.bonif_especial1, 4);
    t += derecha(h.bonif_especial2, 5) + " ";
    t += derecha(total, 4);
    return {std::move(t), total};
}

} // namespace

std::string linea_habilidad(const Juego& juego, const THabilidad& nodo) {
    return construye_linea(juego, nodo).texto;
}

int obtener_total(const Juego& juego, const THabilidad& nodo) {
    return construye_linea(juego, nodo).total;
}

} // namespace talix
