#pragma once
// The picker of a skill already on the sheet, for the background bonuses: the secondary skills
// (+15) or the principal ones (+10). It hands back the chosen node's position in the skill list;
// the opener gives the bonus.
#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class Tselec_habilidad_secundaria_hoja : public ui::Form {
public:
    explicit Tselec_habilidad_secundaria_hoja(Programa& programa);

    // Secondary skill kinds: 52..91 and 98..237.
    static constexpr bool es_secundaria(int clase) {
        return (clase >= 52 && clase <= 91) || (clase >= 98 && clase <= 237);
    }
    // Principal skills: kinds 1..51 and every weapon skill.
    static constexpr bool es_principal(int clase, int tipo_arma) {
        return (clase >= 1 && clase <= 51) || tipo_arma != 0;
    }

    // Column headings over the list.
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label3{*this, "Label3"};
    ui::Label Label4{*this, "Label4"};
    ui::Label Label5{*this, "Label5"};
    ui::Label Label6{*this, "Label6"};
    ui::Label Label7{*this, "Label7"};
    ui::Label Label8{*this, "Label8"};
    ui::Label Label9{*this, "Label9"};
    ui::Label Label10{*this, "Label10"};
    ui::ListBox ListBox1{*this, "ListBox1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over variables. In: 1 lists the principal skills, 2 the secondary ones. Out: the
    // 0-based position of the chosen node in the skill list, -1 when cancelled or when there was
    // nothing to choose.
    std::uint8_t modo_habilidad_hoja = 0;
    std::int16_t habilidad_hoja = 0;

    void FormActivate(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);

private:
    Programa& programa_;
};

} // namespace talix
