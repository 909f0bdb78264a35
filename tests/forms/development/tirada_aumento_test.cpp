// The gain rolls of a level-up: the gain table, the dialog driven through the scripted user, and
// "&Subir nivel" from the main window.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/costes.h"
#include "core/reglas_crc.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/development/TPoner_cruces.h"
#include "forms/development/TTirada_aumento_crc.h"
#include "forms/escena.h"
#include "forms/main/TForm37.h"
#include "forms/main/TImprimir.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

using prueba::AzarGuion;

// Checks how a level-up raises or lowers the ten temporary values, first as plain calculations and
// then through the dialogs. A dialog test builds a scene, queues the user's actions and checks,
// and then opens the dialog; the queue plays while that modal call is running, so lambdas written
// early execute late. Typed or drawn rolls give new values on screen, "&Siguiente" commits them
// and hands over to the development dialog, and "&Atras" or "&Cancelar" must undo that. The
// development dialog holds the backup used for undoing, and both dialogs work on the same
// character.
const std::string falta_tirada = "Falta introducir alguna tirada.";

// ---------------------------------------------------------------------------------------------
// The gain rule
// ---------------------------------------------------------------------------------------------

TEST(TablaAumento, BandasDeTiradaYDeDiferencia) {
    // Band 0 stands for the losing rolls, 4 and below. Band 1 is six rolls wide (5 to 10), and
    // from there a band covers five rolls up to 95; 96 to 99 share band 19, and 100 or more gives
    // band 20. The pairs sit on both sides of the edges, such as 50 in band 9 and 51 in band 10.
    const std::pair<int, int> tiradas[] = {
        {-3, 0},  {0, 0},   {1, 0},   {4, 0},   {5, 1},    {10, 1},   {11, 2},
        {15, 2},  {16, 3},  {50, 9},  {51, 10}, {55, 10},  {56, 11},  {90, 17},
        {91, 18}, {95, 18}, {96, 19}, {99, 19}, {100, 20}, {101, 20}, {250, 20},
    };
    for (const auto& [r, banda] : tiradas) EXPECT_EQ(banda_tirada(r), banda) << "roll " << r;
    // Differences of 1 or less, negative ones included, share column 1, and 15 or more share
    // column 9. In between the columns widen: 4 and 5 fall in column 4, while 12 to 14 fall in
    // column 8.
    const std::pair<int, int> diferencias[] = {
        {-5, 1}, {0, 1}, {1, 1},  {2, 2},  {3, 3},  {4, 4},  {5, 4},  {6, 5},  {7, 5},
        {8, 6},  {9, 6}, {10, 7}, {11, 7}, {12, 8}, {14, 8}, {15, 9}, {16, 9}, {40, 9},
    };
    for (const auto& [d, banda] : diferencias) EXPECT_EQ(banda_diferencia(d), banda) << "difference " << d;
}

// An entry serves every difference of its column, so it must fit the smallest of them. Column 4
// covers 4 and 5, which caps its gains at 4: a roll of 100 with a difference of 5 gives 4 and
// leaves the value one short of its potential.
TEST(TablaAumento, UnaGananciaNuncaPasaDeLaPotencial) {
    // The smallest difference of each column, and every entry not above it; the gains grow with
    // the roll and with the difference.
    const int minima[10] = {0, 1, 2, 3, 4, 6, 8, 10, 12, 15};
    for (int f = 1; f <= 20; ++f)
        for (int c = 1; c <= 9; ++c) {
            SCOPED_TRACE(testing::Message() << "band " << f << ", column " << c);
            EXPECT_LE(tabla_aumento[f][c], minima[c]);
            if (f > 1) {
                EXPECT_GE(tabla_aumento[f][c], tabla_aumento[f - 1][c]);
            }
            if (c > 1) {
                EXPECT_GE(tabla_aumento[f][c], tabla_aumento[f][c - 1]);
            }
        }
    // Goes through the function as well as the table, so that a wrong choice of band or column
    // would show even with correct entries. Differences above 15 are included because they share
    // the last column.
    for (int r = 1; r <= 100; ++r)
        for (int d = 1; d <= 40; ++d) EXPECT_LE(ganancia_aumento(r, d), d) << r << " / " << d;
}

