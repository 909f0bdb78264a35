#pragma once
// The specialisation picker: the animal of "Montar", the craft of "Artesano", the race of
// "Historia racial" and the like. The opener names the skill kind; the dialog takes its captions
// and choices from that kind's entry and hands back the chosen specialisation.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/texto.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

// What the dialog asks for one group of skill kinds.
struct Especialidad {
    std::vector<int> habilidades;
    std::string_view titulo;                // the dialog's caption
    std::string_view etiqueta;              // Label1, naming what is chosen
    std::vector<std::string_view> opciones; // "Otro" or "Otra" last: one of the player's own
    std::string_view titulo_pregunta;
    std::string_view pregunta;
    std::string_view sin_eleccion; // the refusal of "&Aceptar" without a choice
};

// Every entry, and the entry of skill kind `clase` (nullptr when it has none).
const std::vector<Especialidad>& especialidades();
const Especialidad* especialidad_de(int clase);

class TSelec_montar : public ui::Form {
public:
    explicit TSelec_montar(Programa& programa);

    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::ListBox ListBox1{GroupBox1, "ListBox1"};
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over variables: in, the skill kind whose specialisation is asked; out, a blank and the
    // chosen specialisation, '' when cancelled.
    std::int16_t habilidad_especialidad = 0;
    Cadena<255> especialidad_elegida;

    void FormActivate(ui::Component* Sender);
    void ListBox1Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);

private:
    Programa& programa_;
    // The entry of the kind asked in this opening.
    const Especialidad* entrada_ = nullptr;
};

} // namespace talix
