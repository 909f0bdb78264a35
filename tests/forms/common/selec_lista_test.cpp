// The spell-list picker: its list-filling methods, its two modes and the learning check of list
// mode, driven through the scripted user.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/catalogo.h"
#include "core/tablas.h"
#include "forms/common/TSelec_lista.h"
#include "forms/escena.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

// The dialog's texts are compared in full, so an edit to the wording, an accent or a final space
// must be made here and in the dialog together.
const std::string sin_nivel = "No tienes nivel suficiente para aprender otra parte.";
const std::string sin_partes = "No puedes aprender mas partes de esa lista.";
// Differs from sin_partes only in the accent of "más". The cases for arcane lists expect this text
// and the other lists the unaccented one, so the two constants cannot be merged.
const std::string sin_partes_arcana = "No puedes aprender más partes de esa lista.";
// The final space belongs to the text: the label shows this alone while no list is selected, and
// with the known level straight after it once one is, as in "= 10".
const std::string nivel_conocido = "Nivel conocido de la lista seleccionada = ";

// The program, the picker and one character set up for a test. The picker is reached through a
// reference taken before the constructor body runs, so the character's data changes under an
// existing form. That is why the tests can alter profession, realm or known lists at will before
// calling a method or showing the dialog.
struct Escena : prueba::EscenaPrograma {
    TSelec_lista& dlg = programa.Selec_lista();

    // By default a Clerigo of realm 2. The realm is a number whose digits are the realms: 23
    // stands for realms 2 and 3. The list names are created here because the tests compare the
    // texts of the name box.
    explicit Escena(int profesion = Clerigo, int reino = 2) {
        crea_nombres_listas(programa.juego());
        Personaje& pj = programa.pj();
        pj.profesion = static_cast<std::int16_t>(profesion);
        pj.reino = static_cast<std::int16_t>(reino);
        pj.nivel = 1;
    }
    Personaje& pj() { return programa.pj(); }
    ui::CheckBox* caja(int i) {
        // The null at index 0 makes index i match CheckBox i. Valid numbers are 1 to 8: 0 returns
        // null and a greater one reads past the array.
        ui::CheckBox* c[9] = {nullptr,        &dlg.CheckBox1, &dlg.CheckBox2, &dlg.CheckBox3, &dlg.CheckBox4,
                              &dlg.CheckBox5, &dlg.CheckBox6, &dlg.CheckBox7, &dlg.CheckBox8};
        return c[i];
    }
    // Which of the eight type boxes are enabled, as "1234567" digits ("8" when it is).
    std::string habilitadas() {
        // The digits come out in ascending order, so a set of boxes has just one spelling and can
        // be compared as a string: boxes 3, 4, 7 and 8 give "3478".
        std::string s;
        for (int i = 1; i <= 8; ++i)
            if (caja(i)->Enabled()) s += static_cast<char>('0' + i);
        return s;
    }
    int marcadas() {
        int n = 0;
        for (int i = 1; i <= 8; ++i) n += caja(i)->Checked() ? 1 : 0;
        return n;
    }
    // Index of the line standing for list `lista` in the name box.
    int linea_de(int lista) {
        // Looks by the number stored with the line, not by its text, since two lists may share a
        // name. A missing list records a failure but does not stop the test, so the caller still
        // receives -1.
        for (int i = 0; i < dlg.ListBox2.Items().Count(); ++i)
            if (dlg.ListBox2.Items().Data(i) == lista) return i;
        ADD_FAILURE() << "list " << lista << " is not in the name box";
        return -1;
    }
};

TEST(TSelec_lista, ValoresDeDiseno) {
    Escena e;
    TSelec_lista& d = e.dlg;
    EXPECT_EQ(d.GroupBox1.Caption(), "Selecciona tipo de lista: ");
    EXPECT_EQ(d.GroupBox2.Caption(), "Hechizos de la lista seleccionada: ");
    EXPECT_EQ(d.GroupBox3.Caption(), "Listas y nivel conocido: ");
    // Index 0 is padding so that titles and boxes share their numbers. Boxes 1 to 6 go in pairs,
    // open then closed, one pair for each realm.
    const char* titulos[9] = {"",
                              "Listas abiertas de esencia",
                              "Listas cerradas de esencia",
                              "Listas abiertas de canalización",
                              "Listas cerradas de canalización",
                              "Listas abiertas de mentalismo",
                              "Listas cerradas de mentalismo",
                              "Listas de profesión",
                              "Listas arcanas"};
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(e.caja(i)->Caption(), titulos[i]) << i;
    EXPECT_EQ(d.BitBtn1.Caption(), "A&ceptar");
    EXPECT_TRUE(d.BitBtn1.Default());
    EXPECT_EQ(d.BitBtn2.Caption(), "&Cancelar");
    EXPECT_TRUE(d.BitBtn2.Cancel());
    EXPECT_FALSE(d.BitBtn1.Cancel());
    EXPECT_FALSE(d.BitBtn2.Default());
    // -1 and the empty spell mean "nothing chosen". They must hold already before the first
    // showing, and they are also what a cancelled dialog leaves.
    EXPECT_EQ(d.lista_elegida, -1);
    EXPECT_TRUE(d.hechizo_elegido.empty());
}

