// The special-ability roll dialogs of the background step (general, weapon and magic sections)
// and the realm roll: the roll typed or drawn and its page shown, what "&Aceptar" records and
// applies at once, what the background dialog is handed back, and la_tiene.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/azar.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/background/TPuntos_de_historial.h"
#include "forms/background/TSelec_crc_25.h"
#include "forms/background/TSelec_habilidad_armas.h"
#include "forms/background/TSelec_habilidad_especial.h"
#include "forms/background/TSelec_habilidad_magia.h"
#include "forms/background/TTirada_reino.h"
#include "forms/background/tiradas_habilidad.h"
#include "forms/common/TSelec_lista.h"
#include "forms/development/TTirada_pv.h"
#include "forms/escena.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

using prueba::AzarGuion;

// Both texts are compared literally with the message boxes the dialogs raise, so a change of
// wording, accent or final full stop in a dialog has to be made here too.
const std::string sin_tirada = "Introduzca una tirada primero.";
const std::string ya_posee = "Ya posee esa habilidad especial.";

// Draws taken from a list, each request recorded.
THabilidad nodo(int id, int tipo_arma = 0, int bonif_especial1 = 0, int coste1 = 0, int coste2 = 0) {
    THabilidad h;
    h.id = static_cast<std::int16_t>(id);
    // The id doubles as the index into tabla_habilidades and is not checked, so a node can only be
    // built for an id the table has.
    h.nombre = std::string(tabla_habilidades[id].nombre);
    h.tipo_arma = static_cast<std::uint8_t>(tipo_arma);
    h.coste1 = static_cast<std::uint8_t>(coste1);
    h.coste2 = static_cast<std::uint8_t>(coste2);
    h.bonif_especial1 = static_cast<std::int16_t>(bonif_especial1);
    return h;
}

// A magician of essence at the background step, with a few skills of every kind the abilities
// touch and bonuses that keep total = normal + race + special.
struct Escena : prueba::EscenaPrograma {
    // The base class is built before these members, so programa already exists when the references
    // are bound to its dialogs. They name the program's own dialog objects: opening one twice
    // within an Escena reuses the same object, which is how the tests see what survives between
    // openings.
    AzarGuion azar;
    TSelec_habilidad_especial& especial = programa.Selec_habilidad_especial();
    TSelec_habilidad_armas& armas = programa.Selec_habilidad_armas();
    TSelec_habilidad_magia& magia = programa.Selec_habilidad_magia();
    TTirada_reino& reino = programa.Tirada_reino();

    Escena() {
        // The scripted draws are installed before a dialog is opened, so the rolls of "A&leatoria"
        // come from azar.valores and each request ends up in azar.pedidos.
        programa.usa_azar(azar);
        Personaje& p = pj();
        p.raza = Hombre_alto;
        p.profesion = Mago;
        p.reino = 1;
        // The characteristics are counted from 1. With normal c, race 5 and special 0, the total
        // for c = 3 is 8. The totals differ from one characteristic to the next, and a test that
        // adds a bonus has to raise the special and the total by the same amount.
        for (int c = 1; c <= 10; ++c) {
            p.caracteristicas.bonif_normal[c] = static_cast<std::int16_t>(c);
            p.caracteristicas.bonif_raza[c] = 5;
            p.caracteristicas.bonif_especial[c] = 0;
            p.caracteristicas.bonif_total[c] = static_cast<std::int16_t>(c + 5);
        }
        // Other tests rely on these positions: nodes 6 and 7 are the spell-list skills whose costs
        // are halved, the expected bonus lists name nine values in this order, and Desarrollo
        // corporal has to stay last for the lycanthrope insertion. The starting bonuses 3, 2 and 7
        // are not zero, so that adding to a bonus can be told from overwriting it.
        p.lista_habilidades = {
            nodo(92, 1, 3),         // a weapon of category 1
            nodo(96, 5),            // a thrown weapon
            nodo(43),               // AM: Golpe 1
            nodo(47, 0, 2),         // AM: Barridos 1
            nodo(50),               // AM: Barridos 4
            nodo(52, 0, 7),         // a secondary skill
            nodo(25, 0, 0, 4, 4),   // Lista de hechizos
            nodo(26, 0, 0, 1, 255), // 2ª lista de hechizos
            nodo(51),               // Desarrollo corporal, the last node
        };
    }
    // This is a reference to the live character. Code that wants a "before" picture has to copy it
    // into a Personaje value, as the tests do with antes.
    Personaje& pj() { return programa.pj(); }
    // The texts pile up over the whole life of the Escena, across several openings, and boxes of
    // other kinds are left out. A test with two openings therefore compares against the messages
    // of both.
    std::vector<std::string> mensajes() const { return user.boxTexts(BoxKind::Message); }
};

std::vector<std::string> paginas(const ui::ListBox& l) {
    return l.Items().texts();
}

// The non-empty lines of a page, as the dialog lists them.
template <int N> std::vector<std::string> lineas_de(const Arreglo<std::string, 1, N>& lineas) {
    std::vector<std::string> v;
    for (const std::string& l : lineas)
        if (!l.empty()) v.push_back(l);
    return v;
}

// ---------------------------------------------------------------------------------------------
// The shape of the dialogs
// ---------------------------------------------------------------------------------------------

