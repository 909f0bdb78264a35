// The two roll dialogs of skill development: the hit-point roll of "Desarrollo corporal" and the
// spell-list learning roll, which the program's roll request goes through at the end of a stage.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/aprendizaje.h"
#include "core/azar.h"
#include "core/linea_habilidad.h"
#include "core/lista_habilidades.h"
#include "core/tablas.h"
#include "forms/development/TTirada_lista.h"
#include "forms/development/TTirada_pv.h"
#include "forms/escena.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

using prueba::AzarGuion;

// Draws taken from a list, each request recorded.
struct Escena : prueba::EscenaPrograma {
    AzarGuion azar;
    TTirada_pv& pv = programa.Tirada_pv();
    TTirada_lista& lista = programa.Tirada_lista();

    explicit Escena(int raza = Hombre_alto) {
        programa.usa_azar(azar);
        programa.pj().raza = static_cast<std::int16_t>(raza);
    }
    std::vector<std::string> mensajes() const { return user.boxTexts(BoxKind::Message); }
};

// ---------------------------------------------------------------------------------------------
// TTirada_pv
// ---------------------------------------------------------------------------------------------

TEST(TTirada_pv, ValoresDeDiseno) {
    Escena e;
    TTirada_pv& d = e.pv;
    EXPECT_EQ(d.Caption(), "TIRADA DE DESARROLLO CORPORAL");
    EXPECT_EQ(d.Label1.Caption(), "Tirada: ");
    EXPECT_EQ(d.MaskEdit7.EditMask(), "99;0;_");
    EXPECT_EQ(d.MaskEdit7.MaxLength(), 2);
    EXPECT_EQ(d.Label2.Caption(), "+3");
    EXPECT_EQ(d.BitBtn1.Caption(), "A&leatoria");
    for (const ui::Control* c :
         {static_cast<const ui::Control*>(&d.Label1), static_cast<const ui::Control*>(&d.MaskEdit7),
          static_cast<const ui::Control*>(&d.Label2), static_cast<const ui::Control*>(&d.BitBtn1)})
        EXPECT_EQ(&c->parent(), &d.GroupBox1);
    EXPECT_EQ(d.BitBtn2.Caption(), "&Cancelar");
    EXPECT_EQ(d.BitBtn3.Caption(), "&Aceptar");
    EXPECT_TRUE(d.BitBtn3.Default());
}

// What "&Aceptar" makes of a typed roll for a die of 10, with and without the ability that adds 3.
TEST(TTirada_pv, TiradasEscritas) {
    const std::string no_numero = "Ha de introducir una tirada entre 1 y 10.";
    const std::string fuera = "El valor de la tirada tiene que estar entre 1 y 10.";
    struct Caso {
        const char* patron;
        const std::string* mensaje; // nullptr: accepted
        int tirada;                 // handed back without the ability
    } casos[] = {
        {"7_", nullptr, 7}, {"_7", nullptr, 7}, {"07", nullptr, 7}, {"01", nullptr, 1}, {"10", nullptr, 10},
        {"00", &fuera, 0},  {"0_", &fuera, 0},  {"11", &fuera, 0},  {"99", &fuera, 0},  {"", &no_numero, 0},
    };
    for (bool habilidad : {false, true}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string("\"") + c.patron + "\"" + (habilidad ? " con 16" : ""));
            Escena e;
            if (habilidad) e.programa.pj().habilidades_especiales[2] = {16, 0};
            TTirada_pv& d = e.pv;
            e.user.check(d, [&] { EXPECT_EQ(d.Label2.Visible(), habilidad); });
            e.user.typePattern(d.MaskEdit7, c.patron).click(d.BitBtn3);
            if (c.mensaje) {
                e.user.answerMessage(*c.mensaje).check(d, [&] { EXPECT_TRUE(d.Modal()); }).click(d.BitBtn2);
                e.user.run([&] { d.ShowModal(); });
                EXPECT_EQ(d.tirada_pv, 0);
                continue;
            }
            e.user.run([&] { d.ShowModal(); });
            EXPECT_TRUE(e.mensajes().empty());
            EXPECT_EQ(d.tirada_pv, c.tirada + (habilidad ? 3 : 0));
        }
    }
}

