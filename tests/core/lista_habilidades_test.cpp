/*
 * Tests the operations that change a character's skill list: deleting, inserting, appending and
 * copying nodes, and the separate weapon list. Deleting refunds the ranks bought in the stage to a
 * points balance passed in by the caller, and it may drag higher degrees of the same chain along
 * and lower an armour group's count. A scripted dialog stands in for the user, so a test can check
 * both the answer's effect and whether the question was asked at all. Most tests share a fixture
 * that connects this dialog to a fresh game, and compare lists by their ids.
 */
#include "core/lista_habilidades.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/interaccion.h"
#include "core/juego.h"
#include "core/tablas.h"

using namespace talix;

namespace {

// Answers the Yes/No box from a script and records every box shown.
class InteraccionGuion : public Interaccion {
public:
    // Answers are used up from the front, one per question, so they must be queued in the order
    // the questions will come. Answers left over are not reported.
    std::deque<bool> respuestas;
    std::vector<std::string> mensajes;
    std::vector<std::string> preguntas;

    void mensaje(const std::string& texto) override { mensajes.push_back(texto); }
    bool confirma(const std::string& texto) override {
        preguntas.push_back(texto);
        if (respuestas.empty()) {
            // A question without an answer fails the test but still returns false, so the run goes
            // on as if the user had said No.
            ADD_FAILURE() << "unscripted question: " << texto;
            return false;
        }
        const bool si = respuestas.front();
        respuestas.pop_front();
        return si;
    }
    int tirada_lista() override {
        // Nothing tested here should roll for a spell list; the 1 is returned just to let the call
        // finish after the failure is recorded.
        ADD_FAILURE() << "no roll expected";
        return 1;
    }
};

const std::string pregunta_borrar = "¿Seguro que desea borrar esta habilidad?";

// rangos_nuevos is the count held now, so the ranks bought in the stage are rangos_nuevos -
// rangos. With the default zeros the node has nothing to refund and gives no reason to ask before
// deleting.
THabilidad nodo(int id, int rangos = 0, int rangos_nuevos = 0, int coste1 = 0, int coste2 = 0) {
    THabilidad h;
    h.id = static_cast<std::int16_t>(id);
    h.nombre = tabla_habilidades[id].nombre;
    h.rangos = static_cast<std::uint8_t>(rangos);
    h.rangos_nuevos = static_cast<std::uint8_t>(rangos_nuevos);
    h.coste1 = static_cast<std::uint8_t>(coste1);
    h.coste2 = static_cast<std::uint8_t>(coste2);
    return h;
}

std::vector<THabilidad> lista_de(std::initializer_list<int> ids) {
    std::vector<THabilidad> l;
    for (int id : ids) l.push_back(nodo(id));
    return l;
}

// Keeps order and duplicates, so comparing ids checks the position of the nodes as well as their
// presence.
std::vector<int> ids_de(const std::vector<THabilidad>& l) {
    std::vector<int> ids;
    for (const auto& h : l) ids.push_back(h.id);
    return ids;
}

// GoogleTest builds a new fixture for each test, so lists and answers do not carry over between
// tests, though they do between the cases of a loop. The game points at the fixture's own dialog
// object and must not outlive it.
class ListaHabilidades : public ::testing::Test {
protected:
    ListaHabilidades() { juego.interaccion = &ui; }
    // Returns the character's own list by reference, so a call given lista() changes juego.pj
    // itself.
    std::vector<THabilidad>& lista() { return juego.pj.lista_habilidades; }

    Juego juego;
    InteraccionGuion ui;
};

} // namespace

// Kinds 1 to 16 fall into groups 2 to 5, four kinds to a group, and the cases sit on the edges of
// the groups. Kinds outside that range give 0, meaning no armour group.
TEST(ListaHabilidadesGrupo, GrupoDeCadaClase) {
    const std::pair<int, int> casos[] = {{0, 0},  {1, 2},  {4, 2},  {5, 3},  {8, 3},  {9, 4},
                                         {12, 4}, {13, 5}, {16, 5}, {17, 0}, {43, 0}, {237, 0}};
    for (auto [clase, grupo] : casos) EXPECT_EQ(grupo_armadura(clase), grupo) << clase;
}