TEST(DialogosHabilidad, ValoresDeDiseno) {
    Escena e;
    // The pointer to the common base lets one loop check the three dialogs, since the controls
    // looked at here belong to Forma_tirada_habilidad.
    struct Caso {
        Forma_tirada_habilidad* d;
        const char* titulo;
    } casos[] = {
        {&e.especial, "TIRADA DE HABILIDAD ESPECIAL"},
        {&e.armas, "TIRADA DE HABILIDAD EN LA SECCIÓN DE ARMAS"},
        {&e.magia, "TIRADA DE HABILIDAD EN SECCÍON DE MAGIA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        Forma_tirada_habilidad& d = *c.d;
        EXPECT_EQ(d.Caption(), c.titulo);
        EXPECT_EQ(d.Label1.Caption(), "Tirada: ");
        // In this mask the two 9s are optional digits, the 0 keeps literals out of the text and
        // the underscore marks an empty place. Because both digits are optional, a single digit
        // can stand in either place, which the typed-roll tests count on.
        EXPECT_EQ(d.MaskEdit7.EditMask(), "99;0;_");
        EXPECT_EQ(d.MaskEdit7.MaxLength(), 2);
        EXPECT_EQ(d.BitBtn1.Caption(), "A&leatoria");
        // The controls have different types, and a braced list in a range-for needs one element
        // type, hence the casts to const ui::Control*. Comparing the addresses of the parents
        // proves that the controls sit in this dialog's own group box.
        for (const ui::Control* k :
             {static_cast<const ui::Control*>(&d.Label1), static_cast<const ui::Control*>(&d.MaskEdit7),
              static_cast<const ui::Control*>(&d.BitBtn1)})
            EXPECT_EQ(&k->parent(), &d.GroupBox1);
        EXPECT_EQ(&d.ListBox1.parent(), &d.GroupBox2);
        EXPECT_FALSE(d.GroupBox2.Enabled());
        EXPECT_EQ(d.ListBox1.Font().name, "Courier New");
        EXPECT_TRUE(d.ListBox1.FixedPitch());
        EXPECT_EQ(d.BitBtn2.Caption(), "&Cancelar");
        EXPECT_EQ(d.BitBtn3.Caption(), "&Aceptar");
        EXPECT_TRUE(d.BitBtn3.Default());
        EXPECT_FALSE(d.BitBtn2.Default());
    }
    // The realm roll is checked through its own type. It has the same caption, mask and buttons
    // for the roll, but none of the page or name checks apply to it.
    TTirada_reino& r = e.reino;
    EXPECT_EQ(r.Caption(), "TIRADA REINO DE PODER");
    EXPECT_EQ(r.Label1.Caption(), "Tirada: ");
    EXPECT_EQ(r.MaskEdit7.EditMask(), "99;0;_");
    EXPECT_EQ(&r.MaskEdit7.parent(), &r.GroupBox1);
    EXPECT_EQ(r.BitBtn1.Caption(), "A&leatoria");
    EXPECT_EQ(r.BitBtn3.Caption(), "&Aceptar");
    EXPECT_TRUE(r.BitBtn3.Default());
}

// What each dialog shows and hands back while a roll is typed: "00" is 100, a lone digit in either
// place is that digit, a text that is no roll of the table shows nothing.
TEST(DialogosHabilidad, TiradaEscrita) {
    // "00" and "0_" mark the difference that matters: two zeros are roll 100, while a lone zero is
    // 0, no roll at all. "7_", "_7" and "07" must all end as 7.
    struct Caso {
        const char* patron;
        int tirada; // 0: nothing shown
    } casos[] = {{"7_", 7}, {"_7", 7}, {"07", 7}, {"45", 45}, {"99", 99}, {"00", 100}, {"0_", 0}, {"", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("\"") + c.patron + "\"");
        Escena e;
        // The steps are queued here and played once run opens the dialog with ShowModal, so the
        // lambda inspects the dialog while it is open. It captures by reference, so e and c have
        // to live until run returns.
        e.user.typePattern(e.especial.MaskEdit7, c.patron).check(e.especial, [&] {
            // The expected page comes from the same function the game text comes from, so this
            // checks that the dialog mirrors the table entry for the roll and not what the entry
            // says.
            const Texto_especial t = texto_habilidad_especial(c.tirada);
            EXPECT_EQ(e.especial.tirada_especial, c.tirada);
            EXPECT_EQ(paginas(e.especial.ListBox1), lineas_de(t.lineas));
            EXPECT_EQ(e.especial.ventaja_especial.str(), t.ventaja);
            EXPECT_EQ(e.especial.desventaja_especial.str(), t.desventaja);
            // Without this line an empty page for a real roll would pass, as an empty list would
            // equal an empty expectation. A roll from 1 to 100 must show something.
            EXPECT_EQ(e.especial.ListBox1.Items().empty(), c.tirada == 0);
        });
        // The script has to end by closing the dialog, as ShowModal returns only then and the next
        // dialog of the case can be opened.
        e.user.click(e.especial.BitBtn2);
        e.user.run([&] { e.especial.ShowModal(); });

        e.user.typePattern(e.armas.MaskEdit7, c.patron).check(e.armas, [&] {
            // The section dialogs hand back a single name, where the general one has an advantage
            // and a disadvantage.
            const Texto_seccion t = texto_habilidad_armas(c.tirada);
            EXPECT_EQ(e.armas.tirada_habilidad_armas, c.tirada);
            EXPECT_EQ(paginas(e.armas.ListBox1), lineas_de(t.lineas));
            EXPECT_EQ(e.armas.nombre_habilidad_armas.str(), t.nombre);
        });
        e.user.click(e.armas.BitBtn2);
        e.user.run([&] { e.armas.ShowModal(); });

        e.user.typePattern(e.magia.MaskEdit7, c.patron).check(e.magia, [&] {
            const Texto_seccion t = texto_habilidad_magia(c.tirada);
            EXPECT_EQ(e.magia.tirada_habilidad_magia, c.tirada);
            EXPECT_EQ(paginas(e.magia.ListBox1), lineas_de(t.lineas));
            EXPECT_EQ(e.magia.nombre_habilidad_magia.str(), t.nombre);
        });
        e.user.click(e.magia.BitBtn2);
        e.user.run([&] { e.magia.ShowModal(); });
    }
}

// A roll shown, then the edit emptied: the page and the names go.
TEST(DialogosHabilidad, TiradaBorrada) {
    Escena e;
    TSelec_habilidad_especial& d = e.especial;
    // The page follows each change of the edit, without waiting for "&Aceptar". After 12 is
    // cleared, the roll is 0 and both names are empty, so the accept that follows must ask for a
    // roll and not fall back on the 12 shown before.
    e.user.typePattern(d.MaskEdit7, "12")
        .check(d, [&] { EXPECT_FALSE(d.ListBox1.Items().empty()); })
        .clear(d.MaskEdit7)
        .check(d,
               [&] {
                   EXPECT_TRUE(d.ListBox1.Items().empty());
                   EXPECT_TRUE(d.ventaja_especial.empty());
                   EXPECT_TRUE(d.desventaja_especial.empty());
                   EXPECT_EQ(d.tirada_especial, 0);
               })
        .click(d.BitBtn3)
        .answerMessage(sin_tirada)
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
}

// "A&leatoria" draws 0..99 and writes two digits, so that 0 is "00", roll 100.
TEST(DialogosHabilidad, Aleatoria) {
    struct Caso {
        int sacado;
        const char* texto;
        int tirada;
    } casos[] = {{0, "00", 100}, {7, "07", 7}, {10, "10", 10}, {99, "99", 99}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Escena e;
        // Four equal draws, one for each of the four dialogs opened below. The script holds no
        // spare, so each dialog must take exactly one.
        e.azar.valores = {c.sacado, c.sacado, c.sacado, c.sacado};
        // The drawn number goes through the edit like a typed one: a draw of 7 becomes the text
        // "07" and then roll 7, and a draw of 0 becomes "00" and then roll 100. Checking text and
        // roll together covers both steps.
        e.user.click(e.especial.BitBtn1).check(e.especial, [&] {
            EXPECT_EQ(e.especial.MaskEdit7.Text(), c.texto);
            EXPECT_EQ(e.especial.tirada_especial, c.tirada);
            EXPECT_EQ(paginas(e.especial.ListBox1), lineas_de(texto_habilidad_especial(c.tirada).lineas));
        });
        e.user.click(e.especial.BitBtn2);
        e.user.run([&] { e.especial.ShowModal(); });
        e.user.click(e.armas.BitBtn1).check(e.armas, [&] {
            EXPECT_EQ(e.armas.MaskEdit7.Text(), c.texto);
            EXPECT_EQ(e.armas.nombre_habilidad_armas.str(), texto_habilidad_armas(c.tirada).nombre);
        });
        e.user.click(e.armas.BitBtn2);
        e.user.run([&] { e.armas.ShowModal(); });
        e.user.click(e.magia.BitBtn1).check(e.magia, [&] {
            EXPECT_EQ(e.magia.MaskEdit7.Text(), c.texto);
            EXPECT_EQ(e.magia.nombre_habilidad_magia.str(), texto_habilidad_magia(c.tirada).nombre);
        });
        e.user.click(e.magia.BitBtn2);
        e.user.run([&] { e.magia.ShowModal(); });
        e.user.click(e.reino.BitBtn1).check(e.reino, [&] { EXPECT_EQ(e.reino.MaskEdit7.Text(), c.texto); });
        e.user.click(e.reino.BitBtn3);
        e.user.run([&] { e.reino.ShowModal(); });
        // The realm roll is read after the dialog has closed, since "&Aceptar" is what turns the
        // text into tirada_reino. The check made while it is open looks at the text alone.
        EXPECT_EQ(e.reino.tirada_reino, c.tirada);
        // Each request must be for 100 values, which gives 0 to 99. The comparison also fails if a
        // dialog draws a second time or not at all.
        EXPECT_EQ(e.azar.pedidos, (std::vector<int>{100, 100, 100, 100}));
    }
}

// "&Aceptar" with no entry shown, then "&Cancelar" after a roll: the dialog stays open on the
// first, hands back no name on the second, and the character is as it was.
TEST(DialogosHabilidad, SinTiradaYCancelar) {
    // An empty edit and a lone zero are both refused with the same message here, unlike in the
    // realm roll, which tells them apart.
    for (const char* patron : {"", "0_"}) {
        SCOPED_TRACE(std::string("\"") + patron + "\"");
        Escena e;
        const Personaje antes = e.pj();
        Forma_tirada_habilidad* dialogos[] = {&e.especial, &e.armas, &e.magia};
        // The three dialogs share one Escena, so a change left behind by one of them would show in
        // the final comparison. The checks capture the loop variable by reference, which works
        // because run plays the script within the same pass.
        for (Forma_tirada_habilidad* d : dialogos) {
            e.user.typePattern(d->MaskEdit7, patron)
                .click(d->BitBtn3)
                .answerMessage(sin_tirada)
                .check(*d, [&] { EXPECT_TRUE(d->Modal()); })
                .typePattern(d->MaskEdit7, "00")
                .click(d->BitBtn2);
            e.user.run([&] { d->ShowModal(); });
        }
        // Roll 100 had a page and names on show just before "&Cancelar", so empty names here mean
        // that cancelling clears them. The caller can take an empty name as "nothing gained".
        EXPECT_TRUE(e.especial.ventaja_especial.empty());
        EXPECT_TRUE(e.especial.desventaja_especial.empty());
        EXPECT_TRUE(e.armas.nombre_habilidad_armas.empty());
        EXPECT_TRUE(e.magia.nombre_habilidad_magia.empty());
        EXPECT_EQ(e.pj(), antes);
        // One message for each dialog, all from the accept without a roll. Cancelling raises none.
        EXPECT_EQ(e.mensajes(), std::vector<std::string>(3, sin_tirada));
    }
}

// Each opening starts afresh: no roll, no page, no names.
TEST(DialogosHabilidad, CadaAperturaEmpiezaDeCero) {
    Escena e;
    e.user.typePattern(e.especial.MaskEdit7, "01").click(e.especial.BitBtn3);
    e.user.run([&] { e.especial.ShowModal(); });
    // The names outlive the closed dialog, as that is how the caller reads them. The assertion
    // stops the test if they are missing, since the emptiness checked at the next opening would
    // then prove nothing.
    ASSERT_EQ(e.especial.ventaja_especial.str(), "Olor neutro");
    // This check is the first step of the second opening, before any typing, so it sees the state
    // that opening the dialog has set up.
    e.user.check(e.especial, [&] {
        EXPECT_EQ(e.especial.MaskEdit7.Text(), "");
        EXPECT_TRUE(e.especial.ListBox1.Items().empty());
        EXPECT_TRUE(e.especial.ventaja_especial.empty());
        EXPECT_TRUE(e.especial.desventaja_especial.empty());
        EXPECT_EQ(e.especial.tirada_especial, 0);
        EXPECT_TRUE(e.especial.MaskEdit7.Focused());
    });
    e.user.click(e.especial.BitBtn2);
    e.user.run([&] { e.especial.ShowModal(); });
}

// ---------------------------------------------------------------------------------------------
// General section
// ---------------------------------------------------------------------------------------------

// The ability goes into the first free slot, and the names are handed back.
TEST(HabilidadEspecial, PrimerHuecoLibre) {
    Escena e;
    // A slot holds a code and a datum, and the slots run from 1 to 6. Filling 1 and 3 leaves a gap
    // at 2, so an ability put after the last one taken would land in 4 and fail the test.
    e.pj().habilidades_especiales[1] = {3, 0};
    e.pj().habilidades_especiales[3] = {40, 0};
    e.user.typePattern(e.especial.MaskEdit7, "08").click(e.especial.BitBtn3);
    e.user.run([&] { e.especial.ShowModal(); });
    // Roll 8 is stored as code 2: the slot keeps the code of the table entry, not the roll. Slot 4
    // must still equal a default Habilidad_especial, which is what a free slot looks like.
    EXPECT_EQ(e.pj().habilidades_especiales[2], (Habilidad_especial{2, 0}));
    EXPECT_EQ(e.pj().habilidades_especiales[4], Habilidad_especial{});
    EXPECT_EQ(e.especial.ventaja_especial.str(), "Voz de registro elevado");
    EXPECT_EQ(e.especial.desventaja_especial.str(), "Sensible a las tormentas");
    EXPECT_FALSE(e.especial.Modal());
}

// An ability held cannot be bought again: the message, the dialog open for another roll.
TEST(HabilidadEspecial, YaLaPosee) {
    Escena e;
    e.pj().habilidades_especiales[5] = {15, 0};
    const Personaje antes = e.pj();
    TSelec_habilidad_especial& d = e.especial;
    // Rolls 67 and 70 both give code 15, which slot 5 holds, so both are refused: the check goes
    // by code and not by roll. Roll 66 gives code 14 and is accepted in the same opening, which
    // shows that a refusal leaves the dialog usable.
    e.user.typePattern(d.MaskEdit7, "70")
        .click(d.BitBtn3)
        .answerMessage(ya_posee)
        .check(d, [&] { EXPECT_EQ(e.pj(), antes); })
        .typePattern(d.MaskEdit7, "67")
        .click(d.BitBtn3)
        .answerMessage(ya_posee)
        .typePattern(d.MaskEdit7, "66")
        .click(d.BitBtn3);
    e.user.run([&] { d.ShowModal(); });
    // The accepted ability lands in slot 1, the first free one, although the code that caused the
    // refusals sits in slot 5.
    EXPECT_EQ(e.pj().habilidades_especiales[1], (Habilidad_especial{14, 0}));
    EXPECT_EQ(e.mensajes(), (std::vector<std::string>{ya_posee, ya_posee}));
}

// With every slot taken nothing can be recorded: the error box, the dialog open, no change.
TEST(HabilidadEspecial, SinHuecoLibre) {
    Escena e;
    for (int i = 1; i <= 6; ++i) e.pj().habilidades_especiales[i] = {static_cast<std::uint8_t>(i), 0};
    const Personaje antes = e.pj();
    TSelec_habilidad_especial& d = e.especial;
    // The box expected here is an error box, answered by a different step than the ya_posee
    // message. The dialog stays open after it, so the script still needs "&Cancelar" to end.
    e.user.typePattern(d.MaskEdit7, "88").click(d.BitBtn3).answerError().click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    // Comparing the whole character also shows that no bonus was applied for an ability that found
    // no slot.
    EXPECT_EQ(e.pj(), antes);
}

// Acciones electrizantes: +5 to every weapon and martial-arts node already there.
// Muñecas finas: +20 to the thrown weapons and "AM: Barridos".
TEST(HabilidadEspecial, BonificacionesALasHabilidades) {
    struct Caso {
        const char* tirada;
        // The nodes start at 3, 0, 0, 2, 0, 7, 0, 0, 0. Roll 68 adds 5 to the first five, giving
        // 8, 5, 5, 7, 5. Roll 77 adds 20 to the thrown weapon and to the two Barridos nodes, so 2
        // becomes 22, while the category 1 weapon keeps 3 and Golpe keeps 0. The secondary skill
        // keeps its 7 in both cases.
        std::vector<int> bonos; // bonif_especial1 of the nine nodes afterwards
    } casos[] = {
        {"68", {8, 5, 5, 7, 5, 7, 0, 0, 0}},
        {"77", {3, 20, 0, 22, 20, 7, 0, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tirada);
        Escena e;
        e.user.typePattern(e.especial.MaskEdit7, c.tirada).click(e.especial.BitBtn3);
        e.user.run([&] { e.especial.ShowModal(); });
        std::vector<int> bonos;
        for (const THabilidad& h : e.pj().lista_habilidades) bonos.push_back(h.bonif_especial1);
        EXPECT_EQ(bonos, c.bonos);
    }
}

// Gran fortaleza física: +20 to the special and total bonus of Fuerza, nothing else.
TEST(HabilidadEspecial, GranFortaleza) {
    Escena e;
    // The expectation starts as a copy of the current values and changes two entries, so comparing
    // the whole structure catches a bonus that reaches another characteristic or lands in the
    // normal or race column.
    Caracteristicas esperadas = e.pj().caracteristicas;
    esperadas.bonif_especial[Fuerza] = 20;
    esperadas.bonif_total[Fuerza] = static_cast<std::int16_t>(esperadas.bonif_total[Fuerza] + 20);
    e.user.typePattern(e.especial.MaskEdit7, "90").click(e.especial.BitBtn3);
    e.user.run([&] { e.especial.ShowModal(); });
    EXPECT_EQ(e.pj().caracteristicas, esperadas);
    EXPECT_EQ(e.pj().habilidades_especiales[1], (Habilidad_especial{19, 0}));
}

// Eres Licántropo: "Control licántropo" without ranks just before the last skill, once.
TEST(HabilidadEspecial, Licantropo) {
    for (bool ya_la_tiene : {false, true}) {
        SCOPED_TRACE(ya_la_tiene);
        Escena e;
        std::vector<THabilidad>& lista = e.pj().lista_habilidades;
        // The skill already held is put at position 2, far from where a new one would go, so a
        // check that looked only near the end of the list would miss it and add a second one.
        if (ya_la_tiene) lista.insert(lista.begin() + 2, nodo(98));
        // The copy is taken after the possible insertion, so in the second case it already
        // includes the skill and the list must come out identical.
        const std::vector<THabilidad> antes = lista;
        e.user.typePattern(e.especial.MaskEdit7, "95").click(e.especial.BitBtn3);
        e.user.run([&] { e.especial.ShowModal(); });
        EXPECT_EQ(e.especial.ventaja_especial.str(), "Eres Licántropo");
        EXPECT_EQ(e.especial.desventaja_especial.str(), "Eres Licántropo");
        if (ya_la_tiene) {
            EXPECT_EQ(lista, antes);
            continue;
        }
        // The size is asserted because the next line indexes from the end. Nine nodes become ten:
        // the new one is at index 8 and Desarrollo corporal moves from index 8 to 9.
        ASSERT_EQ(lista.size(), antes.size() + 1);
        const THabilidad& nuevo = lista[lista.size() - 2];
        EXPECT_EQ(nuevo.id, 98);
        EXPECT_EQ(nuevo.nombre.str(), "Control licántropo");
        EXPECT_EQ(nuevo.rangos, 0);
        EXPECT_EQ(nuevo.rangos_nuevos, 0);
        EXPECT_EQ(lista.back().id, 51);
    }
}

// The realm abilities: the realm roll decides the realm noted in the slot and after the names.
TEST(HabilidadEspecial, ReinoDePoder) {
    // The realm rolls stand on both sides of each limit: 1 to 40 is Esencia, 41 to 70 Canalización
    // and 71 to 100 Mentalismo. "00" covers the top end as 100, and "_9" shows that a lone digit
    // in the second place counts here too.
    struct Caso {
        const char* tirada;
        const char* reino_tirada;
        int dato;
        const char* reino;
    } casos[] = {
        {"96", "01", 1, "Esencia"},      {"97", "40", 1, "Esencia"},    {"96", "41", 2, "Canalización"},
        {"96", "70", 2, "Canalización"}, {"97", "71", 3, "Mentalismo"}, {"96", "00", 3, "Mentalismo"},
        {"00", "41", 2, "Canalización"}, {"00", "_9", 1, "Esencia"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tirada) + " / " + c.reino_tirada);
        Escena e;
        // Rolls 96 and 97 are the same ability, code 21, with the realm in both names. Roll 100 is
        // another one, code 23, with the realm in the advantage alone.
        const bool contra = std::string(c.tirada) != "00";
        // Accepting the ability opens the realm roll on top of it, so the script goes on in the
        // second dialog. The ability is recorded once that roll is known, as its realm number
        // becomes the datum of the slot.
        e.user.typePattern(e.especial.MaskEdit7, c.tirada)
            .click(e.especial.BitBtn3)
            .typePattern(e.reino.MaskEdit7, c.reino_tirada)
            .click(e.reino.BitBtn3);
        e.user.run([&] { e.especial.ShowModal(); });
        EXPECT_EQ(e.pj().habilidades_especiales[1],
                  (Habilidad_especial{static_cast<std::uint8_t>(contra ? 21 : 23),
                                      static_cast<std::uint8_t>(c.dato)}));
        if (contra) {
            EXPECT_EQ(e.especial.ventaja_especial.str(), std::string("+40 a las TR contra ") + c.reino);
            EXPECT_EQ(e.especial.desventaja_especial.str(),
                      std::string("Alergia a los hechizos de ") + c.reino);
        } else {
            EXPECT_EQ(e.especial.ventaja_especial.str(),
                      std::string("+25 a leer runas, +25 varitas y bastones y +50 a TR si el reino es ") +
                          c.reino);
            EXPECT_EQ(e.especial.desventaja_especial.str(), "Pánico a la oscuridad y espacios cerrados");
        }
    }
}

// Cualidad natural para aprender hechizos: the list chosen is learnt, and the first cost of the
// spell-list skills is halved to the nearest, a half going to the even neighbour; a first cost of
// 1 stays.
TEST(HabilidadEspecial, AprenderHechizos) {
    // The halves show the rounding: 5 gives 2.5 and goes down to 2, while 7 gives 3.5 and goes up
    // to 4, and 3 gives 1.5 and goes up to 2. Plain integer division would give 1 and 3 for 3 and
    // 7. A cost of 1 would round to 0 by the same rule, so it is the exception that stays as it
    // is.
    struct Caso {
        int coste1;
        int halved;
    } casos[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 3}, {7, 4}, {0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coste1);
        Escena e;
        std::vector<THabilidad>& lista = e.pj().lista_habilidades;
        // Both spell-list nodes get the cost under test, replacing the 4 and 1 of the fixture, so
        // the rule is checked on the two skills at once.
        lista[6].coste1 = static_cast<std::uint8_t>(c.coste1);
        lista[7].coste1 = static_cast<std::uint8_t>(c.coste1);
        std::vector<THabilidad> esperada = lista;
        esperada[6].coste1 = static_cast<std::uint8_t>(c.halved);
        esperada[7].coste1 = static_cast<std::uint8_t>(c.halved);
        TSelec_lista& selec = e.programa.Selec_lista();
        // The flag is set to the opposite of what is expected, so that the check below proves the
        // ability resets it before opening the list choice, whatever an earlier use left there.
        selec.modo_lista_hechizo = true;
        e.user.typePattern(e.especial.MaskEdit7, "99")
            .click(e.especial.BitBtn3)
            .check(selec,
                   [&] {
                       EXPECT_FALSE(selec.modo_lista_hechizo);
                       EXPECT_EQ(selec.Caption(), "SELECCIONA LISTA DE HECHIZOS");
                   })
            .toggle(selec.CheckBox1)
            .select(selec.ListBox2, 2)
            .click(selec.BitBtn1);
        e.user.run([&] { e.especial.ShowModal(); });
        // The list box counts from 0, so item 2 is list number 3. That number is both the datum of
        // the slot and the index in listas_conocidas.
        EXPECT_EQ(e.pj().habilidades_especiales[1], (Habilidad_especial{22, 3}));
        // A magician's first part of an open list.
        EXPECT_EQ(e.pj().listas_conocidas[3], 10);
        // The whole list is compared, so the second costs, among them the 255, and the skills that
        // are not spell lists must come through unchanged.
        EXPECT_EQ(lista, esperada);
        EXPECT_EQ(e.especial.ventaja_especial.str(), "Cualidad natural para aprender hechizos");
        EXPECT_EQ(e.especial.desventaja_especial.str(), "Aura roja");
    }
}

