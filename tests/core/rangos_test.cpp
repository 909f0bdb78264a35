// The rank rules of skill development, one order at a time over a hand-built list: what "+" and
// "-" buy or give back, what they cost, what they ask and which lines they change.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/catalogo.h"
#include "core/costes.h"
#include "core/juego.h"
#include "core/lista_habilidades.h"
#include "core/rangos.h"
#include "core/tablas.h"

using namespace talix;

namespace talix {
// gtest finds this printer by argument-dependent lookup, so it has to stay in the namespace of
// Cambio_rango. The words are picked by the numeric value of Repinte, so their order must follow
// the enumerators.
void PrintTo(const Cambio_rango& c, std::ostream* os) {
    const char* repintes[] = {"nada", "linea", "lista"};
    *os << "{hecho " << c.hecho << ", puntos " << c.puntos << ", " << repintes[static_cast<int>(c.repinte)]
        << ", seleccion " << c.seleccion << "}";
}
} // namespace talix

namespace {

// These texts are compared character for character with what the rules pass to mensaje, so a
// wording changed on one side alone fails the cases that expect it.
const std::string ya_existe = "Esa habilidad ya existe.";
const std::string pv_maximos = "Ha alcazado los pv. máximos permitidos por su raza.";
const std::string inferiores = "Desarrolla los rangos inferiores primero.";
const std::string superiores = "Disminuye los rangos superiores primero.";
const std::string sin_puntos_arcana =
    "No tienes suficientes puntos de desarrollo para aprender una lista arcana.";
const std::string segunda_primero = "Elimina los grados de la 2ª lista de hechizos primero.";

// One skill line; an empty name is the kind's name.
struct Nodo {
    int id;
    // nuevos is the total with this stage included, not the stage's own share: the ranks bought
    // now are nuevos - rangos. With 4 and 6, two were bought in this stage; with 4 and 4 there is
    // nothing for "-" to give back.
    int rangos, nuevos;
    // c1 pays for the first rank of the stage and c2 for the second. A c2 of 0 means one rank per
    // stage; 255 means no limit, with each rank at c1. With 2 and 5, two ranks cost 7 and a third
    // is refused; with 2 and 255, three cost 6.
    int c1, c2;
    std::string nombre = {};
};

THabilidad habilidad(const Nodo& n) {
    THabilidad h;
    h.id = static_cast<std::int16_t>(n.id);
    h.nombre = n.nombre.empty() ? std::string(tabla_habilidades[n.id].nombre) : n.nombre;
    h.tipo_arma = static_cast<std::uint8_t>(tipo_arma_de_habilidad(n.id));
    h.rangos = static_cast<std::uint8_t>(n.rangos);
    h.rangos_nuevos = static_cast<std::uint8_t>(n.nuevos);
    h.coste1 = static_cast<std::uint8_t>(n.c1);
    h.coste2 = static_cast<std::uint8_t>(n.c2);
    return h;
}

// Scripted answers to every picker and box; what was asked and shown is recorded.
class Guion : public Interaccion, public Elecciones_rango {
public:
    // The rules join this answer to the kind's prefix with no separator, which is why the cases
    // start it with a space: "Montar" and " Caballo" give "Montar Caballo".
    std::string especialidad;
    Idioma idioma;
    int tirada = 0;
    Lista lista;
    // Questions are logged in the order they come, so an empty list proves that none of the four
    // pickers was reached. confirma and tirada_lista answer with fixed values and leave no trace
    // here.
    std::vector<std::string> pedidos;
    std::vector<std::string> mensajes;

