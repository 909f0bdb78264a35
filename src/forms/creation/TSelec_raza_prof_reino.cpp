#include "forms/creation/TSelec_raza_prof_reino.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/personaje.h"
#include "core/reglas_crc.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/creation/TIntroduce_crc.h"
#include "forms/creation/TSelec_crc_ppals.h"
#include "forms/creation/TTira_poten.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

using Fila_permitidas = Arreglo<std::uint8_t, 0, 27>;

// A row of 28 digits in profession order.
constexpr Fila_permitidas permitidas(std::string_view digitos) {
    Fila_permitidas f;
    for (int p = 0; p <= 27; ++p) f[p] = digitos[static_cast<std::size_t>(p)] == '1' ? 1 : 0;
    return f;
}

// Men, orcs, half-dwarves, half-orcs, half-trolls: every profession.
constexpr Fila_permitidas todas = permitidas("1111111111111111111111111111");
// Elves and half-elves: no Monje guerrero, Mentalista, Curandero, Vidente, Monje or Gran monje guerrero.
constexpr Fila_permitidas elfos = permitidas("1110111111000111011111101111");
constexpr Fila_permitidas enanos = permitidas("1111001111000000010111110010");
constexpr Fila_permitidas hobbits = permitidas("1110000111000000010111100000");
// Trolls, half-ogres and great men: warriors and barbarians only.
constexpr Fila_permitidas guerreros = permitidas("1000000000000000000000100000");

constexpr const char* nombres[11] = {"",          "Constitución", "Agilidad", "Autodisciplina",
                                     "Memoria",   "Razón",        "Fuerza",   "Rapidez",
                                     "Presencia", "Empatia",      "Intuición"};
constexpr const char* abreviaturas[11] = {"",     "(Co)", "(Ag)", "(Ad)", "(Me)", "(Rz)",
                                          "(Fu)", "(Ra)", "(Pr)", "(Em)", "(In)"};

// Pool on row 0, headings on rows 1 and 2, characteristic i on row i + 2; the choices in column 7.
constexpr int fila_grid(int i) {
    return i + 2;
}
constexpr int columna_opciones = 7;

void nombra(ui::Component& c, const char* tipo, int n) {
    c.setName(std::string(tipo) + std::to_string(n));
}

} // namespace

constexpr Arreglo<Fila_permitidas, 0, 31> profesion_permitida = {
    /*  0 */ todas,   /*  1 */ todas,     /*  2 */ elfos,     /*  3 */ elfos,
    /*  4 */ elfos,   /*  5 */ elfos,     /*  6 */ enanos,    /*  7 */ hobbits,
    /*  8 */ todas,   /*  9 */ todas,     /* 10 */ guerreros, /* 11 */ todas,
    /* 12 */ todas,   /* 13 */ todas,     /* 14 */ todas,     /* 15 */ todas,
    /* 16 */ elfos,   /* 17 */ elfos,     /* 18 */ elfos,     /* 19 */ hobbits,
    /* 20 */ hobbits, /* 21 */ elfos,     /* 22 */ elfos,     /* 23 */ elfos,
    /* 24 */ elfos,   /* 25 */ elfos,     /* 26 */ elfos,     /* 27 */ todas,
    /* 28 */ todas,   /* 29 */ guerreros, /* 30 */ todas,     /* 31 */ guerreros,
};

constexpr Arreglo<std::array<std::uint8_t, 2>, 0, 27> tabla_crc_principales = {
    /*  0 */ std::array<std::uint8_t, 2>{Constitucion, Fuerza},
    /*  1 */ {Rapidez, Agilidad},
    /*  2 */ {Fuerza, Agilidad},
    /*  3 */ {Rapidez, Autodisciplina},
    /*  4 */ {Empatia, Razon},
    /*  5 */ {Empatia, Razon},
    /*  6 */ {Empatia, Razon},
    /*  7 */ {Intuicion, Memoria},
    /*  8 */ {Intuicion, Memoria},
    /*  9 */ {Intuicion, Memoria},
    /* 10 */ {Autodisciplina, Presencia},
    /* 11 */ {Autodisciplina, Presencia},
    /* 12 */ {Autodisciplina, Presencia},
    /* 13 */ {Empatia, Intuicion},
    /* 14 */ {Empatia, Presencia},
    /* 15 */ {Presencia, Intuicion},
    /* 16 */ {Empatia, Autodisciplina},
    /* 17 */ {Intuicion, Constitucion},
    /* 18 */ {Presencia, Memoria},
    /* 19 */ {0, 0},
    /* 20 */ {Fuerza, Intuicion},
    /* 21 */ {Agilidad, Intuicion},
    /* 22 */ {Constitucion, Fuerza},
    /* 23 */ {Agilidad, Autodisciplina},
    /* 24 */ {Presencia, Intuicion},
    /* 25 */ {Presencia, Agilidad},
    /* 26 */ {Memoria, Intuicion},
    /* 27 */ {Empatia, Agilidad},
};

