// The two list steps of the creation chain: the archmage's six lists and the four base lists of
// a pure spell user, driven through the scripted user over a character at that point of creation.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/catalogo.h"
#include "core/tablas.h"
#include "forms/common/TSelec_lista.h"
#include "forms/creation/TSelec_armadura.h"
#include "forms/creation/TSelec_listas_archimago.h"
#include "forms/creation/TSelec_listas_base.h"
#include "forms/escena.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

// Both list dialogs ask this same question when &Siguiente is clicked with slots still free: fewer
// than six in the archmage step, fewer than four in the base step. Yes goes on and the free slots
// stay 0; No keeps the dialog open and writes nothing to the character.
const std::string pregunta = "Puede seleccionar mas listas, ¿quiere perderlas?";
// Refusal used by both dialogs when the number of the picked list is already among the chosen
// ones. Below the limit the chosen lists stay as they were.
const std::string ya_elegida = "Esa lista ya ha sido seleccionada.";

using Seis = Arreglo<std::uint8_t, 1, 6>;
using Cuatro = Arreglo<std::uint8_t, 1, 4>;

// Fixture with one program and its three consecutive dialogs. The references point at forms owned
// by the program, so a test that opens a step twice meets the same form objects again, with
// whatever state they kept.
struct Escena : prueba::EscenaPrograma {
    TSelec_listas_archimago& archimago = programa.Selec_listas_archimago();
    TSelec_listas_base& base = programa.Selec_listas_base();
    TSelec_armadura& armadura = programa.Selec_armadura();

    // A character just past the weapon-cost slots: both list arrays cleared, armour type 1.
    Escena(int profesion, int reino) {
        // The names have to exist before a type box is ticked, since the list boxes show the text
        // that nombre_lista gives for each number.
        crea_nombres_listas(programa.juego());
        Personaje& pj = programa.pj();
        pj.profesion = static_cast<std::int16_t>(profesion);
        // The realm is coded by its decimal digits: 1 essence, 2 channeling, 3 mentalism. Two or
        // three digits combine realms, so 13 is essence with mentalism and 123 is all three.
        pj.reino = static_cast<std::int16_t>(reino);
        pj.tipo_armadura = 1;
    }
    Personaje& pj() { return programa.pj(); }

    // The chain opens the step as the weapon-cost step does.
    void abre_archimago() {
        // The caller lowers the flag before opening, so a true value after ShowModal returns means
        // that this run was left through &Atras or Escape.
        archimago.atras_listas_archimago = false;
        archimago.ShowModal();
    }
    void abre_base() {
        base.atras_listas_base = false;
        base.ShowModal();
    }
    // Gives the enabled type boxes as a string of their digits in ascending order: with only boxes
    // 3 and 4 enabled the result is "34", with none it is empty.
    std::string habilitadas_base() {
        // Slot 0 is a null filler so that the index equals the number in the box's name; loops
        // over this array must start at 1.
        ui::CheckBox* c[7] = {nullptr,         &base.CheckBox1, &base.CheckBox2, &base.CheckBox3,
                              &base.CheckBox4, &base.CheckBox5, &base.CheckBox6};
        std::string s;
        for (int i = 1; i <= 6; ++i)
            if (c[i]->Enabled()) s += static_cast<char>('0' + i);
        return s;
    }
    bool alguna_marcada_base() {
        for (ui::CheckBox* c : {&base.CheckBox1, &base.CheckBox2, &base.CheckBox3, &base.CheckBox4,
                                &base.CheckBox5, &base.CheckBox6})
            if (c->Checked()) return true;
        return false;
    }
};

// Keeps only the plain message boxes, in the order they appeared. The yes/no questions are of
// another kind, so a test that answers the question does not find it in this result.
std::vector<std::string> mensajes(const ScriptedUser& u) {
    return u.boxTexts(BoxKind::Message);
}

