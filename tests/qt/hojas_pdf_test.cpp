// Both sheets of a sample character printed through the desktop front end to a PDF, read back
// with pdftotext: every line comes back whole, in order, none wrapped.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/catalogo.h"
#include "core/tablas.h"
#include "forms/main/TForm37.h"
#include "forms/main/TImprimir.h"
#include "forms/main/programa.h"
#include "prueba.h"
#include "qt/qt_backend.h"
#include "ui/application.h"

using namespace talix;
namespace fs = std::filesystem;

namespace {

struct Carpeta_temporal : prueba::Carpeta_temporal {
    Carpeta_temporal() : prueba::Carpeta_temporal("talix-pdf") {}
};

// The text of a PDF as pdftotext lays it out; page breaks come as form feeds.
std::string texto_pdf(const fs::path& pdf) {
    // The quotes keep a path with blanks as one argument, and "-" sends the text to standard
    // output. Error output is dropped, so a missing tool shows up only as empty text, which the
    // test asserts against.
    const std::string orden = "pdftotext -layout -enc UTF-8 '" + pdf.string() + "' - 2>/dev/null";
    FILE* p = popen(orden.c_str(), "r");
    if (p == nullptr) return {};
    std::string t;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) t.append(buf, n);
    pclose(p);
    return t;
}

// A line with its runs of blanks made one and no blank at either end (pdftotext places the
// columns by position, not blank for blank).
std::string normal(const std::string& s) {
    // Extraction skips leading white space and stops at the next run, so "   Sabe  leer " comes
    // back as "Sabe leer" and a blank line as "".
    std::istringstream in(s);
    std::string palabra, t;
    while (in >> palabra) t += (t.empty() ? "" : " ") + palabra;
    return t;
}

// The non-empty lines, normalised.
std::vector<std::string> lineas_con_texto(const std::vector<std::string>& lineas) {
    std::vector<std::string> r;
    for (const std::string& l : lineas)
        if (std::string n = normal(l); !n.empty()) r.push_back(n);
    return r;
}

// A form feed is dropped without ending the line: "a\n\fb\n" gives "a" and "b", so the first line
// of a page compares like any other.
std::vector<std::string> lineas_de(const std::string& texto) {
    std::vector<std::string> r;
    std::string l;
    for (char c : texto) {
        if (c == '\n') {
            r.push_back(l);
            l.clear();
        } else if (c != '\f') {
            l += c;
        }
    }
    // Keeps a last line that has no newline; text ending in a newline adds no extra empty entry.
    if (!l.empty()) r.push_back(l);
    return r;
}

// The id indexes tabla_habilidades unchecked, so it must be a valid entry. Both rank counts are
// narrowed to eight bits and must stay within 0 to 255.
THabilidad nodo(int id, int rangos, int nuevos) {
    THabilidad h;
    h.id = static_cast<std::int16_t>(id);
    h.nombre = tabla_habilidades[id].nombre;
    h.tipo_arma = static_cast<std::uint8_t>(tipo_arma_de_habilidad(id));
    h.coste1 = 2;
    h.coste2 = 5;
    h.rangos = static_cast<std::uint8_t>(rangos);
    h.rangos_nuevos = static_cast<std::uint8_t>(nuevos);
    return h;
}

