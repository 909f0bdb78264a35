// The talix executable: the program's forms on the Qt desktop front end.
//
// Start-up seams (qt/startup.h): --screenshot PATH and --measure-startup act on the main window's
// first show, then close every form through the model and quit.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "forms/main/programa.h"
#include "qt/qt_backend.h"
#include "qt/startup.h"
#include "ui/application.h"
#include "ui/form.h"

namespace {

// One step of ending the run as the person would: the box up answered, else every dialog closed,
// then the main window. False once nothing is left to close.
bool cierraPaso(ui::Application& app) {
    if (app.Terminated()) return false;
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QDialog*>(modal); box != nullptr) {
        box->reject();
        return true;
    }
    const auto stack = app.modalStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) (*it)->Close();
    if (stack.empty() && app.MainForm() != nullptr) app.MainForm()->Close();
    return !app.Terminated();
}

// The first step at once, so that a main window with nothing over it quits right after its first
// show; what is left (a box's loop must return first) in later steps.
void cierraTodo(ui::Application& app) {
    if (!cierraPaso(app)) return;
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [&app, timer] {
        if (!cierraPaso(app)) timer->deleteLater();
    });
    timer->start(20);
}

} // namespace

int main(int argc, char** argv) {
    const qtui::StartupOptions seams = qtui::takeStartupOptions(argc, argv);
    QApplication qapp(argc, argv);
    ui::Application app;
    qtui::QtBackend backend(app);

    bool seamsOk = true;
    if (seams.any()) {
        backend.setWindowShownHook([&](ui::Form& f, QWidget& w) {
            if (!f.isMainWindow()) return;
            backend.setWindowShownHook(nullptr);
            qtui::onFirstShow(w, [&](QWidget& shown) {
                seamsOk = qtui::runStartupSeams(seams, shown, qtui::secondsSinceProcessStart());
                cierraTodo(app);
            });
        });
    }

    talix::Programa programa(app);
    programa.ejecuta();
    return seamsOk ? 0 : 1;
}
