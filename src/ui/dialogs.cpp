/*
 * Runs the file and print dialogs and the printer through the application's backend. A file dialog
 * keeps its options between showings and takes over the chosen path on acceptance. The printer
 * needs BeginDoc first, then fonts and lines, then EndDoc, with printing_ telling whether a job is
 * open.
 */
#include "ui/dialogs.h"

#include <stdexcept>

#include "ui/application.h"
#include "ui/form.h"

namespace ui {

bool FileDialog::Execute() {
    FileDialogResult r = owner_->app().ExecuteFileDialog(kind_, options_);
    if (r.accepted) options_.fileName = r.path;
    return r.accepted;
}

bool PrintDialog::Execute() {
    return owner_->app().ExecutePrintDialog();
}

namespace {
Backend& device(Application& app) {
    if (app.backend() == nullptr) throw std::logic_error("The printer needs a front end");
    return *app.backend();
}
} // namespace

template <class F> void Printer::guarded(F&& f) {
    Backend& b = device(*app_);
    if (!printing_) throw std::runtime_error("Printing not in progress");
    try {
        f(b);
    } catch (...) {
        // A failed step drops the job, so that a later BeginDoc starts afresh.
        printing_ = false;
        b.printerAbort();
        throw;
    }
}

void Printer::BeginDoc() {
    Backend& b = device(*app_);
    if (printing_) throw std::runtime_error("Printing in progress");
    b.printerBegin();
    // Set only after printerBegin has returned, so a failed start leaves no job open.
    printing_ = true;
}

void Printer::setFont(const FontSpec& f) {
    guarded([&](Backend& b) { b.printerSetFont(f); });
}

void Printer::writeLine(const std::string& line) {
    guarded([&](Backend& b) { b.printerWriteLine(line); });
}

void Printer::EndDoc() {
    guarded([&](Backend& b) { b.printerEnd(); });
    // Reached only on success; after a failure guarded has already cleared the flag.
    printing_ = false;
}

} // namespace ui