// A cancelled list choice records nothing and leaves the dialog open with its roll.
TEST(HabilidadEspecial, ListaCancelada) {
    Escena e;
    const Personaje antes = e.pj();
    TSelec_lista& selec = e.programa.Selec_lista();
    TSelec_habilidad_especial& d = e.especial;
    // Roll 98 names the same ability as the 99 used above. The check on d comes after the
    // cancelled choice and before "&Cancelar", so it sees the dialog still waiting with its roll
    // and its names, ready for another "&Aceptar".
    e.user.typePattern(d.MaskEdit7, "98")
        .click(d.BitBtn3)
        .click(selec.BitBtn2)
        .check(d,
               [&] {
                   EXPECT_EQ(e.pj(), antes);
                   EXPECT_EQ(d.tirada_especial, 98);
                   EXPECT_EQ(d.ventaja_especial.str(), "Cualidad natural para aprender hechizos");
               })
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(e.pj(), antes);
    // The names were still on show after the cancelled list choice. It is closing the roll dialog
    // with "&Cancelar" that empties them.
    EXPECT_TRUE(d.ventaja_especial.empty());
}

// la_tiene answers for the code of the roll, whichever slot holds it; free slots hold nothing.
TEST(HabilidadEspecial, LaTiene) {
    // Position 0 stands for "not held in any slot", and 1 to 6 place the code in each slot in
    // turn.
    for (int hueco = 0; hueco <= 6; ++hueco) {
        SCOPED_TRACE(hueco);
        Escena e;
        if (hueco != 0) e.pj().habilidades_especiales[hueco] = {16, 0};
        const bool la_tiene = hueco != 0;
        TSelec_habilidad_especial& d = e.especial;
        // Rolls 71 and 75 are the two ends of the range that gives code 16, and 70 and 76 lie just
        // outside it. Rolls 0 and 101 are not in the table: they must give false even with all
        // slots free, so a missing entry must not be matched with an empty slot.
        EXPECT_EQ(d.la_tiene(71), la_tiene);
        EXPECT_EQ(d.la_tiene(75), la_tiene);
        EXPECT_FALSE(d.la_tiene(70));
        EXPECT_FALSE(d.la_tiene(76));
        EXPECT_FALSE(d.la_tiene(0));
        EXPECT_FALSE(d.la_tiene(101));
        // The hit-point roll asks the same question.
        TTirada_pv& pv = e.programa.Tirada_pv();
        // The label of the hit-point dialog must be visible exactly when the ability is held, so
        // this ties that dialog to the same slots. It is closed at once, as nothing is rolled in
        // it.
        e.user.check(pv, [&] { EXPECT_EQ(pv.Label2.Visible(), la_tiene); }).click(pv.BitBtn2);
        e.user.run([&] { pv.ShowModal(); });
    }
}

