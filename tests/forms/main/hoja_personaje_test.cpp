// The character sheet composed into TImprimir, and its printing from the main window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/catalogo.h"
#include "core/movimiento.h"
#include "core/tablas.h"
#include "core/texto.h"
#include "forms/escena.h"
#include "forms/main/TForm37.h"
#include "forms/main/TImprimir.h"
#include "forms/main/TImprimir_hoja_magia.h"
#include "forms/main/programa.h"
#include "prueba.h"
#include "ui/testing/scripted_user.h"

using namespace talix;
using prueba::columnas;
using prueba::fija;
using ui::testing::BoxKind;
using ui::testing::PrinterStep;
using ui::testing::ScriptedUser;

namespace {

// 120 columns, the full width of the sheet.
const std::string estrellas = repite(" *", 60);
// Rank marks come in groups of ten, one group for each rate of the heading (5, 2 and 1 per rank).
// This is a group with no rank in it, and `b10` is one filled with held ranks.
const std::string o10 = "oooooooooo";
const std::string b10 = "••••••••••";

// Builds a skill from plain ints, narrowing them to the small fields, and derives the weapon type
// from the id. `nuevos` is the rank count after this stage's purchases, not the number bought: 3
// and 5 print as three held marks and two new ones. A second cost of 255 prints as "*", and 0
// prints no second cost. The bonus fields keep their defaults, so callers set those they need.
THabilidad nodo(int id, std::string nombre, int c1, int c2, int rangos, int nuevos) {
    THabilidad h;
    h.id = static_cast<std::int16_t>(id);
    h.nombre = nombre;
    h.tipo_arma = static_cast<std::uint8_t>(tipo_arma_de_habilidad(id));
    h.coste1 = static_cast<std::uint8_t>(c1);
    h.coste2 = static_cast<std::uint8_t>(c2);
    h.rangos = static_cast<std::uint8_t>(rangos);
    h.rangos_nuevos = static_cast<std::uint8_t>(nuevos);
    return h;
}

// Scene for composing without printing: `imprimir` and `pj` refer into the program that the base
// class has already built. A test changes `pj` and calls hoja().
struct Escena : prueba::EscenaPrograma {
    TImprimir& imprimir = programa.Imprimir();
    Personaje& pj = programa.pj();

    // Height and weight of three digits keep the columns of their lines in place.
    Escena() {
        crea_nombres_listas(programa.juego());
        pj.altura = 175;
        pj.peso = 70;
        pj.tipo_armadura = 1;
    }

