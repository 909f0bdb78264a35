/*
 * Keeps track of the forms, the stack of modal ones and the main window, and runs their loops and
 * boxes through a Backend. The user methods ask refusal whether the target takes input, then act
 * on it, running the program's handlers inside deliver, which turns exceptions other than
 * PassThrough into an error box. showModal and formClose work as a pair: one loops until the other
 * sets closePending_. Boxes and modal forms raise interruptions_, which lets a gesture of several
 * steps notice that something came up between them.
 */
#include "ui/application.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <typeinfo>

#include "text/text.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace ui {

namespace {

// The demangled name is allocated with malloc, so it is released with free. If demangling fails,
// the raw name is used.
std::string typeName(const std::type_info& t) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status),
                                             std::free);
    return status == 0 && d ? std::string(d.get()) : std::string(t.name());
}

const char* kindName(ControlKind k) {
    switch (k) {
    case ControlKind::Label:
        return "label";
    case ControlKind::Button:
        return "button";
    case ControlKind::BitBtn:
        return "button";
    case ControlKind::Edit:
        return "edit";
    case ControlKind::MaskEdit:
        return "mask edit";
    case ControlKind::ListBox:
        return "list box";
    case ControlKind::ComboBox:
        return "combo box";
    case ControlKind::CheckBox:
        return "check box";
    case ControlKind::RadioGroup:
        return "radio group";
    case ControlKind::GroupBox:
        return "group box";
    case ControlKind::ScrollBox:
        return "scroll box";
    }
    // Reached only for a value that none of the cases names.
    return "control";
}

// Gives an empty string for kinds without a caption here, such as edits and lists; describe then
// leaves the quotes out.
std::string captionOf(const Control& c) {
    if (auto* l = dynamic_cast<const Label*>(&c)) return l->Caption();
    if (auto* b = dynamic_cast<const Button*>(&c)) return b->Caption();
    if (auto* x = dynamic_cast<const CheckBox*>(&c)) return x->Caption();
    if (auto* r = dynamic_cast<const RadioGroup*>(&c)) return r->Caption();
    if (auto* g = dynamic_cast<const GroupBox*>(&c)) return g->Caption();
    return {};
}

} // namespace

Application::Application() : printer_(*this) {}

Application::~Application() = default;

void Application::registerForm(Form* f) {
    forms_.push_back(f);
}

// Removes the pointer from every place that holds it, so no later loop or input check touches a
// form that is gone. A form that was never registered does no harm.
void Application::unregisterForm(Form* f) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
    modal_.erase(std::remove(modal_.begin(), modal_.end(), f), modal_.end());
    if (main_ == f) main_ = nullptr;
}

// The argument starts the error message, as in "Run needs a front end".
Backend& Application::need(const char* what) const {
    if (backend_ == nullptr) throw std::logic_error(std::string(what) + " needs a front end");
    return *backend_;
}

// Every box passes through here. The count rises before the box is shown, so a caller that saved
// the old value sees the difference even after the box has closed. Without a front end need throws
// first and nothing is counted.
Backend& Application::box(const char* what) {
    Backend& b = need(what);
    ++interruptions_;
    return b;
}

// --- Descriptions ---

std::string Application::describe(const Form& f) {
    return typeName(typeid(f)) + " \"" + f.Caption() + "\"";
}

// A control's text goes on to its form, giving for example: button Ok "Save" of MainForm "Orders".
// Name and caption are left out when empty.
std::string Application::describe(const Component& c) {
    if (auto* f = dynamic_cast<const Form*>(&c)) return describe(*f);
    if (auto* ctl = dynamic_cast<const Control*>(&c)) {
        std::string s = kindName(ctl->kind());
        if (!c.Name().empty()) s += " " + c.Name();
        std::string cap = captionOf(*ctl);
        if (!cap.empty()) s += " \"" + cap + "\"";
        return s + " of " + describe(ctl->form());
    }
    if (auto* m = dynamic_cast<const MenuItem*>(&c)) return "menu item \"" + m->Caption() + "\"";
    return c.Name().empty() ? typeName(typeid(c)) : c.Name();
}

