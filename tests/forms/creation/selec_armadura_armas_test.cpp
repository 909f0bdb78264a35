// The armour-type, weapons and hand steps of the creation chain, driven through the scripted user
// over a fresh program with a character that has just come through the weapon-cost step.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/costes.h"
#include "core/lista_habilidades.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/creation/TSelec_armadura.h"
#include "forms/creation/TSelec_armas.h"
#include "forms/creation/TSelec_mano.h"
#include "forms/development/TPoner_cruces.h"
#include "forms/escena.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

const std::string ya_elegida = "Ese arma ya ha sido seleccionada.";

// The weapons each category offers, in the order the box lists them (item 0 .. 5 of the category
// group).
// clang-format off
const std::vector<std::string> armas_esperadas[6] = {
    {"Alfanje", "Baw", "Cabis", "Cesto", "Cimitarra", "Dag", "Daga", "Espada ancha", "Espada bastarda",
     "Espada corta", "Espada larga", "Florete", "Hacha", "Katana", "Kynac", "Kynac largo",
     "Latigo de 9 colas", "Main gauche", "Puñal", "Rapier", "Sable", "Sable corto", "Sai", "Shang",
     "Tomahawk", "Yarkbalka"},
    {"Baston", "Garrote", "Golpe con escudo", "Jo", "Latigo", "Latigo de 9 colas", "Martillo guerra",
     "Maza", "Nunchaku", "Porra", "Red gladiador", "Red pescador", "Rompecabezas", "Tonfa", "Typh"},
    {"Azadon guerra", "Baston", "Cayado", "Espada bastarda", "Espada escocesa", "Espadon 2 manos",
     "Hacha de combate", "Irgaak", "Jo", "Katana", "Mayal", "No-dachi", "Nunchaku", "Pico"},
    {"Arco compuesto", "Arco corto", "Arco largo", "Ballesta ligera", "Ballesta pesada", "Cerbatana",
     "Honda"},
    {"Arpon", "Boleadoras", "Boomerang", "Cabis", "Daga", "Dardo", "Espada corta", "Garrote", "Ge",
     "Hacha", "Jabalina", "Kynac", "Kynac largo", "Lazo", "Lanza", "Main gauche", "Martillo de guerra",
     "Maza", "Pilum", "Red gladiador", "Red pescador", "Shang", "Shuriken", "Tomahawk", "Typh"},
    {"Alabarda", "Jabalina", "Lanza", "Lanza caballeria", "Lanza media", "Pilum", "Tridente"},
};
// clang-format on

// Position of a weapon in the box of category item `item`.
int indice(int item, const std::string& nombre) {
    const auto& v = armas_esperadas[item];
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == nombre) return static_cast<int>(i);
    ADD_FAILURE() << nombre << " is not offered by category item " << item;
    return 0;
}

constexpr int profesion = 4;

// A character at the armour step: costs dealt, armour ranks cleared, abilities and a weapons list
// left from elsewhere, so that the steps show what they clear.
struct Escena : prueba::EscenaPrograma {
    TSelec_armadura& armadura = programa.Selec_armadura();
    TSelec_armas& armas = programa.Selec_armas();
    TSelec_mano& mano = programa.Selec_mano();

    Escena() {
        Personaje& p = pj();
        p.profesion = profesion;
        p.tipo_armadura = 1;
        p.mano = 0;
        const Coste_par costes[] = {{2, 5}, {3, 0}, {4, 255}, {12, 0}, {1, 2}, {2, 10}};
        for (int t = 1; t <= 6; ++t) p.coste_armas[t] = costes[t - 1];
        // The cost of the first armour-manoeuvre kind of each group.
        std::string bytes(t_costes::tamano_fichero, '\0');
        const std::pair<int, Coste_par> armaduras[] = {
            {1, {3, 0}}, {5, {2, 5}}, {9, {1, 255}}, {13, {12, 0}}};
        for (const auto& [clase, par] : armaduras) {
            const std::size_t celda = 56 * (tabla_habilidades[clase].fila_coste - 1) + 2 * profesion;
            bytes[celda] = static_cast<char>(par.coste1);
            bytes[celda + 1] = static_cast<char>(par.coste2);
        }
        programa.juego().tabla_costes.carga_bytes(bytes);
        p.habilidades_especiales[1] = {15, 0};
        p.habilidades_especiales[6] = {22, 7};
        anade_arma(p, "Resto de otra vez", 1, 0);
    }

    Personaje& pj() { return programa.pj(); }

