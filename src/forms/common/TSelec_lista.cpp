/*
 * Lets the player pick a spell list, either to learn its next part or to choose one spell from it.
 * Activation enables the list types the character's realm and profession allow; ticking them fills
 * the lower list, and clicking a list shows its spells and the level known. List and spell numbers
 * travel as the data of the lines, so the handlers do not depend on line order. Accepting in spell
 * mode takes the spell's text, while in list mode puede_aprender_parte decides. The opener sets
 * modo_lista_hechizo before showing the form and reads lista_elegida and hechizo_elegido
 * afterwards.
 */
#include "forms/common/TSelec_lista.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "core/aprendizaje.h"
#include "core/catalogo.h"
#include "core/tablas.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// Stands alone until a list is clicked; ListBox2Click then adds the number.
const std::string texto_nivel_conocido = "Nivel conocido de la lista seleccionada = ";
const std::string sin_nivel = "No tienes nivel suficiente para aprender otra parte.";
const std::string sin_partes = "No puedes aprender mas partes de esa lista.";
const std::string sin_partes_arcana = "No puedes aprender más partes de esa lista.";

// The lists a profession offers as its own, as a range; the archmage's are its chosen lists.
struct Rango {
    // Both ends belong to the range.
    int desde;
    int hasta;
};
Rango listas_de_profesion(int profesion) {
    switch (profesion) {
    case Mago:
        return {61, 71};
    case Ilusionista:
        return {72, 77};
    case Alquimista:
        return {78, 83};
    case Clerigo:
        return {84, 94};
    case Animista:
        return {95, 100};
    case Sanador:
        return {101, 106};
    case Mentalista:
        return {107, 117};
    case Curandero:
        return {118, 123};
    case Vidente:
        return {124, 129};
    case Brujo:
        return {130, 135};
    case Mistico:
        return {136, 141};
    case Astrologo:
        return {142, 147};
    case Monje:
        return {148, 152};
    case Guardabosques:
        return {153, 157};
    case Bardo:
        return {158, 162};
    case Paladin:
        return {163, 167};
    case Nightblade:
        return {181, 185};
    case Druida:
        return {175, 180};
    case Delver:
        return {186, 190};
    default:
        // A range that ends before it starts, so mostrar_listas runs no step and adds no line.
        return {1, 0};
    }
}

using Grupo = Grupo_aprendizaje;

// The known level an arcane list reaches with the part after the one known to k; a k the group
// does not step from stays.
int paso_arcano(Grupo g, int k) {
    if (g == Grupo::ninguno) return k;
    // From 20 on the steps are the same for each group that learns: 20, 25, 30, 50.
    if (k == 20 || k == 25) return k + 5;
    // 50 is the end and maps to itself; the caller reads it as no part left.
    if (k == 30 || k == 50) return 50;
    switch (g) {
    case Grupo::sin_hechizos:
        if (k == 0 || k == 1) return 2;
        if (k == 2 || k == 4 || k == 6 || k == 8) return k + 2;
        if (k == 10 || k == 12 || k == 14 || k == 16 || k == 18) return k + 1;
        return k;
    case Grupo::puro:
        // From nothing the pure casters go 5, 10, 15, 20 and then join the common steps.
        if (k == 0 || k == 1) return 5;
        if (k == 5 || k == 10 || k == 15) return k + 5;
        return k;
    case Grupo::archimago:
        if (k == 0 || k == 1) return 10;
        if (k == 10) return 20;
        return k;
    case Grupo::hibrido:
        if (k == 0 || k == 1) return 6;
        if (k == 6) return 12;
        if (k == 12) return 20;
        return k;
    case Grupo::semi:
        // The steps are of three levels up to 15 and of one level from there to 20: 12 gives 15,
        // and 15 gives 16.
        if (k == 0 || k == 1) return 3;
        if (k == 3 || k == 6 || k == 9 || k == 12) return k + 3;
        if (k >= 15 && k <= 19) return k + 1;
        return k;
    case Grupo::ninguno:
        break;
    }
    return k;
}

} // namespace

// The prefix is five characters wide for one-digit and two-digit levels alike: " 5 - " and "10 -
// ". BitBtn1Click cuts off exactly five, so a change of width here must be made there too.
std::string prefijo_hechizo(int hueco) {
    const int nivel = nivel_hueco(hueco);
    return (nivel < 10 ? " " : "") + texto_entero(nivel) + " - ";
}

