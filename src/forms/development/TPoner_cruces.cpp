/*
 * Runs the stages in which a character spends development points on its skill list; the same
 * window also modifies a character or raises it one level. Activation picks one of these three
 * uses from `modo_modificar` and `modo_subir_nivel`, then prepares the list and the points left.
 * "&Siguiente" closes a stage and opens the next one or the dialog that follows it, and "&Atras"
 * undoes one from a snapshot. The three snapshots are the shared state behind this: each is taken
 * before the next stage touches the character, and restoring one empties its list, so it must be
 * taken again before it can serve again.
 */
#include "forms/development/TPoner_cruces.h"
#include "forms/common/fuente_fija.h"

#include <iterator>

#include "core/aprendizaje.h"
#include "core/linea_habilidad.h"
#include "core/lista_habilidades.h"
#include "core/reglas_crc.h"
#include "core/tablas.h"
#include "forms/background/TPuntos_de_historial.h"
#include "forms/creation/TSelec_armadura_puesta.h"
#include "forms/creation/TSelec_peso_altura.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

constexpr const char* pregunta_puntos = "Quedan puntos de desarrollo, ¿quiere perderlos?";

// Special abilities that the fixed bonus lines read.
constexpr int habilidad_defensa = 15;     // +5 on the defensive bonus
constexpr int habilidad_tr_reino_40 = 21; // 40 on the resistance of the realm in its datum
constexpr int habilidad_tr_reino_50 = 23; // 50 on the same

// The skills every new character starts with, after its armour and weapon skills.
constexpr int habilidades_iniciales[] = {43, 44, 45, 46, 47, 48, 49, 50, 17, 18, 19, 20, 21, 22, 23, 87,
                                         71, 35, 60, 83, 37, 38, 41, 42, 27, 28, 29, 30, 25, 24, 51};

// The first test is a range, so it depends on the order of the profession constants: one inserted
// between Mago and Astrologo would count as a caster here. Archimago and Druida are named apart.
bool lanza_hechizos_base(int profesion) {
    return (profesion >= Mago && profesion <= Astrologo) || profesion == Archimago || profesion == Druida;
}

} // namespace

std::string TPoner_cruces::titulo_nivel(int nivel) {
    return "DESARROLLO DE LAS HABILIDADES (NIVEL " + texto_entero(nivel) + ")";
}

