// The skill pickers of skill development: the insert-skill picker with its types, weapons and
// hands, the language picker with its cost multipliers, and the specialisation picker with its
// fourteen entries, each driven through the scripted user.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/costes.h"
#include "core/tablas.h"
#include "forms/common/TSelec_montar.h"
#include "forms/creation/TSelec_armas.h"
#include "forms/development/TIntroduce_habilidad.h"
#include "forms/development/TSelec_idioma.h"
#include "forms/escena.h"
#include "forms/main/programa.h"
#include "ui/items.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

// The scripts hand these texts to answerMessage as the expected wording, so they have to stay
// letter for letter as the forms show them.
const std::string sin_habilidad = "Tiene que seleccionar una habilidad.";
const std::string sin_idioma = "Seleciona un idioma primero.";
const std::string sin_medios = "Sin profesor y sin textos no se puede aprender ningún idioma.";

// A cost table whose every pair is (0, 0) but the cells given (row, profession, coste1, coste2).
std::string tabla_costes(const std::vector<std::tuple<int, int, int, int>>& celdas) {
    // Starting from zero bytes is what makes an unlisted cell read as (0, 0). The string has the
    // full size of the cost file, because carga_bytes receives it as a whole table.
    std::string bytes(t_costes::tamano_fichero, '\0');
    for (const auto& [fila, profesion, c1, c2] : celdas) {
        // A row takes 56 bytes, two per profession, so it has room for 28 professions. Rows count
        // from 1 and professions from 0: row 5 starts at byte 224, and profession p has its pair
        // at 224 + 2p. A row of 0 would wrap around in the unsigned arithmetic, and nothing here
        // checks the range.
        const std::size_t i =
            56 * static_cast<std::size_t>(fila - 1) + 2 * static_cast<std::size_t>(profesion);
        // A cost occupies one byte, so the cells can carry 0 to 255. The language tests go as high
        // as 200, which no longer fits a signed char and has to be read back as unsigned.
        bytes[i] = static_cast<char>(c1);
        bytes[i + 1] = static_cast<char>(c2);
    }
    return bytes;
}

// The cost row comes from the skill table instead of being written as a number, so these tests
// follow the table if the row moves.
const int fila_linguistica = tabla_habilidades[hab_linguistica].fila_coste;

// A fresh program over the scripted user, with a Mago whose weapon category t costs (t, t + 1).
struct Escena : prueba::EscenaPrograma {

    // The character has to be complete before a form opens, since the forms work out costs and the
    // preselected hand from it. Tests that need another hand, another cost table or a special
    // ability change it after this constructor and before ShowModal.
    Escena() {
        Personaje& pj = programa.pj();
        pj.raza = Hombre_comun;
        pj.profesion = Mago;
        // 0 is the right hand, and it makes "Derecha" the marked item when the weapons are shown.
        pj.mano = 0;
        // Categories count from 1. The pairs differ from one category to the next, so a cost label
        // also tells which category was read: category 3 must show "3/4 ".
        for (int t = 1; t <= 6; ++t)
            pj.coste_armas[t] = {static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(t + 1)};
        // One row has two costs and two have a second cost of 0, which covers both shapes of the
        // cost label: "2/5 " and "10  ". Skills in rows not listed here cost 0.
        costes({{5, Mago, 2, 5},  // "Trepar"
                {4, Mago, 10, 0}, // "CO: At-17" .. "CO: At-20"
                {12, Mago, 6, 0}, // "Lista de hechizos"
                {fila_linguistica, Mago, 3, 7}});
    }
    // Builds a complete table from zero bytes, so a second call drops the cells given by the
    // constructor instead of adding to them.
    void costes(const std::vector<std::tuple<int, int, int, int>>& celdas) {
        programa.juego().tabla_costes.carga_bytes(tabla_costes(celdas));
    }
    // Counts plain messages and leaves out the questions that ask for a text, which tests fetch
    // with BoxKind::InputQuery.
    std::vector<std::string> mensajes() const { return user.boxTexts(BoxKind::Message); }
};

// Returns its own vector, so a list taken while the form is open can still be compared after the
// form has moved to another type or closed.
std::vector<std::string> items(const ui::ListBox& l) {
    return l.Items().texts();
}

// ---------------------------------------------------------------------------------------------
// TIntroduce_habilidad
// ---------------------------------------------------------------------------------------------

// Type position of the list that offers kind k by name: -1 for none (the weapon kinds are offered
// by weapon under "Armas" instead).
int tipo_de(int k) {
    // The tests run from the special cases to the general rule, and the order matters: the last
    // line places a kind by its category alone, so the exceptions have to return before it is
    // reached.
    if (k >= 1 && k <= 16) return 0;
    // The weapon kinds 92 to 97 drop out here, together with two kinds that no type offers. That
    // makes eight kinds in all, the number CadaTipoListaSusHabilidades subtracts from the total.
    if (tipo_arma_de_habilidad(k) != 0 || k == 26 || k == 51) return -1;
    // These kinds are listed under "Mágicas", whatever category the table gives them; the next two
    // lines do the same for "Lingüísticas" (11) and "Concentración" (6).
    if (k == 25 || (k >= 30 && k <= 34)) return 12;
    if (k == 36) return 11;
    if (k == 42) return 6;
    // Categories are one behind the type positions, because position 0 is taken by the armour:
    // category 4 lands on position 5, "Combate".
    return tabla_habilidades[k].categoria + 1;
}

// The names a sorted type list shows, in the order it shows them.
std::vector<std::string> nombres_de_tipo(int tipo) {
    std::vector<std::string> v;
    // Kinds count from 1, so entry 0 of the table is skipped.
    for (int k = 1; k <= numero_habilidades; ++k)
        if (tipo_de(k) == tipo) v.emplace_back(tabla_habilidades[k].nombre);
    // Must order names with the same comparison as the list box, or the row numbers derived from
    // this vector would click the wrong skill. The armour list keeps its kind order.
    if (tipo != 0) std::stable_sort(v.begin(), v.end(), ui::alphabeticalLess);
    return v;
}
// Turns a name into the row the script has to click. An unknown name gives the size of the list,
// one past its last row, so callers must pass a name that belongs to the type.
int indice_habilidad(int tipo, std::string_view nombre) {
    const auto v = nombres_de_tipo(tipo);
    return static_cast<int>(std::find(v.begin(), v.end(), nombre) - v.begin());
}
// Does for weapons what indice_habilidad does for skills. tipo_arma counts from 1, one more than
// the ComboBox1 item. An unknown weapon again gives one past the last row.
int indice_arma(int tipo_arma, std::string_view nombre) {
    // The two calls supply the ends of one range, so armas_insertar has to return the same
    // sequence both times for the same type.
    std::vector<std::string> v(armas_insertar(tipo_arma).begin(), armas_insertar(tipo_arma).end());
    std::stable_sort(v.begin(), v.end(), ui::alphabeticalLess);
    return static_cast<int>(std::find(v.begin(), v.end(), nombre) - v.begin());
}

