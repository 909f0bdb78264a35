// The race, profession and realm step, with its principal-characteristics dialog: dealing the
// values, the race and profession lists, the realm boxes, the commit and the way back.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/personaje.h"
#include "core/puntos.h"
#include "core/reglas_crc.h"
#include "core/tablas.h"
#include "forms/creation/TIntroduce_crc.h"
#include "forms/creation/TSelec_crc_ppals.h"
#include "forms/creation/TSelec_raza_prof_reino.h"
#include "forms/creation/TTira_poten.h"
#include "forms/escena.h"
#include "forms/main/programa.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;
using Fila = TSelec_raza_prof_reino::Fila;

namespace {

// These texts are the exact wording expected in the boxes. dos_crc is also compared with the
// recorded box texts after the run, so a change of wording in the dialog must be matched here.
const std::string no_valida = "Profesión no valida por raza.";
const std::string falta_poner = "Falta poner alguna característica.";
const std::string sin_reino = "Tienes que seleccionar un Reino de Poder.";
const std::string dos_crc = "Tiene que seleccionar dos características.";

// Co Ag Ad Me Rz Fu Ra Pr Em In, as entered.
const std::vector<int> base = {85, 100, 50, 60, 97, 30, 70, 88, 99, 62};

// Race-list positions used below.
constexpr int pos_hombre_alto = 0, pos_tribu_oso = 5, pos_elfo_alto = 8, pos_elfo_bosques = 10,
              pos_elfo_gris = 11, pos_enano = 20, pos_hobbit_albo = 22, pos_hobbit_peloso = 24,
              pos_troll = 29, pos_hombre_grande = 31;

// A fixture shared by the tests of the race step. The references point into the one programa of
// the base scene, so a value written to a dialog or to the character there is what the dialog
// under test reads. Steps are queued on user and take effect when corre runs the script. An
// expectation about an intermediate state therefore belongs inside mira or check, not straight
// after the queued action.
struct Escena : prueba::EscenaPrograma {
    TSelec_raza_prof_reino& dlg = programa.Selec_raza_prof_reino();
    TIntroduce_crc& intro = programa.Introduce_crc();
    TSelec_crc_ppals& ppals = programa.Selec_crc_ppals();
    TTira_poten& tira = programa.Tira_poten();

    // Fills the entered values before the dialog is shown, since activation builds its pool from
    // them. The characteristics are numbered from 1 and the vector from 0, so valores[0] goes to
    // crc_introducidas[1]. The vector must hold at least ten values, as the loop reads ten without
    // a size check.
    explicit Escena(const std::vector<int>& valores = base) {
        for (int i = 1; i <= 10; ++i) intro.crc_introducidas[i] = static_cast<std::int16_t>(valores[i - 1]);
    }
    // A look at the dialog at this point of the script.
    Escena& mira(std::function<void()> f) {
        // The function is kept and called later, while the script runs. Anything it captures by
        // reference must still exist at that point, which rules out loop variables of an iteration
        // that has ended.
        user.check(dlg, std::move(f));
        return *this;
    }
    // Leaves with "&Atras" and runs the script.
    void corre() {
        // The click is queued last because ShowModal returns once the dialog is left; it goes
        // after the steps the test has already queued. A test may call corre twice on the same
        // scene, which shows the dialog a second time with a new script.
        user.click(dlg.BitBtn1);
        user.run([&] { dlg.ShowModal(); });
    }

    // Reads one column of the grid, chosen by a pointer to a member of Fila. The result counts
    // from 0 while the rows count from 1: element 0 is Constitución and element 9 is Intuición.
    std::vector<std::string> columna(ui::Label* Fila::*campo) const {
        std::vector<std::string> t;
        for (int i = 1; i <= 10; ++i) t.push_back((dlg.fila(i).*campo)->Caption());
        return t;
    }
    // A hidden slot is given as "-" whatever caption it still carries, so a comparison covers both
    // which slots are dealt and what the remaining ones hold.
    std::vector<std::string> pool() {
        std::vector<std::string> t;
        for (int i = 1; i <= 10; ++i) t.push_back(dlg.casilla(i).Visible() ? dlg.casilla(i).Caption() : "-");
        return t;
    }
    // Bold names mark the principal characteristics. The set holds row numbers from 1 to 10, the
    // same numbers as constants such as Constitucion and Fuerza, so the two can be compared
    // directly.
    std::set<int> negritas() const {
        std::set<int> s;
        for (int i = 1; i <= 10; ++i)
            if (dlg.fila(i).nombre->Bold()) s.insert(i);
        return s;
    }
    // Red names mark the characteristics that the chosen realm draws its power points from.
    std::set<int> rojas() const {
        std::set<int> s;
        for (int i = 1; i <= 10; ++i)
            if (dlg.fila(i).nombre->FontColor() == ui::Color::Red) s.insert(i);
        return s;
    }
    // "ECM" with a blank for each box not ticked; "111" for enabled boxes.
    std::string marcas() const {
        // The position of each letter is fixed, so " C " means Canalización alone and "E M" means
        // Esencia with Mentalismo. CambioDeProfesion relies on these positions when it works out
        // the red rows.
        return std::string(dlg.CheckBox1.Checked() ? "E" : " ") + (dlg.CheckBox2.Checked() ? "C" : " ") +
               (dlg.CheckBox3.Checked() ? "M" : " ");
    }
    // Uses the same box order as marcas. "100" means that Esencia can be changed and the other two
    // boxes are switched off.
    std::string activas() const {
        return std::string(dlg.CheckBox1.Enabled() ? "1" : "0") + (dlg.CheckBox2.Enabled() ? "1" : "0") +
               (dlg.CheckBox3.Enabled() ? "1" : "0");
    }
};

// What the grid shows with nothing dealt. The first five rows yield development points and start
// at "0"; the last five yield none and show "XX" whether they are filled or empty.
const std::vector<std::string> vacias(10, "");
const std::vector<std::string> puntos_cero = {"0", "0", "0", "0", "0", "XX", "XX", "XX", "XX", "XX"};
const std::vector<std::string> normal_cero(10, "0");
// Hombre alto, Empatia and Intuición in index order.
const std::vector<std::string> raza_hombre_alto = {"10", "-5", "0", "0", "0", "10", "-5", "10", "0", "0"};
// The base values dealt in order, with the tables with decimals.
const std::vector<std::string> base_textos = {"85", "100", "50", "60", "97", "30", "70", "88", "99", "62"};
// Points for the base values, row by row: 85 gives 8, 100 gives 10, 50 gives 5.5, 60 gives 6 and
// 97 gives 9.4. The commit tests add up these same amounts in hundredths.
const std::vector<std::string> base_puntos = {"8", "10", "5.5", "6", "9.4", "XX", "XX", "XX", "XX", "XX"};
// The bonus from the value alone, before race: 100 gives 25, 50 gives 0 and 30 gives -4.
const std::vector<std::string> base_normal = {"8", "25", "0", "1", "19", "-4", "3", "9", "23", "1"};
// Normal bonus plus race bonus, row by row. Constitución is 8 + 10 = 18, Agilidad 25 - 5 = 20,
// Fuerza -4 + 10 = 6 and Rapidez 3 - 5 = -2.
const std::vector<std::string> base_total_hombre_alto = {"18", "20", "0",  "1",  "19",
                                                         "6",  "-2", "19", "23", "1"};

// ---------------------------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------------------------

TEST(Selec_raza_prof_reino, ProfesionesPermitidasPorRaza) {
    // Races with the same forbidden professions are grouped. The numbers in razas are race codes
    // as stored in the character, not positions in the race list: Enano is position 20 in the list
    // but code 6, the group that stands alone here. No group forbids profession 0, which lets
    // "Guerrero" serve as the fallback for any race.
    struct Grupo {
        std::vector<int> razas;
        std::set<int> prohibidas;
    } grupos[] = {
        {{0, 1, 8, 9, 11, 12, 13, 14, 15, 27, 28, 30}, {}},
        {{2, 3, 4, 5, 16, 17, 18, 21, 22, 23, 24, 25, 26}, {3, 10, 11, 12, 16, 23}},
        {{6}, {4, 5, 10, 11, 12, 13, 14, 15, 16, 18, 24, 25, 27}},
        {{7, 19, 20}, {3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 18, 23, 24, 25, 26, 27}},
        {{10, 29, 31},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27}},
    };
    // The groups name 32 races in total. Finding 32 distinct codes at the end proves that no row
    // of the table was left out and none was listed twice.
    std::set<int> vistas;
    for (const Grupo& g : grupos)
        for (int r : g.razas) {
            vistas.insert(r);
            // Both ways are checked: a forbidden profession must hold 0 and each of the others 1.
            // An extra ban in the table fails just as a missing one does.
            for (int p = 0; p <= 27; ++p)
                EXPECT_EQ(profesion_permitida[r][p], g.prohibidas.count(p) ? 0 : 1)
                    << "raza " << r << " profesion " << p;
        }
    EXPECT_EQ(vistas.size(), 32u);
}

