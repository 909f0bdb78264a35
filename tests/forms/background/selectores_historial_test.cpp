// The pickers of the background options: a skill of the sheet, the characteristics to raise, five
// ranks in a secondary skill, one more language and the characteristic of a +25, each driven
// through the scripted user over a hand-built character.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/catalogo.h"
#include "core/costes.h"
#include "core/linea_habilidad.h"
#include "core/lista_habilidades.h"
#include "core/tablas.h"
#include "forms/background/TPuntos_de_historial.h"
#include "forms/background/TSelec_crc_25.h"
#include "forms/background/TSelec_crc_aumentar.h"
#include "forms/background/TSelec_idioma_historial.h"
#include "forms/background/TSelec_idioma_poliglota.h"
#include "forms/background/TSelec_rango_5.h"
#include "forms/background/Tselec_habilidad_secundaria_hoja.h"
#include "forms/common/TSelec_lista.h"
#include "forms/common/TSelec_montar.h"
#include "forms/creation/TSelec_idioma_nivel10.h"
#include "forms/creation/TSelec_listas_archimago.h"
#include "forms/development/TSelec_idioma.h"
#include "forms/escena.h"
#include "forms/main/programa.h"
#include "ui/items.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

using Textos = std::vector<std::string>;

// A cost table whose every pair is (0, 0) but the cells given (row, profession, coste1, coste2).
std::string tabla_costes(const std::vector<std::tuple<int, int, int, int>>& celdas) {
    // Cells that are not named stay at zero, so a skill whose cost a test forgets to give is
    // priced 0/0 rather than failing to load.
    std::string bytes(t_costes::tamano_fichero, '\0');
    for (const auto& [fila, profesion, c1, c2] : celdas) {
        // Rows count from 1 and take 56 bytes, two for each profession, which counts from 0 here.
        // Row 3 and profession 4 give 56 * 2 + 2 * 4 = 120, so the pair sits in bytes 120 and 121.
        // Row 0 must not be passed: the -1 would turn into a huge unsigned index.
        const std::size_t i =
            56 * static_cast<std::size_t>(fila - 1) + 2 * static_cast<std::size_t>(profesion);
        bytes[i] = static_cast<char>(c1);
        bytes[i + 1] = static_cast<char>(c2);
    }
    return bytes;
}

// Indices into tabla_habilidades. 17 falls in the principal kinds 1..51, 80 in the first secondary
// range 52..91, and 104 and 182 in the second one, 98..237, so the tests can reach both sides of
// the split by name.
constexpr int hab_trepar = 17;
constexpr int hab_musica = 80;
constexpr int hab_tocar_1 = 182;
constexpr int hab_artesano = 104;
constexpr int hab_daga = 92; // weapon kind of category 1

// A generator that answers what the test tells it and notes what it was asked.
struct Azar_fijo : Azar {
    // The next answer. It may be changed between two draws of the same run, because the program
    // draws from this very object and not from a copy.
    int valor = 0;
    std::vector<int> pedidos;
    // Notes the bound before answering, so a test can check both how many draws were made and over
    // how many values. The answer is not compared with n: the test has to keep valor within
    // 0..n-1.
    int draw(int n) override {
        pedidos.push_back(n);
        return valor;
    }
};

// A fresh program over the scripted user, with a Mago whose "Música" costs (2, 5).
struct Escena : prueba::EscenaPrograma {

    // The character is filled in before any form opens, because the pickers work out costs and
    // lines from the race, profession and skills found in the program. The cost row is read from
    // the skill table instead of being written as a number, so the pair (2, 5) follows "Música"
    // wherever its row is.
    Escena() {
        Personaje& pj = programa.pj();
        pj.raza = Hombre_comun;
        pj.profesion = Mago;
        pj.mano = 0;
        programa.juego().tabla_costes.carga_bytes(
            tabla_costes({{tabla_habilidades[hab_musica].fila_coste, Mago, 2, 5}}));
    }
    Personaje& pj() { return programa.pj(); }
    std::vector<THabilidad>& lista() { return programa.pj().lista_habilidades; }
    // Appends a node and gives it ranks held.
    THabilidad& anade(int clase, int rangos = 0, std::string_view nombre = {}, int arma = 0) {
        // The weapon category goes before the name here, the reverse of this helper's own
        // parameters.
        anade_habilidad(programa.juego(), clase, arma, nombre);
        // The reference points into the skill vector, so it holds only until the next node is
        // added; a test that needs the node later must index the list again.
        THabilidad& h = lista().back();
        // Both counters get the same value, as for a skill with no difference between the ranks
        // held and the new ones. A test that needs them to differ writes them itself.
        h.rangos = static_cast<std::uint8_t>(rangos);
        h.rangos_nuevos = static_cast<std::uint8_t>(rangos);
        return h;
    }
    // Builds the expected row with the function that formats sheet lines, so the tests check which
    // nodes are listed and in what order, not the layout of the text. The position counts over the
    // whole skill list, not over the rows of a picker.
    std::string linea(int pos) {
        return linea_habilidad(programa.juego(), lista()[static_cast<std::size_t>(pos)]);
    }
    Textos nombres() {
        // Names in sheet order, which makes an insertion, a duplicate or a change of order visible
        // in a single comparison.
        Textos v;
        for (const THabilidad& h : programa.pj().lista_habilidades) v.push_back(h.nombre.str());
        return v;
    }
    // The records pile up over successive runs of the same user, so a test that opens a dialog
    // twice sees the messages of both openings unless it calls clearRecords in between.
    Textos mensajes() const { return user.boxTexts(BoxKind::Message); }
};

// ---------------------------------------------------------------------------------------------
// The program's forms
// ---------------------------------------------------------------------------------------------

int posicion(const ui::Application& app, const ui::Form& f) {
    // Looks the form up by address, not by caption. A form that is not registered gives the size
    // of the list, one past the last valid place.
    const auto& v = app.forms();
    return static_cast<int>(std::find(v.begin(), v.end(), &f) - v.begin());
}

TEST(SelectoresHistorial, CreadosAlPedirlos) {
    Escena e;
    Programa& p = e.programa;
    const ui::Application& app = e.app;
    // A fresh program holds its main window only; each selector comes when first asked for.
    ASSERT_EQ(app.forms().size(), 1u);
    // The argument is evaluated before posicion reads the list, so the request itself creates the
    // form and the lookup then finds it at the end. The main window keeps place 0.
    EXPECT_EQ(posicion(app, p.Selec_crc_25()), 1);
    EXPECT_EQ(posicion(app, p.selec_habilidad_secundaria_hoja()), 2);
    EXPECT_EQ(posicion(app, p.Selec_rango_5()), 3);
    // Asking again must hand back the first object and not build another: its place is still 1 and
    // the total stays at four, the main window and three selectors.
    EXPECT_EQ(posicion(app, p.Selec_crc_25()), 1);
    EXPECT_EQ(app.forms().size(), 4u);
}

// ---------------------------------------------------------------------------------------------
// Tselec_habilidad_secundaria_hoja
// ---------------------------------------------------------------------------------------------

TEST(Tselec_habilidad_secundaria_hoja, ValoresDeDiseno) {
    // The dialog is created but never shown, so the values read are those it is built with, before
    // any activation code has run.
    Escena e;
    Tselec_habilidad_secundaria_hoja& d = e.programa.selec_habilidad_secundaria_hoja();
    EXPECT_EQ(d.Caption(), "SELECCIONA HABILIDAD");
    // The order of this array is the order of the expected captions, so a label moved to another
    // column fails even if the set of texts is unchanged. "Var." is expected twice on purpose of
    // the two columns that share it.
    const ui::Label* cabeceras[] = {&d.Label1, &d.Label2, &d.Label3, &d.Label4, &d.Label5,
                                    &d.Label6, &d.Label7, &d.Label8, &d.Label9, &d.Label10};
    Textos textos;
    for (const ui::Label* l : cabeceras) {
        textos.push_back(l->Caption());
        EXPECT_TRUE(l->Bold()) << l->Caption();
    }
    EXPECT_EQ(textos, (Textos{"Capacidad/Habilidad", "Coste", "5/Rango", "2/Rango", "Car.", "Niv.", "Obj.",
                              "Var.", "Var.", "Total"}));
    EXPECT_EQ(d.ListBox1.Font().name, "Courier New");
    EXPECT_TRUE(d.ListBox1.FixedPitch());
    EXPECT_EQ(d.BitBtn2.Caption(), "&Cancelar");
    EXPECT_EQ(d.BitBtn3.Caption(), "&Aceptar");
    EXPECT_TRUE(d.BitBtn3.Default());
    EXPECT_FALSE(d.BitBtn2.Default());
}