// Fixes exact results, both for gains and for the two cases that bypass a gain. A roll of 61 with
// a difference of 12 is band 12, column 8, and gives 8. With no room to grow, a roll of 5 or more
// gives 0 rather than a negative number, yet a roll of 3 still costs 6.
TEST(TablaAumento, GananciaPorTiradaYDiferencia) {
    struct Caso {
        int r, d, ganancia;
    } casos[] = {
        {100, 15, 15},
        {50, 15, 9},
        {7, 15, 1},
        {5, 15, 1},
        {96, 15, 15},
        {95, 15, 14},
        {61, 15, 11},
        {55, 15, 10},
        {50, 1, 0},
        {51, 1, 1},
        {100, 1, 1},
        {5, 9, 0},
        {10, 10, 1},
        {16, 6, 1},
        {100, 5, 4},
        {61, 12, 8},
        {96, 10, 10},
        {45, 7, 3},
        {70, 3, 2},
        {26, 3, 1},
        {25, 3, 0},
        {30, 40, 5},
        // No difference, or a temporary value above its potential: only a loss.
        {80, 0, 0},
        {100, -5, 0},
        {5, 0, 0},
        {3, 0, -6},
        {3, -5, -6},
        // Rolls 1-4 lose twice the roll whatever the difference.
        {4, 15, -8},
        {4, 1, -8},
        {1, 15, -2},
        {2, 7, -4},
    };
    for (const Caso& c : casos) EXPECT_EQ(ganancia_aumento(c.r, c.d), c.ganancia) << c.r << " / " << c.d;
}

// ---------------------------------------------------------------------------------------------
// The dialog
// ---------------------------------------------------------------------------------------------

// A generator that hands out the draws the test queued.
// Temporary and potential values, one difference band after another.
constexpr int temporales[10] = {60, 90, 80, 75, 50, 3, 40, 30, 20, 70};
// The differences are 15, 1, 0, -5, 2, 47, 5, 12, 10 and 7, in row order. They include a value
// already at its potential (80/80) and one above it (75/70), where no roll may gain. Many expected
// numbers in the tests below are worked out from these pairs, so changing one means recalculating
// them.
constexpr int potenciales[10] = {75, 91, 80, 70, 52, 50, 45, 42, 30, 77};

// A complete level 4 character placed straight into the program, without going through the
// creation dialogs. The base class is constructed first, so the program already exists when the
// dialog references are bound.
struct Escena : prueba::EscenaPrograma {
    prueba::Carpeta carpeta;
    AzarGuion azar;
    TTirada_aumento_crc& dlg = programa.Tirada_aumento_crc();
    TPoner_cruces& cruces = programa.Poner_cruces();
    TForm37& main = programa.Form37();

    Escena() {
        programa.carpetas_costes = {carpeta.ruta.string()};
        // From here the random draws come from the queue in the scene. A test that queues none
        // fails if the dialog draws anything.
        programa.usa_azar(azar);
        Personaje& pj = programa.pj();
        pj.raza = Hombre_comun;
        pj.profesion = Guerrero;
        pj.reino = Esencia; // power points from Empatia
        pj.nivel = 4;
        Caracteristicas& c = pj.caracteristicas;
        const int raza[10] = {5, -5, -20, 0, 10, 5, 0, -5, 15, -10};
        const int especial[10] = {5, 0, 0, 20, -5, 0, 3, 0, 0, 0};
        for (int i = 1; i <= 10; ++i) {
            c.temporal[i] = static_cast<std::int16_t>(temporales[i - 1]);
            c.potencial[i] = static_cast<std::int16_t>(potenciales[i - 1]);
            c.bonif_raza[i] = static_cast<std::int16_t>(raza[i - 1]);
            c.bonif_especial[i] = static_cast<std::int16_t>(especial[i - 1]);
            // The normal bonus is derived from the temporary value under the program's own
            // options, as the tests expect after a commit; otherwise the stored total would be off
            // before any roll was made.
            c.bonif_normal[i] = static_cast<std::int16_t>(bonificacion_crc(c.temporal[i], opciones()));
            // 7 more than its parts: a gain moves the total by the change of the normal bonus only.
            c.bonif_total[i] =
                static_cast<std::int16_t>(c.bonif_normal[i] + c.bonif_raza[i] + c.bonif_especial[i] + 7);
        }
        // Points that do not follow from the values (the characteristics were edited since).
        pj.puntos_desarrollo = Puntos::de_centesimas(1234);
        // Together with the 12.34 development points above, this lets the tests tell a restored
        // figure from a recalculated one: cancelling has to bring back exactly these two numbers,
        // whereas going back from the development works them out again from the values.
        pj.pp_nivel = Puntos(99);
        const char* nombres[] = {
            "Hechizos de base", "Bonificación defensiva", "TR. Esencia", "TR. Canalización", "TR. Mentalismo",
            "TR. Venenos",      "TR. Enfermedades",       "TR. Miedo"};
        const char* abreviaturas[] = {"XX", "Ra", "Em", "In", "Pr", "Co", "Co", "Pr"};
        for (int k = 1; k <= 8; ++k) {
            pj.habilidades_fijas[k].nombre = nombres[k - 1];
            pj.habilidades_fijas[k].caracteristica = abreviaturas[k - 1];
        }
    }

