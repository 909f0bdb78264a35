#pragma once
// The special wealth roll: a background option of its own, and the wealth of a rich family rolled
// from the status roll. The opener may give a bonus, which the label beside the roll shows; the
// text of the roll is handed back.
#include <cstdint>
#include <string>

#include "core/texto.h"
#include "forms/background/tiradas_habilidad.h"

namespace talix {

class Programa;

// The wealth text of a roll 1..100; '' for any other roll.
std::string texto_riqueza(int tirada);

class TSelec_riqueza : public Forma_tirada_habilidad {
public:
    explicit TSelec_riqueza(Programa& programa);

    // Next to the roll: "+" and the bonus, shown only when there is one.
    ui::Label Label2{GroupBox1, "Label2"};

    // Hand-over variables. In: the bonus added to the roll (0, 25 for the second wealth option, 20
    // for a rich family). Out: the wealth text; '' = nothing accepted.
    std::uint8_t bonif_riqueza = 0;
    Cadena<25> riqueza;

    void FormActivate(ui::Component* Sender);
    void MaskEdit7Change(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender); // Aleatoria
    void BitBtn3Click(ui::Component* Sender); // Aceptar
    void BitBtn2Click(ui::Component* Sender); // Cancelar
};

} // namespace talix
