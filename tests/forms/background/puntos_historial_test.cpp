// The background-points dialog: forward and backward entries, the thirteen options with their
// costs and effects, the notes written on "&Siguiente", and "&Atras". The option dialogs are
// answered by a scripted stand-in, so each option's handling is seen on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/reglas_crc.h"
#include "core/tablas.h"
#include "forms/background/TPuntos_de_historial.h"
#include "forms/background/TSelec_crc_aumentar.h"
#include "forms/background/TSelec_estatus.h"
#include "forms/background/TSelec_habilidad_armas.h"
#include "forms/background/TSelec_habilidad_especial.h"
#include "forms/background/TSelec_habilidad_magia.h"
#include "forms/background/TSelec_idioma_historial.h"
#include "forms/background/TSelec_idioma_poliglota.h"
#include "forms/background/TSelec_objeto_encantado.h"
#include "forms/background/TSelec_rango_5.h"
#include "forms/background/TSelec_riqueza.h"
#include "forms/background/Tselec_habilidad_secundaria_hoja.h"
#include "forms/escena.h"
#include "forms/main/programa.h"
#include "ui/items.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

// The tests compare the text of each box whole, so these three constants have to match the
// dialog's wording letter for letter, including the inverted question mark and the missing
// accents.
const std::string sin_puntos = "No tiene mas puntos de historial.";
const std::string estatus_anterior = "Te quedas con el estatus anterior.";
const std::string pregunta = "Quedan puntos de historial, ¿quiere perderlos?";

// The values are positions in RadioGroup1, in the order the design-values test lists its items.
// Two loops run from 0 to magia, so the numbering must stay consecutive with magia last. Inside
// Historial, members such as riqueza, estatus and especial hide the enumerators of the same name:
// e.d.riqueza is an answer, while plain riqueza is 10.
enum Opcion : int {
    secundaria = 0,
    principal = 1,
    sumador = 2,
    idioma = 3,
    crc_2 = 4,
    crc_1 = 5,
    rango_5 = 6,
    especial = 7,
    objeto = 8,
    estatus = 9,
    riqueza = 10,
    armas = 11,
    magia = 12,
};

// The dialog with its option dialogs answered by the test. Each answer is what the dialog hands
// back; what the dialog is handed is recorded.
struct Historial : TPuntos_de_historial {
    using TPuntos_de_historial::TPuntos_de_historial;
    // Set by the constructor of Escena. The language and special-ability overrides write to the
    // character through it, so it has to be set before the dialog is shown.
    Programa* programa = nullptr;

    // Index into the character's lista_habilidades, counting from 0. The starting value -1 means
    // that nothing was picked, and the option then costs no point.
    int habilidad_hoja = -1;
    std::vector<int> modos;
    // The language dialog stores its language in the first free entry, when there is one.
    std::string idioma_elegido;
    // Characteristic numbers, with 0 for an unused place: {6, 0, 0} yields "+2 a Fuerza", {2, 4,
    // 6} yields "+1 a Agilidad, Memoria y Fuerza". Left all zero it counts as a dialog closed
    // without a choice.
    Arreglo<std::uint8_t, 1, 3> crc_elegidas{};
    std::vector<int> aumentos;
    Rango_5 rango;
    // A result with an empty first text, the ventaja, means no purchase. An empty second text
    // means an ability without a drawback, which is noted on one line instead of two.
    Especial especial;
    // The special-ability dialog fills a slot of its own.
    Habilidad_especial hueco{};
    std::string objeto;
    // A queue, unlike the other answers, because the status tests need a different roll at each
    // opening. Each opening takes the front entry, and an empty queue answers as a cancelled
    // dialog.
    std::deque<Estatus> estatus;
    std::string riqueza;
    // The bonus passed at each opening, cancelled ones included. It is not cleared between two
    // showings of the same dialog, so expectations after a second showing include the values of
    // the first.
    std::vector<int> bonos_riqueza;
    std::string armas, magia;
    Idiomas_poliglota poliglota;
    // Counts every option dialog opened, whether or not it gave a result. That lets a test tell an
    // option refused beforehand from one whose dialog was opened and came back empty.
    int abiertos = 0;

    // The same picker serves two options, and modo tells them apart: the secondary option passes 2
    // and the principal one passes 1, as the skill-bonus test checks.
    int abre_selec_habilidad_secundaria_hoja(int modo) override {
        ++abiertos;
        modos.push_back(modo);
        return habilidad_hoja;
    }
    // Returns true even when the loop finds no empty entry and stores nothing. The caller
    // therefore can't rely on the result alone to know that a language was added, and the test
    // with a full language list depends on exactly that.
    bool abre_selec_idioma_historial() override {
        ++abiertos;
        if (idioma_elegido.empty()) return false;
        auto& idiomas = programa->pj().idiomas;
        for (auto& i : idiomas)
            if (i.empty()) {
                i = idioma_elegido;
                break;
            }
        return true;
    }
    Arreglo<std::uint8_t, 1, 3> abre_selec_crc_aumentar(int aumento) override {
        ++abiertos;
        aumentos.push_back(aumento);
        return crc_elegidas;
    }
    Rango_5 abre_selec_rango_5() override {
        ++abiertos;
        return rango;
    }
    // A slot is filled only when there is an ability to return, and the first one with codigo 0 is
    // taken. As hueco starts with codigo 0, a test that leaves it alone can buy any number of
    // abilities without using up slots; setting it to {7, 0} makes the first purchase occupy slot
    // 1.
    Especial abre_selec_habilidad_especial() override {
        ++abiertos;
        if (!especial.ventaja.empty())
            for (auto& h : programa->pj().habilidades_especiales)
                if (h.codigo == 0) {
                    h = hueco;
                    break;
                }
        return especial;
    }
    std::string abre_selec_objeto_encantado() override {
        ++abiertos;
        return objeto;
    }
    Estatus abre_selec_estatus() override {
        ++abiertos;
        if (estatus.empty()) return {};
        Estatus e = estatus.front();
        estatus.pop_front();
        return e;
    }
    std::string abre_selec_riqueza(std::uint8_t bonif) override {
        ++abiertos;
        // The std::uint8_t is widened to int here, so the expected lists can be written with plain
        // numbers such as {0, 25}.
        bonos_riqueza.push_back(bonif);
        return riqueza;
    }
    std::string abre_selec_habilidad_armas() override {
        ++abiertos;
        return armas;
    }
    std::string abre_selec_habilidad_magia() override {
        ++abiertos;
        return magia;
    }
    // Returns a reference to the test's own array. What the dialog clears or reads is then the
    // same data the test fills in and checks. It opens nothing, so abiertos is not raised.
    Idiomas_poliglota& idiomas_poliglota() override { return poliglota; }
};

// clase serves both as the id and as the index into tabla_habilidades, so it has to be a valid
// position in that table.
THabilidad nodo(int clase, std::uint8_t tipo_arma = 0) {
    THabilidad h;
    h.id = static_cast<std::int16_t>(clase);
    h.nombre = tabla_habilidades[clase].nombre;
    h.tipo_arma = tipo_arma;
    return h;
}

// A character of the race given: a principal skill, a secondary one, a weapon skill and
// "Desarrollo corporal"; two languages; every characteristic at 50.
void personaje_de_prueba(Programa& programa, int raza) {
    Personaje& p = programa.pj();
    p.raza = static_cast<std::int16_t>(raza);
    // The order matters, since tests address the skills by position: 0 is Trepar, 1 is Comercio, 2
    // is Arco and 3 is "Desarrollo corporal". Comercio is the only secondary one, so it stands
    // alone in the secondary picker.
    p.lista_habilidades = {nodo(17), nodo(60), nodo(95, 4), nodo(hab_desarrollo_corporal)};
    // Entries 1 and 2 are taken, which makes entry 3 the first free one. The language expectations
    // count from there.
    p.idiomas[1] = "Oestron";
    p.idiomas[2] = "Adunaico";
    // Characteristics count from 1 to 10. The race bonus 5 and the special bonus 10 add up to the
    // 15 in bonif_total, so a test can check that a recomputed total is still the normal bonus
    // plus 15.
    for (int i = 1; i <= 10; ++i) {
        auto& c = p.caracteristicas;
        c.temporal[i] = c.potencial[i] = 50;
        c.bonif_raza[i] = 5;
        c.bonif_especial[i] = 10;
        c.bonif_normal[i] = static_cast<std::int16_t>(bonificacion_crc(50, programa.juego().opciones));
        c.bonif_total[i] = static_cast<std::int16_t>(c.bonif_normal[i] + 15);
    }
}