constexpr Arreglo<std::int16_t, 0, 27> reino_profesion = {
    /*  0 */ Sin_reino,               // Guerrero
    /*  1 */ Sin_reino,               // Ladrón
    /*  2 */ Sin_reino,               // Bribón
    /*  3 */ Sin_reino,               // Monje guerrero
    /*  4 */ Esencia,                 // Mago
    /*  5 */ Esencia,                 // Ilusionista
    /*  6 */ Esencia,                 // Alquimista
    /*  7 */ Canalizacion,            // Clérigo
    /*  8 */ Canalizacion,            // Animista
    /*  9 */ Canalizacion,            // Sanador
    /* 10 */ Mentalismo,              // Mentalista
    /* 11 */ Mentalismo,              // Curandero
    /* 12 */ Mentalismo,              // Vidente
    /* 13 */ Esencia_canalizacion,    // Brujo
    /* 14 */ Esencia_mentalismo,      // Místico
    /* 15 */ Canalizacion_mentalismo, // Astrólogo
    /* 16 */ Esencia,                 // Monje
    /* 17 */ Canalizacion,            // Guardabosques
    /* 18 */ Mentalismo,              // Bardo
    /* 19 */ Sin_reino,               // Sin oficio conocido
    /* 20 */ Canalizacion,            // Paladín
    /* 21 */ Sin_reino,               // Burglar
    /* 22 */ Sin_reino,               // Bárbaro
    /* 23 */ Sin_reino,               // Gran monje guerrero
    /* 24 */ Tres_reinos,             // Archimago
    /* 25 */ Mentalismo,              // Nightblade
    /* 26 */ Canalizacion,            // Druida
    /* 27 */ Esencia,                 // Delver
};