TSelec_lista::TSelec_lista(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_lista");
    setCaption("SELECCIONA LISTA DE HECHIZOS");
    GroupBox1.design({.caption = "Selecciona tipo de lista: ", .at = {0, 0, 2, 1}});
    // The six realm list types, one a row, then the profession's lists and the arcane ones.
    struct Tipo {
        ui::CheckBox& caja;
        const char* titulo;
    } tipos[] = {
        {CheckBox1, titulos_tipo_lista[1]}, {CheckBox2, titulos_tipo_lista[2]},
        {CheckBox3, titulos_tipo_lista[3]}, {CheckBox4, titulos_tipo_lista[4]},
        {CheckBox5, titulos_tipo_lista[5]}, {CheckBox6, titulos_tipo_lista[6]},
        {CheckBox7, "Listas de profesión"}, {CheckBox8, "Listas arcanas"},
    };
    int fila = 0;
    for (const Tipo& t : tipos) {
        t.caja.design({.caption = t.titulo, .at = {fila++, 0}});
        // All eight boxes share one handler, which looks at every box and not at the one clicked.
        t.caja.OnClick = ui::handler(this, &TSelec_lista::CheckBox1Click);
    }
    GroupBox2.design({.caption = "Hechizos de la lista seleccionada: ", .at = {0, 1, 2, 1}});
    ListBox1.design({.fixedPitch = true, .widthChars = 60});
    GroupBox3.design({.caption = "Listas y nivel conocido: ", .at = {2, 0, 1, 2}});
    ListBox2.design({.widthChars = 46});
    ListBox2.OnClick = ui::handler(this, &TSelec_lista::ListBox2Click);
    Label1.design({.caption = texto_nivel_conocido, .at = {1, 0}});
    BitBtn1.design({.caption = "A&ceptar", .at = {3, 1}, .glyph = "ok", .isDefault = true});
    BitBtn1.OnClick = ui::handler(this, &TSelec_lista::BitBtn1Click);
    BitBtn2.design({.caption = "&Cancelar", .at = {3, 0}, .glyph = "cancel", .isCancel = true});
    BitBtn2.OnClick = ui::handler(this, &TSelec_lista::BitBtn2Click);

    OnActivate = ui::handler(this, &TSelec_lista::FormActivate);
}

void TSelec_lista::mostrar_listas(int desde, int hasta, ui::ListBox& caja) {
    // A line must stand for a list that exists: numbers outside the catalogue give no line.
    for (int n = desde; n <= hasta; ++n)
        if (n >= 1 && n <= numero_listas) caja.Items().Add(programa_.juego().nombre_lista(n), n);
}

void TSelec_lista::escribe_hechizos(int lista, ui::ListBox& caja) {
    caja.Items().Clear();
    TLista_hechizos hechizos;
    // The tests run in this order so that the last branch is left with 118..174 only.
    if (lista < 61)
        hechizos = hechizos_listas_1_60(lista);
    else if (lista < 118)
        hechizos = hechizos_listas_61_117(lista);
    else if (lista >= 175)
        hechizos = hechizos_listas_175_190(lista);
    else
        hechizos = hechizos_listas_118_174(lista);
    // A spell line carries its slot; a line of the description carries 0, so that it is never
    // taken for a spell.
    for (int h = 1; h <= huecos_lista; ++h) {
        const std::string& texto = hechizos[h];
        // The description has no levels, so its lines go in without the prefix.
        if (lista == lista_descripcion)
            caja.Items().Add(texto, 0);
        else
            caja.Items().Add(prefijo_hechizo(h) + texto, h);
    }
}

void TSelec_lista::tipo_listas() {
    const Personaje& pj = programa_.pj();
    // The unused entry 0 lets box i stand for list type i.
    ui::CheckBox* cajas[9] = {nullptr,    &CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4,
                              &CheckBox5, &CheckBox6, &CheckBox7, &CheckBox8};
    // The loop stops at 7: the arcane box is never disabled here, so arcane lists are open to
    // every character.
    for (int i = 1; i <= 7; ++i) cajas[i]->setEnabled(false);
    // This loop goes to 8, since no tick may survive from an earlier opening.
    for (int i = 1; i <= 8; ++i) cajas[i]->setChecked(false);

    const int p = pj.profesion;
    // A single realm's closed lists belong to the pure spell users and the hybrids; the druid
    // also gets the closed channeling lists.
    const bool cerradas = p > 3 && p < 16;
    // Each digit of the number is one realm, and realm r owns boxes 2r-1 and 2r. Realm 13
    // therefore enables 1, 2, 5 and 6. A character of several realms gets both boxes of each,
    // whatever cerradas says.
    switch (pj.reino) {
    case 1:
        CheckBox1.setEnabled(true);
        if (cerradas) CheckBox2.setEnabled(true);
        break;
    case 2:
        CheckBox3.setEnabled(true);
        if (cerradas || p == Druida) CheckBox4.setEnabled(true);
        break;
    case 3:
        CheckBox5.setEnabled(true);
        if (cerradas) CheckBox6.setEnabled(true);
        break;
    case 12:
        for (int i = 1; i <= 4; ++i) cajas[i]->setEnabled(true);
        break;
    case 13:
        for (int i : {1, 2, 5, 6}) cajas[i]->setEnabled(true);
        break;
    case 23:
        for (int i = 3; i <= 6; ++i) cajas[i]->setEnabled(true);
        break;
    case 123:
        for (int i = 1; i <= 6; ++i) cajas[i]->setEnabled(true);
        break;
    default:
        break;
    }
    // These professions have no lists of their own, so the seventh box stays disabled.
    const bool sin_listas_propias =
        p <= 3 || p == Sin_oficio || p == Burglar || p == Barbaro || p == Gran_monje_guerrero;
    if (!sin_listas_propias) CheckBox7.setEnabled(true);
}

