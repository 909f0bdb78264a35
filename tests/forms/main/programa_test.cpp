// The program object: its main window at once, every other form the first time it is asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "forms/background/TPuntos_de_historial.h"
#include "forms/background/TSelec_crc_25.h"
#include "forms/background/TSelec_crc_aumentar.h"
#include "forms/background/TSelec_estatus.h"
#include "forms/background/TSelec_habilidad_armas.h"
#include "forms/background/TSelec_habilidad_especial.h"
#include "forms/background/TSelec_habilidad_magia.h"
#include "forms/background/TSelec_idioma_historial.h"
#include "forms/background/TSelec_idioma_poliglota.h"
#include "forms/background/TSelec_maldicion.h"
#include "forms/background/TSelec_objeto_encantado.h"
#include "forms/background/TSelec_rango_5.h"
#include "forms/background/TSelec_riqueza.h"
#include "forms/background/TTirada_reino.h"
#include "forms/background/Tselec_habilidad_secundaria_hoja.h"
#include "forms/common/TSelec_lista.h"
#include "forms/common/TSelec_montar.h"
#include "forms/creation/TAsigna_coste_armas.h"
#include "forms/creation/TIntroduce_crc.h"
#include "forms/creation/TSelec_armadura.h"
#include "forms/creation/TSelec_armadura_puesta.h"
#include "forms/creation/TSelec_armas.h"
#include "forms/creation/TSelec_crc_ppals.h"
#include "forms/creation/TSelec_idioma_nivel10.h"
#include "forms/creation/TSelec_listas_archimago.h"
#include "forms/creation/TSelec_listas_base.h"
#include "forms/creation/TSelec_mano.h"
#include "forms/creation/TSelec_peso_altura.h"
#include "forms/creation/TSelec_raza_prof_reino.h"
#include "forms/creation/TTira_poten.h"
#include "forms/development/TIntroduce_habilidad.h"
#include "forms/development/TModifica_crc.h"
#include "forms/development/TModifica_hab_fija.h"
#include "forms/development/TModifica_habilidad.h"
#include "forms/development/TPoner_cruces.h"
#include "forms/development/TSelec_idioma.h"
#include "forms/development/TTirada_aumento_crc.h"
#include "forms/development/TTirada_lista.h"
#include "forms/development/TTirada_pv.h"
#include "forms/main/TForm37.h"
#include "forms/main/TImprimir.h"
#include "forms/main/TImprimir_hoja_magia.h"
#include "forms/main/TOpciones.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::ScriptedUser;

namespace {

// Every form the program offers, the main window first.
const std::vector<std::function<ui::Form&(Programa&)>> formas = {
    [](Programa& p) -> ui::Form& { return p.Form37(); },
    [](Programa& p) -> ui::Form& { return p.Opciones(); },
    [](Programa& p) -> ui::Form& { return p.Imprimir(); },
    [](Programa& p) -> ui::Form& { return p.Imprimir_hoja_magia(); },
    [](Programa& p) -> ui::Form& { return p.Modifica_crc(); },
    [](Programa& p) -> ui::Form& { return p.Modifica_hab_fija(); },
    [](Programa& p) -> ui::Form& { return p.Modifica_habilidad(); },
    [](Programa& p) -> ui::Form& { return p.Introduce_crc(); },
    [](Programa& p) -> ui::Form& { return p.Selec_raza_prof_reino(); },
    [](Programa& p) -> ui::Form& { return p.Tira_poten(); },
    [](Programa& p) -> ui::Form& { return p.Asigna_coste_armas(); },
    [](Programa& p) -> ui::Form& { return p.Poner_cruces(); },
    [](Programa& p) -> ui::Form& { return p.Selec_idioma_nivel10(); },
    [](Programa& p) -> ui::Form& { return p.Selec_crc_ppals(); },
    [](Programa& p) -> ui::Form& { return p.Selec_armadura(); },
    [](Programa& p) -> ui::Form& { return p.Selec_armas(); },
    [](Programa& p) -> ui::Form& { return p.Selec_mano(); },
    [](Programa& p) -> ui::Form& { return p.Selec_lista(); },
    [](Programa& p) -> ui::Form& { return p.Selec_listas_base(); },
    [](Programa& p) -> ui::Form& { return p.Selec_listas_archimago(); },
    [](Programa& p) -> ui::Form& { return p.Tirada_pv(); },
    [](Programa& p) -> ui::Form& { return p.Selec_montar(); },
    [](Programa& p) -> ui::Form& { return p.Selec_idioma(); },
    [](Programa& p) -> ui::Form& { return p.Introduce_habilidad(); },
    [](Programa& p) -> ui::Form& { return p.Tirada_lista(); },
    [](Programa& p) -> ui::Form& { return p.Selec_peso_altura(); },
    [](Programa& p) -> ui::Form& { return p.Selec_armadura_puesta(); },
    [](Programa& p) -> ui::Form& { return p.selec_habilidad_secundaria_hoja(); },
    [](Programa& p) -> ui::Form& { return p.Selec_idioma_historial(); },
    [](Programa& p) -> ui::Form& { return p.Selec_crc_aumentar(); },
    [](Programa& p) -> ui::Form& { return p.Selec_rango_5(); },
    [](Programa& p) -> ui::Form& { return p.Selec_objeto_encantado(); },
    [](Programa& p) -> ui::Form& { return p.Selec_riqueza(); },
    [](Programa& p) -> ui::Form& { return p.Selec_estatus(); },
    [](Programa& p) -> ui::Form& { return p.Selec_idioma_poliglota(); },
    [](Programa& p) -> ui::Form& { return p.Selec_maldicion(); },
    [](Programa& p) -> ui::Form& { return p.Selec_crc_25(); },
    [](Programa& p) -> ui::Form& { return p.Selec_habilidad_especial(); },
    [](Programa& p) -> ui::Form& { return p.Tirada_reino(); },
    [](Programa& p) -> ui::Form& { return p.Selec_habilidad_magia(); },
    [](Programa& p) -> ui::Form& { return p.Selec_habilidad_armas(); },
    [](Programa& p) -> ui::Form& { return p.Tirada_aumento_crc(); },
    [](Programa& p) -> ui::Form& { return p.Puntos_de_historial(); },
};

} // namespace

