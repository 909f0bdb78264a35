// The status roll of the background step with what it asks for in turn (the curse, the wealth of
// a rich family, the polyglot's three languages), the wealth roll on its own and the enchanted
// item: their tables and pages, rolls typed or drawn, what "&Aceptar" hands back, and
// "&Cancelar" changing nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/azar.h"
#include "core/texto.h"
#include "forms/background/TSelec_estatus.h"
#include "forms/background/TSelec_idioma_poliglota.h"
#include "forms/background/TSelec_maldicion.h"
#include "forms/background/TSelec_objeto_encantado.h"
#include "forms/background/TSelec_rango_5.h"
#include "forms/background/TSelec_riqueza.h"
#include "forms/escena.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

using prueba::AzarGuion;

using Textos = std::vector<std::string>;

// The recorded messages are compared with these for equality, so new wording in a dialog has to be
// copied here. The four roll dialogs share this one.
const std::string sin_tirada = "Introduce una tirada primero.";
const std::string ya_seleccionado = "Ese idioma ya ha sido seleccionado.";
const std::string no_mas_idiomas = "No puedes aprender mas idiomas.";
const std::string perderlos = "Puede aprender mas idiomas, ¿quiere perderlos?";

// Draws taken from a list, each request recorded.
// A character at the background step who knows two languages, with a free entry between them.
struct Escena : prueba::EscenaPrograma {
    // A test fills valores with the draws to come, and pedidos keeps the limit asked for in each
    // request.
    AzarGuion azar;
    // Binding these references is what creates the forms. Members are initialised in the order of
    // their declaration, so moving one of these lines changes the positions that
    // CreadasUnaVezAlPedirlas expects.
    TSelec_estatus& estatus = programa.Selec_estatus();
    TSelec_maldicion& maldicion = programa.Selec_maldicion();
    TSelec_riqueza& riqueza = programa.Selec_riqueza();
    TSelec_objeto_encantado& objeto = programa.Selec_objeto_encantado();
    TSelec_idioma_poliglota& poliglota = programa.Selec_idioma_poliglota();

    // Entry 2 stays empty on purpose: a list of known languages that stopped at the first free
    // entry would show "Oestron" and miss "Quenya". The draws are replaced here, before a test can
    // press "A&leatoria".
    Escena() {
        programa.usa_azar(azar);
        pj().idiomas[1] = "Oestron";
        pj().idiomas[3] = "Quenya";
    }
    Personaje& pj() { return programa.pj(); }
    // Confirmations and input queries are other kinds of box and do not appear here; tests that
    // care about them ask the user for those kinds.
    Textos mensajes() const { return user.boxTexts(BoxKind::Message); }
    // Empty entries are kept, so the result has three texts however many languages were chosen,
    // and a comparison also shows in which entry each one landed.
    Textos elegidos() const {
        Textos v;
        for (const auto& i : poliglota.idiomas_poliglota) v.push_back(i.str());
        return v;
    }
    // Scripts call this while they are being written, before the dialog opens, so it relies on
    // ListBox1 being filled from the creation of the form. Looking the name up keeps the scripts
    // free of list positions.
    int idioma(const std::string& nombre) const { return poliglota.ListBox1.Items().IndexOf(nombre); }
};

Textos lista(const ui::ListBox& l) {
    return l.Items().texts();
}

// Copies a page whose entries count from 1 into a plain vector that can be compared with the
// contents of a list. Trailing blank lines are copied too, so a list that left them out would not
// be equal.
template <int N> Textos todas(const Arreglo<std::string, 1, N>& lineas) {
    return Textos(lineas.begin(), lineas.end());
}

// A form that is not registered gives the number of forms, not -1, because std::find then returns
// the end.
int posicion(const ui::Application& app, const ui::Form& f) {
    const auto& v = app.forms();
    return static_cast<int>(std::find(v.begin(), v.end(), &f) - v.begin());
}

// ---------------------------------------------------------------------------------------------
// The forms
// ---------------------------------------------------------------------------------------------

TEST(EstatusFormas, CreadasUnaVezAlPedirlas) {
    Escena e;
    Programa& p = e.programa;
    // In the order the scene asked for them, after the main window; asked again, the same forms.
    const int estatus = posicion(e.app, p.Selec_estatus());
    // Position 0 belongs to the main window.
    EXPECT_EQ(estatus, 1);
    EXPECT_EQ(posicion(e.app, p.Selec_maldicion()), estatus + 1);
    EXPECT_EQ(posicion(e.app, p.Selec_riqueza()), estatus + 2);
    EXPECT_EQ(posicion(e.app, p.Selec_objeto_encantado()), estatus + 3);
    EXPECT_EQ(posicion(e.app, p.Selec_idioma_poliglota()), estatus + 4);
    // The main window and the five dialogs. Every accessor has now been called a second time, so a
    // larger number would mean that one of them built its form again.
    EXPECT_EQ(e.app.forms().size(), 6u);
    EXPECT_EQ(&p.Selec_riqueza(), &e.riqueza);
}