// Lists the main window first, then the modal forms from the bottom of the stack to the top, then
// the other visible forms, joined by " > ".
std::string Application::describeOpenForms() const {
    std::vector<std::string> parts;
    auto state = [](const Form& f) {
        std::string s = f.Visible() ? "visible" : "hidden";
        if (f.Modal()) s += f.closePending() ? ", modal, closing" : ", modal";
        return describe(f) + " (" + s + ")";
    };
    // A main window that is itself modal is already in the modal stack and would otherwise appear
    // twice.
    if (main_ != nullptr && !terminated_ && !main_->Modal())
        parts.push_back(state(*main_) + " [main window]");
    for (const Form* f : modal_) parts.push_back(state(*f));
    for (const Form* f : forms_)
        if (f->Visible() && f != main_ && !f->Modal()) parts.push_back(state(*f) + " [modeless]");
    if (parts.empty()) return "none";
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? " > " : "") + parts[i];
    return out;
}

// --- Input rules ---

bool Application::takesInput(const Form& f) const {
    if (!f.Visible()) return false;
    return modal_.empty() || modal_.back() == &f;
}

// An empty result means that the form takes input; otherwise it is the reason it does not. It must
// agree with takesInput. The modal check comes first, so a hidden form beneath a modal one is
// reported as blocked by it.
std::string Application::refusal(const Form& f) const {
    if (!modal_.empty() && modal_.back() != &f)
        return describe(f) + " does not take input: " + describe(*modal_.back()) +
               " is the topmost modal form";
    if (!f.Visible()) return describe(f) + " is hidden";
    return {};
}

std::string Application::refusal(const Control& c) const {
    std::string r = refusal(c.form());
    if (!r.empty()) return r;
    // If the control's own flag is still set, the cause lies in something around it, and the
    // message says so. The enabled check below works the same way.
    if (!c.effectiveVisible())
        return describe(c) + (c.Visible() ? " is inside a hidden group" : " is hidden");
    if (!c.effectiveEnabled())
        return describe(c) + (c.Enabled() ? " is inside a disabled group" : " is disabled");
    return {};
}

// --- Dispatch ---

void Application::deliver(const std::function<void()>& f) {
    try {
        f();
    } catch (const PassThrough&) {
        // Must stay ahead of the other handlers, or catch (...) would turn it into an error box
        // and stop it from unwinding the loops.
        throw;
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so it has to be caught before it to get its own
        // text.
        ShowError("Out of memory");
    } catch (const std::exception& e) {
        ShowError(e.what());
    } catch (...) {
        ShowError("Unknown exception");
    }
}

// --- Loops ---

void Application::showModal(Form& f) {
    // Both this check and need come before any change of state, so a refused call leaves the modal
    // stack alone.
    if (f.visible_ || f.modal_)
        throw std::logic_error("ShowModal on a form that is already shown: " + describe(f));
    Backend& b = need("ShowModal");
    ++interruptions_;
    modal_.push_back(&f);
    f.modal_ = true;
    f.closePending_ = false;

    // Leaves the stack as it was however ShowModal ends (a script failure unwinds through here).
    struct Unwind {
        // Holds references to the application and the form, both of which must outlive the call.
        // Declared before the form becomes visible, so a failure in any later step is undone.
        Application& app;
        Form& f;
        ~Unwind() {
            app.modal_.erase(std::remove(app.modal_.begin(), app.modal_.end(), &f), app.modal_.end());
            f.modal_ = false;
            f.closePending_ = false;
            f.loopRunning_ = false;
            // A destructor must not let an exception out, least of all during unwinding, where it
            // would end the program. On the normal way out the form is already hidden and this
            // repeats the call.
            try {
                f.setVisibleFlag(false);
            } catch (...) {
            }
        }
    } unwind{*this, f};

    f.setVisibleFlag(true);
    ++f.activations_;
    // If this handler asks to close, closePending_ is set while loopRunning_ is still false: the
    // loop below is skipped and the front end gets no endModalLoop.
    if (f.OnActivate) deliver([&] { f.OnActivate(&f); });
    f.focusFirstIfNone();
    // The front end's loop may return without a close request; it is then entered again.
    while (!f.closePending_) {
        f.loopRunning_ = true;
        b.runModalLoop(f);
    }
    f.loopRunning_ = false;
    // A modal form gets OnClose here rather than in formClose. It is still on top of the stack, so
    // other forms take no input meanwhile, and closePending_ is still set, so another close
    // request has no effect.
    if (f.OnClose) deliver([&] { f.OnClose(&f); });
    f.setVisibleFlag(false);
    b.formClosed(f);
}

