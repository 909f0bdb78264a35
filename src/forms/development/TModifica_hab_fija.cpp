/*
 * Edits the item bonus and first special bonus of eight fixed skill lines and keeps each line's
 * total in step. FormActivate shows the stored values, cambia_linea gathers a row's texts, and
 * cambia_maskedit checks the edited one and works out the total. The flag `escribiendo_` separates
 * writes made by the program from typing: while it is set, values of 100 or more pass without a
 * message. BitBtn2Click is the only place that changes the character, and it stores just the two
 * editable columns.
 */
#include "forms/development/TModifica_hab_fija.h"

#include <cstdint>

#include "core/personaje.h"
#include "core/texto.h"
#include "forms/development/formato_modifica.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

constexpr const char* nombres[9] = {"",
                                    "Hechizos de base",
                                    "Bonificación defensiva",
                                    "TR. Esencia",
                                    "TR. Canalización",
                                    "TR. Mentalismo",
                                    "TR. Venenos",
                                    "TR. Enfermedades",
                                    "TR. Miedo"};
constexpr const char* abreviaturas[9] = {"", "XX", "Ra", "Em", "In", "Pr", "Co", "Co", "Pr"};
// The characteristic whose total each line shows; line 1 has none.
constexpr int crc_linea[9] = {0,        0, Rapidez, Empatia, Intuicion, Presencia, Constitucion, Constitucion,
                              Presencia};

// The defensive line: its item bonus is fixed and its total follows rules of its own.
constexpr int linea_defensiva = 2;

// The handlers of the item bonus and first special bonus edits, row by row.
using Cambio = void (TModifica_hab_fija::*)(ui::Component*);
constexpr Arreglo<Cambio, 1, 8> cambio_objeto = {
    &TModifica_hab_fija::MaskEdit21Change, &TModifica_hab_fija::MaskEdit22Change,
    &TModifica_hab_fija::MaskEdit23Change, &TModifica_hab_fija::MaskEdit24Change,
    &TModifica_hab_fija::MaskEdit25Change, &TModifica_hab_fija::MaskEdit26Change,
    &TModifica_hab_fija::MaskEdit27Change, &TModifica_hab_fija::MaskEdit28Change};
// The first special bonus uses the edits numbered like their lines, 1 to 8.
constexpr Arreglo<Cambio, 1, 8> cambio_especial1 = {
    &TModifica_hab_fija::MaskEdit1Change, &TModifica_hab_fija::MaskEdit2Change,
    &TModifica_hab_fija::MaskEdit3Change, &TModifica_hab_fija::MaskEdit4Change,
    &TModifica_hab_fija::MaskEdit5Change, &TModifica_hab_fija::MaskEdit6Change,
    &TModifica_hab_fija::MaskEdit7Change, &TModifica_hab_fija::MaskEdit8Change};

} // namespace

