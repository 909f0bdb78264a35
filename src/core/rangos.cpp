/*
 * Buys and gives back skill ranks one at a time within a development stage, keeping points, names,
 * hit points, armour groups and spell lists in step. mas and menos are the entry points: each
 * counts the ranks bought in the stage to find the price, hands the line to the rule for its kind,
 * settles puntos_ and reports the result with the repaint and selection noted on the way. The last
 * rank bought is the first given back, so prices and hit-point rolls are found by their place in
 * the stage.
 */
#include "core/rangos.h"

#include <cstddef>

#include "core/coste_habilidad.h"
#include "core/linea_habilidad.h"
#include "core/lista_habilidades.h"
#include "core/tablas.h"

namespace talix {

namespace {

constexpr int maximo_rangos_lista = 20;

constexpr const char* ya_existe = "Esa habilidad ya existe.";
constexpr const char* pv_maximos = "Ha alcazado los pv. máximos permitidos por su raza.";
constexpr const char* inferiores_primero = "Desarrolla los rangos inferiores primero.";
constexpr const char* superiores_primero = "Disminuye los rangos superiores primero.";
constexpr const char* sin_puntos_arcana =
    "No tienes suficientes puntos de desarrollo para aprender una lista arcana.";
constexpr const char* segunda_lista_primero = "Elimina los grados de la 2ª lista de hechizos primero.";

// The skills whose first rank asks a specialisation, with the text the specialisation follows.
struct Especializada {
    int clase;
    const char* prefijo;
};
constexpr Especializada especializadas[] = {
    {104, "Artesano:"},
    {117, "Desarmar con armas un"},
    {106, "Desarmar sin armas un"},
    {180, "Promoción ante"},
    {99, "Entrenar"},
    {19, "Montar"},
    {75, "Inmovilizar"},
    {182, "Tocar"},
    {183, "Tocar"},
    {184, "Tocar"},
    {115, "Tácticas"},
    {114, "Juego táctico:"},
    {112, "Leer labios:"},
    {118, "Administración"},
    {120, "Antropología"},
    {140, "F/D Religiosa:"},
    {143, "Historia"},
    {148, "Cuidar"},
    {149, "Controlar"},
    {150, "Conducir"},
    {151, "Distribuir carga en"},
    {161, "Fuego artillería"},
    {199, "Adivinación"},
    {209, "Tolerar"},
    {165, "Desenvainar rápido"},
};

bool es_armadura(int clase) {
    return clase >= 1 && clase <= 16;
}
bool es_lista(int clase) {
    return clase == hab_lista_hechizos || clase == hab_segunda_lista_hechizos;
}
// "AM: Golpe 2..4", "AM: Barridos 2..4".
bool es_grado_superior(int clase) {
    return (clase >= 44 && clase <= 46) || (clase >= 48 && clase <= 50);
}
// "AM: Golpe 1..3", "AM: Barridos 1..3": a degree with a higher one after it.
bool es_grado_con_siguiente(int clase) {
    return (clase >= 43 && clase <= 45) || (clase >= 47 && clase <= 49);
}
// 1 for "AM: Golpe 1" / "AM: Barridos 1" .. 4.
int grado(int clase) {
    return clase <= 46 ? clase - 42 : clase - 46;
}
bool es_arma(int clase) {
    return tipo_arma_de_habilidad(clase) != 0;
}
bool es_lista_arcana(int lista) {
    return lista >= 168 && lista <= 174;
}

std::string_view nombre_de_clase(int clase) {
    return tabla_habilidades[clase].nombre;
}

std::int16_t suma(std::int16_t a, int b) {
    return static_cast<std::int16_t>(a + b);
}

} // namespace

// Passing the text through the field's own type gives it the form a node would hold, so the
// duplicate tests compare like with like even when a long name is cut.
std::string nombre_guardado(std::string_view nombre) {
    return decltype(THabilidad::nombre)(nombre).str();
}

bool rangos_de_la_etapa(const THabilidad& h) {
    return h.rangos_nuevos > h.rangos;
}

const char* prefijo_especialidad(int clase) {
    for (const Especializada& e : especializadas)
        if (e.clase == clase) return e.prefijo;
    return nullptr;
}

Rangos_etapa::Rangos_etapa(Juego& juego, std::int16_t& puntos_restantes,
                           std::vector<std::int16_t>& tiradas_pv_mas, Elecciones_rango& elecciones)
    : juego_(juego), puntos_(puntos_restantes), tiradas_pv_mas_(tiradas_pv_mas), elecciones_(elecciones) {}

// at() throws std::out_of_range for a line outside the list; a negative line becomes a huge index
// and throws too. Inserting a node can move the others, so a reference taken before completa_lista
// must not be used after it.
THabilidad& Rangos_etapa::nodo(int linea) {
    return pj().lista_habilidades.at(static_cast<std::size_t>(linea));
}

void Rangos_etapa::mensaje(const char* texto) {
    if (juego_.interaccion) juego_.interaccion->mensaje(texto);
}

void Rangos_etapa::linea_cambiada(int linea) {
    // A pending list repaint is not lowered to a line repaint, as when lista_menos changes the
    // list before menos marks the line. The selection is the latest one asked for.
    if (repinte_ == Repinte::nada) repinte_ = Repinte::linea;
    seleccion_ = linea;
}

void Rangos_etapa::lista_cambiada(int linea) {
    repinte_ = Repinte::lista;
    seleccion_ = linea;
}

bool Rangos_etapa::nombre_en_lista(std::string_view nombre) const {
    for (const THabilidad& h : juego_.pj.lista_habilidades)
        if (h.nombre == nombre) return true;
    return false;
}

bool Rangos_etapa::rango_simple(int linea) {
    ++nodo(linea).rangos_nuevos;
    linea_cambiada(linea);
    return true;
}

// ---------------------------------------------------------------------------------------------
// "+"
// ---------------------------------------------------------------------------------------------

Cambio_rango Rangos_etapa::mas(int linea) {
    const THabilidad& h = nodo(linea);
    const int clase = h.id;
    // The count chooses the price. With costs 3 and 5 the first rank takes 3 and the second 5; at
    // n = 2 neither branch applies and nothing is bought. With coste2 255 a count of 1 or more is
    // folded back to 0, so each rank follows the first-rank path at coste1.
    int n = h.rangos_nuevos - h.rangos;
    if (n >= 1 && h.coste2 == 255) n = 0;
    bool comprado = false;
    int coste = 0;

    if (n == 0) {
        if (h.coste1 > puntos_) {
            // not enough points
        } else if (clase == hab_desarrollo_corporal) {
            // Passes the real count, because n may have been folded to 0 and compra_pv needs the
            // count to choose where the roll is kept.
            comprado = compra_pv(linea, h.rangos_nuevos - h.rangos);
        } else if (const char* prefijo = prefijo_especialidad(clase)) {
            comprado = mas_comun(linea, prefijo);
        } else if (clase == hab_dominio_hechizos) {
            comprado = dominio_hechizos_mas(linea);
        } else if (clase == hab_linguistica) {
            comprado = lenguaje_mas(linea);
        } else if (es_armadura(clase)) {
            armadura_mas(linea);
            comprado = true;
        } else if (es_lista(clase)) {
            comprado = lista_mas(linea);
        } else if (es_grado_superior(clase)) {
            comprado = am_mas(linea);
        } else {
            comprado = rango_simple(linea);
        }
        // The rule may have changed the cost (a language, an arcane list).
        if (comprado) coste = nodo(linea).coste1;
    } else if (n == 1) {
        // Copied now, since completa_lista below may insert a node and leave h dangling.
        const int coste2 = h.coste2;
        if (coste2 == 0 || coste2 > puntos_) {
            // one rank per stage, or not enough points
        } else if (clase == hab_desarrollo_corporal) {
            comprado = compra_pv(linea, 1);
        } else if (es_armadura(clase)) {
            armadura_mas(linea);
            comprado = true;
        } else if (es_grado_superior(clase)) {
            comprado = am_mas(linea);
        } else if (es_lista(clase)) {
            // A second rank keeps the cap of a spell list and brings its second list.
            if (h.rangos_nuevos < maximo_rangos_lista) comprado = rango_simple(linea);
            completa_lista(linea);
        } else {
            comprado = rango_simple(linea);
        }
        if (comprado) coste = coste2;
    }
    puntos_ = suma(puntos_, -coste);
    return {comprado, coste, repinte_, seleccion_};
}

bool Rangos_etapa::pv_mas(int linea, std::int16_t& tirada) {
    Personaje& p = pj();
    // The limit is tested before the roll, and the roll itself is not trimmed to it. A roll of 0
    // buys nothing and leaves the stored rolls as they were.
    if (obtener_total(juego_, nodo(linea)) >= tabla_razas[p.raza].max_pv) {
        mensaje(pv_maximos);
        return false;
    }
    const int t = elecciones_.tira_pv();
    if (t == 0) return false;
    tirada = static_cast<std::int16_t>(t);
    p.puntos_vida_desarrollo = suma(p.puntos_vida_desarrollo, t);
    return rango_simple(linea);
}

// Each rank of the stage keeps its own roll, so that giving it back takes back what it gave.
bool Rangos_etapa::compra_pv(int linea, int ya) {
    Personaje& p = pj();
    // ya is the number of ranks bought before this one: the first two rolls go to tiradas_pv, the
    // third and later ones are stacked in tiradas_pv_mas_.
    if (ya == 0) return pv_mas(linea, p.tiradas_pv[1]);
    if (ya == 1) return pv_mas(linea, p.tiradas_pv[2]);
    std::int16_t tirada = 0;
    const bool comprado = pv_mas(linea, tirada);
    if (comprado) tiradas_pv_mas_.push_back(tirada);
    return comprado;
}

// Here ya is the place of the returned rank counted from 1, one more than compra_pv got for that
// same rank. Stacked rolls come off the back, newest first; with none stacked, nothing is
// subtracted.
void Rangos_etapa::devuelve_pv(int ya) {
    Personaje& p = pj();
    int tirada = 0;
    if (ya == 1) {
        tirada = p.tiradas_pv[1];
    } else if (ya == 2) {
        tirada = p.tiradas_pv[2];
    } else if (!tiradas_pv_mas_.empty()) {
        tirada = tiradas_pv_mas_.back();
        tiradas_pv_mas_.pop_back();
    }
    p.puntos_vida_desarrollo = suma(p.puntos_vida_desarrollo, -tirada);
}

bool Rangos_etapa::mas_comun(int linea, std::string_view prefijo) {
    {
        THabilidad& h = nodo(linea);
        // Asks only while the line has no rank and still carries its kind's name. An empty choice
        // or a duplicate leaves that name in place, which the test after the block reads as a
        // refusal; a line already specialised goes straight to its rank.
        if (h.rangos_nuevos == 0 && h.nombre == nombre_de_clase(h.id)) {
            const std::string especialidad = elecciones_.elige_especialidad(h.id);
            if (!especialidad.empty()) {
                const std::string candidato = nombre_guardado(std::string(prefijo) + especialidad);
                if (nombre_en_lista(candidato))
                    mensaje(ya_existe);
                else
                    nodo(linea).nombre = candidato;
            }
        }
    }
    const THabilidad& h = nodo(linea);
    if (h.rangos_nuevos > 0 || h.nombre != nombre_de_clase(h.id)) return rango_simple(linea);
    return false;
}

bool Rangos_etapa::lenguaje_mas(int linea) {
    {
        THabilidad& h = nodo(linea);
        if (h.rangos_nuevos == 0 && h.nombre == nombre_de_clase(hab_linguistica)) {
            const Elecciones_rango::Idioma idioma = elecciones_.elige_idioma();
            if (!idioma.nombre.empty()) {
                const std::string candidato = nombre_guardado(idioma.nombre);
                if (nombre_en_lista(candidato)) {
                    mensaje(ya_existe);
                } else {
                    THabilidad& n = nodo(linea);
                    n.nombre = candidato;
                    // mas reads coste1 again after the purchase, so the first rank is charged at
                    // the chosen language's cost.
                    n.coste1 = static_cast<std::uint8_t>(idioma.coste);
                }
            }
        }
    }
    const THabilidad& h = nodo(linea);
    if (h.rangos_nuevos > 0 || h.nombre != nombre_de_clase(hab_linguistica)) return rango_simple(linea);
    return false;
}

bool Rangos_etapa::dominio_hechizos_mas(int linea) {
    // The spell is chosen with the line's very first rank; later ranks are plain ones.
    if (nodo(linea).rangos_nuevos != 0) return rango_simple(linea);
    const Elecciones_rango::Lista elegida = elecciones_.elige_lista(true);
    const std::string candidato = nombre_guardado("DH: " + elegida.hechizo);
    if (nombre_en_lista(candidato)) {
        mensaje(ya_existe);
        return false;
    }
    if (elegida.hechizo.empty()) return false;
    nodo(linea).nombre = candidato;
    return rango_simple(linea);
}

bool Rangos_etapa::lista_mas(int linea) {
    Personaje& p = pj();
    bool comprado = false;
    if (nodo(linea).rangos_nuevos < maximo_rangos_lista) {
        THabilidad& h = nodo(linea);
        // The rank is added before the list is chosen, so each later way out that buys nothing has
        // to take it off again.
        ++h.rangos_nuevos;
        bool sigue = true;
        if (h.rangos_nuevos == 1) {
            const Elecciones_rango::Lista elegida = elecciones_.elige_lista(false);
            THabilidad& n = nodo(linea);
            if (elegida.lista == -1) {
                --n.rangos_nuevos;
                sigue = false;
            } else {
                const int lista = elegida.lista;
                if (n.id == hab_lista_hechizos) {
                    n.nombre = "LH: " + juego_.nombre_lista(lista);
                    p.primera_lista = static_cast<std::uint8_t>(lista);
                } else {
                    n.nombre = "LH2: " + juego_.nombre_lista(lista);
                    p.segunda_lista = static_cast<std::uint8_t>(lista);
                }
                // An arcane list is priced by profession and by k, its entry in listas_conocidas:
                // for Mago..Vidente or Druida, k = 19 sets coste1 to 2 and k = 20 sets it to 3.
                // Monje..Paladin, Nightblade and Delver get 8 from 20 up; a case that matches no
                // branch keeps its cost.
                if (es_lista_arcana(lista)) {
                    const int k = p.listas_conocidas[lista];
                    const int prof = p.profesion;
                    if ((prof >= Mago && prof <= Vidente) || prof == Druida)
                        n.coste1 = k < 20 ? 2 : 3;
                    else if (prof >= Brujo && prof <= Astrologo)
                        n.coste1 = 2;
                    else if (((prof >= Monje && prof <= Paladin) || prof == Nightblade || prof == Delver) &&
                             k >= 20)
                        n.coste1 = 8;
                }
            }
        }
        if (sigue) {
            THabilidad& n = nodo(linea);
            // mas has already checked the old coste1, so this fails only when the arcane price
            // raised it. The undo covers rank, list number, name and cost, or the line would keep
            // a choice that was not paid.
            if (n.coste1 <= puntos_) {
                linea_cambiada(linea);
                comprado = true;
            } else {
                mensaje(sin_puntos_arcana);
                --n.rangos_nuevos;
                if (n.id == hab_lista_hechizos) p.primera_lista = 0;
                p.segunda_lista = 0;
                n.nombre = nombre_de_clase(n.id);
                n.coste1 = juego_.tabla_costes.coste_primero(tabla_habilidades[hab_lista_hechizos].fila_coste,
                                                             p.profesion);
            }
        }
    }
    // Runs even when nothing was bought, so a first list already at 20 still gets its missing
    // second list.
    completa_lista(linea);
    return comprado;
}

void Rangos_etapa::completa_lista(int linea) {
    auto& lista = pj().lista_habilidades;
    const auto i = static_cast<std::size_t>(linea);
    if (lista[i].id != hab_lista_hechizos || lista[i].rangos_nuevos < maximo_rangos_lista) return;
    // Only the next line is looked at, since that is where the pair is kept. Without this test
    // each further call at the cap would add another second list.
    if (i + 1 < lista.size() && lista[i + 1].id == hab_segunda_lista_hechizos) return;
    THabilidad segunda;
    segunda.id = hab_segunda_lista_hechizos;
    segunda.nombre = nombre_de_clase(hab_segunda_lista_hechizos);
    const Coste_par par = Coste_par::de_palabra(coste_habilidad(juego_, hab_segunda_lista_hechizos));
    segunda.coste1 = par.coste1;
    segunda.coste2 = par.coste2;
    lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(i + 1), segunda);
    lista_cambiada(linea + 1);
}

