/*
 * Shows each model control as a Qt widget and turns what the person does to it into calls on the
 * model. Model changes arrive through sync(), which writes one property into the widget under a
 * Syncing guard, so that the widget's own signals are not taken for input. Input goes the other
 * way: a handler checks live(), calls an Application user... method through backend().user(), then
 * copies the model's state back, because the model may have refused or altered the request. The
 * widget's own state therefore follows the model and never leads it. Sizes from the model enter
 * through the size hints, and makeView creates the view for a control's kind.
 */
#include "qt/views.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <algorithm>
#include <optional>
#include <utility>

#include "qt/fonts.h"
#include "qt/form_window.h"
#include "qt/qt_backend.h"
#include "ui/application.h"
#include "ui/form.h"

namespace qtui {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Keeps the room of a hidden control, as the fixed layouts of the dialogs did.
void keepRoomWhenHidden(QWidget* w) {
    // The flag is part of the size policy, so a later setSizePolicy with a fresh policy clears it
    // and this must be called again.
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

QColor colorOf(ui::Color c) {
    switch (c) {
    case ui::Color::Black:
        return Qt::black;
    case ui::Color::Red:
        return Qt::red;
    case ui::Color::White:
        return Qt::white;
    case ui::Color::Default:
        break;
    }
    // An invalid colour stands for the default; syncCommon tests for it and then leaves the
    // palette's colours alone.
    return {};
}

Qt::Alignment alignmentOf(ui::Align a) {
    switch (a) {
    case ui::Align::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case ui::Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ui::Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Text a key press types: printable characters with no Ctrl, Alt or Meta.
QString typedText(const QKeyEvent* e) {
    // Cursor and function keys have no text and give an empty string. Enter, Backspace and Delete
    // do carry a control character and are filtered out below, so callers can take any non-empty
    // result as typed characters.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    const QString t = e->text();
    for (char32_t c : t.toUcs4())
        if (c < 0x20 || c == 0x7F) return {};
    return t;
}

QIcon glyphIcon(const std::string& glyph, const QStyle* style) {
    struct Entry {
        const char* name;
        QStyle::StandardPixmap pixmap;
    };
    static const Entry entries[] = {
        {"ok", QStyle::SP_DialogOkButton},     {"cancel", QStyle::SP_DialogCancelButton},
        {"next", QStyle::SP_ArrowForward},     {"back", QStyle::SP_ArrowBack},
        {"yes", QStyle::SP_DialogYesButton},   {"no", QStyle::SP_DialogNoButton},
        {"help", QStyle::SP_DialogHelpButton}, {"close", QStyle::SP_DialogCloseButton},
        {"retry", QStyle::SP_BrowserReload},   {"abort", QStyle::SP_BrowserStop},
        {"all", QStyle::SP_DialogApplyButton}, {"ignore", QStyle::SP_DialogDiscardButton},
    };
    for (const Entry& e : entries)
        if (glyph == e.name) return style->standardIcon(e.pixmap);
    // An unknown or empty glyph name gives a null icon, which also takes away an icon set before.
    return {};
}

// Where the item delegate draws an item's text: the item's left, plus the margin the style keeps
// before the text of item views.
int itemTextMargin(const QWidget* w) {
    return w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
}

// The item height of a list box (0: the font's), and every item as wide as the widest one: the
// list lays out items of one size, measured on a sample item.
class RowHeight : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int height = 0;
    int width = 0;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        if (height > 0) s.setHeight(height);
        // With uniform item sizes the list asks for the size of one sample item only. The widest
        // width must therefore be reported whichever item is asked, or longer lines could not be
        // scrolled into view.
        s.setWidth(std::max(s.width(), width));
        return s;
    }
};

class RadioItem : public QRadioButton {
public:
    // Qt's own exclusivity is switched off because it would not let the last checked button be
    // unchecked, while the model can have no item selected.
    RadioItem(RadioView& owner, int index, QWidget* parent)
        : QRadioButton(parent), owner_(owner), index_(index) {
        setAutoExclusive(false);
    }

protected:
    // Replaces Qt's toggling: a click only reports its index, and the check marks are then set
    // from the model by showSelection.
    void nextCheckState() override { owner_.choose(index_); }
    void keyPressEvent(QKeyEvent* e) override {
        // Arrow keys held with Ctrl, Alt or Meta are not moves within the group.
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            QRadioButton::keyPressEvent(e);
            return;
        }
        switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            owner_.arrow(index_, -1);
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            owner_.arrow(index_, 1);
            break;
        default:
            QRadioButton::keyPressEvent(e);
            return;
        }
        // Accepted, so that the key does not go on to the parent widget as well.
        e->accept();
    }

private:
    RadioView& owner_;
    int index_;
};

} // namespace

// --- View ---

QtBackend& View::backend() const {
    return window_.backend();
}

ui::Application& View::app() const {
    return window_.backend().app();
}

// False while the window is retired or while the model is being copied into the widgets. Handlers
// test it before they report anything.
bool View::live() const {
    return window_.live() && !backend().syncing();
}

void View::sync() {
    // The order matters: the font is set before items are measured, items exist before ItemIndex
    // selects one, and the mask comes before the text it shapes. Layout follows the content it
    // measures.
    for (ui::Property p :
         {ui::Property::Appearance, ui::Property::Caption, ui::Property::Items, ui::Property::Mask,
          ui::Property::Text, ui::Property::ItemIndex, ui::Property::Checked, ui::Property::Layout,
          ui::Property::Enabled, ui::Property::Visible})
        sync(p);
}

void View::sync(ui::Property p) {
    syncCommon(p);
}

