#pragma once
// Five ranks in a secondary skill, a background option: the player picks the kind (or lets chance
// pick it), names the specialisation or the spell where the kind needs one, and the dialog raises
// the skill of that name to five ranks, putting it on the sheet when it is missing.
#include <cstdint>
#include <string>

#include "core/texto.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TSelec_rango_5 : public ui::Form {
public:
    explicit TSelec_rango_5(Programa& programa);

    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::ListBox ListBox1{GroupBox1, "ListBox1"};
    ui::BitBtn BitBtn1{GroupBox1, "BitBtn1"};
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label3{*this, "Label3"};
    ui::Label Label4{*this, "Label4"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over variables (out): the kind 52..237 of the skill that got its five ranks, 0 for none;
    // and the name of that skill's node.
    std::int16_t habilidad_rango_5 = 0;
    Cadena<255> nombre_rango_5;

    void FormActivate(ui::Component* Sender);
    void ListBox1Click(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);

    // Each gives the five ranks to one skill name and returns false, with nothing changed, when
    // the player cancelled the question it asks. A specialised kind: prefijo + the specialisation.
    bool procesa_mas_comun(const std::string& prefijo, int clase);
    // Any other kind: the kind's own name (Label2).
    void inserta_habilidad(int clase);
    // "Dominio hechizos": "DH: " + the spell.
    bool inserta_dominio_hechizo();

private:
    // Every node named `nombre` holds at least five ranks (more stay); with none, a new node of
    // kind `clase` with that name goes just before the last node of the list and gets five.
    void da_cinco_rangos(const std::string& nombre, int clase);
    // The pickers this dialog opens; each hands back '' when cancelled.
    std::string abre_selec_montar(int clase);
    std::string abre_selec_lista_hechizo();

    Programa& programa_;
};

} // namespace talix
