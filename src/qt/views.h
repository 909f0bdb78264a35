#pragma once
// One widget per control kind. Each copies its control's properties from the model (sync) and
// turns what the person does into Application's user... calls, then shows the model's state again
// (a refused action leaves the widget as the model says).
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

protected:
    // Visible, Enabled, font and colour, size hints.
    void syncCommon(ui::Property p);
    virtual void applyFont(const QFont& f);
    // Whether the control shows text now (a list with no items shows none).
    virtual bool showsText() const { return true; }
    bool live() const;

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

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    ui::Label& label() const { return static_cast<ui::Label&>(control()); }
    QPoint pressed_;
    bool armed_ = false;
    bool accepts_ = false;
};

class ButtonView : public QPushButton, public View {
public:
    ButtonView(FormWindow& w, ui::Button& b, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ui::Property p) override;

private:
    ui::Button& button() const { return static_cast<ui::Button&>(control()); }
};

// Edit and MaskEdit. The model does the editing: keystrokes, deletions, pastes and input-method
// text go to it one character at a time and the widget then shows the model's text and cursor.
// Cursor moves and selections are the line edit's own and are copied into the model. A mask edit
// shows every position, an unfilled one as the mask's blank character.
class EditView : public QLineEdit, public View {
public:
    EditView(FormWindow& w, ui::Edit& e, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ui::Property p) override;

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

class ListView : public QListWidget, public View {
public:
    ListView(FormWindow& w, ui::ListBox& l, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ui::Property p) override;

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
};

class ComboView : public QComboBox, public View {
public:
    ComboView(FormWindow& w, ui::ComboBox& c, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ui::Property p) override;

private:
    ui::ComboBox& combo() const { return static_cast<ui::ComboBox&>(control()); }
    void showSelection();
};

class CheckView : public QCheckBox, public View {
public:
    CheckView(FormWindow& w, ui::CheckBox& c, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ui::Property p) override;

protected:
    // A click (mouse, space, access key) asks the model instead of toggling by itself.
    void nextCheckState() override;

private:
    ui::CheckBox& box() const { return static_cast<ui::CheckBox&>(control()); }
};

class RadioView : public QGroupBox, public View {
public:
    RadioView(FormWindow& w, ui::RadioGroup& r, QWidget* parent);
    QWidget* widget() override { return this; }
    void sync(ui::Property p) override;
    // The user clicked item i.
    void choose(int i);
    QRadioButton* button(int i) const;

private:
    ui::RadioGroup& group() const { return static_cast<ui::RadioGroup&>(control()); }
    void rebuild();
    void showSelection();
    std::vector<QRadioButton*> buttons_;
    QGridLayout* layout_;
};

class GroupView : public QGroupBox, public View {
public:
    GroupView(FormWindow& w, ui::GroupBox& g, QWidget* parent);
    QWidget* widget() override { return this; }
    QWidget* inner() override { return this; }
    QGridLayout* grid() override { return grid_; }
    void sync(ui::Property p) override;

private:
    QGridLayout* grid_;
};

class ScrollView : public QScrollArea, public View {
public:
    ScrollView(FormWindow& w, ui::ScrollBox& s, QWidget* parent);
    QWidget* widget() override { return this; }
    QWidget* inner() override { return inner_; }
    QGridLayout* grid() override { return grid_; }
    void sync(ui::Property p) override;
    QSize sizeHint() const override;

private:
    QWidget* inner_;
    QGridLayout* grid_;
};

} // namespace qtui