// Every armour skill of the group shows the group's ranks.
void Rangos_etapa::armadura_mas(int linea) {
    const int g = grupo_armadura(nodo(linea).id);
    Rangos_grupo& grupo = pj().rangos_armadura[g];
    // The group holds the count and its lines are overwritten from it, the bought one included, so
    // they cannot drift apart. mas charges the rank once for the whole group.
    ++grupo.rangos_nuevos;
    for (THabilidad& h : pj().lista_habilidades)
        if (grupo_armadura(h.id) == g) h.rangos_nuevos = grupo.rangos_nuevos;
    lista_cambiada(linea);
}

bool Rangos_etapa::am_mas(int linea) {
    const THabilidad& h = nodo(linea);
    // Every lower degree of the chain stands on the lines just before this one.
    bool permitido = true;
    // Each lower degree must have more ranks than this one: with 3 in degrees 1 and 2, degree 3
    // may go from 2 to 3 and then stops. The kinds of those lines are not tested, so the order
    // kept by inserta_habilidad_pos is a precondition.
    for (int k = 1; k < grado(h.id); ++k)
        if (linea - k < 0 || h.rangos_nuevos >= nodo(linea - k).rangos_nuevos) permitido = false;
    if (!permitido) {
        mensaje(inferiores_primero);
        return false;
    }
    return rango_simple(linea);
}

