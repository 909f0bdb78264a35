#pragma once
// The rule-options dialog. Its controls hold the five options for the whole run; "&Aceptar"
// puts them in force, "&Cancelar" gives the controls back the settings they had when it opened.
#include "core/opciones.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace talix {

class Programa;

class TOpciones : public ui::Form {
public:
    explicit TOpciones(Programa& programa);

    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::RadioGroup opcion_decimales{GroupBox1, "opcion_decimales"};
    ui::RadioGroup bonificacion_opciones{GroupBox1, "bonificacion_opciones"};
    ui::RadioGroup crc_opciones{GroupBox1, "crc_opciones"};
    ui::CheckBox CheckBox1{GroupBox1, "CheckBox1"};
    ui::CheckBox CheckBox2{GroupBox1, "CheckBox2"};
    ui::BitBtn BitBtn2{*this, "BitBtn2"};
    ui::BitBtn BitBtn3{*this, "BitBtn3"};

    // Hand-over flag: true when the dialog was left with "&Cancelar".
    bool cancelado_opciones = false;

    void FormActivate(ui::Component* Sender);
    void BitBtn2Click(ui::Component* Sender);
    void BitBtn3Click(ui::Component* Sender);

    // The settings the controls show.
    opciones_reglas leidas() const;
    void muestra(const opciones_reglas& o);

private:
    Programa& programa_;
    opciones_reglas al_abrir_;
};

} // namespace talix
