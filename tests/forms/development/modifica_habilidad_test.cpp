// The edit-one-skill dialog, driven through the scripted user over a hand-built skill list.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/catalogo.h"
#include "core/tablas.h"
#include "forms/common/TSelec_lista.h"
#include "forms/development/TModifica_habilidad.h"
#include "forms/escena.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

const std::string coste_no_valido = "Ese no es un coste válido.";
// Applies to the two spell-list skills; other skills may go beyond 20, and Trepar is given 21 and
// 99 below. Twenty itself is accepted.
const std::string maximo_cruces = "El número máximo de cruces para esa habilidad es 20.";
const std::string fuera_99 = "El número tiene que estar entre -99 y 99.";
// The wider range belongs to "Especial 2" alone; the item and "Especial 1" stop at -99.
const std::string fuera_199 = "El número tiene que estar entre -199 y 99.";
const std::string falta_campo = "Falta llenar algún campo.";
const std::string menos_cruces = "No puedes tener menos cruces en el nivel siguiente que en el actual.";
const std::string coste1_cero = "El coste 1 ha de tener un valor distinto de 0.";
// The text of the error box raised when a lone "+" is converted to a number. It is answered with
// answerError, not answerMessage, and does not count among the messages of the scene.
const std::string mas_solo = "'+' is not a valid integer value";

// Index into the skill table, and the ordinary skill of these tests: neither a spell list nor
// armour, so the special rules for those leave it alone.
constexpr int trepar = 17;

// A skill written with plain ints, so that the cases can be brace lists without casts. An empty
// name stands for the one in the skill table, and a second cost of 255 is the one shown as "*".
struct Nodo {
    int id;
    std::string nombre;
    int coste1, coste2, rangos, rangos_nuevos, objeto, especial1, especial2;
};

// The scene adds no skills of its own: each test appends the nodes it needs, queues the script and
// then calls abre, which plays it. Queuing after abre would be too late, since abre returns when
// the dialog has closed.
struct Escena : prueba::EscenaPrograma {
    TModifica_habilidad& dlg = programa.Modifica_habilidad();

    // A Mago of Esencia at level 1, so that the list picker offers the open essence lists.
    Escena() {
        crea_nombres_listas(programa.juego());
        Personaje& p = pj();
        p.profesion = Mago;
        p.reino = Esencia;
        p.nivel = 1;
    }
    Personaje& pj() { return programa.pj(); }
    // Gives the node itself, so a test reads through it what the dialog wrote. An index outside
    // the list throws instead of reading past the end.
    THabilidad& nodo(int i) { return pj().lista_habilidades.at(static_cast<std::size_t>(i)); }

    // Appends a node and returns its index, the number that nodo and abre expect. The ints are
    // narrowed to the node's field types, so costs and ranks have to lie in 0..255.
    int anade(const Nodo& n) {
        THabilidad h;
        h.id = static_cast<std::int16_t>(n.id);
        h.nombre = n.nombre.empty() ? std::string(tabla_habilidades[n.id].nombre) : n.nombre;
        h.coste1 = static_cast<std::uint8_t>(n.coste1);
        h.coste2 = static_cast<std::uint8_t>(n.coste2);
        h.rangos = static_cast<std::uint8_t>(n.rangos);
        h.rangos_nuevos = static_cast<std::uint8_t>(n.rangos_nuevos);
        h.bonif_objeto = static_cast<std::int16_t>(n.objeto);
        h.bonif_especial1 = static_cast<std::int16_t>(n.especial1);
        h.bonif_especial2 = static_cast<std::int16_t>(n.especial2);
        pj().lista_habilidades.push_back(h);
        return static_cast<int>(pj().lista_habilidades.size()) - 1;
    }
    // "Trepar" 2/5, ranks (1, 2), bonuses 3, 7, -10.
    int trepar_() { return anade({trepar, "", 2, 5, 1, 2, 3, 7, -10}); }

    // Opens the dialog on node i the way the development dialog does, and plays the script.
    void abre(int i) {
        // inicio is called inside run, not before it, because loading a node can already raise
        // message boxes that the script has to answer.
        user.run([&] {
            dlg.inicio(&nodo(i));
            dlg.ShowModal();
        });
    }
    // Counts message boxes and no other kind, so an empty result does not rule out an error box.
    std::vector<std::string> mensajes() const { return user.boxTexts(BoxKind::Message); }
};

