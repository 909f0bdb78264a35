// The committed save of the character pair: a save stopped dead at any step leaves the old pair or
// the new one, never a mix, and the next load or save of the pair leaves nothing else behind.
// Kills are real: the save runs in a child process that the test seam stops with SIGKILL.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/fichero_personaje.h"
#include "core/ficheros.h"
#include "prueba.h"

using namespace talix;
namespace fs = std::filesystem;

namespace {

using prueba::escribe;
using prueba::lee;

struct Carpeta : prueba::Carpeta_temporal {
    Carpeta() : Carpeta_temporal("talix-grabacion") {}
    ~Carpeta() { prueba_pasos(nullptr); }
    // Every file of the folder with its bytes.
    std::map<std::string, std::string> copia() const;
    void restaura(const std::map<std::string, std::string>& ficheros) const;
    void vacia() const {
        for (const auto& e : fs::directory_iterator(ruta)) fs::remove_all(e.path());
    }
};

std::map<std::string, std::string> Carpeta::copia() const {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::directory_iterator(ruta)) m[e.path().filename().string()] = lee(e.path());
    return m;
}
void Carpeta::restaura(const std::map<std::string, std::string>& ficheros) const {
    vacia();
    for (const auto& [nombre, bytes] : ficheros) escribe(ruta / nombre, bytes);
}

// A character whose record and skill file both tell it from another one.
Personaje personaje(const std::string& nombre, int habilidades) {
    Personaje pj;
    pj.nombre_personaje = nombre;
    pj.raza = 3;
    pj.profesion = 4;
    pj.reino = 1;
    pj.tipo_armadura = 1;
    pj.nivel = static_cast<std::int16_t>(habilidades);
    for (int i = 1; i <= 10; ++i)
        pj.caracteristicas.temporal[i] = static_cast<std::int16_t>(40 + i + habilidades);
    for (int k = 0; k < habilidades; ++k) {
        THabilidad h;
        h.id = static_cast<std::int16_t>(1 + k);
        h.nombre = nombre + " " + std::to_string(k);
        h.rangos = h.rangos_nuevos = static_cast<std::uint8_t>(k);
        pj.lista_habilidades.push_back(h);
    }
    return pj;
}

// Runs `accion` in a child process that the seam kills with SIGKILL at step `paso`; true when
// the child died there, false when it ran to its end without reaching that step.
bool muere_en_el_paso(const std::function<void()>& accion, int paso) {
    std::fflush(nullptr);
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        prueba_pasos([paso](const Paso_disco& p) {
            if (p.numero == paso) ::raise(SIGKILL);
            return 0;
        });
        try {
            accion();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    if (WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) return true;
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the child failed at step " << paso;
    return false;
}

// The steps of one undisturbed call.
std::vector<Paso_disco> pasos_de(const std::function<void()>& accion) {
    std::vector<Paso_disco> pasos;
    prueba_pasos([&](const Paso_disco& p) {
        pasos.push_back(p);
        return 0;
    });
    accion();
    prueba_pasos(nullptr);
    return pasos;
}

int numero_del(const std::vector<Paso_disco>& pasos, Tipo_paso tipo, int cual = 1) {
    for (const Paso_disco& p : pasos)
        if (p.tipo == tipo && --cual == 0) return p.numero;
    ADD_FAILURE() << "no such step";
    return 0;
}

// The pair on disk is exactly the one of `pj`, byte for byte, and loads as it.
::testing::AssertionResult es_el_par(const fs::path& psj, const Personaje& pj) {
    if (lee(psj) != codifica_personaje(pj)) return ::testing::AssertionFailure() << "character file differs";
    if (lee(nombre_fichero_habilidades(psj)) != codifica_habilidades(pj.lista_habilidades))
        return ::testing::AssertionFailure() << "skill file differs";
    return ::testing::AssertionSuccess();
}

struct Escena {
    Carpeta dir;
    fs::path psj = dir.ruta / "pj.psj";
    Personaje viejo = personaje("Viejo", 3);
    Personaje nuevo = personaje("Nuevo", 5);
    std::set<std::string> solo_el_par{"pj.psj", "pj.hab"};

    void par_viejo() {
        dir.vacia();
        guarda_personaje(viejo, psj);
    }
    void graba_nuevo() { guarda_personaje(nuevo, psj); }
    // Loads the pair: it must load and be exactly the old or the new one; which is told.
    std::optional<bool> carga_es_nuevo() {
        const Resultado_carga r = carga_personaje(psj);
        if (!r.ok()) {
            ADD_FAILURE() << r.error;
            return std::nullopt;
        }
        if (*r.personaje == nuevo && es_el_par(psj, nuevo)) return true;
        if (*r.personaje == viejo && es_el_par(psj, viejo)) return false;
        ADD_FAILURE() << "a mixed pair: " << r.personaje->nombre_personaje.str() << " with "
                      << r.personaje->lista_habilidades.size() << " skills";
        return std::nullopt;
    }
};

} // namespace

