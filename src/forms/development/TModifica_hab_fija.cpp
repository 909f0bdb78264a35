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

void nombra(ui::Component& c, const char* tipo, int n) {
    c.setName(std::string(tipo) + std::to_string(n));
}

} // namespace

TModifica_hab_fija::TModifica_hab_fija(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TModifica_hab_fija");
    setCaption("MODIFICACIÓN DE HABILIDADES ESPECIALES");
    setCentered(true);
    GroupBox1.place(0, 0, 1, 2);

    // Columns: name, abbreviation, characteristic, profession, item, special 1, special 2, total.
    struct Cabecera {
        ui::Label& label;
        int numero;
        const char* texto;
        int columna, columnas;
    } cabeceras[] = {
        {Label49, 49, "Nombre habilidad", 0, 1},
        {Label50, 50, "Característica", 1, 2},
        {Label51, 51, "Profesión", 3, 1},
        {Label52, 52, "Objeto", 4, 1},
        {Label53, 53, "Especial 1", 5, 1},
        {Label54, 54, "Especial 2", 6, 1},
        {Label55, 55, "Total", 7, 1},
    };
    for (auto& c : cabeceras) {
        nombra(c.label, "Label", c.numero);
        c.label.setCaption(c.texto);
        c.label.setBold(true);
        c.label.setAlignment(ui::Align::Center);
        c.label.place(0, c.columna, 1, c.columnas);
    }

    ui::Label* nombre[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
    ui::Label* abrev[] = {&Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16};
    ui::Label* caracteristica[] = {&Label17, &Label18, &Label19, &Label20,
                                   &Label21, &Label22, &Label23, &Label24};
    ui::Label* profesion[] = {&Label33, &Label34, &Label35, &Label36, &Label37, &Label38, &Label39, &Label40};
    ui::MaskEdit* objeto[] = {&MaskEdit21, &MaskEdit22, &MaskEdit23, &MaskEdit24,
                              &MaskEdit25, &MaskEdit26, &MaskEdit27, &MaskEdit28};
    ui::MaskEdit* especial1[] = {&MaskEdit1, &MaskEdit2, &MaskEdit3, &MaskEdit4,
                                 &MaskEdit5, &MaskEdit6, &MaskEdit7, &MaskEdit8};
    ui::Label* especial2[] = {&Label41, &Label42, &Label43, &Label44, &Label45, &Label46, &Label47, &Label48};
    ui::Label* total[] = {&Label25, &Label26, &Label27, &Label28, &Label29, &Label30, &Label31, &Label32};
    void (TModifica_hab_fija::*cambio_objeto[])(ui::Component*) = {
        &TModifica_hab_fija::MaskEdit21Change, &TModifica_hab_fija::MaskEdit22Change,
        &TModifica_hab_fija::MaskEdit23Change, &TModifica_hab_fija::MaskEdit24Change,
        &TModifica_hab_fija::MaskEdit25Change, &TModifica_hab_fija::MaskEdit26Change,
        &TModifica_hab_fija::MaskEdit27Change, &TModifica_hab_fija::MaskEdit28Change};
    void (TModifica_hab_fija::*cambio_especial[])(ui::Component*) = {
        &TModifica_hab_fija::MaskEdit1Change, &TModifica_hab_fija::MaskEdit2Change,
        &TModifica_hab_fija::MaskEdit3Change, &TModifica_hab_fija::MaskEdit4Change,
        &TModifica_hab_fija::MaskEdit5Change, &TModifica_hab_fija::MaskEdit6Change,
        &TModifica_hab_fija::MaskEdit7Change, &TModifica_hab_fija::MaskEdit8Change};

    auto celda = [](ui::Label& l, int n, int fila, int columna) {
        nombra(l, "Label", n);
        l.setCaption("XX");
        l.setFixedPitch(true);
        l.setWidthChars(4);
        l.setAlignment(ui::Align::Right);
        l.place(fila, columna);
    };
    auto campo = [](ui::MaskEdit& e, int n, int fila, int columna) {
        nombra(e, "MaskEdit", n);
        e.setEditMask("#99;1;_");
        e.setMaxLength(3);
        e.setFixedPitch(true);
        e.setWidthChars(3);
        e.place(fila, columna);
    };

    for (int k = 1; k <= 8; ++k) {
        const int p = k - 1;
        nombra(*nombre[p], "Label", k);
        nombre[p]->setCaption(nombres[k]);
        nombre[p]->place(k, 0);
        nombra(*abrev[p], "Label", 9 + p);
        abrev[p]->setCaption(abreviaturas[k]);
        abrev[p]->place(k, 1);
        celda(*caracteristica[p], 17 + p, k, 2);
        celda(*profesion[p], 33 + p, k, 3);
        campo(*objeto[p], 21 + p, k, 4);
        objeto[p]->OnChange = ui::handler(this, cambio_objeto[p]);
        campo(*especial1[p], 1 + p, k, 5);
        especial1[p]->OnChange = ui::handler(this, cambio_especial[p]);
        celda(*especial2[p], 41 + p, k, 6);
        celda(*total[p], 25 + p, k, 7);
        lineas_[k] = {nombre[p], abrev[p],     caracteristica[p], profesion[p],
                      objeto[p], especial1[p], especial2[p],      total[p]};
    }
    MaskEdit22.setEnabled(false);
    BitBtn1.setCaption("&Cancelar");
    BitBtn1.setGlyph("cancel");
    BitBtn1.place(1, 0);
    BitBtn1.OnClick = ui::handler(this, &TModifica_hab_fija::BitBtn1Click);
    BitBtn2.setCaption("&Aceptar");
    BitBtn2.setGlyph("ok");
    BitBtn2.setDefault(true);
    BitBtn2.place(1, 1);
    BitBtn2.OnClick = ui::handler(this, &TModifica_hab_fija::BitBtn2Click);

    OnActivate = ui::handler(this, &TModifica_hab_fija::FormActivate);
}

void TModifica_hab_fija::escribe(ui::MaskEdit& e, const std::string& texto) {
    const bool antes = escribiendo_;
    escribiendo_ = true;
    try {
        e.setText(texto);
    } catch (...) {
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
        const THabilidad_fija& f = pj.habilidades_fijas[k];
        const int C = f.bonif_caracteristica, P = f.bonif_profesion, O = f.bonif_objeto,
                  E1 = f.bonif_especial1, E2 = f.bonif_especial2;
        int t = C + P + O + E1 + E2;
        if (k == linea_defensiva && C + O <= 0) t = (C < 0 ? C : 0) + E1 + E2;
        lineas_[k].total->setCaption(texto_entero(t));
    }
}

std::string TModifica_hab_fija::cambia_maskedit(int linea, int C, int P, int E2, std::string& objeto,
                                                std::string& especial1, bool objeto_editado,
                                                bool& rechazado) {
    rechazado = false;
    int O = texto_a_entero(objeto);
    int E1 = texto_a_entero(especial1);
    const int editado = objeto_editado ? O : E1;
    if (!escribiendo_ && editado >= 100) {
        programa_.app().ShowMessage("El numero tiene que estar entre 99 y -99.");
        rechazado = true;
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
    if (linea == linea_defensiva && C + O < 0) t = (C < 0 ? C : 0) + P + E1 + E2;
    return texto_entero(t);
}

void TModifica_hab_fija::cambia_linea(int k, bool objeto_editado) {
    const Linea& l = lineas_[k];
    std::string objeto = l.objeto->Text();
    std::string especial1 = l.especial1->Text();
    bool rechazado = false;
    const std::string t = cambia_maskedit(
        k, texto_a_entero(l.caracteristica->Caption()), texto_a_entero(l.profesion->Caption()),
        texto_a_entero(l.especial2->Caption()), objeto, especial1, objeto_editado, rechazado);
    l.total->setCaption(t);
    if (rechazado) {
        if (objeto_editado)
            escribe(*l.objeto, objeto);
        else
            escribe(*l.especial1, especial1);
    }
}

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