TEST(EstatusFormas, ValoresDeDisenoDeLasTiradas) {
    Escena e;
    struct Caso {
        // The four roll dialogs are reached through their common base, so one loop checks the
        // shared layout and just the title varies. What the wealth dialog adds to it is checked
        // after the loop.
        Forma_tirada_habilidad* forma;
        const char* titulo;
    } casos[] = {
        {&e.estatus, "TIRADA DE ESTATUS ESPECIAL"},
        {&e.maldicion, "TIRADA PARA DETERMINAR TIPO DE MALDICIÓN"},
        {&e.riqueza, "TIRADA DE RIQUEZA ESPECIAL"},
        {&e.objeto, "TIRADA DE OBJETO ENCANTADO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        Forma_tirada_habilidad& f = *c.forma;
        EXPECT_EQ(f.Caption(), c.titulo);
        EXPECT_EQ(f.Label1.Caption(), "Tirada: ");
        // Two digits, either of which may be left blank and then shows as "_". A hundred does not
        // fit, which is why roll 100 is typed as "00".
        EXPECT_EQ(f.MaskEdit7.EditMask(), "99;0;_");
        EXPECT_EQ(f.MaskEdit7.MaxLength(), 2);
        EXPECT_EQ(f.BitBtn1.Caption(), "A&leatoria");
        EXPECT_FALSE(f.GroupBox2.Enabled());
        // Pages are limited to 56 characters a line, and that bounds their width on screen only
        // while all characters are equally wide.
        EXPECT_TRUE(f.ListBox1.FixedPitch());
        EXPECT_EQ(f.ListBox1.Font().name, "Courier New");
        EXPECT_EQ(f.BitBtn2.Caption(), "&Cancelar");
        EXPECT_EQ(f.BitBtn3.Caption(), "&Aceptar");
        EXPECT_TRUE(f.BitBtn3.Default());
        EXPECT_FALSE(f.BitBtn2.Default());
    }
    // This is the caption before the dialog has been opened. Opening it rewrites the label from
    // bonif_riqueza, as LaEtiquetaMuestraLaBonificacion shows.
    EXPECT_EQ(e.riqueza.Label2.Caption(), "+25");
    EXPECT_EQ(&e.riqueza.Label2.parent(), static_cast<ui::Container*>(&e.riqueza.GroupBox1));
}

TEST(EstatusFormas, ValoresDeDisenoDelPoliglota) {
    Escena e;
    TSelec_idioma_poliglota& d = e.poliglota;
    EXPECT_EQ(d.Caption(), "SELECCIONA IDIOMAS CONOCIDOS");
    EXPECT_EQ(d.GroupBox1.Caption(), "Selecciona idioma: ");
    EXPECT_EQ(d.GroupBox2.Caption(), "Idiomas conocidos: ");
    // The order is fixed and not alphabetical: "Lengua negra" stands before "Dunael" and "Orco"
    // before "Oestron". "Otro" closes the list and leads to a question for a name typed by hand.
    EXPECT_EQ(lista(d.ListBox1),
              (Textos{"Adunaico", "Apysaico", "Atiduk",   "Lengua negra", "Dunael",   "Haradaico",
                      "Khuzdul",  "Kuduk",    "Labba",    "Logathig",     "Nahaiduk", "Orco",
                      "Oestron",  "Pukael",   "Quenya",   "Rohírrico",    "Sindarin", "Silvano",
                      "Umítico",  "Varadja",  "Waildyth", "Otro"}));
    EXPECT_EQ(d.BitBtn1.Caption(), "&Seleccionar");
    // A design caption again: once the dialog opens, the label gives the real number left,
    // starting with "Faltan por seleccionar 3 idiomas".
    EXPECT_EQ(d.Label1.Caption(), "Faltan por seleccionar 1 idioma/s");
    EXPECT_TRUE(d.Label1.Bold());
    EXPECT_EQ(d.BitBtn2.Caption(), "&Cancelar");
    EXPECT_EQ(d.BitBtn3.Caption(), "&Aceptar");
    // Both are default buttons; "&Seleccionar" comes first, so Enter picks a language.
    EXPECT_TRUE(d.BitBtn1.Default());
    EXPECT_TRUE(d.BitBtn3.Default());
    const auto& c = d.controls();
    // The position among the controls decides between two default buttons, so reordering them
    // would make Enter accept the dialog. IntroSeleccionaElIdioma checks the effect.
    EXPECT_LT(std::find(c.begin(), c.end(), &d.BitBtn1), std::find(c.begin(), c.end(), &d.BitBtn3));
}

// ---------------------------------------------------------------------------------------------
// The tables
// ---------------------------------------------------------------------------------------------

TEST(TablasEstatus, BordesDeLasBandas) {
    struct Caso {
        int tirada;
        const char* nombre;
    };
    // Every band is entered with its first and last roll, so a limit moved by one changes a name;
    // 0 and 101 must fall outside. "Maldito: " and "Familia rica. " end in a blank because the
    // curse or the wealth is appended straight after them.
    const Caso estatus[] = {
        {0, ""},
        {1, "Maldito: "},
        {10, "Maldito: "},
        {11, "Familia muy pobre"},
        {20, "Familia muy pobre"},
        {21, "Pasado criminal"},
        {30, "Pasado criminal"},
        {31, "Familia de mercaderes o artesanos"},
        {40, "Familia de mercaderes o artesanos"},
        {41, "Multicultural y políglota"},
        {50, "Multicultural y políglota"},
        {51, "Profundo conocimiento de una especie animal"},
        {60, "Profundo conocimiento de una especie animal"},
        {61, "Profundo conocimiento de una raza"},
        {70, "Profundo conocimiento de una raza"},
        {71, "Familia de sangre real"},
        {80, "Familia de sangre real"},
        {81, "Contacto con individuos poderosos"},
        {90, "Contacto con individuos poderosos"},
        {91, "Familia rica. "},
        {96, "Familia rica. "},
        {97, "Familia encantada"},
        {100, "Familia encantada"},
        {101, ""},
    };
    for (const Caso& c : estatus) {
        SCOPED_TRACE(c.tirada);
        EXPECT_EQ(texto_estatus(c.tirada).nombre, c.nombre);
    }
    // The names are compared to the letter, final full stop included: some curses carry one and
    // others do not.
    const Caso maldicion[] = {
        {0, ""},
        {1, "No puedes rehusar una oferta de hospitalidad."},
        {20, "No puedes rehusar una oferta de hospitalidad."},
        {21, "No puedes trabar amistad con ningún animal."},
        {30, "No puedes trabar amistad con ningún animal."},
        {31, "No puedes ignorar llamadas de auxilio."},
        {40, "No puedes ignorar llamadas de auxilio."},
        {41, "No puedes rehusar un reto personal"},
        {60, "No puedes rehusar un reto personal"},
        {61, "Devuelves el triple de lo que te prestan"},
        {80, "Devuelves el triple de lo que te prestan"},
        {81, "No puedes atacar si no te atacan."},
        {100, "No puedes atacar si no te atacan."},
        {101, ""},
    };
    for (const Caso& c : maldicion) {
        SCOPED_TRACE(c.tirada);
        EXPECT_EQ(texto_maldicion(c.tirada).nombre, c.nombre);
    }
    // Rolls 66, 98, 99 and 100 are bands of a single roll and so appear once. The double blanks in
    // the first name belong to the text.
    const Caso objeto[] = {
        {0, ""},
        {1, "Un pan,  hierba  o  veneno  de  la  tabla  de  hierbas"},
        {10, "Un pan,  hierba  o  veneno  de  la  tabla  de  hierbas"},
        {11, "Un objeto mágico +5 a elección del jugador."},
        {20, "Un objeto mágico +5 a elección del jugador."},
        {21, "Un objeto mágico +10 a elección del jugador."},
        {30, "Un objeto mágico +10 a elección del jugador."},
        {31, "Un objeto no mágico +10 a elección del jugador."},
        {50, "Un objeto no mágico +10 a elección del jugador."},
        {51, "Un objeto mágico +10 o bien un sumador de hechizo +1"},
        {65, "Un objeto mágico +10 o bien un sumador de hechizo +1"},
        {66, "Un animal domesticado y leal."},
        {67, "Un objeto de hechizos diarios I."},
        {75, "Un objeto de hechizos diarios I."},
        {76, "Un objeto no mágico +15 a elección del jugador."},
        {80, "Un objeto no mágico +15 a elección del jugador."},
        {81, "Un objeto mágico +15 o bien un sumador de hechizo +2."},
        {85, "Un objeto mágico +15 o bien un sumador de hechizo +2."},
        {86, "Un objeto de hechizos diarios II."},
        {90, "Un objeto de hechizos diarios II."},
        {91, "Un objeto no mágico +20 o un multiplicador x2 o un sumador +3"},
        {95, "Un objeto no mágico +20 o un multiplicador x2 o un sumador +3"},
        {96, "Un objeto de hechizos diarios III."},
        {97, "Un objeto de hechizos diarios III."},
        {98, "Un objeto de hechizos diarios IV."},
        {99, "Un objeto de hechizos diarios V."},
        {100, "Una criatura leal inusual (por ejemplo: un monstruo)"},
        {101, ""},
    };
    for (const Caso& c : objeto) {
        SCOPED_TRACE(c.tirada);
        EXPECT_EQ(texto_objeto_encantado(c.tirada).nombre, c.nombre);
    }
    // Wealth has no page, just one text for each roll, so the result itself is compared instead of
    // a nombre. Roll 66 stands alone between the bands 61..65 and 67..70, and a search that
    // assumed steadily rising amounts of mo. would miss it.
    const Caso riqueza[] = {
        {0, ""},
        {1, "1 mo."},
        {2, "1 mo."},
        {3, "2 mo."},
        {5, "2 mo."},
        {6, "3 mo."},
        {10, "3 mo."},
        {11, "4 mo."},
        {15, "4 mo."},
        {16, "5 mo."},
        {20, "5 mo."},
        {21, "10 mo."},
        {25, "10 mo."},
        {26, "15 mo."},
        {30, "15 mo."},
        {31, "20 mo."},
        {40, "20 mo."},
        {41, "25 mo."},
        {50, "25 mo."},
        {51, "30 mo."},
        {60, "30 mo."},
        {61, "35 mo."},
        {65, "35 mo."},
        {66, "Diez gemas de 10 mo."},
        {67, "40 mo."},
        {70, "40 mo."},
        {71, "50 mo."},
        {75, "50 mo."},
        {76, "60 mo."},
        {80, "60 mo."},
        {81, "70 mo."},
        {85, "70 mo."},
        {86, "80 mo."},
        {90, "80 mo."},
        {91, "100 mo."},
        {93, "100 mo."},
        {94, "Seis gemas de 20 mo."},
        {95, "Seis gemas de 20 mo."},
        {96, "Quince gemas de 10 mo."},
        {97, "Quince gemas de 10 mo."},
        {98, "Rentas de 5 mo al mes."},
        {99, "Rentas de 5 mo al mes."},
        {100, "Rentas de 10 mo al mes."},
        {101, ""},
    };
    for (const Caso& c : riqueza) {
        SCOPED_TRACE(c.tirada);
        EXPECT_EQ(texto_riqueza(c.tirada), c.nombre);
    }
}

// Every page fits the list (lines of at most 56 characters), has text, and ends at its first
// blank line; a roll outside 1..100 has only blank lines.
TEST(TablasEstatus, PaginasCabenYTerminanEnSuPrimeraLineaEnBlanco) {
    // Takes any page as a vector, so the three tables, whose pages differ in length, go through
    // the same rules.
    const auto revisa = [](const Textos& lineas, int tirada) {
        SCOPED_TRACE(tirada);
        if (tirada < 1 || tirada > 100) {
            for (const std::string& l : lineas) EXPECT_EQ(l, "");
            return;
        }
        // A valid roll with a blank first line would otherwise pass as a page that ends at once.
        EXPECT_FALSE(lineas.front().empty());
        bool terminada = false;
        for (const std::string& l : lineas) {
            // The width is counted in characters; a byte count would charge accented letters twice
            // and could refuse a line that fits.
            EXPECT_LE(ancho(l), 56) << l;
            if (terminada) {
                EXPECT_EQ(l, "");
            }
            // Set after the check above, so the first blank line only marks the end and the lines
            // after it are the ones that must be blank.
            if (l.empty()) terminada = true;
        }
    };
    // Starts at 0 and ends at 101 to take the out-of-range branch of revisa on both sides of the
    // table.
    for (int t = 0; t <= 101; ++t) {
        revisa(todas(texto_estatus(t).lineas), t);
        revisa(todas(texto_maldicion(t).lineas), t);
        revisa(todas(texto_objeto_encantado(t).lineas), t);
    }
    // Written out in full, these two pages also fix the page lengths: eight lines for a status and
    // five for a curse.
    EXPECT_EQ(todas(texto_estatus(7).lineas),
              (Textos{"Tu familia está maldita.", "", "", "", "", "", "", ""}));
    EXPECT_EQ(
        todas(texto_maldicion(70).lineas),
        (Textos{"No puedes aceptar un prestamo sin devolver el  triple de", "su importe.", "", "", ""}));
}

// ---------------------------------------------------------------------------------------------
// Reading a roll
// ---------------------------------------------------------------------------------------------

// The list always shows the whole page, blank lines included; a text that stops being a number
// empties it and leaves nothing to accept.
TEST(Estatus, LaTiradaTecleadaMuestraLaPaginaEntera) {
    // A blank position is ignored wherever it stands, so "7_" and "_7" both read as 7, like "07".
    // Two zeros mean 100, while a single one is roll 0, which TiradaCeroNoSePuedeAceptar covers.
    Escena e;
    TSelec_estatus& d = e.estatus;
    struct Caso {
        const char* tecleo;
        int tirada;
    } casos[] = {{"07", 7}, {"7_", 7}, {"_7", 7}, {"45", 45}, {"93", 93}, {"00", 100}};
    for (const Caso& c : casos) {
        // The steps are queued here and played later inside run, when this loop is over. That is
        // why c is captured by value: a reference to the loop variable would dangle by then.
        e.user.typePattern(d.MaskEdit7, c.tecleo).check(d, [&, c] {
            SCOPED_TRACE(c.tecleo);
            EXPECT_EQ(lista(d.ListBox1), todas(texto_estatus(c.tirada).lineas));
            EXPECT_EQ(d.ListBox1.Items().Count(), 8);
            // The name and the roll are already set while typing, before "&Aceptar" is pressed.
            EXPECT_EQ(d.nombre_estatus.str(), texto_estatus(c.tirada).nombre);
            EXPECT_EQ(d.tirada_estatus, c.tirada);
        });
    }
    e.user.clear(d.MaskEdit7)
        .check(d,
               [&] {
                   // No items at all, unlike roll 0, which fills the list with eight blank lines.
                   EXPECT_TRUE(d.ListBox1.Items().empty());
                   EXPECT_EQ(d.nombre_estatus.str(), "");
                   EXPECT_EQ(d.tirada_estatus, 0);
               })
        .click(d.BitBtn3)
        .answerMessage(sin_tirada)
        .click(d.BitBtn2);
    // ShowModal does not return until the dialog closes, so the queued script has to end with a
    // step that closes it, here "&Cancelar".
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(e.mensajes(), Textos{sin_tirada});
}

TEST(Estatus, MaldicionYObjetoMuestranSusPaginasEnteras) {
    Escena e;
    // A second roll is typed over the first before accepting, to show that the answer follows the
    // latest text: 63 is checked on the way, but 100 is handed back.
    e.user.typePattern(e.maldicion.MaskEdit7, "63")
        .check(e.maldicion,
               [&] {
                   EXPECT_EQ(lista(e.maldicion.ListBox1), todas(texto_maldicion(63).lineas));
                   EXPECT_EQ(e.maldicion.ListBox1.Items().Count(), 5);
                   EXPECT_EQ(e.maldicion.nombre_maldicion.str(), "Devuelves el triple de lo que te prestan");
                   EXPECT_EQ(e.maldicion.tirada_maldicion, 63);
               })
        .typePattern(e.maldicion.MaskEdit7, "00")
        .check(e.maldicion, [&] { EXPECT_EQ(e.maldicion.tirada_maldicion, 100); })
        .click(e.maldicion.BitBtn3);
    e.user.run([&] { e.maldicion.ShowModal(); });
    EXPECT_EQ(e.maldicion.nombre_maldicion.str(), "No puedes atacar si no te atacan.");
    EXPECT_EQ(e.maldicion.tirada_maldicion, 100);

    // Roll 6 lies in the band 1..10 and 66 is a band of its own, so a name left over from the
    // first roll would be noticed at the end.
    e.user.typePattern(e.objeto.MaskEdit7, "_6")
        .check(e.objeto,
               [&] {
                   EXPECT_EQ(lista(e.objeto.ListBox1), todas(texto_objeto_encantado(6).lineas));
                   EXPECT_EQ(e.objeto.ListBox1.Items().Count(), 4);
               })
        .typePattern(e.objeto.MaskEdit7, "66")
        .click(e.objeto.BitBtn3);
    e.user.run([&] { e.objeto.ShowModal(); });
    EXPECT_EQ(e.objeto.nombre_objeto_encantado.str(), "Un animal domesticado y leal.");
    // Accepting a valid roll shows no message in either dialog.
    EXPECT_TRUE(e.mensajes().empty());
}

// A roll of "0" is a number outside the table: blank lines, no name, nothing to accept.
TEST(Estatus, TiradaCeroNoSePuedeAceptar) {
    Escena e;
    // With one digit the text is roll 0; "00" would be 100 and could be accepted.
    e.user.typePattern(e.estatus.MaskEdit7, "0_")
        .check(e.estatus,
               [&] {
                   EXPECT_EQ(lista(e.estatus.ListBox1), Textos(8, ""));
                   EXPECT_EQ(e.estatus.nombre_estatus.str(), "");
               })
        .click(e.estatus.BitBtn3)
        .answerMessage(sin_tirada)
        .click(e.estatus.BitBtn2);
    e.user.run([&] { e.estatus.ShowModal(); });

    // The bonus must not lift a zero into the table: 0 + 25 would read as roll 25 and give "10
    // mo.". The list must also be empty here, not hold a blank line as the status list does.
    e.riqueza.bonif_riqueza = 25;
    e.user.typePattern(e.riqueza.MaskEdit7, "_0")
        .check(e.riqueza, [&] { EXPECT_TRUE(e.riqueza.ListBox1.Items().empty()); })
        .click(e.riqueza.BitBtn3)
        .answerMessage(sin_tirada)
        .click(e.riqueza.BitBtn2);
    e.user.run([&] { e.riqueza.ShowModal(); });
    EXPECT_EQ(e.riqueza.riqueza.str(), "");
}

// "A&leatoria" draws 0..99 and writes two digits; "00" is roll 100.
TEST(Estatus, AleatoriaEscribeDosCifras) {
    Escena e;
    // Used up in order: 0, 6 and 57 by the status dialog, then 0 by the curse, 9 by wealth and 65
    // by the enchanted item. Another press anywhere in the test would shift all the draws after
    // it.
    e.azar.valores = {0, 6, 57, 0, 9, 65};
    e.user.click(e.estatus.BitBtn1)
        .check(e.estatus,
               [&] {
                   // The leading zero matters: the button fills the same edit that is typed into,
                   // and a lone "0" there would be roll 0, which is refused.
                   EXPECT_EQ(e.estatus.MaskEdit7.Text(), "00");
                   EXPECT_EQ(e.estatus.tirada_estatus, 100);
                   EXPECT_EQ(e.estatus.nombre_estatus.str(), "Familia encantada");
               })
        .click(e.estatus.BitBtn1)
        .check(e.estatus,
               [&] {
                   EXPECT_EQ(e.estatus.MaskEdit7.Text(), "06");
                   EXPECT_EQ(e.estatus.nombre_estatus.str(), "Maldito: ");
               })
        .click(e.estatus.BitBtn1)
        .click(e.estatus.BitBtn3);
    e.user.run([&] { e.estatus.ShowModal(); });
    // Three draws were made, and the last one is the one accepted.
    EXPECT_EQ(e.estatus.tirada_estatus, 57);
    EXPECT_EQ(e.estatus.nombre_estatus.str(), "Profundo conocimiento de una especie animal");

    e.user.click(e.maldicion.BitBtn1).click(e.maldicion.BitBtn3);
    e.user.run([&] { e.maldicion.ShowModal(); });
    EXPECT_EQ(e.maldicion.tirada_maldicion, 100);

    // Without a bonus, the draw 9 falls in the band 6..10. With 25 it would read as 34 and give
    // "20 mo.".
    e.riqueza.bonif_riqueza = 0;
    e.user.click(e.riqueza.BitBtn1)
        .check(e.riqueza, [&] { EXPECT_EQ(e.riqueza.MaskEdit7.Text(), "09"); })
        .click(e.riqueza.BitBtn3);
    e.user.run([&] { e.riqueza.ShowModal(); });
    EXPECT_EQ(e.riqueza.riqueza.str(), "3 mo.");

    e.user.click(e.objeto.BitBtn1).click(e.objeto.BitBtn3);
    e.user.run([&] { e.objeto.ShowModal(); });
    EXPECT_EQ(e.objeto.nombre_objeto_encantado.str(), "Un objeto mágico +10 o bien un sumador de hechizo +1");

    // One request for each press, with a limit of 100. It also shows that opening a dialog draws
    // nothing by itself.
    EXPECT_EQ(e.azar.pedidos, std::vector<int>(6, 100));
}

// "&Aceptar" with nothing typed, or with a roll typed and then erased, keeps each dialog open.
TEST(Estatus, SinTiradaNoSeAcepta) {
    Escena e;
    Forma_tirada_habilidad* dialogos[] = {&e.estatus, &e.maldicion, &e.riqueza, &e.objeto};
    for (Forma_tirada_habilidad* d : dialogos) {
        SCOPED_TRACE(d->Caption());
        // All four dialogs share one scripted user, so the messages of the previous round have to
        // go before this round's two are counted.
        e.user.clearRecords();
        // Roll 42 is valid in all four tables, so the second refusal can only come from erasing
        // it. A dialog that kept its last valid roll would close at that point.
        e.user.click(d->BitBtn3)
            .answerMessage(sin_tirada)
            .typePattern(d->MaskEdit7, "42")
            .clear(d->MaskEdit7)
            .click(d->BitBtn3)
            .answerMessage(sin_tirada)
            .check(*d, [&] { EXPECT_TRUE(d->Modal()); })
            .click(d->BitBtn2);
        // The script captures d by reference, so it has to run within this iteration, while d
        // still points to the dialog it was written for.
        e.user.run([&] { d->ShowModal(); });
        EXPECT_EQ(e.mensajes(), (Textos{sin_tirada, sin_tirada}));
    }
}

// "&Cancelar" after a roll hands nothing back and leaves the character as it was.
TEST(Estatus, CancelarNoCambiaNada) {
    Escena e;
    // A copy of the whole character, taken before any dialog opens and compared once at the end,
    // after all five have been cancelled.
    const Personaje antes = e.pj();
    // Stands for a language chosen at an earlier opening, which cancelling has to leave in place.
    e.poliglota.idiomas_poliglota[1] = "Sindarin";

    // Typing sets the name and the roll at once, so "&Cancelar" has to clear them again; otherwise
    // a caller would take 75 for an answer.
    e.user.typePattern(e.estatus.MaskEdit7, "75").click(e.estatus.BitBtn2);
    e.user.run([&] { e.estatus.ShowModal(); });
    EXPECT_EQ(e.estatus.nombre_estatus.str(), "");
    EXPECT_EQ(e.estatus.tirada_estatus, 0);

    e.user.typePattern(e.maldicion.MaskEdit7, "25").click(e.maldicion.BitBtn2);
    e.user.run([&] { e.maldicion.ShowModal(); });
    EXPECT_EQ(e.maldicion.nombre_maldicion.str(), "");
    EXPECT_EQ(e.maldicion.tirada_maldicion, 0);

    e.user.typePattern(e.riqueza.MaskEdit7, "50").click(e.riqueza.BitBtn2);
    e.user.run([&] { e.riqueza.ShowModal(); });
    EXPECT_EQ(e.riqueza.riqueza.str(), "");

    e.user.typePattern(e.objeto.MaskEdit7, "50").click(e.objeto.BitBtn2);
    e.user.run([&] { e.objeto.ShowModal(); });
    EXPECT_EQ(e.objeto.nombre_objeto_encantado.str(), "");

    // "Khuzdul" is added inside the dialog but must not reach idiomas_poliglota, which is written
    // on accepting.
    e.user.select(e.poliglota.ListBox1, e.idioma("Khuzdul"))
        .click(e.poliglota.BitBtn1)
        .click(e.poliglota.BitBtn2);
    e.user.run([&] { e.poliglota.ShowModal(); });
    // For this dialog the flag tells a caller about the cancellation. The stored languages cannot,
    // since they stay as they were, whereas the roll dialogs signal it with an empty name.
    EXPECT_TRUE(e.poliglota.cancelado_poliglota);
    EXPECT_EQ(e.elegidos(), (Textos{"Sindarin", "", ""}));

    EXPECT_TRUE(e.pj() == antes);
}

// The answer stays after the dialog closes; the next opening starts from an empty roll.
TEST(Estatus, CadaAperturaEmpiezaDeCero) {
    Escena e;
    // Roll 75 comes back after the dialog has closed, so a caller can read it at leisure, but has
    // to do so before the dialog is opened again.
    e.user.typePattern(e.estatus.MaskEdit7, "75").click(e.estatus.BitBtn3);
    e.user.run([&] { e.estatus.ShowModal(); });
    EXPECT_EQ(e.estatus.nombre_estatus.str(), "Familia de sangre real");
    EXPECT_EQ(e.estatus.tirada_estatus, 75);

    e.user
        .check(e.estatus,
               [&] {
                   // The first check runs on the newly opened dialog, before anything is typed.
                   // Text, page, name and roll must all be cleared together: an old name beside an
                   // empty edit could be accepted without a roll.
                   EXPECT_EQ(e.estatus.MaskEdit7.Text(), "");
                   EXPECT_TRUE(e.estatus.ListBox1.Items().empty());
                   EXPECT_EQ(e.estatus.nombre_estatus.str(), "");
                   EXPECT_EQ(e.estatus.tirada_estatus, 0);
                   // The focus returns to the edit although "&Aceptar" was the last control used.
                   EXPECT_EQ(e.estatus.ActiveControl(), &e.estatus.MaskEdit7);
               })
        .click(e.estatus.BitBtn2);
    e.user.run([&] { e.estatus.ShowModal(); });

    e.user.typePattern(e.riqueza.MaskEdit7, "44").click(e.riqueza.BitBtn3);
    e.user.run([&] { e.riqueza.ShowModal(); });
    EXPECT_EQ(e.riqueza.riqueza.str(), "25 mo.");
    // The wealth dialog was last closed with an accepted roll as well, so its own answer has to be
    // cleared in the same way.
    e.user
        .check(e.riqueza,
               [&] {
                   EXPECT_EQ(e.riqueza.riqueza.str(), "");
                   EXPECT_EQ(e.riqueza.MaskEdit7.Text(), "");
                   EXPECT_TRUE(e.riqueza.ListBox1.Items().empty());
                   EXPECT_EQ(e.riqueza.ActiveControl(), &e.riqueza.MaskEdit7);
               })
        .click(e.riqueza.BitBtn2);
    e.user.run([&] { e.riqueza.ShowModal(); });
}

// ---------------------------------------------------------------------------------------------
// Wealth
// ---------------------------------------------------------------------------------------------

// A bonus is added to rolls below 98 and never lifts them past 97; 98..100 stay as rolled.
TEST(Riqueza, LaBonificacionNoLlegaALasRentas) {
    // With 25, a typed 70 reads as 95, six gems, and 72 reads as 97, the highest roll a bonus can
    // reach. 73 would make 98 and is held at 97, since otherwise the bonus would buy an income. A
    // typed 98 is not raised and keeps its "Rentas de 5 mo al mes.". With 20, 80 would make 100
    // and is held at 97 too.
    struct Caso {
        int bonif;
        const char* tecleo;
        const char* riqueza;
    } casos[] = {
        {0, "70", "40 mo."},
        {0, "97", "Quince gemas de 10 mo."},
        {25, "01", "15 mo."},
        {25, "70", "Seis gemas de 20 mo."},
        {25, "72", "Quince gemas de 10 mo."},
        {25, "73", "Quince gemas de 10 mo."},
        {25, "97", "Quince gemas de 10 mo."},
        {25, "98", "Rentas de 5 mo al mes."},
        {25, "00", "Rentas de 10 mo al mes."},
        {20, "80", "Quince gemas de 10 mo."},
        {20, "99", "Rentas de 5 mo al mes."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.bonif) + " " + c.tecleo);
        // A new scene for each case, so no bonus, text or answer is carried over from the one
        // before.
        Escena e;
        // The bonus belongs to the caller and is set before the dialog opens; the roll typed later
        // is read with it.
        e.riqueza.bonif_riqueza = static_cast<std::uint8_t>(c.bonif);
        // The list shows a single line, with the bonus already counted in, and the same text is
        // handed back on accepting.
        e.user.typePattern(e.riqueza.MaskEdit7, c.tecleo)
            .check(e.riqueza, [&] { EXPECT_EQ(lista(e.riqueza.ListBox1), Textos{c.riqueza}); })
            .click(e.riqueza.BitBtn3);
        e.user.run([&] { e.riqueza.ShowModal(); });
        EXPECT_EQ(e.riqueza.riqueza.str(), c.riqueza);
    }
}