TModifica_hab_fija::TModifica_hab_fija(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TModifica_hab_fija");
    setCaption("MODIFICACIÓN DE HABILIDADES ESPECIALES");
    setCentered(true);
    GroupBox1.design({.at = {0, 0, 1, 2}});

    // One heading row over the columns: name, characteristic (over the abbreviation too),
    // profession, item, special 1, special 2, total.
    struct Cabecera {
        // A reference, so design() acts on the form's own label and not on a copy.
        ui::Label& label;
        const char* texto;
        int columnas;
    } cabeceras[] = {{Label49, "Nombre habilidad", 1},
                     {Label50, "Característica", 2},
                     {Label51, "Profesión", 1},
                     {Label52, "Objeto", 1},
                     {Label53, "Especial 1", 1},
                     {Label54, "Especial 2", 1},
                     {Label55, "Total", 1}};
    // Running start column. The widths 1, 2, 1, 1, 1, 1, 1 put the headings at columns 0, 1, 3, 4,
    // 5, 6 and 7, which match the cells placed below; the second one covers both the abbreviation
    // and the value.
    int columna = 0;
    for (const Cabecera& c : cabeceras) {
        c.label.design(cabecera(c.texto, {0, columna, 1, c.columnas}));
        columna += c.columnas;
    }

    // The grid, one fixed line a row, its cells in column order.
    lineas_ = {
        {&Label1, &Label9, &Label17, &Label33, &MaskEdit21, &MaskEdit1, &Label41, &Label25},
        {&Label2, &Label10, &Label18, &Label34, &MaskEdit22, &MaskEdit2, &Label42, &Label26},
        {&Label3, &Label11, &Label19, &Label35, &MaskEdit23, &MaskEdit3, &Label43, &Label27},
        {&Label4, &Label12, &Label20, &Label36, &MaskEdit24, &MaskEdit4, &Label44, &Label28},
        {&Label5, &Label13, &Label21, &Label37, &MaskEdit25, &MaskEdit5, &Label45, &Label29},
        {&Label6, &Label14, &Label22, &Label38, &MaskEdit26, &MaskEdit6, &Label46, &Label30},
        {&Label7, &Label15, &Label23, &Label39, &MaskEdit27, &MaskEdit7, &Label47, &Label31},
        {&Label8, &Label16, &Label24, &Label40, &MaskEdit28, &MaskEdit8, &Label48, &Label32},
    };
    for (int k = 1; k <= 8; ++k) {
        // The rows hold pointers to the form's controls, so `lineas_` must be filled before this
        // loop.
        const Linea& l = lineas_[k];
        l.nombre->design({.caption = nombres[k], .at = {k, 0}});
        l.abreviatura->design({.caption = abreviaturas[k], .at = {k, 1}});
        l.caracteristica->design(celda_valor("XX", k, 2));
        l.profesion->design(celda_valor("XX", k, 3));
        l.objeto->design(campo_valor("#99;1;_", k, 4));
        l.objeto->OnChange = ui::handler(this, cambio_objeto[k]);
        l.especial1->design(campo_valor("#99;1;_", k, 5));
        l.especial1->OnChange = ui::handler(this, cambio_especial1[k]);
        l.especial2->design(celda_valor("XX", k, 6));
        l.total->design(celda_valor("XX", k, 7));
    }
    // The defensive line's item bonus is fixed.
    lineas_[linea_defensiva].objeto->setEnabled(false);
    BitBtn1.design({.caption = "&Cancelar", .at = {1, 0}, .glyph = "cancel"});
    BitBtn1.OnClick = ui::handler(this, &TModifica_hab_fija::BitBtn1Click);
    BitBtn2.design({.caption = "&Aceptar", .at = {1, 1}, .glyph = "ok", .isDefault = true});
    BitBtn2.OnClick = ui::handler(this, &TModifica_hab_fija::BitBtn2Click);

    OnActivate = ui::handler(this, &TModifica_hab_fija::FormActivate);
}

// Writes a text with the range check switched off. The earlier flag value is kept and put back
// instead of plain false, so a write nested inside another does not switch the check on too soon.
void TModifica_hab_fija::escribe(ui::MaskEdit& e, const std::string& texto) {
    const bool antes = escribiendo_;
    escribiendo_ = true;
    try {
        e.setText(texto);
    } catch (...) {
        // Without this a failed write would leave the flag set, and later typing of 100 or more
        // would no longer be refused. The exception still goes on to the caller.
        escribiendo_ = antes;
        throw;
    }
    escribiendo_ = antes;
}

void TModifica_hab_fija::FormActivate(ui::Component*) {
    const Personaje& pj = programa_.pj();
    lineas_[1].caracteristica->setCaption("0");
    for (int k = 2; k <= 8; ++k)
        lineas_[k].caracteristica->setCaption(texto_entero(pj.caracteristicas.bonif_total[crc_linea[k]]));
    for (int k = 1; k <= 8; ++k)
        lineas_[k].profesion->setCaption(texto_entero(pj.habilidades_fijas[k].bonif_profesion));
    // What the character holds is shown as it is, a race's resistance of 100 included.
    for (int k = 1; k <= 8; ++k)
        escribe(*lineas_[k].objeto, texto_entero(pj.habilidades_fijas[k].bonif_objeto));
    for (int k = 1; k <= 8; ++k)
        escribe(*lineas_[k].especial1, texto_entero(pj.habilidades_fijas[k].bonif_especial1));
    for (int k = 1; k <= 8; ++k)
        lineas_[k].especial2->setCaption(texto_entero(pj.habilidades_fijas[k].bonif_especial2));

    // The totals from the stored fields; the defensive line counts its item and profession bonuses
    // only while characteristic and item together are positive.
    for (int k = 1; k <= 8; ++k) {
        // Totals come last and from the character's own fields, so they replace whatever the
        // writes to the edits above may have left in the total cells.
        const THabilidad_fija& f = pj.habilidades_fijas[k];
        const int C = f.bonif_caracteristica, P = f.bonif_profesion, O = f.bonif_objeto,
                  E1 = f.bonif_especial1, E2 = f.bonif_especial2;
        int t = C + P + O + E1 + E2;
        if (k == linea_defensiva && C + O <= 0) t = (C < 0 ? C : 0) + E1 + E2;
        lineas_[k].total->setCaption(texto_entero(t));
    }
}