TPoner_cruces::TPoner_cruces(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TPoner_cruces");
    setCaption(std::string(titulo_adolescencia));
    setClientSize(632, 422);
    setCentered(true);

    // The list and the grid of the buttons below it; the headings share one cell over the list,
    // each over its column of the lines.
    constexpr int columnas = 9;
    // `at` gives row, column, rows spanned and columns spanned. The list spans all nine columns;
    // "&Siguiente", at column 7 and two wide, ends on the last of them, column 8.
    ListBox1.design({.at = {1, 0, 1, columnas},
                     .itemHeight = alto_linea_fija,
                     .font = fuente_fija,
                     .width = 623,
                     .height = 273});
    // The order is that of `cabeceras_linea_habilidad`, not of the label numbers: Label10 comes
    // before Label9. Entry i of one array takes its text and column from entry i of the other.
    ui::Label* cabeceras[] = {&Label1, &Label2, &Label3,  &Label4, &Label5, &Label6,
                              &Label7, &Label8, &Label10, &Label9, &Label11};
    // The loop below indexes both arrays with one counter, so a heading added to only one of them
    // must stop the build.
    static_assert(std::size(cabeceras) == std::size(cabeceras_linea_habilidad));
    for (std::size_t i = 0; i < std::size(cabeceras); ++i)
        cabeceras[i]->design({.caption = std::string(cabeceras_linea_habilidad[i].texto),
                              .at = {0, 0, 1, columnas},
                              .over = &ListBox1,
                              .overColumn = cabeceras_linea_habilidad[i].columna,
                              .bold = true});
    ListBox1.OnKeyPress = ui::handler(this, &TPoner_cruces::ListBox1KeyPress);
    Label12.design({.caption = "Puntos de desarrollo:", .at = {2, 0, 1, 2}});

    Button1.design({.caption = "&Insertar habilidad", .at = {2, 2, 1, 2}, .width = 89, .height = 25});
    Button4.design({.caption = "-", .at = {2, 4}, .fontSize = 16, .width = 25, .height = 25});
    Button3.design({.caption = "+", .at = {2, 5}, .fontSize = 16, .width = 25, .height = 25});
    Button2.design({.caption = "&Eliminar habilidad", .at = {2, 6, 1, 2}, .width = 89, .height = 25});
    // Over "-" and "+", shown only while modifying.
    BitBtn1.design({.caption = "&Modificar",
                    .at = {2, 4, 1, 2},
                    .glyph = "all",
                    .width = 57,
                    .height = 25,
                    .visible = false});
    Button1.OnClick = ui::handler(this, &TPoner_cruces::Button1Click);
    Button4.OnClick = ui::handler(this, &TPoner_cruces::Button4Click);
    Button3.OnClick = ui::handler(this, &TPoner_cruces::Button3Click);
    Button2.OnClick = ui::handler(this, &TPoner_cruces::Button2Click);
    BitBtn1.OnClick = ui::handler(this, &TPoner_cruces::BitBtn1Click);
    BitBtn2.design({.caption = "&Atras", .at = {3, 1, 1, 2}, .glyph = "back", .width = 89, .height = 25});
    BitBtn2.OnClick = ui::handler(this, &TPoner_cruces::BitBtn2Click);
    BitBtn3.design({.caption = "&Siguiente",
                    .at = {3, 7, 1, 2},
                    .glyph = "next",
                    .isDefault = true,
                    .width = 89,
                    .height = 25});
    BitBtn3.OnClick = ui::handler(this, &TPoner_cruces::BitBtn3Click);

    OnActivate = ui::handler(this, &TPoner_cruces::FormActivate);
}

Personaje& TPoner_cruces::pj() {
    return programa_.pj();
}

void TPoner_cruces::escribe_puntos() {
    // The caption holds a copy of the number, so code that changes `puntos_restantes` has to call
    // this afterwards or the window shows the old count.
    Label12.setCaption("Puntos de desarrollo: " + texto_entero(puntos_restantes));
}

// The list shown afresh, the focus on it and its first line selected.
void TPoner_cruces::empieza_etapa() {
    // The lines are rebuilt first because that empties the list box; a selection made earlier
    // would be lost with the old lines.
    pinta_habilidades();
    ListBox1.SetFocus();
    ListBox1.setItemIndex(0);
}

// Besides filling the list box, this writes to the skills. Lines are added in the order of the
// skill list, so position i in the box is node i of the list.
void TPoner_cruces::pinta_habilidades() {
    Personaje& p = pj();
    ListBox1.Items().Clear();
    for (THabilidad& h : p.lista_habilidades) {
        const int g = grupo_armadura(h.id);
        // The group's counter is the authority for armour skills: with a counter of 3, each skill
        // of that group is set to 3 before its line is built. Group 0 means the skill is no armour
        // skill and keeps its own ranks.
        if (g != 0) h.rangos_nuevos = p.rangos_armadura[g].rangos_nuevos;
        ListBox1.Items().Add(linea_habilidad(programa_.juego(), h));
    }
}

// ---------------------------------------------------------------------------------------------
// Activation
// ---------------------------------------------------------------------------------------------