TEST(Riqueza, LaEtiquetaMuestraLaBonificacion) {
    Escena e;
    // Opens the dialog with a bonus and reads the label while it is on screen, because the caption
    // and visibility are brought up to date on opening. The locals captured by reference are still
    // alive then, as run finishes before the lambda returns.
    const auto etiqueta = [&](int bonif) {
        e.riqueza.bonif_riqueza = static_cast<std::uint8_t>(bonif);
        std::string texto;
        bool visible = false;
        e.user
            .check(e.riqueza,
                   [&] {
                       texto = e.riqueza.Label2.Caption();
                       visible = e.riqueza.Label2.Visible();
                   })
            .click(e.riqueza.BitBtn2);
        e.user.run([&] { e.riqueza.ShowModal(); });
        return std::make_pair(texto, visible);
    };
    // The order 25, 0, 20 has a purpose: after a zero has hidden the label, the next opening with
    // a bonus must show it again. With zero only the visibility counts, not the caption.
    EXPECT_EQ(etiqueta(25), std::make_pair(std::string("+25"), true));
    EXPECT_FALSE(etiqueta(0).second);
    EXPECT_EQ(etiqueta(20), std::make_pair(std::string("+20"), true));
}

// ---------------------------------------------------------------------------------------------
// The status and what it asks for in turn
// ---------------------------------------------------------------------------------------------

