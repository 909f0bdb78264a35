// The characteristics editor and its text formats, driven through the scripted user.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/costes.h"
#include "core/reglas_crc.h"
#include "core/texto.h"
#include "forms/development/TModifica_crc.h"
#include "forms/development/formato_modifica.h"
#include "forms/escena.h"
#include "forms/main/TForm37.h"
#include "forms/main/TImprimir.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

// Both texts are compared whole with what the dialog raises, so any change of wording there has to
// be repeated here.
const std::string fuera_de_rango = "El numero tiene que estar entre 99 y -99.";
const std::string temporal_alta = "No puedes tener una temporal mayor que la potencial.";

// A value-initialised opciones_reglas already has decimals on, so the two helpers differ in
// opcion_decimales alone.
opciones_reglas con_decimales() {
    return {};
}
opciones_reglas sin_decimales() {
    opciones_reglas o;
    o.opcion_decimales = 0;
    return o;
}

// ---------------------------------------------------------------------------------------------
// Text formats
// ---------------------------------------------------------------------------------------------

TEST(FormatoModifica, TablaDeValores) {
    // Each row gives one input and its exact text in every format, blanks included. The widths
    // differ: valor puts one blank before anything under 100 whatever its length (5 gives " 5",
    // -20 gives " -20"), bonif pads to three places but gives 100 a fourth (" 100"), and total
    // pads to four.
    struct Caso {
        int v;
        const char *valor, *bonif, *total;
        // Of v as a characteristic value, with and without decimals.
        const char *normal_dec, *normal_ent, *desarrollo_dec, *desarrollo_ent;
    } casos[] = {
        {-100, " -100", "-100", "-100", "-25", "-25", "  1", "  1"},
        {-20, " -20", "-20", " -20", "-25", "-25", "  1", "  1"},
        {-9, " -9", " -9", "  -9", "-25", "-25", "  1", "  1"},
        {-5, " -5", " -5", "  -5", "-25", "-25", "  1", "  1"},
        {0, " 0", "  0", "   0", "-25", "-25", "  1", "  1"},
        {5, " 5", "  5", "   5", "-17", "-10", "  2", "  2"},
        {9, " 9", "  9", "   9", "-12", "-10", "2.7", "  2"},
        {10, " 10", " 10", "  10", "-11", "-5", "2.8", "  2"},
        {50, " 50", " 50", "  50", " 0", " 0", "5.5", "  5"},
        {99, " 99", " 99", "  99", "23", "20", "9.8", "  9"},
        {100, "100", " 100", " 100", "25", "25", " 10", " 10"},
        {101, "101", " 101", " 101", "30", "30", " 10", " 10"},
    };
    // Each value goes through all the formatters. The option pairs show where decimals matter: 9
    // gives -12 and 2.7 with them but -10 and 2 without, while at 100 and 101 both settings give
    // the same text.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(formato_valor(c.v), c.valor);
        EXPECT_EQ(formato_bonif(c.v), c.bonif);
        EXPECT_EQ(formato_total(c.v), c.total);
        EXPECT_EQ(formato_bonif_normal(c.v, con_decimales()), c.normal_dec);
        EXPECT_EQ(formato_bonif_normal(c.v, sin_decimales()), c.normal_ent);
        EXPECT_EQ(formato_puntos_desarrollo(c.v, con_decimales()), c.desarrollo_dec);
        EXPECT_EQ(formato_puntos_desarrollo(c.v, sin_decimales()), c.desarrollo_ent);
    }
    // A positive one-digit normal bonus takes the blank too.
    EXPECT_EQ(formato_bonif_normal(61, con_decimales()), " 1");
    // Four places is a minimum and not a limit: a positive number that fills them still gets one
    // blank in front, and a negative one gets none.
    EXPECT_EQ(formato_total(1000), " 1000");
    EXPECT_EQ(formato_total(-1000), "-1000");
}

