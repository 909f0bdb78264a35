// The spell sheet composed by TImprimir_hoja_magia and handed to TImprimir for printing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogo.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/escena.h"
#include "forms/main/TImprimir.h"
#include "forms/main/TImprimir_hoja_magia.h"
#include "forms/main/programa.h"
#include "prueba.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using ui::testing::BoxKind;
using ui::testing::ScriptedUser;

namespace {

// The full-width rule of the sheet: 60 repeats of two characters give 120 columns, the width the
// other lines are measured against.
const std::string estrellas = repite(" *", 60);

// One line of the power point track: 30 numbers from `desde`, each right-aligned in 4 columns, so
// the line is exactly 120 wide. numeros(91) therefore ends in " 120".
std::string numeros(int desde) {
    std::string t;
    for (int k = desde; k < desde + 30; ++k) t += alinea_derecha(std::to_string(k), 4);
    return t;
}

// Starting point of the tests: they change `pj`, compose the sheet and compare its lines. The base
// class is built first, so the two references can bind to parts of its program. Level 5 with 2
// power points per level gives the 10 shown in the header.
struct Escena : prueba::EscenaPrograma {
    TImprimir_hoja_magia& hoja_magia = programa.Imprimir_hoja_magia();
    Personaje& pj = programa.pj();

    Escena() {
        crea_nombres_listas(programa.juego());
        pj.nombre_personaje = "Aldara";
        pj.reino = Esencia;
        pj.profesion = Mago;
        pj.nivel = 5;
        pj.pp_nivel = Puntos(2);
    }

    // Composes with the print dialog cancelled: nothing is printed, both buffers keep the sheet.
    std::vector<std::string> hoja() {
        // The answer is queued before FormActivate because activation composes the sheet and opens
        // the print dialog within the same call. pending() at 0 then shows that the dialog did
        // open and took the answer.
        user.answerPrint(false);
        hoja_magia.FormActivate(nullptr);
        EXPECT_EQ(user.pending(), 0);
        EXPECT_TRUE(user.printJobs().empty());
        const std::vector<std::string> lineas = hoja_magia.ListBox1.Items().texts();
        EXPECT_EQ(programa.Imprimir().ListBox1.Items().texts(), lineas);
        return lineas;
    }
    const std::string& nombre(int lista) { return programa.juego().nombre_lista(lista); }
};

// Takes the level, not the slot, and gives three columns: " 1-" for level 1, "25-" for level 25.
std::string etiqueta(int nivel) {
    return alinea_derecha(std::to_string(nivel), 2) + "-";
}

// The spell of `hueco` in list `lista`, padded to a column of 55.
std::string columna(int lista, int hueco) {
    // The index is a slot: 1 to 20 match the levels, while 21, 22 and 23 hold levels 25, 30 and
    // 50. A label of 3, this column of 55 and 2 blanks make 60, half a line.
    return alinea_izquierda(hechizos_lista(lista)[hueco].str(), 55);
}

} // namespace

TEST(HojaHechizos, CabeceraYPistaDePuntosDePoder) {
    Escena e;
    const std::vector<std::string> hoja = e.hoja();
    // These 13 lines are the fixed part of the sheet. The other tests count from them, so the
    // first list header stands at index 13.
    const std::vector<std::string> esperada = {
        estrellas,
        " NOMBRE: Aldara                        * REINO: Esencia                        * PROFESION: Mago",
        " NIVEL:  5                             * PUNTOS DE PODER: 10                   * "
        "MULTIPLICADOR/SUMADOR:",
        estrellas,
        "",
        repite(" *", 25) + " PUNTOS DE PODER" + repite(" *", 27),
        numeros(1),
        numeros(31),
        numeros(61),
        numeros(91),
        estrellas,
        "",
        std::string(51, ' ') + "LISTAS DE HECHIZOS",
    };
    // No known list: the sheet ends after the title of the list section.
    EXPECT_EQ(hoja, esperada);
    // 50 columns of stars, a title of 16 and 54 more columns of stars make 120.
    EXPECT_EQ(ancho(hoja[5]), 120);
    EXPECT_EQ(ancho(hoja[9]), 120);
    EXPECT_EQ(hoja[9].substr(hoja[9].size() - 4), " 120");
    // No message box came up, so no line was reported as too wide.
    EXPECT_TRUE(e.user.boxes(BoxKind::Message).empty());
}

