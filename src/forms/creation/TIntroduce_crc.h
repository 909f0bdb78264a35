#pragma once
// First step of a new character: ten temporary characteristic values, typed or rolled, not yet
// tied to any characteristic. The race step deals them out.
#include <cstdint>

#include "core/arreglo.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TIntroduce_crc : public ui::Form {
public:
    explicit TIntroduce_crc(Programa& programa);

    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::MaskEdit MaskEdit1{GroupBox1, "MaskEdit1"}, MaskEdit2{GroupBox1, "MaskEdit2"},
        MaskEdit3{GroupBox1, "MaskEdit3"}, MaskEdit4{GroupBox1, "MaskEdit4"},
        MaskEdit5{GroupBox1, "MaskEdit5"}, MaskEdit6{GroupBox1, "MaskEdit6"},
        MaskEdit7{GroupBox1, "MaskEdit7"}, MaskEdit8{GroupBox1, "MaskEdit8"},
        MaskEdit9{GroupBox1, "MaskEdit9"}, MaskEdit10{GroupBox1, "MaskEdit10"};
    ui::BitBtn BitBtn1{*this, "BitBtn1"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over: the ten values in entry order, 20..100 once accepted.
    Arreglo<std::int16_t, 1, 10> crc_introducidas;

    ui::MaskEdit& campo(int i) { return *campos_[i]; }

    void FormActivate(ui::Component* Sender);
    void BitBtn1Click(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);

private:
    Programa& programa_;
    Arreglo<ui::MaskEdit*, 1, 10> campos_;
};

} // namespace talix