// ---------------------------------------------------------------------------------------------
// "-"
// ---------------------------------------------------------------------------------------------

Cambio_rango Rangos_etapa::menos(int linea) {
    Personaje& p = pj();
    const THabilidad& h = nodo(linea);
    if (!rangos_de_la_etapa(h)) return {};
    const int clase = h.id;
    int n = h.rangos_nuevos - h.rangos;
    // For an unlimited skill the third and later ranks take the second-rank branch, which refunds
    // coste1 for them. A limited line with a count above 2 matches no branch and keeps its ranks.
    if (n > 2 && h.coste2 == 255) n = 2;
    // A first list at its cap with the second list after it.
    const bool con_segunda = clase == hab_lista_hechizos && h.rangos_nuevos >= maximo_rangos_lista &&
                             static_cast<std::size_t>(linea + 1) < p.lista_habilidades.size() &&
                             nodo(linea + 1).id == hab_segunda_lista_hechizos;
    bool hecho = false;
    int devuelto = 0;
    // The armour rule gives the points back itself.
    bool reembolsado = false;

    if (n == 1) {
        if (es_armadura(clase)) {
            devuelto = armadura_menos(linea, 1);
            reembolsado = hecho = true;
        } else if (es_grado_con_siguiente(clase)) {
            hecho = am_menos(linea);
            if (hecho) devuelto = nodo(linea).coste1;
        } else if (!con_segunda || lista_menos(linea)) {
            THabilidad& m = nodo(linea);
            --m.rangos_nuevos;
            if (clase == hab_desarrollo_corporal) devuelve_pv(1);
            devuelto = m.coste1;
            // Going back to the kind's name lets the next first rank ask again. Weapon lines keep
            // theirs, as no buying rule here chose it.
            if (m.rangos_nuevos == 0 && !es_arma(clase)) {
                // The language, speciality, spell or list chosen with the first rank is forgotten.
                m.nombre = nombre_de_clase(clase);
                if (es_lista(clase)) {
                    if (clase == hab_lista_hechizos) p.primera_lista = 0;
                    p.segunda_lista = 0;
                    m.coste1 = juego_.tabla_costes.coste_primero(
                        tabla_habilidades[hab_lista_hechizos].fila_coste, p.profesion);
                }
            }
            linea_cambiada(linea);
            hecho = true;
        }
    } else if (n == 2 && h.coste2 != 0) {
        const int coste = h.coste2 == 255 ? h.coste1 : h.coste2;
        if (es_armadura(clase)) {
            devuelto = armadura_menos(linea, 2);
            reembolsado = hecho = true;
        } else {
            bool sigue = !con_segunda || lista_menos(linea);
            if (sigue && es_grado_con_siguiente(clase)) sigue = am_menos(linea);
            if (sigue) {
                THabilidad& m = nodo(linea);
                if (!es_grado_con_siguiente(clase)) --m.rangos_nuevos;
                // The rank is already gone, so 1 is added to recover its place in the stage: from
                // 4 ranks at the start and 7 before this step, 6 + 1 - 4 = 3 picks the stacked
                // rolls.
                if (clase == hab_desarrollo_corporal) devuelve_pv(m.rangos_nuevos + 1 - m.rangos);
                linea_cambiada(linea);
                hecho = true;
                devuelto = coste;
            }
        }
    }
    if (!reembolsado) puntos_ = suma(puntos_, devuelto);
    return {hecho, devuelto, repinte_, seleccion_};
}