    // Ends the chain as its last step does: every dialog still open is closed, outermost first,
    // and the loops unwind.
    void termina_cadena() {
        const std::vector<ui::Form*> pila = app.modalStack();
        for (ui::Form* f : pila) f->Close();
    }

    // "&Siguiente" of the weapons step hands over to skill development, whose activation turns
    // the weapons list into skills and frees it; the test looks at the state that dialog is
    // handed, just before its own activation runs, and then ends the chain there.
    ScriptedUser& siguiente_armas(std::function<void()> comprueba) {
        TPoner_cruces& cruces = programa.Poner_cruces();
        return user
            .check(armas,
                   [this, &cruces, comprueba = std::move(comprueba)] {
                       activacion_cruces_ = cruces.OnActivate;
                       cruces.OnActivate = [this, &cruces, comprueba](ui::Component* sender) {
                           EXPECT_FALSE(armas.Visible());
                           EXPECT_TRUE(armas.Modal());
                           EXPECT_FALSE(cruces.modo_subir_nivel);
                           EXPECT_FALSE(cruces.atras_poner_cruces);
                           EXPECT_EQ(cruces.Caption(), TSelec_armas::titulo_desarrollo);
                           comprueba();
                           activacion_cruces_(sender);
                       };
                       cruces.modo_subir_nivel = true;
                       cruces.atras_poner_cruces = true;
                       cruces.setCaption("");
                   })
            .click(armas.BitBtn2)
            .check(cruces, [this, &cruces] {
                cruces.OnActivate = activacion_cruces_;
                termina_cadena();
            });
    }
    ui::NotifyEvent activacion_cruces_;

    void abre_armadura() {
        armadura.atras_armadura = false;
        user.run([&] { armadura.ShowModal(); });
    }
    void abre_armas() {
        armas.atras_armas = false;
        user.run([&] { armas.ShowModal(); });
    }
};

// ---------------------------------------------------------------------------------------------
// Armour type
// ---------------------------------------------------------------------------------------------

TEST(TSelec_armadura, ListaDeTiposCabecerasYGrupos) {
    Escena e;
    TSelec_armadura& d = e.armadura;
    EXPECT_EQ(d.Caption(), "SELECCIONA ARMADURA");

    // The penalties as the list shows them (type 16 reads 20 for missiles).
    const int filas[20][4] = {
        {0, 0, 0, 0},      {0, 0, 0, 0},        {0, 0, 0, 0},        {0, 0, 0, 0},
        {0, 0, 0, 0},      {0, -20, 5, 0},      {-10, -40, 15, 10},  {-15, -50, 15, 15},
        {-5, -50, 0, 0},   {-10, -70, 10, 5},   {-15, -90, 20, 15},  {-15, -110, 30, 15},
        {-10, -70, 0, 5},  {-15, -90, 10, 10},  {-25, -120, 20, 20}, {-25, -130, 20, 20},
        {-15, -90, 0, 10}, {-20, -110, 10, 20}, {-35, -150, 30, 30}, {-45, -165, 40, 40},
    };
    ASSERT_EQ(d.ListBox1.Items().Count(), 20);
    // Each field is right-aligned: it ends at a fixed column.
    const int fin_campo[] = {4, 14, 24, 33, 43};
    for (int t = 1; t <= 20; ++t) {
        SCOPED_TRACE(t);
        const std::string& linea = d.ListBox1.Items()[t - 1];
        EXPECT_EQ(linea, linea_armadura(t));
        ASSERT_EQ(ancho(linea), 43);
        const int valores[] = {t, filas[t - 1][0], filas[t - 1][1], filas[t - 1][2], filas[t - 1][3]};
        int desde = 0;
        for (int k = 0; k < 5; ++k) {
            const std::string campo = linea.substr(desde, fin_campo[k] - desde);
            EXPECT_EQ(sin_blancos(campo), texto_entero(valores[k])) << k;
            EXPECT_NE(campo.back(), ' ') << k;
            desde = fin_campo[k];
        }
    }
    EXPECT_EQ(d.ListBox1.Items()[5], "   6         0       -20        5         0");
    EXPECT_EQ(d.ListBox1.Items()[15], "  16       -25      -130       20        20");
    EXPECT_EQ(d.ListBox1.Items()[19], "  20       -45      -165       40        40");
    EXPECT_EQ(d.ListBox1.Font().name, "Courier New");
    EXPECT_TRUE(d.ListBox1.FixedPitch());

    const std::pair<const ui::Label*, const char*> cabeceras[] = {
        {&d.Label1, "Tipo de\narmadura"},
        {&d.Label2, "Mod. min.\na las\nmaniobras"},
        {&d.Label3, "Mod. Máx\na las\nmaniobras"},
        {&d.Label4, "Ataques\ncon\nproyectiles"},
        {&d.Label5, "Penalización\na la \nrapidez"},
    };
    for (const auto& [l, texto] : cabeceras) {
        EXPECT_EQ(l->Caption(), texto);
        EXPECT_TRUE(l->Bold()) << texto;
        EXPECT_TRUE(l->WordWrap()) << texto;
        EXPECT_LT(l->cell().row, d.ListBox1.cell().row) << texto;
    }
    EXPECT_EQ(d.Label11.Caption(), "Coste");
    EXPECT_EQ(d.Label12.Caption(), "Grados\nactuales");

    const std::pair<const ui::Label*, const char*> grupos[] = {
        {&d.Label6, "TA   1-4 Sin Armadura"},    {&d.Label7, "TA   5-8 Cuero blando"},
        {&d.Label8, "TA  9-12 Cuero rígido"},    {&d.Label9, "TA 13-16 Cota de malla"},
        {&d.Label10, "TA 17-20 Arma. completa"},
    };
    for (const auto& [l, texto] : grupos) EXPECT_EQ(l->Caption(), texto);
    // The cost and the ranks of a group sit on its row, under their headings.
    const ui::Label* costes[] = {&d.coste_CB, &d.coste_cr, &d.coste_CM, &d.coste_co};
    const ui::Label* grados[] = {&d.CB, &d.CR, &d.CM, &d.CO};
    const char* nombres_costes[] = {"coste_CB", "coste_cr", "coste_CM", "coste_co"};
    const char* nombres_grados[] = {"CB", "CR", "CM", "CO"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(costes[k]->Name(), nombres_costes[k]);
        EXPECT_EQ(grados[k]->Name(), nombres_grados[k]);
        EXPECT_EQ(costes[k]->cell().row, grupos[k + 1].first->cell().row);
        EXPECT_EQ(grados[k]->cell().row, grupos[k + 1].first->cell().row);
        EXPECT_EQ(costes[k]->cell().column, d.Label11.cell().column);
        EXPECT_EQ(grados[k]->cell().column, d.Label12.cell().column);
    }

    EXPECT_EQ(d.BitBtn1.Caption(), "&Atras");
    EXPECT_EQ(d.BitBtn2.Caption(), "&Siguiente");
    EXPECT_TRUE(d.BitBtn1.Cancel());
    EXPECT_FALSE(d.BitBtn1.Default());
    EXPECT_TRUE(d.BitBtn2.Default());
}

