// The name, sex, height, weight and appearance step and its generator, driven through the scripted
// user over a fresh program with a character that has just finished its last development stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/tablas.h"
#include "forms/creation/TSelec_armadura_puesta.h"
#include "forms/creation/TSelec_peso_altura.h"
#include "forms/escena.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

using prueba::AzarGuion;

const std::string faltan_nombres = "Tiene que rellenar los campos de nombre.";
const std::string falta_altura = "Tiene que introducir una altura.";
const std::string falta_apariencia = "Tiene que introducir la tirada de apariencia (1-00).";
const std::string apariencia_cero = "La tirada de apariencia no puede ser 0.";
const std::string falta_peso = "Tiene que introducir un peso.";

// A generator that hands out the draws the test queued and records what was asked.
struct Escena : prueba::EscenaPrograma {
    AzarGuion azar;
    TSelec_peso_altura& dlg = programa.Selec_peso_altura();
    TSelec_armadura_puesta& armadura = programa.Selec_armadura_puesta();

    // Values left from an earlier pass, so that the activation shows what it clears.
    Escena() {
        programa.usa_azar(azar);
        Personaje& p = pj();
        p.raza = Hombre_comun;
        p.profesion = Guerrero;
        p.nivel = 2;
        p.tipo_armadura = 1;
        p.altura = 170;
        p.peso = 70;
        p.apariencia = 50;
        p.sexo = 1;
        p.jugador = "Antiguo";
        p.nombre_personaje = "Antigua";
    }
    Personaje& pj() { return programa.pj(); }

    void abre() {
        dlg.atras_peso_altura = false;
        user.run([&] { dlg.ShowModal(); });
    }
    // Types every field of the step.
    ScriptedUser& rellena(const std::string& jugador, const std::string& personaje, const std::string& altura,
                          const std::string& apariencia, const std::string& peso) {
        if (jugador.empty())
            user.clear(dlg.Edit1);
        else
            user.type(dlg.Edit1, jugador);
        if (personaje.empty())
            user.clear(dlg.Edit2);
        else
            user.type(dlg.Edit2, personaje);
        auto campo = [&](ui::MaskEdit& e, const std::string& patron) {
            if (patron.empty())
                user.clear(e);
            else
                user.typePattern(e, patron);
        };
        campo(dlg.MaskEdit1, altura);
        campo(dlg.MaskEdit3, apariencia);
        campo(dlg.MaskEdit2, peso);
        return user;
    }
};

// ---------------------------------------------------------------------------------------------
// The generator's routines
// ---------------------------------------------------------------------------------------------

TEST(GeneradorPesoAltura, TiradaAbierta) {
    struct Caso {
        bool bajo;
        std::vector<int> draws;
        int tirada;
    } casos[] = {
        {false, {49}, 50},
        {true, {5}, 6},
        {false, {2}, 3},              // only the low option takes away
        {true, {2, 49}, -47},         // 3 - 50
        {true, {4, 0}, 4},            // 5 - 1
        {true, {0, 99, 99, 0}, -200}, // 1 - (100 + (100 + 1)): the roll taken away is open-ended
        {false, {95, 49}, 146},       // 96 + 50
        {true, {99, 97, 9}, 208},     // 100 + (98 + 10): each further 96..100 keeps adding
        {true, {94}, 95},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.draws));
        AzarGuion azar;
        azar.valores.assign(c.draws.begin(), c.draws.end());
        EXPECT_EQ(tirada_abierta(azar, c.bajo), c.tirada);
        EXPECT_TRUE(azar.valores.empty());
        EXPECT_EQ(azar.pedidos, std::vector<int>(c.draws.size(), 100));
    }
}

