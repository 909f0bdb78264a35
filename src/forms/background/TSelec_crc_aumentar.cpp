#include "forms/background/TSelec_crc_aumentar.h"

#include <algorithm>
#include <utility>

#include "core/reglas_crc.h"
#include "core/texto.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

constexpr const char* nombres[11] = {"",          "Constitución", "Agilidad", "Autodisciplina",
                                     "Memoria",   "Razón",        "Fuerza",   "Rapidez",
                                     "Presencia", "Empatia",      "Intuición"};
constexpr const char* abreviaturas[11] = {"",     "(Co)", "(Ag)", "(Ad)", "(Me)", "(Rz)",
                                          "(Fu)", "(Ra)", "(Pr)", "(Em)", "(In)"};
// Only the first five characteristics give development points.
constexpr int ultima_con_desarrollo = Razon;
constexpr int maximo_valor = 101;

// A value, one blank in front below 100.
std::string valor(int v) {
    return (v < 100 ? " " : "") + texto_entero(v);
}

// Development points: no decimals when whole, else one; padded to three characters.
std::string desarrollo(int v, const opciones_reglas& opciones) {
    const std::string s = puntos_desarrollo_crc(v, opciones).texto();
    if (ancho(s) == 1) return "  " + s;
    if (ancho(s) == 2) return " " + s;
    return s;
}

// A normal bonus, one blank in front for 0..9.
std::string normal(int b) {
    return (b >= 0 && b <= 9 ? " " : "") + texto_entero(b);
}

// A bonus right-aligned in three characters.
std::string bonif(int b) {
    std::string s;
    if (b > -10) s += ' ';
    if (b >= 0 && b <= 9) s += ' ';
    return s + texto_entero(b);
}

std::string antes_despues(const std::string& antes, const std::string& despues) {
    return antes + "(" + despues + ")";
}

void nombra(ui::Component& c, const char* tipo, int n) {
    c.setName(std::string(tipo) + std::to_string(n));
}

} // namespace

TSelec_crc_aumentar::TSelec_crc_aumentar(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_crc_aumentar");
    setCaption("SELECCIONA CARACTERÍSTICA A AUMENTAR");

    GroupBox2.setName("GroupBox2");
    GroupBox2.setCaption("Selecciona: ");
    GroupBox2.place(0, 0, 1, 2);

    struct Cabecera {
        ui::Label& label;
        const char* texto;
        int fila, columna, filas, columnas;
    } cabeceras[] = {
        {Label1, "CARACTERISTICAS", 0, 0, 2, 1},
        {Label2, "Abrev.", 0, 1, 2, 1},
        {Label3, "Temporal", 0, 2, 2, 1},
        {Label4, "Potencial", 0, 3, 2, 1},
        {Label5, "Puntos", 0, 4, 1, 1},
        {Label6, "desarrollo", 1, 4, 1, 1},
        {Label7, "BONIFICACIONES", 0, 5, 1, 4},
        {Label8, "Normal", 1, 5, 1, 1},
        {Label9, "Raza", 1, 6, 1, 1},
        {Label10, "Especial", 1, 7, 1, 1},
        {Label11, "Total", 1, 8, 1, 1},
    };
    int n = 1;
    for (auto& c : cabeceras) {
        nombra(c.label, "Label", n++);
        c.label.setCaption(c.texto);
        c.label.setBold(true);
        c.label.setAlignment(ui::Align::Center);
        c.label.place(c.fila, c.columna, c.filas, c.columnas);
    }

    ui::CheckBox* cajas[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
                             &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9, &CheckBox10};
    ui::Label* abrev[] = {&Label12, &Label13, &Label14, &Label15, &Label16,
                          &Label17, &Label18, &Label19, &Label20, &Label21};
    ui::Label* temporal[] = {&Label22, &Label23, &Label24, &Label25, &Label26,
                             &Label27, &Label28, &Label29, &Label30, &Label31};
    ui::Label* potencial[] = {&Label32, &Label33, &Label34, &Label35, &Label36,
                              &Label37, &Label38, &Label39, &Label40, &Label41};
    ui::Label* puntos[] = {&Label42, &Label43, &Label44, &Label45, &Label46,
                           &Label47, &Label48, &Label49, &Label50, &Label51};
    ui::Label* normales[] = {&Label52, &Label53, &Label54, &Label55, &Label56,
                             &Label57, &Label58, &Label59, &Label60, &Label61};
    ui::Label* razas[] = {&Label62, &Label63, &Label64, &Label65, &Label66,
                          &Label67, &Label68, &Label69, &Label70, &Label71};
    ui::Label* especiales[] = {&Label72, &Label73, &Label74, &Label75, &Label76,
                               &Label77, &Label78, &Label79, &Label80, &Label81};
    ui::Label* totales[] = {&Label82, &Label83, &Label84, &Label85, &Label86,
                            &Label87, &Label88, &Label89, &Label90, &Label91};

    // The cells are fixed-pitch so that the padded texts line up in their columns.
    auto celda = [](ui::Label& l, int numero, int fila, int columna) {
        nombra(l, "Label", numero);
        l.setCaption("XXXXXXXX");
        l.setFixedPitch(true);
        l.setWidthChars(8);
        l.place(fila, columna);
    };

    for (int i = 1; i <= 10; ++i) {
        const int k = i - 1;
        const int r = i + 1; // below the two heading rows
        nombra(*cajas[k], "CheckBox", i);
        cajas[k]->setCaption(nombres[i]);
        cajas[k]->place(r, 0);
        cajas[k]->OnClick = ui::handler(this, &TSelec_crc_aumentar::CheckBox1Click);
        nombra(*abrev[k], "Label", 12 + k);
        abrev[k]->setCaption(abreviaturas[i]);
        abrev[k]->place(r, 1);
        celda(*temporal[k], 22 + k, r, 2);
        celda(*potencial[k], 32 + k, r, 3);
        celda(*puntos[k], 42 + k, r, 4);
        celda(*normales[k], 52 + k, r, 5);
        celda(*razas[k], 62 + k, r, 6);
        celda(*especiales[k], 72 + k, r, 7);
        celda(*totales[k], 82 + k, r, 8);
        filas_[i] = {cajas[k],    abrev[k], temporal[k],   potencial[k], puntos[k],
                     normales[k], razas[k], especiales[k], totales[k]};
    }
    // The headings of the cell columns start over the first character of their cells.
    const std::pair<ui::Label*, ui::Label*> sobre[] = {
        {&Label3, &Label22}, {&Label4, &Label32}, {&Label5, &Label42},  {&Label6, &Label42},
        {&Label8, &Label52}, {&Label9, &Label62}, {&Label10, &Label72}, {&Label11, &Label82},
    };
    for (const auto& [cabecera, celda] : sobre) cabecera->placeOver(*celda, 0);

    BitBtn1.setName("BitBtn1");
    BitBtn1.setCaption("&Cancelar");
    BitBtn1.setGlyph("cancel");
    BitBtn1.place(1, 0);
    BitBtn1.OnClick = ui::handler(this, &TSelec_crc_aumentar::BitBtn1Click);
    BitBtn2.setName("BitBtn2");
    BitBtn2.setCaption("&Aceptar");
    BitBtn2.setGlyph("ok");
    BitBtn2.setDefault(true);
    BitBtn2.place(1, 1);
    BitBtn2.OnClick = ui::handler(this, &TSelec_crc_aumentar::BitBtn2Click);

    OnActivate = ui::handler(this, &TSelec_crc_aumentar::FormActivate);
}

