// The languages step and the weapon-cost step, and the chain from the potentials step through
// both, driven through the scripted user over a character that has rolled its potentials.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/reglas_crc.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/creation/TAsigna_coste_armas.h"
#include "forms/creation/TSelec_armadura.h"
#include "forms/creation/TSelec_idioma_nivel10.h"
#include "forms/creation/TSelec_listas_archimago.h"
#include "forms/creation/TSelec_listas_base.h"
#include "forms/creation/TTira_poten.h"
#include "forms/escena.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

// These texts must match the boxes exactly. The first, second and fourth are plain messages,
// answered with answerMessage; the third is a question that takes a yes or a no.
const std::string no_mas = "No puedes aprender mas idiomas.";
const std::string repetido = "Ese idioma ya ha sido seleccionado.";
const std::string perderlos = "Puede aprender mas idiomas, ¿quiere perderlos?";
const std::string falta_coste = "Falta algún coste por asignar.";

// Steps queued on `user` run only inside user.run, while a dialog's ShowModal is looping. Helpers
// that queue a step therefore return at once, and helpers that read state must be called inside a
// check to see the state at that point of the script.
struct Escena : prueba::EscenaPrograma {
    TTira_poten& poten = programa.Tira_poten();
    TSelec_idioma_nivel10& idiomas = programa.Selec_idioma_nivel10();
    TAsigna_coste_armas& costes = programa.Asigna_coste_armas();

    // The defaults give a quota of three languages and a profession that goes from the costs
    // straight to the armour step. Indices start at 1: temporals run 45, 50 ... 90 and potentials
    // 64, 68 ... 100, so each potential starts above its temporal. The chain test at the end
    // recomputes the temporals with the same formula, so the two must change together.
    explicit Escena(int raza = Hombre_alto, int profesion = Guerrero) {
        Personaje& pj = programa.pj();
        pj.raza = static_cast<std::int16_t>(raza);
        pj.profesion = static_cast<std::int16_t>(profesion);
        for (int i = 1; i <= 10; ++i) {
            pj.caracteristicas.temporal[i] = static_cast<std::int16_t>(40 + 5 * i);
            pj.caracteristicas.potencial[i] = static_cast<std::int16_t>(60 + 4 * i);
        }
    }

    Personaje& pj() { return programa.pj(); }
    // Position of a language in the fixed list.
    int posicion(const std::string& idioma) const {
        // The fixed list must already be filled before the dialog is shown, because tests look
        // positions up while queuing. EXPECT_GE records a missing name but does not stop the test,
        // so the negative index would still be returned.
        const int i = idiomas.ListBox1.Items().IndexOf(idioma);
        EXPECT_GE(i, 0) << idioma;
        return i;
    }
    // The position is resolved now, the selection and the click happen later in the script. The
    // user is returned so that the caller can chain the answer to whatever box the choice raises;
    // choosing "Otro" with quota left needs an answerInput or a cancelInput next.
    ScriptedUser& elige(const std::string& idioma) {
        return user.select(idiomas.ListBox1, posicion(idioma)).click(idiomas.BitBtn1);
    }
    std::vector<std::string> elegidos() const { return idiomas.ListBox2.Items().texts(); }
    // The loop gives one entry per slot, free ones as empty strings, so the result compares
    // directly with slots_con, which pads to the same eleven.
    std::vector<std::string> slots() {
        std::vector<std::string> v;
        for (const auto& idioma : pj().idiomas) v.push_back(idioma.str());
        return v;
    }
    // A dealt slot is hidden rather than emptied, so "-" marks it by visibility and its stale
    // caption is never read.
    std::vector<std::string> casillas() const {
        std::vector<std::string> v;
        for (int k = 1; k <= 6; ++k)
            v.push_back(costes.casilla(k).Visible() ? costes.casilla(k).Caption() : "-");
        return v;
    }
    // An empty string is a category that has no cost yet.
    std::vector<std::string> asignados() const {
        std::vector<std::string> v;
        for (int k = 1; k <= 6; ++k) v.push_back(costes.coste(k).Caption());
        return v;
    }

    // The step the weapon costs open for the character's profession.
    ui::Form& paso_siguiente() {
        // The choice is delegated to the same rule the dialog's step depends on, so this helper
        // cannot reveal a wrong mapping. PasoSiguientePorProfesion checks the mapping itself, and
        // AtrasDelPasoSiguiente checks the name of the form opened.
        switch (paso_tras_costes(pj().profesion)) {
        case Paso_tras_costes::Listas_archimago:
            return programa.Selec_listas_archimago();
        case Paso_tras_costes::Listas_base:
            return programa.Selec_listas_base();
        case Paso_tras_costes::Armadura:
            break;
        }
        // The armour case breaks out to this return, so every path of the function returns a form.
        return programa.Selec_armadura();
    }
    // The last "&Siguiente" is clicked; in the step it opens every step of the chain is closed,
    // outermost first, and that step last, as the end of the chain does.
    ScriptedUser& siguiente_y_fin(ui::Button& boton, std::vector<ui::Form*> cadena) {
        // The next step is worked out while queuing, so the character's profession must already be
        // set. The chain is captured by copy because the check runs after this function has
        // returned.
        ui::Form& siguiente = paso_siguiente();
        return user.click(boton).check(siguiente, [&siguiente, cadena] {
            for (ui::Form* f : cadena) f->Close();
            siguiente.Close();
        });
    }
};

