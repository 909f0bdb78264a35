/*
 * Offers five characteristics in a radio group and records whether the choice was accepted or
 * cancelled. The opener sets crc_fisicas before showing the dialog; activation then loads the
 * matching list, and either button sets cancelado_crc_25 and closes. The choice itself stays in
 * the group as a position.
 */
#include "forms/background/TSelec_crc_25.h"

#include <string>
#include <vector>

#include "forms/main/programa.h"

namespace talix {

namespace {

// The order matters in both lists: crc_habilidad_25 gets the position of the item, not its text,
// so moving a name here would raise another characteristic.
const std::vector<std::string> fisicas = {"Agilidad", "Autodisciplina", "Constitución", "Fuerza", "Rapidez"};
const std::vector<std::string> mentales = {"Memoria", "Razón", "Presencia", "Intuición", "Empatia"};

} // namespace

TSelec_crc_25::TSelec_crc_25(Programa& programa) : ui::Form(programa.app()) {
    setName("TSelec_crc_25");
    setCaption("SELECCIONA UNA CARACTERÍSTICA");
    RadioGroup1.design(
        {.caption = "Selecciona una característica: ", .at = {0, 0, 1, 2}, .items = fisicas, .itemIndex = 0});
    BitBtn2.design({.caption = "&Cancelar", .at = {1, 0}, .glyph = "cancel"});
    BitBtn2.OnClick = ui::handler(this, &TSelec_crc_25::BitBtn2Click);
    BitBtn3.design({.caption = "&Aceptar", .at = {1, 1}, .glyph = "ok", .isDefault = true});
    BitBtn3.OnClick = ui::handler(this, &TSelec_crc_25::BitBtn3Click);

    OnActivate = ui::handler(this, &TSelec_crc_25::FormActivate);
}

// The items change with each opening; the opener maps the item back to its characteristic.
void TSelec_crc_25::FormActivate(ui::Component*) {
    RadioGroup1.Items().setTexts(crc_fisicas ? fisicas : mentales);
    RadioGroup1.setItemIndex(0);
}

void TSelec_crc_25::BitBtn3Click(ui::Component*) {
    cancelado_crc_25 = false;
    Close();
}

void TSelec_crc_25::BitBtn2Click(ui::Component*) {
    cancelado_crc_25 = true;
    Close();
}

} // namespace talix