// ---------------------------------------------------------------------------------------------
// Weapon and magic sections
// ---------------------------------------------------------------------------------------------

// Every characteristic bonus goes to its characteristic, special and total alike; the slot keeps
// the code with no datum.
TEST(HabilidadSeccion, BonificacionesDeCaracteristica) {
    // The field crc is used both as the index in the bonus arrays and as the place where the bonus
    // is expected. The codes run without gaps, 67 to 76 for weapons and 117 to 126 for magic, with
    // the five +15 bonuses before the five +20 ones in each section.
    struct Caso {
        bool armas;
        const char* tirada;
        int codigo;
        int crc;
        int bonif;
    } casos[] = {
        {true, "44", 67, Agilidad, 15},       {true, "53", 68, Autodisciplina, 15},
        {true, "70", 69, Rapidez, 15},        {true, "71", 70, Constitucion, 15},
        {true, "89", 71, Fuerza, 15},         {true, "90", 72, Agilidad, 20},
        {true, "93", 73, Autodisciplina, 20}, {true, "94", 74, Rapidez, 20},
        {true, "97", 75, Constitucion, 20},   {true, "99", 76, Fuerza, 20},
        {false, "40", 117, Memoria, 15},      {false, "59", 118, Razon, 15},
        {false, "60", 119, Presencia, 15},    {false, "79", 120, Intuicion, 15},
        {false, "80", 121, Empatia, 15},      {false, "91", 122, Memoria, 20},
        {false, "92", 123, Razon, 20},        {false, "95", 124, Presencia, 20},
        {false, "96", 125, Intuicion, 20},    {false, "98", 126, Empatia, 20},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tirada);
        Escena e;
        Caracteristicas esperadas = e.pj().caracteristicas;
        esperadas.bonif_especial[c.crc] = static_cast<std::int16_t>(c.bonif);
        esperadas.bonif_total[c.crc] = static_cast<std::int16_t>(esperadas.bonif_total[c.crc] + c.bonif);
        // The two dialogs have different types, and the conditional operator needs a common one.
        // Casting one side to the base reference makes the other convert as well, so no dialog is
        // copied.
        Forma_tirada_habilidad& d = c.armas ? static_cast<Forma_tirada_habilidad&>(e.armas) : e.magia;
        e.user.typePattern(d.MaskEdit7, c.tirada).click(d.BitBtn3);
        e.user.run([&] { d.ShowModal(); });
        EXPECT_EQ(e.pj().caracteristicas, esperadas);
        EXPECT_EQ(e.pj().habilidades_especiales[1],
                  (Habilidad_especial{static_cast<std::uint8_t>(c.codigo), 0}));
        // The roll is read back with std::stoi, which suits this table because it has no "00":
        // that text would give 0 and not 100.
        EXPECT_EQ(c.armas ? e.armas.nombre_habilidad_armas.str() : e.magia.nombre_habilidad_magia.str(),
                  c.armas ? texto_habilidad_armas(std::stoi(c.tirada)).nombre
                          : texto_habilidad_magia(std::stoi(c.tirada)).nombre);
    }
}

