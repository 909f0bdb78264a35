// Headless figures of the program (no Qt): the scripted creation chain with its files on a memory
// file system, the character sheet, the character files, and growth series printed as cost per
// item, so that a cost worse than linear shows at once. After Google Benchmark's own table, a
// summary gives each goal's figure, the goal and the ratio, then each series per item.
//
//     headless_bench [Google Benchmark options, e.g. --benchmark_filter=hoja]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/catalogo.h"
#include "core/fichero_personaje.h"
#include "partida.h"
#include "ui/ui.h"

namespace {

using partida::Partida;
using Clock = std::chrono::steady_clock;

double segundos(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// A Guerrero of 34 skills, created through the chain; the program has ended its run, the list
// names are built again for the sheet.
std::unique_ptr<Partida> guerrero() {
    auto p = std::make_unique<Partida>();
    p->guerrero();
    p->hasta_salir();
    talix::crea_nombres_listas(p->programa.juego());
    return p;
}

void por_elemento(benchmark::State& state, double n) {
    state.counters["items"] = n;
    state.counters["per_item"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// --- Goals ---

// A whole session: start-up, "&Nuevo" through every dialog a Mago meets, the sheet in the main
// window, a save, a load, the exit command.
void cadena_creacion(benchmark::State& state) {
    const std::string fichero = (partida::carpeta().ruta() / "mago.psj").string();
    for (auto _ : state) {
        try {
            Partida p;
            p.mago();
            p.user.menu(p.main.Grabarpersonaje1).answerSave(fichero);
            p.user.menu(p.main.Cargarpersonaje1).answerOpen(fichero);
            p.hasta_salir();
            benchmark::DoNotOptimize(p.main.ListBox1.Items().Count());
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
}
BENCHMARK(cadena_creacion)->Unit(benchmark::kMicrosecond);

// The character sheet of 48 lines: the Guerrero with its first 9 skills.
void hoja(benchmark::State& state) {
    auto p = guerrero();
    partida::lineas(p->pj(), 9);
    talix::TImprimir& imprimir = p->programa.Imprimir();
    for (auto _ : state) imprimir.FormActivate(nullptr);
    state.counters["lines"] = imprimir.ListBox1.Items().Count();
}
BENCHMARK(hoja)->Unit(benchmark::kMicrosecond);

// The Guerrero's pair of files read and checked.
void carga_par(benchmark::State& state) {
    auto p = guerrero();
    const auto fichero = partida::carpeta().ruta() / "guerrero.psj";
    talix::guarda_personaje(p->pj(), fichero);
    for (auto _ : state) {
        talix::Resultado_carga r = talix::carga_personaje(fichero);
        if (!r.ok()) {
            state.SkipWithError(r.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(r);
    }
    state.counters["skills"] = static_cast<double>(p->pj().lista_habilidades.size());
}
BENCHMARK(carga_par)->Unit(benchmark::kMicrosecond);

// --- Growth series ---

const std::vector<long> lineas_hoja = {9, 34, 128, 512, 2048, 8192, 16384};
// A pair holds at most 10000 skills (the companion's bound when it is read).
const std::vector<long> lineas_fichero = {9, 34, 128, 512, 2048, 8192};

void hoja_lineas(benchmark::State& state) {
    auto p = guerrero();
    partida::lineas(p->pj(), static_cast<std::size_t>(state.range(0)));
    talix::TImprimir& imprimir = p->programa.Imprimir();
    for (auto _ : state) imprimir.FormActivate(nullptr);
    por_elemento(state, static_cast<double>(state.range(0)));
}
BENCHMARK(hoja_lineas)->ArgsProduct({lineas_hoja})->Unit(benchmark::kMicrosecond);

void guarda_lineas(benchmark::State& state) {
    auto p = guerrero();
    partida::lineas(p->pj(), static_cast<std::size_t>(state.range(0)));
    const auto fichero = partida::carpeta().ruta() / "lineas.psj";
    for (auto _ : state) talix::guarda_personaje(p->pj(), fichero);
    por_elemento(state, static_cast<double>(state.range(0)));
}
BENCHMARK(guarda_lineas)->ArgsProduct({lineas_fichero})->Unit(benchmark::kMicrosecond);

void carga_lineas(benchmark::State& state) {
    auto p = guerrero();
    partida::lineas(p->pj(), static_cast<std::size_t>(state.range(0)));
    const auto fichero = partida::carpeta().ruta() / "lineas.psj";
    talix::guarda_personaje(p->pj(), fichero);
    for (auto _ : state) {
        talix::Resultado_carga r = talix::carga_personaje(fichero);
        if (!r.ok()) {
            state.SkipWithError(r.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(r);
    }
    por_elemento(state, static_cast<double>(state.range(0)));
}
BENCHMARK(carga_lineas)->ArgsProduct({lineas_fichero})->Unit(benchmark::kMicrosecond);

// k level-ups in a row from the menu command, each with its dialogs and the sheet refreshed.
void subir_niveles(benchmark::State& state) {
    auto p = guerrero();
    const talix::Personaje base = p->pj();
    const auto k = state.range(0);
    for (auto _ : state) {
        p->pj() = base;
        for (long i = 0; i < k; ++i) p->subir_nivel();
        const auto t0 = Clock::now();
        try {
            p->user.run([&] {
                for (long i = 0; i < k; ++i) p->main.Subirnivel1Click(nullptr);
            });
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        state.SetIterationTime(segundos(t0, Clock::now()));
    }
    por_elemento(state, static_cast<double>(k));
}
BENCHMARK(subir_niveles)
    ->ArgsProduct({{1, 2, 5, 10, 20, 50}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The skill dialog opened in its modification mode from the menu, up to the moment it takes input.
void editar_habilidades(benchmark::State& state) {
    auto p = guerrero();
    partida::lineas(p->pj(), static_cast<std::size_t>(state.range(0)));
    talix::TPoner_cruces& cruces = p->programa.Poner_cruces();
    for (auto _ : state) {
        Clock::time_point t0, t1;
        p->user.check(cruces, [&] { t1 = Clock::now(); }).click(cruces.BitBtn2);
        t0 = Clock::now();
        try {
            p->user.run([&] { p->main.Habilidades1Click(nullptr); });
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        state.SetIterationTime(segundos(t0, t1));
    }
    por_elemento(state, static_cast<double>(state.range(0)));
}
BENCHMARK(editar_habilidades)
    ->ArgsProduct({{9, 34, 128, 512, 2048}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Names of the game's skills, each with a number: n different texts with accents and capitals,
// in an order of their own.
std::vector<std::string> nombres(long n) {
    std::vector<std::string> v;
    for (long i = 0; i < n; ++i)
        v.push_back(std::string(talix::tabla_habilidades[1 + static_cast<int>(i % 237)].nombre) + " " +
                    std::to_string(i));
    std::shuffle(v.begin(), v.end(), std::mt19937(7));
    return v;
}

void llena_lista(benchmark::State& state, bool ordenada) {
    const std::vector<std::string> textos = nombres(state.range(0));
    ui::Application app;
    ui::Form f(app);
    for (auto _ : state) {
        ui::ListBox l(f);
        l.setSorted(ordenada);
        for (const std::string& t : textos) l.Items().Add(t);
        benchmark::DoNotOptimize(l.Items().Count());
    }
    por_elemento(state, static_cast<double>(state.range(0)));
}
void lista_ordenada(benchmark::State& state) {
    llena_lista(state, true);
}
void lista_sin_orden(benchmark::State& state) {
    llena_lista(state, false);
}
BENCHMARK(lista_ordenada)->RangeMultiplier(4)->Range(16, 4096)->Unit(benchmark::kMicrosecond);
BENCHMARK(lista_sin_orden)->RangeMultiplier(4)->Range(16, 4096)->Unit(benchmark::kMicrosecond);

// A form of n controls (labels in group boxes of 16) torn down, the controls in the reverse of
// their creation order, as a form's members go.
void desmonta_forma(benchmark::State& state) {
    const auto n = state.range(0);
    ui::Application app;
    for (auto _ : state) {
        auto f = std::make_unique<ui::Form>(app);
        std::vector<std::unique_ptr<ui::Control>> controles;
        ui::GroupBox* grupo = nullptr;
        for (long i = 0; i < n; ++i) {
            if (i % 16 == 0) {
                auto g = std::make_unique<ui::GroupBox>(*f);
                grupo = g.get();
                controles.push_back(std::move(g));
            } else {
                controles.push_back(std::make_unique<ui::Label>(*grupo));
            }
        }
        const auto t0 = Clock::now();
        while (!controles.empty()) controles.pop_back();
        f.reset();
        state.SetIterationTime(segundos(t0, Clock::now()));
    }
    por_elemento(state, static_cast<double>(n));
}
BENCHMARK(desmonta_forma)
    ->RangeMultiplier(4)
    ->Range(16, 4096)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// --- The summary ---

// Keeps the time of every run (seconds per iteration) beside the console's own table; with
// repetitions, their median.
class Recorder : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    Recorder() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const double s = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            if (r.run_type == Run::RT_Iteration)
                times_[r.benchmark_name()].push_back(s);
            else if (r.aggregate_name == "median")
                medians_[r.run_name.str()] = s;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Negative when the benchmark did not run.
    double seconds(const std::string& name) const {
        if (auto m = medians_.find(name); m != medians_.end()) return m->second;
        auto it = times_.find(name);
        if (it == times_.end() || it->second.empty()) return -1;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> medians_;
};

void meta(const char* what, double figure, double goal, const char* unit, double scale) {
    if (figure < 0) return;
    std::printf("  %-58s %10.2f %-3s goal <= %7.2f %-3s ratio %5.3f  %s\n", what, figure * scale, unit, goal,
                unit, figure * scale / goal, figure * scale <= goal ? "met" : "MISSED");
}

void serie(const Recorder& rec, const char* what, const std::string& name, const std::vector<long>& ns,
           const char* item) {
    std::printf("\n  %s (cost per %s)\n", what, item);
    double first = -1, last = -1;
    long n_first = 0, n_last = 0;
    for (long n : ns) {
        const double s =
            rec.seconds(name + "/" + std::to_string(n) +
                        (name == "subir_niveles" || name == "editar_habilidades" || name == "desmonta_forma"
                             ? "/manual_time"
                             : ""));
        if (s < 0) continue;
        const double per = s / static_cast<double>(n);
        std::printf("    %6ld %-8s %12.2f us total %10.3f us per %s\n", n, item, s * 1e6, per * 1e6, item);
        if (first < 0) {
            first = per;
            n_first = n;
        }
        last = per;
        n_last = n;
    }
    if (first > 0)
        std::printf("    per %s at %ld against at %ld: %.2f\n", item, n_last, n_first, last / first);
}

} // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // The allocator in the state a long-running program's reaches once it has freed a large block:
    // large blocks come from the heap and freed memory stays there. Left to adjust itself, it gives
    // a benchmark's vectors fresh pages (faulted in on every iteration) or heap memory depending on
    // what ran before, and the same figure comes out a third apart from one run to the next.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Recorder rec;
    benchmark::RunSpecifiedBenchmarks(&rec);
    benchmark::Shutdown();

    std::printf("\nheadless goals (files on %s)\n", partida::carpeta().ruta().parent_path().c_str());
    meta("creation chain: every dialog, the sheet, a save, a load", rec.seconds("cadena_creacion"), 1000,
         "us", 1e6);
    meta("character sheet (48 lines)", rec.seconds("hoja"), 25, "us", 1e6);
    meta("load of a 34-skill pair", rec.seconds("carga_par"), 25, "us", 1e6);
    const double sorted = rec.seconds("lista_ordenada/4096");
    const double unsorted = rec.seconds("lista_sin_orden/4096");
    if (sorted > 0 && unsorted > 0)
        meta("sorted fill of 4096 items, times the unsorted fill", sorted / unsorted, 3, "x", 1);

    std::printf("\ngrowth series\n");
    serie(rec, "character sheet against skill lines", "hoja_lineas", lineas_hoja, "line");
    serie(rec, "save against skill lines", "guarda_lineas", lineas_fichero, "line");
    serie(rec, "load against skill lines", "carga_lineas", lineas_fichero, "line");
    serie(rec, "level-ups in a row", "subir_niveles", {1, 2, 5, 10, 20, 50}, "level");
    serie(rec, "sorted list fill", "lista_ordenada", {16, 64, 256, 1024, 4096}, "item");
    serie(rec, "unsorted list fill", "lista_sin_orden", {16, 64, 256, 1024, 4096}, "item");
    serie(rec, "skill dialog opened in edit mode against skill lines", "editar_habilidades",
          {9, 34, 128, 512, 2048}, "line");
    serie(rec, "form teardown against controls", "desmonta_forma", {16, 64, 256, 1024, 4096}, "control");
    return 0;
}