void TPoner_cruces::FormActivate(ui::Component*) {
    Juego& juego = programa_.juego();
    Personaje& p = pj();
    if (modo_modificar) {
        // Taken before anything is edited, so that "&Atras" can restore it. It also precedes the
        // new value of `puntos_restantes`, so the snapshot holds the previous count.
        guarda_nivel_1();
        puntos_restantes = static_cast<std::int16_t>(p.puntos_desarrollo.redondeo_par());
    } else if (modo_subir_nivel) {
        // The level goes up as soon as the window opens, not when it is accepted: a character of
        // level 4 works here as level 5, and "&Atras" takes the step back.
        ++p.nivel;
        setCaption(titulo_nivel(p.nivel));
        guarda_nivel_1();
        // The fixed lines are not part of the snapshot, so this bonus is kept apart for "&Atras"
        // to put back.
        bonif_hechizos_base_ = p.habilidades_fijas[1].bonif_profesion;
        // Cleared only after the snapshot, which still holds the earlier rolls for "&Atras".
        tiradas_pv_mas_.clear();
        fin_desarrollo(juego, p.rangos_armadura, p.lista_habilidades);
        puntos_restantes = static_cast<std::int16_t>(p.puntos_desarrollo.redondeo_par());
    } else {
        for (std::uint8_t& k : p.listas_conocidas) k = 0;
        for (Habilidad_especial& h : p.habilidades_especiales) h = {};
        puntos_restantes = static_cast<std::int16_t>(p.puntos_desarrollo.redondeo_par());
        p.puntos_vida_desarrollo = 0;
        p.tiradas_pv[1] = 0;
        p.tiradas_pv[2] = 0;
        tiradas_pv_mas_.clear();
        p.primera_lista = 0;
        p.segunda_lista = 0;
        ListBox1.Items().Clear();
        p.nivel = 0;
        // Whoever left the earlier list released it; a new character starts from nothing.
        libera_habilidades(p.lista_habilidades);
        // The snapshots own their lists separately from the character's, so each needs its own
        // release; otherwise skills of an earlier run would stay in them.
        libera_habilidades(copia_nivel_0.lista_habilidades);
        libera_habilidades(copia_historial.lista_habilidades);
        libera_habilidades(copia_nivel_1.lista_habilidades);
        // Must run before the weapons are released below, because it reads their types and names
        // to add the weapon skills.
        lista_inicial();
        libera_armas(p.lista_armas);
    }
    empieza_etapa();
    escribe_puntos();
}

void TPoner_cruces::lista_inicial() {
    Juego& juego = programa_.juego();
    const Personaje& p = juego.pj;
    const int armadura = habilidad_armadura(p.tipo_armadura);
    // A result of 0 means the armour worn has no skill of its own, and nothing is added.
    if (armadura != 0) anade_habilidad(juego, armadura, 0);
    // Works per weapon, not per type: two weapons of one type ask for two skills, each with its
    // weapon's name. Types outside 1 to `numero_tipos_arma` are passed over.
    for (const TArma& a : p.lista_armas)
        if (a.tipo_arma >= 1 && a.tipo_arma <= numero_tipos_arma)
            anade_habilidad(juego, habilidad_arma(a.tipo_arma), a.tipo_arma, a.nombre.str());
    for (int clase : habilidades_iniciales) anade_habilidad(juego, clase, 0);
}

// ---------------------------------------------------------------------------------------------
// Fixed bonus lines and the points after the background step
// ---------------------------------------------------------------------------------------------

