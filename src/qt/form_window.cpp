/*
 * Builds a Qt window from a form's model and keeps the two in step. The constructor creates the
 * menu and, through populate(), a view for each control, filling the maps that later lead from a
 * model object to its widget and back. Model changes come in through formChanged(),
 * controlChanged() and menuChanged() and are written to the widgets; user actions go out through
 * backend_->user(), and only while live_ is true. Headings over the columns of another control are
 * handled apart: watchHeading() registers them, alignHeadings() lays them out and the event filter
 * keeps them in place.
 */
#include "qt/form_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <utility>

#include "qt/fonts.h"
#include "qt/qt_backend.h"
#include "qt/views.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace qtui {

namespace {

// A free function because the QWidget base needs the flags before any member of the window is set.
Qt::WindowFlags flagsFor(const ui::Form& f) {
    if (f.isMainWindow()) return Qt::Window;
    // Dialogs: a title and nothing else, no close box, no system menu.
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

} // namespace

// The order of the steps matters. The grid has to exist before populate(), since place() silently
// skips a view for which it finds no grid, and the menu bar has to exist before showSize(), which
// adds its height.
FormWindow::FormWindow(QtBackend& backend, ui::Form& form)
    : QWidget(nullptr, flagsFor(form)), backend_(&backend), form_(&form) {
    setObjectName(form.Name().empty() ? QStringLiteral("form") : QString::fromStdString(form.Name()));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (form.Menu() != nullptr) {
        menuBar_ = new QMenuBar(this);
        buildMenu(menuBar_, form.Menu()->items());
        outer->setMenuBar(menuBar_);
    }
    client_ = new QWidget(this);
    grid_ = new QGridLayout(client_);
    // The main window's controls start at 12,12 as they were designed.
    const int margin = form.isMainWindow() ? 12 : 8;
    grid_->setContentsMargins(margin, margin, margin, margin);
    outer->addWidget(client_);
    showAppearance();
    populate(form, client_);
    setWindowTitle(QString::fromStdString(form.Caption()));
    showSize();
}

FormWindow::~FormWindow() = default;

View* FormWindow::view(const ui::Control& c) const {
    auto it = views_.find(&c);
    return it == views_.end() ? nullptr : it->second;
}

QAction* FormWindow::action(const ui::MenuItem& m) const {
    auto it = actions_.find(&m);
    return it == actions_.end() ? nullptr : it->second;
}

// Climbs from the widget towards the window until it meets a registered part, so an unregistered
// inner widget resolves to the control around it. Gives nullptr for the window itself and for
// widgets outside any control.
ui::Control* FormWindow::controlOf(QWidget* w) const {
    for (; w != nullptr && w != this; w = w->parentWidget()) {
        auto it = parts_.constFind(w);
        if (it != parts_.constEnd()) return it.value();
    }
    return nullptr;
}

void FormWindow::populate(const ui::Container& container, QWidget* parent) {
    for (ui::Control* c : container.children()) {
        View* v = makeView(*this, *c, parent);
        // Registered before sync() and before the recursion, so that lookups made meanwhile
        // already find this view; place() needs the parent's view to put a child into the parent's
        // grid.
        views_[c] = v;
        parts_.insert(v->widget(), c);
        v->sync();
        if (auto* inner = dynamic_cast<const ui::Container*>(c)) populate(*inner, v->inner());
    }
}

void FormWindow::place(View& v) {
    // A control directly on the form has no parent control and goes into the window's own grid.
    const ui::Control* up = v.control().parent().asControl();
    View* upView = up != nullptr ? view(*up) : nullptr;
    QGridLayout* grid = upView != nullptr ? upView->grid() : grid_;
    if (grid == nullptr) return;
    const ui::GridCell& cell = v.control().cell();
    // Taken out first, so that placing a control again moves it instead of giving the grid a
    // second entry for it.
    grid->removeWidget(v.widget());
    grid->addWidget(v.widget(), cell.row, cell.column, std::max(1, cell.rowSpan),
                    std::max(1, cell.columnSpan), v.cellAlignment());
    if (grid == grid_) packTopLeft();
}

void FormWindow::packTopLeft() {
    // Space the form has beyond what its controls need goes to its lists (they show more lines);
    // without one, it goes below and to the right of the controls, so that they stay where the form
    // put them instead of spreading over the window.
    int rows = 0;
    int columns = 0;
    std::vector<int> rowStretch, columnStretch;
    // Flags the lines a list covers, growing the vector as needed: a list at row 2 with a span of
    // 3 gives 0, 0, 1, 1, 1.
    auto mark = [](std::vector<int>& v, int from, int span) {
        for (int i = from; i < from + std::max(1, span); ++i) {
            if (static_cast<int>(v.size()) <= i) v.resize(static_cast<std::size_t>(i) + 1, 0);
            v[static_cast<std::size_t>(i)] = 1;
        }
    };
    for (const ui::Control* c : form_->children()) {
        rows = std::max(rows, c->cell().row + std::max(1, c->cell().rowSpan));
        columns = std::max(columns, c->cell().column + std::max(1, c->cell().columnSpan));
        if (c->kind() == ui::ControlKind::ListBox) {
            mark(rowStretch, c->cell().row, c->cell().rowSpan);
            mark(columnStretch, c->cell().column, c->cell().columnSpan);
        }
    }
    if (filler_ == nullptr)
        filler_ = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
    else
        grid_->removeItem(filler_);
    // One past the last used row and column. The same spacer is reused, because removeItem() takes
    // it out of the grid without deleting it.
    grid_->addItem(filler_, rows, columns);
    auto stretch = [](const std::vector<int>& v, int i, int filler) {
        // With no list and 4 used rows, rows 0 to 3 get 0 and row 4, the filler's, gets 1. With a
        // list, only the list's lines get 1 and the filler gets nothing.
        if (v.empty()) return i == filler ? 1 : 0;
        return i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0;
    };
    // Runs over the grid's own row count, not just the used rows: a QGridLayout does not shrink,
    // and a stretch left from an earlier layout would still take space.
    for (int r = 0; r < grid_->rowCount(); ++r) grid_->setRowStretch(r, stretch(rowStretch, r, rows));
    for (int c = 0; c < grid_->columnCount(); ++c)
        grid_->setColumnStretch(c, stretch(columnStretch, c, columns));
}

void FormWindow::watchHeading(LabelView& heading) {
    // A heading may be announced repeatedly; it is kept once. Its control must be a ui::Label, as
    // the casts here and below rely on it.
    if (std::find(headings_.begin(), headings_.end(), &heading) != headings_.end()) return;
    headings_.push_back(&heading);
    heading.installEventFilter(this);
    if (const ui::Control* target = static_cast<const ui::Label&>(heading.control()).over())
        if (View* v = view(*target)) v->widget()->installEventFilter(this);
}

bool FormWindow::realignHeadings() {
    bool moved = false;
    // alignOver() stands on the left of the || so that it runs for every heading. The other way
    // round, the first one that moved would stop the rest from being aligned.
    for (LabelView* h : headings_) moved = h->alignOver() || moved;
    return moved;
}

void FormWindow::fitHeadings() {
    // The headings in one row over one control share one font size: the largest with which each
    // ends before the next one's column (the last one may reach past the control's lines).
    std::map<std::pair<const ui::Control*, int>, std::vector<LabelView*>> over;
    for (LabelView* h : headings_)
        if (const ui::Control* t = static_cast<const ui::Label&>(h->control()).over())
            over[{t, h->control().cell().row}].push_back(h);
    for (auto& [key, heads] : over) {
        View* v = view(*key.first);
        if (v == nullptr) continue;
        // Columns are counted in characters, so the width of one digit in the target's font turns
        // them into pixels. This fits a fixed-pitch font, where all characters are equally wide.
        const double column = QFontMetricsF(v->widget()->font()).horizontalAdvance(QLatin1Char('0'));
        std::sort(heads.begin(), heads.end(), [](LabelView* a, LabelView* b) {
            return static_cast<const ui::Label&>(a->control()).overColumn() <
                   static_cast<const ui::Label&>(b->control()).overColumn();
        });
        // Starts at 1, so headings are shrunk when needed but never enlarged.
        double factor = 1;
        for (std::size_t i = 0; i + 1 < heads.size(); ++i) {
            const int from = static_cast<const ui::Label&>(heads[i]->control()).overColumn();
            const int to = static_cast<const ui::Label&>(heads[i + 1]->control()).overColumn();
            // With columns 10 and 20 and digits 8 pixels wide, room is 10 * 8 - 2 = 78. A heading
            // that needs 104 brings the factor down to 0.75, and the tightest heading decides for
            // the whole row.
            const double room = (to - from) * column - 2;
            const double need = heads[i]->naturalWidth();
            if (need > 0 && room < need) factor = std::min(factor, room / need);
        }
        for (LabelView* h : heads) h->scaleFont(factor);
    }
}

void FormWindow::alignHeadings() {
    if (headings_.empty()) return;
    fitHeadings();
    // A heading's margin can widen its cell; a few passes settle it.
    aligning_ = true;
    // Ends early once a pass moves nothing; the limit keeps headings that go on shifting each
    // other from looping forever. aligning_ is set meanwhile, so the moves made here do not start
    // the event filter's own alignment.
    for (int pass = 0; pass < 4; ++pass) {
        layout()->activate();
        if (!realignHeadings()) break;
    }
    layout()->activate();
    aligning_ = false;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (!aligning_ && !headings_.empty() &&
        (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show || t == QEvent::FontChange)) {
        // Aligning causes move and resize events that come back to this filter; the flag stops
        // them from recursing.
        aligning_ = true;
        realignHeadings();
        aligning_ = false;
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::showDropRow(View* target) {
    if (target == nullptr) {
        if (dropRow_ != nullptr) dropRow_->hide();
        return;
    }
    QWidget* parent = target->widget()->parentWidget();
    if (dropRow_ == nullptr) {
        dropRow_ = new QWidget(parent);
        dropRow_->setObjectName(QStringLiteral("dropRow"));
        // The band lies in the path of the drag, so mouse events have to pass through it to the
        // widgets there.
        dropRow_->setAttribute(Qt::WA_TransparentForMouseEvents);
        dropRow_->setAutoFillBackground(true);
    } else if (dropRow_->parentWidget() != parent) {
        // The band lives in the same parent as the target, because the geometries joined below are
        // relative to that parent. setParent() also hides it, which the show() at the end undoes.
        dropRow_->setParent(parent);
    }
    QColor tint = palette().color(QPalette::Highlight);
    tint.setAlpha(70);
    QPalette pal = dropRow_->palette();
    pal.setColor(QPalette::Window, tint);
    dropRow_->setPalette(pal);
    // Every control in the same row of the same grid as the target.
    const ui::Control& t = target->control();
    // Starts as a null rectangle, which united() ignores, so the first visible control sets the
    // band alone.
    QRect band;
    for (const ui::Control* c : t.parent().children()) {
        if (c->cell().row != t.cell().row) continue;
        View* v = view(*c);
        if (v != nullptr && v->widget()->isVisible()) band = band.united(v->widget()->geometry());
    }
    dropRow_->setGeometry(band.adjusted(-2, -1, 2, 1));
    // Behind its siblings, so that the tint does not cover their text.
    dropRow_->lower();
    dropRow_->show();
}

QWidget* FormWindow::dropRow() const {
    return dropRow_ != nullptr && dropRow_->isVisible() ? dropRow_ : nullptr;
}

void FormWindow::buildMenu(QWidget* into, const std::vector<ui::MenuItem*>& items) {
    for (ui::MenuItem* m : items) {
        QAction* a = nullptr;
        if (m->Caption() == "-") {
            a = new QAction(into);
            a->setSeparator(true);
            into->addAction(a);
        } else if (!m->items().empty()) {
            auto* sub = new QMenu(into);
            a = sub->menuAction();
            into->addAction(a);
            buildMenu(sub, m->items());
        } else {
            a = new QAction(into);
            connect(a, &QAction::triggered, this, [this, m] {
                // An action can still fire after the form was hidden and before the window is
                // gone; it must not reach the model then.
                if (!live_) return;
                backend_->user([&] { return backend_->app().userMenu(*m); });
            });
            into->addAction(a);
        }
        // Stored before showMenuItem(), which finds the action through this map and does nothing
        // without it. Separators and submenus are stored too, so they can be enabled or hidden
        // later.
        actions_[m] = a;
        showMenuItem(*m);
    }
}

void FormWindow::showMenuItem(const ui::MenuItem& m) {
    QAction* a = action(m);
    if (a == nullptr) return;
    QtBackend::Syncing guard(*backend_);
    // Qt shows what follows a tab in the text in the shortcut column of the menu. Top-level items
    // and items with a submenu get no such text.
    QString text = QString::fromStdString(m.Caption());
    // The shortcut is shown in the menu and handled by the model (QtBackend's key routing), so
    // that a disabled submenu disables it too.
    if (m.items().empty() && m.parentItem() != nullptr && !m.ShortCut().empty())
        text += QLatin1Char('\t') + QString::fromStdString(ui::ShortcutText(m.ShortCut()));
    if (!a->isSeparator()) a->setText(text);
    a->setEnabled(m.Enabled());
    a->setVisible(m.Visible());
}

void FormWindow::showAppearance() {
    QtBackend::Syncing guard(*backend_);
    // Built afresh each time, so a form that is no longer white falls back to the default colours.
    QPalette pal;
    if (form_->BackgroundColor() == ui::Color::White) {
        pal.setColor(QPalette::Window, Qt::white);
        setAutoFillBackground(true);
    }
    setPalette(pal);
    // The form has no outer form to inherit from, so the first font is empty and only the form's
    // own fields override the application font.
    setFont(controlFont({}, form_->Font(), QApplication::font()));
}

void FormWindow::showSize() {
    QtBackend::Syncing guard(*backend_);
    const int w = form_->ClientWidth();
    const int h = form_->ClientHeight();
    const int menu = menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0;
    if (form_->isMainWindow()) {
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        if (w > 0 && h > 0) {
            resizing_ = true;
            // The client size leaves out the menu bar: a client height of 600 under a bar of 22
            // needs a window height of 622. resizing_ keeps resizeEvent() from reporting this
            // resize as the user's.
            resize(w, h + menu);
            resizing_ = false;
        }
    } else if (w > 0 && h > 0) {
        // A dialog's size is a lower bound: it grows to hold its controls, then stays fixed.
        client_->setMinimumSize(w, h);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        // Dialogs have a fixed border: the size their controls need.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

void FormWindow::showFocus() {
    QtBackend::Syncing guard(*backend_);
    ui::Control* c = form_->ActiveControl();
    View* v = c != nullptr ? view(*c) : nullptr;
    if (v != nullptr)
        v->focusTarget()->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

void FormWindow::formChanged(ui::Property p) {
    switch (p) {
    case ui::Property::Caption: {
        QtBackend::Syncing guard(*backend_);
        setWindowTitle(QString::fromStdString(form_->Caption()));
        break;
    }
    case ui::Property::Appearance:
        showAppearance();
        // Controls take the font fields they do not set from the form, so a change of the form's
        // look has to reach all the views.
        for (auto& [c, v] : views_) v->sync(ui::Property::Appearance);
        break;
    case ui::Property::Layout:
        // Skipped while a resize by the user is being passed on, or the model's answer would
        // resize the window again in the middle of it.
        if (!resizing_) showSize();
        break;
    case ui::Property::Focus:
        showFocus();
        break;
    default:
        break;
    }
}

void FormWindow::controlChanged(ui::Control& c, ui::Property p) {
    // The control itself comes first. For a container, each control of the form is then traced up
    // through its parents, so that one nested several groups deep is refreshed as well.
    if (View* v = view(c)) v->sync(p);
    // A group's enabled state reaches the controls inside it, each showing it its own way.
    if (p == ui::Property::Enabled && dynamic_cast<const ui::Container*>(&c) != nullptr)
        for (const ui::Control* k : form_->controls())
            for (const ui::Control* up = k->parent().asControl(); up != nullptr;
                 up = up->parent().asControl())
                if (up == &c) {
                    if (View* v = view(*k)) v->sync(ui::Property::Enabled);
                    break;
                }
}

void FormWindow::menuChanged(ui::MenuItem& m, ui::Property) {
    showMenuItem(m);
}

// Qt never closes the window by itself here, as the event is ignored in every case.
void FormWindow::closeEvent(QCloseEvent* e) {
    // The model decides: the main window closes like its exit command, a dialog ignores it.
    e->ignore();
    if (live_) backend_->user([&] { return backend_->app().userCloseRequest(*form_); });
}

void FormWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!live_ || resizing_ || !isVisible() || !form_->isMainWindow()) return;
    const int w = client_->width();
    const int h = client_->height();
    // Repeats of a size the model already has are dropped, except for the first one, which goes
    // through even when the sizes agree.
    if (resizeAnnounced_ && w == form_->ClientWidth() && h == form_->ClientHeight()) return;
    resizeAnnounced_ = true;
    resizing_ = true;
    backend_->user([&] { return backend_->app().userResize(*form_, w, h); });
    resizing_ = false;
}

void FormWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The main window gets its first size as a resize too, so that what it lays out on a resize
    // fills it from the start.
    if (!resizeAnnounced_ && live_ && form_->isMainWindow()) {
        // Resizes that came before the window was visible were skipped by resizeEvent(), so it is
        // called directly with the current size. resizeAnnounced_ makes this happen once per
        // window.
        QResizeEvent first(size(), size());
        resizeEvent(&first);
    }
}

} // namespace qtui