// Returns the text of the line's total. `objeto` and `especial1` carry the typed texts in, and on
// a refusal the edited one comes back holding the stored value; `rechazado` tells the caller that
// it has to be written to the screen.
std::string TModifica_hab_fija::cambia_maskedit(int linea, int C, int P, int E2, std::string& objeto,
                                                std::string& especial1, bool objeto_editado,
                                                bool& rechazado) {
    rechazado = false;
    int O = texto_a_entero(objeto);
    int E1 = texto_a_entero(especial1);
    // Only the field being edited is checked. A stored item bonus of 100 therefore does not block
    // a change to the special bonus on the same line.
    const int editado = objeto_editado ? O : E1;
    if (!escribiendo_ && editado >= 100) {
        programa_.app().ShowMessage("El numero tiene que estar entre 99 y -99.");
        rechazado = true;
        // The stored bonus replaces both the number and the text, so the total below is worked out
        // from the value that will be shown. Typing 150 over a stored 20 gives a total that counts
        // 20.
        const THabilidad_fija& f = programa_.pj().habilidades_fijas[linea];
        if (objeto_editado) {
            O = f.bonif_objeto;
            objeto = texto_entero(O);
        } else {
            E1 = f.bonif_especial1;
            especial1 = texto_entero(E1);
        }
    }
    int t = C + P + O + E1 + E2;
    // When the item bonus pulls the sum below zero, a positive characteristic counts as 0: C = 5
    // with O = -10 adds nothing from either. With C = -20 and O = 10, the -20 counts in full and
    // the item does not soften it.
    if (linea == linea_defensiva && C + O < 0) t = (C < 0 ? C : 0) + P + E1 + E2;
    return texto_entero(t);
}

void TModifica_hab_fija::cambia_linea(int k, bool objeto_editado) {
    const Linea& l = lineas_[k];
    // Copies, because cambia_maskedit may overwrite them; the edits themselves stay unchanged
    // until the result is known.
    std::string objeto = l.objeto->Text();
    std::string especial1 = l.especial1->Text();
    bool rechazado = false;
    // Characteristic, profession and second special bonus are read back from the captions, so
    // those cells must be filled before a line can be worked out correctly.
    const std::string t = cambia_maskedit(
        k, texto_a_entero(l.caracteristica->Caption()), texto_a_entero(l.profesion->Caption()),
        texto_a_entero(l.especial2->Caption()), objeto, especial1, objeto_editado, rechazado);
    l.total->setCaption(t);
    if (rechazado) {
        // The stored value goes back through `escribe`, since it may itself be 100 or more and a
        // plain write could bring up the message again.
        if (objeto_editado)
            escribe(*l.objeto, objeto);
        else
            escribe(*l.especial1, especial1);
    }
}

// Typed values live only in the edits, so closing without copying them is all that cancelling
// takes.
void TModifica_hab_fija::BitBtn1Click(ui::Component*) {
    Close();
}

void TModifica_hab_fija::BitBtn2Click(ui::Component*) {
    Personaje& pj = programa_.pj();
    for (int k = 1; k <= 8; ++k) {
        pj.habilidades_fijas[k].bonif_objeto =
            static_cast<std::int16_t>(texto_a_entero(lineas_[k].objeto->Text()));
        pj.habilidades_fijas[k].bonif_especial1 =
            static_cast<std::int16_t>(texto_a_entero(lineas_[k].especial1->Text()));
    }
    Close();
}

} // namespace talix