TSelec_raza_prof_reino::TSelec_raza_prof_reino(Programa& programa)
    : ui::Form(programa.app()), programa_(programa) {
    setName("TSelec_raza_prof_reino");
    setCaption("SELECCIÓN DE RAZA, PROFESIÓN Y REINO");
    GroupBox1.setCaption("Características a distribuir: ");
    GroupBox1.place(0, 0, 1, 7);
    casillas_ = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10};
    for (int i = 1; i <= 10; ++i) {
        ui::Label& l = *casillas_[i];
        nombra(l, "Label", i);
        l.setDragSource(true);
        l.setWidthChars(3);
        l.setAlignment(ui::Align::Center);
        l.place(0, i - 1);
    }

    struct Cabecera {
        ui::Label& label;
        int numero;
        const char* texto;
        int fila, columna, filas, columnas;
    } cabeceras[] = {
        {Label21, 21, "CARACTERISTICAS", 1, 0, 2, 1}, {Label22, 22, "Abrev.", 1, 1, 2, 1},
        {Label33, 33, "Temporal", 1, 2, 2, 1},        {Label38, 38, "Puntos", 1, 3, 1, 1},
        {Label36, 36, "desarrollo", 2, 3, 1, 1},      {Label40, 40, "BONIFICACIONES", 1, 4, 1, 3},
        {Label35, 35, "Normal", 2, 4, 1, 1},          {Label37, 37, "Raza", 2, 5, 1, 1},
        {Label39, 39, "Total", 2, 6, 1, 1},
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
    ui::Label* valor[] = {&Label41, &Label42, &Label43, &Label44, &Label45,
                          &Label46, &Label47, &Label48, &Label49, &Label50};
    ui::Label* desarrollo[] = {&Label55, &Label56, &Label57, &Label58, &Label59,
                               &Label34, &Label51, &Label52, &Label53, &Label54};
    ui::Label* normal[] = {&Label60, &Label61, &Label62, &Label63, &Label64,
                           &Label65, &Label66, &Label67, &Label68, &Label69};
    ui::Label* raza[] = {&Label70, &Label71, &Label72, &Label73, &Label74,
                         &Label75, &Label76, &Label77, &Label78, &Label79};
    ui::Label* total[] = {&Label80, &Label81, &Label82, &Label83, &Label84,
                          &Label85, &Label86, &Label87, &Label88, &Label89};
    const int numero_desarrollo[] = {55, 56, 57, 58, 59, 34, 51, 52, 53, 54};
    void (TSelec_raza_prof_reino::*soltar[])(ui::Component*, ui::Component*) = {
        &TSelec_raza_prof_reino::Label11DragDrop, &TSelec_raza_prof_reino::Label12DragDrop,
        &TSelec_raza_prof_reino::Label13DragDrop, &TSelec_raza_prof_reino::Label14DragDrop,
        &TSelec_raza_prof_reino::Label15DragDrop, &TSelec_raza_prof_reino::Label16DragDrop,
        &TSelec_raza_prof_reino::Label17DragDrop, &TSelec_raza_prof_reino::Label18DragDrop,
        &TSelec_raza_prof_reino::Label19DragDrop, &TSelec_raza_prof_reino::Label20DragDrop};

    auto celda = [](ui::Label& l, int n, const char* texto, int fila, int columna) {
        nombra(l, "Label", n);
        l.setCaption(texto);
        l.setWidthChars(4);
        l.setAlignment(ui::Align::Center);
        l.place(fila, columna);
    };
    for (int i = 1; i <= 10; ++i) {
        const int k = i - 1;
        const int r = fila_grid(i);
        nombra(*nombre[k], "Label", 11 + k);
        nombre[k]->setCaption(nombres[i]);
        nombre[k]->setFontColor(ui::Color::Black);
        nombre[k]->place(r, 0);
        nombra(*abrev[k], "Label", 23 + k);
        abrev[k]->setCaption(abreviaturas[i]);
        abrev[k]->place(r, 1);
        celda(*valor[k], 41 + k, "", r, 2);
        valor[k]->OnDblClick = ui::handler(this, &TSelec_raza_prof_reino::Label41DblClick);
        celda(*desarrollo[k], numero_desarrollo[k], i <= 5 ? "0" : "XX", r, 3);
        celda(*normal[k], 60 + k, "0", r, 4);
        celda(*raza[k], 70 + k, "0", r, 5);
        celda(*total[k], 80 + k, "0", r, 6);

        filas_[i] = {nombre[k], abrev[k], valor[k], desarrollo[k], normal[k], raza[k], total[k]};
        // Every label of the row takes a drop for the row.
        for (ui::Label* l : {nombre[k], abrev[k], valor[k], desarrollo[k], normal[k], raza[k], total[k]}) {
            l->OnDragOver = ui::handler(this, &TSelec_raza_prof_reino::Label11DragOver);
            l->OnDragDrop = ui::handler(this, soltar[k]);
        }
    }
    GroupBox2.setCaption("Selecciona raza: ");
    GroupBox2.place(1, columna_opciones, 3, 1);
    {
        std::vector<std::string> textos;
        for (int p = 0; p < numero_razas; ++p) textos.emplace_back(textos_lista_razas[codigo_raza(p)]);
        ComboBox1.Items().setTexts(textos);
    }
    ComboBox1.setItemIndex(0);
    ComboBox1.place(0, 0);
    ComboBox1.OnChange = ui::handler(this, &TSelec_raza_prof_reino::ComboBox1Change);
    GroupBox3.setCaption("Selecciona profesión");
    GroupBox3.place(4, columna_opciones, 3, 1);
    {
        std::vector<std::string> textos;
        for (int p = 0; p < numero_profesiones; ++p) textos.emplace_back(nombres_profesiones[p]);
        ComboBox2.Items().setTexts(textos);
    }
    ComboBox2.setItemIndex(0);
    ComboBox2.place(0, 0);
    ComboBox2.OnChange = ui::handler(this, &TSelec_raza_prof_reino::ComboBox2Change);
    GroupBox4.setCaption("Selecciona reino de magia: ");
    GroupBox4.place(7, columna_opciones, 4, 1);
    reinos_ = {&CheckBox1, &CheckBox2, &CheckBox3};
    void (TSelec_raza_prof_reino::*clic_reino[])(ui::Component*) = {&TSelec_raza_prof_reino::CheckBox1Click,
                                                                    &TSelec_raza_prof_reino::CheckBox2Click,
                                                                    &TSelec_raza_prof_reino::CheckBox3Click};
    for (int k = 1; k <= 3; ++k) {
        nombra(*reinos_[k], "CheckBox", k);
        reinos_[k]->setCaption(std::string(nombre_reino(k)));
        reinos_[k]->place(k - 1, 0);
        reinos_[k]->OnClick = ui::handler(this, clic_reino[k - 1]);
    }
    GroupBox5.setCaption("Puntos de poder: ");
    GroupBox5.place(11, columna_opciones, 2, 1);
    Label90.setCaption("0 por nivel");
    Label90.setBold(true);
    Label90.place(0, 0);
    BitBtn1.setCaption("&Atras");
    BitBtn1.setGlyph("back");
    BitBtn1.place(13, 0, 1, 2);
    BitBtn1.OnClick = ui::handler(this, &TSelec_raza_prof_reino::BitBtn1Click);
    BitBtn3.setCaption("&Por orden");
    BitBtn3.place(13, 2, 1, 3);
    BitBtn3.OnClick = ui::handler(this, &TSelec_raza_prof_reino::BitBtn3Click);
    BitBtn2.setCaption("&Siguiente");
    BitBtn2.setGlyph("next");
    BitBtn2.place(13, 5, 1, 3);
    BitBtn2.OnClick = ui::handler(this, &TSelec_raza_prof_reino::BitBtn2Click);

    OnActivate = ui::handler(this, &TSelec_raza_prof_reino::FormActivate);
}