TEST(TSelec_armadura, ActivacionMuestraGradosYCostesDeCadaGrupo) {
    Escena e;
    TSelec_armadura& d = e.armadura;
    // Ranks of the stage so far, not those it began with.
    const std::uint8_t nuevos[] = {0, 1, 2, 0, 3};
    for (int g = 1; g <= 5; ++g) e.pj().rangos_armadura[g] = {7, nuevos[g - 1]};
    d.ListBox1.setItemIndex(11);
    e.user
        .check(d,
               [&] {
                   EXPECT_EQ(d.ListBox1.ItemIndex(), 0);
                   EXPECT_EQ(d.CB.Caption(), "1");
                   EXPECT_EQ(d.CR.Caption(), "2");
                   EXPECT_EQ(d.CM.Caption(), "0");
                   EXPECT_EQ(d.CO.Caption(), "3");
                   EXPECT_EQ(d.coste_CB.Caption(), "3   ");
                   EXPECT_EQ(d.coste_cr.Caption(), "2/5 ");
                   EXPECT_EQ(d.coste_CM.Caption(), "1/* ");
                   EXPECT_EQ(d.coste_co.Caption(), "12  ");
                   EXPECT_EQ(d.armadura_previa, 1);
               })
        .escape(d);
    e.abre_armadura();
    EXPECT_TRUE(d.atras_armadura);
    EXPECT_EQ(e.pj().tipo_armadura, 1);
    EXPECT_EQ(e.armas.activations(), 0);
}