void View::applyFont(const QFont& f) {
    widget()->setFont(f);
}

// Counts the containers too: a control inside a disabled group shows as disabled even if its own
// flag is set. ListView decides differently.
bool View::shownEnabled() const {
    return control_.effectiveEnabled();
}

// The model's sizes only raise the natural size. A control whose content needs 80 pixels stays at
// 80 with a Width of 60 and becomes 100 with a Width of 100; zero means no wish. WidthChars is
// measured in zeros of the widget's current font.
QSize View::atLeastDesign(QSize natural) const {
    if (control_.WidthChars() > 0) {
        const QWidget* w = const_cast<View*>(this)->widget();
        const QMargins m = w->contentsMargins();
        const int chars = qCeil(
            QFontMetricsF(w->font()).horizontalAdvance(QString(control_.WidthChars(), QLatin1Char('0'))));
        natural.setWidth(std::max(natural.width(), chars + m.left() + m.right()));
    }
    if (control_.Width() > 0) natural.setWidth(std::max(natural.width(), control_.Width()));
    if (control_.Height() > 0) natural.setHeight(std::max(natural.height(), control_.Height()));
    return natural;
}

void View::syncCommon(ui::Property p) {
    // Changing visibility, enabled state or font can move the focus or emit signals, so the guard
    // covers the whole switch.
    QtBackend::Syncing guard(backend());
    QWidget* w = widget();
    switch (p) {
    case ui::Property::Visible:
        w->setVisible(control_.Visible());
        break;
    case ui::Property::Enabled:
        w->setEnabled(shownEnabled());
        break;
    case ui::Property::Appearance: {
        applyFont(controlFont(control_.form().Font(), control_.Font(), QApplication::font(), showsText()));
        // Starts from a new palette each time, so a colour set earlier disappears when the model
        // returns to the default.
        QPalette pal;
        const QColor c = colorOf(control_.FontColor());
        if (c.isValid())
            for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                pal.setColor(r, c);
        // The view's last word on the colours, after the font colour has been applied; GroupView
        // greys its caption here.
        adjustPalette(pal);
        w->setPalette(pal);
        w->updateGeometry();
        break;
    }
    case ui::Property::Layout:
        // The model's sizes are lower bounds, taken by each view's size hints.
        w->updateGeometry();
        window_.place(*this);
        break;
    default:
        break;
    }
}

// The casts rely on kind() telling the true type. Each kind needs its case here, since v is used
// after the switch without a test. The widget belongs to its Qt parent, so the caller need not
// delete the view.
View* makeView(FormWindow& window, ui::Control& c, QWidget* parent) {
    View* v = nullptr;
    switch (c.kind()) {
    case ui::ControlKind::Label:
        v = new LabelView(window, static_cast<ui::Label&>(c), parent);
        break;
    case ui::ControlKind::Button:
    case ui::ControlKind::BitBtn:
        v = new ButtonView(window, static_cast<ui::Button&>(c), parent);
        break;
    case ui::ControlKind::Edit:
    case ui::ControlKind::MaskEdit:
        v = new EditView(window, static_cast<ui::Edit&>(c), parent);
        break;
    case ui::ControlKind::ListBox:
        v = new ListView(window, static_cast<ui::ListBox&>(c), parent);
        break;
    case ui::ControlKind::ComboBox:
        v = new ComboView(window, static_cast<ui::ComboBox&>(c), parent);
        break;
    case ui::ControlKind::CheckBox:
        v = new CheckView(window, static_cast<ui::CheckBox&>(c), parent);
        break;
    case ui::ControlKind::RadioGroup:
        v = new RadioView(window, static_cast<ui::RadioGroup&>(c), parent);
        break;
    case ui::ControlKind::GroupBox:
        v = new GroupView(window, static_cast<ui::GroupBox&>(c), parent);
        break;
    case ui::ControlKind::ScrollBox:
        v = new ScrollView(window, static_cast<ui::ScrollBox&>(c), parent);
        break;
    }
    keepRoomWhenHidden(v->widget());
    if (!c.Name().empty()) v->widget()->setObjectName(qs(c.Name()));
    return v;
}

// --- Label ---

LabelView::LabelView(FormWindow& w, ui::Label& l, QWidget* parent) : QLabel(parent), View(w, l) {
    // Captions are data: shown as they are, "&" and "<" included.
    setTextFormat(Qt::PlainText);
    // Each label takes drag events; whether it takes the drop is decided in dragEnterEvent.
    setAcceptDrops(true);
}

void LabelView::sync(ui::Property p) {
    switch (p) {
    case ui::Property::Caption: {
        QtBackend::Syncing guard(backend());
        setText(qs(label().Caption()));
        break;
    }
    case ui::Property::Layout:
        if (label().over() != nullptr) {
            // A heading keeps the size of its text; its margin puts the text over its column.
            setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            // The new size policy has just cleared the flag that makeView set.
            keepRoomWhenHidden(this);
            owner().watchHeading(*this);
        }
        syncCommon(p);
        break;
    case ui::Property::Appearance: {
        syncCommon(p);
        // syncCommon holds a guard of its own only while it runs, so the lines after it need
        // another.
        QtBackend::Syncing guard(backend());
        setAlignment(alignmentOf(label().Alignment()) |
                     (label().WordWrap() ? Qt::AlignTop : Qt::Alignment()));
        setWordWrap(label().WordWrap());
        if (label().DragSource())
            setCursor(Qt::OpenHandCursor);
        else
            unsetCursor();
        break;
    }
    default:
        syncCommon(p);
        break;
    }
}

