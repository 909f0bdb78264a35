// The d100 tables of the three special-ability sections: the band edges, the short names and the
// shape and known rows of the pages.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/habilidades_especiales.h"
#include "core/texto.h"

using namespace talix;

namespace {

// The non-empty lines of a page, as the dialog lists them.
template <int N> std::vector<std::string> lineas_de(const Arreglo<std::string, 1, N>& lineas) {
    // Empty lines are dropped wherever they stand, so a gap inside a page closes up here without a
    // trace. FormaDeLasPaginas therefore compares this result with the array itself, position by
    // position.
    std::vector<std::string> v;
    for (const std::string& l : lineas)
        if (!l.empty()) v.push_back(l);
    return v;
}

// Every band edge of the three tables, and the rolls outside 1..100.
TEST(TablasHabilidad, BordesDeLasBandas) {
    // Each row gives a roll and the code expected from each section. The sections share one run of
    // codes: 1 to 23 general, 24 to 77 weapons, 78 to 127 magic, and 0 means no ability. While
    // each roll has its own named ability the code is the roll plus an offset, 23 for weapons and
    // 77 for magic: roll 21 gives 44 and 98. Later bands span several rolls, so both their ends
    // are listed: weapons code 67 covers 44 to 52, and 53 starts 68.
    struct Caso {
        int tirada, especial, armas, magia;
    } casos[] = {
        {-1, 0, 0, 0},     {0, 0, 0, 0},      {1, 1, 24, 78},    {5, 1, 28, 82},    {6, 2, 29, 83},
        {10, 2, 33, 87},   {11, 3, 34, 88},   {15, 3, 38, 92},   {16, 4, 39, 93},   {20, 4, 43, 97},
        {21, 5, 44, 98},   {25, 5, 48, 102},  {26, 6, 49, 103},  {30, 6, 53, 107},  {31, 7, 54, 108},
        {35, 7, 58, 112},  {36, 8, 59, 113},  {39, 8, 62, 116},  {40, 8, 63, 117},  {41, 9, 64, 117},
        {43, 9, 66, 117},  {44, 9, 67, 117},  {45, 9, 67, 117},  {46, 10, 67, 117}, {49, 10, 67, 117},
        {50, 10, 67, 118}, {51, 11, 67, 118}, {52, 11, 67, 118}, {53, 11, 68, 118}, {55, 11, 68, 118},
        {56, 12, 68, 118}, {59, 12, 68, 118}, {60, 12, 68, 119}, {61, 13, 68, 119}, {62, 13, 69, 119},
        {65, 13, 69, 119}, {66, 14, 69, 119}, {67, 15, 69, 119}, {69, 15, 69, 119}, {70, 15, 69, 120},
        {71, 16, 70, 120}, {75, 16, 70, 120}, {76, 17, 70, 120}, {79, 17, 70, 120}, {80, 17, 71, 121},
        {81, 18, 71, 121}, {85, 18, 71, 121}, {86, 19, 71, 121}, {89, 19, 71, 121}, {90, 19, 72, 122},
        {91, 20, 72, 122}, {92, 20, 73, 123}, {93, 20, 73, 123}, {94, 20, 74, 124}, {95, 20, 74, 124},
        {96, 21, 75, 125}, {97, 21, 75, 125}, {98, 22, 76, 126}, {99, 22, 76, 126}, {100, 23, 77, 127},
        {101, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        // The expectations below print only the two codes; the trace adds the roll, which tells
        // the failing row. They are EXPECT, so one wrong band does not hide the others.
        SCOPED_TRACE(c.tirada);
        EXPECT_EQ(codigo_especial(c.tirada), c.especial);
        EXPECT_EQ(codigo_habilidad_armas(c.tirada), c.armas);
        EXPECT_EQ(codigo_magia(c.tirada), c.magia);
    }
}

// The short names of every general row, read at the first roll of its band.
TEST(TablasHabilidad, NombresDeLaSeccionGeneral) {
    // There are 23 rows, one for each general code, so a new band needs a row here as well as in
    // the edge table. An empty drawback is a valid value, as at roll 36. The trailing spaces at 96
    // and 100 belong to the expected text, because those names stop where a further word would
    // follow.
    struct Fila {
        int tirada;
        const char* ventaja;
        const char* desventaja;
    } filas[] = {
        {1, "Olor neutro", "Sensible al calor (-10 a mas de 27ºC)"},
        {6, "Voz de registro elevado", "Sensible a las tormentas"},
        {11, "Agudo sentido del olfato", "Sensible a la altitud"},
        {16, "Posees infravisión", "Necesitas dormir 10 horas diarias"},
        {21, "Tono de voz tranquilizador (+15 a las acciones verbales para calmar o persuadir)",
         "Pánico a los truenos y relámpagos"},
        {26, "Empatia con un tipo de animal (+25 a maniobras montado en el)",
         "Algunos animales te atacan en cuanto te ven"},
        {31, "Oído agudo", "Imposible despertarte en la primera hora de sueño"},
        {36, "Habilidad para juzgar ángulos y cambios en la pendiente", ""},
        {41, "Dúctil esqueleto (+20 maniobras dinámicas)",
         "Necesitas descansar cada 2 horas por cada 5 horas de camino"},
        {46, "Aire carismático (+15 a todas las acciones de liderazgo e influencia)",
         "Tus ojos te propinan punzadas muy dolorosas"},
        {51, "Piernas y articulaciones de las manos con fuerza sorprendente",
         "Problemas al golpear cosas con las manos u objetos en las manos"},
        {56, "Tremenda capacidad pulmonar", "Alergia a las coníferas"},
        {61, "Concentración excepcional",
         "Dificultades en los ataques por el flanco o atrás, dificultad para dejar de concentrarte"},
        {66, "Capacidad reajustar la visión para ver objetos invisibles",
         "Al recibir un golpe la visión se puede reajustar sola"},
        {67, "Acciones electrizantes (+5 BD,+5 BO,+20 iniciativa)", "Pánico a los proyectiles"},
        {71, "+3 a las tiradas de aumento de puntos de vida", "Enfermedad crónica"},
        {76, "Muñecas finas (+20 BO de armas arrojadizas y a AM:lanzamientos)",
         "Torceduras y distensiones en las muñecas tras realizar algunas acciones"},
        {81, "Paso rápido y tranquilo (+20 acechar, emboscar rango 2, +20 maniobras de equilibrio)",
         "Problemas con el oído si llueve o estas en el agua"},
        {86, "Gran fortaleza física (+20 Fuerza) y gran altura",
         "Algunas veces no puedes controlar tu fuerza"},
        {91, "Eres Licántropo", "Eres Licántropo"},
        {96, "+40 a las TR contra ", "Alergia a los hechizos de "},
        {98, "Cualidad natural para aprender hechizos", "Aura roja"},
        {100, "+25 a leer runas, +25 varitas y bastones y +50 a TR si el reino es ",
         "Pánico a la oscuridad y espacios cerrados"},
    };
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.tirada);
        // Only the two short names are compared here; the page that comes in the same result is
        // checked by FormaDeLasPaginas and PaginasConocidas.
        const Texto_especial t = texto_habilidad_especial(f.tirada);
        EXPECT_EQ(t.ventaja, f.ventaja);
        EXPECT_EQ(t.desventaja, f.desventaja);
    }
}