    // Activating the form rebuilds the whole list from the character's current state, so every
    // call shows the changes made since the last one. No dialog opens here, so no answer needs to
    // be queued.
    std::vector<std::string> hoja() {
        imprimir.FormActivate(nullptr);
        return imprimir.ListBox1.Items().texts();
    }
};

// A Medio elfo Mago of level 3 in armour type 10 (missile penalty 10, quickness penalty 5, least
// manoeuvre penalty 10) with three languages, two known lists, a skill for each kind of column
// and four notes.
void personaje_completo(Personaje& pj) {
    // The names include accented letters, so a column counted in bytes would come out shifted.
    pj.jugador = "Lucía Ferrer";
    pj.nombre_personaje = "Aldara la Roja";
    pj.raza = Medio_elfo;
    pj.altura = 95;
    pj.peso = 120;
    pj.sexo = 1;
    pj.apariencia = 7;
    pj.profesion = Mago;
    pj.nivel = 3;
    // The second name has exactly the 15 characters that the language column holds; the third is
    // longer and is cut to "Lengua de los e".
    pj.idiomas[1] = "Común";
    pj.idiomas[2] = "Élfico sindarin";
    pj.idiomas[3] = "Lengua de los enanos del norte";
    pj.listas_conocidas[3] = 10;
    pj.listas_conocidas[14] = 1;
    pj.reino = Esencia;
    pj.pp_nivel = Puntos::de_centesimas(150);
    pj.tipo_armadura = 10;
    // 16 is the lowest penalty that gives a maximum pace of x3, and it is also the penalty used
    // for the movement and load on the armour line.
    pj.penalizacion_armadura = 16;
    // The sheet shows 25 basic hit points: these 31 less the 6 of the first roll. The second roll,
    // 9, does not enter.
    pj.puntos_vida_desarrollo = 31;
    pj.tiradas_pv[1] = 6;
    pj.tiradas_pv[2] = 9;

    struct Fila {
        int temporal, potencial, normal, raza, especial;
    };
    // One row for each characteristic in the order of the sheet. The array starts at 0 while the
    // character's tables start at 1, hence the i - 1 below.
    const Fila filas[] = {
        {90, 95, 10, 0, 0},  {100, 100, 25, 5, 0}, {45, 70, 0, 0, 0},  {77, 88, 5, 5, 0},
        {5, 40, -20, 5, 0},  {60, 61, 0, -5, 0},   {85, 90, 10, 0, 5}, {30, 55, -5, 0, 0},
        {98, 99, 20, 10, 0}, {12, 50, -10, 0, 0},
    };
    Caracteristicas& c = pj.caracteristicas;
    for (int i = 1; i <= 10; ++i) {
        const Fila& f = filas[i - 1];
        c.temporal[i] = static_cast<std::int16_t>(f.temporal);
        c.potencial[i] = static_cast<std::int16_t>(f.potencial);
        c.bonif_normal[i] = static_cast<std::int16_t>(f.normal);
        c.bonif_raza[i] = static_cast<std::int16_t>(f.raza);
        c.bonif_especial[i] = static_cast<std::int16_t>(f.especial);
        // The total is stored next to its parts and has to be filled in here, since the skill and
        // hit point lines work from it. The second row gives 25 + 5 + 0 = 30.
        c.bonif_total[i] = static_cast<std::int16_t>(f.normal + f.raza + f.especial);
    }

    // The order of this list is the order of the skill lines on the sheet. The lambdas serve the
    // skills that need bonuses nodo() has no parameter for.
    pj.lista_habilidades = {
        [] {
            THabilidad h = nodo(17, "Trepar", 2, 5, 3, 5);
            h.bonif_objeto = 5;
            return h;
        }(),
        nodo(hab_desarrollo_corporal, "Desarrollo corporal", 1, 255, 2, 3),
        [] {
            THabilidad h = nodo(95, "Arco", 4, 0, 12, 12);
            h.bonif_objeto = 10;
            h.bonif_especial1 = 5;
            h.bonif_especial2 = -3;
            return h;
        }(),
        [] {
            THabilidad h = nodo(6, "CR: At-10", 3, 3, 2, 2);
            h.bonif_especial2 = -20;
            return h;
        }(),
        nodo(hab_lista_hechizos, "LH: Maestría de las runas", 4, 255, 0, 2),
        nodo(hab_linguistica, "Lingüística", 1, 0, 4, 4),
        nodo(27, "Leer Runas de los antiguos reinos del norte", 12, 0, 0, 1),
    };

    // The five numbers print in the columns for characteristic, profession, object and the two
    // special bonuses, and the total is their sum: fear gives -5 + 0 + 3 + 0 + 12 = 10. The
    // defensive bonus is the exception, as the armour's quickness penalty 5 goes into its object
    // column: 15 - 5 = 10.
    pj.habilidades_fijas[1] = fija("Hechizos de base", "XX", 0, 2, 0, 0, 0);
    pj.habilidades_fijas[2] = fija("Bonificación defensiva", "Ra", 15, 0, 0, 0, 0);
    pj.habilidades_fijas[3] = fija("TR. Esencia", "Em", 30, 0, 0, -5, 0);
    pj.habilidades_fijas[4] = fija("TR. Canalización", "In", -10, 0, 0, -5, 0);
    pj.habilidades_fijas[5] = fija("TR. Mentalismo", "Pr", -5, 0, 0, -5, 0);
    pj.habilidades_fijas[6] = fija("TR. Venenos", "Co", 10, 0, 0, 0, 0);
    pj.habilidades_fijas[7] = fija("TR. Enfermedades", "Co", 10, 0, 0, 50, 0);
    pj.habilidades_fijas[8] = fija("TR. Miedo", "Pr", -5, 0, 3, 0, 12);

    // Slots 1 and 3 are left out of the sheet, the first for its "+" and the other for "Rango"
    // behind its blanks. Slots 7 and 12 print, so this character adds two note lines.
    pj.notas_historial[1] = "+15 a Trepar";
    pj.notas_historial[3] = "   Rango 5 en Nadar";
    pj.notas_historial[7] = "   Sabe leer las estrellas";
    pj.notas_historial[12] = "Hija de un herrero";
}

} // namespace

