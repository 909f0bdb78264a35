// The main window and the options dialog, driven through the scripted user.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/reglas_crc.h"
#include "forms/escena.h"
#include "forms/main/TForm37.h"
#include "forms/main/TImprimir.h"
#include "forms/main/TOpciones.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

// Plays queued user steps against the running program to check its start-up state, the reading of
// the cost table, and what accepting or cancelling the options does to the controls, the rules and
// the character. Each test builds an Escena, queues its steps on `user` and plays them with `run`
// around `ejecuta`. The folders for the cost table must be set before `ejecuta`, because the table
// is read during start-up. Character data is put in from a queued step, and the checks after `run`
// read what is left once the program has closed.
struct Escena : prueba::EscenaPrograma {
    prueba::Carpeta carpeta;
    TForm37& main = programa.Form37();
    TOpciones& opciones = programa.Opciones();

    // With `con_costes` false the folder has no cost table, so the start-up raises an error box
    // and the script must begin by answering it. Otherwise each cost reads as 3.
    explicit Escena(bool con_costes = true) : carpeta(con_costes, '\x03') {
        programa.carpetas_costes = {carpeta.ruta.string()};
    }

    // A character with every characteristic at 50 and an offset of 7 kept in its totals.
    void carga_personaje() {
        Personaje& pj = programa.pj();
        pj.reino = 1;
        for (int i = 1; i <= 10; ++i) {
            // Runs from 45 for i = 1 to 90 for i = 10 in steps of 5, so the expected bonuses are
            // worked out per characteristic.
            pj.caracteristicas.temporal[i] = static_cast<std::int16_t>(40 + 5 * i);
            pj.caracteristicas.bonif_normal[i] = 0;
            // With the normal bonus at 0, the whole 7 is an extra that a recalculation has to
            // carry over.
            pj.caracteristicas.bonif_total[i] = 7;
        }
        pj.puntos_desarrollo = Puntos::de_centesimas(1234);
        // A stale value, there to show whether the power points were derived again.
        pj.pp_nivel = Puntos(99);
        // Accepting the options recalculates only when this flag is set.
        programa.juego().personaje_creado = true;
    }
};

} // namespace

TEST(Form37, EstadoAlArrancar) {
    Escena e;
    e.user
        .check(e.main,
               [&] {
                   for (ui::MenuItem* item : {&e.main.Subirnivel1, &e.main.Imprimir1, &e.main.Modificar2,
                                              &e.main.Grabarpersonaje1})
                       EXPECT_FALSE(item->Enabled()) << item->Caption();
                   for (ui::MenuItem* item :
                        {&e.main.Crearnuevo1, &e.main.Cargarpersonaje1, &e.main.Salir1, &e.main.Modificar1})
                       EXPECT_TRUE(item->reachable()) << item->Caption();
                   // Nothing under a disabled submenu can be reached, shortcuts included.
                   EXPECT_FALSE(e.app.userMenu(e.main.Caracteristicas1));
                   // Reachability takes the parent menus into account: this entry is under a
                   // disabled submenu, which also hides its shortcut from `findShortcut`.
                   EXPECT_FALSE(e.main.HojadePersonaje1.reachable());
                   EXPECT_EQ(e.main.MainMenu1.findShortcut(ui::Ctrl('P')), nullptr);
                   EXPECT_EQ(e.main.MainMenu1.findShortcut(ui::Ctrl('H')), nullptr);
                   EXPECT_EQ(e.main.MainMenu1.findShortcut(ui::Ctrl('G')), nullptr);
                   EXPECT_EQ(e.main.MainMenu1.findShortcut(ui::Ctrl('C')), &e.main.Cargarpersonaje1);
                   EXPECT_FALSE(e.programa.juego().personaje_creado);
                   EXPECT_EQ(e.programa.juego().nombre_lista(14), "Bridas de los hechizos");
                   // The table is filled with bytes of value 3, so this cost shows that the file
                   // was really read.
                   EXPECT_EQ(e.programa.juego().tabla_costes.coste_primero(12, 4), 3);
               })
        .shortcut(e.main, ui::Ctrl('P'))
        .menu(e.main.Modificar1)
        .click(e.opciones.BitBtn3)
        .menu(e.main.Modificar1)
        .click(e.opciones.BitBtn2)
        .check(e.main, [&] { EXPECT_EQ(e.main.activations(), 1); })
        .menu(e.main.Salir1);
    // The script also presses Ctrl+P without a character, which must do nothing: the checks below
    // find no box and no print job. Opening the options twice must not count as a new activation
    // of the main window either.
    e.user.run([&] { e.programa.ejecuta(); });
    EXPECT_TRUE(e.app.Terminated());
    EXPECT_TRUE(e.user.boxes().empty());
    EXPECT_EQ(e.main.activations(), 1);
    EXPECT_TRUE(e.user.printJobs().empty());
    // Closing the main window frees the list names.
    EXPECT_EQ(e.programa.juego().nombre_lista(14), "");
}