// A Mago of level 12 with a few skills in each kind of column, twelve known lists and notes;
// enough lines for the spell sheet to take more than one page.
void personaje_muestra(Personaje& pj) {
    pj.jugador = "Lucía Ferrer";
    pj.nombre_personaje = "Aldara la Roja de las Montañas";
    pj.raza = Medio_elfo;
    pj.profesion = Mago;
    pj.reino = Esencia;
    pj.nivel = 12;
    pj.altura = 168;
    pj.peso = 61;
    pj.sexo = 1;
    pj.apariencia = 77;
    pj.idiomas[1] = "Común";
    pj.idiomas[2] = "Élfico sindarin";
    pj.pp_nivel = Puntos::de_centesimas(250);
    pj.tipo_armadura = 10;
    pj.penalizacion_armadura = 16;
    pj.puntos_vida_desarrollo = 54;
    // Entries count from 1. The temporal value runs from 54 to 90 and the potential from 63 to 90,
    // so the first never passes the second, and the bonuses run from -2 to 7, covering negative,
    // zero and positive.
    for (int i = 1; i <= 10; ++i) {
        pj.caracteristicas.temporal[i] = static_cast<std::int16_t>(50 + 4 * i);
        pj.caracteristicas.potencial[i] = static_cast<std::int16_t>(60 + 3 * i);
        pj.caracteristicas.bonif_normal[i] = static_cast<std::int16_t>(i - 3);
        pj.caracteristicas.bonif_total[i] = static_cast<std::int16_t>(i - 3);
    }
    // The rank pairs cover new ranks above the old ones (7, 9), equal to them (8, 8) and starting
    // from zero (0, 3).
    pj.lista_habilidades = {nodo(17, 7, 9),
                            nodo(hab_desarrollo_corporal, 8, 8),
                            nodo(95, 12, 14),
                            nodo(6, 3, 3),
                            nodo(hab_lista_hechizos, 0, 3),
                            nodo(hab_linguistica, 6, 6),
                            nodo(27, 22, 25),
                            nodo(65, 31, 32)};
    const char* fijas[] = {
        "Hechizos de base", "Bonificación defensiva", "TR. Esencia", "TR. Canalización", "TR. Mentalismo",
        "TR. Venenos",      "TR. Enfermedades",       "TR. Miedo"};
    // The fixed skills count from 1 and the names from 0, hence k - 1. The bonus goes from -7 at k
    // = 1 to 14 at k = 8.
    for (int k = 1; k <= 8; ++k) {
        pj.habilidades_fijas[k].nombre = fijas[k - 1];
        pj.habilidades_fijas[k].caracteristica = k == 2 ? "Ra" : "Em";
        pj.habilidades_fijas[k].bonif_caracteristica = static_cast<std::int16_t>(k * 3 - 10);
    }
    for (int n : {1, 2, 3, 5, 14, 22, 41, 44, 60, 75, 120, 190}) pj.listas_conocidas[n] = 50;
    // Must follow the loop, which also sets entry 14. In the end eleven entries hold 50, entry 14
    // holds 10 and entry 101 holds 20.
    pj.listas_conocidas[14] = 10;
    pj.listas_conocidas[101] = 20;
    pj.notas_historial[1] = "+15 a Trepar";
    pj.notas_historial[2] = "   Sabe leer las estrellas";
}

} // namespace

TEST(HojasPdf, AmbasHojasVuelvenEnteras) {
    Carpeta_temporal carpeta;
    ui::Application app;
    qtui::QtBackend backend(app);
    Programa programa(app);
    crea_nombres_listas(programa.juego());
    personaje_muestra(programa.pj());

    // The handler is held as a member pointer so that one loop body checks both sheets. The
    // minimum of two pages for the second makes sure a page break is really exercised.
    struct Hoja {
        const char* fichero;
        void (TForm37::*orden)(ui::Component*);
        int paginas_minimas;
    };
    for (const Hoja& h : {Hoja{"personaje.pdf", &TForm37::HojadePersonaje1Click, 1},
                          Hoja{"hechizos.pdf", &TForm37::HojadeMagia1Click, 2}}) {
        SCOPED_TRACE(h.fichero);
        const fs::path pdf = carpeta.ruta / h.fichero;
        // The target is set before the handler runs, because the handler does the printing.
        backend.printToPdf(QString::fromStdString(pdf.string()));
        (programa.Form37().*h.orden)(nullptr);

        // The expected text is what the handler left in the list box, so this checks the printing
        // and not the wording of the sheet.
        const std::vector<std::string> enviadas = programa.Imprimir().ListBox1.Items().texts();
        ASSERT_GT(enviadas.size(), 40u);
        const qtui::PrinterDevice::Job& job = backend.printerDevice().job();
        // 120 columns fit across the page, so nothing wrapped and pages broke by themselves.
        EXPECT_LE(job.columnsWidth, job.pageWidth);
        // A wrapped line would be drawn as more than one, so equal counts mean no line was split.
        EXPECT_EQ(job.linesDrawn, static_cast<int>(enviadas.size()));
        ASSERT_GT(job.linesPerPage, 0);
        // Division rounded up: 130 lines at 60 a page give 189 / 60 = 3 pages. The assertion above
        // keeps the divisor from being zero.
        EXPECT_EQ(job.pages, (job.linesDrawn + job.linesPerPage - 1) / job.linesPerPage);
        EXPECT_GE(job.pages, h.paginas_minimas);
        ASSERT_TRUE(fs::exists(pdf));

        const std::vector<std::string> leidas = lineas_con_texto(lineas_de(texto_pdf(pdf)));
        const std::vector<std::string> esperadas = lineas_con_texto(enviadas);
        ASSERT_FALSE(leidas.empty()) << "pdftotext gave nothing back (poppler-utils)";
        EXPECT_EQ(leidas.size(), esperadas.size());
        // A difference in line count does not stop the test, so the loop runs to the shorter
        // length and still shows where the texts part.
        for (std::size_t i = 0; i < std::min(leidas.size(), esperadas.size()); ++i)
            EXPECT_EQ(leidas[i], esperadas[i]) << "line " << i;
    }
}
