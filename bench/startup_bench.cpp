// Time from process start to the main window's first show, for talix and for a bare Qt window:
// each iteration starts the program with --measure-startup and takes the time it reports (the
// launcher hands it the launch instant in TALIX_LAUNCH_NS). After the runs, the medians and their
// ratio are printed.
//
//     build/bench_startup --benchmark_repetitions=1           (QT_QPA_PLATFORM=offscreen, or a
//                                                              DISPLAY for a real desktop)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Starts `exe --measure-startup` in `dir`, returns the milliseconds it reports.
double startOnce(const char* exe, const char* dir) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "TALIX_LAUNCH_NS=", 16) != 0) env.emplace_back(*e);
    if (std::getenv("DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr)
        env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("TALIX_LAUNCH_NS=" + std::to_string(monotonicNs()));
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string self = exe;
    std::string flag = "--measure-startup";
    char* argv[] = {self.data(), flag.data(), nullptr};

    // The child starts in the data folder, as the run command starts the program.
    posix_spawn_file_actions_addchdir_np(&actions, dir);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, exe, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        throw std::runtime_error(std::string("cannot start ") + exe + ": " + std::strerror(rc));
    }
    std::string text;
    char buf[512];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const auto at = text.find("startup_ms=");
    if (at == std::string::npos) throw std::runtime_error(std::string(exe) + " reported no start-up time");
    return std::strtod(text.c_str() + at + 11, nullptr);
}

std::map<std::string, std::vector<double>> samples;

void startup(benchmark::State& state, const char* name, const char* exe) {
    for (auto _ : state) {
        try {
            const double ms = startOnce(exe, TALIX_DATA_SOURCE);
            samples[name].push_back(ms);
            state.SetIterationTime(ms / 1000.0);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

BENCHMARK_CAPTURE(startup, bare_qt_window, "bare", BARE_EXE)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(startup, talix, "talix", TALIX_EXE)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double bare = median(samples["bare"]);
    const double talix = median(samples["talix"]);
    if (bare > 0 && talix > 0)
        std::printf("median start-up to first show: talix %.1f ms, bare Qt window %.1f ms, ratio %.2f\n",
                    talix, bare, talix / bare);
    return 0;
}