// Checks both forms as constructed, before any ShowModal, so nothing here depends on what
// activation does.
TEST(TSelec_listas, ValoresDeDiseno) {
    Escena e(Archimago, 123);
    // Shared by both forms: the archmage dialog uses titles 1 to 7, the base dialog only 1 to 6
    // because it has no box for other professions. Slot 0 is filler, as in the box arrays.
    const char* titulos[8] = {"",
                              "Listas abiertas de esencia",
                              "Listas cerradas de esencia",
                              "Listas abiertas de canalización",
                              "Listas cerradas de canalización",
                              "Listas abiertas de mentalismo",
                              "Listas cerradas de mentalismo",
                              "Listas de otras profesiones"};

    TSelec_listas_archimago& a = e.archimago;
    EXPECT_EQ(a.Caption(), "SELECCIONA LAS 6 LISTAS BASE DEL ARCHIMAGO");
    ui::CheckBox* ca[8] = {nullptr,      &a.CheckBox1, &a.CheckBox2, &a.CheckBox3,
                           &a.CheckBox4, &a.CheckBox5, &a.CheckBox6, &a.CheckBox7};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(ca[i]->Caption(), titulos[i]);
        EXPECT_EQ(&ca[i]->parent(), &a.GroupBox1);
        EXPECT_FALSE(ca[i]->Checked());
    }
    EXPECT_EQ(a.GroupBox1.Caption(), "Selecciona tipo de lista: ");
    EXPECT_EQ(a.GroupBox2.Caption(), "Listas:  ");
    EXPECT_EQ(&a.ListBox2.parent(), &a.GroupBox2);
    EXPECT_EQ(&a.BitBtn3.parent(), &a.GroupBox2);
    EXPECT_EQ(a.GroupBox3.Caption(), "Hechizos de la lista seleccionada: ");
    // The group around the spell list is disabled from the start, yet the dialog still writes the
    // spells into its ListBox1.
    EXPECT_FALSE(a.GroupBox3.Enabled());
    EXPECT_EQ(&a.ListBox1.parent(), &a.GroupBox3);
    EXPECT_EQ(a.GroupBox4.Caption(), "Listas seleccionadas");
    EXPECT_EQ(&a.ListBox3.parent(), &a.GroupBox4);
    EXPECT_EQ(&a.BitBtn4.parent(), &a.GroupBox4);
    EXPECT_EQ(a.BitBtn3.Caption(), "Se&leccionar");
    EXPECT_EQ(a.BitBtn4.Caption(), "&Eliminar");
    EXPECT_EQ(a.BitBtn2.Caption(), "&Atras");
    // A Cancel button also answers the Escape key, which is why the scripts can leave a dialog
    // with escape() and then expect the same flag as after &Atras.
    EXPECT_TRUE(a.BitBtn2.Cancel());
    EXPECT_EQ(a.BitBtn1.Caption(), "&Siguiente");
    EXPECT_TRUE(a.BitBtn1.Default());

    TSelec_listas_base& b = e.base;
    EXPECT_EQ(b.Caption(), "SELECCIONA CUATRO LISTAS DE HECHIZOS BÁSICOS");
    ui::CheckBox* cb[7] = {nullptr,      &b.CheckBox1, &b.CheckBox2, &b.CheckBox3,
                           &b.CheckBox4, &b.CheckBox5, &b.CheckBox6};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(cb[i]->Caption(), titulos[i]);
    EXPECT_EQ(b.GroupBox1.Caption(), "Selecciona tipo de lista: ");
    EXPECT_EQ(b.GroupBox2.Caption(), "Listas y nivel conocido: ");
    EXPECT_EQ(&b.ListBox2.parent(), &b.GroupBox2);
    EXPECT_EQ(b.GroupBox3.Caption(), "Hechizos de la lista seleccionada: ");
    EXPECT_FALSE(b.GroupBox3.Enabled());
    EXPECT_EQ(b.GroupBox4.Caption(), "Listas seleccionadas");
    EXPECT_EQ(&b.ListBox3.parent(), &b.GroupBox4);
    EXPECT_EQ(b.BitBtn3.Caption(), "Se&leccionar");
    EXPECT_EQ(b.BitBtn4.Caption(), "&Eliminar");
    EXPECT_EQ(b.BitBtn2.Caption(), "&Atras");
    EXPECT_TRUE(b.BitBtn2.Cancel());
    EXPECT_EQ(b.BitBtn1.Caption(), "&Siguiente");
    EXPECT_TRUE(b.BitBtn1.Default());
}

// ---------------------------------------------------------------------------------------------
// The archmage's lists
// ---------------------------------------------------------------------------------------------

