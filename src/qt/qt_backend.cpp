/*
 * Connects the model's forms with Qt windows in both directions. Going out, a shown form gets a
 * new FormWindow kept in windows_, property changes are passed to that window, and hiding or
 * closing moves it to retired_. Coming in, an application-wide event filter turns keys and focus
 * changes into Application's user... calls, wrapped in user() so that an exception is stored
 * instead of passing through Qt. Modal forms and the main window run nested event loops listed in
 * loops_; when one stops, runLoop throws the stored exception on to its caller. Showing and hiding
 * happen under a Syncing guard, so the focus changes they cause are not taken for input.
 */
#include "qt/qt_backend.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QEventLoop>
#include <QFileDialog>
#include <QFocusEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QScreen>
#include <QTimer>
#include <QValidator>
#include <QWindow>
#include <algorithm>

#include "qt/form_window.h"
#include "qt/views.h"
#include "text/text.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace qtui {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

constexpr const char* dragMime = "application/x-talix-label";

// The input query refuses characters the program's files cannot hold.
class Cp1252Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        // Checked by whole code points, so a character outside the basic plane is tested once and
        // not as two surrogate halves. Returning Invalid makes the line edit refuse the change.
        for (char32_t c : input.toUcs4())
            if (!text::typable(c)) return Invalid;
        return Acceptable;
    }
};

// "Personaje|*.psj|Todos|*.*" as Qt writes it: "Personaje (*.psj);;Todos (*.*)".
QString qtFilter(const std::string& filter) {
    const QStringList parts = qs(filter).split(QLatin1Char('|'));
    QStringList out;
    // Takes the parts in pairs, name then pattern; a last name without a pattern is dropped. A
    // pattern list such as "*.a;*.b" becomes "*.a *.b", because Qt separates patterns with spaces.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

// Searches the whole menu tree, each item before its submenu. routeKey asks this first, so that a
// Ctrl key the menu does not use still reaches the focused widget.
bool hasShortcut(const std::vector<ui::MenuItem*>& items, ui::Shortcut s) {
    for (const ui::MenuItem* m : items)
        if (m->ShortCut() == s || hasShortcut(m->items(), s)) return true;
    return false;
}

// The reasons that stand for an act of the person. Focus that moves because a window was activated
// or a popup closed has another reason and is not reported to the model.
bool userFocusReason(Qt::FocusReason r) {
    return r == Qt::MouseFocusReason || r == Qt::TabFocusReason || r == Qt::BacktabFocusReason ||
           r == Qt::ShortcutFocusReason;
}

} // namespace

QtBackend::QtBackend(ui::Application& app) : app_(&app) {
    app.setBackend(this);
    // The model ends the program (the main window's close), not the last window going away.
    QApplication::setQuitOnLastWindowClosed(false);
    // Installed on the application, the filter sees an event before the widget it is meant for
    // does; that is how Enter and Esc reach the model first.
    qApp->installEventFilter(this);
}

QtBackend::~QtBackend() {
    qApp->removeEventFilter(this);
    // Detaches only if this object is still the attached backend; another one may have taken its
    // place.
    if (app_->backend() == this) app_->setBackend(nullptr);
    for (auto& [f, w] : windows_) delete w;
    // A retired window that deleteLater has already destroyed reads as null here, and deleting
    // null does nothing.
    for (const QPointer<FormWindow>& w : retired_) delete w.data();
}

// --- Views ---

FormWindow* QtBackend::window(const ui::Form& f) const {
    auto it = windows_.find(&f);
    return it == windows_.end() ? nullptr : it->second;
}

QWidget* QtBackend::widget(const ui::Control& c) const {
    FormWindow* w = window(c.form());
    View* v = w != nullptr ? w->view(c) : nullptr;
    return v != nullptr ? v->widget() : nullptr;
}

QAction* QtBackend::action(const ui::MenuItem& m) const {
    FormWindow* w = window(m.menu().form());
    return w != nullptr ? w->action(m) : nullptr;
}