TEST(Selec_raza_prof_reino, ReinosYCaracteristicasPrincipales) {
    // Indexed by profession. The digits name the realms, 1 Esencia, 2 Canalización and 3
    // Mentalismo, and are written side by side for a mixed realm: Brujo has 12, Astrólogo 23 and
    // Archimago 123. A 0 leaves the realm to the player.
    const int reinos[28] = {0,  0,  0, 0, 1, 1, 1, 2, 2, 2, 3,   3, 3, 12,
                            13, 23, 1, 2, 3, 0, 2, 0, 0, 0, 123, 3, 2, 1};
    // Pairs of row numbers, in the order the table stores them, which need not be ascending. "Sin
    // oficio conocido" has {0, 0} because the player picks its pair in a separate dialog.
    // Archimago has just two entries here although the race dialog also marks Empatia in bold for
    // it.
    const int principales[28][2] = {{1, 6},  {7, 2},  {6, 2},  {7, 3},  {9, 5}, {9, 5},  {9, 5},
                                    {10, 4}, {10, 4}, {10, 4}, {3, 8},  {3, 8}, {3, 8},  {9, 10},
                                    {9, 8},  {8, 10}, {9, 3},  {10, 1}, {8, 4}, {0, 0},  {6, 10},
                                    {2, 10}, {1, 6},  {2, 3},  {8, 10}, {8, 2}, {4, 10}, {9, 2}};
    for (int p = 0; p <= 27; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(reino_profesion[p], reinos[p]);
        EXPECT_EQ(tabla_crc_principales[p][0], principales[p][0]);
        EXPECT_EQ(tabla_crc_principales[p][1], principales[p][1]);
    }
}

// ---------------------------------------------------------------------------------------------
// Design and activation
// ---------------------------------------------------------------------------------------------

TEST(Selec_raza_prof_reino, ValoresDeDiseno) {
    // The dialog is not shown in this test, so what is checked is its state on construction,
    // before any activation has filled the pool or the race column.
    Escena e;
    TSelec_raza_prof_reino& d = e.dlg;
    EXPECT_EQ(d.Caption(), "SELECCIÓN DE RAZA, PROFESIÓN Y REINO");
    EXPECT_EQ(d.GroupBox1.Caption(), "Características a distribuir: ");
    EXPECT_EQ(d.GroupBox2.Caption(), "Selecciona raza: ");
    EXPECT_EQ(d.GroupBox3.Caption(), "Selecciona profesión");
    EXPECT_EQ(d.GroupBox4.Caption(), "Selecciona reino de magia: ");
    EXPECT_EQ(d.GroupBox5.Caption(), "Puntos de poder: ");
    EXPECT_EQ(d.Label90.Caption(), "0 por nivel");
    EXPECT_TRUE(d.Label90.Bold());
    EXPECT_EQ(d.BitBtn1.Caption(), "&Atras");
    EXPECT_EQ(d.BitBtn2.Caption(), "&Siguiente");
    EXPECT_EQ(d.BitBtn3.Caption(), "&Por orden");
    EXPECT_EQ(d.CheckBox1.Caption(), "Esencia");
    EXPECT_EQ(d.CheckBox2.Caption(), "Canalización");
    EXPECT_EQ(d.CheckBox3.Caption(), "Mentalismo");

    // Headings have no drag-over handler, which is what makes them refuse a dropped value, unlike
    // the labels of the ten rows.
    const std::pair<ui::Label*, const char*> cabeceras[] = {
        {&d.Label21, "CARACTERISTICAS"}, {&d.Label22, "Abrev."},     {&d.Label33, "Temporal"},
        {&d.Label38, "Puntos"},          {&d.Label36, "desarrollo"}, {&d.Label40, "BONIFICACIONES"},
        {&d.Label35, "Normal"},          {&d.Label37, "Raza"},       {&d.Label39, "Total"},
    };
    for (const auto& [l, texto] : cabeceras) {
        EXPECT_EQ(l->Caption(), texto);
        EXPECT_FALSE(l->OnDragOver) << texto;
    }

    EXPECT_EQ(e.columna(&Fila::nombre),
              (std::vector<std::string>{"Constitución", "Agilidad", "Autodisciplina", "Memoria", "Razón",
                                        "Fuerza", "Rapidez", "Presencia", "Empatia", "Intuición"}));
    EXPECT_EQ(e.columna(&Fila::abreviatura),
              (std::vector<std::string>{"(Co)", "(Ag)", "(Ad)", "(Me)", "(Rz)", "(Fu)", "(Ra)", "(Pr)",
                                        "(Em)", "(In)"}));
    EXPECT_EQ(e.columna(&Fila::desarrollo), puntos_cero);
    // The labels of each row by name, as the grid holds them.
    const std::vector<std::vector<ui::Label*>> filas = {
        {&d.Label11, &d.Label23, &d.Label41, &d.Label55, &d.Label60, &d.Label70, &d.Label80},
        {&d.Label12, &d.Label24, &d.Label42, &d.Label56, &d.Label61, &d.Label71, &d.Label81},
        {&d.Label13, &d.Label25, &d.Label43, &d.Label57, &d.Label62, &d.Label72, &d.Label82},
        {&d.Label14, &d.Label26, &d.Label44, &d.Label58, &d.Label63, &d.Label73, &d.Label83},
        {&d.Label15, &d.Label27, &d.Label45, &d.Label59, &d.Label64, &d.Label74, &d.Label84},
        {&d.Label16, &d.Label28, &d.Label46, &d.Label34, &d.Label65, &d.Label75, &d.Label85},
        {&d.Label17, &d.Label29, &d.Label47, &d.Label51, &d.Label66, &d.Label76, &d.Label86},
        {&d.Label18, &d.Label30, &d.Label48, &d.Label52, &d.Label67, &d.Label77, &d.Label87},
        {&d.Label19, &d.Label31, &d.Label49, &d.Label53, &d.Label68, &d.Label78, &d.Label88},
        {&d.Label20, &d.Label32, &d.Label50, &d.Label54, &d.Label69, &d.Label79, &d.Label89},
    };
    // Row by row, the grid built by the dialog is held against the labels by name, so a wrongly
    // wired cell shows up as the row number in the failure text.
    for (int i = 1; i <= 10; ++i) {
        const Fila& f = d.fila(i);
        const std::vector<ui::Label*> de_la_fila = {f.nombre, f.abreviatura, f.valor, f.desarrollo,
                                                    f.normal, f.raza,        f.total};
        // Compares addresses, not captions. The numbering is not regular: the points column runs
        // from Label55 to Label59 for the first five rows, then goes to Label34 and on to Label51
        // up to Label54.
        EXPECT_EQ(de_la_fila, filas[static_cast<std::size_t>(i - 1)]) << i;
        for (ui::Label* l : de_la_fila) {
            // Both handlers are needed on each label: one accepts the value while it hovers and
            // the other receives it.
            EXPECT_TRUE(l->OnDragOver && l->OnDragDrop) << l->Name();
            EXPECT_FALSE(l->DragSource()) << l->Name();
            // A double click returns a value to the pool, and the handler sits on the value label
            // alone. The other six labels of the row must have none.
            EXPECT_EQ(static_cast<bool>(l->OnDblClick), l == f.valor) << l->Name();
        }
        // The pool slots are where a drag begins; the row labels, tested just above, must not be
        // sources.
        EXPECT_TRUE(d.casilla(i).DragSource());
        EXPECT_EQ(&d.casilla(i).parent(), &d.GroupBox1);
    }

    // The order matters as much as the texts: the position picked here is turned into a race code,
    // so moving an entry would give the character a different race.
    EXPECT_EQ(d.ComboBox1.Items().texts(),
              (std::vector<std::string>{"Hombre alto",
                                        "Hombre común",
                                        "Hombre del ártico",
                                        "Hombre del norte",
                                        "Hombre mezclado",
                                        "Tribu del oso",
                                        "Tribu oscura",
                                        "Elfo acuático",
                                        "Elfo alto",
                                        "Elfo claro",
                                        "Elfo de los bosques",
                                        "Elfo gris",
                                        "Elfo oscuro",
                                        "Medio elfo",
                                        "Medio elfo A (hombre alto)",
                                        "Medio elfo B (descendiente hombre alto)",
                                        "Medio elfo C (tribu oso)",
                                        "Medio elfo D (hombre del norte)",
                                        "Medio elfo E (otros hombres)",
                                        "Medio elfo F (troll)",
                                        "Enano",
                                        "Medio enano",
                                        "Hobbit albo",
                                        "Hobbit fuerte",
                                        "Hobbit peloso",
                                        "Orco normal (menor)",
                                        "Medio orco",
                                        "Gran orco",
                                        "Medio ogro",
                                        "Troll",
                                        "Medio troll",
                                        "Hombre grande"}));
    // In this list the position is itself the profession code, with Guerrero at 0 and Delver at
    // 27. The order must therefore agree with the rows of the profession tables.
    EXPECT_EQ(d.ComboBox2.Items().texts(),
              (std::vector<std::string>{"Guerrero",  "Ladrón",        "Bribón",     "Monje guerrero",
                                        "Mago",      "Ilusionista",   "Alquimista", "Clérigo",
                                        "Animista",  "Sanador",       "Mentalista", "Curandero",
                                        "Vidente",   "Brujo",         "Místico",    "Astrólogo",
                                        "Monje",     "Guardabosques", "Bardo",      "Sin oficio conocido",
                                        "Paladín",   "Burglar",       "Bárbaro",    "Gran monje guerrero",
                                        "Archimago", "Nightblade",    "Druida",     "Delver"}));
    EXPECT_EQ(d.ComboBox1.ItemIndex(), 0);
    EXPECT_EQ(d.ComboBox2.ItemIndex(), 0);
}