// A bonus may be bought again: roll 45 twice gives two slots and +30.
TEST(HabilidadSeccion, BonificacionDosVeces) {
    Escena e;
    const int total = e.pj().caracteristicas.bonif_total[Agilidad];
    // Each pass opens the dialog anew on the same character. The second time code 67 is already in
    // slot 1, and a named ability would be refused there, but a bonus must go through and take
    // slot 2.
    for (int vez = 0; vez < 2; ++vez) {
        e.user.typePattern(e.armas.MaskEdit7, "45").click(e.armas.BitBtn3);
        e.user.run([&] { e.armas.ShowModal(); });
        EXPECT_EQ(e.armas.nombre_habilidad_armas.str(), "+15 Agilidad");
    }
    EXPECT_EQ(e.pj().habilidades_especiales[1], (Habilidad_especial{67, 0}));
    EXPECT_EQ(e.pj().habilidades_especiales[2], (Habilidad_especial{67, 0}));
    EXPECT_EQ(e.pj().caracteristicas.bonif_especial[Agilidad], 30);
    EXPECT_EQ(e.pj().caracteristicas.bonif_total[Agilidad], total + 30);
}

// A named ability is a note: its slot and nothing else. Held already, it is refused: the message,
// the dialog open with nothing changed, for another roll or "&Cancelar", which hands back no name.
TEST(HabilidadSeccion, HabilidadNombrada) {
    for (bool armas : {true, false}) {
        SCOPED_TRACE(armas);
        Escena e;
        Forma_tirada_habilidad& d = armas ? static_cast<Forma_tirada_habilidad&>(e.armas) : e.magia;
        const int codigo = armas ? 34 : 90;
        const std::string nombre = armas ? "Entrenamiento en artes marciales" : "Resistencia";
        // The name is read when the lambda is called, not when it is defined, so the same helper
        // gives the value after the first opening and again after the second.
        auto nombre_dado = [&] {
            return armas ? e.armas.nombre_habilidad_armas.str() : e.magia.nombre_habilidad_magia.str();
        };
        // Slot 1 is taken by an unrelated code, so the ability has to go to slot 2. The expected
        // character differs from the current one in that slot alone, and any bonus applied by
        // mistake would break the comparison.
        e.pj().habilidades_especiales[1] = {5, 0};
        Personaje esperado = e.pj();
        esperado.habilidades_especiales[2] = {static_cast<std::uint8_t>(codigo), 0};
        e.user.typePattern(d.MaskEdit7, armas ? "11" : "13").click(d.BitBtn3);
        e.user.run([&] { d.ShowModal(); });
        EXPECT_EQ(e.pj(), esperado);
        EXPECT_EQ(nombre_dado(), nombre);
        EXPECT_TRUE(e.mensajes().empty());

        // The same roll is made in a second opening, when slot 2 already holds its code. The
        // refusal must come from what the character has, as the dialog starts each opening without
        // a roll.
        e.user.typePattern(d.MaskEdit7, armas ? "11" : "13")
            .click(d.BitBtn3)
            .answerMessage(ya_posee)
            .check(d,
                   [&] {
                       EXPECT_TRUE(d.Modal());
                       EXPECT_EQ(e.pj(), esperado);
                   })
            .click(d.BitBtn2);
        e.user.run([&] { d.ShowModal(); });
        EXPECT_EQ(e.pj(), esperado);
        // The first opening had left a name in this same member. An empty one now shows that the
        // refused and cancelled roll does not hand the old name back.
        EXPECT_EQ(nombre_dado(), "");
        EXPECT_EQ(e.mensajes(), std::vector<std::string>{ya_posee});
        EXPECT_TRUE(armas ? e.armas.la_tiene(11) : e.magia.la_tiene(13));
    }
}

