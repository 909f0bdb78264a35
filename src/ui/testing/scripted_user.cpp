/*
 * Plays a queue of user actions and box answers against an application by acting as its backend.
 * The queueing methods only append items; nothing happens until the application enters a loop or
 * shows a box. The loops take actions through step(), the box methods take answers through
 * takeAnswer(), and both consume the front of the same queue. An action may itself open a box or
 * another loop, so these calls nest. Boxes and print jobs are recorded along the way, and a
 * mismatch between script and application ends in fail().
 */
#include "ui/testing/scripted_user.h"

#include <stdexcept>

#include "text/text.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace ui::testing {

namespace {
std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}
std::string describe(const ui::Component& c) {
    return ui::Application::describe(c);
}
} // namespace

const char* boxKindName(BoxKind k) {
    switch (k) {
    case BoxKind::Message:
        return "message box";
    case BoxKind::Error:
        return "error box";
    case BoxKind::Confirm:
        return "Yes/No box";
    case BoxKind::InputQuery:
        return "input query";
    case BoxKind::Open:
        return "open dialog";
    case BoxKind::Save:
        return "save dialog";
    case BoxKind::Print:
        return "print dialog";
    }
    // Reached only for a value outside the enumerators; the switch covers all of them.
    return "box";
}

ScriptedUser::ScriptedUser(ui::Application& app) : app_(&app) {
    app.setBackend(this);
}

ScriptedUser::~ScriptedUser() {
    // Detaches only while still attached, so a backend installed later stays in place. The
    // application must outlive this object.
    if (app_->backend() == this) app_->setBackend(nullptr);
}

void ScriptedUser::fail(const std::string& message) const {
    throw ScriptFailure("scripted user: " + message + "\n  open forms: " + app_->describeOpenForms());
}

// --- Queueing ---

ScriptedUser& ScriptedUser::action(ui::Form& f, ui::Control* target, std::string what,
                                   std::function<bool()> perform) {
    // Only pointers to the form and target are kept, and the callbacks capture controls by
    // reference, so these objects must still exist when the item is played.
    Item it;
    it.what = std::move(what);
    it.form = &f;
    it.target = target;
    it.perform = std::move(perform);
    script_.push_back(std::move(it));
    return *this;
}

ScriptedUser& ScriptedUser::click(ui::Button& b) {
    // The description is built now, at queueing time, while the callback runs when step() reaches
    // the item.
    return action(b.form(), &b, "click " + describe(b), [this, &b] { return app_->userClick(b); });
}

ScriptedUser& ScriptedUser::toggle(ui::CheckBox& c) {
    return action(c.form(), &c, "toggle " + describe(c), [this, &c] { return app_->userToggle(c); });
}

ScriptedUser& ScriptedUser::select(ui::ListBox& l, int i) {
    // The index is not checked here; it goes to the application unchanged when the action is
    // played.
    return action(l.form(), &l, "select item " + std::to_string(i) + " of " + describe(l),
                  [this, &l, i] { return app_->userSelect(l, i); });
}

ScriptedUser& ScriptedUser::doubleClick(ui::ListBox& l, int i) {
    return action(l.form(), &l, "double-click item " + std::to_string(i) + " of " + describe(l),
                  [this, &l, i] { return app_->userDoubleClick(l, i); });
}

ScriptedUser& ScriptedUser::doubleClick(ui::Label& l) {
    return action(l.form(), &l, "double-click " + describe(l),
                  [this, &l] { return app_->userDoubleClick(l); });
}

ScriptedUser& ScriptedUser::select(ui::ComboBox& c, int i) {
    return action(c.form(), &c, "choose item " + std::to_string(i) + " of " + describe(c),
                  [this, &c, i] { return app_->userSelect(c, i); });
}

ScriptedUser& ScriptedUser::select(ui::RadioGroup& r, int i) {
    return action(r.form(), &r, "choose item " + std::to_string(i) + " of " + describe(r),
                  [this, &r, i] { return app_->userSelect(r, i); });
}

ScriptedUser& ScriptedUser::keyPress(ui::ListBox& l, char32_t key) {
    return action(l.form(), &l, "press " + quoted(text::encode(key)) + " in " + describe(l),
                  [this, &l, key] { return app_->userKeyPress(l, key); });
}