int TSelec_crc_aumentar::limite() const {
    return aumento_crc == 1 ? 3 : 1;
}

// Every cell shows the value now and, in parentheses, what the raise would make of it.
void TSelec_crc_aumentar::escribe_fila(int i) {
    const Juego& juego = programa_.juego();
    const Caracteristicas& c = juego.pj.caracteristicas;
    const Fila& f = filas_[i];
    auto tras = [&](int v) { return std::min(v + aumento_crc, maximo_valor); };

    const int t = c.temporal[i];
    const int t2 = tras(t);
    f.temporal->setCaption(antes_despues(valor(t), valor(t2)));
    f.potencial->setCaption(antes_despues(valor(c.potencial[i]), valor(tras(c.potencial[i]))));
    if (i <= ultima_con_desarrollo)
        f.desarrollo->setCaption(
            antes_despues(desarrollo(t, juego.opciones), desarrollo(t2, juego.opciones)));
    const int normal_tras = bonificacion_crc(t2, juego.opciones);
    f.normal->setCaption(antes_despues(normal(c.bonif_normal[i]), normal(normal_tras)));
    f.raza->setCaption(bonif(c.bonif_raza[i]));
    f.especial->setCaption(bonif(c.bonif_especial[i]));
    f.total->setCaption(
        antes_despues(bonif(c.bonif_total[i]), bonif(normal_tras + c.bonif_especial[i] + c.bonif_raza[i])));
}

void TSelec_crc_aumentar::FormActivate(ui::Component*) {
    crc_elegidas.fill(0);
    // Unticking runs the shared box handler; the count is put right afterwards.
    for (Fila& f : filas_) f.caja->setChecked(false);
    num_crc_marcadas = 0;
    for (int i = 1; i <= 10; ++i) escribe_fila(i);
    enciende_check();
}

void TSelec_crc_aumentar::enciende_check() {
    const Caracteristicas& c = programa_.pj().caracteristicas;
    for (int i = 1; i <= 10; ++i) filas_[i].caja->setEnabled(c.temporal[i] < maximo_valor);
}

void TSelec_crc_aumentar::apagar_check() {
    for (Fila& f : filas_)
        if (!f.caja->Checked()) f.caja->setEnabled(false);
}

void TSelec_crc_aumentar::CheckBox1Click(ui::Component* Sender) {
    const auto* caja = dynamic_cast<const ui::CheckBox*>(Sender);
    if (!caja) return;
    if (caja->Checked()) {
        ++num_crc_marcadas;
        if (num_crc_marcadas == limite()) apagar_check();
    } else {
        --num_crc_marcadas;
        if (num_crc_marcadas == limite() - 1) enciende_check();
    }
}

void TSelec_crc_aumentar::BitBtn2Click(ui::Component*) {
    int marcadas[10] = {};
    int n = 0;
    for (int i = 1; i <= 10; ++i)
        if (filas_[i].caja->Checked()) marcadas[n++] = i;
    if (aumento_crc == 1 && n == 3) {
        for (int k = 1; k <= 3; ++k) crc_elegidas[k] = static_cast<std::uint8_t>(marcadas[k - 1]);
        Close();
    } else if (aumento_crc == 2 && n == 1) {
        crc_elegidas[1] = static_cast<std::uint8_t>(marcadas[0]);
        Close();
    } else {
        programa_.app().ShowMessage("Faltan características por seleccionar.");
    }
}

void TSelec_crc_aumentar::BitBtn1Click(ui::Component*) {
    Close();
}

} // namespace talix