TEST(Form37, SinTablaDeCostesLoDiceUnaVezYSigueConCosteCero) {
    Escena e(false);
    // The error box comes up during start-up, before any step on the main window can be played, so
    // its answer has to be queued first.
    e.user.answerError()
        .check(e.main,
               [&] {
                   EXPECT_EQ(e.programa.juego().tabla_costes.coste_primero(12, 4), 0);
                   EXPECT_TRUE(e.main.Crearnuevo1.reachable());
               })
        .closeRequest(e.main);
    e.user.run([&] { e.programa.ejecuta(); });
    auto errores = e.user.boxes(BoxKind::Error);
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].caption, "Talix");
    // The message gives the full path looked for and, below, the size in bytes the table should
    // have.
    EXPECT_NE(errores[0].text.find((e.carpeta.ruta / "costes.tab").string()), std::string::npos)
        << errores[0].text;
    EXPECT_NE(errores[0].text.find("11144"), std::string::npos) << errores[0].text;
    // The rest of the start-up was done before the table was read.
    EXPECT_FALSE(e.main.Grabarpersonaje1.Enabled());
}

TEST(Form37, RedimensionarAjustaLaCajaDeDesplazamiento) {
    Escena e;
    e.user.resize(e.main, 800, 600)
        .check(e.main,
               [&] {
                   // The scroll box stays 25 smaller than the window in both directions: 800 - 25
                   // = 775 and 600 - 25 = 575.
                   EXPECT_EQ(e.main.ScrollBox1.Width(), 775);
                   EXPECT_EQ(e.main.ScrollBox1.Height(), 575);
               })
        .menu(e.main.Salir1);
    e.user.run([&] { e.programa.ejecuta(); });
}

TEST(Opciones, ValoresDeDisenoYReaperturaConLoAceptado) {
    Escena e;
    // These are read before `ejecuta`, so they are the values the form is built with.
    EXPECT_EQ(e.opciones.opcion_decimales.ItemIndex(), 1);
    EXPECT_EQ(e.opciones.bonificacion_opciones.ItemIndex(), 0);
    EXPECT_EQ(e.opciones.crc_opciones.ItemIndex(), 0);
    EXPECT_TRUE(e.opciones.CheckBox1.Checked());
    EXPECT_TRUE(e.opciones.CheckBox2.Checked());
    EXPECT_TRUE(e.opciones.BitBtn3.Default());
    EXPECT_EQ(e.opciones.Caption(), "OPCIONES");

    // The first visit accepts decimals 0, `crc_opciones` 1 and `CheckBox2` off; the second starts
    // from those values, changes three other settings and cancels. The click on `BitBtn2` after
    // Esc also needs the dialog to be still open.
    e.user.menu(e.main.Modificar1)
        .select(e.opciones.opcion_decimales, 0)
        .select(e.opciones.crc_opciones, 1)
        .toggle(e.opciones.CheckBox2)
        .enter(e.opciones) // "&Aceptar" is the default button
        .menu(e.main.Modificar1)
        .check(e.opciones,
               [&] {
                   EXPECT_EQ(e.opciones.opcion_decimales.ItemIndex(), 0);
                   EXPECT_EQ(e.opciones.crc_opciones.ItemIndex(), 1);
                   EXPECT_FALSE(e.opciones.CheckBox2.Checked());
               })
        // Changed and cancelled: the controls show again what they held when the dialog opened,
        // and the rules keep reading the accepted settings.
        .select(e.opciones.opcion_decimales, 1)
        .select(e.opciones.bonificacion_opciones, 1)
        .toggle(e.opciones.CheckBox1)
        .escape(e.opciones) // no Cancel button: Esc does nothing
        .click(e.opciones.BitBtn2)
        .check(e.main,
               [&] {
                   EXPECT_TRUE(e.opciones.cancelado_opciones);
                   // Back to the accepted 0, not to the design value 1: cancelling returns to the
                   // state at the last opening.
                   EXPECT_EQ(e.opciones.opcion_decimales.ItemIndex(), 0);
                   EXPECT_EQ(e.opciones.bonificacion_opciones.ItemIndex(), 0);
                   EXPECT_TRUE(e.opciones.CheckBox1.Checked());
                   // The rules read their own copy of the settings, so it is compared separately
                   // from the controls.
                   const opciones_reglas& o = e.programa.juego().opciones;
                   EXPECT_EQ(o.opcion_decimales, 0);
                   EXPECT_EQ(o.bonificacion_opciones, 0);
                   EXPECT_EQ(o.crc_opciones, 1);
                   EXPECT_TRUE(o.CheckBox1);
                   EXPECT_FALSE(o.CheckBox2);
               })
        .closeRequest(e.main);
    e.user.run([&] { e.programa.ejecuta(); });
}

TEST(Opciones, DialogoSinCajaDeCierre) {
    Escena e;
    // A close request leaves the dialog open, so the script has to press one of its buttons before
    // it can reach the main menu again.
    e.user.menu(e.main.Modificar1)
        .closeRequest(e.opciones)
        .check(e.opciones, [&] { EXPECT_TRUE(e.opciones.Visible()); })
        .click(e.opciones.BitBtn3)
        .menu(e.main.Salir1);
    e.user.run([&] { e.programa.ejecuta(); });
}