// la_tiene of the two sections: only the named abilities count.
TEST(HabilidadSeccion, LaTiene) {
    Escena e;
    // The codes lie on both sides of the limit between named abilities and bonuses: 66 and 67 for
    // weapons, 116 and 117 for magic, plus the two +25 codes, 77 and 127. Rolls 44 and 100
    // therefore answer false for weapons although codes 67 and 77 are held, as do 40 and 100 for
    // magic.
    e.pj().habilidades_especiales[6] = {66, 0};
    e.pj().habilidades_especiales[4] = {67, 0};
    e.pj().habilidades_especiales[2] = {77, Fuerza};
    e.pj().habilidades_especiales[3] = {116, 0};
    e.pj().habilidades_especiales[5] = {117, 0};
    e.pj().habilidades_especiales[1] = {127, Memoria};
    EXPECT_TRUE(e.armas.la_tiene(43));
    EXPECT_FALSE(e.armas.la_tiene(42));
    EXPECT_FALSE(e.armas.la_tiene(44));
    EXPECT_FALSE(e.armas.la_tiene(100));
    EXPECT_TRUE(e.magia.la_tiene(39));
    EXPECT_FALSE(e.magia.la_tiene(38));
    EXPECT_FALSE(e.magia.la_tiene(40));
    EXPECT_FALSE(e.magia.la_tiene(100));
    // A magic code is no weapon ability, and the other way round.
    EXPECT_FALSE(e.armas.la_tiene(0));
    EXPECT_FALSE(e.magia.la_tiene(0));
}