void TPoner_cruces::pon_habilidades_fijas() {
    // Rebuilds the eight lines from nothing: item bonuses go to 0 and the special ones to the
    // values given here, so whatever was entered in them before is lost. The race must be a valid
    // index into `tabla_razas`.
    Personaje& p = pj();
    const Fila_crc& total = p.caracteristicas.bonif_total;
    const TRaza& raza = tabla_razas[p.raza];
    struct Linea {
        const char* nombre;
        const char* caracteristica;
        int bonif_caracteristica;
        int bonif_especial1;
    } lineas[9] = {
        {},
        {"Hechizos de base", "XX", 0, 0},
        {"Bonificación defensiva", "Ra", total[Rapidez], 0},
        {"TR. Esencia", "Em", total[Empatia], raza.bonif_tr[1]},
        {"TR. Canalización", "In", total[Intuicion], raza.bonif_tr[2]},
        {"TR. Mentalismo", "Pr", total[Presencia], raza.bonif_tr[3]},
        {"TR. Venenos", "Co", total[Constitucion], raza.bonif_tr[4]},
        {"TR. Enfermedades", "Co", total[Constitucion], raza.bonif_tr[5]},
        {"TR. Miedo", "Pr", total[Presencia], 0},
    };
    // Starts at 1 because entry 0 of `lineas` is an empty filler that lets the table share the
    // numbering of `habilidades_fijas`.
    for (int i = 1; i <= 8; ++i) {
        THabilidad_fija& f = p.habilidades_fijas[i];
        f.nombre = lineas[i].nombre;
        f.caracteristica = lineas[i].caracteristica;
        f.bonif_caracteristica = static_cast<std::int16_t>(lineas[i].bonif_caracteristica);
        f.bonif_profesion = 0;
        f.bonif_objeto = 0;
        f.bonif_especial1 = static_cast<std::int16_t>(lineas[i].bonif_especial1);
        f.bonif_especial2 = 0;
    }
    if (lanza_hechizos_base(p.profesion)) p.habilidades_fijas[1].bonif_profesion = p.nivel;
    if (p.tiene_habilidad_especial(habilidad_defensa)) p.habilidades_fijas[2].bonif_especial2 = 5;
    // The realm resistances: 50 first, then 40, so that both codes on one realm leave 40.
    for (const Habilidad_especial& h : p.habilidades_especiales)
        if (h.codigo == habilidad_tr_reino_50 && h.dato >= 1 && h.dato <= 3)
            p.habilidades_fijas[2 + h.dato].bonif_especial2 = 50;
    for (const Habilidad_especial& h : p.habilidades_especiales)
        if (h.codigo == habilidad_tr_reino_40 && h.dato >= 1 && h.dato <= 3)
            p.habilidades_fijas[2 + h.dato].bonif_especial2 = 40;
}

void TPoner_cruces::calcula_puntos_desarrollo() {
    Personaje& p = pj();
    const opciones_reglas& opciones = programa_.juego().opciones;
    Puntos suma;
    // Adds the points of each temporary characteristic from Constitucion to Razon, both included;
    // the loop needs those constants to be consecutive.
    for (int i = Constitucion; i <= Razon; ++i)
        suma += puntos_desarrollo_crc(p.caracteristicas.temporal[i], opciones);
    p.puntos_desarrollo = suma;
    // The old `pp_nivel` has to be saved before the next line overwrites it, since `guarda_etapa`
    // does not cover it.
    copia_historial.pp_nivel = p.pp_nivel;
    p.pp_nivel = pp_por_nivel(p, opciones);
    // The snapshot still receives the old `puntos_restantes`; both callers set the new count after
    // this returns.
    guarda_etapa(copia_historial);
}

// ---------------------------------------------------------------------------------------------
// Snapshots
// ---------------------------------------------------------------------------------------------

// What every snapshot keeps of a stage: the skill list, the points left, the hit points with their
// rolls, the armour counters and the spell lists learnt.
void TPoner_cruces::guarda_etapa(Copia_desarrollo& c) {
    const Personaje& p = pj();
    copia_habilidades(p.lista_habilidades, c.lista_habilidades);
    c.puntos_restantes = puntos_restantes;
    c.tiradas_pv = p.tiradas_pv;
    c.tiradas_pv_mas = tiradas_pv_mas_;
    c.puntos_vida_desarrollo = p.puntos_vida_desarrollo;
    c.rangos_armadura = p.rangos_armadura;
    c.listas_conocidas = p.listas_conocidas;
    c.primera_lista = p.primera_lista;
    c.segunda_lista = p.segunda_lista;
}