// Killed at every step of a save over an existing pair, and the recovery of each of those states
// killed at every one of its own steps: every load after that gives exactly the old pair or exactly
// the new one, the same one whatever happened to the recovery, and nothing else stays in the folder.
TEST(GrabacionPar, MatadaEnCadaPasoDejaElParViejoOElNuevo) {
    Escena e;
    e.par_viejo();
    const std::vector<Paso_disco> pasos = pasos_de([&] { e.graba_nuevo(); });
    std::set<Tipo_paso> tipos;
    for (const Paso_disco& p : pasos) tipos.insert(p.tipo);
    EXPECT_EQ(tipos.size(), 5u); // writes, half-written files, syncs, renames and removals

    std::vector<bool> resultados; // per step killed: whether the new pair resulted
    for (int paso = 1;; ++paso) {
        std::optional<bool> resultado;
        bool grabacion_entera = false;
        for (int paso_recuperacion = 1;; ++paso_recuperacion) {
            e.par_viejo();
            grabacion_entera = !muere_en_el_paso([&] { e.graba_nuevo(); }, paso);
            const bool recuperacion_muerta =
                muere_en_el_paso([&] { (void)carga_personaje(e.psj); }, paso_recuperacion);
            const std::optional<bool> es_nuevo = e.carga_es_nuevo();
            ASSERT_TRUE(es_nuevo.has_value())
                << "killed at step " << paso << ", recovery at " << paso_recuperacion;
            if (!resultado) resultado = es_nuevo;
            EXPECT_EQ(es_nuevo, resultado)
                << "killed at step " << paso << ", recovery at " << paso_recuperacion;
            EXPECT_EQ(e.dir.contenido(), e.solo_el_par)
                << "killed at step " << paso << ", recovery at " << paso_recuperacion;
            if (!recuperacion_muerta) break;
        }
        if (grabacion_entera) {
            EXPECT_TRUE(*resultado);
            break;
        }
        resultados.push_back(*resultado);
    }
    ASSERT_EQ(resultados.size(), pasos.size());
    // Old up to the commit, new from it on.
    const int commit = numero_del(pasos, Tipo_paso::escritura_a_medias, 3); // the record half written
    for (std::size_t i = 0; i < resultados.size(); ++i)
        EXPECT_EQ(resultados[i], static_cast<int>(i + 1) > commit) << "killed at step " << i + 1;
}

// A first save killed at every step: the load finds no character file or the new pair, and leaves
// nothing else.
TEST(GrabacionPar, PrimeraGrabacionMatadaNoDejaRestos) {
    Escena e;
    const std::size_t n = pasos_de([&] { e.graba_nuevo(); }).size();
    for (int paso = 1; paso <= static_cast<int>(n); ++paso) {
        e.dir.vacia();
        ASSERT_TRUE(muere_en_el_paso([&] { e.graba_nuevo(); }, paso));
        const Resultado_carga r = carga_personaje(e.psj);
        if (r.ok()) {
            EXPECT_TRUE(es_el_par(e.psj, e.nuevo)) << paso;
            EXPECT_EQ(e.dir.contenido(), e.solo_el_par) << paso;
        } else {
            EXPECT_EQ(r.error, "No se puede leer el fichero \"" + e.psj.string() + "\": no existe.") << paso;
            EXPECT_TRUE(e.dir.contenido().empty()) << paso;
        }
    }
}

