#pragma once
// The roll of an ability in the magic section (codes 78..127): a d100 typed or drawn shows the
// entry's page; "&Aceptar" records the ability in the first free slot (the +25 asks which mental
// characteristic), adds its characteristic bonus at once and hands the short name back to the
// background dialog.
#include <cstdint>

#include "core/texto.h"
#include "forms/background/tiradas_habilidad.h"

namespace talix {

class Programa;

class TSelec_habilidad_magia : public Forma_tirada_habilidad {
public:
    explicit TSelec_habilidad_magia(Programa& programa);

    // Hand-over variables: the roll read from the edit, the short name ('' = nothing accepted),
    // and whether the characteristic choice of the current "&Aceptar" was cancelled.
    std::int16_t tirada_habilidad_magia = 0;
    Cadena<255> nombre_habilidad_magia;
    bool cancelado_habilidad_magia = false;

    // Whether a slot already holds the named magic ability (78..116) of roll `tirada`; never for
    // the characteristic bonuses, which may be bought again.
    bool la_tiene(int tirada) const;

    void FormActivate(ui::Component* Sender);
    void MaskEdit7Change(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender); // Aleatoria
    void BitBtn3Click(ui::Component* Sender); // Aceptar
    void BitBtn2Click(ui::Component* Sender); // Cancelar

    // Records the ability of the roll in the first free slot and answers that slot; 0 when the
    // characteristic choice of the +25 was cancelled (nothing recorded, the cancel flag set).
    int anade_habilidad_magia();
};

} // namespace talix
