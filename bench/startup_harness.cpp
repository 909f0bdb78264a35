// Start-up of the talix executable against its floor: each run starts a program with
// --measure-startup (it shows its main window, then quits at once) and takes the wall time from
// spawn to exit and the peak memory from the kernel's accounting (wait4 rusage). The programs run
// in alternation, one round after the other, the order reversed every second round, so that drift
// of a busy machine falls on all of them alike. Prints, per program, the median and the spread
// (quartiles, minimum and maximum) and the ratios against the floor and against an empty
// QMainWindow.
//
//     startup_harness [--runs N] [--offscreen] [--xvfb]     (default: 30 runs, both platforms)
//
// On --xvfb the harness starts a private X server (Xvfb) of its own for the runs.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "xvfb.h"

extern char** environ;

namespace {

constexpr double goal_ratio = 1.10;

double monotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Program {
    const char* label;
    std::vector<std::string> argv;
    std::vector<double> wallMs, firstShowMs, rssMiB;
};

struct Run {
    double wallMs = 0;
    double firstShowMs = 0;
    double rssMiB = 0;
};

// Starts the program in the data folder (as the run command does) with the given platform
// settings; returns what the run took.
Run runOnce(const std::vector<std::string>& args, const std::vector<std::string>& platformEnv) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addchdir_np(&actions, TALIX_DATA_SOURCE);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view v(*e);
        if (v.starts_with("TALIX_LAUNCH_NS=") || v.starts_with("DISPLAY=") ||
            v.starts_with("QT_QPA_PLATFORM="))
            continue;
        env.emplace_back(v);
    }
    env.insert(env.end(), platformEnv.begin(), platformEnv.end());
    std::vector<std::string> argv = args;
    std::vector<char*> argp;
    for (std::string& s : argv) argp.push_back(s.data());
    argp.push_back(nullptr);

    const double start = monotonicMs();
    // The program reports its first show against this instant.
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    env.push_back("TALIX_LAUNCH_NS=" +
                  std::to_string(static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec));
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(rc));
    }
    std::string text;
    char buf[512];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0)
        if (errno != EINTR) throw std::runtime_error("wait4 failed");
    Run r;
    r.wallMs = monotonicMs() - start;
    r.rssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(args[0] + " failed (status " + std::to_string(status) + ")");
    const auto at = text.find("startup_ms=");
    if (at == std::string::npos) throw std::runtime_error(args[0] + " reported no first show");
    r.firstShowMs = std::strtod(text.c_str() + at + 11, nullptr);
    return r;
}

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const double pos = q * static_cast<double>(v.size() - 1);
    const auto lo = static_cast<std::size_t>(pos);
    const std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - static_cast<double>(lo));
}

std::string spread(const std::vector<double>& v, const char* unit) {
    char line[160];
    std::snprintf(line, sizeof line, "%7.2f %-3s [%.2f..%.2f, %.2f..%.2f]", quantile(v, 0.5), unit,
                  quantile(v, 0.25), quantile(v, 0.75), *std::min_element(v.begin(), v.end()),
                  *std::max_element(v.begin(), v.end()));
    return line;
}

// Ratio of the medians, with the quartiles of the ratios of the runs of one round.
void ratio(const char* what, const std::vector<double>& a, const std::vector<double>& b, bool goal) {
    std::vector<double> pairs;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) pairs.push_back(a[i] / b[i]);
    const double r = quantile(a, 0.5) / quantile(b, 0.5);
    std::printf("  %-40s %5.3f  (pairs: median %5.3f, quartiles %5.3f..%5.3f)", what, r, quantile(pairs, 0.5),
                quantile(pairs, 0.25), quantile(pairs, 0.75));
    if (goal) std::printf("  goal <= %.2f: %s", goal_ratio, r <= goal_ratio ? "met" : "MISSED");
    std::printf("\n");
}

void measure(const char* platform, const std::vector<std::string>& env, int runs) {
    std::vector<Program> programs = {
        {"talix", {TALIX_EXE, "--measure-startup"}, {}, {}, {}},
        {"floor (same window, plain Qt)", {FLOOR_EXE, "--measure-startup"}, {}, {}, {}},
        {"empty QMainWindow", {FLOOR_EXE, "--empty", "--measure-startup"}, {}, {}, {}},
    };
    // Untimed rounds first: the files the programs read are in the page cache for every timed run.
    for (int w = 0; w < 3; ++w)
        for (Program& p : programs) runOnce(p.argv, env);
    for (int i = 0; i < runs; ++i) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program& p = programs[i % 2 == 0 ? k : programs.size() - 1 - k];
            const Run r = runOnce(p.argv, env);
            p.wallMs.push_back(r.wallMs);
            p.firstShowMs.push_back(r.firstShowMs);
            p.rssMiB.push_back(r.rssMiB);
        }
    }
    std::printf("\nstart-up on %s: %d interleaved runs each; median [quartiles, min..max]\n", platform, runs);
    std::printf("  %-30s %-40s %-40s %s\n", "program", "spawn to exit", "spawn to first show", "peak memory");
    for (const Program& p : programs)
        std::printf("  %-30s %-40s %-40s %s\n", p.label, spread(p.wallMs, "ms").c_str(),
                    spread(p.firstShowMs, "ms").c_str(), spread(p.rssMiB, "MiB").c_str());
    const Program& t = programs[0];
    const Program& floor = programs[1];
    const Program& empty = programs[2];
    ratio("talix / floor, wall time", t.wallMs, floor.wallMs, true);
    ratio("talix / floor, peak memory", t.rssMiB, floor.rssMiB, true);
    ratio("talix / floor, first show", t.firstShowMs, floor.firstShowMs, false);
    ratio("talix / empty QMainWindow, wall time", t.wallMs, empty.wallMs, false);
    ratio("talix / empty QMainWindow, peak memory", t.rssMiB, empty.rssMiB, false);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    int runs = 30;
    bool offscreen = false;
    bool xvfb = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--offscreen") == 0) {
            offscreen = true;
        } else if (std::strcmp(argv[i], "--xvfb") == 0) {
            xvfb = true;
        } else {
            std::fprintf(stderr, "usage: %s [--runs N] [--offscreen] [--xvfb]\n", argv[0]);
            return 2;
        }
    }
    if (!offscreen && !xvfb) offscreen = xvfb = true;
    try {
        if (offscreen) measure("offscreen", {"QT_QPA_PLATFORM=offscreen"}, runs);
        if (xvfb) {
            talix::prueba::Xvfb x;
            if (x.display().empty()) throw std::runtime_error("Xvfb did not start (package xvfb)");
            measure(("Xvfb " + x.display()).c_str(), {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + x.display()}, runs);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_harness: %s\n", e.what());
        return 1;
    }
    return 0;
}