// Covers the way back from field text to number, and the comparison of the two characteristic
// values built on such texts.
TEST(FormatoModifica, TextoAEnteroYTemporalSobrePotencial) {
    // Blanks are skipped wherever they stand, even between sign and digit or between two digits,
    // so "- 5" is -5 and "1 0" is 10. Text without a digit, such as a lone sign or "XXX", counts
    // as 0.
    const std::pair<const char*, int> textos[] = {
        {"", 0},    {"   ", 0}, {" 85", 85}, {"9  ", 9},   {" -5", -5}, {"- 5", -5},
        {"-  ", 0}, {"+", 0},   {"1 0", 10}, {"-99", -99}, {"XXX", 0},  {"  10", 10},
    };
    for (const auto& [texto, valor] : textos) EXPECT_EQ(texto_a_entero(texto), valor) << '"' << texto << '"';

    // The third value tells whether the pair must be refused. The comparison is by number, so "
    // 90" and "90 " are equal and pass. A blank counts as 0: " 50" over a blank potential is
    // refused, while two blanks are accepted.
    const std::tuple<const char*, const char*, bool> pares[] = {
        {"91 ", " 90", true}, {" 90", "90 ", false}, {"   ", " 90", false},
        {" 50", "   ", true}, {"100", " 99", true},  {"   ", "   ", false},
    };
    for (const auto& [temporal, potencial, rechaza] : pares) {
        // The flag starts lowered for each pair, so a true result can come from this call alone.
        bool rechazado = false;
        comprueba_temporal(temporal, potencial, rechazado);
        EXPECT_EQ(rechazado, rechaza) << '"' << temporal << "\" / \"" << potencial << '"';
        // A flag raised by an earlier row stays raised.
        rechazado = true;
        comprueba_temporal(temporal, potencial, rechazado);
        EXPECT_TRUE(rechazado);
    }
}

// ---------------------------------------------------------------------------------------------
// The dialog
// ---------------------------------------------------------------------------------------------

struct Escena : prueba::EscenaPrograma {
    // programa belongs to the base class, so it already exists when dlg and main are bound to its
    // forms below.
    prueba::Carpeta carpeta;
    TModifica_crc& dlg = programa.Modifica_crc();
    TForm37& main = programa.Form37();

    // Fills the character before any dialog opens. Each test builds its own scene, so changes
    // stored by one do not reach the next.
    Escena() {
        programa.carpetas_costes = {carpeta.ruta.string()};
        Personaje& pj = programa.pj();
        Caracteristicas& c = pj.caracteristicas;
        // The five tables run in the order of the dialog's rows. Memoria (60/60) starts with
        // temporal equal to potential, the highest value that is accepted; the other rows start
        // below their potential.
        const int temporal[] = {85, 90, 50, 60, 99, 30, 70, 45, 50, 20};
        const int potencial[] = {90, 95, 80, 60, 100, 40, 90, 70, 100, 60};
        const int raza[] = {5, -5, -20, 0, 10, 5, 0, -5, 15, -10};
        const int especial[] = {5, 0, 0, 20, -5, 0, 3, 0, 0, 0};
        // The character's arrays are used from 1 to 10 and the tables from 0, hence the i - 1. The
        // casts are needed because the fields are 16 bits wide.
        for (int i = 1; i <= 10; ++i) {
            c.temporal[i] = static_cast<std::int16_t>(temporal[i - 1]);
            c.potencial[i] = static_cast<std::int16_t>(potencial[i - 1]);
            c.bonif_raza[i] = static_cast<std::int16_t>(raza[i - 1]);
            c.bonif_especial[i] = static_cast<std::int16_t>(especial[i - 1]);
            // With Agilidad at temporal 90 the normal bonus is 10, so the stored total is 10 - 5 +
            // 0 + 7 = 12. A total rebuilt from its parts would be 5, which makes the two cases
            // easy to tell apart.
            c.bonif_normal[i] =
                static_cast<std::int16_t>(bonificacion_crc(c.temporal[i], programa.juego().opciones));
            // 7 more than the three parts: what the dialog shows first is the stored total.
            c.bonif_total[i] =
                static_cast<std::int16_t>(c.bonif_normal[i] + c.bonif_raza[i] + c.bonif_especial[i] + 7);
        }
        pj.reino = 1; // power points from Empatia
        pj.puntos_desarrollo = Puntos::de_centesimas(1234);
        // A starting value that differs from the computed one, so that the menu test can see that
        // the power points were really worked out again.
        pj.pp_nivel = Puntos(99);
        pj.nivel = 1;
        const char* nombres[] = {
            "Hechizos de base", "Bonificación defensiva", "TR. Esencia", "TR. Canalización", "TR. Mentalismo",
            "TR. Venenos",      "TR. Enfermedades",       "TR. Miedo"};
        // Entry k takes its bonus from the characteristic named here. The menu test relies on
        // entry 2 being Ra and entry 3 being Em; keep those places if the list changes.
        const char* abreviaturas[] = {"XX", "Ra", "Em", "In", "Pr", "Co", "Co", "Pr"};
        for (int k = 1; k <= 8; ++k) {
            pj.habilidades_fijas[k].nombre = nombres[k - 1];
            pj.habilidades_fijas[k].caracteristica = abreviaturas[k - 1];
        }
    }