// Compares every line of one full character, so a change in any column shows up here first. The
// expected text is put together from blocks that stand side by side: personal data, languages,
// known lists and characteristics.
TEST(HojaPersonaje, HojaCompletaLineaALinea) {
    Escena e;
    personaje_completo(e.pj);
    // Copied before composing, to be compared with the character at the end.
    const Personaje antes = e.pj;

    const std::string idioma_libre = "_______________  __   __";
    // Two heading lines and the eleven language slots, 29 columns each. Index r goes with line r +
    // 1 of the sheet, counting from 0.
    const std::vector<std::string> I = {
        "         IDIOMA        RANGO ", "                      HA   ES", "  1) Común            10   10",
        "  2) Élfico sindarin  10   10", "  3) Lengua de los e  10   10", "  4) " + idioma_libre,
        "  5) " + idioma_libre,          "  6) " + idioma_libre,          "  7) " + idioma_libre,
        "  8) " + idioma_libre,          "  9) " + idioma_libre,          " 10) " + idioma_libre,
        " 11) " + idioma_libre,
    };
    // The list column: its heading at index 0, then rows 1 to 17, so that S[r] is row r. Names are
    // padded to 46 and the rank ends the row.
    std::vector<std::string> S = {
        "                NOMBRE DE LA LISTA                    NI",
        " 1) Maestría de las runas                             10",
        " 2) Bridas de los hechizos                             1",
    };
    // Free rows keep their number, right-aligned in two columns, hence the extra blank below 10.
    for (int r = 3; r <= 17; ++r)
        S.push_back((r < 10 ? " " : "") + std::to_string(r) + ") " +
                    "______________________________________________   ____");
    // Only the first five characteristics show a number under "Des."; the other five show XXX.
    const std::vector<std::string> C = {
        "CARACTERISTICAS Abrev. Temp. Pot. Des. Nor. Raz. Esp. Total",
        " Constitución    (Co)    90   95  8.4   10    0    0    10 ",
        " Agilidad        (Ag)   100  100   10   25    5    0    30 ",
        " Autodisciplina  (Au)    45   70  5.5    0    0    0     0 ",
        " Memoria         (Me)    77   88    7    5    5    0    10 ",
        " Razón           (Rz)     5   40    2  -20    5    0   -15 ",
        " Fuerza          (Fu)    60   61  XXX    0   -5    0    -5 ",
        " Rapidez         (Ra)    85   90  XXX   10    0    5    15 ",
        " Presencia       (Pr)    30   55  XXX   -5    0    0    -5 ",
        " Empatia         (Em)    98   99  XXX   20   10    0    30 ",
        " Intuición       (In)    12   50  XXX  -10    0    0   -10 ",
    };
    // Joins the three blocks of the upper half: 31 columns of data, 29 of language, a separator of
    // 3 and a list row of 56, which makes 119. It serves indexes 0 to 12; further down the
    // languages have ended and the lines are put together by hand.
    auto fila = [&](const std::string& datos, int r) { return datos + I[r] + " * " + S[r]; };

    // These four values come from the program's own functions, so this test checks where they
    // stand and how they are padded, not the movement rules themselves.
    const std::string mov0 = alinea_derecha(movimiento_metros(e.pj, 0), 5);
    const std::string carga0 = alinea_derecha(carga_maxima(e.pj, 0), 12);
    const std::string mov16 = alinea_derecha(movimiento_metros(e.pj, 16), 5);
    const std::string carga16 = alinea_derecha(carga_maxima(e.pj, 16), 12);

    // Sample sums: 12 ranks of Arco give 10 x 5 + 2 x 2 = 54, and its three characteristics
    // average (30 + 30 - 5) / 3, shown as 18. Trepar counts only the 3 ranks already held, 3 x 5 =
    // 15, and no held rank gives -25. The hit points add 10 percent of 25 and the power points are
    // 1.5 x 3 = 4.5, shown as 28 and 5.
    const std::vector<std::string> esperada = {
        estrellas,
        fila("Jugador: Lucía Ferrer         *", 0),
        fila("Nombre: Aldara la Roja        *", 1),
        fila("Raza: Medio Elfo              *", 2),
        fila("Altura:  95 cm  Pelo: _______ *", 3),
        fila("Peso:   120 kg  Ojos: _______ *", 4),
        fila("Edad: ________  Sexo:  Mujer  *", 5),
        fila("Apariencia (Ap):   7          *", 6),
        fila("Porte: ______________________ *", 7),
        fila("Especial: ___________________ *", 8),
        fila("Profesión: Mago               *", 9),
        fila("Nivel: 3                      *", 10),
        fila("Puntos de experiencia: ______ *", 11),
        fila("_____________________________ *", 12),
        repite(" *", 31) + " " + S[13],
        "                                         BONIFICACIONES      * " + S[14],
        C[0] + "  * " + S[15],
        C[1] + "  * " + S[16],
        C[2] + "  * " + S[17],
        C[3] + " " + repite(" *", 30),
        C[4] + "  *  Puntos vida básicos: 25         Puntos vida totales: 28",
        C[5] + "  *  Reino: Esencia                  Puntos de poder:    5",
        C[6] + "  *  Tipo armadura: AT-10            Escudo: ____ Yelmo: ____",
        C[7] + "  *  BD basica : __________________  BD total: ______________",
        C[8] + "  *  Mov. básico:   " + mov0 + " m    Carga máxima : " + carga0 + " kg",
        C[9] + "  *  Mov. armadura: " + mov16 + " m    Carga máxima : " + carga16 + " kg",
        C[10] + "  *  Paso máx. permitido por armadura: x3  Puntos fatiga: 90",
        estrellas,
        "         NOMBRE HABILIDAD           COSTE  5/RANGO    2/RANGO    1/RANGO  RANGO CARACTERISTICA PRO  "
        "OBJ ESP1  ESP2 TOTAL",
        // Trepar: 3 ranks held, 2 bought this stage.
        " Trepar_____________________________ 2/5  •••øøooooo " + o10 + " " + o10 +
            "   15     Ag     30    0    5    0     0   50",
        // Hit points 31 less this level's first roll; no characteristic, no level bonus for a Mago.
        " Desarrollo corporal________________ 1/*  ••øooooooo " + o10 + " " + o10 +
            "   25  XXXXXXXX   0    0    0    0     0   25",
        // A bow loses the armour's missile penalty 10 on its item bonus.
        " Arco_______________________________ 4    " + b10 + " ••oooooooo " + o10 +
            "   54  Ag/Ag/Fu  18    0    0    5    -3   74",
        // The armour manoeuvre's total 2 is capped at -10.
        " CR: At-10__________________________ 3/3  ••oooooooo " + o10 + " " + o10 +
            "   10    Ag/Fu   12    0    0    0   -20  -10",
        " LH: Maestría de las runas__________ 4/*  øøoooooooo " + o10 + " " + o10 +
            "  -25     Em     30    0    0    0     0    5",
        " Lingüística________________________ 1    ••••oooooo " + o10 + " " + o10 +
            "    4  XXXXXXXX   0    0    0    0     0    4",
        " Leer Runas de los antiguos reinos d 12   øooooooooo " + o10 + " " + o10 +
            "  -25    Em/In   10    9    0    0     0   -6",
        estrellas,
        "PV:  1   2   3   4   5   6   7   8   9  10  11  12 * Hechizos de base               XX      0    2  "
        "  0 "
        "   0     0    2",
        "13  14  15  16  17  18  19  20  21  22  23  24  25 * Bonificación defensiva         Ra     15    0  "
        " -5 "
        "   0     0   10",
        "26  27  28  29  30  31  32  33  34  35  36  37  38 * TR. Esencia                    Em     30    0  "
        "  0 "
        "  -5     0   25",
        "39  40  41  42  43  44  45  46  47  48  49  50  51 * TR. Canalización               In    -10    0  "
        "  0 "
        "  -5     0  -15",
        "52  53  54  55  56  57  58  59  60  61  62  63  64 * TR. Mentalismo                 Pr     -5    0  "
        "  0 "
        "  -5     0  -10",
        "65  66  67  68  69  70  71  72  73  74  75  76  77 * TR. Venenos                    Co     10    0  "
        "  0 "
        "   0     0   10",
        "78  79  80  81  82  83  84  85  86  87  88  89  90 * TR. Enfermedades               Co     10    0  "
        "  0 "
        "  50     0   60",
        "91  92  93  94  95  96  97  98  99 100 101 102 103 * TR. Miedo                      Pr     -5    0  "
        "  3 "
        "   0    12   10",
        estrellas,
        "Sabe leer las estrellas",
        "Hija de un herrero",
    };

    const std::vector<std::string> hoja = e.hoja();
    // 39 fixed lines, 7 skills and 2 notes. Both sizes are asserted first because the loop below
    // indexes the two vectors together.
    ASSERT_EQ(hoja.size(), 39u + 7u + 2u);
    ASSERT_EQ(hoja.size(), esperada.size());
    for (std::size_t i = 0; i < hoja.size(); ++i) EXPECT_EQ(hoja[i], esperada[i]) << "line " << i + 1;

    // The upper half keeps its columns: personal data to column 31, languages to 60.
    for (std::size_t i = 1; i <= 13; ++i) {
        // Positions count from 0, so the star that closes the personal data stands at 30 and the
        // next separator starts at 60.
        EXPECT_EQ(columnas(hoja[i], 29, 2), " *") << "line " << i + 1;
        EXPECT_EQ(columnas(hoja[i], 60, 3), " * ") << "line " << i + 1;
    }
    // Index 14 is a row of stars up to this point, so the four columns fall inside its pattern
    // instead of on a separator.
    for (std::size_t i = 14; i <= 18; ++i) EXPECT_EQ(columnas(hoja[i], 59, 4), i == 14 ? "* * " : "  * ");
    // The skill heading is 120 wide, while the skill rows and the eight fixed rows below them stop
    // at 119.
    EXPECT_EQ(ancho(hoja[28]), 120);
    for (std::size_t i = 29; i < 36; ++i) EXPECT_EQ(ancho(hoja[i]), 119) << "line " << i + 1;
    for (std::size_t i = 37; i < 45; ++i) EXPECT_EQ(ancho(hoja[i]), 119) << "line " << i + 1;
    // Composing reads the character and changes nothing of it.
    EXPECT_EQ(e.pj, antes);
}