// Principal: kinds 1..51 and weapon skills; secondary: 52..91 and 98..237. Each list keeps the
// sheet's order, and the answer is the node's place in the whole skill list.
TEST(Tselec_habilidad_secundaria_hoja, CadaModoListaSusHabilidadesYDevuelveSuPosicion) {
    Escena e;
    e.anade(hab_trepar, 2);               // 0 principal
    e.anade(hab_musica, 1);               // 1 secondary
    e.anade(hab_daga, 3, "Daga der.", 1); // 2 principal (weapon)
    e.anade(91);                          // 3 secondary, last of the first range
    e.anade(98);                          // 4 secondary, first of the second range
    e.anade(hab_desarrollo_corporal);     // 5 principal
    e.anade(numero_habilidades);          // 6 secondary
    Tselec_habilidad_secundaria_hoja& d = e.programa.selec_habilidad_secundaria_hoja();

    // In mode 2 the rows are nodes 1, 3, 4 and 6, so row 2 is node 4; in mode 1 they are 0, 2 and
    // 5, so row 1 is node 2. Mode 1 is opened twice with different rows, which shows that the
    // answer is written anew and not left from the opening before.
    struct Caso {
        int modo;
        std::vector<int> listados;
        int linea;
        int posicion;
    } casos[] = {
        {2, {1, 3, 4, 6}, 2, 4},
        {1, {0, 2, 5}, 1, 2},
        {1, {0, 2, 5}, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        // The mode has to be set before ShowModal, as the list is already filled for it when the
        // first scripted step looks at the dialog.
        d.modo_habilidad_hoja = static_cast<std::uint8_t>(c.modo);
        Textos esperadas;
        for (int p : c.listados) esperadas.push_back(e.linea(p));
        // These steps are queued here and played inside run, because ShowModal does not return
        // until the dialog closes. The lambda holds references to esperadas and c, which is sound
        // because the run ends within the same turn of the loop.
        e.user.check(d, [&] { EXPECT_EQ(d.ListBox1.Items().texts(), esperadas); })
            .select(d.ListBox1, c.linea)
            .click(d.BitBtn3);
        e.user.run([&] { d.ShowModal(); });
        EXPECT_EQ(d.habilidad_hoja, c.posicion);
    }
    EXPECT_TRUE(e.mensajes().empty());
}

// Two nodes may show the same line: the one chosen is the line's own node, found by its place in
// the list, and it is the one the background dialog gives its bonus to.
TEST(Tselec_habilidad_secundaria_hoja, DeDosLineasIgualesCadaUnaDaSuNodo) {
    Escena e;
    e.anade(hab_trepar);
    e.anade(hab_musica, 2);
    e.anade(hab_artesano);
    e.anade(hab_musica, 2);
    // The test means nothing unless the two rows really are identical, so this is an assertion
    // that stops it and not a mere expectation.
    ASSERT_EQ(e.linea(1), e.linea(3));
    Tselec_habilidad_secundaria_hoja& d = e.programa.selec_habilidad_secundaria_hoja();
    d.modo_habilidad_hoja = 2;
    struct Caso {
        int linea;
        int posicion;
    } casos[] = {{2, 3}, {0, 1}, {1, 2}};
    // "Trepar" is principal and takes no row, so rows 0, 1 and 2 are nodes 1, 2 and 3. A search by
    // text would answer 1 for row 2 as well, where 3 is expected.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        e.user.select(d.ListBox1, c.linea).click(d.BitBtn3);
        e.user.run([&] { d.ShowModal(); });
        EXPECT_EQ(d.habilidad_hoja, c.posicion);
    }

    // The same choice made through the dialog that uses it: the button opens the picker over the
    // still open background dialog, and row 2 again means node 3. The text "+15 a Música" fits
    // both nodes, so only the bonus fields checked after closing tell which one received it.
    TPuntos_de_historial& h = e.programa.Puntos_de_historial();
    h.historial_adelante = true;
    e.user.select(h.RadioGroup1, 0)
        .click(h.BitBtn4)
        .select(d.ListBox1, 2)
        .click(d.BitBtn3)
        .check(h, [&] { EXPECT_EQ(h.ListBox1.Items().texts(), Textos{"+15 a Música"}); })
        .click(h.BitBtn2);
    e.user.run([&] { h.ShowModal(); });
    EXPECT_EQ(e.lista()[1].bonif_especial1, 0);
    EXPECT_EQ(e.lista()[3].bonif_especial1, 15);
}

TEST(Tselec_habilidad_secundaria_hoja, SinSeleccionAvisaYCancelarDaMenosUno) {
    Escena e;
    e.anade(hab_musica);
    Tselec_habilidad_secundaria_hoja& d = e.programa.selec_habilidad_secundaria_hoja();
    d.modo_habilidad_hoja = 2;
    // A stale valid answer, so that the -1 expected at the end must have been written by the
    // dialog.
    d.habilidad_hoja = 0;
    // Accepting with no row selected warns and leaves the dialog open. The row selected afterwards
    // must not leak out either: cancelling returns -1 even though a valid row is marked.
    e.user.click(d.BitBtn3)
        .answerMessage("Ha de seleccionar una habilidad.")
        .check(d, [&] { EXPECT_TRUE(d.Visible()); })
        .select(d.ListBox1, 0)
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.habilidad_hoja, -1);
    EXPECT_EQ(e.mensajes(), Textos{"Ha de seleccionar una habilidad."});
}

// With no secondary skill the +15 has nothing to go to: the dialog says so and ends inside its
// activation, before any input. With no principal skill the list is just empty.
TEST(Tselec_habilidad_secundaria_hoja, SinSecundariasSeCierraAlActivarse) {
    Escena e;
    e.anade(hab_trepar);
    e.anade(hab_daga, 0, "Daga der.", 1);
    Tselec_habilidad_secundaria_hoja& d = e.programa.selec_habilidad_secundaria_hoja();
    d.modo_habilidad_hoja = 2;
    d.habilidad_hoja = 0;
    // The only step queued is the answer to the message, since the dialog closes by itself and a
    // click would find no open window to act on.
    e.user.answerMessage("No tiene ninguna habilidad secundaria en la hoja.");
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.habilidad_hoja, -1);
    EXPECT_EQ(d.activations(), 1);
    EXPECT_FALSE(d.Visible());
    // Answering the message does not count as an action, so 0 shows that the dialog ended without
    // a click or a key. The single activation above shows that it was opened and did not come
    // back.
    EXPECT_EQ(e.user.actionsTaken(), 0);

    // The same dialog object is used again, now with a lone secondary skill and the principal
    // mode. It must open with an empty list and wait for the user, so this half needs a click to
    // close it, and the message count stays at one.
    e.lista().clear();
    e.anade(hab_musica);
    d.modo_habilidad_hoja = 1;
    e.user.check(d, [&] { EXPECT_EQ(d.ListBox1.Items().Count(), 0); }).click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.habilidad_hoja, -1);
    EXPECT_EQ(e.mensajes(), Textos{"No tiene ninguna habilidad secundaria en la hoja."});
}

TEST(Tselec_habilidad_secundaria_hoja, NoCambiaElPersonaje) {
    Escena e;
    e.anade(hab_musica, 3);
    // A full copy, compared field by field through the character's equality, so a change anywhere
    // in it would be noticed and not only one in the skill list.
    const Personaje antes = e.pj();
    Tselec_habilidad_secundaria_hoja& d = e.programa.selec_habilidad_secundaria_hoja();
    d.modo_habilidad_hoja = 2;
    // Enter stands in for a click on the accept button, which is the default one of this dialog.
    e.user.select(d.ListBox1, 0).enter(d);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.habilidad_hoja, 0);
    EXPECT_EQ(e.pj(), antes);
}

