/*
 * Composes the character sheet line by line into a list box and sends whatever that box holds to
 * the printer. FormActivate reads the character through programa_ and joins pieces for languages,
 * spell lists and characteristics, each returned by a method that takes a row number. The pieces
 * have fixed widths, so the columns line up only in a fixed-pitch font. ListBox1 is the shared
 * state: FormActivate or Inicio_hoja_magia empties and fills it, and Button1Click prints it, so
 * one of those two has to run first.
 */
#include "forms/main/TImprimir.h"
#include "forms/common/fuente_fija.h"

#include "core/arreglo.h"
#include "core/linea_hoja.h"
#include "core/movimiento.h"
#include "core/puntos.h"
#include "core/reglas_crc.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// Sixty pairs of blank and asterisk make 120 characters, the full width of the sheet.
const std::string linea_estrellas = [] {
    std::string t;
    for (int i = 0; i < 60; ++i) t += " *";
    return t;
}();

// The number becomes text first, so a minus sign uses up width too: -5 in a field of 3 gets one
// blank before it.
std::string derecha(long long v, int w) {
    return alinea_derecha(texto_entero(v), w);
}

std::string izquierda(long long v, int w) {
    return alinea_izquierda(texto_entero(v), w);
}

// A height or weight: one blank before a value below 100.
std::string tres_cifras(int v) {
    return (v < 100 ? " " : "") + texto_entero(v);
}

// Starts at 1 because row 0 of the table is its header; the order must match the indices used in
// Caracteristicas. Each label takes 24 columns.
const Arreglo<std::string_view, 1, 10> etiquetas_crc = {
    " Constitución    (Co)   ", " Agilidad        (Ag)   ", " Autodisciplina  (Au)   ",
    " Memoria         (Me)   ", " Razón           (Rz)   ", " Fuerza          (Fu)   ",
    " Rapidez         (Ra)   ", " Presencia       (Pr)   ", " Empatia         (Em)   ",
    " Intuición       (In)   ",
};

const char* const cabecera_habilidades =
    "         NOMBRE HABILIDAD           COSTE  5/RANGO    2/RANGO    1/R"
    "ANGO  RANGO CARACTERISTICA PRO  OBJ ESP1  ESP2 TOTAL";

} // namespace

TImprimir::TImprimir(Programa& programa) : ui::Form(programa.app()), programa_(programa) {
    setName("TImprimir");
    setCaption("Imprimir");
    ListBox1.design({.at = {0, 0, 1, 2}, .itemHeight = alto_linea_fija, .font = fuente_fija});
    Button1.design({.caption = "Imprimir", .at = {1, 0}});
    Button1.OnClick = ui::handler(this, &TImprimir::Button1Click);
    Button2.design({.caption = "Cerrar", .at = {1, 1}});
    Button2.OnClick = ui::handler(this, &TImprimir::Button2Click);
}

// Rows 0 and 1 are headers, so language k sits in row k + 1: row 2 shows idiomas[1], and row 12,
// the last one FormActivate asks for, shows idiomas[11]. An empty entry gives underscores in the
// same widths: 5 columns for the number, 15 for the name, 9 for the ranks.
std::string TImprimir::linea_idioma(int r) const {
    if (r == 0) return std::string(" ") + "        IDIOMA        RANGO ";
    if (r == 1) return std::string(" ") + "                     HA   ES";
    const Personaje& pj = programa_.pj();
    const int k = r - 1;
    std::string t = " " + derecha(k, 2) + ") ";
    const std::string& idioma = pj.idiomas[k];
    if (idioma.empty()) return t + "_______________  __   __";
    // Every language the character knows is shown at rank 10, spoken and written.
    return t + alinea_izquierda(corta(idioma, 15), 15) + "  10   10";
}

// Any nonzero level counts as known, and the upward loop gives the ascending order linea_lista
// expects.
std::vector<int> TImprimir::listas_conocidas() const {
    const Personaje& pj = programa_.pj();
    std::vector<int> conocidas;
    for (int n = 1; n <= 190; ++n)
        if (pj.listas_conocidas[n] != 0) conocidas.push_back(n);
    return conocidas;
}

std::string TImprimir::linea_lista(int r) const {
    return linea_lista(r, listas_conocidas());
}

// Row r takes conocidas[r - 1]. With 3 known lists, rows 1 to 3 show name and level, and from row
// 4 on a numbered blank is returned. r must not be negative.
std::string TImprimir::linea_lista(int r, const std::vector<int>& conocidas) const {
    if (r == 0) return "                NOMBRE DE LA LISTA                    NI";
    const Juego& j = programa_.juego();
    std::string t = derecha(r, 2) + ") ";
    if (r <= static_cast<int>(conocidas.size())) {
        const int n = conocidas[static_cast<std::size_t>(r - 1)];
        return t + alinea_izquierda(j.nombre_lista(n), 46) + "    " + derecha(j.pj.listas_conocidas[n], 2);
    }
    return t + "______________________________________________   ____";
}

