/*
 * Strips two start-up switches from the command line, runs a callback once a window has been
 * exposed, and prints the start-up time or saves a picture of the window. A caller takes the
 * options first, waits with onFirstShow, then hands the elapsed seconds to runStartupSeams.
 * FirstExpose carries the callback in between as a child of the window, so it goes with the window
 * or deletes itself after firing.
 */
#include "qt/startup.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>

namespace qtui {

StartupOptions takeStartupOptions(int& argc, char** argv) {
    StartupOptions o;
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--measure-startup") == 0) {
            o.measure = true;
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            o.screenshot = QString::fromLocal8Bit(argv[++i]);
        } else {
            // Kept arguments slide down over the taken ones: "app --measure-startup -x" leaves
            // "app -x" and argc 2. A final --screenshot with no path is kept too.
            argv[out++] = argv[i];
        }
    }
    argv[out] = nullptr;
    argc = out;
    return o;
}

namespace {

double clockSeconds(clockid_t id) {
    timespec t{};
    clock_gettime(id, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Field 22 of /proc/self/stat: clock ticks from boot to the start of the process.
double kernelStartSeconds() {
    QFile f(QStringLiteral("/proc/self/stat"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray stat = f.readAll();
    // The process name sits in parentheses and may itself hold spaces or ')', so splitting starts
    // after the last one.
    const int paren = stat.lastIndexOf(')');
    if (paren < 0) return -1;
    const QList<QByteArray> fields = stat.mid(paren + 2).split(' ');
    // Fields after the name start at field 3.
    if (fields.size() < 20) return -1;
    // Index 0 is field 3, so field 22 is index 19; dividing by ticks per second gives seconds.
    return fields[19].toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK));
}

class FirstExpose : public QObject {
public:
    FirstExpose(QWidget& window, std::function<void(QWidget&)> done)
        : QObject(&window), window_(&window), done_(std::move(done)) {}

    // Needs the native window handle to exist already, as it does after show(); an already exposed
    // window sends no event to wait for.
    void watch() {
        QWindow* handle = window_->windowHandle();
        if (handle != nullptr && handle->isExposed()) {
            fire();
        } else if (handle != nullptr) {
            handle->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Expose && window_ && window_->windowHandle() == o &&
            window_->windowHandle()->isExposed()) {
            // Removed before firing, so a later expose cannot run the callback twice.
            o->removeEventFilter(this);
            fire();
        }
        return false;
    }

private:
    void fire() {
        // After the exposure has been painted.
        QTimer::singleShot(0, this, [this] {
            if (window_) done_(*window_);
            deleteLater();
        });
    }

    QPointer<QWidget> window_;
    std::function<void(QWidget&)> done_;
};

} // namespace

double secondsSinceProcessStart() {
    if (const char* launched = std::getenv("TALIX_LAUNCH_NS")) {
        char* end = nullptr;
        const long long ns = std::strtoll(launched, &end, 10);
        if (end != launched) return clockSeconds(CLOCK_MONOTONIC) - static_cast<double>(ns) / 1e9;
    }
    const double start = kernelStartSeconds();
    // Boot-based start times need CLOCK_BOOTTIME, which counts suspend; the launcher's value is
    // compared with CLOCK_MONOTONIC for the same reason.
    return start < 0 ? 0 : clockSeconds(CLOCK_BOOTTIME) - start;
}

void onFirstShow(QWidget& window, std::function<void(QWidget&)> done) {
    (new FirstExpose(window, std::move(done)))->watch();
}

bool runStartupSeams(const StartupOptions& options, QWidget& window, double seconds) {
    if (options.measure) {
        std::printf("startup_ms=%.3f\n", seconds * 1000.0);
        std::fflush(stdout);
    }
    if (options.screenshot.isEmpty()) return true;
    // What the screen shows of the window; the window's own rendering where the platform has no
    // screen to read.
    QPixmap shot;
    if (QScreen* screen = window.screen();
        screen != nullptr && QGuiApplication::platformName() != "offscreen")
        shot = screen->grabWindow(window.winId());
    if (shot.isNull()) shot = window.grab();
    const bool ok = !shot.isNull() && shot.save(options.screenshot, "PNG");
    std::printf("screenshot=%s %dx%d title=%s\n", qPrintable(options.screenshot), shot.width(), shot.height(),
                window.windowTitle().toUtf8().constData());
    std::fflush(stdout);
    return ok;
}

} // namespace qtui
