#include "ui/component.h"

#include "text/text.h"

namespace ui {

namespace {
char32_t upper(char32_t c) {
    return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
}
} // namespace

bool Shortcut::operator==(const Shortcut& o) const {
    return ctrl == o.ctrl && upper(key) == upper(o.key);
}

std::string ShortcutText(Shortcut s) {
    if (s.empty()) return {};
    return (s.ctrl ? "Ctrl+" : "") + text::encode(upper(s.key));
}

} // namespace ui