// Forwards with a row's button or a double click on the row, back from the weapons step with the
// list as it was and no second activation, forwards again (the hand is asked again), and back out
// with the type found on activation.
TEST(TSelec_armadura, IdaYVueltaConLasArmas) {
    Escena e;
    TSelec_armadura& d = e.armadura;
    e.pj().tipo_armadura = 3;
    e.user.select(d.ListBox1, 6)
        .click(d.BitBtn2)
        .check(e.mano,
               [&] {
                   // The weapons step asks the hand from its activation.
                   EXPECT_EQ(e.app.modalStack(), (std::vector<ui::Form*>{&d, &e.armas, &e.mano}));
                   EXPECT_FALSE(d.Visible());
                   EXPECT_EQ(e.pj().tipo_armadura, 7);
                   EXPECT_EQ(e.pj().mano, -1);
                   EXPECT_EQ(e.mano.RadioGroup1.ItemIndex(), 0);
               })
        .select(e.mano.RadioGroup1, 1)
        .click(e.mano.BitBtn2)
        .check(e.armas,
               [&] {
                   EXPECT_EQ(e.pj().mano, 1);
                   EXPECT_TRUE(e.armas.RadioGroup2.Enabled());
                   EXPECT_EQ(e.armas.RadioGroup2.ItemIndex(), 1);
               })
        .click(e.armas.BitBtn3)
        .click(e.armas.BitBtn1)
        .check(d,
               [&] {
                   EXPECT_TRUE(d.Visible());
                   EXPECT_EQ(d.activations(), 1);
                   EXPECT_EQ(d.ListBox1.ItemIndex(), 6);
                   EXPECT_TRUE(e.armas.atras_armas);
                   EXPECT_EQ(e.pj().tipo_armadura, 7);
               })
        .doubleClick(d.ListBox1, 9)
        .check(e.mano,
               [&] {
                   EXPECT_EQ(e.pj().tipo_armadura, 10);
                   EXPECT_EQ(e.pj().mano, -1);
                   EXPECT_EQ(e.armas.activations(), 2);
                   EXPECT_EQ(e.mano.activations(), 2);
                   EXPECT_FALSE(e.armas.atras_armas);
               })
        .enter(e.mano)
        .check(e.armas,
               [&] {
                   EXPECT_EQ(e.pj().mano, 0);
                   EXPECT_EQ(e.armas.ListBox2.Items().Count(), 0);
                   EXPECT_EQ(e.armas.num_armas, 0);
                   EXPECT_EQ(e.armas.RadioGroup2.ItemIndex(), 0);
               })
        .escape(e.armas)
        .escape(d);
    e.abre_armadura();
    EXPECT_TRUE(d.atras_armadura);
    EXPECT_EQ(d.activations(), 1);
    EXPECT_EQ(e.pj().tipo_armadura, 3);
    EXPECT_EQ(e.pj().mano, 0);
    EXPECT_TRUE(e.app.modalStack().empty());
}

// ---------------------------------------------------------------------------------------------
// Hand
// ---------------------------------------------------------------------------------------------

TEST(TSelec_mano, CadaEleccionEsLaManoDelPersonaje) {
    Escena e;
    TSelec_mano& d = e.mano;
    EXPECT_EQ(d.Caption(), "SELECCIONA");
    EXPECT_EQ(d.RadioGroup1.Caption(), "El personaje es: ");
    EXPECT_EQ(d.RadioGroup1.Items().texts(), (std::vector<std::string>{"Diestro", "Zurdo", "Ambidiestro"}));
    EXPECT_EQ(d.BitBtn2.Caption(), "&Aceptar");

    for (int item : {2, 1, 0}) {
        SCOPED_TRACE(item);
        e.pj().mano = -1;
        e.user.check(d, [&] { EXPECT_EQ(d.RadioGroup1.ItemIndex(), 0); })
            .select(d.RadioGroup1, item)
            .click(d.BitBtn2);
        e.user.run([&] { d.ShowModal(); });
        EXPECT_EQ(e.pj().mano, item);
    }
    // Nothing but "&Aceptar" leaves it: Esc and the window manager do nothing.
    e.pj().mano = -1;
    e.user.escape(d).closeRequest(d).check(d, [&] { EXPECT_TRUE(d.Visible()); }).enter(d);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(e.pj().mano, 0);
}

// ---------------------------------------------------------------------------------------------
// Weapons
// ---------------------------------------------------------------------------------------------