TEST(TModifica_habilidad, ValoresDeDiseno) {
    Escena e;
    TModifica_habilidad& d = e.dlg;
    EXPECT_EQ(d.Caption(), "MODIFICA LOS CAMPOS");
    EXPECT_EQ(d.ClientWidth(), 365);
    EXPECT_EQ(d.ClientHeight(), 318);
    EXPECT_TRUE(d.Centered());
    EXPECT_EQ(d.habilidad_editada, nullptr);

    struct Fila {
        const ui::Label& label;
        const char* texto;
        const ui::Edit& campo;
        const char* nombre;
        // The mask of "Coste 2" lets "*" through, but letters too, so the dialog has to judge what
        // is typed there. The fourth position of "Especial 2" makes room for -199.
        const char* mascara;
        int largo;
    } filas[] = {
        {d.Label1, "Nombre habilidad:", d.edit1, "edit1", "", 60},
        {d.Label2, "Coste 1:", d.MaskEdit1, "MaskEdit1", "999", 3},
        {d.Label3, "Coste 2:", d.MaskEdit2, "MaskEdit2", "ccc", 3},
        {d.Label4, "Nº cruces nivel actual:", d.MaskEdit3, "MaskEdit3", "99", 2},
        {d.Label5, "Nº cruces nivel siguiente:", d.MaskEdit4, "MaskEdit4", "99", 2},
        {d.Label6, "Objeto:", d.MaskEdit5, "MaskEdit5", "#99", 3},
        {d.Label7, "Especial 1:", d.MaskEdit6, "MaskEdit6", "#99", 3},
        {d.Label8, "Especial 2:", d.MaskEdit7, "MaskEdit7", "#999", 4},
    };
    // Counts grid rows along the table, so the table's order is also the expected order from top
    // to bottom.
    int fila = 0;
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.nombre);
        EXPECT_EQ(f.label.Caption(), f.texto);
        EXPECT_EQ(f.label.Alignment(), ui::Align::Right);
        EXPECT_EQ(&f.label.parent(), &d.GroupBox1);
        EXPECT_EQ(&f.campo.parent(), &d.GroupBox1);
        EXPECT_EQ(f.label.cell().row, fila);
        EXPECT_EQ(f.campo.cell().row, fila);
        EXPECT_EQ(f.campo.cell().column, f.label.cell().column + 1);
        EXPECT_EQ(f.campo.Name(), f.nombre);
        EXPECT_EQ(f.campo.MaxLength(), f.largo);
        EXPECT_EQ(f.campo.Text(), "");
        // The name is a plain edit without a mask. The kind is tested first because the cast is
        // valid only for a real MaskEdit.
        if (f.campo.kind() == ui::ControlKind::MaskEdit)
            EXPECT_EQ(static_cast<const ui::MaskEdit&>(f.campo).EditMask(), f.mascara);
        else
            EXPECT_EQ(f.campo.kind(), ui::ControlKind::Edit);
        ++fila;
    }
    EXPECT_EQ(d.edit1.Width(), 197);
    EXPECT_EQ(d.BitBtn2.Caption(), "&Cancelar");
    EXPECT_EQ(d.BitBtn3.Caption(), "&Aceptar");
    EXPECT_TRUE(d.BitBtn3.Default());
    EXPECT_FALSE(d.BitBtn2.Default());
    EXPECT_FALSE(d.BitBtn2.Cancel());
}

