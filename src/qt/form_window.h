#pragma once
// The window of one shown form: its menu bar and the grid of its controls. A window is built from
// the model when the form is shown and thrown away when it is hidden; the model keeps every state.
#include <QHash>
#include <QWidget>
#include <unordered_map>

#include "ui/component.h"

class QAction;
class QGridLayout;
class QMenu;
class QMenuBar;
class QSpacerItem;

namespace ui {
class Container;
class Control;
class Form;
class MenuItem;
} // namespace ui

namespace qtui {

class LabelView;
class QtBackend;
class View;

class FormWindow : public QWidget {
public:
    FormWindow(QtBackend& backend, ui::Form& form);
    ~FormWindow() override;

    ui::Form& form() const { return *form_; }
    QtBackend& backend() const { return *backend_; }
    // False once the form was hidden: the window no longer shows it nor takes input.
    bool live() const { return live_; }
    void retire() { live_ = false; }

    View* view(const ui::Control& c) const;
    QAction* action(const ui::MenuItem& m) const;
    // The control a widget shows (or is part of: a list's viewport, a radio button).
    ui::Control* controlOf(QWidget* w) const;
    // Registers a part of a control's widget (e.g. the buttons of a radio group).
    void addPart(QWidget* part, ui::Control& c) { parts_.insert(part, &c); }
    void removePart(QWidget* part) { parts_.remove(part); }
    QMenuBar* menuBar() const { return menuBar_; }
    // The client area (the model's ClientWidth x ClientHeight).
    QWidget* client() const { return client_; }

    // Model notifications.
    void formChanged(ui::Property p);
    void controlChanged(ui::Control& c, ui::Property p);
    void menuChanged(ui::MenuItem& m, ui::Property p);
    // Gives the keyboard focus to the model's focused control (or to the window when none).
    void showFocus();
    // Puts a control's widget into its parent's grid at its cell.
    void place(View& v);
    // A heading over a column of another control: kept over it whenever either moves.
    void watchHeading(LabelView& heading);
    // Lays the window out with every heading over its column (before the window is shown).
    void alignHeadings();
    // Highlights the grid row of the label a drop would land on (nullptr: none).
    void showDropRow(View* target);
    // The highlighted row, when one shows.
    QWidget* dropRow() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void populate(const ui::Container& container, QWidget* parent);
    void buildMenu(QWidget* into, const std::vector<ui::MenuItem*>& items);
    void showMenuItem(const ui::MenuItem& m);
    void showSize();
    void showAppearance();
    void packTopLeft();
    bool realignHeadings();
    void fitHeadings();

    QtBackend* backend_;
    ui::Form* form_;
    bool live_ = true;
    bool resizing_ = false;
    bool resizeAnnounced_ = false;
    bool aligning_ = false;
    std::vector<LabelView*> headings_;
    QWidget* dropRow_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QSpacerItem* filler_ = nullptr; // owned by grid_
    std::unordered_map<const ui::Control*, View*> views_;
    std::unordered_map<const ui::MenuItem*, QAction*> actions_;
    QHash<QWidget*, ui::Control*> parts_;
};

} // namespace qtui