// ---------------------------------------------------------------------------------------------
// The list-filling methods, on the form that was never shown
// ---------------------------------------------------------------------------------------------

TEST(TSelec_lista, EscribeHechizosConSuNivelDelante) {
    Escena e;
    ui::ListBox& caja = e.dlg.ListBox1;
    // A line put in beforehand: the count of exactly 23 afterwards proves that the method replaces
    // the contents of the box instead of adding to them.
    caja.Items().Add("lo que había");
    e.dlg.escribe_hechizos(14, caja);
    ASSERT_EQ(caja.Items().Count(), 23);
    // Slots 1 to 20 are the levels of the same number, but slots 21, 22 and 23 are levels 25, 30
    // and 50. One-digit levels are padded with a blank, so each prefix is five characters wide.
    const char* prefijos[24] = {"",      " 1 - ", " 2 - ", " 3 - ", " 4 - ", " 5 - ", " 6 - ", " 7 - ",
                                " 8 - ", " 9 - ", "10 - ", "11 - ", "12 - ", "13 - ", "14 - ", "15 - ",
                                "16 - ", "17 - ", "18 - ", "19 - ", "20 - ", "25 - ", "30 - ", "50 - "};
    const TLista_hechizos h = hechizos_lista(14);
    for (int s = 1; s <= 23; ++s) {
        EXPECT_EQ(prefijo_hechizo(s), prefijos[s]);
        EXPECT_EQ(caja.Items()[s - 1], std::string(prefijos[s]) + h[s].str()) << s;
    }
    // An empty slot still gives its line: the prefix alone.
    EXPECT_EQ(caja.Items()[0], " 1 - Almacenar hechizos");
    EXPECT_EQ(caja.Items()[1], " 2 - ");
    EXPECT_EQ(caja.Items()[9], "10 - Retorno de hechizos *");
    EXPECT_EQ(caja.Items()[18], "19 - ");
    EXPECT_EQ(caja.Items()[20], "25 - Desvío verdadero de los hechizos *");
    EXPECT_EQ(caja.Items()[22], "50 - Retorno verdadero de los hechizos *");
}

TEST(TSelec_lista, LaListaDescriptivaSinPrefijosYLasDeCadaTramo) {
    Escena e;
    ui::ListBox& caja = e.dlg.ListBox1;
    // List 101 holds running text in its 23 slots, so its lines are written as they are, without
    // the level prefix that the other lists checked here receive.
    e.dlg.escribe_hechizos(101, caja);
    ASSERT_EQ(caja.Items().Count(), 23);
    EXPECT_EQ(caja.Items()[0], "Esta lista de hechizos está dedicada por completo a que");
    EXPECT_EQ(caja.Items()[22], "heridas hayan curado.");
    const TLista_hechizos desc = hechizos_lista(101);
    for (int s = 1; s <= 23; ++s) EXPECT_EQ(caja.Items()[s - 1], desc[s].str());

    // Each block of the catalogue, at its edges; numbers outside it give prefix-only lines.
    for (int lista : {1, 60, 61, 117, 118, 174, 175, 190, 0, 191}) {
        SCOPED_TRACE(lista);
        e.dlg.escribe_hechizos(lista, caja);
        // The same box is used for the whole loop. A count that stays at 23 shows that a list
        // leaves nothing behind for the next, and that numbers 0 and 191 do not shorten the
        // result.
        ASSERT_EQ(caja.Items().Count(), 23);
        const TLista_hechizos h = hechizos_lista(lista);
        for (int s = 1; s <= 23; ++s) EXPECT_EQ(caja.Items()[s - 1], prefijo_hechizo(s) + h[s].str());
    }
}

