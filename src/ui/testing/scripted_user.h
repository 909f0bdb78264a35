#pragma once
// The scripted user: a Backend that plays a queued script against the headless model, answers
// every box from the same script, and records every box and every printed page.
//
//     ui::Application app;
//     ui::testing::ScriptedUser user(app);          // attaches itself as app's backend
//     MyDialog dlg(app);
//     user.typePattern(dlg.MaskEdit7, "_7")         // actions, in order...
//         .click(dlg.BitBtn3)
//         .answerMessage("Introduzca una tirada primero.")  // ...with the boxes they raise
//         .click(dlg.BitBtn2);
//     user.run([&] { dlg.ShowModal(); });           // fails unless the whole script was used
//
// One queue holds both actions and box answers, in the order they are to happen. An action is
// taken when a loop waits for input; a box answer when a box appears. Every action is aimed at
// the form of its target (for form-level actions, the form given), which must then take input:
// be the topmost modal form (or, with no modal form up, a visible form) with the target
// effectively visible and enabled.
//
// Failures throw ScriptFailure, which the error box lets through, so the test fails at once with
// the message (it names the open forms, outermost first). Nothing ever waits: a loop that waits
// with nothing left in the script fails, a box with no answer next in the script fails, a box
// answer found where an action is needed fails, and run() fails when script items are left over.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/component.h"
#include "ui/dialogs.h"

namespace ui {
class Button;
class CheckBox;
class ComboBox;
class Control;
class Edit;
class Form;
class Label;
class ListBox;
class MaskEdit;
class MenuItem;
class RadioGroup;
} // namespace ui

namespace ui::testing {

class ScriptFailure : public ui::PassThrough {
public:
    using ui::PassThrough::PassThrough;
};

enum class BoxKind { Message, Error, Confirm, InputQuery, Open, Save, Print };
const char* boxKindName(BoxKind k);

// One box as it was shown and answered.
struct BoxRecord {
    BoxKind kind = BoxKind::Message;
    std::string caption;     // message: ExeName; error: Title; confirm: "Confirm"; query: its caption;
                             // file dialogs: their title
    std::string text;        // message, error, confirm: the text; input query: the prompt;
                             // file dialogs: the initial file name
    std::string initialText; // input query: the text it came in with
    FileDialogOptions file;  // open and save dialogs
    bool accepted = false;   // OK / Yes / a path chosen
    std::string answer;      // input query: the text typed; file dialogs: the path returned
};

// One print job as the device received it.
struct PrintJob {
    FontSpec font;                               // the last font set during the job
    bool fontBeforeFirstLine = false;            // a font was set before the first line was written
    std::vector<std::string> lines;              // the lines as written
    std::vector<std::vector<std::string>> pages; // after wrapping and page breaks
    bool ended = false;                          // EndDoc reached the device
    bool aborted = false;                        // dropped after a device error
};

// Where a scripted printer error is raised.
enum class PrinterStep { Begin, SetFont, WriteLine, End };

class ScriptedUser : public ui::Backend {
public:
    explicit ScriptedUser(ui::Application& app);
    ~ScriptedUser() override;
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    ui::Application& app() const { return *app_; }

    // --- Actions (queued; see Application's user... methods for what each does) ---
    ScriptedUser& click(ui::Button& b);
    ScriptedUser& toggle(ui::CheckBox& c);
    ScriptedUser& select(ui::ListBox& l, int i);
    ScriptedUser& doubleClick(ui::ListBox& l, int i);
    ScriptedUser& doubleClick(ui::Label& l);
    ScriptedUser& select(ui::ComboBox& c, int i);
    ScriptedUser& select(ui::RadioGroup& r, int i);
    ScriptedUser& keyPress(ui::ListBox& l, char32_t key);
    // Select all, then keystrokes.
    ScriptedUser& type(ui::Edit& e, std::string keys);
    // Clear, then fill positions; '_' leaves one unfilled.
    ScriptedUser& typePattern(ui::MaskEdit& e, std::string pattern);
    ScriptedUser& clear(ui::Edit& e);
    ScriptedUser& drag(ui::Control& source, ui::Control& target);
    ScriptedUser& enter(ui::Form& f);
    ScriptedUser& escape(ui::Form& f);
    ScriptedUser& menu(ui::MenuItem& item);
    ScriptedUser& shortcut(ui::Form& f, ui::Shortcut s);
    ScriptedUser& closeRequest(ui::Form& f);
    ScriptedUser& focus(ui::Control& c);
    ScriptedUser& resize(ui::Form& f, int clientWidth, int clientHeight);
    // A step of the test's own, taken like an action while `f` takes input (to look at the state
    // mid-scenario). Exceptions from fn propagate (not through the error box).
    ScriptedUser& check(ui::Form& f, std::function<void()> fn);