// ---------------------------------------------------------------------------------------------
// TSelec_crc_aumentar
// ---------------------------------------------------------------------------------------------

struct Escena_crc : Escena {
    // The base scene is complete before this member is initialised, so the program already exists
    // when the form is asked for. The constructor body runs last and sets the characteristics,
    // which is early enough because the dialog reads them when it opens.
    TSelec_crc_aumentar& d = programa.Selec_crc_aumentar();

    // Sets one characteristic; the total follows the other three bonuses.
    void crc(int i, int temporal, int potencial, int normal, int raza, int especial) {
        // The index runs from 1 to 10, as the rows of the dialog do. The total is derived here so
        // that the starting values agree with each other: 25, 5 and 0 give 30. Nothing checks that
        // the normal bonus fits the temporal value; the caller has to give a matching pair.
        Caracteristicas& c = pj().caracteristicas;
        c.temporal[i] = static_cast<std::int16_t>(temporal);
        c.potencial[i] = static_cast<std::int16_t>(potencial);
        c.bonif_normal[i] = static_cast<std::int16_t>(normal);
        c.bonif_raza[i] = static_cast<std::int16_t>(raza);
        c.bonif_especial[i] = static_cast<std::int16_t>(especial);
        c.bonif_total[i] = static_cast<std::int16_t>(normal + raza + especial);
    }
    Escena_crc() {
        // A neutral start: with 50 of 100 every characteristic can still rise, so a box that is
        // found disabled owes it to what the test itself has set or ticked.
        for (int i = 1; i <= 10; ++i) crc(i, 50, 80, 0, 0, 0);
    }
    ui::CheckBox& caja(int i) { return *d.fila(i).caja; }
    // The enabled boxes as digits ("0" for the tenth).
    std::string habilitadas() {
        // The digits come out in row order, so the string can be compared directly: all ten free
        // read "1234567890", and with row 8 blocked it reads "123456790".
        std::string s;
        for (int i = 1; i <= 10; ++i)
            if (caja(i).Enabled()) s += static_cast<char>('0' + i % 10);
        return s;
    }
    Textos celdas(int i) {
        // The cells go in the order of the columns on screen, and the expected rows of the tests
        // below depend on it: temporal, potential, development points, then the normal, race,
        // special and total bonuses.
        const TSelec_crc_aumentar::Fila& f = d.fila(i);
        return {f.temporal->Caption(), f.potencial->Caption(), f.desarrollo->Caption(), f.normal->Caption(),
                f.raza->Caption(),     f.especial->Caption(),  f.total->Caption()};
    }
};

// Since the form is never opened here, the value cells still hold their filler text. That text
// matters later: rows without development points keep it even after the dialog has filled the
// others.
TEST(TSelec_crc_aumentar, ValoresDeDiseno) {
    Escena_crc e;
    TSelec_crc_aumentar& d = e.d;
    EXPECT_EQ(d.Caption(), "SELECCIONA CARACTERÍSTICA A AUMENTAR");
    EXPECT_EQ(d.GroupBox2.Caption(), "Selecciona: ");
    Textos cajas, abreviaturas;
    for (int i = 1; i <= 10; ++i) {
        const TSelec_crc_aumentar::Fila& f = d.fila(i);
        // A box must belong to the group and not to the form, so the parent is compared by
        // address.
        EXPECT_EQ(&f.caja->parent(), &d.GroupBox2);
        cajas.push_back(f.caja->Caption());
        abreviaturas.push_back(f.abreviatura->Caption());
        for (const ui::Label* celda :
             {f.temporal, f.potencial, f.desarrollo, f.normal, f.raza, f.especial, f.total}) {
            EXPECT_TRUE(celda->FixedPitch());
            EXPECT_EQ(celda->Caption(), "XXXXXXXX");
        }
    }
    EXPECT_EQ(cajas, (Textos{"Constitución", "Agilidad", "Autodisciplina", "Memoria", "Razón", "Fuerza",
                             "Rapidez", "Presencia", "Empatia", "Intuición"}));
    EXPECT_EQ(abreviaturas,
              (Textos{"(Co)", "(Ag)", "(Ad)", "(Me)", "(Rz)", "(Fu)", "(Ra)", "(Pr)", "(Em)", "(In)"}));
    Textos cabeceras;
    for (const ui::Label* l : {&d.Label1, &d.Label2, &d.Label3, &d.Label4, &d.Label5, &d.Label6, &d.Label7,
                               &d.Label8, &d.Label9, &d.Label10, &d.Label11}) {
        EXPECT_TRUE(l->Bold());
        cabeceras.push_back(l->Caption());
    }
    EXPECT_EQ(cabeceras, (Textos{"CARACTERISTICAS", "Abrev.", "Temporal", "Potencial", "Puntos", "desarrollo",
                                 "BONIFICACIONES", "Normal", "Raza", "Especial", "Total"}));
    EXPECT_EQ(d.BitBtn1.Caption(), "&Cancelar");
    EXPECT_EQ(d.BitBtn2.Caption(), "&Aceptar");
    EXPECT_TRUE(d.BitBtn2.Default());
}

