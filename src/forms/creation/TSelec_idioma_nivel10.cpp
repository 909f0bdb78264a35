/*
 * Moves languages from a fixed list, or typed by the player, into a chosen list while a counter
 * tracks how many the race still allows. FormActivate empties the chosen list and the character's
 * slots and sets the counter; adding and removing then change list and counter together, so their
 * sum stays at the race's allowance. The character receives the languages when BitBtn3Click
 * accepts them. That handler also runs the weapon-cost step and shows this dialog again if the
 * player came back from it.
 */
#include "forms/creation/TSelec_idioma_nivel10.h"

#include <vector>

#include "core/tablas.h"
#include "core/texto.h"
#include "forms/common/pregunta_texto.h"
#include "forms/creation/TAsigna_coste_armas.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// The last entry asks for a typed name.
constexpr int posicion_otro = 21;

} // namespace

TSelec_idioma_nivel10::TSelec_idioma_nivel10(Programa& programa)
    : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_idioma_nivel10");
    setCaption("SELECCIONA IDIOMAS CONOCIDOS");
    GroupBox1.design({.caption = "Selecciona idioma: "});
    // The order of the items matters: posicion_otro is an index from 0 into this list, so an entry
    // inserted before it would shift the one that asks for a typed name.
    ListBox1.design({.items = {idiomas_seleccion().begin(), idiomas_seleccion().end()}});
    ListBox1.OnDblClick = ui::handler(this, &TSelec_idioma_nivel10::BitBtn1Click);
    BitBtn1.design({.caption = "Se&leccionar", .at = {1, 0}, .isDefault = true});
    BitBtn1.OnClick = ui::handler(this, &TSelec_idioma_nivel10::BitBtn1Click);
    GroupBox2.design({.caption = "Idiomas seleccionados: ", .at = {0, 1}});
    ListBox2.OnDblClick = ui::handler(this, &TSelec_idioma_nivel10::BitBtn4Click);
    BitBtn4.design({.caption = "&Eliminar", .at = {1, 0}});
    BitBtn4.OnClick = ui::handler(this, &TSelec_idioma_nivel10::BitBtn4Click);
    Label1.design({.at = {1, 0, 1, 2}, .bold = true});
    BitBtn2.design({.caption = "&Atras", .at = {2, 0}, .glyph = "back"});
    BitBtn2.OnClick = ui::handler(this, &TSelec_idioma_nivel10::BitBtn2Click);
    BitBtn3.design({.caption = "&Siguiente", .at = {2, 1}, .glyph = "next"});
    BitBtn3.OnClick = ui::handler(this, &TSelec_idioma_nivel10::BitBtn3Click);

    OnActivate = ui::handler(this, &TSelec_idioma_nivel10::FormActivate);
}

std::string TSelec_idioma_nivel10::texto_contador(int por_elegir) {
    if (por_elegir == 1) return "Falta por seleccionar 1 idioma";
    return "Faltan por seleccionar " + texto_entero(por_elegir) + " idiomas";
}

void TSelec_idioma_nivel10::muestra_contador() {
    Label1.setCaption(texto_contador(idiomas_por_elegir));
}

int TSelec_idioma_nivel10::num_idiomas() const {
    return tabla_razas[programa_.pj().raza].num_idiomas;
}

void TSelec_idioma_nivel10::FormActivate(ui::Component*) {
    ListBox2.Items().Clear();
    // Names stored by an earlier pass through this step are blanked, so leaving with BitBtn2Click
    // keeps no old choice.
    for (auto& idioma : programa_.pj().idiomas) idioma = "";
    idiomas_por_elegir = static_cast<std::int16_t>(num_idiomas());
    muestra_contador();
}

void TSelec_idioma_nivel10::BitBtn1Click(ui::Component*) {
    if (idiomas_por_elegir == 0) {
        programa_.app().ShowMessage("No puedes aprender mas idiomas.");
        return;
    }
    const int i = ListBox1.ItemIndex();
    if (i < 0) return;
    std::string nombre;
    if (i == posicion_otro) {
        // A cancel leaves the name empty.
        nombre = pregunta_texto(programa_.app(), "Introduce idioma", "idioma");
    } else {
        nombre = ListBox1.Items()[i];
    }
    // Nothing has been counted yet, so a cancelled question simply ends here. The duplicate test
    // below covers typed names too, since both sources meet in nombre.
    if (nombre.empty()) return;
    if (ListBox2.Items().IndexOf(nombre) >= 0) {
        programa_.app().ShowMessage("Ese idioma ya ha sido seleccionado.");
        return;
    }
    ListBox2.Items().Add(nombre);
    --idiomas_por_elegir;
    muestra_contador();
}

void TSelec_idioma_nivel10::BitBtn4Click(ui::Component*) {
    const int i = ListBox2.ItemIndex();
    if (i < 0) return;
    ListBox2.Items().Delete(i);
    ++idiomas_por_elegir;
    muestra_contador();
}

void TSelec_idioma_nivel10::BitBtn2Click(ui::Component*) {
    atras_idioma_nivel10 = true;
    Close();
}

void TSelec_idioma_nivel10::BitBtn3Click(ui::Component*) {
    // The question is asked just when choices remain; a refusal returns before anything is stored,
    // and the player can go on choosing.
    if (idiomas_por_elegir != 0 && !programa_.app().Confirm("Puede aprender mas idiomas, ¿quiere perderlos?"))
        return;
    Personaje& pj = programa_.pj();
    const int n = ListBox2.Items().Count();
    for (int k = 1; k <= 11; ++k) pj.idiomas[k] = k <= n ? ListBox2.Items()[k - 1] : std::string();

    TAsigna_coste_armas& siguiente = programa_.Asigna_coste_armas();
    Hide();
    // Cleared before the modal run, because the flag is read right after it; a true left from an
    // earlier pass would bring this dialog back by mistake.
    siguiente.atras_coste_armas = false;
    siguiente.ShowModal();
    if (siguiente.atras_coste_armas) Show();
}

} // namespace talix