// These are positions in RadioGroup1, counted from 0, and not the weapon types 1 to 6 or the
// categories of the skill table.
constexpr int tipo_armas = 1;
constexpr int tipo_combate = 5;
constexpr int tipo_magicas = 12;

// Reads the form as it is built, without opening it, so these are the values before ShowModal
// resets anything.
TEST(TIntroduce_habilidad, ValoresDeDiseno) {
    Escena e;
    TIntroduce_habilidad& d = e.programa.Introduce_habilidad();
    EXPECT_EQ(d.Caption(), "SELECCIONA LA HABILIDAD A INSERTAR");
    EXPECT_EQ(d.RadioGroup1.Caption(), "Selecciona tipo de habilidad: ");
    EXPECT_EQ(d.RadioGroup1.Items().texts(),
              (std::vector<std::string>{"Armaduras", "Armas", "Académicas", "Animales", "Atléticas",
                                        "Combate", "Concentración", "Mortales", "Evaluación", "Generales",
                                        "Gimnásticas", "Lingüísticas", "Mágicas", "Médicas", "Percepción",
                                        "Sociales", "Subterfugio", "Supervivencia"}));
    EXPECT_EQ(d.GroupBox1.Caption(), "Selecciona habilidad");
    // Compares addresses: the list has to sit inside this very group box, not merely in one with
    // the same caption.
    EXPECT_EQ(&d.ListBox1.parent(), &d.GroupBox1);
    // The list is sorted by design. Opening the form on the armour turns this off, as the next
    // test shows, so the flag has to be switched on again for the other types.
    EXPECT_TRUE(d.ListBox1.Sorted());
    EXPECT_EQ(d.Label1.Caption(), "Habilidad seleccionada:");
    EXPECT_EQ(d.Label3.Caption(), "Coste:");
    EXPECT_EQ(d.RadioGroup2.Caption(), "Mano: ");
    EXPECT_EQ(d.RadioGroup2.Items().texts(), (std::vector<std::string>{"Derecha", "Izquierda"}));
    EXPECT_EQ(d.GroupBox2.Caption(), "Tipo de arma: ");
    EXPECT_EQ(&d.ComboBox1.parent(), &d.GroupBox2);
    EXPECT_EQ(d.ComboBox1.Items().texts(),
              (std::vector<std::string>{"De filo a una mano", "Contundentes a una mano", "A dos manos",
                                        "Arcos", "Arrojadizas", "De asta"}));
    EXPECT_EQ(d.BitBtn2.Caption(), "&Cancelar");
    EXPECT_EQ(d.BitBtn3.Caption(), "&Aceptar");
    EXPECT_TRUE(d.BitBtn3.Default());
    EXPECT_FALSE(d.BitBtn2.Default());
}

// Every type lists its kinds (sorted, the armour in kind order); each kind is offered under one
// type only, the second spell list and "Desarrollo corporal" under none.
TEST(TIntroduce_habilidad, CadaTipoListaSusHabilidades) {
    Escena e;
    TIntroduce_habilidad& d = e.programa.Introduce_habilidad();
    std::map<int, std::vector<std::string>> listas;
    std::map<int, bool> ordenadas;
    // Queues a check that runs later, inside ShowModal. The position p is captured by value
    // because it is a parameter that no longer exists by then; the two maps outlive the run and
    // are filled through references.
    auto toma = [&](int p) {
        e.user.check(d, [&, p] {
            EXPECT_EQ(d.RadioGroup1.ItemIndex(), p);
            listas[p] = items(d.ListBox1);
            ordenadas[p] = d.ListBox1.Sorted();
            EXPECT_EQ(d.Label2.Caption(), "");
            EXPECT_EQ(d.Label4.Caption(), "");
            EXPECT_EQ(d.GroupBox2.Visible(), p == tipo_armas);
            EXPECT_EQ(d.RadioGroup2.Visible(), p == tipo_armas);
        });
    };
    // The form opens on type 0, so this list is taken without a click. The loop then visits
    // positions 1 to 17.
    toma(0);
    for (int p = 1; p < 18; ++p) {
        e.user.select(d.RadioGroup1, p);
        toma(p);
    }
    // The script must end by closing the form, and it has to be queued before ShowModal, which
    // does not return until the form closes.
    e.user.click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });

    std::vector<std::string> armaduras;
    // Spelled out in kind order without nombres_de_tipo, so the armour list is also checked
    // independently of that helper.
    for (int k = 1; k <= 16; ++k) armaduras.emplace_back(tabla_habilidades[k].nombre);
    EXPECT_EQ(listas[0], armaduras);
    EXPECT_EQ(listas[0].front(), "CU: At-5");
    EXPECT_EQ(listas[0].back(), "CO: At-20");
    EXPECT_FALSE(ordenadas[0]);

    // Counts names over the seventeen lists that show skills. It relies on the names in the table
    // being distinct: two kinds with the same name would give a count of 2 and fail below.
    std::map<std::string, int> veces;
    for (int p = 0; p < 18; ++p) {
        SCOPED_TRACE(p);
        // "Armas" lists single weapons instead of skill kinds, so it has no counterpart in
        // nombres_de_tipo. ArmasDelPasoDeArmas compares those lists.
        if (p == tipo_armas) continue;
        EXPECT_EQ(listas[p], nombres_de_tipo(p));
        EXPECT_FALSE(listas[p].empty());
        if (p != 0) {
            EXPECT_TRUE(ordenadas[p]);
            EXPECT_TRUE(std::is_sorted(listas[p].begin(), listas[p].end(), ui::alphabeticalLess));
        }
        for (const std::string& n : listas[p]) ++veces[n];
    }
    for (const auto& [nombre, n] : veces) EXPECT_EQ(n, 1) << nombre;
    EXPECT_EQ(veces.count("2ª lista de hechizos"), 0u);
    EXPECT_EQ(veces.count("Desarrollo corporal"), 0u);
    // Kinds 92 to 97 stand for the six weapon types. Their own names must not appear in a list,
    // since the player reaches them by picking a weapon.
    for (int t = 1; t <= 6; ++t) EXPECT_EQ(veces.count(std::string(tabla_habilidades[91 + t].nombre)), 0u);
    // Every other kind is offered somewhere.
    EXPECT_EQ(veces.size(), static_cast<std::size_t>(numero_habilidades - 2 - 6));

    // These spot checks use literal names and positions, so they still catch a mistake that
    // tipo_de and the form might share.
    const auto& combate = listas[tipo_combate];
    EXPECT_EQ(std::count(combate.begin(), combate.end(), "CU: At-5"), 0);
    EXPECT_EQ(std::count(combate.begin(), combate.end(), "Arma de filo"), 0);
    const auto& magicas = listas[tipo_magicas];
    // The kinds that tipo_de places by exception. One occurrence of each shows that they are
    // present and not listed twice.
    for (int k : {25, 30, 31, 32, 33, 34})
        EXPECT_EQ(std::count(magicas.begin(), magicas.end(), std::string(tabla_habilidades[k].nombre)), 1)
            << k;
    const auto& linguisticas = listas[11];
    EXPECT_EQ(std::count(linguisticas.begin(), linguisticas.end(), "Lingüística"), 1);
    const auto& concentracion = listas[6];
    EXPECT_EQ(std::count(concentracion.begin(), concentracion.end(), "Defensa adrenal"), 1);
}