    // Returns a reference to the live character, so a test that needs the earlier values has to
    // copy them before the dialog runs.
    Caracteristicas& crc() { return programa.pj().caracteristicas; }
    const opciones_reglas& opciones() { return programa.juego().opciones; }
    // What the row's total label would show for special s and the row's own normal and race labels.
    std::string total_de(int i, int especial) {
        // Reads the normal and race bonuses from the labels and not from the stored character, so
        // the result follows the preview. The stored total, with its extra 7, plays no part:
        // labels "10" and " -5" with special 5 give "  10".
        const auto& f = dlg.fila(i);
        return alinea_derecha(
            texto_entero(especial + texto_a_entero(f.normal->Caption()) + texto_a_entero(f.raza->Caption())),
            4);
    }
    // Every caption and text the value columns show, by control name.
    std::map<std::string, std::string> vista() {
        // Keyed by control name, so that two snapshots can be compared entry by entry and a
        // difference names the control that changed. The names and abbreviations of the
        // characteristics are left out.
        std::map<std::string, std::string> v;
        for (int i = 1; i <= 10; ++i) {
            const auto& f = dlg.fila(i);
            for (const ui::Label* l : {f.desarrollo, f.normal, f.raza, f.total}) v[l->Name()] = l->Caption();
            for (const ui::MaskEdit* e : {f.temporal, f.potencial, f.especial}) v[e->Name()] = e->Text();
        }
        return v;
    }
};

