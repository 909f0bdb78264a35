#pragma once
// The special status roll, a background option: a d100 typed or drawn shows the page of the
// status; "&Aceptar" hands the status and its roll back to the background dialog, after the curse
// roll of a cursed family, the wealth roll of a rich one or the three languages of a polyglot.
#include <cstdint>
#include <string>

#include "core/tabla_estatus.h"
#include "core/texto.h"
#include "forms/background/tiradas_habilidad.h"

namespace talix {

class Programa;

class TSelec_estatus : public Forma_tirada_habilidad {
public:
    explicit TSelec_estatus(Programa& programa);

    // Hand-over variables (out): the short name of the accepted status, with the curse or the
    // wealth appended ('' = nothing accepted), and its roll 1..100 (0 = none).
    Cadena<56> nombre_estatus;
    std::uint8_t tirada_estatus = 0;

    void FormActivate(ui::Component* Sender);
    void MaskEdit7Change(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender); // Aleatoria
    void BitBtn3Click(ui::Component* Sender); // Aceptar
    void BitBtn2Click(ui::Component* Sender); // Cancelar

private:
    // The rolls a status asks for in turn; each answers whether it gave a result (false: the
    // player cancelled it, and the status roll stays open).
    bool tira_maldicion();
    bool tira_riqueza();
    bool elige_idiomas();
};

} // namespace talix