// Gives those back; the snapshot's list copy goes with it.
void TPoner_cruces::recupera_etapa(Copia_desarrollo& c) {
    Personaje& p = pj();
    // The character's own list is released before the copy is brought in, and the snapshot's last,
    // once it has been read. A second restore without a new snapshot would find no skills.
    libera_habilidades(p.lista_habilidades);
    copia_habilidades(c.lista_habilidades, p.lista_habilidades);
    libera_habilidades(c.lista_habilidades);
    puntos_restantes = c.puntos_restantes;
    p.tiradas_pv = c.tiradas_pv;
    tiradas_pv_mas_ = c.tiradas_pv_mas;
    p.puntos_vida_desarrollo = c.puntos_vida_desarrollo;
    p.rangos_armadura = c.rangos_armadura;
    p.listas_conocidas = c.listas_conocidas;
    p.primera_lista = c.primera_lista;
    p.segunda_lista = c.segunda_lista;
}

// Stage 0 also keeps what the characteristic raises and the languages change.
void TPoner_cruces::guarda_nivel_0() {
    const Personaje& p = pj();
    Copia_desarrollo& c = copia_nivel_0;
    // The level is in no snapshot: whoever restores one has to correct `p.nivel` as well.
    guarda_etapa(c);
    c.caracteristicas = p.caracteristicas;
    c.idiomas = p.idiomas;
    c.puntos_desarrollo = p.puntos_desarrollo;
}

void TPoner_cruces::recuperar_nivel_0() {
    Personaje& p = pj();
    Copia_desarrollo& c = copia_nivel_0;
    recupera_etapa(c);
    p.caracteristicas = c.caracteristicas;
    p.idiomas = c.idiomas;
    // `calcula_puntos_desarrollo` replaces this total for stage 1, so returning to stage 0 needs
    // the earlier one.
    p.puntos_desarrollo = c.puntos_desarrollo;
    escribe_puntos();
}

void TPoner_cruces::guarda_nivel_1() {
    guarda_etapa(copia_nivel_1);
}

void TPoner_cruces::recuperar_nivel_1() {
    recupera_etapa(copia_nivel_1);
    escribe_puntos();
}

// Stage 1 as it began, whole: the lists learnt at the end of stage 0 stay learnt and no rank of
// stage 0 can be given back.
void TPoner_cruces::recupera_historial() {
    // Leaves the points caption alone: the only caller rewrites it whichever way the background
    // dialog ends.
    recupera_etapa(copia_historial);
    pj().pp_nivel = copia_historial.pp_nivel;
}

// ---------------------------------------------------------------------------------------------
// "&Siguiente" and "&Atras"
// ---------------------------------------------------------------------------------------------

void TPoner_cruces::BitBtn3Click(ui::Component*) {
    Juego& juego = programa_.juego();
    Personaje& p = pj();
    if (modo_modificar) {
        Close();
        // The changes are accepted, so the copy kept for undoing them is no longer needed.
        libera_habilidades(copia_nivel_1.lista_habilidades);
        return;
    }
    // With no points left the question is skipped. A refusal leaves the level, the list and the
    // points as they are.
    if (puntos_restantes == 0 || programa_.app().Confirm(pregunta_puntos)) {
        // The branches below test the level already raised: 1 means stage 0 has just ended, 2 that
        // stage 1 has. The remaining branches open a dialog and take the step back first.
        ++p.nivel;
        if (p.nivel == 1) {
            // Has to come before `fin_desarrollo` and the background dialog, both of which work on
            // the character that "&Atras" must be able to restore.
            guarda_nivel_0();
            fin_desarrollo(juego, p.rangos_armadura, p.lista_habilidades);
            Hide();
            const bool atras_historial = abre_puntos_de_historial(true);
            pon_habilidades_fijas();
            Show();
            if (atras_historial) {
                recuperar_nivel_0();
                --p.nivel;
            } else {
                // Comes before the points are read because it computes them, and after
                // `fin_desarrollo` so that `copia_historial` holds stage 1 as it begins.
                calcula_puntos_desarrollo();
                pinta_habilidades();
                puntos_restantes = static_cast<std::int16_t>(p.puntos_desarrollo.redondeo_par());
                escribe_puntos();
                ListBox1.SetFocus();
                ListBox1.setItemIndex(0);
            }
        } else if (p.nivel == 2) {
            guarda_nivel_1();
            fin_desarrollo(juego, p.rangos_armadura, p.lista_habilidades);
            pinta_habilidades();
            // The total is not computed again here: a rounded total of 40 in stage 1 gives 40
            // again in stage 2.
            puntos_restantes = static_cast<std::int16_t>(p.puntos_desarrollo.redondeo_par());
            escribe_puntos();
            ListBox1.SetFocus();
            ListBox1.setItemIndex(0);
        } else if (p.nivel == 3) {
            Hide();
            --p.nivel;
            // The window returns only if the dialog was left backwards; otherwise it stays hidden.
            if (abre_selec_peso_altura()) Show();
        } else {
            Hide();
            --p.nivel;
            if (abre_selec_armadura_puesta()) Show();
        }
    }
    setCaption(titulo_nivel(p.nivel));
}