// Walks the table once while the registry of forms and a list of the forms asked for grow in step,
// then walks it again expecting no growth. It depends on the main window being the first entry:
// that form already exists, so the first request leaves the count at 1 and the second, for
// Opciones, takes it to 2.
TEST(Programa, CadaFormaSeCreaAlPedirlaYUnaSolaVez) {
    ui::Application app;
    ScriptedUser user(app);
    Programa programa(app);
    // An ASSERT, because the counts in the loop start from exactly one registered form; with any
    // other form present, each of them would be off.
    ASSERT_EQ(app.forms(), std::vector<ui::Form*>{&programa.Form37()});
    // The table is written by hand, so a form added to it needs this number and the one after the
    // loop changed too. The check notices a line dropped from the table, but not an accessor of
    // Programa that was never listed there.
    ASSERT_EQ(formas.size(), 43u);
    // Addresses in the order of the requests. The size is the count expected at each step, and the
    // whole list is the registry expected at the end.
    std::vector<ui::Form*> pedidas;
    for (const auto& forma : formas) {
        // The request must come before the checks, since it is what registers the form. A form
        // that built another one while being created would put the registry ahead of the list, for
        // example 4 forms after the third request.
        ui::Form& f = forma(programa);
        pedidas.push_back(&f);
        // Created on the first request, registered once, after those asked for before it.
        EXPECT_EQ(app.forms().size(), pedidas.size()) << f.Name();
        // EXPECT rather than ASSERT lets the walk go on to the remaining forms, and the name
        // printed tells which one failed.
        EXPECT_EQ(app.forms().back(), &f) << f.Name();
    }
    // A set drops repeated addresses, so two entries of the table giving the same form would leave
    // 42 here.
    EXPECT_EQ(std::set<ui::Form*>(pedidas.begin(), pedidas.end()).size(), 43u);
    // Asked again: the same forms, nothing new.
    for (std::size_t i = 0; i < formas.size(); ++i) EXPECT_EQ(&formas[i](programa), pedidas[i]);
    // Compares every position, where the loop looked only at the size and the last entry of the
    // registry.
    EXPECT_EQ(app.forms(), pedidas);
}

// Starting and leaving the program builds no dialog; the skill dialog, once it exists, is taken
// out of its modification mode by the main window's start-up.
TEST(Programa, ArrancarYSalirNoCreaDialogos) {
    // Application, user and program are built inside the loop body, so the second pass inherits no
    // form from the first.
    for (bool con_dialogo : {false, true}) {
        SCOPED_TRACE(con_dialogo);
        // Declared first because the user and the program both hold on to it by reference in their
        // constructors' arguments; destruction runs in reverse, so it also goes last.
        ui::Application app;
        ScriptedUser user(app);
        Programa programa(app);
        // Asking for the dialog is what creates it, hence the count of 2 below. The flag is set to
        // true beforehand so that finding it false afterwards shows that the run cleared it.
        if (con_dialogo) programa.Poner_cruces().modo_modificar = true;
        // No cost table: its box is answered, then the exit command.
        programa.carpetas_costes = {"/nonexistent-talix-folder"};
        // The answers are laid down before the run starts. Reaching Salir1 through the main window
        // adds no form, as that window already exists.
        user.answerError().menu(programa.Form37().Salir1);
        user.run([&] { programa.ejecuta(); });
        // Checked once ejecuta has returned, so a dialog built at start-up, around the error box
        // or on leaving would show as an extra form.
        EXPECT_EQ(app.forms().size(), con_dialogo ? 2u : 1u);
        // The accessor creates the dialog when there is none, so it is called only in the pass
        // that already has one; there it returns the same object whose flag was set.
        if (con_dialogo) {
            EXPECT_FALSE(programa.Poner_cruces().modo_modificar);
        }
    }
}
