// Reading only regular files, with bounds, and the Spanish reasons of the system's errors.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "core/costes.h"
#include "core/fichero_personaje.h"
#include "core/ficheros.h"
#include "prueba.h"

using namespace talix;
namespace fs = std::filesystem;

namespace {

struct Carpeta : prueba::Carpeta_temporal {
    Carpeta() : Carpeta_temporal("talix-ficheros") {}
};
using prueba::escribe;

// A read that would block on a pipe or never end on a device kills the test program instead of
// hanging it; each check must also come back at once.
struct Sin_esperas {
    // Set when the object is built, so segundos() counts from the line that declares it. Declare
    // it after the preparation and right before the calls to be timed.
    std::chrono::steady_clock::time_point inicio = std::chrono::steady_clock::now();
    // A process has a single alarm: a second Sin_esperas alive at the same time would replace this
    // countdown, and whichever is destroyed first would cancel it for both.
    Sin_esperas() { ::alarm(20); }
    // Cancels the pending signal on every way out of the scope, including an early return from an
    // ASSERT, so a later slow test is not killed by it.
    ~Sin_esperas() { ::alarm(0); }
    double segundos() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    }
};

// The two equal abilities give a companion of exactly two good records, so when a test lengthens
// that file the first bad record is number 3.
Personaje personaje() {
    Personaje pj;
    pj.nombre_personaje = "Ana";
    pj.tipo_armadura = 1;
    THabilidad h;
    h.id = 17;
    h.nombre = "Trepar";
    pj.lista_habilidades = {h, h};
    return pj;
}

} // namespace

// Codes without a phrase of their own fall back to their number, and so does 0. The numbers
// written here are Linux's: ELOOP is 40 there but differs on other systems.
TEST(Ficheros, MotivosDeError) {
    struct Caso {
        int codigo;
        const char* motivo;
    } casos[] = {
        {ENOSPC, "disco lleno"},
        {EDQUOT, "disco lleno"},
        {EROFS, "el disco es de solo lectura"},
        {EACCES, "permiso denegado"},
        {EPERM, "permiso denegado"},
        {EISDIR, "es una carpeta"},
        {ENOENT, "no existe"},
        {ENOTDIR, "una parte de la ruta no es una carpeta"},
        {EEXIST, "ya existe"},
        {EFBIG, "es demasiado grande"},
        {ENAMETOOLONG, "el nombre es demasiado largo"},
        {EIO, "error de entrada/salida"},
        {EINVAL, "error del sistema número 22"},
        {EMFILE, "error del sistema número 24"},
        {ELOOP, "error del sistema número 40"},
        {0, "error del sistema número 0"},
    };
    for (const auto& c : casos) EXPECT_EQ(motivo_error(c.codigo), c.motivo) << c.codigo;
}

TEST(Ficheros, LecturaAcotadaDeUnFicheroNormal) {
    Carpeta dir;
    const fs::path f = dir.ruta / "f";
    escribe(f, "0123456789");
    // The file has 10 bytes. With mas_es_error a bound of 10 still passes and 9 fails, handing
    // back no bytes at all; without it, a bound of 4 cuts the result to "0123" and a bound of 0
    // gives an empty read that is not a failure.
    struct Caso {
        std::size_t maximo;
        bool mas_es_error;
        Lectura::Fallo fallo;
        const char* bytes;
    } casos[] = {
        {10, true, Lectura::Fallo::ninguno, "0123456789"}, {100, true, Lectura::Fallo::ninguno, "0123456789"},
        {9, true, Lectura::Fallo::demasiado_grande, ""},   {4, false, Lectura::Fallo::ninguno, "0123"},
        {0, false, Lectura::Fallo::ninguno, ""},
    };
    for (const auto& c : casos) {
        const Lectura l = lee_fichero_normal(f, c.maximo, c.mas_es_error);
        EXPECT_EQ(l.fallo, c.fallo) << c.maximo;
        EXPECT_EQ(l.bytes, c.bytes) << c.maximo;
    }
    // The figure in the message is the bound that was asked for, 9, not the size of the file, 10.
    EXPECT_EQ(lee_fichero_normal(f, 9, true).motivo(), "es demasiado grande (más de 9 bytes)");
    // A link to a regular file is followed.
    fs::create_symlink(f, dir.ruta / "enlace");
    EXPECT_EQ(lee_fichero_normal(dir.ruta / "enlace", 100, true).bytes, "0123456789");
    EXPECT_EQ(lee_fichero_normal(dir.ruta / "no", 100, true).motivo(), "no existe");
    EXPECT_EQ(lee_fichero_normal(dir.ruta, 100, true).motivo(), "es una carpeta");
}