// Compares with windows_ as well as asking the window itself, since the form may have a newer
// window by now. w must still exist: callers that wait keep it in a QPointer.
bool QtBackend::live(const FormWindow* w) const {
    if (w == nullptr || !w->live()) return false;
    auto it = windows_.find(&w->form());
    return it != windows_.end() && it->second == w;
}

QWidget* QtBackend::boxParent() const {
    // Looks from the top of the modal stack down, passing over forms that have no window, then
    // tries the main form, then whichever window is left. The result is null when nothing is
    // shown, and the box then has no parent.
    const auto& stack = app_->modalStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (FormWindow* w = window(**it)) return w;
    if (app_->MainForm() != nullptr)
        if (FormWindow* w = window(*app_->MainForm())) return w;
    return windows_.empty() ? nullptr : windows_.begin()->second;
}

// --- Seams ---

void QtBackend::printToPdf(const QString& path) {
    pdfPath_ = path;
    printer_.usePdf(path);
}

void QtBackend::abort(std::exception_ptr e) {
    // The first exception is kept and later ones are dropped until it has been rethrown. Only the
    // innermost loop is stopped here: its rethrow unwinds the model code that started it, reaches
    // the user() call of the next loop out, and is stored there again, and so on outward.
    if (!pending_) pending_ = std::move(e);
    if (!loops_.empty()) loops_.back().loop->quit();
}

void QtBackend::rethrowPending() {
    // The exchange clears pending_ before the throw, so one exception is not thrown twice.
    if (pending_) std::rethrow_exception(std::exchange(pending_, nullptr));
}

// --- Shown, hidden, changed ---

void QtBackend::formShown(ui::Form& f) {
    // A form that was destroyed while shown leaves its window behind: drop it.
    for (auto it = windows_.begin(); it != windows_.end();) {
        const auto& forms = app_->forms();
        // Only the address of the form is compared here; the form itself may be gone and must not
        // be read.
        if (std::find(forms.begin(), forms.end(), it->first) == forms.end()) {
            it->second->retire();
            it->second->hide();
            it->second->deleteLater();
            retired_.emplace_back(it->second);
            it = windows_.erase(it);
        } else {
            ++it;
        }
    }
    if (window(f) != nullptr) return;
    // A main window left up when the program ended, should the program go on after all.
    for (const QPointer<FormWindow>& r : retired_)
        if (r && r->isVisible()) {
            r->hide();
            r->deleteLater();
        }
    // Chosen before the new window enters windows_. The form may already be on the modal stack,
    // and once registered it could be picked as its own parent.
    QWidget* over = boxParent();
    auto* w = new FormWindow(*this, f);
    // Registered before it is shown, so that events arriving during show() already find the window
    // through window() and live().
    windows_[&f] = w;
    {
        Syncing guard(*this);
        if (f.Modal()) w->setWindowModality(Qt::ApplicationModal);
        placeWindow(*w, f, over);
        w->show();
        w->raise();
        w->activateWindow();
    }
    w->showFocus();
    // A copy: the hook may replace itself.
    if (auto hook = shownHook_) hook(f, *w);
}

void QtBackend::placeWindow(FormWindow& w, const ui::Form& f, QWidget* over) {
    // Headings and layout are settled first, because the centring below reads the window's width
    // and height.
    w.alignHeadings();
    w.layout()->activate();
    if (over != nullptr) {
        // A widget has no window handle until its native window exists; asking for winId() creates
        // it. The transient parent tells the window system which window this one belongs above.
        w.winId();
        if (QWindow* h = w.windowHandle()) h->setTransientParent(over->windowHandle());
    }
    auto remembered = positions_.find(&f);
    // A form that is not Centered returns to where its last window stood, as noted by dropWindow;
    // a Centered one is placed anew each time.
    if (!f.Centered() && remembered != positions_.end()) {
        w.move(remembered->second);
        return;
    }
    QScreen* screen = over != nullptr ? over->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QPoint centre = f.Centered() || over == nullptr ? area.center() : over->frameGeometry().center();
    QPoint topLeft = centre - QPoint(w.width() / 2, w.height() / 2);
    // Keeps the window inside the usable screen area. With an area from 0 to 1919 and a window 400
    // wide, x stays within 0 and 1519. For a window wider than the screen the inner max raises the
    // upper bound to the left edge, since std::clamp needs a lower bound no greater than the upper
    // one.
    topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - w.width())));
    topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() - w.height())));
    w.move(topLeft);
}