ScriptedUser& ScriptedUser::type(ui::Edit& e, std::string keys) {
    std::string what = "type " + quoted(keys) + " into " + describe(e);
    // The keys are captured by copy because the parameter is gone by the time the callback runs.
    return action(e.form(), &e, std::move(what), [this, &e, keys] { return app_->userType(e, keys); });
}

ScriptedUser& ScriptedUser::typePattern(ui::MaskEdit& e, std::string pattern) {
    std::string what = "type the pattern " + quoted(pattern) + " into " + describe(e);
    return action(e.form(), &e, std::move(what),
                  [this, &e, pattern] { return app_->userTypePattern(e, pattern); });
}

ScriptedUser& ScriptedUser::clear(ui::Edit& e) {
    return action(e.form(), &e, "clear " + describe(e), [this, &e] { return app_->userClear(e); });
}

ScriptedUser& ScriptedUser::drag(ui::Control& source, ui::Control& target) {
    std::string what = "drag " + describe(source) + " onto " + describe(target);
    return action(source.form(), &source, what, [this, &source, &target, what] {
        // step() checks only the item's target, which is the source here, so the drop target gets
        // its own check at the moment of the drag.
        std::string r = app_->refusal(target);
        if (!r.empty()) fail("cannot " + what + ": " + r);
        // Only a label whose DragSource() is set can start a drag; another control type makes the
        // cast null and fails the script.
        auto* label = dynamic_cast<ui::Label*>(&source);
        if (label == nullptr || !label->DragSource())
            fail("cannot " + what + ": the source is not a drag source");
        return app_->userDrag(source, target);
    });
}

ScriptedUser& ScriptedUser::enter(ui::Form& f) {
    // With a null target, step() asks the application whether the form, rather than a control,
    // takes input.
    return action(f, nullptr, "press Enter on " + describe(f),
                  [this, &f] { return app_->userKey(f, ui::Key::Enter); });
}

ScriptedUser& ScriptedUser::escape(ui::Form& f) {
    return action(f, nullptr, "press Esc on " + describe(f),
                  [this, &f] { return app_->userKey(f, ui::Key::Escape); });
}

ScriptedUser& ScriptedUser::menu(ui::MenuItem& item) {
    std::string what = "choose " + describe(item);
    return action(item.menu().form(), nullptr, what, [this, &item, what] {
        // Tested when the item is played, so an earlier action in the script may be what enables
        // or shows the menu item.
        if (!item.reachable()) fail("cannot " + what + ": it or a submenu above it is disabled or hidden");
        return app_->userMenu(item);
    });
}

ScriptedUser& ScriptedUser::shortcut(ui::Form& f, ui::Shortcut s) {
    return action(f, nullptr, "press " + ui::ShortcutText(s) + " on " + describe(f),
                  [this, &f, s] { return app_->userShortcut(f, s); });
}

ScriptedUser& ScriptedUser::closeRequest(ui::Form& f) {
    return action(f, nullptr, "ask the window manager to close " + describe(f),
                  [this, &f] { return app_->userCloseRequest(f); });
}

ScriptedUser& ScriptedUser::focus(ui::Control& c) {
    return action(c.form(), &c, "focus " + describe(c), [this, &c] { return app_->userFocus(c); });
}

ScriptedUser& ScriptedUser::resize(ui::Form& f, int clientWidth, int clientHeight) {
    return action(f, nullptr, "resize " + describe(f), [this, &f, clientWidth, clientHeight] {
        return app_->userResize(f, clientWidth, clientHeight);
    });
}

ScriptedUser& ScriptedUser::check(ui::Form& f, std::function<void()> fn) {
    // Returns true whatever fn finds, since false would count as a refused action; fn reports a
    // problem by throwing.
    return action(f, nullptr, "check the state of " + describe(f), [fn = std::move(fn)] {
        fn();
        return true;
    });
}

