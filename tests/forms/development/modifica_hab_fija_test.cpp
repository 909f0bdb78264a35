// The fixed bonus lines editor, driven through the scripted user.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/costes.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/development/TModifica_hab_fija.h"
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

// Expected word for word when a typed bonus reaches three digits, such as 100 or 150. Both limits
// belong to the range: -99 is typed below and stored without a message.
const std::string fuera_de_rango = "El numero tiene que estar entre 99 y -99.";

// Line k of the dialog uses entry k - 1 here, in the abbreviations and in the characteristic
// indices. The three arrays have to keep the same order, or a line would be checked against
// another line's name or characteristic.
const char* const nombres[] = {
    "Hechizos de base", "Bonificación defensiva", "TR. Esencia", "TR. Canalización", "TR. Mentalismo",
    "TR. Venenos",      "TR. Enfermedades",       "TR. Miedo"};
const char* const abreviaturas[] = {"XX", "Ra", "Em", "In", "Pr", "Co", "Co", "Pr"};
// The characteristic each line takes its bonus from (line 1 none).
const int crc_linea[] = {0, Rapidez, Empatia, Intuicion, Presencia, Constitucion, Constitucion, Presencia};

// The five stored bonuses of a line, in the order the brace lists below rely on: characteristic
// copy, profession, item, first special, second special. They are plain ints so that the sums in
// the expectations need no casts.
struct Bonos {
    int C, P, O, E1, E2;
};

// A level 1 character with eight known lines, built anew by each test that declares a scene. The
// dialog and the main form are references into the scene's own program, so what one test edits
// does not reach the next.
struct Escena : prueba::EscenaPrograma {
    prueba::Carpeta carpeta;
    TModifica_hab_fija& dlg = programa.Modifica_hab_fija();
    TForm37& main = programa.Form37();

    Escena() {
        programa.carpetas_costes = {carpeta.ruta.string()};
        Personaje& pj = programa.pj();
        pj.nivel = 1;
        // Gives the totals -7, -4, -1 and so on up to 20, all different. None equals a
        // characteristic copy stored below (0, -5, 4, 6, -3 or 1), so a label that took the copy
        // in place of the total, or the wrong characteristic, would show a wrong number.
        for (int i = 1; i <= 10; ++i)
            pj.caracteristicas.bonif_total[i] = static_cast<std::int16_t>(3 * i - 10);
        // The stored characteristic copies lag behind the totals, as after a change not yet
        // recomputed.
        const Bonos bonos[] = {{0, 12, 3, 0, 0},  {-5, 0, 0, 10, 0}, {4, 0, 0, -5, 40}, {6, 0, 2, -5, 0},
                               {-3, 0, 0, -5, 0}, {1, 0, 0, 10, 0},  {1, 0, 5, 20, 0},  {-3, 0, 0, 0, 0}};
        for (int k = 1; k <= 8; ++k) fija(k, bonos[k - 1]);
    }

    // Overwrites the name, the abbreviation and the five bonuses of line k, counted from 1. A test
    // may call it again to replace what the constructor stored, as long as it does so before the
    // dialog opens and reads the line.
    void fija(int k, const Bonos& b) {
        THabilidad_fija& f = programa.pj().habilidades_fijas[k];
        f.nombre = nombres[k - 1];
        f.caracteristica = abreviaturas[k - 1];
        f.bonif_caracteristica = static_cast<std::int16_t>(b.C);
        f.bonif_profesion = static_cast<std::int16_t>(b.P);
        f.bonif_objeto = static_cast<std::int16_t>(b.O);
        f.bonif_especial1 = static_cast<std::int16_t>(b.E1);
        f.bonif_especial2 = static_cast<std::int16_t>(b.E2);
    }
    // A reference into the character, not a copy: read after the dialog has closed, it gives what
    // the dialog left stored.
    THabilidad_fija& linea(int k) { return programa.pj().habilidades_fijas[k]; }
    // The current total of line k's characteristic, as its label shows it.
    int C_actual(int k) { return k == 1 ? 0 : programa.pj().caracteristicas.bonif_total[crc_linea[k - 1]]; }
    std::string total(int k) { return dlg.linea(k).total->Caption(); }
};

