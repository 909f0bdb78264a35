#pragma once
// The program on the desktop front end with a created character of the tests' own, and every one of
// its 43 forms shown as the person meets it: opened (its activation run), with the content it holds
// at run time and the longest captions it writes then.
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "core/azar.h"
#include "core/personaje.h"
#include "forms/main/programa.h"
#include "qt/qt_backend.h"
#include "ui/application.h"

class QWidget;

namespace muestra {

// Draws that always give the same sequence.
class AzarFijo : public talix::Azar {
public:
    int draw(int n) override { return n < 1 ? 0 : (siguiente_ = (siguiente_ * 7 + 3) % 1000) % n; }

private:
    int siguiente_ = 11;
};

// One way of showing a form: its name (the picture's file name), the form, and what it is given
// once shown.
struct Vista {
    std::string nombre;
    ui::Form* forma;
    // Run the form's activation once shown, as ShowModal does.
    bool activa;
    std::function<void()> prepara;
};

struct Programa_qt {
    ui::Application app;
    qtui::QtBackend backend{app};
    talix::Programa programa{app};
    AzarFijo azar;
    QTemporaryDir carpeta;
    // The boxes that came up while the forms were prepared (each is closed at once).
    std::vector<std::string> cajas;
    // The character as created.
    talix::Personaje creado;

    Programa_qt();
    ~Programa_qt();
    Programa_qt(const Programa_qt&) = delete;
    Programa_qt& operator=(const Programa_qt&) = delete;

    // The character: an elven Mago at level 1 with weapons, armour, languages, spell lists and the
    // skills of skill development, some of them with ranks and bonuses.
    void crea_personaje();
    // Every form, in the program's order, some of them in more than one state.
    std::vector<Vista> vistas();
    // Shows the form as the view says, over the character as created (what an earlier form's
    // activation changed is undone), and returns its window (nullptr on failure).
    QWidget* muestra(const Vista& v);
    void oculta(const Vista& v);
};

} // namespace muestra
