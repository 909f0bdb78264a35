// The headings of the fixed-pitch lists stand over the columns of the lines they head: each is
// placed over its list, at a character column inside the part of the line it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/linea_habilidad.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/background/TSelec_crc_aumentar.h"
#include "forms/background/Tselec_habilidad_secundaria_hoja.h"
#include "forms/creation/TSelec_armadura.h"
#include "forms/development/TPoner_cruces.h"
#include "forms/main/programa.h"

using namespace talix;

namespace {

// A part of a line: its first and last character columns.
struct Tramo {
    int desde, hasta;
};

// The parts of a skill line with a four-character cost text, by their widths: name 22, cost 4,
// two groups of ten boxes with a blank after each, rank bonus 4, characteristic label 8, its bonus
// 5, level 3, item 4, special 4, special 6 (a blank last), total 4.
std::vector<Tramo> tramos_linea() {
    std::vector<Tramo> t;
    int columna = 0;
    for (int ancho_tramo : {22, 4, 11, 11, 4, 8, 5, 3, 4, 4, 6, 4}) {
        t.push_back({columna, columna + ancho_tramo - 1});
        columna += ancho_tramo;
    }
    return t;
}

// Where each heading of the skill lines must start: the name, the cost and the box groups from
// their first column, the numbers (right-aligned) from at most one column before their part.
const std::vector<std::pair<std::string, int>> parte_de_cabecera = {
    {"Capacidad/Habilidad", 0},
    {"Coste", 1},
    {"5/Rango", 2},
    {"2/Rango", 3},
    {"Rango", 4},
    {"Car.", 6},
    {"Niv.", 7},
    {"Obj.", 8},
    {"Var.", 9},
    {"Var.", 10},
    {"Total", 11},
};

void comprueba_cabeceras_de_habilidades(const std::vector<ui::Label*>& cabeceras, const ui::ListBox& lista,
                                        bool con_rango) {
    const std::vector<Tramo> tramos = tramos_linea();
    std::size_t k = 0;
    int anterior = -1;
    for (const auto& [texto, parte] : parte_de_cabecera) {
        if (!con_rango && texto == "Rango") continue;
        ASSERT_LT(k, cabeceras.size());
        const ui::Label& l = *cabeceras[k++];
        SCOPED_TRACE(texto);
        EXPECT_EQ(l.Caption(), texto);
        EXPECT_TRUE(l.Bold());
        EXPECT_EQ(l.over(), &lista);
        EXPECT_LT(l.cell().row, lista.cell().row);
        const Tramo& t = tramos[static_cast<std::size_t>(parte)];
        const bool numero = parte >= 4;
        EXPECT_GE(l.overColumn(), numero ? t.desde - 1 : t.desde);
        EXPECT_LE(l.overColumn(), numero ? t.hasta - 1 : t.desde + 3);
        EXPECT_GT(l.overColumn(), anterior);
        anterior = l.overColumn();
    }
    EXPECT_EQ(k, cabeceras.size());
}

struct Escena {
    ui::Application app;
    Programa programa{app};
};

TEST(Cabeceras, LasDelDesarrolloDeHabilidadesSobreSusPartesDeLaLinea) {
    Escena e;
    // The parts are those of a real line.
    THabilidad h;
    h.id = 17;
    h.nombre = "Trepar";
    h.coste1 = 2;
    h.coste2 = 5;
    const std::string linea = linea_habilidad(e.programa.juego(), h);
    ASSERT_EQ(ancho(linea), 86);
    EXPECT_EQ(sin_primeros(linea, 22).substr(0, 4), "2/5 ");
    EXPECT_EQ(sin_primeros(linea, 26).substr(0, 10), "oooooooooo");
    EXPECT_EQ(sin_primeros(linea, 37).substr(0, 10), "oooooooooo");

    TPoner_cruces& d = e.programa.Poner_cruces();
    comprueba_cabeceras_de_habilidades({&d.Label1, &d.Label2, &d.Label3, &d.Label4, &d.Label5, &d.Label6,
                                        &d.Label7, &d.Label8, &d.Label10, &d.Label9, &d.Label11},
                                       d.ListBox1, true);
    Tselec_habilidad_secundaria_hoja& s = e.programa.selec_habilidad_secundaria_hoja();
    comprueba_cabeceras_de_habilidades({&s.Label1, &s.Label2, &s.Label3, &s.Label4, &s.Label5, &s.Label6,
                                        &s.Label7, &s.Label8, &s.Label9, &s.Label10},
                                       s.ListBox1, false);
}

TEST(Cabeceras, LasDeLaTablaDeArmadurasEmpiezanAntesDeSusCifras) {
    Escena e;
    TSelec_armadura& d = e.programa.Selec_armadura();
    // The five right-aligned fields of a row and the first column any row writes a digit or a
    // sign in.
    const Tramo campos[] = {{0, 3}, {4, 13}, {14, 23}, {24, 32}, {33, 42}};
    const ui::Label* cabeceras[] = {&d.Label1, &d.Label2, &d.Label3, &d.Label4, &d.Label5};
    int anterior = -1;
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE("field " + std::to_string(c));
        int primera = campos[c].hasta;
        for (int tipo = 1; tipo <= numero_tipos_armadura; ++tipo) {
            const std::u32string fila = a_puntos_codigo(linea_armadura(tipo));
            for (int i = campos[c].desde; i <= campos[c].hasta; ++i)
                if (fila[static_cast<std::size_t>(i)] != U' ') {
                    primera = std::min(primera, i);
                    break;
                }
        }
        const ui::Label& l = *cabeceras[c];
        EXPECT_EQ(l.over(), &d.ListBox1);
        EXPECT_GE(l.overColumn(), campos[c].desde);
        EXPECT_LE(l.overColumn(), primera);
        EXPECT_GT(l.overColumn(), anterior);
        anterior = l.overColumn();
    }
}

TEST(Cabeceras, LasDeLasCeldasDeAumentoSobreLaPrimeraCeldaDeSuColumna) {
    Escena e;
    TSelec_crc_aumentar& d = e.programa.Selec_crc_aumentar();
    const std::pair<const ui::Label*, const ui::Label*> sobre[] = {
        {&d.Label3, d.fila(1).temporal},   {&d.Label4, d.fila(1).potencial},
        {&d.Label5, d.fila(1).desarrollo}, {&d.Label6, d.fila(1).desarrollo},
        {&d.Label8, d.fila(1).normal},     {&d.Label9, d.fila(1).raza},
        {&d.Label10, d.fila(1).especial},  {&d.Label11, d.fila(1).total},
    };
    for (const auto& [cabecera, celda] : sobre) {
        SCOPED_TRACE(cabecera->Caption());
        EXPECT_EQ(cabecera->over(), celda);
        EXPECT_EQ(cabecera->overColumn(), 0);
        EXPECT_TRUE(celda->FixedPitch());
        EXPECT_EQ(cabecera->cell().column, celda->cell().column);
        EXPECT_LT(cabecera->cell().row, celda->cell().row);
    }
}

} // namespace