TEST(TModifica_hab_fija, RejillaConCabecerasYUnaFilaPorLinea) {
    Escena e;
    TModifica_hab_fija& d = e.dlg;
    EXPECT_EQ(d.Caption(), "MODIFICACIÓN DE HABILIDADES ESPECIALES");
    EXPECT_EQ(d.BitBtn1.Caption(), "&Cancelar");
    EXPECT_EQ(d.BitBtn2.Caption(), "&Aceptar");
    EXPECT_TRUE(d.BitBtn2.Default());

    const ui::Label* cabecera[] = {&d.Label49, &d.Label50, &d.Label51, &d.Label52,
                                   &d.Label53, &d.Label54, &d.Label55};
    const char* textos[] = {"Nombre habilidad", "Característica", "Profesión", "Objeto",
                            "Especial 1",       "Especial 2",     "Total"};
    for (int h = 0; h < 7; ++h) {
        EXPECT_EQ(cabecera[h]->Caption(), textos[h]);
        EXPECT_EQ(cabecera[h]->cell().row, 0);
    }
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const auto& l = d.linea(k);
        EXPECT_EQ(l.nombre->Caption(), nombres[k - 1]);
        EXPECT_EQ(l.abreviatura->Caption(), abreviaturas[k - 1]);
        const std::pair<const ui::Control*, int> nombres_linea[] = {
            {l.nombre, k},      {l.abreviatura, 8 + k}, {l.caracteristica, 16 + k}, {l.profesion, 32 + k},
            {l.objeto, 20 + k}, {l.especial1, k},       {l.especial2, 40 + k},      {l.total, 24 + k},
        };
        for (const auto& [c, n] : nombres_linea)
            EXPECT_EQ(c->Name(), std::string(c->kind() == ui::ControlKind::MaskEdit ? "MaskEdit" : "Label") +
                                     std::to_string(n));
        // One grid row per line, below the headers; each value under its header.
        const int r = l.nombre->cell().row;
        EXPECT_EQ(r, k);
        // The abbreviation is left out because it has no header of its own; its row alone is
        // checked further down.
        const std::pair<const ui::Control*, const ui::Label*> bajo[] = {
            {l.nombre, &d.Label49}, {l.caracteristica, &d.Label50}, {l.profesion, &d.Label51},
            {l.objeto, &d.Label52}, {l.especial1, &d.Label53},      {l.especial2, &d.Label54},
            {l.total, &d.Label55}};
        for (const auto& [c, h] : bajo) {
            EXPECT_EQ(c->cell().row, r);
            // A header may span several columns, so the value has to fall inside the span rather
            // than match the first column. A header at column 2 with a span of 2 accepts columns 2
            // and 3, not 4.
            EXPECT_GE(c->cell().column, h->cell().column) << c->Name();
            EXPECT_LT(c->cell().column, h->cell().column + h->cell().columnSpan) << c->Name();
        }
        EXPECT_EQ(l.abreviatura->cell().row, r);
        for (const ui::MaskEdit* m : {l.objeto, l.especial1}) {
            // Three positions hold a sign and two digits, but three digits such as 100 fit as
            // well. The mask alone cannot keep the range, which is why the dialog has to judge the
            // value too.
            EXPECT_EQ(m->EditMask(), "#99;1;_");
            EXPECT_EQ(m->MaxLength(), 3);
            EXPECT_EQ(m->Enabled(), m != &d.MaskEdit22);
        }
    }
    // Collects each grid cell covered by a child of the group box, spans included. Inserting a
    // cell that is already there returns false, so two overlapping controls fail under the name of
    // the second.
    std::set<std::pair<int, int>> ocupadas;
    for (const ui::Control* c : d.GroupBox1.children())
        for (int r = 0; r < c->cell().rowSpan; ++r)
            for (int k = 0; k < c->cell().columnSpan; ++k)
                EXPECT_TRUE(ocupadas.insert({c->cell().row + r, c->cell().column + k}).second) << c->Name();
}

