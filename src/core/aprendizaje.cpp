/*
 * Advances the known level of spell lists and closes a development round. fin_desarrollo commits
 * the new ranks, then rolls for the spell list lines of the skill list; a success goes through
 * aprende_lista, which picks the next level from the profession's group and the kind of list.
 * Learning also rewrites the skill list during the walk, because a learnt line is reset or deleted
 * and a second line may move up to first.
 */
#include "core/aprendizaje.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "core/catalogo.h"
#include "core/linea_habilidad.h"
#include "core/lista_habilidades.h"
#include "core/puntos.h"
#include "core/tablas.h"
#include "core/texto.h"

namespace talix {

namespace {

using Grupo = Grupo_aprendizaje;

bool es_lista_arcana(int lista) {
    return lista >= 168 && lista <= 174;
}

// The group whose steps a list follows: the archmage learns his arcane lists as himself and
// every other list as a pure spell user.
Grupo grupo_de_lista(int profesion, int lista) {
    const Grupo g = grupo_aprendizaje(profesion);
    if (g == Grupo::archimago && !es_lista_arcana(lista)) return Grupo::puro;
    return g;
}

// One step of an arcane list: while the known level is below `hasta`, it rises by `paso`.
struct Paso {
    int hasta;
    int paso;
};
// `primera` is the level given on first learning; after that the first step whose `hasta` lies
// above the known level applies, so the steps must stand in ascending order.
struct Escala_arcana {
    int primera;
    std::array<Paso, 4> pasos; // a step with hasta 0 is unused
};

Escala_arcana escala_arcana(Grupo g) {
    switch (g) {
    case Grupo::sin_hechizos:
        // Gives 2, 4, 6, 8, 10, then 11 to 20 one by one, then 25, 30 and 50.
        return {2, {{{10, 2}, {20, 1}, {30, 5}, {50, 20}}}};
    case Grupo::puro:
        return {5, {{{30, 5}, {50, 20}, {0, 0}, {0, 0}}}};
    case Grupo::hibrido:
        // Gives 6, 12, 20, 25, 30, 50: at 12 the first step no longer applies, so the second adds
        // 8.
        return {6, {{{12, 6}, {20, 8}, {30, 5}, {50, 20}}}};
    case Grupo::semi:
        return {3, {{{15, 3}, {20, 1}, {30, 5}, {50, 20}}}};
    default:
        return {10, {{{20, 10}, {30, 5}, {50, 20}, {0, 0}}}};
    }
}

int primera_vez(Grupo g, int lista) {
    switch (g) {
    case Grupo::sin_hechizos:
        return 5;
    case Grupo::puro:
        return 10;
    case Grupo::hibrido:
        return clase_lista(lista) == 2 ? 5 : 10;
    default:
        // For lists outside the arcane range the archmage arrives here as Grupo::puro, so this
        // branch serves the semi group.
        return clase_lista(lista) == 3 ? 10 : 5;
    }
}

int siguiente_nivel(int k) {
    switch (k) {
    case 5:
        return 10;
    case 10:
        return 20;
    case 20:
        return 25;
    case 25:
        return 30;
    case 30:
        return 50;
    default:
        // 50 is the top, and a level that is not on this ladder also stays as it is.
        return k;
    }
}

bool lista_valida(int lista) {
    return lista >= 1 && lista <= numero_listas;
}

} // namespace

Grupo_aprendizaje grupo_aprendizaje(int profesion) {
    switch (profesion) {
    case Guerrero:
    case Ladron:
    case Bribon:
    case Monje_guerrero:
    case Burglar:
    case Barbaro:
    case Gran_monje_guerrero:
        return Grupo::sin_hechizos;
    case Archimago:
        return Grupo::archimago;
    case Druida:
        return Grupo::puro;
    case Brujo:
    case Mistico:
    case Astrologo:
        return Grupo::hibrido;
    case Monje:
    case Guardabosques:
    case Bardo:
    case Sin_oficio:
    case Paladin:
    case Nightblade:
    case Delver:
        return Grupo::semi;
    default:
        // Relies on the enum order from Mago to Vidente; professions with a case above never get
        // here.
        return profesion >= Mago && profesion <= Vidente ? Grupo::puro : Grupo::ninguno;
    }
}

int clase_lista(int lista) {
    if (lista > 60) return 3;
    // Blocks of ten alternate: 1-10 give 1, 11-20 give 2, 21-30 give 1, and so on up to 51-60,
    // which give 2.
    return ((lista - 1) / 10) % 2 == 0 ? 1 : 2;
}

void aprende_lista(Juego& juego, int lista) {
    // The check comes before `lista` is used as an index; 0, meaning no list chosen, ends here
    // too.
    if (!lista_valida(lista)) return;
    const Grupo g = grupo_de_lista(juego.pj.profesion, lista);
    if (g == Grupo::ninguno) return;
    std::uint8_t& conocida = juego.pj.listas_conocidas[lista];
    const int k = conocida;
    int nuevo = k;
    if (es_lista_arcana(lista)) {
        const Escala_arcana e = escala_arcana(g);
        // Levels 0 and 1 both count as not yet learnt.
        if (k <= 1) {
            nuevo = e.primera;
        } else {
            for (const Paso& p : e.pasos)
                if (p.hasta != 0 && k < p.hasta) {
                    nuevo = k + p.paso;
                    break;
                }
        }
    } else {
        nuevo = k <= 1 ? primera_vez(g, lista) : siguiente_nivel(k);
    }
    conocida = static_cast<std::uint8_t>(nuevo);
}

// Needs juego.interaccion set, since rolls and messages go through it. `cabeza` may lose lines on
// the way.
void fin_desarrollo(Juego& juego, Arreglo<Rangos_grupo, 1, 5>& rangos_armadura,
                    std::vector<THabilidad>& cabeza) {
    Personaje& pj = juego.pj;
    for (Rangos_grupo& g : rangos_armadura) g.rangos = g.rangos_nuevos;

    const int p = pj.profesion;
    const bool lanza_hechizos_base = (p >= Mago && p <= Astrologo) || p == Archimago || p == Druida;
    // Level 5 gives 4; from level 21 on the bonus stays at 20.
    pj.habilidades_fijas[1].bonif_profesion =
        static_cast<std::int16_t>(lanza_hechizos_base ? std::min(pj.nivel - 1, 20) : 0);

    std::size_t i = 0;
    while (i < cabeza.size()) {
        // Where the walk goes on: the node after this one, unless this one leaves the list.
        std::size_t siguiente = i + 1;
        // A reference into `cabeza`: nothing may use it once borra_habilidad has run on this line.
        THabilidad& h = cabeza[i];
        h.rangos = h.rangos_nuevos;

        const bool primera = h.id == hab_lista_hechizos;
        const bool segunda = h.id == hab_segunda_lista_hechizos;
        const int lista = primera ? pj.primera_lista : pj.segunda_lista;
        // A line with ranks but no list chosen has nothing to learn.
        if ((primera || segunda) && h.rangos_nuevos != 0 && lista_valida(lista)) {
            const int t = obtener_total(juego, h);
            // A roll is asked for only when it can decide. With a total of 100 or more, the fixed
            // 1 already passes 100; with 0 or less it cannot. A total of 40 needs a roll of at
            // least 61.
            const int r = t > 0 && t < 100 ? juego.interaccion->tirada_lista() : 1;
            if (r + t > 100) {
                juego.interaccion->mensaje(primera ? "Lista aprendida." : "2ª lista aprendida.");
                h.rangos_nuevos = 0;
                h.rangos = 0;
                h.nombre = tabla_habilidades[h.id].nombre;
                Puntos devuelto; // nothing to refund: the learnt line has no ranks left
                if (primera) {
                    aprende_lista(juego, pj.primera_lista);
                    pj.primera_lista = 0;
                    // Only a second-list line directly after this one is moved up.
                    if (i + 1 < cabeza.size() && cabeza[i + 1].id == hab_segunda_lista_hechizos) {
                        THabilidad& sube = cabeza[i + 1];
                        // The following line is changed before the deletion, while its index and
                        // reference still hold.
                        sube.id = hab_lista_hechizos;
                        // A second line without a chosen list keeps no "LH2: " name to carry over.
                        sube.nombre = sube.rangos_nuevos == 0 || !lista_valida(pj.segunda_lista)
                                          ? std::string(tabla_habilidades[hab_lista_hechizos].nombre)
                                          : "LH:" + sin_primeros(sube.nombre.str(), 4);
                        borra_habilidad(juego, static_cast<int>(i), cabeza, devuelto, false);
                        pj.primera_lista = pj.segunda_lista;
                        pj.segunda_lista = 0;
                        // The promoted line now sits at `i` and is handled next as the first list,
                        // so it can get its own roll in this same walk. That is why primera_lista
                        // is updated first.
                        siguiente = i;
                    } else {
                        // With no line to promote, this one stays, emptied of ranks and priced as
                        // a first list again.
                        h.coste1 = juego.tabla_costes.coste_primero(
                            tabla_habilidades[hab_lista_hechizos].fila_coste, pj.profesion);
                    }
                } else {
                    aprende_lista(juego, pj.segunda_lista);
                    borra_habilidad(juego, static_cast<int>(i), cabeza, devuelto, false);
                    pj.segunda_lista = 0;
                    siguiente = i;
                }
            } else {
                // The ranks and the chosen list stay as they are after a failure.
                juego.interaccion->mensaje("No ha aprendido la lista.");
            }
        }
        i = siguiente;
    }
}

} // namespace talix
