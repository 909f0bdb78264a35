/*
 * Checks the spell list catalogue from three sides: the table of list names held in a Juego, the
 * mapping from slot to level, and the blocks of slot texts. List names and slots are counted from
 * 1, with name 0 kept blank, while the raw text arrays behind the blocks are counted from 0. The
 * name tests share a fixture that fills the table first; the block tests need no game state.
 * Totals over the whole catalogue are combined with single lists checked by their wording, so a
 * misplaced line in those shows even where the totals agree.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/catalogo.h"
#include "core/juego.h"
#include "core/texto.h"

using namespace talix;

namespace {

// Gives huecos_lista for a block without spells and 0 for a full one, so callers get the number of
// spells as huecos_lista minus this count.
int vacios(const TLista_hechizos& l) {
    int n = 0;
    for (const auto& h : l) n += h.empty() ? 1 : 0;
    return n;
}

class CatalogoNombres : public ::testing::Test {
protected:
    // The table must be filled before a name is asked for. Googletest builds a new fixture object
    // for each test, so names freed in one are back in the next.
    void SetUp() override { crea_nombres_listas(juego); }
    Juego juego;
};

} // namespace

TEST_F(CatalogoNombres, TablaPorNumeroDeLista) {
    // Lists 1 to 190 plus the blank entry 0 make 191. This has to be an ASSERT, because the
    // indexing below would run past the end of a shorter table.
    ASSERT_EQ(juego.nombres_listas.size(), 191u);
    EXPECT_EQ(juego.nombres_listas[0], "");
    struct Caso {
        int n;
        const char* nombre;
    } casos[] = {
        {1, "Control de la esencia"},
        {14, "Bridas de los hechizos"},
        {60, "Velocidad"},
        {61, "Leyes del fuego"},
        {77, "Tacto - gusto - olfato"},
        {83, "Implantar hechizos de canalización/mentalismo"},
        {101, "Artes de la transferencia"},
        {113, "Subversión de la Mente"},
        {117, "Enfermedades Mentales"},
        {118, "Maestría de la sangre"},
        {170, "Maestria de la entidad"},
        {174, "Vías del cambio de forma"},
        {175, "Maestria de los animales"},
        {179, "Maestria del las piedras"},
        {190, "Grabación de símbolos"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(juego.nombres_listas[static_cast<std::size_t>(c.n)], c.nombre) << c.n;
        EXPECT_EQ(juego.nombre_lista(c.n), c.nombre) << c.n;
    }
    // Out of range the lookup answers with an empty text: 0 is the blank entry and 191 is one past
    // the last list.
    EXPECT_EQ(juego.nombre_lista(0), "");
    EXPECT_EQ(juego.nombre_lista(191), "");
}

TEST_F(CatalogoNombres, AnchosYNombreRepetido) {
    int mas_largo = 0;
    std::vector<int> conocimientos;
    for (int n = 1; n <= numero_listas; ++n) {
        const std::string& nombre = juego.nombre_lista(n);
        EXPECT_FALSE(nombre.empty()) << n;
        mas_largo = std::max(mas_largo, ancho(nombre));
        if (nombre == "Conocimientos") conocimientos.push_back(n);
    }
    EXPECT_EQ(mas_largo, 45);
    // Counted in characters: the name holds an accented letter, so it is 46 bytes long.
    EXPECT_EQ(ancho(juego.nombre_lista(83)), 45);
    EXPECT_EQ(juego.nombre_lista(83).size(), 46u);
    // Two lists share this name, so only the number can identify a list.
    EXPECT_EQ(conocimientos, (std::vector<int>{39, 161}));
}

TEST_F(CatalogoNombres, LiberarYVolverACrear) {
    libera_nombres_listas(juego);
    EXPECT_TRUE(juego.nombres_listas.empty());
    // With the table freed, even a valid number gives an empty text instead of reading an element
    // that is gone.
    EXPECT_EQ(juego.nombre_lista(1), "");
    crea_nombres_listas(juego);
    // The second call must replace the names; appending them would leave more than 191 entries.
    crea_nombres_listas(juego);
    ASSERT_EQ(juego.nombres_listas.size(), 191u);
    EXPECT_EQ(juego.nombre_lista(190), "Grabación de símbolos");
}

// Slots 1 to 20 stand for the level of the same number, and the last three jump to 25, 30 and 50.
// Slots 0 and 24 lie outside the block and give 0.
TEST(Catalogo, NivelDeCadaHueco) {
    struct Caso {
        int hueco, nivel;
    } casos[] = {{0, 0}, {1, 1}, {10, 10}, {20, 20}, {21, 25}, {22, 30}, {23, 50}, {24, 0}};
    for (const auto& c : casos) EXPECT_EQ(nivel_hueco(c.hueco), c.nivel) << c.hueco;
}

// The shape of the whole catalogue: a pasted block with a lost or extra line, a text cut to the slot
// or a list filled by mistake changes one of these counts.
TEST(Catalogo, FormaDelCatalogoEntero) {
    const std::set<int> completas_esperadas = {13, 15, 57, 101, 168, 169, 170, 171, 172, 174, 175, 177, 180};
    // menos_hechizos starts at the largest possible count, so std::min can only lower it.
    int huecos = 0, vacios_total = 0, mas_largo = 0, a_55 = 0, menos_hechizos = huecos_lista;
    std::set<int> completas;
    for (int n = 1; n <= numero_listas; ++n) {
        TLista_hechizos l = hechizos_lista(n);
        const char* const* textos = detalle::textos_lista(n);
        // Stops on a null array, since textos is indexed in the inner loop.
        ASSERT_NE(textos, nullptr) << n;
        int v = vacios(l);
        huecos += huecos_lista;
        vacios_total += v;
        menos_hechizos = std::min(menos_hechizos, huecos_lista - v);
        EXPECT_GE(huecos_lista - v, 12) << "lista " << n;
        if (v == 0) completas.insert(n);
        for (int h = 1; h <= huecos_lista; ++h) {
            // The slot holds the stored text whole.
            EXPECT_EQ(l[h].str(), textos[h - 1]) << "lista " << n << " hueco " << h;
            int w = ancho(l[h].str());
            mas_largo = std::max(mas_largo, w);
            a_55 += w == 55 ? 1 : 0;
        }
    }
    // 190 lists of 23 slots each.
    EXPECT_EQ(huecos, 4370);
    EXPECT_EQ(vacios_total, 1008);
    EXPECT_EQ(completas, completas_esperadas);
    EXPECT_GE(menos_hechizos, 12);
    EXPECT_EQ(mas_largo, 55);
    EXPECT_EQ(a_55, 21);
}

TEST(Catalogo, Lista14NivelANivel) {
    const char* esperado[huecos_lista] = {
        "Almacenar hechizos",                  // 1
        "",                                    // 2
        "",                                    // 3
        "",                                    // 4
        "Hechizo en suspenso I *",             // 5
        "",                                    // 6
        "",                                    // 7
        "Desvío de hechizos I *",              // 8
        "",                                    // 9
        "Retorno de hechizos *",               // 10
        "Hechizo en suspenso III *",           // 11
        "",                                    // 12
        "",                                    // 13
        "Hechizo en suspenso V *",             // 14
        "Desvío de hechizos III *",            // 15
        "",                                    // 16
        "Hechizo en suspenso X *",             // 17
        "",                                    // 18
        "",                                    // 19
        "Dominio del hechizo en suspenso *",   // 20
        "Desvío verdadero de los hechizos *",  // 25
        "Hechizo en suspenso verdadero *",     // 30
        "Retorno verdadero de los hechizos *", // 50
    };
    TLista_hechizos l = hechizos_listas_1_60(14);
    std::vector<int> niveles_vacios;
    for (int h = 1; h <= huecos_lista; ++h) {
        EXPECT_EQ(l[h].str(), esperado[h - 1]) << "nivel " << nivel_hueco(h);
        if (l[h].empty()) niveles_vacios.push_back(nivel_hueco(h));
    }
    EXPECT_EQ(niveles_vacios, (std::vector<int>{2, 3, 4, 6, 7, 9, 12, 13, 16, 18, 19}));
}

TEST(Catalogo, Lista101EsUnParrafo) {
    TLista_hechizos l = hechizos_listas_61_117(101);
    // This list holds running prose cut into lines, so the first and last slots are the two ends
    // of one text and no slot is blank.
    EXPECT_EQ(l[1].str(), "Esta lista de hechizos está dedicada por completo a que");
    EXPECT_EQ(l[23].str(), "heridas hayan curado.");
    EXPECT_EQ(ancho(l[1].str()), 55);
    EXPECT_EQ(vacios(l), 0);
}

// Each member answers for its own range only; the caller may pick the member by any rule and still
// get 23 empty slots for a number that is not the member's.
TEST(Catalogo, CadaMiembroSoloSuRango) {
    using Miembro = TLista_hechizos (*)(int);
    // The position in this array is the number used in Caso::miembro, so both must keep the same
    // order.
    const Miembro miembros[4] = {hechizos_listas_1_60, hechizos_listas_61_117, hechizos_listas_118_174,
                                 hechizos_listas_175_190};
    struct Caso {
        int n;
        int miembro; // -1: none
    } casos[] = {
        {1, 0},   {60, 0},  {61, 1}, {117, 1},  {118, 2}, {174, 2},
        {175, 3}, {190, 3}, {0, -1}, {191, -1}, {-3, -1}, {1000, -1},
    };
    for (const auto& c : casos) {
        for (int m = 0; m < 4; ++m) {
            // Each number is put to all four members, so a range that reaches into its neighbour's
            // shows as spells where 23 blanks are expected.
            TLista_hechizos l = miembros[m](c.n);
            if (m == c.miembro) {
                EXPECT_GE(huecos_lista - vacios(l), 12) << c.n << " miembro " << m;
                EXPECT_EQ(l, hechizos_lista(c.n)) << c.n;
            } else {
                EXPECT_EQ(vacios(l), huecos_lista) << c.n << " miembro " << m;
            }
        }
        if (c.miembro < 0) {
            EXPECT_EQ(vacios(hechizos_lista(c.n)), huecos_lista) << c.n;
        }
    }
    // The raw texts have no blank block for an unknown number: they answer null, which callers
    // have to test before indexing.
    EXPECT_EQ(detalle::textos_lista(0), nullptr);
    EXPECT_EQ(detalle::textos_lista(191), nullptr);
}

TEST(Catalogo, CadaPeticionDaUnBloqueNuevo) {
    TLista_hechizos a = hechizos_lista(175);
    TLista_hechizos b = a;
    a[1] = "cambiado";
    // Changing a must reach neither its copy b nor the stored catalogue, so a fresh request still
    // equals b.
    EXPECT_EQ(hechizos_lista(175), b);
}