// A fresh program with the test character and the dialog with answered option dialogs.
struct Escena : prueba::EscenaPrograma {
    // The program comes from the base class and is therefore built before this member and
    // destroyed after it, which the dialog needs because it is constructed from the program.
    Historial d{programa};

    // The race decides how many points a forward entry grants: six for the default Hombre_comun,
    // three for Elfo_alto and two for Elfo_claro.
    explicit Escena(int raza = Hombre_comun) {
        d.programa = &programa;
        personaje_de_prueba(programa, raza);
    }
    Personaje& pj() { return programa.pj(); }

    // Queues a purchase of option `o`.
    Escena& compra(int o) {
        // Only queues the two steps; nothing happens until muestra runs the script. The selection
        // stays on the radio group afterwards, so the last option bought is still the selected one
        // when the dialog is left.
        user.select(d.RadioGroup1, o).click(d.BitBtn4);
        return *this;
    }
    // The function runs when the script reaches it, between the steps around it. Besides checking,
    // tests use it to change an answer halfway: an assignment made directly would take effect
    // before the first click and be seen by every purchase.
    Escena& mira(std::function<void()> fn) {
        user.check(d, std::move(fn));
        return *this;
    }
    // Shows the dialog with the direction given; the script queued so far must leave it.
    void muestra(bool adelante) {
        // The direction is read when the dialog is shown, so it is set before ShowModal. The call
        // is modal, which is why the script needs a last step that closes the dialog: "&Atras", or
        // "&Siguiente" with its question answered if points are left.
        d.historial_adelante = adelante;
        user.run([&] { d.ShowModal(); });
    }
    std::vector<std::string> lineas() const { return d.ListBox1.Items().texts(); }
    // Copies every note, the empty ones too, so a comparison also shows that nothing was written
    // after the expected lines.
    std::vector<std::string> notas() {
        std::vector<std::string> v;
        for (const auto& n : pj().notas_historial) v.push_back(n);
        return v;
    }
    std::vector<std::string> mensajes() const { return user.boxTexts(BoxKind::Message); }
};

// Pads the expected lines with empty strings up to the twelve notes a character has. notas_con({})
// is therefore a character with no notes at all.
std::vector<std::string> notas_con(std::vector<std::string> primeras) {
    primeras.resize(12);
    return primeras;
}

std::string quedan(int n) {
    return "Quedan " + std::to_string(n) + " puntos de historial";
}

// ---------------------------------------------------------------------------------------------
// Design values
// ---------------------------------------------------------------------------------------------

TEST(TPuntos_de_historial, ValoresDeDiseno) {
    ui::Application app;
    ScriptedUser user{app};
    Programa programa{app};
    // This is the program's own form, looked at without showing it. That is why the label reads 5
    // further down: it is the design text, which a forward entry replaces with the points of the
    // race, for example 6 for Hombre_comun.
    TPuntos_de_historial& d = programa.Puntos_de_historial();
    EXPECT_EQ(d.Caption(), "HISTORIAL");
    EXPECT_EQ(d.RadioGroup1.Caption(), "Selecciona una opción:");
    EXPECT_EQ(d.RadioGroup1.Items().texts(),
              (std::vector<std::string>{
                  "+15 a una habilidad secundaria", "+10 a una habilidad principal",
                  "Un sumador de hechizos de +1", "Un idioma hablado y escrito con rango de habilidad 10",
                  "Aumentar en 2 puntos una característica", "Aumentar en 1 punto tres características",
                  "Rango de habilidad 5 en una habilidad secundaria", "Habilidades especiales",
                  "Objetos especiales", "Estatus especial", "Riqueza especial",
                  "Habilidad en sección de armas", "Habilidad en sección de magia"}));
    EXPECT_EQ(d.RadioGroup1.ItemIndex(), 0);
    EXPECT_EQ(d.BitBtn4.Caption(), "S&eleccionar");
    EXPECT_EQ(d.Label1.Caption(), "Quedan 5 puntos de historial");
    EXPECT_TRUE(d.Label1.Font().bold);
    EXPECT_EQ(d.GroupBox1.Caption(), "Opciones seleccionadas: ");
    EXPECT_EQ(&d.ListBox1.parent(), &d.GroupBox1);
    EXPECT_EQ(d.ListBox1.Items().Count(), 0);
    EXPECT_EQ(d.BitBtn2.Caption(), "&Atras");
    EXPECT_EQ(d.BitBtn3.Caption(), "&Siguiente");
    EXPECT_TRUE(d.BitBtn4.Default());
    EXPECT_TRUE(d.BitBtn3.Default());
    EXPECT_FALSE(d.BitBtn2.Default());
    EXPECT_FALSE(d.BitBtn2.Cancel());
}

// With both buttons marked default, Enter buys: "S&eleccionar" comes first.
TEST(TPuntos_de_historial, EnterCompraLaOpcion) {
    Escena e;
    // Enter is sent to the dialog with no button clicked. The line "Sumador +1" can only appear if
    // the key reached BitBtn4; had BitBtn3 taken it, the list would still be empty at the check.
    e.user.select(e.d.RadioGroup1, sumador).enter(e.d);
    e.mira([&] { EXPECT_EQ(e.lineas(), std::vector<std::string>{"Sumador +1"}); });
    e.user.click(e.d.BitBtn3).answerYes(pregunta);
    e.muestra(true);
}

// ---------------------------------------------------------------------------------------------
// Entering forwards and backwards
// ---------------------------------------------------------------------------------------------

TEST(TPuntos_de_historial, EntrarAdelanteEmpiezaDeNuevoYAtrasSigue) {
    Escena e;
    Personaje& p = e.pj();
    // What an earlier pass left.
    for (auto& n : p.notas_historial) n = "vieja";
    // Every piece of state is given a value different from the one a forward entry should leave,
    // so that a reset left out shows up in the first check below.
    p.habilidades_especiales[2] = {15, 0};
    e.d.poliglota[1] = "Quenya";
    e.d.ListBox1.Items().Add("RE: 40 mo.");
    e.d.num_riquezas = 1;
    e.d.nivel_estatus = 45;
    e.d.puntos_historial = 1;
    e.d.RadioGroup1.setItemIndex(riqueza);

    // First step of the script, so it sees the dialog just after a forward entry and before any
    // purchase. The notes are already blank here, not merely when the step is left.
    e.mira([&] {
        EXPECT_EQ(e.notas(), notas_con({}));
        EXPECT_EQ(p.habilidades_especiales, (Arreglo<Habilidad_especial, 1, 6>{}));
        EXPECT_EQ(e.d.poliglota, TPuntos_de_historial::Idiomas_poliglota{});
        EXPECT_EQ(e.d.puntos_historial, 6);
        EXPECT_EQ(e.d.Label1.Caption(), quedan(6));
        EXPECT_EQ(e.d.num_riquezas, 0);
        EXPECT_EQ(e.d.nivel_estatus, 0);
        EXPECT_TRUE(e.lineas().empty());
        EXPECT_EQ(e.d.RadioGroup1.ItemIndex(), 0);
    });
    // A second wealth purchase gets +25. Had the old count of 1 survived the entry, this first
    // purchase would have recorded 25 instead of 0.
    e.d.riqueza = "40 mo.";
    e.compra(riqueza).compra(sumador);
    e.user.click(e.d.BitBtn3).answerYes(pregunta);
    e.muestra(true);
    EXPECT_EQ(e.d.bonos_riqueza, std::vector<int>{0}); // the counter was reset
    EXPECT_EQ(e.notas(), notas_con({"RE: 40 mo.", "Sumador +1"}));

    // Backwards: the list, the label, the points and the counters as they were.
    e.d.estatus = {{"Pasado criminal", 25}};
    e.mira([&] {
        EXPECT_EQ(e.lineas(), (std::vector<std::string>{"RE: 40 mo.", "Sumador +1"}));
        EXPECT_EQ(e.d.Label1.Caption(), quedan(4));
        // Going forwards puts the selection back on option 0, while going backwards leaves it
        // where the last purchase put it.
        EXPECT_EQ(e.d.RadioGroup1.ItemIndex(), sumador);
    });
    e.compra(riqueza).compra(estatus);
    e.user.click(e.d.BitBtn3).answerYes(pregunta);
    e.muestra(false);
    // The 0 is from the first showing and the 25 from this one: the count of one wealth purchase
    // survived the backward entry. The points carry on in the same way, 6 - 2 = 4 on entry and 4 -
    // 2 = 2 at the end.
    EXPECT_EQ(e.d.bonos_riqueza, (std::vector<int>{0, 25}));
    EXPECT_EQ(e.d.puntos_historial, 2);
    // The notes are written from the whole list, so the two earlier lines appear once each and the
    // two new ones follow them.
    EXPECT_EQ(e.notas(), notas_con({"RE: 40 mo.", "Sumador +1", "RE: 40 mo.", "EE: Pasado criminal"}));

    // Forwards again: a new step.
    e.mira([&] {
        EXPECT_TRUE(e.lineas().empty());
        EXPECT_EQ(e.notas(), notas_con({}));
        EXPECT_EQ(e.d.Label1.Caption(), quedan(6));
        EXPECT_EQ(e.d.nivel_estatus, 0);
        EXPECT_EQ(e.d.num_riquezas, 0);
    });
    // Six points are left, yet no answer to a question is queued: "&Atras" leaves without asking.
    e.user.click(e.d.BitBtn2);
    e.muestra(true);
}

