#pragma once
// The roll of a general special ability (codes 1..23): a d100 typed or drawn shows the entry's
// page with its advantage and disadvantage; "&Aceptar" records the ability in the first free
// slot, asks the realm or the spell list the ability needs, applies its immediate effect and hands
// the two short names back to the background dialog. Other dialogs ask `la_tiene` whether an
// ability is held.
#include <cstdint>

#include "core/texto.h"
#include "forms/background/tiradas_habilidad.h"

namespace talix {

class Programa;

class TSelec_habilidad_especial : public Forma_tirada_habilidad {
public:
    explicit TSelec_habilidad_especial(Programa& programa);

    // Hand-over variables: the roll read from the edit (0 = none), and the short names of the
    // advantage ('' = nothing accepted) and of the disadvantage ('' = none).
    std::uint8_t tirada_especial = 0;
    Cadena<100> ventaja_especial;
    Cadena<100> desventaja_especial;

    // Whether a slot holds the general ability that roll `tirada` (1..100) gives.
    bool la_tiene(int tirada) const;

    void FormActivate(ui::Component* Sender);
    void MaskEdit7Change(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender); // Aleatoria
    void BitBtn3Click(ui::Component* Sender); // Aceptar
    void BitBtn2Click(ui::Component* Sender); // Cancelar

    // Records the ability of the roll in the first free slot, with the realm (codes 21 and 23) or
    // the spell list (code 22) it needs. False when the list choice was cancelled: nothing changed.
    bool anade_habilidad_especial();

private:
    // The effect an ability just recorded has at once on the character.
    void aplica_efecto(int codigo);
};

} // namespace talix