// ---------------------------------------------------------------------------------------------
// Deleting
// ---------------------------------------------------------------------------------------------

TEST_F(ListaHabilidades, DevuelveLosRangosDeLaEtapa) {
    // The refund has to mirror what the ranks cost: the first rank of the stage at coste1, a
    // second at coste2. A second cost of 255 means unlimited ranks at coste1, so four ranks at 3
    // give 12; a second cost of 0 means one rank per stage.
    struct Caso {
        int rangos, rangos_nuevos, coste1, coste2;
        int devuelto;
    };
    const Caso casos[] = {
        {3, 5, 2, 5, 7},                     // second rank at coste2, first at coste1
        {0, 4, 3, 255, 12},                  // every rank of an unlimited skill at coste1
        {0, 1, 4, 0, 4},    {0, 2, 4, 0, 4}, // a second rank of a one-rank skill refunds nothing
        {0, 3, 2, 5, 7},                     // nor does a third rank of a limited one
        {3, 3, 2, 5, 0},                     // nothing bought in this stage
    };
    for (const auto& c : casos) {
        lista() = {nodo(17, c.rangos, c.rangos_nuevos, c.coste1, c.coste2)};
        // Starting from 1.50 shows that the refund is added to the balance and that the hundredths
        // survive: 1.50 + 7 = 8.50.
        Puntos puntos = Puntos::de_centesimas(150);
        EXPECT_TRUE(borra_habilidad(juego, 0, lista(), puntos, false));
        EXPECT_TRUE(lista().empty());
        // Added to, never set.
        EXPECT_EQ(puntos, Puntos::de_centesimas(150) + Puntos(c.devuelto))
            << c.rangos << "->" << c.rangos_nuevos << " (" << c.coste1 << "," << c.coste2 << ")";
    }
    EXPECT_TRUE(ui.preguntas.empty());
}

// Kind 5 belongs to group 3, whose count is shared by its armour kinds. The count falls by the
// ranks actually refunded: from 3 to 1 when two are paid back, but to 2 when a second cost of 0
// lets just one be. Group 4 must not move.
TEST_F(ListaHabilidades, ArmaduraBajaSuGrupoSoloPorLoDevuelto) {
    struct Caso {
        int coste1, coste2;
        int devuelto, grupo_nuevos;
    };
    const Caso casos[] = {
        {2, 5, 7, 1}, // both ranks taken back
        {4, 0, 4, 2}, // the second rank stays counted in the group
        {3, 255, 6, 1},
    };
    for (const auto& c : casos) {
        // Deleting lowers the group count, so it is put back for each case.
        juego.pj.rangos_armadura = {};
        juego.pj.rangos_armadura[3] = {1, 3};
        juego.pj.rangos_armadura[4] = {2, 4};
        lista() = {nodo(17), nodo(5, 1, 3, c.coste1, c.coste2)};
        Puntos puntos;
        EXPECT_TRUE(borra_habilidad(juego, 1, lista(), puntos, false));
        EXPECT_EQ(ids_de(lista()), std::vector<int>{17});
        EXPECT_EQ(puntos, Puntos(c.devuelto)) << c.coste1 << "," << c.coste2;
        EXPECT_EQ(juego.pj.rangos_armadura[3], (Rangos_grupo{1, static_cast<std::uint8_t>(c.grupo_nuevos)}));
        EXPECT_EQ(juego.pj.rangos_armadura[4], (Rangos_grupo{2, 4}));
    }
}