    void mensaje(const std::string& texto) override { mensajes.push_back(texto); }
    bool confirma(const std::string&) override { return true; }
    int tirada_lista() override { return 1; }
    std::string elige_especialidad(int clase) override {
        pedidos.push_back("especialidad " + std::to_string(clase));
        return especialidad;
    }
    Idioma elige_idioma() override {
        pedidos.push_back("idioma");
        return idioma;
    }
    int tira_pv() override {
        pedidos.push_back("tirada");
        return tirada;
    }
    Lista elige_lista(bool con_hechizo) override {
        pedidos.push_back(con_hechizo ? "lista y hechizo" : "lista");
        return lista;
    }
};

// A "Hombre común" of the given profession with the list `nodos`; each armour group holds the
// ranks of its first skill in the list. The first cost of the spell lists in the table is 4.
struct Etapa {
    Juego juego;
    Guion guion;
    std::int16_t puntos;
    std::vector<std::int16_t> tiradas_pv_mas;

    Etapa(const std::vector<Nodo>& nodos, int puntos_, int profesion = Guerrero)
        : puntos(static_cast<std::int16_t>(puntos_)) {
        // juego keeps the address of this object's own guion, so an Etapa must stay where it was
        // built: a copy would still point at the guion of the first one.
        juego.interaccion = &guion;
        crea_nombres_listas(juego);
        Personaje& p = juego.pj;
        p.raza = Hombre_comun;
        p.profesion = static_cast<std::int16_t>(profesion);
        std::string costes(t_costes::tamano_fichero, '\0');
        // A row takes 56 bytes, two for each profession, and fila_coste counts rows from 1. For
        // row 3 and profession 2 the offset would be 56 * 2 + 2 * 2 = 116. The byte after it, the
        // second cost, stays 0, so a line priced from this table shows 4 and 0.
        costes[56 * static_cast<std::size_t>(tabla_habilidades[hab_lista_hechizos].fila_coste - 1) +
               2 * static_cast<std::size_t>(profesion)] = 4;
        juego.tabla_costes.carga_bytes(costes);
        for (const Nodo& n : nodos) p.lista_habilidades.push_back(habilidad(n));
        // The list is walked from its end, so the first skill of a group writes last and its ranks
        // are the ones that stay. The order of the groups has no effect, since each writes its own
        // entry.
        for (int g = 5; g >= 2; --g)
            for (auto it = nodos.rbegin(); it != nodos.rend(); ++it)
                if (grupo_armadura(it->id) == g)
                    p.rangos_armadura[g] = {static_cast<std::uint8_t>(it->rangos),
                                            static_cast<std::uint8_t>(it->nuevos)};
    }
    // A new rules object serves each order. What has to last from one order to the next lives in
    // juego, puntos and tiradas_pv_mas, which the rules change in place.
    Rangos_etapa reglas() { return Rangos_etapa(juego, puntos, tiradas_pv_mas, guion); }
    Cambio_rango orden(char o, int linea) { return o == '+' ? reglas().mas(linea) : reglas().menos(linea); }
    void comprueba_lista(const std::vector<Nodo>& esperados) {
        const auto& lista = juego.pj.lista_habilidades;
        // ASSERT leaves only this function, which keeps the loop from indexing past a shorter
        // list; the caller then goes on with its own checks.
        ASSERT_EQ(lista.size(), esperados.size());
        for (std::size_t i = 0; i < lista.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i));
            const THabilidad e = habilidad(esperados[i]);
            EXPECT_EQ(lista[i].id, e.id);
            EXPECT_EQ(lista[i].nombre.str(), e.nombre.str());
            EXPECT_EQ(lista[i].rangos, e.rangos);
            EXPECT_EQ(lista[i].rangos_nuevos, e.rangos_nuevos);
            EXPECT_EQ(lista[i].coste1, e.coste1);
            EXPECT_EQ(lista[i].coste2, e.coste2);
            // An armour rank is held twice, in the line and in its group's entry of
            // rangos_armadura, and the two counts have to agree. Group 0 means that the skill
            // belongs to no armour group.
            if (const int g = grupo_armadura(e.id); g != 0) {
                EXPECT_EQ(juego.pj.rangos_armadura[g].rangos_nuevos, e.rangos_nuevos);
            }
        }
    }
};