TEST(TSelec_lista, MostrarListasAnadeConSuNumero) {
    // A box of another form, as the creation dialogs use it.
    Escena e;
    ui::Form otra{e.app};
    ui::ListBox caja{otra};
    caja.Items().Add("primera", 7);
    // Both ends of the range are included, so 38 to 40 adds three lines and 161 to 161 adds one.
    // Unlike escribe_hechizos, this method appends: "primera" stays on top, which lets callers
    // build a box from several ranges.
    e.dlg.mostrar_listas(38, 40, caja);
    e.dlg.mostrar_listas(161, 161, caja);
    const std::vector<std::string> textos = {"primera", "Artes de la localización", "Conocimientos",
                                             "Artes simbólicas", "Conocimientos"};
    EXPECT_EQ(caja.Items().texts(), textos);
    // "Conocimientos" appears for both 39 and 161, so the text cannot identify a list. The number
    // stored with each line is what tells them apart.
    EXPECT_EQ(Escena::numeros(caja), (std::vector<int>{7, 38, 39, 40, 161}));
    // No line for a number the catalogue does not hold.
    e.dlg.mostrar_listas(189, 192, caja);
    // Of 189 to 192 only 189 and 190 exist, so the five lines become seven and the last one
    // carries 190.
    EXPECT_EQ(caja.Items().Count(), 7);
    EXPECT_EQ(caja.Items().Data(6), 190);
}

// ---------------------------------------------------------------------------------------------
// Type boxes
// ---------------------------------------------------------------------------------------------

TEST(TSelec_lista, TipoListasPorReinoYProfesion) {
    // The expected boxes follow from the realm's digits and the profession. Realm 1 brings boxes 1
    // and 2, realm 2 brings 3 and 4, realm 3 brings 5 and 6. Box 7 needs a profession with lists
    // of its own and box 8 is enabled in each case. With a single realm some professions lose the
    // closed box: a Monje of realm 1 gets "178". With several they keep it: a Guerrero of realm 12
    // gets "12348".
    struct Caso {
        int reino, profesion;
        const char* habilitadas;
    } casos[] = {
        {1, Mago, "1278"},
        {1, Astrologo, "1278"},
        {1, Monje, "178"},
        {1, Guerrero, "18"},
        {1, Monje_guerrero, "18"},
        {2, Clerigo, "3478"},
        {2, Druida, "3478"},
        {2, Guardabosques, "378"},
        {2, Paladin, "378"},
        {3, Mentalista, "5678"},
        {3, Bardo, "578"},
        {3, Nightblade, "578"},
        {12, Guerrero, "12348"},
        {13, Sin_oficio, "12568"},
        {23, Barbaro, "34568"},
        {23, Burglar, "34568"},
        {123, Archimago, "12345678"},
        {123, Gran_monje_guerrero, "1234568"},
        {0, Mago, "78"},
        {4, Delver, "78"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.reino) + " / " + std::to_string(c.profesion));
        Escena e(c.profesion, c.reino);
        // Everything is ticked first, boxes the character may not use included, so that the zero
        // ticks and the empty name box afterwards can only come from tipo_listas itself.
        for (int i = 1; i <= 8; ++i) e.caja(i)->setChecked(true);
        e.dlg.tipo_listas();
        EXPECT_EQ(e.habilitadas(), c.habilitadas);
        EXPECT_EQ(e.marcadas(), 0);
        EXPECT_EQ(e.dlg.ListBox2.Items().Count(), 0);
    }
}

TEST(TSelec_lista, ListasDeProfesionDeCadaUna) {
    // The first and last list of each profession, both included. The pair 1, 0 is an empty range,
    // for professions with no lists of their own.
    struct Caso {
        int profesion, desde, hasta;
    } casos[] = {
        {Mago, 61, 71},         {Ilusionista, 72, 77},       {Alquimista, 78, 83},   {Clerigo, 84, 94},
        {Animista, 95, 100},    {Sanador, 101, 106},         {Mentalista, 107, 117}, {Curandero, 118, 123},
        {Vidente, 124, 129},    {Brujo, 130, 135},           {Mistico, 136, 141},    {Astrologo, 142, 147},
        {Monje, 148, 152},      {Guardabosques, 153, 157},   {Bardo, 158, 162},      {Paladin, 163, 167},
        {Nightblade, 181, 185}, {Druida, 175, 180},          {Delver, 186, 190},     {Guerrero, 1, 0},
        {Sin_oficio, 1, 0},     {Gran_monje_guerrero, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.profesion);
        Escena e(c.profesion, 0);
        // Changing the tick from code is enough to refill the name box, so neither the dialog nor
        // a scripted user has to run.
        e.dlg.CheckBox7.setChecked(true);
        EXPECT_EQ(Escena::numeros(e.dlg.ListBox2), Escena::de_a(c.desde, c.hasta));
    }
    // The archmage's own lists are the ones he chose, in slot order.
    Escena e(Archimago, 123);
    // Zero marks a free slot and is skipped. The remaining numbers are deliberately out of order:
    // a result sorted by number would give 5, 39, 130, 161 and fail.
    e.pj().listas_archimago = {0, 161, 0, 5, 130, 39};
    e.dlg.CheckBox7.setChecked(true);
    EXPECT_EQ(Escena::numeros(e.dlg.ListBox2), (std::vector<int>{161, 5, 130, 39}));
}