TEST(EstatusCadena, FamiliaMalditaAnadeLaMaldicion) {
    Escena e;
    // Accepting a cursed status opens the curse dialog on top of it. The script never returns to
    // the status dialog, so accepting the curse has to close both.
    e.user.typePattern(e.estatus.MaskEdit7, "05")
        .click(e.estatus.BitBtn3)
        .check(e.maldicion, [&] { EXPECT_EQ(e.app.topModal(), &e.maldicion); })
        .typePattern(e.maldicion.MaskEdit7, "63")
        .click(e.maldicion.BitBtn3);
    e.user.run([&] { e.estatus.ShowModal(); });
    // The name joins "Maldito: " and the name of the curse, while tirada_estatus keeps the status
    // roll, 5, and not the 63 of the curse.
    EXPECT_EQ(e.estatus.nombre_estatus.str(), "Maldito: Devuelves el triple de lo que te prestan");
    EXPECT_EQ(e.estatus.tirada_estatus, 5);
    EXPECT_FALSE(e.estatus.Visible());
}

// A curse left without a roll keeps the status roll open, its name without a curse.
TEST(EstatusCadena, MaldicionCanceladaDejaElEstatusAbierto) {
    Escena e;
    // Roll 10 is the last cursed one. The curse dialog refuses to close without a roll, then gets
    // a 35 that is cancelled, and nothing of that curse may show in the status name.
    e.user.typePattern(e.estatus.MaskEdit7, "10")
        .click(e.estatus.BitBtn3)
        .click(e.maldicion.BitBtn3)
        .answerMessage(sin_tirada)
        .typePattern(e.maldicion.MaskEdit7, "35")
        .click(e.maldicion.BitBtn2)
        .check(e.estatus,
               [&] {
                   EXPECT_EQ(e.estatus.nombre_estatus.str(), "Maldito: ");
                   EXPECT_EQ(e.estatus.tirada_estatus, 10);
               })
        // Accepted again, the curse is rolled again and appended once.
        .click(e.estatus.BitBtn3)
        .typePattern(e.maldicion.MaskEdit7, "00")
        .click(e.maldicion.BitBtn3);
    e.user.run([&] { e.estatus.ShowModal(); });
    // Had the cancelled attempt been kept, the curse of roll 35 would stand here between "Maldito:
    // " and this one.
    EXPECT_EQ(e.estatus.nombre_estatus.str(), "Maldito: No puedes atacar si no te atacan.");
    EXPECT_EQ(e.estatus.tirada_estatus, 10);
}

