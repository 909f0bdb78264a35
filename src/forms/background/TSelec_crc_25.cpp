#include "forms/background/TSelec_crc_25.h"

#include <string>
#include <vector>

#include "forms/main/programa.h"

namespace talix {

namespace {

const std::vector<std::string> fisicas = {"Agilidad", "Autodisciplina", "Constitución", "Fuerza", "Rapidez"};
const std::vector<std::string> mentales = {"Memoria", "Razón", "Presencia", "Intuición", "Empatia"};

} // namespace

TSelec_crc_25::TSelec_crc_25(Programa& programa) : ui::Form(programa.app()) {
    setName("TSelec_crc_25");
    setCaption("SELECCIONA UNA CARACTERÍSTICA");
    RadioGroup1.setCaption("Selecciona una característica: ");
    RadioGroup1.Items().setTexts(fisicas);
    RadioGroup1.setItemIndex(0);
    RadioGroup1.place(0, 0, 1, 2);
    BitBtn2.setCaption("&Cancelar");
    BitBtn2.setGlyph("cancel");
    BitBtn2.place(1, 0);
    BitBtn2.OnClick = ui::handler(this, &TSelec_crc_25::BitBtn2Click);
    BitBtn3.setCaption("&Aceptar");
    BitBtn3.setGlyph("ok");
    BitBtn3.setDefault(true);
    BitBtn3.place(1, 1);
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