TEST(TSelec_listas_archimago, CajasDeTipoEnSuOrdenSinLasArcanas) {
    // No dialog is opened here: setChecked on a type box is enough to rebuild ListBox2, so the
    // contents can be read straight after each call.
    Escena e(Archimago, 123);
    TSelec_listas_archimago& a = e.archimago;
    a.CheckBox7.setChecked(true);
    // Box 7 covers two separate ranges, 61 to 167 and 175 to 190, both ends included: 107 + 16 =
    // 123 lists. Numbers 168 to 174 must not appear.
    std::vector<int> otras = Escena::de_a(61, 167);
    for (int n : Escena::de_a(175, 190)) otras.push_back(n);
    EXPECT_EQ(Escena::numeros(a.ListBox2), otras);

    // Box 6 is ticked before box 1 and box 7 was ticked before both, yet 1 to 10 must come first,
    // then 51 to 60, then the others. The order follows the boxes, not the clicks.
    a.CheckBox6.setChecked(true);
    a.CheckBox1.setChecked(true);
    std::vector<int> todas = Escena::de_a(1, 10);
    for (int n : Escena::de_a(51, 60)) todas.push_back(n);
    for (int n : otras) todas.push_back(n);
    EXPECT_EQ(Escena::numeros(a.ListBox2), todas);
    // Each line carries its list number as item data, and its text must be the name of that
    // number. Selection relies on the data, because names can repeat.
    for (int i = 0; i < a.ListBox2.Items().Count(); ++i)
        EXPECT_EQ(a.ListBox2.Items()[i], e.programa.juego().nombre_lista(a.ListBox2.Items().Data(i)));

    // A click on a name shows its spells; a type box clicked again empties them.
    a.ListBox2.setItemIndex(12);
    a.ListBox2Click(&a.ListBox2);
    ui::Form otra{e.app};
    ui::ListBox esperado{otra};
    // The expected text comes from the same writer in Selec_lista, into a separate list box, so
    // the comparison does not depend on the spell texts themselves.
    e.programa.Selec_lista().escribe_hechizos(53, esperado);
    EXPECT_EQ(a.ListBox1.Items().texts(), esperado.Items().texts());
    a.CheckBox6.setChecked(false);
    EXPECT_EQ(a.ListBox1.Items().Count(), 0);
    // Unticking box 6 takes out only 51 to 60: lists 1 to 10 stay at the front and 10 + 123 = 133
    // lines remain.
    EXPECT_EQ(Escena::numeros(a.ListBox2).front(), 1);
    EXPECT_EQ(a.ListBox2.Items().Count(), 10 + static_cast<int>(otras.size()));
}

TEST(TSelec_listas_archimago, SeisListasComoMuchoYSinRepetirNombre) {
    Escena e(Archimago, 123);
    TSelec_listas_archimago& a = e.archimago;
    // These calls only queue steps. Nothing happens until run() opens the dialog, so the lambdas
    // capture by reference and read the state at their own place in the script.
    e.user
        .click(a.BitBtn3) // nothing selected: nothing happens
        .toggle(a.CheckBox1)
        .select(a.ListBox2, 0)
        .click(a.BitBtn3)
        .doubleClick(a.ListBox2, 1)
        .check(a,
               [&] {
                   EXPECT_EQ(a.ListBox2.ItemIndex(), 1);
                   EXPECT_EQ(a.ListBox1.Items().Count(), 23);
                   EXPECT_EQ(a.num_listas_archimago, 2);
               })
        .select(a.ListBox2, 0)
        .click(a.BitBtn3)
        .answerMessage(ya_elegida)
        .doubleClick(a.ListBox2, 2)
        .doubleClick(a.ListBox2, 3)
        .doubleClick(a.ListBox2, 4)
        .doubleClick(a.ListBox2, 5)
        .doubleClick(a.ListBox2, 6)
        .answerMessage("Solo puedes seleccionar seis listas.")
        .select(a.ListBox2, 0)
        .click(a.BitBtn3)
        .answerMessage("Solo puedes seleccionar seis listas.")
        .check(a,
               [&] {
                   EXPECT_EQ(Escena::numeros(a.ListBox3), Escena::de_a(1, 6));
                   EXPECT_EQ(a.num_listas_archimago, 6);
               })
        // A single click on a chosen line takes it out; "&Eliminar" with nothing selected does
        // nothing.
        .select(a.ListBox3, 2)
        .click(a.BitBtn4)
        .check(a,
               [&] {
                   // Index 2 held list 3. The lines behind it move up, so index 4 now holds list
                   // 6, which is the one the next click removes.
                   EXPECT_EQ(Escena::numeros(a.ListBox3), (std::vector<int>{1, 2, 4, 5, 6}));
                   // Removal leaves no line selected. That is why the &Eliminar click right after
                   // it does not take out a second list.
                   EXPECT_EQ(a.ListBox3.ItemIndex(), -1);
                   EXPECT_EQ(a.num_listas_archimago, 5);
               })
        .select(a.ListBox3, 4)
        .check(a,
               [&] {
                   EXPECT_EQ(Escena::numeros(a.ListBox3), (std::vector<int>{1, 2, 4, 5}));
                   EXPECT_EQ(a.num_listas_archimago, 4);
               })
        .escape(a);
    e.user.run([&] { e.abre_archimago(); });
    EXPECT_EQ(mensajes(e.user), (std::vector<std::string>{ya_elegida, "Solo puedes seleccionar seis listas.",
                                                          "Solo puedes seleccionar seis listas."}));
    // Escape counts as &Atras. Four lists were still chosen at that moment, but the character
    // keeps six zeros because the choice is written only when going on.
    EXPECT_TRUE(a.atras_listas_archimago);
    EXPECT_EQ(e.pj().listas_archimago, Seis{});
}

