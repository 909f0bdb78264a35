/*
 * Keeps the menu tree of a form and reports property changes to the application's current backend,
 * if there is one. Items register themselves with their parent item or menu on construction and
 * leave it on destruction, so the lists hold plain pointers and own nothing. Shortcut lookup walks
 * the same tree.
 */
#include "ui/menu.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ui/application.h"
#include "ui/form.h"

namespace ui {

MenuItem::MenuItem(MainMenu& menu, std::string name) : menu_(&menu) {
    setName(std::move(name));
    menu.items_.push_back(this);
}

MenuItem::MenuItem(MenuItem& parent, std::string name) : menu_(parent.menu_), parent_(&parent) {
    setName(std::move(name));
    parent.items_.push_back(this);
}

MenuItem::~MenuItem() {
    // The parent or menu must still be alive here. Members declared after their parent are
    // destroyed before it, which keeps this order.
    auto& v = parent_ ? parent_->items_ : menu_->items_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void MenuItem::changed(Property p) {
    if (Backend* b = menu_->form().app().backend()) b->changed(*this, p);
}

void MenuItem::setCaption(std::string c) {
    if (caption_ == c) return;
    caption_ = std::move(c);
    changed(Property::Caption);
}

void MenuItem::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    changed(Property::Enabled);
}

void MenuItem::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    changed(Property::Visible);
}

void MenuItem::setShortCut(Shortcut s) {
    shortcut_ = s;
    changed(Property::Shortcut);
}

bool MenuItem::reachable() const {
    for (const MenuItem* i = this; i != nullptr; i = i->parent_)
        if (!i->enabled_ || !i->visible_) return false;
    return true;
}

void MenuItem::Click() {
    if (OnClick) OnClick(this);
}

MainMenu::MainMenu(Form& form) : form_(&form) {
    if (form.menu_ != nullptr) throw std::logic_error("A form has one main menu");
    form.menu_ = this;
}

MainMenu::~MainMenu() {
    if (form_->menu_ == this) form_->menu_ = nullptr;
}

namespace {
MenuItem* find(const std::vector<MenuItem*>& items, Shortcut s) {
    for (MenuItem* i : items) {
        // An unreachable match doesn't end the search: a later item with the same shortcut can
        // still be found. An item is tested before its children.
        if (i->ShortCut() == s && i->reachable()) return i;
        if (MenuItem* below = find(i->items(), s)) return below;
    }
    return nullptr;
}
} // namespace

MenuItem* MainMenu::findShortcut(Shortcut s) const {
    // An empty shortcut would otherwise match the first reachable item that has none set.
    if (s.empty()) return nullptr;
    return find(items_, s);
}

} // namespace ui