TEST(TSelec_lista, LasCajasMarcadasEnSuOrdenConLasDeProfesionAlFinal) {
    Escena e(Mago, 1);
    TSelec_lista& d = e.dlg;
    // Ticked in an order unlike the expected one, to show that the name box does not depend on the
    // order of the clicks. The open and closed lists come first, then the arcane ones, and those
    // of the profession last.
    d.CheckBox7.setChecked(true);
    d.CheckBox8.setChecked(true);
    d.CheckBox2.setChecked(true);
    d.CheckBox1.setChecked(true);
    std::vector<int> esperado = Escena::de_a(1, 20);
    for (int n : Escena::de_a(168, 174)) esperado.push_back(n);
    for (int n : Escena::de_a(61, 71)) esperado.push_back(n);
    EXPECT_EQ(Escena::numeros(d.ListBox2), esperado);
    EXPECT_EQ(d.ListBox2.Items()[0], "Control de la esencia");
    EXPECT_EQ(d.ListBox2.Items()[20], "Runas de hoja");
    // Unticking rebuilds the name box and empties the spells.
    d.escribe_hechizos(1, d.ListBox1);
    // Stale contents for the label, as for the spell box above: both describe a selected line, and
    // rebuilding the name box loses that selection.
    d.Label1.setCaption("otra cosa");
    d.CheckBox8.setChecked(false);
    // 20 + 7 + 11 lines were there, and the 7 arcane ones have gone.
    EXPECT_EQ(d.ListBox2.Items().Count(), 31);
    EXPECT_EQ(d.ListBox1.Items().Count(), 0);
    EXPECT_EQ(d.Label1.Caption(), nivel_conocido);
}

// ---------------------------------------------------------------------------------------------
// List mode and list-and-spell mode
// ---------------------------------------------------------------------------------------------

TEST(TSelec_lista, ModoListaEligeLaListaDeSuLinea) {
    // A Bardo of two realms sees "Conocimientos" twice: 39 among the closed channeling lists and
    // 161 among his own.
    Escena e(Bardo, 23);
    TSelec_lista& d = e.dlg;
    Personaje& pj = e.pj();
    // The two lists of the same name get different known levels, so the label shows which of them
    // the dialog really looked up.
    pj.listas_conocidas[39] = 10;
    pj.listas_conocidas[161] = 0;
    for (int caso : {39, 161}) {
        SCOPED_TRACE(caso);
        // The mode must be set before ShowModal: on activation it decides the caption and whether
        // the spell group is enabled.
        d.modo_lista_hechizo = false;
        e.user
            .check(d,
                   [&] {
                       EXPECT_EQ(d.Caption(), "SELECCIONA LISTA DE HECHIZOS");
                       EXPECT_FALSE(d.GroupBox2.Enabled());
                       EXPECT_EQ(e.habilitadas(), "345678");
                       EXPECT_EQ(d.ListBox2.Items().Count(), 0);
                   })
            .click(d.BitBtn1)
            .answerMessage("Ha de seleccionar una lista.")
            .toggle(d.CheckBox4)
            .toggle(d.CheckBox7)
            .check(d,
                   [&] {
                       ASSERT_EQ(d.ListBox2.Items().Count(), 15);
                       EXPECT_EQ(d.ListBox2.Items()[8], "Conocimientos");
                       EXPECT_EQ(d.ListBox2.Items()[13], "Conocimientos");
                   })
            .select(d.ListBox2, caso == 39 ? 8 : 13)
            .check(d,
                   [&] {
                       EXPECT_EQ(d.Label1.Caption(), nivel_conocido + (caso == 39 ? "10" : "0"));
                       const TLista_hechizos h = hechizos_lista(caso);
                       ASSERT_EQ(d.ListBox1.Items().Count(), 23);
                       for (int s = 1; s <= 23; ++s)
                           EXPECT_EQ(d.ListBox1.Items()[s - 1], prefijo_hechizo(s) + h[s].str());
                   })
            .click(d.BitBtn1);
        // The steps above were only queued; they are carried out here, while ShowModal holds the
        // call. The lambdas capture by reference, so the run has to come before the captured
        // variables go out of scope.
        e.user.run([&] { d.ShowModal(); });
        EXPECT_EQ(d.lista_elegida, caso);
        EXPECT_TRUE(d.hechizo_elegido.empty());
        EXPECT_EQ(e.user.boxTexts(BoxKind::Message),
                  std::vector<std::string>{"Ha de seleccionar una lista."});
        // Without this the second pass would also find the message of the first, and the
        // comparison with a single text would fail.
        e.user.clearRecords();
    }
}

