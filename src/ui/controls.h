#pragma once
// Every control the forms use. Event-firing rules (the forms depend on each of them):
//   CheckBox::setChecked with a new state runs OnClick, also on a disabled box; the same state
//       runs nothing.
//   RadioGroup::setItemIndex with a new index >= 0 runs OnClick; -1 (or an index out of range,
//       which clears) and the current index run nothing.
//   ListBox::setItemIndex and ComboBox::setItemIndex run nothing.
//   Edit::setText / MaskEdit::setText run OnChange when Text changes, nothing when it stays the
//       same. OnChange may write its own edit again (re-entrant, synchronous).
// Handlers run synchronously inside the write; an exception from a handler leaves the write
// (which already took effect) and propagates to the caller.
// User actions (Application::user...) run what a person's action would; see application.h.
#include <string>
#include <string_view>
#include <utility>

#include "ui/control.h"
#include "ui/items.h"
#include "ui/mask.h"

namespace ui {

// A static text. Captions are kept byte-exact ("&" is not an access key on labels).
class Label : public Control {
public:
    explicit Label(Container& parent, std::string name = {}) : Control(parent, std::move(name)) {}
    ControlKind kind() const override { return ControlKind::Label; }
    void design(const Design& d) override;
    bool canFocus() const override { return false; }

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string c);
    // Multi-line caption: wrap at the control's width, and break at "\n".
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);
    // An automatic drag source: the user may drag it while it is visible and enabled.
    bool DragSource() const { return dragSource_; }
    void setDragSource(bool d);
    // A heading over a fixed-pitch list (or a fixed-pitch cell): its text starts over character
    // column `column` (0 = the first) of that control's text, wherever the front end lays the
    // control out. The label still needs a grid cell above the control (the headings of one list
    // usually share one cell spanning the list's columns); a front end sizes it to its text there.
    void placeOver(const Control& fixedPitch, int column);
    const Control* over() const { return over_; }
    int overColumn() const { return overColumn_; }

    NotifyEvent OnDblClick;
    DragOverEvent OnDragOver;
    DragDropEvent OnDragDrop;

private:
    std::string caption_;
    bool wordWrap_ = false;
    bool dragSource_ = false;
    const Control* over_ = nullptr;
    int overColumn_ = 0;
};

// A push button. A button carries no modal result: clicking never closes its form by itself.
class Button : public Control {
public:
    explicit Button(Container& parent, std::string name = {}) : Control(parent, std::move(name)) {}
    ControlKind kind() const override { return ControlKind::Button; }
    void design(const Design& d) override;

    // "&" marks the access key (kept in the text).
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string c);
    // Enter clicks the focused button, else the first enabled, visible Default button of the form.
    bool Default() const { return default_; }
    void setDefault(bool d);
    // Esc clicks the first enabled, visible Cancel button of the form; with none it does nothing.
    bool Cancel() const { return cancel_; }
    void setCancel(bool c);

    NotifyEvent OnClick;
    // Runs OnClick (if bound) with this button as sender, like code calling the handler; no checks.
    void Click();

private:
    std::string caption_;
    bool default_ = false;
    bool cancel_ = false;
};

// A button with a picture. The picture is a front-end choice named by Glyph ("ok", "cancel",
// "next", "back", ...; empty: none).
class BitBtn : public Button {
public:
    explicit BitBtn(Container& parent, std::string name = {}) : Button(parent, std::move(name)) {}
    ControlKind kind() const override { return ControlKind::BitBtn; }
    void design(const Design& d) override;
    const std::string& Glyph() const { return glyph_; }
    void setGlyph(std::string g);

private:
    std::string glyph_;
};

// A one-line edit. Text is UTF-8, kept byte-exact. MaxLength (characters, 0 = no limit) cuts
// both typing and text written by code.
// Editing state for front ends: SelStart/SelLength, in characters (positions for a mask edit).
class Edit : public Control {
public:
    explicit Edit(Container& parent, std::string name = {}) : Control(parent, std::move(name)) {}
    ControlKind kind() const override { return ControlKind::Edit; }
    void design(const Design& d) override;