    Personaje& pj() { return programa.pj(); }
    Caracteristicas& crc() { return programa.pj().caracteristicas; }
    const opciones_reglas& opciones() { return programa.juego().opciones; }
    // Rows count from 1, like the characteristic arrays, so the same index serves for the edit box
    // and for the stored value.
    ui::MaskEdit& tirada(int i) { return *dlg.fila(i).tirada; }
    const std::string& nueva(int i) { return dlg.fila(i).nueva->Caption(); }
    // Development points of the first five values, as the commit computes them.
    Puntos desarrollo_de(const Caracteristicas& c) {
        // Works from the values passed in and not from the character's stored points, which lets a
        // test ask for the figure before a commit as well as after it.
        Puntos p;
        for (int i = 1; i <= 5; ++i) p += puntos_desarrollo_crc(c.temporal[i], opciones());
        return p;
    }
    // The same roll typed into every row.
    void tira_todas(const std::string& texto = "50") {
        // This queues ten typing actions and changes nothing yet; the text reaches the boxes when
        // the user script runs. A later queued action on one row can therefore replace its roll.
        for (int i = 1; i <= 10; ++i) user.type(tirada(i), texto);
    }
    // What the worn-armour step does at the end of a level-up, as far as these dialogs go.
    void termina_subida() {
        // The development dialog shows the level one higher than the character will have, so that
        // extra level is taken off here. The gain dialog is hidden at this point but still modal,
        // and both must be closed for the outer modal call to return.
        user.check(cruces, [&] {
            --pj().nivel;
            dlg.Close();
            cruces.Close();
        });
    }
};