void QtBackend::dropWindow(const ui::Form& f, bool hide) {
    auto it = windows_.find(&f);
    if (it == windows_.end()) return;
    FormWindow* w = it->second;
    // Taken out of the map before anything else, so that window(f) gives nullptr and live(w) is
    // false for events that the hiding sets off.
    windows_.erase(it);
    positions_[&f] = w->pos();
    w->retire();
    if (hide) {
        {
            Syncing guard(*this);
            w->hide();
        }
        // Later: the window may be inside one of its own event handlers now.
        w->deleteLater();
    } else {
        // Nothing more to paint: the window goes when the program does.
        w->setUpdatesEnabled(false);
    }
    // Drops the entries whose windows are already destroyed; without this the list would grow with
    // every form shown.
    retired_.erase(std::remove_if(retired_.begin(), retired_.end(), [](const auto& p) { return p.isNull(); }),
                   retired_.end());
    retired_.emplace_back(w);
}

void QtBackend::formHidden(ui::Form& f) {
    // The main window of a program that ends goes with the program: hidden first, it would make
    // the program wait for the display to be done with it.
    dropWindow(f, !(app_->Terminated() && &f == app_->MainForm()));
}

void QtBackend::formClosed(ui::Form& f) {
    dropWindow(f);
}

void QtBackend::changed(ui::Component& c, ui::Property p) {
    // A change to a form that has no window is ignored, here and by the null checks below.
    if (windows_.empty()) return;
    if (auto* ctl = dynamic_cast<ui::Control*>(&c)) {
        if (FormWindow* w = window(ctl->form())) w->controlChanged(*ctl, p);
    } else if (auto* f = dynamic_cast<ui::Form*>(&c)) {
        if (FormWindow* w = window(*f)) w->formChanged(p);
    } else if (auto* m = dynamic_cast<ui::MenuItem*>(&c)) {
        if (FormWindow* w = window(m->menu().form())) w->menuChanged(*m, p);
    }
}

// --- Loops ---

void QtBackend::runLoop(const ui::Form* form) {
    // An exception stored while no loop was running is thrown now, before a new loop starts to
    // wait.
    rethrowPending();
    QEventLoop loop;
    loops_.push_back({form, &loop});
    loop.exec();
    // The entry is removed before the rethrow. It points to the local loop, so leaving by an
    // exception first would leave a dangling pointer in loops_. It is found by address, not by
    // form, because the same form can be listed more than once.
    loops_.erase(std::find_if(loops_.begin(), loops_.end(), [&](const Loop& l) { return l.loop == &loop; }));
    rethrowPending();
}

void QtBackend::runModalLoop(ui::Form& f) {
    // When the form was closed before its loop began, endModalLoop found no loop to quit, so a
    // loop started now could wait forever.
    if (f.closePending()) return;
    runLoop(&f);
}

void QtBackend::endModalLoop(ui::Form& f) {
    // The form's loop need not be the innermost. Quitting an outer one only marks it, and its
    // exec() returns once the loops inside it have ended.
    for (const Loop& l : loops_)
        if (l.form == &f) l.loop->quit();
}

void QtBackend::runMainLoop(ui::Form&) {
    if (app_->Terminated()) return;
    runLoop(nullptr);
}

void QtBackend::endMainLoop() {
    for (const Loop& l : loops_)
        if (l.form == nullptr) l.loop->quit();
}

// --- Keys and focus ---