TEST(EstatusCadena, FamiliaRicaTiraRiquezaConVeinte) {
    // With the bonus of 20, a typed 80 makes 100 and is held at 97, 99 stays as rolled, and 01
    // reads as 21, "10 mo.".
    struct Caso {
        const char* tecleo;
        const char* nombre;
    } casos[] = {
        {"80", "Familia rica. Quince gemas de 10 mo."},
        {"99", "Familia rica. Rentas de 5 mo al mes."},
        {"01", "Familia rica. 10 mo."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleo);
        Escena e;
        e.riqueza.bonif_riqueza = 25; // what a second wealth option left
        e.user.typePattern(e.estatus.MaskEdit7, "93")
            .click(e.estatus.BitBtn3)
            .check(e.riqueza,
                   [&] {
                       // The status dialog sets the bonus before it opens the wealth dialog. If
                       // the old 25 stayed, a typed 01 would read as 26 and give "15 mo.".
                       EXPECT_EQ(e.riqueza.bonif_riqueza, 20);
                       EXPECT_EQ(e.riqueza.Label2.Caption(), "+20");
                       EXPECT_TRUE(e.riqueza.Label2.Visible());
                   })
            .typePattern(e.riqueza.MaskEdit7, c.tecleo)
            .click(e.riqueza.BitBtn3);
        e.user.run([&] { e.estatus.ShowModal(); });
        EXPECT_EQ(e.estatus.nombre_estatus.str(), c.nombre);
        EXPECT_EQ(e.estatus.tirada_estatus, 93);
    }
}