// Ties the control names and the layout to the characteristic order. The layout is compared
// through grid cells, so the test asks for alignment and order and not for pixel positions.
TEST(TTirada_aumento_crc, RejillaConCabecerasYUnaFilaPorCaracteristica) {
    Escena e;
    TTirada_aumento_crc& d = e.dlg;
    EXPECT_EQ(d.Caption(), "TIRADAS DE AUMENTO DE CARACTERíSTICAS");
    EXPECT_EQ(d.GroupBox1.Caption(), "Caracteristicas: ");
    EXPECT_EQ(d.BitBtn3.Caption(), "A&leatorias");
    EXPECT_EQ(&d.BitBtn3.parent(), static_cast<ui::Container*>(&d.GroupBox1));
    EXPECT_EQ(d.BitBtn2.Caption(), "&Cancelar");
    EXPECT_EQ(d.BitBtn1.Caption(), "&Siguiente");
    EXPECT_TRUE(d.BitBtn1.Default());
    EXPECT_FALSE(d.BitBtn2.Default());
    EXPECT_FALSE(d.BitBtn3.Default());
    EXPECT_EQ(d.BitBtn1.cell().row, d.BitBtn2.cell().row);
    EXPECT_LT(d.BitBtn2.cell().column, d.BitBtn1.cell().column);

    const std::pair<const ui::Label*, const char*> cabeceras[] = {
        {&d.Label21, "Características"}, {&d.Label1, "Temporal"}, {&d.Label3, "Potencial"},
        {&d.Label2, "Tirada"},           {&d.Label46, "Nueva"},
    };
    for (const auto& [l, texto] : cabeceras) {
        EXPECT_EQ(l->Caption(), texto);
        EXPECT_EQ(l->cell().row, 0) << texto;
    }
    EXPECT_EQ(d.Label35.Caption(), "Temporal");
    EXPECT_EQ(d.Label35.cell().row, 1);
    EXPECT_EQ(d.Label35.cell().column, d.Label46.cell().column);

    const char* nombres[] = {"Constitución", "Agilidad", "Autodisciplina", "Memoria", "Razón",
                             "Fuerza",       "Rapidez",  "Presencia",      "Empatia", "Intuición"};
    // Numbers of the labels with the old values. They jump from 10 to 22, so they cannot be
    // derived from the row by adding a constant as the other columns are; Label21, for one, is a
    // heading.
    const int temporal[] = {4, 5, 6, 7, 8, 9, 10, 22, 23, 24};
    // Starting from the subheading's row forces the first characteristic below it; after that,
    // each row must lie below the one before.
    int fila_anterior = d.Label35.cell().row;
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const auto& f = d.fila(i);
        EXPECT_EQ(f.nombre->Caption(), nombres[i - 1]);
        EXPECT_EQ(f.nombre->Name(), "Label" + std::to_string(10 + i));
        EXPECT_EQ(f.temporal->Name(), "Label" + std::to_string(temporal[i - 1]));
        EXPECT_EQ(f.potencial->Name(), "Label" + std::to_string(24 + i));
        EXPECT_EQ(f.tirada->Name(), "MaskEdit" + std::to_string(i));
        EXPECT_EQ(f.nueva->Name(), "Label" + std::to_string(35 + i));
        EXPECT_EQ(f.tirada->EditMask(), "99;1;_");
        EXPECT_EQ(f.tirada->MaxLength(), 2);
        // An empty roll reads as two blanks.
        EXPECT_EQ(f.tirada->Text(), "  ");
        const int r = f.nombre->cell().row;
        EXPECT_GT(r, fila_anterior);
        fila_anterior = r;
        const ui::Control* columnas[] = {f.nombre, f.temporal, f.potencial, f.tirada, f.nueva};
        const ui::Label* encabezado[] = {&d.Label21, &d.Label1, &d.Label3, &d.Label2, &d.Label46};
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(columnas[k]->cell().row, r);
            EXPECT_EQ(columnas[k]->cell().column, encabezado[k]->cell().column);
            EXPECT_EQ(&columnas[k]->parent(), static_cast<ui::Container*>(&d.GroupBox1));
        }
    }
    EXPECT_GT(d.BitBtn3.cell().row, fila_anterior);
}

// Opening the dialog has to do three things: copy the characteristics into the development
// dialog's backup, show the current values, and discard old rolls. Without the last, a new
// level-up could be accepted with the rolls of the previous one.
TEST(TTirada_aumento_crc, AlAbrirGuardaLasCaracteristicasYVaciaLasTiradas) {
    Escena e;
    // Rolls left from an earlier opening.
    e.tirada(1).setText("50");
    e.tirada(7).setText("00");
    const Caracteristicas antes = e.crc();
    e.user
        .check(e.dlg,
               [&] {
                   EXPECT_TRUE(e.cruces.copia_nivel_0.caracteristicas == antes);
                   for (int i = 1; i <= 10; ++i) {
                       SCOPED_TRACE(i);
                       const auto& f = e.dlg.fila(i);
                       EXPECT_EQ(f.temporal->Caption(), texto_entero(temporales[i - 1]));
                       EXPECT_EQ(f.potencial->Caption(), texto_entero(potenciales[i - 1]));
                       EXPECT_EQ(f.nueva->Caption(), texto_entero(temporales[i - 1]));
                       EXPECT_EQ(f.tirada->Text(), "  ");
                   }
               })
        .click(e.dlg.BitBtn2);
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_TRUE(e.user.boxes().empty());
}