// A chosen skill shows its name and its cost for the character; "&Aceptar" hands it over.
TEST(TIntroduce_habilidad, EligeUnaHabilidadConSuCoste) {
    // The cost text is filled up with blanks to four characters: "2/5 " has two costs, while "10
    // " and "6   " have a second cost of 0 and show just the first. "HD: Relámpago" has no cell in
    // the table of Escena and shows 0.
    struct Caso {
        int tipo;
        const char* nombre;
        int clase;
        // With special ability 22 the same spell list costs 3 instead of 6, which is why "Lista de
        // hechizos" appears twice.
        bool habilidad_22;
        const char* coste;
    } casos[] = {
        {4, "Trepar", 17, false, "2/5 "},
        {0, "CO: At-20", 16, false, "10  "},
        {tipo_magicas, "Lista de hechizos", 25, false, "6   "},
        {tipo_magicas, "Lista de hechizos", 25, true, "3   "},
        {tipo_magicas, "HD: Relámpago", 34, false, "0   "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Escena e;
        // The slot used is 3, not the first one, so the form has to search the abilities for 22 to
        // find it.
        if (c.habilidad_22) e.programa.pj().habilidades_especiales[3] = {22, 0};
        TIntroduce_habilidad& d = e.programa.Introduce_habilidad();
        // Type 0 needs no click because the form opens on it.
        if (c.tipo != 0) e.user.select(d.RadioGroup1, c.tipo);
        e.user.select(d.ListBox1, indice_habilidad(c.tipo, c.nombre))
            .check(d,
                   [&] {
                       // Confirms that the computed row holds the expected name. Without it, a
                       // wrong index would look like a fault in the label or the cost.
                       EXPECT_EQ(d.ListBox1.Items()[d.ListBox1.ItemIndex()], c.nombre);
                       EXPECT_EQ(d.Label2.Caption(), c.nombre);
                       EXPECT_EQ(d.Label4.Caption(), c.coste);
                   })
            .click(d.BitBtn3);
        e.user.run([&] { d.ShowModal(); });
        // The results are read after the form has closed. They stay in the form object, which the
        // program keeps, until the next opening clears them.
        EXPECT_EQ(d.habilidad_introducida, c.clase);
        EXPECT_EQ(d.nombre_habilidad_introducida.str(), c.nombre);
        // 0 marks a skill that is not a weapon; weapons hand back 1 to 6 here.
        EXPECT_EQ(d.tipo_arma_introducida, 0);
        EXPECT_TRUE(e.mensajes().empty());
    }
}

// The weapon name takes the hand of the group: preselected from the character's hand, changed by
// the player, none for the ambidextrous and for weapons held in no particular hand.
TEST(TIntroduce_habilidad, ArmasConSuMano) {
    // Take {0, 1, 1, "Maza"}: item 1 is weapon type 2, so the cost reads "2/3 " and the skill
    // handed back is 93. The character is right-handed, but the click on item 1 marks the left
    // hand, and the name becomes "Maza izq.".
    struct Caso {
        // 0 is right, 1 is left and 2 is ambidextrous, which disables the group. With -1 the group
        // stays enabled but unmarked, and the weapon name gets no suffix.
        int mano;
        int tipo_item; // item of ComboBox1
        int clic_mano; // hand item the player clicks, -1 none
        const char* arma;
        // Two things switch the group off: an ambidextrous character, as with "Daga" and mano 2,
        // or a weapon type such as "A dos manos" or "Arcos", as with "Katana" and "Arco largo".
        // Polearms do not: "Alabarda" still takes a hand.
        bool mano_activa; // RadioGroup2 enabled
        int mano_marcada; // its ItemIndex once the weapon is chosen
        const char* nombre;
    } casos[] = {
        {0, 0, -1, "Daga", true, 0, "Daga der."},
        {1, 0, -1, "Daga", true, 1, "Daga izq."},
        {1, 0, 0, "Daga", true, 0, "Daga der."},
        {0, 1, 1, "Maza", true, 1, "Maza izq."},
        {2, 0, -1, "Daga", false, -1, "Daga"},
        {2, 5, -1, "Lanza", false, -1, "Lanza"},
        {-1, 0, -1, "Sable", true, -1, "Sable"},
        {0, 2, -1, "Katana", false, -1, "Katana"},
        {1, 3, -1, "Arco largo", false, -1, "Arco largo"},
        {0, 4, -1, "Shuriken", true, 0, "Shuriken der."},
        {1, 5, -1, "Alabarda", true, 1, "Alabarda izq."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + " mano " + std::to_string(c.mano));
        Escena e;
        e.programa.pj().mano = static_cast<std::int16_t>(c.mano);
        TIntroduce_habilidad& d = e.programa.Introduce_habilidad();
        // The combo box counts from 0 and the weapon types from 1. This number also gives the
        // expected cost pair and, added to 91, the skill kind.
        const int tipo = c.tipo_item + 1;
        e.user.select(d.RadioGroup1, tipo_armas);
        // The weapon type has to be set before the weapon is picked, because changing it refills
        // the list and discards the choice. Item 0 is already selected on opening.
        if (c.tipo_item != 0) e.user.select(d.ComboBox1, c.tipo_item);
        if (c.clic_mano >= 0) e.user.select(d.RadioGroup2, c.clic_mano);
        e.user.select(d.ListBox1, indice_arma(tipo, c.arma))
            .check(d,
                   [&] {
                       EXPECT_TRUE(d.RadioGroup2.Visible());
                       EXPECT_TRUE(d.GroupBox2.Visible());
                       EXPECT_EQ(d.RadioGroup2.Enabled(), c.mano_activa);
                       EXPECT_EQ(d.RadioGroup2.ItemIndex(), c.mano_marcada);
                       EXPECT_EQ(d.Label2.Caption(), c.nombre);
                       // Escena gives type t the costs t and t + 1, so "Alabarda", of type 6, has
                       // to show "6/7 ".
                       EXPECT_EQ(d.Label4.Caption(),
                                 std::to_string(tipo) + "/" + std::to_string(tipo + 1) + " ");
                   })
            .click(d.BitBtn3);
        e.user.run([&] { d.ShowModal(); });
        EXPECT_EQ(d.habilidad_introducida, 91 + tipo);
        EXPECT_EQ(d.tipo_arma_introducida, tipo);
        EXPECT_EQ(d.nombre_habilidad_introducida.str(), c.nombre);
    }
}

// Back from a weapon type held in no hand, the group shows the character's hand again; an enabled
// group keeps the player's choice from one type to the next.
TEST(TIntroduce_habilidad, LaManoEntreTiposDeArma) {
    Escena e;
    e.programa.pj().mano = 1;
    TIntroduce_habilidad& d = e.programa.Introduce_habilidad();
    // Queues a check of the hand group at this point of the script. The expected values are
    // captured by value, as they are gone when the script runs.
    auto mano = [&](bool activa, int marcada) {
        e.user.check(d, [&d, activa, marcada] {
            EXPECT_EQ(d.RadioGroup2.Enabled(), activa);
            EXPECT_EQ(d.RadioGroup2.ItemIndex(), marcada);
        });
    };
    e.user.select(d.RadioGroup1, tipo_armas);
    mano(true, 1);
    // The character is left-handed, so this click departs from the preselected hand. The move to
    // item 1 stays among types that take a hand and must keep the 0.
    e.user.select(d.RadioGroup2, 0).select(d.ComboBox1, 1);
    mano(true, 0);
    // Bows disable the group and clear its mark, and with it the player's earlier choice.
    e.user.select(d.ComboBox1, 3);
    mano(false, -1);
    // The mark returns as 1, the character's hand, and not as the 0 the player had clicked before
    // the bows.
    e.user.select(d.ComboBox1, 0);
    mano(true, 1);
    e.user.click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
}

// The weapons are those of the weapons step for the same category, sorted.
TEST(TIntroduce_habilidad, ArmasDelPasoDeArmas) {
    Escena e;
    TIntroduce_habilidad& d = e.programa.Introduce_habilidad();
    std::map<int, std::vector<std::string>> listas;
    e.user.select(d.RadioGroup1, tipo_armas);
    for (int i = 0; i < 6; ++i) {
        if (i != 0) e.user.select(d.ComboBox1, i);
        // Stored under i + 1, the weapon type, to match the loop over types below. The index is
        // captured by value because the loop has moved on when the check runs.
        e.user.check(d, [&, i] { listas[i + 1] = items(d.ListBox1); });
    }
    e.user.click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });

    // The weapons step is not opened here. Its type is set and its click handler called directly,
    // which fills its list for that type.
    TSelec_armas& armas = e.programa.Selec_armas();
    for (int t = 1; t <= 6; ++t) {
        SCOPED_TRACE(t);
        armas.RadioGroup1.setItemIndex(t - 1);
        armas.RadioGroup1Click(&armas.RadioGroup1);
        std::vector<std::string> esperadas = armas.ListBox1.Items().texts();
        // That form lists its weapons in its own order, while the picker sorts them. Sorting the
        // expected list leaves just the contents and the shared ordering to compare.
        std::stable_sort(esperadas.begin(), esperadas.end(), ui::alphabeticalLess);
        EXPECT_EQ(listas[t], esperadas);
    }
}

