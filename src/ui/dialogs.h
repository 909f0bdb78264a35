#pragma once
// File and print dialogs, and the printer text device.
#include <string>
#include <utility>

#include "ui/component.h"

namespace ui {

enum class FileDialogKind { Open, Save };

struct FileDialogOptions {
    std::string filter{};         // "Personaje|*.psj": description|pattern pairs, '|'-separated
    std::string defaultExt{};     // "psj" (no dot); empty: a name without extension stays as typed
    std::string fileName{};       // initial name, e.g. "AnaLu.psj"
    std::string initialDir{};     // empty: the current directory
    std::string title{};          // empty: the platform's own
    bool overwritePrompt = false; // Save: ask before replacing an existing file
    bool fileMustExist = false;   // Open: the file must exist
    bool pathMustExist = false;   // the folder must exist
    bool operator==(const FileDialogOptions&) const = default;
};

// accepted: the user confirmed; path: the chosen path as the dialog gave it (any string: a front
// end or a script may return one ending in "\\" or with no extension).
struct FileDialogResult {
    bool accepted = false;
    std::string path;
};

// The open or save dialog of a form (OpenDialog1, SaveDialog1). Execute shows it through the
// front end; on acceptance FileName becomes the chosen path, on cancel it stays as it was.
class FileDialog : public Component {
public:
    FileDialog(Form& owner, FileDialogKind kind) : owner_(&owner), kind_(kind) {}
    FileDialogKind kind() const { return kind_; }
    Form& owner() const { return *owner_; }

    const std::string& Filter() const { return options_.filter; }
    void setFilter(std::string f) { options_.filter = std::move(f); }
    const std::string& DefaultExt() const { return options_.defaultExt; }
    void setDefaultExt(std::string e) { options_.defaultExt = std::move(e); }
    const std::string& FileName() const { return options_.fileName; }
    void setFileName(std::string n) { options_.fileName = std::move(n); }
    const std::string& InitialDir() const { return options_.initialDir; }
    void setInitialDir(std::string d) { options_.initialDir = std::move(d); }
    const std::string& Title() const { return options_.title; }
    void setTitle(std::string t) { options_.title = std::move(t); }
    bool OverwritePrompt() const { return options_.overwritePrompt; }
    void setOverwritePrompt(bool b) { options_.overwritePrompt = b; }
    bool FileMustExist() const { return options_.fileMustExist; }
    void setFileMustExist(bool b) { options_.fileMustExist = b; }
    bool PathMustExist() const { return options_.pathMustExist; }
    void setPathMustExist(bool b) { options_.pathMustExist = b; }
    const FileDialogOptions& options() const { return options_; }
    // The design values in one call, as controls take theirs:
    //     OpenDialog1.design({.filter = "Personaje|*.psj", .defaultExt = "psj", .fileMustExist = true});
    // Every option left out takes its default.
    void design(FileDialogOptions o) { options_ = std::move(o); }

    // True when the user accepted.
    bool Execute();

private:
    Form* owner_;
    FileDialogKind kind_;
    FileDialogOptions options_;
};

class OpenDialog : public FileDialog {
public:
    explicit OpenDialog(Form& owner) : FileDialog(owner, FileDialogKind::Open) {}
};

class SaveDialog : public FileDialog {
public:
    explicit SaveDialog(Form& owner) : FileDialog(owner, FileDialogKind::Save) {}
};

// The print dialog of a form (PrintDialog1): OK or cancel. The printer chosen is the one the text
// device prints on.
class PrintDialog : public Component {
public:
    explicit PrintDialog(Form& owner) : owner_(&owner) {}
    Form& owner() const { return *owner_; }
    bool Execute();

private:
    Form* owner_;
};

// The printer as a text device (Application::printer()). BeginDoc starts a job, EndDoc ends it and
// sends the pages. Each line is drawn at the left edge below the previous one (an empty line takes
// a line too); a full page starts a new one; a line wider than the page continues on the next
// line. Errors of the device throw (and so reach the error box); an error while a job is open also
// abandons the job, so that the next BeginDoc starts afresh.
// Misuse throws std::runtime_error: BeginDoc while printing ("Printing in progress"), writeLine,
// setFont or EndDoc while not printing ("Printing not in progress").
class Printer {
public:
    explicit Printer(Application& app) : app_(&app) {}
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    void BeginDoc();
    void setFont(const FontSpec& f);
    void writeLine(const std::string& line);
    void EndDoc();
    bool Printing() const { return printing_; }

private:
    template <class F> void guarded(F&& f);

    Application* app_;
    bool printing_ = false;
};

} // namespace ui