// Taking the vector by value lets it be padded in place: {"Quenya"} becomes "Quenya" and ten empty
// strings. More than eleven names would be cut off without warning.
std::vector<std::string> slots_con(std::vector<std::string> primeros) {
    primeros.resize(11);
    return primeros;
}

// ---------------------------------------------------------------------------------------------
// Languages
// ---------------------------------------------------------------------------------------------

TEST(TSelec_idioma_nivel10, Diseno) {
    // The dialog is never shown here, so these are the values it has from construction, before any
    // activation.
    Escena e;
    TSelec_idioma_nivel10& d = e.idiomas;
    EXPECT_EQ(d.Caption(), "SELECCIONA IDIOMAS CONOCIDOS");
    EXPECT_EQ(d.GroupBox1.Caption(), "Selecciona idioma: ");
    EXPECT_EQ(d.GroupBox2.Caption(), "Idiomas seleccionados: ");
    EXPECT_EQ(
        d.ListBox1.Items().texts(),
        (std::vector<std::string>{"Adunaico", "Apysaico", "Atiduk",   "Lengua negra", "Dunael",   "Haradaico",
                                  "Khuzdul",  "Kuduk",    "Labba",    "Logathig",     "Nahaiduk", "Orco",
                                  "Oestron",  "Pukael",   "Quenya",   "Rohírrico",    "Sindarin", "Silvano",
                                  "Umítico",  "Varadja",  "Waildyth", "Otro"}));
    // parent() yields a Container, so the group box address is cast to that type before the
    // pointers are compared. Each button must sit in the same group as the list it acts on.
    EXPECT_EQ(&d.ListBox1.parent(), static_cast<ui::Container*>(&d.GroupBox1));
    EXPECT_EQ(&d.BitBtn1.parent(), static_cast<ui::Container*>(&d.GroupBox1));
    EXPECT_EQ(&d.ListBox2.parent(), static_cast<ui::Container*>(&d.GroupBox2));
    EXPECT_EQ(&d.BitBtn4.parent(), static_cast<ui::Container*>(&d.GroupBox2));
    EXPECT_EQ(d.BitBtn1.Caption(), "Se&leccionar");
    EXPECT_EQ(d.BitBtn4.Caption(), "&Eliminar");
    EXPECT_EQ(d.BitBtn2.Caption(), "&Atras");
    EXPECT_EQ(d.BitBtn3.Caption(), "&Siguiente");
    // "Se&leccionar" is the default, not "&Siguiente".
    EXPECT_TRUE(d.BitBtn1.Default());
    // Enter presses the default button, so with this one as default it would leave the step
    // instead of adding the selected language.
    EXPECT_FALSE(d.BitBtn3.Default());
    EXPECT_TRUE(d.Label1.Bold());
}

// The quota comes from the race; the dialog starts with nothing chosen and every slot free.
TEST(TSelec_idioma_nivel10, CupoDeLaRaza) {
    // One race for each quota from 1 to 5. Only a quota of 1 takes the singular "Falta ...
    // idioma".
    const std::pair<int, const char*> casos[] = {
        {Orco_normal, "Falta por seleccionar 1 idioma"},   {Hombre_comun, "Faltan por seleccionar 2 idiomas"},
        {Hombre_alto, "Faltan por seleccionar 3 idiomas"}, {Elfo_alto, "Faltan por seleccionar 4 idiomas"},
        {Elfo_claro, "Faltan por seleccionar 5 idiomas"},
    };
    for (const auto& [raza, contador] : casos) {
        SCOPED_TRACE(contador);
        Escena e(raza);
        // Every slot and the chosen list start with old content, so finding them empty proves that
        // the activation cleared them and not that they were never filled.
        for (int k = 1; k <= 11; ++k) e.pj().idiomas[k] = "Viejo " + std::to_string(k);
        e.idiomas.ListBox2.Items().Add("De antes");
        e.user
            .check(e.idiomas,
                   [&] {
                       EXPECT_EQ(e.idiomas.Label1.Caption(), contador);
                       // The counter text and the field are checked separately: the text against
                       // the literal, the field against the race table.
                       EXPECT_EQ(e.idiomas.idiomas_por_elegir, tabla_razas[raza].num_idiomas);
                       EXPECT_TRUE(e.elegidos().empty());
                       EXPECT_EQ(e.slots(), slots_con({}));
                   })
            .click(e.idiomas.BitBtn2);
        // Everything above was only queued; the script plays while this ShowModal loops. It must
        // end with a step that closes the dialog, here "&Atras", or the call would not return.
        e.user.run([&] { e.idiomas.ShowModal(); });
        EXPECT_TRUE(e.idiomas.atras_idioma_nivel10);
    }
}