// Every cell shows the value now and what the raise makes of it: values with a blank below 100
// and never above 101, development points padded to three, bonuses aligned.
TEST(TSelec_crc_aumentar, LasCeldasMuestranAntesYDespues) {
    Escena_crc e;
    // Starting values at the edges: already at the top, one step from it, close to it, at the
    // bottom, and with race and special bonuses of both signs. The normal bonus after the raise is
    // not given anywhere, so the dialog has to work it out from the raised temporal value.
    e.crc(Constitucion, 100, 100, 25, 5, 0);
    e.crc(Agilidad, 50, 90, 0, -5, 10);
    e.crc(Autodisciplina, 1, 25, -25, -15, 0);
    e.crc(Memoria, 101, 101, 30, 0, 0);
    e.crc(Razon, 99, 99, 23, 0, 0);
    e.crc(Fuerza, 90, 95, 10, 15, -5);

    // Raising 100 by 2 or by 1 gives 101 in both cases, the normal bonus goes from 25 to 30 and
    // the total from 30 to 30 + 5 = 35. Raising 1 to 2 moves the bonus from -25 to -23 and the
    // total to -23 - 15 = -38. From 99, two points reach 101 and skip the bonus of 100. "Fuerza"
    // has no development points, so that cell keeps its design text while its total goes from 20
    // to 11 + 15 - 5 = 21.
    struct Caso {
        int aumento;
        int crc;
        Textos celdas;
    } casos[] = {
        {2, Constitucion, {"100(101)", "100(101)", " 10( 10)", "25(30)", "  5", "  0", " 30( 35)"}},
        {1, Constitucion, {"100(101)", "100(101)", " 10( 10)", "25(30)", "  5", "  0", " 30( 35)"}},
        {1, Agilidad, {" 50( 51)", " 90( 91)", "5.5(5.5)", " 0( 0)", " -5", " 10", "  5(  5)"}},
        {1, Autodisciplina, {" 1( 2)", " 25( 26)", "  1(1.3)", "-25(-23)", "-15", "  0", "-40(-38)"}},
        {2, Memoria, {"101(101)", "101(101)", " 10( 10)", "30(30)", "  0", "  0", " 30( 30)"}},
        {2, Razon, {" 99(101)", " 99(101)", "9.8( 10)", "23(30)", "  0", "  0", " 23( 30)"}},
        {1, Fuerza, {" 90( 91)", " 95( 96)", "XXXXXXXX", "10(11)", " 15", " -5", " 20( 21)"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "+" << c.aumento << " crc " << c.crc);
        // Set before opening: the cells are computed for this raise by the time the check runs.
        e.d.aumento_crc = static_cast<std::int16_t>(c.aumento);
        e.user.check(e.d, [&] { EXPECT_EQ(e.celdas(c.crc), c.celdas); }).click(e.d.BitBtn1);
        e.user.run([&] { e.d.ShowModal(); });
    }
    // The remaining rows without development points. The captions can be read after the dialog has
    // closed because the form object lives on in the program.
    for (int i = Rapidez; i <= Intuicion; ++i) EXPECT_EQ(e.d.fila(i).desarrollo->Caption(), "XXXXXXXX");
}

// +1 to three: the third tick disables the seven other boxes; an untick enables again every box
// that can still rise; a value of 101 is never offered. The indices come back in ascending order.
TEST(TSelec_crc_aumentar, UnPuntoATresCaracteristicas) {
    Escena_crc e;
    // Row 8 is at the ceiling, so "8" must be missing from every list of enabled boxes, also from
    // those taken after an untick, when the others are enabled again.
    e.crc(Presencia, 101, 101, 30, 0, 0);
    TSelec_crc_aumentar& d = e.d;
    d.aumento_crc = 1;
    // "Fuerza" (6) is ticked before "Agilidad" (2) so that the final order cannot be the order of
    // the clicks. With two ticks the boxes stay open but accepting is refused, and the third
    // leaves just "246", which can still be unticked.
    e.user.check(d, [&] { EXPECT_EQ(e.habilitadas(), "123456790"); })
        .toggle(e.caja(Fuerza))
        .toggle(e.caja(Agilidad))
        .check(d,
               [&] {
                   EXPECT_EQ(d.num_crc_marcadas, 2);
                   EXPECT_EQ(e.habilitadas(), "123456790");
               })
        .click(d.BitBtn2)
        .answerMessage("Faltan características por seleccionar.")
        .toggle(e.caja(Memoria))
        .check(d,
               [&] {
                   EXPECT_EQ(d.num_crc_marcadas, 3);
                   EXPECT_EQ(e.habilitadas(), "246");
               })
        .toggle(e.caja(Memoria))
        .check(d,
               [&] {
                   EXPECT_EQ(d.num_crc_marcadas, 2);
                   EXPECT_EQ(e.habilitadas(), "123456790");
                   // The choices are not handed over as the boxes change: after three ticks, an
                   // untick and a refused accept the first entry is still 0. It is the successful
                   // accept that fills them.
                   EXPECT_EQ(d.crc_elegidas[1], 0);
               })
        .toggle(e.caja(Intuicion))
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    // Rows 2, 6 and 10, stored from entry 1 on, although they were ticked as 6, 2 and 10.
    EXPECT_EQ(d.crc_elegidas[1], Agilidad);
    EXPECT_EQ(d.crc_elegidas[2], Fuerza);
    EXPECT_EQ(d.crc_elegidas[3], Intuicion);
    EXPECT_EQ(e.mensajes(), Textos{"Faltan características por seleccionar."});
}

// With a raise of 2 the limit is a single tick. Row 1 is at 101, so the boxes go from "234567890"
// to "5" when "Razón" is ticked and back again when it is unticked, never offering row 1.
TEST(TSelec_crc_aumentar, DosPuntosAUnaCaracteristica) {
    Escena_crc e;
    e.crc(Constitucion, 101, 101, 30, 0, 0);
    TSelec_crc_aumentar& d = e.d;
    d.aumento_crc = 2;
    e.user.click(d.BitBtn2)
        .answerMessage("Faltan características por seleccionar.")
        .toggle(e.caja(Razon))
        .check(d, [&] { EXPECT_EQ(e.habilitadas(), "5"); })
        .toggle(e.caja(Razon))
        .check(d, [&] { EXPECT_EQ(e.habilitadas(), "234567890"); })
        .toggle(e.caja(Empatia))
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.crc_elegidas[1], Empatia);
    // The entries beyond the one choice must read 0, since a caller that goes through the three
    // would otherwise raise a characteristic nobody picked.
    EXPECT_EQ(d.crc_elegidas[2], 0);
    EXPECT_EQ(d.crc_elegidas[3], 0);
}

// Each opening starts again: no box ticked, the count at 0, nothing chosen; "&Cancelar" hands
// back nothing. The dialog never changes the character.
TEST(TSelec_crc_aumentar, CadaAperturaEmpiezaDeCeroYCancelarNoEligeNada) {
    Escena_crc e;
    TSelec_crc_aumentar& d = e.d;
    const Personaje antes = e.pj();
    d.aumento_crc = 1;
    // The first opening leaves as much behind as it can, three ticks and three choices, for the
    // second one to clear.
    e.user.toggle(e.caja(1)).toggle(e.caja(2)).toggle(e.caja(3)).click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    // Without a stored choice the zero expected after reopening would prove nothing.
    ASSERT_EQ(d.crc_elegidas[1], 1);

    // A different raise as well, so the limit left over from the first opening would show: with
    // the old count of 3 all the boxes would have been disabled.
    d.aumento_crc = 2;
    e.user
        .check(d,
               [&] {
                   EXPECT_EQ(d.num_crc_marcadas, 0);
                   EXPECT_EQ(d.crc_elegidas[1], 0);
                   for (int i = 1; i <= 10; ++i) EXPECT_FALSE(e.caja(i).Checked());
                   EXPECT_EQ(e.habilitadas(), "1234567890");
               })
        .toggle(e.caja(4))
        .click(d.BitBtn1);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.crc_elegidas[1], 0);
    // The copy was taken before both openings, so this covers the accepted one too: the dialog
    // reports the choice and leaves the raising to its caller.
    EXPECT_EQ(e.pj(), antes);
}

// The shared handler counts by the state of the box that sent it, whether a person or the code
// changed it; without a box it does nothing.
TEST(TSelec_crc_aumentar, ElManejadorCompartidoLeeLaCajaQueLoEnvia) {
    Escena_crc e;
    TSelec_crc_aumentar& d = e.d;
    // The form is not opened in this test, so the raise and the count, which an opening would put
    // at 0, are set by hand before the handler runs.
    d.aumento_crc = 2;
    d.num_crc_marcadas = 0;
    // Changing the state from code fires the same handler as a click. With a raise of 2 one tick
    // reaches the limit, so row 1 is disabled while row 7, the ticked one, stays enabled and can
    // be undone.
    e.caja(7).setChecked(true);
    EXPECT_EQ(d.num_crc_marcadas, 1);
    EXPECT_FALSE(e.caja(1).Enabled());
    EXPECT_TRUE(e.caja(7).Enabled());
    // A null sender must leave the count alone: it neither adds nor subtracts, and the 1 from the
    // real tick remains.
    d.CheckBox1Click(nullptr);
    EXPECT_EQ(d.num_crc_marcadas, 1);
    e.caja(7).setChecked(false);
    EXPECT_EQ(d.num_crc_marcadas, 0);
    EXPECT_EQ(e.habilitadas(), "1234567890");
}

// ---------------------------------------------------------------------------------------------
// TSelec_rango_5
// ---------------------------------------------------------------------------------------------

struct Escena_rango : Escena {
    TSelec_rango_5& d = programa.Selec_rango_5();

    // A sheet of three skills, "Desarrollo corporal" last.
    Escena_rango() {
        // The order matters: new skills are expected just before the last node, so "Desarrollo
        // corporal" has to be added last. The first and last nodes hold one rank, which lets a
        // test notice if the five ranks land on a neighbour.
        anade(hab_trepar, 1);
        anade(hab_musica, 2);
        anade(hab_desarrollo_corporal, 1);
    }
    // The names the list shows, in its order.
    static Textos listadas() {
        Textos v;
        // 52..91 gives 40 kinds and 98..237 gives 140, so the list has 180 names; 92 to 97 are the
        // weapon kinds and are left out.
        for (int k = 52; k <= numero_habilidades; ++k)
            if (k <= 91 || k >= 98) v.emplace_back(tabla_habilidades[k].nombre);
        // The comparison is the one from the interface library, so that accented names fall where
        // the sorted list box puts them. Plain byte order would give other indices and the tests
        // would click the wrong row.
        std::stable_sort(v.begin(), v.end(), ui::alphabeticalLess);
        return v;
    }
    static int indice(std::string_view nombre) {
        // An unknown name gives 180, one past the last row, so a misspelt name cannot pass for a
        // valid selection.
        const Textos v = listadas();
        return static_cast<int>(std::find(v.begin(), v.end(), nombre) - v.begin());
    }
    const THabilidad* nodo(std::string_view nombre) {
        // Takes the first node with that exact name. The pointer leads into the skill vector and
        // is good until a node is inserted or removed, so it has to be fetched after the dialog
        // has run.
        for (const THabilidad& h : lista())
            if (h.nombre.str() == nombre) return &h;
        return nullptr;
    }
};