// Each showing starts afresh, whatever the last one left: first race, "Guerrero", the pool from
// the entered values, empty rows, free realm boxes.
TEST(Selec_raza_prof_reino, ActivacionReiniciaElDialogo) {
    Escena e;
    // Written once and run on both showings, so the second is held to exactly the same state as
    // the first. With nothing dealt the normal bonus is 0, which is why the total column equals
    // the race column.
    auto inicial = [&] {
        EXPECT_EQ(e.pool(), base_textos);
        EXPECT_EQ(e.columna(&Fila::valor), vacias);
        EXPECT_EQ(e.columna(&Fila::desarrollo), puntos_cero);
        EXPECT_EQ(e.columna(&Fila::normal), normal_cero);
        EXPECT_EQ(e.columna(&Fila::raza), raza_hombre_alto);
        EXPECT_EQ(e.columna(&Fila::total), raza_hombre_alto);
        EXPECT_EQ(e.dlg.ComboBox1.ItemIndex(), 0);
        EXPECT_EQ(e.dlg.ComboBox2.ItemIndex(), 0);
        EXPECT_TRUE(e.dlg.BitBtn3.Enabled());
        EXPECT_EQ(e.marcas(), "   ");
        EXPECT_EQ(e.activas(), "111");
        EXPECT_EQ(e.negritas(), (std::set<int>{Constitucion, Fuerza}));
        EXPECT_TRUE(e.rojas().empty());
        EXPECT_EQ(e.dlg.Label90.Caption(), "0 por nivel");
        // The race is already in the character on opening, before the player has touched the list.
        EXPECT_EQ(e.programa.pj().raza, Hombre_alto);
    };
    e.mira(inicial);
    // Disturbs what inicial looks at: the rows are filled, the race and profession are changed,
    // and Brujo ticks two realm boxes and locks them. If activation failed to reset one of these,
    // the second run of inicial would catch it.
    e.user.click(e.dlg.BitBtn3)
        .select(e.dlg.ComboBox1, pos_tribu_oso)
        .select(e.dlg.ComboBox2, Brujo)
        .check(e.dlg, [&] { EXPECT_EQ(e.marcas(), "EC "); });
    e.corre();
    // Leaving with "&Atras" raises this flag. It is lowered by hand below before the dialog is
    // shown again.
    EXPECT_TRUE(e.dlg.atras_raza_prof_reino);
    EXPECT_EQ(e.programa.pj().raza, Tribu_oso); // written on every race change

    e.dlg.atras_raza_prof_reino = false;
    e.mira(inicial);
    e.corre();
    // One activation for each of the two ShowModal calls.
    EXPECT_EQ(e.dlg.activations(), 2);
    EXPECT_TRUE(e.user.boxes().empty());
}

// Every race shows its bonuses (Empatia and Intuición from the table's tenth and ninth words),
// becomes the character's race and enters the totals.
TEST(Selec_raza_prof_reino, CambioDeRaza) {
    // Race codes by list position. The two orders differ: position 0, "Hombre alto", is code 1 and
    // position 1, "Hombre común", is code 0.
    const int codigos[32] = {1,  0,  14, 13, 15, 11, 12, 18, 4, 5, 3,  16, 17, 2,  21, 22,
                             23, 24, 25, 26, 6,  27, 19, 20, 7, 8, 28, 9,  29, 10, 30, 31};
    Escena e;
    // The values are dealt first so that the totals have a normal bonus to add to. On empty rows
    // the total would equal the race bonus and prove nothing about the sum.
    e.user.click(e.dlg.BitBtn3);
    // Begins at 1 because position 0 is already selected when the dialog opens. The last round
    // gives 32 % 32 = 0, so the first race is reached by a real change too.
    for (int pos = 1; pos <= 32; ++pos) {
        const int p = pos % 32; // and back to the first race
        // p is captured by value because the check runs inside corre, when the loop has ended.
        // codigos may be captured by reference, as it lives until the end of the test.
        e.user.select(e.dlg.ComboBox1, p).check(e.dlg, [&e, p, &codigos] {
            SCOPED_TRACE(p);
            const int c = codigos[p];
            const TRaza& r = tabla_razas[c];
            EXPECT_EQ(e.programa.pj().raza, c);
            for (int i = 1; i <= 10; ++i) {
                // The last two words of the race row are stored in the opposite order to the grid:
                // row 9, Empatia, takes word 10 and row 10, Intuición, takes word 9. Reading them
                // straight would swap the two bonuses for any race where they differ.
                const int esperada = i == Empatia ? r.bonif[10] : i == Intuicion ? r.bonif[9] : r.bonif[i];
                EXPECT_EQ(e.dlg.fila(i).raza->Caption(), std::to_string(esperada)) << i;
                EXPECT_EQ(e.dlg.fila(i).total->Caption(),
                          std::to_string(std::stoi(base_normal[static_cast<std::size_t>(i - 1)]) + esperada))
                    << i;
            }
            // "Guerrero" must survive every race, since no race forbids it; a reset or a message
            // box here would be an error.
            EXPECT_EQ(e.dlg.ComboBox2.ItemIndex(), Guerrero);
        });
    }
    e.corre();
    EXPECT_TRUE(e.user.boxes().empty());
}

// ---------------------------------------------------------------------------------------------
// Dealing the values
// ---------------------------------------------------------------------------------------------

// Any of the seven labels of a row takes the value for that row; the slot is hidden.
TEST(Selec_raza_prof_reino, SoltarEnCualquierEtiquetaDeLaFila) {
    // The seven landing places of a row, as members of Fila, so that the loop below can pick a
    // different one for each row.
    ui::Label* Fila::*etiquetas[] = {&Fila::nombre, &Fila::abreviatura, &Fila::valor, &Fila::desarrollo,
                                     &Fila::normal, &Fila::raza,        &Fila::total};
    Escena e;
    bool por_orden = true;
    // The first drop alone must switch "&Por orden" off, since the pool is no longer whole.
    e.user.drag(e.dlg.Label1, e.dlg.Label23).check(e.dlg, [&] { por_orden = e.dlg.BitBtn3.Enabled(); });
    // Slot i goes to row i, on a label that changes with the row: i % 7 gives 2 to 6 for rows 2 to
    // 6, then 0, 1, 2 and 3 for rows 7 to 10. All seven kinds of label are thus used at least
    // once, and the values end up in the entered order.
    for (int i = 2; i <= 10; ++i) e.user.drag(e.dlg.casilla(i), *(e.dlg.fila(i).*etiquetas[i % 7]));
    e.mira([&] {
        EXPECT_EQ(e.pool(), std::vector<std::string>(10, "-"));
        EXPECT_EQ(e.columna(&Fila::valor), base_textos);
        EXPECT_EQ(e.columna(&Fila::desarrollo), base_puntos);
        EXPECT_EQ(e.columna(&Fila::normal), base_normal);
        EXPECT_EQ(e.columna(&Fila::total), base_total_hombre_alto);
        EXPECT_FALSE(e.dlg.BitBtn3.Enabled());
    });
    e.corre();
    // por_orden started as true, so this also fails if the check in the script was not reached.
    EXPECT_FALSE(por_orden);
}