Cambio_rango nada() {
    return {};
}
// The cost is positive for both orders: "+" takes it from the points and "-" adds it, so a
// returned rank of cost 2 turns 1 point into 3.
Cambio_rango linea(int coste, int l) {
    return {true, coste, Repinte::linea, l};
}
// For orders that touch more than one line. An armour rank raises the whole group for one payment:
// both lines go from 1 to 2 while 10 points become 8. l is the line selected afterwards, which may
// differ from the one ordered.
Cambio_rango lista(int coste, int l) {
    return {true, coste, Repinte::lista, l};
}

} // namespace

// "Comercio" holding 4 ranks from earlier stages under every kind of cost pair: what one order
// does with the ranks already bought in this stage.
TEST(Rangos, ParesDeCoste) {
    // rangos is 4 throughout, so nuevos tells how many ranks the stage holds. In "el segundo a
    // coste2" it holds 5 - 4 = 1, the next costs c2 = 5, and 10 - 5 leaves 5 points. "-" reads the
    // same count backwards: from 6 it returns c2, from 5 it returns c1.
    struct Caso {
        const char* nombre;
        int c1, c2, nuevos, puntos;
        char orden;
        Cambio_rango cambio;
        int nuevos_despues, puntos_despues;
    } casos[] = {
        {"el primero a coste1", 2, 5, 4, 10, '+', linea(2, 1), 5, 8},
        {"el primero no alcanza", 4, 0, 4, 3, '+', nada(), 4, 3},
        {"el primero justo", 3, 0, 4, 3, '+', linea(3, 1), 5, 0},
        {"el segundo a coste2", 2, 5, 5, 10, '+', linea(5, 1), 6, 5},
        {"el segundo no alcanza", 2, 9, 5, 5, '+', nada(), 5, 5},
        {"uno por etapa", 3, 0, 5, 10, '+', nada(), 5, 10},
        {"nunca un tercero", 1, 1, 6, 10, '+', nada(), 6, 10},
        {"sin limite a coste1", 2, 255, 7, 10, '+', linea(2, 1), 8, 8},
        {"devuelve el primero", 2, 5, 5, 1, '-', linea(2, 1), 4, 3},
        {"devuelve el segundo", 2, 5, 6, 1, '-', linea(5, 1), 5, 6},
        {"sin limite devuelve coste1", 2, 255, 7, 1, '-', linea(2, 1), 6, 3},
        {"no devuelve un tercero", 2, 5, 7, 1, '-', nada(), 7, 1},
        {"nada de esta etapa", 2, 5, 4, 1, '-', nada(), 4, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Etapa e({{17, 0, 0, 1, 0}, {60, 4, c.nuevos, c.c1, c.c2}}, c.puntos);
        EXPECT_EQ(e.orden(c.orden, 1), c.cambio);
        e.comprueba_lista({{17, 0, 0, 1, 0}, {60, 4, c.nuevos_despues, c.c1, c.c2}});
        EXPECT_EQ(e.puntos, c.puntos_despues);
        // A refusal for cost or for the limit is silent: no picker opens and no message is shown.
        EXPECT_TRUE(e.guion.pedidos.empty());
        EXPECT_TRUE(e.guion.mensajes.empty());
    }
}

// The rules of each kind: what is asked, what is bought or given back, at what cost, and which
// lines change.
TEST(Rangos, PorClase) {
    Juego nombres;
    crea_nombres_listas(nombres);
    const std::string lh1 = "LH: " + nombres.nombre_lista(1);
    const std::string lh168 = "LH: " + nombres.nombre_lista(168);
    // "Montar " has 7 characters, so these 53 fill the 60 exactly and what follows them is cut.
    // The last one is ñ, two bytes in UTF-8, so a limit counted in bytes would give another result
    // than one counted in characters.
    const std::string comun = std::string(52, 'c') + "ñ"; // 53 characters
    const std::string montar_largo = "Montar " + comun;   // 60, as stored

    struct Caso {
        const char* nombre;
        std::vector<Nodo> antes;
        int puntos = 10;
        char orden = '+';
        int linea = 0;
        int profesion = Guerrero;
        // What the pickers answer.
        std::string especialidad = {};
        // A language comes with its own cost, which replaces the line's c1: a line at 2 becomes 6,
        // is charged 6, and still shows 6 after the rank is given back.
        Elecciones_rango::Idioma idioma = {};
        int tirada = 0;
        // The chosen list can change the price too. A Mago pays 3 instead of 4 for list 168, and
        // the line then carries that 3, the amount "-" reads when it pays back. Once empty, the
        // line returns to the 4 of the table.
        Elecciones_rango::Lista lista = {};
        int conocida = 0; // the known level of the list chosen
        // At 120 the limit of the race is already reached: the order is refused before the roll is
        // asked for, so that case expects a message and no "tirada".
        int pv = 0;       // puntos_vida_desarrollo before
        // What must follow.
        Cambio_rango cambio = {};
        // An empty list fails the size check, so a case has to spell out its lines even when
        // nothing changes. A line given without a name expects the kind's name, which shows that a
        // specialised line loses its text with its last rank.
        std::vector<Nodo> despues = {};
        int puntos_despues = 10;
        // The name is asked for once, with the first rank: a line that already has ranks, even
        // from an earlier stage, expects no question.
        std::vector<std::string> pedidos = {};
        // A degree may not rise above a lower one: degree 3 with 1 rank is refused a second
        // because degree 2 has 1, although degree 1 has 2. The other way, degree 1 cannot give
        // back its rank while degree 2 holds as many. With spell lists, the second must be emptied
        // before the first drops below 20.
        std::vector<std::string> mensajes = {};
        int pv_despues = 0;
        int primera_lista = 0;
    } casos[] = {
        // Specialisations.
        {.nombre = "especialidad pedida",
         .antes = {{19, 0, 0, 3, 6}},
         .especialidad = " Caballo",
         .cambio = linea(3, 0),
         .despues = {{19, 0, 1, 3, 6, "Montar Caballo"}},
         .puntos_despues = 7,
         .pedidos = {"especialidad 19"}},
        {.nombre = "especialidad cancelada",
         .antes = {{19, 0, 0, 3, 6}},
         .despues = {{19, 0, 0, 3, 6}},
         .pedidos = {"especialidad 19"}},
        {.nombre = "especialidad repetida",
         .antes = {{19, 0, 1, 3, 6, "Montar Caballo"}, {19, 0, 0, 3, 6}},
         .linea = 1,
         .especialidad = " Caballo",
         .despues = {{19, 0, 1, 3, 6, "Montar Caballo"}, {19, 0, 0, 3, 6}},
         .pedidos = {"especialidad 19"},
         .mensajes = {ya_existe}},
        {.nombre = "especialidad igual tras el corte",
         .antes = {{19, 0, 1, 3, 6, montar_largo}, {19, 0, 0, 3, 6}},
         .linea = 1,
         .especialidad = " " + comun + std::string(17, 'B'),
         .despues = {{19, 0, 1, 3, 6, montar_largo}, {19, 0, 0, 3, 6}},
         .pedidos = {"especialidad 19"},
         .mensajes = {ya_existe}},
        {.nombre = "especialidad larga cortada",
         .antes = {{19, 0, 0, 3, 6}},
         .especialidad = " " + comun + std::string(17, 'A'),
         .cambio = linea(3, 0),
         .despues = {{19, 0, 1, 3, 6, montar_largo}},
         .puntos_despues = 7,
         .pedidos = {"especialidad 19"}},
        {.nombre = "segundo rango sin pregunta",
         .antes = {{19, 0, 1, 3, 6, "Montar Caballo"}},
         .cambio = linea(6, 0),
         .despues = {{19, 0, 2, 3, 6, "Montar Caballo"}},
         .puntos_despues = 4},
        {.nombre = "especialidad devuelta",
         .antes = {{19, 0, 1, 3, 6, "Montar Caballo"}},
         .orden = '-',
         .cambio = linea(3, 0),
         .despues = {{19, 0, 0, 3, 6}},
         .puntos_despues = 13},
        // Languages.
        {.nombre = "idioma a su coste",
         .antes = {{hab_linguistica, 0, 0, 2, 0}},
         .idioma = {"Hablar Quenya", 6},
         .cambio = linea(6, 0),
         .despues = {{hab_linguistica, 0, 1, 6, 0, "Hablar Quenya"}},
         .puntos_despues = 4,
         .pedidos = {"idioma"}},
        {.nombre = "idioma mas caro que los puntos",
         .antes = {{hab_linguistica, 0, 0, 2, 0}},
         .puntos = 4,
         .idioma = {"Hablar Quenya", 6},
         .cambio = linea(6, 0),
         .despues = {{hab_linguistica, 0, 1, 6, 0, "Hablar Quenya"}},
         .puntos_despues = -2,
         .pedidos = {"idioma"}},
        {.nombre = "idioma repetido",
         .antes = {{hab_linguistica, 0, 1, 6, 0, "Hablar Quenya"}, {hab_linguistica, 0, 0, 2, 0}},
         .linea = 1,
         .idioma = {"Hablar Quenya", 6},
         .despues = {{hab_linguistica, 0, 1, 6, 0, "Hablar Quenya"}, {hab_linguistica, 0, 0, 2, 0}},
         .pedidos = {"idioma"},
         .mensajes = {ya_existe}},
        {.nombre = "idioma devuelto conserva su coste",
         .antes = {{hab_linguistica, 0, 1, 6, 0, "Hablar Quenya"}},
         .orden = '-',
         .cambio = linea(6, 0),
         .despues = {{hab_linguistica, 0, 0, 6, 0}},
         .puntos_despues = 16},
        // Mastered spells.
        {.nombre = "dominio pide lista y hechizo",
         .antes = {{hab_dominio_hechizos, 0, 0, 3, 0}},
         .lista = {1, "Luz"},
         .cambio = linea(3, 0),
         .despues = {{hab_dominio_hechizos, 0, 1, 3, 0, "DH: Luz"}},
         .puntos_despues = 7,
         .pedidos = {"lista y hechizo"}},
        {.nombre = "dominio cancelado",
         .antes = {{hab_dominio_hechizos, 0, 0, 3, 0}},
         .despues = {{hab_dominio_hechizos, 0, 0, 3, 0}},
         .pedidos = {"lista y hechizo"}},
        {.nombre = "dominio repetido",
         .antes = {{hab_dominio_hechizos, 0, 1, 3, 0, "DH: Luz"}, {hab_dominio_hechizos, 0, 0, 3, 0}},
         .linea = 1,
         .lista = {1, "Luz"},
         .despues = {{hab_dominio_hechizos, 0, 1, 3, 0, "DH: Luz"}, {hab_dominio_hechizos, 0, 0, 3, 0}},
         .pedidos = {"lista y hechizo"},
         .mensajes = {ya_existe}},
        {.nombre = "dominio de una etapa anterior",
         .antes = {{hab_dominio_hechizos, 2, 2, 3, 5, "DH: Luz"}},
         .cambio = linea(3, 0),
         .despues = {{hab_dominio_hechizos, 2, 3, 3, 5, "DH: Luz"}},
         .puntos_despues = 7},
        {.nombre = "dominio sin limite",
         .antes = {{hab_dominio_hechizos, 0, 3, 3, 255, "DH: Luz"}},
         .cambio = linea(3, 0),
         .despues = {{hab_dominio_hechizos, 0, 4, 3, 255, "DH: Luz"}},
         .puntos_despues = 7},
        // Hit points.
        {.nombre = "desarrollo corporal con su tirada",
         .antes = {{hab_desarrollo_corporal, 0, 0, 1, 5}},
         .tirada = 6,
         .pv = 3,
         .cambio = linea(1, 0),
         .despues = {{hab_desarrollo_corporal, 0, 1, 1, 5}},
         .puntos_despues = 9,
         .pedidos = {"tirada"},
         .pv_despues = 9},
        {.nombre = "tirada cancelada",
         .antes = {{hab_desarrollo_corporal, 0, 0, 1, 5}},
         .pv = 3,
         .despues = {{hab_desarrollo_corporal, 0, 0, 1, 5}},
         .pedidos = {"tirada"},
         .pv_despues = 3},
        {.nombre = "al maximo de la raza",
         .antes = {{hab_desarrollo_corporal, 0, 0, 1, 5}},
         .tirada = 6,
         .pv = 120,
         .despues = {{hab_desarrollo_corporal, 0, 0, 1, 5}},
         .mensajes = {pv_maximos},
         .pv_despues = 120},
        // Armour groups.
        {.nombre = "armadura para todo el grupo",
         .antes = {{1, 1, 1, 2, 5}, {2, 1, 1, 2, 5}, {5, 0, 0, 3, 0}},
         .linea = 1,
         .cambio = lista(2, 1),
         .despues = {{1, 1, 2, 2, 5}, {2, 1, 2, 2, 5}, {5, 0, 0, 3, 0}},
         .puntos_despues = 8},
        {.nombre = "armadura devuelve el segundo del grupo",
         .antes = {{1, 0, 2, 2, 5}, {2, 0, 2, 2, 5}},
         .orden = '-',
         .cambio = lista(5, 0),
         .despues = {{1, 0, 1, 2, 5}, {2, 0, 1, 2, 5}},
         .puntos_despues = 15},
        {.nombre = "armadura devuelve el primero",
         .antes = {{3, 0, 1, 2, 5}, {4, 0, 1, 2, 5}},
         .orden = '-',
         .linea = 1,
         .cambio = lista(2, 1),
         .despues = {{3, 0, 0, 2, 5}, {4, 0, 0, 2, 5}},
         .puntos_despues = 12},
        // Martial-arts degrees.
        {.nombre = "grado sin el inferior",
         .antes = {{43, 0, 0, 1, 255}, {44, 0, 0, 1, 255}},
         .linea = 1,
         .despues = {{43, 0, 0, 1, 255}, {44, 0, 0, 1, 255}},
         .mensajes = {inferiores}},
        {.nombre = "grado con el inferior",
         .antes = {{43, 0, 1, 1, 255}, {44, 0, 0, 1, 255}},
         .linea = 1,
         .cambio = linea(1, 1),
         .despues = {{43, 0, 1, 1, 255}, {44, 0, 1, 1, 255}},
         .puntos_despues = 9},
        {.nombre = "grado 3 mira los dos inferiores",
         .antes = {{43, 0, 2, 1, 255}, {44, 0, 1, 1, 255}, {45, 0, 1, 1, 255}},
         .linea = 2,
         .despues = {{43, 0, 2, 1, 255}, {44, 0, 1, 1, 255}, {45, 0, 1, 1, 255}},
         .mensajes = {inferiores}},
        {.nombre = "grado inferior con el superior",
         .antes = {{43, 0, 1, 1, 255}, {44, 0, 1, 1, 255}},
         .orden = '-',
         .despues = {{43, 0, 1, 1, 255}, {44, 0, 1, 1, 255}},
         .mensajes = {superiores}},
        {.nombre = "grado 4 sin prueba",
         .antes = {{45, 0, 1, 1, 0}, {46, 0, 1, 1, 0}},
         .orden = '-',
         .linea = 1,
         .cambio = linea(1, 1),
         .despues = {{45, 0, 1, 1, 0}, {46, 0, 0, 1, 0}},
         .puntos_despues = 11},
        // Spell lists.
        {.nombre = "lista elegida",
         .antes = {{hab_lista_hechizos, 0, 0, 4, 255}},
         .profesion = Mago,
         .lista = {1, ""},
         .cambio = linea(4, 0),
         .despues = {{hab_lista_hechizos, 0, 1, 4, 255, lh1}},
         .puntos_despues = 6,
         .pedidos = {"lista"},
         .primera_lista = 1},
        {.nombre = "lista cancelada",
         .antes = {{hab_lista_hechizos, 0, 0, 4, 255}},
         .profesion = Mago,
         .despues = {{hab_lista_hechizos, 0, 0, 4, 255}},
         .pedidos = {"lista"}},
        {.nombre = "lista arcana de un mago",
         .antes = {{hab_lista_hechizos, 0, 0, 4, 0}},
         .profesion = Mago,
         .lista = {168, ""},
         .conocida = 20,
         .cambio = linea(3, 0),
         .despues = {{hab_lista_hechizos, 0, 1, 3, 0, lh168}},
         .puntos_despues = 7,
         .pedidos = {"lista"},
         .primera_lista = 168},
        {.nombre = "lista arcana que no alcanza",
         .antes = {{hab_lista_hechizos, 0, 0, 4, 0}},
         .puntos = 5,
         .profesion = Bardo,
         .lista = {168, ""},
         .conocida = 20,
         .despues = {{hab_lista_hechizos, 0, 0, 4, 0}},
         .puntos_despues = 5,
         .pedidos = {"lista"},
         .mensajes = {sin_puntos_arcana}},
        {.nombre = "lista a veinte trae la segunda",
         .antes = {{hab_lista_hechizos, 19, 19, 4, 255, "LH: X"}, {24, 0, 0, 2, 0}},
         .profesion = Mago,
         .cambio = lista(4, 1),
         .despues = {{hab_lista_hechizos, 19, 20, 4, 255, "LH: X"},
                     {hab_segunda_lista_hechizos, 0, 0, 4, 0}, // the spell lists' cost row
                     {24, 0, 0, 2, 0}},
         .puntos_despues = 6},
        {.nombre = "lista no pasa de veinte",
         .antes = {{hab_lista_hechizos, 20, 20, 4, 255, "LH: X"}, {hab_segunda_lista_hechizos, 0, 0, 4, 255}},
         .profesion = Mago,
         .despues = {{hab_lista_hechizos, 20, 20, 4, 255, "LH: X"},
                     {hab_segunda_lista_hechizos, 0, 0, 4, 255}}},
        {.nombre = "menos borra la segunda vacia",
         .antes = {{hab_lista_hechizos, 19, 20, 4, 255, "LH: X"},
                   {hab_segunda_lista_hechizos, 0, 0, 4, 255},
                   {24, 0, 0, 2, 0}},
         .orden = '-',
         .profesion = Mago,
         .cambio = lista(4, 0),
         .despues = {{hab_lista_hechizos, 19, 19, 4, 255, "LH: X"}, {24, 0, 0, 2, 0}},
         .puntos_despues = 14},
        {.nombre = "menos con la segunda con rangos",
         .antes = {{hab_lista_hechizos, 19, 20, 4, 255, "LH: X"}, {hab_segunda_lista_hechizos, 0, 1, 4, 255}},
         .orden = '-',
         .profesion = Mago,
         .despues = {{hab_lista_hechizos, 19, 20, 4, 255, "LH: X"},
                     {hab_segunda_lista_hechizos, 0, 1, 4, 255}},
         .mensajes = {segunda_primero}},
        {.nombre = "lista devuelta al coste de la tabla",
         .antes = {{hab_lista_hechizos, 0, 1, 2, 0, lh168}},
         .orden = '-',
         .profesion = Mago,
         .cambio = linea(2, 0),
         .despues = {{hab_lista_hechizos, 0, 0, 4, 0}},
         .puntos_despues = 12},
        // Weapons keep their name.
        {.nombre = "arma devuelta",
         .antes = {{92, 0, 1, 2, 0, "Daga der."}},
         .orden = '-',
         .cambio = linea(2, 0),
         .despues = {{92, 0, 0, 2, 0, "Daga der."}},
         .puntos_despues = 12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Etapa e(c.antes, c.puntos, c.profesion);
        Personaje& p = e.juego.pj;
        e.guion.especialidad = c.especialidad;
        e.guion.idioma = c.idioma;
        e.guion.tirada = c.tirada;
        e.guion.lista = c.lista;
        if (c.lista.lista > 0) p.listas_conocidas[c.lista.lista] = static_cast<std::uint8_t>(c.conocida);
        p.puntos_vida_desarrollo = static_cast<std::int16_t>(c.pv);
        EXPECT_EQ(e.orden(c.orden, c.linea), c.cambio);
        // Reaching 20 ranks in the first spell list inserts the second right below it and selects
        // it; dropping to 19 removes it if it is empty. The lines after it shift as well: skill 24
        // moves from index 1 to 2, and back.
        e.comprueba_lista(c.despues);
        EXPECT_EQ(e.puntos, c.puntos_despues);
        EXPECT_EQ(e.guion.pedidos, c.pedidos);
        EXPECT_EQ(e.guion.mensajes, c.mensajes);
        EXPECT_EQ(p.puntos_vida_desarrollo, c.pv_despues);
        // Buying the first list records its number here; a cancelled or refused choice leaves 0.
        EXPECT_EQ(p.primera_lista, c.primera_lista);
    }
}

// Every "Desarrollo corporal" rank of a stage keeps its roll, beyond the two the character holds,
// and each one given back takes back its own.
TEST(Rangos, TiradasDeCadaRango) {
    // Costs 1 and 255 let four ranks be bought in one stage, which takes the rolls past the
    // character's two. The 2 ranks of earlier stages are not for "-" to give back.
    Etapa e({{hab_desarrollo_corporal, 2, 2, 1, 255}}, 10);
    Personaje& p = e.juego.pj;
    p.puntos_vida_desarrollo = 9;
    for (int t : {2, 5, 8, 4}) {
        e.guion.tirada = t;
        EXPECT_EQ(e.orden('+', 0), linea(1, 0));
    }
    EXPECT_EQ(p.puntos_vida_desarrollo, 28);
    // tiradas_pv is filled from entry 1, so the first two rolls are in entries 1 and 2 and the
    // third opens the vector.
    EXPECT_EQ(p.tiradas_pv[1], 2);
    EXPECT_EQ(p.tiradas_pv[2], 5);
    EXPECT_EQ(e.tiradas_pv_mas, (std::vector<std::int16_t>{8, 4}));
    EXPECT_EQ(e.puntos, 6);
    // Ranks come back last in, first out: 28 - 4 = 24, then 8, 5 and 2 are taken off. Halfway, the
    // rules have to cross from the vector to the character's own two rolls.
    for (int quedan : {24, 16, 11, 9}) {
        EXPECT_EQ(e.orden('-', 0), linea(1, 0));
        EXPECT_EQ(p.puntos_vida_desarrollo, quedan);
    }
    // With nuevos down to the 2 of earlier stages, a fifth "-" finds nothing to return.
    EXPECT_EQ(e.orden('-', 0), nada());
    EXPECT_EQ(p.lista_habilidades[0].rangos_nuevos, 2);
    EXPECT_EQ(e.puntos, 10);
}

// The kinds that take a specialisation, and the text their name begins with.
TEST(Rangos, PrefijosDeEspecialidad) {
    // A null prefix marks kinds that ask for no free text. Languages and mastered spells are among
    // them because their names come from pickers of their own.
    const std::vector<std::pair<int, const char*>> casos = {
        {104, "Artesano:"},
        {19, "Montar"},
        {182, "Tocar"},
        {184, "Tocar"},
        {140, "F/D Religiosa:"},
        {151, "Distribuir carga en"},
        {165, "Desenvainar rápido"},
        {17, nullptr},
        {hab_linguistica, nullptr},
        {hab_dominio_hechizos, nullptr},
    };
    for (const auto& [clase, prefijo] : casos) {
        SCOPED_TRACE(clase);
        // EXPECT_STREQ compares the text; EXPECT_EQ on two char pointers compares addresses, which
        // fits only the null case.
        if (prefijo)
            EXPECT_STREQ(prefijo_especialidad(clase), prefijo);
        else
            EXPECT_EQ(prefijo_especialidad(clase), nullptr);
    }
}
