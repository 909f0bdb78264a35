/*
 * Runs the potentials dialog: the constructor wires ten rows, each holding a name, a temporary
 * value, a roll box and a potential. FormActivate loads the temporary values from the character,
 * and cambia_tirada then recomputes a row's potential label when its roll changes. The labels are
 * the working state: "&Siguiente" copies the potentials from them into the character, so they must
 * be up to date before it is pressed.
 */
#include "forms/creation/TTira_poten.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/reglas_crc.h"
#include "core/texto.h"
#include "core/tirada_d100.h"
#include "forms/creation/TSelec_idioma_nivel10.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// The value of a label the dialog wrote itself; 0 for anything else.
int entero(const std::string& texto) {
    return val_entero(texto).valor;
}

} // namespace

TTira_poten::TTira_poten(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TTira_poten");
    setCaption("CARACTERÍSTICAS POTENCIALES");
    GroupBox1.design({.caption = "Caracteristicas: ", .at = {0, 0, 1, 3}});
    const std::pair<ui::Label&, const char*> cabeceras[] = {
        {Label1, "Características"}, {Label2, "Temporal"}, {Label21, "Tirada"}, {Label3, "Potencial"}};
    int columna = 0;
    for (auto [label, texto] : cabeceras) label.design({.caption = texto, .at = {0, columna++}});

    // The rows, one a characteristic: name, temporary value, roll and potential.
    filas_ = {
        {&Label11, &Label4, &MaskEdit1, &Label25},  {&Label12, &Label5, &MaskEdit2, &Label26},
        {&Label13, &Label6, &MaskEdit3, &Label27},  {&Label14, &Label7, &MaskEdit4, &Label28},
        {&Label15, &Label8, &MaskEdit5, &Label29},  {&Label16, &Label9, &MaskEdit6, &Label30},
        {&Label17, &Label10, &MaskEdit7, &Label31}, {&Label18, &Label22, &MaskEdit8, &Label32},
        {&Label19, &Label23, &MaskEdit9, &Label33}, {&Label20, &Label24, &MaskEdit10, &Label34},
    };
    // Plain array from 0, while filas_ runs from 1: row i takes cambio[i - 1], so row 10 gets
    // MaskEdit10Change. The order must match the rows, or a roll would change another
    // characteristic's potential.
    void (TTira_poten::*cambio[])(ui::Component*) = {
        &TTira_poten::MaskEdit1Change, &TTira_poten::MaskEdit2Change, &TTira_poten::MaskEdit3Change,
        &TTira_poten::MaskEdit4Change, &TTira_poten::MaskEdit5Change, &TTira_poten::MaskEdit6Change,
        &TTira_poten::MaskEdit7Change, &TTira_poten::MaskEdit8Change, &TTira_poten::MaskEdit9Change,
        &TTira_poten::MaskEdit10Change};
    for (int i = 1; i <= 10; ++i) {
        const Fila& f = filas_[i];
        f.nombre->design({.caption = std::string(nombre_crc(i)), .at = {i, 0}});
        f.temporal->design({.at = {i, 1}, .align = ui::Align::Right, .widthChars = 3});
        // Two optional digits; only the digits typed are read, so the unfilled ones are not kept.
        f.tirada->design({.at = {i, 2}, .mask = "99;0;_"});
        f.tirada->OnChange = ui::handler(this, cambio[i - 1]);
        f.potencial->design({.at = {i, 3}, .align = ui::Align::Right, .widthChars = 3});
    }
    BitBtn3.design({.caption = "A&leatorias", .at = {1, 0}});
    BitBtn3.OnClick = ui::handler(this, &TTira_poten::BitBtn3Click);
    BitBtn2.design({.caption = "&Atras", .at = {1, 1}, .glyph = "back"});
    BitBtn2.OnClick = ui::handler(this, &TTira_poten::BitBtn2Click);
    BitBtn1.design({.caption = "&Siguiente", .at = {1, 2}, .glyph = "next", .isDefault = true});
    BitBtn1.OnClick = ui::handler(this, &TTira_poten::BitBtn1Click);

    OnActivate = ui::handler(this, &TTira_poten::FormActivate);
}

// Each activation starts the rows over: rolls typed earlier are cleared and the potential column
// shows the temporary value until a roll is entered.
void TTira_poten::FormActivate(ui::Component*) {
    const Caracteristicas& c = programa_.pj().caracteristicas;
    for (int i = 1; i <= 10; ++i) {
        filas_[i].temporal->setCaption(texto_entero(c.temporal[i]));
        filas_[i].potencial->setCaption(texto_entero(c.temporal[i]));
    }
    for (int i = 1; i <= 10; ++i) filas_[i].tirada->setText("");
}

void TTira_poten::cambia_tirada(int i) {
    const Fila& f = filas_[i];
    const std::string s = texto_tirada_crc(f.tirada->Text());
    // Without a usable roll the potential falls back to the temporary value, which also undoes the
    // result of a roll that was deleted.
    if (s == "0") {
        f.potencial->setCaption(f.temporal->Caption());
        return;
    }
    // The temporary value is read back from its label, not from the character, so FormActivate
    // must have filled the row first.
    f.potencial->setCaption(texto_entero(obtener_potencial(entero(s), entero(f.temporal->Caption()))));
}

void TTira_poten::BitBtn3Click(ui::Component*) {
    // Only the roll boxes are written here; the potentials come from cambia_tirada.
    for (int i = 1; i <= 10; ++i) filas_[i].tirada->setText(tirada_aleatoria_crc(programa_.azar()));
}

void TTira_poten::BitBtn2Click(ui::Component*) {
    // Set before closing, so that the step that opened this dialog finds it when it gets control
    // back.
    atras_tira_poten = true;
    Close();
}

void TTira_poten::BitBtn1Click(ui::Component*) {
    Caracteristicas& c = programa_.pj().caracteristicas;
    bool incompleto = false;
    for (int i = 1; i <= 10; ++i) {
        std::string s = sin_blancos(filas_[i].tirada->Text());
        // Two digits cannot hold 100, so "00" stands for it. A single "0" stays 0 and counts as a
        // missing roll below.
        if (s == "00") s = "100";
        const Conversion tirada = val_entero(s);
        if (!tirada.ok || tirada.valor == 0) {
            incompleto = true;
            // The loop goes on after a missing roll, so with row 3 empty potential 3 becomes 0 and
            // the other rows are still stored; the next complete pass overwrites all ten.
            c.potencial[i] = 0;
        } else {
            c.potencial[i] = static_cast<std::int16_t>(entero(filas_[i].potencial->Caption()));
        }
    }
    if (incompleto) {
        programa_.app().ShowMessage("Falta introducir alguna tirada.");
        return;
    }

    TSelec_idioma_nivel10& siguiente = programa_.Selec_idioma_nivel10();
    Hide();
    // Cleared before the modal call, since a true left from an earlier visit would bring this
    // dialog back even when the player had gone forward.
    siguiente.atras_idioma_nivel10 = false;
    siguiente.ShowModal();
    if (siguiente.atras_idioma_nivel10) Show();
}

} // namespace talix