// Gives the x at which the text begins, in the coordinates of the given widget, so that a heading
// can be lined up with it. QRect::right() is the last pixel inside, hence the + 1 for
// right-aligned text: a rectangle from 0 to 99 with text 30 wide starts it at 70.
std::optional<double> LabelView::textOrigin(const QWidget& in) const {
    const QRect cr = contentsRect();
    const int width = fontMetrics().horizontalAdvance(text());
    int x = cr.left();
    if (alignment() & Qt::AlignRight)
        x = cr.right() + 1 - width;
    else if (alignment() & Qt::AlignHCenter)
        x = cr.left() + (cr.width() - width) / 2;
    return mapTo(&in, QPoint(x, 0)).x();
}

Qt::Alignment LabelView::cellAlignment() const {
    return label().over() != nullptr ? Qt::AlignLeft | Qt::AlignBottom : Qt::Alignment();
}

// Moves a heading over a column of its target by widening its left margin. With the target's text
// at 12, zeros 8 pixels wide and column 10, the goal is 12 + 80 = 92; a label standing at x 10
// gets a margin of 82. A goal left of the label gives 0. The result is true only when the margin
// changed, so that a caller can tell when the layout has settled.
bool LabelView::alignOver() {
    const ui::Control* target = label().over();
    View* v = target != nullptr ? owner().view(*target) : nullptr;
    if (v == nullptr) return false;
    const std::optional<double> origin = v->textOrigin(owner());
    if (!origin) return false;
    const QFontMetricsF fm(v->widget()->font());
    const double column = *origin + fm.horizontalAdvance(QString(label().overColumn(), QLatin1Char('0')));
    // Measured from the label's outer left edge, which its own margin does not move, so a second
    // call with the same layout gives the same margin.
    const int left = std::max(0, qRound(column) - mapTo(&owner(), QPoint(0, 0)).x());
    if (contentsMargins().left() == left) return false;
    setContentsMargins(left, 0, 0, 0);
    updateGeometry();
    return true;
}

void LabelView::applyFont(const QFont& f) {
    // The full-size font is kept apart, and a reduction already in force is applied to the new
    // font too.
    base_ = f;
    scaleFont(scale_);
}

// Measured with the unscaled font, so the result does not depend on the reduction now in force.
// The widest of the lines counts.
double LabelView::naturalWidth() const {
    const QFontMetricsF fm(base_);
    double widest = 0;
    for (const QString& line : text().split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

void LabelView::scaleFont(double factor) {
    // A factor above 1 counts as 1: text is shrunk to fit but never enlarged. The new size comes
    // from base_ and not from the current font, so repeated calls do not add up.
    scale_ = std::min(1.0, factor);
    QFont f = base_;
    if (scale_ < 1) {
        // A font given in points reports a pixel size of -1, so the real size is asked from
        // QFontInfo. At 16 pixels a factor of 0.8 gives 12.8, cut to 12; 7 pixels is the least.
        const double px = base_.pixelSize() > 0 ? base_.pixelSize() : QFontInfo(base_).pixelSize();
        f.setPixelSize(std::max(7, static_cast<int>(px * scale_)));
    }
    // Setting the font asks for a new layout, so an unchanged font is left alone.
    if (font() != f) {
        setFont(f);
        updateGeometry();
    }
}

void LabelView::mousePressEvent(QMouseEvent* e) {
    // A press only arms the drag. It starts in mouseMoveEvent once the pointer has gone the
    // platform's drag distance, so a slightly shaky click stays a click.
    armed_ = e->button() == Qt::LeftButton && label().DragSource();
    pressed_ = e->position().toPoint();
    QLabel::mousePressEvent(e);
}

void LabelView::mouseMoveEvent(QMouseEvent* e) {
    if (armed_ && (e->buttons() & Qt::LeftButton) &&
        (e->position().toPoint() - pressed_).manhattanLength() >= QApplication::startDragDistance()) {
        // Disarmed before the drag starts, because startDrag blocks until the drop is done. If the
        // model refuses, this press makes no further attempt either.
        armed_ = false;
        if (live() && label().DragSource() && app().refusal(label()).empty()) {
            backend().startDrag(label(), *this);
            return;
        }
    }
    QLabel::mouseMoveEvent(e);
}

void LabelView::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a pair arrives here and not in mousePressEvent; without this the state
    // of the first press could still start a drag.
    armed_ = false;
    if (e->button() != Qt::LeftButton || !live()) return;
    backend().user([&] { return app().userDoubleClick(label()); });
}

void LabelView::dragEnterEvent(QDragEnterEvent* e) {
    ui::Control* source = live() ? backend().dragSource(e->mimeData()) : nullptr;
    // The answer is kept for the whole stay over this label, so OnDragOver runs once for each
    // entry and not for each movement of the mouse.
    accepts_ = source != nullptr && backend().dropAccepted(*source, label());
    // The row the value would land in shows while the drop is possible.
    owner().showDropRow(accepts_ ? this : nullptr);
    if (accepts_)
        e->acceptProposedAction();
    else
        e->ignore();
}

void LabelView::dragMoveEvent(QDragMoveEvent* e) {
    if (accepts_)
        e->acceptProposedAction();
    else
        e->ignore();
}

void LabelView::dragLeaveEvent(QDragLeaveEvent* e) {
    owner().showDropRow(nullptr);
    QLabel::dragLeaveEvent(e);
}

void LabelView::dropEvent(QDropEvent* e) {
    // The highlight goes first, on refusal too, since a drop is not followed by a leave event.
    owner().showDropRow(nullptr);
    // The source is looked up again, as its form may have been closed since the drag entered.
    ui::Control* source = live() ? backend().dragSource(e->mimeData()) : nullptr;
    if (source == nullptr) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    backend().user([&] { return app().userDrag(*source, label()); });
}

// --- Button ---

ButtonView::ButtonView(FormWindow& w, ui::Button& b, QWidget* parent) : QPushButton(parent), View(w, b) {
    // Enter and Esc are the model's (Application::userKey), never the button's own.
    setAutoDefault(false);
    // A button keeps its own size in a wider cell.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, this, [this] {
        // live() is tested at the click, so a retired window or a change made by sync does not run
        // the model's handler.
        if (!live()) return;
        backend().user([&] { return app().userClick(button()); });
    });
}