// A whole commit record left with both temporaries, with the character file already renamed, and
// with both renamed: the load finishes the save.
TEST(GrabacionPar, RegistroEnteroSeTermina) {
    Escena e;
    e.par_viejo();
    const auto pasos = pasos_de([&] { e.graba_nuevo(); });
    struct Caso {
        const char* que;
        int paso;
        std::size_t temporales;
    } casos[] = {
        {"both temporaries", numero_del(pasos, Tipo_paso::renombrado, 1), 2},
        {"the character file renamed", numero_del(pasos, Tipo_paso::renombrado, 2), 1},
        {"both renamed", numero_del(pasos, Tipo_paso::borrado, 1), 0},
    };
    const std::string registro = nombre_registro_grabacion(e.psj).filename().string();
    EXPECT_EQ(registro, "pj.psj~talix-grabacion");
    for (const auto& c : casos) {
        e.par_viejo();
        ASSERT_TRUE(muere_en_el_paso([&] { e.graba_nuevo(); }, c.paso)) << c.que;
        const auto quedan = e.dir.contenido();
        EXPECT_EQ(quedan.count(registro), 1u) << c.que;
        std::size_t temporales = 0;
        for (const auto& f : quedan) temporales += f.ends_with(".tmp");
        EXPECT_EQ(temporales, c.temporales) << c.que;
        EXPECT_EQ(e.carga_es_nuevo(), true) << c.que;
        EXPECT_EQ(e.dir.contenido(), e.solo_el_par) << c.que;
    }
    // A save finishes it as well, before it writes its own pair.
    e.par_viejo();
    ASSERT_TRUE(muere_en_el_paso([&] { e.graba_nuevo(); }, casos[1].paso));
    Personaje tercero = personaje("Tercero", 2);
    guarda_personaje(tercero, e.psj);
    EXPECT_TRUE(es_el_par(e.psj, tercero));
    EXPECT_EQ(e.dir.contenido(), e.solo_el_par);
}

// A commit record that is not whole never committed: cut at every length, or with any one byte
// changed, it is discarded with its temporaries and the old pair stands. So is a whole record that
// names files of another pair.
TEST(GrabacionPar, RegistroRotoSeDescarta) {
    Escena e;
    e.par_viejo();
    const auto pasos = pasos_de([&] { e.graba_nuevo(); });
    const fs::path registro = nombre_registro_grabacion(e.psj);

    // Killed while the record was half written.
    e.par_viejo();
    ASSERT_TRUE(
        muere_en_el_paso([&] { e.graba_nuevo(); }, numero_del(pasos, Tipo_paso::escritura_a_medias, 3)));
    EXPECT_EQ(e.dir.contenido().size(), 5u);
    EXPECT_EQ(e.carga_es_nuevo(), false);
    EXPECT_EQ(e.dir.contenido(), e.solo_el_par);

    // A whole record with both temporaries, then the record spoilt.
    e.par_viejo();
    ASSERT_TRUE(muere_en_el_paso([&] { e.graba_nuevo(); }, numero_del(pasos, Tipo_paso::renombrado)));
    const auto interrumpida = e.dir.copia();
    const std::string entero = interrumpida.at(registro.filename().string());
    ASSERT_GT(entero.size(), 20u);
    std::vector<std::pair<std::string, std::string>> rotos;
    for (std::size_t n = 0; n < entero.size(); ++n)
        rotos.emplace_back("cut to " + std::to_string(n), entero.substr(0, n));
    for (std::size_t i = 0; i < entero.size(); ++i) {
        std::string b = entero;
        b[i] = static_cast<char>(b[i] ^ 0x01);
        rotos.emplace_back("byte " + std::to_string(i) + " changed", b);
    }
    rotos.emplace_back("a byte more", entero + "x");
    for (const auto& [que, bytes] : rotos) {
        auto ficheros = interrumpida;
        ficheros[registro.filename().string()] = bytes;
        e.dir.restaura(ficheros);
        EXPECT_EQ(e.carga_es_nuevo(), false) << que;
        EXPECT_EQ(e.dir.contenido(), e.solo_el_par) << que;
    }

    // The whole record of pair "pj.psj" found beside "otro.psj": it is not that pair's.
    auto ficheros = interrumpida;
    ficheros.erase(registro.filename().string());
    ficheros["otro.psj~talix-grabacion"] = entero;
    e.dir.restaura(ficheros);
    guarda_personaje(e.viejo, e.dir.ruta / "otro.psj");
    ASSERT_TRUE(carga_personaje(e.dir.ruta / "otro.psj").ok());
    EXPECT_EQ(e.dir.contenido().count("otro.psj~talix-grabacion"), 0u);
    EXPECT_TRUE(es_el_par(e.psj, e.viejo)); // its temporaries were not renamed onto pj
}