// Two lists that share a name are two lists: both "Conocimientos" may be chosen, each under its
// own number; the same number twice is refused, whichever of its lines is clicked.
TEST(TSelec_listas_archimago, LosDosConocimientosSonDosListas) {
    Escena e(Archimago, 123);
    TSelec_listas_archimago& a = e.archimago;
    // Closed channeling lists first (39 is line 8), then the other professions' (161 is line 38).
    constexpr int linea_39 = 8, linea_161 = 10 + 161 - 61;
    // Box 4 gives ten lines, 31 to 40, so 39 is at index 8. Box 7 follows from index 10 with 61,
    // so 161 is at 10 + 161 - 61 = 110.
    e.user.toggle(a.CheckBox4)
        .toggle(a.CheckBox7)
        .check(a,
               [&] {
                   // A failed ASSERT returns only from this lambda, not from the test.
                   ASSERT_EQ(a.ListBox2.Items()[linea_39], "Conocimientos");
                   ASSERT_EQ(a.ListBox2.Items()[linea_161], "Conocimientos");
               })
        .doubleClick(a.ListBox2, linea_161)
        .doubleClick(a.ListBox2, linea_39)
        .check(a,
               [&] {
                   EXPECT_EQ(a.ListBox3.Items().texts(),
                             (std::vector<std::string>{"Conocimientos", "Conocimientos"}));
                   // The chosen lists stand in the order they were picked, not by number: 161 was
                   // double-clicked before 39.
                   EXPECT_EQ(Escena::numeros(a.ListBox3), (std::vector<int>{161, 39}));
                   EXPECT_EQ(a.num_listas_archimago, 2);
               })
        .doubleClick(a.ListBox2, linea_39)
        .answerMessage(ya_elegida)
        .select(a.ListBox2, linea_161)
        .click(a.BitBtn3)
        .answerMessage(ya_elegida)
        .doubleClick(a.ListBox2, 0)
        .click(a.BitBtn1)
        .answerYes(pregunta)
        .check(e.base,
               [&] {
                   EXPECT_EQ(a.num_listas_archimago, 3);
                   EXPECT_EQ(e.pj().listas_archimago, (Seis{161, 39, 31, 0, 0, 0}));
               })
        .click(e.base.BitBtn2)
        // Taking out one of the two leaves the other.
        .select(a.ListBox3, 0)
        .click(a.BitBtn1)
        .answerYes(pregunta)
        .check(e.base,
               [&] {
                   EXPECT_EQ(e.pj().listas_archimago, (Seis{39, 31, 0, 0, 0, 0}));
               })
        .click(e.base.BitBtn2)
        .click(a.BitBtn2);
    // The script has to leave the steps from the inside out: &Atras in the base dialog returns
    // here, and only &Atras in this dialog lets ShowModal return.
    e.user.run([&] { e.abre_archimago(); });
    EXPECT_EQ(mensajes(e.user), (std::vector<std::string>{ya_elegida, ya_elegida}));
}