// ---------------------------------------------------------------------------------------------
// The options
// ---------------------------------------------------------------------------------------------

// Each option bought once: the line(s) it notes and the point it costs.
TEST(TPuntos_de_historial, CadaOpcionCuestaUnPuntoYAnotaSuLinea) {
    // responde prepares the answers on a dialog made afresh for each case, and lineas is the whole
    // list expected after one purchase. Special abilities appear twice because their drawback
    // decides between one line and two, at one point either way.
    struct Caso {
        int opcion;
        std::function<void(Historial&)> responde;
        std::vector<std::string> lineas;
    } casos[] = {
        {secundaria, [](Historial& d) { d.habilidad_hoja = 1; }, {"+15 a Comercio"}},
        {principal, [](Historial& d) { d.habilidad_hoja = 0; }, {"+10 a Trepar"}},
        {sumador, [](Historial&) {}, {"Sumador +1"}},
        {idioma, [](Historial& d) { d.idioma_elegido = "Quenya"; }, {"Idioma Quenya"}},
        {crc_2,
         [](Historial& d) {
             // One number and two zeros: the two-point option raises a single characteristic,
             // while the next case fills all three places.
             d.crc_elegidas = {6, 0, 0};
         },
         {"+2 a Fuerza"}},
        {crc_1,
         [](Historial& d) {
             d.crc_elegidas = {2, 4, 6};
         },
         {"+1 a Agilidad, Memoria y Fuerza"}},
        {rango_5,
         [](Historial& d) {
             // The line is made from the text of the result and not from the skill number, so the
             // trade name "Joyero" is kept after "Artesano".
             d.rango = {104, "Artesano: Joyero"};
         },
         {"Rango 5 en Artesano: Joyero"}},
        {especial,
         [](Historial& d) {
             d.especial = {"Olor neutro", "Sensible al calor (-10 a mas de 27ºC)"};
         },
         {"HE: Positivo: Olor neutro", "       Negativo: Sensible al calor (-10 a mas de 27ºC)"}},
        {especial,
         [](Historial& d) {
             d.especial = {"Habilidad para juzgar ángulos y cambios en la pendiente", ""};
         },
         {"HE: Positivo: Habilidad para juzgar ángulos y cambios en la pendiente"}},
        {objeto,
         [](Historial& d) { d.objeto = "Un animal domesticado y leal."; },
         {"OE: Un animal domesticado y leal."}},
        {estatus,
         [](Historial& d) {
             d.estatus = {{"Familia rica. 100 mo.", 93}};
         },
         {"EE: Familia rica. 100 mo."}},
        {riqueza, [](Historial& d) { d.riqueza = "Diez gemas de 10 mo."; }, {"RE: Diez gemas de 10 mo."}},
        {armas, [](Historial& d) { d.armas = "Hemofilia"; }, {"HA: Hemofilia"}},
        {magia, [](Historial& d) { d.magia = "+25 a Intuición"; }, {"HM: +25 a Intuición"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcion);
        Escena e;
        // The answers have to be in place before muestra, because the purchase queued next reads
        // them as soon as the script runs.
        c.responde(e.d);
        e.compra(c.opcion).mira([&] {
            EXPECT_EQ(e.lineas(), c.lineas);
            EXPECT_EQ(e.d.puntos_historial, 5);
            EXPECT_EQ(e.d.Label1.Caption(), quedan(5));
        });
        e.user.click(e.d.BitBtn3).answerYes(pregunta);
        e.muestra(true);
        // The spell adder is bought on the spot, so it is the one option that opens no dialog.
        EXPECT_EQ(e.d.abiertos, c.opcion == sumador ? 0 : 1);
        EXPECT_TRUE(e.mensajes().empty());
    }
}

// A dialog that comes back without a result: no point, no line; the label is written again.
TEST(TPuntos_de_historial, OpcionSinResultadoNoCuesta) {
    // With the starting values of Historial every override answers as a cancelled dialog, so
    // nothing needs preparing. The spell adder is skipped because it can't be cancelled.
    for (int o = 0; o <= magia; ++o) {
        if (o == sumador) continue;
        SCOPED_TRACE(o);
        Escena e;
        // The label is spoilt just before the click. Reading "Quedan 6 puntos de historial"
        // afterwards then proves that the click wrote it again; without this step an untouched
        // label would pass as well.
        e.user.select(e.d.RadioGroup1, o).check(e.d, [&] { e.d.Label1.setCaption("?"); }).click(e.d.BitBtn4);
        e.mira([&] {
            EXPECT_TRUE(e.lineas().empty());
            EXPECT_EQ(e.d.puntos_historial, 6);
            EXPECT_EQ(e.d.Label1.Caption(), quedan(6));
        });
        e.user.click(e.d.BitBtn2);
        e.muestra(true);
        EXPECT_EQ(e.d.abiertos, 1);
        EXPECT_EQ(e.d.num_riquezas, 0);
        EXPECT_EQ(e.d.nivel_estatus, 0);
    }
}

// With no point left every option is refused before its dialog opens, and the label stays.
TEST(TPuntos_de_historial, SinPuntosSeRechazaCadaOpcion) {
    // The two points go on one option without a dialog and one with it, which leaves abiertos at
    // 1. The wealth answer stays filled in, so a thirteenth-option loop that let wealth through
    // would add a line and raise num_riquezas.
    Escena e(Elfo_claro); // two points
    e.d.riqueza = "5 mo.";
    e.compra(sumador).compra(riqueza);
    for (int o = 0; o <= magia; ++o) {
        e.compra(o);
        e.user.answerMessage(sin_puntos);
    }
    e.mira([&] {
        EXPECT_EQ(e.lineas(), (std::vector<std::string>{"Sumador +1", "RE: 5 mo."}));
        EXPECT_EQ(e.d.Label1.Caption(), quedan(0));
        EXPECT_EQ(e.d.abiertos, 1);
        EXPECT_EQ(e.d.num_riquezas, 1);
    });
    e.user.click(e.d.BitBtn3); // nothing left to lose: no question
    e.muestra(true);
    // The parentheses matter: they build thirteen copies of the message, one for each option in
    // the loop.
    EXPECT_EQ(e.mensajes(), std::vector<std::string>(13, sin_puntos));
    EXPECT_EQ(e.notas(), notas_con({"Sumador +1", "RE: 5 mo."}));
}

// The amount follows the skill's kind: a secondary skill +15, a principal or weapon one +10.
TEST(TPuntos_de_historial, BonoDeHabilidad) {
    Escena e;
    e.d.habilidad_hoja = 1;
    // Both purchases go to the skill at index 1, to show that the bonus accumulates: 15 + 15 = 30,
    // with one line noted for each purchase.
    e.compra(secundaria).compra(secundaria);
    // Queued as a step because the answer must change after the second purchase and before the
    // third. Index 2 is the weapon skill, which gets +10 under the principal option.
    e.mira([&] { e.d.habilidad_hoja = 2; });
    e.compra(principal);
    e.mira([&] { e.d.habilidad_hoja = 0; });
    e.compra(principal);
    e.user.click(e.d.BitBtn3).answerYes(pregunta);
    e.muestra(true);
    EXPECT_EQ(e.d.modos, (std::vector<int>{2, 2, 1, 1}));
    const auto& l = e.pj().lista_habilidades;
    EXPECT_EQ(l[0].bonif_especial1, 10);
    EXPECT_EQ(l[1].bonif_especial1, 30);
    EXPECT_EQ(l[2].bonif_especial1, 10);
    EXPECT_EQ(l[3].bonif_especial1, 0);
    EXPECT_EQ(e.lineas(),
              (std::vector<std::string>{"+15 a Comercio", "+15 a Comercio", "+10 a Arco", "+10 a Trepar"}));
}

// Temporary and potential values rise to 101 at most; the normal bonus follows the new value and
// the total keeps its parts.
TEST(TPuntos_de_historial, AumentoDeCaracteristicas) {
    Escena e;
    auto& c = e.pj().caracteristicas;
    const auto& opciones = e.programa.juego().opciones;
    // Starting values around the ceiling of 101. Fuerza would reach 102 with the +2 and stops at
    // 101, then stays there with the later +1. Agilidad goes from 99 to 100 in its temporary
    // value, while its potential is at 101 already.
    c.temporal[Fuerza] = 100;
    c.potencial[Fuerza] = 100;
    c.temporal[Agilidad] = 99;
    c.potencial[Agilidad] = 101;
    e.d.crc_elegidas = {Fuerza, 0, 0};
    e.compra(crc_2);
    e.mira([&] { e.d.crc_elegidas = {Agilidad, Memoria, Fuerza}; });
    e.compra(crc_1);
    e.user.click(e.d.BitBtn3).answerYes(pregunta);
    e.muestra(true);
    EXPECT_EQ(e.d.aumentos, (std::vector<int>{2, 1}));
    EXPECT_EQ(e.lineas(), (std::vector<std::string>{"+2 a Fuerza", "+1 a Agilidad, Memoria y Fuerza"}));
    struct Esperado {
        // Razon is not chosen in either purchase and stands here to show that the others are left
        // alone at 50. Memoria is the plain case, 50 + 1 = 51.
        int crc, temporal, potencial;
    } esperados[] = {{Fuerza, 101, 101}, {Agilidad, 100, 101}, {Memoria, 51, 51}, {Razon, 50, 50}};
    for (const Esperado& x : esperados) {
        SCOPED_TRACE(x.crc);
        EXPECT_EQ(c.temporal[x.crc], x.temporal);
        EXPECT_EQ(c.potencial[x.crc], x.potencial);
        // The expected bonus is computed from the raised value with the same rule function and
        // options, so the test doesn't depend on the figures in the bonus table.
        EXPECT_EQ(c.bonif_normal[x.crc], bonificacion_crc(x.temporal, opciones));
        EXPECT_EQ(c.bonif_total[x.crc], c.bonif_normal[x.crc] + 15);
    }
}

// One status line, kept for the highest roll (an equal one replaces it) and found wherever it
// stands; a lower roll costs its point and changes nothing.
TEST(TPuntos_de_historial, EstatusDeMayorTirada) {
    Escena e;
    e.d.riqueza = "20 mo.";
    // Four rolls in order: 30 is the first status, 60 beats it, 45 is refused and the second 60
    // ties. With the wealth purchase that is five points out of six, so one remains at the end.
    e.d.estatus = {{"Familia de mercaderes o artesanos", 30},
                   {"Profundo conocimiento de una raza", 60},
                   {"Familia muy pobre", 45},
                   {"Familia de sangre real", 60}};
    // Wealth goes first so that the status line is second in the list. Replacing it must find the
    // line by what it is, not by being first.
    e.compra(riqueza).compra(estatus).compra(estatus);
    e.mira([&] {
        EXPECT_EQ(e.lineas(),
                  (std::vector<std::string>{"RE: 20 mo.", "EE: Profundo conocimiento de una raza"}));
        EXPECT_EQ(e.d.nivel_estatus, 60);
    });
    e.compra(estatus);
    e.user.answerMessage(estatus_anterior);
    e.mira([&] {
        EXPECT_EQ(e.mensajes(), std::vector<std::string>{estatus_anterior});
        EXPECT_EQ(e.lineas(),
                  (std::vector<std::string>{"RE: 20 mo.", "EE: Profundo conocimiento de una raza"}));
        EXPECT_EQ(e.d.nivel_estatus, 60);
        // The refused roll has been paid for: 6 - 4 = 2, although the list and nivel_estatus did
        // not change.
        EXPECT_EQ(e.d.Label1.Caption(), quedan(2));
    });
    e.compra(estatus);
    e.user.click(e.d.BitBtn3).answerYes(pregunta);
    e.muestra(true);
    EXPECT_EQ(e.lineas(), (std::vector<std::string>{"RE: 20 mo.", "EE: Familia de sangre real"}));
    EXPECT_EQ(e.d.puntos_historial, 1);
}

// Only the second wealth option bought rolls with +25; a wealth roll cancelled does not count.
TEST(TPuntos_de_historial, BonoDeRiqueza) {
    Escena e;
    e.d.riqueza = "10 mo.";
    e.compra(riqueza);
    // An empty answer cancels the next wealth purchase. It is still offered +25, but the count
    // stays at 1, so the purchase after it gets +25 again; with the count at 2 the last one gets
    // 0.
    e.mira([&] { e.d.riqueza = ""; });
    e.compra(riqueza);
    e.mira([&] { e.d.riqueza = "Seis gemas de 20 mo."; });
    e.compra(riqueza).compra(riqueza);
    e.user.click(e.d.BitBtn3).answerYes(pregunta);
    e.muestra(true);
    EXPECT_EQ(e.d.bonos_riqueza, (std::vector<int>{0, 25, 25, 0}));
    EXPECT_EQ(e.d.num_riquezas, 3);
    EXPECT_EQ(e.lineas(), (std::vector<std::string>{"RE: 10 mo.", "RE: Seis gemas de 20 mo.",
                                                    "RE: Seis gemas de 20 mo."}));
}

// The language option names the entry the language dialog filled; with no free entry the
// dialog stores nothing and the option is not bought.
TEST(TPuntos_de_historial, IdiomaSinEntradaLibreNoCuesta) {
    Escena e;
    auto& idiomas = e.pj().idiomas;
    // Fills entries 3 to 11, which with the two of the test character leaves none empty. The
    // answered language dialog still returns true, so the dialog has to notice by itself that no
    // language was added.
    for (int k = 3; k <= 11; ++k) idiomas[k] = "Idioma " + std::to_string(k);
    e.d.idioma_elegido = "Quenya";
    e.compra(idioma);
    e.mira([&] {
        EXPECT_TRUE(e.lineas().empty());
        EXPECT_EQ(e.d.puntos_historial, 6);
    });
    e.user.click(e.d.BitBtn2);
    e.muestra(true);
    EXPECT_EQ(idiomas[11].str(), "Idioma 11");
}

// ---------------------------------------------------------------------------------------------
// Leaving
// ---------------------------------------------------------------------------------------------

// Six abilities with a disadvantage each fill the twelve notes; a line is noted cut to 120
// characters, the list keeps it whole. Nothing is noted before "&Siguiente".
TEST(TPuntos_de_historial, LasNotasSeEscribenAlSeguir) {
    Escena e;
    // With the 14 characters of "HE: Positivo: " the line is 144 long. The note keeps the first
    // 120, that is the prefix and 106 of the letters, while the list shows all 144.
    const std::string larga(130, 'x');
    e.d.especial = {larga, "Aura roja"};
    // Six purchases use up the six points and give two lines each, exactly the twelve notes there
    // are. The slot answer is left empty, so this tests the notes and not the ability slots.
    for (int i = 0; i < 6; ++i) e.compra(especial);
    e.mira([&] {
        EXPECT_EQ(e.lineas().size(), 12u);
        EXPECT_EQ(e.lineas()[0], "HE: Positivo: " + larga);
        EXPECT_EQ(e.notas(), notas_con({}));
    });
    e.user.click(e.d.BitBtn3); // no point left: no question
    e.muestra(true);
    EXPECT_FALSE(e.d.atras_historial);
    std::vector<std::string> esperadas;
    for (int i = 0; i < 6; ++i) {
        esperadas.push_back(("HE: Positivo: " + larga).substr(0, 120));
        esperadas.push_back("       Negativo: Aura roja");
    }
    EXPECT_EQ(e.notas(), esperadas);
    EXPECT_TRUE(e.user.boxes(BoxKind::Confirm).empty());
}

// With points left, "No" keeps the dialog as it was; "Yes" leaves, and the points are shown
// again on a backward entry, still to be spent.
TEST(TPuntos_de_historial, PreguntaAlSeguirConPuntos) {
    Escena e(Elfo_alto); // three points
    e.compra(sumador);
    // The dialog must stay open after "No". The check that follows runs in the same showing,
    // before the second click on "&Siguiente" is answered with "Yes".
    e.user.click(e.d.BitBtn3).answerNo(pregunta);
    e.mira([&] {
        EXPECT_TRUE(e.d.Visible());
        EXPECT_EQ(e.lineas(), std::vector<std::string>{"Sumador +1"});
        EXPECT_EQ(e.notas(), notas_con({}));
        EXPECT_EQ(e.d.puntos_historial, 2);
    });
    e.user.click(e.d.BitBtn3).answerYes(pregunta);
    e.muestra(true);
    EXPECT_FALSE(e.d.atras_historial);
    EXPECT_EQ(e.d.puntos_historial, 2);
    EXPECT_EQ(e.notas(), notas_con({"Sumador +1"}));

    e.mira([&] { EXPECT_EQ(e.d.Label1.Caption(), quedan(2)); });
    // The two points given up with "Yes" are spent now, so "&Siguiente" asks nothing this time.
    // The total of two questions at the end counts the "No" and the "Yes" of the first showing.
    e.compra(sumador).compra(sumador);
    e.user.click(e.d.BitBtn3);
    e.muestra(false);
    EXPECT_EQ(e.notas(), notas_con({"Sumador +1", "Sumador +1", "Sumador +1"}));
    EXPECT_EQ(e.user.boxes(BoxKind::Confirm).size(), 2u);
}

// "&Atras" frees the ability slots and the polyglot languages and raises the back flag; the
// notes of the last "&Siguiente" and the list stay.
TEST(TPuntos_de_historial, AtrasConSuIndicador) {
    Escena e;
    e.d.especial = {"Oído agudo", "Imposible despertarte en la primera hora de sueño"};
    // Makes the purchase occupy slot 1, so there is something for "&Atras" to free later.
    e.d.hueco = {7, 0};
    e.compra(especial);
    e.user.click(e.d.BitBtn3).answerYes(pregunta);
    e.muestra(true);
    EXPECT_EQ(e.pj().habilidades_especiales[1], (Habilidad_especial{7, 0}));
    // A copy taken after the first "&Siguiente". The second showing adds two lines to the list,
    // and leaving with "&Atras" must not bring them into the notes.
    const auto notas = e.notas();

    e.d.estatus = {{"Multicultural y políglota", 47}};
    // The answered status dialog doesn't ask for languages, so one is put in by hand. This showing
    // is a backward entry; a forward one would clear it.
    e.d.poliglota[1] = "Quenya";
    e.compra(estatus).compra(sumador);
    e.user.click(e.d.BitBtn2);
    e.muestra(false);
    EXPECT_TRUE(e.d.atras_historial);
    EXPECT_EQ(e.pj().habilidades_especiales, (Arreglo<Habilidad_especial, 1, 6>{}));
    EXPECT_EQ(e.d.poliglota, TPuntos_de_historial::Idiomas_poliglota{});
    EXPECT_EQ(e.notas(), notas);
    // Two lines from the special ability, one from the status and one from the spell adder: the
    // list keeps purchases whose notes were not written.
    EXPECT_EQ(e.lineas().size(), 4u);
    EXPECT_EQ(e.pj().idiomas[3].str(), ""); // the polyglot languages are learnt only going on
    EXPECT_TRUE(e.user.boxes(BoxKind::Confirm).size() == 1u);
}

// The polyglot languages follow the known ones when the status kept is the polyglot one, once
// only, however often the step is left forwards; a higher status kept adds none.
TEST(TPuntos_de_historial, IdiomasDelPoliglota) {
    {
        Escena e;
        e.d.estatus = {{"Multicultural y políglota", 41}};
        e.compra(estatus).mira([&] {
            // Filled in after the purchase, inside the script, because the forward entry clears
            // the array. Place 2 is left empty on purpose: the gap is passed over and the
            // languages land in entries 3 and 4 without a hole.
            e.d.poliglota[1] = "Quenya";
            e.d.poliglota[3] = "Sindarin";
        });
        e.user.click(e.d.BitBtn3).answerYes(pregunta);
        e.muestra(true);
        const auto& idiomas = e.pj().idiomas;
        EXPECT_EQ(idiomas[3].str(), "Quenya");
        EXPECT_EQ(idiomas[4].str(), "Sindarin");
        EXPECT_EQ(idiomas[5].str(), "");

        // Second time through "&Siguiente" with the same status. Both languages are known by now,
        // so they are not added again and entry 5 stays empty.
        e.user.click(e.d.BitBtn3).answerYes(pregunta);
        e.muestra(false);
        EXPECT_EQ(idiomas[5].str(), "");
    }
    {
        Escena e;
        e.d.estatus = {{"Multicultural y políglota", 50}, {"Familia de sangre real", 75}};
        // The language is chosen while the polyglot status is held; the roll of 75 then replaces
        // that status. What counts is the status kept when the step is left, so entry 3 stays
        // empty.
        e.compra(estatus).mira([&] { e.d.poliglota[1] = "Quenya"; });
        e.compra(estatus);
        e.user.click(e.d.BitBtn3).answerYes(pregunta);
        e.muestra(true);
        EXPECT_EQ(e.pj().idiomas[3].str(), "");
        EXPECT_EQ(e.lineas(), std::vector<std::string>{"EE: Familia de sangre real"});
    }
}

// Nothing is written past the last entry: the polyglot languages that find no free entry are
// named in one message (those already known are skipped, as always), and the dialog goes on.
TEST(TPuntos_de_historial, IdiomasDelPoliglotaSinSitio) {
    const std::string sin_sitio = "No hay sitio para mas idiomas; quedan sin anotar: ";
    struct Caso {
        const char* que;
        // With 1 free, entries 3 to 10 are filled and only entry 11 can take a language, so Quenya
        // goes in and the other two are named in the message. With 3 free, the languages go to 9,
        // 10 and 11.
        int libres;               // free entries left at the end of the eleven
        const char* conocido;     // a language known already, in the filled entries ('' = none)
        std::string en_la_ultima; // entry 11 afterwards
        std::string mensaje;      // '' = none
    } casos[] = {
        {"una libre", 1, "", "Quenya", sin_sitio + "Sindarin, Khuzdul."},
        {"ninguna libre", 0, "", "Idioma 11", sin_sitio + "Quenya, Sindarin, Khuzdul."},
        {"una conocida", 1, "Sindarin", "Quenya", sin_sitio + "Khuzdul."},
        {"caben", 3, "", "Khuzdul", ""},
        {"caben con una conocida", 2, "Quenya", "Khuzdul", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Escena e;
        auto& idiomas = e.pj().idiomas;
        for (int k = 3; k <= 11 - c.libres; ++k) idiomas[k] = "Idioma " + std::to_string(k);
        // The known language replaces the filler in entry 3, so the number of free entries does
        // not change. With Quenya known and two entries free, Sindarin takes 10 and Khuzdul takes
        // 11, and no message is due.
        if (*c.conocido) idiomas[3] = c.conocido;
        e.d.estatus = {{"Multicultural y políglota", 44}};
        e.compra(estatus).mira([&] { e.d.poliglota = {"Quenya", "Sindarin", "Khuzdul"}; });
        e.user.click(e.d.BitBtn3).answerYes(pregunta);
        // The message comes after the question about the points, so its answer is queued after
        // that one. The dialog still closes forwards and writes its notes.
        if (!c.mensaje.empty()) e.user.answerMessage(c.mensaje);
        e.muestra(true);
        EXPECT_EQ(idiomas[11].str(), c.en_la_ultima);
        EXPECT_EQ(e.mensajes(), c.mensaje.empty() ? std::vector<std::string>{} : std::vector{c.mensaje});
        EXPECT_FALSE(e.d.Visible());
        EXPECT_FALSE(e.d.atras_historial);
        EXPECT_EQ(e.notas()[0], "EE: Multicultural y políglota");
    }
}

// ---------------------------------------------------------------------------------------------
// The program's own form with the option dialogs that are there
// ---------------------------------------------------------------------------------------------

int indice(const ui::ListBox& l, std::string_view texto) {
    // Works on the list as it stands when the script is being queued, before the dialog opens. A
    // text that isn't there gives the number of items, one past the last position, and not -1.
    const auto v = l.Items().texts();
    return static_cast<int>(std::find(v.begin(), v.end(), texto) - v.begin());
}

// Where "Comercio" stands in the sorted list of the five-rank picker.
int indice_rango_5(std::string_view nombre) {
    // Builds the picker's order from the skill table: the secondary skills, sorted with the same
    // alphabetical comparison. It holds only as long as the picker filters and sorts in this way.
    // A name not found gives the size of the list.
    std::vector<std::string> v;
    for (int k = 1; k <= numero_habilidades; ++k)
        if (Tselec_habilidad_secundaria_hoja::es_secundaria(k)) v.emplace_back(tabla_habilidades[k].nombre);
    std::stable_sort(v.begin(), v.end(), ui::alphabeticalLess);
    return static_cast<int>(std::find(v.begin(), v.end(), nombre) - v.begin());
}

TEST(TPuntos_de_historial, DialogosDelPrograma) {
    using Pasos = std::function<void(Programa&, ScriptedUser&)>;
    using Efecto = std::function<void(const Personaje&)>;
    // For cases where the list and the first note say enough and no field of the character is
    // checked.
    const Efecto nada = [](const Personaje&) {};
    struct Caso {
        const char* que;
        int opcion;
        Pasos en_el_dialogo;
        std::vector<std::string> lineas;
        Efecto efecto;
    } casos[] = {
        {"secundaria",
         secundaria,
         [](Programa& p, ScriptedUser& u) {
             // In the secondary mode the list holds just Comercio, so position 0 is index 1 on the
             // sheet. The picker has to translate the list position into the sheet index.
             u.select(p.selec_habilidad_secundaria_hoja().ListBox1, 0)
                 .click(p.selec_habilidad_secundaria_hoja().BitBtn3);
         },
         {"+15 a Comercio"},
         [](const Personaje& p) { EXPECT_EQ(p.lista_habilidades[1].bonif_especial1, 15); }},
        {"principal",
         principal,
         [](Programa& p, ScriptedUser& u) {
             // Position 1 of the principal list is Arco, after Trepar, and it is index 2 on the
             // sheet. Comercio, which lies between them there, is left out of this list.
             u.select(p.selec_habilidad_secundaria_hoja().ListBox1, 1)
                 .click(p.selec_habilidad_secundaria_hoja().BitBtn3);
         },
         {"+10 a Arco"},
         [](const Personaje& p) { EXPECT_EQ(p.lista_habilidades[2].bonif_especial1, 10); }},
        {"secundaria cancelada",
         secundaria,
         [](Programa& p, ScriptedUser& u) { u.click(p.selec_habilidad_secundaria_hoja().BitBtn2); },
         {},
         [](const Personaje& p) { EXPECT_EQ(p.lista_habilidades[1].bonif_especial1, 0); }},
        {"idioma",
         idioma,
         [](Programa& p, ScriptedUser& u) {
             TSelec_idioma_historial& d = p.Selec_idioma_historial();
             // Three steps: mark the language, add it with BitBtn1, accept with BitBtn3. It is
             // stored in entry 3, the first free one of the test character.
             u.select(d.ListBox1, indice(d.ListBox1, "Quenya")).click(d.BitBtn1).click(d.BitBtn3);
         },
         {"Idioma Quenya"},
         [](const Personaje& p) { EXPECT_EQ(p.idiomas[3].str(), "Quenya"); }},
        {"idioma cancelado",
         idioma,
         [](Programa& p, ScriptedUser& u) { u.click(p.Selec_idioma_historial().BitBtn2); },
         {},
         nada},
        {"+2",
         crc_2,
         [](Programa& p, ScriptedUser& u) {
             TSelec_crc_aumentar& d = p.Selec_crc_aumentar();
             // The buttons differ here from the other option dialogs: BitBtn2 accepts and BitBtn1
             // cancels, while elsewhere BitBtn3 accepts and BitBtn2 cancels. The check box number
             // is the characteristic number, 6 for Fuerza.
             u.toggle(d.CheckBox6).click(d.BitBtn2);
         },
         {"+2 a Fuerza"},
         [](const Personaje& p) { EXPECT_EQ(p.caracteristicas.temporal[Fuerza], 52); }},
        {"+1",
         crc_1,
         [](Programa& p, ScriptedUser& u) {
             TSelec_crc_aumentar& d = p.Selec_crc_aumentar();
             // Ticked in the order 6, 2, 4, yet the line reads Agilidad, Memoria, Fuerza: the
             // order follows the characteristic numbers and not the ticking.
             u.toggle(d.CheckBox6).toggle(d.CheckBox2).toggle(d.CheckBox4).click(d.BitBtn2);
         },
         {"+1 a Agilidad, Memoria y Fuerza"},
         [](const Personaje& p) { EXPECT_EQ(p.caracteristicas.potencial[Memoria], 51); }},
        {"+1 cancelado",
         crc_1,
         [](Programa& p, ScriptedUser& u) { u.click(p.Selec_crc_aumentar().BitBtn1); },
         {},
         [](const Personaje& p) { EXPECT_EQ(p.caracteristicas.temporal[Memoria], 50); }},
        {"rango 5",
         rango_5,
         [](Programa& p, ScriptedUser& u) {
             TSelec_rango_5& d = p.Selec_rango_5();
             u.select(d.ListBox1, indice_rango_5("Comercio")).click(d.BitBtn3);
         },
         {"Rango 5 en Comercio"},
         [](const Personaje& p) { EXPECT_EQ(p.lista_habilidades[1].rangos_nuevos, 5); }},
        {"rango 5 cancelado",
         rango_5,
         [](Programa& p, ScriptedUser& u) { u.click(p.Selec_rango_5().BitBtn2); },
         {},
         nada},
        {"especial",
         especial,
         [](Programa& p, ScriptedUser& u) {
             TSelec_habilidad_especial& d = p.Selec_habilidad_especial();
             u.typePattern(d.MaskEdit7, "05").click(d.BitBtn3);
         },
         {"HE: Positivo: Olor neutro", "       Negativo: Sensible al calor (-10 a mas de 27ºC)"},
         [](const Personaje& p) {
             // The slot belongs to the special-ability dialog; the cancelled case below checks
             // that it stays empty when nothing is accepted.
             EXPECT_EQ(p.habilidades_especiales[1], (Habilidad_especial{1, 0}));
         }},
        {"especial sin desventaja",
         especial,
         [](Programa& p, ScriptedUser& u) {
             TSelec_habilidad_especial& d = p.Selec_habilidad_especial();
             u.typePattern(d.MaskEdit7, "36").click(d.BitBtn3);
         },
         {"HE: Positivo: Habilidad para juzgar ángulos y cambios en la pendiente"},
         nada},
        {"especial cancelada",
         especial,
         [](Programa& p, ScriptedUser& u) { u.click(p.Selec_habilidad_especial().BitBtn2); },
         {},
         [](const Personaje& p) { EXPECT_EQ(p.habilidades_especiales[1], Habilidad_especial{}); }},
        {"armas",
         armas,
         [](Programa& p, ScriptedUser& u) {
             TSelec_habilidad_armas& d = p.Selec_habilidad_armas();
             // This roll has an effect beyond its line: the special bonus of Agilidad goes from
             // the 10 of the test character to 25.
             u.typePattern(d.MaskEdit7, "45").click(d.BitBtn3);
         },
         {"HA: +15 Agilidad"},
         [](const Personaje& p) { EXPECT_EQ(p.caracteristicas.bonif_especial[Agilidad], 25); }},
        {"armas cancelada",
         armas,
         [](Programa& p, ScriptedUser& u) { u.click(p.Selec_habilidad_armas().BitBtn2); },
         {},
         nada},
        {"magia",
         magia,
         [](Programa& p, ScriptedUser& u) {
             TSelec_habilidad_magia& d = p.Selec_habilidad_magia();
             u.typePattern(d.MaskEdit7, "13").click(d.BitBtn3);
         },
         {"HM: Resistencia"},
         nada},
        {"magia cancelada",
         magia,
         [](Programa& p, ScriptedUser& u) { u.click(p.Selec_habilidad_magia().BitBtn2); },
         {},
         nada},
        {"objeto",
         objeto,
         [](Programa& p, ScriptedUser& u) {
             TSelec_objeto_encantado& d = p.Selec_objeto_encantado();
             u.typePattern(d.MaskEdit7, "66").click(d.BitBtn3);
         },
         {"OE: Un animal domesticado y leal."},
         nada},
        {"objeto cancelado",
         objeto,
         [](Programa& p, ScriptedUser& u) { u.click(p.Selec_objeto_encantado().BitBtn2); },
         {},
         nada},
        {"estatus",
         estatus,
         [](Programa& p, ScriptedUser& u) {
             TSelec_estatus& d = p.Selec_estatus();
             // A roll outside 41 to 50, so the status dialog closes without opening the language
             // picker and no more steps are needed.
             u.typePattern(d.MaskEdit7, "25").click(d.BitBtn3);
         },
         {"EE: Pasado criminal"},
         nada},
        {"estatus cancelado",
         estatus,
         [](Programa& p, ScriptedUser& u) { u.click(p.Selec_estatus().BitBtn2); },
         {},
         nada},
        {"riqueza",
         riqueza,
         [](Programa& p, ScriptedUser& u) {
             TSelec_riqueza& d = p.Selec_riqueza();
             // As the first wealth purchase this roll has no bonus and gives "40 mo.". In the next
             // test the same 70, rolled second with +25, gives "Seis gemas de 20 mo.".
             u.typePattern(d.MaskEdit7, "70").click(d.BitBtn3);
         },
         {"RE: 40 mo."},
         nada},
        {"riqueza cancelada",
         riqueza,
         [](Programa& p, ScriptedUser& u) { u.click(p.Selec_riqueza().BitBtn2); },
         {},
         nada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Application, user and program are made anew for each case, so points, notes and skill
        // bonuses do not carry over from one to the next.
        ui::Application app;
        ScriptedUser user{app};
        Programa programa{app};
        personaje_de_prueba(programa, Hombre_comun);
        TPuntos_de_historial& d = programa.Puntos_de_historial();
        user.select(d.RadioGroup1, c.opcion).click(d.BitBtn4);
        // The steps go between the click that opens the option dialog and the check on the main
        // one, in the order the windows are used. Each has to end by closing its dialog, or the
        // check would not find the main dialog in front.
        c.en_el_dialogo(programa, user);
        user.check(d, [&] {
            EXPECT_EQ(d.ListBox1.Items().texts(), c.lineas);
            // An empty list of expected lines stands for a cancelled option, which leaves all six
            // points. In every case some points remain, so the question on leaving is always
            // answered.
            EXPECT_EQ(d.Label1.Caption(), quedan(c.lineas.empty() ? 6 : 5));
        });
        user.click(d.BitBtn3).answerYes(pregunta);
        d.historial_adelante = true;
        user.run([&] { d.ShowModal(); });
        EXPECT_EQ(programa.pj().notas_historial[1].str(), c.lineas.empty() ? "" : c.lineas[0]);
        c.efecto(programa.pj());
    }
}

// Wealth and status through their dialogs: the second wealth roll gets +25; the polyglot status
// kept brings its languages when the step is left forwards; a lower status roll is refused.
TEST(TPuntos_de_historial, RiquezaYEstatusDelPrograma) {
    ui::Application app;
    ScriptedUser user{app};
    Programa programa{app};
    personaje_de_prueba(programa, Hombre_comun);
    TPuntos_de_historial& d = programa.Puntos_de_historial();
    TSelec_riqueza& r = programa.Selec_riqueza();
    TSelec_estatus& es = programa.Selec_estatus();
    TSelec_idioma_poliglota& pg = programa.Selec_idioma_poliglota();
    user.select(d.RadioGroup1, riqueza).click(d.BitBtn4).typePattern(r.MaskEdit7, "12").click(r.BitBtn3);
    // The radio group still has wealth selected, so one click buys it again. Label2 is visible on
    // this second purchase, the one that rolls with +25.
    user.click(d.BitBtn4)
        .check(r, [&] { EXPECT_TRUE(r.Label2.Visible()); })
        .typePattern(r.MaskEdit7, "70")
        .click(r.BitBtn3);
    user.select(d.RadioGroup1, estatus).click(d.BitBtn4).typePattern(es.MaskEdit7, "45").click(es.BitBtn3);
    // Both positions are worked out before the picker opens. The one for Sindarin is therefore
    // right only if adding Quenya does not shift the list. Two languages out of three are chosen,
    // hence the question about losing the rest.
    user.select(pg.ListBox1, indice(pg.ListBox1, "Quenya"))
        .click(pg.BitBtn1)
        .select(pg.ListBox1, indice(pg.ListBox1, "Sindarin"))
        .click(pg.BitBtn1)
        .click(pg.BitBtn3)
        .answerYes("Puede aprender mas idiomas, ¿quiere perderlos?");
    // 30 is below the 45 held, so the roll is refused. It is outside the polyglot band too, and
    // the language picker does not open.
    user.click(d.BitBtn4).typePattern(es.MaskEdit7, "30").click(es.BitBtn3).answerMessage(estatus_anterior);
    user.check(d, [&] {
        EXPECT_EQ(d.ListBox1.Items().texts(),
                  (std::vector<std::string>{"RE: 4 mo.", "RE: Seis gemas de 20 mo.",
                                            "EE: Multicultural y políglota"}));
        // Four purchases, the refused one included: 6 - 4 = 2. At this moment the chosen languages
        // are not yet among the known ones.
        EXPECT_EQ(d.Label1.Caption(), quedan(2));
        EXPECT_EQ(programa.pj().idiomas[3].str(), "");
    });
    user.click(d.BitBtn3).answerYes(pregunta);
    d.historial_adelante = true;
    user.run([&] { d.ShowModal(); });
    const auto& idiomas = programa.pj().idiomas;
    EXPECT_EQ(idiomas[3].str(), "Quenya");
    EXPECT_EQ(idiomas[4].str(), "Sindarin");
    EXPECT_EQ(idiomas[5].str(), "");
    EXPECT_EQ(programa.pj().notas_historial[3].str(), "EE: Multicultural y políglota");
}

// A status roll refused for a lower one takes nothing away: the status kept keeps its polyglot
// languages (or, not being the polyglot one, still brings none), and a language chosen during the
// refused roll is free to be learnt otherwise.
TEST(TPuntos_de_historial, EstatusRechazadoNoCambiaLosIdiomas) {
    using Textos = std::vector<std::string>;
    // Each case buys one status, has a polyglot one refused, buys a language with the language
    // option and goes on. In the first case the known languages end as Khuzdul, Quenya, Sindarin:
    // the language option writes at once to entry 3, and the polyglot languages are added after it
    // on leaving.
    struct Caso {
        const char* que;
        const char* guardado;    // roll of the status kept
        Textos idiomas_guardado; // its polyglot languages
        const char* rechazado;   // roll of the polyglot status refused
        Textos idiomas_rechazado;
        Textos poliglota; // the polyglot languages after the refusal
        Textos idiomas;   // entries 3.. of the known languages after "&Siguiente"
    } casos[] = {
        {"políglota guardado",
         "45",
         {"Quenya", "Sindarin"},
         "42",
         {"Khuzdul"},
         {"Quenya", "Sindarin", ""},
         {"Khuzdul", "Quenya", "Sindarin", ""}},
        {"otro guardado", "60", {}, "45", {"Khuzdul", "Quenya"}, {"", "", ""}, {"Khuzdul", ""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ui::Application app;
        ScriptedUser user{app};
        Programa programa{app};
        personaje_de_prueba(programa, Hombre_comun);
        TPuntos_de_historial& d = programa.Puntos_de_historial();
        TSelec_estatus& es = programa.Selec_estatus();
        TSelec_idioma_poliglota& pg = programa.Selec_idioma_poliglota();
        TSelec_idioma_historial& ih = programa.Selec_idioma_historial();
        auto compra_estatus = [&](const char* tirada, const Textos& elegidos) {
            user.select(d.RadioGroup1, estatus)
                .click(d.BitBtn4)
                .typePattern(es.MaskEdit7, tirada)
                .click(es.BitBtn3);
            // Outside 41 to 50 the status dialog opens no language picker, so no more steps may be
            // queued. The comparison is between texts, which orders like numbers here because the
            // rolls all have two digits.
            if (std::string(tirada) < "41" || std::string(tirada) > "50") return;
            for (const std::string& i : elegidos)
                user.select(pg.ListBox1, indice(pg.ListBox1, i)).click(pg.BitBtn1);
            user.click(pg.BitBtn3).answerYes("Puede aprender mas idiomas, ¿quiere perderlos?");
        };
        compra_estatus(c.guardado, c.idiomas_guardado);
        compra_estatus(c.rechazado, c.idiomas_rechazado);
        // One message for two purchases: the first status has nothing to be compared with, and the
        // refusal comes once the languages of the second roll have been chosen.
        user.answerMessage(estatus_anterior).check(d, [&] {
            Textos v;
            // Reads the picker's own array, where the languages of the refused roll were just
            // chosen. It must hold those of the status kept again, or three empty texts if that
            // status is not the polyglot one.
            for (const auto& i : pg.idiomas_poliglota) v.push_back(i.str());
            EXPECT_EQ(v, c.poliglota);
            EXPECT_EQ(d.nivel_estatus, std::stoi(c.guardado));
            EXPECT_EQ(d.Label1.Caption(), quedan(4));
        });
        // The first language of the refused roll, learnt as the language option.
        user.select(d.RadioGroup1, idioma)
            .click(d.BitBtn4)
            .select(ih.ListBox1, indice(ih.ListBox1, c.idiomas_rechazado[0]))
            .click(ih.BitBtn1)
            .click(ih.BitBtn3);
        user.click(d.BitBtn3).answerYes(pregunta);
        d.historial_adelante = true;
        user.run([&] { d.ShowModal(); });
        Textos idiomas;
        // Reads as many entries as the case expects. Its last text is empty, so the entry after
        // the last learnt language is checked too.
        for (int k = 3; k < 3 + static_cast<int>(c.idiomas.size()); ++k)
            idiomas.push_back(programa.pj().idiomas[k].str());
        EXPECT_EQ(idiomas, c.idiomas);
        EXPECT_EQ(user.boxTexts(BoxKind::Message), Textos{estatus_anterior});
    }
}

// The polyglot band through the status dialog: its edges 41 and 50 ask the languages and, kept,
// bring them when the step is left forwards; 40 and 51 ask none, and 51 bought over a polyglot
// status drops its languages.
TEST(TPuntos_de_historial, BandaDelPoliglota) {
    // tiradas are bought in order within one showing. In the case of 45 then 51 the second roll is
    // higher and replaces the first, so one line remains and Quenya, chosen with the 45, is not
    // learnt.
    struct Caso {
        std::vector<const char*> tiradas;
        std::string linea;
        std::string idioma_3; // entry 3 of the known languages afterwards
    } casos[] = {
        {{"40"}, "EE: Familia de mercaderes o artesanos", ""},
        {{"41"}, "EE: Multicultural y políglota", "Quenya"},
        {{"50"}, "EE: Multicultural y políglota", "Quenya"},
        {{"51"}, "EE: Profundo conocimiento de una especie animal", ""},
        {{"45", "51"}, "EE: Profundo conocimiento de una especie animal", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tiradas.back());
        ui::Application app;
        ScriptedUser user{app};
        Programa programa{app};
        personaje_de_prueba(programa, Hombre_comun);
        TPuntos_de_historial& d = programa.Puntos_de_historial();
        TSelec_estatus& es = programa.Selec_estatus();
        TSelec_idioma_poliglota& pg = programa.Selec_idioma_poliglota();
        for (const char* t : c.tiradas) {
            user.select(d.RadioGroup1, estatus)
                .click(d.BitBtn4)
                .typePattern(es.MaskEdit7, t)
                .click(es.BitBtn3);
            const int tirada = std::stoi(t);
            // The picker opens inside the band alone, so its steps are queued just for those
            // rolls. One language of three is chosen, which brings up the question about losing
            // the others.
            if (tirada >= 41 && tirada <= 50)
                user.select(pg.ListBox1, indice(pg.ListBox1, "Quenya"))
                    .click(pg.BitBtn1)
                    .click(pg.BitBtn3)
                    .answerYes("Puede aprender mas idiomas, ¿quiere perderlos?");
        }
        user.check(d, [&] { EXPECT_EQ(d.ListBox1.Items().texts(), std::vector<std::string>{c.linea}); });
        user.click(d.BitBtn3).answerYes(pregunta);
        d.historial_adelante = true;
        user.run([&] { d.ShowModal(); });
        EXPECT_EQ(programa.pj().idiomas[3].str(), c.idioma_3);
        EXPECT_EQ(programa.pj().idiomas[4].str(), "");
        // No roll here is lower than one already held, so the refusal message must not appear.
        EXPECT_TRUE(user.boxTexts(BoxKind::Message).empty());
    }
}

// With no secondary skill on the sheet, the picker says so and closes; the option costs nothing.
TEST(TPuntos_de_historial, SinHabilidadSecundariaNoCuesta) {
    ui::Application app;
    ScriptedUser user{app};
    Programa programa{app};
    personaje_de_prueba(programa, Hombre_comun);
    // Replaces the skills of the test character with two that are not secondary, so the list of
    // the picker would be empty.
    programa.pj().lista_habilidades = {nodo(17), nodo(hab_desarrollo_corporal)};
    TPuntos_de_historial& d = programa.Puntos_de_historial();
    user.select(d.RadioGroup1, secundaria)
        .click(d.BitBtn4)
        .answerMessage("No tiene ninguna habilidad secundaria en la hoja.")
        .check(d,
               [&] {
                   EXPECT_TRUE(d.ListBox1.Items().texts().empty());
                   EXPECT_EQ(d.puntos_historial, 6);
               })
        .click(d.BitBtn2);
    d.historial_adelante = true;
    user.run([&] { d.ShowModal(); });
    EXPECT_TRUE(d.atras_historial);
}

} // namespace