TEST(TSelec_rango_5, ValoresDeDiseno) {
    Escena_rango e;
    TSelec_rango_5& d = e.d;
    EXPECT_EQ(d.Caption(), "SELECCIONA HABILIDAD SECUNDARIA");
    EXPECT_EQ(d.GroupBox1.Caption(), "Selecciona habilidad: ");
    EXPECT_EQ(&d.ListBox1.parent(), &d.GroupBox1);
    EXPECT_EQ(&d.BitBtn1.parent(), &d.GroupBox1);
    // The rows that indice computes are valid only while the box sorts its items.
    EXPECT_TRUE(d.ListBox1.Sorted());
    EXPECT_EQ(d.BitBtn1.Caption(), "A&leatoria");
    EXPECT_EQ(d.Label1.Caption(), "Habilidad seleccionada:");
    EXPECT_EQ(d.Label3.Caption(), "Coste:");
    EXPECT_EQ(d.BitBtn2.Caption(), "&Cancelar");
    EXPECT_EQ(d.BitBtn3.Caption(), "&Aceptar");
    EXPECT_TRUE(d.BitBtn3.Default());
}

// The secondary kinds in alphabetical order; a click shows the name and what the character pays
// for it; nothing chosen on opening.
TEST(TSelec_rango_5, ListaOrdenadaYSeleccion) {
    Escena_rango e;
    TSelec_rango_5& d = e.d;
    // Values from an imaginary earlier use; the check at the start of the run expects 0 and an
    // empty name, so the opening has to clear both.
    d.habilidad_rango_5 = 12;
    d.nombre_rango_5 = "viejo";
    e.user
        .check(d,
               [&] {
                   EXPECT_EQ(d.ListBox1.Items().texts(), Escena_rango::listadas());
                   EXPECT_EQ(d.ListBox1.Items().Count(), 180);
                   EXPECT_EQ(d.ListBox1.ItemIndex(), -1);
                   EXPECT_EQ(d.habilidad_rango_5, 0);
                   EXPECT_EQ(d.nombre_rango_5.str(), "");
                   EXPECT_EQ(d.Label2.Caption(), "");
                   EXPECT_EQ(d.Label4.Caption(), "");
               })
        .select(d.ListBox1, Escena_rango::indice("Música"))
        .check(d,
               [&] {
                   EXPECT_EQ(d.habilidad_rango_5, hab_musica);
                   EXPECT_EQ(d.Label2.Caption(), "Música");
                   EXPECT_EQ(d.Label4.Caption(), "2/5 ");
               })
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    // The click had set this to 80, so the 0 comes from the cancel. A caller can therefore take 0
    // as "nothing chosen".
    EXPECT_EQ(d.habilidad_rango_5, 0);
    EXPECT_EQ(e.nombres(), (Textos{"Trepar", "Música", "Desarrollo corporal"}));
}

// The refusal must leave the dialog open, as the click on cancel that follows needs it, and the
// sheet must keep its three nodes.
TEST(TSelec_rango_5, AceptarSinHabilidadAvisa) {
    Escena_rango e;
    TSelec_rango_5& d = e.d;
    e.user.click(d.BitBtn3).answerMessage("Tiene que seleccionar una habilidad.").click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.habilidad_rango_5, 0);
    EXPECT_EQ(e.nombres(), (Textos{"Trepar", "Música", "Desarrollo corporal"}));
}

// A kind without a specialisation gets its ranks under its own name: the node already on the
// sheet now holds five (set, not added), a missing one goes in just before the last node.
TEST(TSelec_rango_5, CincoRangosConElNombreDeLaHabilidad) {
    // "Música" is already at place 1 and gets no second node. The other two kinds are new and go
    // in at place 2, pushing "Desarrollo corporal" to 3; the last of them is the highest kind in
    // the table, the end of the second range.
    struct Caso {
        int clase;
        Textos nombres;
        int posicion;
    } casos[] = {
        {hab_musica, {"Trepar", "Música", "Desarrollo corporal"}, 1},
        {hab_tocar_1, {"Trepar", "Música", "Tocar instrumento 1", "Desarrollo corporal"}, 2},
        {numero_habilidades,
         {"Trepar", "Música", std::string(tabla_habilidades[numero_habilidades].nombre),
          "Desarrollo corporal"},
         2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase);
        // A new scene for each case, because accepting changes the sheet and the next case counts
        // its places from three nodes.
        Escena_rango e;
        TSelec_rango_5& d = e.d;
        const std::string nombre(tabla_habilidades[c.clase].nombre);
        e.user.select(d.ListBox1, Escena_rango::indice(nombre)).click(d.BitBtn3);
        e.user.run([&] { d.ShowModal(); });
        EXPECT_EQ(d.habilidad_rango_5, c.clase);
        EXPECT_EQ(d.nombre_rango_5.str(), nombre);
        EXPECT_EQ(e.nombres(), c.nombres);
        // Taken after the dialog has closed: an insertion may move the nodes in memory.
        const THabilidad& h = e.lista()[static_cast<std::size_t>(c.posicion)];
        EXPECT_EQ(h.id, c.clase);
        EXPECT_EQ(h.tipo_arma, 0);
        EXPECT_EQ(h.rangos, 5);
        EXPECT_EQ(h.rangos_nuevos, 5);
        // The other nodes keep their ranks.
        EXPECT_EQ(e.lista().front().rangos, 1);
        EXPECT_EQ(e.lista().back().rangos, 1);
        EXPECT_TRUE(e.mensajes().empty());
    }
}

// A skill that holds more than five ranks keeps them; one with fewer is raised to five.
TEST(TSelec_rango_5, NuncaQuitaRangos) {
    // The two counters are raised independently, each to the larger of itself and 5. With 3 ranks
    // and 7 new ones the first becomes 5 and the second stays at 7; with 6 and 6 neither changes.
    struct Caso {
        int rangos;
        int rangos_nuevos;
        int quedan;
        int quedan_nuevos;
    } casos[] = {
        {0, 0, 5, 5}, {2, 2, 5, 5}, {4, 5, 5, 5}, {5, 5, 5, 5}, {6, 6, 6, 6}, {7, 7, 7, 7}, {3, 7, 5, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.rangos) + "/" + std::to_string(c.rangos_nuevos));
        Escena_rango e;
        // Place 1 is "Música" in this scene. The dialog is expected to find this node and insert
        // none, which the comparison of names below confirms.
        THabilidad& musica = e.lista()[1];
        musica.rangos = static_cast<std::uint8_t>(c.rangos);
        musica.rangos_nuevos = static_cast<std::uint8_t>(c.rangos_nuevos);
        TSelec_rango_5& d = e.d;
        e.user.select(d.ListBox1, Escena_rango::indice("Música")).click(d.BitBtn3);
        e.user.run([&] { d.ShowModal(); });
        EXPECT_EQ(d.habilidad_rango_5, hab_musica);
        EXPECT_EQ(e.nombres(), (Textos{"Trepar", "Música", "Desarrollo corporal"}));
        EXPECT_EQ(e.lista()[1].rangos, c.quedan);
        EXPECT_EQ(e.lista()[1].rangos_nuevos, c.quedan_nuevos);
    }
}