TEST(HojaHechizos, CamposDeLaCabecera) {
    struct Caso {
        std::string nombre;
        int reino, profesion, nivel, centesimas_pp;
        std::string linea2, linea3;
    };
    const std::string nombre30 = "Aldara la Roja de las Montañas";
    // The points are the rate times the level, with halves rounded up: 1.25 x 12 = 15, 2.5 x 1
    // gives 3, 1.25 x 2 = 2.5 gives 3, and 1.2 x 2 = 2.4 gives 2. The rates are written in
    // hundredths, so 125 means 1.25.
    const std::vector<Caso> casos = {
        {"Aldara", Esencia, Mago, 12, 125,
         " NOMBRE: Aldara                        * REINO: Esencia                        * PROFESION: Mago",
         " NIVEL: 12                             * PUNTOS DE PODER: 15                   * "
         "MULTIPLICADOR/SUMADOR:"},
        // A name of 30 leaves no blank before the star; no realm leaves its 31 columns blank.
        {nombre30, Sin_reino, Sin_oficio, 1, 250,
         " NOMBRE: " + nombre30 + "* REINO: " + std::string(31, ' ') + "* PROFESION: Sin oficio conocido",
         " NIVEL:  1                             * PUNTOS DE PODER: 3                    * "
         "MULTIPLICADOR/SUMADOR:"},
        {"Aldara", Tres_reinos, Archimago, 2, 125,
         " NOMBRE: Aldara                        * REINO: Esen./Cana./Menta.             * PROFESION: "
         "Archimago",
         " NIVEL:  2                             * PUNTOS DE PODER: 3                    * "
         "MULTIPLICADOR/SUMADOR:"},
        {"Aldara", Esencia, Mago, 2, 120,
         " NOMBRE: Aldara                        * REINO: Esencia                        * PROFESION: Mago",
         " NIVEL:  2                             * PUNTOS DE PODER: 2                    * "
         "MULTIPLICADOR/SUMADOR:"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea3);
        // A new scene for each case, so that neither the character nor the queued answers carry
        // over.
        Escena e;
        e.pj.nombre_personaje = c.nombre;
        e.pj.reino = static_cast<std::int16_t>(c.reino);
        e.pj.profesion = static_cast<std::int16_t>(c.profesion);
        e.pj.nivel = static_cast<std::int16_t>(c.nivel);
        e.pj.pp_nivel = Puntos::de_centesimas(c.centesimas_pp);
        const std::vector<std::string> hoja = e.hoja();
        ASSERT_EQ(hoja.size(), 13u);
        EXPECT_EQ(hoja[1], c.linea2);
        EXPECT_EQ(hoja[2], c.linea3);
        // The second and third fields start in columns 40 and 80.
        EXPECT_EQ(a_puntos_codigo(hoja[1])[39], U'*');
        // Counted in code points, not bytes: the "ñ" of the 30-character name takes two bytes in
        // UTF-8 and would shift a byte index by one.
        EXPECT_EQ(a_puntos_codigo(hoja[1])[79], U'*');
    }
}

// With 101 as the only known list, the sheet keeps its 13 fixed lines, as if no list were known.
TEST(HojaHechizos, LaLista101NoSeImprime) {
    Escena e;
    e.pj.listas_conocidas[101] = 20;
    EXPECT_EQ(e.hoja().size(), 13u);
    // Beside another list it is skipped too: the other list goes alone.
    e.pj.listas_conocidas[100] = 5;
    e.pj.listas_conocidas[102] = 0;
    const std::vector<std::string> hoja = e.hoja();
    // List 100 known to level 5 adds a header, 5 rows and 2 blank lines. The header is padded to
    // 60 and not to 120, which shows that no partner was paired with it.
    ASSERT_EQ(hoja.size(), 13u + 1u + 5u + 2u);
    EXPECT_EQ(hoja[13], alinea_izquierda("*****" + e.nombre(100) + "*****", 60));
}