// inicio takes the node and shows its fields; the activation puts the focus on the name.
TEST(TModifica_habilidad, InicioMuestraElNodo) {
    struct Caso {
        Nodo nodo;
        std::vector<std::string> textos; // name, the two costs, the ranks, the three bonuses
    } casos[] = {
        {{trepar, "", 2, 5, 1, 2, 3, 7, -10}, {"Trepar", "2", "5", "1", "2", "3", "7", "-10"}},
        {{hab_lista_hechizos, "LH: Algo", 4, 255, 0, 20, -99, 0, -199},
         {"LH: Algo", "4", "*", "0", "20", "-99", "0", "-199"}},
        {{trepar, "Trepar muros", 12, 0, 10, 12, 99, -5, 99},
         {"Trepar muros", "12", "0", "10", "12", "99", "-5", "99"}},
        {{hab_linguistica, "Hablar Quenya", 255, 254, 0, 1, 0, 0, 0},
         {"Hablar Quenya", "255", "254", "0", "1", "0", "0", "0"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nodo.nombre);
        Escena e;
        const int i = e.anade(c.nodo);
        TModifica_habilidad& d = e.dlg;
        e.user.check(d, [&] {
            // The dialog works on the node in the character's list, not on a copy, so the address
            // has to be the same.
            EXPECT_EQ(d.habilidad_editada, &e.nodo(i));
            EXPECT_EQ(d.ActiveControl(), &d.edit1);
            // Same order as the texts of a case. A 255 turns into "*" in the second cost alone:
            // the case with costs 255 and 254 shows both as numbers.
            const ui::Edit* campos[] = {&d.edit1,     &d.MaskEdit1, &d.MaskEdit2, &d.MaskEdit3,
                                        &d.MaskEdit4, &d.MaskEdit5, &d.MaskEdit6, &d.MaskEdit7};
            for (int k = 0; k < 8; ++k)
                EXPECT_EQ(campos[k]->Text(), c.textos[static_cast<std::size_t>(k)]) << k;
        });
        e.user.click(d.BitBtn2);
        e.abre(i);
        // The limits themselves load without a message: 20 ranks on a spell list, -99 and 99 for
        // the item, -199 and 99 for "Especial 2".
        EXPECT_TRUE(e.mensajes().empty());
    }
}

// "&Cancelar" leaves the character exactly as it was, whatever was typed.
TEST(TModifica_habilidad, CancelarNoCambiaNada) {
    Escena e;
    const int i = e.anade({trepar, "", 2, 255, 1, 2, 3, 7, -10});
    const Personaje antes = e.pj();
    TModifica_habilidad& d = e.dlg;
    // Each typed value is acceptable in its field, so no message interferes and the cancel button
    // alone decides that nothing is kept.
    e.user.type(d.edit1, "Otro nombre")
        .type(d.MaskEdit1, "9")
        .type(d.MaskEdit2, "3")
        .type(d.MaskEdit3, "5")
        .type(d.MaskEdit4, "8")
        .type(d.MaskEdit5, "-4")
        .type(d.MaskEdit6, "40")
        .type(d.MaskEdit7, "-150")
        .click(d.BitBtn2);
    e.abre(i);
    EXPECT_FALSE(d.Visible());
    EXPECT_TRUE(e.pj() == antes);
    EXPECT_TRUE(e.mensajes().empty());
}

// "&Aceptar" writes every field into the node and closes; a "*" second cost is 255.
TEST(TModifica_habilidad, AceptarEscribeElNodo) {
    struct Caso {
        const char* coste2;
        int esperado;
    } casos[] = {{"*", 255}, {"3", 3}, {"0", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coste2);
        Escena e;
        const int i = e.trepar_();
        // A second skill next to the edited one, kept as a copy below, shows that accepting writes
        // to the node given to inicio and to no neighbour.
        const int otro = e.anade({18, "", 1, 1, 0, 0, 0, 0, 0});
        const THabilidad intacto = e.nodo(otro);
        TModifica_habilidad& d = e.dlg;
        e.user.type(d.edit1, "Trepar árboles")
            .type(d.MaskEdit1, "7")
            .type(d.MaskEdit2, c.coste2)
            .type(d.MaskEdit3, "3")
            .type(d.MaskEdit4, "25")
            .type(d.MaskEdit5, "-99")
            .type(d.MaskEdit6, "+5")
            .type(d.MaskEdit7, "-199")
            .click(d.BitBtn3);
        e.abre(i);
        EXPECT_FALSE(d.Visible());
        const THabilidad& h = e.nodo(i);
        EXPECT_EQ(h.id, trepar);
        EXPECT_EQ(h.nombre.str(), "Trepar árboles");
        EXPECT_EQ(h.coste1, 7);
        EXPECT_EQ(h.coste2, c.esperado);
        EXPECT_EQ(h.rangos, 3);
        // More than 20 ranks are stored here because the limit of 20 does not concern this skill.
        EXPECT_EQ(h.rangos_nuevos, 25);
        EXPECT_EQ(h.bonif_objeto, -99);
        // The typed "+5" is read as a signed number and stored as plain 5.
        EXPECT_EQ(h.bonif_especial1, 5);
        EXPECT_EQ(h.bonif_especial2, -199);
        EXPECT_EQ(h.tipo_arma, 0);
        EXPECT_TRUE(e.nodo(otro) == intacto);
        EXPECT_TRUE(e.mensajes().empty());
    }
}

// The name field takes 60 characters at most, the node's name too.
TEST(TModifica_habilidad, NombreDeSesentaCaracteres) {
    Escena e;
    const int i = e.trepar_();
    // 61 characters, one more than fits. The two accented letters take two bytes each in UTF-8, so
    // the 60 that stay occupy 62 bytes: the limit has to count characters, and a count of bytes
    // would cut the text sooner.
    const std::string largo = std::string(58, 'x') + "ñéz";
    TModifica_habilidad& d = e.dlg;
    e.user.type(d.edit1, largo).check(d, [&] { EXPECT_EQ(d.edit1.Text(), std::string(58, 'x') + "ñé"); });
    e.user.click(d.BitBtn3);
    e.abre(i);
    EXPECT_EQ(e.nodo(i).nombre.str(), std::string(58, 'x') + "ñé");
}

// Checks while typing: a refused value shows its message and the field gets back what the node
// holds ("Especial 2" gets "0"); an accepted one stays as typed.
TEST(TModifica_habilidad, ComprobacionesAlTeclear) {
    // The values index the array of edits in the loop below, so both have to keep the same order.
    enum Campo { coste2, actual, siguiente, objeto, especial1, especial2 };
    struct Caso {
        int clase;
        Campo campo;
        // A lone sign stays in a bonus field while typing, since it may be the start of a number
        // such as -5; whether it is complete is judged at "&Aceptar". In "Coste 2" a sign is
        // refused at once.
        const char* tecleado;
        const char* mensaje; // nullptr: accepted
        const char* queda;
    } casos[] = {
        {trepar, coste2, "x", coste_no_valido.c_str(), "5"},
        {trepar, coste2, "-", coste_no_valido.c_str(), "5"},
        {trepar, coste2, "*", nullptr, "*"},
        {trepar, coste2, "9", nullptr, "9"},
        {hab_lista_hechizos, actual, "21", maximo_cruces.c_str(), "1"},
        {hab_lista_hechizos, actual, "20", nullptr, "20"},
        {hab_segunda_lista_hechizos, siguiente, "99", maximo_cruces.c_str(), "2"},
        {hab_segunda_lista_hechizos, siguiente, "20", nullptr, "20"},
        {trepar, actual, "21", nullptr, "21"},
        {trepar, siguiente, "99", nullptr, "99"},
        {trepar, objeto, "150", fuera_99.c_str(), "3"},
        {trepar, objeto, "100", fuera_99.c_str(), "3"},
        {trepar, objeto, "99", nullptr, "99"},
        {trepar, objeto, "-99", nullptr, "-99"},
        {trepar, objeto, "-", nullptr, "-"},
        {trepar, objeto, "+", nullptr, "+"},
        {trepar, especial1, "100", fuera_99.c_str(), "7"},
        {trepar, especial1, "-5", nullptr, "-5"},
        {trepar, especial2, "-250", fuera_199.c_str(), "0"},
        {trepar, especial2, "-200", fuera_199.c_str(), "0"},
        {trepar, especial2, "100", fuera_199.c_str(), "0"},
        {trepar, especial2, "-199", nullptr, "-199"},
        {trepar, especial2, "99", nullptr, "99"},
        {trepar, especial2, "-", nullptr, "-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.clase) + " " + std::to_string(c.campo) + " " + c.tecleado);
        Escena e;
        // The five different values 5, 1, 2, 3 and 7 are what refused fields go back to, which
        // tells a right restoration from a mixed-up one. "Especial 2" holds -10 and still goes
        // back to "0".
        const int i = e.anade({c.clase, "", 2, 5, 1, 2, 3, 7, -10});
        TModifica_habilidad& d = e.dlg;
        ui::MaskEdit* campos[] = {&d.MaskEdit2, &d.MaskEdit3, &d.MaskEdit4,
                                  &d.MaskEdit5, &d.MaskEdit6, &d.MaskEdit7};
        ui::MaskEdit& campo = *campos[c.campo];
        e.user.type(campo, c.tecleado);
        if (c.mensaje) e.user.answerMessage(c.mensaje);
        e.user.check(d, [&] { EXPECT_EQ(campo.Text(), c.queda); }).click(d.BitBtn2);
        e.abre(i);
        // One message for a refusal, not two: the value written back is judged as well, but here
        // it is within range.
        EXPECT_EQ(e.mensajes().size(), c.mensaje ? 1u : 0u);
    }
}

// A stored second cost of 255 comes back as "*" after a refused character.
TEST(TModifica_habilidad, CosteLibreVuelveComoAsterisco) {
    Escena e;
    const int i = e.anade({trepar, "", 2, 255, 1, 2, 0, 0, 0});
    TModifica_habilidad& d = e.dlg;
    // The node holds 255, which the field never shows as a number. Writing back "255" instead of
    // "*" would be refused in turn, as that number is not a valid second cost when typed.
    e.user.type(d.MaskEdit2, "a").answerMessage(coste_no_valido);
    e.user.check(d, [&] { EXPECT_EQ(d.MaskEdit2.Text(), "*"); }).click(d.BitBtn3);
    e.abre(i);
    EXPECT_EQ(e.nodo(i).coste2, 255);
}

// A write-back runs the field's handler again: a stored value that is itself refused is judged
// once more, and the same text ends it.
TEST(TModifica_habilidad, DevolucionVuelveAComprobar) {
    Escena e;
    // Four stored values break the limits: both rank counts exceed 20, 150 exceeds 99 and -250
    // lies below -199. The first special, 0, is the one bonus within range.
    const int i = e.anade({hab_lista_hechizos, "", 4, 255, 25, 25, 150, 0, -250});
    TModifica_habilidad& d = e.dlg;
    // inicio judges the stored values as typed ones: one message each.
    e.user.answerMessage(maximo_cruces)
        .answerMessage(maximo_cruces)
        .answerMessage(fuera_99)
        .answerMessage(fuera_199);
    // The first three fields still show their refused values, because what is written back is the
    // stored value itself. "Especial 2" goes to "0" instead, which is within range and ends the
    // matter.
    e.user.check(d, [&] {
        EXPECT_EQ(d.MaskEdit3.Text(), "25");
        EXPECT_EQ(d.MaskEdit4.Text(), "25");
        EXPECT_EQ(d.MaskEdit5.Text(), "150");
        EXPECT_EQ(d.MaskEdit7.Text(), "0");
    });
    // "30" is refused, "25" written back is refused again, and written back as the same text.
    e.user.type(d.MaskEdit3, "30").answerMessage(maximo_cruces).answerMessage(maximo_cruces);
    e.user.check(d, [&] { EXPECT_EQ(d.MaskEdit3.Text(), "25"); });
    e.user.click(d.BitBtn2);
    e.abre(i);
    // Four from loading the node, then two for the typed "30": one for 30 and one for the 25 put
    // back in its place.
    EXPECT_EQ(e.mensajes().size(), 6u);
    // The "0" on screen never reached the node, since the dialog was cancelled.
    EXPECT_EQ(e.nodo(i).bonif_especial2, -250);
}

// "Especial 2" set to "0" by a refusal is written as 0.
TEST(TModifica_habilidad, Especial2RechazadoSeEscribeCero) {
    Escena e;
    const int i = e.trepar_();
    TModifica_habilidad& d = e.dlg;
    // The refusal leaves "0" in the field, and "&Aceptar" then takes that text like any other. The
    // -10 stored before is therefore replaced by 0, not kept.
    e.user.type(d.MaskEdit7, "-250").answerMessage(fuera_199).click(d.BitBtn3);
    e.abre(i);
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(e.nodo(i).bonif_especial2, 0);
}

// Refusals at "&Aceptar": the message, the node as it was and the dialog still open with what was
// typed.
TEST(TModifica_habilidad, AceptarRechaza) {
    // Here the name and the first cost come first, so these values index the array of eight edits
    // below and not the six of the typing checks.
    enum Campo { nombre, coste1, coste2, actual, siguiente, objeto, especial1, especial2 };
    struct Caso {
        Campo campo;
        const char* tecleado; // empty: the field is cleared
        // The rank cases start from ranks (1, 2): 0 for the next level is below 1, and 3 for the
        // current level is above 2. A first cost of "00" counts as 0 too, since the number is
        // judged and not its text.
        const std::string& mensaje;
    } casos[] = {
        {nombre, "", falta_campo},       {coste1, "", falta_campo},     {coste2, "", falta_campo},
        {actual, "", falta_campo},       {siguiente, "", falta_campo},  {objeto, "", falta_campo},
        {especial1, "", falta_campo},    {especial2, "", falta_campo},  {objeto, "-", falta_campo},
        {especial1, "-", falta_campo},   {especial2, "-", falta_campo}, {siguiente, "0", menos_cruces},
        {actual, "3", menos_cruces},     {coste1, "0", coste1_cero},    {coste1, "00", coste1_cero},
        {siguiente, "_0", menos_cruces}, // " 0": the blank of an unfilled position is no part of it
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.campo) + " '" + c.tecleado + "'");
        Escena e;
        const int i = e.trepar_(); // ranks (1, 2)
        const Personaje antes = e.pj();
        TModifica_habilidad& d = e.dlg;
        ui::Edit* campos[] = {&d.edit1,     &d.MaskEdit1, &d.MaskEdit2, &d.MaskEdit3,
                              &d.MaskEdit4, &d.MaskEdit5, &d.MaskEdit6, &d.MaskEdit7};
        ui::Edit& campo = *campos[c.campo];
        // Decides how the field is filled. An empty text clears it, a text with "_" goes in as a
        // pattern that leaves those positions blank, and the rest is typed normally.
        const std::string t = c.tecleado;
        if (t.empty())
            e.user.clear(campo);
        else if (t.find('_') != std::string::npos)
            e.user.typePattern(static_cast<ui::MaskEdit&>(campo), t);
        else
            e.user.type(campo, t);
        // Takes the text the field shows just before "&Aceptar", so that the later check compares
        // with what the control really held rather than with the keys typed. Declared outside the
        // lambdas because both of them use it.
        std::string queda;
        e.user.check(d, [&] { queda = campo.Text(); });
        e.user.click(d.BitBtn3).answerMessage(c.mensaje);
        e.user.check(d, [&] {
            EXPECT_TRUE(d.Visible());
            EXPECT_EQ(campo.Text(), queda);
            EXPECT_TRUE(e.pj() == antes);
        });
        // The refusal leaves the dialog open, so it has to be closed by its cancel button for
        // ShowModal to return.
        e.user.click(d.BitBtn2);
        e.abre(i);
        // Exactly one message: the first failed check ends the accept, and no later one adds its
        // own.
        EXPECT_EQ(e.mensajes(), std::vector<std::string>{c.mensaje});
    }
}

