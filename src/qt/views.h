#pragma once
// One widget per control kind. Each copies its control's properties from the model (sync) and
// turns what the person does into Application's user... calls, then shows the model's state again
// (a refused action leaves the widget as the model says).
//
// Sizes: a widget is at least as large as its text needs in its font (a button with its glyph, a
// label with every line, an edit with the characters it is made for); a pixel size the model gives
// is a lower bound. Lists are as wide as their longest line (up to the screen). A heading placed
// over a column of a fixed-pitch control is moved so that its text starts over that column.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <optional>
#include <vector>

#include "ui/component.h"
#include "ui/controls.h"

class QGridLayout;

namespace qtui {

class FormWindow;
class QtBackend;

class View {
public:
    View(FormWindow& window, ui::Control& control) : window_(window), control_(control) {}
    virtual ~View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    ui::Control& control() const { return control_; }
    FormWindow& owner() const { return window_; }
    QtBackend& backend() const;
    ui::Application& app() const;
    virtual QWidget* widget() = 0;
    // A group or scroll box: the widget its children go into, with its grid.
    virtual QWidget* inner() { return nullptr; }
    virtual QGridLayout* grid() { return nullptr; }

    // Copies one property (or, for sync(), every one) from the model.
    virtual void sync(ui::Property p);
    void sync();