// Lists are taken in ascending number, two to a block, and an odd one goes last by itself. A block
// is a header, its rows and 2 blank lines: 13 + (1 + 10 + 2) + (1 + 20 + 2) = 49.
TEST(HojaHechizos, ParesDeListasYUnaSola) {
    Escena e;
    e.pj.listas_conocidas[2] = 10;
    e.pj.listas_conocidas[14] = 5;
    e.pj.listas_conocidas[60] = 20;
    const std::vector<std::string> hoja = e.hoja();
    ASSERT_EQ(hoja.size(), 49u);

    // The padding is nested: the left name is filled to 60 so that the right one starts at
    // mid-line, then the whole is filled to 120.
    EXPECT_EQ(hoja[13], alinea_izquierda(alinea_izquierda("*****" + e.nombre(2) + "*****", 60) + "*****" +
                                             e.nombre(14) + "*****",
                                         120));
    // Both columns run to level 10, list 14 showing its spells of levels 6 to 10 too.
    for (int nivel = 1; nivel <= 10; ++nivel) {
        SCOPED_TRACE(nivel);
        const std::string& fila = hoja[static_cast<std::size_t>(13 + nivel)];
        EXPECT_EQ(fila,
                  etiqueta(nivel) + columna(2, nivel) + "  " + etiqueta(nivel) + columna(14, nivel) + "  ");
        EXPECT_EQ(ancho(fila), 120);
    }
    // Guards the next check: searching for an empty spell name would succeed on any row. Level 8
    // stands at index 13 + 8 = 21.
    ASSERT_FALSE(hechizos_lista(14)[8].empty());
    EXPECT_NE(hoja[21].find(hechizos_lista(14)[8].str()), std::string::npos);
    EXPECT_EQ(hoja[24], "");
    EXPECT_EQ(hoja[25], "");

    // List 60 alone: its header padded to 60, rows with nothing after the spell.
    EXPECT_EQ(hoja[26], alinea_izquierda("*****" + e.nombre(60) + "*****", 60));
    for (int nivel = 1; nivel <= 20; ++nivel)
        EXPECT_EQ(hoja[static_cast<std::size_t>(26 + nivel)],
                  etiqueta(nivel) + hechizos_lista(60)[nivel].str());
    EXPECT_EQ(hoja[47], "");
    EXPECT_EQ(hoja[48], "");
}

// The deeper list sets the rows for both columns. Known to 50, list 41 brings 20 rows plus those
// of levels 25, 30 and 50, so list 190 shows its spells of those levels although it is known only
// to 10.
TEST(HojaHechizos, NivelesAltosDeUnaListaJuntoAOtraDeNivel10) {
    Escena e;
    e.pj.listas_conocidas[41] = 50;
    e.pj.listas_conocidas[190] = 10; // the last list, in a pair with 41
    const std::vector<std::string> hoja = e.hoja();
    ASSERT_EQ(hoja.size(), 13u + 1u + 23u + 2u);
    EXPECT_NE(hoja[13].find("*****" + e.nombre(190) + "*****"), std::string::npos);
    for (int nivel = 1; nivel <= 20; ++nivel)
        EXPECT_EQ(hoja[static_cast<std::size_t>(13 + nivel)],
                  etiqueta(nivel) + columna(41, nivel) + "  " + etiqueta(nivel) + columna(190, nivel) + "  ");
    // Pairs of level and slot: the label prints the level, while the spell is read from the slot.
    // These rows follow level 20, from index 34 on.
    const std::vector<std::pair<int, int>> altos = {{25, 21}, {30, 22}, {50, 23}};
    for (std::size_t k = 0; k < altos.size(); ++k) {
        const auto [nivel, hueco] = altos[k];
        EXPECT_EQ(hoja[34 + k],
                  etiqueta(nivel) + columna(41, hueco) + "  " + etiqueta(nivel) + columna(190, hueco) + "  ");
    }
}