TEST(EstatusCadena, RiquezaCanceladaDejaElEstatusAbierto) {
    Escena e;
    // Roll 96 is the last of the rich band. The wealth typed and cancelled leaves the status name
    // at its open beginning, ready for another attempt.
    e.user.typePattern(e.estatus.MaskEdit7, "96")
        .click(e.estatus.BitBtn3)
        .typePattern(e.riqueza.MaskEdit7, "50")
        .click(e.riqueza.BitBtn2)
        .check(e.estatus, [&] { EXPECT_EQ(e.estatus.nombre_estatus.str(), "Familia rica. "); })
        .click(e.estatus.BitBtn2);
    e.user.run([&] { e.estatus.ShowModal(); });
    // The half-built "Familia rica. " was still in the name when the status dialog was cancelled,
    // and it has to go as well.
    EXPECT_EQ(e.estatus.nombre_estatus.str(), "");
    EXPECT_EQ(e.estatus.tirada_estatus, 0);
}

TEST(EstatusCadena, PoliglotaEligeSusIdiomas) {
    Escena e;
    // A copy, not a reference, so that the last comparison has the original languages to compare
    // with.
    const auto idiomas_antes = e.pj().idiomas;
    // One language is taken with the button and one with a double click, which must do the same.
    // One of the three is still missing, so "&Aceptar" asks, and "Yes" then closes both dialogs.
    e.user.typePattern(e.estatus.MaskEdit7, "45")
        .click(e.estatus.BitBtn3)
        .select(e.poliglota.ListBox1, e.idioma("Sindarin"))
        .click(e.poliglota.BitBtn1)
        .doubleClick(e.poliglota.ListBox1, e.idioma("Khuzdul"))
        .click(e.poliglota.BitBtn3)
        .answerYes(perderlos);
    e.user.run([&] { e.estatus.ShowModal(); });
    EXPECT_EQ(e.estatus.nombre_estatus.str(), "Multicultural y políglota");
    EXPECT_EQ(e.estatus.tirada_estatus, 45);
    // Stored in the order of choosing, with the unused entry empty.
    EXPECT_EQ(e.elegidos(), (Textos{"Sindarin", "Khuzdul", ""}));
    // The languages join the known ones only when the background step is left.
    EXPECT_TRUE(e.pj().idiomas == idiomas_antes);
}

