#pragma once
// The curse of a cursed family, rolled from the status roll: a d100 typed or drawn shows the
// curse's page; "&Aceptar" hands its short name and roll back.
#include <cstdint>
#include <string>

#include "core/paginas.h"
#include "core/texto.h"
#include "forms/background/tiradas_habilidad.h"

namespace talix {

class Programa;

// The page of a curse: its description lines ('' past the page's text) and its short name. A roll
// outside 1..100 gives empty lines and no name.
inline constexpr int lineas_maldicion = 5;
using Texto_maldicion = Pagina<lineas_maldicion>;
Texto_maldicion texto_maldicion(int tirada);

class TSelec_maldicion : public Forma_tirada_habilidad {
public:
    explicit TSelec_maldicion(Programa& programa);

    // Hand-over variables (out): the short name of the curse, and the roll 1..100 of the accepted
    // curse (0 = none, or cancelled).
    Cadena<255> nombre_maldicion;
    std::uint8_t tirada_maldicion = 0;

    void FormActivate(ui::Component* Sender);
    void MaskEdit7Change(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender); // Aleatoria
    void BitBtn3Click(ui::Component* Sender); // Aceptar
    void BitBtn2Click(ui::Component* Sender); // Cancelar
};

} // namespace talix