TEST(TSelec_idioma_nivel10, ElegirYEliminarSiguenElCupo) {
    // A quota of 1 makes the first choice fill it, so the very next one is refused.
    Escena e(Orco_normal);
    TSelec_idioma_nivel10& d = e.idiomas;
    // The arguments are captured by value because the check runs long after this lambda has
    // returned; only the dialog, which outlives the run, is held by reference.
    auto contador = [&](const char* texto, int por_elegir) {
        e.user.check(d, [&d, texto, por_elegir] {
            EXPECT_EQ(d.Label1.Caption(), texto);
            EXPECT_EQ(d.idiomas_por_elegir, por_elegir);
        });
    };
    e.elige("Quenya");
    // Zero takes the plural, like every number other than 1.
    contador("Faltan por seleccionar 0 idiomas", 0);
    e.elige("Sindarin").answerMessage(no_mas);
    // With the quota used up even "Otro" is refused straight away. No input answer is queued, so
    // the quota has to be tested before the name is asked.
    e.user.doubleClick(d.ListBox1, e.posicion("Otro")).answerMessage(no_mas);
    e.user.check(d, [&] { EXPECT_EQ(e.elegidos(), std::vector<std::string>{"Quenya"}); });
    // "&Eliminar" with nothing selected does nothing.
    e.user.click(d.BitBtn4);
    contador("Faltan por seleccionar 0 idiomas", 0);
    // Removing a language gives its place back: the count goes from 0 to 1 and the next choice is
    // accepted again.
    e.user.select(d.ListBox2, 0).click(d.BitBtn4);
    contador("Falta por seleccionar 1 idioma", 1);
    // The double clicks do what the buttons do.
    e.user.doubleClick(d.ListBox1, e.posicion("Sindarin"));
    e.user.check(d, [&] { EXPECT_EQ(e.elegidos(), std::vector<std::string>{"Sindarin"}); });
    e.user.doubleClick(d.ListBox2, 0);
    contador("Falta por seleccionar 1 idioma", 1);
    e.user.click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_TRUE(e.elegidos().empty());
    // Exactly two messages, from the refused button and the refused double click. The "&Eliminar"
    // with nothing selected must not have added one.
    EXPECT_EQ(e.user.boxTexts(BoxKind::Message), (std::vector<std::string>{no_mas, no_mas}));
}

TEST(TSelec_idioma_nivel10, RepetidosYSinSeleccion) {
    // A quota of 5 leaves room throughout, so each refusal below comes from the repetition and not
    // from the quota.
    Escena e(Elfo_claro);
    TSelec_idioma_nivel10& d = e.idiomas;
    // Nothing selected in the fixed list: nothing happens.
    e.user.click(d.BitBtn1);
    e.elige("Quenya");
    e.elige("Quenya").answerMessage(repetido);
    e.user.doubleClick(d.ListBox1, e.posicion("Quenya")).answerMessage(repetido);
    // A typed name is compared exactly.
    e.elige("Otro").answerInput("Quenya", "idioma").answerMessage(repetido);
    // Neither case nor blanks are normalised: "quenya" and "Quenya " with its trailing blank both
    // count as new languages. With "Quenya" that makes three of five, which leaves the 2 checked
    // below.
    e.elige("Otro").answerInput("quenya", "idioma");
    e.elige("Otro").answerInput("Quenya ", "idioma");
    e.user
        .check(d,
               [&] {
                   EXPECT_EQ(e.elegidos(), (std::vector<std::string>{"Quenya", "quenya", "Quenya "}));
                   EXPECT_EQ(d.Label1.Caption(), "Faltan por seleccionar 2 idiomas");
               })
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    // Three refusals only. The click with nothing selected is silent, and a refused typed name is
    // not asked for again.
    EXPECT_EQ(e.user.boxTexts(BoxKind::Message), (std::vector<std::string>{repetido, repetido, repetido}));
}

// "Otro" asks for a name: again while it is confirmed empty; a cancel adds nothing.
TEST(TSelec_idioma_nivel10, OtroPreguntaElNombre) {
    Escena e(Elfo_alto);
    TSelec_idioma_nivel10& d = e.idiomas;
    // Two empty confirmations bring the prompt back twice, and the third answer is taken: three
    // prompts for one language.
    e.elige("Otro").answerInput("").answerInput("").answerInput("Lengua de los árboles");
    e.elige("Otro").cancelInput();
    e.elige("Otro").answerInput("").cancelInput();
    e.user
        .check(d,
               [&] {
                   EXPECT_EQ(e.elegidos(), std::vector<std::string>{"Lengua de los árboles"});
                   EXPECT_EQ(d.idiomas_por_elegir, 3);
               })
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    const auto preguntas = e.user.boxes(BoxKind::InputQuery);
    // The prompts add up as 3 for the first "Otro", 1 for the cancelled one and 2 for the empty
    // answer followed by a cancel. Each of them opens blank, including the repeated ones.
    ASSERT_EQ(preguntas.size(), 6u);
    for (const auto& p : preguntas) {
        EXPECT_EQ(p.caption, "Introduce idioma");
        EXPECT_EQ(p.text, "idioma");
        EXPECT_EQ(p.initialText, "");
    }
    EXPECT_TRUE(e.user.boxes(BoxKind::Message).empty());
}

