#include "forms/creation/TTira_poten.h"

#include <cstdint>

#include "core/reglas_crc.h"
#include "core/texto.h"
#include "core/tirada_d100.h"
#include "forms/creation/TSelec_idioma_nivel10.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

constexpr const char* nombres[11] = {"",          "Constitución", "Agilidad", "Autodisciplina",
                                     "Memoria",   "Razón",        "Fuerza",   "Rapidez",
                                     "Presencia", "Empatia",      "Intuición"};

void nombra(ui::Component& c, const char* tipo, int n) {
    c.setName(std::string(tipo) + std::to_string(n));
}

// The value of a label the dialog wrote itself; 0 for anything else.
int entero(const std::string& texto) {
    return val_entero(texto).valor;
}

} // namespace

TTira_poten::TTira_poten(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TTira_poten");
    setCaption("CARACTERÍSTICAS POTENCIALES");
    GroupBox1.setCaption("Caracteristicas: ");
    GroupBox1.place(0, 0, 1, 3);

    struct Cabecera {
        ui::Label& label;
        int numero;
        const char* texto;
    } cabeceras[] = {
        {Label1, 1, "Características"},
        {Label2, 2, "Temporal"},
        {Label21, 21, "Tirada"},
        {Label3, 3, "Potencial"},
    };
    int columna = 0;
    for (auto& c : cabeceras) {
        nombra(c.label, "Label", c.numero);
        c.label.setCaption(c.texto);
        c.label.place(0, columna++);
    }

    ui::Label* nombre[] = {&Label11, &Label12, &Label13, &Label14, &Label15,
                           &Label16, &Label17, &Label18, &Label19, &Label20};
    ui::Label* temporal[] = {&Label4, &Label5,  &Label6,  &Label7,  &Label8,
                             &Label9, &Label10, &Label22, &Label23, &Label24};
    ui::MaskEdit* tirada[] = {&MaskEdit1, &MaskEdit2, &MaskEdit3, &MaskEdit4, &MaskEdit5,
                              &MaskEdit6, &MaskEdit7, &MaskEdit8, &MaskEdit9, &MaskEdit10};
    ui::Label* potencial[] = {&Label25, &Label26, &Label27, &Label28, &Label29,
                              &Label30, &Label31, &Label32, &Label33, &Label34};
    const int numero_temporal[] = {4, 5, 6, 7, 8, 9, 10, 22, 23, 24};
    void (TTira_poten::*cambio[])(ui::Component*) = {
        &TTira_poten::MaskEdit1Change, &TTira_poten::MaskEdit2Change, &TTira_poten::MaskEdit3Change,
        &TTira_poten::MaskEdit4Change, &TTira_poten::MaskEdit5Change, &TTira_poten::MaskEdit6Change,
        &TTira_poten::MaskEdit7Change, &TTira_poten::MaskEdit8Change, &TTira_poten::MaskEdit9Change,
        &TTira_poten::MaskEdit10Change};

    for (int i = 1; i <= 10; ++i) {
        const int k = i - 1;
        nombra(*nombre[k], "Label", 11 + k);
        nombre[k]->setCaption(nombres[i]);
        nombre[k]->place(i, 0);
        nombra(*temporal[k], "Label", numero_temporal[k]);
        temporal[k]->setAlignment(ui::Align::Right);
        temporal[k]->setWidthChars(3);
        temporal[k]->place(i, 1);
        nombra(*tirada[k], "MaskEdit", 1 + k);
        // Two optional digits; only the digits typed are read, so the unfilled ones are not kept.
        tirada[k]->setEditMask("99;0;_");
        tirada[k]->setMaxLength(2);
        tirada[k]->setWidthChars(2);
        tirada[k]->place(i, 2);
        tirada[k]->OnChange = ui::handler(this, cambio[k]);
        nombra(*potencial[k], "Label", 25 + k);
        potencial[k]->setAlignment(ui::Align::Right);
        potencial[k]->setWidthChars(3);
        potencial[k]->place(i, 3);
        filas_[i] = {nombre[k], temporal[k], tirada[k], potencial[k]};
    }
    BitBtn3.setCaption("A&leatorias");
    BitBtn3.place(1, 0);
    BitBtn3.OnClick = ui::handler(this, &TTira_poten::BitBtn3Click);
    BitBtn2.setCaption("&Atras");
    BitBtn2.setGlyph("back");
    BitBtn2.place(1, 1);
    BitBtn2.OnClick = ui::handler(this, &TTira_poten::BitBtn2Click);
    BitBtn1.setCaption("&Siguiente");
    BitBtn1.setGlyph("next");
    BitBtn1.setDefault(true);
    BitBtn1.place(1, 2);
    BitBtn1.OnClick = ui::handler(this, &TTira_poten::BitBtn1Click);

    OnActivate = ui::handler(this, &TTira_poten::FormActivate);
}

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
    if (s == "0") {
        f.potencial->setCaption(f.temporal->Caption());
        return;
    }
    f.potencial->setCaption(texto_entero(obtener_potencial(entero(s), entero(f.temporal->Caption()))));
}

void TTira_poten::BitBtn3Click(ui::Component*) {
    for (int i = 1; i <= 10; ++i) filas_[i].tirada->setText(tirada_aleatoria_crc(programa_.azar()));
}

void TTira_poten::BitBtn2Click(ui::Component*) {
    atras_tira_poten = true;
    Close();
}

void TTira_poten::BitBtn1Click(ui::Component*) {
    Caracteristicas& c = programa_.pj().caracteristicas;
    bool incompleto = false;
    for (int i = 1; i <= 10; ++i) {
        std::string s = sin_blancos(filas_[i].tirada->Text());
        if (s == "00") s = "100";
        const Conversion tirada = val_entero(s);
        if (!tirada.ok || tirada.valor == 0) {
            incompleto = true;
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
    siguiente.atras_idioma_nivel10 = false;
    siguiente.ShowModal();
    if (siguiente.atras_idioma_nivel10) Show();
}

} // namespace talix