TEST(TSelec_listas_archimago, SiguienteYVueltaAtras) {
    Escena e(Archimago, 123);
    TSelec_listas_archimago& a = e.archimago;
    TSelec_listas_base& b = e.base;
    // The archmage step must lower this flag itself before it opens the base step, otherwise the
    // stale true would look like a return with &Atras.
    b.atras_listas_base = true; // left over from an earlier run
    e.user.toggle(a.CheckBox1);
    for (int i = 0; i < 6; ++i) e.user.doubleClick(a.ListBox2, i);
    e.user
        .click(a.BitBtn1) // six chosen: no question
        .check(b,
               [&] {
                   EXPECT_FALSE(b.atras_listas_base);
                   // Going on hides this dialog without ending its modal run: the base dialog runs
                   // nested inside it, and this one is shown again when that returns with &Atras.
                   EXPECT_FALSE(a.Visible());
                   EXPECT_TRUE(a.Modal());
                   EXPECT_EQ(e.pj().listas_archimago, (Seis{1, 2, 3, 4, 5, 6}));
                   EXPECT_EQ(e.habilitadas_base(), "123456");
               })
        .click(b.BitBtn2)
        // Back in the same run, as it was left.
        .check(a,
               [&] {
                   EXPECT_TRUE(a.Visible());
                   // Still one activation, so the clearing done on activation has not run again
                   // and the choices survive the way back.
                   EXPECT_EQ(a.activations(), 1);
                   EXPECT_EQ(Escena::numeros(a.ListBox3), Escena::de_a(1, 6));
                   EXPECT_EQ(a.ListBox2.Items().Count(), 10);
                   EXPECT_TRUE(a.CheckBox1.Checked());
               })
        .select(a.ListBox3, 5)
        .select(a.ListBox3, 0)
        // Fewer than six: the question; No keeps the dialog as it was.
        .click(a.BitBtn1)
        .answerNo(pregunta)
        .check(a,
               [&] {
                   EXPECT_TRUE(a.Visible());
                   EXPECT_EQ(e.pj().listas_archimago, (Seis{1, 2, 3, 4, 5, 6}));
               })
        .click(a.BitBtn1)
        .answerYes(pregunta)
        // The slots left over from the first pass go back to 0.
        .check(b,
               [&] {
                   // The base dialog is opened anew on each pass forward, unlike this one, which
                   // is only hidden and shown.
                   EXPECT_EQ(b.activations(), 2);
                   EXPECT_EQ(e.pj().listas_archimago, (Seis{2, 3, 4, 5, 0, 0}));
               })
        .click(b.BitBtn2)
        .click(a.BitBtn2);
    e.user.run([&] { e.abre_archimago(); });
    EXPECT_TRUE(a.atras_listas_archimago);
    // Lists 2, 3, 4 and 5 had already been written to the character. Leaving with &Atras sets all
    // six slots back to 0.
    EXPECT_EQ(e.pj().listas_archimago, Seis{});
    EXPECT_FALSE(a.Visible());
    EXPECT_FALSE(a.Modal());
}