// Equal ranks before and after the stage are accepted, and so is a first cost from 1.
TEST(TModifica_habilidad, AceptarLimites) {
    Escena e;
    const int i = e.trepar_();
    TModifica_habilidad& d = e.dlg;
    // Raises the current ranks from 1 to 2, equal to the 2 of the next level, and types a first
    // cost whose leading zero does not matter: "01" is stored as 1.
    e.user.type(d.MaskEdit3, "2").type(d.MaskEdit1, "01").click(d.BitBtn3);
    e.abre(i);
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(e.nodo(i).rangos, 2);
    EXPECT_EQ(e.nodo(i).rangos_nuevos, 2);
    EXPECT_EQ(e.nodo(i).coste1, 1);
}

// A lone "+" does not read as a number: the error box ends "&Aceptar", the node stays as it was
// and the dialog stays open, so the player can mend the field.
TEST(TModifica_habilidad, MasSoloDaLaCajaDeError) {
    // One round for each bonus field: item, "Especial 1" and "Especial 2".
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        Escena e;
        const int i = e.trepar_();
        const Personaje antes = e.pj();
        TModifica_habilidad& d = e.dlg;
        ui::MaskEdit* campos[] = {&d.MaskEdit5, &d.MaskEdit6, &d.MaskEdit7};
        // The name is changed as well so that a partial write would be noticed: if the fields were
        // stored one by one before the failing number was read, the node would already be called
        // "Otro".
        e.user.type(d.edit1, "Otro").type(*campos[k], "+").click(d.BitBtn3).answerError(mas_solo);
        e.user.check(d, [&] {
            EXPECT_TRUE(d.Visible());
            EXPECT_EQ(campos[k]->Text(), "+");
            EXPECT_TRUE(e.pj() == antes);
        });
        // The same dialog goes on after the error. With the field mended to "+8" the accept
        // succeeds, and the name typed earlier is stored with it.
        e.user.type(*campos[k], "+8").click(d.BitBtn3);
        e.abre(i);
        EXPECT_FALSE(d.Visible());
        EXPECT_TRUE(e.mensajes().empty());
        EXPECT_EQ(e.nodo(i).nombre.str(), "Otro");
        // Same order as the edits above, so k picks the bonus that belongs to the field just
        // mended.
        const int bonos[] = {e.nodo(i).bonif_objeto, e.nodo(i).bonif_especial1, e.nodo(i).bonif_especial2};
        EXPECT_EQ(bonos[k], 8);
    }
}

