/*
 * Exercises the table of skill costs and the functions that turn one of its cells into the cost of
 * a skill. The helpers build tables in memory, which are loaded straight from bytes or through a
 * file in a folder private to the test. The cost tests go from a character's profession and a
 * skill kind to the cell, or to coste_armas for weapon kinds, and on to the printed text. The last
 * tests cover the search for costes.tab through several folders and the plausibility of the
 * project's sample table.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/coste_habilidad.h"
#include "core/costes.h"
#include "core/juego.h"
#include "core/tablas.h"

using namespace talix;
namespace fs = std::filesystem;

namespace {

// 199 rows of 28 professions at 2 bytes a cell make 11144, the number the error texts are expected
// to quote.
constexpr std::size_t tamano = t_costes::tamano_fichero;

// Rows count from 1 and professions from 0, with 56 bytes to a row. Row 12, profession 4 gives 56
// * 11 + 2 * 4 = 624; the last cell, (199, 27), starts at 11142 and ends the table.
std::size_t desplazamiento(int fila, int profesion) {
    return 56 * static_cast<std::size_t>(fila - 1) + 2 * static_cast<std::size_t>(profesion);
}

// A table whose every cell tells where it is: coste1 = row, coste2 = 100 + profession.
std::string bytes_patron() {
    std::string b(tamano, '\0');
    for (int f = 1; f <= t_costes::filas; ++f)
        for (int p = 0; p < t_costes::profesiones; ++p) {
            // Rows from 128 up don't fit a signed char, so the loader must take the byte as
            // unsigned for row 199 to come back as 199.
            b[desplazamiento(f, p)] = static_cast<char>(f);
            b[desplazamiento(f, p) + 1] = static_cast<char>(100 + p);
        }
    return b;
}

// All zero but the pair of (fila, profesion).
std::string bytes_con(int fila, int profesion, int coste1, int coste2) {
    // With the rest at zero, a read from a wrong cell shows as cost 0.
    std::string b(tamano, '\0');
    b[desplazamiento(fila, profesion)] = static_cast<char>(coste1);
    b[desplazamiento(fila, profesion) + 1] = static_cast<char>(coste2);
    return b;
}

bool todo_cero(const t_costes& t) {
    for (int f = 1; f <= t_costes::filas; ++f)
        for (int p = 0; p < t_costes::profesiones; ++p)
            if (t.obtener_costes(f, p) != 0) return false;
    return true;
}

// Packs a pair the way the table's words are expected: first cost in the low byte, second in the
// high byte. (2, 5) gives 2 + 5 * 256 = 1282.
std::uint16_t palabra(int coste1, int coste2) {
    return static_cast<std::uint16_t>(coste1 | (coste2 << 8));
}

// A folder of its own for each test, removed afterwards.
class CostesFichero : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps runs side by side apart, and the test name keeps the tests of one
        // run apart.
        dir_ =
            fs::temp_directory_path() / ("talix-costes-" + std::to_string(::getpid()) + "-" + info->name());
        // Process ids come round again, so leftovers of a run that never reached TearDown are
        // cleared first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // With an error_code a failed removal is reported there instead of being thrown out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string escribe(const fs::path& ruta, const std::string& bytes) {
        fs::create_directories(ruta.parent_path());
        // Binary mode writes the bytes unchanged. The stream closes on return, so the file is
        // complete when the caller opens it.
        std::ofstream f(ruta, std::ios::binary);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return ruta.string();
    }
    fs::path dir_;
};

} // namespace

TEST_F(CostesFichero, PatronLeidoEnCadaCelda) {
    t_costes t;
    t.carga_costes(escribe(dir_ / "costes.tab", bytes_patron()));
    struct Caso {
        int fila, profesion;
    } esquinas[] = {{1, 0}, {1, 27}, {199, 0}, {199, 27}, {12, 4}};
    // These cells are read through both accessors; the full sweep below uses obtener_costes alone.
    for (const auto& c : esquinas) {
        EXPECT_EQ(t.coste_primero(c.fila, c.profesion), c.fila) << c.fila << "," << c.profesion;
        EXPECT_EQ(t.obtener_costes(c.fila, c.profesion), palabra(c.fila, 100 + c.profesion))
            << c.fila << "," << c.profesion;
    }
    for (int f = 1; f <= t_costes::filas; ++f)
        for (int p = 0; p < t_costes::profesiones; ++p)
            ASSERT_EQ(t.obtener_costes(f, p), palabra(f, 100 + p)) << f << "," << p;
}

TEST(Costes, FilaOProfesionFueraDeRangoLanza) {
    t_costes t;
    t.carga_bytes(bytes_patron());
    struct Caso {
        int fila, profesion;
    } casos[] = {{0, 0}, {200, 0}, {-1, 4}, {1, -1}, {1, 28}, {198, 28}, {2, -28}};
    // Row and profession have to be checked separately. As a flat offset, (1, 28) would land on
    // (2, 0), (198, 28) on (199, 0) and (2, -28) on (1, 0), all of them inside the table.
    for (const auto& c : casos) {
        EXPECT_THROW(t.coste_primero(c.fila, c.profesion), std::out_of_range) << c.fila << "," << c.profesion;
        EXPECT_THROW(t.obtener_costes(c.fila, c.profesion), std::out_of_range)
            << c.fila << "," << c.profesion;
    }
}

TEST_F(CostesFichero, UnByteDeMasSeIgnora) {
    // The file is 11145 bytes long and only the first 11144 count.
    std::string b = bytes_patron() + std::string(1, '\x7f');
    t_costes t;
    t.carga_costes(escribe(dir_ / "largo.tab", b));
    EXPECT_EQ(t.obtener_costes(199, 27), palabra(199, 127));
    EXPECT_EQ(t.obtener_costes(1, 0), palabra(1, 100));
}

TEST_F(CostesFichero, FicheroCortoOAusenteDejaTodoCero) {
    // One byte short is treated like an empty file: no part of a cut table is kept.
    const std::string corto = escribe(dir_ / "corto.tab", bytes_patron().substr(0, tamano - 1));
    const std::string vacio = escribe(dir_ / "vacio.tab", "");
    const std::string ausente = (dir_ / "no_existe" / "costes.tab").string();
    struct Caso {
        std::string ruta, texto;
    } casos[] = {
        {corto, "Read beyond end of file"},
        {vacio, "Read beyond end of file"},
        {ausente, "File not found"},
        {dir_.string(), "File not found"}, // a folder is no table
    };
    for (const auto& c : casos) {
        t_costes t;
        t.carga_bytes(bytes_patron()); // a failed read must not keep what was there
        try {
            t.carga_costes(c.ruta);
            // Reached only when the load returned normally. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "no error for " << c.ruta;
        } catch (const std::runtime_error& e) {
            const std::string texto = e.what();
            // The message has to carry the reason, the path and the expected size, whichever way
            // the read failed.
            EXPECT_NE(texto.find(c.texto), std::string::npos) << texto;
            EXPECT_NE(texto.find(c.ruta), std::string::npos) << texto;
            EXPECT_NE(texto.find("11144"), std::string::npos) << texto;
        }
        EXPECT_TRUE(todo_cero(t)) << c.ruta;
    }
}

TEST(Costes, BytesCortosDejanTodoCero) {
    t_costes t;
    t.carga_bytes(bytes_patron());
    // Loading from memory follows the same rule as loading from a file: the old contents are gone
    // by the time the error arrives.
    EXPECT_THROW(t.carga_bytes(bytes_patron().substr(0, tamano - 1)), std::runtime_error);
    EXPECT_TRUE(todo_cero(t));
}

TEST(Costes, TablaNuevaEsTodoCero) {
    Juego j;
    EXPECT_TRUE(todo_cero(j.tabla_costes));
    // After a failed read every kind with a row costs (0, 0); weapon kinds keep coste_armas.
    j.pj.profesion = Mago;
    j.pj.coste_armas[Arma_proyectiles] = {2, 5};
    EXPECT_EQ(coste_habilidad(j, hab_lista_hechizos), 0);
    EXPECT_EQ(texto_coste_habilidad(j, hab_lista_hechizos), "0   ");
    EXPECT_EQ(texto_coste_habilidad(j, hab_linguistica), "0   ");
    // Kind 95 takes its cost from coste_armas[Arma_proyectiles], so the empty table doesn't touch
    // it.
    EXPECT_EQ(coste_habilidad(j, 95), palabra(2, 5));
}

TEST(CosteHabilidad, MagoConYSinHabilidad22) {
    Juego j;
    const std::string b = bytes_con(12, Mago, 6, 0);
    // Literal offsets pin the layout independently of desplazamiento, which the other tests rely
    // on.
    ASSERT_EQ(b[624], 6);
    ASSERT_EQ(b[625], 0);
    j.tabla_costes.carga_bytes(b);
    EXPECT_EQ(j.tabla_costes.coste_primero(12, Mago), 6);
    EXPECT_EQ(j.tabla_costes.obtener_costes(12, Mago), 6);
    j.pj.profesion = Mago;
    EXPECT_EQ(texto_coste_habilidad(j, hab_lista_hechizos), "6   ");
    EXPECT_EQ(texto_coste_habilidad(j, hab_segunda_lista_hechizos), "6   ");
    // The tests put code 22 in slots 1, 3, 4 and 6, since the slot it stands in must not matter.
    j.pj.habilidades_especiales[4].codigo = 22;
    EXPECT_EQ(texto_coste_habilidad(j, hab_lista_hechizos), "3   ");
    EXPECT_EQ(texto_coste_habilidad(j, hab_segunda_lista_hechizos), "3   ");
    // The table itself keeps the whole first cost.
    EXPECT_EQ(j.tabla_costes.coste_primero(12, Mago), 6);
    // Another profession reads its own cell at once.
    j.pj.profesion = Ilusionista;
    // Only the Mago's cell was filled, so 0 shows that no cost is remembered from the previous
    // profession.
    EXPECT_EQ(texto_coste_habilidad(j, hab_lista_hechizos), "0   ");
}

TEST(CosteHabilidad, Habilidad22DivideElPrimerCosteALaParidad) {
    struct Caso {
        int coste1, mitad;
    } casos[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2},  {4, 2},   {5, 2},    {6, 3},
                 {7, 4}, {8, 4}, {9, 4}, {11, 6}, {20, 10}, {255, 128}};
    // Kind 24 "Percepción" (row 11) and kind 36 "Lingüística" (row 18) are never halved.
    ASSERT_EQ(tabla_habilidades[hab_lista_hechizos].fila_coste, 12);
    ASSERT_EQ(tabla_habilidades[24].fila_coste, 11);
    ASSERT_EQ(tabla_habilidades[hab_linguistica].fila_coste, 18);
    // Halves go to the nearest even number: 3 gives 1.5 and becomes 2, 5 gives 2.5 and also
    // becomes 2, 255 gives 127.5 and becomes 128. A first cost of 1 is the exception: 0.5 would go
    // to 0 and make the skill free, so it stays 1.
    for (const auto& c : casos) {
        std::string b(tamano, '\0');
        for (int fila : {11, 12, 18}) {
            b[desplazamiento(fila, Clerigo)] = static_cast<char>(c.coste1);
            // A second cost other than 0 shows that the halving leaves the high byte alone.
            b[desplazamiento(fila, Clerigo) + 1] = 7;
        }
        Juego j;
        j.tabla_costes.carga_bytes(b);
        j.pj.profesion = Clerigo;
        // Both spell list kinds read row 12, so three filled rows serve four kinds.
        for (int clase : {hab_lista_hechizos, hab_segunda_lista_hechizos, 24, hab_linguistica})
            EXPECT_EQ(coste_habilidad(j, clase), palabra(c.coste1, 7))
                << "sin 22: " << c.coste1 << " " << clase;
        j.pj.habilidades_especiales[1].codigo = 22;
        j.pj.habilidades_especiales[6].codigo = 22; // held twice counts once
        EXPECT_EQ(coste_habilidad(j, hab_lista_hechizos), palabra(c.mitad, 7)) << c.coste1;
        EXPECT_EQ(coste_habilidad(j, hab_segunda_lista_hechizos), palabra(c.mitad, 7)) << c.coste1;
        EXPECT_EQ(coste_habilidad(j, 24), palabra(c.coste1, 7)) << c.coste1;
        EXPECT_EQ(coste_habilidad(j, hab_linguistica), palabra(c.coste1, 7)) << c.coste1;
    }
}

TEST(CosteHabilidad, ArmasDesdeCosteArmas) {
    Juego j;
    j.tabla_costes.carga_bytes(bytes_patron()); // rows 1..6 of the table must not leak in
    j.pj.profesion = Guerrero;
    const Coste_par pares[] = {{1, 255}, {2, 5}, {3, 7}, {2, 5}, {4, 0}, {9, 12}};
    // coste_armas is indexed by weapon type from 1, pares from 0.
    for (int k = 1; k <= 6; ++k) j.pj.coste_armas[k] = pares[k - 1];
    for (bool con_22 : {false, true}) {
        // Code 22 must leave weapon costs whole, so the six types are compared without it and then
        // with it.
        j.pj.habilidades_especiales[3].codigo = con_22 ? 22 : 0;
        for (int k = 1; k <= 6; ++k) {
            const int clase = habilidad_arma(k);
            // A negative row marks a weapon kind: -k sends the lookup to coste_armas[k] instead of
            // the table.
            ASSERT_EQ(tabla_habilidades[clase].fila_coste, -k);
            EXPECT_EQ(coste_habilidad(j, clase), pares[k - 1].palabra()) << clase;
            EXPECT_EQ(texto_coste_habilidad(j, clase), texto_coste_arma(j, k)) << clase;
        }
        EXPECT_EQ(texto_coste_habilidad(j, 95), "2/5 ");
    }
    // A change of coste_armas shows in the next answer.
    j.pj.coste_armas[Arma_proyectiles] = {3, 0};
    EXPECT_EQ(texto_coste_habilidad(j, 95), "3   ");
    // A kind with a row reads the table.
    EXPECT_EQ(coste_habilidad(j, 1), palabra(1, 100));
}

TEST(CosteHabilidad, TextosDeCoste) {
    struct Caso {
        int coste1, coste2;
        const char* texto;
    } casos[] = {
        {3, 0, "3   "},    {10, 0, "10  "},        {2, 5, "2/5 "},     {1, 255, "1/* "},
        {2, 10, "2/10 "},  {12, 0, "12  "},        {4, 255, "4/* "},   {0, 0, "0   "},
        {100, 0, "100  "}, {255, 254, "255/254 "}, {12, 255, "12/* "}, {0, 3, "0/3 "},
    };
    Juego j;
    // A second cost of 0 is left out and 255 is written as an asterisk. A pair is followed by one
    // blank and a lone cost by at least two, which makes four columns for (3, 0) and (2, 5), but
    // five for (2, 10) and eight for (255, 254).
    for (const auto& c : casos) {
        const Coste_par par{static_cast<std::uint8_t>(c.coste1), static_cast<std::uint8_t>(c.coste2)};
        EXPECT_EQ(texto_coste(par), c.texto) << c.coste1 << "," << c.coste2;
        j.pj.coste_armas[Arma_asta] = par;
        EXPECT_EQ(texto_coste_arma(j, Arma_asta), c.texto) << c.coste1 << "," << c.coste2;
    }
    // Weapon types run from 1 to 6, so entry 0 is refused just like 7.
    EXPECT_THROW(texto_coste_arma(j, 0), std::out_of_range);
    EXPECT_THROW(texto_coste_arma(j, 7), std::out_of_range);
}

TEST_F(CostesFichero, OrdenDeBusqueda) {
    const fs::path a = dir_ / "actual", b = dir_ / "programa", c = dir_ / "instalado";
    for (const auto& d : {a, b, c}) fs::create_directories(d);
    const std::vector<std::string> carpetas{a.string(), b.string(), c.string()};
    const std::string en_a = (a / "costes.tab").string(), en_b = (b / "costes.tab").string(),
                      en_c = (c / "costes.tab").string();

    EXPECT_EQ(busca_costes(carpetas), en_a); // none: the current directory's, for the error text
    // The files appear from the last folder to the first, so each new one has to win over those
    // already there.
    escribe(en_c, bytes_patron());
    EXPECT_EQ(busca_costes(carpetas), en_c);
    escribe(en_b, bytes_patron());
    EXPECT_EQ(busca_costes(carpetas), en_b);
    fs::create_directories(en_a); // a folder of that name is not the table
    EXPECT_EQ(busca_costes(carpetas), en_b);
    // The folder has to go before a file of the same name can be written.
    fs::remove(en_a);
    escribe(en_a, bytes_patron());
    EXPECT_EQ(busca_costes(carpetas), en_a);
    // With no folders to try, the answer is a path relative to the current directory.
    EXPECT_EQ(busca_costes({}), "./costes.tab");
}

TEST_F(CostesFichero, CarpetasDelPrograma) {
    // The current directory belongs to the whole process. It is put back before the checks,
    // because a failing ASSERT leaves the function at once and would skip the restore.
    const fs::path antes = fs::current_path();
    fs::current_path(dir_);
    const auto carpetas = carpetas_costes();
    const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path();
    std::string hallada_vacia = busca_costes();
    // Without a table in the current folder the search goes on to the other folders (the build
    // may have put the sample table beside the test program).
    std::string esperada_vacia = busca_costes(carpetas);
    escribe(dir_ / "costes.tab", bytes_patron());
    std::string hallada = busca_costes();
    t_costes t;
    // Without a path the loader runs the search itself, so it must find the pattern file just
    // written.
    t.carga_costes();
    fs::current_path(antes);

    ASSERT_EQ(carpetas.size(), 3u);
    // The temporary folder may be reached through a symbolic link while the current directory is
    // reported resolved, so dir_ is resolved before comparing.
    EXPECT_EQ(fs::path(carpetas[0]), fs::canonical(dir_));
    EXPECT_EQ(fs::path(carpetas[1]), exe);
    EXPECT_FALSE(carpetas[2].empty());
    EXPECT_EQ(hallada_vacia, esperada_vacia);
    EXPECT_EQ(fs::path(hallada), fs::canonical(dir_) / "costes.tab");
    EXPECT_EQ(t.obtener_costes(12, 4), palabra(12, 104));
}

TEST(Costes, TablaDeMuestraDelProyecto) {
    // TALIX_SOURCE_DIR must be defined by the build as a string literal, since it is turned into a
    // std::string here.
    const std::string ruta = std::string(TALIX_SOURCE_DIR) + "/data/costes.tab";
    ASSERT_EQ(fs::file_size(ruta), tamano);
    Juego j;
    ASSERT_NO_THROW(j.tabla_costes.carga_costes(ruta));
    const auto& t = j.tabla_costes;
    EXPECT_FALSE(todo_cero(t));
    // Fighters pay little for armour and combat manoeuvres and much for spell lists; pure spell
    // users the reverse.
    for (int luchador : {Guerrero, Barbaro})
        for (int mago : {Mago, Clerigo, Mentalista, Archimago}) {
            // Row 12 is the one both spell list kinds read.
            EXPECT_GT(t.coste_primero(12, luchador), t.coste_primero(12, mago)) << luchador << " " << mago;
            for (int fila : {1, 2, 3, 4, 21})
                EXPECT_LT(t.coste_primero(fila, luchador), t.coste_primero(fila, mago))
                    << fila << ": " << luchador << " " << mago;
        }
    // Some skill allows any number of ranks, some only one per stage; no cell is free.
    bool ilimitado = false, uno = false;
    for (int f = 1; f <= t_costes::filas; ++f)
        for (int p = 0; p < t_costes::profesiones; ++p) {
            const auto par = Coste_par::de_palabra(t.obtener_costes(f, p));
            EXPECT_GE(par.coste1, 1) << f << "," << p;
            ilimitado = ilimitado || par.coste2 == 255;
            uno = uno || par.coste2 == 0;
            if (par.coste2 != 0 && par.coste2 != 255) {
                // 0 and 255 are markers and not amounts, so only a real second cost has to be at
                // least as high as the first.
                EXPECT_GE(par.coste2, par.coste1) << f << "," << p;
            }
        }
    EXPECT_TRUE(ilimitado);
    EXPECT_TRUE(uno);
}