// Removing a degree also removes the higher degrees of its chain that follow it, since they build
// on it, and leaves the lower ones. The cascade ends where the chain does: 46 closes one chain and
// 47 opens the next, so they are not joined although their ids are consecutive.
TEST_F(ListaHabilidades, CascadaDeCadenas) {
    struct Caso {
        std::vector<int> antes;
        int posicion;
        std::vector<int> despues;
    };
    const Caso casos[] = {
        {{17, 43, 44, 45, 46, 18}, 1, {17, 18}},             // Golpe 1 takes 2..4
        {{17, 43, 44, 45, 46, 18}, 2, {17, 43, 18}},         // Golpe 2 takes 3 and 4
        {{47, 48, 49, 50}, 2, {47, 48}},                     // at the end of the list
        {{43, 44, 45, 46, 47, 48}, 3, {43, 44, 45, 47, 48}}, // Golpe 4 does not take Barridos 1
        {{43, 44, 17}, 0, {17}},                             // at the head
        {{24, 25, 26, 27}, 1, {24, 27}},                     // the list takes its second list
        {{24, 25, 26, 27}, 2, {24, 25, 27}},
        {{17}, 0, {}},
    };
    for (const auto& c : casos) {
        lista().clear();
        for (int id : c.antes) lista().push_back(nodo(id));
        Puntos puntos;
        // Asking is switched on here, and the script holds no answers, so a question about nodes
        // without ranks would fail the test.
        EXPECT_TRUE(borra_habilidad(juego, c.posicion, lista(), puntos, true));
        EXPECT_EQ(ids_de(lista()), c.despues) << "position " << c.posicion;
    }
    EXPECT_TRUE(ui.preguntas.empty()); // none held ranks
}

// Dragged nodes are refunded by their own ranks: 43 went from 1 to 2 and gives 3, 44 gives 3, 45
// bought two and gives 3 + 6 = 9, and 46 gives nothing, 15 together.
TEST_F(ListaHabilidades, CascadaDevuelveCadaNodo) {
    juego.pj.primera_lista = 12;
    juego.pj.segunda_lista = 40;
    lista() = {nodo(43, 1, 2, 3, 6), nodo(44, 0, 1, 3, 6), nodo(45, 0, 2, 3, 6),
               nodo(46, 0, 0, 3, 6), nodo(25, 0, 1, 4, 0), nodo(26, 0, 0, 4, 0)};
    Puntos puntos;
    EXPECT_TRUE(borra_habilidad(juego, 0, lista(), puntos, false));
    EXPECT_EQ(ids_de(lista()), (std::vector<int>{25, 26}));
    EXPECT_EQ(puntos, Puntos(3 + 3 + 9));
    EXPECT_EQ(juego.pj.primera_lista, 12); // untouched by a martial-arts chain

    // The same balance goes on to the second call, so 15 + 4 = 19. Deleting the first spell list
    // takes the second with it, and both stored list numbers go back to 0.
    EXPECT_TRUE(borra_habilidad(juego, 0, lista(), puntos, false));
    EXPECT_TRUE(lista().empty());
    EXPECT_EQ(puntos, Puntos(15 + 4));
    EXPECT_EQ(juego.pj.primera_lista, 0);
    EXPECT_EQ(juego.pj.segunda_lista, 0);
}

TEST_F(ListaHabilidades, SegundaListaSolaBorraSoloSuNumero) {
    juego.pj.primera_lista = 12;
    juego.pj.segunda_lista = 40;
    lista() = lista_de({25, 26});
    Puntos puntos;
    EXPECT_TRUE(borra_habilidad(juego, 1, lista(), puntos, true));
    EXPECT_EQ(ids_de(lista()), std::vector<int>{25});
    EXPECT_EQ(juego.pj.primera_lista, 12);
    EXPECT_EQ(juego.pj.segunda_lista, 0);
}

// The refusal comes with a message and before any question, even though the node has a new rank
// and asking is on. Its cost of 3 must not reach the balance, which stays at 2.
TEST_F(ListaHabilidades, DesarrolloCorporalNoSeBorra) {
    lista() = {nodo(17), nodo(hab_desarrollo_corporal, 1, 2, 3, 5)};
    const auto antes = lista();
    Puntos puntos = Puntos(2);
    EXPECT_FALSE(borra_habilidad(juego, 1, lista(), puntos, true));
    EXPECT_EQ(lista(), antes);
    EXPECT_EQ(puntos, Puntos(2));
    EXPECT_EQ(ui.mensajes, std::vector<std::string>{"No se puede borrar esa habilidad"});
    EXPECT_TRUE(ui.preguntas.empty());
}