// For a modal form this only records the request and wakes the loop; showModal does the rest once
// its loop returns. A modeless form is closed on the spot.
void Application::formClose(Form& f) {
    if (f.modal_) {
        // Keeps a second request from ending the loop twice.
        if (f.closePending_) return;
        f.closePending_ = true;
        if (f.loopRunning_ && backend_ != nullptr) backend_->endModalLoop(f);
        return;
    }
    if (!f.visible_) return;
    // Not wrapped in deliver: an exception goes to the caller before anything changes, and the
    // form stays open.
    if (f.OnClose) f.OnClose(&f);
    // Ended before the window goes, so that the front end can tell the program's end.
    if (&f == main_) terminated_ = true;
    f.setVisibleFlag(false);
    if (backend_ != nullptr) {
        backend_->formClosed(f);
        if (&f == main_) backend_->endMainLoop();
    }
}

void Application::Run(Form& mainWindow) {
    if (mainWindow.visible_ || mainWindow.modal_)
        throw std::logic_error("Run on a form that is already shown: " + describe(mainWindow));
    Backend& b = need("Run");
    main_ = &mainWindow;
    // Cleared so that Run can be called again after an earlier main window has closed.
    terminated_ = false;
    mainWindow.setVisibleFlag(true);
    // A form that was activated before, for instance by showModal, does not get OnActivate a
    // second time.
    if (mainWindow.activations_ == 0) {
        ++mainWindow.activations_;
        if (mainWindow.OnActivate) deliver([&] { mainWindow.OnActivate(&mainWindow); });
    }
    // If OnActivate has already closed the window, terminated_ is set and the loop below is never
    // entered.
    mainWindow.focusFirstIfNone();
    while (!terminated_) b.runMainLoop(mainWindow);
}

// --- Boxes ---

void Application::ShowMessage(const std::string& text) {
    box("A message box").messageBox(exeName_, text);
}

bool Application::Confirm(const std::string& text) {
    return box("A confirmation box").confirmBox("Confirm", text);
}

bool Application::InputQuery(const std::string& caption, const std::string& prompt, std::string& text) {
    // The front end works on a copy, so a cancelled query leaves the caller's text as it was.
    std::string t = text;
    bool ok = box("An input query").inputQuery(caption, prompt, t);
    // The answer obeys the rule of typing, whatever the front end let through.
    if (ok) text = text::keepTypable(t);
    return ok;
}

FileDialogResult Application::ExecuteFileDialog(FileDialogKind kind, const FileDialogOptions& options) {
    return box("A file dialog").fileDialog(kind, options);
}

bool Application::ExecutePrintDialog() {
    return box("The print dialog").printDialog();
}

void Application::ShowError(const std::string& text) {
    box("The error box").errorBox(title_, text);
}

// --- User input ---

bool Application::userClick(Button& b) {
    // As in the other user methods, false means the input was refused. True means it was taken,
    // even if the handler failed and an error box was shown.
    if (!refusal(b).empty()) return false;
    b.SetFocus();
    deliver([&] { b.Click(); });
    return true;
}

bool Application::userToggle(CheckBox& c) {
    if (!refusal(c).empty()) return false;
    c.SetFocus();
    deliver([&] { c.setChecked(!c.Checked()); });
    return true;
}

bool Application::userSelect(ListBox& l, int i) {
    // With an empty list every index fails the range check.
    if (!refusal(l).empty() || i < 0 || i >= l.Items().Count()) return false;
    l.SetFocus();
    // OnClick runs even when row i was already selected, unlike OnChange of a combo box.
    deliver([&] {
        l.setItemIndex(i);
        if (l.OnClick) l.OnClick(&l);
    });
    return true;
}

bool Application::userDoubleClick(ListBox& l, int i) {
    // Saved before the first click: a box that OnClick opened and that has closed again leaves no
    // trace in refusal, only in this counter.
    const unsigned long long before = interruptions_;
    if (!userSelect(l, i)) return false;
    // The second click of the pair reaches the list only if it still takes input and nothing
    // came up over it in between.
    if (interruptions_ != before || !refusal(l).empty()) return true;
    deliver([&] {
        if (l.OnDblClick) l.OnDblClick(&l);
    });
    return true;
}

bool Application::userDoubleClick(Label& l) {
    if (!refusal(l).empty()) return false;
    deliver([&] {
        if (l.OnDblClick) l.OnDblClick(&l);
    });
    return true;
}

bool Application::userSelect(ComboBox& c, int i) {
    if (!refusal(c).empty() || i < 0 || i >= c.Items().Count()) return false;
    c.SetFocus();
    // Choosing the current item again moves the focus but is no change, so OnChange does not run.
    if (c.ItemIndex() == i) return true;
    deliver([&] {
        c.setItemIndex(i);
        if (c.OnChange) c.OnChange(&c);
    });
    return true;
}

