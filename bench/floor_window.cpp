// The floor of the start-up benchmark: what the talix main window shows at start, written with
// plain Qt 6 Widgets and nothing else. A QMainWindow of the same title and size with the same menu
// bar (the same menus, items, shortcut texts and disabled items) and, at 12,12, a 609 x 409 scroll
// area holding an empty 861 x 1377 list in the fixed-pitch font at 11 pixels. It leaves at the same
// moment as talix: the first show, then quit at once (the --measure-startup and --screenshot seams
// of qt/startup.h).
//
//     floor_window [--empty] --measure-startup
//
// --empty shows only a QMainWindow of the same title and size, for a second yardstick.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <cstring>

#include "qt/startup.h"

namespace {

struct Item {
    int depth; // 0: a menu of the bar; 1: its item or submenu; 2: an item of that submenu
    const char* caption;
    const char* shortcut;
    bool enabled;
};

// The main window's menu at start: the four items that need a character are disabled.
constexpr Item menu[] = {
    {0, "&Personaje", "", true},
    {1, "&Nuevo", "", true},
    {1, "&Subir nivel", "", false},
    {1, "&Modificar", "", false},
    {2, "&Caracteristicas", "", true},
    {2, "Habilidades &especiales", "", true},
    {2, "&Habilidades", "", true},
    {1, "Im&primir", "", false},
    {2, "Hoja de &Personaje", "Ctrl+P", true},
    {2, "Hoja de &Hechizos", "Ctrl+H", true},
    {1, "&Cargar personaje", "Ctrl+C", true},
    {1, "&Grabar personaje", "Ctrl+G", false},
    {1, "S&alir", "", true},
    {0, "&Opciones", "", true},
    {1, "&Modificar", "", true},
};

void buildMenu(QMenuBar& bar) {
    QMenu* level[2] = {nullptr, nullptr};
    for (std::size_t i = 0; i < std::size(menu); ++i) {
        const Item& m = menu[i];
        const bool submenu = i + 1 < std::size(menu) && menu[i + 1].depth > m.depth;
        QString text = QString::fromUtf8(m.caption);
        if (*m.shortcut != '\0') text += QLatin1Char('\t') + QString::fromLatin1(m.shortcut);
        QAction* a = nullptr;
        if (submenu) {
            auto* sub = new QMenu(m.depth == 0 ? static_cast<QWidget*>(&bar) : level[0]);
            a = sub->menuAction();
            if (m.depth == 0)
                bar.addAction(a);
            else
                level[0]->addAction(a);
            level[m.depth] = sub;
        } else {
            a = new QAction(level[m.depth - 1]);
            level[m.depth - 1]->addAction(a);
        }
        a->setText(text);
        a->setEnabled(m.enabled);
    }
}

} // namespace

int main(int argc, char** argv) {
    bool empty = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--empty") == 0) {
            empty = true;
            for (int j = i; j < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            break;
        }
    const qtui::StartupOptions seams = qtui::takeStartupOptions(argc, argv);
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("CREADOR DE PERSONAJES PARA VELLMARRAN (V 1.002 B)"));
    int menuHeight = 0;
    if (!empty) {
        buildMenu(*window.menuBar());
        menuHeight = window.menuBar()->sizeHint().height();
        QPalette white;
        white.setColor(QPalette::Window, Qt::white);
        window.setPalette(white);
        window.setAutoFillBackground(true);
        auto* client = new QWidget;
        auto* scroll = new QScrollArea(client);
        scroll->setGeometry(12, 12, 609, 409);
        auto* list = new QListWidget;
        QFont fixed;
        fixed.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                           QStringLiteral("DejaVu Sans Mono")});
        fixed.setStyleHint(QFont::TypeWriter);
        fixed.setFixedPitch(true);
        fixed.setPixelSize(11);
        list->setFont(fixed);
        list->setFixedSize(861, 1377);
        scroll->setWidget(list);
        window.setCentralWidget(client);
    }
    // The client area is 640 x 480, below the menu bar, as in talix.
    window.resize(640, 480 + menuHeight);
    // Centred on the screen, as talix places it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - QPoint(window.width() / 2, window.height() / 2));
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