// The specialised kinds ask the specialisation; the skill is named by the kind's prefix and the
// specialisation (which comes with its blank), found on the sheet or put in before the last node.
TEST(TSelec_rango_5, LasEspecialidadesNombranLaHabilidad) {
    // opcion is the row of the specialisation picker and nombre the whole name expected on the
    // sheet, made from the prefix of the kind and the text of that row. The prefix is not always
    // the kind's own name, as "Entrenar Caballo" shows, so the expected text is written out in
    // full.
    struct Caso {
        int clase;
        int opcion;
        std::string nombre;
        bool en_hoja;
    } casos[] = {
        {104, 0, "Artesano: Joyero", false},
        {104, 1, "Artesano: Sastre", true},
        {106, 0, "Desarmar sin armas un arma de filo", false},
        {106, 1, "Desarmar sin armas un arma contundente", true},
        {99, 0, "Entrenar Caballo", false},
        {75, 2, "Inmovilizar Enano", false},
        {115, 1, "Tácticas De campo de batalla", false},
        {114, 0, "Juego táctico: Ajedrez", false},
        {112, 0, "Leer labios: " + std::string(idiomas_seleccion()[0]), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Escena_rango e;
        if (c.en_hoja) {
            // The existing node goes to the front and not to place 2, where a new one would be
            // inserted, so its place tells whether it was found or added again.
            e.lista().insert(e.lista().begin(), THabilidad{});
            THabilidad& h = e.lista().front();
            h.id = static_cast<std::int16_t>(c.clase);
            h.nombre = c.nombre;
            h.rangos = 2;
            h.rangos_nuevos = 2;
        }
        TSelec_rango_5& d = e.d;
        TSelec_montar& montar = e.programa.Selec_montar();
        // Accepting in the first dialog opens the specialisation picker on top of it, and
        // accepting there ends both. The check in between makes sure the picker was told which
        // kind it has to ask about.
        e.user.select(d.ListBox1, Escena_rango::indice(tabla_habilidades[c.clase].nombre))
            .click(d.BitBtn3)
            .check(montar, [&] { EXPECT_EQ(montar.habilidad_especialidad, c.clase); })
            .select(montar.ListBox1, c.opcion)
            .click(montar.BitBtn3);
        e.user.run([&] { d.ShowModal(); });
        EXPECT_EQ(d.habilidad_rango_5, c.clase);
        EXPECT_EQ(d.nombre_rango_5.str(), c.nombre);
        const THabilidad* h = e.nodo(c.nombre);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->id, c.clase);
        EXPECT_EQ(h->rangos, 5);
        EXPECT_EQ(h->rangos_nuevos, 5);
        // Four in both situations: three nodes and the one put there beforehand, or three and the
        // one the dialog adds. A found skill that was also inserted would make five.
        EXPECT_EQ(e.lista().size(), 4U);
        EXPECT_EQ(e.lista().back().nombre.str(), "Desarrollo corporal");
        // Compares addresses: the node has to be the front one if it was already on the sheet, or
        // the third of four if it is new.
        EXPECT_EQ(c.en_hoja ? &e.lista().front() : &e.lista()[2], h);
        EXPECT_FALSE(d.Visible());
    }
}

// A cancelled specialisation leaves the dialog open with its choice; the player may ask again or
// give up, and nothing changed meanwhile.
TEST(TSelec_rango_5, EspecialidadCanceladaSigueAbierto) {
    Escena_rango e;
    TSelec_rango_5& d = e.d;
    TSelec_montar& montar = e.programa.Selec_montar();
    // A copy of the list, compared while the dialog is still open and again after it has closed.
    const auto antes = e.lista();
    // Two ways of not giving a specialisation are tried in one run: cancelling the picker
    // directly, and choosing "Otra" and cancelling its question. The second leaves the picker
    // open, so it takes another click to close it before the first dialog can be cancelled.
    e.user.select(d.ListBox1, Escena_rango::indice("Artesano"))
        .click(d.BitBtn3)
        .click(montar.BitBtn2)
        .check(d,
               [&] {
                   EXPECT_TRUE(d.Visible());
                   EXPECT_EQ(d.habilidad_rango_5, hab_artesano);
                   EXPECT_EQ(d.Label2.Caption(), "Artesano");
                   EXPECT_EQ(e.lista(), antes);
               })
        .click(d.BitBtn3)
        .select(montar.ListBox1, 3) // "Otra": asked until a text or a cancel
        .cancelInput("Profesión:")
        .click(montar.BitBtn2)
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.habilidad_rango_5, 0);
    EXPECT_EQ(e.lista(), antes);
}

// A specialisation longer than a node's name is cut as the node holds it, so that the next time
// the same choice finds that node instead of putting in another.
TEST(TSelec_rango_5, UnNombreLargoEncuentraSuNodo) {
    Escena_rango e;
    TSelec_rango_5& d = e.d;
    TSelec_montar& montar = e.programa.Selec_montar();
    const std::string oficio(70, 'x');
    // The prefix has 10 characters and the trade 70, so the 80 are cut to 60: the prefix and 50
    // letters.
    const std::string nombre = corta("Artesano: " + oficio, 60);
    // The first turn inserts the node and the second has to find it. Searching with the uncut 80
    // characters would never match the stored 60, and the sheet would end with five nodes instead
    // of four.
    for (int vez = 0; vez < 2; ++vez) {
        e.user.select(d.ListBox1, Escena_rango::indice("Artesano"))
            .click(d.BitBtn3)
            .select(montar.ListBox1, 3)
            .answerInput(oficio, "Profesión:")
            .click(montar.BitBtn3);
        e.user.run([&] { d.ShowModal(); });
        EXPECT_EQ(d.nombre_rango_5.str(), nombre);
    }
    EXPECT_EQ(e.nombres(), (Textos{"Trepar", "Música", nombre, "Desarrollo corporal"}));
}

// "Dominio hechizos": the spell is picked in the list-and-spell picker and names the skill.
TEST(TSelec_rango_5, DominioHechizosConSuHechizo) {
    Escena_rango e;
    crea_nombres_listas(e.programa.juego());
    Personaje& pj = e.pj();
    // Profession, realm and level decide which spell lists the picker offers; with these, and with
    // the box ticked further down, list 96 is its second row.
    pj.profesion = Animista;
    pj.reino = 2;
    pj.nivel = 1;
    // Spells count from 1 in the table and some entries may be empty, so the first one with a name
    // is looked for. The loop relies on the list having at least one. The rows of the list box
    // count from 0, hence the con_hechizo - 1 when it is selected.
    int con_hechizo = 1;
    while (hechizos_lista(96)[con_hechizo].empty()) ++con_hechizo;
    const std::string hechizo = hechizos_lista(96)[con_hechizo].str();
    TSelec_rango_5& d = e.d;
    TSelec_lista& lista = e.programa.Selec_lista();
    const auto antes = e.lista();
    // The spell picker is cancelled the first time, which must leave the sheet as it was and the
    // dialog open, and used the second time. The row is checked to be list 96 before it is
    // selected, so a change in the lists offered shows up there and not as a puzzling wrong name
    // at the end.
    e.user.select(d.ListBox1, Escena_rango::indice("Dominio hechizos"))
        .click(d.BitBtn3)
        .check(lista, [&] { EXPECT_EQ(lista.Caption(), "SELECCIONA LISTA DE HECHIZOS Y HECHIZO"); })
        .click(lista.BitBtn2)
        .check(d, [&] { EXPECT_EQ(e.lista(), antes); })
        .click(d.BitBtn3)
        .toggle(lista.CheckBox7)
        .check(lista, [&] { ASSERT_EQ(lista.ListBox2.Items().Data(1), 96); })
        .select(lista.ListBox2, 1)
        .select(lista.ListBox1, con_hechizo - 1)
        .click(lista.BitBtn1);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_TRUE(lista.modo_lista_hechizo);
    EXPECT_EQ(d.habilidad_rango_5, hab_dominio_hechizos);
    // The name is the prefix "DH: " and the spell, cut to the 60 characters a node holds; the
    // dialog's field and the node must agree on it.
    EXPECT_EQ(d.nombre_rango_5.str(), corta("DH: " + hechizo, 60));
    ASSERT_EQ(e.lista().size(), 4U);
    const THabilidad& h = e.lista()[2];
    EXPECT_EQ(h.id, hab_dominio_hechizos);
    EXPECT_EQ(h.nombre.str(), corta("DH: " + hechizo, 60));
    EXPECT_EQ(h.rangos, 5);
    EXPECT_EQ(h.rangos_nuevos, 5);
}