// The column headings take no drops, and a dealt slot cannot be dragged again.
TEST(Selec_raza_prof_reino, SoltarRechazado) {
    Escena e;
    // Two drops on headings must leave no trace: the pool is complete, the rows are empty and
    // "&Por orden" is still available.
    e.user.drag(e.dlg.Label1, e.dlg.Label21).drag(e.dlg.Label2, e.dlg.Label40).check(e.dlg, [&] {
        EXPECT_EQ(e.pool(), base_textos);
        EXPECT_EQ(e.columna(&Fila::valor), vacias);
        EXPECT_TRUE(e.dlg.BitBtn3.Enabled());
    });
    e.user.drag(e.dlg.Label1, e.dlg.Label41).check(e.dlg, [&] {
        // The drag is tried directly on the application, not through the script, because its
        // result is what matters here: false means that the drag was refused.
        EXPECT_FALSE(e.app.userDrag(e.dlg.Label1, e.dlg.Label42));  // hidden
        EXPECT_FALSE(e.app.userDrag(e.dlg.Label41, e.dlg.Label42)); // not a source
        EXPECT_EQ(e.columna(&Fila::valor),
                  (std::vector<std::string>{"85", "", "", "", "", "", "", "", "", ""}));
    });
    e.corre();
}

// A drop on a filled row swaps: the slot takes the row's value and stays in the pool; the ten
// values are all still there.
TEST(Selec_raza_prof_reino, SoltarEnFilaOcupadaIntercambia) {
    Escena e;
    // Row 1 holds 85 when 100 from slot 2 lands on it. The row keeps 100 and slot 2 shows 85,
    // while slot 1 stays hidden because its value has been dealt. The row is worked out anew: 10
    // points, a normal bonus of 25 and a total of 25 + 10 = 35.
    e.user.drag(e.dlg.Label1, e.dlg.Label41).drag(e.dlg.Label2, e.dlg.Label23).check(e.dlg, [&] {
        EXPECT_EQ(e.pool(),
                  (std::vector<std::string>{"-", "85", "50", "60", "97", "30", "70", "88", "99", "62"}));
        EXPECT_EQ(e.dlg.Label41.Caption(), "100");
        EXPECT_EQ(e.dlg.Label55.Caption(), "10");
        EXPECT_EQ(e.dlg.Label60.Caption(), "25");
        EXPECT_EQ(e.dlg.Label80.Caption(), "35");
    });
    // On a row 6..10 the points stay "XX".
    e.user.drag(e.dlg.Label2, e.dlg.Label46).drag(e.dlg.Label3, e.dlg.Label34).check(e.dlg, [&] {
        EXPECT_EQ(e.pool(),
                  (std::vector<std::string>{"-", "-", "85", "60", "97", "30", "70", "88", "99", "62"}));
        EXPECT_EQ(e.dlg.Label46.Caption(), "50");
        EXPECT_EQ(e.dlg.Label34.Caption(), "XX");
        EXPECT_EQ(e.dlg.Label65.Caption(), "0");
        // Collects the visible slots and the filled rows. Hidden slots are skipped, as their value
        // already counts in a row. A multiset is needed because two equal values must count twice,
        // or the loss of one would pass unseen.
        std::multiset<std::string> todos;
        for (int i = 1; i <= 10; ++i) {
            if (e.dlg.casilla(i).Visible()) todos.insert(e.dlg.casilla(i).Caption());
            if (!e.dlg.fila(i).valor->Caption().empty()) todos.insert(e.dlg.fila(i).valor->Caption());
        }
        EXPECT_EQ(todos, std::multiset<std::string>(base_textos.begin(), base_textos.end()));
    });
    e.corre();
}

// A double click gives the row's value back to the lowest hidden slot and clears the row; an
// empty row gives nothing; "&Por orden" comes back once the whole pool is undealt.
TEST(Selec_raza_prof_reino, DobleClicDevuelveAlPool) {
    Escena e;
    // Deals crosswise: 85 goes to Autodisciplina, 100 to Constitución and 50 to Agilidad. No value
    // sits in the row of its own slot, so a return by row number and a return to the lowest hidden
    // slot give different pools.
    e.user.drag(e.dlg.Label1, e.dlg.Label43)
        .drag(e.dlg.Label2, e.dlg.Label41)
        .drag(e.dlg.Label3, e.dlg.Label42);
    // The 100 came from slot 2 but returns to slot 1, the lowest hidden one. The emptied row falls
    // back to 0 points and a 0 normal bonus, and its total to the race bonus of 10.
    e.user.doubleClick(e.dlg.Label41).check(e.dlg, [&] {
        EXPECT_EQ(e.pool(),
                  (std::vector<std::string>{"100", "-", "-", "60", "97", "30", "70", "88", "99", "62"}));
        EXPECT_EQ(e.columna(&Fila::valor),
                  (std::vector<std::string>{"", "50", "85", "", "", "", "", "", "", ""}));
        EXPECT_EQ(e.dlg.Label55.Caption(), "0");
        EXPECT_EQ(e.dlg.Label60.Caption(), "0");
        EXPECT_EQ(e.dlg.Label80.Caption(), "10");
        EXPECT_FALSE(e.dlg.BitBtn3.Enabled());
    });
    // Constitución has just been emptied and Fuerza was not filled, so neither double click may
    // change the pool.
    e.user.doubleClick(e.dlg.Label41).doubleClick(e.dlg.Label46).check(e.dlg, [&] {
        EXPECT_EQ(e.pool(),
                  (std::vector<std::string>{"100", "-", "-", "60", "97", "30", "70", "88", "99", "62"}));
    });
    // 85 goes back to slot 2, but Agilidad still holds 50, so "&Por orden" stays off until the
    // next double click.
    e.user.doubleClick(e.dlg.Label43).check(e.dlg, [&] { EXPECT_FALSE(e.dlg.BitBtn3.Enabled()); });
    e.user.doubleClick(e.dlg.Label42).check(e.dlg, [&] {
        // The pool is complete, though 85 and 100 have changed places compared with the entered
        // order: returned values do not seek out their first slot.
        EXPECT_EQ(e.pool(),
                  (std::vector<std::string>{"100", "85", "50", "60", "97", "30", "70", "88", "99", "62"}));
        EXPECT_EQ(e.columna(&Fila::valor), vacias);
        EXPECT_EQ(e.columna(&Fila::desarrollo), puntos_cero);
        EXPECT_EQ(e.columna(&Fila::normal), normal_cero);
        EXPECT_EQ(e.columna(&Fila::total), raza_hombre_alto);
        EXPECT_TRUE(e.dlg.BitBtn3.Enabled());
    });
    e.corre();
}

// "&Por orden" moves slot i to row i for the ten slots at once, and is then off until the pool is
// whole again.
TEST(Selec_raza_prof_reino, PorOrden) {
    Escena e;
    // The result is the same as dragging the ten values by hand in order, so the same expected
    // columns serve both tests.
    e.user.click(e.dlg.BitBtn3).check(e.dlg, [&] {
        EXPECT_EQ(e.pool(), std::vector<std::string>(10, "-"));
        EXPECT_EQ(e.columna(&Fila::valor), base_textos);
        EXPECT_EQ(e.columna(&Fila::desarrollo), base_puntos);
        EXPECT_EQ(e.columna(&Fila::normal), base_normal);
        EXPECT_EQ(e.columna(&Fila::total), base_total_hombre_alto);
        EXPECT_FALSE(e.dlg.BitBtn3.Enabled());
    });
    // Back one by one, from the last row: the slots fill from the first.
    for (int i = 10; i >= 1; --i) e.user.doubleClick(*e.dlg.fila(i).valor);
    e.mira([&] {
        EXPECT_EQ(e.pool(),
                  (std::vector<std::string>{"62", "99", "88", "70", "30", "97", "60", "50", "100", "85"}));
        EXPECT_TRUE(e.dlg.BitBtn3.Enabled());
    });
    // Dealing again follows what the slots hold now, not the entered values, so Constitución
    // receives 62 and Intuición 85.
    e.user.click(e.dlg.BitBtn3).check(e.dlg, [&] {
        EXPECT_EQ(e.columna(&Fila::valor),
                  (std::vector<std::string>{"62", "99", "88", "70", "30", "97", "60", "50", "100", "85"}));
    });
    e.corre();
}

// ---------------------------------------------------------------------------------------------
// Profession and realm
// ---------------------------------------------------------------------------------------------