// The question appears when asking is on and the node or one dragged along with it has ranks. It
// must come before any change, because a No has to leave both the list and the balance as they
// were.
TEST_F(ListaHabilidades, PreguntaAntesDeBorrarRangos) {
    struct Caso {
        const char* que;
        int nuevos_objetivo, nuevos_arrastrado;
        bool confirmar;
        std::deque<bool> respuestas;
        bool pregunta, borra;
    };
    const Caso casos[] = {
        {"ranks, Yes", 1, 0, true, {true}, true, true},
        {"ranks, No", 1, 0, true, {false}, true, false},
        {"no ranks anywhere", 0, 0, true, {}, false, true},
        {"ranks, not asked for", 1, 1, false, {}, false, true},
        // The higher degree goes too, so its ranks ask the question as well.
        {"only the cascaded node, No", 0, 2, true, {false}, true, false},
        {"only the cascaded node, Yes", 0, 2, true, {true}, true, true},
    };
    for (const auto& c : casos) {
        ui.preguntas.clear();
        // Replaces the whole script, so an answer left from one case cannot serve the next.
        ui.respuestas = c.respuestas;
        juego.pj.rangos_armadura = {};
        lista() = {nodo(17), nodo(43, 0, c.nuevos_objetivo, 3, 6), nodo(44, 0, c.nuevos_arrastrado, 3, 6),
                   nodo(18)};
        const auto antes = lista();
        Puntos puntos = Puntos(1);
        EXPECT_EQ(borra_habilidad(juego, 1, lista(), puntos, c.confirmar), c.borra) << c.que;
        EXPECT_EQ(ui.preguntas,
                  c.pregunta ? std::vector<std::string>{pregunta_borrar} : std::vector<std::string>{})
            << c.que;
        if (c.borra) {
            EXPECT_EQ(ids_de(lista()), (std::vector<int>{17, 18})) << c.que;
        } else {
            EXPECT_EQ(lista(), antes) << c.que;
            EXPECT_EQ(puntos, Puntos(1)) << c.que;
        }
    }
}

// Comparing the whole character also covers what a deletion touches outside the list: the armour
// group count of kind 1 and the two spell list numbers.
TEST_F(ListaHabilidades, NoDejaNadaAlDecirNo) {
    juego.pj.primera_lista = 7;
    juego.pj.segunda_lista = 9;
    juego.pj.rangos_armadura[2] = {0, 1};
    lista() = {nodo(1, 0, 1, 2, 5), nodo(25, 0, 1, 4, 0), nodo(26, 0, 1, 4, 0)};
    const auto antes = juego.pj;
    ui.respuestas = {false, false};
    Puntos puntos;
    EXPECT_FALSE(borra_habilidad(juego, 0, lista(), puntos, true));
    EXPECT_FALSE(borra_habilidad(juego, 1, lista(), puntos, true));
    EXPECT_EQ(juego.pj, antes);
    EXPECT_EQ(puntos, Puntos());
}

// The node is taken from the list passed in, not from the character's, so a caller can work on a
// copy and drop it later. The points still go to the caller's balance, here one rank at 2.
TEST_F(ListaHabilidades, BorraEnUnaCopia) {
    lista() = lista_de({17, 18});
    std::vector<THabilidad> copia = {nodo(19), nodo(20, 0, 1, 2, 0)};
    Puntos puntos;
    EXPECT_TRUE(borra_habilidad(juego, 1, copia, puntos, false));
    EXPECT_EQ(ids_de(copia), std::vector<int>{19});
    EXPECT_EQ(ids_de(lista()), (std::vector<int>{17, 18}));
    EXPECT_EQ(puntos, Puntos(2));
}

// Deleting needs a position below the length, while inserting also accepts the length itself: with
// two nodes, 2 is refused by the first and would append in the second. A bad position is refused
// silently, without message or question.
TEST_F(ListaHabilidades, PosicionFueraDeLaListaSeRechaza) {
    lista() = {nodo(17, 0, 1, 2, 0), nodo(18, 0, 1, 2, 0)};
    const auto antes = lista();
    Puntos puntos;
    for (int posicion : {-1, 2, 40})
        EXPECT_FALSE(borra_habilidad(juego, posicion, lista(), puntos, true)) << posicion;
    for (int posicion : {-1, 3, 40}) { // the length itself appends
        // The position is passed by reference and updated on success, so a copy is handed over to
        // show that a refusal leaves it unchanged.
        int p = posicion;
        EXPECT_FALSE(inserta_habilidad_pos(juego, p, 19, 0)) << posicion;
        EXPECT_EQ(p, posicion);
    }
    std::vector<THabilidad> vacia;
    EXPECT_FALSE(borra_habilidad(juego, 0, vacia, puntos, true));
    EXPECT_EQ(lista(), antes);
    EXPECT_EQ(puntos, Puntos());
    EXPECT_TRUE(ui.preguntas.empty());
    EXPECT_TRUE(ui.mensajes.empty());
}

