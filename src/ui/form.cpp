/*
 * Holds a form's state and reports changes to the backend, if one is installed; without a backend
 * the values are just stored. Showing modally and closing are left to the application, with which
 * a form is registered from its constructor to its destructor.
 */
#include "ui/form.h"

#include "ui/application.h"

namespace ui {

Form::Form(Application& app) : app_(&app) {
    app.registerForm(this);
}

Form::~Form() {
    // The application is used here, so it must outlive its forms.
    app_->unregisterForm(this);
}

void Form::changed(Property p) {
    if (Backend* b = app_->backend()) b->changed(*this, p);
}

void Form::setVisibleFlag(bool v) {
    // A repeated Show or Hide stops here, so the backend hears only real changes.
    if (visible_ == v) return;
    visible_ = v;
    if (Backend* b = app_->backend()) {
        if (v)
            b->formShown(*this);
        else
            b->formHidden(*this);
    }
}

void Form::setCaption(std::string c) {
    if (caption_ == c) return;
    caption_ = std::move(c);
    changed(Property::Caption);
}

void Form::ShowModal() {
    app_->showModal(*this);
}

void Form::Show() {
    setVisibleFlag(true);
}

void Form::Hide() {
    setVisibleFlag(false);
}

void Form::Close() {
    app_->formClose(*this);
}

bool Form::isMainWindow() const {
    return app_->MainForm() == this;
}

void Form::setClientSize(int width, int height) {
    if (clientWidth_ == width && clientHeight_ == height) return;
    clientWidth_ = width;
    clientHeight_ = height;
    changed(Property::Layout);
}

void Form::setCentered(bool c) {
    centered_ = c;
    changed(Property::Layout);
}

void Form::setBackgroundColor(Color c) {
    background_ = c;
    changed(Property::Appearance);
}

void Form::setFont(const FontSpec& f) {
    font_ = f;
    changed(Property::Appearance);
}

} // namespace ui