// Every profession but "Sin oficio conocido", on a race that allows them all, with the base values
// dealt: realm boxes, bold principal and red realm characteristics, power points.
TEST(Selec_raza_prof_reino, CambioDeProfesion) {
    // marcas has the form returned by Escena::marcas, negritas holds row numbers, and pp is the
    // number shown before "por nivel". Guerrero is the last case because it is the initial
    // selection and has to be reached from another profession.
    struct Caso {
        int profesion;
        const char* marcas;
        std::set<int> negritas;
        const char* pp;
    } casos[] = {
        {Ladron, "   ", {7, 2}, "0"},
        {Bribon, "   ", {6, 2}, "0"},
        {Monje_guerrero, "   ", {7, 3}, "0"},
        {Mago, "E  ", {9, 5}, "2.8"},
        {Ilusionista, "E  ", {9, 5}, "2.8"},
        {Alquimista, "E  ", {9, 5}, "2.8"},
        {Clerigo, " C ", {10, 4}, "0.2"},
        {Animista, " C ", {10, 4}, "0.2"},
        {Sanador, " C ", {10, 4}, "0.2"},
        {Mentalista, "  M", {3, 8}, "1.4"},
        {Curandero, "  M", {3, 8}, "1.4"},
        {Vidente, "  M", {3, 8}, "1.4"},
        {Brujo, "EC ", {9, 10}, "1.1"},   // (99 + 62) div 2 = 80
        {Mistico, "E M", {9, 8}, "1.8"},  // (99 + 88) div 2 = 93
        {Astrologo, " CM", {8, 10}, "1"}, // (62 + 88) div 2 = 75
        {Monje, "E  ", {9, 3}, "2.8"},
        {Guardabosques, " C ", {10, 1}, "0.2"},
        {Bardo, "  M", {8, 4}, "1.4"},
        {Paladin, " C ", {6, 10}, "0.2"},
        {Burglar, "   ", {2, 10}, "0"},
        {Barbaro, "   ", {1, 6}, "0"},
        {Gran_monje_guerrero, "   ", {2, 3}, "0"},
        {Archimago, "ECM", {8, 10, 9}, "1.2"}, // (88 + 62 + 99) div 3 = 83
        {Nightblade, "  M", {8, 2}, "1.4"},
        {Druida, " C ", {4, 10}, "0.2"},
        {Delver, "E  ", {9, 2}, "2.8"},
        {Guerrero, "   ", {1, 6}, "0"},
    };
    Escena e;
    // The values must be in the rows before a realm is fixed, because the power points are worked
    // out from them; with empty rows the label would read "0 por nivel".
    e.user.click(e.dlg.BitBtn3);
    for (const Caso& c : casos) {
        // c may be captured by reference because it refers to an element of casos, which outlives
        // corre; the reference does not depend on the loop still running.
        e.user.select(e.dlg.ComboBox2, c.profesion).check(e.dlg, [&e, &c] {
            SCOPED_TRACE(c.profesion);
            const std::string m = c.marcas;
            EXPECT_EQ(e.marcas(), m);
            // A profession with a fixed realm locks the three boxes, ticked or not. One without a
            // realm of its own leaves them free for the player.
            EXPECT_EQ(e.activas(), m == "   " ? "111" : "000");
            EXPECT_EQ(e.negritas(), c.negritas);
            // The expected red rows follow from the ticked letters: Esencia draws on Empatia,
            // Canalización on Intuición and Mentalismo on Presencia. A mixed realm lights up two
            // or three of them.
            std::set<int> rojas;
            if (m[0] == 'E') rojas.insert(Empatia);
            if (m[1] == 'C') rojas.insert(Intuicion);
            if (m[2] == 'M') rojas.insert(Presencia);
            EXPECT_EQ(e.rojas(), rojas);
            // With one realm the value is used as it is: 99 gives 2.8, 88 gives 1.4 and 62 gives
            // 0.2. With several, the whole-number average of their values is used first.
            EXPECT_EQ(e.dlg.Label90.Caption(), std::string(c.pp) + " por nivel");
        });
    }
    e.corre();
    // The race is still "Hombre alto", which forbids no profession, so no refusal may appear.
    EXPECT_TRUE(e.user.boxes().empty());
}

// A free realm: one box at a time, its characteristic red, the power points from its value and
// refreshed as that value comes and goes.
TEST(Selec_raza_prof_reino, ReinoElegido) {
    Escena e;
    // The ticked box stays enabled while the other two are switched off, so the choice can be
    // undone by unticking it. Empatia is 99, hence 2.8.
    e.user.click(e.dlg.BitBtn3).toggle(e.dlg.CheckBox1).check(e.dlg, [&] {
        EXPECT_EQ(e.marcas(), "E  ");
        EXPECT_EQ(e.activas(), "100");
        EXPECT_EQ(e.rojas(), std::set<int>{Empatia});
        EXPECT_EQ(e.dlg.Label90.Caption(), "2.8 por nivel");
    });
    // Unticking gives back the whole initial state: three free boxes, no red name and no power
    // points.
    e.user.toggle(e.dlg.CheckBox1).check(e.dlg, [&] {
        EXPECT_EQ(e.marcas(), "   ");
        EXPECT_EQ(e.activas(), "111");
        EXPECT_TRUE(e.rojas().empty());
        EXPECT_EQ(e.dlg.Label90.Caption(), "0 por nivel");
    });
    e.user.toggle(e.dlg.CheckBox3).check(e.dlg, [&] {
        EXPECT_EQ(e.activas(), "001");
        EXPECT_EQ(e.rojas(), std::set<int>{Presencia});
        EXPECT_EQ(e.dlg.Label90.Caption(), "1.4 por nivel");
    });
    // The Presencia value back to the pool, then a higher one onto its row.
    e.user.doubleClick(e.dlg.Label48).check(e.dlg, [&] {
        EXPECT_EQ(e.dlg.Label90.Caption(), "0 por nivel");
    });
    // Slot 1 holds the 88 just returned. Dropping it on the row's name label restores the power
    // points without touching the realm box.
    e.user.drag(e.dlg.Label1, e.dlg.Label18).check(e.dlg, [&] {
        EXPECT_EQ(e.dlg.Label48.Caption(), "88");
        EXPECT_EQ(e.dlg.Label90.Caption(), "1.4 por nivel");
    });
    // Empatia 99 back to the pool, then swapped onto the Presencia row.
    e.user.doubleClick(e.dlg.Label49).check(e.dlg, [&] {
        EXPECT_EQ(e.dlg.Label90.Caption(), "1.4 por nivel");
    });
    // The drop lands on a filled row: 99 stays in Presencia, and 88 goes to slot 1. The swap must
    // refresh the power points as a plain drop does, from 1.4 to 2.8.
    e.user.drag(e.dlg.Label1, e.dlg.Label30).check(e.dlg, [&] {
        EXPECT_EQ(e.dlg.Label48.Caption(), "99");
        EXPECT_EQ(e.dlg.Label1.Caption(), "88");
        EXPECT_EQ(e.dlg.Label90.Caption(), "2.8 por nivel");
    });
    // The order matters: while Mentalismo is ticked the Canalización box is off, so the first must
    // be unticked before the second can be ticked. Intuición is 62, hence 0.2.
    e.user.toggle(e.dlg.CheckBox3).toggle(e.dlg.CheckBox2).check(e.dlg, [&] {
        EXPECT_EQ(e.rojas(), std::set<int>{Intuicion});
        EXPECT_EQ(e.dlg.Label90.Caption(), "0.2 por nivel");
    });
    e.corre();
}

// Under the rule option, a profession the race does not allow is refused and "Guerrero" comes
// back; with the option cleared every pair is taken.
TEST(Selec_raza_prof_reino, ProfesionLimitadaPorRaza) {
    // raza is a position in the race list, whereas the table of permitted professions is indexed
    // by race code. For pos_enano, position 20, the row consulted is the one for code 6, which
    // bans Mago and Delver but not Alquimista or Druida.
    struct Caso {
        bool limita;
        int raza, profesion;
        bool rechaza;
    } casos[] = {
        {true, pos_enano, Mago, true},
        {true, pos_enano, Alquimista, false},
        {true, pos_enano, Druida, false},
        {true, pos_enano, Delver, true},
        {true, pos_elfo_alto, Monje_guerrero, true},
        {true, pos_elfo_alto, Monje, true},
        {true, pos_elfo_alto, Archimago, false},
        {true, pos_hobbit_peloso, Ilusionista, true},
        {true, pos_hobbit_peloso, Clerigo, false},
        {true, pos_hobbit_albo, Gran_monje_guerrero, true},
        {true, pos_troll, Barbaro, false},
        {true, pos_troll, Ladron, true},
        {true, pos_troll, Sin_oficio, true},
        {true, pos_hombre_grande, Guardabosques, true},
        {true, pos_hombre_alto, Mentalista, false},
        {false, pos_enano, Mago, false},
        {false, pos_troll, Archimago, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.raza) + " " + std::to_string(c.profesion) +
                     (c.limita ? " limita" : ""));
        // A new scene for each case, so no race, profession or option is carried over from the one
        // before.
        Escena e;
        // The option is set before the dialog is shown. With it cleared, pairs that the table
        // forbids, such as a troll Archimago, go through without a message.
        e.programa.juego().opciones.CheckBox1 = c.limita;
        // Position 0 is already selected on opening, so the race is changed only for the other
        // positions.
        if (c.raza != 0) e.user.select(e.dlg.ComboBox1, c.raza);
        e.user.select(e.dlg.ComboBox2, c.profesion);
        // The answer must come right after the selection that raises the message; the script
        // cannot go on to the next step while the box is open.
        if (c.rechaza) e.user.answerMessage(no_valida);
        e.mira([&] {
            EXPECT_EQ(e.dlg.ComboBox2.ItemIndex(), c.rechaza ? Guerrero : c.profesion);
            // A refusal must leave the complete state of "Guerrero", not just its name in the
            // list: free realm boxes and Constitución and Fuerza in bold.
            if (c.rechaza) {
                EXPECT_EQ(e.marcas(), "   ");
                EXPECT_EQ(e.activas(), "111");
                EXPECT_EQ(e.negritas(), (std::set<int>{Constitucion, Fuerza}));
            }
        });
        e.corre();
        // Counts the messages, so an accepted pair that shows one is caught, as is a refusal that
        // shows it twice.
        EXPECT_EQ(e.user.boxTexts(BoxKind::Message).size(), c.rechaza ? 1u : 0u);
    }
}

