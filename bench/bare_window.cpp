// The yardstick of the start-up benchmark: a bare Qt 6 window of the main window's size and
// title, with the same --measure-startup and --screenshot seams as talix.
#include <QApplication>
#include <QWidget>

#include "qt/startup.h"

int main(int argc, char** argv) {
    const qtui::StartupOptions seams = qtui::takeStartupOptions(argc, argv);
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("CREADOR DE PERSONAJES PARA VELLMARRAN (V 1.002 B)"));
    window.resize(640, 480);
    window.show();
    bool ok = true;
    if (seams.any())
        qtui::onFirstShow(window, [&](QWidget& shown) {
            ok = qtui::runStartupSeams(seams, shown, qtui::secondsSinceProcessStart());
            QApplication::quit();
        });
    const int rc = app.exec();
    return ok ? rc : 1;
}