// Composing twice must not append to the earlier sheet, and lines of removed skills or notes must
// not stay behind.
TEST(HojaPersonaje, CadaComposicionEmpiezaDeCero) {
    Escena e;
    personaje_completo(e.pj);
    const std::vector<std::string> primera = e.hoja();
    EXPECT_EQ(e.hoja(), primera);
    e.pj.lista_habilidades.clear();
    for (auto& n : e.pj.notas_historial) n = "";
    // An empty skill list gives no skill lines and no notes: the 39 fixed lines.
    const std::vector<std::string> sin_nada = e.hoja();
    ASSERT_EQ(sin_nada.size(), 39u);
    // The skill heading stays even with no skills, and the row of stars that closes the section
    // moves up from index 36 to 29.
    EXPECT_EQ(sin_nada[28], primera[28]);
    EXPECT_EQ(sin_nada[29], estrellas);
    // Without "Desarrollo corporal" the hit points are 0.
    EXPECT_EQ(columnas(sin_nada[20], 59, 62), "  *  Puntos vida básicos: 0          Puntos vida totales: 0");
}

TEST(HojaPersonaje, NombresCortados) {
    struct Caso {
        std::string jugador, nombre, linea2, linea3;
    };
    // The labels differ in length, and so does the room left for the name: "Jugador: " leaves 20
    // columns before the closing blank and star, "Nombre: " leaves 21. The cut counts characters,
    // so "Ñandú de veintiún letr", with 22, loses only its last letter.
    const std::vector<Caso> casos = {
        // 25 characters show their first 20; 21 fill the name's field exactly.
        {"Jugadora de veinticinco X", "Nombre de veintiún ca", "Jugador: Jugadora de veintici *",
         "Nombre: Nombre de veintiún ca *"},
        {"Exactamente veinte c", "Ñandú de veintiún letr", "Jugador: Exactamente veinte c *",
         "Nombre: Ñandú de veintiún let *"},
        {"", "", "Jugador:                      *", "Nombre:                       *"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.jugador);
        Escena e;
        e.pj.jugador = c.jugador;
        e.pj.nombre_personaje = c.nombre;
        const std::vector<std::string> hoja = e.hoja();
        // The first 31 columns hold the personal data alone, so the languages and lists beside it
        // do not matter here.
        EXPECT_EQ(columnas(hoja[1], 0, 31), c.linea2);
        EXPECT_EQ(columnas(hoja[2], 0, 31), c.linea3);
    }
}