bool Application::userSelect(RadioGroup& r, int i) {
    if (!refusal(r).empty() || i < 0 || i >= r.Items().Count()) return false;
    r.SetFocus();
    if (r.ItemIndex() == i) return true;
    deliver([&] { r.setItemIndex(i); });
    return true;
}

bool Application::userKeyPress(ListBox& l, char32_t key) {
    if (!refusal(l).empty()) return false;
    l.SetFocus();
    // The handler works on this copy and may replace it. A value below 0x20 ends the keystroke;
    // any other printable one is what type-ahead looks for.
    char32_t k = key;
    bool handled = false;
    deliver([&] {
        if (l.OnKeyPress) l.OnKeyPress(&l, k);
        // Skipped when OnKeyPress throws: deliver absorbs the exception, and the flag still being
        // false is how the code below learns of it.
        handled = true;
    });
    // A key the handler left unconsumed moves the selection by type-ahead, as a keyboard move
    // would, when the list still takes input; a handler that failed ends the keystroke.
    if (!handled || k < 0x20 || k == 0x7F || !refusal(l).empty()) return true;
    const int i = l.typeAheadIndex(k, l.ItemIndex());
    if (i >= 0)
        deliver([&] {
            l.setItemIndex(i);
            if (l.OnClick) l.OnClick(&l);
        });
    return true;
}

// The common frame of the edit actions: check, focus, body. The body runs outside deliver, so
// cursor moves are not guarded; steps that change the text go through changeStep.
bool Application::editAction(Edit& e, const std::function<void()>& body) {
    if (!refusal(e).empty()) return false;
    e.SetFocus();
    body();
    return true;
}

namespace {
// One keystroke-like step: runs OnChange when it changed the text.
void changeStep(Application& app, Edit& e, const std::function<bool()>& step) {
    // Each step is delivered on its own, so a failing OnChange shows its box at that keystroke.
    // The box raises interruptions_, which then stops the typing loops.
    app.deliver([&] {
        if (step() && e.OnChange) e.OnChange(&e);
    });
}
} // namespace

bool Application::userType(Edit& e, std::string_view keys) {
    const unsigned long long before = interruptions_;
    return editAction(e, [&] {
        // Selects the whole old text before the first key. With no keys to type, the text stays
        // and is merely selected.
        e.moveCursor(0, e.length());
        for (char32_t c : text::decode(keys)) {
            // If OnChange opens a box at the '2' of "123", the '3' is never typed, even when the
            // box has closed by then.
            if (interruptions_ != before || !refusal(e).empty()) break; // the input went elsewhere
            changeStep(*this, e, [&] { return e.typeKey(c); });
        }
    });
}

bool Application::userTypePattern(MaskEdit& e, std::string_view pattern) {
    const unsigned long long before = interruptions_;
    return editAction(e, [&] {
        e.moveCursor(0, e.length());
        // The old text is deleted as a step of its own, so OnChange can run for it. If that raises
        // a box, nothing of the pattern is typed.
        changeStep(*this, e, [&] { return e.deleteKey(); });
        std::u32string p = text::decode(pattern);
        for (std::size_t i = 0; i < p.size(); ++i) {
            // The index in the pattern is also the cursor position, and '_' leaves its position
            // alone: "12_4" types at 0, 1 and 3. Decoding first makes a non-ASCII character count
            // as one position.
            if (p[i] == U'_') continue;
            if (interruptions_ != before || !refusal(e).empty()) break;
            e.moveCursor(static_cast<int>(i));
            changeStep(*this, e, [&] { return e.typeKey(p[i]); });
        }
    });
}

bool Application::userClear(Edit& e) {
    return editAction(e, [&] {
        e.moveCursor(0, e.length());
        changeStep(*this, e, [&] { return e.deleteKey(); });
    });
}

bool Application::userKeystroke(Edit& e, char32_t c) {
    return editAction(e, [&] { changeStep(*this, e, [&] { return e.typeKey(c); }); });
}