// Checks the layout without showing the dialog: captions, control names, and the cell of each
// control in the grid.
TEST(TModifica_crc, RejillaConCabecerasYUnaFilaPorCaracteristica) {
    Escena e;
    TModifica_crc& d = e.dlg;
    EXPECT_EQ(d.Caption(), "MODIFICACIÓN DE CARACTERÍSTICAS");
    EXPECT_EQ(d.GroupBox1.Caption(), "Selecciona: ");
    EXPECT_EQ(d.BitBtn1.Caption(), "&Cancelar");
    EXPECT_EQ(d.BitBtn2.Caption(), "&Aceptar");
    EXPECT_TRUE(d.BitBtn2.Default());
    EXPECT_FALSE(d.BitBtn1.Default());

    const std::pair<const ui::Label*, const char*> cabeceras[] = {
        {&d.Label21, "CARACTERISTICAS"}, {&d.Label22, "Abrev."}, {&d.Label33, "Temporal"},
        {&d.Label1, "Potencial"},        {&d.Label38, "Puntos"}, {&d.Label40, "BONIFICACIONES"},
    };
    for (const auto& [l, texto] : cabeceras) {
        EXPECT_EQ(l->Caption(), texto);
        EXPECT_EQ(l->cell().row, 0) << texto;
    }
    // The second header line sits under its first line's column.
    EXPECT_EQ(d.Label36.Caption(), "desarrollo");
    EXPECT_EQ(d.Label36.cell().column, d.Label38.cell().column);
    const std::pair<const ui::Label*, const char*> bonificaciones[] = {
        {&d.Label35, "Normal"}, {&d.Label37, "Raza"}, {&d.Label2, "Especial"}, {&d.Label39, "Total"}};
    for (const auto& [l, texto] : bonificaciones) {
        EXPECT_EQ(l->Caption(), texto);
        EXPECT_EQ(l->cell().row, 1);
        // The four bonus columns must fall within the span of the BONIFICACIONES heading, whose
        // last column is column + columnSpan - 1.
        EXPECT_GE(l->cell().column, d.Label40.cell().column);
        EXPECT_LT(l->cell().column, d.Label40.cell().column + d.Label40.cell().columnSpan);
    }

    const char* nombres[] = {"Constitución", "Agilidad", "Autodisciplina", "Memoria", "Razón",
                             "Fuerza",       "Rapidez",  "Presencia",      "Empatia", "Intuición"};
    const char* abrev[] = {"(Co)", "(Ag)", "(Ad)", "(Me)", "(Rz)", "(Fu)", "(Ra)", "(Pr)", "(Em)", "(In)"};
    // Starts at the second header line, so the strict comparison in the loop also keeps the first
    // characteristic below both header lines.
    int fila_anterior = d.Label36.cell().row;
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const auto& f = d.fila(i);
        EXPECT_EQ(f.nombre->Caption(), nombres[i - 1]);
        EXPECT_EQ(f.abreviatura->Caption(), abrev[i - 1]);
        // The controls each row is made of, by their names.
        const std::pair<const ui::Control*, int> nombres_fila[] = {
            {f.nombre, 11 + i - 1}, {f.abreviatura, 23 + i - 1}, {f.temporal, i},
            {f.potencial, 10 + i},  {f.desarrollo, 51 + i},      {f.normal, 61 + i},
            {f.raza, 71 + i},       {f.especial, 20 + i},        {f.total, 91 + i},
        };
        // Labels and edit fields share some numbers (Label11 and MaskEdit11 both belong to row 1),
        // so the prefix has to come from the kind of control.
        for (const auto& [c, n] : nombres_fila)
            EXPECT_EQ(c->Name(), std::string(c->kind() == ui::ControlKind::MaskEdit ? "MaskEdit" : "Label") +
                                     std::to_string(n));
        // One grid row per characteristic, below the headers, columns in header order.
        const int r = f.nombre->cell().row;
        EXPECT_GT(r, fila_anterior);
        fila_anterior = r;
        // Both arrays must list the columns in the same order, because entry k of one is compared
        // with entry k of the other.
        const ui::Control* columnas[] = {f.nombre, f.abreviatura, f.temporal, f.potencial, f.desarrollo,
                                         f.normal, f.raza,        f.especial, f.total};
        const ui::Label* encabezado[] = {&d.Label21, &d.Label22, &d.Label33, &d.Label1, &d.Label38,
                                         &d.Label35, &d.Label37, &d.Label2,  &d.Label39};
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(columnas[k]->cell().row, r);
            EXPECT_EQ(columnas[k]->cell().column, encabezado[k]->cell().column);
            EXPECT_EQ(&columnas[k]->parent(), static_cast<ui::Container*>(&d.GroupBox1));
        }
        for (const ui::MaskEdit* m : {f.temporal, f.potencial}) EXPECT_EQ(m->EditMask(), "999;1;_");
        // The special bonus can be negative, so its first place admits a sign. With three places
        // in all, -99 is the lowest value that fits.
        EXPECT_EQ(f.especial->EditMask(), "#99;1;_");
        for (const ui::MaskEdit* m : {f.temporal, f.potencial, f.especial}) EXPECT_EQ(m->MaxLength(), 3);
        // Only the first five characteristics give development points; the others show a fixed
        // mark in that column.
        if (i > 5) {
            EXPECT_EQ(f.desarrollo->Caption(), "XXX");
        }
    }
    // No two controls of the group share a cell.
    std::set<std::pair<int, int>> ocupadas;
    // Every cell a control covers is entered in the set, spans included. An insertion that fails
    // means that another control already holds the cell.
    for (const ui::Control* c : d.GroupBox1.children())
        for (int r = 0; r < c->cell().rowSpan; ++r)
            for (int k = 0; k < c->cell().columnSpan; ++k)
                EXPECT_TRUE(ocupadas.insert({c->cell().row + r, c->cell().column + k}).second) << c->Name();
    EXPECT_NE(d.GroupBox1.cell().row, d.BitBtn1.cell().row);
    EXPECT_EQ(d.BitBtn1.cell().row, d.BitBtn2.cell().row);
    EXPECT_LT(d.BitBtn1.cell().column, d.BitBtn2.cell().column);
}

