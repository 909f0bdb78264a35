/*
 * Holds a form's state and tells the application's backend, if there is one, about changes.
 * Setters store the new value before notifying, so the backend can read it from the form. Showing
 * modally and closing are handed to the application, while Show and Hide flip the visible flag
 * here.
 */
#include "ui/form.h"

#include "ui/application.h"

namespace ui {

Form::Form(Application& app) : app_(&app) {
    app.registerForm(this);
}

Form::~Form() {
    // Uses app_ once more, so the Application must outlive the form.
    app_->unregisterForm(this);
}

void Form::changed(Property p) {
    if (Backend* b = app_->backend()) b->changed(*this, p);
}

void Form::setVisibleFlag(bool v) {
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
    if (visible_) return;
    setVisibleFlag(true);
    focusFirstIfNone();
}

namespace {
Control* firstIn(const Container& c) {
    for (Control* k : c.children()) {
        if (k->canFocus() && k->effectiveVisible() && k->effectiveEnabled()) return k;
        // Searched even when the group itself cannot take the focus: for a group holding a usable
        // edit, then a button, the edit wins.
        if (auto* inner = dynamic_cast<const Container*>(k))
            if (Control* f = firstIn(*inner)) return f;
    }
    return nullptr;
}
} // namespace

Control* Form::firstInTabOrder() const {
    return firstIn(*this);
}

void Form::focusFirstIfNone() {
    if (active_ != nullptr && active_->canFocus() && active_->effectiveVisible() &&
        active_->effectiveEnabled())
        return;
    // With no candidate, active_ keeps its old value.
    if (Control* c = firstInTabOrder()) c->SetFocus();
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
    // Going from 300x200 to 300x250 passes this test and sends one Layout change.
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