// A race change checks the selected profession again.
TEST(Selec_raza_prof_reino, CambioDeRazaRechazaLaProfesion) {
    // The options are left as the scene creates them, and the race limit is in force.
    Escena e;
    e.user.click(e.dlg.BitBtn3).select(e.dlg.ComboBox2, Mentalista).check(e.dlg, [&] {
        EXPECT_EQ(e.marcas(), "  M");
    });
    // Mentalista is allowed for "Hombre alto" but banned for "Elfo gris", so the change of race
    // brings the message and the fallback. The fallback has to undo what Mentalista set: the
    // locked Mentalismo box, the red Presencia and the power points.
    e.user.select(e.dlg.ComboBox1, pos_elfo_gris).answerMessage(no_valida).check(e.dlg, [&] {
        EXPECT_EQ(e.dlg.ComboBox2.ItemIndex(), Guerrero);
        EXPECT_EQ(e.marcas(), "   ");
        EXPECT_EQ(e.activas(), "111");
        EXPECT_EQ(e.negritas(), (std::set<int>{Constitucion, Fuerza}));
        EXPECT_TRUE(e.rojas().empty());
        EXPECT_EQ(e.dlg.Label90.Caption(), "0 por nivel");
        // The profession is what gives way; the new race stays, both in the character and in the
        // bonus column.
        EXPECT_EQ(e.programa.pj().raza, Elfo_gris);
        // Elfo gris: Empatia 5, Intuición 0.
        EXPECT_EQ(e.dlg.Label78.Caption(), "5");
        EXPECT_EQ(e.dlg.Label79.Caption(), "0");
        // Empatia's total with the new race: 23 from the value 99 plus 5.
        EXPECT_EQ(e.dlg.Label88.Caption(), "28");
    });
    e.corre();
}

// The dwarf alchemist draws on Canalización with Memoria and Intuición as principal
// characteristics while the rule option is set; otherwise it is an alchemist like any other.
TEST(Selec_raza_prof_reino, EnanoAlquimista) {
    for (bool como_clerigo : {true, false}) {
        SCOPED_TRACE(como_clerigo);
        Escena e;
        // A separate option from the race limit. It changes only how an accepted dwarf alchemist
        // is treated, and Alquimista is a profession that the dwarf may take either way.
        e.programa.juego().opciones.CheckBox2 = como_clerigo;
        e.user.click(e.dlg.BitBtn3).select(e.dlg.ComboBox1, pos_enano).select(e.dlg.ComboBox2, Alquimista);
        e.mira([&] {
            EXPECT_EQ(e.marcas(), como_clerigo ? " C " : "E  ");
            EXPECT_EQ(e.negritas(),
                      como_clerigo ? (std::set<int>{Memoria, Intuicion}) : (std::set<int>{Razon, Empatia}));
            // The red row follows the realm, so the power points change with it: 0.2 from
            // Intuición 62, or 2.8 from Empatia 99.
            EXPECT_EQ(e.rojas(), std::set<int>{como_clerigo ? Intuicion : Empatia});
            EXPECT_EQ(e.dlg.Label90.Caption(), como_clerigo ? "0.2 por nivel" : "2.8 por nivel");
        });
        // The commit asks about the principal values below 90: Memoria 60 and Intuición 62 for
        // the cleric, nothing for Razón 97 and Empatia 99.
        e.user.click(e.dlg.BitBtn2);
        // The questions come in row order, Memoria before Intuición. In the other branch no answer
        // is queued, since neither principal value is below 90 and the commit goes straight on.
        if (como_clerigo)
            e.user.answerNo("Desea cambiar Memoria por 90.").answerNo("Desea cambiar Intuición por 90.");
        // Leaves the potentials step, which the commit has opened on top. This returns to the race
        // dialog, where corre can then click "&Atras".
        e.user.click(e.tira.BitBtn2);
        e.corre();
        const Personaje& pj = e.programa.pj();
        EXPECT_EQ(pj.reino, como_clerigo ? Canalizacion : Esencia);
        EXPECT_EQ(pj.raza, Enano);
        EXPECT_EQ(pj.profesion, Alquimista);
        // In hundredths: 20 is the "0.2 por nivel" shown and 280 the "2.8 por nivel".
        EXPECT_EQ(pj.pp_nivel, como_clerigo ? Puntos::de_centesimas(20) : Puntos::de_centesimas(280));
    }
}

// "Sin oficio conocido" asks for the two principal characteristics each time it is applied, a
// race change included.
TEST(Selec_raza_prof_reino, SinOficioConocido) {
    Escena e;
    // Starts as false so that the final expectation also proves that the check inside the second
    // dialog took place.
    bool autodisciplina = false;
    // Selecting this profession opens the second dialog within the change of selection. The
    // following steps therefore address ppals until its "&Aceptar", and dlg again after that.
    e.user.select(e.dlg.ComboBox2, Sin_oficio);
    e.user.check(e.ppals, [&] { autodisciplina = e.ppals.CheckBox3.Enabled(); });
    e.user.toggle(e.ppals.CheckBox4).toggle(e.ppals.CheckBox7).click(e.ppals.BitBtn3).check(e.dlg, [&] {
        EXPECT_EQ(e.negritas(), (std::set<int>{Memoria, Rapidez}));
        // The profession has no realm of its own, so the boxes remain free after the pair is
        // chosen.
        EXPECT_EQ(e.marcas(), "   ");
        EXPECT_EQ(e.activas(), "111");
        EXPECT_EQ(e.ppals.activations(), 1);
    });
    // A woodland elf cannot take Autodisciplina.
    e.user.select(e.dlg.ComboBox1, pos_elfo_bosques);
    e.user.check(e.ppals, [&] {
        EXPECT_FALSE(e.ppals.CheckBox3.Enabled());
        EXPECT_FALSE(e.ppals.CheckBox4.Checked());
    });
    // Ticked in the order Agilidad, Constitución. The bold rows do not depend on the order of the
    // ticks.
    e.user.toggle(e.ppals.CheckBox2).toggle(e.ppals.CheckBox1).click(e.ppals.BitBtn3).check(e.dlg, [&] {
        EXPECT_EQ(e.negritas(), (std::set<int>{Constitucion, Agilidad}));
        EXPECT_EQ(e.ppals.activations(), 2);
    });
    // "Guerrero" takes its pair from the table, so the second dialog is not opened; its count
    // still stands at 2 at the end.
    e.user.select(e.dlg.ComboBox2, Guerrero).check(e.dlg, [&] {
        EXPECT_EQ(e.negritas(), (std::set<int>{Constitucion, Fuerza}));
    });
    e.corre();
    EXPECT_TRUE(autodisciplina);
    EXPECT_EQ(e.ppals.activations(), 2);
}

// ---------------------------------------------------------------------------------------------
// The principal-characteristics dialog on its own
// ---------------------------------------------------------------------------------------------

struct EscenaPpals : prueba::EscenaPrograma {
    TSelec_crc_ppals& dlg = programa.Selec_crc_ppals();

    // "1" enabled, "0" disabled, "x" ticked, for boxes 1..10.
    std::string cajas() {
        // The tick is tested before the enabled state, so a ticked box reads "x" in either case.
        // "0x00x00000" means boxes 2 and 5 ticked and the rest switched off.
        std::string s;
        for (int k = 1; k <= 10; ++k) s += dlg.caja(k).Checked() ? 'x' : dlg.caja(k).Enabled() ? '1' : '0';
        return s;
    }
};