void TSelec_lista::FormActivate(ui::Component*) {
    setCaption(modo_lista_hechizo ? "SELECCIONA LISTA DE HECHIZOS Y HECHIZO"
                                  : "SELECCIONA LISTA DE HECHIZOS");
    ListBox1.Items().Clear();
    ListBox2.Items().Clear();
    // In list mode the spells are shown but cannot be picked.
    GroupBox2.setEnabled(modo_lista_hechizo);
    // Both results are reset before the player can act, so nothing from an earlier opening is
    // handed back.
    lista_elegida = -1;
    hechizo_elegido = "";
    tipo_listas();
}

void TSelec_lista::CheckBox1Click(ui::Component*) {
    // Refilling the lists loses the selection, so the spells and the level shown for it have to go
    // as well.
    ListBox1.Items().Clear();
    ListBox2.Items().Clear();
    Label1.setCaption(texto_nivel_conocido);
    ui::CheckBox* reinos[7] = {nullptr,    &CheckBox1, &CheckBox2, &CheckBox3,
                               &CheckBox4, &CheckBox5, &CheckBox6};
    // The list is rebuilt from every ticked box, so several types can be shown together and
    // unticking one removes just its lines.
    for (int i = 1; i <= 6; ++i)
        if (reinos[i]->Checked()) mostrar_listas(primera_lista_tipo(i), ultima_lista_tipo(i), ListBox2);
    if (CheckBox8.Checked()) mostrar_listas(168, 174, ListBox2);
    if (CheckBox7.Checked()) {
        const Personaje& pj = programa_.pj();
        // The archmage's lists are single numbers, not a range, so each is shown as a range of
        // one; 0 is an empty place.
        if (pj.profesion == Archimago) {
            for (int l : pj.listas_archimago)
                if (l != 0) mostrar_listas(l, l, ListBox2);
        } else {
            const Rango r = listas_de_profesion(pj.profesion);
            mostrar_listas(r.desde, r.hasta, ListBox2);
        }
    }
}

void TSelec_lista::ListBox2Click(ui::Component*) {
    const int i = ListBox2.ItemIndex();
    if (i < 0) return;
    const int lista = ListBox2.Items().Data(i);
    escribe_hechizos(lista, ListBox1);
    Label1.setCaption(texto_nivel_conocido + texto_entero(programa_.pj().listas_conocidas[lista]));
}

void TSelec_lista::BitBtn1Click(ui::Component*) {
    ui::Application& app = programa_.app();
    const int i = ListBox2.ItemIndex();
    if (i < 0) {
        app.ShowMessage("Ha de seleccionar una lista.");
        return;
    }
    // Stored before the checks because puede_aprender_parte reads it. After a refusal it keeps
    // this value while the dialog is open, until another accept replaces it or a cancel sets -1.
    lista_elegida = static_cast<std::int16_t>(ListBox2.Items().Data(i));
    if (modo_lista_hechizo) {
        const int h = ListBox1.ItemIndex();
        // No spell line selected, or a line of prose, which has no level prefix to take off.
        if (h < 0 || ListBox1.Items().Data(h) == 0) {
            app.ShowMessage("Ha de seleccionar un hechizo.");
            return;
        }
        // Takes off the level prefix: "10 - " and a name leave the name alone.
        hechizo_elegido = sin_primeros(ListBox1.Items()[h], 5);
        // A line of an empty slot is its prefix alone.
        if (hechizo_elegido.empty()) {
            app.ShowMessage("Ha de seleccionar un hechizo.");
            return;
        }
        Close();
    } else if (puede_aprender_parte()) {
        Close();
    }
}

void TSelec_lista::BitBtn2Click(ui::Component*) {
    lista_elegida = -1;
    hechizo_elegido = "";
    Close();
}