// "A&leatoria" draws one of the items uniformly and selects it as a click would.
TEST(TSelec_rango_5, AleatoriaEligeUnElementoDeLaLista) {
    Escena_rango e;
    Azar_fijo azar;
    // Installed before the run so that the button draws from it.
    e.programa.usa_azar(azar);
    TSelec_rango_5& d = e.d;
    const int musica = Escena_rango::indice("Música");
    // The first draw gives row 0. The answer is changed inside the first check, between the two
    // clicks, so one run covers two different draws.
    azar.valor = 0;
    e.user.click(d.BitBtn1)
        .check(d,
               [&] {
                   EXPECT_EQ(d.ListBox1.ItemIndex(), 0);
                   EXPECT_EQ(d.Label2.Caption(), Escena_rango::listadas()[0]);
                   azar.valor = musica;
               })
        .click(d.BitBtn1)
        .check(d,
               [&] {
                   EXPECT_EQ(d.ListBox1.ItemIndex(), musica);
                   EXPECT_EQ(d.habilidad_rango_5, hab_musica);
                   EXPECT_EQ(d.Label2.Caption(), "Música");
                   EXPECT_EQ(d.Label4.Caption(), "2/5 ");
               })
        .click(d.BitBtn3);
    e.user.run([&] { d.ShowModal(); });
    // One draw for each click, over the number of items: 180 possible values, 0..179, match the
    // rows exactly. Accepting draws nothing.
    EXPECT_EQ(azar.pedidos, (std::vector<int>{180, 180}));
    // The drawn skill is accepted like a clicked one: its 2 ranks become 5 and no node is added.
    EXPECT_EQ(e.lista()[1].rangos, 5);
    EXPECT_EQ(e.nombres(), (Textos{"Trepar", "Música", "Desarrollo corporal"}));
}

// ---------------------------------------------------------------------------------------------
// TSelec_idioma_historial
// ---------------------------------------------------------------------------------------------

struct Escena_idioma : Escena {
    TSelec_idioma_historial& d = programa.Selec_idioma_historial();
    Escena_idioma() {
        // Entry 1 is the first language. Two are known at the start, so a new one is expected in
        // entry 3.
        pj().idiomas[1] = "Oestron";
        pj().idiomas[2] = "Sindarin";
    }
    static int item(std::string_view idioma) {
        // Written out because the box is not in alphabetical order: "Lengua negra" comes before
        // "Dunael". "Otro" closes the list at row 21, and a name that is not in it gives 22, which
        // is no row.
        static const Textos v = {"Adunaico", "Apysaico", "Atiduk",   "Lengua negra", "Dunael",   "Haradaico",
                                 "Khuzdul",  "Kuduk",    "Labba",    "Logathig",     "Nahaiduk", "Orco",
                                 "Oestron",  "Pukael",   "Quenya",   "Rohírrico",    "Sindarin", "Silvano",
                                 "Umítico",  "Varadja",  "Waildyth", "Otro"};
        return static_cast<int>(std::find(v.begin(), v.end(), idioma) - v.begin());
    }
    Textos idiomas() {
        // Empty entries are kept, so the result has eleven texts and a test can see a gap or the
        // exact entry that was filled.
        Textos v;
        for (const auto& i : pj().idiomas) v.push_back(i.str());
        return v;
    }
};

TEST(TSelec_idioma_historial, ValoresDeDiseno) {
    Escena_idioma e;
    TSelec_idioma_historial& d = e.d;
    EXPECT_EQ(d.Caption(), "SELECCIONA IDIOMA");
    EXPECT_EQ(d.GroupBox1.Caption(), "Selecciona idioma: ");
    EXPECT_EQ(&d.ListBox1.parent(), &d.GroupBox1);
    EXPECT_EQ(&d.BitBtn1.parent(), &d.GroupBox1);
    // Stops the test if the count is wrong, because the lines below index up to row 21.
    ASSERT_EQ(d.ListBox1.Items().Count(), 22);
    EXPECT_EQ(d.ListBox1.Items()[Escena_idioma::item("Oestron")], "Oestron");
    EXPECT_EQ(d.ListBox1.Items()[21], "Otro");
    EXPECT_EQ(d.BitBtn1.Caption(), "Se&leccionar");
    EXPECT_TRUE(d.BitBtn1.Default());
    EXPECT_EQ(d.GroupBox2.Caption(), "Idiomas conocidos: ");
    // The known languages are there to be read: with the group disabled the user cannot select in
    // its list.
    EXPECT_FALSE(d.GroupBox2.Enabled());
    EXPECT_EQ(&d.ListBox2.parent(), &d.GroupBox2);
    EXPECT_EQ(d.BitBtn2.Caption(), "&Cancelar");
    EXPECT_EQ(d.BitBtn3.Caption(), "&Aceptar");
    EXPECT_TRUE(d.BitBtn3.Default());
}

