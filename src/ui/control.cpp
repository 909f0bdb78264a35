#include "ui/control.h"

#include <algorithm>
#include <iterator>

#include "ui/application.h"
#include "ui/form.h"

namespace ui {

namespace {
// Looks from the back: a form's controls go in the reverse of their creation order, so the one
// going is the last of its lists and tearing a form down stays linear in its controls.
template <class T> void erase(std::vector<T*>& v, T* p) {
    auto it = std::find(v.rbegin(), v.rend(), p);
    if (it != v.rend()) v.erase(std::next(it).base());
}
} // namespace

Container::~Container() = default;

Control::Control(Container& parent, std::string name) : parent_(&parent), form_(&parent.ownerForm()) {
    setName(std::move(name));
    parent.children_.push_back(this);
    form_->controls_.push_back(this);
}

Control::~Control() {
    erase(parent_->children_, static_cast<Control*>(this));
    erase(form_->controls_, static_cast<Control*>(this));
    // Resets the pointer without a Focus notification, so the form is not left pointing at a
    // destroyed control.
    if (form_->active_ == this) form_->active_ = nullptr;
}

Application& Control::app() const {
    return form_->app();
}

void Control::changed(Property p) {
    // With no backend attached the write still takes effect; only the notification is skipped.
    if (Backend* b = app().backend()) b->changed(*this, p);
}

void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    changed(Property::Visible);
}

void Control::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    changed(Property::Enabled);
}

bool Control::effectiveVisible() const {
    if (!visible_) return false;
    const Control* up = parent_->asControl();
    // The climb ends at the form, whose asControl() is nullptr. A visible control in a hidden
    // group gives false.
    return up == nullptr || up->effectiveVisible();
}

bool Control::effectiveEnabled() const {
    if (!enabled_) return false;
    const Control* up = parent_->asControl();
    return up == nullptr || up->effectiveEnabled();
}

void Control::design(const Design& d) {
    place(d.at.row, d.at.column, d.at.rowSpan, d.at.columnSpan);
    FontSpec f = d.font == FontSpec{} ? font_ : d.font;
    f.bold = f.bold || d.bold;
    f.fixedPitch = f.fixedPitch || d.fixedPitch;
    if (d.fontSize != 0) f.sizePx = d.fontSize;
    if (d.color != Color::Default) f.color = d.color;
    setFont(f);
    if (d.align != Align::Left) setAlignment(d.align);
    if (d.widthChars != 0) setWidthChars(d.widthChars);
    if (d.width != 0) setWidth(d.width);
    if (d.height != 0) setHeight(d.height);
    if (!d.visible) setVisible(false);
    if (!d.enabled) setEnabled(false);
}

void Control::place(int row, int column, int rowSpan, int columnSpan) {
    cell_ = GridCell{row, column, rowSpan, columnSpan};
    changed(Property::Layout);
}

void Control::setFont(const FontSpec& f) {
    if (font_ == f) return;
    font_ = f;
    changed(Property::Appearance);
}

void Control::setBold(bool b) {
    // Changes one field of a copy and leaves the comparison to setFont, so rewriting the current
    // value notifies nobody.
    FontSpec f = font_;
    f.bold = b;
    setFont(f);
}

void Control::setFontColor(Color c) {
    FontSpec f = font_;
    f.color = c;
    setFont(f);
}

void Control::setFontSize(int px) {
    FontSpec f = font_;
    f.sizePx = px;
    setFont(f);
}

void Control::setFixedPitch(bool fixed) {
    FontSpec f = font_;
    f.fixedPitch = fixed;
    setFont(f);
}

void Control::setAlignment(Align a) {
    if (alignment_ == a) return;
    alignment_ = a;
    changed(Property::Appearance);
}

void Control::setWidthChars(int n) {
    widthChars_ = n;
    changed(Property::Layout);
}

void Control::setWidth(int px) {
    if (width_ == px) return;
    width_ = px;
    changed(Property::Layout);
}

void Control::setHeight(int px) {
    if (height_ == px) return;
    height_ = px;
    changed(Property::Layout);
}

void Control::SetFocus() {
    if (!canFocus() || !effectiveVisible() || !effectiveEnabled()) return;
    if (form_->active_ == this) return;
    form_->active_ = this;
    form_->changed(Property::Focus);
}

bool Control::Focused() const {
    return form_->active_ == this;
}

} // namespace ui