// Temporaries no record names are removed by the next load or save of their pair; those of other
// pairs, and names that only look like them, are left alone.
TEST(GrabacionPar, TemporalesSueltosSeBorran) {
    Escena e;
    e.par_viejo();
    const auto pasos = pasos_de([&] { e.graba_nuevo(); });
    const std::vector<std::string> ajenos = {
        "otro.psj~talix-0123abcd.psj.tmp",   "otro.psj~talix-0123abcd.hab.tmp",
        "pj.psj~talix-0123abcd.psj.tmp.bak", "pj.psj~talix-0123ABCD.psj.tmp",
        "pj.psj~talix-0123abc.psj.tmp",      "pj.psj~talix-0123abcde.hab.tmp",
        "xpj.psj~talix-0123abcd.psj.tmp",    "~talix-0123456789abcdef.tmp",
        "otro.psj~talix-grabacion",
    };
    // Killed with the character file's temporary whole and the companion's half written, and with
    // only the character file's half written.
    for (int paso : {numero_del(pasos, Tipo_paso::escritura_a_medias, 2),
                     numero_del(pasos, Tipo_paso::escritura_a_medias, 1)}) {
        for (bool con_carga : {true, false}) {
            e.par_viejo();
            for (const auto& a : ajenos) escribe(e.dir.ruta / a, "ajeno");
            ASSERT_TRUE(muere_en_el_paso([&] { e.graba_nuevo(); }, paso));
            // Two of the pair's own, as an earlier kill would have left them.
            escribe(e.dir.ruta / "pj.psj~talix-89abcdef.psj.tmp", "viejo");
            escribe(e.dir.ruta / "pj.psj~talix-89abcdef.hab.tmp", "viejo");
            std::set<std::string> esperado(ajenos.begin(), ajenos.end());
            esperado.insert(e.solo_el_par.begin(), e.solo_el_par.end());
            if (con_carga) {
                EXPECT_EQ(e.carga_es_nuevo(), false) << paso;
                EXPECT_EQ(e.dir.contenido(), esperado) << paso;
            } else {
                Personaje tercero = personaje("Tercero", 1);
                guarda_personaje(tercero, e.psj);
                EXPECT_TRUE(es_el_par(e.psj, tercero)) << paso;
                EXPECT_EQ(e.dir.contenido(), esperado) << paso;
            }
            for (const auto& a : ajenos) EXPECT_EQ(lee(e.dir.ruta / a), "ajeno") << a;
        }
    }
}

// An overwrite makes the same steps as a new save: the old companion is not copied aside.
TEST(GrabacionPar, SobrescribirHaceLosPasosDeUnaNueva) {
    Escena e;
    const auto nueva = pasos_de([&] { e.graba_nuevo(); });
    const auto encima = pasos_de([&] { e.graba_nuevo(); });
    ASSERT_EQ(encima.size(), nueva.size());
    for (std::size_t i = 0; i < nueva.size(); ++i) EXPECT_EQ(encima[i].tipo, nueva[i].tipo) << i;
    int escrituras = 0;
    for (const auto& p : encima) escrituras += p.tipo == Tipo_paso::escritura;
    EXPECT_EQ(escrituras, 3); // the two temporaries and the commit record
}

