/*
 * Checks how a spell list's known level climbs as it is learnt and how the end of a development
 * stage settles ranks, rolls and list lines. The plain tests plant a profession and a level in a
 * fresh Juego, call aprende_lista and read listas_conocidas back. The fixture tests build a Mago
 * with a cost table, a skill list and scripted rolls, call fin_desarrollo and then compare the
 * character, the messages and the number of rolls asked. Guion stands between the rules and the
 * player, so rolls must be loaded before fin() runs. Most tests are tables of cases, with a trace
 * that names the row that failed.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/aprendizaje.h"
#include "core/juego.h"
#include "core/tablas.h"

using namespace talix;

namespace {

// Scripted rolls; every box shown is recorded.
class Guion : public Interaccion {
public:
    // Used up from the front, so the order here is the order in which the rules ask.
    std::deque<int> tiradas;
    // Counts requests, including one made when the script is empty, so a test can tell "no roll
    // asked" from "roll asked and failed".
    int pedidas = 0;
    std::vector<std::string> mensajes;
    std::vector<std::string> preguntas;

    void mensaje(const std::string& texto) override { mensajes.push_back(texto); }
    // Answers yes and records the question. Tests that expect preguntas to be empty thereby prove
    // that the rules went ahead without asking for confirmation.
    bool confirma(const std::string& texto) override {
        preguntas.push_back(texto);
        return true;
    }
    int tirada_lista() override {
        ++pedidas;
        // An unexpected request fails the test without stopping it. The 1 returned lets the code
        // under test finish, where front() on an empty deque would be undefined behaviour.
        if (tiradas.empty()) {
            ADD_FAILURE() << "a learning roll was asked that the script does not hold";
            return 1;
        }
        const int r = tiradas.front();
        tiradas.pop_front();
        return r;
    }
};

// The known levels that `veces` learning steps of `lista` give, one after the other, from nothing.
std::vector<int> secuencia(int profesion, int lista, int veces) {
    Juego j;
    j.pj.profesion = static_cast<std::int16_t>(profesion);
    std::vector<int> niveles;
    for (int k = 0; k < veces; ++k) {
        aprende_lista(j, lista);
        // Read after each step, so element 0 is the level given by the first learning and the last
        // element the level after `veces` of them.
        niveles.push_back(j.pj.listas_conocidas[lista]);
    }
    return niveles;
}

} // namespace

// The pairs sit on the borders where the class changes: 10 is still class 1 and 11 is class 2, 20
// is class 2 and 21 is class 1 again, 60 is class 2 and 61 starts class 3, which reaches the last
// list, 190.
TEST(Aprendizaje, ClaseLista) {
    const std::vector<std::pair<int, int>> casos = {{1, 1},  {10, 1}, {11, 2}, {20, 2}, {21, 1},  {31, 2},
                                                    {41, 1}, {51, 2}, {60, 2}, {61, 3}, {170, 3}, {190, 3}};
    for (auto [lista, clase] : casos) EXPECT_EQ(clase_lista(lista), clase) << "lista " << lista;
}

TEST(Aprendizaje, PrimeraVezPorGrupoDeProfesion) {
    // First known level of a closed list (15), an open list (5), a profession list (100) and an
    // arcane list (170), for every profession.
    struct Grupo {
        int cerrada, abierta, profesional, arcana;
    };
    constexpr Grupo A{5, 5, 5, 2}, B{10, 10, 10, 5}, C{5, 10, 10, 6}, D{5, 5, 10, 3},
        B_archimago{10, 10, 10, 10};
    // Indexed by profession number, so the order of the entries is the order of the professions.
    // Index 24 is the only one with 10 in all four columns; a new profession needs an entry here
    // and a higher bound in the loop.
    const Grupo grupos[28] = {A, A, A, A, B, B, B, B, B, B, B,           B, B, C,
                              C, C, D, D, D, D, D, A, A, A, B_archimago, D, B, D};
    for (int p = 0; p < 28; ++p) {
        SCOPED_TRACE(std::string(nombre_profesion(p)));
        // Each call to secuencia starts from a new Juego, so the four kinds of list can't
        // influence one another.
        EXPECT_EQ(secuencia(p, 15, 1)[0], grupos[p].cerrada);
        EXPECT_EQ(secuencia(p, 5, 1)[0], grupos[p].abierta);
        EXPECT_EQ(secuencia(p, 100, 1)[0], grupos[p].profesional);
        EXPECT_EQ(secuencia(p, 170, 1)[0], grupos[p].arcana);
    }
}

// Repeated learning up to the ceiling. Where a row ends in 50, 50 the extra step proves that 50 is
// not passed. Arcane lists climb by their group's own step first and then by 1 up to 20: Bardo
// goes 3, 6, 9, 12, 15, 16 and so on to 20, then 25, 30, 50.
TEST(Aprendizaje, Secuencias) {
    struct Caso {
        const char* que;
        int profesion, lista;
        std::vector<int> niveles;
    };
    const std::vector<Caso> casos = {
        {"Guerrero, closed list", Guerrero, 15, {5, 10, 20, 25, 30, 50, 50}},
        {"Mago, closed list", Mago, 15, {10, 20, 25, 30, 50, 50}},
        {"Archimago, ordinary list", Archimago, 15, {10, 20, 25, 30, 50}},
        {"Brujo, closed list", Brujo, 15, {5, 10, 20, 25, 30, 50}},
        {"Brujo, profession list", Brujo, 100, {10, 20}},
        {"Guardabosques, closed list", Guardabosques, 15, {5, 10, 20}},
        {"Guardabosques, profession list", Guardabosques, 100, {10, 20}},
        {"arcane, group A",
         Guerrero,
         170,
         {2, 4, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 25, 30, 50, 50}},
        {"arcane, group B", Mago, 168, {5, 10, 15, 20, 25, 30, 50, 50}},
        {"arcane, group C", Astrologo, 174, {6, 12, 20, 25, 30, 50, 50}},
        {"arcane, group D", Bardo, 170, {3, 6, 9, 12, 15, 16, 17, 18, 19, 20, 25, 30, 50, 50}},
        {"arcane, group E", Archimago, 170, {10, 20, 25, 30, 50, 50}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The expected vector also sets how many steps are run, so adding a level to a row adds a
        // learning step.
        EXPECT_EQ(secuencia(c.profesion, c.lista, static_cast<int>(c.niveles.size())), c.niveles);
    }
}

// One learning step from a planted level, for levels that the normal sequence doesn't reach. On an
// ordinary list such a level stays, as 7 does. On an arcane list the group's step is added to it:
// Brujo at 7 gets 7 + 6 = 13, although his regular sequence goes 6, 12, 20.
TEST(Aprendizaje, NivelesSueltos) {
    struct Caso {
        const char* que;
        int profesion, lista, antes, despues;
    };
    const std::vector<Caso> casos = {
        {"1 means nothing learnt yet", Mago, 15, 1, 10},
        {"an ordinary list off the steps stays", Mago, 15, 7, 7},
        {"an ordinary list above 50 stays", Mago, 15, 60, 60},
        {"an arcane list between steps takes the step of its bound", Brujo, 170, 7, 13},
        {"an arcane list at 50 stays", Bardo, 170, 50, 50},
        {"an arcane list above 50 stays", Bardo, 170, 99, 99},
        {"a profession outside the table", 28, 15, 0, 0},
        {"a negative profession", -1, 170, 5, 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Juego j;
        // The casts match the narrow fields of the character; -1 survives in the signed 16-bit
        // profession, which is what the last row needs.
        j.pj.profesion = static_cast<std::int16_t>(c.profesion);
        j.pj.listas_conocidas[c.lista] = static_cast<std::uint8_t>(c.antes);
        aprende_lista(j, c.lista);
        EXPECT_EQ(j.pj.listas_conocidas[c.lista], c.despues);
    }
}

// Lists run from 1 to 190, so these are the values just outside and further out. The whole
// character is compared, which also catches a write that lands in a neighbouring field.
TEST(Aprendizaje, ListaFueraDeRangoNoCambiaNada) {
    Juego j;
    j.pj.profesion = Mago;
    const Personaje antes = j.pj;
    for (int lista : {0, -1, 191, 255}) {
        SCOPED_TRACE(lista);
        EXPECT_NO_THROW(aprende_lista(j, lista));
        EXPECT_EQ(j.pj, antes);
    }
}

namespace {

// A Mago of realm Esencia (Empatia bonus 0) whose cost table gives 6 as the first cost of the
// spell lists. A spell-list node's total is then 5 per rank plus its special bonus 1.
class FinDesarrollo : public ::testing::Test {
protected:
    static constexpr int coste_lista_mago = 6;

    void SetUp() override { prepara({}); }

    // A fresh character and a fresh script holding `tiradas`.
    void prepara(std::deque<int> tiradas) {
        // Replacing the whole game drops what an earlier case left behind, so tests can call this
        // once per row. The interaction pointer is lost with it and has to be set again below.
        j = Juego{};
        guion.tiradas = std::move(tiradas);
        guion.pedidas = 0;
        guion.mensajes.clear();
        guion.preguntas.clear();
        std::string bytes(t_costes::tamano_fichero, '\0');
        const int fila = tabla_habilidades[hab_lista_hechizos].fila_coste;
        // A cost row takes 56 bytes, two for each of the 28 professions, and rows count from 1.
        // The file is otherwise zero, so Mago's second cost in this row is 0.
        bytes[56 * static_cast<std::size_t>(fila - 1) + 2 * Mago] = static_cast<char>(coste_lista_mago);
        j.tabla_costes.carga_bytes(bytes);
        j.interaccion = &guion;
        j.pj.profesion = Mago;
        j.pj.reino = Esencia;
        j.pj.nivel = 2;
    }

    // The costs 3 and 7 differ from the table's 6 and 0 on purpose: a test can see whether a line
    // kept its own cost or took the table's. `rangos` is what the line held before the stage and
    // `nuevos` what it has at the end of it.
    static THabilidad nodo(int id, const std::string& nombre, int rangos, int nuevos, int especial1 = 0) {
        THabilidad h;
        h.id = static_cast<std::int16_t>(id);
        h.nombre = nombre;
        h.coste1 = 3;
        h.coste2 = 7;
        h.rangos = static_cast<std::uint8_t>(rangos);
        h.rangos_nuevos = static_cast<std::uint8_t>(nuevos);
        h.bonif_especial1 = static_cast<std::int16_t>(especial1);
        return h;
    }

    void fin() { fin_desarrollo(j, j.pj.rangos_armadura, j.pj.lista_habilidades); }

    Juego j;
    Guion guion;
};

} // namespace

// A list is learnt when total plus roll exceeds 100. From a total of 100 up no roll is needed, and
// at 0 or below none is offered. Between them the border is strict: 99 + 2 = 101 learns, 99 + 1 =
// 100 doesn't.
TEST_F(FinDesarrollo, TiradaSegunElTotal) {
    struct Caso {
        const char* que;
        int especial1; // with 2 ranks: total = 10 + especial1
        std::deque<int> tiradas;
        int pedidas;
        bool aprendida;
    };
    const std::vector<Caso> casos = {
        {"total 100: learnt without asking", 90, {}, 0, true},
        {"total 140: learnt without asking", 130, {}, 0, true},
        {"total 0: never, no roll", -10, {}, 0, false},
        {"total -20: never, no roll", -30, {}, 0, false},
        {"total 99, roll 2: 101", 89, {2}, 1, true},
        {"total 99, roll 1: 100 is not enough", 89, {1}, 1, false},
        {"total 1, roll 100", -9, {100}, 1, true},
        {"total 50, roll 51", 40, {51}, 1, true},
        {"total 50, roll 50", 40, {50}, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        prepara(c.tiradas);
        j.pj.primera_lista = 15;
        // The spell line holds 0 ranks and ends the stage with 2, so the total counts the new
        // ranks: 2 * 5 = 10 plus especial1. A plain skill on either side shows that the walk
        // treats the other lines normally.
        j.pj.lista_habilidades = {nodo(17, "Trepar", 1, 2),
                                  nodo(hab_lista_hechizos, "LH: Ley del fuego", 0, 2, c.especial1),
                                  nodo(hab_desarrollo_corporal, "Desarrollo corporal", 1, 1)};
        fin();
        EXPECT_EQ(guion.pedidas, c.pedidas);
        EXPECT_TRUE(guion.preguntas.empty());
        const auto& l = j.pj.lista_habilidades;
        ASSERT_EQ(l.size(), 3u);
        EXPECT_EQ(l[0].rangos, 2);
        if (c.aprendida) {
            EXPECT_EQ(guion.mensajes, std::vector<std::string>{"Lista aprendida."});
            // 10 is the first known level a Mago gets on a closed list.
            EXPECT_EQ(j.pj.listas_conocidas[15], 10);
            EXPECT_EQ(j.pj.primera_lista, 0);
            // The line stays as the plain skill, ready for the next list at the list's own cost.
            EXPECT_EQ(l[1].nombre.str(), "Lista de hechizos");
            EXPECT_EQ(l[1].id, hab_lista_hechizos);
            EXPECT_EQ(l[1].rangos, 0);
            EXPECT_EQ(l[1].rangos_nuevos, 0);
            EXPECT_EQ(l[1].coste1, coste_lista_mago);
            // The table's second cost for this profession is 0, so the 7 shows that learning
            // resets the first cost only.
            EXPECT_EQ(l[1].coste2, 7);
        } else {
            EXPECT_EQ(guion.mensajes, std::vector<std::string>{"No ha aprendido la lista."});
            // A failed roll keeps the list, its name, its ranks and its cost; only the ranks of
            // the stage are settled.
            EXPECT_EQ(j.pj.listas_conocidas[15], 0);
            EXPECT_EQ(j.pj.primera_lista, 15);
            EXPECT_EQ(l[1].nombre.str(), "LH: Ley del fuego");
            EXPECT_EQ(l[1].rangos, 2);
            EXPECT_EQ(l[1].rangos_nuevos, 2);
            EXPECT_EQ(l[1].coste1, 3);
        }
    }
}

// Once the first list is learnt its line goes away and the second takes its place, number, name
// and kind. The moved line still gets its own roll in the same pass, when it has ranks: 50 + 60 =
// 110 learns the first, then 50 + 30 = 80 fails or 50 + 70 = 120 succeeds.
TEST_F(FinDesarrollo, LaSegundaListaSubeAlPuestoDeLaPrimera) {
    struct Caso {
        const char* que;
        int rangos_segunda;
        std::deque<int> tiradas;
        std::vector<std::string> mensajes;
        bool segunda_aprendida;
    };
    // First list: 3 ranks + 35 = 50; second: 2 ranks + 40 = 50.
    const std::vector<Caso> casos = {
        {"second with ranks, not learnt",
         2,
         {60, 30},
         {"Lista aprendida.", "No ha aprendido la lista."},
         false},
        {"second with ranks, learnt too", 2, {60, 70}, {"Lista aprendida.", "Lista aprendida."}, true},
        {"second without ranks: no roll", 0, {60}, {"Lista aprendida."}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        prepara(c.tiradas);
        j.pj.primera_lista = 15;
        j.pj.segunda_lista = 100;
        j.pj.lista_habilidades = {
            nodo(17, "Trepar", 0, 0),
            nodo(hab_lista_hechizos, "LH: Ley del fuego", 1, 3, 35),
            nodo(hab_segunda_lista_hechizos,
                 c.rangos_segunda ? "LH2: Maestría élfica" : "2ª lista de hechizos", 0, c.rangos_segunda, 40),
            nodo(hab_desarrollo_corporal, "Desarrollo corporal", 1, 1),
        };
        fin();
        EXPECT_EQ(guion.mensajes, c.mensajes);
        // The script is empty at the end and an extra request would have failed the test, so
        // exactly the listed rolls were asked.
        EXPECT_TRUE(guion.tiradas.empty());
        EXPECT_TRUE(guion.preguntas.empty());
        EXPECT_EQ(j.pj.listas_conocidas[15], 10);
        EXPECT_EQ(j.pj.segunda_lista, 0);

        const auto& l = j.pj.lista_habilidades;
        ASSERT_EQ(l.size(), 3u);
        EXPECT_EQ(l[0].nombre.str(), "Trepar");
        EXPECT_EQ(l[2].nombre.str(), "Desarrollo corporal");
        // The former second-list node, now the first list in the same place.
        const THabilidad& sube = l[1];
        EXPECT_EQ(sube.id, hab_lista_hechizos);
        // The bonus of 40 marks this node as the former second list; the line of the first had 35.
        EXPECT_EQ(sube.bonif_especial1, 40);
        if (c.segunda_aprendida) {
            EXPECT_EQ(sube.nombre.str(), "Lista de hechizos");
            EXPECT_EQ(sube.rangos_nuevos, 0);
            EXPECT_EQ(sube.coste1, coste_lista_mago);
            EXPECT_EQ(j.pj.listas_conocidas[100], 10);
            EXPECT_EQ(j.pj.primera_lista, 0);
        } else {
            EXPECT_EQ(sube.nombre.str(), c.rangos_segunda ? "LH: Maestría élfica" : "Lista de hechizos");
            EXPECT_EQ(sube.rangos, c.rangos_segunda);
            EXPECT_EQ(sube.rangos_nuevos, c.rangos_segunda);
            EXPECT_EQ(j.pj.listas_conocidas[100], 0);
            // Not learnt, so list 100 is now the character's first list, whether or not it has
            // ranks.
            EXPECT_EQ(j.pj.primera_lista, 100);
        }
    }
}

// A second-list line given ranks without a list (the skill editor allows it) keeps its ranks when
// it moves up, under the plain name of the first-list skill.
TEST_F(FinDesarrollo, SegundaLineaSinListaSubeConSuNombreLimpio) {
    prepara({60});
    j.pj.primera_lista = 15;
    j.pj.segunda_lista = 0;
    j.pj.lista_habilidades = {nodo(hab_lista_hechizos, "LH: Ley del fuego", 1, 3, 35),
                              nodo(hab_segunda_lista_hechizos, "2ª lista de hechizos", 0, 2, 40)};
    fin();
    // The second line has 2 ranks and a total of 50, yet asks for no roll, because the list number
    // that moves up with it is 0.
    EXPECT_EQ(guion.mensajes, std::vector<std::string>{"Lista aprendida."});
    ASSERT_EQ(j.pj.lista_habilidades.size(), 1u);
    EXPECT_EQ(j.pj.lista_habilidades[0].id, hab_lista_hechizos);
    EXPECT_EQ(j.pj.lista_habilidades[0].nombre.str(), "Lista de hechizos");
    EXPECT_EQ(j.pj.lista_habilidades[0].rangos_nuevos, 2);
    EXPECT_EQ(j.pj.primera_lista, 0);
}

// The other order: the first list has no ranks and stays where it is, while the second is learnt
// with 4 * 5 + 30 = 50 and a roll of 80. Its line is then deleted rather than turned into a plain
// skill, and the message is the one for a second list.
TEST_F(FinDesarrollo, SegundaListaAprendidaSaleDeLaLista) {
    guion.tiradas = {80};
    j.pj.primera_lista = 15;
    j.pj.segunda_lista = 100;
    j.pj.lista_habilidades = {nodo(hab_lista_hechizos, "LH: Ley del fuego", 0, 0),
                              nodo(hab_segunda_lista_hechizos, "LH2: Maestría élfica", 0, 4, 30),
                              nodo(hab_desarrollo_corporal, "Desarrollo corporal", 0, 1)};
    fin();
    EXPECT_EQ(guion.pedidas, 1); // the first list has no ranks: no roll for it
    EXPECT_EQ(guion.mensajes, std::vector<std::string>{"2ª lista aprendida."});
    EXPECT_EQ(j.pj.listas_conocidas[100], 10);
    EXPECT_EQ(j.pj.listas_conocidas[15], 0);
    EXPECT_EQ(j.pj.primera_lista, 15);
    EXPECT_EQ(j.pj.segunda_lista, 0);
    const auto& l = j.pj.lista_habilidades;
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].nombre.str(), "LH: Ley del fuego");
    EXPECT_EQ(l[1].nombre.str(), "Desarrollo corporal");
    EXPECT_EQ(l[1].rangos, 1); // the walk went on past the deleted node
}

// A spell-list line with ranks but no list (given ranks in the skill editor, or read from a file)
// has nothing to learn: no roll, no message, and its ranks are kept.
TEST_F(FinDesarrollo, LineaDeListaSinNumeroNoTira) {
    struct Caso {
        const char* que;
        int id, lista;
    };
    const std::vector<Caso> casos = {
        {"first list 0", hab_lista_hechizos, 0},
        {"second list 0", hab_segunda_lista_hechizos, 0},
        {"first list past the catalogue", hab_lista_hechizos, 191},
    };
    for (const Caso& c : casos) {
        for (int especial1 : {40, 120}) { // a roll would be asked; a roll would not be needed
            SCOPED_TRACE(std::string(c.que) + ", total " + std::to_string(10 + especial1));
            // The script holds a 100, which would be enough for the total of 50. If the rules did
            // ask, the list would be learnt and the checks below would show it.
            prepara({100});
            j.pj.primera_lista = c.id == hab_lista_hechizos ? static_cast<std::uint8_t>(c.lista) : 0;
            j.pj.segunda_lista = c.id == hab_segunda_lista_hechizos ? static_cast<std::uint8_t>(c.lista) : 0;
            const std::string nombre =
                c.id == hab_lista_hechizos ? "Lista de hechizos" : "2ª lista de hechizos";
            j.pj.lista_habilidades = {nodo(c.id, nombre, 0, 2, especial1)};
            const auto conocidas = j.pj.listas_conocidas;
            EXPECT_NO_THROW(fin());
            EXPECT_EQ(guion.pedidas, 0);
            EXPECT_TRUE(guion.mensajes.empty());
            EXPECT_EQ(j.pj.listas_conocidas, conocidas);
            ASSERT_EQ(j.pj.lista_habilidades.size(), 1u);
            EXPECT_EQ(j.pj.lista_habilidades[0].nombre.str(), nombre);
            EXPECT_EQ(j.pj.lista_habilidades[0].rangos, 2);
            EXPECT_EQ(j.pj.lista_habilidades[0].rangos_nuevos, 2);
        }
    }
}

// Ranks at the end of the stage become ranks held, for armour and skills alike, and the new count
// keeps the same value: Trepar goes from 0 held and 3 new to 3 and 3. Without a spell-list line
// there is nothing to announce.
TEST_F(FinDesarrollo, RangosDelEstadioPasanATenidos) {
    for (int g = 1; g <= 5; ++g)
        j.pj.rangos_armadura[g] = {static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(g + 2)};
    j.pj.lista_habilidades = {nodo(5, "CR: At-9", 4, 5), nodo(17, "Trepar", 0, 3),
                              nodo(24, "Percepción", 7, 7)};
    fin();
    for (int g = 1; g <= 5; ++g) {
        EXPECT_EQ(j.pj.rangos_armadura[g].rangos, g + 2);
        EXPECT_EQ(j.pj.rangos_armadura[g].rangos_nuevos, g + 2);
    }
    const std::vector<int> esperados = {5, 3, 7};
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        EXPECT_EQ(j.pj.lista_habilidades[i].rangos, esperados[i]);
        EXPECT_EQ(j.pj.lista_habilidades[i].rangos_nuevos, esperados[i]);
    }
    EXPECT_TRUE(guion.mensajes.empty());
}

// The professions with a bonus get one point per level above the first, up to 20: level 5 gives 4,
// level 21 gives 20 and level 30 still 20. The others get 0.
TEST_F(FinDesarrollo, BonificacionDeHechizosDeBase) {
    struct Caso {
        int profesion, nivel, bonif;
    };
    const std::vector<Caso> casos = {
        {Mago, 2, 1},      {Monje, 2, 0},    {Mago, 30, 20},      {Mago, 21, 20},    {Mago, 1, 0},
        {Vidente, 5, 4},   {Brujo, 5, 4},    {Astrologo, 5, 4},   {Archimago, 5, 4}, {Druida, 5, 4},
        {Guerrero, 10, 0}, {Paladin, 10, 0}, {Nightblade, 10, 0}, {Delver, 10, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(nombre_profesion(c.profesion)) + " nivel " + std::to_string(c.nivel));
        j.pj.profesion = static_cast<std::int16_t>(c.profesion);
        j.pj.nivel = static_cast<std::int16_t>(c.nivel);
        // A value that no row expects, so that a result of 0 proves the field was written and not
        // just left alone.
        j.pj.habilidades_fijas[1].bonif_profesion = 99;
        fin();
        EXPECT_EQ(j.pj.habilidades_fijas[1].bonif_profesion, c.bonif);
        for (int k = 2; k <= 8; ++k) EXPECT_EQ(j.pj.habilidades_fijas[k].bonif_profesion, 0);
    }
}

// Ties sample professions to their learning group. The numbers just outside 0 to 27 must give
// `ninguno` instead of reading past a table.
TEST(Aprendizaje, GrupoDeCadaProfesion) {
    struct Caso {
        int profesion;
        Grupo_aprendizaje grupo;
    } casos[] = {
        {Guerrero, Grupo_aprendizaje::sin_hechizos},
        {Gran_monje_guerrero, Grupo_aprendizaje::sin_hechizos},
        {Mago, Grupo_aprendizaje::puro},
        {Vidente, Grupo_aprendizaje::puro},
        {Druida, Grupo_aprendizaje::puro},
        {Archimago, Grupo_aprendizaje::archimago},
        {Brujo, Grupo_aprendizaje::hibrido},
        {Astrologo, Grupo_aprendizaje::hibrido},
        {Monje, Grupo_aprendizaje::semi},
        {Delver, Grupo_aprendizaje::semi},
        {-1, Grupo_aprendizaje::ninguno},
        {28, Grupo_aprendizaje::ninguno},
    };
    for (const Caso& c : casos) EXPECT_EQ(grupo_aprendizaje(c.profesion), c.grupo) << c.profesion;
}