ScriptedUser& ScriptedUser::answer(BoxKind k, bool ok, std::string text, std::optional<std::string> expected,
                                   std::string what) {
    Item it;
    it.isAnswer = true;
    it.box = k;
    it.ok = ok;
    it.text = std::move(text);
    it.expected = std::move(expected);
    it.what = std::move(what);
    // The expected text becomes part of the description, so messages about an unused or misplaced
    // answer show which box it was meant for.
    if (it.expected) it.what += " saying " + quoted(*it.expected);
    script_.push_back(std::move(it));
    return *this;
}

ScriptedUser& ScriptedUser::answerMessage(std::optional<std::string> expectedText) {
    return answer(BoxKind::Message, true, {}, std::move(expectedText), "OK to a message box");
}

ScriptedUser& ScriptedUser::answerError(std::optional<std::string> expectedText) {
    return answer(BoxKind::Error, true, {}, std::move(expectedText), "OK to an error box");
}

ScriptedUser& ScriptedUser::answerYes(std::optional<std::string> expectedText) {
    return answer(BoxKind::Confirm, true, {}, std::move(expectedText), "Yes to a Yes/No box");
}

ScriptedUser& ScriptedUser::answerNo(std::optional<std::string> expectedText) {
    return answer(BoxKind::Confirm, false, {}, std::move(expectedText), "No to a Yes/No box");
}

ScriptedUser& ScriptedUser::answerInput(std::string text, std::optional<std::string> expectedPrompt) {
    // Built before the call because text is moved from in the argument list, where the order of
    // evaluation is not fixed.
    std::string what = "OK with " + quoted(text) + " to an input query";
    return answer(BoxKind::InputQuery, true, std::move(text), std::move(expectedPrompt), std::move(what));
}

ScriptedUser& ScriptedUser::cancelInput(std::optional<std::string> expectedPrompt) {
    return answer(BoxKind::InputQuery, false, {}, std::move(expectedPrompt), "Cancel to an input query");
}

ScriptedUser& ScriptedUser::answerOpen(std::string path) {
    std::string what = "choose " + quoted(path) + " in an open dialog";
    return answer(BoxKind::Open, true, std::move(path), std::nullopt, std::move(what));
}

ScriptedUser& ScriptedUser::cancelOpen() {
    return answer(BoxKind::Open, false, {}, std::nullopt, "cancel an open dialog");
}

ScriptedUser& ScriptedUser::answerSave(std::string path) {
    std::string what = "choose " + quoted(path) + " in a save dialog";
    return answer(BoxKind::Save, true, std::move(path), std::nullopt, std::move(what));
}

ScriptedUser& ScriptedUser::cancelSave() {
    return answer(BoxKind::Save, false, {}, std::nullopt, "cancel a save dialog");
}

ScriptedUser& ScriptedUser::answerPrint(bool ok) {
    return answer(BoxKind::Print, ok, {}, std::nullopt,
                  ok ? "OK to the print dialog" : "cancel the print dialog");
}

// --- Running ---

void ScriptedUser::run(const std::function<void()>& scenario) {
    // If the scenario throws, the exception leaves from here and the check for leftover items is
    // skipped.
    scenario();
    if (!script_.empty())
        fail("the scenario ended with " + std::to_string(script_.size()) +
             " script item(s) unused; the next one: " + script_.front().what);
}

// Plays exactly one action from the front of the queue. The loops call it again until their own
// end condition holds.
void ScriptedUser::step(const char* where) {
    if (script_.empty()) fail(std::string("the script ran dry while ") + where + " waits for input");
    if (script_.front().isAnswer)
        fail(std::string(where) +
             " waits for input, but the script's next item is a box answer: " + script_.front().what);
    // The item is taken off the queue before it is performed. Its action may show a box or start a
    // modal loop, which reads the front of the queue in turn and must find the following item
    // there, not this one.
    Item it = std::move(script_.front());
    script_.pop_front();
    // Asked right before performing, so the answer reflects the state left by the preceding
    // actions. A non-empty string is the reason for refusal.
    std::string r = it.target != nullptr ? app_->refusal(*it.target) : app_->refusal(*it.form);
    if (!r.empty()) fail("cannot " + it.what + ": " + r);
    // Counted before the action runs, so a check() callback sees itself included, and an action
    // that is then refused counts too.
    ++actionsTaken_;
    if (!it.perform()) fail("the action was refused: " + it.what);
}