TEST(GeneradorPesoAltura, BandasDeAltura) {
    const std::pair<int, int> casos[] = {
        {-500, 1}, {-220, 1}, {-191, 1}, {-190, 2}, {-181, 2}, {-180, 3}, {-91, 4},  {-90, 5},  {-41, 7},
        {-40, 8},  {5, 8},    {6, 9},    {8, 9},    {9, 10},   {14, 10},  {50, 13},  {51, 14},  {95, 18},
        {96, 19},  {140, 19}, {141, 20}, {220, 23}, {221, 24}, {290, 26}, {291, 27}, {320, 27}, {999, 27},
    };
    for (const auto& [tirada, banda] : casos) EXPECT_EQ(banda_altura(tirada), banda) << tirada;
}

TEST(GeneradorPesoAltura, Conversiones) {
    // Halves go to the even neighbour: 25 in are 63.5 cm, 75 in 190.5 cm; 750 lb are 340.5 kg.
    const std::pair<int, int> cm[] = {{70, 178}, {47, 119}, {71, 180}, {25, 64}, {75, 190}, {84, 213}};
    for (const auto& [pulgadas, centimetros] : cm)
        EXPECT_EQ(pulgadas_a_cm(pulgadas), centimetros) << pulgadas;
    const std::pair<int, int> kg[] = {{125, 57}, {122, 55}, {250, 114}, {750, 340}, {141, 64}};
    for (const auto& [libras, kilos] : kg) EXPECT_EQ(libras_a_kg(libras), kilos) << libras;
}

// The shape of every table: heights and weights never fall from one row to the next, the build
// modifiers never fall from one roll to the next, and each table starts and ends where it should.
TEST(GeneradorPesoAltura, LasTablasCrecenFilaAFila) {
    const std::pair<int, int> extremos_altura[6] = {{58, 84}, {69, 90}, {47, 60},
                                                    {29, 50}, {45, 67}, {102, 144}};
    for (int t = 1; t <= 6; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(pulgadas_fila(t, 1), extremos_altura[t - 1].first);
        EXPECT_EQ(pulgadas_fila(t, 27), extremos_altura[t - 1].second);
        for (int f = -5; f <= 32; ++f) {
            EXPECT_LE(pulgadas_fila(t, f), pulgadas_fila(t, f + 1)) << f;
            EXPECT_LE(pulgadas_fila(t, f + 1) - pulgadas_fila(t, f), 2) << f;
        }
    }
    for (int raza = 0; raza < numero_razas; ++raza) {
        for (bool hombre : {true, false}) {
            SCOPED_TRACE(testing::Message() << nombre_raza(raza) << (hombre ? " M" : " W"));
            AzarGuion azar;
            std::vector<int> m;
            for (int tirada = 1; tirada <= 100; ++tirada) {
                azar.valores = {tirada - 1};
                m.push_back(modificador_peso(azar, raza, hombre));
            }
            EXPECT_TRUE(std::is_sorted(m.begin(), m.end()));
            EXPECT_LE(m.front(), -6);
            EXPECT_GE(m.back(), 3);
            // Any fixed build roll: the weight follows the height row.
            int tabla = 0, fila = 0;
            azar.valores = {49};
            calcula_altura(azar, Personaje{}, raza, hombre, fila, tabla);
            int antes = -1000;
            for (int f = -12; f <= 40; ++f) {
                azar.valores = {49};
                const int libras = calcula_peso(azar, raza, f, tabla, hombre);
                EXPECT_LE(antes, libras) << f;
                antes = libras;
            }
        }
    }
    // The first and last weight of each table, read at the rows that reach them unshifted.
    const int pesos[6][2] = {{125, 250}, {130, 230}, {100, 177}, {40, 100}, {82, 164}, {440, 820}};
    const int raza_de_tabla[6] = {Hombre_comun, Elfo_alto, Enano, Hobbit_peloso, Orco_normal, Troll};
    const int tirada_cero[6] = {41, 51, 41, 31, 46, 21};
    for (int t = 1; t <= 6; ++t) {
        SCOPED_TRACE(t);
        AzarGuion azar;
        azar.valores = {tirada_cero[t - 1] - 1, tirada_cero[t - 1] - 1};
        EXPECT_EQ(calcula_peso(azar, raza_de_tabla[t - 1], 1, t, true), pesos[t - 1][0]);
        EXPECT_EQ(calcula_peso(azar, raza_de_tabla[t - 1], 27, t, true), pesos[t - 1][1]);
    }
}