// The position is the roll: entry r - 1 belongs to roll r, so inserting or moving a name shifts
// all those after it. Each string is compared exactly with the short name and also as the start of
// the page, so a change of spelling must be made in both texts and here.
const char* const nombres_armas[] = {
    "Hemofilia",
    "Temperamento psicótico",
    "Criminal buscado",
    "Maldición de la sangre",
    "Caballeroso",
    "Miedoso",
    "Fobia",
    "Vasallo leal",
    "Supersticioso",
    "Pasivo",
    "Entrenamiento en artes marciales",
    "Arquero de nacimiento",
    "Astuto",
    "Mente sobre materia",
    "Buen jinete",
    "Caballero",
    "Facilidad con una armadura",
    "Energía inusual",
    "Facilidad con un arma",
    "Asesino entrenado",
    "Gran constitución",
    "Puño de martillo",
    "Suerte",
    "Maestría con un arma",
    "Habilidad para desarmar",
    "Inalterable",
    "Tolerancia",
    "Recuperación acelerada",
    "Incrédulo",
    "Amigo animal",
    "Maestro en tácticas",
    "Preparación inconsciente",
    "Entrenamiento regular",
    "Sentido del peligro",
    "Sueño ligero",
    "Mirada de águila",
    "Ojo de tigre",
    "Hombre del campo",
    "Hábil en el trandporte",
    "Favorecido",
    "Bendito",
    "Juez de armas",
    "Instinto de supervivencia",
};
// Same order by roll as the weapons list, but ending at 39. Entry 18 is a whole sentence with its
// own colon and full stop, because there the short name is the entire page.
const char* const nombres_magia[] = {
    "Tentación oscura",
    "Mal control",
    "Prejuicio",
    "Puerta abierta",
    "Licantropia",
    "Deseo Necromántico",
    "Inversión física",
    "Exterminador de amigos",
    "Ira",
    "Personalidad dividida",
    "Trascendencia",
    "Agresión",
    "Resistencia",
    "Poder",
    "Elocuencia",
    "Conocimiento de los objetos",
    "Conocimiento de las runas",
    "Entrenamiento elfico: +25 a meditación.",
    "Aura",
    "Disciplina subconsciente",
    "Habilidad de archimago",
    "Percepción de lo etéreo",
    "Percepción del poder",
    "Visiones",
    "Conocimiento",
    "Mentor",
    "Equipado",
    "Lectura del maná",
    "Arquetipo",
    "Mago innato",
    "Psiónico",
    "Habilidad espacial",
    "Habilidad con el tiempo",
    "Habilidad de radio",
    "Cambiar de forma",
    "Daño",
    "Curar",
    "Herborista",
    "Sentido del destino",
};