TEST(HojaPersonaje, Profesion) {
    struct Caso {
        int profesion;
        std::string linea;
    };
    // The two 19-character names stand right after the colon.
    const std::vector<Caso> casos = {
        {Sin_oficio, "Profesión:Sin oficio conocido *"},
        {Gran_monje_guerrero, "Profesión:Gran monje guerrero *"},
        {Mago, "Profesión: Mago               *"},
        {Guerrero, "Profesión: Guerrero           *"},
        {40, "Profesión:                    *"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.profesion);
        Escena e;
        e.pj.profesion = static_cast<std::int16_t>(c.profesion);
        EXPECT_EQ(columnas(e.hoja()[10], 0, 31), c.linea);
    }
}

TEST(HojaPersonaje, Idiomas) {
    Escena e;
    const std::vector<std::string> nombres = {"Común",
                                              "Élfico",
                                              "Enano",
                                              "Orco",
                                              "Sindarin",
                                              "Quenya",
                                              "Adunaico",
                                              "Rohirico",
                                              "Dunlendino",
                                              "Haradrim",
                                              "Lengua negra de Mordor"};
    // Slots run from 1 to 11 and the names from 0. Filling every slot also checks the last one,
    // which has to fit beside the final line of personal data.
    for (int k = 1; k <= 11; ++k) e.pj.idiomas[k] = nombres[static_cast<std::size_t>(k - 1)];
    std::vector<std::string> hoja = e.hoja();
    // Slot k stands on line k + 3.
    EXPECT_EQ(columnas(hoja[3], 31, 29), "  1) Común            10   10");
    EXPECT_EQ(columnas(hoja[12], 31, 29), " 10) Haradrim         10   10");
    // The name is cut to 15 characters, so the two rank columns stay in place.
    EXPECT_EQ(columnas(hoja[13], 31, 29), " 11) Lengua negra de  10   10");

    // Emptied slots go back to underscores and keep their number; the languages that remain do not
    // move up.
    for (int k = 4; k <= 11; ++k) e.pj.idiomas[k] = "";
    hoja = e.hoja();
    EXPECT_EQ(columnas(hoja[5], 31, 29), "  3) Enano            10   10");
    EXPECT_EQ(columnas(hoja[6], 31, 29), "  4) _______________  __   __");
    EXPECT_EQ(columnas(hoja[13], 31, 29), " 11) _______________  __   __");
    // A free slot between known ones shows as free.
    e.pj.idiomas[2] = "";
    // Slot 2 is at index 4, between two languages that are still known.
    EXPECT_EQ(columnas(e.hoja()[4], 31, 29), "  2) _______________  __   __");
}

TEST(HojaPersonaje, ListasConocidas) {
    Escena e;
    // Deliberately out of order: the rows must follow the list number and not the order of
    // assignment. Each list gets its position here plus one as its rank, so the rank printed tells
    // which list a row came from.
    const std::vector<int> listas = {190, 1,  101, 5,  7,  9,  11, 13, 15, 17,
                                     19,  21, 23,  25, 27, 29, 31, 33, 35, 37};
    for (std::size_t k = 0; k < listas.size(); ++k)
        e.pj.listas_conocidas[listas[k]] = static_cast<std::uint8_t>(k + 1);
    // Lines 2..19 hold rows 0..17 of the column, at column 63.
    auto fila = [&](const std::vector<std::string>& hoja, int r) {
        const std::string& l = hoja[static_cast<std::size_t>(r + 1)];
        return columnas(l, 63, ancho(l) - 63);
    };
    std::vector<std::string> hoja = e.hoja();
    // List 1 is second in the vector, so it shows 2; list 5 is fourth and shows 4.
    EXPECT_EQ(fila(hoja, 1), " 1) " + alinea_izquierda("Control de la esencia", 46) + "     2");
    EXPECT_EQ(fila(hoja, 2), " 2) " + alinea_izquierda("Ilusiones menores", 46) + "     4");
    // After lists 1 and 5, row r holds list 2r + 1, so row 17 holds list 35, nineteenth in the
    // vector.
    EXPECT_EQ(fila(hoja, 17), "17) " + alinea_izquierda(e.programa.juego().nombre_lista(35), 46) + "    19");
    // Lists 37, 101 and 190 are past the 17 rows; one list fewer brings 37 in (101 counts on
    // this sheet).
    e.pj.listas_conocidas[33] = 0;
    hoja = e.hoja();
    EXPECT_EQ(fila(hoja, 17), "17) " + alinea_izquierda(e.programa.juego().nombre_lista(37), 46) + "    20");
    // A number of 4 columns, a name of 46 and a rank of 6 make 56.
    for (int r = 1; r <= 17; ++r) EXPECT_EQ(ancho(fila(hoja, r)), 56);

    for (int n = 1; n <= 190; ++n) e.pj.listas_conocidas[n] = 0;
    // List 101 by itself takes row 1, unlike on the spell sheet, which leaves it out.
    e.pj.listas_conocidas[101] = 50;
    hoja = e.hoja();
    EXPECT_EQ(fila(hoja, 1), " 1) " + alinea_izquierda(e.programa.juego().nombre_lista(101), 46) + "    50");
    e.pj.listas_conocidas[101] = 0;
    hoja = e.hoja();
    // With no list known, all 17 rows print as free ones.
    for (int r = 1; r <= 17; ++r)
        EXPECT_EQ(fila(hoja, r), alinea_derecha(std::to_string(r), 2) + ") " +
                                     "______________________________________________   ____");
}