// Without a model width this is Qt's hint raised to the model's lower bounds. With one, the least
// width is rebuilt from the contents: text 40 wide and an icon of 16 make 40 + 16 + 4 = 60 before
// the style adds its frame.
QSize ButtonView::sizeHint() const {
    if (control().Width() <= 0) return atLeastDesign(QPushButton::sizeHint());
    // With a width of its own the button is as narrow as that allows, but never narrower than its
    // text and glyph need (the style's usual least width for a text is left aside).
    QStyleOptionButton opt;
    initStyleOption(&opt);
    QSize contents = fontMetrics().size(Qt::TextShowMnemonic, text());
    if (!icon().isNull()) {
        contents.rwidth() += iconSize().width() + 4;
        contents.setHeight(std::max(contents.height(), iconSize().height()));
    }
    opt.text.clear();
    QSize s = style()->sizeFromContents(QStyle::CT_PushButton, &opt, contents, this);
    // The height still follows Qt's usual hint, so narrow buttons are as tall as the others.
    s.setHeight(std::max(s.height(), QPushButton::sizeHint().height()));
    return atLeastDesign(s);
}

void ButtonView::sync(ui::Property p) {
    switch (p) {
    case ui::Property::Caption: {
        QtBackend::Syncing guard(backend());
        setText(qs(button().Caption()));
        break;
    }
    case ui::Property::Appearance: {
        syncCommon(p);
        QtBackend::Syncing guard(backend());
        // This only draws the button as the default one; Enter itself is caught by the backend's
        // key routing.
        setDefault(button().Default());
        if (auto* bb = dynamic_cast<ui::BitBtn*>(&button())) setIcon(glyphIcon(bb->Glyph(), style()));
        break;
    }
    default:
        syncCommon(p);
        break;
    }
}

// --- Edit ---