// Every cost a node can hold is shown whole and, left alone, kept as it was.
TEST(TModifica_habilidad, CostesEnterosSeMuestranYSeGuardan) {
    struct Caso {
        // The pairs lie around the special value. A second cost of 254 is still shown as a number,
        // and 255 becomes "*"; a first cost of 255 stays "255", as the last pair shows with both
        // at once.
        int coste1, coste2;
        const char* texto1;
        const char* texto2;
    } casos[] = {
        {2, 10, "2", "10"}, {2, 12, "2", "12"},   {2, 254, "2", "254"},   {2, 255, "2", "*"},
        {99, 0, "99", "0"}, {100, 5, "100", "5"}, {255, 255, "255", "*"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.coste1) + "/" + std::to_string(c.coste2));
        Escena e;
        const int i = e.anade({trepar, "", c.coste1, c.coste2, 0, 0, 0, 0, 0});
        TModifica_habilidad& d = e.dlg;
        e.user.check(d, [&] {
            EXPECT_EQ(d.MaskEdit1.Text(), c.texto1);
            EXPECT_EQ(d.MaskEdit2.Text(), c.texto2);
        });
        // Accepts without typing, so each cost makes the trip from node to text and back. A cost
        // cut to fewer digits, 254 to "25" for instance, would come back changed.
        e.user.click(d.BitBtn3);
        e.abre(i);
        EXPECT_FALSE(d.Visible());
        EXPECT_EQ(e.nodo(i).coste1, c.coste1);
        EXPECT_EQ(e.nodo(i).coste2, c.coste2);
        EXPECT_TRUE(e.mensajes().empty());
    }
}

