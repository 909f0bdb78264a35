/*
 * Shows one model form as a Qt window and keeps the two in step. Construction builds the menu, the
 * grid and one view per control, and records them in maps through which later model changes find
 * their widget. Clicks, close requests and resizes travel the other way, through the backend's
 * user(), and only while live_ is set. The resizing_ flag keeps a size passed in one direction
 * from coming back in the other.
 */
#include "qt/form_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "qt/fonts.h"
#include "qt/qt_backend.h"
#include "qt/views.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace qtui {

namespace {

Qt::WindowFlags flagsFor(const ui::Form& f) {
    if (f.isMainWindow()) return Qt::Window;
    // Dialogs: a title and nothing else, no close box, no system menu.
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

} // namespace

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

// Null for a control without a view here; callers then skip the update or fall back to the form
// itself.
View* FormWindow::view(const ui::Control& c) const {
    auto it = views_.find(&c);
    return it == views_.end() ? nullptr : it->second;
}

QAction* FormWindow::action(const ui::MenuItem& m) const {
    auto it = actions_.find(&m);
    return it == actions_.end() ? nullptr : it->second;
}

// A click or focus may land on a widget nested inside a view, while only the view's outer widget
// is registered. Climbing the parents finds the owner, and the climb ends with null at the window
// itself.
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
        // Registered before sync() and before the children are made, because place() finds a
        // child's grid by looking up its parent's view.
        views_[c] = v;
        parts_.insert(v->widget(), c);
        v->sync();
        if (auto* inner = dynamic_cast<const ui::Container*>(c)) populate(*inner, v->inner());
    }
}

void FormWindow::place(View& v) {
    const ui::Control* up = v.control().parent().asControl();
    View* upView = up != nullptr ? view(*up) : nullptr;
    // A control directly on the form goes into the form's grid. A parent whose view has no grid
    // leaves the child unplaced.
    QGridLayout* grid = upView != nullptr ? upView->grid() : grid_;
    if (grid == nullptr) return;
    const ui::GridCell& cell = v.control().cell();
    // Leaving the old cell first lets a repeated call move the widget. A span of 0 counts as 1.
    grid->removeWidget(v.widget());
    grid->addWidget(v.widget(), cell.row, cell.column, std::max(1, cell.rowSpan),
                    std::max(1, cell.columnSpan));
    // Only the form's own grid has the filler, and a new placement may have moved the first free
    // row or column.
    if (grid == grid_) packTopLeft();
}

void FormWindow::packTopLeft() {
    // Space the form has beyond what its controls need goes below and to the right of them, so that
    // they stay where the form put them instead of spreading over the window.
    int rows = 0;
    int columns = 0;
    for (const ui::Control* c : form_->children()) {
        // The result is the first row past the controls: one at row 2 with a span of 2 gives 4.
        rows = std::max(rows, c->cell().row + std::max(1, c->cell().rowSpan));
        columns = std::max(columns, c->cell().column + std::max(1, c->cell().columnSpan));
    }
    if (filler_ == nullptr)
        filler_ = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
    else
        grid_->removeItem(filler_);
    grid_->addItem(filler_, rows, columns);
    // All rows are reset, not just the new one, since the filler may have stood, stretched, in a
    // row that now holds controls.
    for (int r = 0; r < grid_->rowCount(); ++r) grid_->setRowStretch(r, r == rows ? 1 : 0);
    for (int c = 0; c < grid_->columnCount(); ++c) grid_->setColumnStretch(c, c == columns ? 1 : 0);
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
            // A submenu is represented by its own action, so one map and showMenuItem() serve
            // entries and submenus alike.
            a = sub->menuAction();
            into->addAction(a);
            buildMenu(sub, m->items());
        } else {
            a = new QAction(into);
            connect(a, &QAction::triggered, this, [this, m] {
                if (!live_) return;
                backend_->user([&] { return backend_->app().userMenu(*m); });
            });
            into->addAction(a);
        }
        // Has to precede showMenuItem(), which looks the action up in this map and does nothing
        // when it is absent.
        actions_[m] = a;
        showMenuItem(*m);
    }
}

void FormWindow::showMenuItem(const ui::MenuItem& m) {
    QAction* a = action(m);
    if (a == nullptr) return;
    QtBackend::Syncing guard(*backend_);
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
    // Starting from an empty palette brings the inherited colours back when the form is no longer
    // white.
    QPalette pal;
    if (form_->BackgroundColor() == ui::Color::White) {
        pal.setColor(QPalette::Window, Qt::white);
        setAutoFillBackground(true);
    }
    setPalette(pal);
    // The form's font is passed as the control's own over an empty form font, as nothing in the
    // model stands above it.
    setFont(controlFont({}, form_->Font(), QApplication::font()));
}

void FormWindow::showSize() {
    QtBackend::Syncing guard(*backend_);
    const int w = form_->ClientWidth();
    const int h = form_->ClientHeight();
    // The model's height excludes the menu bar, so it is added: a client height of 600 with a
    // 22-pixel bar makes a window of 622.
    const int menu = menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0;
    if (form_->isMainWindow()) {
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        if (w > 0 && h > 0) {
            // Keeps resizeEvent() from reporting this size back to the model as if the person had
            // chosen it.
            resizing_ = true;
            resize(w, h + menu);
            resizing_ = false;
        }
    } else if (w > 0 && h > 0) {
        // The layout's fixed-size constraint, possibly set by an earlier call, would override the
        // explicit size, so it is lifted first.
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        setFixedSize(w, h + menu);
    } else {
        // Dialogs have a fixed border: the size their controls need.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

void FormWindow::showFocus() {
    QtBackend::Syncing guard(*backend_);
    ui::Control* c = form_->ActiveControl();
    View* v = c != nullptr ? view(*c) : nullptr;
    // Without an active control the window itself takes the focus, so that no widget keeps it
    // against the model.
    if (v != nullptr)
        v->widget()->setFocus(Qt::OtherFocusReason);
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
        // Each view is refreshed too, because a control's font draws on the form's.
        for (auto& [c, v] : views_) v->sync(ui::Property::Appearance);
        break;
    case ui::Property::Layout:
        // While resizeEvent() is passing a size to the model, the window already has it and the
        // echo is skipped.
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
    if (View* v = view(c)) v->sync(p);
}

void FormWindow::menuChanged(ui::MenuItem& m, ui::Property) {
    showMenuItem(m);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The model decides: the main window closes like its exit command, a dialog ignores it.
    e->ignore();
    if (live_) backend_->user([&] { return backend_->app().userCloseRequest(*form_); });
}

void FormWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Sizes are reported for the visible main window only; a dialog's size comes from the model or
    // its controls.
    if (!live_ || resizing_ || !isVisible() || !form_->isMainWindow()) return;
    // The client widget is measured, not the window, so the menu bar stays out of the figure as in
    // showSize().
    const int w = client_->width();
    const int h = client_->height();
    if (w == form_->ClientWidth() && h == form_->ClientHeight()) return;
    resizing_ = true;
    backend_->user([&] { return backend_->app().userResize(*form_, w, h); });
    resizing_ = false;
}

} // namespace qtui
