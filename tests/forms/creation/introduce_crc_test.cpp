// The first creation step: typed and rolled values, its refusals, the hand-over to the race step
// and back, and "&Cancelar".
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/azar.h"
#include "forms/creation/TIntroduce_crc.h"
#include "forms/creation/TSelec_raza_prof_reino.h"
#include "forms/escena.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

using prueba::AzarGuion;

const std::string falta = "Falta introducir alguna característica.";
const std::string menor = "Alguna característica tiene un valor menor que 20.";

// Draws taken from a list, each request recorded.
struct Escena : prueba::EscenaPrograma {
    TIntroduce_crc& dlg = programa.Introduce_crc();
    TSelec_raza_prof_reino& raza = programa.Selec_raza_prof_reino();

    // Types one pattern into each edit.
    void teclea(const std::vector<std::string>& patrones) {
        for (int i = 1; i <= 10; ++i)
            user.typePattern(dlg.campo(i), patrones[static_cast<std::size_t>(i - 1)]);
    }
    std::vector<std::string> textos() {
        std::vector<std::string> t;
        for (int i = 1; i <= 10; ++i) t.push_back(dlg.campo(i).Text());
        return t;
    }
    std::vector<std::string> casillas() {
        std::vector<std::string> t;
        for (int i = 1; i <= 10; ++i) t.push_back(raza.casilla(i).Caption());
        return t;
    }
    std::vector<int> introducidas() {
        std::vector<int> v;
        for (int i = 1; i <= 10; ++i) v.push_back(dlg.crc_introducidas[i]);
        return v;
    }
};

const std::vector<std::string> validos = {"45", "90", "20", "00", "63", "71", "38", "99", "54", "82"};

TEST(Introduce_crc, ValoresDeDiseno) {
    Escena e;
    EXPECT_EQ(e.dlg.Caption(), "INTRODUCE VALOR CARACTERÍSTICAS TEMPORALES");
    EXPECT_EQ(e.dlg.GroupBox1.Caption(), "Caracteristicas: ");
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(e.dlg.campo(i).EditMask(), "99;1;_");
        EXPECT_EQ(e.dlg.campo(i).MaxLength(), 2);
        EXPECT_EQ(&e.dlg.campo(i).parent(), &e.dlg.GroupBox1);
        EXPECT_EQ(e.dlg.crc_introducidas[i], 0);
    }
    EXPECT_EQ(e.dlg.BitBtn1.Caption(), "A&leatorias");
    EXPECT_EQ(e.dlg.BitBtn2.Caption(), "&Cancelar");
    EXPECT_EQ(e.dlg.BitBtn3.Caption(), "&Siguiente");
    EXPECT_TRUE(e.dlg.BitBtn3.Default());
    EXPECT_FALSE(e.dlg.BitBtn1.Default() || e.dlg.BitBtn2.Default());
}

// One or two edits hold the patterns, the others valid values; "&Siguiente" refuses with the
// message, the race step never opens, and every edit keeps what was typed.
TEST(Introduce_crc, Rechazos) {
    struct Caso {
        int campo;
        std::vector<std::string> patrones; // typed into that edit and the ones after it
        std::vector<std::string> textos;   // what they then read
        std::string mensaje;
    } casos[] = {
        {1, {""}, {"  "}, falta},   // nothing typed: two blanks
        {4, {"7_"}, {"7 "}, falta}, // a digit followed by a blank
        {10, {"_"}, {"  "}, falta},
        {2, {"19"}, {"19"}, menor},
        {7, {"_7"}, {" 7"}, menor}, // the leading blank is skipped: 7
        {9, {"01"}, {"01"}, menor},
        {3, {"", "19"}, {"  ", "19"}, falta},   // a missing value is reported before the range
        {5, {"19", "7_"}, {"19", "7 "}, falta}, // whatever the order of the edits
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        Escena e;
        std::vector<std::string> patrones = validos;
        std::vector<std::string> esperados = validos;
        for (std::size_t k = 0; k < c.patrones.size(); ++k) {
            patrones[static_cast<std::size_t>(c.campo - 1) + k] = c.patrones[k];
            esperados[static_cast<std::size_t>(c.campo - 1) + k] = c.textos[k];
        }
        e.teclea(patrones);
        std::vector<std::string> vistos;
        e.user.click(e.dlg.BitBtn3).answerMessage(c.mensaje).check(e.dlg, [&] { vistos = e.textos(); });
        e.user.click(e.dlg.BitBtn2);
        e.user.run([&] { e.dlg.ShowModal(); });
        EXPECT_EQ(e.user.boxTexts(BoxKind::Message), std::vector<std::string>{c.mensaje});
        EXPECT_EQ(vistos, esperados);
        EXPECT_EQ(e.raza.activations(), 0);
    }
}