TEST(TModifica_hab_fija, AlAbrirMuestraLasLineasGuardadas) {
    Escena e;
    // These calls queue the script; nothing is played until run opens the dialog. The check comes
    // before the click, so it sees the form just after its activation.
    e.user
        .check(e.dlg,
               [&] {
                   for (int k = 1; k <= 8; ++k) {
                       SCOPED_TRACE(k);
                       const auto& l = e.dlg.linea(k);
                       const THabilidad_fija& f = e.linea(k);
                       // The characteristic's total now, not the copy in the line.
                       EXPECT_EQ(l.caracteristica->Caption(), texto_entero(e.C_actual(k)));
                       EXPECT_EQ(l.profesion->Caption(), texto_entero(f.bonif_profesion));
                       EXPECT_EQ(texto_a_entero(l.objeto->Text()), f.bonif_objeto);
                       EXPECT_EQ(texto_a_entero(l.especial1->Text()), f.bonif_especial1);
                       EXPECT_EQ(l.especial2->Caption(), texto_entero(f.bonif_especial2));
                       // Lines other than the defensive one: the sum of the stored fields.
                       if (k != 2) {
                           EXPECT_EQ(l.total->Caption(),
                                     texto_entero(f.bonif_caracteristica + f.bonif_profesion +
                                                  f.bonif_objeto + f.bonif_especial1 + f.bonif_especial2));
                       }
                   }
                   // The edit pads its text with blanks up to the three positions of the mask, so
                   // a stored 3 reads as "3" and two blanks. That is why the loop above compares
                   // numbers, not texts.
                   EXPECT_EQ(e.dlg.MaskEdit21.Text(), "3  ");
                   EXPECT_EQ(e.dlg.MaskEdit3.Text(), "-5 ");
                   EXPECT_EQ(e.dlg.Label17.Caption(), "0");
                   // The defensive line: stored copy -5, item 0, special 10.
                   EXPECT_EQ(e.total(2), "5");
               })
        .click(e.dlg.BitBtn2);
    const Personaje antes = e.programa.pj();
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_TRUE(e.user.boxes().empty());
    // Accepting without an edit must change nothing at all. The characteristic copies that lag
    // behind the totals also stay as they were, even though the labels showed the newer values.
    EXPECT_TRUE(e.programa.pj() == antes);
}