bool QtBackend::routeKey(FormWindow& w, QWidget* receiver, const QKeyEvent& k) {
    // The menu bar's own keyboard navigation stays its own.
    if (qobject_cast<QMenuBar*>(receiver) != nullptr || qobject_cast<QMenu*>(receiver) != nullptr)
        return false;
    ui::Form& f = w.form();
    // The keypad flag is masked out so that the Enter of the numeric keypad counts as plain Enter.
    // With Shift, Ctrl or Alt held, Enter and Esc are not routed.
    const Qt::KeyboardModifiers mods = k.modifiers() & ~Qt::KeypadModifier;
    if ((k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        user([&] { return app_->userKey(f, ui::Key::Enter); });
        return true;
    }
    if (k.key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        user([&] { return app_->userKey(f, ui::Key::Escape); });
        return true;
    }
    if (mods == Qt::ControlModifier && f.Menu() != nullptr) {
        char32_t key = 0;
        // Qt's key codes for letters are consecutive: Ctrl+C gives Key_C - Key_A = 2, hence U'C'.
        // Keys other than letters and digits leave key at 0 and go on to the widget.
        if (k.key() >= Qt::Key_A && k.key() <= Qt::Key_Z)
            key = U'A' + static_cast<char32_t>(k.key() - Qt::Key_A);
        if (k.key() >= Qt::Key_0 && k.key() <= Qt::Key_9)
            key = U'0' + static_cast<char32_t>(k.key() - Qt::Key_0);
        if (key != 0 && hasShortcut(f.Menu()->items(), ui::Ctrl(key))) {
            user([&] { return app_->userShortcut(f, ui::Ctrl(key)); });
            return true;
        }
    }
    return false;
}

bool QtBackend::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::FocusIn) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr) return false;
    // The standard boxes are top-level windows of their own and not FormWindows, so their keys and
    // focus changes pass through untouched.
    auto* fw = dynamic_cast<FormWindow*>(w->window());
    if (!live(fw)) return false;
    if (type == QEvent::KeyPress) return routeKey(*fw, w, *static_cast<QKeyEvent*>(event));
    // A focus change the person made (click, Tab, access key) is a user action of the model.
    if (syncing() || !userFocusReason(static_cast<QFocusEvent*>(event)->reason())) return false;
    ui::Control* c = fw->controlOf(w);
    // Focus moving between parts of the control that is already active, such as the buttons of one
    // radio group, is no change for the model.
    if (c == nullptr || c == fw->form().ActiveControl()) return false;
    if (!user([&] { return app_->userFocus(*c); })) {
        QPointer<FormWindow> guard(fw);
        // The model refused, or threw. The focus goes back from a zero timer, because Qt is still
        // in the middle of this focus change. By then the window may be retired or destroyed,
        // hence the guard.
        QTimer::singleShot(0, fw, [this, guard] {
            if (live(guard.data())) guard->showFocus();
        });
    }
    return false;
}

// --- Drag and drop ---

QMimeData* QtBackend::dragData(const ui::Label& source) {
    auto* mime = new QMimeData;
    // The drag carries the label's address as decimal text. It means something only in this
    // process, and dragSource accepts it only after finding a control with the same address.
    mime->setData(QString::fromLatin1(dragMime),
                  QByteArray::number(static_cast<qulonglong>(reinterpret_cast<quintptr>(&source))));
    return mime;
}

ui::Control* QtBackend::dragSource(const QMimeData* mime) const {
    if (mime == nullptr || !mime->hasFormat(QString::fromLatin1(dragMime))) return nullptr;
    bool ok = false;
    const auto p = static_cast<quintptr>(mime->data(QString::fromLatin1(dragMime)).toULongLong(&ok));
    if (!ok) return nullptr;
    // Only a control of a form shown now: the pointer is checked, never trusted.
    for (const auto& [f, w] : windows_)
        for (ui::Control* c : f->controls())
            if (reinterpret_cast<quintptr>(c) == p) return c;
    return nullptr;
}

void QtBackend::startDrag(ui::Label& source, QWidget& from) {
    auto* drag = new QDrag(&from);
    drag->setMimeData(dragData(source));
    drag->setPixmap(from.grab());
    drag->setHotSpot(QPoint(drag->pixmap().width() / 2, drag->pixmap().height() / 2));
    // QDrag::exec blocks in a loop of its own until the drop is over, so the drop has been
    // delivered by the time this returns.
    if (dragRunner_)
        dragRunner_(*drag);
    else
        drag->exec(Qt::MoveAction);
    drag->deleteLater();
}