TEST(TSelec_listas_archimago, SinListasConSiYLasMarcasSeConservan) {
    Escena e(Archimago, 123);
    TSelec_listas_archimago& a = e.archimago;
    // Non-zero filler, so that the first check can tell that opening the step cleared the slots
    // rather than finding them empty.
    e.pj().listas_archimago = {9, 9, 9, 9, 9, 9}; // the activation clears them
    e.user.check(a, [&] { EXPECT_EQ(e.pj().listas_archimago, Seis{}); })
        .toggle(a.CheckBox2)
        .doubleClick(a.ListBox2, 3)
        .click(a.BitBtn2);
    e.user.run([&] { e.abre_archimago(); });

    // Opened again: the type box is still ticked, the lists start empty.
    e.user
        .check(a,
               [&] {
                   // The form object outlives its run and keeps the tick, while activation empties
                   // the three list boxes and the count. A ticked box therefore does not mean that
                   // ListBox2 is filled.
                   EXPECT_TRUE(a.CheckBox2.Checked());
                   EXPECT_EQ(a.ListBox1.Items().Count(), 0);
                   EXPECT_EQ(a.ListBox2.Items().Count(), 0);
                   EXPECT_EQ(a.ListBox3.Items().Count(), 0);
                   EXPECT_EQ(a.num_listas_archimago, 0);
                   EXPECT_FALSE(a.atras_listas_archimago);
               })
        .click(a.BitBtn1)
        .answerYes(pregunta)
        .check(e.base, [&] { EXPECT_EQ(e.pj().listas_archimago, Seis{}); })
        // The chain's last step closes the hidden steps.
        .check(e.base, [&] {
            // The inner dialog is closed first, then the hidden one that waits for it. Neither
            // close is an &Atras, so the flag stays false and the archmage dialog is not shown
            // again.
            e.base.Close();
            a.Close();
        });
    e.user.run([&] { e.abre_archimago(); });
    EXPECT_FALSE(a.atras_listas_archimago);
    EXPECT_EQ(e.pj().listas_archimago, Seis{});
}

// ---------------------------------------------------------------------------------------------
// The base lists
// ---------------------------------------------------------------------------------------------

TEST(TSelec_listas_base, TipoListasPorReino) {
    // Each row pairs a realm and a profession with the digits of the boxes that must be enabled.
    // Odd boxes are open lists, even ones closed. Ladron gets only "3" in realm 2 but "3456" in
    // realm 23, so the profession alone does not decide on the closed lists. Realms 0 and 4 enable
    // nothing.
    struct Caso {
        int reino, profesion;
        const char* habilitadas;
    } casos[] = {
        {1, Mago, "12"},        {1, Monje_guerrero, "1"}, {1, Monje, "12"},      {2, Clerigo, "34"},
        {2, Ladron, "3"},       {2, Druida, "34"},        {3, Mentalista, "56"}, {3, Bribon, "5"},
        {12, Guerrero, "1234"}, {13, Mago, "1256"},       {23, Ladron, "3456"},  {123, Archimago, "123456"},
        {0, Mago, ""},          {4, Vidente, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.reino) + " / " + std::to_string(c.profesion));
        // A fresh program for each row, so no ticks or enabled boxes carry over from the one
        // before.
        Escena e(c.profesion, c.reino);
        for (ui::CheckBox* cb : {&e.base.CheckBox1, &e.base.CheckBox2, &e.base.CheckBox3, &e.base.CheckBox4,
                                 &e.base.CheckBox5, &e.base.CheckBox6})
            cb->setChecked(true);
        // Called directly, with all six boxes ticked beforehand: it must untick them and empty
        // ListBox2 as well as set which ones are enabled.
        e.base.tipo_listas();
        EXPECT_EQ(e.habilitadas_base(), c.habilitadas);
        EXPECT_FALSE(e.alguna_marcada_base());
        EXPECT_EQ(e.base.ListBox2.Items().Count(), 0);
    }
}