// Steps chained on user are only queued; they play while run() executes ShowModal(). The check
// therefore sees the dialog just after opening, before the click that accepts it.
TEST(TModifica_crc, AlAbrirMuestraElPersonajeConLasOpcionesVigentes) {
    for (const opciones_reglas& o : {con_decimales(), sin_decimales()}) {
        SCOPED_TRACE(o.opcion_decimales);
        Escena e;
        // The options changed after the bonuses were stored: the normal bonuses follow the new
        // options, the totals stay as stored.
        e.programa.juego().opciones = o;
        e.user
            .check(e.dlg,
                   [&] {
                       const Caracteristicas& c = e.crc();
                       for (int i = 1; i <= 10; ++i) {
                           SCOPED_TRACE(i);
                           const auto& f = e.dlg.fila(i);
                           EXPECT_EQ(f.temporal->Text(), formato_valor(c.temporal[i]));
                           EXPECT_EQ(f.potencial->Text(), formato_valor(c.potencial[i]));
                           EXPECT_EQ(f.desarrollo->Caption(),
                                     i <= 5 ? formato_puntos_desarrollo(c.temporal[i], o)
                                            : std::string("XXX"));
                           EXPECT_EQ(f.normal->Caption(), formato_bonif_normal(c.temporal[i], o));
                           EXPECT_EQ(f.raza->Caption(), formato_bonif(c.bonif_raza[i]));
                           EXPECT_EQ(f.especial->Text(), formato_bonif(c.bonif_especial[i]));
                           EXPECT_EQ(f.total->Caption(), formato_total(c.bonif_total[i]));
                       }
                       EXPECT_EQ(e.dlg.ActiveControl(), &e.dlg.MaskEdit1);
                   })
            .click(e.dlg.BitBtn2);
        // A copy, not a reference: the comparisons after the dialog closes need the values from
        // before it.
        const Caracteristicas antes = e.crc();
        e.user.run([&] { e.dlg.ShowModal(); });
        EXPECT_TRUE(e.user.boxes().empty());
        // Accepted untouched: the normal bonuses and the totals are stored as they were shown.
        const Caracteristicas& c = e.crc();
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(c.temporal[i], antes.temporal[i]);
            EXPECT_EQ(c.potencial[i], antes.potencial[i]);
            EXPECT_EQ(c.bonif_raza[i], antes.bonif_raza[i]);
            EXPECT_EQ(c.bonif_especial[i], antes.bonif_especial[i]);
            EXPECT_EQ(c.bonif_normal[i], bonificacion_crc(antes.temporal[i], o));
            // With no field edited the stored total is kept, extra 7 included, even where the
            // normal bonus next to it changed with the options.
            EXPECT_EQ(c.bonif_total[i], antes.bonif_total[i]);
        }
    }
}

