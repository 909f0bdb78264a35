#pragma once
// Start-up seams of a desktop program (the talix executable, and the bare window the start-up
// benchmark compares it with):
//   --screenshot PATH   once the main window is first on the screen, grab it, write it as a PNG
//                       and quit;
//   --measure-startup   once the main window is first on the screen, print
//                       "startup_ms=<time since the process started>" and quit.
// Uses Qt only, so that the bare window program can share it.
#include <QString>
#include <functional>

class QWidget;

namespace qtui {

struct StartupOptions {
    QString screenshot;
    bool measure = false;
    bool any() const { return measure || !screenshot.isEmpty(); }
};

// Takes the options out of argv (argc shrinks), so that the rest goes to QApplication.
StartupOptions takeStartupOptions(int& argc, char** argv);

// Seconds since this process started: from TALIX_LAUNCH_NS (CLOCK_MONOTONIC nanoseconds written by
// the launcher just before it started the process), else from the kernel's start time of the
// process (10 ms steps).
double secondsSinceProcessStart();

// Runs `done` once, after the window was first exposed on the screen and painted.
void onFirstShow(QWidget& window, std::function<void(QWidget&)> done);

// Does what the options ask with the shown window (prints to stdout). Returns false when the
// screenshot could not be written.
bool runStartupSeams(const StartupOptions& options, QWidget& window, double seconds);

} // namespace qtui