int Rangos_etapa::armadura_menos(int linea, int rango) {
    const int g = grupo_armadura(nodo(linea).id);
    Rangos_grupo& grupo = pj().rangos_armadura[g];
    if (grupo.rangos_nuevos > 0) --grupo.rangos_nuevos;
    for (THabilidad& h : pj().lista_habilidades)
        if (grupo_armadura(h.id) == g) h.rangos_nuevos = grupo.rangos_nuevos;
    const THabilidad& h = nodo(linea);
    int coste = h.coste1;
    // rango 2 also stands for the later ranks of an unlimited skill, which cost coste1 like the
    // first.
    if (rango == 2 && h.coste2 != 255) coste = h.coste2;
    lista_cambiada(linea);
    puntos_ = suma(puntos_, coste);
    return coste;
}

bool Rangos_etapa::am_menos(int linea) {
    const auto& lista = pj().lista_habilidades;
    const THabilidad& h = nodo(linea);
    const bool con_siguiente =
        static_cast<std::size_t>(linea + 1) < lista.size() && nodo(linea + 1).id == h.id + 1;
    // Equality is refused too: with 2 ranks here and 2 in the next degree, taking one would leave
    // the lower degree behind. With 3 against 2 the step is allowed and ends level, which is also
    // as far as am_mas lets the higher degree rise.
    if (con_siguiente && h.rangos_nuevos <= nodo(linea + 1).rangos_nuevos) {
        mensaje(superiores_primero);
        return false;
    }
    --nodo(linea).rangos_nuevos;
    linea_cambiada(linea);
    return true;
}

bool Rangos_etapa::lista_menos(int linea) {
    // menos calls this only after finding the second list on the next line, so linea + 1 exists. A
    // rank held there refuses the whole step; otherwise the empty list goes first and menos then
    // takes the rank from the first list.
    if (nodo(linea + 1).rangos_nuevos != 0) {
        mensaje(segunda_lista_primero);
        return false;
    }
    Puntos nada; // the second list has no rank to refund
    borra_habilidad(juego_, linea + 1, pj().lista_habilidades, nada, false);
    pj().segunda_lista = 0;
    lista_cambiada(linea);
    return true;
}

} // namespace talix