// Nobody writes to the pipe, so a plain blocking open for reading would wait forever, while
// /dev/zero never reaches its end. Two of the cases go through links, so the kind that counts is
// the target's.
TEST(Ficheros, TuberiasYDispositivosNoSeAbren) {
    Carpeta dir;
    ASSERT_EQ(::mkfifo((dir.ruta / "tuberia").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir.ruta / "cero");
    fs::create_symlink(dir.ruta / "tuberia", dir.ruta / "a_tuberia");
    struct Caso {
        const char* nombre;
        const char* motivo;
    } casos[] = {
        {"tuberia", "es una tubería con nombre, no un fichero normal"},
        {"a_tuberia", "es una tubería con nombre, no un fichero normal"},
        {"cero", "es un dispositivo, no un fichero normal"},
    };
    for (const auto& c : casos) {
        Sin_esperas reloj;
        // With false, a read of /dev/zero could stop at the 1 MiB bound and look like a success,
        // so the kind of file must be refused whatever the mode.
        for (bool mas_es_error : {false, true}) {
            const Lectura l = lee_fichero_normal(dir.ruta / c.nombre, 1 << 20, mas_es_error);
            EXPECT_EQ(l.fallo, Lectura::Fallo::no_normal) << c.nombre;
            EXPECT_EQ(l.motivo(), c.motivo) << c.nombre;
            EXPECT_TRUE(l.bytes.empty()) << c.nombre;
        }
        EXPECT_LT(reloj.segundos(), 2.0) << c.nombre;
    }
}

// A character file or a companion that is a pipe, a device or a link to one, or a companion past
// the bound, is refused at once with a message naming it.
TEST(Ficheros, CargaRechazaFicherosEspeciales) {
    Carpeta dir;
    const Personaje pj = personaje();
    const fs::path psj = dir.ruta / "pj.psj", hab = dir.ruta / "pj.hab";
    // Both names are removed before writing because the previous case may have left a pipe or a
    // link there: writing to a pipe with no reader would block, and writing through the link would
    // go to the device. fs::remove deletes the link, not its target.
    auto par_bueno = [&] {
        fs::remove(psj);
        fs::remove(hab);
        escribe(psj, codifica_personaje(pj));
        escribe(hab, codifica_habilidades(pj.lista_habilidades));
    };
    // Each prepara spoils one file of a good pair, and culpable is the path the message must name,
    // though the loader is only ever given the .psj. An ASSERT that fails inside a lambda leaves
    // just that lambda, so the case still runs on.
    struct Caso {
        const char* que;
        std::function<void()> prepara;
        fs::path culpable;
        std::string motivo;
    } casos[] = {
        {"character file a pipe",
         [&] {
             fs::remove(psj);
             ASSERT_EQ(::mkfifo(psj.c_str(), 0600), 0);
         },
         psj, "es una tubería con nombre, no un fichero normal"},
        {"character file a link to /dev/zero",
         [&] {
             fs::remove(psj);
             fs::create_symlink("/dev/zero", psj);
         },
         psj, "es un dispositivo, no un fichero normal"},
        {"companion a pipe",
         [&] {
             fs::remove(hab);
             ASSERT_EQ(::mkfifo(hab.c_str(), 0600), 0);
         },
         hab, "es una tubería con nombre, no un fichero normal"},
        {"companion a link to /dev/zero",
         [&] {
             fs::remove(hab);
             fs::create_symlink("/dev/zero", hab);
         },
         hab, "es un dispositivo, no un fichero normal"},
        {"companion one record past the bound",
         [&] { fs::resize_file(hab, maximo_bytes_habilidades + tamano_registro_habilidad); }, hab,
         "es demasiado grande (más de 820000 bytes)"},
        {"companion one byte past the bound", [&] { fs::resize_file(hab, maximo_bytes_habilidades + 1); },
         hab, "es demasiado grande (más de 820000 bytes)"},
    };
    for (const auto& c : casos) {
        par_bueno();
        c.prepara();
        Sin_esperas reloj;
        const Resultado_carga r = carga_personaje(psj);
        EXPECT_LT(reloj.segundos(), 2.0) << c.que;
        EXPECT_FALSE(r.ok()) << c.que;
        EXPECT_EQ(r.error, "No se puede leer el fichero \"" + c.culpable.string() + "\": " + c.motivo + ".")
            << c.que;
    }
    // A companion of exactly the bound is read and judged by its records.
    par_bueno();
    // resize_file fills with zeros, so the two good records are followed by a third of type 0,
    // which is the one reported.
    fs::resize_file(hab, maximo_bytes_habilidades);
    const Resultado_carga r = carga_personaje(psj);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("no es válido: la habilidad 3 es de tipo 0"), std::string::npos) << r.error;
    // A huge character file is read as its first record.
    par_bueno();
    // Unlike the companion, this file may exceed its expected size: 4 GiB of trailing zeros are
    // ignored. The shift needs the wide type, as 32 places would overflow an int.
    fs::resize_file(psj, std::uintmax_t{1} << 32);
    EXPECT_TRUE(carga_personaje(psj).ok());
}