// A known language is refused; a new one joins the box and the button turns off (one language
// per opening); "&Aceptar" stores it after the known ones.
TEST(TSelec_idioma_historial, UnIdiomaNuevoSeGuardaTrasLosConocidos) {
    Escena_idioma e;
    TSelec_idioma_historial& d = e.d;
    // Set to the opposite of what is expected, so the false at the end has to come from accepting.
    d.cancelado_idioma_historial = true;
    // The language stays in the dialog until it is accepted: after the button has added "Quenya"
    // the box shows three, but entry 3 of the character is still empty. The double click on "Orco"
    // must add nothing, since the button is off by then. Both buttons are default ones, and with
    // the first disabled the final Enter reaches "&Aceptar".
    e.user
        .check(d,
               [&] {
                   EXPECT_EQ(d.ListBox2.Items().texts(), (Textos{"Oestron", "Sindarin"}));
                   EXPECT_EQ(d.num_idiomas_listados, 2);
                   EXPECT_EQ(d.num_poliglota_listados, 0);
                   EXPECT_TRUE(d.BitBtn1.Enabled());
               })
        .click(d.BitBtn3)
        .answerMessage("Selecciona un idioma primero.")
        .click(d.BitBtn1) // nothing selected: nothing happens
        .select(d.ListBox1, Escena_idioma::item("Sindarin"))
        .click(d.BitBtn1)
        .answerMessage("Ese idioma ya lo conce.")
        .check(d,
               [&] {
                   EXPECT_EQ(d.ListBox2.Items().Count(), 2);
                   EXPECT_TRUE(d.BitBtn1.Enabled());
               })
        .select(d.ListBox1, Escena_idioma::item("Quenya"))
        .click(d.BitBtn1)
        .check(d,
               [&] {
                   EXPECT_EQ(d.ListBox2.Items().texts(), (Textos{"Oestron", "Sindarin", "Quenya"}));
                   EXPECT_FALSE(d.BitBtn1.Enabled());
                   EXPECT_EQ(e.pj().idiomas[3].str(), "");
               })
        .doubleClick(d.ListBox1, Escena_idioma::item("Orco"))
        .check(d, [&] { EXPECT_EQ(d.ListBox2.Items().Count(), 3); })
        .enter(d);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_FALSE(d.cancelado_idioma_historial);
    EXPECT_EQ(e.idiomas(), (Textos{"Oestron", "Sindarin", "Quenya", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(e.mensajes(), (Textos{"Selecciona un idioma primero.", "Ese idioma ya lo conce."}));
}

// "Otro" asks until a text or a cancel; a cancel adds nothing; a typed language is compared
// exactly with the known ones and cut to 30 characters when stored.
TEST(TSelec_idioma_historial, OtroPreguntaElIdioma) {
    Escena_idioma e;
    TSelec_idioma_historial& d = e.d;
    const int otro = Escena_idioma::item("Otro");
    // 38 characters, over the 30 that an entry holds, so the stored text ends in "nort" while the
    // box goes on showing the whole of it.
    const std::string largo = "Lengua de los hombres del norte lejano";
    // The three ways out of the question differ: a cancel stops asking, a known language warns and
    // leaves the button on, and an empty text asks again at once. That makes five questions: the
    // cancelled one, "Oestron", two empty texts and the long name.
    e.user.select(d.ListBox1, otro)
        .click(d.BitBtn1)
        .cancelInput("idioma")
        .check(d,
               [&] {
                   EXPECT_EQ(d.ListBox2.Items().Count(), 2);
                   EXPECT_TRUE(d.BitBtn1.Enabled());
               })
        .click(d.BitBtn1)
        .answerInput("Oestron", "idioma")
        .answerMessage("Ese idioma ya lo conce.")
        .click(d.BitBtn1)
        .answerInput("", "idioma")
        .answerInput("", "idioma")
        .answerInput(largo, "idioma")
        .check(d, [&] { EXPECT_EQ(d.ListBox2.Items()[2], largo); })
        .click(d.BitBtn3);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(e.pj().idiomas[3].str(), corta(largo, 30));
    for (const auto& q : e.user.boxes(BoxKind::InputQuery)) {
        EXPECT_EQ(q.caption, "Introduce idioma");
        EXPECT_EQ(q.initialText, "");
    }
    EXPECT_EQ(e.user.boxes(BoxKind::InputQuery).size(), 5U);

    // The same letters in another case are another language.
    e.user.clearRecords();
    // The row is selected again and the answer differs from a known language just in its first
    // letter. Entry 3 now holds the long name, so this one goes to entry 4.
    e.user.select(d.ListBox1, otro).click(d.BitBtn1).answerInput("oestron", "idioma").click(d.BitBtn3);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(e.pj().idiomas[4].str(), "oestron");
    EXPECT_TRUE(e.mensajes().empty());
}

// "Quenya" has already joined the box when the dialog is cancelled, so this shows that being
// listed there does not store it.
TEST(TSelec_idioma_historial, CancelarNoGuardaNada) {
    Escena_idioma e;
    TSelec_idioma_historial& d = e.d;
    e.user.select(d.ListBox1, Escena_idioma::item("Quenya")).click(d.BitBtn1).click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_TRUE(d.cancelado_idioma_historial);
    EXPECT_EQ(e.idiomas(), (Textos{"Oestron", "Sindarin", "", "", "", "", "", "", "", "", ""}));
}

// Each opening lists the languages known now and turns the button on again; the choice in the
// language list and the cancel flag stay as they were.
TEST(TSelec_idioma_historial, ReabiertoListaDeNuevo) {
    Escena_idioma e;
    TSelec_idioma_historial& d = e.d;
    const int quenya = Escena_idioma::item("Quenya");
    e.user.select(d.ListBox1, quenya).click(d.BitBtn1).click(d.BitBtn3);
    e.user.run([&] { d.ShowModal(); });
    ASSERT_FALSE(d.cancelado_idioma_historial);
    // Put back to true by hand between the openings; the check finds it unchanged, so opening does
    // not reset it. A caller should read it after the dialog has closed, when one of the buttons
    // has written it.
    d.cancelado_idioma_historial = true;
    // The row of "Quenya" is still selected from the first time, so the button can be clicked at
    // once. It is refused now because the language has since been stored.
    e.user
        .check(d,
               [&] {
                   EXPECT_EQ(d.ListBox2.Items().texts(), (Textos{"Oestron", "Sindarin", "Quenya"}));
                   EXPECT_EQ(d.num_idiomas_listados, 3);
                   EXPECT_TRUE(d.BitBtn1.Enabled());
                   EXPECT_EQ(d.ListBox1.ItemIndex(), quenya);
                   EXPECT_TRUE(d.cancelado_idioma_historial);
               })
        .click(d.BitBtn1)
        .answerMessage("Ese idioma ya lo conce.")
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
}

// The languages a polyglot status has chosen count as known too: they are listed after the
// character's own and cannot be chosen again.
TEST(TSelec_idioma_historial, LosIdiomasDelPoliglotaCuentanComoConocidos) {
    Escena_idioma e;
    TSelec_idioma_historial& d = e.d;
    // Written straight into the other picker, which need not be open: its choices are read from
    // the form object. They are not on the character yet, so the sheet alone would not stop the
    // same language from being chosen twice.
    e.programa.Selec_idioma_poliglota().idiomas_poliglota[1] = "Quenya";
    e.user
        .check(d,
               [&] {
                   EXPECT_EQ(d.ListBox2.Items().texts(), (Textos{"Oestron", "Sindarin", "Quenya"}));
                   EXPECT_EQ(d.num_idiomas_listados, 3);
               })
        .select(d.ListBox1, Escena_idioma::item("Quenya"))
        .click(d.BitBtn1)
        .answerMessage("Ese idioma ya lo conce.")
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
}

// The new language takes the first free entry, so that a gap left in the list never costs a known
// language; with all eleven taken there is no room and the dialog says so.
TEST(TSelec_idioma_historial, PrimeraEntradaLibreYListaLlena) {
    Escena_idioma e;
    TSelec_idioma_historial& d = e.d;
    // Two languages with a hole between them. Storing at the count plus one would give entry 3 and
    // overwrite "Sindarin"; taking the first empty entry gives 2.
    e.pj().idiomas[2] = "";
    e.pj().idiomas[3] = "Sindarin";
    e.user.select(d.ListBox1, Escena_idioma::item("Quenya")).click(d.BitBtn1).click(d.BitBtn3);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(e.idiomas(), (Textos{"Oestron", "Quenya", "Sindarin", "", "", "", "", "", "", "", ""}));

    // Fills the eleven entries, 1 to 11, so none is free. The box still takes "Orco"; the lack of
    // room is noticed on accepting, which leaves the dialog open and the list as it was.
    for (int k = 1; k <= 11; ++k) e.pj().idiomas[k] = "Idioma " + std::to_string(k);
    const Textos llenos = e.idiomas();
    e.user.select(d.ListBox1, Escena_idioma::item("Orco"))
        .click(d.BitBtn1)
        .click(d.BitBtn3)
        .answerMessage("No puedes aprender mas idiomas.")
        .check(d, [&] { EXPECT_TRUE(d.Visible()); })
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_TRUE(d.cancelado_idioma_historial);
    EXPECT_EQ(e.idiomas(), llenos);
}

// ---------------------------------------------------------------------------------------------
// TSelec_crc_25
// ---------------------------------------------------------------------------------------------

TEST(TSelec_crc_25, ValoresDeDiseno) {
    // Read without opening the dialog: the group already has five items by design, as many as
    // either set puts in it later.
    Escena e;
    TSelec_crc_25& d = e.programa.Selec_crc_25();
    EXPECT_EQ(d.Caption(), "SELECCIONA UNA CARACTERÍSTICA");
    EXPECT_EQ(d.RadioGroup1.Caption(), "Selecciona una característica: ");
    EXPECT_EQ(d.RadioGroup1.Items().Count(), 5);
    EXPECT_EQ(d.BitBtn2.Caption(), "&Cancelar");
    EXPECT_EQ(d.BitBtn3.Caption(), "&Aceptar");
    EXPECT_TRUE(d.BitBtn3.Default());
}

// The five items follow the set asked for, the first selected; the opener reads the item after
// the dialog has closed.
TEST(TSelec_crc_25, LosCincoDeCadaGrupo) {
    Escena e;
    TSelec_crc_25& d = e.programa.Selec_crc_25();
    // The sets alternate so that items left over from the opening before would show, and the third
    // case accepts the first item without touching the group.
    struct Caso {
        bool fisicas;
        Textos items;
        int elegido;
        bool cancelar;
    } casos[] = {
        {true, {"Agilidad", "Autodisciplina", "Constitución", "Fuerza", "Rapidez"}, 3, false},
        {false, {"Memoria", "Razón", "Presencia", "Intuición", "Empatia"}, 4, false},
        {true, {"Agilidad", "Autodisciplina", "Constitución", "Fuerza", "Rapidez"}, 0, false},
        {false, {"Memoria", "Razón", "Presencia", "Intuición", "Empatia"}, 2, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.items[0] + std::to_string(c.elegido));
        d.crc_fisicas = c.fisicas;
        // Starts as the opposite of the expected value, so both buttons have to write the flag:
        // true becomes false on accepting and false becomes true on cancelling.
        d.cancelado_crc_25 = !c.cancelar;
        // The index must be 0 although the case before left another one, such as 3 after the
        // first.
        e.user.check(d, [&] {
            EXPECT_EQ(d.RadioGroup1.Items().texts(), c.items);
            EXPECT_EQ(d.RadioGroup1.ItemIndex(), 0);
        });
        // Item 0 is left unselected by the script, since the dialog already marks it; accepting
        // straight away is a valid choice here, with no warning.
        if (c.elegido != 0) e.user.select(d.RadioGroup1, c.elegido);
        e.user.click(c.cancelar ? d.BitBtn2 : d.BitBtn3);
        e.user.run([&] { d.ShowModal(); });
        EXPECT_EQ(d.cancelado_crc_25, c.cancelar);
        // The index outlives the dialog, also after a cancel: the last case ends with 2 selected
        // and the flag set. The opener therefore has to look at the flag before it trusts the
        // item.
        EXPECT_EQ(d.RadioGroup1.ItemIndex(), c.elegido);
        EXPECT_FALSE(d.Visible());
    }
}

} // namespace