// Whichever step fails, a cause reads the same: each error code injected at each step before the
// commit gives "No se ha podido grabar el fichero …: <its reason>." for the file of that step,
// and the old pair stays alone.
TEST(GrabacionPar, UnaRazonPorCausaEnCadaPaso) {
    Escena e;
    e.par_viejo();
    const auto pasos = pasos_de([&] { e.graba_nuevo(); });
    const int commit = numero_del(pasos, Tipo_paso::sincronizacion, 5); // the folder, after the record
    const fs::path hab = nombre_fichero_habilidades(e.psj);
    e.par_viejo();
    for (int codigo : {ENOSPC, EROFS, EACCES, EFBIG, EIO, EINVAL}) {
        for (int paso = 1; paso <= commit; ++paso) {
            prueba_pasos([&](const Paso_disco& p) { return p.numero == paso ? codigo : 0; });
            try {
                e.graba_nuevo();
                ADD_FAILURE() << "step " << paso << " did not fail";
            } catch (const std::runtime_error& err) {
                const bool del_companero = pasos[paso - 1].fichero.filename().string().ends_with(".hab.tmp");
                EXPECT_EQ(std::string(err.what()), "No se ha podido grabar el fichero \"" +
                                                       (del_companero ? hab : e.psj).string() +
                                                       "\": " + motivo_error(codigo) + ".")
                    << "step " << paso;
            }
            prueba_pasos(nullptr);
            EXPECT_TRUE(es_el_par(e.psj, e.viejo)) << "step " << paso;
            EXPECT_EQ(e.dir.contenido(), e.solo_el_par) << "step " << paso;
        }
    }
    // After the commit a failed rename is reported, and the next load puts the new pair in place.
    prueba_pasos([&](const Paso_disco& p) { return p.tipo == Tipo_paso::renombrado ? ENOSPC : 0; });
    try {
        e.graba_nuevo();
        ADD_FAILURE() << "the rename did not fail";
    } catch (const std::runtime_error& err) {
        EXPECT_EQ(std::string(err.what()), "El fichero \"" + e.psj.string() +
                                               "\" no ha quedado grabado del todo: disco lleno. La grabación "
                                               "se terminará al cargar o grabar de nuevo el personaje.");
    }
    prueba_pasos(nullptr);
    EXPECT_EQ(e.carga_es_nuevo(), true);
    EXPECT_EQ(e.dir.contenido(), e.solo_el_par);
    // A record that stays after both renames is removed by the next load; the save itself is done.
    e.par_viejo();
    prueba_pasos([&](const Paso_disco& p) { return p.tipo == Tipo_paso::borrado ? EACCES : 0; });
    EXPECT_NO_THROW(e.graba_nuevo());
    prueba_pasos(nullptr);
    EXPECT_EQ(e.dir.contenido().size(), 3u);
    EXPECT_EQ(e.carga_es_nuevo(), true);
    EXPECT_EQ(e.dir.contenido(), e.solo_el_par);
}

// Errors the system gives, not injected ones: each reaches the user in Spanish and leaves the
// old pair.
TEST(GrabacionPar, ErroresRealesEnEspanol) {
    Escena e;
    e.par_viejo();
    // A name the file system cannot hold.
    const fs::path largo = e.dir.ruta / (std::string(300, 'n') + ".psj");
    try {
        guarda_personaje(e.nuevo, largo);
        ADD_FAILURE() << "saved under a name too long";
    } catch (const std::runtime_error& err) {
        EXPECT_EQ(std::string(err.what()), "No se ha podido grabar el fichero \"" + largo.string() +
                                               "\": el nombre es demasiado largo.");
    }
    EXPECT_EQ(carga_personaje(largo).error,
              "No se puede leer el fichero \"" + largo.string() + "\": el nombre es demasiado largo.");
    // A folder where the character file should be: refused before anything is written.
    fs::create_directory(e.dir.ruta / "carpeta.psj");
    try {
        guarda_personaje(e.nuevo, e.dir.ruta / "carpeta.psj");
        ADD_FAILURE() << "saved onto a folder";
    } catch (const std::runtime_error& err) {
        EXPECT_EQ(std::string(err.what()), "No se ha podido grabar el fichero \"" +
                                               (e.dir.ruta / "carpeta.psj").string() + "\": es una carpeta.");
    }
    EXPECT_EQ(e.dir.contenido(), (std::set<std::string>{"pj.psj", "pj.hab", "carpeta.psj"}));
    fs::remove(e.dir.ruta / "carpeta.psj");

    // A file-size limit below the record: the system says "File too large" (EFBIG).
    std::fflush(nullptr);
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        try {
            e.graba_nuevo();
        } catch (const std::runtime_error& err) {
            const std::string esperado =
                "No se ha podido grabar el fichero \"" + e.psj.string() + "\": es demasiado grande.";
            ::_exit(std::string(err.what()) == esperado ? 0 : 3);
        }
        ::_exit(4);
    }
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
    EXPECT_TRUE(es_el_par(e.psj, e.viejo));
    EXPECT_EQ(e.dir.contenido(), e.solo_el_par);

    // A folder the user may not write to (not for root, who may write anywhere).
    if (::geteuid() != 0) {
        fs::permissions(e.dir.ruta, fs::perms::owner_read | fs::perms::owner_exec);
        try {
            e.graba_nuevo();
            ADD_FAILURE() << "saved into a read-only folder";
        } catch (const std::runtime_error& err) {
            EXPECT_EQ(std::string(err.what()),
                      "No se ha podido grabar el fichero \"" + e.psj.string() + "\": permiso denegado.");
        }
        fs::permissions(e.dir.ruta, fs::perms::owner_all);
        EXPECT_TRUE(es_el_par(e.psj, e.viejo));
    }
}