// A named pipe called "costes.tab" in the folders searched: the search goes on to the next folder,
// and reading the pipe itself fails at once, naming it.
TEST(Ficheros, TuberiaCostesTabSeSalta) {
    Carpeta dir;
    const fs::path a = dir.ruta / "actual", b = dir.ruta / "programa";
    fs::create_directories(a);
    fs::create_directories(b);
    ASSERT_EQ(::mkfifo((a / "costes.tab").c_str(), 0600), 0);
    // Every byte is 4, so the lookup below gives 4 wherever in the table its cell lies.
    escribe(b / "costes.tab", std::string(t_costes::tamano_fichero, '\x04'));
    Sin_esperas reloj;
    EXPECT_EQ(busca_costes({a.string(), b.string()}), (b / "costes.tab").string());
    t_costes t;
    t.carga_costes(busca_costes({a.string(), b.string()}));
    EXPECT_EQ(t.coste_primero(12, 4), 4);
    // Alone, the pipe is what is reported.
    const std::string tuberia = busca_costes({a.string()});
    EXPECT_EQ(tuberia, (a / "costes.tab").string());
    // Caught by hand, not with EXPECT_THROW, because the text is checked too; ADD_FAILURE covers a
    // load that does not throw.
    try {
        t.carga_costes(tuberia);
        ADD_FAILURE() << "a pipe read as the cost table";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Not a regular file: \"" + tuberia + "\" (11144 bytes expected)");
    }
    // The same cell held 4 before the failed load: a failure leaves no costs from the earlier
    // table behind.
    EXPECT_EQ(t.coste_primero(12, 4), 0);
    // So is a link to a device.
    fs::create_symlink("/dev/zero", b / "cero.tab");
    EXPECT_THROW(t.carga_costes((b / "cero.tab").string()), std::runtime_error);
    // One clock covers all the searches and loads of this test together.
    EXPECT_LT(reloj.segundos(), 2.0);
}