TEST(TModifica_hab_fija, TotalDeLaLineaDefensivaAlAbrirYAlEditar) {
    struct Caso {
        const char* que;
        Bonos guardado;
        int rapidez;    // the current Rapidez total, shown as the line's characteristic
        const char* e1; // typed into the first special
        // Worked out for the last three cases. C = 0, O = -3: 0 + 4 + 1 = 5 on opening, then 0 + 2
        // + 5 + 1 = 8. C = -8, O = 2: -8 + 6 + 1 = -1, then -8 + 2 + 7 + 1 = 2. C = 10, O = -4:
        // the full sums 10 - 4 + 2 + 1 + 1 = 10 and 10 - 4 + 2 + 3 + 1 = 12.
        int al_abrir, tras_editar;
    } casos[] = {
        // Activation from the stored copy; the edit from the Rapidez label.
        {"copia -5, rapidez 12", {-5, 0, 0, 10, 0}, 12, "20", 5, 32},
        // C + O = 0 with C < 0: activation C + E1 + E2, an edit P + E1 + E2.
        {"C + O = 0, C < 0", {-5, 2, 5, 10, 3}, -5, "10", 8, 15},
        {"C = 0, O < 0", {0, 2, -3, 4, 1}, 0, "5", 5, 8},
        {"C < 0, C + O < 0", {-8, 2, 2, 6, 1}, -8, "7", -1, 2},
        {"C + O > 0", {10, 2, -4, 1, 1}, 10, "3", 10, 12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Escena e;
        e.fija(2, c.guardado);
        e.programa.pj().caracteristicas.bonif_total[Rapidez] = static_cast<std::int16_t>(c.rapidez);
        // The first check has to come before the typing: the activation and an edit reach the
        // total by different sums, and typing replaces the first result with the second.
        e.user.check(e.dlg, [&] { EXPECT_EQ(e.total(2), texto_entero(c.al_abrir)); })
            .type(e.dlg.MaskEdit2, c.e1)
            .check(e.dlg,
                   [&] {
                       EXPECT_EQ(e.total(2), texto_entero(c.tras_editar));
                       // The defensive item bonus cannot be typed.
                       EXPECT_FALSE(e.app.userType(e.dlg.MaskEdit22, "7"));
                   })
            .click(e.dlg.BitBtn2);
        e.user.run([&] { e.dlg.ShowModal(); });
        EXPECT_TRUE(e.user.boxes().empty());
        // The item bonus stays stored even where the total leaves it out, as with the 2 of the
        // case C = -8.
        EXPECT_EQ(e.linea(2).bonif_objeto, c.guardado.O);
        EXPECT_EQ(e.linea(2).bonif_especial1, texto_a_entero(c.e1));
    }
}

TEST(TModifica_hab_fija, CienOMasSeRechazaYVuelveElValorGuardado) {
    Escena e;
    TModifica_hab_fija& d = e.dlg;
    // Line 1: item 3 stored; line 4: special -5 stored.
    const int c1 = 0 + 12 + 0 + 0; // C label, P, E1, E2 of line 1
    const int c4 = e.C_actual(4) + 0 + 2 + 0;
    e.user.type(d.MaskEdit21, "100")
        .answerMessage(fuera_de_rango)
        .check(d,
               [&] {
                   EXPECT_EQ(d.MaskEdit21.Text(), "3  ");
                   // The refusal also has to bring the total back to 12 + 3 = 15; a total still
                   // counting the refused 100 would show 112.
                   EXPECT_EQ(e.total(1), texto_entero(c1 + 3));
               })
        .type(d.MaskEdit4, "20")
        .check(d, [&] { EXPECT_EQ(e.total(4), texto_entero(c4 + 20)); })
        .type(d.MaskEdit4, "150")
        .answerMessage(fuera_de_rango)
        .check(d,
               [&] {
                   // The stored value, not the 20 typed before.
                   EXPECT_EQ(d.MaskEdit4.Text(), "-5 ");
                   EXPECT_EQ(e.total(4), texto_entero(c4 - 5));
               })
        .type(d.MaskEdit25, "-99")
        .type(d.MaskEdit3, "-99")
        .clear(d.MaskEdit6)
        .clear(d.MaskEdit27)
        .click(d.BitBtn2);
    const Personaje antes = e.programa.pj();
    e.user.run([&] { d.ShowModal(); });
    EXPECT_EQ(e.user.boxTexts(BoxKind::Message), (std::vector<std::string>{fuera_de_rango, fuera_de_rango}));
    // The expected character is the old one with four fields changed. Comparing the whole shows
    // that accepting wrote nothing else, the lagging characteristic copies included.
    Personaje esperado = antes;
    esperado.habilidades_fijas[5].bonif_objeto = -99;
    esperado.habilidades_fijas[3].bonif_especial1 = -99;
    esperado.habilidades_fijas[6].bonif_especial1 = 0;
    esperado.habilidades_fijas[7].bonif_objeto = 0;
    EXPECT_TRUE(e.programa.pj() == esperado);
    EXPECT_EQ(e.linea(1).bonif_objeto, 3);
    EXPECT_EQ(e.linea(4).bonif_especial1, -5);
}

// A race whose disease resistance is 100 puts 100 in the first special bonus of that line.
struct EscenaElfo : Escena {
    // Read from the race table so that the scene stores what the table really holds; the test that
    // opens the dialog on it asserts that the value is 100.
    const int tr_enfermedades = tabla_razas[Elfo_bosques].bonif_tr[5];
    EscenaElfo() {
        programa.pj().raza = Elfo_bosques;
        linea(7).bonif_especial1 = static_cast<std::int16_t>(tr_enfermedades);
    }
    std::string total_linea7(int e1) {
        const THabilidad_fija& f = linea(7);
        return texto_entero(C_actual(7) + f.bonif_profesion + f.bonif_objeto + e1 + f.bonif_especial2);
    }
};

TEST(TModifica_hab_fija, UnElfoAbreSinMensajeYConservaSuResistencia) {
    EscenaElfo e;
    // An ASSERT, because the texts and sums below are written for 100 and would mean nothing with
    // another value.
    ASSERT_EQ(e.tr_enfermedades, 100);
    e.user
        .check(e.dlg,
               [&] {
                   EXPECT_EQ(e.dlg.MaskEdit7.Text(), "100");
                   const THabilidad_fija& f = e.linea(7);
                   // Before any edit the stored copy counts: 1 + 0 + 5 + 100 + 0 = 106.
                   EXPECT_EQ(e.total(7), texto_entero(f.bonif_caracteristica + f.bonif_profesion +
                                                      f.bonif_objeto + 100 + f.bonif_especial2));
               })
        // Another field of the same line is judged alone.
        .type(e.dlg.MaskEdit27, "9")
        .check(e.dlg, [&] { EXPECT_EQ(e.total(7), texto_entero(e.C_actual(7) + 9 + 100)); })
        .click(e.dlg.BitBtn2);
    e.user.run([&] { e.dlg.ShowModal(); });
    // The range applies to what is typed, not to what was stored: 100 passes the opening, an edit
    // of its neighbour and the accept without a message.
    EXPECT_TRUE(e.user.boxes().empty());
    EXPECT_EQ(e.linea(7).bonif_especial1, 100);
    EXPECT_EQ(e.linea(7).bonif_objeto, 9);
}

TEST(TModifica_hab_fija, LoQueTecleaElJugadorSobreLos100SeJuzga) {
    EscenaElfo e;
    e.user.type(e.dlg.MaskEdit7, "150")
        .answerMessage(fuera_de_rango)
        .check(e.dlg,
               [&] {
                   EXPECT_EQ(e.dlg.MaskEdit7.Text(), "100");
                   EXPECT_EQ(e.total(7), e.total_linea7(100));
               })
        // Typing the stored 100 again: refused once, and the total still shows the 100 kept.
        .type(e.dlg.MaskEdit7, "100")
        .answerMessage(fuera_de_rango)
        .check(e.dlg,
               [&] {
                   EXPECT_EQ(e.dlg.MaskEdit7.Text(), "100");
                   EXPECT_EQ(e.total(7), e.total_linea7(100));
               })
        .type(e.dlg.MaskEdit7, "25")
        .check(e.dlg, [&] { EXPECT_EQ(e.total(7), e.total_linea7(25)); })
        .click(e.dlg.BitBtn1);
    e.user.run([&] { e.dlg.ShowModal(); });
    // One message for 150 and one for 100. Writing the stored 100 back into the field adds none,
    // although 100 is itself out of range.
    EXPECT_EQ(e.user.boxTexts(BoxKind::Message), (std::vector<std::string>{fuera_de_rango, fuera_de_rango}));
    // The 25 was accepted on screen, but the script leaves through the cancel button, so the line
    // keeps its 100.
    EXPECT_EQ(e.linea(7).bonif_especial1, 100);
}

TEST(TModifica_hab_fija, CancelarNoGuardaNada) {
    Escena e;
    const Personaje antes = e.programa.pj();
    e.user.type(e.dlg.MaskEdit21, "50")
        .type(e.dlg.MaskEdit8, "-7")
        .clear(e.dlg.MaskEdit2)
        .click(e.dlg.BitBtn1);
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_TRUE(e.user.boxes().empty());
    EXPECT_TRUE(e.programa.pj() == antes);
}

TEST(TModifica_hab_fija, DesdeElMenuRefrescaLaHojaSinRecalcular) {
    Escena e;
    // Options changed since the bonuses were stored: this command does not recompute them.
    e.programa.juego().opciones.opcion_decimales = 0;
    const Caracteristicas crc = e.programa.pj().caracteristicas;
    // Sets the points in the character and in the copy at once. It is a chosen value, so a
    // recomputation during the command would show as a difference.
    const Puntos pp = e.programa.pj().pp_nivel = Puntos(7);
    // Used here to act rather than to check: the changes are made once the main form is running,
    // just before the menu command. The flag is set to false so that the true expected later can
    // be put down to the command.
    e.user.check(e.main, [&] {
        e.programa.juego().personaje_creado = false;
        e.main.habilita_personaje(true);
        e.main.ListBox1.Items().Add("una hoja vieja");
    });
    e.user.menu(e.main.Habilidadesespeciales1)
        .type(e.dlg.MaskEdit23, "12")
        .click(e.dlg.BitBtn2)
        .check(e.main,
               [&] {
                   const Personaje& pj = e.programa.pj();
                   EXPECT_EQ(pj.habilidades_fijas[3].bonif_objeto, 12);
                   EXPECT_TRUE(pj.caracteristicas == crc);
                   EXPECT_EQ(pj.pp_nivel, pp);
                   // Still the stored copy, which differs from the current Empatia total: the
                   // command saved the item bonus and did not refresh the characteristic.
                   EXPECT_EQ(pj.habilidades_fijas[3].bonif_caracteristica, 4);
                   EXPECT_TRUE(e.programa.juego().personaje_creado);
                   // The sheet's texts are copied out before the print form is activated. Its list
                   // then serves as the reference for what a fresh sheet of this character
                   // contains.
                   const std::vector<std::string> lineas = e.main.ListBox1.Items().texts();
                   e.programa.Imprimir().FormActivate(nullptr);
                   EXPECT_EQ(lineas, e.programa.Imprimir().ListBox1.Items().texts());
                   // The marker line is gone, so the refresh replaced the list instead of adding
                   // to it.
                   EXPECT_EQ(std::count(lineas.begin(), lineas.end(), "una hoja vieja"), 0);
               })
        .menu(e.main.Salir1);
    e.user.run([&] { e.programa.ejecuta(); });
    EXPECT_TRUE(e.user.boxes().empty());
}

} // namespace
