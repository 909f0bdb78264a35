// The potentials step, driven through the scripted user over a character that has just left the
// race step.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/reglas_crc.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/creation/TSelec_idioma_nivel10.h"
#include "forms/creation/TTira_poten.h"
#include "forms/escena.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

using prueba::AzarGuion;

// Shared by the scripted answer and the final comparison of box texts, so a change of wording in
// the dialog has to be matched only here.
const std::string falta_tirada = "Falta introducir alguna tirada.";

// A generator that hands out the draws the test queued.
// Temporary values chosen so that the rows fall in different rows of the potential table.
constexpr int temporales[10] = {10, 30, 100, 100, 85, 50, 60, 95, 98, 24};

// The state each test builds anew: the program, a queued random source and a character ready for
// this step. The base class is constructed before the members, which is why the two references
// below can be bound straight from programa.
struct Escena : prueba::EscenaPrograma {
    AzarGuion azar;
    TTira_poten& dlg = programa.Tira_poten();
    TSelec_idioma_nivel10& idiomas = programa.Selec_idioma_nivel10();

    Escena() {
        programa.usa_azar(azar);
        Personaje& pj = programa.pj();
        pj.raza = Hombre_comun;
        pj.profesion = Guerrero;
        pj.reino = Esencia;
        // Character rows count from 1 and the array from 0, so row 1 has temporary value 10 and
        // row 10 has 24.
        for (int i = 1; i <= 10; ++i) {
            pj.caracteristicas.temporal[i] = static_cast<std::int16_t>(temporales[i - 1]);
            pj.caracteristicas.potencial[i] = 0; // the race step clears them
        }
    }
    // Returns a reference into the live character, so tests can both read what the dialog stored
    // and plant values beforehand.
    Fila_crc& potencial() { return programa.pj().caracteristicas.potencial; }
    ui::MaskEdit& tirada(int i) { return *dlg.fila(i).tirada; }
    const std::string& muestra(int i) { return dlg.fila(i).potencial->Caption(); }
    // Gathers the ten roll texts in row order, with row i at index i - 1, so one comparison covers
    // the whole column.
    std::vector<std::string> tiradas() {
        std::vector<std::string> v;
        for (int i = 1; i <= 10; ++i) v.push_back(tirada(i).Text());
        return v;
    }
};

// Checks the layout without showing the dialog, so everything here must already hold once the
// program is built. Grid row 0 holds the headings, which leaves rows 1 to 10 matching the
// character's own indices.
TEST(TTira_poten, DisenoFilasYBotones) {
    Escena e;
    TTira_poten& d = e.dlg;
    EXPECT_EQ(d.Caption(), "CARACTERÍSTICAS POTENCIALES");
    EXPECT_EQ(d.GroupBox1.Caption(), "Caracteristicas: ");
    const ui::Label* cabeceras[] = {&d.Label1, &d.Label2, &d.Label21, &d.Label3};
    const char* textos[] = {"Características", "Temporal", "Tirada", "Potencial"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(cabeceras[k]->Caption(), textos[k]);
        EXPECT_EQ(cabeceras[k]->cell().row, 0);
        EXPECT_EQ(cabeceras[k]->cell().column, k);
    }
    const char* nombres[] = {"Constitución", "Agilidad", "Autodisciplina", "Memoria", "Razón",
                             "Fuerza",       "Rapidez",  "Presencia",      "Empatia", "Intuición"};
    // Listed by hand because the numbering jumps from Label10 to Label22; the potential labels run
    // on unbroken from Label25 to Label34 and can be computed.
    const char* temporal[] = {"Label4", "Label5",  "Label6",  "Label7",  "Label8",
                              "Label9", "Label10", "Label22", "Label23", "Label24"};
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const auto& f = d.fila(i);
        EXPECT_EQ(f.nombre->Caption(), nombres[i - 1]);
        EXPECT_EQ(f.temporal->Name(), temporal[i - 1]);
        EXPECT_EQ(f.tirada->Name(), "MaskEdit" + std::to_string(i));
        EXPECT_EQ(f.potencial->Name(), "Label" + std::to_string(24 + i));
        // Two digit positions, with the underscore standing for one not yet filled. A roll of 100
        // therefore has to be entered as "00".
        EXPECT_EQ(f.tirada->EditMask(), "99;0;_");
        EXPECT_EQ(f.tirada->MaxLength(), 2);
        const ui::Control* columnas[] = {f.nombre, f.temporal, f.tirada, f.potencial};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(columnas[k]->cell().row, i);
            EXPECT_EQ(columnas[k]->cell().column, k);
            // The cast gives both pointers the same base type, so the comparison is one of
            // identity: the cell must sit in this very group box.
            EXPECT_EQ(&columnas[k]->parent(), static_cast<ui::Container*>(&d.GroupBox1));
        }
    }
    EXPECT_EQ(d.BitBtn3.Caption(), "A&leatorias");
    EXPECT_EQ(d.BitBtn2.Caption(), "&Atras");
    EXPECT_EQ(d.BitBtn1.Caption(), "&Siguiente");
    EXPECT_TRUE(d.BitBtn1.Default());
    EXPECT_FALSE(d.BitBtn2.Default());
    EXPECT_FALSE(d.BitBtn3.Default());
}