const opciones_reglas& TSelec_raza_prof_reino::opciones() const {
    return programa_.juego().opciones;
}

int TSelec_raza_prof_reino::raza() const {
    return codigo_raza(ComboBox1.ItemIndex());
}

bool TSelec_raza_prof_reino::enano_alquimista() const {
    return raza() == Enano && profesion() == Alquimista && opciones().CheckBox2;
}

void TSelec_raza_prof_reino::FormActivate(ui::Component*) {
    ComboBox1.setItemIndex(0);
    ComboBox2.setItemIndex(0);
    BitBtn3.setEnabled(true);
    const auto& introducidas = programa_.Introduce_crc().crc_introducidas;
    for (int i = 1; i <= 10; ++i) {
        casillas_[i]->setCaption(texto_entero(introducidas[i]));
        casillas_[i]->setVisible(true);
    }
    for (int i = 1; i <= 10; ++i) {
        filas_[i].valor->setCaption("");
        if (i <= 5) filas_[i].desarrollo->setCaption("0");
        filas_[i].normal->setCaption("0");
    }
    ComboBox1Change(this);
}

void TSelec_raza_prof_reino::Label11DragOver(ui::Component*, ui::Component* Source, bool& Accept) {
    Accept = dynamic_cast<ui::Label*>(Source) != nullptr;
}

void TSelec_raza_prof_reino::suelta(int i, ui::Component* source) {
    auto* casilla = dynamic_cast<ui::Label*>(source);
    if (casilla == nullptr) return;
    const Fila& f = filas_[i];
    const std::string t = casilla->Caption();
    const int v = val_entero(t).valor;
    std::string puntos;
    if (i <= 5) puntos = puntos_desarrollo_crc(v, opciones()).texto();
    const int b = bonificacion_crc(v, opciones());
    // On a row that holds a value the two swap; otherwise the slot has been dealt.
    if (!f.valor->Caption().empty())
        casilla->setCaption(f.valor->Caption());
    else
        casilla->setVisible(false);
    BitBtn3.setEnabled(false);
    f.normal->setCaption(texto_entero(b));
    if (i <= 5) f.desarrollo->setCaption(puntos);
    f.valor->setCaption(t);
    if (i == Presencia || i == Empatia || i == Intuicion) pinta_pp();
    Suma_total();
}

// A double click on an empty row gives nothing back: a slot with no value would be left in the pool.
void TSelec_raza_prof_reino::Label41DblClick(ui::Component* Sender) {
    int i = 1;
    while (i <= 10 && filas_[i].valor != Sender) ++i;
    if (i > 10) return;
    const Fila& f = filas_[i];
    int oculta = 1;
    while (oculta <= 10 && casillas_[oculta]->Visible()) ++oculta;
    if (oculta <= 10 && !f.valor->Caption().empty()) {
        casillas_[oculta]->setCaption(f.valor->Caption());
        casillas_[oculta]->setVisible(true);
        f.valor->setCaption("");
        if (i <= 5) f.desarrollo->setCaption("0");
        f.normal->setCaption("0");
        pinta_crc_magia();
        Suma_total();
    }
    if (std::all_of(casillas_.begin(), casillas_.end(), [](const ui::Label* l) { return l->Visible(); }))
        BitBtn3.setEnabled(true);
}