TEST(Selec_crc_ppals, ValoresDeDiseno) {
    EscenaPpals e;
    EXPECT_EQ(e.dlg.Caption(), "SELECCIONA LAS DOS CARACTERÍSTICAS PRINCIPALES");
    const char* nombres[] = {"Constitución", "Agilidad", "Autodisciplina", "Memoria", "Razón",
                             "Fuerza",       "Rapidez",  "Presencia",      "Empatia", "Intuición"};
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(e.dlg.caja(k).Caption(), nombres[k - 1]);
    EXPECT_EQ(e.dlg.BitBtn3.Caption(), "&Aceptar");
    EXPECT_TRUE(e.dlg.BitBtn3.Default());
    // "&Aceptar" must be the one button in the dialog: there is no way to cancel, and the caller
    // can count on having a pair when it closes.
    int botones = 0;
    for (ui::Control* c : e.dlg.controls())
        if (dynamic_cast<ui::Button*>(c) != nullptr) ++botones;
    EXPECT_EQ(botones, 1);
}

// Two choices switch the other boxes off, unticking one switches them on again; "&Aceptar" needs
// both; Esc and the window's close do nothing.
TEST(Selec_crc_ppals, DosCaracteristicas) {
    EscenaPpals e;
    std::vector<std::string> estados;
    std::vector<std::pair<int, int>> elegidas;
    // Takes a copy of the boxes and of the pair at each stop. The two lists are compared after the
    // run, so a failure shows the whole sequence and not a single step.
    auto anota = [&] {
        estados.push_back(e.cajas());
        elegidas.emplace_back(e.dlg.crc_principal_1, e.dlg.crc_principal_2);
    };
    e.user.check(e.dlg, anota).click(e.dlg.BitBtn3).answerMessage(dos_crc);
    // With one box ticked "&Aceptar" is refused with the same message as with none.
    e.user.toggle(e.dlg.CheckBox2).check(e.dlg, anota).click(e.dlg.BitBtn3).answerMessage(dos_crc);
    e.user.toggle(e.dlg.CheckBox5).check(e.dlg, anota);
    // Unticking 2 frees the first place and leaves 5 in the second. The places do not shift, so
    // the pair becomes {-1, 5}.
    e.user.toggle(e.dlg.CheckBox2).check(e.dlg, anota);
    // If either of these closed the dialog, the next toggle would have no open dialog to act on.
    e.user.escape(e.dlg).closeRequest(e.dlg);
    // The new tick fills the free first place, so the pair is {9, 5} and not {5, 9}.
    e.user.toggle(e.dlg.CheckBox9).check(e.dlg, anota).click(e.dlg.BitBtn3);
    e.user.run([&] { e.dlg.ShowModal(); });
    EXPECT_EQ(estados, (std::vector<std::string>{"1111111111", "1x11111111", "0x00x00000", "1111x11111",
                                                 "0000x000x0"}));
    // -1 stands for a place not yet chosen. The two places follow the ticks, not the numbers of
    // the boxes.
    EXPECT_EQ(elegidas, (std::vector<std::pair<int, int>>{{-1, -1}, {2, -1}, {2, 5}, {-1, 5}, {9, 5}}));
    EXPECT_EQ(e.user.boxTexts(BoxKind::Message), std::vector<std::string>(2, dos_crc));
    EXPECT_FALSE(e.dlg.Visible());
}

// Autodisciplina stays off for the woodland, high and fair elves, also when the other boxes come
// back on; the other elves may take it. Each showing starts with no choice.
TEST(Selec_crc_ppals, AutodisciplinaSegunLaRaza) {
    const std::pair<int, bool> razas[] = {{Elfo_bosques, false}, {Elfo_alto, false},  {Elfo_claro, false},
                                          {Medio_elfo, true},    {Elfo_gris, true},   {Elfo_oscuro, true},
                                          {Elfo_acuatico, true}, {Hombre_comun, true}};
    for (const auto& [raza, puede] : razas) {
        SCOPED_TRACE(raza);
        EscenaPpals e;
        // Set before the dialog is shown, since the race held by the character decides whether box
        // 3 may be used. These are race codes, not list positions.
        e.programa.pj().raza = static_cast<std::int16_t>(raza);
        std::vector<std::string> estados;
        auto anota = [&] { estados.push_back(e.cajas()); };
        e.user.check(e.dlg, anota);
        // The second tick switches the other boxes off, and unticking Constitución brings them
        // back. That is the moment when box 3 could wrongly come on for an elf who may not take
        // it.
        e.user.toggle(e.dlg.CheckBox1).toggle(e.dlg.CheckBox2).toggle(e.dlg.CheckBox1).check(e.dlg, anota);
        e.user.toggle(e.dlg.CheckBox10).click(e.dlg.BitBtn3);
        e.user.run([&] { e.dlg.ShowModal(); });
        // Agilidad was left in the second place when Constitución was unticked, so Intuición takes
        // the first: 10 and then 2.
        EXPECT_EQ(e.dlg.crc_principal_1, 10);
        EXPECT_EQ(e.dlg.crc_principal_2, 2);
        // Shown again: the earlier ticks are gone.
        e.user.check(e.dlg, anota);
        e.user.toggle(e.dlg.CheckBox6).toggle(e.dlg.CheckBox7).click(e.dlg.BitBtn3);
        e.user.run([&] { e.dlg.ShowModal(); });
        const std::string a = puede ? "1" : "0";
        // The three stops in order: first opening, after the untick, and second opening. They
        // differ by race in the third character alone, and the last equals the first, so the ticks
        // were cleared.
        EXPECT_EQ(estados, (std::vector<std::string>{"11" + a + "1111111", "1x" + a + "1111111",
                                                     "11" + a + "1111111"}));
        EXPECT_EQ(e.dlg.crc_principal_1, 6);
        EXPECT_EQ(e.dlg.crc_principal_2, 7);
    }
}

// ---------------------------------------------------------------------------------------------
// "&Siguiente"
// ---------------------------------------------------------------------------------------------

// Sentinel values in everything the commit writes.
void marca_personaje(Personaje& pj) {
    // A different number for each field, so a failure shows which one was left alone or written by
    // mistake. The race is not marked, because the dialog writes it on opening and on race
    // changes, apart from the commit.
    for (int i = 1; i <= 10; ++i) {
        pj.caracteristicas.temporal[i] = 11;
        pj.caracteristicas.potencial[i] = 22;
        pj.caracteristicas.bonif_normal[i] = 33;
        pj.caracteristicas.bonif_raza[i] = 44;
        pj.caracteristicas.bonif_especial[i] = 55;
        pj.caracteristicas.bonif_total[i] = 66;
    }
    pj.reino = 77;
    pj.profesion = 7;
    pj.puntos_desarrollo = Puntos(88);
    pj.pp_nivel = Puntos(99);
}

// Copies the ten values into a plain vector, with characteristic 1 as element 0, so that a row can
// be compared and printed in one go.
std::vector<int> fila_de(const Fila_crc& f) {
    return std::vector<int>(f.begin(), f.end());
}

// With a row left empty: the values read are stored, the principal ones asked about first, and
// nothing else is committed.
TEST(Selec_raza_prof_reino, SiguienteSinTodasLasCaracteristicas) {
    Escena e;
    marca_personaje(e.programa.pj());
    // Fills Constitución with 85 and Fuerza with 30, the two principal rows of "Guerrero", and
    // leaves the other eight empty. The realm is ticked so that the empty rows are the one reason
    // for the refusal.
    e.user.drag(e.dlg.Label1, e.dlg.Label11).drag(e.dlg.Label6, e.dlg.Label16).toggle(e.dlg.CheckBox1);
    e.user.click(e.dlg.BitBtn2)
        .answerNo("Desea cambiar Constitución por 90.")
        .answerYes("Desea cambiar Fuerza por 90.")
        .answerMessage(falta_poner)
        .check(e.dlg, [&] {
            EXPECT_TRUE(e.dlg.Visible());
            // A "yes" raises the value stored in the character, not the one in the grid, which
            // keeps the 30 that was dealt.
            EXPECT_EQ(e.dlg.Label46.Caption(), "30");
        });
    e.corre();
    const Personaje& pj = e.programa.pj();
    // Constitución keeps 85 after the "no", Fuerza is stored as 90 and the empty rows are stored
    // as 0. The temporal row is thus overwritten even though the commit is then refused.
    EXPECT_EQ(fila_de(pj.caracteristicas.temporal), (std::vector<int>{85, 0, 0, 0, 0, 90, 0, 0, 0, 0}));
    EXPECT_EQ(fila_de(pj.caracteristicas.potencial), std::vector<int>(10, 22));
    EXPECT_EQ(fila_de(pj.caracteristicas.bonif_total), std::vector<int>(10, 66));
    EXPECT_EQ(pj.reino, 77);
    EXPECT_EQ(pj.profesion, 7);
    EXPECT_EQ(pj.puntos_desarrollo, Puntos(88));
    // The potentials step must not open after a refusal.
    EXPECT_EQ(e.tira.activations(), 0);
}

