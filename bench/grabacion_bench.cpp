// Saving a character pair over an existing one against saving it new, both in the same folder: an
// overwrite must cost no more than a new save (no copy of the old skill file). Each iteration
// times one save alone; after the run the medians of both kinds and their ratio are printed.
//
//     build/bench/bench/grabacion_bench     (the folder is a new one under the temporary folder;
//                                             TALIX_BENCH_DIR names another, on the disk to measure)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/fichero_personaje.h"

namespace fs = std::filesystem;
using talix::Personaje;

namespace {

// A character of a usual size: a full record and forty skills.
Personaje personaje() {
    Personaje pj;
    pj.nombre_personaje = "Ana Lu";
    pj.jugador = "Marta";
    pj.raza = 3;
    pj.profesion = 4;
    pj.reino = 1;
    pj.tipo_armadura = 1;
    pj.nivel = 5;
    for (int i = 1; i <= 10; ++i) pj.caracteristicas.temporal[i] = static_cast<std::int16_t>(50 + i);
    for (int k = 1; k <= 11; ++k) pj.idiomas[k] = "Idioma " + std::to_string(k);
    for (int k = 1; k <= 12; ++k) pj.notas_historial[k] = "Nota de historial " + std::to_string(k);
    for (int k = 1; k <= 40; ++k) {
        talix::THabilidad h;
        h.id = static_cast<std::int16_t>(k);
        h.nombre = "Habilidad " + std::to_string(k);
        h.rangos = h.rangos_nuevos = static_cast<std::uint8_t>(k % 7);
        pj.lista_habilidades.push_back(h);
    }
    return pj;
}

fs::path carpeta() {
    static const fs::path c = [] {
        if (const char* d = std::getenv("TALIX_BENCH_DIR")) return fs::path(d) / "talix-bench-grabacion";
        std::random_device rd;
        return fs::temp_directory_path() / ("talix-bench-grabacion-" + std::to_string(rd()));
    }();
    return c;
}

double una_grabacion(const Personaje& pj, const fs::path& ruta) {
    const auto t0 = std::chrono::steady_clock::now();
    talix::guarda_personaje(pj, ruta);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::vector<double> nuevas, encima;

// The two kinds alternate, so that a change in the machine's load touches both alike: an even
// iteration removes the pair (untimed) and saves it new, an odd one saves over what it left.
void grabar_nueva_y_encima(benchmark::State& state) {
    const Personaje pj = personaje();
    fs::create_directories(carpeta());
    const fs::path ruta = carpeta() / "ana.psj";
    nuevas.clear();
    encima.clear();
    bool nueva = true;
    for (auto _ : state) {
        if (nueva) {
            fs::remove(ruta);
            fs::remove(talix::nombre_fichero_habilidades(ruta));
        }
        const double s = una_grabacion(pj, ruta);
        (nueva ? nuevas : encima).push_back(s);
        state.SetIterationTime(s);
        nueva = !nueva;
    }
    state.counters["nueva_us"] = mediana(nuevas) * 1e6;
    state.counters["encima_us"] = mediana(encima) * 1e6;
    state.counters["encima/nueva"] = mediana(encima) / mediana(nuevas);
}

} // namespace

BENCHMARK(grabar_nueva_y_encima)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(carpeta(), ec);
    const double n = mediana(nuevas), e = mediana(encima);
    if (n > 0 && e > 0)
        std::printf("median save: over an existing pair %.1f us, new %.1f us, ratio %.2f\n", e * 1e6, n * 1e6,
                    e / n);
    return 0;
}