// Accepted values, "00" as 100, reach the race step's pool in entry order.
TEST(Introduce_crc, ValoresAceptadosLleganALaRaza) {
    Escena e;
    e.programa.pj().caracteristicas.temporal[1] = 7; // the race step changes nothing of the character
    e.teclea(validos);
    std::vector<std::string> pool;
    bool oculto = false;
    e.user.click(e.dlg.BitBtn3).check(e.raza, [&] {
        pool = e.casillas();
        oculto = !e.dlg.Visible() && e.dlg.Modal();
    });
    e.user.click(e.raza.BitBtn1).click(e.dlg.BitBtn2);
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_EQ(e.introducidas(), (std::vector<int>{45, 90, 20, 100, 63, 71, 38, 99, 54, 82}));
    EXPECT_EQ(pool, (std::vector<std::string>{"45", "90", "20", "100", "63", "71", "38", "99", "54", "82"}));
    EXPECT_TRUE(oculto);
    EXPECT_TRUE(e.user.boxes().empty());
    EXPECT_EQ(e.programa.pj().caracteristicas.temporal[1], 7);
}

// Each edit gets 20 + a draw of 81; a drawn 100 reads "00" and is accepted.
TEST(Introduce_crc, Aleatorias) {
    Escena e;
    AzarGuion azar;
    azar.valores = {0, 80, 79, 1, 40, 5, 60, 80, 33, 0};
    e.programa.usa_azar(azar);
    std::vector<std::string> vistos;
    e.user.click(e.dlg.BitBtn1).check(e.dlg, [&] { vistos = e.textos(); });
    e.user.click(e.dlg.BitBtn3).click(e.raza.BitBtn1).click(e.dlg.BitBtn2);
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_EQ(vistos, (std::vector<std::string>{"20", "00", "99", "21", "60", "25", "80", "00", "53", "20"}));
    EXPECT_EQ(azar.pedidos, std::vector<int>(10, 81));
    EXPECT_EQ(e.introducidas(), (std::vector<int>{20, 100, 99, 21, 60, 25, 80, 100, 53, 20}));
    EXPECT_TRUE(e.user.boxes().empty());
}

// The activation empties the edits; "&Atras" of the race step shows the edits as typed with no
// second activation; a second "&Siguiente" opens the race step afresh with the new values.
TEST(Introduce_crc, VueltaAtrasConservaLosValores) {
    Escena e;
    for (int i = 1; i <= 10; ++i) e.dlg.campo(i).setText("33");
    std::vector<std::string> al_abrir, al_volver;
    int activaciones = 0;
    bool visible = false;
    e.user.check(e.dlg, [&] { al_abrir = e.textos(); });
    e.teclea(validos);
    e.user.enter(e.dlg); // the default button
    e.user.click(e.raza.BitBtn1).check(e.dlg, [&] {
        al_volver = e.textos();
        activaciones = e.dlg.activations();
        visible = e.dlg.Visible() && !e.raza.Visible() && !e.raza.Modal();
    });
    e.user.typePattern(e.dlg.MaskEdit1, "77");
    std::string primera;
    e.user.click(e.dlg.BitBtn3).check(e.raza, [&] { primera = e.raza.casilla(1).Caption(); });
    e.user.click(e.raza.BitBtn1).click(e.dlg.BitBtn2);
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_EQ(al_abrir, std::vector<std::string>(10, "  "));
    EXPECT_EQ(al_volver,
              (std::vector<std::string>{"45", "90", "20", "00", "63", "71", "38", "99", "54", "82"}));
    EXPECT_EQ(activaciones, 1);
    EXPECT_TRUE(visible);
    EXPECT_EQ(e.raza.activations(), 2);
    EXPECT_EQ(primera, "77");
    EXPECT_EQ(e.dlg.activations(), 1);
}

// "&Cancelar" ends the creation run: no character, the dialog closed, the race step never opened;
// also after a visit to the race step.
TEST(Introduce_crc, Cancelar) {
    for (bool visita : {false, true}) {
        SCOPED_TRACE(visita);
        Escena e;
        e.programa.juego().personaje_creado = true;
        if (visita) {
            e.teclea(validos);
            e.user.click(e.dlg.BitBtn3).click(e.raza.BitBtn1);
        }
        e.user.click(e.dlg.BitBtn2);
        e.user.run([&] { e.dlg.ShowModal(); });
        EXPECT_FALSE(e.programa.juego().personaje_creado);
        EXPECT_FALSE(e.dlg.Visible());
        EXPECT_FALSE(e.dlg.Modal());
        EXPECT_EQ(e.raza.activations(), visita ? 1 : 0);
        EXPECT_TRUE(e.user.boxes().empty());
    }
}

} // namespace