// The new value is the old one plus the gain for the roll. Row 1 has 60 with a potential of 75:
// "50" gives 9 and shows 69, "04" loses 8 and shows 52. One digit counts the same in either
// position, so "7_" and "_7" are both a roll of 7.
TEST(TTirada_aumento_crc, CadaTiradaMuestraLaNuevaTemporalDeSuFila) {
    Escena e;
    struct Caso {
        int fila;
        const char* patron; // '_' leaves a position unfilled
        const char* nueva;
    } casos[] = {
        // Constitución 60/75 (difference 15).
        {1, "00", "75"},
        {1, "50", "69"},
        {1, "07", "61"},
        {1, "7_", "61"},
        {1, "_7", "61"},
        {1, "04", "52"},
        {1, "05", "61"},
        // A lone "0" is no roll: the old value shows again.
        {1, "0_", "60"},
        {1, "_0", "60"},
        {1, "__", "60"},
        // Agilidad 90/91 (difference 1).
        {2, "50", "90"},
        {2, "51", "91"},
        // Autodisciplina 80/80 and Memoria 75/70: only a loss.
        {3, "80", "80"},
        {3, "03", "74"},
        {4, "80", "75"},
        {4, "03", "69"},
        // Razón 50/52; Fuerza 3/50 goes below 1 on a loss.
        {5, "70", "52"},
        {6, "04", "-5"},
        {6, "00", "18"},
        // Rapidez 40/45, Presencia 30/42, Empatia 20/30, Intuición 70/77.
        {7, "00", "44"},
        {8, "61", "38"},
        {9, "96", "30"},
        {10, "45", "73"},
    };
    for (const Caso& c : casos) {
        // The case is captured by value because the check runs during the modal call further down,
        // after this loop has finished. All cases share one opening, and every new pattern
        // replaces the row's earlier roll.
        e.user.typePattern(e.tirada(c.fila), c.patron).check(e.dlg, [&e, c] {
            SCOPED_TRACE(testing::Message() << "row " << c.fila << " \"" << c.patron << "\"");
            EXPECT_EQ(e.nueva(c.fila), c.nueva);
            // The old value and the stored state do not move while rolls are typed.
            EXPECT_EQ(e.dlg.fila(c.fila).temporal->Caption(), texto_entero(temporales[c.fila - 1]));
            // Typing is a preview: 60 must stay stored while 69 is shown. If it were written at
            // once, the next roll on the row would be added to an already raised value.
            EXPECT_EQ(e.crc().temporal[c.fila], temporales[c.fila - 1]);
        });
    }
    e.user.click(e.dlg.BitBtn2);
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_TRUE(e.user.boxes().empty());
}

TEST(TTirada_aumento_crc, AleatoriasEscribeDosCifrasYCeroCeroParaCien) {
    Escena e;
    // Draws 0..99, one per row in order: rolls 100, 1, 7, 50, 10, 96, 5, 61, 4, 45.
    e.azar.valores = {99, 0, 6, 49, 9, 95, 4, 60, 3, 44};
    const char* textos[] = {"00", "01", "07", "50", "10", "96", "05", "61", "04", "45"};
    const char* nuevas[] = {"75", "88", "80", "75", "50", "18", "40", "38", "12", "73"};
    e.user.click(e.dlg.BitBtn3)
        .check(e.dlg,
               [&] {
                   for (int i = 1; i <= 10; ++i) {
                       SCOPED_TRACE(i);
                       EXPECT_EQ(e.tirada(i).Text(), textos[i - 1]);
                       EXPECT_EQ(e.nueva(i), nuevas[i - 1]);
                   }
                   // Ten requests with a bound of 100: one draw per row and no extra ones, which
                   // would shift the rolls of the rows that follow.
                   EXPECT_EQ(e.azar.pedidos, std::vector<int>(10, 100));
               })
        .click(e.dlg.BitBtn2);
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_TRUE(e.azar.valores.empty());
}

// The first and the last row are tried so that a check that stops early or starts late is noticed.
// A lone zero counts as not filled in, unlike "00".
TEST(TTirada_aumento_crc, SinTodasLasTiradasNoSigue) {
    for (const char* falta : {"__", "0_", "_0"}) {
        for (int fila : {1, 10}) {
            SCOPED_TRACE(testing::Message() << "row " << fila << " \"" << falta << "\"");
            Escena e;
            // Compared as a whole after the message: the nine valid rows must not be stored when
            // the tenth is refused.
            const Personaje antes = e.pj();
            e.tira_todas();
            e.user.typePattern(e.tirada(fila), falta)
                .click(e.dlg.BitBtn1)
                .answerMessage(falta_tirada)
                .check(e.dlg,
                       [&] {
                           EXPECT_TRUE(e.dlg.Visible());
                           EXPECT_EQ(e.cruces.activations(), 0);
                           EXPECT_TRUE(e.pj() == antes);
                           // The rolls are kept.
                           EXPECT_EQ(e.tirada(fila == 1 ? 2 : 1).Text(), "50");
                       })
                .click(e.dlg.BitBtn2);
            e.user.run([&] { e.dlg.ShowModal(); });
            EXPECT_EQ(e.user.boxTexts(BoxKind::Message), std::vector<std::string>{falta_tirada});
        }
    }
    // "00" is the roll 100, not a missing one.
    Escena e;
    e.tira_todas("00");
    e.user.click(e.dlg.BitBtn1).check(e.cruces, [&] { EXPECT_EQ(e.crc().temporal[Constitucion], 75); });
    e.termina_subida();
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_TRUE(e.user.boxes().empty());
}