// The label's 24 columns, six fields of 3 plus two blanks, and a total of 4 plus one blank make
// 59, the width of the header, as long as each value fits its field. r runs from 0 to 10.
std::string TImprimir::linea_caracteristica(int r) const {
    if (r == 0) return "CARACTERISTICAS Abrev. Temp. Pot. Des. Nor. Raz. Esp. Total";
    const Juego& j = programa_.juego();
    const Caracteristicas& c = j.pj.caracteristicas;
    std::string t;
    t.reserve(64);
    t += etiquetas_crc[r];
    t += derecha(c.temporal[r], 3) + "  ";
    t += derecha(c.potencial[r], 3) + "  ";
    // Only the first five characteristics give development points.
    const std::string desarrollo =
        r <= Razon ? puntos_desarrollo_crc(c.temporal[r], j.opciones).texto() : std::string("XXX");
    t += alinea_derecha(desarrollo, 3) + "  ";
    t += derecha(c.bonif_normal[r], 3) + "  ";
    t += derecha(c.bonif_raza[r], 3) + "  ";
    t += derecha(c.bonif_especial[r], 3) + "  ";
    t += derecha(c.bonif_total[r], 4) + " ";
    return t;
}

// A character without the skill gets 0, which makes the total hit points on the sheet 0 as well.
int TImprimir::puntos_vida_basicos() const {
    const Juego& j = programa_.juego();
    for (const THabilidad& h : j.pj.lista_habilidades)
        if (h.id == hab_desarrollo_corporal) return total_habilidad_hoja(j, h);
    return 0;
}

// The limits in numbers: 9 gives 5, 10 and 15 give 4, 16 and 45 give 3, 46 gives 2. A negative
// penalty would pass the first test and give 5.
std::uint8_t TImprimir::paso_maximo(int penalizacion) {
    if (penalizacion < 10) return 5;
    if (penalizacion <= 15) return 4;
    if (penalizacion <= 45) return 3;
    return 2;
}

