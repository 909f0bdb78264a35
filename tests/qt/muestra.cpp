/*
 * Builds one sample character in a running program and puts each listed form on the screen with
 * believable content for tests to measure. The constructor sets up the program and the backend,
 * then fills the character and keeps a copy in creado. vistas() only describes the views; its
 * steps run later, when muestra() is given one of them. muestra() starts from that copy, shows the
 * form, applies activation and the view's own steps in that order, and returns the window;
 * oculta() takes it down again. Dialogs that come up on the way are noted in cajas and dismissed.
 */
#include "muestra.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QTimer>
#include <QWidget>

#include "core/catalogo.h"
#include "core/lista_habilidades.h"
#include "core/reglas_crc.h"
#include "core/tablas.h"
#include "core/texto.h"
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
#include "qt/form_window.h"

using namespace talix;

namespace muestra {

namespace {

// The item with the longest text, or -1 for an empty list.
int mas_larga(const ui::ListBox& l) {
    // The comparison is strict, so among texts of equal width the first one wins: widths 4, 9, 9
    // give index 1. The k < 0 test takes item 0 before there is anything to compare with.
    int k = -1;
    for (int i = 0; i < l.Items().Count(); ++i)
        if (k < 0 || ancho(l.Items()[i]) > ancho(l.Items()[k])) k = i;
    return k;
}

// What a person types into an empty mask edit: a digit in every position, a sign in a first
// position that takes one.
std::string tecleo(const ui::MaskEdit& e) {
    // Positions '#', '0', '0' give "-55". A '#' after the first position gets a 5 like the others,
    // since a sign is only typed at the front, and a 'c' gets an X wherever it stands.
    std::string t;
    for (std::size_t i = 0; i < e.mask().positions.size(); ++i) {
        const char32_t k = e.mask().positions[i];
        t += k == U'#' && i == 0 ? '-' : k == U'c' ? 'X' : '5';
    }
    return t;
}

// The position of the first node of kind `clase`, or -1.
int posicion(const Personaje& p, int clase) {
    // Several nodes can share an id, and only the first is reachable this way; a later one, such
    // as a spell list just added, has to be reached by its place in the list.
    for (std::size_t i = 0; i < p.lista_habilidades.size(); ++i)
        if (p.lista_habilidades[i].id == clase) return static_cast<int>(i);
    return -1;
}

} // namespace

Programa_qt::Programa_qt() {
    programa.usa_azar(azar);
    // Has to be set before crea_personaje() runs, which looks for the cost table in these folders.
    programa.carpetas_costes = {TALIX_SOURCE_DIR "/data"};
    backend.printToPdf(carpeta.filePath(QStringLiteral("hoja.pdf")));
    // A box that comes up is noted and closed, so that nothing waits for a person.
    backend.setBoxHook([this](QDialog& d) {
        cajas.push_back(d.windowTitle().toStdString());
        // The zero timer lets the hook return first and rejects the dialog on a later pass of the
        // event loop. With d as its context object, Qt drops the call if the dialog is destroyed
        // before then, so the captured reference is not used too late.
        QTimer::singleShot(0, &d, [&d] { d.reject(); });
    });
    crea_personaje();
}

Programa_qt::~Programa_qt() {
    // The hook captures this and writes to cajas, so it is taken off before the members start to
    // be destroyed.
    backend.setBoxHook(nullptr);
}

void Programa_qt::crea_personaje() {
    Juego& j = programa.juego();
    j.tabla_costes.carga_costes(busca_costes(programa.carpetas_costes));
    // Needed before nombre_lista(23) is used further down to compose the name of the spell list
    // node.
    crea_nombres_listas(j);
    Personaje& p = j.pj;
    p.raza = Elfo_bosques;
    p.profesion = Mago;
    p.reino = Esencia;
    p.nivel = 1;
    p.sexo = 0;
    p.altura = 185;
    p.peso = 72;
    p.apariencia = 87;
    p.nombre_personaje = "Aldebarán de las Colinas Altas";
    p.jugador = "Jugadora de la mesa del fondo";
    p.mano = 0;
    p.tipo_armadura = 7;
    // Entry 0 is a filler: characteristics are numbered from 1 to 10, and the loop below starts at
    // 1.
    const int temporales[11] = {0, 95, 92, 90, 91, 101, 88, 96, 97, 98, 99};
    for (int i = 1; i <= 10; ++i) {
        Caracteristicas& c = p.caracteristicas;
        c.temporal[i] = static_cast<std::int16_t>(temporales[i]);
        // Three points above the temporary value, capped at 101: 95 gives 98, while 99 would give
        // 102 and stays at 101. The potential therefore never falls below the temporary value.
        c.potencial[i] = static_cast<std::int16_t>(std::min(101, temporales[i] + 3));
        c.bonif_normal[i] = static_cast<std::int16_t>(bonificacion_crc(c.temporal[i], j.opciones));
        c.bonif_raza[i] = tabla_razas[p.raza].bonif_crc(i);
        c.bonif_especial[i] = static_cast<std::int16_t>(i == Agilidad ? -15 : 0);
        // Adds the three parts stored just above, so it has to come last in the loop; the -15
        // given to Agilidad reaches its total through here.
        c.bonif_total[i] =
            static_cast<std::int16_t>(c.bonif_normal[i] + c.bonif_raza[i] + c.bonif_especial[i]);
    }
    p.idiomas[1] = "Lengua común de los valles";
    p.idiomas[2] = "Élfico de los bosques";
    p.idiomas[3] = "Enano de las montañas";
    p.notas_historial[1] = "Objeto especial: anillo de la memoria que guarda un hechizo por día.";
    p.notas_historial[2] = "Estatus: hijo segundo de una casa noble venida a menos.";
    // Each category gets a different pair, from {1, 5} for the first to {6, 10} for the sixth.
    for (int k = 1; k <= 6; ++k)
        p.coste_armas[k] = {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k + 4)};
    p.puntos_desarrollo = Puntos(118);
    p.pp_nivel = Puntos(3);
    // listas_base is indexed by slot and holds list numbers, whereas listas_conocidas is indexed
    // by the list number itself. Lists 1 and 11 thus appear as values here and as indices below.
    p.listas_base[1] = 1;
    p.listas_base[2] = 11;
    p.listas_conocidas[1] = 10;
    p.listas_conocidas[11] = 5;
    p.listas_conocidas[23] = 20;
    anade_arma(p, "Espada ancha", 1, 0);
    anade_arma(p, "Maza de armas", 2, 0);
    anade_arma(p, "Arco compuesto", 4, 0);