// Forward with three languages, back, one removed, forward again: the slots hold what the list
// holds, each cut to 30 characters, the rest free; leaving languages unchosen is asked first.
TEST(TSelec_idioma_nivel10, SiguienteLlenaLosSlotsYVuelveAtras) {
    Escena e(Hombre_alto);
    TSelec_idioma_nivel10& d = e.idiomas;
    const std::string largo = "Lengua antigua de las montañas del norte"; // 40 characters
    // The cut falls right after "montañas". Its ñ lies within the kept part, so a plain cut by
    // bytes could give another text in a multi-byte encoding; the expected value therefore comes
    // from corta.
    const std::string cortado = corta(largo, 30);
    // Starts set, so that the check inside the costs dialog can show that "&Siguiente" clears it
    // before opening the step.
    e.costes.atras_coste_armas = true;
    e.elige("Quenya");
    e.elige("Otro").answerInput(largo);
    e.elige("Sindarin");
    // No language left: no question.
    e.user.click(d.BitBtn3)
        .check(e.costes,
               [&] {
                   EXPECT_FALSE(d.Visible());
                   EXPECT_FALSE(e.costes.atras_coste_armas);
                   EXPECT_EQ(e.costes.activations(), 1);
                   EXPECT_EQ(e.slots(), slots_con({"Quenya", cortado, "Sindarin"}));
               })
        .click(e.costes.BitBtn2)
        .check(d,
               [&] {
                   // Coming back shows the dialog again without activating it. A second activation
                   // would empty the list and reset the counter.
                   EXPECT_EQ(d.activations(), 1);
                   // The list keeps the long name whole; only the copy stored in the slot is cut.
                   EXPECT_EQ(e.elegidos(), (std::vector<std::string>{"Quenya", largo, "Sindarin"}));
                   EXPECT_EQ(d.Label1.Caption(), "Faltan por seleccionar 0 idiomas");
               })
        .select(d.ListBox2, 2)
        .click(d.BitBtn4)
        // No keeps the dialog open and stores nothing.
        .click(d.BitBtn3)
        .answerNo(perderlos)
        .check(d,
               [&] {
                   EXPECT_TRUE(d.Visible());
                   EXPECT_EQ(e.costes.activations(), 1);
                   // The list is down to two languages by now, but the slots still hold the three
                   // of the first pass, because answering no returns before anything is written.
                   EXPECT_EQ(e.slots(), slots_con({"Quenya", cortado, "Sindarin"}));
               })
        .click(d.BitBtn3)
        .answerYes(perderlos)
        .check(e.costes,
               [&] {
                   EXPECT_EQ(e.costes.activations(), 2);
                   // The third slot is free again: a commit rewrites all the slots, so a language
                   // removed from the list does not linger in the character.
                   EXPECT_EQ(e.slots(), slots_con({"Quenya", cortado}));
               })
        .click(e.costes.BitBtn2)
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_TRUE(d.atras_idioma_nivel10);
    EXPECT_TRUE(e.costes.atras_coste_armas);
    EXPECT_EQ(d.activations(), 1);
}

// ---------------------------------------------------------------------------------------------
// Weapon costs
// ---------------------------------------------------------------------------------------------

TEST(TAsigna_coste_armas, Diseno) {
    Escena e;
    TAsigna_coste_armas& d = e.costes;
    EXPECT_EQ(d.Caption(), "ASIGNAR COSTES DE ARMAS");
    EXPECT_EQ(d.GroupBox1.Caption(), "Costes: ");
    EXPECT_EQ(d.GroupBox2.Caption(), "Tipos de armas: ");
    EXPECT_EQ(d.Label19.Caption(), "Tipo");
    EXPECT_EQ(d.Label20.Caption(), "Coste");
    const char* nombres[] = {"Armas de filo",     "Armas contundentes",
                             "Armas a dos manos", "Armas de proyectiles (arcos)",
                             "Armas arrojadizas", "Armas de asta"};
    // The labels are numbered in three runs of six: pool slot k is Label k, category name k is
    // Label 6+k and its cost is Label 12+k. Category 1 is thus Label7 and Label13. The drag tests
    // below name the labels directly and rely on this.
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(d.casilla(k).Name(), "Label" + std::to_string(k));
        EXPECT_EQ(d.nombre(k).Name(), "Label" + std::to_string(6 + k));
        EXPECT_EQ(d.coste(k).Name(), "Label" + std::to_string(12 + k));
        EXPECT_EQ(d.nombre(k).Caption(), nombres[k - 1]);
        EXPECT_EQ(&d.casilla(k).parent(), static_cast<ui::Container*>(&d.GroupBox1));
        EXPECT_EQ(&d.coste(k).parent(), static_cast<ui::Container*>(&d.GroupBox2));
        // Only the pool can be dragged; a category's cost sits beside its name.
        EXPECT_TRUE(d.casilla(k).DragSource());
        EXPECT_FALSE(d.nombre(k).DragSource());
        EXPECT_FALSE(d.coste(k).DragSource());
        EXPECT_EQ(d.coste(k).cell().row, d.nombre(k).cell().row);
    }
    EXPECT_EQ(&d.BitBtn1.parent(), static_cast<ui::Container*>(&d.GroupBox2));
    EXPECT_EQ(d.BitBtn1.Caption(), "&Por orden");
    EXPECT_EQ(d.BitBtn2.Caption(), "&Atras");
    EXPECT_EQ(d.BitBtn3.Caption(), "&Siguiente");
    EXPECT_TRUE(d.BitBtn3.Default());
    EXPECT_FALSE(d.BitBtn1.Default());
    EXPECT_FALSE(d.BitBtn2.Default());
}