// Covers gains, unchanged values and losses in a single commit. Fuerza goes from 3 to -5 on a roll
// of 4, so a value below 1 is stored as it is and its bonus is still calculated.
TEST(TTirada_aumento_crc, SiguienteGuardaLasNuevasTemporalesYAbreElDesarrollo) {
    Escena e;
    const Caracteristicas antes = e.crc();
    const char* rolls[] = {"00", "51", "03", "80", "70", "04", "00", "61", "96", "45"};
    const int nuevas[] = {75, 91, 74, 75, 52, -5, 44, 38, 30, 73};
    for (int i = 1; i <= 10; ++i) e.user.type(e.tirada(i), rolls[i - 1]);
    e.user.click(e.dlg.BitBtn1).check(e.cruces, [&] {
        // Hidden but still modal: the gain dialog waits underneath so that "&Atras" can show it
        // again with its rolls.
        EXPECT_FALSE(e.dlg.Visible());
        EXPECT_TRUE(e.dlg.Modal());
        EXPECT_TRUE(e.cruces.Modal());
        EXPECT_TRUE(e.cruces.modo_subir_nivel);
        EXPECT_FALSE(e.cruces.atras_poner_cruces);
        // The development dialog counts the level being developed.
        EXPECT_EQ(e.cruces.Caption(), "DESARROLLO DE LAS HABILIDADES (NIVEL 5)");
        const Caracteristicas& c = e.crc();
        for (int i = 1; i <= 10; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(c.temporal[i], nuevas[i - 1]);
            EXPECT_EQ(c.bonif_normal[i], bonificacion_crc(nuevas[i - 1], e.opciones()));
            // The total moves by the difference between the new and the old normal bonus. Adding
            // the parts up again would lose the extra 7 that the scene put into it.
            EXPECT_EQ(c.bonif_total[i], antes.bonif_total[i] - antes.bonif_normal[i] + c.bonif_normal[i]);
            EXPECT_EQ(c.potencial[i], antes.potencial[i]);
            EXPECT_EQ(c.bonif_raza[i], antes.bonif_raza[i]);
            EXPECT_EQ(c.bonif_especial[i], antes.bonif_especial[i]);
        }
        EXPECT_EQ(e.pj().puntos_desarrollo, e.desarrollo_de(c));
        EXPECT_EQ(e.pj().pp_nivel, pp_por_nivel(e.pj(), e.opciones()));
        // The realm is Esencia, so the power points follow Empatia, which has just gone from 20 to
        // 30.
        EXPECT_EQ(e.pj().pp_nivel, puntos_poder_crc(30, e.opciones()));
        // The backup still holds the values from before the gain.
        EXPECT_TRUE(e.cruces.copia_nivel_0.caracteristicas == antes);
    });
    e.termina_subida();
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_TRUE(e.user.boxes().empty());
    EXPECT_FALSE(e.dlg.Visible());
    EXPECT_EQ(e.crc().temporal[Constitucion], 75);
}