// ---------------------------------------------------------------------------------------------
// Inserting
// ---------------------------------------------------------------------------------------------

TEST_F(ListaHabilidades, PosicionesDeInsercion) {
    // posicion is what the caller asks for and donde what the variable holds afterwards: the index
    // of the requested skill, past any lower degrees added before it. Golpe 3 asked for at 5
    // brings in 43 and 44 first and so ends at 7.
    struct Caso {
        const char* que;
        std::vector<int> antes;
        int clase, posicion;
        std::vector<int> despues;
        int donde;
    };
    const std::vector<int> ocho = {17, 18, 19, 20, 21, 22, 23, 24};
    // When the chain is already there, a higher degree goes right behind it wherever the caller
    // points, so Barridos 2 lands at 10 from both 0 and 11. A position that would split a chain
    // moves to the chain's end: 2 becomes 4 in 17, 43, 44, 45, 18.
    const Caso casos[] = {
        {"Golpe 3 without Golpe", ocho, 45, 5, {17, 18, 19, 20, 21, 43, 44, 45, 22, 23, 24}, 7},
        {"Barridos 2, caller at 0",
         {17, 18, 19, 20, 21, 22, 23, 24, 27, 47, 28},
         48,
         0,
         {17, 18, 19, 20, 21, 22, 23, 24, 27, 47, 48, 28},
         10},
        {"Barridos 2, caller past it",
         {17, 18, 19, 20, 21, 22, 23, 24, 27, 47, 28},
         48,
         11,
         {17, 18, 19, 20, 21, 22, 23, 24, 27, 47, 48, 28},
         10},
        {"Golpe 4 after Golpe 1..3", {43, 44, 45, 17}, 46, 4, {43, 44, 45, 46, 17}, 3},
        {"Golpe 4 into an empty list", {}, 46, 0, {43, 44, 45, 46}, 3},
        {"at a second spell list", {17, 25, 26, 18}, 19, 2, {17, 25, 26, 19, 18}, 3},
        {"inside a martial-arts chain", {17, 43, 44, 45, 18}, 19, 2, {17, 43, 44, 45, 19, 18}, 4},
        {"lower degree kept off a chain", {17, 25, 26}, 44, 2, {17, 25, 26, 43, 44}, 4},
        {"at the head", {17, 18}, 19, 0, {19, 17, 18}, 0},
        {"at the end", {17, 18}, 19, 2, {17, 18, 19}, 2},
        {"chain at the end", {17, 43, 44}, 19, 2, {17, 43, 44, 19}, 3},
        {"into an empty list", {}, 19, 0, {19}, 0},
    };
    for (const auto& c : casos) {
        lista().clear();
        for (int id : c.antes) lista().push_back(nodo(id));
        int posicion = c.posicion;
        EXPECT_TRUE(inserta_habilidad_pos(juego, posicion, c.clase, 0)) << c.que;
        EXPECT_EQ(ids_de(lista()), c.despues) << c.que;
        EXPECT_EQ(posicion, c.donde) << c.que;
    }
}

// The given name belongs to the requested degree alone. The lower degrees that are added with it
// take their names from the table.
TEST_F(ListaHabilidades, GradosInferioresConSuNombre) {
    lista() = lista_de({17, 18});
    int posicion = 1;
    EXPECT_TRUE(inserta_habilidad_pos(juego, posicion, 45, 0, "Golpe con nombre"));
    // ASSERT stops the test here if nodes are absent, since the lines below index the list
    // directly.
    ASSERT_EQ(lista().size(), 5u);
    EXPECT_EQ(lista()[1].nombre.str(), "AM: Golpe 1");
    EXPECT_EQ(lista()[2].nombre.str(), "AM: Golpe 2");
    EXPECT_EQ(lista()[3].nombre.str(), "Golpe con nombre");
}

// ---------------------------------------------------------------------------------------------
// New nodes
// ---------------------------------------------------------------------------------------------