TEST(TSelec_lista, ModoListaRechazadoSeQuedaHastaCancelar) {
    Escena e(Guerrero, 2);
    TSelec_lista& d = e.dlg;
    // A Guerrero may learn only one part of an open list, and a known level of 5 means that he
    // already has it. List 21 is the first line of box 3.
    e.pj().listas_conocidas[21] = 5;
    d.modo_lista_hechizo = false;
    e.user.toggle(d.CheckBox3)
        .select(d.ListBox2, 0)
        .click(d.BitBtn1)
        .answerMessage(sin_partes)
        .check(d, [&] { EXPECT_EQ(d.lista_elegida, 21); })
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    // The refused list was still in lista_elegida while the dialog stayed open. Cancelling must
    // put back -1, or the caller would take the refused list as chosen.
    EXPECT_EQ(d.lista_elegida, -1);
    EXPECT_TRUE(d.hechizo_elegido.empty());
}

TEST(TSelec_lista, ModoListaYHechizo) {
    // An Animista's list 96 has no spell at level 25.
    Escena e(Animista, 2);
    TSelec_lista& d = e.dlg;
    // The script below selects slot 21 as its example of an empty slot. If the catalogue gained a
    // spell there, the test would stop here instead of failing further on for no visible reason.
    ASSERT_TRUE(hechizos_lista(96)[21].empty());
    // Finds the first slot with a spell, counting from 1. The search has no upper limit and relies
    // on the list holding at least one spell.
    int con_hechizo = 1;
    while (hechizos_lista(96)[con_hechizo].empty()) ++con_hechizo;
    const std::string hechizo = hechizos_lista(96)[con_hechizo].str();
    // A list the learning check would refuse: this mode does not ask it.
    e.pj().primera_lista = 96;
    e.pj().listas_conocidas[96] = 50;
    d.modo_lista_hechizo = true;
    e.user
        .check(d,
               [&] {
                   EXPECT_EQ(d.Caption(), "SELECCIONA LISTA DE HECHIZOS Y HECHIZO");
                   EXPECT_TRUE(d.GroupBox2.Enabled());
               })
        .toggle(d.CheckBox7)
        .select(d.ListBox2, 1)
        .click(d.BitBtn1)
        .answerMessage("Ha de seleccionar un hechizo.")
        .select(d.ListBox1, 20)
        .check(d, [&] { EXPECT_EQ(d.ListBox1.Items()[20], "25 - "); })
        .click(d.BitBtn1)
        .answerMessage("Ha de seleccionar un hechizo.")
        .check(d,
               [&] {
                   // A refused spell does not undo the list: its number is already stored while
                   // the spell remains empty. Only a closed dialog's values are a finished choice.
                   EXPECT_EQ(d.lista_elegida, 96);
                   EXPECT_TRUE(d.hechizo_elegido.empty());
               })
        .select(d.ListBox1, con_hechizo - 1)
        .click(d.BitBtn1);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.lista_elegida, 96);
    // The spell is handed back as its bare name, without the level prefix shown in the box.
    EXPECT_EQ(d.hechizo_elegido.str(), hechizo);

    // The empty slot, then "&Cancelar": nothing chosen.
    e.user.toggle(d.CheckBox7)
        .select(d.ListBox2, 1)
        .select(d.ListBox1, 20)
        .click(d.BitBtn1)
        .answerMessage("Ha de seleccionar un hechizo.")
        .escape(d);
    // The mode was not set again: it survives from one showing to the next. The ticks do not,
    // which is why the script has to tick box 7 once more.
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.lista_elegida, -1);
    EXPECT_TRUE(d.hechizo_elegido.empty());
}

// List 101 is prose, not spells by level: none of its lines is a spell, whatever it begins with,
// and none is handed back cut as if it had a prefix. The next list of the Sanador has spells.
TEST(TSelec_lista, UnaLineaDeProsaNoEsUnHechizo) {
    Escena e(Sanador, 2);
    TSelec_lista& d = e.dlg;
    int con_hechizo = 1;
    while (hechizos_lista(102)[con_hechizo].empty()) ++con_hechizo;
    d.modo_lista_hechizo = true;
    // The Sanador's own lists are 101..106, in that order.
    e.user.toggle(d.CheckBox7)
        .check(d,
               [&] {
                   EXPECT_EQ(e.linea_de(101), 0);
                   EXPECT_EQ(e.linea_de(102), 1);
               })
        .select(d.ListBox2, 0);
    for (int linea : {0, 4, 22}) {
        // The lambdas take a copy of linea because the steps run only at user.run, after this loop
        // has ended. A reference would then point to a variable that no longer exists.
        e.user.select(d.ListBox1, linea)
            .check(d, [&, linea] { EXPECT_FALSE(d.ListBox1.Items()[linea].empty()) << linea; })
            .click(d.BitBtn1)
            .answerMessage("Ha de seleccionar un hechizo.")
            .check(d, [&, linea] {
                SCOPED_TRACE(linea);
                // A refusal must keep the dialog open and modal; otherwise the following steps of
                // the script would have nothing to act on.
                EXPECT_TRUE(d.Visible());
                EXPECT_TRUE(d.Modal());
                EXPECT_TRUE(d.hechizo_elegido.empty());
            });
    }
    // Continues in the same showing after three refusals, to prove that they do not block a valid
    // choice made later.
    e.user.select(d.ListBox2, 1).select(d.ListBox1, con_hechizo - 1).click(d.BitBtn1);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.lista_elegida, 102);
    EXPECT_EQ(d.hechizo_elegido.str(), hechizos_lista(102)[con_hechizo].str());

    // Refused, then "&Cancelar": nothing handed back.
    e.user.toggle(d.CheckBox7)
        .select(d.ListBox2, 0)
        .select(d.ListBox1, 1)
        .click(d.BitBtn1)
        .answerMessage("Ha de seleccionar un hechizo.")
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.lista_elegida, -1);
    EXPECT_TRUE(d.hechizo_elegido.empty());
    // Three refusals in the first showing and one in the second: the records are not cleared
    // between runs.
    EXPECT_EQ(e.user.boxTexts(BoxKind::Message).size(), 4u);
}

