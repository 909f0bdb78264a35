#pragma once
// Base types shared by every part of the form library: the Sender base class, the event types,
// fonts, colours, grid cells, shortcuts and the property tags of change notifications.
#include <functional>
#include <string>
#include <utility>

namespace ui {

class Application;
class Form;

// Everything that can be the Sender (or Source) of an event: forms, controls, menu items and the
// non-visual dialog components. Shared handlers tell their senders apart by comparing pointers or
// with dynamic_cast (`dynamic_cast<ui::Label*>(source)`). Components are neither copied nor moved:
// their owners keep pointers to them.
class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // An optional name for messages (the scripted user's failures, debugging). Empty by default.
    const std::string& Name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

protected:
    Component() = default;

private:
    std::string name_;
};

// Event types. A handler gets the component the event happened on as `sender`; code that calls a
// handler directly may pass any component, or nullptr as the old library's nil.
using NotifyEvent = std::function<void(Component* sender)>;
// `key` may be changed by the handler; the list box does nothing further with it either way.
using KeyPressEvent = std::function<void(Component* sender, char32_t& key)>;
// Sender is the drop target, Source the dragged control. `accept` starts false: a handler that
// leaves it alone refuses the drop.
using DragOverEvent = std::function<void(Component* sender, Component* source, bool& accept)>;
using DragDropEvent = std::function<void(Component* sender, Component* source)>;

// Binds a handler method of a form to an event:
//     BitBtn3.OnClick = ui::handler(this, &TOpciones::BitBtn3Click);
// The method keeps its ordinary signature (e.g. `void BitBtn3Click(ui::Component* Sender)`), so
// code can also call it directly.
template <class Obj, class Base, class Ret, class... Args>
auto handler(Obj* obj, Ret (Base::*method)(Args...)) {
    return [obj, method](Args... args) { (obj->*method)(std::forward<Args>(args)...); };
}

enum class Color { Default, Black, Red, White };

// Font of a control. Empty name and size 0 leave the choice to the front end (its dialog font);
// fixedPitch asks for a truly fixed-pitch font ("Courier New" or a metric-compatible one).
struct FontSpec {
    std::string name;
    int sizePx = 0;
    bool bold = false;
    Color color = Color::Default;
    bool fixedPitch = false;
    bool operator==(const FontSpec&) const = default;
};

enum class Align { Left, Center, Right };

// Where a control sits in its parent's grid. A front end lays the grid out; a control that was
// never placed sits at row 0, column 0.
struct GridCell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    bool operator==(const GridCell&) const = default;
};

// A menu shortcut such as Ctrl+P. Letters compare without regard to case.
struct Shortcut {
    char32_t key = 0;
    bool ctrl = false;
    bool empty() const { return key == 0; }
    bool operator==(const Shortcut& o) const;
};
constexpr Shortcut Ctrl(char32_t key) {
    return Shortcut{key, true};
}
// "Ctrl+P"; empty for no shortcut.
std::string ShortcutText(Shortcut s);

// What changed, in the notifications a live view receives (Backend::changed). A view may simply
// re-read the whole component on any of them.
enum class Property {
    Caption,    // Caption of a form, label, button, check box, group, menu item
    Text,       // Text of an edit or mask edit (and its selection)
    Visible,    // own Visible flag
    Enabled,    // own Enabled flag
    Checked,    // check box state
    ItemIndex,  // selection of a list box, combo box or radio group
    Items,      // item texts or data of a list box, combo box or radio group; Sorted
    Appearance, // font, colour, alignment, word wrap, glyph, default/cancel marks, drag mode
    Layout,     // grid cell, sizes, width in characters, columns, client size
    Focus,      // the form's focused control
    Shortcut,   // a menu item's shortcut
    Mask,       // a mask edit's EditMask or MaxLength
};

} // namespace ui
