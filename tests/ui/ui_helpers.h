#pragma once
// Small forms shared by the library's tests.
#include <functional>
#include <string>
#include <vector>

#include "ui/testing/scripted_user.h"
#include "ui/ui.h"

namespace ui_test {

// A dialog with an edit and three buttons whose behaviour each test supplies. Every activation
// and every click leaves a line ("<caption> <what>") in the shared log.
class Step : public ui::Form {
public:
    Step(ui::Application& app, std::string caption, std::vector<std::string>& log)
        : ui::Form(app), log_(log) {
        setCaption(std::move(caption));
        next.setCaption("&Siguiente");
        back.setCaption("&Atras");
        cancel.setCaption("&Cancelar");
        edit.place(0, 0, 1, 3);
        back.place(1, 0);
        cancel.place(1, 1);
        next.place(1, 2);
        OnActivate = ui::handler(this, &Step::FormActivate);
        next.OnClick = [this](ui::Component*) { clicked("next", onNext); };
        back.OnClick = [this](ui::Component*) { clicked("back", onBack); };
        cancel.OnClick = [this](ui::Component*) { clicked("cancel", onCancel); };
    }

    void FormActivate(ui::Component*) {
        note("activate");
        if (onActivate) onActivate();
    }

    void note(const std::string& s) { log_.push_back(Caption() + " " + s); }

    std::function<void()> onActivate, onNext, onBack, onCancel;
    ui::Edit edit{*this};
    ui::BitBtn back{*this};
    ui::BitBtn cancel{*this};
    ui::BitBtn next{*this};

private:
    void clicked(const char* what, const std::function<void()>& f) {
        note(what);
        if (f) f();
    }
    std::vector<std::string>& log_;
};

} // namespace ui_test