// The character file always ends in ".psj", and a save whose companion is also another existing
// character file's (the same name, ".psj" in other letter case) is refused with nothing written.
// Reading keeps the old pairing, so a pair made elsewhere still loads.
TEST(GrabacionPar, NombresAlGrabar) {
    struct Caso {
        const char* elegido;
        const char* psj;
        const char* hab;
    } casos[] = {
        {"ana", "ana.psj", "ana.hab"},
        {"ANA.PSJ", "ANA.PSJ", "ANA.hab"},
        {"Ana.Psj", "Ana.Psj", "Ana.hab"},
        {"ana.txt", "ana.txt.psj", "ana.txt.hab"},
        {"ana.psj.bak", "ana.psj.bak.psj", "ana.psj.bak.hab"},
        {"ana.", "ana..psj", "ana..hab"},
        {"psj", "psj.psj", "psj.hab"},
    };
    for (const auto& c : casos) {
        Carpeta dir;
        const Personaje pj = personaje("Ana", 2);
        EXPECT_EQ(nombre_fichero_para_grabar(dir.ruta / c.elegido), dir.ruta / c.psj) << c.elegido;
        EXPECT_EQ(guarda_personaje(pj, dir.ruta / c.elegido), dir.ruta / c.psj) << c.elegido;
        EXPECT_EQ(dir.contenido(), (std::set<std::string>{c.psj, c.hab})) << c.elegido;
        EXPECT_TRUE(es_el_par(dir.ruta / c.psj, pj)) << c.elegido;
    }

    // Beside an existing character file whose name differs only in the case of ".psj".
    struct Choque {
        const char* existente;
        const char* elegido;
    } choques[] = {{"a.psj", "a.PSJ"}, {"a.PSJ", "a.psj"}, {"a.pSj", "a"}, {"A.psj", "A.Psj"}};
    for (const auto& c : choques) {
        Carpeta dir;
        const Personaje existente = personaje("Existente", 3);
        guarda_personaje(existente, dir.ruta / c.existente);
        const auto antes = dir.copia();
        const fs::path destino = nombre_fichero_para_grabar(dir.ruta / c.elegido);
        try {
            guarda_personaje(personaje("Otro", 1), dir.ruta / c.elegido);
            ADD_FAILURE() << c.elegido << " saved beside " << c.existente;
        } catch (const std::runtime_error& err) {
            EXPECT_EQ(std::string(err.what()),
                      "No se puede grabar el personaje en \"" + destino.string() +
                          "\": su fichero de habilidades \"" + nombre_fichero_habilidades(destino).string() +
                          "\" es también el del personaje \"" + (dir.ruta / c.existente).string() + "\".")
                << c.elegido;
        }
        EXPECT_EQ(dir.copia(), antes) << c.elegido;
        // The existing one is saved again as ever.
        EXPECT_NO_THROW(guarda_personaje(existente, dir.ruta / c.existente)) << c.existente;
    }
    // A folder of such a name is no character file.
    {
        Carpeta dir;
        fs::create_directory(dir.ruta / "a.PSJ");
        EXPECT_NO_THROW(guarda_personaje(personaje("Otro", 1), dir.ruta / "a.psj"));
    }

    // A pair made elsewhere.
    Carpeta dir;
    const Personaje ana = personaje("Ana", 4);
    escribe(dir.ruta / "ANA.PSJ", codifica_personaje(ana));
    escribe(dir.ruta / "ANA.hab", codifica_habilidades(ana.lista_habilidades));
    const Resultado_carga r = carga_personaje(dir.ruta / "ANA.PSJ");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(*r.personaje, ana);
}