// Decides whether the character may learn one more part of lista_elegida, and tells the player why
// not. K is the level known in the list, P the list being learnt in this phase, and N the
// character's level. Arcane lists are settled first; after that the profession's group and the
// class of the list choose the rule.
bool TSelec_lista::puede_aprender_parte() {
    const Personaje& pj = programa_.pj();
    ui::Application& app = programa_.app();
    const int L = lista_elegida;
    const int K = pj.listas_conocidas[L];
    const int P = pj.primera_lista;
    const int N = pj.nivel;
    const Grupo g = grupo_aprendizaje(pj.profesion);
    bool puede = true;
    // Shows the reason and notes the refusal without leaving the method, so the tests that follow
    // still run.
    auto niega = [&](const std::string& por_que) {
        app.ShowMessage(por_que);
        puede = false;
    };

    if (L >= 168 && L <= 174) {
        // R: the known level the list reaches with the part asked for, which needs that level.
        int R = K;
        // While the list is being learnt, R is one step past K. A pure caster with K at 20 gets R
        // 25 and is refused at level 24; with K at 30, R is 50 and no part is left.
        if (P == L) R = paso_arcano(g, K);
        if (R == 50)
            niega(sin_partes_arcana);
        else if (N < R)
            niega(sin_nivel);
        return puede;
    }

    // Class 3 sends a list to puede_aprender_parte_base. A list among the character's base or
    // archmage lists counts as class 3 whatever its own class.
    int C = clase_lista(L);
    for (int b : pj.listas_base)
        if (b == L) C = 3;
    for (int a : pj.listas_archimago)
        if (a == L) C = 3;

    // Open lists for the hybrids and open lists for the semi spell users.
    auto cinco_pasos = [&] {
        if (K == 5 || (K == 0 && P == L))
            if (N < 5) niega(sin_nivel);
        if (K == 10 || (K == 5 && P == L)) niega(sin_partes);
    };

    switch (g) {
    case Grupo::sin_hechizos:
        // There is a single part here: it is used up once known to 5 or already being learnt.
        if (K == 5 || P == L) niega(sin_partes);
        break;
    case Grupo::puro:
    case Grupo::archimago:
        if (C == 3) return puede_aprender_parte_base();
        // The second part needs level 10, whether the first is known already or still being
        // learnt. With K at 10 and the list being learnt, that second part is taken and nothing
        // remains.
        if (K == 10 || P == L) {
            if (N < 10) niega(sin_nivel);
            if (P == L && K == 10) niega(sin_partes);
        } else if (K == 20) {
            niega(sin_partes);
        }
        break;
    case Grupo::hibrido:
        if (C == 3) return puede_aprender_parte_base();
        if (C == 1) {
            // One part, up to 10, is all this class gives a hybrid.
            if (K == 10 || (K == 0 && P == L)) niega(sin_partes);
        } else {
            cinco_pasos();
        }
        break;
    case Grupo::semi:
        if (C == 3) return puede_aprender_parte_base();
        if (C == 1) cinco_pasos();
        break;
    case Grupo::ninguno:
        break;
    }
    return puede;
}

// The same question for class 3 lists, which go on to 50. With K at 0 and the list not being
// learnt no test applies, so the first part is allowed at any level.
bool TSelec_lista::puede_aprender_parte_base() {
    const Personaje& pj = programa_.pj();
    ui::Application& app = programa_.app();
    const int L = lista_elegida;
    const int K = pj.listas_conocidas[L];
    const bool aprendiendo = pj.primera_lista == L;
    const int N = pj.nivel;
    bool puede = true;
    auto niega = [&](const std::string& por_que) {
        app.ShowMessage(por_que);
        puede = false;
    };

    // Each part needs a level. The part asked for is the one after K, or, while the list is
    // being learnt in this phase, the one after the part being learnt.
    if (K == 10 || (K == 0 && aprendiendo))
        if (N < 10) niega(sin_nivel);
    // K at 20 needs level 25 for the next part. If that part is already being learnt, the test for
    // 30 applies as well and is the one that decides.
    if (K == 20 || (K == 10 && aprendiendo))
        if (N < 25) niega(sin_nivel);
    if (K == 25 || (K == 20 && aprendiendo))
        if (N < 30) niega(sin_nivel);
    // The step to 50 needs level 50. When K is 30 and the list is being learnt, that last part is
    // already taken, so the player is told there is none left.
    if (K == 30 || (K == 25 && aprendiendo)) {
        if (N < 50) niega(sin_nivel);
        if (aprendiendo && K == 30) niega(sin_partes);
    }
    if (K == 50 || (K == 30 && aprendiendo)) niega(sin_partes);
    return puede;
}

} // namespace talix