TEST(EstatusCadena, PoliglotaCanceladoDejaElEstatusAbierto) {
    Escena e;
    // Cancelling the languages returns to the status dialog with its roll and name intact, so
    // "&Aceptar" works again without retyping and opens the languages a second time.
    e.user.typePattern(e.estatus.MaskEdit7, "50")
        .click(e.estatus.BitBtn3)
        .click(e.poliglota.BitBtn2)
        .check(e.estatus,
               [&] {
                   EXPECT_EQ(e.estatus.nombre_estatus.str(), "Multicultural y políglota");
                   EXPECT_EQ(e.estatus.tirada_estatus, 50);
               })
        .click(e.estatus.BitBtn3)
        .select(e.poliglota.ListBox1, e.idioma("Orco"))
        .click(e.poliglota.BitBtn1)
        .click(e.poliglota.BitBtn3)
        .answerYes(perderlos);
    e.user.run([&] { e.estatus.ShowModal(); });
    EXPECT_EQ(e.estatus.tirada_estatus, 50);
    EXPECT_EQ(e.elegidos(), (Textos{"Orco", "", ""}));
}

// A status above the polyglot one drops the languages a polyglot roll chose; a lower one, which
// the background dialog never keeps over it, leaves them.
TEST(EstatusCadena, EstatusSuperiorBorraLosIdiomasDelPoliglota) {
    // In terms of the status table, 11 and 40 are statuses 2 and 4, below the polyglot's 5, while
    // 51, 90, 97 and 100 are 6, 9 and 11. The rich rolls 91..96 are missing because they need a
    // wealth roll first; they follow after the loop.
    struct Caso {
        const char* tecleo;
        bool borra;
    } casos[] = {{"11", false}, {"40", false}, {"51", true}, {"90", true}, {"97", true}, {"00", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleo);
        Escena e;
        // Written straight into the form, as if an earlier polyglot roll had been accepted.
        e.poliglota.idiomas_poliglota[1] = "Sindarin";
        e.poliglota.idiomas_poliglota[2] = "Orco";
        e.user.typePattern(e.estatus.MaskEdit7, c.tecleo).click(e.estatus.BitBtn3);
        e.user.run([&] { e.estatus.ShowModal(); });
        EXPECT_EQ(e.elegidos(), (c.borra ? Textos{"", "", ""} : Textos{"Sindarin", "Orco", ""}));
    }
    // A rich family, accepted after its wealth roll, drops them too; a cursed one does not.
    Escena e;
    e.poliglota.idiomas_poliglota[1] = "Sindarin";
    // Both dialogs get roll 3. A cursed status is number 1, below the polyglot's, so the language
    // stays even though the whole chain was accepted.
    e.user.typePattern(e.estatus.MaskEdit7, "03")
        .click(e.estatus.BitBtn3)
        .typePattern(e.maldicion.MaskEdit7, "03")
        .click(e.maldicion.BitBtn3);
    e.user.run([&] { e.estatus.ShowModal(); });
    EXPECT_EQ(e.elegidos(), (Textos{"Sindarin", "", ""}));
    // The same scene goes on, with "Sindarin" still stored from the step above. The wealth roll
    // reads as 3 + 20 = 23, which gives "10 mo.".
    e.user.typePattern(e.estatus.MaskEdit7, "91")
        .click(e.estatus.BitBtn3)
        .typePattern(e.riqueza.MaskEdit7, "03")
        .click(e.riqueza.BitBtn3);
    e.user.run([&] { e.estatus.ShowModal(); });
    EXPECT_EQ(e.estatus.nombre_estatus.str(), "Familia rica. 10 mo.");
    EXPECT_EQ(e.elegidos(), (Textos{"", "", ""}));
}

