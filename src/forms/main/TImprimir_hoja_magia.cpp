/*
 * Composes the spell sheet as lines of text meant to be 120 characters wide and has it printed.
 * FormActivate writes the heading, a grid of numbers and then the known spell lists two at a time,
 * with anadir laying out each group in columns. The finished lines go to TImprimir, where they
 * replace the contents of its list box, and its Button1Click prints them.
 */
#include "forms/main/TImprimir_hoja_magia.h"
#include "forms/common/fuente_fija.h"

#include <string>
#include <vector>

#include "core/catalogo.h"
#include "core/linea_hoja.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/main/TImprimir.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

constexpr int ancho_hoja = 120;

// Blanks appended until the line has `columnas` characters.
void rellena(std::string& linea, int columnas) {
    // A text already at or past the column is left whole, never cut, so it pushes what follows to
    // the right and may trip the width check in FormActivate.
    const int n = ancho(linea);
    if (n < columnas) linea += blancos(columnas - n);
}

// Label of a spell row: always three characters (" 5-", "12-", "50-").
std::string etiqueta_nivel(int nivel) {
    return (nivel < 10 ? " " : "") + texto_entero(nivel) + "-";
}

} // namespace

TImprimir_hoja_magia::TImprimir_hoja_magia(Programa& programa)
    : ui::Form(programa.app()), programa_(programa) {
    setName("TImprimir_hoja_magia");
    ListBox1.design({.itemHeight = alto_linea_fija, .font = fuente_fija});
    Button1.design({.at = {1, 0}});
    Button1.OnClick = ui::handler(this, &TImprimir_hoja_magia::Button1Click);
}

int TImprimir_hoja_magia::maximo(int a, int b) {
    return a > b ? a : b;
}

void TImprimir_hoja_magia::anadir(int lista1, int lista2) {
    const Juego& j = programa_.juego();
    ui::Items& lineas = ListBox1.Items();
    const bool par = lista2 != 0;

    std::string cabecera = "*****" + j.nombre_lista(lista1) + "*****";
    rellena(cabecera, 60);
    if (par) {
        cabecera += "*****" + j.nombre_lista(lista2) + "*****";
        rellena(cabecera, ancho_hoja);
    }
    lineas.Add(cabecera);

    // Both columns run to the higher of the two known levels.
    const int n = par ? maximo(j.pj.listas_conocidas[lista1], j.pj.listas_conocidas[lista2])
                      : j.pj.listas_conocidas[lista1];
    const TLista_hechizos primera = hechizos_lista(lista1);
    const TLista_hechizos segunda = par ? hechizos_lista(lista2) : TLista_hechizos{};
    std::vector<int> huecos;
    // Slots 1 to 20 follow the level one by one, while 21, 22 and 23 need levels 25, 30 and 50. A
    // level of 22 gives 20 rows, a level of 30 gives 22.
    for (int h = 1; h <= 20 && h <= n; ++h) huecos.push_back(h);
    if (n >= 25) huecos.push_back(21);
    if (n >= 30) huecos.push_back(22);
    if (n >= 50) huecos.push_back(23);
    for (int h : huecos) {
        // One label serves both columns, because slot h stands for the same level in either list.
        const std::string etiqueta = etiqueta_nivel(nivel_hueco(h));
        if (!par) {
            lineas.Add(etiqueta + primera[h].str());
            continue;
        }
        lineas.Add(etiqueta + alinea_izquierda(primera[h].str(), ancho_hechizo) + "  " + etiqueta +
                   alinea_izquierda(segunda[h].str(), ancho_hechizo) + "  ");
    }
    lineas.Add("");
    lineas.Add("");
}

void TImprimir_hoja_magia::FormActivate(ui::Component* Sender) {
    const Personaje& pj = programa_.pj();
    ui::Items& lineas = ListBox1.Items();
    lineas.Clear();
    const std::string estrellas = repite(" *", 60);

    lineas.Add(estrellas);
    std::string l = " NOMBRE: " + pj.nombre_personaje.str();
    // Filling up to 39 and 79 makes the second and third fields start at the same columns in both
    // heading lines.
    rellena(l, 39);
    l += "* REINO: " + std::string(nombre_reino(pj.reino));
    rellena(l, 79);
    l += "* PROFESION: " + std::string(nombre_profesion(pj.profesion));
    lineas.Add(l);
    l = " NIVEL: " + std::string(pj.nivel < 10 ? " " : "") + texto_entero(pj.nivel);
    rellena(l, 39);
    l += "* PUNTOS DE PODER: " + texto_entero(puntos_poder_hoja(pj));
    rellena(l, 79);
    l += "* MULTIPLICADOR/SUMADOR:";
    lineas.Add(l);
    lineas.Add(estrellas);
    lineas.Add("");
    lineas.Add(repite(" *", 25) + " PUNTOS DE PODER" + repite(" *", 27));
    for (int fila = 0; fila < 4; ++fila) {
        std::string numeros;
        // Thirty numbers of width 4 fill the 120 columns; the row with fila = 2 runs from 61 to
        // 90.
        for (int k = 1; k <= 30; ++k) numeros += alinea_derecha(texto_entero(30 * fila + k), 4);
        lineas.Add(numeros);
    }
    lineas.Add(estrellas);
    lineas.Add("");
    lineas.Add(blancos(51) + "LISTAS DE HECHIZOS");

    std::vector<int> listas;
    for (int n = 1; n <= numero_listas; ++n)
        if (pj.listas_conocidas[n] != 0 && n != lista_descripcion) listas.push_back(n);
    // Lists are paired in ascending number. With five of them, two pairs are followed by the fifth
    // alone, passed with 0 as its partner.
    for (std::size_t k = 0; k < listas.size(); k += 2)
        anadir(listas[k], k + 1 < listas.size() ? listas[k + 1] : 0);

    // A line too wide for the page is reported and printed anyway (the printer wraps it).
    for (int i = 0; i < lineas.Count(); ++i)
        if (ancho(lineas[i]) > ancho_hoja) programa_.mensaje("la linea " + texto_entero(i) + " tiene mas.");

    // The copy replaces a character sheet TImprimir may be holding, so that form's FormActivate
    // has to run before the sheet is read there again. Button1Click still asks through the print
    // dialog, and it prints in TImprimir's font, not this form's.
    TImprimir& imprimir = programa_.Imprimir();
    imprimir.Inicio_hoja_magia(ListBox1);
    imprimir.Button1Click(Sender);
}

void TImprimir_hoja_magia::Button1Click(ui::Component*) {
    Close();
}

} // namespace talix