// "&Aceptar" is refused while nothing is chosen: on opening, and after each change of type or of
// weapon type; "&Cancelar" hands back nothing, also after a choice.
TEST(TIntroduce_habilidad, SinEleccionYCancelar) {
    Escena e;
    TIntroduce_habilidad& d = e.programa.Introduce_habilidad();
    // Each answerMessage answers the box raised by the click before it. The three refusals come
    // with nothing chosen yet, after moving from type 4 to type 3, and after moving from weapon
    // type 1 to 2. In the last two a choice had been made, so they show that the change discards
    // it.
    e.user.click(d.BitBtn3)
        .answerMessage(sin_habilidad)
        .select(d.RadioGroup1, 4)
        .select(d.ListBox1, 0)
        .select(d.RadioGroup1, 3)
        .check(d,
               [&] {
                   EXPECT_EQ(d.habilidad_introducida, 0);
                   EXPECT_EQ(d.Label2.Caption(), "");
                   EXPECT_EQ(d.Label4.Caption(), "");
               })
        .click(d.BitBtn3)
        .answerMessage(sin_habilidad)
        .select(d.RadioGroup1, tipo_armas)
        .select(d.ListBox1, 0)
        .select(d.ComboBox1, 1)
        .click(d.BitBtn3)
        .answerMessage(sin_habilidad)
        .select(d.ListBox1, 0)
        .check(d, [&] { EXPECT_EQ(d.habilidad_introducida, 93); })
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    // Three refusals, so closing with "&Cancelar" raised no message of its own.
    EXPECT_EQ(e.mensajes().size(), 3u);
    EXPECT_EQ(d.habilidad_introducida, 0);
    EXPECT_EQ(d.tipo_arma_introducida, 0);
    EXPECT_EQ(d.nombre_habilidad_introducida.str(), "");
}

// Each opening starts again from the armour list, whatever the last one left.
TEST(TIntroduce_habilidad, CadaAperturaEmpiezaDeNuevo) {
    Escena e;
    TIntroduce_habilidad& d = e.programa.Introduce_habilidad();
    // This opening leaves as much behind as it can: another type, another weapon type, a chosen
    // weapon and, since "A dos manos" takes no hand, a disabled hand group.
    e.user.select(d.RadioGroup1, tipo_armas).select(d.ComboBox1, 2).select(d.ListBox1, 0).click(d.BitBtn3);
    e.user.run([&] { d.ShowModal(); });
    // 91 + 3 for the third weapon type. If this failed, the second opening would have nothing to
    // reset and its checks would prove nothing.
    ASSERT_EQ(d.habilidad_introducida, 94);

    // The first script has been used up, so this one starts with the second ShowModal on the same
    // form object.
    e.user
        .check(d,
               [&] {
                   EXPECT_EQ(d.RadioGroup1.ItemIndex(), 0);
                   EXPECT_EQ(items(d.ListBox1), nombres_de_tipo(0));
                   EXPECT_FALSE(d.ListBox1.Sorted());
                   EXPECT_EQ(d.ListBox1.ItemIndex(), -1);
                   EXPECT_EQ(d.Label2.Caption(), "");
                   EXPECT_EQ(d.Label4.Caption(), "");
                   EXPECT_FALSE(d.RadioGroup2.Visible());
                   EXPECT_EQ(d.RadioGroup2.ItemIndex(), -1);
                   EXPECT_FALSE(d.GroupBox2.Visible());
                   EXPECT_EQ(d.ComboBox1.ItemIndex(), 0);
                   // The result of the last opening has to be gone before the player does
                   // anything, or "&Aceptar" would hand over the old weapon.
                   EXPECT_EQ(d.habilidad_introducida, 0);
               })
        .click(d.BitBtn3)
        .answerMessage(sin_habilidad)
        // The hand group comes back enabled with the character's hand.
        .select(d.RadioGroup1, tipo_armas)
        .check(d,
               [&] {
                   // The last opening ended with the group disabled and unmarked, so both values
                   // have to be set again, not merely left alone.
                   EXPECT_TRUE(d.RadioGroup2.Enabled());
                   EXPECT_EQ(d.RadioGroup2.ItemIndex(), 0);
               })
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
}