void TSelec_raza_prof_reino::BitBtn3Click(ui::Component*) {
    for (int i = 1; i <= 10; ++i) suelta(i, casillas_[i]);
    BitBtn3.setEnabled(false);
}

void TSelec_raza_prof_reino::Suma_total() {
    for (const Fila& f : filas_)
        f.total->setCaption(
            texto_entero(val_entero(f.normal->Caption()).valor + val_entero(f.raza->Caption()).valor));
}

void TSelec_raza_prof_reino::ComboBox1Change(ui::Component*) {
    const int c = raza();
    for (int i = 1; i <= 10; ++i) filas_[i].raza->setCaption(texto_entero(tabla_razas[c].bonif_crc(i)));
    programa_.pj().raza = static_cast<std::int16_t>(c);
    ComboBox2Change(this);
    Suma_total();
}

void TSelec_raza_prof_reino::ComboBox2Change(ui::Component*) {
    for (ui::CheckBox* c : reinos_) {
        c->setEnabled(true);
        c->setChecked(false);
    }
    if (opciones().CheckBox1 && profesion_permitida[raza()][profesion()] == 0) {
        programa_.mensaje("Profesión no valida por raza.");
        ComboBox2.setItemIndex(Guerrero);
    } else if (reino_profesion[profesion()] != Sin_reino) {
        tacha_reino();
    }
    pintar_crc_principales();
    pinta_crc_magia();
}

int TSelec_raza_prof_reino::Obtener_reino(int profesion, int raza) const {
    if (!reino_profesion.en_rango(profesion)) return Sin_reino;
    if (raza == Enano && profesion == Alquimista && opciones().CheckBox2) return Canalizacion;
    return reino_profesion[profesion];
}

// Each tick runs the box's handler, which switches the other boxes off; the later ticks still
// take effect on the disabled boxes.
void TSelec_raza_prof_reino::tacha_reino() {
    for (ui::CheckBox* c : reinos_) {
        c->setEnabled(true);
        c->setChecked(false);
    }
    const int r = Obtener_reino(profesion(), raza());
    if (r == Sin_reino) return;
    for (int d = r; d > 0; d /= 10) {
        const int k = d % 10;
        if (k >= 1 && k <= 3) reinos_[k]->setChecked(true);
    }
    for (ui::CheckBox* c : reinos_) c->setEnabled(false);
}

void TSelec_raza_prof_reino::marca_reino(int k) {
    const bool marcada = reinos_[k]->Checked();
    for (int j = 1; j <= 3; ++j)
        if (j != k) reinos_[j]->setEnabled(!marcada);
    pinta_crc_magia();
}

void TSelec_raza_prof_reino::CheckBox1Click(ui::Component*) {
    marca_reino(1);
}

void TSelec_raza_prof_reino::CheckBox2Click(ui::Component*) {
    marca_reino(2);
}

void TSelec_raza_prof_reino::CheckBox3Click(ui::Component*) {
    marca_reino(3);
}

void TSelec_raza_prof_reino::pinta_crc_magia() {
    for (int i : {Presencia, Empatia, Intuicion}) filas_[i].nombre->setFontColor(ui::Color::Black);
    if (CheckBox1.Checked()) filas_[Empatia].nombre->setFontColor(ui::Color::Red);
    if (CheckBox2.Checked()) filas_[Intuicion].nombre->setFontColor(ui::Color::Red);
    if (CheckBox3.Checked()) filas_[Presencia].nombre->setFontColor(ui::Color::Red);
    pinta_pp();
}

void TSelec_raza_prof_reino::pinta_pp() {
    Label90.setCaption(obtener_pp().texto() + " por nivel");
}

int TSelec_raza_prof_reino::reino_marcado() const {
    if (CheckBox1.Checked()) return Esencia;
    if (CheckBox2.Checked()) return Canalizacion;
    if (CheckBox3.Checked()) return Mentalismo;
    return Sin_reino;
}