// Roll 100: the characteristic dialog offers the section's five, and the one chosen becomes the
// datum, follows "+25 a " in the name and gets the +25.
TEST(HabilidadSeccion, Mas25) {
    // The field item is the position in the radio group, while crc is the index in the bonus
    // arrays. Keeping them as separate columns checks that the dialog translates one into the
    // other.
    struct Caso {
        bool armas;
        int item;
        int crc;
        const char* nombre;
    } casos[] = {
        {true, 0, Agilidad, "Agilidad"},
        {true, 1, Autodisciplina, "Autodisciplina"},
        {true, 2, Constitucion, "Constitución"},
        {true, 3, Fuerza, "Fuerza"},
        {true, 4, Rapidez, "Rapidez"},
        {false, 0, Memoria, "Memoria"},
        {false, 1, Razon, "Razón"},
        {false, 2, Presencia, "Presencia"},
        {false, 3, Intuicion, "Intuición"},
        {false, 4, Empatia, "Empatia"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Escena e;
        TSelec_crc_25& crc = e.programa.Selec_crc_25();
        Forma_tirada_habilidad& d = c.armas ? static_cast<Forma_tirada_habilidad&>(e.armas) : e.magia;
        Caracteristicas esperadas = e.pj().caracteristicas;
        esperadas.bonif_especial[c.crc] = 25;
        esperadas.bonif_total[c.crc] = static_cast<std::int16_t>(esperadas.bonif_total[c.crc] + 25);
        // Accepting roll 100 opens the characteristic choice on top of the roll dialog. The script
        // carries on there, and confirming the choice lets the roll dialog finish and close.
        e.user.typePattern(d.MaskEdit7, "00")
            .click(d.BitBtn3)
            .check(crc,
                   [&] {
                       // The flag must be set for weapons and clear for magic, and the caption
                       // checked next proves that the list offered belongs to that section.
                       EXPECT_EQ(crc.crc_fisicas, c.armas);
                       EXPECT_EQ(crc.RadioGroup1.Items()[c.item], c.nombre);
                   })
            .select(crc.RadioGroup1, c.item)
            .click(crc.BitBtn3);
        e.user.run([&] { d.ShowModal(); });
        // Here the datum is not zero: it holds the characteristic chosen, next to code 77 for
        // weapons or 127 for magic.
        EXPECT_EQ(e.pj().habilidades_especiales[1],
                  (Habilidad_especial{static_cast<std::uint8_t>(c.armas ? 77 : 127),
                                      static_cast<std::uint8_t>(c.crc)}));
        EXPECT_EQ(c.armas ? e.armas.nombre_habilidad_armas.str() : e.magia.nombre_habilidad_magia.str(),
                  std::string("+25 a ") + c.nombre);
        EXPECT_EQ(e.pj().caracteristicas, esperadas);
    }
}

// A cancelled characteristic choice: nothing recorded, the dialog open with its roll; a second
// "&Aceptar" then records the +25 once, named once.
TEST(HabilidadSeccion, Mas25Cancelado) {
    for (bool armas : {true, false}) {
        SCOPED_TRACE(armas);
        Escena e;
        TSelec_crc_25& crc = e.programa.Selec_crc_25();
        Forma_tirada_habilidad& d = armas ? static_cast<Forma_tirada_habilidad&>(e.armas) : e.magia;
        const Personaje antes = e.pj();
        // Each section keeps the flag in a member of its own, so the lambda picks the right one
        // and reads it at the moment of the call: once while the dialog is open and once after it
        // has closed.
        auto cancelado = [&] {
            return armas ? e.armas.cancelado_habilidad_armas : e.magia.cancelado_habilidad_magia;
        };
        auto nombre = [&] {
            return armas ? e.armas.nombre_habilidad_armas.str() : e.magia.nombre_habilidad_magia.str();
        };
        e.user.typePattern(d.MaskEdit7, "00")
            .click(d.BitBtn3)
            .click(crc.BitBtn2)
            .check(d,
                   [&] {
                       EXPECT_TRUE(cancelado());
                       EXPECT_EQ(e.pj(), antes);
                       // After the cancelled choice the name is back to the bare prefix shown for
                       // the roll. The second "&Aceptar" completes it from there, so the final
                       // name carries one characteristic and not two.
                       EXPECT_EQ(nombre(), "+25 a ");
                       EXPECT_EQ(d.MaskEdit7.Text(), "00");
                   })
            .click(d.BitBtn3)
            .click(crc.BitBtn3);
        e.user.run([&] { d.ShowModal(); });
        EXPECT_FALSE(cancelado());
        // The second choice is confirmed without selecting anything, so the dialog's initial
        // selection counts. That is the first item of each section, Agilidad for weapons and
        // Memoria for magic.
        const int c = armas ? Agilidad : Memoria;
        EXPECT_EQ(
            e.pj().habilidades_especiales[1],
            (Habilidad_especial{static_cast<std::uint8_t>(armas ? 77 : 127), static_cast<std::uint8_t>(c)}));
        // Slot 2 still free and a special bonus of 25, not 50, show that the cancelled attempt
        // left neither a slot nor a bonus behind.
        EXPECT_EQ(e.pj().habilidades_especiales[2], Habilidad_especial{});
        EXPECT_EQ(nombre(), armas ? "+25 a Agilidad" : "+25 a Memoria");
        EXPECT_EQ(e.pj().caracteristicas.bonif_especial[c], 25);
    }
}

// ---------------------------------------------------------------------------------------------
// TTirada_reino
// ---------------------------------------------------------------------------------------------

TEST(TTirada_reino, TiradasEscritas) {
    // Two different messages: the first answers an empty edit, the second a number outside the
    // range. A lone zero in either place is a number, so "0_" and "_0" get the second.
    const std::string no_numero = "Ha de introducir una tirada entre 1 y 00.";
    const std::string fuera = "El valor de la tirada tiene que estar entre 1 y 00.";
    struct Caso {
        const char* patron;
        const std::string* mensaje; // nullptr: accepted
        int tirada;
    } casos[] = {
        {"00", nullptr, 100}, {"01", nullptr, 1},  {"7_", nullptr, 7}, {"_7", nullptr, 7},
        {"99", nullptr, 99},  {"", &no_numero, 0}, {"0_", &fuera, 0},  {"_0", &fuera, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("\"") + c.patron + "\"");
        Escena e;
        TTirada_reino& d = e.reino;
        // The check is queued first, so it sees the dialog as it opens. The typing added
        // afterwards joins the same script and follows it.
        e.user.check(d, [&] {
            EXPECT_EQ(d.MaskEdit7.Text(), "");
            EXPECT_EQ(d.tirada_reino, 0);
        });
        e.user.typePattern(d.MaskEdit7, c.patron).click(d.BitBtn3);
        if (c.mensaje) {
            // The only way out is a valid roll.
            e.user.answerMessage(*c.mensaje)
                .check(d, [&] { EXPECT_TRUE(d.Modal()); })
                .typePattern(d.MaskEdit7, "50")
                .click(d.BitBtn3);
        }
        e.user.run([&] { d.ShowModal(); });
        // A refused text leaves no trace: after the valid 50 the roll is 50. The accepted cases
        // keep their own value, with "00" as 100.
        EXPECT_EQ(d.tirada_reino, c.mensaje ? 50 : c.tirada);
    }
}

// ---------------------------------------------------------------------------------------------
// Through the background dialog
// ---------------------------------------------------------------------------------------------

// What the roll dialogs hand back is what the background dialog notes and charges: an ability
// with its disadvantage and a named weapon ability, each once; the same weapon and magic abilities
// rolled again are refused and cost nothing, nor does a cancelled magic roll.
TEST(HabilidadesEnElHistorial, LoQueSeApuntaYSeCobra) {
    Escena e;
    TPuntos_de_historial& h = e.programa.Puntos_de_historial();
    // The flag makes this a forward entry into the step, the kind that empties the slots when the
    // dialog opens.
    h.historial_adelante = true;
    // The race set in the fixture decides the starting points. Taking them from the table keeps
    // the test valid if the number for that race changes.
    const int puntos = tabla_razas[Hombre_alto].historial;
    // The forward entry empties the slots; "Resistencia" is held from then on.
    e.user.check(h,
                 [&] {
                     e.pj().habilidades_especiales[4] = {90, 0};
                 })
        .select(h.RadioGroup1, 7)
        .click(h.BitBtn4)
        .typePattern(e.especial.MaskEdit7, "71")
        .click(e.especial.BitBtn3)
        .select(h.RadioGroup1, 11)
        .click(h.BitBtn4)
        .typePattern(e.armas.MaskEdit7, "11")
        .click(e.armas.BitBtn3)
        .click(h.BitBtn4)
        .typePattern(e.armas.MaskEdit7, "11")
        .click(e.armas.BitBtn3)
        .answerMessage(ya_posee)
        .click(e.armas.BitBtn2)
        .select(h.RadioGroup1, 12)
        .click(h.BitBtn4)
        .typePattern(e.magia.MaskEdit7, "13")
        .click(e.magia.BitBtn3)
        .answerMessage(ya_posee)
        .click(e.magia.BitBtn2)
        .check(h,
               [&] {
                   // Two purchases give three lines, as the general ability is noted with its
                   // advantage and its disadvantage on separate lines and the weapon ability on
                   // one. The two refused rolls, both ended with "&Cancelar", add none.
                   EXPECT_EQ(
                       h.ListBox1.Items().texts(),
                       (std::vector<std::string>{
                           "HE: Positivo: +3 a las tiradas de aumento de puntos de vida",
                           "       Negativo: Enfermedad crónica", "HA: Entrenamiento en artes marciales"}));
                   // Four roll dialogs were opened but two abilities were obtained, at one point
                   // each. The charge therefore depends on a name being handed back and not on the
                   // dialog having been opened.
                   EXPECT_EQ(h.puntos_historial, puntos - 2);
                   EXPECT_EQ(h.Label1.Caption(),
                             "Quedan " + std::to_string(puntos - 2) + " puntos de historial");
                   // The two abilities take slots 1 and 2 in the order they were bought. Slots 3
                   // and 5, on either side of the code placed in 4, must still be free after the
                   // refusals.
                   EXPECT_EQ(e.pj().habilidades_especiales[1], (Habilidad_especial{16, 0}));
                   EXPECT_EQ(e.pj().habilidades_especiales[2], (Habilidad_especial{34, 0}));
                   EXPECT_EQ(e.pj().habilidades_especiales[3], Habilidad_especial{});
                   EXPECT_EQ(e.pj().habilidades_especiales[5], Habilidad_especial{});
               })
        .click(h.BitBtn2);
    e.user.run([&] { h.ShowModal(); });
    // One refusal comes from the weapon ability bought moments before and the other from the code
    // put in slot 4. No further message may appear on the way through the background dialog.
    EXPECT_EQ(e.mensajes(), (std::vector<std::string>{ya_posee, ya_posee}));
}

} // namespace