// The check is made on accepting. A refusal leaves the dialog open and the character as it was,
// and the user can correct the fields and accept again.
TEST(TModifica_crc, TemporalMayorQueLaPotencialNoSeAcepta) {
    Escena e;
    // Constitución 85/90 and Memoria 60/60.
    e.user.type(e.dlg.MaskEdit1, "91")
        .type(e.dlg.MaskEdit4, "61")
        .click(e.dlg.BitBtn2)
        .answerMessage(temporal_alta) // once, for two rows
        .check(e.dlg,
               [&] {
                   EXPECT_TRUE(e.dlg.Modal());
                   EXPECT_EQ(e.crc().temporal[Constitucion], 85);
               })
        .type(e.dlg.MaskEdit4, "60")
        .click(e.dlg.BitBtn2)
        .answerMessage(temporal_alta)
        .type(e.dlg.MaskEdit1, "90")
        .click(e.dlg.BitBtn2);
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_EQ(e.user.boxTexts(BoxKind::Message), (std::vector<std::string>{temporal_alta, temporal_alta}));
    EXPECT_FALSE(e.dlg.Visible());
    EXPECT_EQ(e.crc().temporal[Constitucion], 90);
    EXPECT_EQ(e.crc().potencial[Constitucion], 90);
    EXPECT_EQ(e.crc().temporal[Memoria], 60);
    EXPECT_EQ(e.crc().bonif_normal[Constitucion], bonificacion_crc(90, e.opciones()));
}

// An empty temporal is treated in two ways: the bonuses are worked out as if it were 1, but the
// value stored is 0.
TEST(TModifica_crc, TemporalVaciaPrevisualizaUnoEnSuFilaYGuardaCero) {
    Escena e;
    std::map<std::string, std::string> antes;
    // The first snapshot is taken by the script, so it holds what the dialog shows once open.
    e.user.check(e.dlg, [&] { antes = e.vista(); });
    for (int i = 1; i <= 10; ++i) {
        // i is captured by value because the step runs later, inside run(), when this loop has
        // already ended. antes and e outlive the script and can be captured by reference.
        e.user.clear(*e.dlg.fila(i).temporal).check(e.dlg, [&, i] {
            SCOPED_TRACE(i);
            const auto& f = e.dlg.fila(i);
            std::map<std::string, std::string> ahora = e.vista();
            EXPECT_EQ(f.temporal->Text(), "   ");
            EXPECT_EQ(f.normal->Caption(), formato_bonif_normal(1, e.opciones()));
            if (i <= 5) {
                EXPECT_EQ(f.desarrollo->Caption(), formato_puntos_desarrollo(1, e.opciones()));
            }
            // Editing the row replaces the stored total by the sum of its three parts, so the
            // extra 7 disappears here.
            EXPECT_EQ(f.total->Caption(), e.total_de(i, e.crc().bonif_especial[i]));
            // Only this row's preview changed.
            std::set<std::string> propias = {f.temporal->Name(), f.normal->Name(), f.total->Name()};
            // From row 6 on the development label is not among the row's own controls, so the
            // comparison below also requires its "XXX" to stay.
            if (i <= 5) propias.insert(f.desarrollo->Name());
            for (const auto& [nombre, texto] : ahora)
                if (!propias.count(nombre)) {
                    EXPECT_EQ(texto, antes[nombre]) << nombre;
                }
            // Earlier rows stay cleared, so each step is compared with the one before it and not
            // with the dialog as it opened.
            antes = ahora;
        });
    }
    e.user.click(e.dlg.BitBtn2);
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_TRUE(e.user.boxes().empty());
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(e.crc().temporal[i], 0);
        EXPECT_EQ(e.crc().bonif_normal[i], bonificacion_crc(1, e.opciones()));
        // What is stored agrees with the preview: the normal bonus for 1 plus race and special,
        // although the temporal itself is 0.
        EXPECT_EQ(e.crc().bonif_total[i],
                  bonificacion_crc(1, e.opciones()) + e.crc().bonif_raza[i] + e.crc().bonif_especial[i]);
    }
}

