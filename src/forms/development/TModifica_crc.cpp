#include "forms/development/TModifica_crc.h"

#include <algorithm>
#include <cstdint>

#include "core/reglas_crc.h"
#include "core/texto.h"
#include "forms/development/formato_modifica.h"
#include "forms/main/programa.h"

namespace talix {

std::string formato_valor(int v) {
    return (v < 100 ? " " : "") + texto_entero(v);
}

std::string formato_puntos_desarrollo(int v, const opciones_reglas& opciones) {
    const std::string s = puntos_desarrollo_crc(v, opciones).texto();
    if (ancho(s) == 1) return "  " + s;
    if (ancho(s) == 2) return " " + s;
    return s;
}

std::string formato_bonif_normal(int v, const opciones_reglas& opciones) {
    const int b = bonificacion_crc(v, opciones);
    return (b >= 0 && b <= 9 ? " " : "") + texto_entero(b);
}

std::string formato_bonif(int b) {
    std::string s;
    if (b >= -9) s += ' ';
    if (b >= 0 && b <= 9) s += ' ';
    return s + texto_entero(b);
}

std::string formato_total(int t) {
    int n = 0;
    if (t >= 0 && t <= 9)
        n = 3;
    else if ((t >= 10 && t <= 99) || (t >= -9 && t <= -1))
        n = 2;
    else if (t >= 100 || (t >= -99 && t <= -10))
        n = 1;
    return blancos(n) + texto_entero(t);
}

void comprueba_temporal(std::string_view temporal, std::string_view potencial, bool& rechazado) {
    if (texto_a_entero(temporal) > texto_a_entero(potencial)) rechazado = true;
}

namespace {

constexpr const char* nombres[11] = {"",          "Constitución", "Agilidad", "Autodisciplina",
                                     "Memoria",   "Razón",        "Fuerza",   "Rapidez",
                                     "Presencia", "Empatia",      "Intuición"};
constexpr const char* abreviaturas[11] = {"",     "(Co)", "(Ag)", "(Ad)", "(Me)", "(Rz)",
                                          "(Fu)", "(Ra)", "(Pr)", "(Em)", "(In)"};

// Header rows 0 and 1; characteristic i on row i + 1.
constexpr int fila_grid(int i) {
    return i + 1;
}

void nombra(ui::Component& c, const char* tipo, int n) {
    c.setName(std::string(tipo) + std::to_string(n));
}

} // namespace

TModifica_crc::TModifica_crc(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TModifica_crc");
    setCaption("MODIFICACIÓN DE CARACTERÍSTICAS");
    setCentered(true);
    GroupBox1.setCaption("Selecciona: ");
    GroupBox1.place(0, 0, 1, 2);

    struct Cabecera {
        ui::Label& label;
        int numero;
        const char* texto;
        int fila, columna, filas, columnas;
    } cabeceras[] = {
        {Label21, 21, "CARACTERISTICAS", 0, 0, 2, 1},
        {Label22, 22, "Abrev.", 0, 1, 2, 1},
        {Label33, 33, "Temporal", 0, 2, 2, 1},
        {Label1, 1, "Potencial", 0, 3, 2, 1},
        {Label38, 38, "Puntos", 0, 4, 1, 1},
        {Label36, 36, "desarrollo", 1, 4, 1, 1},
        {Label40, 40, "BONIFICACIONES", 0, 5, 1, 4},
        {Label35, 35, "Normal", 1, 5, 1, 1},
        {Label37, 37, "Raza", 1, 6, 1, 1},
        {Label2, 2, "Especial", 1, 7, 1, 1},
        {Label39, 39, "Total", 1, 8, 1, 1},
    };
    for (auto& c : cabeceras) {
        nombra(c.label, "Label", c.numero);
        c.label.setCaption(c.texto);
        c.label.setBold(true);
        c.label.setAlignment(ui::Align::Center);
        c.label.place(c.fila, c.columna, c.filas, c.columnas);
    }

    ui::Label* nombre[] = {&Label11, &Label12, &Label13, &Label14, &Label15,
                           &Label16, &Label17, &Label18, &Label19, &Label20};
    ui::Label* abrev[] = {&Label23, &Label24, &Label25, &Label26, &Label27,
                          &Label28, &Label29, &Label30, &Label31, &Label32};
    ui::MaskEdit* temporal[] = {&MaskEdit1, &MaskEdit2, &MaskEdit3, &MaskEdit4, &MaskEdit5,
                                &MaskEdit6, &MaskEdit7, &MaskEdit8, &MaskEdit9, &MaskEdit10};
    ui::MaskEdit* potencial[] = {&MaskEdit11, &MaskEdit12, &MaskEdit13, &MaskEdit14, &MaskEdit15,
                                 &MaskEdit16, &MaskEdit17, &MaskEdit18, &MaskEdit19, &MaskEdit20};
    ui::Label* desarrollo[] = {&Label52, &Label53, &Label54, &Label55, &Label56,
                               &Label57, &Label58, &Label59, &Label60, &Label61};
    ui::Label* normal[] = {&Label62, &Label63, &Label64, &Label65, &Label66,
                           &Label67, &Label68, &Label69, &Label70, &Label71};
    ui::Label* raza[] = {&Label72, &Label73, &Label74, &Label75, &Label76,
                         &Label77, &Label78, &Label79, &Label80, &Label81};
    ui::MaskEdit* especial[] = {&MaskEdit21, &MaskEdit22, &MaskEdit23, &MaskEdit24, &MaskEdit25,
                                &MaskEdit26, &MaskEdit27, &MaskEdit28, &MaskEdit29, &MaskEdit30};
    ui::Label* total[] = {&Label92, &Label93, &Label94, &Label95,  &Label96,
                          &Label97, &Label98, &Label99, &Label100, &Label101};
    void (TModifica_crc::*cambio_temporal[])(ui::Component*) = {
        &TModifica_crc::MaskEdit1Change, &TModifica_crc::MaskEdit2Change, &TModifica_crc::MaskEdit3Change,
        &TModifica_crc::MaskEdit4Change, &TModifica_crc::MaskEdit5Change, &TModifica_crc::MaskEdit6Change,
        &TModifica_crc::MaskEdit7Change, &TModifica_crc::MaskEdit8Change, &TModifica_crc::MaskEdit9Change,
        &TModifica_crc::MaskEdit10Change};
    void (TModifica_crc::*cambio_especial[])(ui::Component*) = {
        &TModifica_crc::MaskEdit21Change, &TModifica_crc::MaskEdit22Change, &TModifica_crc::MaskEdit23Change,
        &TModifica_crc::MaskEdit24Change, &TModifica_crc::MaskEdit25Change, &TModifica_crc::MaskEdit26Change,
        &TModifica_crc::MaskEdit27Change, &TModifica_crc::MaskEdit28Change, &TModifica_crc::MaskEdit29Change,
        &TModifica_crc::MaskEdit30Change};

    // The value cells are fixed-pitch, so that the padded texts line up in their columns.
    auto celda = [](ui::Label& l, const char* tipo, int n, int fila, int columna) {
        nombra(l, tipo, n);
        l.setCaption("XXX");
        l.setFixedPitch(true);
        l.setWidthChars(4);
        l.setAlignment(ui::Align::Right);
        l.place(fila, columna);
    };
    auto campo = [](ui::MaskEdit& e, int n, const char* mascara, int fila, int columna) {
        nombra(e, "MaskEdit", n);
        e.setEditMask(mascara);
        e.setMaxLength(3);
        e.setFixedPitch(true);
        e.setWidthChars(3);
        e.place(fila, columna);
    };

    for (int i = 1; i <= 10; ++i) {
        const int k = i - 1;
        const int r = fila_grid(i);
        nombra(*nombre[k], "Label", 11 + k);
        nombre[k]->setCaption(nombres[i]);
        nombre[k]->place(r, 0);
        nombra(*abrev[k], "Label", 23 + k);
        abrev[k]->setCaption(abreviaturas[i]);
        abrev[k]->place(r, 1);
        campo(*temporal[k], 1 + k, "999;1;_", r, 2);
        temporal[k]->OnChange = ui::handler(this, cambio_temporal[k]);
        campo(*potencial[k], 11 + k, "999;1;_", r, 3);
        celda(*desarrollo[k], "Label", 52 + k, r, 4);
        celda(*normal[k], "Label", 62 + k, r, 5);
        celda(*raza[k], "Label", 72 + k, r, 6);
        campo(*especial[k], 21 + k, "#99;1;_", r, 7);
        especial[k]->OnChange = ui::handler(this, cambio_especial[k]);
        celda(*total[k], "Label", 92 + k, r, 8);

        filas_[i] = {nombre[k], abrev[k], temporal[k], potencial[k], desarrollo[k],
                     normal[k], raza[k],  especial[k], total[k]};
    }
    BitBtn1.setCaption("&Cancelar");
    BitBtn1.setGlyph("cancel");
    BitBtn1.place(1, 0);
    BitBtn1.OnClick = ui::handler(this, &TModifica_crc::BitBtn1Click);
    BitBtn2.setCaption("&Aceptar");
    BitBtn2.setGlyph("ok");
    BitBtn2.setDefault(true);
    BitBtn2.place(1, 1);
    BitBtn2.OnClick = ui::handler(this, &TModifica_crc::BitBtn2Click);

    OnActivate = ui::handler(this, &TModifica_crc::FormActivate);
}

const opciones_reglas& TModifica_crc::opciones() const {
    return programa_.juego().opciones;
}

// Each write of an edit runs its row's handlers; the later steps put the final texts in place, so
// what the rows show at the end is the stored state (normal bonuses under the options in force,
// totals as stored).
void TModifica_crc::FormActivate(ui::Component*) {
    const Caracteristicas& c = programa_.pj().caracteristicas;
    for (int i = 1; i <= 10; ++i) {
        filas_[i].temporal->setText(formato_valor(c.temporal[i]));
        filas_[i].potencial->setText(formato_valor(c.potencial[i]));
    }
    for (int i = 1; i <= 5; ++i)
        filas_[i].desarrollo->setCaption(formato_puntos_desarrollo(c.temporal[i], opciones()));
    for (int i = 1; i <= 10; ++i)
        filas_[i].normal->setCaption(formato_bonif_normal(c.temporal[i], opciones()));
    for (int i = 1; i <= 10; ++i) {
        filas_[i].raza->setCaption(formato_bonif(c.bonif_raza[i]));
        filas_[i].especial->setText(formato_bonif(c.bonif_especial[i]));
    }
    for (int i = 1; i <= 10; ++i) filas_[i].total->setCaption(formato_total(c.bonif_total[i]));
    MaskEdit1.SetFocus();
}

void TModifica_crc::cambia_temporal(int i) {
    const Fila& f = filas_[i];
    const std::string s = sin_blancos(f.temporal->Text());
    // An emptied field previews the lowest value.
    const bool con_digito = std::any_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    const int v = con_digito ? texto_a_entero(s) : 1;
    f.normal->setCaption(formato_bonif_normal(v, opciones()));
    if (i <= 5) f.desarrollo->setCaption(formato_puntos_desarrollo(v, opciones()));
    cambia_especial(i);
}

void TModifica_crc::cambia_especial(int i) {
    const Fila& f = filas_[i];
    const int v = texto_a_entero(f.especial->Text());
    if (v < 100) {
        const int t = v + texto_a_entero(f.normal->Caption()) + texto_a_entero(f.raza->Caption());
        f.total->setCaption(alinea_derecha(texto_entero(t), 4));
        return;
    }
    programa_.app().ShowMessage("El numero tiene que estar entre 99 y -99.");
    // The stored bonus, not the one typed before; writing it runs this handler again.
    f.especial->setText(formato_bonif(programa_.pj().caracteristicas.bonif_especial[i]));
}

void TModifica_crc::BitBtn1Click(ui::Component*) {
    Close();
}

void TModifica_crc::BitBtn2Click(ui::Component*) {
    bool rechazado = false;
    for (int i = 1; i <= 10; ++i)
        comprueba_temporal(filas_[i].temporal->Text(), filas_[i].potencial->Text(), rechazado);
    if (rechazado) {
        programa_.app().ShowMessage("No puedes tener una temporal mayor que la potencial.");
        return;
    }
    Caracteristicas& c = programa_.pj().caracteristicas;
    for (int i = 1; i <= 10; ++i) {
        const Fila& f = filas_[i];
        c.temporal[i] = static_cast<std::int16_t>(texto_a_entero(f.temporal->Text()));
        c.potencial[i] = static_cast<std::int16_t>(texto_a_entero(f.potencial->Text()));
        c.bonif_normal[i] = static_cast<std::int16_t>(texto_a_entero(f.normal->Caption()));
        c.bonif_especial[i] = static_cast<std::int16_t>(texto_a_entero(f.especial->Text()));
        c.bonif_total[i] = static_cast<std::int16_t>(texto_a_entero(f.total->Caption()));
    }
    Close();
}

} // namespace talix