void ScriptedUser::runModalLoop(ui::Form& form) {
    // Kept in a local because step() receives a pointer into this string. closePending() is tested
    // before each step, so a form already closing consumes no item.
    std::string where = describe(form);
    while (!form.closePending()) step(where.c_str());
}

// Ends when the application is terminated and does not look at the form it is given.
void ScriptedUser::runMainLoop(ui::Form&) {
    while (!app_->Terminated()) step("the main window");
}

// --- Boxes ---

ScriptedUser::Item ScriptedUser::takeAnswer(BoxKind k, const std::string& caption, const std::string& text) {
    // Built up front because all three failure messages below use it.
    std::string shown = std::string(boxKindName(k)) + " " + quoted(caption) + ": " + quoted(text);
    if (script_.empty()) fail("unexpected " + shown + " (the script is empty)");
    // On a wrong kind the queue is left as it is, so the message can name the item that was next.
    if (!script_.front().isAnswer || script_.front().box != k)
        fail("unexpected " + shown + "; the script's next item is: " + script_.front().what);
    Item it = std::move(script_.front());
    script_.pop_front();
    // The comparison is exact and comes after the pop, so a mismatched answer is already used up
    // when this fails.
    if (it.expected && *it.expected != text)
        fail(shown + " appeared; the script expected " + quoted(*it.expected));
    return it;
}

void ScriptedUser::messageBox(const std::string& caption, const std::string& text) {
    // Recorded before the answer is looked up, so a box the script did not expect still appears in
    // boxes().
    boxes_.push_back(BoxRecord{BoxKind::Message, caption, text, {}, {}, true, {}});
    takeAnswer(BoxKind::Message, caption, text);
}

void ScriptedUser::errorBox(const std::string& caption, const std::string& text) {
    boxes_.push_back(BoxRecord{BoxKind::Error, caption, text, {}, {}, true, {}});
    takeAnswer(BoxKind::Error, caption, text);
}

bool ScriptedUser::confirmBox(const std::string& caption, const std::string& text) {
    boxes_.push_back(BoxRecord{BoxKind::Confirm, caption, text, {}, {}, false, {}});
    Item it = takeAnswer(BoxKind::Confirm, caption, text);
    // back() is still this box: takeAnswer() adds no records. Until this line the record says not
    // accepted, which is how it stays if takeAnswer() throws.
    boxes_.back().accepted = it.ok;
    return it.ok;
}

bool ScriptedUser::inputQuery(const std::string& caption, const std::string& prompt, std::string& text) {
    boxes_.push_back(BoxRecord{BoxKind::InputQuery, caption, prompt, text, {}, false, {}});
    Item it = takeAnswer(BoxKind::InputQuery, caption, prompt);
    boxes_.back().accepted = it.ok;
    // On Cancel the caller's text is left untouched and the record's answer stays empty.
    if (it.ok) {
        boxes_.back().answer = it.text;
        text = it.text;
    }
    return it.ok;
}

ui::FileDialogResult ScriptedUser::fileDialog(ui::FileDialogKind kind, const ui::FileDialogOptions& options) {
    // A kind other than Open is treated as a save dialog. The initial file name serves as the box
    // text in the record and in failure messages.
    BoxKind k = kind == ui::FileDialogKind::Open ? BoxKind::Open : BoxKind::Save;
    boxes_.push_back(BoxRecord{k, options.title, options.fileName, {}, options, false, {}});
    Item it = takeAnswer(k, options.title, options.fileName);
    boxes_.back().accepted = it.ok;
    // The cancel methods queue an empty text, so a cancelled dialog records an empty answer.
    boxes_.back().answer = it.text;
    return ui::FileDialogResult{it.ok, it.ok ? it.text : std::string()};
}

bool ScriptedUser::printDialog() {
    boxes_.push_back(BoxRecord{BoxKind::Print, {}, {}, {}, {}, false, {}});
    Item it = takeAnswer(BoxKind::Print, "", "");
    boxes_.back().accepted = it.ok;
    return it.ok;
}

// --- Records ---

std::vector<BoxRecord> ScriptedUser::boxes(BoxKind k) const {
    std::vector<BoxRecord> r;
    for (const BoxRecord& b : boxes_)
        if (b.kind == k) r.push_back(b);
    return r;
}