EditView::EditView(FormWindow& w, ui::Edit& e, QWidget* parent) : QLineEdit(parent), View(w, e) {
    // The context menu, text drags and drops would change the text inside the line edit without
    // asking the model, so all three are off.
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize EditView::sizeHint() const {
    // The line edit's own hint is made for 17 'x'; the text part is replaced by the characters
    // this edit is made for.
    const QSize base = QLineEdit::sizeHint();
    const QFontMetricsF fm(font());
    // This is the text part of Qt's hint, which is taken out again at the end. With a base of 150,
    // an 'x' of 7 and text of 80.2, the width is 150 - 119 + 81 + 1 = 113. What remains of the
    // base is the frame and the margins.
    const int some = fontMetrics().horizontalAdvance(QLatin1Char('x')) * 17;
    double text = 0;
    const auto* m = dynamic_cast<const ui::MaskEdit*>(&edit());
    if (m != nullptr && !m->mask().empty()) {
        // Each position as wide as the widest character its class takes.
        double digit = 0;
        for (QChar c : QStringLiteral("0123456789")) digit = std::max(digit, fm.horizontalAdvance(c));
        const double sign =
            std::max({digit, fm.horizontalAdvance(QLatin1Char('-')), fm.horizontalAdvance(QLatin1Char('+'))});
        const double blank = fm.horizontalAdvance(QString::fromUcs4(&m->mask().blank, 1));
        for (char32_t k : m->mask().positions) {
            const double wide = k == U'9' ? digit : k == U'#' ? sign : fm.horizontalAdvance(QLatin1Char('W'));
            // A position shows the blank character until it is filled, so it needs room for
            // whichever is wider.
            text += std::max(wide, blank);
        }
    }
    if (edit().WidthChars() > 0)
        text = std::max(text, fm.averageCharWidth() * static_cast<double>(edit().WidthChars()));
    QSize s = base;
    // With neither a mask nor a width in characters, text is 0 and Qt's own hint stands.
    if (text > 0) s.setWidth(base.width() - some + qCeil(text) + 1);
    return atLeastDesign(s);
}

// With a mask the edit shows the mask's literals and blanks too. Comparisons with the widget's
// text must use this and not Text().
QString EditView::shown() const {
    if (auto* m = dynamic_cast<const ui::MaskEdit*>(&edit()); m != nullptr && !m->mask().empty())
        return qs(m->EditText());
    return qs(edit().Text());
}

void EditView::showModel() {
    QtBackend::Syncing guard(backend());
    const QString t = shown();
    // Written only when different, because setText moves the cursor to the end and drops the
    // selection.
    if (text() != t) setText(t);
    const int start = edit().SelStart();
    const int length = edit().SelLength();
    if (length > 0) {
        // A selection that already matches is left alone: setting it again would put the cursor at
        // its right end, even if the person selected from right to left.
        if (selectionStart() != start || selectionLength() != length) setSelection(start, length);
    } else if (hasSelectedText() || cursorPosition() != start) {
        setCursorPosition(start);
    }
}

void EditView::sync(ui::Property p) {
    switch (p) {
    case ui::Property::Text:
    case ui::Property::Mask:
        showModel();
        break;
    default:
        syncCommon(p);
        break;
    }
}

// Tells the model where the widget's cursor or selection is now. It runs after mouse and cursor
// keys, and before an edit, because the model edits at its own selection and not at the widget's.
void EditView::followCursor() {
    if (!live()) return;
    int start = cursorPosition();
    int length = 0;
    if (hasSelectedText()) {
        start = selectionStart();
        length = selectionLength();
    }
    if (start == edit().SelStart() && length == edit().SelLength()) return;
    backend().user([&] { return app().userSetSelection(edit(), start, length); });
    // The model may settle on another place than the one asked for; the widget then follows it.
    if (start != edit().SelStart() || length != edit().SelLength()) showModel();
}

// The common way in for typed keys, pastes and input methods. Each character goes to the model as
// a separate keystroke, so the mask and the key handlers see a paste just like typing. Control
// characters are left out: "ab", a line break and "cd" arrive as "abcd".
void EditView::typeText(const QString& text) {
    if (!live()) return;
    followCursor();
    // The count is noted before the first character; a handler that brings up a box or dialog
    // raises it, and that ends the paste.
    const unsigned long long mark = app().interruptions();
    for (char32_t c : text.toUcs4()) {
        if (app().interruptions() != mark) break; // the rest went to the box or dialog that came up
        if (c < 0x20 || c == 0x7F) continue;
        backend().user([&] { return app().userKeystroke(edit(), c); });
    }
    // The widget has not changed its text so far; what the model made of the keys appears here.
    showModel();
}

void EditView::editKey(int key) {
    if (!live()) return;
    followCursor();
    // Any key other than Backspace and Delete means select all; keyPressEvent passes Key_A for it.
    ui::EditKey k = key == Qt::Key_Backspace ? ui::EditKey::Backspace
                    : key == Qt::Key_Delete  ? ui::EditKey::Delete
                                             : ui::EditKey::SelectAll;
    backend().user([&] { return app().userEditKey(edit(), k); });
    showModel();
}

void EditView::keyPressEvent(QKeyEvent* e) {
    // Every key that would edit is taken before the line edit sees it. The standard sequences are
    // compared first, so that the platform's own bindings for paste or cut are recognised.
    if (e == QKeySequence::Paste) {
        typeText(QGuiApplication::clipboard()->text());
    } else if (e == QKeySequence::Cut) {
        if (hasSelectedText()) {
            // Copied first, since the delete removes the selected text.
            copy();
            editKey(Qt::Key_Delete);
        }
    } else if (e == QKeySequence::Undo || e == QKeySequence::Redo) {
        // The model keeps no undo history.
    } else if (e == QKeySequence::SelectAll) {
        editKey(Qt::Key_A);
    } else if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) {
        editKey(e->key());
    } else if (const QString t = typedText(e); !t.isEmpty()) {
        typeText(t);
    } else {
        // Cursor keys and the rest: the line edit's own; a binding that edits is undone.
        QLineEdit::keyPressEvent(e);
        if (text() != shown())
            showModel();
        else
            followCursor();
        return;
    }
    e->accept();
}

void EditView::inputMethodEvent(QInputMethodEvent* e) {
    // Only finished text is typed. Text still being composed is not shown in the edit, as the base
    // class does not get the event.
    if (!e->commitString().isEmpty()) typeText(e->commitString());
    e->accept();
}

void EditView::mousePressEvent(QMouseEvent* e) {
    // The line edit places the cursor or selection itself; followCursor then reports the outcome
    // to the model.
    QLineEdit::mousePressEvent(e);
    followCursor();
}

void EditView::mouseMoveEvent(QMouseEvent* e) {
    QLineEdit::mouseMoveEvent(e);
    followCursor();
}

void EditView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        // The X11 selection paste, typed like any other paste.
        if (QGuiApplication::clipboard()->supportsSelection()) {
            // The text goes in where the pointer is. typeText passes this cursor position to the
            // model before the first character.
            setCursorPosition(cursorPositionAt(e->position().toPoint()));
            typeText(QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
    followCursor();
}

void EditView::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    followCursor();
}

// --- ListBox ---

ListView::ListView(FormWindow& w, ui::ListBox& l, QWidget* parent) : QListWidget(parent), View(w, l) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    // A line wider than the list scrolls; it is never cut short.
    setTextElideMode(Qt::ElideNone);
    setDragEnabled(false);
    setAcceptDrops(false);
    setItemDelegate(new RowHeight(this));
}

// Given to controlFont when the font is chosen, so the choice can depend on whether the list has
// lines yet.
bool ListView::showsText() const {
    return !list().Items().empty();
}

void ListView::applyFont(const QFont& f) {
    // Remembers that the font was chosen while the list was empty although a fixed-pitch font is
    // wanted. When the first lines arrive, sync(Items) runs Appearance again, and this flag then
    // becomes false.
    fixedPending_ = !showsText() && wantsFixedPitch(control().form().Font(), control().Font());
    setFont(f);
    static_cast<RowHeight*>(itemDelegate())->height = list().ItemHeight();
    // A new font changes the width of every line, so all of them are measured again.
    measure(0, count());
    doItemsLayout();
}