    // The first list of skill development, as a new character gets it.
    TPoner_cruces& cruces = programa.Poner_cruces();
    // Both mode flags are cleared before the handler is called, so that it runs as for a new
    // character and not for a change or a level gain. The form need not be shown for this.
    cruces.modo_modificar = false;
    cruces.modo_subir_nivel = false;
    cruces.FormActivate(nullptr);
    // Set again after the handler, so the sample stays at level 1 whatever the activation did to
    // it.
    p.nivel = 1;
    // Sets the ranks before and after on a skill already in the list; a skill that is not there is
    // skipped silently. For example, rangos(17, 10, 12) stores 10 and 12. The item bonus is
    // overwritten too, with 0 when the argument is left out.
    auto rangos = [&](int clase, int antes, int ahora, int objeto = 0) {
        const int i = posicion(p, clase);
        if (i < 0) return;
        THabilidad& h = p.lista_habilidades[static_cast<std::size_t>(i)];
        h.rangos = static_cast<std::uint8_t>(antes);
        h.rangos_nuevos = static_cast<std::uint8_t>(ahora);
        h.bonif_objeto = static_cast<std::int16_t>(objeto);
    };
    rangos(habilidad_arma(1), 3, 5, 10);
    rangos(17, 10, 12);
    rangos(hab_desarrollo_corporal, 2, 3);
    p.puntos_vida_desarrollo = 17;
    // The new node must be the last of the list, because its ranks are set through back() below.
    // Adding another skill before those lines would give the ranks to the wrong node. Its 20 new
    // ranks agree with listas_conocidas[23].
    anade_habilidad(j, hab_lista_hechizos, 0, "LH: " + j.nombre_lista(23));
    p.primera_lista = 23;
    p.lista_habilidades.back().rangos = 19;
    p.lista_habilidades.back().rangos_nuevos = 20;
    anade_habilidad(j, 104, 0, "Artesano: Joyero de la corte");
    // Row 0 holds null pointers and only keeps the numbering from 1; the loop must not reach it,
    // as a null pointer is no valid text.
    const char* fijas[9][2] = {{},
                               {"Hechizos de base", "XX"},
                               {"Bonificación defensiva", "Ra"},
                               {"TR. Esencia", "Em"},
                               {"TR. Canalización", "In"},
                               {"TR. Mentalismo", "Pr"},
                               {"TR. Venenos", "Co"},
                               {"TR. Enfermedades", "Co"},
                               {"TR. Miedo", "Pr"}};
    for (int i = 1; i <= 8; ++i) {
        p.habilidades_fijas[i].nombre = fijas[i][0];
        p.habilidades_fijas[i].caracteristica = fijas[i][1];
        // Gives bonuses from -5 in the first row to -40 in the eighth, so every row has a
        // different negative number.
        p.habilidades_fijas[i].bonif_caracteristica = static_cast<std::int16_t>(-5 * i);
        p.habilidades_fijas[i].bonif_objeto = static_cast<std::int16_t>(i == 2 ? -15 : 0);
        p.habilidades_fijas[i].bonif_especial1 = static_cast<std::int16_t>(i >= 3 ? 10 : 0);
    }
    j.personaje_creado = true;
    // The snapshot the worn-armour step reads.
    cruces.copia_nivel_1.lista_habilidades = p.lista_habilidades;
    // Taken last, so that it includes the generated skills and their ranks. It covers the
    // character only: the cost table, the list names and the state of the forms are outside it.
    creado = p;
}