// The named abilities in roll order, each page beginning with its name; then the characteristic
// bonuses, whose one line is the short name; then the +25, named when its characteristic is known.
TEST(TablasHabilidad, NombresDeArmasYMagia) {
    // The loops below use 43 and 39 as fixed limits. Without this check a missing name would make
    // them read past the end of an array, and an added one would go untested.
    static_assert(std::size(nombres_armas) == 43 && std::size(nombres_magia) == 39);
    for (int r = 1; r <= 43; ++r) {
        SCOPED_TRACE(r);
        const Texto_seccion t = texto_habilidad_armas(r);
        EXPECT_EQ(t.nombre, nombres_armas[r - 1]);
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // "begins with". The colon makes sure the name ends there and is not just the beginning of
        // a longer one. Page lines count from 1, while the list of names counts from 0.
        EXPECT_EQ(t.lineas[1].rfind(std::string(nombres_armas[r - 1]) + ":", 0), 0u) << t.lineas[1];
    }
    // Magic runs out of named abilities four rolls before weapons: roll 40 already has code 117,
    // the same as roll 44, which is read below as a bonus.
    for (int r = 1; r <= 39; ++r) {
        SCOPED_TRACE(r);
        const Texto_seccion t = texto_habilidad_magia(r);
        EXPECT_EQ(t.nombre, nombres_magia[r - 1]);
        // No colon is added here, unlike for weapons: the name at roll 18 already fills its line,
        // and a further colon would never match.
        EXPECT_EQ(t.lineas[1].rfind(nombres_magia[r - 1], 0), 0u) << t.lineas[1];
    }
    // The bands of the two sections do not change together, so one roll can be a step ahead in
    // magic. Roll 50 shows it: weapons are still at code 67, "+15 Agilidad", while magic has
    // passed to 118, "+15 Razón".
    struct Bono {
        int tirada;
        const char* armas;
        const char* magia;
    } bonos[] = {
        {44, "+15 Agilidad", "+15 Memoria"},       {53, "+15 Autodisciplina", "+15 Razón"},
        {62, "+15 Rapidez", "+15 Presencia"},      {71, "+15 Constitución", "+15 Intuición"},
        {80, "+15 Fuerza", "+15 Empatia"},         {90, "+20 Agilidad", "+20 Memoria"},
        {92, "+20 Autodisciplina", "+20 Razón"},   {94, "+20 Rapidez", "+20 Presencia"},
        {96, "+20 Constitución", "+20 Intuición"}, {98, "+20 Fuerza", "+20 Empatia"},
        {50, "+15 Agilidad", "+15 Razón"},         {100, "+25 a ", "+25 a "},
    };
    for (const Bono& b : bonos) {
        SCOPED_TRACE(b.tirada);
        const Texto_seccion a = texto_habilidad_armas(b.tirada);
        const Texto_seccion m = texto_habilidad_magia(b.tirada);
        EXPECT_EQ(a.nombre, b.armas);
        EXPECT_EQ(m.nombre, b.magia);
        // Roll 100 is left out because its short name, "+25 a ", is not its page: that has two
        // lines naming five characteristics, and PaginasConocidas checks it.
        if (b.tirada != 100) {
            EXPECT_EQ(lineas_de(a.lineas), std::vector<std::string>{b.armas});
            EXPECT_EQ(lineas_de(m.lineas), std::vector<std::string>{b.magia});
        }
    }
}

