// Saving and loading the character pair from the main window's menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/fichero_personaje.h"
#include "core/reglas_crc.h"
#include "forms/main/TForm37.h"
#include "forms/main/TImprimir.h"
#include "forms/main/programa.h"
#include "prueba.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;
namespace fs = std::filesystem;

namespace {

using prueba::lee;

// Saves and loads a character through the main window's menu and checks the files on disk, the
// dialogs shown and the character in memory. Each test builds an Escena with its own temporary
// folder, queues the user's steps and answers on `user`, and then calls `run` around `ejecuta`,
// which plays them in order. Checks queued in the script see the program while it runs; those
// after `run` read the recorded boxes and the files. The queued lambdas hold references to locals,
// so those locals must outlive `run`.
struct Escena {
    fs::path dir;
    ui::Application app;
    ScriptedUser user{app};
    Programa programa{app};
    TForm37& main = programa.Form37();

    // The folder takes its name from the running test, so an Escena can only be built inside a
    // test body: elsewhere `current_test_info()` is null.
    Escena() {
        dir = fs::temp_directory_path() /
              ("talix-menu-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was killed leaves its folder behind, and old files would upset the existence
        // checks and the file count.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A table of the full expected size lets the start-up pass without an error box, which the
        // scripts would otherwise have to answer.
        std::ofstream(dir / "costes.tab", std::ios::binary) << std::string(t_costes::tamano_fichero, '\x02');
        programa.carpetas_costes = {dir.string()};
    }
    ~Escena() {
        // The failure setting lives outside the Escena, so it is put back to 0 here, even when an
        // ASSERT ends the test early.
        prueba_falla_escritura(0);
        fs::remove_all(dir);
    }

    // Returns equal values on each call, so tests call it again to get the expected contents
    // instead of keeping a copy. Bonuses are left unset; the load test relies on them being
    // derived.
    static Personaje ana() {
        Personaje pj;
        pj.nombre_personaje = "Ana Lu";
        pj.jugador = "Marta";
        pj.raza = 3;
        pj.profesion = 4;
        pj.reino = 1;
        pj.nivel = 2;
        pj.tipo_armadura = 1;
        pj.mano = 0;
        for (int i = 1; i <= 10; ++i) {
            // Gives temporal 51 to 60 and potential 91 to 100, so a value stored under the wrong
            // index shows up in a comparison.
            pj.caracteristicas.temporal[i] = static_cast<std::int16_t>(50 + i);
            pj.caracteristicas.potencial[i] = static_cast<std::int16_t>(90 + i);
        }
        pj.puntos_desarrollo = Puntos::de_centesimas(1750);
        THabilidad h;
        h.id = 17;
        h.nombre = "Trepar";
        h.coste1 = 2;
        h.coste2 = 5;
        h.rangos = h.rangos_nuevos = 3;
        pj.lista_habilidades = {h};
        return pj;
    }

    // The main window with a character, as after a completed creation.
    void con_personaje(const Personaje& pj) {
        // Must run from a queued step, once the main window is up, because the start-up leaves the
        // character's menu items disabled. The pair is copied in first, since the sheet is built
        // from it.
        programa.pj() = pj;
        programa.juego().personaje_creado = true;
        main.habilita_personaje(true);
        main.refresca_listado();
    }
};

} // namespace

TEST(Form37Ficheros, GrabarOfreceElNombreYEscribeElPar) {
    Escena e;
    // The upper-case extension already counts as ".psj", so nothing is added to it, while the
    // skills file still gets a lower-case ".hab".
    const fs::path destino = e.dir / "ANA.PSJ";
    e.user.check(e.main, [&] { e.con_personaje(Escena::ana()); })
        .menu(e.main.Grabarpersonaje1)
        .cancelSave()
        .check(e.main, [&] { EXPECT_FALSE(fs::exists(e.dir / "AnaLu.psj")); })
        .shortcut(e.main, ui::Ctrl('G'))
        .answerSave((e.dir / "carpeta\\").string())
        .answerMessage("Ha de introducir un nombre")
        .answerSave(destino.string())
        .menu(e.main.Salir1);
    e.user.run([&] { e.programa.ejecuta(); });

    auto dialogos = e.user.boxes(BoxKind::Save);
    // One dialog was cancelled, one was answered with a path that has no file name, and one was
    // shown again after that message and accepted.
    ASSERT_EQ(dialogos.size(), 3u);
    for (const auto& d : dialogos) {
        // The suggested name is the character's name without its space: "Ana Lu" gives
        // "AnaLu.psj".
        EXPECT_EQ(d.file.fileName, "AnaLu.psj");
        EXPECT_EQ(d.file.filter, "Personaje|*.psj");
        EXPECT_EQ(d.file.defaultExt, "psj");
        EXPECT_TRUE(d.file.overwritePrompt);
    }
    EXPECT_EQ(fs::file_size(destino), tamano_registro_personaje);
    // The character has a single skill, so the skills file is exactly one record long.
    EXPECT_EQ(fs::file_size(e.dir / "ANA.hab"), tamano_registro_habilidad);
    EXPECT_EQ(lee(destino), codifica_personaje(Escena::ana()));
    // Nothing else was written: the cancelled dialog and the name without a file.
    int ficheros = 0;
    // Where a backslash is an ordinary character in names, writing to "carpeta\" would have left a
    // fourth file in this folder, and the count would catch it.
    for (const auto& f : fs::directory_iterator(e.dir)) ficheros += f.is_regular_file();
    EXPECT_EQ(ficheros, 3); // costes.tab and the pair
}

TEST(Form37Ficheros, GrabacionFallidaLoDiceYDejaElParAnterior) {
    Escena e;
    const fs::path destino = e.dir / "ana.psj";
    // Saved before the failure is armed in the script, so this pair is written whole and serves as
    // the reference.
    guarda_personaje(Escena::ana(), destino);
    const std::string antes = lee(destino), antes_hab = lee(e.dir / "ana.hab");
    Personaje otro = Escena::ana();
    otro.nombre_personaje = "Otra";
    // Without skills the new ".hab" would differ from the old one, so replacing either half of the
    // pair would be noticed.
    otro.lista_habilidades.clear();
    e.user
        .check(e.main,
               [&] {
                   e.con_personaje(otro);
                   prueba_falla_escritura(2);
               })
        .menu(e.main.Grabarpersonaje1)
        .answerSave(destino.string())
        .answerError()
        .menu(e.main.Salir1);
    e.user.run([&] { e.programa.ejecuta(); });
    EXPECT_EQ(lee(destino), antes);
    EXPECT_EQ(lee(e.dir / "ana.hab"), antes_hab);
    ASSERT_EQ(e.user.boxes(BoxKind::Error).size(), 1u);
    EXPECT_NE(e.user.boxes(BoxKind::Error)[0].text.find("ana"), std::string::npos);
}

TEST(Form37Ficheros, CargarSustituyeRecalculaYMuestraLaHoja) {
    Escena e;
    const fs::path fichero = e.dir / "ana.psj";
    Personaje guardado = Escena::ana();
    // Neither 33 here nor the 40 below may survive the load.
    guardado.caracteristicas.bonif_normal[1] = 33; // stale values the load derives again
    guardado.pp_nivel = Puntos(40);
    guarda_personaje(guardado, fichero);

    e.user.check(e.main, [&] { e.programa.juego().opciones.opcion_decimales = 0; })
        .shortcut(e.main, ui::Ctrl('C'))
        .cancelOpen()
        .check(e.main, [&] { EXPECT_FALSE(e.main.Grabarpersonaje1.Enabled()); })
        .menu(e.main.Cargarpersonaje1)
        .answerOpen(fichero.string())
        .check(e.main,
               [&] {
                   const Personaje& pj = e.programa.pj();
                   const opciones_reglas& o = e.programa.juego().opciones;
                   EXPECT_EQ(pj.nombre_personaje.str(), "Ana Lu");
                   // An ASSERT in a lambda leaves only that lambda; it protects the index below,
                   // and the script carries on with its next step.
                   ASSERT_EQ(pj.lista_habilidades.size(), 1u);
                   EXPECT_EQ(pj.lista_habilidades[0].nombre.str(), "Trepar");
                   // Characteristic 1 was saved with temporal 51, so its bonus is worked out from
                   // 51 under the options in force, here with `opcion_decimales` at 0.
                   EXPECT_EQ(pj.caracteristicas.bonif_normal[1], bonificacion_crc(51, o));
                   EXPECT_EQ(pj.pp_nivel, pp_por_nivel(pj, o));
                   // Unlike the bonuses, the development points are not derived again: the saved
                   // 17.50 comes back as it was.
                   EXPECT_EQ(pj.puntos_desarrollo, Puntos::de_centesimas(1750));
                   EXPECT_TRUE(e.programa.juego().personaje_creado);
                   for (ui::MenuItem* item : {&e.main.Subirnivel1, &e.main.Imprimir1, &e.main.Modificar2,
                                              &e.main.Grabarpersonaje1})
                       EXPECT_TRUE(item->Enabled()) << item->Caption();
                   // The main window shows the same lines as the print form's list, so both must
                   // be filled by the load.
                   EXPECT_EQ(e.main.ListBox1.Items().texts(), e.programa.Imprimir().ListBox1.Items().texts());
               })
        .menu(e.main.Salir1);
    e.user.run([&] { e.programa.ejecuta(); });
    auto abrir = e.user.boxes(BoxKind::Open);
    ASSERT_EQ(abrir.size(), 2u);
    EXPECT_EQ(abrir[1].file.defaultExt, "psj");
    EXPECT_EQ(abrir[1].file.filter, "Personaje|*.psj");
    EXPECT_TRUE(abrir[1].file.fileMustExist);
    EXPECT_TRUE(abrir[1].file.pathMustExist);
}

TEST(Form37Ficheros, UnParMaloNoCambiaNada) {
    Escena e;
    const fs::path fichero = e.dir / "malo.psj";
    guarda_personaje(Escena::ana(), fichero);
    // One byte short is enough to make the pair invalid, although its ".hab" is intact.
    fs::resize_file(fichero, tamano_registro_personaje - 1);
    Personaje actual = Escena::ana();
    actual.nombre_personaje = "Actual";
    // Filled in one queued step and compared in a later one, so it has to live outside both
    // lambdas.
    std::vector<std::string> hoja;
    e.user
        .check(e.main,
               [&] {
                   e.con_personaje(actual);
                   // `con_personaje` has just enabled the items; turning them off makes a failed
                   // load that enabled them visible.
                   e.main.habilita_personaje(false); // the menu keeps whatever state it had
                   hoja = e.main.ListBox1.Items().texts();
               })
        .menu(e.main.Cargarpersonaje1)
        .answerOpen(fichero.string())
        .answerError()
        .check(e.main,
               [&] {
                   EXPECT_EQ(e.programa.pj(), actual);
                   EXPECT_EQ(e.main.ListBox1.Items().texts(), hoja);
                   EXPECT_FALSE(e.main.Grabarpersonaje1.Enabled());
               })
        .menu(e.main.Salir1);
    e.user.run([&] { e.programa.ejecuta(); });
    auto errores = e.user.boxes(BoxKind::Error);
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_NE(errores[0].text.find("malo.psj"), std::string::npos) << errores[0].text;
}

// The character file always ends in ".psj". When the program adds it and a file of that name is
// there, the dialog did not ask about it, so the program asks: "No" shows the dialog again, "Yes"
// replaces it.
TEST(Form37Ficheros, GrabarAnadePsjYPreguntaSiYaExiste) {
    Escena e;
    // ".v2" is not the character extension, so ".psj" is added after it rather than put in its
    // place.
    const fs::path elegido = e.dir / "ana.v2", destino = e.dir / "ana.v2.psj";
    Personaje otra = Escena::ana();
    otra.nombre_personaje = "Otra";
    guarda_personaje(otra, destino);
    const std::string pregunta = "El fichero \"" + destino.string() + "\" ya existe. ¿Desea reemplazarlo?";
    e.user.check(e.main, [&] { e.con_personaje(Escena::ana()); })
        .menu(e.main.Grabarpersonaje1)
        .answerSave(elegido.string())
        .answerNo(pregunta)
        .cancelSave()
        .check(e.main, [&] { EXPECT_EQ(lee(destino), codifica_personaje(otra)); })
        .menu(e.main.Grabarpersonaje1)
        .answerSave(elegido.string())
        .answerYes(pregunta)
        // Chosen with ".psj" the dialog has asked already.
        .menu(e.main.Grabarpersonaje1)
        .answerSave(destino.string())
        .menu(e.main.Salir1);
    e.user.run([&] { e.programa.ejecuta(); });
    // The first save shows two dialogs, the second again after "No"; the other two saves show one
    // each, 2 + 1 + 1 = 4. Only the two answers without ".psj" lead to a question.
    EXPECT_EQ(e.user.boxes(BoxKind::Save).size(), 4u);
    EXPECT_EQ(e.user.boxes(BoxKind::Confirm).size(), 2u);
    EXPECT_EQ(lee(destino), codifica_personaje(Escena::ana()));
    // Only the last extension is exchanged for the skills file: "ana.v2.psj" goes with
    // "ana.v2.hab".
    EXPECT_EQ(lee(e.dir / "ana.v2.hab"), codifica_habilidades(Escena::ana().lista_habilidades));
    EXPECT_FALSE(fs::exists(elegido));
}

// Saving "ana.PSJ" beside an existing "ana.psj" would replace the other character's skills: the
// error box names both files and nothing is written.
TEST(Form37Ficheros, GrabarJuntoAOtroPersonajeConElMismoFicheroDeHabilidades) {
    Escena e;
    Personaje otra = Escena::ana();
    otra.nombre_personaje = "Otra";
    // With no skills here and one in the character being saved, an overwritten "ana.hab" would
    // change its contents.
    otra.lista_habilidades.clear();
    guarda_personaje(otra, e.dir / "ana.psj");
    const std::string antes = lee(e.dir / "ana.psj"), antes_hab = lee(e.dir / "ana.hab");
    e.user.check(e.main, [&] { e.con_personaje(Escena::ana()); })
        .menu(e.main.Grabarpersonaje1)
        .answerSave((e.dir / "ana.PSJ").string())
        .answerError()
        .menu(e.main.Salir1);
    e.user.run([&] { e.programa.ejecuta(); });
    const auto errores = e.user.boxes(BoxKind::Error);
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].text, "No se puede grabar el personaje en \"" + (e.dir / "ana.PSJ").string() +
                                   "\": su fichero de habilidades \"" + (e.dir / "ana.hab").string() +
                                   "\" es también el del personaje \"" + (e.dir / "ana.psj").string() +
                                   "\".");
    // Needs a file system that tells upper from lower case; otherwise this name would find the
    // existing "ana.psj".
    EXPECT_FALSE(fs::exists(e.dir / "ana.PSJ"));
    EXPECT_EQ(lee(e.dir / "ana.psj"), antes);
    EXPECT_EQ(lee(e.dir / "ana.hab"), antes_hab);
}