void TPoner_cruces::BitBtn2Click(ui::Component*) {
    Personaje& p = pj();
    if (modo_modificar) {
        // Tells the opener that the window was left backwards; it is set on each path of this
        // handler that closes the window.
        atras_poner_cruces = true;
        recuperar_nivel_1();
        Close();
        return;
    }
    if (modo_subir_nivel) {
        atras_poner_cruces = true;
        --p.nivel;
        recuperar_nivel_1();
        // The level-up is not made: the base spells keep the bonus of the level held.
        p.habilidades_fijas[1].bonif_profesion = bonif_hechizos_base_;
        Close();
        return;
    }
    if (p.nivel == 0) {
        libera_habilidades(p.lista_habilidades);
        for (Rangos_grupo& g : p.rangos_armadura) g = {};
        atras_poner_cruces = true;
        Close();
        return;
    }
    --p.nivel;
    setCaption(titulo_nivel(p.nivel));
    if (p.nivel == 0) {
        Hide();
        // The ranks bought in stage 1 are dropped before the background step is reopened, so the
        // dialog starts from the state that step had left.
        recupera_historial();
        const bool atras_historial = abre_puntos_de_historial(false);
        pon_habilidades_fijas();
        Show();
        if (atras_historial) {
            recuperar_nivel_0();
        } else {
            // The background step may have changed what the points depend on, so they are computed
            // anew. This also takes `copia_historial` again, which the restore above emptied.
            calcula_puntos_desarrollo();
            ++p.nivel;
            setCaption(titulo_nivel(p.nivel));
            puntos_restantes = static_cast<std::int16_t>(p.puntos_desarrollo.redondeo_par());
            escribe_puntos();
        }
    } else {
        // Reached when going back from stage 2: the snapshot dates from the end of stage 1, so the
        // ranks and unspent points return as they were on leaving it.
        recuperar_nivel_1();
    }
    empieza_etapa();
}

// ---------------------------------------------------------------------------------------------
// The dialogs of the stage transitions
// ---------------------------------------------------------------------------------------------

bool TPoner_cruces::abre_puntos_de_historial(bool adelante) {
    TPuntos_de_historial& historial = programa_.Puntos_de_historial();
    historial.historial_adelante = adelante;
    // The dialog object is reused between openings, so a true left from the last time would be
    // read as a new "&Atras". The other two openers clear their flags for the same reason.
    historial.atras_historial = false;
    historial.ShowModal();
    return historial.atras_historial;
}

bool TPoner_cruces::abre_selec_peso_altura() {
    TSelec_peso_altura& peso_altura = programa_.Selec_peso_altura();
    peso_altura.atras_peso_altura = false;
    peso_altura.ShowModal();
    return peso_altura.atras_peso_altura;
}

bool TPoner_cruces::abre_selec_armadura_puesta() {
    TSelec_armadura_puesta& armadura = programa_.Selec_armadura_puesta();
    armadura.armadura_desde_nivel = true;
    armadura.atras_armadura_puesta = false;
    armadura.ShowModal();
    return armadura.atras_armadura_puesta;
}

} // namespace talix