// The shape of every page: lines of at most 74 characters, none empty inside a page, and as many
// as the section holds; a roll outside 1..100 has no page.
TEST(TablasHabilidad, FormaDeLasPaginas) {
    for (int r = 1; r <= 100; ++r) {
        SCOPED_TRACE(r);
        const Texto_especial e = texto_habilidad_especial(r);
        const Texto_seccion a = texto_habilidad_armas(r);
        const Texto_seccion m = texto_habilidad_magia(r);
        // The parameter is generic so that one check serves the pages of every section, whatever
        // the size of their arrays.
        auto comprueba = [](const auto& lineas, int minimo, int maximo) {
            const auto v = lineas_de(lineas);
            EXPECT_GE(static_cast<int>(v.size()), minimo);
            EXPECT_LE(static_cast<int>(v.size()), maximo);
            for (std::size_t i = 0; i < v.size(); ++i) {
                EXPECT_EQ(lineas[static_cast<int>(i) + 1], v[i]) << "an empty line inside the page";
                // The limit is in characters, so ancho is used and not size(): in UTF-8 an
                // accented letter takes two bytes, and a line that fits could seem too long.
                EXPECT_LE(ancho(v[i]), 74) << v[i];
            }
        };
        // Both limits are reached: the page of roll 1 has 3 lines and that of roll 100 has 15.
        comprueba(e.lineas, 3, 15);
        // The minimum is 1 because a characteristic bonus has a single line.
        comprueba(a.lineas, 1, 5);
        comprueba(m.lineas, 1, 5);
    }
    // 0 and 101 are the nearest rolls outside the range, and -5 is one further off. The text
    // functions must answer them with empty texts, as the code functions answer with 0.
    for (int r : {0, 101, -5}) {
        EXPECT_TRUE(lineas_de(texto_habilidad_especial(r).lineas).empty());
        EXPECT_TRUE(texto_habilidad_especial(r).ventaja.empty());
        EXPECT_TRUE(lineas_de(texto_habilidad_armas(r).lineas).empty());
        EXPECT_TRUE(texto_habilidad_armas(r).nombre.empty());
        EXPECT_TRUE(lineas_de(texto_habilidad_magia(r).lineas).empty());
        EXPECT_TRUE(texto_habilidad_magia(r).nombre.empty());
    }
}

// The rows whose pages are fixed.
TEST(TablasHabilidad, PaginasConocidas) {
    using V = std::vector<std::string>;
    // The parentheses around V{...} are needed: the preprocessor does not group by braces, so the
    // commas between the lines would split the macro's arguments. Lists of one string do without
    // them. Double spaces are part of the text and are compared too.
    EXPECT_EQ(lineas_de(texto_habilidad_especial(16).lineas),
              (V{"Posees infravisión y puedes ver fuentes de calor hasta 30 m  de  distancia",
                 "en la oscuridad. Necesitas dormir 10 horas diarias y operas a -5 por  cada",
                 "hora de menos (p.ej: si duermes 8 horas, -10)."}));
    EXPECT_EQ(lineas_de(texto_habilidad_especial(1).lineas).size(), 3u);
    EXPECT_EQ(lineas_de(texto_habilidad_especial(91).lineas).size(), 14u);
    EXPECT_EQ(lineas_de(texto_habilidad_especial(100).lineas).size(), 15u);
    // Index 3 is the third line of the page, since the array starts at 1.
    EXPECT_EQ(texto_habilidad_especial(96).lineas[3],
              "01-40=  Esencia, 41-70=  Canalización y 71-00=  Mentalismo");

    EXPECT_EQ(lineas_de(texto_habilidad_armas(11).lineas),
              V{"Entrenamiento en artes marciales: +20 BO de artes marciales."});
    // This page starts with "+25" and two spaces, so the short name "+25 a " is not even its
    // beginning. The five characteristics are those of the +15 and +20 weapons bonuses, in the
    // same order.
    EXPECT_EQ(lineas_de(texto_habilidad_armas(100).lineas),
              (V{"+25  Agilidad, Autodisciplina, Rapidez, Constitución o Fuerza.  El  master",
                 "elige (la pone el, la elige el jugador o a suerte)."}));
    EXPECT_EQ(lineas_de(texto_habilidad_magia(13).lineas),
              V{"Resistencia: +25 TR de alguno de los tres reinos."});
    EXPECT_EQ(lineas_de(texto_habilidad_magia(18).lineas), V{"Entrenamiento elfico: +25 a meditación."});
    EXPECT_EQ(lineas_de(texto_habilidad_magia(100).lineas),
              (V{"+25 Memoria, Razón, Presencia, Intuición o Empatia. El master elige (la",
                 "pone el, la elige el jugador o a suerte)."}));
}

} // namespace