// Also when the last opening ended on "Armaduras" itself, with an armour skill handed over.
TEST(TIntroduce_habilidad, ReabrirSobreArmaduras) {
    Escena e;
    TIntroduce_habilidad& d = e.programa.Introduce_habilidad();
    // Row 15 counts from 0, so it is the sixteenth armour, kind 16.
    e.user.select(d.ListBox1, 15).click(d.BitBtn3);
    e.user.run([&] { d.ShowModal(); });
    ASSERT_EQ(d.habilidad_introducida, 16);

    // The type position is 0 both before and after reopening. The reset must therefore not depend
    // on that position changing.
    e.user.check(d, [&] { EXPECT_EQ(d.habilidad_introducida, 0); })
        .click(d.BitBtn3)
        .answerMessage(sin_habilidad)
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
}

// ---------------------------------------------------------------------------------------------
// TSelec_idioma
// ---------------------------------------------------------------------------------------------

const std::vector<std::string> lenguas = {
    "Adunaico", "Apysaico", "Atiduk",   "Lengua negra", "Dunael",   "Haradaico", "Khuzdul", "Kuduk",
    "Labba",    "Logathig", "Nahaiduk", "Orco",         "Oestron",  "Pukael",    "Quenya",  "Rohírrico",
    "Sindarin", "Silvano",  "Umítico",  "Varadja",      "Waildyth", "Otro"};
// Positions in lenguas, counted from 0. The list box is not sorted, so they are also its row
// numbers; inserting a language above them shifts both.
constexpr int item_orco = 11;
constexpr int item_otro = 21;

TEST(TSelec_idioma, ValoresDeDiseno) {
    Escena e;
    TSelec_idioma& d = e.programa.Selec_idioma();
    EXPECT_EQ(d.Caption(), "SELECCIONA IDIOMA");
    EXPECT_EQ(d.GroupBox1.Caption(), "Selecciona idioma: ");
    EXPECT_EQ(&d.ListBox1.parent(), &d.GroupBox1);
    // The order matters as well as the contents: the box shows the languages as lenguas gives
    // them, with "Otro" at the end.
    EXPECT_EQ(items(d.ListBox1), lenguas);
    EXPECT_FALSE(d.ListBox1.Sorted());
    EXPECT_EQ(d.RadioGroup1.Caption(), "Desea aprender a :");
    EXPECT_EQ(d.RadioGroup1.Items().texts(), (std::vector<std::string>{"Hablar", "Leer/escribir"}));
    EXPECT_EQ(d.RadioGroup3.Caption(), "El personaje: ");
    EXPECT_EQ(d.RadioGroup3.Items().texts(), (std::vector<std::string>{"No conoce ningun idioma relacionado",
                                                                       "Conoce un idioma relacionado"}));
    EXPECT_EQ(d.RadioGroup2.Caption(), "El personaje: ");
    EXPECT_EQ(d.RadioGroup2.Items().texts(),
              (std::vector<std::string>{
                  "Dispone de textos y de profesor", "Dispone de textos pero no de profesor",
                  "Dispone de profesor pero no de textos", "No dispone de profesor ni de textos"}));
    EXPECT_EQ(d.Label1.Caption(), "Idioma seleccionado: ");
    EXPECT_EQ(d.Label3.Caption(), "Coste: ");
    EXPECT_EQ(d.BitBtn2.Caption(), "&Cancelar");
    EXPECT_EQ(d.BitBtn3.Caption(), "&Aceptar");
    EXPECT_TRUE(d.BitBtn3.Default());
}

// The first cost of the "Lingüística" row, times the factor of what the character has and learns,
// halved (to even, at least 1) with a related language; the cost label shows it with "/*".
TEST(TSelec_idioma, CosteMultiplicado) {
    // The factors for speaking and for reading are 1 and 1 with both means, 5 and 2 with texts
    // alone, 2 and 8 with a teacher alone, and 1 and 1 with neither. With a related language, 5
    // gives 2.5 and becomes 2, 7 × 5 = 35 gives 17.5 and becomes 18, and 1 gives 0.5 and is raised
    // to 1. That minimum belongs to the halving, so a cost of 0 stays 0 without a related
    // language.
    struct Caso {
        int base;
        int tiene;   // RadioGroup2
        int aprende; // RadioGroup1
        bool relacionado;
        // The limit of 255 applies after the halving: 40 × 8 = 320 is halved to 160, where
        // limiting it first would have given 128.
        int coste;
    } casos[] = {
        {3, 0, 0, false, 3},
        {3, 0, 1, false, 3},
        {3, 1, 0, false, 15},
        {3, 1, 1, false, 6},
        {3, 2, 0, false, 6},
        {3, 2, 1, false, 24},
        {3, 3, 0, false, 3},
        {3, 3, 1, false, 3},
        {3, 2, 1, true, 12},
        {5, 0, 0, true, 2},
        {3, 0, 0, true, 2},
        {1, 0, 0, true, 1},
        {7, 1, 0, true, 18},
        {0, 0, 0, true, 1},
        {0, 2, 1, false, 0},
        {2, 1, 1, true, 2},
        // A multiplied cost that a byte cannot hold is charged at 255.
        {40, 2, 1, false, 255},
        {40, 2, 1, true, 160},
        {200, 1, 0, true, 255},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.base) + " " + std::to_string(c.tiene) + " " +
                     std::to_string(c.aprende) + (c.relacionado ? " relacionado" : ""));
        // The table loaded below also gives Guerrero a 50 in the same row, so reading another
        // profession's column could not pass unnoticed.
        Escena e;
        // The second cost of the row is not used.
        e.costes({{fila_linguistica, Mago, c.base, 9}, {fila_linguistica, Guerrero, 50, 0}});
        TSelec_idioma& d = e.programa.Selec_idioma();
        const std::string texto = std::to_string(c.coste) + "/*";
        // On opening, the factor is 1 and there is no related language, so the label shows the
        // plain cost, even for a base of 0.
        e.user.check(d, [&] { EXPECT_EQ(d.Label4.Caption(), std::to_string(c.base) + "/*"); });
        // Items that are already selected are not clicked. The label is therefore recalculated
        // just for the groups that really change.
        if (c.aprende != 0) e.user.select(d.RadioGroup1, c.aprende);
        if (c.tiene != 0) e.user.select(d.RadioGroup2, c.tiene);
        if (c.relacionado) e.user.select(d.RadioGroup3, 1);
        e.user.check(d, [&] {
            EXPECT_EQ(d.Label4.Caption(), texto);
            EXPECT_EQ(d.coste_idioma, c.coste);
            EXPECT_EQ(d.obtener_coste_multiplicado(), texto);
        });
        e.user.click(d.BitBtn2);
        e.user.run([&] { d.ShowModal(); });
    }
}

