/*
 * Builds skill nodes, places them in the character's list and takes them out again with a refund.
 * anade_habilidad and inserta_habilidad_pos both get a finished node from nueva_habilidad; the
 * insertion looks after the chains, while the append puts the node last whatever precedes it.
 * borra_habilidad widens a deletion to the dependent nodes, may ask, then has devuelve_rangos undo
 * the stage's purchases before it erases. Armour ranks are held both in the nodes and in
 * rangos_armadura, so a refund changes the two.
 */
#include "core/lista_habilidades.h"

#include <cstddef>
#include <string>
#include <utility>

#include "core/coste_habilidad.h"
#include "core/tablas.h"

namespace talix {

namespace {

constexpr int habilidad_ataques_suma = 15; // +5 on weapon and martial-arts skills
constexpr int habilidad_arrojadizas = 17;  // +20 on thrown weapons and sweeps

constexpr int am_golpe_1 = 43;
constexpr int am_barridos_1 = 47;
constexpr int am_barridos_4 = 50;

constexpr const char* texto_no_borrar = "No se puede borrar esa habilidad";
constexpr const char* texto_seguro_borrar = "¿Seguro que desea borrar esta habilidad?";

bool es_armadura(int clase) {
    return clase >= 1 && clase <= 16;
}
bool es_artes_marciales(int clase) {
    return clase >= am_golpe_1 && clase <= am_barridos_4;
}
bool es_barridos(int clase) {
    return clase >= am_barridos_1 && clase <= am_barridos_4;
}

// "AM: Golpe 2..4" and "AM: Barridos 2..4": they always follow their lower degree.
bool es_grado_superior(int clase) {
    return (clase >= 44 && clase <= 46) || (clase >= 48 && clase <= 50);
}

// The second or later member of a chain: nothing may be put in front of it.
bool sigue_en_cadena(int clase) {
    return clase == hab_segunda_lista_hechizos || es_grado_superior(clase);
}

// A node of kind `siguiente` standing after one of kind `clase` goes when that one is deleted.
bool arrastra(int clase, int siguiente) {
    if (clase == hab_lista_hechizos) return siguiente == hab_segunda_lista_hechizos;
    // Kind 47 follows 46 in number but is not a higher degree, so deleting "AM: Golpe 4" never
    // takes "AM: Barridos 1" with it.
    return siguiente == clase + 1 && es_grado_superior(siguiente);
}

bool termina_en(std::string_view s, std::string_view fin) {
    return s.size() >= fin.size() && s.substr(s.size() - fin.size()) == fin;
}

THabilidad nueva_habilidad(const Juego& juego, int clase, int arma, std::string_view nombre) {
    const Personaje& pj = juego.pj;
    THabilidad h;
    h.id = static_cast<std::int16_t>(clase);
    h.nombre = nombre.empty() ? tabla_habilidades[clase].nombre : nombre;
    const Coste_par costes = Coste_par::de_palabra(coste_habilidad(juego, clase));
    h.coste1 = costes.coste1;
    h.coste2 = costes.coste2;
    if (es_armadura(clase)) {
        // A new armour line starts with what its group already holds, this stage's purchases
        // included, so that it agrees with the rest: kind 6 copies group 3.
        const Rangos_grupo& grupo = pj.rangos_armadura[grupo_armadura(clase)];
        h.rangos = grupo.rangos;
        h.rangos_nuevos = grupo.rangos_nuevos;
    }
    h.bonif_objeto = 0;
    h.bonif_especial1 = static_cast<std::int16_t>(bono_historial(pj, clase, arma));
    h.tipo_arma = static_cast<std::uint8_t>(arma);
    // The hand test reads the stored name: a suffix cut off by the 60-character limit is gone.
    h.bonif_especial2 = static_cast<std::int16_t>(modificador_habilidad(pj, clase, h.nombre.str()));
    return h;
}

// Takes back the ranks of `h` bought in this stage, highest first, and adds what each cost: up to
// two ranks of a limited skill, every rank of an unlimited one (coste2 = 255) at coste1.
void devuelve_rangos(Personaje& pj, THabilidad& h, Puntos& puntos) {
    // The price depends on the rank's place in the stage: with costs 3 and 5, two ranks give back
    // 5 and then 3, 8 in all; with coste1 2 and coste2 255, four ranks give back 2 each.
    for (int n = h.rangos_nuevos - h.rangos; n > 0; --n) {
        const int a = (n > 2 && h.coste2 == 255) ? 2 : n;
        int coste;
        if (a == 1)
            coste = h.coste1;
        else if (a == 2 && h.coste2 != 0)
            coste = h.coste2 == 255 ? h.coste1 : h.coste2;
        else
            continue;
        puntos += Puntos(coste);
        --h.rangos_nuevos;
        if (es_armadura(h.id)) {
            Rangos_grupo& grupo = pj.rangos_armadura[grupo_armadura(h.id)];
            if (grupo.rangos_nuevos > 0) --grupo.rangos_nuevos;
        }
    }
}

} // namespace

// Kind 6 gives 5 / 4 + 2 = 3. The 0 for other kinds is no index of rangos_armadura, which starts
// at 1, so test the kind before indexing with the result.
int grupo_armadura(int clase) {
    if (!es_armadura(clase)) return 0;
    return (clase - 1) / 4 + 2;
}

// The two bonuses add up: a thrown weapon of a character with both abilities gets 5 + 20 = 25.
int bono_historial(const Personaje& pj, int clase, int arma) {
    int bono = 0;
    if (pj.tiene_habilidad_especial(habilidad_ataques_suma) && (arma != 0 || es_artes_marciales(clase)))
        bono += 5;
    if (pj.tiene_habilidad_especial(habilidad_arrojadizas) &&
        (arma == Arma_arrojadizas || es_barridos(clase)))
        bono += 20;
    return bono;
}

int modificador_habilidad(const Personaje& pj, int clase, std::string_view nombre) {
    int m = 0;
    if (tipo_arma_de_habilidad(clase) != 0 && pj.mano != mano_ambidiestro) {
        if ((pj.mano == mano_diestro && termina_en(nombre, "izq.")) ||
            (pj.mano == mano_zurdo && termina_en(nombre, "der.")))
            m = -20;
    }
    if (es_armadura(clase)) m -= penalizacion_maxima_at[tipo_armadura_de_habilidad(clase)];
    // A temporary value of 95 is the tie 9.5 and goes to 10; 85 is 8.5 and goes to 8.
    if (clase == hab_desarrollo_corporal)
        m += static_cast<int>(redondeo_par(pj.caracteristicas.temporal[Constitucion], 10));
    return m;
}

void anade_habilidad(Juego& juego, int clase, int arma, std::string_view nombre) {
    juego.pj.lista_habilidades.push_back(nueva_habilidad(juego, clase, arma, nombre));
}

bool inserta_habilidad_pos(Juego& juego, int& posicion, int clase, int arma, std::string_view nombre) {
    auto& lista = juego.pj.lista_habilidades;
    if (posicion < 0 || static_cast<std::size_t>(posicion) > lista.size()) return false;
    // Built first, so that a kind without a row throws before the list changes.
    THabilidad nodo = nueva_habilidad(juego, clase, arma, nombre);

    int pos = posicion;
    if (es_grado_superior(clase)) {
        int ultimo = -1;
        for (std::size_t i = 0; i < lista.size(); ++i)
            if (lista[i].id == clase - 1) ultimo = static_cast<int>(i);
        if (ultimo >= 0) {
            pos = ultimo + 1;
        } else {
            // The recursion builds the chain from below: asked for kind 45 at position 0 of an
            // empty list, it puts 43 at 0 and 44 at 1, and 45 lands at 2. `inferior` brings back
            // where the lower degree really went.
            int inferior = pos;
            inserta_habilidad_pos(juego, inferior, clase - 1, arma, {});
            pos = inferior + 1;
        }
    }
    // Steps over chain members so that the new node separates none from its predecessor: an
    // ordinary skill asked for at the place of a second spell list lands behind it.
    while (static_cast<std::size_t>(pos) < lista.size() &&
           sigue_en_cadena(lista[static_cast<std::size_t>(pos)].id))
        ++pos;

    lista.insert(lista.begin() + pos, std::move(nodo));
    posicion = pos;
    return true;
}

bool borra_habilidad(Juego& juego, int posicion, std::vector<THabilidad>& cabeza, Puntos& puntos,
                     bool confirmar) {
    if (posicion < 0 || static_cast<std::size_t>(posicion) >= cabeza.size()) return false;
    const auto desde = static_cast<std::size_t>(posicion);
    if (cabeza[desde].id == hab_desarrollo_corporal) {
        if (juego.interaccion) juego.interaccion->mensaje(texto_no_borrar);
        return false;
    }
    std::size_t hasta = desde + 1;
    while (hasta < cabeza.size() && arrastra(cabeza[hasta - 1].id, cabeza[hasta].id)) ++hasta;

    if (confirmar) {
        // Ranks from earlier stages raise the question too, although they are not refunded.
        // Without juego.interaccion nobody can answer, so such a deletion is refused.
        bool con_rangos = false;
        for (std::size_t i = desde; i < hasta; ++i)
            if (cabeza[i].rangos_nuevos != 0) con_rangos = true;
        if (con_rangos && !(juego.interaccion && juego.interaccion->confirma(texto_seguro_borrar)))
            return false;
    }

    Personaje& pj = juego.pj;
    // Goes backwards so that higher degrees are undone before the ones they rest on. The unsigned
    // index is compared before it is decremented, which lets the loop include position 0.
    for (std::size_t i = hasta; i-- > desde;) {
        devuelve_rangos(pj, cabeza[i], puntos);
        if (cabeza[i].id == hab_lista_hechizos) pj.primera_lista = 0;
        if (cabeza[i].id == hab_segunda_lista_hechizos) pj.segunda_lista = 0;
    }
    cabeza.erase(cabeza.begin() + posicion, cabeza.begin() + static_cast<std::ptrdiff_t>(hasta));
    return true;
}

void copia_habilidades(const std::vector<THabilidad>& origen, std::vector<THabilidad>& destino) {
    if (&origen != &destino) destino = origen;
}

void libera_habilidades(std::vector<THabilidad>& cabeza) {
    cabeza.clear();
}

void anade_arma(Personaje& pj, std::string_view nombre, int tipo, int marca) {
    TArma arma;
    arma.nombre = nombre;
    arma.tipo_arma = static_cast<std::uint8_t>(tipo);
    arma.marca = static_cast<std::uint8_t>(marca);
    pj.lista_armas.push_back(std::move(arma));
}

void libera_armas(std::vector<TArma>& cabeza) {
    cabeza.clear();
}

} // namespace talix
