#pragma once
// The application object: the front end, the modal stack, the main loop, the error box, the
// standard boxes, the printer, and the user-input entry points that every front end calls.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/backend.h"
#include "ui/component.h"
#include "ui/dialogs.h"

namespace ui {

class Button;
class CheckBox;
class ComboBox;
class Control;
class Edit;
class Label;
class ListBox;
class MaskEdit;
class MenuItem;
class RadioGroup;

// An exception the loops never show in the error box: it unwinds every open loop up to the code
// that started the outermost one (the scripted user fails a test with it).
class PassThrough : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keys a form handles itself.
enum class Key { Enter, Escape };
// Editing keys of an edit or mask edit.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, SelectAll };

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // --- Front end ---
    // The backend is not owned. Without one, forms work in full except what needs a person:
    // ShowModal, Run and the boxes throw std::logic_error.
    void setBackend(Backend* backend) { backend_ = backend; }
    Backend* backend() const { return backend_; }

    // --- Names ---
    // Title: the error box caption ("Talix"). ExeName: the executable's file name, the message box
    // caption ("talix").
    const std::string& Title() const { return title_; }
    void setTitle(std::string t) { title_ = std::move(t); }
    const std::string& ExeName() const { return exeName_; }
    void setExeName(std::string n) { exeName_ = std::move(n); }

    // --- Application loop ---
    // Shows the main window, runs its OnActivate (only the first time a form is run), then runs the
    // application loop until the main window closes (its Close, or a close request from the window
    // manager, which also runs OnClose). The main window is never activated again.
    void Run(Form& mainWindow);
    Form* MainForm() const { return main_; }
    bool Terminated() const { return terminated_; }

    // --- State ---
    // Every form, in creation order.
    const std::vector<Form*>& forms() const { return forms_; }
    // The forms inside their ShowModal, outermost first.
    const std::vector<Form*>& modalStack() const { return modal_; }
    Form* topModal() const { return modal_.empty() ? nullptr : modal_.back(); }
    // Whether the form takes user input now: when a modal form is up only the topmost one does,
    // otherwise any visible form; a hidden form never does.
    bool takesInput(const Form& f) const;
    // Why a user action on this form / control would be refused now, or "" if it would be taken:
    // another form is modal above it, it is hidden, or (controls) it is not effectively visible
    // and enabled.
    std::string refusal(const Form& f) const;
    std::string refusal(const Control& c) const;
    // "TForm37 'CREADOR...' (visible) > TIntroduce_crc '...' (hidden, modal) > ...", outermost
    // first: the main window when running, then the modal stack.
    std::string describeOpenForms() const;
    static std::string describe(const Form& f);
    static std::string describe(const Component& c);
    // How many modal forms and standard boxes have come up so far. An action that reaches a
    // control in several events (the two clicks of a double click, the keys of typed text) stops
    // when one came up in between: the rest of the input went to it.
    unsigned long long interruptions() const { return interruptions_; }