// ---------------------------------------------------------------------------------------------
// The polyglot's languages
// ---------------------------------------------------------------------------------------------

TEST(Poliglota, EligeTresIdiomasQueNoConoce) {
    Escena e;
    TSelec_idioma_poliglota& d = e.poliglota;
    // "Quenya" is refused because the character knows it, and "Sindarin" the second time because
    // it has just been chosen: the selection stays on it after the first click. "sindarin" in
    // lower case counts as another language. A cancelled question uses up no choice, so one is
    // still left for the double click.
    e.user
        .check(d,
               [&] {
                   // The dialog opens with the character's languages, closed up over the free
                   // entry between them.
                   EXPECT_EQ(lista(d.ListBox2), (Textos{"Oestron", "Quenya"}));
                   EXPECT_EQ(d.Label1.Caption(), "Faltan por seleccionar 3 idiomas");
                   EXPECT_EQ(d.idiomas_poliglota_restantes, 3);
                   EXPECT_FALSE(d.cancelado_poliglota);
               })
        // Nothing selected: nothing happens.
        .click(d.BitBtn1)
        .select(d.ListBox1, e.idioma("Quenya"))
        .click(d.BitBtn1)
        .answerMessage(ya_seleccionado)
        .select(d.ListBox1, e.idioma("Sindarin"))
        .click(d.BitBtn1)
        .check(d, [&] { EXPECT_EQ(d.Label1.Caption(), "Faltan por seleccionar 2 idiomas"); })
        .click(d.BitBtn1)
        .answerMessage(ya_seleccionado)
        // "Otro" asks again on an empty OK; the text is compared exactly.
        .select(d.ListBox1, e.idioma("Otro"))
        .click(d.BitBtn1)
        .answerInput("", "idioma")
        .answerInput("sindarin", "idioma")
        .check(d, [&] { EXPECT_EQ(d.Label1.Caption(), "Falta por seleccionar 1 idioma"); })
        .click(d.BitBtn1)
        .cancelInput("idioma")
        .check(d, [&] { EXPECT_EQ(d.idiomas_poliglota_restantes, 1); })
        .doubleClick(d.ListBox1, e.idioma("Khuzdul"))
        .check(d,
               [&] {
                   // The singular is used for exactly one language; zero takes the plural again.
                   EXPECT_EQ(d.Label1.Caption(), "Faltan por seleccionar 0 idiomas");
                   // The known languages come first and the chosen ones follow in the order of
                   // choosing.
                   EXPECT_EQ(lista(d.ListBox2),
                             (Textos{"Oestron", "Quenya", "Sindarin", "sindarin", "Khuzdul"}));
               })
        .select(d.ListBox1, e.idioma("Orco"))
        .click(d.BitBtn1)
        .answerMessage(no_mas_idiomas)
        // All three chosen: no question.
        .click(d.BitBtn3);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(e.mensajes(), (Textos{ya_seleccionado, ya_seleccionado, no_mas_idiomas}));
    const auto consultas = e.user.boxes(BoxKind::InputQuery);
    // Three questions: the empty answer, its repetition answered with "sindarin", and the one
    // cancelled.
    ASSERT_EQ(consultas.size(), 3u);
    for (const auto& q : consultas) {
        EXPECT_EQ(q.caption, "Introduce idioma");
        // Each question starts empty, so the name given before is not offered again.
        EXPECT_EQ(q.initialText, "");
    }
    EXPECT_TRUE(e.user.boxes(BoxKind::Confirm).empty());
    EXPECT_FALSE(d.cancelado_poliglota);
    EXPECT_EQ(e.elegidos(), (Textos{"Sindarin", "sindarin", "Khuzdul"}));
}

// With languages left, "&Aceptar" asks first; "No" keeps the dialog, "Yes" stores those chosen.
TEST(Poliglota, AceptarConIdiomasPorElegirPregunta) {
    Escena e;
    TSelec_idioma_poliglota& d = e.poliglota;
    // An accept that wrote just the chosen languages would leave this third entry behind. All
    // three are rewritten, so it must end up empty.
    d.idiomas_poliglota[3] = "Labba"; // from an earlier opening
    // Has 38 characters, and an entry holds 30, so "Lengua de los hombres del nort" is what gets
    // stored.
    const std::string largo = "Lengua de los hombres del norte lejano";
    // One language is missing, so "&Aceptar" asks both times. After "No" the dialog stays open
    // with its two choices kept, since nothing is selected again before the second attempt.
    e.user.select(d.ListBox1, e.idioma("Otro"))
        .click(d.BitBtn1)
        .answerInput(largo)
        .select(d.ListBox1, e.idioma("Pukael"))
        .click(d.BitBtn1)
        .click(d.BitBtn3)
        .answerNo(perderlos)
        .check(d, [&] { EXPECT_TRUE(d.Modal()); })
        .click(d.BitBtn3)
        .answerYes(perderlos);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(e.elegidos(), (Textos{corta(largo, 30), "Pukael", ""}));
}

// Enter takes the first default button, "&Seleccionar".
TEST(Poliglota, IntroSeleccionaElIdioma) {
    Escena e;
    TSelec_idioma_poliglota& d = e.poliglota;
    // Enter goes to the form, not to a button. The language must be added and the dialog stay
    // open; had "&Aceptar" taken the key, the question about the missing languages would have
    // appeared instead.
    e.user.select(d.ListBox1, e.idioma("Varadja"))
        .enter(d)
        .check(d,
               [&] {
                   EXPECT_EQ(lista(d.ListBox2), (Textos{"Oestron", "Quenya", "Varadja"}));
               })
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
}

} // namespace