bool QtBackend::dropAccepted(ui::Control& source, ui::Control& target) {
    auto* to = dynamic_cast<ui::Label*>(&target);
    // Refused at once when the target is no label, has no OnDragOver, belongs to another form, or
    // is refused by the model at the moment.
    if (to == nullptr || !to->OnDragOver || &source.form() != &target.form() ||
        !app_->refusal(target).empty())
        return false;
    // Starts as false, so a handler that throws before setting it counts as a refusal. The
    // lambda's own true result says nothing about the drop.
    bool accept = false;
    user([&] {
        app_->deliver([&] { to->OnDragOver(to, &source, accept); });
        return true;
    });
    return accept;
}

// --- Boxes ---

int QtBackend::runBox(QDialog& d) {
    // The hook runs before exec(), which blocks until the box is answered.
    if (boxHook_) boxHook_(d);
    return d.exec();
}

void QtBackend::messageBox(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, qs(caption), qs(text), QMessageBox::Ok, boxParent());
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
    runBox(box);
}

void QtBackend::errorBox(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, qs(caption), qs(text), QMessageBox::Ok, boxParent());
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
    runBox(box);
}

bool QtBackend::confirmBox(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Question, qs(caption), qs(text), QMessageBox::Yes | QMessageBox::No,
                    boxParent());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // Esc and the window manager's close give No.
    box.setEscapeButton(QMessageBox::No);
    return runBox(box) == QMessageBox::Yes;
}

bool QtBackend::inputQuery(const std::string& caption, const std::string& prompt, std::string& text) {
    QInputDialog d(boxParent());
    d.setWindowTitle(qs(caption));
    d.setLabelText(qs(prompt));
    d.setInputMode(QInputDialog::TextInput);
    d.setTextValue(qs(text));
    // The validator is a child of the line edit and is deleted with it. It checks what is entered
    // before OK, so the result needs no second test.
    if (auto* edit = d.findChild<QLineEdit*>()) edit->setValidator(new Cp1252Validator(edit));
    // On Cancel, text keeps the caller's value.
    if (runBox(d) != QDialog::Accepted) return false;
    text = d.textValue().toStdString();
    return true;
}

ui::FileDialogResult QtBackend::fileDialog(ui::FileDialogKind kind, const ui::FileDialogOptions& o) {
    QFileDialog d(boxParent(), qs(o.title), o.initialDir.empty() ? QDir::currentPath() : qs(o.initialDir),
                  qtFilter(o.filter));
    const bool save = kind == ui::FileDialogKind::Save;
    d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only opening can demand an existing file; saving must also take a name that does not exist
    // yet.
    d.setFileMode(!save && o.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The Qt option is the negative of the model's: it switches the question about overwriting
    // off.
    d.setOption(QFileDialog::DontConfirmOverwrite, !o.overwritePrompt);
    if (!o.defaultExt.empty()) d.setDefaultSuffix(qs(o.defaultExt));
    if (!o.fileName.empty()) d.selectFile(qs(o.fileName));
    ui::FileDialogResult r;
    if (runBox(d) == QDialog::Accepted && !d.selectedFiles().isEmpty()) {
        r.accepted = true;
        r.path = d.selectedFiles().first().toStdString();
    }
    return r;
}

bool QtBackend::printDialog() {
    // With a PDF path set there is no dialog and the answer is yes. The device is pointed at the
    // same path again for each job.
    if (!pdfPath_.isEmpty()) {
        printer_.usePdf(pdfPath_);
        return true;
    }
    QPrintDialog d(&printer_.printer(), boxParent());
    return runBox(d) == QDialog::Accepted;
}

// --- Printer ---

void QtBackend::printerBegin() {
    printer_.begin();
}

void QtBackend::printerSetFont(const ui::FontSpec& font) {
    printer_.setFont(font);
}

void QtBackend::printerWriteLine(const std::string& line) {
    printer_.writeLine(line);
}

void QtBackend::printerEnd() {
    printer_.end();
}

void QtBackend::printerAbort() {
    printer_.abort();
}

} // namespace qtui