// The die is the race's: its messages name it, and its top face is the highest roll taken.
TEST(TTirada_pv, DadoDeLaRaza) {
    struct Caso {
        int raza;
        int dado;
    } casos[] = {{Hombre_comun, 8}, {Hombre_alto, 10}, {Medio_elfo_f, 15}, {Hombre_grande, 20}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dado);
        Escena e(c.raza);
        ASSERT_EQ(tabla_razas[c.raza].dado_pv, c.dado);
        const std::string d_txt = std::to_string(c.dado);
        TTirada_pv& d = e.pv;
        e.user.typePattern(d.MaskEdit7, std::to_string(c.dado + 1))
            .click(d.BitBtn3)
            .answerMessage("El valor de la tirada tiene que estar entre 1 y " + d_txt + ".")
            .clear(d.MaskEdit7)
            .click(d.BitBtn3)
            .answerMessage("Ha de introducir una tirada entre 1 y " + d_txt + ".")
            .typePattern(d.MaskEdit7, d_txt)
            .click(d.BitBtn3);
        e.user.run([&] { d.ShowModal(); });
        EXPECT_EQ(d.tirada_pv, c.dado);
    }
}

// "A&leatoria" draws 1..d and writes it without a leading zero.
TEST(TTirada_pv, Aleatoria) {
    struct Caso {
        int raza;
        int sacado; // what the generator gives (0..d-1)
        const char* texto;
        bool habilidad;
        int tirada;
    } casos[] = {
        {Hombre_comun, 0, "1", false, 1},    {Hombre_comun, 7, "8", true, 11},
        {Hombre_alto, 8, "9", false, 9},     {Hombre_alto, 9, "10", false, 10},
        {Hombre_grande, 19, "20", true, 23},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Escena e(c.raza);
        if (c.habilidad) e.programa.pj().habilidades_especiales[6] = {16, 0};
        e.azar.valores = {c.sacado};
        TTirada_pv& d = e.pv;
        e.user.click(d.BitBtn1).check(d, [&] { EXPECT_EQ(d.MaskEdit7.Text(), c.texto); }).click(d.BitBtn3);
        e.user.run([&] { d.ShowModal(); });
        EXPECT_EQ(e.azar.pedidos, std::vector<int>{tabla_razas[c.raza].dado_pv});
        EXPECT_EQ(d.tirada_pv, c.tirada);
    }
}

// "&Cancelar" hands back 0 whatever was typed; each opening starts with an empty roll, the focus
// on it, and the "+3" as the character's abilities are now.
TEST(TTirada_pv, CancelarYReabrir) {
    Escena e;
    TTirada_pv& d = e.pv;
    e.user.typePattern(d.MaskEdit7, "5_").click(d.BitBtn3);
    e.user.run([&] { d.ShowModal(); });
    ASSERT_EQ(d.tirada_pv, 5);

    e.programa.pj().habilidades_especiales[1] = {16, 0};
    e.user
        .check(d,
               [&] {
                   EXPECT_EQ(d.MaskEdit7.Text(), "");
                   EXPECT_EQ(d.tirada_pv, 0);
                   EXPECT_TRUE(d.MaskEdit7.Focused());
                   EXPECT_TRUE(d.Label2.Visible());
               })
        .typePattern(d.MaskEdit7, "4_")
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(d.tirada_pv, 0);

    e.programa.pj().habilidades_especiales[1] = {};
    e.user.check(d, [&] { EXPECT_FALSE(d.Label2.Visible()); }).click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
}

// ---------------------------------------------------------------------------------------------
// TTirada_lista
// ---------------------------------------------------------------------------------------------

const std::string lista_no_numero = "Ha de introducir una tirada entre 1 y 00.";
const std::string lista_fuera = "El valor de la tirada tiene que estar entre 1 y 00.";

TEST(TTirada_lista, ValoresDeDiseno) {
    Escena e;
    TTirada_lista& d = e.lista;
    EXPECT_EQ(d.Caption(), "TIRADA APRENDIZAJE LISTA");
    EXPECT_EQ(d.Label1.Caption(), "Tirada: ");
    EXPECT_EQ(d.MaskEdit7.EditMask(), "99;0;_");
    EXPECT_EQ(d.MaskEdit7.MaxLength(), 2);
    EXPECT_EQ(d.BitBtn1.Caption(), "A&leatoria");
    EXPECT_EQ(&d.Label1.parent(), &d.GroupBox1);
    EXPECT_EQ(&d.MaskEdit7.parent(), &d.GroupBox1);
    EXPECT_EQ(&d.BitBtn1.parent(), &d.GroupBox1);
    EXPECT_EQ(d.BitBtn3.Caption(), "&Aceptar");
    EXPECT_TRUE(d.BitBtn3.Default());
    // "&Aceptar" is the only way out: no cancel button.
    for (const ui::Control* c : d.controls()) {
        const auto* b = dynamic_cast<const ui::Button*>(c);
        if (b) {
            EXPECT_FALSE(b->Cancel()) << b->Caption();
        }
    }
}