// Typed costs: "Coste 2" takes "*" (255) or a whole number 0..254, "Coste 1" a whole number up to
// 255; anything else is refused as it is typed and the stored cost comes back whole.
TEST(TModifica_habilidad, CostesTecleados) {
    struct Caso {
        bool primero; // "Coste 1", else "Coste 2"
        const char* tecleado;
        bool rechazado;
        const char* queda;
        int guardado;
    } casos[] = {
        {false, "10", false, "10", 10},   {false, "12", false, "12", 12},   {false, "254", false, "254", 254},
        {false, "*", false, "*", 255},    {false, "0", false, "0", 0},      {false, "7", false, "7", 7},
        {false, "255", true, "12", 12},   {false, "300", true, "12", 12},   {false, "2x", true, "12", 12},
        {false, "*5", true, "12", 12},    {false, "1*", true, "12", 12},    {false, "-1", true, "12", 12},
        {true, "255", false, "255", 255}, {true, "100", false, "100", 100}, {true, "7", false, "7", 7},
        {true, "256", true, "40", 40},    {true, "999", true, "40", 40},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.primero ? "coste 1 " : "coste 2 ") + c.tecleado);
        Escena e;
        // Costs 40 and 12 differ from each other, so a refused field that took the other cost's
        // value would be noticed.
        const int i = e.anade({trepar, "", 40, 12, 0, 0, 0, 0, 0});
        TModifica_habilidad& d = e.dlg;
        ui::MaskEdit& campo = c.primero ? d.MaskEdit1 : d.MaskEdit2;
        e.user.type(campo, c.tecleado);
        if (c.rechazado) e.user.answerMessage(coste_no_valido);
        e.user.check(d, [&] { EXPECT_EQ(campo.Text(), c.queda); }).click(d.BitBtn3);
        e.abre(i);
        EXPECT_FALSE(d.Visible());
        // After a refusal the accept stores the text put back: "300" in "Coste 2" returns to "12",
        // and 12 is saved. Typing "*" stores 255.
        EXPECT_EQ(c.primero ? e.nodo(i).coste1 : e.nodo(i).coste2, c.guardado);
        // The cost that was not typed keeps its own value, 12 or 40.
        EXPECT_EQ(c.primero ? e.nodo(i).coste2 : e.nodo(i).coste1, c.primero ? 12 : 40);
        EXPECT_EQ(e.mensajes().size(), c.rechazado ? 1u : 0u);
    }
}