// Keeps widest_ and the item width up to date for lines from..to-1. Starting at 0 forgets the old
// maximum; otherwise only a wider line matters. With widest_ at 200, an added line of 150 returns
// early, while one of 230.4 sets 231, and with a text margin of 3 the items become 231 + 6 + 1 =
// 238 wide.
void ListView::measure(int from, int to) {
    const QFontMetricsF fm(font());
    double widest = from == 0 ? 0 : widest_;
    for (int i = from; i < to; ++i) widest = std::max(widest, fm.horizontalAdvance(item(i)->text()));
    const int w = qCeil(widest);
    if (from > 0 && w == widest_) return;
    widest_ = w;
    auto* d = static_cast<RowHeight*>(itemDelegate());
    const int itemWidth = w > 0 ? w + 2 * itemTextMargin(this) + 1 : 0;
    if (d->width != itemWidth) {
        d->width = itemWidth;
        scheduleDelayedItemsLayout();
    }
    updateGeometry();
}

bool ListView::insideScrollBox() const {
    const ui::Control* up = control().parent().asControl();
    return up != nullptr && up->kind() == ui::ControlKind::ScrollBox;
}

// The list itself is enabled but something around it is not: it can be read and scrolled, not
// operated.
bool ListView::displayOnly() const {
    return control().Enabled() && !control().effectiveEnabled();
}

bool ListView::shownEnabled() const {
    // Only the list's own flag counts, so that a list in a disabled container is not greyed by its
    // own state.
    return control().Enabled();
}

std::optional<double> ListView::textOrigin(const QWidget& in) const {
    // Both branches take in the horizontal scroll position, so a heading placed by this moves
    // along with the scrolled text. An empty list has no item to ask.
    const int left = count() > 0 ? visualItemRect(item(0)).left() : -horizontalOffset();
    return viewport()->mapTo(&in, QPoint(left + itemTextMargin(this), 0)).x();
}

int ListView::contentWidth() const {
    const QFontMetricsF fm(font());
    int text = widest_;
    if (control().WidthChars() > 0)
        text = std::max(text, qCeil(fm.horizontalAdvance(QString(control().WidthChars(), QLatin1Char('0')))));
    // The text, its margins, the frame and room for the vertical scroll bar.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // With a widest line of 231, a margin of 3, a frame of 1 and a scroll bar of 14 this gives 231
    // + 6 + 2 + 14 + 2 = 255.
    return text + 2 * itemTextMargin(this) + 2 * frameWidth() + scrollBar + 2;
}

QSize ListView::sizeHint() const {
    QSize s = QListWidget::sizeHint();
    // In a scroll box the box does the fitting, so the list does not ask for the width of its
    // longest line.
    if (insideScrollBox()) return atLeastDesign(s);
    // As wide as the longest line (or the width asked in characters), up to the screen.
    int width = contentWidth();
    // Qt's usual width is the least only for a list with neither a width in characters nor fixed
    // pitch; the others may be narrower.
    if (control().WidthChars() == 0 && !control().FixedPitch()) width = std::max(width, s.width());
    if (const QScreen* screen = this->screen())
        width = std::min(width, screen->availableGeometry().width() - 40);
    s.setWidth(width);
    return atLeastDesign(s);
}

QSize ListView::minimumSizeHint() const {
    if (insideScrollBox()) return atLeastDesign(QListWidget::minimumSizeHint());
    // The width may not shrink below the hint, so a layout short of room takes height from the
    // list instead of hiding the ends of lines.
    return QSize(sizeHint().width(), atLeastDesign(QListWidget::minimumSizeHint()).height());
}

int ListView::rowAt(const QPoint& p) const {
    const QModelIndex i = indexAt(p);
    return i.isValid() ? i.row() : -1;
}

void ListView::showSelection() {
    QtBackend::Syncing guard(backend());
    const int i = list().ItemIndex();
    // An index beyond the rows present clears the selection, as -1 does. This can happen while the
    // items and the index are updated one after the other.
    if (i >= 0 && i < count()) {
        setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item(i));
    } else {
        // Clears the current row as well as the selection; keyPressEvent reads the current row and
        // would otherwise report an old one.
        selectionModel()->clear();
    }
}

void ListView::sync(ui::Property p) {
    switch (p) {
    case ui::Property::Items: {
        if (fixedPending_ && showsText()) syncCommon(ui::Property::Appearance);
        {
            // Item by item, so that filling a shown list line after line stays cheap.
            QtBackend::Syncing guard(backend());
            const ui::Items& items = list().Items();
            const int n = items.Count();
            // The number of rows before the update. Going from 100 lines to 101 with the rest
            // unchanged measures row 100 alone; a changed or removed line measures all, since the
            // widest may have gone.
            const int kept = count();
            bool changed = n < kept;
            for (int i = 0; i < n; ++i) {
                const QString t = qs(items[i]);
                if (i >= count()) {
                    addItem(t);
                } else if (item(i)->text() != t) {
                    item(i)->setText(t);
                    changed = true;
                }
            }
            while (count() > n) delete takeItem(count() - 1);
            // Lines added at the end are measured alone; any other change measures them all.
            if (changed)
                measure(0, count());
            else if (count() > kept)
                measure(kept, count());
        }
        // Adding or removing rows can move Qt's current row, so the model's selection is set
        // again.
        showSelection();
        break;
    }
    case ui::Property::ItemIndex:
        showSelection();
        break;
    case ui::Property::Enabled:
        syncCommon(p);
        // Shown for reading: it scrolls but takes no focus.
        setFocusPolicy(displayOnly() ? Qt::NoFocus : Qt::StrongFocus);
        break;
    default:
        syncCommon(p);
        break;
    }
}