// The first five characteristics feed the development points, and the realm's own one feeds the
// power points: Empatia for Esencia, Intuicion for Canalizacion, Presencia for Mentalismo. Every
// pairing of characteristic and realm gets a fresh scene.
TEST(TTirada_aumento_crc, PuntosDeDesarrolloYDePoderSoloDeSusCaracteristicas) {
    // Every characteristic at its potential but one, which gains 15 on a roll of 100.
    for (int k = 1; k <= 10; ++k) {
        for (int reino : {int{Esencia}, int{Canalizacion}, int{Mentalismo}}) {
            SCOPED_TRACE(testing::Message() << "characteristic " << k << ", realm " << reino);
            Escena e;
            Caracteristicas& c = e.crc();
            for (int i = 1; i <= 10; ++i) {
                c.temporal[i] = 60;
                // With a roll of 100 everywhere, a pair of 60/60 gains nothing and the chosen
                // 60/75 gains 15, so any change in the points comes from that one characteristic.
                c.potencial[i] = i == k ? 75 : 60;
            }
            e.pj().reino = static_cast<std::int16_t>(reino);
            // The starting points are calculated from the new values, because the stored ones do
            // not match them and would look changed in every case.
            const Puntos desarrollo = e.desarrollo_de(c);
            const Puntos poder = pp_por_nivel(e.pj(), e.opciones());
            const int del_reino = reino == Esencia ? Empatia : reino == Canalizacion ? Intuicion : Presencia;
            e.tira_todas("00");
            e.user.click(e.dlg.BitBtn1).check(e.cruces, [&] {
                EXPECT_EQ(c.temporal[k], 75);
                // Comparing two truth values checks both directions: the points must change for
                // the first five characteristics and must stay put for the others.
                EXPECT_EQ(e.pj().puntos_desarrollo != desarrollo, k <= Razon);
                EXPECT_EQ(e.pj().pp_nivel != poder, k == del_reino);
            });
            e.termina_subida();
            e.user.run([&] { e.dlg.ShowModal(); });
        }
    }
}

// Going back must undo the commit yet keep the rolls, so that going forward again yields the same
// values. Constitución goes 60, 75, 60, 75; without the undo, the second gain would start from the
// raised values.
TEST(TTirada_aumento_crc, AtrasDesdeElDesarrolloVuelveConLasTiradas) {
    Escena e;
    const Caracteristicas antes = e.crc();
    e.tira_todas("00");
    std::vector<std::string> nuevas;
    e.user.click(e.dlg.BitBtn1)
        .check(e.cruces, [&] { EXPECT_EQ(e.pj().nivel, 5); })
        .click(e.cruces.BitBtn2) // "&Atras"
        .check(e.dlg,
               [&] {
                   EXPECT_TRUE(e.dlg.Visible());
                   EXPECT_FALSE(e.cruces.Visible());
                   EXPECT_TRUE(e.cruces.atras_poner_cruces);
                   EXPECT_EQ(e.pj().nivel, 4);
                   // The values before the gain, their bonuses, and the points they give.
                   const Caracteristicas& c = e.crc();
                   for (int i = 1; i <= 10; ++i) {
                       SCOPED_TRACE(i);
                       EXPECT_EQ(c.temporal[i], antes.temporal[i]);
                       EXPECT_EQ(c.bonif_normal[i], antes.bonif_normal[i]);
                       EXPECT_EQ(c.bonif_total[i], antes.bonif_total[i]);
                       EXPECT_EQ(e.tirada(i).Text(), "00");
                       nuevas.push_back(e.nueva(i));
                   }
                   // After going back the points are recalculated from the restored values; the
                   // unrelated figures from before the level-up return on "&Cancelar".
                   EXPECT_EQ(e.pj().puntos_desarrollo, e.desarrollo_de(c));
                   EXPECT_EQ(e.pj().pp_nivel, pp_por_nivel(e.pj(), e.opciones()));
               })
        // "&Siguiente" again with the same rolls.
        .click(e.dlg.BitBtn1)
        .check(e.cruces, [&] {
            EXPECT_EQ(e.pj().nivel, 5);
            for (int i = 1; i <= 10; ++i) EXPECT_EQ(texto_entero(e.crc().temporal[i]), nuevas[i - 1]);
            EXPECT_EQ(e.crc().temporal[Constitucion], 75);
        });
    e.termina_subida();
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_EQ(e.cruces.activations(), 2);
    // One activation although the dialog was shown twice: returning from the development is not a
    // new opening, which would empty the rolls and replace the backup.
    EXPECT_EQ(e.dlg.activations(), 1);
}