// The range is checked as the field is edited: the message comes right after the typing, before
// BitBtn2 is clicked.
TEST(TModifica_crc, EspecialDeCienOMasVuelveAlValorGuardado) {
    Escena e;
    // Constitución: stored special 5.
    TModifica_crc& d = e.dlg;
    e.user.type(d.MaskEdit21, "20")
        .check(d, [&] { EXPECT_EQ(d.Label92.Caption(), e.total_de(1, 20)); })
        .type(d.MaskEdit21, "150")
        .answerMessage(fuera_de_rango)
        .check(d,
               [&] {
                   // The stored bonus, not the 20 typed before, and the total follows it.
                   EXPECT_EQ(d.MaskEdit21.Text(), "  5");
                   EXPECT_EQ(d.Label92.Caption(), e.total_de(1, 5));
               })
        .type(d.MaskEdit21, "-99")
        .check(d, [&] { EXPECT_EQ(d.Label92.Caption(), e.total_de(1, -99)); })
        // Agilidad: stored special 0.
        .type(d.MaskEdit22, "100")
        .answerMessage(fuera_de_rango)
        .check(d, [&] { EXPECT_EQ(d.MaskEdit22.Text(), "  0"); })
        .click(d.BitBtn2);
    // Plays the queue above. -99 is the lower limit and is accepted without a message, so just two
    // boxes are expected: one for 150 and one for 100.
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(e.user.boxTexts(BoxKind::Message), (std::vector<std::string>{fuera_de_rango, fuera_de_rango}));
    EXPECT_EQ(e.crc().bonif_especial[Constitucion], -99);
    EXPECT_EQ(e.crc().bonif_total[Constitucion], texto_a_entero(e.total_de(1, -99)));
    EXPECT_EQ(e.crc().bonif_especial[Agilidad], 0);
}

TEST(TModifica_crc, TotalConDosBlancosDelante) {
    // The sum is 10 - 5 + 5 = 10, against a stored total of 12, so the label and the saved value
    // can only be right if the total was rebuilt.
    Escena e;
    // Agilidad: temporal 90 gives a normal bonus of 10 with decimals; race -5.
    ASSERT_EQ(bonificacion_crc(90, e.opciones()), 10);
    ASSERT_EQ(e.crc().bonif_raza[Agilidad], -5);
    e.user.type(e.dlg.MaskEdit22, "5").check(e.dlg, [&] {
        EXPECT_EQ(e.dlg.Label63.Caption(), "10");
        EXPECT_EQ(e.dlg.Label73.Caption(), " -5");
        EXPECT_EQ(e.dlg.Label93.Caption(), "  10");
    });
    e.user.click(e.dlg.BitBtn2);
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_EQ(e.crc().bonif_especial[Agilidad], 5);
    EXPECT_EQ(e.crc().bonif_total[Agilidad], 10);
}

TEST(TModifica_crc, CancelarNoGuardaNada) {
    Escena e;
    // Changed after the scene stored its bonuses, so the dialog shows normal bonuses under options
    // other than those they were stored with. Cancelling must not write those back either.
    e.programa.juego().opciones = sin_decimales();
    const Personaje antes = e.programa.pj();
    // Edits a temporal, a potential and a special bonus and clears another temporal, so each kind
    // of field has a change to discard.
    e.user.type(e.dlg.MaskEdit1, "70")
        .type(e.dlg.MaskEdit11, "99")
        .type(e.dlg.MaskEdit25, "-40")
        .clear(e.dlg.MaskEdit10)
        .click(e.dlg.BitBtn1);
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_TRUE(e.user.boxes().empty());
    EXPECT_FALSE(e.dlg.Visible());
    // Compares the whole character, not just its characteristics.
    EXPECT_TRUE(e.programa.pj() == antes);
}

// Through the main window's menu: the recomputation and the refreshed sheet follow the dialog.
struct EscenaMenu : Escena {
    void ejecuta(const std::function<void()>& pasos) { ejecuta_con_personaje(false, pasos); }
};