void ListView::mousePressEvent(QMouseEvent* e) {
    // The model selects: the list's own selection handling (drag-select included) stays out.
    e->accept();
    if (e->button() != Qt::LeftButton || !live()) return;
    if (!app().refusal(list()).empty()) return;
    // The focus moves before the selection, so the model hears of the change of control first. The
    // mouse reason makes the event filter report it.
    setFocus(Qt::MouseFocusReason);
    const int row = rowAt(e->position().toPoint());
    if (row < 0) return;
    // Noted before userSelect runs OnClick. If the count is 5 here and OnClick brings up a box
    // that makes it 6, the double-click that follows finds the difference and is dropped.
    pressMark_ = app().interruptions();
    backend().user([&] { return app().userSelect(list(), row); });
    showSelection();
}

void ListView::mouseMoveEvent(QMouseEvent* e) {
    // The base class is not called, so moving with the button held cannot select other rows.
    e->accept();
}

void ListView::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
}

void ListView::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton || !live()) return;
    const int row = rowAt(e->position().toPoint());
    if (row < 0) return;
    // Taken out and cleared, so that a mark serves one double-click and cannot be compared with a
    // later one.
    const std::optional<unsigned long long> mark = std::exchange(pressMark_, std::nullopt);
    if (mark && *mark != app().interruptions()) {
        // The first click of the pair brought up a box or a dialog: the second one was its.
    } else if (row != list().ItemIndex()) {
        // The first click of the pair left another item selected (or none).
        backend().user([&] { return app().userDoubleClick(list(), row); });
    } else if (app().refusal(list()).empty()) {
        // The first click already selected the item and ran OnClick: only OnDblClick is left.
        backend().user([&] {
            app().deliver([&] {
                if (list().OnDblClick) list().OnDblClick(&list());
            });
            return true;
        });
    }
    showSelection();
}

void ListView::keyPressEvent(QKeyEvent* e) {
    if (!live()) return;
    if (const QString t = typedText(e); !t.isEmpty()) {
        // Characters go to the model, which runs OnKeyPress and the type-ahead.
        for (char32_t c : t.toUcs4()) backend().user([&] { return app().userKeyPress(list(), c); });
        showSelection();
        e->accept();
        return;
    }
    // The list moves its own current row first. The new row is then offered to the model, and
    // showSelection returns to the old one if the model did not take it.
    QListWidget::keyPressEvent(e);
    const int row = currentRow();
    if (row >= 0 && row != list().ItemIndex()) backend().user([&] { return app().userSelect(list(), row); });
    showSelection();
}

// --- ComboBox ---

ComboView::ComboView(FormWindow& w, ui::ComboBox& c, QWidget* parent) : QComboBox(parent), View(w, c) {
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Qt emits activated only for a choice by the person, not for setCurrentIndex, so setting the
    // index from the model does not come back as input.
    connect(this, &QComboBox::activated, this, [this](int i) {
        if (!live()) return;
        backend().user([&] { return app().userSelect(combo(), i); });
        showSelection();
    });
}

void ComboView::showSelection() {
    QtBackend::Syncing guard(backend());
    // An index past the last item shows as no selection.
    setCurrentIndex(combo().ItemIndex() < count() ? combo().ItemIndex() : -1);
}

void ComboView::sync(ui::Property p) {
    switch (p) {
    case ui::Property::Items: {
        {
            QtBackend::Syncing guard(backend());
            clear();
            const ui::Items& items = combo().Items();
            for (int i = 0; i < items.Count(); ++i) addItem(qs(items[i]));
        }
        // Qt makes the first item added to an empty box the current one; this puts the model's
        // choice back, including none.
        showSelection();
        break;
    }
    case ui::Property::ItemIndex:
        showSelection();
        break;
    default:
        syncCommon(p);
        break;
    }
}

// --- CheckBox ---

CheckView::CheckView(FormWindow& w, ui::CheckBox& c, QWidget* parent) : QCheckBox(parent), View(w, c) {
    // As wide as its box and caption: a click beside them is no click on it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CheckView::nextCheckState() {
    // Qt's own toggling is replaced: the model is asked, and the box then shows the model's state
    // even if the model said no.
    if (live()) backend().user([&] { return app().userToggle(box()); });
    QtBackend::Syncing guard(backend());
    setChecked(box().Checked());
}

void CheckView::sync(ui::Property p) {
    QtBackend::Syncing guard(backend());
    switch (p) {
    case ui::Property::Caption:
        setText(qs(box().Caption()));
        break;
    case ui::Property::Checked:
        setChecked(box().Checked());
        break;
    default:
        syncCommon(p);
        break;
    }
}

// --- RadioGroup ---

RadioView::RadioView(FormWindow& w, ui::RadioGroup& r, QWidget* parent)
    : QGroupBox(parent), View(w, r), layout_(new QGridLayout(this)) {}

// Any index outside the group gives nullptr, so callers may pass an unchecked one.
QRadioButton* RadioView::button(int i) const {
    return i >= 0 && i < static_cast<int>(buttons_.size()) ? buttons_[static_cast<std::size_t>(i)] : nullptr;
}