int TSelec_raza_prof_reino::valor_reino(int reino) const {
    const int crc = crc_del_reino(reino);
    return crc == 0 ? 0 : val_entero(filas_[crc].valor->Caption()).valor;
}

Puntos TSelec_raza_prof_reino::obtener_pp() {
    const int p = profesion();
    const int r = reino_profesion[p] != Sin_reino ? Obtener_reino(p, raza()) : reino_marcado();
    if (p == Archimago)
        return puntos_poder_crc(
            static_cast<int>(
                truncado(valor_reino(Mentalismo) + valor_reino(Canalizacion) + valor_reino(Esencia), 3)),
            opciones());
    if (r == Sin_reino) return Puntos(0);
    int v = 0;
    if (r < 10)
        v = valor_reino(r);
    else
        v = static_cast<int>(truncado(valor_reino(r / 10) + valor_reino(r % 10), 2));
    return puntos_poder_crc(std::clamp(v, 1, 102), opciones());
}

void TSelec_raza_prof_reino::pintar_crc_principales() {
    for (const Fila& f : filas_) {
        f.nombre->setBold(false);
        f.nombre->setFontColor(ui::Color::Black);
    }
    auto negrita = [this](int crc, bool b) {
        if (filas_.en_rango(crc)) filas_[crc].nombre->setBold(b);
    };
    const int p = profesion();
    for (int crc : tabla_crc_principales[p]) negrita(crc, true);
    if (enano_alquimista()) {
        negrita(Razon, false);
        negrita(Empatia, false);
        negrita(Memoria, true);
        negrita(Intuicion, true);
    }
    if (p == Archimago) negrita(Empatia, true);
    if (p == Sin_oficio) {
        TSelec_crc_ppals& ppals = programa_.Selec_crc_ppals();
        ppals.ShowModal();
        negrita(ppals.crc_principal_1, true);
        negrita(ppals.crc_principal_2, true);
    }
}

void TSelec_raza_prof_reino::BitBtn1Click(ui::Component*) {
    atras_raza_prof_reino = true;
    Close();
}

void TSelec_raza_prof_reino::BitBtn2Click(ui::Component*) {
    Personaje& pj = programa_.pj();
    Caracteristicas& c = pj.caracteristicas;

    // The values go into the character as they are read, raised or not.
    bool falta = false;
    for (int i = 1; i <= 10; ++i) {
        const Fila& f = filas_[i];
        const Conversion leido = val_entero(f.valor->Caption());
        int v = leido.ok ? leido.valor : 0;
        if (!leido.ok)
            falta = true;
        else if (f.nombre->Bold() && v < 90 &&
                 programa_.confirma("Desea cambiar " + f.nombre->Caption() + " por 90."))
            v = 90;
        c.temporal[i] = static_cast<std::int16_t>(v);
    }
    if (falta) {
        programa_.mensaje("Falta poner alguna característica.");
        return;
    }

    const TRaza& datos_raza = tabla_razas[raza()];
    for (int i = 1; i <= 10; ++i) {
        c.potencial[i] = 0;
        c.bonif_normal[i] = static_cast<std::int16_t>(bonificacion_crc(c.temporal[i], opciones()));
        c.bonif_raza[i] = datos_raza.bonif_crc(i);
        c.bonif_especial[i] = 0;
        c.bonif_total[i] =
            static_cast<std::int16_t>(c.bonif_normal[i] + c.bonif_raza[i] + c.bonif_especial[i]);
    }

    if (reino_marcado() == Sin_reino) {
        programa_.mensaje("Tienes que seleccionar un Reino de Poder.");
        return;
    }
    const int p = profesion();
    pj.reino = static_cast<std::int16_t>(reino_profesion[p] != Sin_reino ? Obtener_reino(p, raza())
                                                                         : reino_marcado());
    pj.profesion = static_cast<std::int16_t>(p);
    pj.raza = static_cast<std::int16_t>(raza());
    pj.puntos_desarrollo = Puntos(0);
    for (int i = Constitucion; i <= Razon; ++i)
        pj.puntos_desarrollo += puntos_desarrollo_crc(c.temporal[i], opciones());
    pj.pp_nivel = pp_por_nivel(pj, opciones());

    TTira_poten& siguiente = programa_.Tira_poten();
    Hide();
    siguiente.atras_tira_poten = false;
    siguiente.ShowModal();
    if (siguiente.atras_tira_poten) Show();
}

} // namespace talix