TEST(TSelec_listas_base, CuatroListasYDobleClicParaQuitar) {
    Escena e(Mago, 1);
    TSelec_listas_base& b = e.base;
    TSelec_armadura& ar = e.armadura;
    // Raised on purpose: the base step must lower it before it opens the armour step, which the
    // check on that dialog confirms.
    ar.atras_armadura = true; // left over from an earlier run
    e.user.check(b, [&] { EXPECT_EQ(e.habilitadas_base(), "12"); })
        .toggle(b.CheckBox2)
        .toggle(b.CheckBox1)
        .check(b,
               [&] {
                   std::vector<int> esperado = Escena::de_a(1, 20);
                   EXPECT_EQ(Escena::numeros(b.ListBox2), esperado);
               })
        .select(b.ListBox2, 13)
        .click(b.BitBtn3)
        .doubleClick(b.ListBox2, 14)
        .doubleClick(b.ListBox2, 0)
        .doubleClick(b.ListBox2, 14)
        .answerMessage(ya_elegida)
        .doubleClick(b.ListBox2, 19)
        .doubleClick(b.ListBox2, 5)
        .answerMessage("Solo puedes seleccionar cuatro listas.")
        // A single click selects a chosen line, nothing more; a double click takes it out.
        .select(b.ListBox3, 1)
        .check(b,
               [&] {
                   EXPECT_EQ(Escena::numeros(b.ListBox3), (std::vector<int>{14, 15, 1, 20}));
                   EXPECT_EQ(b.num_listas_base, 4);
               })
        .doubleClick(b.ListBox3, 1)
        .check(b,
               [&] {
                   EXPECT_EQ(Escena::numeros(b.ListBox3), (std::vector<int>{14, 1, 20}));
                   EXPECT_EQ(b.num_listas_base, 3);
               })
        .click(b.BitBtn1)
        .answerNo(pregunta)
        .check(b, [&] { EXPECT_EQ(e.pj().listas_base, Cuatro{}); })
        .doubleClick(b.ListBox2, 6)
        .click(b.BitBtn1) // four: no question
        .check(ar,
               [&] {
                   EXPECT_FALSE(ar.atras_armadura);
                   EXPECT_FALSE(b.Visible());
                   EXPECT_EQ(e.pj().listas_base, (Cuatro{14, 1, 20, 7}));
               })
        .click(ar.BitBtn1)
        .check(b,
               [&] {
                   // In the armour dialog BitBtn1 is the button that returns to this step; in the
                   // two list dialogs that is BitBtn2.
                   EXPECT_TRUE(b.Visible());
                   EXPECT_EQ(b.activations(), 1);
                   EXPECT_EQ(Escena::numeros(b.ListBox3), (std::vector<int>{14, 1, 20, 7}));
               })
        .select(b.ListBox3, 0)
        .click(b.BitBtn4)
        .click(b.BitBtn1)
        .answerYes(pregunta)
        .check(ar,
               [&] {
                   // &Eliminar took out 14, the selected first line. The other three move forward
                   // and the fourth slot, which held 7, goes back to 0.
                   EXPECT_EQ(e.pj().listas_base, (Cuatro{1, 20, 7, 0}));
               })
        // The chain's last step closes the hidden steps: the lists stay committed.
        .check(ar, [&] {
            ar.Close();
            b.Close();
        });
    e.user.run([&] { e.abre_base(); });
    EXPECT_FALSE(b.atras_listas_base);
    // Closing from a later step is not &Atras, so the lists last written stay on the character
    // after the modal run ends.
    EXPECT_EQ(e.pj().listas_base, (Cuatro{1, 20, 7, 0}));
    EXPECT_EQ(mensajes(e.user),
              (std::vector<std::string>{ya_elegida, "Solo puedes seleccionar cuatro listas."}));

    // Opened again: everything starts over; "&Atras" leaves no list behind.
    e.user
        .check(b,
               [&] {
                   // Activation clears the character's four slots even though the earlier run had
                   // committed them. Here the type boxes are unticked too, while the archmage
                   // dialog keeps its ticks.
                   EXPECT_EQ(e.pj().listas_base, Cuatro{});
                   EXPECT_EQ(b.num_listas_base, 0);
                   EXPECT_EQ(b.ListBox3.Items().Count(), 0);
                   EXPECT_EQ(b.ListBox2.Items().Count(), 0);
                   EXPECT_FALSE(e.alguna_marcada_base());
               })
        .toggle(b.CheckBox1)
        .doubleClick(b.ListBox2, 0)
        .escape(b);
    e.user.run([&] { e.abre_base(); });
    EXPECT_TRUE(b.atras_listas_base);
    EXPECT_EQ(e.pj().listas_base, Cuatro{});
}

TEST(TSelec_listas_base, ClerigoEligeConocimientosDeCanalizacion) {
    Escena e(Clerigo, 2);
    TSelec_listas_base& b = e.base;
    e.user.toggle(b.CheckBox4)
        .check(b, [&] { ASSERT_EQ(b.ListBox2.Items()[8], "Conocimientos"); })
        .doubleClick(b.ListBox2, 8)
        .click(b.BitBtn1)
        .answerYes(pregunta)
        .check(e.armadura,
               [&] {
                   EXPECT_EQ(e.pj().listas_base, (Cuatro{39, 0, 0, 0}));
               })
        .click(e.armadura.BitBtn1)
        .click(b.BitBtn2);
    // The two back clicks at the end of the script, armour first and then base, are what let this
    // call return.
    e.user.run([&] { e.abre_base(); });
}

} // namespace