void TImprimir::FormActivate(ui::Component*) {
    ui::Items& lineas = ListBox1.Items();
    lineas.Clear();
    const Juego& j = programa_.juego();
    const Personaje& pj = j.pj;
    auto I = [&](int r) { return linea_idioma(r); };
    // The lists the character knows, found once for the whole column.
    const std::vector<int> conocidas = listas_conocidas();
    auto S = [&](int r) { return linea_lista(r, conocidas); };
    auto C = [&](int r) { return linea_caracteristica(r); };
    // datos must already be 29 characters wide; then the spell-list piece starts after 29 + 2 + 29
    // + 3 = 63 characters.
    auto fila = [&](const std::string& datos, int r) { lineas.Add(datos + " *" + I(r) + " * " + S(r)); };

    lineas.Add(linea_estrellas);
    fila("Jugador: " + alinea_izquierda(corta(pj.jugador.str(), 20), 20), 0);
    fila("Nombre: " + alinea_izquierda(corta(pj.nombre_personaje.str(), 21), 21), 1);
    fila("Raza: " + alinea_izquierda(nombre_raza(pj.raza), 23), 2);
    lineas.Add("Altura: " + tres_cifras(pj.altura) + " cm  Pelo: _______ *" + I(3) + " * " + S(3));
    lineas.Add("Peso:   " + tres_cifras(pj.peso) + " kg  Ojos: _______ *" + I(4) + " * " + S(4));
    fila(std::string("Edad: ________  Sexo: ") + (pj.sexo == 0 ? " Varón " : " Mujer "), 5);
    lineas.Add("Apariencia (Ap): " + derecha(pj.apariencia, 3) + "          *" + I(6) + " * " + S(6));
    lineas.Add("Porte: ______________________ *" + I(7) + " * " + S(7));
    lineas.Add("Especial: ___________________ *" + I(8) + " * " + S(8));
    // The two professions with 19-character names fill the field without the blank.
    const std::string_view profesion = nombre_profesion(pj.profesion);
    fila("Profesión:" + (pj.profesion == Sin_oficio || pj.profesion == Gran_monje_guerrero
                             ? std::string(profesion)
                             : " " + alinea_izquierda(profesion, 18)),
         9);
    fila("Nivel: " + izquierda(pj.nivel, 22), 10);
    lineas.Add("Puntos de experiencia: ______ *" + I(11) + " * " + S(11));
    lineas.Add("_____________________________ *" + I(12) + " * " + S(12));
    lineas.Add(repite(" *", 31) + " " + S(13));
    lineas.Add("                                         BONIFICACIONES      * " + S(14));
    for (int r = 0; r < 3; ++r) lineas.Add(C(r) + "  * " + S(15 + r));
    // Ends the spell-list column: 59 characters, one blank and 30 pairs reach 120.
    lineas.Add(C(3) + " " + repite(" *", 30));

    const int basicos = puntos_vida_basicos();
    const int co = pj.caracteristicas.bonif_total[Constitucion];
    // The Constitution bonus works as a percentage of the basic points: 40 points with a bonus of
    // 15 give 4600 over 100, so 46. The long long operands keep the products from overflowing int.
    const long long totales = redondeo_par(100LL * basicos + static_cast<long long>(basicos) * co, 100);
    lineas.Add(C(4) + "  * " + " Puntos vida básicos: " + izquierda(basicos, 6) +
               "     Puntos vida totales: " + texto_entero(totales));
    lineas.Add(C(5) + "  * " + " Reino: " + alinea_izquierda(nombre_reino(pj.reino), 23) +
               "  Puntos de poder:    " + texto_entero(puntos_poder_hoja(pj)));
    lineas.Add(C(6) + "  * " + " Tipo armadura: AT-" + izquierda(pj.tipo_armadura, 12) +
               "  Escudo: ____ Yelmo: ____");
    lineas.Add(C(7) + "  * " + " BD basica : __________________  BD total: ______________");
    lineas.Add(C(8) + "  * " + " Mov. básico:   " + alinea_derecha(movimiento_metros(pj, 0), 5) +
               " m    Carga máxima : " + alinea_derecha(carga_maxima(pj, 0), 12) + " kg");
    const int pen = pj.penalizacion_armadura;
    // Armour types up to 4 leave this line blank; above that it uses the armour penalty, where the
    // basic movement line passes 0.
    if (pj.tipo_armadura > 4)
        lineas.Add(C(9) + "  * " + " Mov. armadura: " + alinea_derecha(movimiento_metros(pj, pen), 5) +
                   " m    Carga máxima : " + alinea_derecha(carga_maxima(pj, pen), 12) + " kg");
    else
        lineas.Add(C(9) + "  * " + " Mov. armadura: __________ Carga máxima : _______________");
    // Fatigue points are the temporary Constitution value itself, not its bonus: 90 prints as 90.
    lineas.Add(C(10) + "  * " + " Paso máx. permitido por armadura: x" + texto_entero(paso_maximo(pen)) +
               "  Puntos fatiga: " + texto_entero(pj.caracteristicas.temporal[Constitucion]));
    lineas.Add(linea_estrellas);

    lineas.Add(cabecera_habilidades);
    for (const THabilidad& h : pj.lista_habilidades) lineas.Add(linea_habilidad_hoja(j, h));
    lineas.Add(linea_estrellas);
    for (int k = 1; k <= 8; ++k) lineas.Add(linea_habilidad_fija(j, pj.habilidades_fijas[k]));
    lineas.Add(linea_estrellas);

    // The notes the background step writes for bonuses, languages and ranks ("+15 a ...",
    // "Idioma ...", "Rango 5 en ...") are already on the sheet.
    for (const auto& nota : pj.notas_historial) {
        std::string t = nota.str();
        if (t.empty()) continue;
        if (t[0] == ' ') t = sin_primeros(t, 3);
        if (!t.empty() && (t[0] == '+' || t[0] == 'I' || t[0] == 'R')) continue;
        lineas.Add(t);
    }
}

// Lista must not be ListBox1 itself, because the box is emptied before the source is read. A
// character sheet held here is lost, and FormActivate has to compose it again.
void TImprimir::Inicio_hoja_magia(const ui::ListBox& Lista) {
    ui::Items& lineas = ListBox1.Items();
    lineas.Clear();
    const ui::Items& otra = Lista.Items();
    for (int i = 0; i < otra.Count(); ++i) lineas.Add(otra[i]);
}

// Cancelling the dialog returns before a print job is opened and leaves the lines in place.
void TImprimir::Button1Click(ui::Component*) {
    if (!PrintDialog1.Execute()) return;
    // A device error throws out of here: the printer drops the job and the error box reports it.
    ui::Printer& impresora = app().printer();
    impresora.BeginDoc();
    // The list box's fixed-pitch font keeps the sheet's columns aligned.
    impresora.setFont(ListBox1.Font());
    const ui::Items& lineas = ListBox1.Items();
    for (int i = 0; i < lineas.Count(); ++i) impresora.writeLine(lineas[i]);
    impresora.EndDoc();
}

void TImprimir::Button2Click(ui::Component*) {
    Close();
}

} // namespace talix