TEST(TModifica_crc, DesdeElMenuRecalculaYRefrescaLaHoja) {
    EscenaMenu e;
    // Read before the dialog runs, to show that the recomputation leaves the development points
    // alone.
    const Puntos desarrollo = e.programa.pj().puntos_desarrollo;
    e.ejecuta([&] {
        e.user.menu(e.main.Caracteristicas1)
            .type(e.dlg.MaskEdit9, "99") // Empatia 50 -> 99, the realm characteristic
            .type(e.dlg.MaskEdit29, "4")
            .click(e.dlg.BitBtn2)
            .check(e.main, [&] {
                const Personaje& pj = e.programa.pj();
                const Caracteristicas& c = pj.caracteristicas;
                EXPECT_EQ(c.temporal[Empatia], 99);
                EXPECT_EQ(c.bonif_especial[Empatia], 4);
                EXPECT_EQ(c.bonif_normal[Empatia], bonificacion_crc(99, e.opciones()));
                EXPECT_EQ(c.bonif_total[Empatia], c.bonif_normal[Empatia] + c.bonif_raza[Empatia] + 4);
                // Rapidez was not edited, and its fixed ability still has to receive its total;
                // the next line does the same for the edited Empatia.
                EXPECT_EQ(pj.habilidades_fijas[2].bonif_caracteristica, c.bonif_total[Rapidez]);
                EXPECT_EQ(pj.habilidades_fijas[3].bonif_caracteristica, c.bonif_total[Empatia]);
                EXPECT_EQ(pj.pp_nivel, pp_por_nivel(pj, e.opciones()));
                EXPECT_NE(pj.pp_nivel, Puntos(99));
                EXPECT_EQ(pj.puntos_desarrollo, desarrollo);
                EXPECT_TRUE(e.programa.juego().personaje_creado);
                const std::vector<std::string> lineas = e.main.ListBox1.Items().texts();
                EXPECT_EQ(lineas, e.hoja());
                bool empatia = false;
                // Looks for the new temporal in the text itself, besides the comparison with
                // hoja(). The potential of 100 was not edited.
                for (const std::string& l : lineas)
                    empatia = empatia || l.starts_with(" Empatia         (Em)    99  100  ");
                EXPECT_TRUE(empatia);
            });
    });
    EXPECT_TRUE(e.user.boxes().empty());
}

TEST(TModifica_crc, DesdeElMenuCanceladoTambienRecalcula) {
    EscenaMenu e;
    // The options changed while the character was loaded: even a cancelled dialog brings the
    // derived bonuses under them.
    e.programa.juego().opciones = sin_decimales();
    // Copied before the menu opens the dialog; the 20 typed below must leave no trace.
    const Caracteristicas antes = e.crc();
    e.ejecuta([&] {
        e.user.menu(e.main.Caracteristicas1)
            .type(e.dlg.MaskEdit1, "20")
            .click(e.dlg.BitBtn1)
            .check(e.main, [&] {
                const Caracteristicas& c = e.crc();
                for (int i = 1; i <= 10; ++i) {
                    EXPECT_EQ(c.temporal[i], antes.temporal[i]);
                    EXPECT_EQ(c.bonif_especial[i], antes.bonif_especial[i]);
                    EXPECT_EQ(c.bonif_normal[i], bonificacion_crc(antes.temporal[i], sin_decimales()));
                    // The recomputation shifts the total by the change in the normal bonus instead
                    // of adding up the parts again. For Agilidad the difference stays 12 - 10 = 2,
                    // where race plus special would give -5.
                    EXPECT_EQ(c.bonif_total[i] - c.bonif_normal[i],
                              antes.bonif_total[i] - antes.bonif_normal[i]);
                }
                EXPECT_EQ(e.main.ListBox1.Items().texts(), e.hoja());
                EXPECT_TRUE(e.programa.juego().personaje_creado);
            });
    });
}

} // namespace