TEST_F(ListaHabilidades, NodoNuevoTomaCostesRangosYNombre) {
    // A weapon takes its costs from the entry of its weapon kind and starts without ranks. An
    // armour node takes over the ranks of its group instead: kind 5 is in group 3, so it starts
    // with 2 and 3.
    juego.pj.coste_armas[5] = {2, 5};
    juego.pj.rangos_armadura[3] = {2, 3};
    lista() = lista_de({17});
    anade_habilidad(juego, habilidad_arma(5), 5, "Jabalina der.");
    anade_habilidad(juego, 5, 0);
    anade_habilidad(juego, 18, 0);

    ASSERT_EQ(ids_de(lista()), (std::vector<int>{17, 96, 5, 18}));
    // The references are taken after the last append, because a growing vector may move its nodes
    // and leave earlier references dangling.
    const THabilidad& arma = lista()[1];
    EXPECT_EQ(arma.nombre.str(), "Jabalina der.");
    EXPECT_EQ(arma.tipo_arma, 5);
    EXPECT_EQ(arma.coste1, 2);
    EXPECT_EQ(arma.coste2, 5);
    EXPECT_EQ(arma.rangos, 0);
    EXPECT_EQ(arma.rangos_nuevos, 0);
    const THabilidad& armadura = lista()[2];
    EXPECT_EQ(armadura.nombre.str(), "CR: At-9");
    EXPECT_EQ(armadura.rangos, 2);
    EXPECT_EQ(armadura.rangos_nuevos, 3);
    EXPECT_EQ(armadura.bonif_objeto, 0);
    EXPECT_EQ(lista()[3].nombre.str(), "Nadar");
}

// The off-hand penalty of -20 depends on the ending of the weapon's name, izq. or der., set
// against the character's hand: 0 right, 1 left, 2 both, -1 not asked. It goes in bonif_especial2,
// as do the armour penalties and the Constitución bonus, while special abilities go in
// bonif_especial1.
TEST_F(ListaHabilidades, BonificacionesDelNodoNuevo) {
    // 55 letters plus the five characters of the ending make exactly 60, the longest name kept.
    // One letter more cuts off the final point, the ending no longer matches and no penalty is
    // given.
    const std::string largo(55, 'x');
    struct Caso {
        const char* que;
        int clase, arma;
        std::string nombre;
        int mano, constitucion;
        std::vector<int> especiales;
        int especial1, especial2;
    };
    // Special codes count once however often they are held: 17 alone gives 20 on a thrown weapon,
    // and 15 and 17 twice over give 25, not 50. On an edged weapon the same four entries give 5.
    const Caso casos[] = {
        {"left weapon, right-handed", 92, 1, "Daga izq.", 0, 0, {}, 0, -20},
        {"right weapon, right-handed", 92, 1, "Daga der.", 0, 0, {}, 0, 0},
        {"right weapon, left-handed", 92, 1, "Daga der.", 1, 0, {}, 0, -20},
        {"left weapon, left-handed", 92, 1, "Daga izq.", 1, 0, {}, 0, 0},
        {"ambidextrous", 92, 1, "Daga izq.", 2, 0, {}, 0, 0},
        {"hand not asked", 92, 1, "Daga izq.", -1, 0, {}, 0, 0},
        {"not a weapon kind", 17, 0, "Trepar izq.", 0, 0, {}, 0, 0},
        {"suffix kept at 60", 93, 2, largo + " izq.", 0, 0, {}, 0, -20},
        {"suffix cut at 60", 93, 2, largo + "x izq.", 0, 0, {}, 0, 0},
        {"armour kind 5", 5, 0, "", 0, 0, {}, 0, -50},
        {"armour kind 1", 1, 0, "", 0, 0, {}, 0, 0},
        {"armour kind 16", 16, 0, "", 0, 0, {}, 0, -165},
        {"Constitución 95", 51, 0, "", 0, 95, {}, 0, 10},
        {"Constitución 85", 51, 0, "", 0, 85, {}, 0, 8},
        {"Constitución 75", 51, 0, "", 0, 75, {}, 0, 8},
        {"Constitución 65", 51, 0, "", 0, 65, {}, 0, 6},
        {"Constitución 94", 51, 0, "", 0, 94, {}, 0, 9},
        {"Constitución only for its kind", 17, 0, "", 0, 95, {}, 0, 0},
        {"15 and 17 twice, Barridos 1", 47, 0, "", 0, 0, {15, 17, 15, 17}, 25, 0},
        {"15 and 17 twice, thrown weapon", 96, 5, "Dardo der.", 0, 0, {15, 17, 15, 17}, 25, 0},
        {"15 and 17 twice, edged weapon", 92, 1, "Daga izq.", 0, 0, {15, 17, 15, 17}, 5, -20},
        {"15 and 17 twice, Golpe 1", 43, 0, "", 0, 0, {15, 17, 15, 17}, 5, 0},
        {"15 and 17 twice, other skill", 17, 0, "", 0, 0, {15, 17, 15, 17}, 0, 0},
        {"17 alone, thrown weapon", 96, 5, "Dardo der.", 0, 0, {17}, 20, 0},
    };
    for (const auto& c : casos) {
        juego.pj.mano = static_cast<std::int16_t>(c.mano);
        juego.pj.caracteristicas.temporal[Constitucion] = static_cast<std::int16_t>(c.constitucion);
        // Cleared for each case, because a case without codes would otherwise inherit those of the
        // one before.
        juego.pj.habilidades_especiales = {};
        // Entries are filled from index 1, so four codes take places 1 to 4 and place 0 stays
        // empty.
        int slot = 1;
        for (int codigo : c.especiales)
            juego.pj.habilidades_especiales[slot++].codigo = static_cast<std::uint8_t>(codigo);
        lista().clear();
        anade_habilidad(juego, c.clase, c.arma, c.nombre);
        ASSERT_EQ(lista().size(), 1u);
        const THabilidad& h = lista().front();
        // An empty name means the table's name is used; either way the expected text is cut at 60
        // characters.
        EXPECT_EQ(h.nombre.str(), corta(c.nombre.empty() ? tabla_habilidades[c.clase].nombre : c.nombre, 60))
            << c.que;
        EXPECT_EQ(h.bonif_especial1, c.especial1) << c.que;
        EXPECT_EQ(h.bonif_especial2, c.especial2) << c.que;
        EXPECT_EQ(h.tipo_arma, c.arma) << c.que;
    }
}