// The armour skills of one group share its ranks: editing one gives the group and every skill of
// it the edited ranks; other groups stay.
TEST(TModifica_habilidad, ArmaduraDaLosRangosASuGrupo) {
    Escena e;
    Personaje& p = e.pj();
    // The shared ranks are kept per group in the character, beside the copies in each skill. Both
    // are prepared here with equal numbers, 1 and 1 for group 2, 4 and 5 for group 3.
    p.rangos_armadura[2] = {1, 1};
    p.rangos_armadura[3] = {4, 5};
    // Skills 1 to 4 make up group 2 and are added first, so skill k stands at index k - 1. Skill 5
    // then represents group 3.
    for (int k = 1; k <= 4; ++k) e.anade({k, "", 2, 255, 1, 1, 0, 0, 0});
    const int cr = e.anade({5, "", 3, 255, 4, 5, 0, 0, -10});
    const int otro = e.trepar_();
    // Copies of the two nodes that must not change: one from the other armour group and one that
    // is no armour at all.
    const THabilidad cr_antes = e.nodo(cr), otro_antes = e.nodo(otro);
    TModifica_habilidad& d = e.dlg;
    e.user.type(d.MaskEdit3, "2").type(d.MaskEdit4, "3").click(d.BitBtn3);
    e.abre(1); // "CU: At-6"
    EXPECT_EQ(p.rangos_armadura[2].rangos, 2);
    EXPECT_EQ(p.rangos_armadura[2].rangos_nuevos, 3);
    // Includes the edited skill at index 1 and the three others, whose ranks were never typed.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(e.nodo(k).nombre.str());
        EXPECT_EQ(e.nodo(k).rangos, 2);
        EXPECT_EQ(e.nodo(k).rangos_nuevos, 3);
    }
    EXPECT_EQ(p.rangos_armadura[3].rangos, 4);
    EXPECT_EQ(p.rangos_armadura[3].rangos_nuevos, 5);
    EXPECT_TRUE(e.nodo(cr) == cr_antes);
    EXPECT_TRUE(e.nodo(otro) == otro_antes);
}

// A spell-list line learning no list asks one, even without ranks; the chosen list names it.
TEST(TModifica_habilidad, ListaSinAprenderPideLista) {
    struct Caso {
        int clase;
        const char* prefijo;
        // The case with 3 ranks shows that the question depends on whether a list has been taken,
        // not on the ranks.
        int rangos;
    } casos[] = {{hab_lista_hechizos, "LH: ", 0},
                 {hab_lista_hechizos, "LH: ", 3},
                 {hab_segunda_lista_hechizos, "LH2: ", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.prefijo + std::to_string(c.rangos));
        Escena e;
        // The second list gets a first one already learned, with number 7, so that the test can
        // tell whether the choice goes to the right place and leaves the first alone.
        if (c.clase == hab_segunda_lista_hechizos) {
            e.anade({hab_lista_hechizos, "LH: Primera", 4, 255, 20, 20, 0, 0, 0});
            e.pj().primera_lista = 7;
        }
        const int i = e.anade({c.clase, "", 4, 255, c.rangos, c.rangos, 0, 0, 0});
        TModifica_habilidad& d = e.dlg;
        TSelec_lista& selec = e.programa.Selec_lista();
        const THabilidad antes = e.nodo(i);
        e.user.type(d.MaskEdit5, "5").click(d.BitBtn3);
        // Runs while the picker is open on top of the dialog, after "&Aceptar" and before a list
        // is chosen.
        e.user.check(selec, [&] {
            EXPECT_FALSE(selec.modo_lista_hechizo);
            EXPECT_EQ(selec.Caption(), "SELECCIONA LISTA DE HECHIZOS");
            EXPECT_TRUE(e.nodo(i) == antes); // written only once a list is chosen
        });
        e.user.toggle(selec.CheckBox1).select(selec.ListBox2, 2).click(selec.BitBtn1);
        e.abre(i);
        EXPECT_FALSE(d.Visible());
        EXPECT_EQ(selec.activations(), 1);
        // The position in the box and the number of the list are different things: the item at
        // index 2 carries list 3. The character stores the number.
        const int lista = selec.ListBox2.Items().Data(2);
        EXPECT_EQ(lista, 3);
        // The node's name is rebuilt from the prefix of its class and the name of the list, "LH: "
        // for the first and "LH2: " for the second.
        EXPECT_EQ(e.nodo(i).nombre.str(), c.prefijo + e.programa.juego().nombre_lista(lista));
        const int tomada = c.clase == hab_lista_hechizos ? e.pj().primera_lista : e.pj().segunda_lista;
        EXPECT_EQ(tomada, lista);
        if (c.clase == hab_segunda_lista_hechizos) {
            EXPECT_EQ(e.pj().primera_lista, 7);
        }
        EXPECT_EQ(e.nodo(i).bonif_objeto, 5);
    }
}