TEST(TSelec_armas, Controles) {
    Escena e;
    TSelec_armas& d = e.armas;
    EXPECT_EQ(d.Caption(), "SELECCIÓN DE ARMAS");
    EXPECT_EQ(d.RadioGroup1.Caption(), "Tipo de arma: ");
    EXPECT_EQ(d.RadioGroup1.Items().texts(),
              (std::vector<std::string>{"De filo a una mano", "Contundentes a una mano", "A dos manos",
                                        "Arcos", "Arrojadizas", "De asta"}));
    EXPECT_EQ(d.GroupBox1.Caption(), "Costes: ");
    const ui::Label* costes[] = {&d.Label2, &d.Label3, &d.Label4, &d.Label5, &d.Label6, &d.Label7};
    for (const ui::Label* l : costes) EXPECT_EQ(&l->parent(), static_cast<ui::Container*>(&d.GroupBox1));
    EXPECT_EQ(d.Label1.Caption(), "Armas: ");
    EXPECT_GT(d.ListBox1.cell().row, d.Label1.cell().row);
    EXPECT_EQ(d.RadioGroup2.Caption(), "Mano: ");
    EXPECT_EQ(d.RadioGroup2.Items().texts(), (std::vector<std::string>{"Derecha", "Izquierda"}));
    EXPECT_EQ(d.GroupBox2.Caption(), "Armas selecionadas y tipo: ");
    EXPECT_EQ(&d.ListBox2.parent(), static_cast<ui::Container*>(&d.GroupBox2));
    EXPECT_EQ(&d.BitBtn4.parent(), static_cast<ui::Container*>(&d.GroupBox2));
    EXPECT_EQ(d.ListBox2.Font().name, "Courier New");
    EXPECT_TRUE(d.ListBox2.FixedPitch());

    const std::pair<const ui::BitBtn*, const char*> botones[] = {{&d.BitBtn1, "&Atras"},
                                                                 {&d.BitBtn2, "&Siguiente"},
                                                                 {&d.BitBtn3, "S&eleccionar"},
                                                                 {&d.BitBtn4, "E&liminar"}};
    for (const auto& [b, texto] : botones) {
        EXPECT_EQ(b->Caption(), texto);
        // Enter does nothing here; Esc goes back.
        EXPECT_FALSE(b->Default()) << texto;
        EXPECT_EQ(b->Cancel(), b == &d.BitBtn1) << texto;
    }
    EXPECT_EQ(TSelec_armas::titulo_desarrollo, "DESARROLLO DE LAS HABILIDADES DE LA ADOLESCENCIA  (NIVEL 0)");
}

// The activation for each hand the character already has: the hand dialog stays shut, the boxes
// and the weapons list left from an earlier visit are emptied, the first category is on.
TEST(TSelec_armas, ActivacionSegunLaMano) {
    struct Caso {
        int mano;
        int item_mano;
        bool mano_activa;
    } casos[] = {{0, 0, true}, {1, 1, true}, {2, -1, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mano);
        Escena e;
        TSelec_armas& d = e.armas;
        e.pj().mano = static_cast<std::int16_t>(c.mano);
        // Left over: another category, a chosen line, a count.
        d.RadioGroup1.setItemIndex(3);
        d.ListBox2.Items().Add("Honda                  Arcos");
        d.num_armas = 5;
        e.user
            .check(d,
                   [&] {
                       EXPECT_EQ(e.mano.activations(), 0);
                       EXPECT_EQ(d.Label2.Caption(), "2/5 ");
                       EXPECT_EQ(d.Label3.Caption(), "3   ");
                       EXPECT_EQ(d.Label4.Caption(), "4/* ");
                       EXPECT_EQ(d.Label5.Caption(), "12  ");
                       EXPECT_EQ(d.Label6.Caption(), "1/2 ");
                       EXPECT_EQ(d.Label7.Caption(), "2/10 ");
                       EXPECT_EQ(d.RadioGroup1.ItemIndex(), 0);
                       EXPECT_EQ(d.ListBox1.Items().texts(), armas_esperadas[0]);
                       EXPECT_EQ(d.ListBox1.ItemIndex(), 0);
                       EXPECT_EQ(d.RadioGroup2.ItemIndex(), c.item_mano);
                       EXPECT_EQ(d.RadioGroup2.Enabled(), c.mano_activa);
                       EXPECT_EQ(d.ListBox2.Items().Count(), 0);
                       EXPECT_EQ(d.num_armas, 0);
                       EXPECT_TRUE(e.pj().lista_armas.empty());
                   })
            .click(d.BitBtn1);
        e.abre_armas();
        EXPECT_TRUE(d.atras_armas);
        EXPECT_EQ(e.pj().mano, c.mano);
    }
}