// A listed language, then the skill it makes: what "&Aceptar" hands back.
TEST(TSelec_idioma, EligeUnIdioma) {
    Escena e;
    TSelec_idioma& d = e.programa.Selec_idioma();
    // The costs are those of Escena, 3 and 7 for this row, of which the first is used.
    e.user.select(d.ListBox1, item_orco)
        .check(d,
               [&] {
                   // While the form is open, the field holds the bare language, and obtener_nombre
                   // and the label add what is learnt. This is what lets the later switch from
                   // speaking to reading change the name without choosing the language again.
                   EXPECT_EQ(d.idioma_elegido.str(), "Orco");
                   EXPECT_EQ(d.Label2.Caption(), "Hablar Orco");
                   EXPECT_EQ(d.Label4.Caption(), "3/*");
                   EXPECT_EQ(d.obtener_nombre(), "Hablar Orco");
               })
        .select(d.RadioGroup1, 1)
        .select(d.RadioGroup2, 2)
        .check(d,
               [&] {
                   // The language is kept while both groups change. A teacher without texts makes
                   // reading eight times dearer: 3 × 8 = 24.
                   EXPECT_EQ(d.Label2.Caption(), "Leer/escr. Orco");
                   EXPECT_EQ(d.Label4.Caption(), "24/*");
               })
        .click(d.BitBtn3);
    e.user.run([&] { d.ShowModal(); });
    // "&Aceptar" replaces the bare language in the field with the full skill name, so its meaning
    // changes once the form has closed.
    EXPECT_EQ(d.idioma_elegido.str(), "Leer/escr. Orco");
    EXPECT_EQ(d.coste_idioma, 24);
    EXPECT_TRUE(e.mensajes().empty());

    // The next opening starts again.
    e.user
        .check(d,
               [&] {
                   EXPECT_EQ(d.ListBox1.ItemIndex(), -1);
                   EXPECT_EQ(d.RadioGroup1.ItemIndex(), 0);
                   EXPECT_EQ(d.RadioGroup2.ItemIndex(), 0);
                   EXPECT_EQ(d.RadioGroup3.ItemIndex(), 0);
                   EXPECT_EQ(d.Label2.Caption(), "");
                   EXPECT_EQ(d.Label4.Caption(), "3/*");
                   EXPECT_EQ(d.idioma_elegido.str(), "");
                   // Without a language the name is empty and not a lone "Hablar ", so no
                   // half-made skill name shows in the label.
                   EXPECT_EQ(d.obtener_nombre(), "");
               })
        .click(d.BitBtn3)
        .answerMessage(sin_idioma)
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.idioma_elegido.str(), "");
}

// "Otro" asks for the language, again while OK comes back empty; a cancelled question leaves no
// language, which "&Aceptar" refuses.
TEST(TSelec_idioma, OtroIdioma) {
    Escena e;
    TSelec_idioma& d = e.programa.Selec_idioma();
    // The three answers belong to this one selection: two empty texts bring the question back and
    // the third ends it. Choosing "Otro" again further down asks again although that row is
    // already selected.
    e.user.select(d.ListBox1, item_otro)
        .answerInput("", "idioma")
        .answerInput("", "idioma")
        .answerInput("Élfico antiguo", "idioma")
        .check(d, [&] { EXPECT_EQ(d.Label2.Caption(), "Hablar Élfico antiguo"); })
        .select(d.ListBox1, item_otro)
        .cancelInput("idioma")
        .check(d,
               [&] {
                   // The cancelled question also removes "Élfico antiguo", the language accepted
                   // just before.
                   EXPECT_EQ(d.idioma_elegido.str(), "");
                   EXPECT_EQ(d.Label2.Caption(), "");
               })
        .click(d.BitBtn3)
        .answerMessage(sin_idioma)
        .select(d.ListBox1, item_otro)
        .answerInput("Gnomo", "idioma")
        .click(d.BitBtn3);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.idioma_elegido.str(), "Hablar Gnomo");
    const auto preguntas = e.user.boxes(BoxKind::InputQuery);
    // Three questions for the first selection, one cancelled and one answered at once make five.
    ASSERT_EQ(preguntas.size(), 5u);
    for (const auto& p : preguntas) {
        EXPECT_EQ(p.caption, "Introduce idioma");
        // The box starts empty each time, also when an earlier answer could have been offered
        // again.
        EXPECT_EQ(p.initialText, "");
    }
}

// Without teacher and texts nothing can be learnt; the choice stays as it was.
TEST(TSelec_idioma, SinProfesorNiTextos) {
    Escena e;
    TSelec_idioma& d = e.programa.Selec_idioma();
    // At the first "&Aceptar" no language is chosen either, yet the message is the one about
    // teacher and texts. That test therefore has to come before the one for the missing language.
    e.user.select(d.RadioGroup2, 3)
        .click(d.BitBtn3)
        .answerMessage(sin_medios)
        .select(d.ListBox1, 0)
        .click(d.BitBtn3)
        .answerMessage(sin_medios)
        .check(d,
               [&] {
                   EXPECT_EQ(d.ListBox1.ItemIndex(), 0);
                   // The field still holds the bare language after the refusal. Had the refused
                   // click already put "Hablar " in front, the later accepted one would add it a
                   // second time.
                   EXPECT_EQ(d.idioma_elegido.str(), "Adunaico");
                   EXPECT_EQ(d.Label2.Caption(), "Hablar Adunaico");
               })
        .select(d.RadioGroup2, 1)
        .click(d.BitBtn3);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.idioma_elegido.str(), "Hablar Adunaico");
    // Texts without a teacher multiply speaking by five: 3 × 5 = 15.
    EXPECT_EQ(d.coste_idioma, 15);
}