TEST(HojaHechizos, NivelesIntermedios) {
    struct Caso {
        int conocida;
        std::vector<std::string> etiquetas_altas;
    };
    // Above 20 a row appears only once its level is reached: 24 adds nothing, 25 to 29 add one
    // row, 30 to 49 add two.
    const std::vector<Caso> casos = {
        {20, {}}, {24, {}}, {25, {"25-"}}, {29, {"25-"}}, {30, {"25-", "30-"}}, {49, {"25-", "30-"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conocida);
        Escena e;
        e.pj.listas_conocidas[7] = static_cast<std::uint8_t>(c.conocida);
        const std::vector<std::string> hoja = e.hoja();
        ASSERT_EQ(hoja.size(), 13u + 1u + 20u + c.etiquetas_altas.size() + 2u);
        // Index 33 is 13 + 20, the last of the consecutive levels; a higher level can only follow
        // it.
        EXPECT_EQ(hoja[33].substr(0, 3), "20-");
        for (std::size_t k = 0; k < c.etiquetas_altas.size(); ++k)
            EXPECT_EQ(hoja[34 + k].substr(0, 3), c.etiquetas_altas[k]);
    }
}

TEST(HojaHechizos, LineaDemasiadoLargaSeAvisaYSeImprime) {
    Escena e;
    e.pj.listas_conocidas[2] = 1;
    e.pj.listas_conocidas[3] = 1;
    // Names wider than the list table holds, so that the pair's header passes 120 columns.
    e.programa.juego().nombres_listas[2] = std::string(60, 'a');
    e.programa.juego().nombres_listas[3] = std::string(60, 'b');
    e.user.answerMessage("la linea 13 tiene mas.").answerPrint(true);
    e.hoja_magia.FormActivate(nullptr);
    EXPECT_EQ(e.user.pending(), 0);

    const std::vector<std::string> hoja = e.hoja_magia.ListBox1.Items().texts();
    ASSERT_EQ(hoja.size(), 13u + 1u + 1u + 2u);
    EXPECT_EQ(hoja[13], "*****" + std::string(60, 'a') + "**********" + std::string(60, 'b') + "*****");
    ASSERT_EQ(e.user.printJobs().size(), 1u);
    const auto& job = e.user.printJobs()[0];
    EXPECT_EQ(job.lines, hoja);
    EXPECT_TRUE(job.ended);
    // The printer wraps the long line onto a second one.
    std::size_t en_paginas = 0;
    for (const auto& p : job.pages) en_paginas += p.size();
    // 17 lines were sent, but 18 stand on the pages.
    EXPECT_EQ(en_paginas, hoja.size() + 1);
}

TEST(HojaHechizos, ImprimeLaHojaEnteraConLetraDeAnchoFijo) {
    Escena e;
    e.pj.listas_conocidas[2] = 10;
    e.pj.listas_conocidas[14] = 5;
    e.pj.listas_conocidas[60] = 20;
    e.user.answerPrint(true);
    e.hoja_magia.FormActivate(nullptr);
    ASSERT_EQ(e.user.printJobs().size(), 1u);
    const auto& job = e.user.printJobs()[0];
    EXPECT_EQ(job.lines, e.hoja_magia.ListBox1.Items().texts());
    EXPECT_EQ(job.lines.size(), 49u);
    // The font has to be set before the first line goes out, since the columns line up only in a
    // fixed-pitch face.
    EXPECT_TRUE(job.fontBeforeFirstLine);
    EXPECT_EQ(job.font, e.programa.Imprimir().ListBox1.Font());
    EXPECT_EQ(job.font.name, "Courier New");
    EXPECT_TRUE(job.font.fixedPitch);
    EXPECT_TRUE(job.ended);
    std::size_t en_paginas = 0;
    for (const auto& p : job.pages) en_paginas += p.size();
    // The total over the pages equals the lines sent, so none was wrapped or dropped at a page
    // break.
    EXPECT_EQ(en_paginas, 49u);
    EXPECT_GT(job.pages.size(), 0u);
}

TEST(HojaHechizos, LosBotonesCierranSusFormularios) {
    Escena e;
    TImprimir& imprimir = e.programa.Imprimir();
    EXPECT_EQ(imprimir.Caption(), "Imprimir");
    EXPECT_EQ(imprimir.Button1.Caption(), "Imprimir");
    EXPECT_EQ(imprimir.Button2.Caption(), "Cerrar");
    EXPECT_FALSE(imprimir.Visible());
    EXPECT_FALSE(e.hoja_magia.Visible());
    // The click is queued first because ShowModal does not return until the form closes.
    e.user.click(imprimir.Button2);
    e.user.run([&] { imprimir.ShowModal(); });
    e.user.click(e.hoja_magia.Button1);
    e.user.run([&] { e.hoja_magia.ShowModal(); });
    EXPECT_FALSE(imprimir.Visible());
    EXPECT_FALSE(e.hoja_magia.Visible());
}
