#pragma once
// The desktop front end: shows the model's forms with Qt Widgets, runs their modal loops as nested
// QEventLoops, shows the standard boxes and prints on a QPrinter. What the person does reaches the
// model through Application's user... methods only, so modality, the enabled and visible rules and
// the error box are the model's.
//
//     QApplication qapp(argc, argv);
//     ui::Application app;
//     qtui::QtBackend backend(app);     // attaches itself as app's front end
//     MyMainWindow main(app);
//     app.Run(main);
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "qt/printer_device.h"
#include "ui/backend.h"

class QAction;
class QDialog;
class QDrag;
class QEventLoop;
class QKeyEvent;
class QMimeData;
class QWidget;

namespace ui {
class Application;
class Control;
class Form;
class Label;
class MenuItem;
} // namespace ui

namespace qtui {

class FormWindow;

class QtBackend : public QObject, public ui::Backend {
public:
    // Needs a QApplication. Attaches itself to `app` and detaches on destruction.
    explicit QtBackend(ui::Application& app);
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    ui::Application& app() const { return *app_; }

    // --- Views (a form has a window only while it is shown) ---
    FormWindow* window(const ui::Form& f) const;
    QWidget* widget(const ui::Control& c) const;
    QAction* action(const ui::MenuItem& m) const;
    // QEventLoops of ours running now: the main loop and every modal loop.
    int loopDepth() const { return static_cast<int>(loops_.size()); }

    // --- Seams for tests and the start-up probe ---
    // Runs with every standard box (message, error, confirmation, input query, file and print
    // dialogs) right before it is shown, so that a test can answer it.
    void setBoxHook(std::function<void(QDialog&)> hook) { boxHook_ = std::move(hook); }
    // The print dialog is answered OK without being shown, and the jobs go to this PDF file.
    void printToPdf(const QString& path);
    PrinterDevice& printerDevice() { return printer_; }
    // Runs a drag that a label started (default: QDrag::exec). A test can deliver the drop itself.
    void setDragRunner(std::function<void(QDrag&)> runner) { dragRunner_ = std::move(runner); }
    // Runs each time a form's window has been shown.
    void setWindowShownHook(std::function<void(ui::Form&, QWidget&)> hook) { shownHook_ = std::move(hook); }
    // Stops the loops with an exception, rethrown by the innermost runModalLoop/runMainLoop.
    void abort(std::exception_ptr e);

    // --- For the views ---
    // Runs a call into the model from a Qt event. Qt cannot carry exceptions: one that escapes
    // (the error box lets some through) stops the innermost loop and is rethrown there.
    template <class F> bool user(F&& f) {
        try {
            return static_cast<bool>(f());
        } catch (...) {
            abort(std::current_exception());
            return false;
        }
    }
    // While the views copy the model into the widgets, the widgets' own signals are not input.
    bool syncing() const { return syncing_ > 0; }
    class Syncing {
    public:
        explicit Syncing(const QtBackend& b) : b_(b) { ++b_.syncing_; }
        ~Syncing() { --b_.syncing_; }
        Syncing(const Syncing&) = delete;
        Syncing& operator=(const Syncing&) = delete;

    private:
        const QtBackend& b_;
    };
    // Drag and drop between labels.
    void startDrag(ui::Label& source, QWidget& from);
    ui::Control* dragSource(const QMimeData* mime) const;
    static QMimeData* dragData(const ui::Label& source);
    // Whether the target would take the drop now (its OnDragOver, for the cursor shown while
    // dragging; the drop itself goes through Application::userDrag).
    bool dropAccepted(ui::Control& source, ui::Control& target);
    // The window boxes are shown over: the topmost shown form's.
    QWidget* boxParent() const;
    // A property of a form changed from the window itself (e.g. its size): do not copy it back.
    bool live(const FormWindow* w) const;

    // --- ui::Backend ---
    void formShown(ui::Form& f) override;
    void formHidden(ui::Form& f) override;
    void formClosed(ui::Form& f) override;
    void changed(ui::Component& c, ui::Property p) override;
    void runModalLoop(ui::Form& f) override;
    void endModalLoop(ui::Form& f) override;
    void runMainLoop(ui::Form& mainWindow) override;
    void endMainLoop() override;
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Loop {
        const ui::Form* form; // nullptr: the main loop
        QEventLoop* loop;
    };
    void runLoop(const ui::Form* form);
    void rethrowPending();
    int runBox(QDialog& d);
    // Forgets the form's window: hidden and deleted later, or, unless `hide`, left as it is (it
    // paints no more) for the program's end.
    void dropWindow(const ui::Form& f, bool hide = true);
    void placeWindow(FormWindow& w, const ui::Form& f, QWidget* over);
    bool routeKey(FormWindow& w, QWidget* receiver, const QKeyEvent& k);

    ui::Application* app_;
    std::unordered_map<const ui::Form*, FormWindow*> windows_;
    std::vector<QPointer<FormWindow>> retired_;
    std::unordered_map<const ui::Form*, QPoint> positions_;
    std::vector<Loop> loops_;
    std::exception_ptr pending_;
    mutable int syncing_ = 0;
    std::function<void(QDialog&)> boxHook_;
    std::function<void(QDrag&)> dragRunner_;
    std::function<void(ui::Form&, QWidget&)> shownHook_;
    QString pdfPath_;
    PrinterDevice printer_;
};

} // namespace qtui