TEST(TSelec_lista, CadaActivacionEmpiezaDeCero) {
    Escena e(Clerigo, 2);
    TSelec_lista& d = e.dlg;
    ASSERT_FALSE(hechizos_lista(21)[1].empty());
    d.modo_lista_hechizo = true;
    e.user.toggle(d.CheckBox3)
        .toggle(d.CheckBox8)
        .select(d.ListBox2, 0)
        .select(d.ListBox1, 0)
        .click(d.BitBtn1);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.lista_elegida, 21);
    EXPECT_EQ(d.hechizo_elegido.str(), hechizos_lista(21)[1].str());

    // Opened again in list mode by a Mago of essence: the boxes follow the new character.
    e.pj().profesion = Mago;
    e.pj().reino = 1;
    d.modo_lista_hechizo = false;
    // Queued before any click, so it sees the dialog just as activation leaves it, with the list
    // and spell of the previous showing already erased.
    e.user.check(d, [&] {
        EXPECT_EQ(d.lista_elegida, -1);
        EXPECT_TRUE(d.hechizo_elegido.empty());
        EXPECT_EQ(e.marcadas(), 0);
        EXPECT_EQ(e.habilitadas(), "1278");
        EXPECT_EQ(d.ListBox1.Items().Count(), 0);
        EXPECT_EQ(d.ListBox2.Items().Count(), 0);
        EXPECT_FALSE(d.GroupBox2.Enabled());
        EXPECT_EQ(d.Caption(), "SELECCIONA LISTA DE HECHIZOS");
    });
    e.user.click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
}

// ---------------------------------------------------------------------------------------------
// The learning check
// ---------------------------------------------------------------------------------------------