    const std::string& Text() const { return text_; }
    // Runs OnChange when Text changes.
    void setText(std::string_view t);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int n);
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }

    NotifyEvent OnChange;

    // Keyboard editing, used by Application's user methods; each returns whether Text changed and
    // fires nothing itself. A keystroke replaces the selection, then inserts at the cursor; it is
    // refused (nothing changes) past MaxLength, for a control character, or for a character
    // Windows-1252 cannot hold.
    bool typeKey(char32_t c);
    bool backspaceKey();
    bool deleteKey();
    void moveCursor(int pos, int selLength = 0);
    // Number of cursor positions (characters, or mask positions).
    virtual int length() const;

protected:
    // Stores a text written by code and returns the Text it now reads.
    virtual std::string store(std::string_view t);
    virtual bool keystroke(char32_t c);
    virtual bool eraseRange(int from, int to);
    // Sets Text after an edit, keeping the selection, without firing.
    void setTextSilently(std::string t);

    std::string text_;
    int maxLength_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
};

// An edit with a mask ("99;0;_", "#99;1;_", "c", ... see mask.h). The content is a row of
// positions, each unfilled or holding one character; Text follows the mask's save rule.
// Keystrokes overwrite one position each and are filtered by its class; a text written by code is
// stored as written (no class filtering, a blank stays a blank), cut to MaxLength and to the
// number of positions. Setting EditMask empties every position and fires nothing; MaxLength
// follows the number of positions unless set afterwards.
class MaskEdit : public Edit {
public:
    explicit MaskEdit(Container& parent, std::string name = {}) : Edit(parent, std::move(name)) {}
    ControlKind kind() const override { return ControlKind::MaskEdit; }
    void design(const Design& d) override;

    const std::string& EditMask() const { return maskText_; }
    void setEditMask(std::string_view mask);
    const Mask& mask() const { return mask_; }
    // What a front end shows: every position, an unfilled one as the mask's blank character.
    std::string EditText() const;
    // Whether position i is filled (by a keystroke or by a written text).
    bool filled(int i) const;

    int length() const override;

protected:
    std::string store(std::string_view t) override;
    bool keystroke(char32_t c) override;
    bool eraseRange(int from, int to) override;

private:
    std::string textOfPositions() const;

    std::string maskText_;
    Mask mask_;
    std::u32string cells_; // U'\0' = unfilled
};

// A single-selection list. ItemIndex is -1 for no selection; writing an index outside the list
// leaves no selection (never throws); clearing the list, or deleting the selected item, leaves
// none; inserting or deleting before the selected item keeps the same item selected.
// Sorted: Add inserts at the alphabetical place (alphabeticalLess); switching Sorted on sorts the
// items already there.
class ListBox : public Control, private ItemsOwner {
public:
    explicit ListBox(Container& parent, std::string name = {})
        : Control(parent, std::move(name)), items_(*this) {}
    ControlKind kind() const override { return ControlKind::ListBox; }
    void design(const Design& d) override;

    ui::Items& Items() { return items_; }
    const ui::Items& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // Runs nothing.
    void setItemIndex(int i);
    bool Sorted() const { return sorted_; }
    void setSorted(bool s);
    // Pixel height of one item (0: the font's).
    int ItemHeight() const { return itemHeight_; }
    void setItemHeight(int px);

    NotifyEvent OnClick;
    NotifyEvent OnDblClick;
    // A character typed while the list has the focus. A handler consumes the key by setting it to
    // 0; a key left as it was (or changed to another character) goes on to type-ahead: the next
    // item after the selected one whose text starts with that character (case and accents aside)
    // is selected as a keyboard move would select it (OnClick runs).
    KeyPressEvent OnKeyPress;
    // The item type-ahead would select for `key`: the first item after `from` (wrapping round)
    // whose first character is the same letter; -1 when none.
    int typeAheadIndex(char32_t key, int from) const;

private:
    void itemInserted(int index) override;
    void itemDeleted(int index) override;
    void itemsCleared() override;
    void itemsChanged() override;
    bool itemsSorted() const override { return sorted_; }