// What each typed roll makes the row's potential label show. The potentials are read off the
// table by hand.
TEST(TTira_poten, TiradaEscritaDaElPotencial) {
    // An underscore in tecleo is a position left unfilled. Rows recur on purpose: row 1 goes from
    // "70", showing 66, to "7_", which must bring the label back to 25, so a label that was not
    // refreshed would fail.
    struct Caso {
        int fila;
        const char* tecleo;
        const char* potencial;
    } casos[] = {
        {1, "01", "25"},  // temporary 10, the first band
        {1, "70", "66"},  //
        {1, "7_", "25"},  // a lone first digit is the roll 7, not 70
        {1, "_7", "25"},  // an unfilled first position reads as a blank
        {2, "15", "30"},  // temporary 30: the cell keeps the temporary value
        {3, "00", "101"}, // "00" is 100
        {4, "99", "100"}, //
        {5, "50", "85"},  //
        {6, "00", "99"},  //
        {9, "96", "99"},  //
        {9, "98", "100"}, //
        {10, "88", "84"}, //
        {8, "0_", "95"},  // a typed "0" is no roll: the temporary value
        {8, "_0", "95"},  //
        {7, "54", "60"},  // temporary 60, below its first band
        {7, "56", "74"},  //
    };
    Escena e;
    for (const Caso& c : casos) {
        // Typing and checks are only queued here and play once run() shows the dialog. The case is
        // captured by value, so each queued check carries its own row and expected text.
        e.user.typePattern(e.tirada(c.fila), c.tecleo).check(e.dlg, [&e, c] {
            EXPECT_EQ(e.muestra(c.fila), c.potencial) << "row " << c.fila << " typed \"" << c.tecleo << '"';
        });
    }
    // Clearing a roll shows the temporary value again.
    e.user.typePattern(e.tirada(3), "00")
        .clear(e.tirada(3))
        .check(e.dlg,
               [&e] {
                   EXPECT_EQ(e.tirada(3).Text(), "");
                   // The roll "00" gives 101 in this row, so seeing 100 shows that the label
                   // really went back to the temporary value.
                   EXPECT_EQ(e.muestra(3), "100");
               })
        .click(e.dlg.BitBtn2);
    // The script has to end with the click that closes the dialog, since ShowModal returns only
    // then.
    e.user.run([&] { e.dlg.ShowModal(); });
    // Nothing was stored.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(e.potencial()[i], 0);
}

TEST(TTira_poten, AleatoriasEscribeDosCifrasYSiguienteGuardaLosPotenciales) {
    Escena e;
    // Draws 0..99 are rolls 1..100.
    e.azar.valores = {6, 99, 9, 0, 49, 98, 10, 89, 54, 1};
    // Each text is the draw plus one, padded to two digits: draw 6 becomes "07", and draw 99 is
    // roll 100, written "00".
    const std::vector<std::string> escritas = {"07", "00", "10", "01", "50", "99", "11", "90", "55", "02"};
    const int tiradas[] = {7, 100, 10, 1, 50, 99, 11, 90, 55, 2};
    e.user.click(e.dlg.BitBtn3)
        .check(e.dlg,
               [&] {
                   EXPECT_EQ(e.tiradas(), escritas);
                   for (int i = 1; i <= 10; ++i)
                       EXPECT_EQ(e.muestra(i),
                                 texto_entero(obtener_potencial(tiradas[i - 1], temporales[i - 1])))
                           << i;
               })
        .click(e.dlg.BitBtn1)
        .check(e.idiomas,
               [&] {
                   // The step is hidden but still modal while the next one is open above it. That
                   // is why the script goes back twice, first from the language step and then from
                   // this one.
                   EXPECT_FALSE(e.dlg.Visible());
                   EXPECT_TRUE(e.dlg.Modal());
                   for (int i = 1; i <= 10; ++i)
                       EXPECT_EQ(e.potencial()[i], obtener_potencial(tiradas[i - 1], temporales[i - 1])) << i;
               })
        .click(e.idiomas.BitBtn2)
        .click(e.dlg.BitBtn2);
    e.user.run([&] { e.dlg.ShowModal(); });
    // One draw per row, each asking for a range of 100. Committing with the next button must not
    // draw again.
    EXPECT_EQ(e.azar.pedidos, std::vector<int>(10, 100));
    // By hand: 7 on 10, 100 on 30, 10 on 100.
    EXPECT_EQ(e.potencial()[1], 25);
    // The loops above take their expected values from obtener_potencial, so these fixed numbers
    // also catch a mistake in the table lookup itself.
    EXPECT_EQ(e.potencial()[2], 98);
    EXPECT_EQ(e.potencial()[3], 100);
}