// ---------------------------------------------------------------------------------------------
// Copying, freeing, weapons
// ---------------------------------------------------------------------------------------------

TEST_F(ListaHabilidades, CopiaProfundaYLiberacion) {
    // The target starts with another node to show that copying replaces its contents and does not
    // append. Later changes to the source, in a field, a name and by deletion, must not show in
    // the copy.
    lista() = {nodo(17, 1, 2, 3, 5), nodo(43), nodo(44)};
    std::vector<THabilidad> copia = lista_de({18});
    copia_habilidades(lista(), copia);
    const auto tomada = lista();
    EXPECT_EQ(copia, tomada);

    lista()[0].rangos_nuevos = 9;
    lista()[0].nombre = "Otra";
    Puntos puntos;
    // Position 1 is Golpe 1, so Golpe 2 goes with it and just 17 remains in the source.
    borra_habilidad(juego, 1, lista(), puntos, false);
    EXPECT_EQ(copia, tomada);

    libera_habilidades(copia);
    EXPECT_TRUE(copia.empty());
    EXPECT_EQ(ids_de(lista()), std::vector<int>{17});

    std::vector<THabilidad> vacia;
    copia = lista_de({18});
    // Copying an empty list must empty the target too, not leave its old node behind.
    copia_habilidades(vacia, copia);
    EXPECT_TRUE(copia.empty());
}

// Weapons are kept in the order they were added. The functions need just a character and its
// weapon list, so this test does without the game and the dialog.
TEST(ListaHabilidadesArmas, AnadeYLibera) {
    Personaje pj;
    anade_arma(pj, "Daga der.", 1, 0);
    anade_arma(pj, "Arco largo", 4, 0);
    ASSERT_EQ(pj.lista_armas.size(), 2u);
    EXPECT_EQ(pj.lista_armas[0], (TArma{"Daga der.", 1, 0}));
    EXPECT_EQ(pj.lista_armas[1], (TArma{"Arco largo", 4, 0}));
    libera_armas(pj.lista_armas);
    EXPECT_TRUE(pj.lista_armas.empty());
}