QWidget* Programa_qt::muestra(const Vista& v) {
    ui::Form& f = *v.forma;
    // Undoes what an earlier view did to the character, such as the weapons bought in
    // TSelec_armas. The forms are not reset: captions, visibility and mode flags stay as the last
    // view left them, so a view has to set those it depends on.
    programa.pj() = creado;
    f.Show();
    // Views that must set a mode before activation pass activa as false and call FormActivate
    // themselves in prepara.
    if (v.activa && f.OnActivate) app.deliver([&] { f.OnActivate(&f); });
    // Runs after the activation, so that selections and texts are applied to lists and fields the
    // handler has already prepared.
    if (v.prepara) app.deliver(v.prepara);
    // Every mask edit left empty holds what a person would type.
    for (ui::Control* c : f.controls())
        if (auto* e = dynamic_cast<ui::MaskEdit*>(c); e != nullptr && e->Text().empty() &&
                                                      e->effectiveEnabled() && e->effectiveVisible() &&
                                                      !e->mask().empty())
            app.deliver([&] { e->setText(tecleo(*e)); });
    QApplication::processEvents();
    QWidget* w = backend.window(f);
    if (w != nullptr) {
        // Applies any pending layout now, and the second round of events delivers the resulting
        // resizes. Without this, a caller could measure positions from before the texts were
        // changed.
        w->layout()->activate();
        QApplication::processEvents();
    }
    return w;
}

void Programa_qt::oculta(const Vista& v) {
    v.forma->Hide();
    // Lets the window system handle the hiding before the next view is shown.
    QApplication::processEvents();
}