void RadioView::rebuild() {
    {
        QtBackend::Syncing guard(backend());
        const auto& texts = group().Items().texts();
        const int n = static_cast<int>(texts.size());
        // Buttons are reused: the click being handled may be on one of them.
        while (static_cast<int>(buttons_.size()) > n) {
            QRadioButton* b = buttons_.back();
            buttons_.pop_back();
            // The window must forget the button before it is deleted, or it would keep mapping a
            // dead widget to this control.
            owner().removePart(b);
            layout_->removeWidget(b);
            b->hide();
            b->setParent(nullptr);
            // Deleted later, because a click on this very button may have led here and its handler
            // is still running.
            b->deleteLater();
        }
        for (int i = static_cast<int>(buttons_.size()); i < n; ++i) {
            auto* b = new RadioItem(*this, i, this);
            owner().addPart(b, control());
            buttons_.push_back(b);
        }
        // At least one column, as the next line divides by it.
        const int columns = std::max(1, group().Columns());
        // Filled column by column.
        const int rows = std::max(1, (n + columns - 1) / columns);
        for (int i = 0; i < n; ++i) {
            QRadioButton* b = buttons_[static_cast<std::size_t>(i)];
            b->setText(qs(texts[static_cast<std::size_t>(i)]));
            // A reused button may already be in the grid; it is taken out first so that it does
            // not fill two cells. A button added to a group already on screen starts hidden, hence
            // the show() below.
            layout_->removeWidget(b);
            layout_->addWidget(b, i % rows, i / rows);
            b->show();
        }
    }
    showSelection();
}

void RadioView::showSelection() {
    QtBackend::Syncing guard(backend());
    // With nothing selected (-1) no button is checked, but the first one still takes the Tab key.
    const int current = std::max(0, group().ItemIndex());
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setChecked(static_cast<int>(i) == group().ItemIndex());
        // One tab stop for the group: its selected button (else its first).
        buttons_[i]->setFocusPolicy(static_cast<int>(i) == current ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

QWidget* RadioView::focusTarget() {
    // The button that is the tab stop, as in showSelection; a group without buttons takes the
    // focus itself.
    QRadioButton* b = button(std::max(0, group().ItemIndex()));
    return b != nullptr ? static_cast<QWidget*>(b) : this;
}

void RadioView::choose(int i) {
    if (live()) backend().user([&] { return app().userSelect(group(), i); });
    // Runs on refusal too, so that the marks go back to the model's item.
    showSelection();
}

void RadioView::arrow(int i, int step) {
    const int n = static_cast<int>(buttons_.size());
    if (n == 0 || !live()) return;
    // Wraps around at both ends. C++ keeps the sign of a remainder, so from the first of 3 buttons
    // going up gives (-1 + 3) % 3 = 2, the last one.
    const int to = ((i + step) % n + n) % n;
    choose(to);
    // The focus follows only when the model accepted the item; otherwise it stays on the button
    // that had it.
    if (group().ItemIndex() == to)
        if (QRadioButton* b = button(to)) b->setFocus(Qt::TabFocusReason);
}

void RadioView::sync(ui::Property p) {
    switch (p) {
    case ui::Property::Caption: {
        QtBackend::Syncing guard(backend());
        setTitle(qs(group().Caption()));
        break;
    }
    case ui::Property::Items:
        rebuild();
        break;
    case ui::Property::ItemIndex:
        showSelection();
        break;
    case ui::Property::Layout:
        syncCommon(p);
        // The number of columns belongs to the layout, so the buttons are placed in the grid
        // again.
        rebuild();
        break;
    default:
        syncCommon(p);
        break;
    }
}

// --- GroupBox ---

GroupView::GroupView(FormWindow& w, ui::GroupBox& g, QWidget* parent)
    : QGroupBox(parent), View(w, g), grid_(new QGridLayout(this)) {}

void GroupView::sync(ui::Property p) {
    if (p == ui::Property::Caption) {
        QtBackend::Syncing guard(backend());
        setTitle(qs(static_cast<ui::GroupBox&>(control()).Caption()));
        return;
    }
    syncCommon(p);
    // The caption's colour follows the enabled state.
    if (p == ui::Property::Enabled) syncCommon(ui::Property::Appearance);
}

// Copies the disabled text colour into the active and inactive colours too, so the caption turns
// grey even when it is drawn with one of those.
void GroupView::adjustPalette(QPalette& p) const {
    if (control().effectiveEnabled()) return;
    const QColor grey = p.color(QPalette::Disabled, QPalette::WindowText);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::WindowText, grey);
}

// --- ScrollBox ---

ScrollView::ScrollView(FormWindow& w, ui::ScrollBox& s, QWidget* parent)
    : QScrollArea(parent), View(w, s), inner_(new QWidget), grid_(new QGridLayout(inner_)) {
    // No margins of its own, so the content reaches the frame. With widgetResizable set, the inner
    // widget grows with the area, and scroll bars appear when it needs more room than there is.
    grid_->setContentsMargins(0, 0, 0, 0);
    setWidget(inner_);
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Here the model's size replaces the natural one, even if smaller; the content scrolls instead of
// widening the box as it would through atLeastDesign.
QSize ScrollView::sizeHint() const {
    QSize s = QScrollArea::sizeHint();
    if (control().Width() > 0) s.setWidth(control().Width());
    if (control().Height() > 0) s.setHeight(control().Height());
    return s;
}

void ScrollView::sync(ui::Property p) {
    if (p != ui::Property::Layout) {
        syncCommon(p);
        return;
    }
    // Width and Height are the size the form gives it (from OnResize): at most that, and smaller
    // when the window is, so that the window can shrink again.
    QtBackend::Syncing guard(backend());
    // A small fixed minimum lets the window shrink, and without a model size the maximum is Qt's
    // own limit, that is, none. Layout does not go through syncCommon here, so the view is placed
    // again by this branch itself.
    setMinimumSize(40, 40);
    setMaximumSize(control().Width() > 0 ? control().Width() : QWIDGETSIZE_MAX,
                   control().Height() > 0 ? control().Height() : QWIDGETSIZE_MAX);
    updateGeometry();
    owner().place(*this);
}

} // namespace qtui