std::vector<std::string> ScriptedUser::boxTexts(BoxKind k) const {
    std::vector<std::string> r;
    for (const BoxRecord& b : boxes_)
        if (b.kind == k) r.push_back(b.text);
    return r;
}

// Clears results only: the remaining script, the page size and an armed printer failure are kept.
void ScriptedUser::clearRecords() {
    boxes_.clear();
    jobs_.clear();
    // Has to go together with jobs_: the printer methods use jobs_.back() whenever a job is marked
    // open, and that is undefined on an empty vector.
    jobOpen_ = false;
    actionsTaken_ = 0;
}

// --- Printer ---

void ScriptedUser::setPageSize(int lines, int columns) {
    // A width of zero would keep the wrapping loop in printerWriteLine() from ever advancing.
    if (lines < 1 || columns < 1) throw std::invalid_argument("page size must be positive");
    pageLines_ = lines;
    pageColumns_ = columns;
}

void ScriptedUser::failPrinter(PrinterStep step, std::string message) {
    // One failure can be armed at a time; a second call replaces the first.
    printerFailStep_ = step;
    printerFailMessage_ = std::move(message);
}

void ScriptedUser::maybeFailPrinter(PrinterStep s) {
    if (printerFailStep_ != s) return;
    // Disarmed before throwing, so the failure happens once and a retry of the same step goes
    // through.
    printerFailStep_.reset();
    throw std::runtime_error(printerFailMessage_);
}

void ScriptedUser::printerBegin() {
    // A failure here comes before the job is recorded, so no job is open afterwards and
    // printerAbort() has nothing to mark.
    maybeFailPrinter(PrinterStep::Begin);
    if (jobOpen_) fail("a print job was started while another one is open");
    jobs_.emplace_back();
    jobOpen_ = true;
}

void ScriptedUser::printerSetFont(const ui::FontSpec& font) {
    if (!jobOpen_) fail("the printer font was set with no job open");
    maybeFailPrinter(PrinterStep::SetFont);
    PrintJob& job = jobs_.back();
    job.font = font;
    // Stays true once set; a font first set after a line has been written leaves it false.
    if (job.lines.empty()) job.fontBeforeFirstLine = true;
}

void ScriptedUser::putLine(const std::string& line) {
    PrintJob& job = jobs_.back();
    // A new page starts only when a line needs it. With 66 lines per page, 66 rows fill one page
    // and the 67th opens the second, so no empty page trails the job.
    if (job.pages.empty() || static_cast<int>(job.pages.back().size()) >= pageLines_)
        job.pages.emplace_back();
    job.pages.back().push_back(line);
}

void ScriptedUser::printerWriteLine(const std::string& line) {
    if (!jobOpen_) fail("a line was printed with no job open");
    // Comes before the line is stored, so a line that fails appears in neither lines nor pages.
    maybeFailPrinter(PrinterStep::WriteLine);
    jobs_.back().lines.push_back(line);
    std::u32string u = text::decode(line);
    // An empty line still takes up one row; the loop below would write nothing for it.
    if (u.empty()) {
        putLine({});
        return;
    }
    // Wraps by decoded characters, not bytes. At 120 columns, a line of 250 characters becomes
    // rows of 120, 120 and 10, each counted towards the page height, while lines keeps it as one
    // entry.
    for (std::size_t from = 0; from < u.size(); from += static_cast<std::size_t>(pageColumns_))
        putLine(text::encode(u.substr(from, static_cast<std::size_t>(pageColumns_))));
}

void ScriptedUser::printerEnd() {
    if (!jobOpen_) fail("a print job was ended with none open");
    // If this throws, the job stays open and not ended, so a following printerAbort() can mark it
    // aborted.
    maybeFailPrinter(PrinterStep::End);
    jobs_.back().ended = true;
    jobOpen_ = false;
}

void ScriptedUser::printerAbort() {
    // Unlike the other printer calls, this accepts having no open job and does nothing, as after a
    // failed begin.
    if (!jobOpen_) return;
    jobs_.back().aborted = true;
    jobOpen_ = false;
}

} // namespace ui::testing