// The views hold plain pointers to forms, and their steps refer to the program and its character,
// so none may be used after this Programa_qt is gone. The local references g and p name objects
// that outlive the call, which is why capturing them by reference works.
std::vector<Vista> Programa_qt::vistas() {
    Programa& g = programa;
    Juego& j = g.juego();
    Personaje& p = j.pj;
    std::vector<Vista> v;
    auto anade = [&](std::string nombre, ui::Form& f, bool activa, std::function<void()> prepara = {}) {
        v.push_back({std::move(nombre), &f, activa, std::move(prepara)});
    };

    anade("TForm37", g.Form37(), false, [&g] { g.Form37().refresca_listado(); });
    anade("TIntroduce_crc", g.Introduce_crc(), true, [&g] {
        // Fills the ten fields with 90 to 99, one number each.
        int k = 90;
        for (ui::MaskEdit* e :
             {&g.Introduce_crc().MaskEdit1, &g.Introduce_crc().MaskEdit2, &g.Introduce_crc().MaskEdit3,
              &g.Introduce_crc().MaskEdit4, &g.Introduce_crc().MaskEdit5, &g.Introduce_crc().MaskEdit6,
              &g.Introduce_crc().MaskEdit7, &g.Introduce_crc().MaskEdit8, &g.Introduce_crc().MaskEdit9,
              &g.Introduce_crc().MaskEdit10})
            e->setText(texto_entero(k++));
    });
    anade("TSelec_raza_prof_reino", g.Selec_raza_prof_reino(), true, [&g, &p] {
        TSelec_raza_prof_reino& d = g.Selec_raza_prof_reino();
        // The numbers go in first and FormActivate is called again, because the activation
        // delivered by muestra() ran before they were there.
        for (int i = 1; i <= 10; ++i) g.Introduce_crc().crc_introducidas[i] = p.caracteristicas.temporal[i];
        d.FormActivate(nullptr);
        d.BitBtn3Click(nullptr);
    });
    anade("TTira_poten", g.Tira_poten(), true, [&g] {
        TTira_poten& d = g.Tira_poten();
        // Runs from 91 to 100, so the last field holds three digits.
        int k = 91;
        for (ui::MaskEdit* e : {&d.MaskEdit1, &d.MaskEdit2, &d.MaskEdit3, &d.MaskEdit4, &d.MaskEdit5,
                                &d.MaskEdit6, &d.MaskEdit7, &d.MaskEdit8, &d.MaskEdit9, &d.MaskEdit10})
            e->setText(texto_entero(k++));
    });
    anade("TAsigna_coste_armas", g.Asigna_coste_armas(), true,
          [&g] { g.Asigna_coste_armas().BitBtn1Click(nullptr); });
    // Skill development: the longest caption of its stages, then the modification mode the main
    // window sets.
    anade("TPoner_cruces", g.Poner_cruces(), false, [&g] {
        TPoner_cruces& d = g.Poner_cruces();
        d.setCaption(std::string(TPoner_cruces::titulo_adolescencia));
        d.pinta_habilidades();
        d.ListBox1.setItemIndex(0);
        // Set together with the label, which is written directly here; the minus sign makes the
        // text one character longer than 118 alone.
        d.puntos_restantes = -118;
        d.Label12.setCaption("Puntos de desarrollo: -118");
    });
    anade("TPoner_cruces_modificacion", g.Poner_cruces(), false, [&g] {
        TPoner_cruces& d = g.Poner_cruces();
        d.setCaption(std::string(TPoner_cruces::titulo_modificacion));
        // This is the same form object as in the view before, so buttons and captions are set
        // explicitly for this mode.
        d.Button4.setVisible(false);
        d.Button3.setVisible(false);
        d.BitBtn1.setVisible(true);
        d.BitBtn2.setCaption("&Cancelar");
        d.BitBtn3.setCaption("&Aceptar");
        d.pinta_habilidades();
    });
    anade("TSelec_armadura", g.Selec_armadura(), true);
    anade("TSelec_armas", g.Selec_armas(), true, [&g] {
        TSelec_armas& d = g.Selec_armas();
        for (int arma : {8, 10}) {
            g.app().userSelect(d.ListBox1, arma);
            g.app().userClick(d.BitBtn3);
        }
        // The group is chosen before the item, so index 0 is taken from the list as it stands for
        // that group.
        g.app().userSelect(d.RadioGroup1, 3);
        g.app().userSelect(d.ListBox1, 0);
        g.app().userClick(d.BitBtn3);
    });
    anade("TSelec_mano", g.Selec_mano(), true);
    anade("TTirada_pv", g.Tirada_pv(), true);
    // The list picker in list mode (its spells shown for reading) and in list-and-spell mode.
    for (bool hechizo : {false, true})
        anade(hechizo ? "TSelec_lista_hechizo" : "TSelec_lista", g.Selec_lista(), false, [&g, hechizo] {
            TSelec_lista& d = g.Selec_lista();
            d.modo_lista_hechizo = hechizo;
            d.FormActivate(nullptr);
            g.app().userToggle(d.CheckBox1);
            g.app().userSelect(d.ListBox2, 2);
        });
    anade("TSelec_crc_ppals", g.Selec_crc_ppals(), true);
    anade("TSelec_montar", g.Selec_montar(), false, [&g] {
        TSelec_montar& d = g.Selec_montar();
        d.habilidad_especialidad = 199;
        d.FormActivate(nullptr);
        g.app().userSelect(d.ListBox1, 1);
    });
    anade("TSelec_idioma", g.Selec_idioma(), true,
          [&g] { g.app().userSelect(g.Selec_idioma().ListBox1, mas_larga(g.Selec_idioma().ListBox1)); });
    anade("TIntroduce_habilidad", g.Introduce_habilidad(), true, [&g] {
        TIntroduce_habilidad& d = g.Introduce_habilidad();
        g.app().userSelect(d.RadioGroup1, 9);
        // Measured after the group is selected, so the index belongs to the list then on show.
        g.app().userSelect(d.ListBox1, mas_larga(d.ListBox1));
    });
    anade("TTirada_lista", g.Tirada_lista(), true);
    anade("TSelec_listas_base", g.Selec_listas_base(), true, [&g] {
        TSelec_listas_base& d = g.Selec_listas_base();
        g.app().userToggle(d.CheckBox1);
        g.app().userSelect(d.ListBox2, 2);
        g.app().userClick(d.BitBtn3);
    });
    anade("TPuntos_de_historial", g.Puntos_de_historial(), false, [&g] {
        TPuntos_de_historial& d = g.Puntos_de_historial();
        // Has to precede FormActivate, while the lines and the points below follow it so that the
        // activation cannot replace them.
        d.historial_adelante = true;
        d.FormActivate(nullptr);
        d.ListBox1.Items().Add("+1 a Constitución, Autodisciplina y Intuición");
        d.ListBox1.Items().Add("Idioma Élfico de los bosques");
        d.puntos_historial = 12;
        d.Label1.setCaption("Quedan 12 puntos de historial");
    });
    anade("Tselec_habilidad_secundaria_hoja", g.selec_habilidad_secundaria_hoja(), false, [&g] {
        Tselec_habilidad_secundaria_hoja& d = g.selec_habilidad_secundaria_hoja();
        d.modo_habilidad_hoja = 1;
        d.FormActivate(nullptr);
    });
    anade("TSelec_idioma_nivel10", g.Selec_idioma_nivel10(), true, [&g] {
        TSelec_idioma_nivel10& d = g.Selec_idioma_nivel10();
        // Both indices are worked out before the first click, so the longest item is the one of
        // the list as activated, whatever the first click changes in it.
        for (int i : {mas_larga(d.ListBox1), 0}) {
            g.app().userSelect(d.ListBox1, i);
            g.app().userClick(d.BitBtn1);
        }
    });
    anade("TSelec_idioma_historial", g.Selec_idioma_historial(), true, [&g] {
        TSelec_idioma_historial& d = g.Selec_idioma_historial();
        g.app().userSelect(d.ListBox1, mas_larga(d.ListBox1));
    });
    anade("TSelec_crc_aumentar", g.Selec_crc_aumentar(), false, [&g] {
        TSelec_crc_aumentar& d = g.Selec_crc_aumentar();
        d.aumento_crc = 2;
        d.FormActivate(nullptr);
    });
    anade("TSelec_rango_5", g.Selec_rango_5(), true,
          [&g] { g.app().userSelect(g.Selec_rango_5().ListBox1, mas_larga(g.Selec_rango_5().ListBox1)); });
    anade("TSelec_objeto_encantado", g.Selec_objeto_encantado(), true);
    anade("TSelec_riqueza", g.Selec_riqueza(), true);
    anade("TSelec_estatus", g.Selec_estatus(), true);
    anade("TSelec_idioma_poliglota", g.Selec_idioma_poliglota(), true, [&g] {
        TSelec_idioma_poliglota& d = g.Selec_idioma_poliglota();
        g.app().userSelect(d.ListBox1, mas_larga(d.ListBox1));
        g.app().userClick(d.BitBtn1);
    });
    anade("TSelec_maldicion", g.Selec_maldicion(), true);
    anade("TSelec_habilidad_especial", g.Selec_habilidad_especial(), true);
    anade("TTirada_reino", g.Tirada_reino(), true);
    anade("TSelec_peso_altura", g.Selec_peso_altura(), true, [&g] {
        g.Selec_peso_altura().Edit1.setText("Jugadora de la mesa del fondo");
        g.Selec_peso_altura().Edit2.setText("Aldebarán de las Colinas Altas");
    });
    anade("TImprimir", g.Imprimir(), false, [&g] { g.Imprimir().FormActivate(nullptr); });
    anade("TSelec_armadura_puesta", g.Selec_armadura_puesta(), true, [&g] {
        TSelec_armadura_puesta& d = g.Selec_armadura_puesta();
        // Picks the last item; with an empty list this would be -1.
        g.app().userSelect(d.ListBox1, d.ListBox1.Items().Count() - 1);
    });
    anade("TTirada_aumento_crc", g.Tirada_aumento_crc(), true);
    anade("TOpciones", g.Opciones(), true);
    anade("TModifica_crc", g.Modifica_crc(), true);
    anade("TModifica_hab_fija", g.Modifica_hab_fija(), true);
    // The skill with the longest name.
    anade("TModifica_habilidad", g.Modifica_habilidad(), true, [&g, &p] {
        // front() needs a skill list with at least one node, which the sample character provides.
        // The pointer refers into the live character, restored just before, so inicio() receives
        // the node itself; on equal widths the earlier skill is kept.
        THabilidad* larga = &p.lista_habilidades.front();
        for (THabilidad& h : p.lista_habilidades)
            if (ancho(h.nombre.str()) > ancho(larga->nombre.str())) larga = &h;
        g.Modifica_habilidad().inicio(*larga);
    });
    // The two sheet forms are never shown by the program; here they show the lines they compose.
    anade("TImprimir_hoja_magia", g.Imprimir_hoja_magia(), false,
          [&g] { g.Imprimir_hoja_magia().FormActivate(nullptr); });
    anade("TSelec_listas_archimago", g.Selec_listas_archimago(), true, [&g] {
        TSelec_listas_archimago& d = g.Selec_listas_archimago();
        g.app().userToggle(d.CheckBox1);
        g.app().userSelect(d.ListBox2, 0);
        g.app().userClick(d.BitBtn3);
    });
    anade("TSelec_habilidad_magia", g.Selec_habilidad_magia(), true);
    anade("TSelec_habilidad_armas", g.Selec_habilidad_armas(), true);
    anade("TSelec_crc_25", g.Selec_crc_25(), true);
    (void)j;
    return v;
}

} // namespace muestra