TEST(TSelec_idioma, CancelarTrasElegir) {
    Escena e;
    TSelec_idioma& d = e.programa.Selec_idioma();
    // Row 4 is "Dunael". The field holds it until "&Cancelar" clears it.
    e.user.select(d.ListBox1, 4).click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.idioma_elegido.str(), "");
}

// ---------------------------------------------------------------------------------------------
// TSelec_montar
// ---------------------------------------------------------------------------------------------

struct Entrada {
    // The skill kinds that share this entry, with the name each has in the skill table. The test
    // opens the form once for each of them.
    std::vector<std::pair<int, const char*>> habilidades;
    const char* titulo;
    const char* etiqueta;
    // The free-text item has to be the last one, since the test finds it at size - 1. Row 1 must
    // be an ordinary item, so an entry needs at least three options.
    std::vector<std::string> opciones;
    const char* titulo_pregunta;
    const char* pregunta;
    const char* mensaje;
};

// Gender, capitals and wording vary from entry to entry, so the texts cannot be built from a
// single noun and are written out as the form shows them. The lip-reading entry copies lenguas,
// which therefore has to be defined above this table.
const std::vector<Entrada> entradas = {
    {{{19, "Montar"},
      {99, "Entrenar animal"},
      {148, "Cuidar animales"},
      {149, "Controlar bestia"},
      {151, "Distribuir carga"}},
     "SELECCIONA TIPO DE ANIMAL",
     "Animal seleccionado: ",
     {"Caballo", "Camello", "Elefante", "Otro"},
     "INTRODUCE ANIMAL",
     "Animal:",
     "Tiene que seleccionar un animal primero."},
    {{{104, "Artesano"}},
     "SELECCIONA PROFESIÓN",
     "Profesión seleccionada: ",
     {"Joyero", "Sastre", "Pintor", "Otra"},
     "INTRODUCE PROFESIÓN",
     "Profesión:",
     "Tiene que seleccionar una profesión primero."},
    {{{209, "Tolerar drogas"}},
     "SELECCIONA DROGA",
     "droga seleccionada: ",
     {"Alcohol", "Pentotal sódico", "Otra"},
     "INTRODUCE DROGA",
     "Droga:",
     "Tiene que seleccionar una droga primero."},
    {{{75, "Inmovilización"}, {120, "Antropología"}, {143, "Historia racial"}, {180, "Promocionar"}},
     "SELECCIONA RAZA",
     "Raza seleccionada: ",
     {"Humano", "Elfo", "Enano", "Hobbit", "Orco", "Otra"},
     "INTRODUCE RAZA",
     "Raza:",
     "Tiene que seleccionar una raza primero."},
    {{{106, "Desarmar sin armas"}, {117, "Desarmar con armas"}, {165, "Desenvainar rápido"}},
     "SELECCIONA TIPO ARMA",
     "Arma seleccionada: ",
     {"arma de filo", "arma contundente", "arma a 2 manos", "arma arrojadiza", "arma de proyectiles",
      "arma de asta", "Otro"},
     "INTRODUCE TIPO DE ARMA",
     "Tipo:",
     "Tiene que seleccionar un tipo de arma primero."},
    {{{199, "Adivinación"}},
     "SELECCIONA METODO DE ADIVINACIÓN",
     "Metodo seleccionado: ",
     {"Bola de cristal", "Cartas del tarot", "Otro"},
     "INTRODUCE METODO DE ADIVINACIÓN",
     "Metodo:",
     "Tiene que seleccionar un metodo primero."},
    {{{150, "Conducir"}},
     "SELECCIONA VEHICULO",
     "Vehiculo seleccionado: ",
     {"Carreta", "Trineo", "Otro"},
     "INTRODUCE VEHICULO",
     "Vehiculo:",
     "Tiene que seleccionar un vehiculo primero."},
    {{{161, "Fuego de artillería"}},
     "SELECCIONA ARMA",
     "ARMA seleccionado: ",
     {"Cañon", "Catapulta", "Otra"},
     "INTRODUCE ARMA",
     "Arma:",
     "Tiene que seleccionar un arma primero."},
    {{{112, "Leer los labios"}},
     "SELECCIONA IDIOMA",
     "Idioma seleccionado: ",
     lenguas,
     "INTRODUCE IDIOMA",
     "Idioma:",
     "Tiene que seleccionar un idioma primero."},
    {{{115, "Tácticas militares"}},
     "SELECCIONA TÁCTICA",
     "Táctica seleccionada: ",
     {"De asedio", "De campo de batalla", "Navales", "Otra"},
     "INTRODUCE TIPO DE TÁCTICA",
     "Tipo de táctica:",
     "Tiene que seleccionar un tipo de táctica primero."},
    {{{114, "Juegos tácticos"}},
     "SELECCIONA JUEGO",
     "Juego seleccionado: ",
     {"Ajedrez", "Go", "Otro"},
     "INTRODUCE JUEGO",
     "Juego:",
     "Tiene que seleccionar un juego primero."},
    {{{140, "Filosofía/doctrina religiosa"}},
     "SELECCIONA FILOSOFIA/DOCTRINA",
     "F/D seleccionada: ",
     {"General", "Budismo", "Cristianismo", "Otra"},
     "INTRODUCE FILOSOFIA/DOCTRINA",
     "Filosofía/Doctrina:",
     "Tiene que seleccionar una filosofía/doctrina primero."},
    {{{118, "Administración"}},
     "SELECCIONA TIPO DE GOBIERNO",
     "Gobierno seleccionado: ",
     {"General", "Monarquia", "Otro"},
     "INTRODICE TIPO DE GOBIERNO",
     "Tipo de gobierno:",
     "Tiene que seleccionar un tipo de gobierno primero."},
    {{{182, "Tocar instrumento 1"}, {183, "Tocar instrumento 2"}, {184, "Tocar instrumento 3"}},
     "SELECCIONA INSTRUMENTO",
     "instrumento seleccionado: ",
     {"Arpa", "Flauta", "Laud", "Lira", "Otro"},
     "INTRODUCE INSTRUMENTO",
     "Instrumento:",
     "Tiene que seleccionar un instrumento primero."},
};

// Before the first opening, the form carries the captions of the animal entry; opening it replaces
// them according to the skill kind.
TEST(TSelec_montar, ValoresDeDiseno) {
    Escena e;
    TSelec_montar& d = e.programa.Selec_montar();
    EXPECT_EQ(d.Caption(), "SELECCIONA TIPO DE ANIMAL");
    EXPECT_EQ(d.GroupBox1.Caption(), "Selecciona: ");
    EXPECT_EQ(&d.ListBox1.parent(), &d.GroupBox1);
    EXPECT_EQ(d.Label1.Caption(), "Animal seleccionado: ");
    EXPECT_EQ(d.BitBtn2.Caption(), "&Cancelar");
    EXPECT_EQ(d.BitBtn3.Caption(), "&Aceptar");
    EXPECT_TRUE(d.BitBtn3.Default());
}