TEST(HojaPersonaje, PuntosDeVidaYPuntosDePoder) {
    struct Caso {
        int co;
        int centesimas_pp, nivel;
        std::string linea21, linea22;
    };
    // The total is the basic 25 changed by the constitution bonus as a percentage: +10 gives 27.5
    // and 28, -10 gives 22.5 and 22, and -100 leaves 0. The power points are rate times level: 1.5
    // x 3 = 4.5 gives 5, 2.5 x 1 gives 3, 1.2 x 2 = 2.4 gives 2.
    const std::vector<Caso> casos = {
        // 27.5 and 22.5 go to the even neighbour; power points round halves up.
        {10, 150, 3, " Puntos vida básicos: 25         Puntos vida totales: 28", "  Puntos de poder:    5"},
        {-10, 250, 1, " Puntos vida básicos: 25         Puntos vida totales: 22", "  Puntos de poder:    3"},
        {0, 120, 2, " Puntos vida básicos: 25         Puntos vida totales: 25", "  Puntos de poder:    2"},
        {-100, 0, 2, " Puntos vida básicos: 25         Puntos vida totales: 0", "  Puntos de poder:    0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.co);
        Escena e;
        e.pj.raza = Hombre_comun;
        e.pj.puntos_vida_desarrollo = 25;
        // Only the stored total is set, without its parts, and that is enough for the hit point
        // line.
        e.pj.caracteristicas.bonif_total[Constitucion] = static_cast<std::int16_t>(c.co);
        e.pj.pp_nivel = Puntos::de_centesimas(c.centesimas_pp);
        e.pj.nivel = static_cast<std::int16_t>(c.nivel);
        e.pj.profesion = Mago; // no level bonus on hit points
        // Only the first "Desarrollo corporal" node counts.
        e.pj.lista_habilidades = {nodo(17, "Trepar", 2, 5, 0, 0),
                                  nodo(hab_desarrollo_corporal, "Desarrollo corporal", 1, 255, 0, 0),
                                  nodo(hab_desarrollo_corporal, "Desarrollo corporal", 1, 255, 0, 0)};
        // Goes on the second of the two equal nodes: if both counted, or the last one won, the
        // basic points would no longer be 25.
        e.pj.lista_habilidades[2].bonif_objeto = 40;
        const std::vector<std::string> hoja = e.hoja();
        EXPECT_EQ(columnas(hoja[20], 63, ancho(hoja[20]) - 63), c.linea21);
        EXPECT_EQ(columnas(hoja[21], 94, ancho(hoja[21]) - 94), c.linea22);
        // Read after composing, and it agrees with the figure on the sheet whatever the
        // constitution.
        EXPECT_EQ(e.imprimir.puntos_vida_basicos(), 25);
    }
}

TEST(HojaPersonaje, PasoMaximoYArmadura) {
    // Both sides of each limit are covered: the pace drops to 4 at 10, to 3 at 16 and to 2 at 46.
    const std::vector<std::pair<int, int>> pasos = {{0, 5},  {9, 5},  {10, 4}, {15, 4},
                                                    {16, 3}, {45, 3}, {46, 2}, {90, 2}};
    for (const auto& [penalizacion, paso] : pasos)
        EXPECT_EQ(TImprimir::paso_maximo(penalizacion), paso) << penalizacion;

    Escena e;
    e.pj.tipo_armadura = 3;
    // With no armour penalty the armour line keeps blank fields to fill in by hand instead of a
    // movement and a load, while the pace line still prints, with x5.
    e.pj.penalizacion_armadura = 0;
    std::vector<std::string> hoja = e.hoja();
    EXPECT_EQ(columnas(hoja[25], 59, 61), "  *  Mov. armadura: __________ Carga máxima : _______________");
    EXPECT_EQ(columnas(hoja[26], 59, 43), "  *  Paso máx. permitido por armadura: x5  ");
    EXPECT_EQ(columnas(hoja[22], 59, 35), "  *  Tipo armadura: AT-3" + blancos(11));

    e.pj.tipo_armadura = 9;
    e.pj.penalizacion_armadura = 46;
    hoja = e.hoja();
    // The same line now carries a number, worked out with the armour penalty 46 and right-aligned
    // in 5 columns.
    EXPECT_EQ(columnas(hoja[25], 59, 25),
              "  *  Mov. armadura: " + alinea_derecha(movimiento_metros(e.pj, 46), 5));
    EXPECT_EQ(columnas(hoja[26], 59, 43), "  *  Paso máx. permitido por armadura: x2  ");
}

TEST(HojaPersonaje, NotasDeHistorial) {
    struct Caso {
        std::string nota;
        bool impresa;
        std::string linea;
    };
    // An empty slot prints nothing. A note that starts with a blank first loses three characters,
    // or all of them if it has fewer, and can then print as an empty line. After that, notes
    // starting with "+", "Idioma" or "Rango" are dropped. Case matters, so "idioma" in small
    // letters prints, and blanks further inside or at the end stay.
    const std::vector<Caso> casos = {
        {"", false, ""},
        {"+15 a Trepar", false, ""},
        {"Idioma Quenya", false, ""},
        {"Rango 5 en Nadar", false, ""},
        {"   Sabe nadar", true, "Sabe nadar"},
        {"   +10 a Nadar", false, ""},   // filtered once the blanks are gone
        {" ab Tuerto", true, " Tuerto"}, // three characters go, whatever they are
        {" ", true, ""},
        {"  ", true, ""},
        {"   ", true, ""},
        {"idioma en minúsculas", true, "idioma en minúsculas"},
        {"Él  tiene dos espacios ", true, "Él  tiene dos espacios "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("'" + c.nota + "'");
        Escena e;
        e.pj.notas_historial[5] = c.nota;
        const std::vector<std::string> hoja = e.hoja();
        // With no skills the sheet has its 39 fixed lines, and a printed note adds one at the end.
        // The size is asserted first so that back() is sure to be the note.
        ASSERT_EQ(hoja.size(), c.impresa ? 40u : 39u);
        if (c.impresa) {
            EXPECT_EQ(hoja.back(), c.linea);
        }
    }
}

// refresca_listado composes the sheet in TImprimir and shows the same lines in the main window.
// hoja() is not called here, so the buffer can only have been filled by that refresh.
TEST(HojaPersonaje, ElListadoDeLaVentanaPrincipal) {
    Escena e;
    personaje_completo(e.pj);
    e.programa.Form37().refresca_listado();
    EXPECT_EQ(e.programa.Form37().ListBox1.Items().texts(), e.imprimir.ListBox1.Items().texts());
    EXPECT_EQ(e.programa.Form37().ListBox1.Items().Count(), 48);
}

// --- Printing from the main window ---

namespace {

// Runs the whole program under a scripted user. The order of the members matters: `user` and
// `programa` are built on `app`, and `main` refers into `programa`; destruction goes the other way
// round.
struct Principal {
    std::filesystem::path carpeta;
    ui::Application app;
    ScriptedUser user{app};
    Programa programa{app};
    TForm37& main = programa.Form37();

    Principal() {
        // The folder is named after the running test, so tests running at the same time do not
        // share it. Scenes built one after another in the same test reuse the name, and each
        // removes the folder when it ends.
        carpeta =
            std::filesystem::temp_directory_path() /
            ("talix-hoja-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(carpeta);
        // Binary mode keeps the file at exactly tamano_fichero bytes. The stream closes when the
        // constructor ends, so the table is complete on disk before a test starts the program.
        std::ofstream f(carpeta / "costes.tab", std::ios::binary);
        f << std::string(t_costes::tamano_fichero, '\x03');
        programa.carpetas_costes = {carpeta.string()};
    }
    ~Principal() {
        // The error_code form reports a failed removal without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(carpeta, ec);
    }

    // What a completed creation leaves: a character, the four items enabled, the sheet shown.
    void crea_personaje() {
        // The refresh comes last because it composes from the character as it stands at that
        // moment. The tests call this from a check step, when the main window is already open.
        personaje_completo(programa.pj());
        programa.juego().personaje_creado = true;
        main.habilita_personaje(true);
        main.refresca_listado();
    }

    // Recomposes into the shared buffer, replacing whatever sheet it held. The tests call it after
    // a print to get the lines that the job should have carried.
    std::vector<std::string> hoja_personaje() {
        programa.Imprimir().FormActivate(nullptr);
        return programa.Imprimir().ListBox1.Items().texts();
    }
};

// What a finished print job has to satisfy: the same lines in the same order, the fixed-pitch font
// set before the first of them, and a proper end without an abort.
void trabajo_completo(const ui::testing::PrintJob& job, const std::vector<std::string>& lineas) {
    EXPECT_EQ(job.lines, lineas);
    EXPECT_TRUE(job.fontBeforeFirstLine);
    EXPECT_EQ(job.font.name, "Courier New");
    EXPECT_TRUE(job.font.fixedPitch);
    EXPECT_TRUE(job.ended);
    EXPECT_FALSE(job.aborted);
    // 120 columns fit the page: no line wraps.
    std::size_t en_paginas = 0;
    for (const auto& p : job.pages) en_paginas += p.size();
    EXPECT_EQ(en_paginas, lineas.size());
}

} // namespace

TEST(ImprimirHojas, CanceladoNoImprimeYAceptadoEnviaCadaLinea) {
    Principal p;
    std::vector<std::string> hoja;
    // The steps are only queued here and are played when run() starts the program. Each answer
    // follows the command that opens its dialog, and Salir1 comes last because it lets ejecuta()
    // return.
    p.user.check(p.main, [&] { p.crea_personaje(); })
        .menu(p.main.HojadePersonaje1)
        .answerPrint(false)
        .check(p.main, [&] { EXPECT_TRUE(p.user.printJobs().empty()); })
        .shortcut(p.main, ui::Ctrl('P'))
        .answerPrint(true)
        .check(p.main, [&] { hoja = p.hoja_personaje(); })
        .menu(p.main.Salir1);
    p.user.run([&] { p.programa.ejecuta(); });

    // The dialog opened twice, by menu and by Ctrl+P, but only the accepted one left a job.
    ASSERT_EQ(p.user.boxes(BoxKind::Print).size(), 2u);
    ASSERT_EQ(p.user.printJobs().size(), 1u);
    trabajo_completo(p.user.printJobs()[0], hoja);
    EXPECT_EQ(p.user.printJobs()[0].lines.size(), 48u);
}

TEST(ImprimirHojas, HojaDeHechizosYDespuesOtraVezLaDePersonaje) {
    Principal p;
    std::vector<std::string> listado, hoja;
    // Prints the spell sheet first, so the buffer holds the wrong content when the character sheet
    // is asked for. The second print has to compose again instead of sending what is there.
    p.user.check(p.main, [&] { p.crea_personaje(); })
        .check(p.main, [&] { listado = p.main.ListBox1.Items().texts(); })
        .shortcut(p.main, ui::Ctrl('H'))
        .answerPrint(true)
        .check(p.main,
               [&] {
                   // The buffer now holds the spell sheet; the main window still shows the character.
                   EXPECT_EQ(p.programa.Imprimir().ListBox1.Items().texts(),
                             p.programa.Imprimir_hoja_magia().ListBox1.Items().texts());
                   EXPECT_EQ(p.main.ListBox1.Items().texts(), listado);
                   // The character changes; the next print shows the change.
                   p.programa.pj().nivel = 4;
               })
        .menu(p.main.HojadePersonaje1)
        .answerPrint(true)
        .check(p.main, [&] { hoja = p.hoja_personaje(); })
        .menu(p.main.Salir1);
    p.user.run([&] { p.programa.ejecuta(); });

    const auto& trabajos = p.user.printJobs();
    ASSERT_EQ(trabajos.size(), 2u);
    // Can be compared after the run because the spell form has a list of its own, which composing
    // the character sheet does not overwrite.
    trabajo_completo(trabajos[0], p.programa.Imprimir_hoja_magia().ListBox1.Items().texts());
    // Lists 3 and 14 side by side, 10 rows.
    EXPECT_EQ(trabajos[0].lines.size(), 13u + 1u + 10u + 2u);
    trabajo_completo(trabajos[1], hoja);
    EXPECT_EQ(columnas(hoja[11], 0, 31), "Nivel: 4                      *");
    // Printing never touches the main window's list box: it shows the sheet of level 3.
    EXPECT_EQ(p.main.ListBox1.Items().texts(), listado);
    // The two differ because the level changed to 4 without a refresh of the main window.
    EXPECT_NE(p.main.ListBox1.Items().texts(), hoja);
}

TEST(ImprimirHojas, UnErrorDeImpresoraLlegaALaCajaDeErrorYAbandonaLaOrden) {
    struct Caso {
        PrinterStep paso;
        std::size_t lineas;
    };
    // How far the job gets before each failure: Begin leaves no job at all, SetFont and WriteLine
    // leave one without lines, and End fails after all 48 have gone out.
    for (const Caso& c : std::vector<Caso>{{PrinterStep::Begin, 0},
                                           {PrinterStep::SetFont, 0},
                                           {PrinterStep::WriteLine, 0},
                                           {PrinterStep::End, 48}}) {
        SCOPED_TRACE(static_cast<int>(c.paso));
        Principal p;
        std::vector<std::string> hoja;
        // Set before the run and used up by the first print, which is why the second one in the
        // same script succeeds. The text must be the one expected by answerError.
        p.user.failPrinter(c.paso, "Printer is not currently printing");
        p.user.check(p.main, [&] { p.crea_personaje(); })
            .menu(p.main.HojadePersonaje1)
            .answerPrint(true)
            .answerError("Printer is not currently printing")
            // The program goes on, and the next print works.
            .menu(p.main.HojadePersonaje1)
            .answerPrint(true)
            .check(p.main, [&] { hoja = p.hoja_personaje(); })
            .menu(p.main.Salir1);
        p.user.run([&] { p.programa.ejecuta(); });

        const auto& trabajos = p.user.printJobs();
        // A failure at Begin records no job, so only the good one is there; otherwise the aborted
        // job comes first and the good one second.
        const std::size_t fallido = c.paso == PrinterStep::Begin ? 0 : 1;
        ASSERT_EQ(trabajos.size(), fallido + 1);
        if (fallido == 1) {
            EXPECT_TRUE(trabajos[0].aborted);
            EXPECT_FALSE(trabajos[0].ended);
            EXPECT_EQ(trabajos[0].lines.size(), c.lineas);
        }
        // back() is the second print in either case, and it has to be as complete as if nothing
        // had failed.
        trabajo_completo(trabajos.back(), hoja);
    }
}

TEST(ImprimirHojas, SinPersonajeLasOrdenesDeImprimirNoHacenNada) {
    Principal p;
    // crea_personaje() is not called, so both print commands are still disabled. No answers are
    // queued either: the shortcuts must open no dialog, and the next step closes the program.
    p.user.shortcut(p.main, ui::Ctrl('P')).shortcut(p.main, ui::Ctrl('H')).menu(p.main.Salir1);
    p.user.run([&] { p.programa.ejecuta(); });
    EXPECT_TRUE(p.user.boxes().empty());
    EXPECT_TRUE(p.user.printJobs().empty());
}