    // --- Box answers (queued with the actions) ---
    // An expected text, when given, must equal the box's text (the prompt for a query).
    ScriptedUser& answerMessage(std::optional<std::string> expectedText = std::nullopt);
    ScriptedUser& answerError(std::optional<std::string> expectedText = std::nullopt);
    ScriptedUser& answerYes(std::optional<std::string> expectedText = std::nullopt);
    ScriptedUser& answerNo(std::optional<std::string> expectedText = std::nullopt);
    ScriptedUser& answerInput(std::string text, std::optional<std::string> expectedPrompt = std::nullopt);
    ScriptedUser& cancelInput(std::optional<std::string> expectedPrompt = std::nullopt);
    // Any string is returned as the chosen path (one ending in "\\" included).
    ScriptedUser& answerOpen(std::string path);
    ScriptedUser& cancelOpen();
    ScriptedUser& answerSave(std::string path);
    ScriptedUser& cancelSave();
    ScriptedUser& answerPrint(bool ok = true);

    // --- Running ---
    // Runs the scenario (e.g. [&]{ form.ShowModal(); } or [&]{ app.Run(main); }), then fails when
    // script items are left over.
    void run(const std::function<void()>& scenario);
    // Script items not yet used.
    int pending() const { return static_cast<int>(script_.size()); }
    // Drops every script item left.
    void discardScript() { script_.clear(); }

    // --- Records ---
    const std::vector<BoxRecord>& boxes() const { return boxes_; }
    std::vector<BoxRecord> boxes(BoxKind k) const;
    // The texts of every box of one kind, in order.
    std::vector<std::string> boxTexts(BoxKind k) const;
    const std::vector<PrintJob>& printJobs() const { return jobs_; }
    // Number of actions taken.
    int actionsTaken() const { return actionsTaken_; }
    void clearRecords();

    // --- Printer set-up ---
    // Page height in lines and width in characters (default 66 x 120).
    void setPageSize(int lines, int columns);
    // The next time the device reaches `step`, it throws std::runtime_error(message).
    void failPrinter(PrinterStep step, std::string message);

    // --- Backend ---
    void runModalLoop(ui::Form& form) override;
    void runMainLoop(ui::Form& mainWindow) override;
    void messageBox(const std::string& caption, const std::string& text) override;
    void errorBox(const std::string& caption, const std::string& text) override;
    bool confirmBox(const std::string& caption, const std::string& text) override;
    bool inputQuery(const std::string& caption, const std::string& prompt, std::string& text) override;
    ui::FileDialogResult fileDialog(ui::FileDialogKind kind, const ui::FileDialogOptions& options) override;
    bool printDialog() override;
    void printerBegin() override;
    void printerSetFont(const ui::FontSpec& font) override;
    void printerWriteLine(const std::string& line) override;
    void printerEnd() override;
    void printerAbort() override;

private:
    struct Item {
        bool isAnswer = false;
        std::string what; // description for messages
        // Actions:
        ui::Form* form = nullptr;
        ui::Control* target = nullptr;
        std::function<bool()> perform;
        bool checkOnly = false;
        // Answers:
        BoxKind box = BoxKind::Message;
        bool ok = false;
        std::string text;
        std::optional<std::string> expected;
    };

    ScriptedUser& action(ui::Form& f, ui::Control* target, std::string what, std::function<bool()> perform);
    ScriptedUser& answer(BoxKind k, bool ok, std::string text, std::optional<std::string> expected,
                         std::string what);
    void step(const char* where);
    Item takeAnswer(BoxKind k, const std::string& caption, const std::string& text);
    [[noreturn]] void fail(const std::string& message) const;
    void maybeFailPrinter(PrinterStep s);
    void putLine(const std::string& line);

    ui::Application* app_;
    std::deque<Item> script_;
    std::vector<BoxRecord> boxes_;
    std::vector<PrintJob> jobs_;
    bool jobOpen_ = false;
    int pageLines_ = 66;
    int pageColumns_ = 120;
    std::optional<PrinterStep> printerFailStep_;
    std::string printerFailMessage_;
    int actionsTaken_ = 0;
};

} // namespace ui::testing