// With no realm: the characteristics block is stored, nothing after it.
TEST(Selec_raza_prof_reino, SiguienteSinReino) {
    Escena e;
    marca_personaje(e.programa.pj());
    // "Guerrero" has no realm of its own and no box is ticked, so the rows are complete and the
    // realm is what is missing.
    e.user.click(e.dlg.BitBtn3).check(e.dlg, [&] { EXPECT_EQ(e.dlg.Label90.Caption(), "0 por nivel"); });
    // The two answers are given without naming the question; the texts and their order are checked
    // at the end.
    e.user.click(e.dlg.BitBtn2).answerNo().answerNo().answerMessage(sin_reino);
    e.corre();
    const Personaje& pj = e.programa.pj();
    const Caracteristicas& c = pj.caracteristicas;
    EXPECT_EQ(fila_de(c.temporal), base);
    // The potentials and the special bonuses are reset to 0, not left at their marks, so figures
    // from an earlier character do not survive into the next step.
    EXPECT_EQ(fila_de(c.potencial), std::vector<int>(10, 0));
    EXPECT_EQ(fila_de(c.bonif_normal), (std::vector<int>{8, 25, 0, 1, 19, -4, 3, 9, 23, 1}));
    EXPECT_EQ(fila_de(c.bonif_raza), (std::vector<int>{10, -5, 0, 0, 0, 10, -5, 10, 0, 0}));
    EXPECT_EQ(fila_de(c.bonif_especial), std::vector<int>(10, 0));
    EXPECT_EQ(fila_de(c.bonif_total), (std::vector<int>{18, 20, 0, 1, 19, 6, -2, 19, 23, 1}));
    // The realm is checked after the characteristics are stored but before these fields are
    // written, so the four still hold their marks.
    EXPECT_EQ(pj.reino, 77);
    EXPECT_EQ(pj.profesion, 7);
    EXPECT_EQ(pj.puntos_desarrollo, Puntos(88));
    EXPECT_EQ(pj.pp_nivel, Puntos(99));
    EXPECT_EQ(
        e.user.boxTexts(BoxKind::Confirm),
        (std::vector<std::string>{"Desea cambiar Constitución por 90.", "Desea cambiar Fuerza por 90."}));
    EXPECT_EQ(e.tira.activations(), 0);
}

// The whole commit, the potentials step opened, and back: the dialog as it was, no second
// activation, and a second commit asking again.
TEST(Selec_raza_prof_reino, SiguienteCompletoYVuelta) {
    Escena e;
    marca_personaje(e.programa.pj());
    // Copies are taken while the potentials step is open, because the second commit writes over
    // the same character.
    Caracteristicas primera;
    Personaje segunda;
    bool oculto = false;
    e.user.select(e.dlg.ComboBox1, pos_tribu_oso).click(e.dlg.BitBtn3).toggle(e.dlg.CheckBox1);
    // Constitución 85 is raised, Fuerza 30 is not; Rapidez 70 is not principal.
    e.user.click(e.dlg.BitBtn2)
        .answerYes("Desea cambiar Constitución por 90.")
        .answerNo("Desea cambiar Fuerza por 90.");
    // Looks at the character from inside the next step, when the commit is complete. The race
    // dialog is hidden at this point but still modal, which is what allows it to come back.
    e.user.check(e.tira, [&] {
        primera = e.programa.pj().caracteristicas;
        oculto = !e.dlg.Visible() && e.dlg.Modal() && e.tira.Visible();
        EXPECT_EQ(e.programa.pj().reino, Esencia);
        EXPECT_EQ(e.programa.pj().profesion, Guerrero);
        EXPECT_EQ(e.programa.pj().raza, Tribu_oso);
        // Constitución 90, Agilidad 100, Autodisciplina 50, Memoria 60, Razón 97.
        EXPECT_EQ(e.programa.pj().puntos_desarrollo, Puntos::de_centesimas(840 + 1000 + 550 + 600 + 940));
        EXPECT_EQ(e.programa.pj().pp_nivel, Puntos::de_centesimas(280));
    });
    // Leaving the potentials step shows the race dialog again within the same showing. Activation
    // must not run, as it would empty the rows and reset the race and the realm.
    e.user.click(e.tira.BitBtn2).check(e.dlg, [&] {
        EXPECT_TRUE(e.dlg.Visible());
        EXPECT_EQ(e.dlg.activations(), 1);
        EXPECT_EQ(e.columna(&Fila::valor), base_textos); // still 85 as dragged
        EXPECT_EQ(e.pool(), std::vector<std::string>(10, "-"));
        EXPECT_EQ(e.dlg.ComboBox1.ItemIndex(), pos_tribu_oso);
        EXPECT_EQ(e.marcas(), "E  ");
        EXPECT_FALSE(e.dlg.BitBtn3.Enabled());
    });
    // The grid still shows 85 and 30, so both questions come up again; the earlier "yes" is not
    // remembered.
    e.user.click(e.dlg.BitBtn2)
        .answerNo("Desea cambiar Constitución por 90.")
        .answerNo("Desea cambiar Fuerza por 90.");
    e.user.check(e.tira, [&] { segunda = e.programa.pj(); });
    e.user.click(e.tira.BitBtn2);
    e.corre();

    EXPECT_TRUE(oculto);
    EXPECT_EQ(fila_de(primera.temporal), (std::vector<int>{90, 100, 50, 60, 97, 30, 70, 88, 99, 62}));
    EXPECT_EQ(fila_de(primera.potencial), std::vector<int>(10, 0));
    // The raised 90 gives a normal bonus of 10, where the 85 of the grid gives 8.
    EXPECT_EQ(fila_de(primera.bonif_normal), (std::vector<int>{10, 25, 0, 1, 19, -4, 3, 9, 23, 1}));
    // Tribu del oso: Empatia -10, Intuición 5.
    EXPECT_EQ(fila_de(primera.bonif_raza), (std::vector<int>{15, 0, 0, 0, 0, 15, -5, 5, -10, 5}));
    EXPECT_EQ(fila_de(primera.bonif_especial), std::vector<int>(10, 0));
    // The sum of the two rows above: 10 + 15 = 25 for Constitución, -4 + 15 = 11 for Fuerza and 23
    // - 10 = 13 for Empatia.
    EXPECT_EQ(fila_de(primera.bonif_total), (std::vector<int>{25, 25, 0, 1, 19, 11, -2, 14, 13, 6}));

    // After the second "no" the character is back to 85, with a total of 8 + 15 = 23 and 8 points
    // instead of 8.4. The commit starts from the grid, not from what it stored before.
    EXPECT_EQ(segunda.caracteristicas.temporal[Constitucion], 85);
    EXPECT_EQ(segunda.caracteristicas.bonif_total[Constitucion], 23);
    EXPECT_EQ(segunda.puntos_desarrollo, Puntos::de_centesimas(800 + 1000 + 550 + 600 + 940));
    // The next step is opened afresh by each commit, while the race dialog keeps its single
    // activation.
    EXPECT_EQ(e.tira.activations(), 2);
    EXPECT_EQ(e.dlg.activations(), 1);
    EXPECT_TRUE(e.user.boxTexts(BoxKind::Message).empty());
}

// A fixed realm of two or three realms is committed whole, with its power points.
TEST(Selec_raza_prof_reino, SiguienteConReinoFijo) {
    // Profession, realm code expected in the character, power points in hundredths, and whether
    // Presencia is a principal characteristic below 90 and so brings a question of its own.
    const std::tuple<int, int, Puntos, bool> casos[] = {
        {Brujo, Esencia_canalizacion, Puntos::de_centesimas(110), false},
        {Astrologo, Canalizacion_mentalismo, Puntos::de_centesimas(100), true},
        {Archimago, Tres_reinos, Puntos::de_centesimas(120), true},
    };
    for (const auto& [profesion, reino, pp, presencia] : casos) {
        SCOPED_TRACE(profesion);
        Escena e;
        e.user.click(e.dlg.BitBtn3).select(e.dlg.ComboBox2, profesion);
        // Intuición 62 is principal for all three, Presencia 88 for two; Empatia 99 asks nothing.
        e.user.click(e.dlg.BitBtn2);
        // The questions follow the row order, so Presencia, row 8, comes before Intuición, row 10.
        // For Brujo the first question does not appear, and an answer queued for it would not
        // match.
        if (presencia) e.user.answerNo("Desea cambiar Presencia por 90.");
        e.user.answerNo("Desea cambiar Intuición por 90.").click(e.tira.BitBtn2);
        e.corre();
        EXPECT_EQ(e.programa.pj().reino, reino);
        EXPECT_EQ(e.programa.pj().profesion, profesion);
        // The same averages as on the label: Brujo uses (99 + 62) div 2 = 80 and gets 1.1, stored
        // as 110 hundredths.
        EXPECT_EQ(e.programa.pj().pp_nivel, pp);
    }
}

} // namespace