TEST(TSelec_lista, PuedeAprenderParte) {
    // One question to puede_aprender_parte. A list that is primera_lista is treated as if the part
    // being learnt were already known, which moves the level required one step on. A Mago's list
    // 65 with 20 known needs level 25 when it is not being learnt, but level 30 when it is,
    // because that part takes it to 25.
    struct Caso {
        const char* que;
        int profesion;
        int lista;
        int conocida;                      // K
        bool aprendiendo;                  // primera_lista = the list
        int nivel;                         // N
        // All the messages in the order they appear, repeats included, because the check goes on
        // after a first refusal. For a Mago learning list 65 from 30 at level 49 there are three:
        // the level is too low, and twice no parts are left. At level 50 only the last two remain.
        std::vector<std::string> mensajes; // none: accepted
        // A number here moves the list to the rules for profession lists. A Mago learning open
        // list 5 from 10 at level 10 is told that his level is too low, not that no parts are
        // left, and at level 25 he is accepted. Zero leaves the slot empty.
        int base = 0;                      // also one of listas_base
        int archimago = 0;                 // also one of listas_archimago
    };
    // The groups follow the kind of list and the kind of profession, and the limits are tested in
    // pairs, one level below and exactly at the requirement. Arcane lists have their own steps for
    // each kind of profession: 2 to 4 for a Guerrero, 3 to 6 for a Paladin, 6 to 12 for a Brujo.
    const std::vector<Caso> casos = {
        // Arcane lists: the part asked for needs the known level it leads to.
        {"arcana, sin hechizos, aprendiendo hasta 4", Guerrero, 170, 2, true, 3, {sin_nivel}},
        {"arcana, sin hechizos, nivel 4", Guerrero, 170, 2, true, 4, {}},
        {"arcana, sin hechizos, sin aprender", Guerrero, 170, 0, false, 0, {}},
        {"arcana, sin hechizos, primera parte", Guerrero, 170, 0, true, 1, {sin_nivel}},
        {"arcana, sin hechizos, primera parte a nivel 2", Guerrero, 170, 0, true, 2, {}},
        {"arcana, sin hechizos, 10 -> 11", Guerrero, 170, 10, true, 10, {sin_nivel}},
        {"arcana, sin hechizos, 11 no da paso", Guerrero, 170, 11, true, 11, {}},
        {"arcana, conocida a 30", Guerrero, 170, 30, false, 29, {sin_nivel}},
        {"arcana, conocida a 30, nivel 30", Guerrero, 170, 30, false, 30, {}},
        {"arcana, aprendiendo hasta 50", Guerrero, 170, 30, true, 60, {sin_partes_arcana}},
        {"arcana, conocida a 50", Guerrero, 170, 50, false, 60, {sin_partes_arcana}},
        {"arcana, 20 -> 25", Bardo, 168, 20, true, 24, {sin_nivel}},
        {"arcana, 25 -> 30", Mago, 174, 25, true, 30, {}},
        {"arcana, puro 5 -> 10", Mago, 171, 5, true, 9, {sin_nivel}},
        {"arcana, druida 15 -> 20", Druida, 171, 15, true, 20, {}},
        {"arcana, archimago 0 -> 10", Archimago, 172, 0, true, 9, {sin_nivel}},
        {"arcana, archimago 10 -> 20", Archimago, 172, 10, true, 20, {}},
        {"arcana, hibrido 6 -> 12", Brujo, 173, 6, true, 11, {sin_nivel}},
        {"arcana, hibrido 12 -> 20", Mistico, 173, 12, true, 20, {}},
        {"arcana, semi 3 -> 6", Paladin, 169, 3, true, 5, {sin_nivel}},
        {"arcana, semi 16 -> 17", Delver, 169, 16, true, 17, {}},

        // Non-spell users learn one part of any other list.
        {"sin hechizos, primera parte", Ladron, 5, 0, false, 0, {}},
        {"sin hechizos, ya aprendiendo", Barbaro, 5, 0, true, 10, {sin_partes}},
        {"sin hechizos, conocida a 5", Burglar, 65, 5, false, 10, {sin_partes}},

        // Pure spell users, open and closed lists: 10, then 20 from level 10.
        {"puro, abierta, primera parte", Mago, 5, 0, false, 0, {}},
        {"puro, abierta, 10 -> 20 a nivel 9", Mago, 5, 10, false, 9, {sin_nivel}},
        {"puro, abierta, 10 -> 20 a nivel 10", Mago, 5, 10, false, 10, {}},
        {"puro, aprendiendo hasta 10, nivel 9", Clerigo, 35, 0, true, 9, {sin_nivel}},
        {"puro, aprendiendo hasta 10, nivel 10", Clerigo, 35, 0, true, 10, {}},
        {"puro, aprendiendo hasta 20, nivel 9", Mago, 15, 10, true, 9, {sin_nivel, sin_partes}},
        {"puro, aprendiendo hasta 20, nivel 10", Mago, 15, 10, true, 10, {sin_partes}},
        {"puro, conocida a 20", Druida, 15, 20, false, 40, {sin_partes}},
        {"archimago, cerrada conocida a 20", Archimago, 15, 20, false, 40, {sin_partes}},

        // Base and profession lists: 10, 20 from level 10, 25 from 25, 30 from 30, 50 from 50.
        {"base, primera parte", Mago, 65, 0, false, 0, {}},
        {"base, 10 -> 20 a nivel 9", Mago, 65, 10, false, 9, {sin_nivel}},
        {"base, conocida a 20, nivel 20", Mago, 65, 20, false, 20, {sin_nivel}},
        {"base, conocida a 20, nivel 25", Mago, 65, 20, false, 25, {}},
        {"base, conocida a 25, nivel 29", Vidente, 125, 25, false, 29, {sin_nivel}},
        {"base, conocida a 30, nivel 49", Vidente, 125, 30, false, 49, {sin_nivel}},
        {"base, conocida a 30, nivel 50", Vidente, 125, 30, false, 50, {}},
        {"base, conocida a 50", Mago, 65, 50, false, 60, {sin_partes}},
        {"base, aprendiendo hasta 10, nivel 9", Mago, 65, 0, true, 9, {sin_nivel}},
        {"base, aprendiendo hasta 20, nivel 24", Mago, 65, 10, true, 24, {sin_nivel}},
        {"base, aprendiendo hasta 25, nivel 29", Mago, 65, 20, true, 29, {sin_nivel}},
        {"base, aprendiendo hasta 30, nivel 49", Mago, 65, 25, true, 49, {sin_nivel}},
        {"base, aprendiendo hasta 30, nivel 50", Mago, 65, 25, true, 50, {}},
        {"base, aprendiendo hasta 50, nivel 49", Mago, 65, 30, true, 49, {sin_nivel, sin_partes, sin_partes}},
        {"base, aprendiendo hasta 50, nivel 50", Mago, 65, 30, true, 50, {sin_partes, sin_partes}},
        // A chosen base or archmage list counts as a profession list.
        {"abierta elegida de base", Mago, 5, 10, true, 10, {sin_nivel}, 5},
        {"abierta elegida de base, nivel 25", Mago, 5, 10, true, 25, {}, 5},
        {"cerrada elegida por el archimago", Archimago, 15, 20, false, 25, {}, 0, 15},

        // Hybrids: open lists one part of 10; closed lists in five-level steps.
        {"hibrido, abierta, primera parte", Brujo, 1, 0, false, 0, {}},
        {"hibrido, abierta, aprendiendo", Brujo, 1, 0, true, 10, {sin_partes}},
        {"hibrido, abierta, conocida a 10", Mistico, 41, 10, false, 10, {sin_partes}},
        {"hibrido, cerrada, 5 -> 10 a nivel 4", Astrologo, 11, 5, false, 4, {sin_nivel}},
        {"hibrido, cerrada, 5 -> 10 a nivel 5", Astrologo, 11, 5, false, 5, {}},
        {"hibrido, cerrada, aprendiendo hasta 5", Brujo, 51, 0, true, 4, {sin_nivel}},
        {"hibrido, cerrada, aprendiendo hasta 10", Brujo, 51, 5, true, 4, {sin_nivel, sin_partes}},
        {"hibrido, cerrada, conocida a 10", Brujo, 51, 10, false, 20, {sin_partes}},
        {"hibrido, de profesion", Brujo, 130, 20, false, 20, {sin_nivel}},

        // Semi spell users: open lists in five-level steps, closed lists unchecked.
        {"semi, abierta, 5 -> 10 a nivel 4", Monje, 41, 5, false, 4, {sin_nivel}},
        {"semi, abierta, conocida a 10", Guardabosques, 21, 10, false, 20, {sin_partes}},
        {"semi, cerrada, sin comprobar", Bardo, 51, 50, true, 0, {}},
        {"semi, de profesion", Sin_oficio, 158, 10, false, 9, {sin_nivel}},
        {"semi, de profesion, nivel 10", Nightblade, 181, 10, false, 10, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // A new scene for each case, so no known list, learning mark or recorded message passes to
        // the next. The realm is 1 throughout, even for lists of other realms such as 35 or 51:
        // the expected answers depend on profession, list and levels.
        Escena e(c.profesion, 1);
        Personaje& pj = e.pj();
        pj.listas_conocidas[c.lista] = static_cast<std::uint8_t>(c.conocida);
        pj.primera_lista = static_cast<std::uint8_t>(c.aprendiendo ? c.lista : 0);
        pj.nivel = static_cast<std::int16_t>(c.nivel);
        // Slots 3 and 6 rather than the first ones, so a check that looked only at the first slot
        // of either array would fail.
        pj.listas_base[3] = static_cast<std::uint8_t>(c.base);
        pj.listas_archimago[6] = static_cast<std::uint8_t>(c.archimago);
        // The dialog is not shown here, so the list it would have stored on accepting is written
        // directly; the method reads its subject from this field.
        e.dlg.lista_elegida = static_cast<std::int16_t>(c.lista);
        // The answers have to be queued before the run, since each message box waits for the user
        // inside the call.
        for (const std::string& m : c.mensajes) e.user.answerMessage(m);
        bool puede = false;
        e.user.run([&] { puede = e.dlg.puede_aprender_parte(); });
        EXPECT_EQ(puede, c.mensajes.empty());
        // Comparing the whole record also catches a message in a case that expects none, and a
        // wrong order where there are several.
        EXPECT_EQ(e.user.boxTexts(BoxKind::Message), c.mensajes);
    }
}

TEST(TSelec_lista, ElSegundoListadoDelAprendizSeComprueba) {
    // Another list than the one being learnt: the known level alone counts.
    Escena e(Mago, 1);
    // List 7 is being learnt and list 5 is asked about. With 10 known, the next part leads to 20
    // and needs level 10, so level 9 is refused. Only one answer is queued: were list 5 taken for
    // the one being learnt, a second message would follow, as in the table's case for list 15 at
    // level 9.
    Personaje& pj = e.pj();
    pj.primera_lista = 7;
    pj.listas_conocidas[5] = 10;
    pj.nivel = 9;
    e.dlg.lista_elegida = 5;
    e.user.answerMessage(sin_nivel);
    // Starts as true, the opposite of what is expected, so the test cannot pass unless the call
    // really returned false.
    bool puede = true;
    e.user.run([&] { puede = e.dlg.puede_aprender_parte(); });
    EXPECT_FALSE(puede);
}

} // namespace
