/*
 * Compares the constant tables for skill kinds, armour, races, level bonuses and names with values
 * written out here. It also checks the links between them: weapon categories and armour types to
 * skill kinds, race codes to list positions, and realms to characteristics. The tables are indexed
 * over a declared range that may start at 0 or 1, and an index outside it throws, which several
 * tests use to fix the ends. Small helpers build sorted lists of kinds, so that a whole group is
 * compared in one step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/personaje.h"
#include "core/tablas.h"
#include "core/texto.h"

using namespace talix;

namespace {

// Kinds a..b, both included.
std::vector<int> de_a(int a, int b) {
    // If a is greater than b, the loop does not run and the list stays empty.
    std::vector<int> v;
    for (int k = a; k <= b; ++k) v.push_back(k);
    return v;
}

// Joins the lists and sorts the result, because the tests collect kinds in rising order and
// vectors compare by position. Duplicates are kept, so a kind written twice in an expected list
// makes the comparison fail.
std::vector<int> une(std::initializer_list<std::vector<int>> trozos) {
    std::vector<int> v;
    for (const auto& t : trozos) v.insert(v.end(), t.begin(), t.end());
    std::sort(v.begin(), v.end());
    return v;
}

// Widens the three cells to int, so that they compare with a std::vector<int> and a failure prints
// numbers instead of characters.
std::vector<int> crcs(const Arreglo<std::uint8_t, 1, 3>& a) {
    return {a[1], a[2], a[3]};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Skill kinds
// ---------------------------------------------------------------------------------------------

TEST(TablaHabilidades, CadaClaseEsCompletaYSuNombreUnico) {
    // Kinds count from 1, so the last valid index equals the number of kinds.
    EXPECT_EQ(tabla_habilidades.desde, 1);
    EXPECT_EQ(tabla_habilidades.cuantos, numero_habilidades);
    EXPECT_EQ(numero_habilidades, 237);

    std::set<std::string_view> nombres;
    int mas_largo = 0;
    for (int k = 1; k <= 237; ++k) {
        const TDef_habilidad& h = tabla_habilidades[k];
        EXPECT_FALSE(h.nombre.empty()) << k;
        // insert returns false in second when the name is already in the set, so a repeated name
        // is reported at its later kind.
        EXPECT_TRUE(nombres.insert(h.nombre).second) << "repeated name " << h.nombre;
        mas_largo = std::max(mas_largo, ancho(h.nombre));
        // A positive value is a row of the cost table, and -1 to -6 stand for a weapon category.
        // Zero belongs to neither and is refused.
        EXPECT_TRUE((h.fila_coste >= 1 && h.fila_coste <= 199) || (h.fila_coste >= -6 && h.fila_coste <= -1))
            << k;
        // Category 19 is left out because no skill kind belongs to it, although it has a column in
        // the level bonus table.
        EXPECT_TRUE((h.categoria >= 1 && h.categoria <= 18) || h.categoria == 20) << k;
        for (int i = 1; i <= 3; ++i) {
            // Cells may go beyond the ten characteristic indexes: kind 26 stores 11 in all three
            // cells of crc_multiple.
            EXPECT_LE(h.crc_unica[i], codigo_crc_reino) << k;
            EXPECT_LE(h.crc_multiple[i], codigo_crc_reino) << k;
        }
    }
    // Names fit the skill node's 30 characters; the longest fills them.
    EXPECT_EQ(mas_largo, 30);
    // The cast to void discards the value, since only the exception matters here.
    EXPECT_THROW((void)tabla_habilidades[0], std::out_of_range);
    EXPECT_THROW((void)tabla_habilidades[238], std::out_of_range);
}

// Turns the table round, from cost row to the kinds that use it. The 14 shared rows cover 46 kinds
// and the other 185 rows one each, which makes 231: the 237 kinds less the six weapon kinds.
TEST(TablaHabilidades, CadaFilaDeCosteSeUsaYSoloLasNombradasSeComparten) {
    std::map<int, std::vector<int>> por_fila;
    // Weapon kinds have negative rows and stay out of the map. As k rises, each list is already
    // sorted and can be compared directly.
    for (int k = 1; k <= 237; ++k)
        if (tabla_habilidades[k].fila_coste > 0) por_fila[tabla_habilidades[k].fila_coste].push_back(k);

    // Rows missing from this list must belong to exactly one kind. Sharing does not depend on
    // neighbouring numbers: row 24 serves kinds 53 and 231.
    const std::map<int, std::vector<int>> compartidas = {
        {1, de_a(1, 4)}, {2, de_a(5, 8)},    {3, de_a(9, 12)},   {4, de_a(13, 16)},  {10, {22, 23}},
        {12, {25, 26}},  {16, de_a(30, 34)}, {19, {39, 41}},     {21, de_a(43, 50)}, {24, {53, 231}},
        {34, {63, 138}}, {65, {101, 102}},   {69, {37, 38, 40}}, {119, {155, 157}},
    };
    for (int fila = 1; fila <= numero_filas_coste; ++fila) {
        // Has to stop the test on failure: por_fila[fila] below would insert an empty list for a
        // missing row and spoil the final count.
        ASSERT_TRUE(por_fila.count(fila)) << "row " << fila << " unused";
        auto c = compartidas.find(fila);
        if (c != compartidas.end())
            EXPECT_EQ(por_fila[fila], c->second) << "row " << fila;
        else
            EXPECT_EQ(por_fila[fila].size(), 1u) << "row " << fila;
    }
    // Closes the other side: a kind pointing to a row beyond the last one would add an entry to
    // the map.
    EXPECT_EQ(por_fila.size(), 199u);
}

// Weapon category c, from 1 to 6, corresponds to skill kind 91 + c and to cost row -c, so category
// 3 is kind 94 with row -3. Each category also has three different texts, for the skill, for the
// cost label and for the list item, which are not interchangeable.
TEST(TablaHabilidades, ArmasConFilaNegativaDeSuCategoria) {
    struct Caso {
        int categoria;
        std::string_view habilidad, etiqueta, elemento;
    } casos[] = {
        {Arma_filo, "Arma de filo", "Armas de filo", "De filo a una mano"},
        {Arma_contundentes, "Arma contundente", "Armas contundentes", "Contundentes a una mano"},
        {Arma_dos_manos, "Arma a dos manos", "Armas a dos manos", "A dos manos"},
        {Arma_proyectiles, "Arco", "Armas de proyectiles (arcos)", "Arcos"},
        {Arma_arrojadizas, "Arrojadiza", "Armas arrojadizas", "Arrojadizas"},
        {Arma_asta, "Arma de asta", "Armas de asta", "De asta"},
    };
    for (const auto& c : casos) {
        int k = habilidad_arma(c.categoria);
        EXPECT_EQ(k, 91 + c.categoria);
        EXPECT_EQ(tabla_habilidades[k].fila_coste, -c.categoria) << k;
        EXPECT_EQ(tabla_habilidades[k].categoria, Cat_combate) << k;
        EXPECT_EQ(tabla_habilidades[k].nombre, c.habilidad);
        EXPECT_EQ(tipo_arma_de_habilidad(k), c.categoria);
        EXPECT_EQ(etiquetas_coste_armas[c.categoria], c.etiqueta);
        EXPECT_EQ(nombres_tipos_arma[c.categoria], c.elemento);
    }
    // No other kind is costed from the weapon categories.
    for (int k = 1; k <= 237; ++k) {
        if (k < 92 || k > 97) {
            EXPECT_GT(tabla_habilidades[k].fila_coste, 0) << k;
        }
    }
    // The direct neighbours of kinds 92 to 97 answer 0, which means that the kind is not a weapon
    // skill.
    EXPECT_EQ(tipo_arma_de_habilidad(91), 0);
    EXPECT_EQ(tipo_arma_de_habilidad(98), 0);
}

// Lists the full membership of each category, so a kind that moves fails twice: in the category it
// leaves and in the one it enters. Category 19 has an entry with no kinds.
TEST(TablaHabilidades, MiembrosDeCadaCategoria) {
    const std::map<int, std::vector<int>> miembros = {
        {1, une({{55, 78, 81, 84, 103, 108, 115}, de_a(118, 147)})},
        {2, une({{19, 82, 99}, de_a(148, 151)})},
        {3, une({{17, 18, 56, 57, 68, 85, 89, 101, 102}, de_a(152, 157)})},
        {4, une({de_a(1, 16), de_a(43, 50), {75}, de_a(92, 97), {106, 109, 113, 116, 117}, de_a(158, 164)})},
        {5, une({de_a(37, 41), {72, 79, 98, 111}, de_a(165, 173)})},
        {6, {35, 174, 175}},
        {7, une({{100}, de_a(176, 179)})},
        {8, une({{59, 64, 66, 67, 69, 74, 77, 104, 107, 114}, de_a(180, 187)})},
        {9, une({{52, 62, 91}, de_a(188, 192)})},
        {10, une({{58, 60, 73, 80, 88, 112}, de_a(193, 197)})},
        {11, une({{27, 28, 29, 65}, de_a(198, 207)})},
        {12, une({{83, 90}, de_a(208, 213)})},
        {13, une({{24, 87}, de_a(214, 223)})},
        {14, {76, 86, 105, 110, 224, 225}},
        {15, une({de_a(20, 23), {53, 54, 61, 70}, de_a(226, 233)})},
        {16, une({{63, 71}, de_a(234, 237)})},
        {17, {51}},
        {18, de_a(30, 34)},
        {19, {}},
        {20, {25, 26, 36, 42}},
    };
    for (int c = 1; c <= numero_categorias; ++c) {
        std::vector<int> hay;
        for (int k = 1; k <= 237; ++k)
            if (tabla_habilidades[k].categoria == c) hay.push_back(k);
        // miembros.at throws for a category that has no entry, so a newly added category cannot go
        // unnoticed.
        EXPECT_EQ(hay, miembros.at(c)) << "category " << c;
    }
}

TEST(TablaHabilidades, ClasesConSusValores) {
    struct Caso {
        int clase;
        std::string_view nombre;
        int fila;
        // The three codes are compared by position and repeats count: kind 24 has 10 once in
        // crc_unica but twice in crc_multiple.
        std::vector<int> unica, multiple;
        int categoria;
    } casos[] = {
        {1, "CU: At-5", 1, {2, 0, 0}, {2, 6, 0}, 4},
        {16, "CO: At-20", 4, {2, 0, 0}, {2, 6, 0}, 4},
        {21, "Forzar cerraduras", 9, {10, 0, 0}, {10, 5, 2}, 15},
        {24, "Percepción", 11, {10, 0, 0}, {10, 10, 5}, 13},
        {26, "2ª lista de hechizos", 12, {0, 0, 0}, {11, 11, 11}, 20},
        {34, "HD: Relámpago", 16, {2, 0, 0}, {2, 0, 0}, 18},
        {36, "Lingüística", 18, {0, 0, 0}, {0, 0, 0}, 20},
        {41, "MA: Caída", 19, {8, 0, 0}, {8, 3, 0}, 5},
        {65, "Dominio hechizos", 36, {11, 11, 11}, {11, 11, 11}, 11},
        {140, "Filosofía/doctrina religiosa", 104, {4, 5, 0}, {4, 5, 0}, 1},
        {145, "Maquinas de asedio", 109, {10, 5, 0}, {10, 5, 0}, 1},
        {211, "Comadrona", 174, {10, 9, 4}, {10, 9, 4}, 12},
        {221, "Sentir deformación de realidad", 184, {10, 9, 0}, {10, 9, 0}, 13},
        {231, "Imitar acciones", 24, {2, 3, 0}, {2, 3, 0}, 15},
        {237, "Streetwise", 199, {8, 10, 0}, {8, 10, 0}, 16},
    };
    for (const auto& c : casos) {
        const TDef_habilidad& h = tabla_habilidades[c.clase];
        EXPECT_EQ(h.nombre, c.nombre) << c.clase;
        EXPECT_EQ(h.fila_coste, c.fila) << c.clase;
        EXPECT_EQ(crcs(h.crc_unica), c.unica) << c.clase;
        EXPECT_EQ(crcs(h.crc_multiple), c.multiple) << c.clase;
        EXPECT_EQ(h.categoria, c.categoria) << c.clase;
    }
    // ancho counts characters and not bytes: "2ª lista de hechizos" is 20 wide, with ª counted as
    // one.
    EXPECT_EQ(ancho(tabla_habilidades[26].nombre), 20);
    EXPECT_EQ(ancho(tabla_habilidades[221].nombre), 30);
}

// Ties the named constants to their rows. If kinds are renumbered without changing the constants,
// a name here no longer matches.
TEST(TablaHabilidades, ClasesConNombrePropio) {
    struct Caso {
        int clase;
        std::string_view nombre;
    } casos[] = {
        {hab_lista_hechizos, "Lista de hechizos"},
        {hab_segunda_lista_hechizos, "2ª lista de hechizos"},
        {hab_linguistica, "Lingüística"},
        {hab_defensa_adrenal, "Defensa adrenal"},
        {hab_desarrollo_corporal, "Desarrollo corporal"},
        {hab_dominio_hechizos, "Dominio hechizos"},
    };
    for (const auto& c : casos) EXPECT_EQ(tabla_habilidades[c.clase].nombre, c.nombre) << c.clase;
}

// ---------------------------------------------------------------------------------------------
// Armour types
// ---------------------------------------------------------------------------------------------

TEST(TablaArmaduras, TiposGruposYHabilidades) {
    // Types form five groups of four: type 13 gives (13 - 1) / 4 + 1 = 4. Types 1 to 4 have no
    // manoeuvre skill and return 0. From type 5 on the kind is the type less 4, so type 20 is kind
    // 16, and both tables must carry the same name.
    for (int tipo = 1; tipo <= numero_tipos_armadura; ++tipo) {
        int k = habilidad_armadura(tipo);
        EXPECT_EQ(grupo_tipo_armadura(tipo), (tipo - 1) / 4 + 1);
        if (tipo <= 4) {
            EXPECT_EQ(k, 0);
            EXPECT_EQ(nombres_tipos_armadura[tipo], "SA: At-" + std::to_string(tipo));
        } else {
            EXPECT_EQ(k, tipo - 4);
            EXPECT_EQ(tipo_armadura_de_habilidad(k), tipo);
            EXPECT_EQ(nombres_tipos_armadura[tipo], tabla_habilidades[k].nombre) << tipo;
        }
    }
    // Kinds 0 and 17 lie just outside the manoeuvre kinds 1 to 16, and type 21 just past the last
    // armour type. The conversions return 0 for them instead of throwing.
    EXPECT_EQ(tipo_armadura_de_habilidad(0), 0);
    EXPECT_EQ(tipo_armadura_de_habilidad(17), 0);
    EXPECT_EQ(habilidad_armadura(21), 0);

    // The inner spaces are part of the expected text: they pad the shorter ranges so that the
    // group names line up.
    const std::string_view grupos[] = {"TA   1-4 Sin Armadura", "TA   5-8 Cuero blando",
                                       "TA  9-12 Cuero rígido", "TA 13-16 Cota de malla",
                                       "TA 17-20 Arma. completa"};
    for (int g = 1; g <= 5; ++g) EXPECT_EQ(nombres_grupos_armadura[g], grupos[g - 1]);
}

// The four tables are indexed by armour type, not by skill kind. The cases cover 12 of the 20
// types, so the loop after them checks the order of minimum and maximum for the rest as well.
TEST(TablaArmaduras, Penalizaciones) {
    struct Caso {
        int tipo, minima, maxima, proyectiles, rapidez;
    } casos[] = {
        {1, 0, 0, 0, 0},    {2, 0, 0, 0, 0},       {3, 0, 0, 0, 0},       {4, 0, 0, 0, 0},
        {5, 0, 0, 0, 0},    {6, 0, 20, 5, 0},      {9, 5, 50, 0, 0},      {12, 15, 110, 30, 15},
        {13, 10, 70, 0, 5}, {16, 25, 130, 40, 20}, {19, 35, 150, 30, 30}, {20, 45, 165, 40, 40},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(penalizacion_minima_at[c.tipo], c.minima) << c.tipo;
        EXPECT_EQ(penalizacion_maxima_at[c.tipo], c.maxima) << c.tipo;
        EXPECT_EQ(penalizacion_proyectiles_at[c.tipo], c.proyectiles) << c.tipo;
        EXPECT_EQ(penalizacion_rapidez_at[c.tipo], c.rapidez) << c.tipo;
    }
    for (int tipo = 1; tipo <= 20; ++tipo)
        EXPECT_LE(penalizacion_minima_at[tipo], penalizacion_maxima_at[tipo]) << tipo;
    // Manoeuvre kinds 1 ("CU: At-5") and 16 ("CO: At-20") read the penalties of types 5 and 20.
    EXPECT_EQ(penalizacion_minima_at[tipo_armadura_de_habilidad(1)], 0);
    EXPECT_EQ(penalizacion_maxima_at[tipo_armadura_de_habilidad(1)], 0);
    // The kind has to be converted first. Indexing directly with kind 16 would read armour type
    // 16, whose penalties are 25 and 130 instead of 45 and 165.
    EXPECT_EQ(penalizacion_minima_at[tipo_armadura_de_habilidad(16)], 45);
    EXPECT_EQ(penalizacion_maxima_at[tipo_armadura_de_habilidad(16)], 165);
    EXPECT_THROW((void)penalizacion_minima_at[0], std::out_of_range);
    EXPECT_THROW((void)penalizacion_rapidez_at[21], std::out_of_range);
}

// ---------------------------------------------------------------------------------------------
// Races
// ---------------------------------------------------------------------------------------------

TEST(TablaRazas, RegistrosCompletos) {
    // The 22 words are ten bonuses, five values of bonif_tr, three of sin_nombre, and then
    // languages, hit point die, maximum hit points and background.
    struct Caso {
        int raza;
        std::vector<int> palabras; // the 22 words in stored order
    } casos[] = {
        {Hombre_comun, {0, 0, 5, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 100, 2, 8, 120, 6}},
        {Enano, {15, -5, 5, 0, 0, 5, -5, -10, 0, -10, 40, 0, 40, 20, 15, 18, -1, 50, 2, 10, 120, 5}},
        {Elfo_oscuro, {-5, 10, -20, 5, 5, 0, 10, 10, -5, 10, -5, -5, -5, 10, 100, 1, 6, 300, 5, 8, 110, 3}},
        {Medio_elfo_f, {15, 5, -20, -5, -5, 15, 5, -5, -5, -5, 0, 0, 0, 15, 50, 1, 0, 50, 2, 15, 300, 3}},
        {Hombre_grande,
         {20, 5, -20, -5, -5, 15, 5, 5, -10, -10, -5, -5, -5, 40, 100, 5, -1, 50, 2, 20, 300, 3}},
    };
    for (const auto& c : casos) {
        const TRaza& r = tabla_razas[c.raza];
        std::vector<int> hay;
        for (int i = 1; i <= 10; ++i) hay.push_back(r.bonif[i]);
        for (int i = 1; i <= 5; ++i) hay.push_back(r.bonif_tr[i]);
        // sin_nombre keeps the word positions of the record as its index, so it runs from 16 to 18
        // and not from 1.
        for (int i = 16; i <= 18; ++i) hay.push_back(r.sin_nombre[i]);
        hay.insert(hay.end(), {r.num_idiomas, r.dado_pv, r.max_pv, r.historial});
        EXPECT_EQ(hay, c.palabras) << c.raza;
    }
    EXPECT_EQ(tabla_razas.cuantos, numero_razas);
    // Race codes start at 0, unlike skill kinds and armour types, so 31 is the last valid one.
    for (int raza = 0; raza < numero_razas; ++raza) {
        const TRaza& r = tabla_razas[raza];
        EXPECT_TRUE(r.dado_pv == 8 || r.dado_pv == 10 || r.dado_pv == 15 || r.dado_pv == 20) << raza;
        EXPECT_TRUE(r.historial >= 2 && r.historial <= 6) << raza;
        EXPECT_GE(r.num_idiomas, 1) << raza;
        EXPECT_GT(r.max_pv, 0) << raza;
    }
    EXPECT_THROW((void)tabla_razas[32], std::out_of_range);
    EXPECT_THROW((void)tabla_razas[-1], std::out_of_range);
}

// In the stored record word 9 belongs to Intuicion and word 10 to Empatia, the reverse of the
// characteristic index order. bonif_crc undoes this, and the other eight positions agree. Reading
// bonif[Empatia] directly for Elfo_oscuro would give -5 instead of 10.
TEST(TablaRazas, BonificacionPorCaracteristicaDeshaceElCruce) {
    struct Caso {
        int raza;
        int bonif[10]; // Co, Ag, Ad, Me, Rz, Fu, Ra, Pr, Em, In: the characteristic index order
    } casos[] = {
        {Elfo_oscuro, {-5, 10, -20, 5, 5, 0, 10, 10, 10, -5}},
        {Tribu_oso, {15, 0, 0, 0, 0, 15, -5, 5, -10, 5}},
        {Elfo_bosques, {0, 10, -20, 5, 0, 0, 5, 5, 5, 0}},
        {Hombres_artico, {10, 0, 5, 0, 5, 5, 0, -5, 0, 5}},
        {Orco_normal, {5, 0, -10, -10, -5, 5, 0, -5, -5, -10}},
    };
    // The expected bonuses are a plain array counted from 0, while characteristics count from 1,
    // hence the shift by one.
    for (const auto& c : casos)
        for (int crc = Constitucion; crc <= Intuicion; ++crc)
            EXPECT_EQ(tabla_razas[c.raza].bonif_crc(crc), c.bonif[crc - 1]) << c.raza << " crc " << crc;

    const TRaza& elfo_oscuro = tabla_razas[Elfo_oscuro];
    EXPECT_EQ(elfo_oscuro.bonif[9], -5);
    EXPECT_EQ(elfo_oscuro.bonif[10], 10);
    EXPECT_EQ(elfo_oscuro.bonif_crc(Intuicion), -5);
    EXPECT_EQ(elfo_oscuro.bonif_crc(Empatia), 10);
    EXPECT_THROW((void)elfo_oscuro.bonif_crc(0), std::out_of_range);
    EXPECT_THROW((void)elfo_oscuro.bonif_crc(11), std::out_of_range);
}

// A race has two names, one for the sheet and one for the selection list, and they can differ in
// wording, accents or capitals, as for race 14. The list also has its own order: race 0 is shown
// at position 1 and race 1 at position 0, so a list position has to pass through codigo_raza
// before it is used as a race code.
TEST(TablaRazas, NombresYListaDeRazas) {
    struct Caso {
        int raza;
        std::string_view hoja, lista;
        int posicion;
    } casos[] = {
        {0, "Hombre común", "Hombre común", 1},
        {1, "Hombre alto", "Hombre alto", 0},
        {2, "Medio Elfo", "Medio elfo", 13},
        {9, "Gran Orco", "Gran orco", 27},
        {14, "Hombres del artico", "Hombre del ártico", 2},
        {18, "Elfo acuático", "Elfo acuático", 7},
        {22, "Medio elfo B", "Medio elfo B (descendiente hombre alto)", 15},
        {26, "Medio elfo F", "Medio elfo F (troll)", 19},
        {30, "Medio troll", "Medio troll", 30},
        {31, "Hombre grande", "Hombre grande", 31},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(nombre_raza(c.raza), c.hoja);
        EXPECT_EQ(nombres_razas[c.raza], c.hoja);
        // Indexed by race code like the other name table, even though the text is meant for the
        // list.
        EXPECT_EQ(textos_lista_razas[c.raza], c.lista);
        EXPECT_EQ(posicion_lista_raza[c.raza], c.posicion);
        EXPECT_EQ(codigo_raza(c.posicion), c.raza);
    }
    // The list positions are a permutation and codigo_raza undoes them.
    std::set<int> posiciones;
    for (int raza = 0; raza < numero_razas; ++raza) {
        posiciones.insert(posicion_lista_raza[raza]);
        EXPECT_EQ(codigo_raza(posicion_lista_raza[raza]), raza);
        EXPECT_EQ(razas_por_posicion[posicion_lista_raza[raza]], raza);
    }
    // 32 different positions whose lowest is 0 and highest is 31 leave no gap, which makes them a
    // permutation.
    EXPECT_EQ(posiciones.size(), 32u);
    EXPECT_EQ(*posiciones.begin(), 0);
    EXPECT_EQ(*posiciones.rbegin(), 31);

    // The two lookups treat a bad argument differently: an unknown race code gives an empty name,
    // while an unknown list position throws.
    EXPECT_EQ(nombre_raza(-1), "");
    EXPECT_EQ(nombre_raza(32), "");
    EXPECT_THROW(codigo_raza(-1), std::out_of_range);
    EXPECT_THROW(codigo_raza(32), std::out_of_range);
}

// ---------------------------------------------------------------------------------------------
// Professions and level bonus
// ---------------------------------------------------------------------------------------------

TEST(TablaBonificacionNivel, TasasPorProfesion) {
    // Professions count from 0 and categories from 1, so the two indexes of the table have
    // different bases.
    for (int p = 0; p < numero_profesiones; ++p)
        for (int c = 1; c <= numero_categorias; ++c) {
            EXPECT_LE(tabla_bonificacion_nivel[p][c], 3) << p << "," << c;
            if (c == 20) {
                EXPECT_EQ(tabla_bonificacion_nivel[p][c], 0) << "profession " << p;
            }
        }
    // So no category-20 kind ever gets a level bonus.
    for (int k : {25, 26, 36, 42}) {
        // Stops the test if a kind has changed category, because the loop below would then read
        // the column of another category.
        ASSERT_EQ(tabla_habilidades[k].categoria, Cat_sin_bonificacion);
        for (int p = 0; p < numero_profesiones; ++p)
            EXPECT_EQ(tabla_bonificacion_nivel[p][tabla_habilidades[k].categoria], 0);
    }

    struct Caso {
        int profesion;
        // Rates for categories 1 to 20 in order. The 17th value of Guerrero is 3, which is the
        // rate for category 17, whose only kind is 51.
        std::vector<int> fila;
    } casos[] = {
        {Guerrero, {0, 1, 2, 3, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1, 3, 0, 0, 0}},
        {Mago, {2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 3, 0, 0}},
        {Bardo, {2, 0, 0, 0, 1, 0, 3, 3, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {Sin_oficio, {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0}},
        {Archimago, {3, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 0}},
        {Delver, {2, 0, 0, 2, 0, 0, 2, 2, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0}},
    };
    for (const auto& c : casos) {
        std::vector<int> hay;
        for (int col = 1; col <= 20; ++col) hay.push_back(tabla_bonificacion_nivel[c.profesion][col]);
        EXPECT_EQ(hay, c.fila) << c.profesion;
    }
    EXPECT_EQ(tabla_bonificacion_nivel[Guerrero][Cat_desarrollo_corporal], 3);
    // 28 is one past the last profession, and category 0 does not exist even though profession 0
    // does.
    EXPECT_THROW((void)tabla_bonificacion_nivel[28], std::out_of_range);
    EXPECT_THROW((void)tabla_bonificacion_nivel[0][0], std::out_of_range);
}

// ---------------------------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------------------------

TEST(TablaNombres, Profesiones) {
    // The codes just outside the range, -1 and 28, give an empty name and do not throw.
    struct Caso {
        int profesion;
        std::string_view nombre;
    } casos[] = {
        {-1, ""},          {0, "Guerrero"},
        {1, "Ladrón"},     {3, "Monje guerrero"},
        {15, "Astrólogo"}, {19, "Sin oficio conocido"},
        {20, "Paladín"},   {22, "Bárbaro"},
        {27, "Delver"},    {28, ""},
    };
    for (const auto& c : casos) EXPECT_EQ(nombre_profesion(c.profesion), c.nombre) << c.profesion;
    EXPECT_EQ(nombres_profesiones.cuantos, numero_profesiones);
}

// A combined realm has a name but no single characteristic, so crc_del_reino returns 0 for it, as
// it does for an unknown code. That 0 is not a valid characteristic index: bonif_crc, for example,
// throws on it. Only the exact codes with rising digits are known, so 12 has a name while 21 and
// 321 have none.
TEST(TablaNombres, Reinos) {
    struct Caso {
        int reino;
        std::string_view nombre;
        int crc;
    } casos[] = {
        {Sin_reino, "", 0},
        {Esencia, "Esencia", Empatia},
        {Canalizacion, "Canalización", Intuicion},
        {Mentalismo, "Mentalismo", Presencia},
        {Esencia_canalizacion, "Esencia/Canalización", 0},
        {Esencia_mentalismo, "Esencia/Mentalismo", 0},
        {Canalizacion_mentalismo, "Canalización/Mentalismo", 0},
        {Tres_reinos, "Esen./Cana./Menta.", 0},
        {-1, "", 0},
        {4, "", 0},
        {11, "", 0},
        {21, "", 0},
        {32, "", 0},
        {122, "", 0},
        {124, "", 0},
        {321, "", 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(nombre_reino(c.reino), c.nombre) << c.reino;
        EXPECT_EQ(crc_del_reino(c.reino), c.crc) << c.reino;
    }
}

// The selector counts from 0 and puts armour and weapons before the sixteen category names, which
// gives 18 entries.
TEST(TablaNombres, TiposDelSelectorDeHabilidades) {
    const std::string_view esperados[] = {
        "Armaduras",     "Armas",    "Académicas", "Animales",  "Atléticas",   "Combate",
        "Concentración", "Mortales", "Evaluación", "Generales", "Gimnásticas", "Lingüísticas",
        "Mágicas",       "Médicas",  "Percepción", "Sociales",  "Subterfugio", "Supervivencia",
    };
    EXPECT_EQ(tipos_insertar_habilidad.desde, 0);
    EXPECT_EQ(tipos_insertar_habilidad.cuantos, 18);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(tipos_insertar_habilidad[i], esperados[i]) << i;
    // Because of the two entries in front, category c stands at index c + 1: category 1,
    // "Académicas", is at index 2.
    for (int c = 1; c <= 16; ++c) EXPECT_EQ(tipos_insertar_habilidad[c + 1], nombres_categorias[c]) << c;
    EXPECT_EQ(nombres_categorias[Cat_academicas], "Académicas");
    EXPECT_EQ(nombres_categorias[Cat_supervivencia], "Supervivencia");
    // Names exist only for categories 1 to 16, although kinds can have category 17, 18 or 20. Code
    // that shows the category of a kind has to check the range first.
    EXPECT_THROW((void)nombres_categorias[17], std::out_of_range);
}

// ---------------------------------------------------------------------------------------------
// Filling a range-indexed array from a list of values
// ---------------------------------------------------------------------------------------------

TEST(TablaConstante, UnaListaDebeLlenarElRango) {
    // The values fill the range from its first index on, so 7 lands at index 1 and 9 at index 3.
    Arreglo<int, 1, 3> a = {7, 8, 9};
    EXPECT_EQ(a[1], 7);
    EXPECT_EQ(a[3], 9);
    // A list that is too short throws instead of leaving the rest at 0, so a row forgotten in a
    // table is noticed. The extra parentheses keep the commas of the template arguments from
    // splitting the macro's arguments.
    EXPECT_THROW((Arreglo<int, 1, 3>{7, 8}), std::length_error);
    EXPECT_THROW((Arreglo<int, 1, 3>{7, 8, 9, 10}), std::length_error);
    // Empty braces are the exception to the length rule: they create the array with its elements
    // at 0 and do not throw.
    Arreglo<int, 1, 3> vacio{};
    EXPECT_EQ(vacio[2], 0);
}