TEST(TTirada_aumento_crc, CancelarDejaElPersonajeComoAntesDeSubir) {
    struct Caso {
        const char* nombre;
        int atras; // times through the development and back before "&Cancelar"
    } casos[] = {{"at once", 0}, {"after the development and back", 1}, {"twice", 2}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Escena e;
        // Before "&Subir nivel".
        const Personaje antes = e.pj();
        // Opening the dialog directly skips the menu command that raises the level, so the test
        // does it here; "&Cancelar" takes that level off again and must end at 4.
        ++e.pj().nivel;
        e.tira_todas("00");
        // Each round commits, goes back and recalculates the points. The originals therefore have
        // to survive any number of rounds, not just the first.
        for (int k = 0; k < caso.atras; ++k) e.user.click(e.dlg.BitBtn1).click(e.cruces.BitBtn2);
        e.user.click(e.dlg.BitBtn2);
        e.user.run([&] { e.dlg.ShowModal(); });
        EXPECT_TRUE(e.user.boxes().empty());
        EXPECT_FALSE(e.dlg.Visible());
        // Level, characteristics and the points that did not follow from them.
        EXPECT_EQ(e.pj().nivel, antes.nivel);
        EXPECT_TRUE(e.crc() == antes.caracteristicas);
        EXPECT_EQ(e.pj().puntos_desarrollo, antes.puntos_desarrollo);
        EXPECT_EQ(e.pj().pp_nivel, antes.pp_nivel);
        EXPECT_TRUE(e.pj() == antes);
    }
}

// Fuerza shows the difference between the copies: the first level-up takes it from 3 to 18, the
// second would make it 33, and cancelling must return it to 18, not 3.
TEST(TTirada_aumento_crc, CadaAperturaTomaSuPropiaCopia) {
    Escena e;
    // A level-up made, then a second one cancelled after going forwards and back: the second
    // restores the values of the first level-up, not of the start.
    e.tira_todas("00");
    e.user.click(e.dlg.BitBtn1);
    e.termina_subida();
    e.user.run([&] { e.dlg.ShowModal(); });
    const Caracteristicas primera = e.crc();
    ASSERT_EQ(primera.temporal[Constitucion], 75);
    // Queued ahead of the typing, so it sees the boxes as the second opening left them: the "00"
    // of the first level-up is gone.
    e.user.check(e.dlg, [&] { EXPECT_EQ(e.tirada(1).Text(), "  "); });
    e.tira_todas("00");
    e.user.click(e.dlg.BitBtn1).click(e.cruces.BitBtn2).click(e.dlg.BitBtn2);
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_TRUE(e.crc() == primera);
}

// Through the main window's menu.
struct EscenaMenu : Escena {
    void ejecuta(const std::function<void()>& pasos) { ejecuta_con_personaje(true, pasos); }
};

TEST(TTirada_aumento_crc, SubirNivelDesdeElMenu) {
    EscenaMenu e;
    // Ten draws of 99, hence a roll of 100 in every row.
    e.azar.valores = std::deque<int>(10, 99);
    e.ejecuta([&] {
        e.user.menu(e.main.Subirnivel1)
            .check(e.dlg, [&] { EXPECT_EQ(e.pj().nivel, 5); })
            .click(e.dlg.BitBtn3)
            .click(e.dlg.BitBtn1)
            .check(e.cruces, [&] { EXPECT_EQ(e.pj().nivel, 6); });
        e.termina_subida();
        e.user.check(e.main, [&] {
            EXPECT_FALSE(e.dlg.Visible());
            EXPECT_EQ(e.pj().nivel, 5);
            EXPECT_EQ(e.crc().temporal[Constitucion], 75);
            const std::vector<std::string> lineas = e.main.ListBox1.Items().texts();
            // The main window starts with a stale line, so matching the freshly composed sheet
            // proves that it was redrawn after the level-up.
            EXPECT_EQ(lineas, e.hoja());
            EXPECT_NE(lineas, std::vector<std::string>{"una hoja vieja"});
        });
    });
    EXPECT_EQ(e.azar.pedidos, std::vector<int>(10, 100));
}

TEST(TTirada_aumento_crc, SubirNivelCanceladoDesdeElMenu) {
    EscenaMenu e;
    // Declared outside the steps function because the checks that fill and read it run after that
    // function has returned. It is filled before the menu command, while the level is still 4.
    Personaje antes;
    e.ejecuta([&] {
        e.user.check(e.main, [&] { antes = e.pj(); })
            .menu(e.main.Subirnivel1)
            .type(e.tirada(1), "00")
            .click(e.dlg.BitBtn2)
            .check(e.main, [&] {
                EXPECT_TRUE(e.pj() == antes);
                EXPECT_EQ(e.pj().nivel, 4);
                // The sheet is shown again however the dialog ended.
                EXPECT_EQ(e.main.ListBox1.Items().texts(), e.hoja());
            });
    });
    EXPECT_TRUE(e.user.boxes().empty());
}

} // namespace