    // The widget that takes the keyboard focus for the control.
    virtual QWidget* focusTarget() { return widget(); }
    // Where the control's text starts, as an x in `in`'s coordinates, for headings over its
    // columns; nothing for a control without one.
    virtual std::optional<double> textOrigin(const QWidget& /*in*/) const { return std::nullopt; }
    // How the widget sits in its grid cell (0: it fills the cell).
    virtual Qt::Alignment cellAlignment() const { return {}; }
    // Whether the widget takes input: the control's own flag and its groups'.
    virtual bool shownEnabled() const;

protected:
    // Visible, Enabled, font and colour, size hints.
    void syncCommon(ui::Property p);
    virtual void applyFont(const QFont& f);
    // Colours of the control's font; a view may add its own.
    virtual void adjustPalette(QPalette&) const {}
    // Whether the control shows text now (a list with no items shows none).
    virtual bool showsText() const { return true; }
    bool live() const;
    // The size at least as large as the model's pixel sizes.
    QSize atLeastDesign(QSize natural) const;

private:
    FormWindow& window_;
    ui::Control& control_;
};

View* makeView(FormWindow& window, ui::Control& control, QWidget* parent);

class LabelView : public QLabel, public View {
public:
    LabelView(FormWindow& w, ui::Label& l, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ui::Property p) override;
    QSize sizeHint() const override { return atLeastDesign(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return atLeastDesign(QLabel::minimumSizeHint()); }
    std::optional<double> textOrigin(const QWidget& in) const override;
    Qt::Alignment cellAlignment() const override;
    // A heading: moves its text over its column (a left margin); true when the margin changed.
    bool alignOver();
    // A heading: the width of its text's longest line in its own font, and the font scaled by
    // `factor` (at most 1) so that it ends before the next heading over the same control.
    double naturalWidth() const;
    void scaleFont(double factor);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

protected:
    void applyFont(const QFont& f) override;

private:
    ui::Label& label() const { return static_cast<ui::Label&>(control()); }
    QFont base_;
    double scale_ = 1;
    QPoint pressed_;
    bool armed_ = false;
    bool accepts_ = false;
};

class ButtonView : public QPushButton, public View {
public:
    ButtonView(FormWindow& w, ui::Button& b, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ui::Property p) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    ui::Button& button() const { return static_cast<ui::Button&>(control()); }
};

// Edit and MaskEdit. The model does the editing: keystrokes, deletions, pastes and input-method
// text go to it one character at a time and the widget then shows the model's text and cursor.
// Cursor moves and selections are the line edit's own and are copied into the model. A mask edit
// shows every position, an unfilled one as the mask's blank character. An edit is as wide as the
// characters it is made for (its mask's positions, else its width in characters) and is never
// stretched by the grid.
class EditView : public QLineEdit, public View {
public:
    EditView(FormWindow& w, ui::Edit& e, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ui::Property p) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    Qt::Alignment cellAlignment() const override { return Qt::AlignLeft | Qt::AlignVCenter; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    ui::Edit& edit() const { return static_cast<ui::Edit&>(control()); }
    QString shown() const;
    void showModel();
    void followCursor();
    void typeText(const QString& text);
    void editKey(int key);
};

// A list inside a disabled group whose own flag is set is shown for reading: normal colours, it
// scrolls, but it takes no focus and its selection does not change.
class ListView : public QListWidget, public View {
public:
    ListView(FormWindow& w, ui::ListBox& l, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ui::Property p) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    std::optional<double> textOrigin(const QWidget& in) const override;
    bool shownEnabled() const override;
    // Shown for reading only (see above).
    bool displayOnly() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void applyFont(const QFont& f) override;
    bool showsText() const override;

private:
    ui::ListBox& list() const { return static_cast<ui::ListBox&>(control()); }
    // The fixed-pitch family is chosen when the first item arrives (the main window starts empty).
    bool fixedPending_ = false;
    void showSelection();
    int rowAt(const QPoint& p) const;
    // The model's count of boxes and modal forms when the first click of a pair began.
    std::optional<unsigned long long> pressMark_;
    // Width of the widest line and of the list's own parts around the text.
    int contentWidth() const;
    bool insideScrollBox() const;
    // Measures items [from, to) into the widest line (from 0: all of them afresh).
    void measure(int from, int to);
    int widest_ = 0;
};

class ComboView : public QComboBox, public View {
public:
    ComboView(FormWindow& w, ui::ComboBox& c, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ui::Property p) override;
    QSize sizeHint() const override { return atLeastDesign(QComboBox::sizeHint()); }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    ui::ComboBox& combo() const { return static_cast<ui::ComboBox&>(control()); }
    void showSelection();
};

class CheckView : public QCheckBox, public View {
public:
    CheckView(FormWindow& w, ui::CheckBox& c, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ui::Property p) override;
    QSize sizeHint() const override { return atLeastDesign(QCheckBox::sizeHint()); }
    QSize minimumSizeHint() const override { return sizeHint(); }
    Qt::Alignment cellAlignment() const override { return Qt::AlignLeft | Qt::AlignVCenter; }

protected:
    // A click (mouse, space, access key) asks the model instead of toggling by itself.
    void nextCheckState() override;

private:
    ui::CheckBox& box() const { return static_cast<ui::CheckBox&>(control()); }
};

// The group is one tab stop (its selected button, else its first); the arrow keys move the
// selection inside it.
class RadioView : public QGroupBox, public View {
public:
    RadioView(FormWindow& w, ui::RadioGroup& r, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ui::Property p) override;
    QSize sizeHint() const override { return atLeastDesign(QGroupBox::sizeHint()); }
    QSize minimumSizeHint() const override { return atLeastDesign(QGroupBox::minimumSizeHint()); }
    QWidget* focusTarget() override;
    // The user clicked item i.
    void choose(int i);
    // An arrow key on item i: the item `step` places on, round the group.
    void arrow(int i, int step);
    QRadioButton* button(int i) const;

private:
    ui::RadioGroup& group() const { return static_cast<ui::RadioGroup&>(control()); }
    void rebuild();
    void showSelection();
    std::vector<QRadioButton*> buttons_;
    QGridLayout* layout_;
};

// A disabled group greys its caption; its controls show their own state (a group never disables
// its widget, so that a list inside it can be shown for reading).
class GroupView : public QGroupBox, public View {
public:
    GroupView(FormWindow& w, ui::GroupBox& g, QWidget* parent);
    QWidget* widget() override { return this; }
    QWidget* inner() override { return this; }
    QGridLayout* grid() override { return grid_; }
    void sync(ui::Property p) override;
    QSize sizeHint() const override { return atLeastDesign(QGroupBox::sizeHint()); }
    QSize minimumSizeHint() const override { return atLeastDesign(QGroupBox::minimumSizeHint()); }
    bool shownEnabled() const override { return true; }

protected:
    void adjustPalette(QPalette& p) const override;

private:
    QGridLayout* grid_;
};

// Its controls fill it; it scrolls only when they need more room than it has.
class ScrollView : public QScrollArea, public View {
public:
    ScrollView(FormWindow& w, ui::ScrollBox& s, QWidget* parent);
    QWidget* widget() override { return this; }
    QWidget* inner() override { return inner_; }
    QGridLayout* grid() override { return grid_; }
    void sync(ui::Property p) override;
    QSize sizeHint() const override;
    bool shownEnabled() const override { return true; }

private:
    QWidget* inner_;
    QGridLayout* grid_;
};

} // namespace qtui