// For every kind of every entry: the captions and choices; "&Aceptar" without a choice gives the
// entry's message; "Otro"/"Otra" asks with the entry's question until a text is given; a listed
// choice hands back a blank and the item.
TEST(TSelec_montar, LasCatorceEntradas) {
    // Stops the test if an entry is added or lost, because the loop below would run over a shorter
    // table without complaint.
    ASSERT_EQ(entradas.size(), 14u);
    for (const Entrada& en : entradas) {
        for (const auto& [clase, nombre] : en.habilidades) {
            SCOPED_TRACE(nombre);
            // Ties the number to its name, so a renumbered skill table fails here and not in a
            // puzzling caption.
            EXPECT_EQ(tabla_habilidades[clase].nombre, nombre);
            // A new program for each kind, so that the boxes counted at the end belong to this
            // kind alone and nothing remains from the last opening.
            Escena e;
            TSelec_montar& d = e.programa.Selec_montar();
            // The caller has to set this before ShowModal, because the form picks its captions,
            // options and texts by it when it opens.
            d.habilidad_especialidad = static_cast<std::int16_t>(clase);
            const int otro = static_cast<int>(en.opciones.size()) - 1;
            // The free text is entered first and a listed item chosen afterwards, so the final
            // result also shows that the listed item replaces the typed one.
            e.user
                .check(d,
                       [&] {
                           EXPECT_EQ(d.Caption(), en.titulo);
                           EXPECT_EQ(d.Label1.Caption(), en.etiqueta);
                           EXPECT_EQ(items(d.ListBox1), en.opciones);
                           EXPECT_EQ(d.ListBox1.ItemIndex(), -1);
                           EXPECT_EQ(d.Label2.Caption(), "");
                       })
                .click(d.BitBtn3)
                .answerMessage(en.mensaje)
                .select(d.ListBox1, otro)
                .answerInput("", en.pregunta)
                .answerInput("Mio propio", en.pregunta)
                .check(d,
                       [&] {
                           EXPECT_EQ(d.Label2.Caption(), "Mio propio");
                           // The result carries a blank in front and the label does not. Here,
                           // unlike in the language picker, the field already has its final form
                           // before "&Aceptar".
                           EXPECT_EQ(d.especialidad_elegida.str(), " Mio propio");
                       })
                .select(d.ListBox1, 1)
                .click(d.BitBtn3);
            e.user.run([&] { d.ShowModal(); });
            EXPECT_EQ(d.especialidad_elegida.str(), " " + en.opciones[1]);
            EXPECT_EQ(d.Label2.Caption(), en.opciones[1]);
            const auto preguntas = e.user.boxes(BoxKind::InputQuery);
            // The empty answer and the accepted one, both from the single click on the last item.
            // The listed item asks nothing.
            ASSERT_EQ(preguntas.size(), 2u);
            for (const auto& p : preguntas) {
                EXPECT_EQ(p.caption, en.titulo_pregunta);
                EXPECT_EQ(p.initialText, "");
            }
        }
    }
}

// A cancelled question leaves a lone blank, which "&Aceptar" refuses.
TEST(TSelec_montar, OtroCancelado) {
    Escena e;
    TSelec_montar& d = e.programa.Selec_montar();
    // Kind 19 is "Montar", whose row 3 is "Otro".
    d.habilidad_especialidad = 19;
    e.user.select(d.ListBox1, 3)
        .cancelInput("Animal:")
        .check(d,
               [&] {
                   // The blank is put in front even of an empty text, so the field is not empty
                   // here. "&Aceptar" has to treat a single blank as no choice, or it would hand
                   // back a speciality without a name.
                   EXPECT_EQ(d.especialidad_elegida.str(), " ");
                   EXPECT_EQ(d.Label2.Caption(), "");
               })
        .click(d.BitBtn3)
        .answerMessage("Tiene que seleccionar un animal primero.")
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    // "&Cancelar" clears the field completely, so the caller gets an empty string and not the
    // blank.
    EXPECT_EQ(d.especialidad_elegida.str(), "");
}

TEST(TSelec_montar, HistoriaRacialElfo) {
    Escena e;
    TSelec_montar& d = e.programa.Selec_montar();
    // Kind 143 uses the race entry, where row 1 is "Elfo".
    d.habilidad_especialidad = 143;
    e.user.select(d.ListBox1, 1).click(d.BitBtn3);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.especialidad_elegida.str(), " Elfo");
}

// A kind without an entry: no caption, no choices, Label1 as the last opening left it; "&Aceptar"
// says nothing and stays, "&Cancelar" hands back nothing.
TEST(TSelec_montar, HabilidadSinEntrada) {
    Escena e;
    TSelec_montar& d = e.programa.Selec_montar();
    // The first opening, with the craftsman's entry, gives Label1 a text that can be recognised in
    // the second one.
    d.habilidad_especialidad = 104;
    e.user.select(d.ListBox1, 0).click(d.BitBtn3);
    e.user.run([&] { d.ShowModal(); });
    ASSERT_EQ(d.especialidad_elegida.str(), " Joyero");

    d.habilidad_especialidad = 17; // "Trepar"
    e.user
        .check(d,
               [&] {
                   EXPECT_EQ(d.Caption(), "");
                   EXPECT_EQ(d.ListBox1.Items().Count(), 0);
                   // Left over from the craftsman's opening: without an entry the form rewrites
                   // its caption and empties its list but does not touch this label.
                   EXPECT_EQ(d.Label1.Caption(), "Profesión seleccionada: ");
                   EXPECT_EQ(d.Label2.Caption(), "");
                   EXPECT_EQ(d.especialidad_elegida.str(), "");
               })
        .click(d.BitBtn3)
        .check(d, [&] { EXPECT_TRUE(d.Modal()); })
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    // Takes in boxes of both kinds from the two openings, so neither a message nor a question
    // appeared.
    EXPECT_TRUE(e.user.boxes().empty());
    EXPECT_EQ(d.especialidad_elegida.str(), "");
}

TEST(TSelec_montar, CancelarTrasElegir) {
    Escena e;
    TSelec_montar& d = e.programa.Selec_montar();
    // Kind 182 uses the instrument entry, where row 2 is "Laud". The choice is in the field until
    // "&Cancelar" empties it.
    d.habilidad_especialidad = 182;
    e.user.select(d.ListBox1, 2).click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.especialidad_elegida.str(), "");
}

} // namespace