// Each category fills the weapon box with its names and selects the first. The hand box: cleared
// and disabled for two-handed weapons and bows, and for an ambidextrous character always; enabled
// again with the character's hand after those, keeping the player's choice otherwise.
TEST(TSelec_armas, CategoriasYCajaDeMano) {
    struct Paso {
        int item;
        int item_mano;
        bool mano_activa;
    };
    struct Caso {
        int mano;
        int eleccion_mano; // the player's choice right after activation, -1 none
        std::vector<Paso> pasos;
    } casos[] = {
        {0, 1, {{1, 1, true}, {2, -1, false}, {3, -1, false}, {4, 0, true}, {5, 0, true}, {0, 0, true}}},
        {1, -1, {{5, 1, true}, {3, -1, false}, {1, 1, true}, {2, -1, false}, {0, 1, true}, {4, 1, true}}},
        {2,
         -1,
         {{1, -1, false}, {2, -1, false}, {3, -1, false}, {4, -1, false}, {5, -1, false}, {0, -1, false}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mano);
        Escena e;
        TSelec_armas& d = e.armas;
        e.pj().mano = static_cast<std::int16_t>(c.mano);
        if (c.eleccion_mano >= 0) e.user.select(d.RadioGroup2, c.eleccion_mano);
        for (const Paso& p : c.pasos) {
            e.user.select(d.RadioGroup1, p.item).check(d, [&d, p] {
                SCOPED_TRACE(p.item);
                EXPECT_EQ(d.ListBox1.Items().texts(), armas_esperadas[p.item]);
                EXPECT_EQ(d.ListBox1.ItemIndex(), 0);
                EXPECT_EQ(d.RadioGroup2.ItemIndex(), p.item_mano);
                EXPECT_EQ(d.RadioGroup2.Enabled(), p.mano_activa);
            });
        }
        e.user.click(d.BitBtn1);
        e.abre_armas();
    }
}

// One weapon chosen with "S&eleccionar": the line it makes, and the weapon and skill it becomes.
TEST(TSelec_armas, LineaElegidaYArmaQueResulta) {
    struct Caso {
        int mano;
        int item;
        const char* arma;
        int item_mano; // -1: leave the hand box as the activation set it
        const char* linea;
        const char* nombre;
        int tipo;
        int modificador; // of the weapon skill the line becomes
    } casos[] = {
        {0, 0, "Daga", 1, "Daga izq.              De filo", "Daga izq.", 1, -20},
        {0, 0, "Daga", -1, "Daga der.              De filo", "Daga der.", 1, 0},
        {2, 0, "Daga", -1, "Daga                   De filo", "Daga", 1, 0},
        {0, 4, "Martillo de guerra", -1, "Martillo de guerra der.Arrojadizas", "Martillo de guerra der.", 5,
         0},
        {1, 4, "Martillo de guerra", 0, "Martillo de guerra der.Arrojadizas", "Martillo de guerra der.", 5,
         -20},
        {0, 3, "Arco largo", -1, "Arco largo             Arcos", "Arco largo", 4, 0},
        {1, 2, "Espadon 2 manos", -1, "Espadon 2 manos        A dos manos", "Espadon 2 manos", 3, 0},
        {1, 0, "Puñal", -1, "Puñal izq.             De filo", "Puñal izq.", 1, 0},
        {0, 1, "Golpe con escudo", 1, "Golpe con escudo izq.  Contundente", "Golpe con escudo izq.", 2, -20},
        {1, 5, "Lanza caballeria", 0, "Lanza caballeria der.  De asta", "Lanza caballeria der.", 6, -20},
        {2, 5, "Lanza caballeria", -1, "Lanza caballeria       De asta", "Lanza caballeria", 6, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        Escena e;
        TSelec_armas& d = e.armas;
        e.pj().mano = static_cast<std::int16_t>(c.mano);
        e.user.select(d.RadioGroup1, c.item).select(d.ListBox1, indice(c.item, c.arma));
        if (c.item_mano >= 0) e.user.select(d.RadioGroup2, c.item_mano);
        e.user.click(d.BitBtn3).check(d, [&] {
            EXPECT_EQ(d.ListBox2.Items().texts(), (std::vector<std::string>{c.linea}));
            EXPECT_EQ(d.num_armas, 1);
        });
        e.siguiente_armas([&] {
            ASSERT_EQ(e.pj().lista_armas.size(), 1u);
            const TArma& a = e.pj().lista_armas[0];
            EXPECT_EQ(a.nombre.str(), c.nombre);
            EXPECT_EQ(a.tipo_arma, c.tipo);
            EXPECT_EQ(a.marca, 0);
            EXPECT_EQ(modificador_habilidad(e.pj(), habilidad_arma(a.tipo_arma), a.nombre.str()),
                      c.modificador);
        });
        e.abre_armas();
    }
}

// A weapon may be chosen once per hand and once per category; the same line twice is refused and
// the chosen box stays as it was.
TEST(TSelec_armas, MismaArmaManoYCategoriaSeRechaza) {
    Escena e;
    TSelec_armas& d = e.armas;
    const auto lineas = [&d] { return d.ListBox2.Items().texts(); };
    e.user.select(d.ListBox1, indice(0, "Daga"))
        .click(d.BitBtn3)
        .click(d.BitBtn3)
        .answerMessage(ya_elegida)
        .select(d.RadioGroup2, 1)
        .click(d.BitBtn3)
        .select(d.ListBox1, indice(0, "Latigo de 9 colas"))
        .click(d.BitBtn3)
        .select(d.RadioGroup1, 1)
        .select(d.ListBox1, indice(1, "Latigo de 9 colas"))
        .click(d.BitBtn3)
        .check(d,
               [&] {
                   EXPECT_EQ(lineas(), (std::vector<std::string>{
                                           "Daga der.              De filo",
                                           "Daga izq.              De filo",
                                           "Latigo de 9 colas izq. De filo",
                                           "Latigo de 9 colas izq. Contundente",
                                       }));
                   EXPECT_EQ(d.num_armas, 4);
               })
        .doubleClick(d.ListBox1, indice(1, "Latigo de 9 colas"))
        .answerMessage(ya_elegida)
        // A double click on a weapon chooses it.
        .doubleClick(d.ListBox1, indice(1, "Maza"))
        .doubleClick(d.ListBox1, indice(1, "Maza"))
        .answerMessage(ya_elegida)
        .check(d,
               [&] {
                   EXPECT_EQ(lineas().size(), 5u);
                   EXPECT_EQ(lineas().back(), "Maza izq.              Contundente");
                   EXPECT_EQ(d.num_armas, 5);
               })
        .click(d.BitBtn1);
    e.abre_armas();
    const auto mensajes = e.user.boxes(BoxKind::Message);
    ASSERT_EQ(mensajes.size(), 3u);
    for (const auto& m : mensajes) {
        EXPECT_EQ(m.text, ya_elegida);
        EXPECT_EQ(m.caption, e.app.ExeName());
    }
}

TEST(TSelec_armas, EliminarQuitaLaLineaSeleccionada) {
    Escena e;
    TSelec_armas& d = e.armas;
    const auto lineas = [&d] { return d.ListBox2.Items().texts(); };
    e.user.select(d.ListBox1, indice(0, "Alfanje"))
        .click(d.BitBtn3)
        .select(d.ListBox1, indice(0, "Sable"))
        .click(d.BitBtn3)
        .select(d.RadioGroup1, 3)
        .click(d.BitBtn3)
        // Nothing selected: nothing goes.
        .click(d.BitBtn4)
        .check(d,
               [&] {
                   EXPECT_EQ(lineas().size(), 3u);
                   EXPECT_EQ(d.num_armas, 3);
               })
        .select(d.ListBox2, 1)
        .click(d.BitBtn4)
        .check(d,
               [&] {
                   EXPECT_EQ(lineas(), (std::vector<std::string>{"Alfanje der.           De filo",
                                                                 "Arco compuesto         Arcos"}));
                   EXPECT_EQ(d.num_armas, 2);
                   EXPECT_EQ(d.ListBox2.ItemIndex(), -1);
               })
        .click(d.BitBtn4)
        .doubleClick(d.ListBox2, 0)
        .check(d,
               [&] {
                   EXPECT_EQ(lineas(), (std::vector<std::string>{"Arco compuesto         Arcos"}));
                   EXPECT_EQ(d.num_armas, 1);
               })
        // Gone from the box, a weapon can be chosen again.
        .select(d.RadioGroup1, 0)
        .click(d.BitBtn3)
        .check(d, [&] { EXPECT_EQ(lineas().back(), "Alfanje der.           De filo"); })
        .click(d.BitBtn1);
    e.abre_armas();
    EXPECT_TRUE(e.user.boxes().empty());
}

// The whole step from the armour type on: "&Siguiente" clears the special abilities and turns the
// chosen box, in its order, into the weapons list; both steps then wait hidden in their loops.
TEST(TSelec_armas, SiguienteGuardaLasArmasYLimpiaLasHabilidadesEspeciales) {
    Escena e;
    TSelec_armas& d = e.armas;
    e.user.select(e.armadura.ListBox1, 12)
        .click(e.armadura.BitBtn2)
        .select(e.mano.RadioGroup1, 0)
        .click(e.mano.BitBtn2)
        .select(d.RadioGroup2, 1)
        .select(d.ListBox1, indice(0, "Daga"))
        .click(d.BitBtn3)
        .select(d.RadioGroup1, 4)
        .select(d.RadioGroup2, 0)
        .select(d.ListBox1, indice(4, "Martillo de guerra"))
        .click(d.BitBtn3)
        .select(d.RadioGroup1, 3)
        .select(d.ListBox1, indice(3, "Arco largo"))
        .click(d.BitBtn3);
    e.siguiente_armas([&] {
        const Personaje& pj = e.pj();
        EXPECT_EQ(pj.tipo_armadura, 13);
        EXPECT_EQ(pj.mano, 0);
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(pj.habilidades_especiales[i], Habilidad_especial{}) << i;
        const std::vector<TArma> esperadas = {
            {"Daga izq.", 1, 0}, {"Martillo de guerra der.", 5, 0}, {"Arco largo", 4, 0}};
        EXPECT_EQ(pj.lista_armas, esperadas);
        EXPECT_EQ(e.app.modalStack(), (std::vector<ui::Form*>{&e.armadura, &d, &e.programa.Poner_cruces()}));
        EXPECT_FALSE(e.armadura.Visible());
        // The chosen box stays as it was, for a way back from skill development.
        EXPECT_EQ(d.ListBox2.Items().Count(), 3);
        EXPECT_EQ(d.num_armas, 3);
    });
    e.abre_armadura();
    EXPECT_FALSE(e.armadura.atras_armadura);
    EXPECT_FALSE(d.atras_armas);
    EXPECT_TRUE(e.app.modalStack().empty());
}

TEST(TSelec_armas, SiguienteSinArmasSigueConLaListaVacia) {
    Escena e;
    e.siguiente_armas([&] {
        EXPECT_TRUE(e.pj().lista_armas.empty());
        EXPECT_FALSE(e.pj().tiene_habilidad_especial(15));
        EXPECT_FALSE(e.pj().tiene_habilidad_especial(22));
    });
    e.abre_armas();
    EXPECT_TRUE(e.user.boxes().empty());
}

// ---------------------------------------------------------------------------------------------
// Chosen lines
// ---------------------------------------------------------------------------------------------

TEST(LineaArma, LecturaDeNombreYCategoria) {
    struct Caso {
        const char* linea;
        const char* nombre;
        int tipo;
    } casos[] = {
        {"Daga der.              De filo", "Daga der.", 1},
        {"Arco largo             Arcos", "Arco largo", 4},
        {"Martillo de guerra der.Arrojadizas", "Martillo de guerra der.", 5},
        {"Latigo de 9 colas      Contundente", "Latigo de 9 colas", 2},
        {"Espadon 2 manos        A dos manos", "Espadon 2 manos", 3},
        {"Lanza                  De asta", "Lanza", 6},
        // Characters, not bytes: the category still starts at character 24.
        {"Puñal izq.             De filo", "Puñal izq.", 1},
        // Anything but the five first texts, exactly, is the last category.
        {"Daga                   Otra cosa", "Daga", 6},
        {"Daga                   De filo ", "Daga", 6},
        {"Daga", "Daga", 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        const TArma a = arma_de_linea(c.linea);
        EXPECT_EQ(a.nombre.str(), c.nombre);
        EXPECT_EQ(a.tipo_arma, c.tipo);
        EXPECT_EQ(a.marca, 0);
    }
}

// Every weapon of every category, with each suffix, reads back as what was chosen.
TEST(LineaArma, CadaArmaSeLeeComoSeEligio) {
    for (int item = 0; item < 6; ++item)
        for (const std::string& arma : armas_esperadas[item])
            for (const char* sufijo : {"", " der.", " izq."}) {
                const std::string linea = linea_arma(arma, sufijo, item + 1);
                SCOPED_TRACE(linea);
                EXPECT_GE(ancho(linea), 24);
                const TArma a = arma_de_linea(linea);
                EXPECT_EQ(a.nombre.str(), arma + sufijo);
                EXPECT_EQ(a.tipo_arma, item + 1);
            }
}

TEST(LineaArma, AnadeArmaSeleccionadaAlFinalDeLaLista) {
    Escena e;
    e.pj().lista_armas.clear();
    e.armas.anade_arma_seleccionada("Daga izq.              De filo");
    e.armas.anade_arma_seleccionada("Honda                  Arcos");
    const std::vector<TArma> esperadas = {{"Daga izq.", 1, 0}, {"Honda", 4, 0}};
    EXPECT_EQ(e.pj().lista_armas, esperadas);
}

} // namespace
