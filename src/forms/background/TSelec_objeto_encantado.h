#pragma once
// The enchanted item, a background option: a d100 typed or drawn shows the item's page;
// "&Aceptar" hands its short name back to the background dialog.
#include <string>

#include "core/paginas.h"
#include "core/texto.h"
#include "forms/background/tiradas_habilidad.h"

namespace talix {

class Programa;

// The page of an item: its description lines ('' past the page's text) and its short name. A roll
// outside 1..100 gives empty lines and no name.
inline constexpr int lineas_objeto_encantado = 4;
using Texto_objeto_encantado = Pagina<lineas_objeto_encantado>;
Texto_objeto_encantado texto_objeto_encantado(int tirada);

class TSelec_objeto_encantado : public Forma_tirada_habilidad {
public:
    explicit TSelec_objeto_encantado(Programa& programa);

    // Hand-over variable (out): the short name of the item; '' = nothing accepted.
    Cadena<80> nombre_objeto_encantado;

    void FormActivate(ui::Component* Sender);
    void MaskEdit7Change(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender); // Aleatoria
    void BitBtn3Click(ui::Component* Sender); // Aceptar
    void BitBtn2Click(ui::Component* Sender); // Cancelar
};

} // namespace talix