// "00" is 100; every other two-digit entry is its own value; anything else is refused and the
// dialog stays until a valid roll is accepted.
TEST(TTirada_lista, TiradasEscritas) {
    struct Caso {
        const char* patron;
        const std::string* mensaje;
        int tirada;
    } casos[] = {
        {"00", nullptr, 100},    {"01", nullptr, 1},      {"09", nullptr, 9}, {"50", nullptr, 50},
        {"99", nullptr, 99},     {"7_", nullptr, 7},      {"_7", nullptr, 7}, {"", &lista_no_numero, 0},
        {"_0", &lista_fuera, 0}, {"0_", &lista_fuera, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("\"") + c.patron + "\"");
        Escena e;
        TTirada_lista& d = e.lista;
        e.user.typePattern(d.MaskEdit7, c.patron).click(d.BitBtn3);
        if (c.mensaje) {
            // Esc does not close it either; a valid roll does.
            e.user.answerMessage(*c.mensaje)
                .escape(d)
                .check(d, [&] { EXPECT_TRUE(d.Modal()); })
                .typePattern(d.MaskEdit7, "42")
                .click(d.BitBtn3);
            e.user.run([&] { d.ShowModal(); });
            EXPECT_EQ(d.tirada_lista, 42);
            continue;
        }
        e.user.run([&] { d.ShowModal(); });
        EXPECT_TRUE(e.mensajes().empty());
        EXPECT_EQ(d.tirada_lista, c.tirada);
    }
}

// "A&leatoria" draws 0..99 and writes two digits; "00" then counts as 100.
TEST(TTirada_lista, Aleatoria) {
    const std::tuple<int, const char*, int> casos[] = {
        {0, "00", 100}, {5, "05", 5}, {10, "10", 10}, {99, "99", 99}};
    for (const auto& [sacado, texto, tirada] : casos) {
        SCOPED_TRACE(texto);
        Escena e;
        e.azar.valores = {sacado};
        TTirada_lista& d = e.lista;
        e.user.click(d.BitBtn1)
            .check(d, [&, t = texto] { EXPECT_EQ(d.MaskEdit7.Text(), t); })
            .click(d.BitBtn3);
        e.user.run([&] { d.ShowModal(); });
        EXPECT_EQ(e.azar.pedidos, std::vector<int>{100});
        EXPECT_EQ(d.tirada_lista, tirada);
    }
}

// The program's roll request shows the dialog, which starts empty each time, and returns its roll.
TEST(TTirada_lista, PeticionDelPrograma) {
    Escena e;
    TTirada_lista& d = e.lista;
    int r1 = 0, r2 = 0;
    e.user.typePattern(d.MaskEdit7, "42")
        .click(d.BitBtn3)
        .check(d,
               [&] {
                   EXPECT_EQ(d.MaskEdit7.Text(), "");
                   EXPECT_EQ(d.tirada_lista, 0);
                   EXPECT_TRUE(d.MaskEdit7.Focused());
               })
        .typePattern(d.MaskEdit7, "00")
        .click(d.BitBtn3);
    e.user.run([&] {
        r1 = e.programa.tirada_lista();
        r2 = e.programa.tirada_lista();
    });
    EXPECT_EQ(r1, 42);
    EXPECT_EQ(r2, 100);
    EXPECT_EQ(d.activations(), 2);
}

// At the end of a stage a list line whose total is 1..99 asks its roll through the dialog: learnt
// when roll + total passes 100.
TEST(TTirada_lista, FinDeDesarrollo) {
    for (bool aprende : {true, false}) {
        SCOPED_TRACE(aprende ? "aprendida" : "no aprendida");
        Escena e;
        Juego& juego = e.programa.juego();
        Personaje& pj = juego.pj;
        pj.profesion = Mago;
        pj.nivel = 1;
        anade_habilidad(juego, hab_lista_hechizos, 0, "LH: Lista de prueba");
        pj.lista_habilidades[0].rangos_nuevos = 8;
        pj.primera_lista = 3;
        const int total = obtener_total(juego, pj.lista_habilidades[0]);
        ASSERT_GT(total, 0);
        ASSERT_LT(total, 100);
        const int tirada = (aprende ? 101 : 100) - total;
        TTirada_lista& d = e.lista;
        e.user.typePattern(d.MaskEdit7, (tirada < 10 ? "0" : "") + std::to_string(tirada))
            .click(d.BitBtn3)
            .answerMessage(aprende ? "Lista aprendida." : "No ha aprendido la lista.");
        e.user.run([&] { fin_desarrollo(juego, pj.rangos_armadura, pj.lista_habilidades); });
        EXPECT_EQ(d.tirada_lista, tirada);
        EXPECT_EQ(pj.listas_conocidas[3], aprende ? 10 : 0);
        EXPECT_EQ(pj.primera_lista, aprende ? 0 : 3);
    }
}

} // namespace