// A cancelled picker leaves the node and the character as they were and the dialog open with what
// was typed; "&Aceptar" again asks again, and then writes every field.
TEST(TModifica_habilidad, ListaCanceladaDejaElDialogoAbierto) {
    for (const int clase : {hab_lista_hechizos, hab_segunda_lista_hechizos}) {
        SCOPED_TRACE(clase);
        Escena e;
        const int i = e.anade({clase, "", 4, 255, 0, 0, 0, 0, 0});
        const Personaje antes = e.pj();
        TModifica_habilidad& d = e.dlg;
        TSelec_lista& selec = e.programa.Selec_lista();
        // The last two clicks go to different forms: the dialog's "&Aceptar" opens the picker, and
        // the picker's own cancel button returns to the dialog. The four fields are typed once and
        // have to survive until the second attempt.
        e.user.type(d.edit1, "Mi lista")
            .type(d.MaskEdit2, "12")
            .type(d.MaskEdit4, "2")
            .type(d.MaskEdit6, "-7")
            .click(d.BitBtn3)
            .click(selec.BitBtn2);
        e.user.check(d, [&] {
            EXPECT_TRUE(d.Visible());
            EXPECT_TRUE(e.pj() == antes);
            EXPECT_EQ(d.edit1.Text(), "Mi lista");
            EXPECT_EQ(d.MaskEdit2.Text(), "12");
            EXPECT_EQ(d.MaskEdit4.Text(), "2");
            EXPECT_EQ(d.MaskEdit6.Text(), "-7");
        });
        // Accepts a second time without typing again and takes the first item, which carries list
        // 1.
        e.user.click(d.BitBtn3).toggle(selec.CheckBox1).select(selec.ListBox2, 0).click(selec.BitBtn1);
        e.abre(i);
        EXPECT_FALSE(d.Visible());
        EXPECT_EQ(selec.activations(), 2);
        const bool primera = clase == hab_lista_hechizos;
        EXPECT_EQ(primera ? e.pj().primera_lista : e.pj().segunda_lista, 1);
        // The slot of the other class stays at 0: choosing a second list does not fill in a first
        // one, even when none is learned.
        EXPECT_EQ(primera ? e.pj().segunda_lista : e.pj().primera_lista, 0);
        const THabilidad& h = e.nodo(i);
        // The typed "Mi lista" gives way to the name of the chosen list, while the cost, ranks and
        // bonus typed with it are stored as they were.
        EXPECT_EQ(h.nombre.str(), (primera ? "LH: " : "LH2: ") + e.programa.juego().nombre_lista(1));
        EXPECT_EQ(h.coste2, 12);
        EXPECT_EQ(h.rangos_nuevos, 2);
        EXPECT_EQ(h.bonif_especial1, -7);
    }
}

// A spell-list line learning a list: without next-level ranks it becomes the plain line again and
// the list is dropped; with ranks it keeps what was typed and its list.
TEST(TModifica_habilidad, ListaAprendiendose) {
    struct Caso {
        int clase;
        const char* siguiente;
        const char* nombre;
        // The list number expected in the character afterwards; 0 means that none is being
        // learned.
        int lista;
    } casos[] = {
        {hab_lista_hechizos, "0", "Lista de hechizos", 0},
        {hab_segunda_lista_hechizos, "0", "2ª lista de hechizos", 0},
        {hab_lista_hechizos, "4", "LH: Editada", 9},
        {hab_segunda_lista_hechizos, "4", "LH: Editada", 9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.clase) + " " + c.siguiente);
        Escena e;
        Personaje& p = e.pj();
        e.anade({hab_lista_hechizos, "LH: Vieja", 4, 255, 0, 3, 0, 0, 0});
        p.primera_lista = 9;
        // Index of the edited node: the first one added, unless the case is about the second list.
        int i = 0;
        if (c.clase == hab_segunda_lista_hechizos) {
            i = e.anade({hab_segunda_lista_hechizos, "LH2: Vieja", 4, 255, 0, 3, 0, 0, 0});
            p.segunda_lista = 9;
            // Replaces the 9 set above with a different number, so that dropping or keeping the
            // second list cannot be confused with a change to the first.
            p.primera_lista = 5;
        }
        TModifica_habilidad& d = e.dlg;
        // Typing "0" passes the rank check because the current ranks are 0 as well. The name is
        // typed in each case, yet it is kept only where next-level ranks remain.
        e.user.type(d.edit1, "LH: Editada").type(d.MaskEdit4, c.siguiente).click(d.BitBtn3);
        e.abre(i);
        EXPECT_FALSE(d.Visible());
        // The list is already known, so the picker never opens, not even when the ranks go to 0.
        EXPECT_EQ(e.programa.Selec_lista().activations(), 0);
        // With ranks the typed text is stored as it is: the second-list line ends up as "LH:
        // Editada", without its "LH2: " prefix being restored. With none the plain name of the
        // class replaces it.
        EXPECT_EQ(e.nodo(i).nombre.str(), c.nombre);
        EXPECT_EQ(e.nodo(i).rangos_nuevos, std::stoi(c.siguiente));
        if (c.clase == hab_lista_hechizos) {
            EXPECT_EQ(p.primera_lista, c.lista);
        } else {
            EXPECT_EQ(p.segunda_lista, c.lista);
            EXPECT_EQ(p.primera_lista, 5);
        }
    }
}

} // namespace