    // --- Standard boxes (through the backend; each runs while the current handler waits) ---
    // Message box, one OK button, captioned with ExeName.
    void ShowMessage(const std::string& text);
    // Yes/No box ("Confirm"); true only for Yes.
    bool Confirm(const std::string& text);
    // One-line query; on OK `text` becomes the entered text, without the characters that cannot
    // be typed (control characters and those Windows-1252 cannot hold), and the result is true; on
    // cancel `text` is left as it came in.
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& text);
    FileDialogResult ExecuteFileDialog(FileDialogKind kind, const FileDialogOptions& options);
    bool ExecutePrintDialog();
    // The error box: caption Title, the given text, one OK button.
    void ShowError(const std::string& text);
    Printer& printer() { return printer_; }

    // Runs f as the loops run a handler: an exception escaping it (other than PassThrough) is
    // shown in the error box and f is abandoned; the program goes on. The user... methods use it.
    void deliver(const std::function<void()>& f);

    // --- User input ---
    // Each applies the rules a person meets: the target's form must take input (it is the topmost
    // modal form, or no modal form is up and it is visible), and a control must be effectively
    // visible and enabled. A refused action changes nothing and returns false; an accepted one
    // returns true (even when it has no effect, such as Esc on a form with no Cancel button).
    // Handlers run under the error box (deliver). Targets of user actions get the focus as they
    // would on a screen (buttons, edits, lists, combo boxes, check boxes, radio groups).

    // Click a button: OnClick.
    bool userClick(Button& b);
    // Click a check box: toggles it; the write runs OnClick.
    bool userToggle(CheckBox& c);
    // Click item i of a list box (also a keyboard move onto it): selects it and runs OnClick, also
    // when it was already selected.
    bool userSelect(ListBox& l, int i);
    // Double-click item i: selects it, runs OnClick, then OnDblClick, unless OnClick took the
    // input away (the list no longer takes input, or a box or modal form came up meanwhile).
    bool userDoubleClick(ListBox& l, int i);
    // Double-click a label: OnDblClick.
    bool userDoubleClick(Label& l);
    // Choose item i of a combo box: OnChange, unless i was already selected.
    bool userSelect(ComboBox& c, int i);
    // Click radio item i: selects it and runs OnClick, only when the selection changes.
    bool userSelect(RadioGroup& r, int i);
    // A character typed while the list box has the focus: OnKeyPress, then, for a key the handler
    // did not consume (set to 0), type-ahead (ListBox::OnKeyPress).
    bool userKeyPress(ListBox& l, char32_t key);
    // Select all, then type the characters one by one (the first accepted one replaces the
    // selection). Each keystroke that changes Text runs OnChange; refused keystrokes (class of
    // the mask position, MaxLength, characters Windows-1252 cannot hold) do nothing. The keys
    // left when an OnChange took the input away (as for a double click) are not typed.
    bool userType(Edit& e, std::string_view keys);
    // Mask edits: select all and delete (OnChange if Text changed), then for each character of the
    // pattern from the first position: '_' leaves the position unfilled (cursor right), any other
    // character is a keystroke into it. "7_", "_7", "07", "-5_".
    bool userTypePattern(MaskEdit& e, std::string_view pattern);
    // Select all and delete.
    bool userClear(Edit& e);
    // Front-end level editing: one keystroke at the cursor, one editing key, or a new selection.
    bool userKeystroke(Edit& e, char32_t c);
    bool userEditKey(Edit& e, EditKey k);
    bool userSetSelection(Edit& e, int start, int length);
    // Drag a label onto a control of the same form: only a visible, enabled drag source starts a
    // drag (a hidden or non-source label is refused: false). The target's OnDragOver decides
    // (a target without one refuses); OnDragDrop runs only after an accept. Returns true when the
    // drag started, whether or not the target took it.
    bool userDrag(Control& source, Control& target);
    // Enter: clicks the focused button, else the first enabled, visible Default button in control
    // order; with none, nothing. Escape: clicks the first enabled, visible Cancel button; else
    // nothing.
    bool userKey(Form& f, Key k);
    // Choose a menu item: refused unless it is reachable (it and each submenu above enabled and
    // visible) and its form takes input (never while a modal form is up). A submenu does nothing.
    bool userMenu(MenuItem& item);
    // A shortcut pressed on a form: runs the first reachable item of its menu with that shortcut;
    // nothing when none (or when the form does not take input: false).
    bool userShortcut(Form& f, Shortcut s);
    // The window manager asks to close a form: the main window closes (OnClose, end of the
    // application); a dialog ignores it.
    bool userCloseRequest(Form& f);
    // The user moves the focus (Tab, a click on a control that is not otherwise acted on).
    bool userFocus(Control& c);
    // The user resized the form: the client size changes, then OnResize runs.
    bool userResize(Form& f, int clientWidth, int clientHeight);

private:
    friend class Form;
    void showModal(Form& f);
    void formClose(Form& f);
    void registerForm(Form* f);
    void unregisterForm(Form* f);
    Backend& need(const char* what) const;
    Backend& box(const char* what);
    bool editAction(Edit& e, const std::function<void()>& body);

    Backend* backend_ = nullptr;
    std::string title_ = "Talix";
    std::string exeName_ = "talix";
    Form* main_ = nullptr;
    bool terminated_ = false;
    unsigned long long interruptions_ = 0;
    std::vector<Form*> forms_;
    std::vector<Form*> modal_;
    Printer printer_;
};

} // namespace ui