bool Application::userEditKey(Edit& e, EditKey k) {
    return editAction(e, [&] {
        switch (k) {
        case EditKey::Backspace:
            changeStep(*this, e, [&] { return e.backspaceKey(); });
            break;
        case EditKey::Delete:
            changeStep(*this, e, [&] { return e.deleteKey(); });
            break;
        case EditKey::Left:
            // With a selection, Left and Right go to its ends instead of moving by one: for start
            // 2 and length 3 they give 2 and 5. Without one, Left at 0 asks for -1; limits are
            // left to moveCursor.
            e.moveCursor(e.SelLength() > 0 ? e.SelStart() : e.SelStart() - 1);
            break;
        case EditKey::Right:
            e.moveCursor(e.SelLength() > 0 ? e.SelStart() + e.SelLength() : e.SelStart() + 1);
            break;
        case EditKey::Home:
            e.moveCursor(0);
            break;
        case EditKey::End:
            e.moveCursor(e.length());
            break;
        case EditKey::SelectAll:
            e.moveCursor(0, e.length());
            break;
        }
    });
}

bool Application::userSetSelection(Edit& e, int start, int length) {
    return editAction(e, [&] { e.moveCursor(start, length); });
}

bool Application::userDrag(Control& source, Control& target) {
    auto* label = dynamic_cast<Label*>(&source);
    // Only a label marked as a drag source can start a drag; for anything else the gesture is
    // refused.
    if (label == nullptr || !label->DragSource() || !refusal(source).empty()) return false;
    // Only a control that takes input can take the drop.
    auto* to = dynamic_cast<Label*>(&target);
    // The drag itself has begun, so a target that cannot take the drop still counts as input
    // taken, just without effect.
    if (to == nullptr || !refusal(target).empty() || &target.form() != &source.form()) return true;
    // Starts as false, so a label without OnDragOver never gets the drop.
    bool accept = false;
    deliver([&] {
        if (to->OnDragOver) to->OnDragOver(to, label, accept);
    });
    if (accept)
        deliver([&] {
            if (to->OnDragDrop) to->OnDragDrop(to, label);
        });
    return true;
}

namespace {
// Accepts null because callers pass the result of a dynamic_cast. It looks only at the control;
// the form must have been checked with refusal before.
bool clickable(const Control* c) {
    return c != nullptr && c->effectiveVisible() && c->effectiveEnabled();
}
} // namespace

bool Application::userKey(Form& f, Key k) {
    if (!refusal(f).empty()) return false;
    Button* target = nullptr;
    if (k == Key::Enter) {
        // For Enter, a focused button wins over the default one.
        auto* focused = dynamic_cast<Button*>(f.ActiveControl());
        if (clickable(focused)) target = focused;
    }
    // Otherwise the first usable button in the order of controls() is taken: the default one for
    // Enter, the cancel one for the other key. Without a match the key is taken and does nothing.
    for (std::size_t i = 0; target == nullptr && i < f.controls().size(); ++i) {
        auto* b = dynamic_cast<Button*>(f.controls()[i]);
        if (b != nullptr && clickable(b) && (k == Key::Enter ? b->Default() : b->Cancel())) target = b;
    }
    if (target != nullptr) deliver([&] { target->Click(); });
    return true;
}

bool Application::userMenu(MenuItem& item) {
    Form& f = item.menu().form();
    // Covers both the form, which may lie beneath a modal one, and the item itself.
    if (!refusal(f).empty() || !item.reachable()) return false;
    if (!item.items().empty()) return true; // a submenu only opens
    deliver([&] { item.Click(); });
    return true;
}

bool Application::userShortcut(Form& f, Shortcut s) {
    if (!refusal(f).empty()) return false;
    // A form without a menu, or a shortcut that no item has, takes the key without effect.
    if (f.Menu() == nullptr) return true;
    if (MenuItem* item = f.Menu()->findShortcut(s)) deliver([&] { item->Click(); });
    return true;
}

bool Application::userCloseRequest(Form& f) {
    // While a modal form is on top, the main window is refused here and so cannot be closed under
    // it.
    if (!refusal(f).empty()) return false;
    // Dialogs have no close box: only the main window closes this way.
    if (&f == main_) deliver([&] { f.Close(); });
    return true;
}

bool Application::userFocus(Control& c) {
    // A control that takes input may still be unable to hold the focus, so both are asked.
    if (!refusal(c).empty() || !c.canFocus()) return false;
    c.SetFocus();
    return true;
}

bool Application::userResize(Form& f, int clientWidth, int clientHeight) {
    if (!refusal(f).empty()) return false;
    // The new size is set first, so that OnResize already finds it. The handler runs even when the
    // size is the same as before.
    f.setClientSize(clientWidth, clientHeight);
    deliver([&] {
        if (f.OnResize) f.OnResize(&f);
    });
    return true;
}

} // namespace ui