    ui::Items items_;
    int itemIndex_ = -1;
    bool sorted_ = false;
    int itemHeight_ = 0;
};

// A drop-down list (choose only, no typing). Writing ItemIndex runs nothing; a user's choice of
// another item runs OnChange.
class ComboBox : public Control, private ItemsOwner {
public:
    explicit ComboBox(Container& parent, std::string name = {})
        : Control(parent, std::move(name)), items_(*this) {}
    ControlKind kind() const override { return ControlKind::ComboBox; }
    void design(const Design& d) override;

    ui::Items& Items() { return items_; }
    const ui::Items& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    void setItemIndex(int i);
    // The selected item's text, or empty.
    std::string Text() const;

    NotifyEvent OnChange;

private:
    void itemInserted(int index) override;
    void itemDeleted(int index) override;
    void itemsCleared() override;
    void itemsChanged() override;
    bool itemsSorted() const override { return false; }

    ui::Items items_;
    int itemIndex_ = -1;
};

class CheckBox : public Control {
public:
    explicit CheckBox(Container& parent, std::string name = {}) : Control(parent, std::move(name)) {}
    ControlKind kind() const override { return ControlKind::CheckBox; }
    void design(const Design& d) override;

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string c);
    bool Checked() const { return checked_; }
    // A new state runs OnClick (also when the box is disabled); the same state runs nothing.
    void setChecked(bool c);

    NotifyEvent OnClick;

private:
    std::string caption_;
    bool checked_ = false;
};

// A captioned group of radio items. Items may be replaced at run time; clearing them clears the
// selection without running OnClick.
class RadioGroup : public Control, private ItemsOwner {
public:
    explicit RadioGroup(Container& parent, std::string name = {})
        : Control(parent, std::move(name)), items_(*this) {}
    ControlKind kind() const override { return ControlKind::RadioGroup; }
    void design(const Design& d) override;

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string c);
    ui::Items& Items() { return items_; }
    const ui::Items& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // A new index >= 0 runs OnClick; -1, an index out of range (which clears) or the current index
    // runs nothing.
    void setItemIndex(int i);
    // Columns of radio buttons (layout hint, default 1).
    int Columns() const { return columns_; }
    void setColumns(int n);

    NotifyEvent OnClick;

private:
    void itemInserted(int index) override;
    void itemDeleted(int index) override;
    void itemsCleared() override;
    void itemsChanged() override;
    bool itemsSorted() const override { return false; }

    std::string caption_;
    ui::Items items_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

// A captioned frame holding other controls in its own grid. Disabled, its children are inert but
// still shown; hidden, they are hidden. Their own flags are kept apart.
class GroupBox : public Control, public Container {
public:
    explicit GroupBox(Container& parent, std::string name = {}) : Control(parent, std::move(name)) {}
    // A group inside a group (without this, `GroupBox inner{outer}` would pick the deleted copy).
    explicit GroupBox(GroupBox& parent, std::string name = {})
        : GroupBox(static_cast<Container&>(parent), std::move(name)) {}
    ControlKind kind() const override { return ControlKind::GroupBox; }
    void design(const Design& d) override;
    bool canFocus() const override { return false; }
    Form& ownerForm() override { return form(); }
    Control* asControl() override { return this; }

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string c);

private:
    std::string caption_;
};

// A scrolling area holding a larger child; Width and Height (pixels) are its size.
class ScrollBox : public Control, public Container {
public:
    explicit ScrollBox(Container& parent, std::string name = {}) : Control(parent, std::move(name)) {}
    explicit ScrollBox(ScrollBox& parent, std::string name = {})
        : ScrollBox(static_cast<Container&>(parent), std::move(name)) {}
    ControlKind kind() const override { return ControlKind::ScrollBox; }
    bool canFocus() const override { return false; }
    Form& ownerForm() override { return form(); }
    Control* asControl() override { return this; }
};

} // namespace ui