// The pool shows the profession's slots; a dwarf alchemist deals the cleric's, whatever the option
// that treats dwarf alchemists as clerics elsewhere.
TEST(TAsigna_coste_armas, LaBolsaMuestraLosCostesDeLaProfesion) {
    struct Caso {
        int raza, profesion;
        bool enano_clerigo;
        std::vector<std::string> casillas;
    } casos[] = {
        {Hombre_comun, Guerrero, true, {"1/5", "2/5", "2/7", "2/7", "2/7", "5"}},
        {Enano, Guerrero, true, {"1/5", "2/5", "2/7", "2/7", "2/7", "5"}},
        {Hombre_comun, Ladron, true, {"2/7", "3/8", "4", "4", "4", "6"}},
        {Hombre_comun, Mago, true, {"9", "20", "20", "20", "20", "20"}},
        {Hombre_comun, Alquimista, true, {"9", "20", "20", "20", "20", "20"}},
        {Enano, Alquimista, true, {"6", "7", "9", "9", "9", "20"}},
        {Enano, Alquimista, false, {"6", "7", "9", "9", "9", "20"}},
        {Hombre_comun, Monje, true, {"5", "8", "8", "8", "15", "15"}},
        {Hombre_comun, Sin_oficio, true, {"3/6", "3/6", "4", "5", "6", "7"}},
        {Hombre_comun, Delver, true, {"4/8", "6", "6", "7", "7", "7"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(nombre_raza(c.raza)) + " " + std::string(nombre_profesion(c.profesion)));
        Escena e(c.raza, c.profesion);
        // The two dwarf alchemist cases differ only in this option and expect the same pool, which
        // shows that the deal ignores it.
        e.programa.juego().opciones.CheckBox2 = c.enano_clerigo;
        // Left over from an earlier showing.
        e.costes.casilla(2).setVisible(false);
        e.costes.coste(4).setCaption("9");
        e.costes.BitBtn1.setEnabled(false);
        e.user
            .check(e.costes,
                   [&] {
                       EXPECT_EQ(e.casillas(), c.casillas);
                       // The category costs start empty on activation, including the fourth one
                       // filled by hand above.
                       EXPECT_EQ(e.asignados(), std::vector<std::string>(6, ""));
                       EXPECT_TRUE(e.costes.BitBtn1.Enabled());
                   })
            .click(e.costes.BitBtn2);
        e.user.run([&] { e.costes.ShowModal(); });
    }
    EXPECT_EQ(texto_casilla({0, 0}), "");
    EXPECT_EQ(texto_casilla({12, 0}), "12");
    // A second cost of zero means there is none and drops the slash, while a pair of zeros gives
    // no text at all.
    EXPECT_EQ(texto_casilla({2, 10}), "2/10");
}

// Dropping on an empty category, onto a filled one (a swap), through either label of a category;
// giving a cost back with a double click; "&Por orden" only while the whole pool is there.
TEST(TAsigna_coste_armas, RepartirArrastrandoYDevolver) {
    Escena e(Hombre_comun, Guerrero);
    TAsigna_coste_armas& d = e.costes;
    // Queues one check of the whole board: the six pool slots, the six category costs and whether
    // "&Por orden" can be pressed. The vectors are copied into the check because it runs after the
    // call has ended.
    auto estado = [&](std::vector<std::string> casillas, std::vector<std::string> asignados, bool por_orden) {
        e.user.check(d, [&e, &d, casillas, asignados, por_orden] {
            EXPECT_EQ(e.casillas(), casillas);
            EXPECT_EQ(e.asignados(), asignados);
            EXPECT_EQ(d.BitBtn1.Enabled(), por_orden);
        });
    };
    // Slot 3 holds 2/7 and Label13 is the cost label of category 1. The category was empty, so the
    // slot is hidden and the pool is no longer whole, which disables "&Por orden".
    e.user.drag(d.Label3, d.Label13);
    estado({"1/5", "2/5", "-", "2/7", "2/7", "5"}, {"2/7", "", "", "", "", ""}, false);
    // Onto the name of a filled category: the slot takes the old cost back.
    e.user.drag(d.Label1, d.Label7);
    // In a swap the slot stays visible: category 1 now has 1/5 and slot 1 shows the 2/7 that was
    // there. No cost is lost or doubled, whichever label receives the drop.
    estado({"2/7", "2/5", "-", "2/7", "2/7", "5"}, {"1/5", "", "", "", "", ""}, false);
    e.user.drag(d.Label6, d.Label12);
    estado({"2/7", "2/5", "-", "2/7", "2/7", "-"}, {"1/5", "", "", "", "", "5"}, false);
    e.user.check(d, [&] {
        // A dealt slot cannot be dragged, nor can a category's labels; a slot dropped on the pool
        // goes nowhere.
        EXPECT_FALSE(e.app.userDrag(d.Label6, d.Label14));
        // The two refused drags return false. The pool-to-pool drag does start and returns true,
        // yet the state that follows must be the same as before.
        EXPECT_FALSE(e.app.userDrag(d.Label13, d.Label14));
        EXPECT_TRUE(e.app.userDrag(d.Label2, d.Label4));
    });
    estado({"2/7", "2/5", "-", "2/7", "2/7", "-"}, {"1/5", "", "", "", "", "5"}, false);
    // A double click gives the cost to the lowest hidden slot.
    e.user.doubleClick(d.Label13);
    // Slots 3 and 6 are hidden and the cost goes to slot 3, although 1/5 was dealt from slot 1.
    // Costs are not tied to their first slot, so the order of the pool can change.
    estado({"2/7", "2/5", "1/5", "2/7", "2/7", "-"}, {"", "", "", "", "", "5"}, false);
    // An empty category has nothing to give back.
    e.user.doubleClick(d.Label13);
    estado({"2/7", "2/5", "1/5", "2/7", "2/7", "-"}, {"", "", "", "", "", "5"}, false);
    // The whole pool back: "&Por orden" again.
    e.user.doubleClick(d.Label18);
    estado({"2/7", "2/5", "1/5", "2/7", "2/7", "5"}, {"", "", "", "", "", ""}, true);
    e.user.click(d.BitBtn1);
    // Slot k goes to category k in the order the pool has now, not the order first dealt: category
    // 1 gets the 2/7 that the swap left in slot 1.
    estado({"-", "-", "-", "-", "-", "-"}, {"2/7", "2/5", "1/5", "2/7", "2/7", "5"}, false);
    // A drop on a dealt category swaps also after "&Por orden".
    e.user.doubleClick(d.Label14).drag(d.Label1, d.Label15);
    // All slots were hidden, so the 2/5 of category 2 came back to slot 1. Dropping that slot on
    // category 3 exchanged it for 1/5, and category 2 stays empty.
    estado({"1/5", "-", "-", "-", "-", "-"}, {"2/7", "", "2/5", "2/7", "2/7", "5"}, false);
    e.user.click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
}

// "&Por orden" and "&Siguiente": the pairs are read back from the cost labels, the armour type
// and the shared armour ranks are reset, the chosen spell lists cleared.
TEST(TAsigna_coste_armas, PorOrdenYSiguienteGuardanLosPares) {
    struct Caso {
        int profesion;
        std::vector<Coste_par> pares;
    } casos[] = {
        {Guerrero, {{1, 5}, {2, 5}, {2, 7}, {2, 7}, {2, 7}, {5, 0}}},
        {Bardo, {{3, 9}, {6, 0}, {7, 0}, {7, 0}, {7, 0}, {15, 0}}},
        {Archimago, {{9, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}}},
        {Delver, {{4, 8}, {6, 0}, {6, 0}, {7, 0}, {7, 0}, {7, 0}}},
        {Mago, {{9, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(nombre_profesion(c.profesion)));
        Escena e(Hombre_comun, c.profesion);
        Personaje& pj = e.pj();
        // The armour type, the shared ranks and both list sets start away from their reset values,
        // so each expectation after the run depends on the commit having written them.
        pj.tipo_armadura = 9;
        for (auto& g : pj.rangos_armadura) g = {3, 4};
        pj.listas_base.fill(5);
        pj.listas_archimago.fill(7);
        e.user.click(e.costes.BitBtn1);
        // The scene starts at the costs step, so it is the only form to close besides the one it
        // opens.
        e.siguiente_y_fin(e.costes.BitBtn3, {&e.costes});
        e.user.run([&] { e.costes.ShowModal(); });
        // The character's costs are indexed from 1 and the expected pairs from 0. A single cost
        // such as "5" is read back as {5, 0}.
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(pj.coste_armas[k], c.pares[k - 1]) << k;
        EXPECT_EQ(pj.tipo_armadura, 1);
        for (const auto& g : pj.rangos_armadura) EXPECT_EQ(g, (Rangos_grupo{0, 0}));
        for (auto l : pj.listas_base) EXPECT_EQ(l, 0);
        for (auto l : pj.listas_archimago) EXPECT_EQ(l, 0);
        EXPECT_FALSE(e.costes.atras_coste_armas);
        EXPECT_EQ(e.costes.activations(), 1);
        EXPECT_TRUE(e.user.boxes().empty());
    }
}

// A category without a cost stops the commit; the pairs read stay stored, nothing else changes.
TEST(TAsigna_coste_armas, FaltaUnCoste) {
    Escena e(Hombre_comun, Guerrero);
    TAsigna_coste_armas& d = e.costes;
    Personaje& pj = e.pj();
    pj.tipo_armadura = 9;
    pj.listas_base.fill(5);
    // 8/8 is in none of the dealt pairs, so a category still holding it would show that it had not
    // been read.
    for (auto& p : pj.coste_armas) p = {8, 8};
    // Five categories get a cost through either of their labels: 1/5, 2/5, 5, 2/7 and 2/7. Slot 5
    // keeps the last 2/7, and category 6 stays empty.
    e.user.drag(d.Label1, d.Label13)
        .drag(d.Label2, d.Label14)
        .drag(d.Label6, d.Label15)
        .drag(d.Label3, d.Label10)
        .drag(d.Label4, d.Label11)
        .click(d.BitBtn3)
        .answerMessage(falta_coste)
        .check(d,
               [&] {
                   EXPECT_TRUE(d.Visible());
                   // All six pairs are stored even though the commit is refused: the empty sixth
                   // category overwrites its 8/8 with {0, 0}. The armour type and the base lists
                   // are reset only once no cost is missing, so they keep their values.
                   const Coste_par leidos[] = {{1, 5}, {2, 5}, {5, 0}, {2, 7}, {2, 7}, {0, 0}};
                   for (int k = 1; k <= 6; ++k) EXPECT_EQ(pj.coste_armas[k], leidos[k - 1]) << k;
                   EXPECT_EQ(pj.tipo_armadura, 9);
                   EXPECT_EQ(pj.listas_base[1], 5);
               })
        .click(d.BitBtn2);
    e.user.run([&] { d.ShowModal(); });
    EXPECT_TRUE(d.atras_coste_armas);
}

// The step after the costs starts with its back flag clear; its "&Atras" shows the costs again as
// they were, without a second activation.
TEST(TAsigna_coste_armas, AtrasDelPasoSiguiente) {
    struct Caso {
        int profesion;
        const char* paso;
    } casos[] = {
        {Guerrero, "TSelec_armadura"},
        {Mago, "TSelec_listas_base"},
        {Druida, "TSelec_listas_base"},
        {Archimago, "TSelec_listas_archimago"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(nombre_profesion(c.profesion)));
        Escena e(Hombre_comun, c.profesion);
        TSelec_armadura& armadura = e.programa.Selec_armadura();
        TSelec_listas_base& base = e.programa.Selec_listas_base();
        TSelec_listas_archimago& archimago = e.programa.Selec_listas_archimago();
        // All three flags start set, so the check in the step opened can tell the one that was
        // cleared from the two that must stay.
        armadura.atras_armadura = base.atras_listas_base = archimago.atras_listas_archimago = true;
        ui::Form& siguiente = e.paso_siguiente();
        // The back button is BitBtn1 in the armour dialog but BitBtn2 in both spell list dialogs.
        ui::Button* atras = &armadura.BitBtn1;
        if (&siguiente == &base) atras = &base.BitBtn2;
        if (&siguiente == &archimago) atras = &archimago.BitBtn2;
        std::vector<std::string> antes;
        // The costs are recorded during the run, once "&Por orden" has dealt them, and compared
        // after coming back. The vector is filled through a reference, so it has to outlive
        // user.run.
        e.user.click(e.costes.BitBtn1).check(e.costes, [&] { antes = e.asignados(); });
        e.user.click(e.costes.BitBtn3)
            .check(siguiente,
                   [&] {
                       EXPECT_EQ(siguiente.Name(), c.paso);
                       EXPECT_FALSE(e.costes.Visible());
                       // Only the step opened has had its flag cleared.
                       EXPECT_EQ(armadura.atras_armadura, &siguiente != &armadura);
                       EXPECT_EQ(base.atras_listas_base, &siguiente != &base);
                       EXPECT_EQ(archimago.atras_listas_archimago, &siguiente != &archimago);
                   })
            .click(*atras)
            .check(e.costes,
                   [&] {
                       EXPECT_TRUE(e.costes.Visible());
                       // "&Atras" ends the loop of the step instead of just hiding it, so going
                       // forward again would open it anew.
                       EXPECT_FALSE(siguiente.Modal());
                       EXPECT_EQ(e.asignados(), antes);
                   })
            .click(e.costes.BitBtn2);
        e.user.run([&] { e.costes.ShowModal(); });
        EXPECT_EQ(e.costes.activations(), 1);
        EXPECT_EQ(siguiente.activations(), 1);
    }
}

TEST(TAsigna_coste_armas, PasoSiguientePorProfesion) {
    // Walks every profession number, so one added later is expected to go to the armour step
    // unless it is named here.
    for (int p = 0; p < numero_profesiones; ++p) {
        Paso_tras_costes esperado = Paso_tras_costes::Armadura;
        if (p == Archimago)
            esperado = Paso_tras_costes::Listas_archimago;
        else if (p == Mago || p == Ilusionista || p == Alquimista || p == Clerigo || p == Animista ||
                 p == Sanador || p == Mentalista || p == Curandero || p == Vidente || p == Druida)
            esperado = Paso_tras_costes::Listas_base;
        EXPECT_EQ(paso_tras_costes(p), esperado) << nombre_profesion(p);
    }
    // The cleric's slots for a dwarf alchemist, but the step of an alchemist.
    EXPECT_EQ(fila_costes_armas(Enano, Alquimista), Clerigo);
    // The cleric's row needs both the dwarf race and the alchemist profession; a human alchemist
    // keeps his own.
    EXPECT_EQ(fila_costes_armas(Hombre_comun, Alquimista), Alquimista);
    EXPECT_EQ(fila_costes_armas(Enano, Clerigo), Clerigo);
}

// ---------------------------------------------------------------------------------------------
// The chain
// ---------------------------------------------------------------------------------------------

// From the potentials to the weapon costs, back twice with every input intact and no second
// activation, forward again to the end; what each step committed is in the character.
TEST(CadenaPotencialesIdiomasCostes, IdaVueltaEIda) {
    // This race's quota is 2, so each pass below chooses two languages and "&Siguiente" goes on
    // without asking about unused ones.
    Escena e(Hombre_comun, Guerrero);
    TTira_poten& p = e.poten;
    TSelec_idioma_nivel10& d = e.idiomas;
    TAsigna_coste_armas& c = e.costes;
    p.atras_tira_poten = false;
    for (int i = 1; i <= 10; ++i) e.user.typePattern(*p.fila(i).tirada, "60");
    e.user.click(p.BitBtn1);
    e.elige("Adunaico");
    e.elige("Khuzdul");
    // The 5 goes to category 1 and the 1/5 to category 6, the reverse of what "&Por orden" would
    // give. The deal is left unfinished and abandoned, so any trace of it would show in the costs
    // stored at the end.
    e.user.click(d.BitBtn3).drag(c.Label6, c.Label7).drag(c.Label1, c.Label12).click(c.BitBtn2);
    e.user.check(d, [&] {
        EXPECT_EQ(d.activations(), 1);
        EXPECT_EQ(e.elegidos(), (std::vector<std::string>{"Adunaico", "Khuzdul"}));
    });
    e.user.click(d.BitBtn2).check(p, [&] {
        // Going back has closed the languages dialog, while the potentials dialog was only hidden
        // and keeps its ten rolls and its single activation.
        EXPECT_FALSE(d.Modal());
        EXPECT_EQ(p.activations(), 1);
        for (int i = 1; i <= 10; ++i) EXPECT_EQ(p.fila(i).tirada->Text(), "60");
    });
    // A roll typed as "00" counts as 100, as the potential expected for row 3 shows. Changing one
    // row also proves that the second commit replaces the first.
    e.user.typePattern(*p.fila(3).tirada, "00").click(p.BitBtn1);
    // Opened anew: the languages start again, and so do the costs.
    e.user.check(d, [&] {
        EXPECT_EQ(d.activations(), 2);
        EXPECT_TRUE(e.elegidos().empty());
    });
    e.elige("Orco");
    e.elige("Otro").answerInput("Élfico");
    e.user.click(d.BitBtn3).check(c, [&] {
        EXPECT_EQ(c.activations(), 2);
        EXPECT_EQ(e.asignados(), std::vector<std::string>(6, ""));
    });
    // From here on every step goes forward: none of them may show itself again before the chain
    // closes it.
    std::vector<std::string> visibles_al_cerrar;
    // The handlers are installed from inside the script, after the last "&Atras", so the earlier
    // closes are not recorded. They write to a vector outside the check, which must live until the
    // run ends.
    e.user.click(c.BitBtn1).check(c, [&] {
        for (ui::Form* f : std::vector<ui::Form*>{&p, &d, &c})
            f->OnClose = [f, &visibles_al_cerrar](ui::Component*) {
                if (f->Visible()) visibles_al_cerrar.push_back(f->Name());
            };
    });
    e.siguiente_y_fin(c.BitBtn3, {&p, &d, &c});
    e.user.run([&] { p.ShowModal(); });
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty vector.
    EXPECT_TRUE(visibles_al_cerrar.empty()) << visibles_al_cerrar.front();

    for (ui::Form* f : std::vector<ui::Form*>{&p, &d, &c}) {
        EXPECT_FALSE(f->Visible()) << f->Name();
        EXPECT_FALSE(f->Modal()) << f->Name();
    }
    // The potentials were only shown again, giving one activation; the other two dialogs were
    // closed by going back and opened anew, giving two.
    EXPECT_EQ(p.activations(), 1);
    EXPECT_EQ(d.activations(), 2);
    EXPECT_EQ(c.activations(), 2);
    EXPECT_FALSE(p.atras_tira_poten);
    EXPECT_FALSE(d.atras_idioma_nivel10);
    EXPECT_FALSE(c.atras_coste_armas);
    const Caracteristicas& crc = e.pj().caracteristicas;
    for (int i = 1; i <= 10; ++i) {
        // Same formula as in the scene's constructor. Row 3 has a temporal of 55 and is expected
        // from a roll of 100, the other rows from 60.
        const int temporal = 40 + 5 * i;
        EXPECT_EQ(crc.potencial[i],
                  i == 3 ? obtener_potencial(100, temporal) : obtener_potencial(60, temporal))
            << i;
    }
    EXPECT_EQ(e.slots(), slots_con({"Orco", "Élfico"}));
    // The pairs follow the fresh deal by "&Por orden", 1/5 first and 5 last, and not the drags of
    // the abandoned pass.
    EXPECT_EQ(e.pj().coste_armas[1], (Coste_par{1, 5}));
    EXPECT_EQ(e.pj().coste_armas[6], (Coste_par{5, 0}));
    EXPECT_EQ(e.pj().tipo_armadura, 1);
    // Only messages are excluded here, because choosing "Otro" leaves an input prompt among the
    // boxes.
    EXPECT_TRUE(e.user.boxes(BoxKind::Message).empty());
}

} // namespace