TEST(Opciones, AceptarConPersonajeRecalculaPorDiferencia) {
    Escena e;
    // A reference to the program's own character, so the queued check reads the values after the
    // recalculation.
    Personaje& pj = e.programa.pj();
    e.user.check(e.main, [&] { e.carga_personaje(); })
        .menu(e.main.Modificar1)
        .select(e.opciones.opcion_decimales, 0)
        .click(e.opciones.BitBtn3)
        .check(e.main,
               [&] {
                   // Only the decimals differ from the defaults, matching a dialog where nothing
                   // else was touched.
                   opciones_reglas sin;
                   sin.opcion_decimales = 0;
                   for (int i = 1; i <= 10; ++i) {
                       int normal = bonificacion_crc(pj.caracteristicas.temporal[i], sin);
                       EXPECT_EQ(pj.caracteristicas.bonif_normal[i], normal) << i;
                       // The total moves by the change in the normal bonus: 7 - 0 + normal.
                       // Building it afresh from the normal bonus would lose the 7.
                       EXPECT_EQ(pj.caracteristicas.bonif_total[i], 7 + normal) << i;
                   }
                   const auto& t = pj.caracteristicas.bonif_total;
                   const int esperado[] = {t[Rapidez],      t[Empatia],      t[Intuicion], t[Presencia],
                                           t[Constitucion], t[Constitucion], t[Presencia]};
                   for (int linea = 2; linea <= 8; ++linea)
                       EXPECT_EQ(pj.habilidades_fijas[linea].bonif_caracteristica, esperado[linea - 2])
                           << linea;
                   EXPECT_EQ(pj.habilidades_fijas[1].bonif_caracteristica, 0);
                   EXPECT_EQ(pj.pp_nivel, pp_por_nivel(pj, sin));
                   EXPECT_EQ(pj.puntos_desarrollo, Puntos::de_centesimas(1234));
               })
        .menu(e.main.Salir1);
    e.user.run([&] { e.programa.ejecuta(); });
}

TEST(Opciones, SinPersonajeOCanceladoNoRecalculaNada) {
    // The two cases are accepting without a character and cancelling with one; either condition
    // alone must prevent the recalculation.
    for (bool con_personaje : {false, true}) {
        Escena e;
        Personaje& pj = e.programa.pj();
        Personaje antes;
        e.user
            .check(e.main,
                   [&] {
                       if (con_personaje) e.carga_personaje();
                       // Copied after the optional load, so the comparison covers only what the
                       // dialog did.
                       antes = pj;
                   })
            .menu(e.main.Modificar1)
            .select(e.opciones.opcion_decimales, 0)
            .click(con_personaje ? e.opciones.BitBtn2 : e.opciones.BitBtn3)
            .check(e.main,
                   [&] {
                       EXPECT_EQ(pj, antes);
                       // A recalculation would also fill the sheet; `carga_personaje` does not, so
                       // the list must still be empty.
                       EXPECT_EQ(e.main.ListBox1.Items().Count(), 0);
                   })
            .menu(e.main.Salir1);
        e.user.run([&] { e.programa.ejecuta(); });
    }
}

// A named pipe called "costes.tab" in the first folder searched does not hold up the start-up:
// the table beside it in the next folder is read; alone, it is reported once and the program
// goes on with every cost 0.
TEST(Form37, TuberiaCostesTabNoDetieneElArranque) {
    for (bool con_otra : {true, false}) {
        Escena e(false);
        const std::filesystem::path tuberia = e.carpeta.ruta / "costes.tab";
        const std::filesystem::path otra = e.carpeta.ruta / "programa";
        // Opening a pipe for reading normally blocks until someone opens it for writing, and
        // nobody does so here.
        ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
        // The second folder exists in both rounds; only the table inside it is optional.
        std::filesystem::create_directories(otra);
        if (con_otra)
            std::ofstream(otra / "costes.tab", std::ios::binary)
                << std::string(t_costes::tamano_fichero, '\x05');
        // Replaces the single folder set by the constructor. The order matters: the pipe has to be
        // met before the good table.
        e.programa.carpetas_costes = {e.carpeta.ruta.string(), otra.string()};
        ::alarm(20); // a read that waited on the pipe would end the test here
        // The answer is queued only in the round that shows a box; with the second table the pipe
        // is passed over in silence.
        if (!con_otra) e.user.answerError();
        e.user
            .check(e.main,
                   [&] { EXPECT_EQ(e.programa.juego().tabla_costes.coste_primero(12, 4), con_otra ? 5 : 0); })
            .menu(e.main.Salir1);
        e.user.run([&] { e.programa.ejecuta(); });
        ::alarm(0);
        const auto errores = e.user.boxes(BoxKind::Error);
        // The pending alarm was cancelled just before, so it cannot go off in a later round or
        // test.
        ASSERT_EQ(errores.size(), con_otra ? 0u : 1u);
        if (!con_otra) {
            // With no table in either folder, the error names the pipe in the first one, not the
            // missing file in the second.
            EXPECT_EQ(errores[0].text,
                      "Not a regular file: \"" + tuberia.string() + "\" (11144 bytes expected)");
        }
    }
}
