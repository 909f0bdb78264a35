#pragma once
// What a front end implements: the view notifications, the event loops, the standard boxes and the
// printer. Two implementations exist: the Qt front end (src/qt) and the scripted user
// (src/ui/testing). User input never comes in through this interface: a front end turns what the
// person did into calls of Application's user... methods, which apply modality, the enabled and
// visible rules and the error box.
#include <string>

#include "ui/component.h"
#include "ui/dialogs.h"

namespace ui {

class Control;

class Backend {
public:
    virtual ~Backend() = default;

    // --- View notifications (a live view updates; the scripted user ignores them) ---
    // The form became visible (ShowModal, Show, Application::Run) or hidden (Hide, end of its loop,
    // Close of a modeless form).
    virtual void formShown(Form&) {}
    virtual void formHidden(Form&) {}
    // A modal form's loop ended, or the main window closed.
    virtual void formClosed(Form&) {}
    // A property of a form, control or menu item changed (also on forms that are not shown, and
    // during construction if the backend is already attached).
    virtual void changed(Component&, Property) {}

    // --- Loops ---
    // Runs the nested loop of a modal form: dispatch user input (through Application's user...
    // methods) until form.closePending() is true, then return. The model calls endModalLoop(form)
    // at the moment the form is marked closed, while its loop runs; an event-driven front end
    // quits its nested loop there (e.g. QEventLoop::quit, which takes effect once control returns
    // to that loop), a pulling one checks the flag after each action. Returning early is harmless:
    // the model calls runModalLoop again while the form is not closed. Loops nest up to ~15 deep.
    virtual void runModalLoop(Form& form) = 0;
    virtual void endModalLoop(Form&) {}
    // Runs the application loop until Application::Terminated() (the main window closed).
    // endMainLoop is called at that moment.
    virtual void runMainLoop(Form& mainWindow) = 0;
    virtual void endMainLoop() {}

    // --- Standard boxes (each modal; the platform's English button texts) ---
    // One OK button.
    virtual void messageBox(const std::string& caption, const std::string& text) = 0;
    // The error box of the loops: caption the application title, text the exception's message.
    virtual void errorBox(const std::string& caption, const std::string& text) = 0;
    // Yes/No, Yes the default; true only for Yes (Esc or any other dismissal is No).
    virtual bool confirmBox(const std::string& caption, const std::string& text) = 0;
    // One-line input query: `text` comes in as the initial text and goes out as the entered one
    // when OK is pressed (the model restores it on cancel); returns true for OK.
    virtual bool inputQuery(const std::string& caption, const std::string& prompt, std::string& text) = 0;
    virtual FileDialogResult fileDialog(FileDialogKind kind, const FileDialogOptions& options) = 0;
    // True for OK.
    virtual bool printDialog() = 0;

    // --- Printer text device (see ui::Printer) ---
    // Every step may throw on a device error; printerAbort then drops the open job.
    virtual void printerBegin() = 0;
    virtual void printerSetFont(const FontSpec& font) = 0;
    virtual void printerWriteLine(const std::string& line) = 0;
    virtual void printerEnd() = 0;
    virtual void printerAbort() {}
};

} // namespace ui
