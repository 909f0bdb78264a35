#include "core/linea_hoja.h"

#include <string_view>
#include <utility>

#include "core/arreglo.h"
#include "core/linea_habilidad.h"
#include "core/tablas.h"
#include "core/texto.h"

namespace talix {

namespace {

std::string derecha(long long v, int w) {
    return alinea_derecha(texto_entero(v), w);
}

// A penalty of the worn armour; a character whose armour was never chosen wears none.
int penalizacion(const Arreglo<std::uint8_t, 1, 20>& tabla, int tipo_armadura) {
    return tabla.en_rango(tipo_armadura) ? tabla[tipo_armadura] : 0;
}

// " Nombre_______ ": the first 35 characters, underscores up to 35, a blank each side.
std::string columna_nombre(std::string_view nombre) {
    std::string t;
    t.reserve(nombre.size() + 40);
    t += ' ';
    t += corta(nombre, 35);
    const int faltan = 35 - ancho(nombre);
    if (faltan > 0) t.append(static_cast<std::size_t>(faltan), '_');
    t += ' ';
    return t;
}

// "2/5", "1/*", or a one-rank cost with blanks, then two blanks.
std::string columna_coste(int coste1, int coste2) {
    // A lone cost is padded to the three columns of "2/5": 4 gives "4  " and 12 gives "12 ". A
    // pair such as 10/12 is wider and pushes the later columns right.
    std::string t = texto_entero(coste1);
    if (coste2 == 255)
        t += "/*";
    else if (coste2 != 0)
        t += "/" + texto_entero(coste2);
    else
        t += coste1 < 10 && coste1 >= 0 ? "  " : " ";
    return t + "  ";
}

// Hit points of "Desarrollo corporal" without the rolls of the ranks bought in this level. Only
// two rolls are remembered, so a larger purchase takes off both.
int rangos_desarrollo_corporal(const Personaje& pj, int compradas) {
    // With 40 points and rolls of 6 and 3, one rank bought leaves 34 and two leave 31.
    int b = pj.puntos_vida_desarrollo;
    if (compradas >= 1) b -= pj.tiradas_pv[1];
    if (compradas >= 2) b -= pj.tiradas_pv[2];
    return b;
}

struct Linea {
    std::string texto;
    int total = 0;
};

Linea construye(const Juego& juego, const THabilidad& h) {
    const Personaje& pj = juego.pj;
    const int r = h.rangos;
    const int n = h.rangos_nuevos;

    const int b_rangos = h.id == hab_desarrollo_corporal ? rangos_desarrollo_corporal(pj, n - r)
                                                         : bonificacion_rangos(h.id, r);
    const Bonif_caracteristica crc = bonificacion_caracteristica(juego, h.id);
    const int b_nivel = bonificacion_nivel(juego, h.id, h.tipo_arma, pj.nivel);
    int b_objeto = h.bonif_objeto;
    if (h.tipo_arma == Arma_proyectiles || h.tipo_arma == Arma_arrojadizas)
        b_objeto -= penalizacion(penalizacion_proyectiles_at, pj.tipo_armadura);
    const int suma = b_rangos + crc.valor + b_nivel + b_objeto + h.bonif_especial1 + h.bonif_especial2;
    const int total = tope_total(juego, h.id, suma);

    // Room for the whole line at once: it is built field by field.
    std::string t;
    t.reserve(160);
    t += columna_nombre(h.nombre.str());
    t += columna_coste(h.coste1, h.coste2);
    t += casillas_rangos(r, n, 3) + "  ";
    t += derecha(b_rangos, 3) + "  ";
    t += crc.etiqueta + derecha(crc.valor, 4) + "  ";
    t += derecha(b_nivel, 3) + " ";
    t += derecha(b_objeto, 4) + " ";
    t += derecha(h.bonif_especial1, 4) + " ";
    t += derecha(h.bonif_especial2, 5) + " ";
    t += derecha(total, 4);
    return {std::move(t), total};
}

// The eighth of the hit-point track (1..103) that stands left of each fixed line.
std::string_view tramo_puntos_vida(std::string_view nombre) {
    struct Tramo {
        std::string_view nombre, tramo;
    };
    static constexpr Tramo tramos[] = {
        {"Hechizos de base", "PV:  1   2   3   4   5   6   7   8   9  10  11  12 * "},
        {"Bonificación defensiva", "13  14  15  16  17  18  19  20  21  22  23  24  25 * "},
        {"TR. Esencia", "26  27  28  29  30  31  32  33  34  35  36  37  38 * "},
        {"TR. Canalización", "39  40  41  42  43  44  45  46  47  48  49  50  51 * "},
        {"TR. Mentalismo", "52  53  54  55  56  57  58  59  60  61  62  63  64 * "},
        {"TR. Venenos", "65  66  67  68  69  70  71  72  73  74  75  76  77 * "},
        {"TR. Enfermedades", "78  79  80  81  82  83  84  85  86  87  88  89  90 * "},
        {"TR. Miedo", "91  92  93  94  95  96  97  98  99 100 101 102 103 * "},
    };
    // The match is on the exact stored name, accents included; a fixed line with another name gets
    // blanks before the star.
    for (const Tramo& t : tramos)
        if (t.nombre == nombre) return t.tramo;
    return "                                                   * ";
}

} // namespace

std::string linea_habilidad_hoja(const Juego& juego, THabilidad h) {
    return construye(juego, h).texto;
}

int total_habilidad_hoja(const Juego& juego, const THabilidad& h) {
    return construye(juego, h).total;
}

std::string linea_habilidad_fija(const Juego& juego, THabilidad_fija f) {
    // The armour rule goes by the characteristic, while the track goes by the name.
    const bool defensiva = f.caracteristica.str() == "Ra";
    const int p = defensiva ? penalizacion(penalizacion_rapidez_at, juego.pj.tipo_armadura) : 0;
    const int suma =
        f.bonif_caracteristica + f.bonif_profesion + f.bonif_objeto + f.bonif_especial1 + f.bonif_especial2;
    // With a penalty of 10, a sum of 15 gives 5 and a sum of 5 gives 0, while a sum of -5 stays
    // -5.
    int total = suma;
    // The armour never takes a positive defensive bonus below 0.
    if (defensiva) total = suma - p >= 0 ? suma - p : suma > 0 ? 0 : suma;

    std::string t(tramo_puntos_vida(f.nombre.str()));
    t += alinea_izquierda(f.nombre.str(), 28);
    t += "   " + f.caracteristica.str() + "   ";
    t += derecha(f.bonif_caracteristica, 4) + "  ";
    t += derecha(f.bonif_profesion, 3) + " ";
    // The penalty is shown in full here even when the total stops at 0.
    t += derecha(f.bonif_objeto - p, 4) + " ";
    t += derecha(f.bonif_especial1, 4) + " ";
    t += derecha(f.bonif_especial2, 5) + " ";
    t += derecha(total, 4);
    return t;
}

int puntos_poder_hoja(const Personaje& pj) {
    // Rounding comes after the product: 1.5 points at level 3 make 4.5 and give 5, where rounding
    // first would give 6.
    return static_cast<int>((pj.pp_nivel * pj.nivel).redondeo_arriba());
}

} // namespace talix