TEST(GeneradorPesoAltura, Alturas) {
    struct Caso {
        const char* que;
        int raza;
        bool hombre;
        bool habilidad19;
        std::vector<int> draws;
        int pulgadas, fila, tabla;
    } casos[] = {
        {"band 13 of the men's table", Hombre_comun, true, false, {49}, 70, 13, 1},
        {"a woman's row offset", Hombre_comun, false, false, {49}, 65, 8, 1},
        {"below row 1: an inch less a row", Tribu_oscura, false, false, {0, 99, 99, 0}, 47, -10, 1},
        {"above row 27: an inch more a row", Hombre_grande, true, false, {99, 99, 99, 0}, 84 + 27, 54, 1},
        {"half-elf man: half from the elves' row", Medio_elfo_a, true, false, {9}, 71, 10, 1},
        {"half-elf woman: the elves' row one further", Medio_elfo, false, false, {9}, 67, 5, 1},
        {"elves' table", Elfo_gris, true, false, {9}, 74, 10, 2},
        {"trolls' table", Troll, true, false, {9}, 112, 10, 6},
        {"Gran Orco: offset for both sexes", Gran_orco, false, false, {0, 49}, 65, 25, 5},
        {"ability 19: the roll is drawn and replaced by 320", Hombre_comun, true, true, {0, 49}, 84, 27, 1},
        {"ability 19 for a woman", Hombre_comun, false, true, {49}, 79, 22, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Personaje pj;
        if (c.habilidad19) pj.habilidades_especiales[4] = {19, 0};
        AzarGuion azar;
        azar.valores.assign(c.draws.begin(), c.draws.end());
        int fila = 0, tabla = 0;
        const Pies_pulgadas a = calcula_altura(azar, pj, c.raza, c.hombre, fila, tabla);
        EXPECT_EQ(a.total(), c.pulgadas);
        EXPECT_GE(a.pulgadas, 0);
        EXPECT_LE(a.pulgadas, 11);
        EXPECT_EQ(fila, c.fila);
        EXPECT_EQ(tabla, c.tabla);
        EXPECT_TRUE(azar.valores.empty());
    }
}

TEST(GeneradorPesoAltura, ModificadorDeConstitucion) {
    struct Caso {
        const char* que;
        int raza;
        bool hombre;
        int tirada, modificador;
    } casos[] = {
        {"men, man, lowest", Hombre_comun, true, 1, -8},
        {"men, man, 41", Hombre_comun, true, 41, 0},
        {"men, man, highest", Hombre_comun, true, 100, 9},
        {"men, woman", Hombre_comun, false, 71, 0},
        {"men, woman, 51", Hombre_comun, false, 51, -1},
        {"elves, woman, highest", Elfo_alto, false, 100, 3},
        {"half-elf: (-4 + -5) / 2 toward zero", Medio_elfo_b, true, 5, -4},
        {"half-elf: (0 + 1) / 2 toward zero", Medio_elfo_b, true, 56, 0},
        {"half-elf: (5 + 9) / 2", Medio_elfo, true, 100, 7},
        {"Medio elfo F: (tables 6 and 2)", Medio_elfo_f, false, 100, 6},
        {"dwarves, 39", Enano, true, 39, -1},
        {"dwarves, 40 counts with 41..54", Enano, false, 40, 0},
        {"hobbits, highest", Hobbit_peloso, true, 100, 10},
        {"orcs, 1", Orco_normal, true, 1, -8},
        {"trolls, 21", Troll, false, 21, 0},
        {"Medio ogro reads the dwarves' table", Medio_ogro, true, 100, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        AzarGuion azar;
        azar.valores = {c.tirada - 1};
        EXPECT_EQ(modificador_peso(azar, c.raza, c.hombre), c.modificador);
        EXPECT_EQ(azar.pedidos, std::vector<int>{100});
    }
}

TEST(GeneradorPesoAltura, Pesos) {
    struct Caso {
        const char* que;
        int raza;
        bool hombre;
        int fila, tabla, tirada, libras;
    } casos[] = {
        {"row 1", Hombre_comun, true, 1, 1, 41, 125},
        {"row 0: one step below", Hombre_comun, true, 0, 1, 41, 122},
        {"row -2", Hombre_comun, true, -2, 1, 41, 116},
        {"a woman's shift", Hombre_comun, false, 8, 1, 71, 141},
        {"the modifier moves the row", Hombre_comun, true, 10, 1, 100, 202},
        {"above row 27: the step above", Hombre_comun, true, 27, 1, 100, 250 + 9 * 6},
        {"trolls below row 1", Troll, false, 1, 6, 21, 440 - 4 * 5},
        {"hobbits above row 27", Hobbit_albo, true, 27, 4, 100, 100 + 11 * 4},
        {"Medio troll shift", Medio_troll, true, 10, 1, 41, 220},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        AzarGuion azar;
        azar.valores = {c.tirada - 1};
        EXPECT_EQ(calcula_peso(azar, c.raza, c.fila, c.tabla, c.hombre), c.libras);
    }
}

TEST(GeneradorPesoAltura, MediasPorRaza) {
    struct Caso {
        int raza;
        const char *cm_hombre, *cm_mujer, *kg_hombre, *kg_mujer;
    } casos[] = {
        {Hombre_comun, "178", "165", "77", "64"}, {Medio_elfo, "185", "175", "79", "68"},
        {Troll, "300", "279", "256", "209"},      {Hobbit_albo, "114", "109", "40", "37"},
        {Gran_orco, "180", "180", "84", "84"},    {Hombre_grande, "246", "231", "149", "127"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.raza);
        EXPECT_EQ(altura_media(c.raza, true), c.cm_hombre);
        EXPECT_EQ(altura_media(c.raza, false), c.cm_mujer);
        EXPECT_EQ(peso_medio(c.raza, true), c.kg_hombre);
        EXPECT_EQ(peso_medio(c.raza, false), c.kg_mujer);
    }
}

TEST(GeneradorPesoAltura, NombreDeSilabas) {
    struct Caso {
        std::vector<int> draws;
        std::string nombre;
        std::vector<int> pedidos;
    } casos[] = {
        {{0, 12, 0, 1}, "Ra", {10, 20, 5, 2}},
        {{0, 0, 0, 0, 0}, "Bar", {10, 20, 5, 2, 4}},
        {{1, 12, 0, 1, 14, 3, 0, 2}, "Ratol", {10, 20, 5, 2, 20, 5, 2, 4}},
        {{9, 19, 4, 0, 3, 18, 1, 1, 1, 2, 1, 16, 3, 1, 9, 4, 1},
         "Zunyeciwomu",
         {10, 20, 5, 2, 4, 20, 5, 2, 20, 5, 2, 20, 5, 2, 20, 5, 2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AzarGuion azar;
        azar.valores.assign(c.draws.begin(), c.draws.end());
        EXPECT_EQ(nombre_aleatorio(azar), c.nombre);
        EXPECT_EQ(azar.pedidos, c.pedidos);
        EXPECT_TRUE(azar.valores.empty());
    }
}

// ---------------------------------------------------------------------------------------------
// The dialog
// ---------------------------------------------------------------------------------------------

TEST(TSelec_peso_altura, Diseno) {
    Escena e;
    TSelec_peso_altura& d = e.dlg;
    EXPECT_EQ(d.Caption(), "SELECCION DE NOMBRE, PESO Y ALTURA");
    EXPECT_EQ(d.GroupBox1.Caption(), "Nombre del jugador: ");
    EXPECT_EQ(&d.Edit1.parent(), &d.GroupBox1);
    EXPECT_EQ(d.GroupBox2.Caption(), "Nombre del personaje: ");
    EXPECT_EQ(&d.Edit2.parent(), &d.GroupBox2);
    EXPECT_EQ(d.RadioGroup1.Caption(), "Sexo: ");
    EXPECT_EQ(d.RadioGroup1.Items().texts(), (std::vector<std::string>{"Hombre", "Mujer"}));
    EXPECT_EQ(d.GroupBox5.Caption(), "Apariencia: ");
    EXPECT_EQ(&d.MaskEdit3.parent(), &d.GroupBox5);
    EXPECT_EQ(d.GroupBox3.Caption(), "Altura:");
    EXPECT_EQ(&d.MaskEdit1.parent(), &d.GroupBox3);
    EXPECT_EQ(d.Label5.Caption(), "cm");
    EXPECT_EQ(d.GroupBox4.Caption(), "Peso:");
    EXPECT_EQ(&d.MaskEdit2.parent(), &d.GroupBox4);
    EXPECT_EQ(d.Label6.Caption(), "kg");
    EXPECT_EQ(d.Label1.Caption(), "Altura media: ");
    EXPECT_EQ(d.Label2.Caption(), "Peso Medio:");
    EXPECT_EQ(d.BitBtn1.Caption(), "A&leatorio");
    EXPECT_EQ(d.BitBtn2.Caption(), "&Atras");
    EXPECT_EQ(d.BitBtn3.Caption(), "&Siguiente");
    EXPECT_TRUE(d.BitBtn3.Default());
    EXPECT_FALSE(d.BitBtn1.Default());
    EXPECT_FALSE(d.BitBtn2.Default());
    // Digit-only fields of two, three and three positions.
    const std::pair<const ui::MaskEdit*, int> campos[] = {
        {&d.MaskEdit3, 2}, {&d.MaskEdit1, 3}, {&d.MaskEdit2, 3}};
    for (const auto& [m, n] : campos) {
        EXPECT_EQ(m->MaxLength(), n) << m->Name();
        EXPECT_EQ(m->mask().size(), n) << m->Name();
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(m->mask().accepts(i, U'7'));
            EXPECT_FALSE(m->mask().accepts(i, U'-'));
            EXPECT_FALSE(m->mask().accepts(i, U'a'));
        }
    }
}

TEST(TSelec_peso_altura, ActivacionLimpiaYMuestraLasMediasDelHombre) {
    Escena e;
    TSelec_peso_altura& d = e.dlg;
    // What a previous showing left.
    d.RadioGroup1.setItemIndex(1);
    d.Edit2.setText("Otro");
    d.MaskEdit1.setText("150");
    d.MaskEdit2.setText("60");
    d.MaskEdit3.setText("33");
    d.GroupBox3.setEnabled(false);
    e.user
        .check(d,
               [&] {
                   EXPECT_EQ(d.RadioGroup1.ItemIndex(), 0);
                   EXPECT_TRUE(d.GroupBox3.Enabled());
                   EXPECT_EQ(d.Edit1.Text(), "Desconocido");
                   EXPECT_EQ(d.Edit2.Text(), "");
                   EXPECT_EQ(d.MaskEdit1.Text(), "");
                   EXPECT_EQ(d.MaskEdit2.Text(), "");
                   EXPECT_EQ(d.MaskEdit3.Text(), "");
                   EXPECT_EQ(d.Label3.Caption(), "178 cm");
                   EXPECT_EQ(d.Label4.Caption(), "77 kg");
                   EXPECT_EQ(d.ActiveControl(), &d.Edit1);
                   EXPECT_EQ(e.pj().altura, 0);
                   EXPECT_EQ(e.pj().peso, 0);
                   EXPECT_EQ(e.pj().jugador.str(), "");
                   EXPECT_EQ(e.pj().nombre_personaje.str(), "");
               })
        // The averages follow the sex chosen.
        .select(d.RadioGroup1, 1)
        .check(d,
               [&] {
                   EXPECT_EQ(d.Label3.Caption(), "165 cm");
                   EXPECT_EQ(d.Label4.Caption(), "64 kg");
               })
        .select(d.RadioGroup1, 0)
        .check(d, [&] { EXPECT_EQ(d.Label3.Caption(), "178 cm"); })
        .click(d.BitBtn2);
    e.abre();
    EXPECT_TRUE(d.atras_peso_altura);
    EXPECT_FALSE(d.Visible());
    EXPECT_TRUE(e.azar.pedidos.empty());
    EXPECT_EQ(e.armadura.activations(), 0);
}

// "A&leatorio" draws in a fixed order: the name, the sex, the height roll, the build roll, the
// appearance; "&Siguiente" then stores what the fields show.
TEST(TSelec_peso_altura, AleatorioYSiguiente) {
    struct Caso {
        const char* que;
        int raza;
        std::vector<int> draws;
        std::vector<int> pedidos;
        std::string nombre;
        int sexo;
        std::string cm, kg, apariencia, media_cm, media_kg;
        int apariencia_guardada;
    } casos[] = {
        {"a woman: the averages follow",
         Hombre_comun,
         {0, 12, 0, 1, 1, 49, 70, 4},
         {10, 20, 5, 2, 2, 100, 100, 100},
         "Ra",
         1,
         "165",
         "64",
         "04",
         "165 cm",
         "64 kg",
         4},
        {"a man, an open-ended height, appearance 0 as 00",
         Hombre_comun,
         {1, 12, 0, 1, 14, 3, 0, 2, 0, 95, 49, 99, 0},
         {10, 20, 5, 2, 20, 5, 2, 4, 2, 100, 100, 100, 100},
         "Ratol",
         0,
         "196",
         "119",
         "00",
         "178 cm",
         "77 kg",
         100},
        {"a half-elf woman",
         Medio_elfo_c,
         {0, 0, 0, 1, 1, 9, 49, 57},
         {10, 20, 5, 2, 2, 100, 100, 100},
         "Ba",
         1,
         "170",
         "59",
         "57",
         "175 cm",
         "68 kg",
         57},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Escena e;
        TSelec_peso_altura& d = e.dlg;
        e.pj().raza = static_cast<std::int16_t>(c.raza);
        e.azar.valores.assign(c.draws.begin(), c.draws.end());
        e.user.click(d.BitBtn1)
            .check(d,
                   [&] {
                       EXPECT_EQ(d.Edit2.Text(), c.nombre);
                       EXPECT_EQ(d.RadioGroup1.ItemIndex(), c.sexo);
                       EXPECT_EQ(d.MaskEdit1.Text(), c.cm);
                       EXPECT_EQ(d.MaskEdit2.Text(), c.kg);
                       EXPECT_EQ(d.MaskEdit3.Text(), c.apariencia);
                       EXPECT_EQ(d.Label3.Caption(), c.media_cm);
                       EXPECT_EQ(d.Label4.Caption(), c.media_kg);
                       EXPECT_EQ(texto_entero(e.pj().altura), c.cm);
                       EXPECT_EQ(texto_entero(e.pj().peso), c.kg);
                       EXPECT_EQ(e.azar.pedidos, c.pedidos);
                   })
            .click(d.BitBtn3)
            .check(e.armadura,
                   [&] {
                       EXPECT_EQ(e.app.modalStack(), (std::vector<ui::Form*>{&d, &e.armadura}));
                       EXPECT_FALSE(d.Visible());
                       EXPECT_FALSE(e.armadura.armadura_desde_nivel);
                       const Personaje& p = e.pj();
                       EXPECT_EQ(p.jugador.str(), "Desconocido");
                       EXPECT_EQ(p.nombre_personaje.str(), c.nombre);
                       EXPECT_EQ(p.sexo, c.sexo);
                       EXPECT_EQ(texto_entero(p.altura), c.cm);
                       EXPECT_EQ(texto_entero(p.peso), c.kg);
                       EXPECT_EQ(p.apariencia, c.apariencia_guardada);
                   })
            // Back from the worn armour: shown again as it was, without a new activation.
            .click(e.armadura.BitBtn2)
            .check(d,
                   [&] {
                       EXPECT_TRUE(d.Visible());
                       EXPECT_EQ(d.activations(), 1);
                       EXPECT_EQ(d.Edit2.Text(), c.nombre);
                       EXPECT_EQ(d.MaskEdit3.Text(), c.apariencia);
                   })
            .click(d.BitBtn2);
        e.abre();
        EXPECT_TRUE(d.atras_peso_altura);
        EXPECT_TRUE(e.azar.valores.empty());
    }
}

// Each refusal keeps the dialog open, with the focus on the field to mend; the later checks are
// not made. The names and the sex are stored as soon as both names are there; each value once its
// own check passes.
TEST(TSelec_peso_altura, Rechazos) {
    struct Caso {
        const char* que;
        std::string jugador, personaje, altura, apariencia, peso;
        std::string mensaje;
        bool nombres_guardados;
        int altura_guardada, apariencia_guardada;
        const char* foco; // the control focused afterwards
    } casos[] = {
        {"character name of blanks", "Ana", "   ", "180", "50", "80", faltan_nombres, false, 0, 50, "Edit2"},
        {"player name empty", "", "Bruno", "180", "50", "80", faltan_nombres, false, 0, 50, "Edit1"},
        // Both empty: the first of them.
        {"both names empty", " ", "", "180", "50", "80", faltan_nombres, false, 0, 50, "Edit1"},
        {"no height", "Ana", "Bruno", "", "50", "80", falta_altura, true, 0, 50, "MaskEdit1"},
        {"no appearance", "Ana", "Bruno", "180", "", "80", falta_apariencia, true, 180, 50, "MaskEdit3"},
        {"appearance 0", "Ana", "Bruno", "18_", "0_", "80", apariencia_cero, true, 18, 50, "MaskEdit3"},
        {"appearance _0", "Ana", "Bruno", "_75", "_0", "80", apariencia_cero, true, 75, 50, "MaskEdit3"},
        {"no weight", "Ana", "Bruno", "180", "05", "", falta_peso, true, 180, 5, "MaskEdit2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Escena e;
        TSelec_peso_altura& d = e.dlg;
        e.pj().sexo = 0;
        e.rellena(c.jugador, c.personaje, c.altura, c.apariencia, c.peso)
            .select(d.RadioGroup1, 1)
            .click(d.BitBtn3)
            .answerMessage(c.mensaje)
            .check(d,
                   [&] {
                       EXPECT_TRUE(d.Visible());
                       const Personaje& p = e.pj();
                       EXPECT_EQ(p.nombre_personaje.str(), c.nombres_guardados ? c.personaje : "");
                       EXPECT_EQ(p.jugador.str(), c.nombres_guardados ? c.jugador : "");
                       EXPECT_EQ(p.sexo, c.nombres_guardados ? 1 : 0);
                       EXPECT_EQ(p.altura, c.altura_guardada);
                       EXPECT_EQ(p.apariencia, c.apariencia_guardada);
                       EXPECT_EQ(p.peso, 0);
                       ASSERT_NE(d.ActiveControl(), nullptr);
                       EXPECT_EQ(d.ActiveControl()->Name(), c.foco);
                       // The fields keep what was typed.
                       EXPECT_EQ(d.Edit2.Text(), c.personaje);
                   })
            .click(d.BitBtn2);
        e.abre();
        EXPECT_EQ(e.armadura.activations(), 0);
        EXPECT_EQ(e.user.boxTexts(BoxKind::Message), std::vector<std::string>{c.mensaje});
    }
}

TEST(TSelec_peso_altura, ValoresAceptados) {
    struct Caso {
        const char* que;
        std::string jugador, personaje, altura, apariencia, peso;
        std::string jugador_guardado, personaje_guardado;
        int altura_guardada, apariencia_guardada, peso_guardado;
    } casos[] = {
        {"names keep their blanks", "  Ana ", " Bruno  ", "180", "00", "80", "  Ana ", " Bruno  ", 180, 100,
         80},
        {"names cut to 30", std::string(35, 'j'), "Personaje con un nombre larguísimo", "_75", "05", "_9_",
         std::string(30, 'j'), "Personaje con un nombre larguí", 75, 5, 9},
        {"a lone digit", "Ana", "Bruno", "7__", "_5", "000", "Ana", "Bruno", 7, 5, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Escena e;
        TSelec_peso_altura& d = e.dlg;
        // The worn-armour step's flags are cleared or set by this step before it is shown.
        e.armadura.atras_armadura_puesta = true;
        e.armadura.armadura_desde_nivel = true;
        e.rellena(c.jugador, c.personaje, c.altura, c.apariencia, c.peso)
            .click(d.BitBtn3)
            .check(e.armadura,
                   [&] {
                       EXPECT_FALSE(e.armadura.atras_armadura_puesta);
                       EXPECT_FALSE(e.armadura.armadura_desde_nivel);
                       const Personaje& p = e.pj();
                       EXPECT_EQ(p.jugador.str(), c.jugador_guardado);
                       EXPECT_EQ(p.nombre_personaje.str(), c.personaje_guardado);
                       EXPECT_EQ(p.sexo, 0);
                       EXPECT_EQ(p.altura, c.altura_guardada);
                       EXPECT_EQ(p.apariencia, c.apariencia_guardada);
                       EXPECT_EQ(p.peso, c.peso_guardado);
                   })
            .click(e.armadura.BitBtn2)
            .click(d.BitBtn2);
        e.abre();
        EXPECT_TRUE(e.user.boxes().empty());
    }
}

// Special ability 19: the tallest band on every height roll; the height field cannot be typed in,
// but the generator still writes it for the sex it draws.
TEST(TSelec_peso_altura, Habilidad19) {
    Escena e;
    TSelec_peso_altura& d = e.dlg;
    e.pj().habilidades_especiales[6] = {19, 0};
    // Activation: the height roll of a man (drawn, then replaced).
    e.azar.valores = {49};
    e.user
        .check(d,
               [&] {
                   EXPECT_FALSE(d.GroupBox3.Enabled());
                   EXPECT_TRUE(d.MaskEdit1.Enabled());
                   EXPECT_FALSE(d.MaskEdit1.effectiveEnabled());
                   EXPECT_EQ(d.MaskEdit1.Text(), "213");
                   EXPECT_EQ(e.pj().altura, 213);
                   EXPECT_EQ(e.azar.pedidos, std::vector<int>{100});
                   EXPECT_FALSE(e.app.userType(d.MaskEdit1, "150"));
                   EXPECT_EQ(d.MaskEdit1.Text(), "213");
                   // Name "Ba", Mujer, a low roll that does not count, build roll 41, appearance 9.
                   e.azar.valores = {0, 0, 0, 1, 1, 0, 49, 40, 9};
               })
        .click(d.BitBtn1)
        .check(d,
               [&] {
                   EXPECT_EQ(d.MaskEdit1.Text(), "201");
                   EXPECT_EQ(e.pj().altura, 201);
                   EXPECT_EQ(d.MaskEdit2.Text(), "89");
                   EXPECT_EQ(d.MaskEdit3.Text(), "09");
                   EXPECT_FALSE(d.GroupBox3.Enabled());
                   EXPECT_TRUE(e.azar.valores.empty());
               })
        .click(d.BitBtn3)
        .check(e.armadura, [&] { EXPECT_EQ(e.pj().altura, 201); })
        .click(e.armadura.BitBtn2)
        .click(d.BitBtn2);
    e.abre();

    // Without the ability the next showing enables the field again and draws nothing.
    e.pj().habilidades_especiales[6] = {};
    e.azar.pedidos.clear();
    e.user
        .check(d,
               [&] {
                   EXPECT_TRUE(d.GroupBox3.Enabled());
                   EXPECT_EQ(d.MaskEdit1.Text(), "");
                   EXPECT_EQ(e.pj().altura, 0);
               })
        .click(d.BitBtn2);
    e.abre();
    EXPECT_TRUE(e.azar.pedidos.empty());
}

} // namespace