// A roll that is missing, or typed as 0, stops the commit; what was read stays stored.
TEST(TTira_poten, TiradaQueFaltaDetieneElPaso) {
    struct Caso {
        const char* tecleo;
    } casos[] = {{nullptr}, {"0_"}, {"_0"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleo ? c.tecleo : "(empty)");
        Escena e;
        // 77 marks every potential as untouched, so the 0 expected later in row 4 must have been
        // written by the commit and cannot be left over from the setup.
        for (int i = 1; i <= 10; ++i) e.potencial()[i] = 77;
        for (int i = 1; i <= 10; ++i)
            if (i != 4) e.user.typePattern(e.tirada(i), "50");
        // A null tecleo leaves row 4 empty, the third way of having no roll beside "0_" and "_0".
        if (c.tecleo) e.user.typePattern(e.tirada(4), c.tecleo);
        e.user.click(e.dlg.BitBtn1)
            .answerMessage(falta_tirada)
            .check(e.dlg,
                   [&] {
                       EXPECT_TRUE(e.dlg.Visible());
                       EXPECT_EQ(e.idiomas.activations(), 0);
                       EXPECT_EQ(e.potencial()[4], 0);
                       for (int i = 1; i <= 10; ++i) {
                           if (i == 4) continue;
                           // Rows 5 to 10 are checked as well as 1 to 3: the gap in row 4 does not
                           // stop the rows after it from being read and stored.
                           EXPECT_EQ(e.potencial()[i], obtener_potencial(50, temporales[i - 1])) << i;
                       }
                   })
            .click(e.dlg.BitBtn2);
        e.user.run([&] { e.dlg.ShowModal(); });
        // The whole list is compared, so the message must appear exactly once even though the
        // remaining rows are still processed.
        EXPECT_EQ(e.user.boxTexts(BoxKind::Message), std::vector<std::string>{falta_tirada});
        EXPECT_TRUE(e.dlg.atras_tira_poten);
    }
}

// Forward, back and forward again: the dialog comes back as it was, is not activated again, and
// the second "&Siguiente" overwrites the stored potentials.
TEST(TTira_poten, VueltaAtrasConservaLasTiradas) {
    Escena e;
    // Set beforehand so that the check after moving forward proves the flag is cleared on the way
    // into the language step.
    e.idiomas.atras_idioma_nivel10 = true;
    for (int i = 1; i <= 10; ++i) e.user.typePattern(e.tirada(i), "50");
    e.user.click(e.dlg.BitBtn1)
        .check(e.idiomas,
               [&] {
                   EXPECT_FALSE(e.idiomas.atras_idioma_nivel10);
                   EXPECT_EQ(e.idiomas.activations(), 1);
                   EXPECT_EQ(e.potencial()[1], 46);
               })
        .click(e.idiomas.BitBtn2)
        .check(e.dlg,
               [&] {
                   EXPECT_TRUE(e.dlg.Visible());
                   EXPECT_FALSE(e.idiomas.Modal());
                   // Coming back does not count as a new activation, and the rolls survive. A
                   // fresh ShowModal does count as one and empties them.
                   EXPECT_EQ(e.dlg.activations(), 1);
                   EXPECT_EQ(e.tiradas(), std::vector<std::string>(10, "50"));
                   EXPECT_EQ(e.muestra(1), "46");
               })
        .typePattern(e.tirada(1), "00")
        .click(e.dlg.BitBtn1)
        .check(e.idiomas,
               [&] {
                   EXPECT_EQ(e.idiomas.activations(), 2);
                   // Roll 100 on temporary 10 gives 98, replacing the 46 stored by the first pass
                   // with roll 50.
                   EXPECT_EQ(e.potencial()[1], 98);
               })
        .click(e.idiomas.BitBtn2)
        .click(e.dlg.BitBtn2);
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_EQ(e.dlg.activations(), 1);
    EXPECT_TRUE(e.dlg.atras_tira_poten);
    EXPECT_FALSE(e.dlg.Visible());
    EXPECT_FALSE(e.dlg.Modal());
}

// Each modal showing starts afresh from the character's temporary values.
TEST(TTira_poten, CadaAperturaEmpiezaDeNuevo) {
    Escena e;
    // The first showing leaves rolls in rows 2 and 5 and then goes back, so the second has
    // something to clear.
    e.user.typePattern(e.tirada(2), "99").typePattern(e.tirada(5), "7_").click(e.dlg.BitBtn2);
    e.user.run([&] { e.dlg.ShowModal(); });
    // Changed between the two showings, so row 2 can read 41 only if the dialog takes the
    // temporary values from the character again.
    e.programa.pj().caracteristicas.temporal[2] = 41;
    e.dlg.atras_tira_poten = false;
    e.user.check(e.dlg, [&] {
        EXPECT_EQ(e.tiradas(), std::vector<std::string>(10, ""));
        EXPECT_EQ(e.dlg.fila(2).temporal->Caption(), "41");
        EXPECT_EQ(e.muestra(2), "41");
        // Row 5 still has temporary 85, and with its roll gone the potential label shows that
        // value.
        EXPECT_EQ(e.muestra(5), "85");
    });
    e.user.click(e.dlg.BitBtn2);
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_EQ(e.dlg.activations(), 2);
}

} // namespace
