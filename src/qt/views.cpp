#include "qt/views.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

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
    return {};
}

// The item height of a list box (0: the font's).
class RowHeight : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int height = 0;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        if (height > 0) s.setHeight(height);
        return s;
    }
};

class RadioItem : public QRadioButton {
public:
    RadioItem(RadioView& owner, int index, QWidget* parent)
        : QRadioButton(parent), owner_(owner), index_(index) {
        setAutoExclusive(false);
    }

protected:
    void nextCheckState() override { owner_.choose(index_); }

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

bool View::live() const {
    return window_.live() && !backend().syncing();
}

void View::sync() {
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

void View::syncCommon(ui::Property p) {
    QtBackend::Syncing guard(backend());
    QWidget* w = widget();
    switch (p) {
    case ui::Property::Visible:
        w->setVisible(control_.Visible());
        break;
    case ui::Property::Enabled:
        w->setEnabled(control_.Enabled());
        break;
    case ui::Property::Appearance: {
        applyFont(controlFont(control_.form().Font(), control_.Font(), QApplication::font(), showsText()));
        QPalette pal;
        const QColor c = colorOf(control_.FontColor());
        if (c.isValid())
            for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                pal.setColor(r, c);
        w->setPalette(pal);
        break;
    }
    case ui::Property::Layout: {
        if (control_.Width() > 0) {
            w->setFixedWidth(control_.Width());
        } else {
            int min = 0;
            if (control_.WidthChars() > 0)
                min =
                    w->fontMetrics().horizontalAdvance(QString(control_.WidthChars(), QLatin1Char('0'))) + 12;
            w->setMinimumWidth(min);
            w->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        if (control_.Height() > 0) {
            w->setFixedHeight(control_.Height());
        } else {
            w->setMinimumHeight(0);
            w->setMaximumHeight(QWIDGETSIZE_MAX);
        }
        window_.place(*this);
        break;
    }
    default:
        break;
    }
}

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
    setAcceptDrops(true);
}

void LabelView::sync(ui::Property p) {
    switch (p) {
    case ui::Property::Caption: {
        QtBackend::Syncing guard(backend());
        setText(qs(label().Caption()));
        break;
    }
    case ui::Property::Appearance: {
        syncCommon(p);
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

void LabelView::mousePressEvent(QMouseEvent* e) {
    armed_ = e->button() == Qt::LeftButton && label().DragSource();
    pressed_ = e->position().toPoint();
    QLabel::mousePressEvent(e);
}

void LabelView::mouseMoveEvent(QMouseEvent* e) {
    if (armed_ && (e->buttons() & Qt::LeftButton) &&
        (e->position().toPoint() - pressed_).manhattanLength() >= QApplication::startDragDistance()) {
        armed_ = false;
        if (live() && label().DragSource() && app().refusal(label()).empty()) {
            backend().startDrag(label(), *this);
            return;
        }
    }
    QLabel::mouseMoveEvent(e);
}

void LabelView::mouseDoubleClickEvent(QMouseEvent* e) {
    armed_ = false;
    if (e->button() != Qt::LeftButton || !live()) return;
    backend().user([&] { return app().userDoubleClick(label()); });
}

void LabelView::dragEnterEvent(QDragEnterEvent* e) {
    ui::Control* source = live() ? backend().dragSource(e->mimeData()) : nullptr;
    accepts_ = source != nullptr && backend().dropAccepted(*source, label());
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

void LabelView::dropEvent(QDropEvent* e) {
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
    connect(this, &QPushButton::clicked, this, [this] {
        if (!live()) return;
        backend().user([&] { return app().userClick(button()); });
    });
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
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
}

QString EditView::shown() const {
    if (auto* m = dynamic_cast<const ui::MaskEdit*>(&edit()); m != nullptr && !m->mask().empty())
        return qs(m->EditText());
    return qs(edit().Text());
}

void EditView::showModel() {
    QtBackend::Syncing guard(backend());
    const QString t = shown();
    if (text() != t) setText(t);
    const int start = edit().SelStart();
    const int length = edit().SelLength();
    if (length > 0) {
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
    if (start != edit().SelStart() || length != edit().SelLength()) showModel();
}

void EditView::typeText(const QString& text) {
    if (!live()) return;
    followCursor();
    for (char32_t c : text.toUcs4()) {
        if (c < 0x20 || c == 0x7F) continue;
        backend().user([&] { return app().userKeystroke(edit(), c); });
    }
    showModel();
}

void EditView::editKey(int key) {
    if (!live()) return;
    followCursor();
    ui::EditKey k = key == Qt::Key_Backspace ? ui::EditKey::Backspace
                    : key == Qt::Key_Delete  ? ui::EditKey::Delete
                                             : ui::EditKey::SelectAll;
    backend().user([&] { return app().userEditKey(edit(), k); });
    showModel();
}

void EditView::keyPressEvent(QKeyEvent* e) {
    if (e == QKeySequence::Paste) {
        typeText(QGuiApplication::clipboard()->text());
    } else if (e == QKeySequence::Cut) {
        if (hasSelectedText()) {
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
    if (!e->commitString().isEmpty()) typeText(e->commitString());
    e->accept();
}

void EditView::mousePressEvent(QMouseEvent* e) {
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
    setDragEnabled(false);
    setAcceptDrops(false);
    setItemDelegate(new RowHeight(this));
}

bool ListView::showsText() const {
    return !list().Items().empty();
}

void ListView::applyFont(const QFont& f) {
    fixedPending_ = !showsText() && wantsFixedPitch(control().form().Font(), control().Font());
    setFont(f);
    static_cast<RowHeight*>(itemDelegate())->height = list().ItemHeight();
    doItemsLayout();
}

int ListView::rowAt(const QPoint& p) const {
    const QModelIndex i = indexAt(p);
    return i.isValid() ? i.row() : -1;
}

void ListView::showSelection() {
    QtBackend::Syncing guard(backend());
    const int i = list().ItemIndex();
    if (i >= 0 && i < count()) {
        setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item(i));
    } else {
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
            for (int i = 0; i < n; ++i) {
                const QString t = qs(items[i]);
                if (i >= count())
                    addItem(t);
                else if (item(i)->text() != t)
                    item(i)->setText(t);
            }
            while (count() > n) delete takeItem(count() - 1);
        }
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

void ListView::mousePressEvent(QMouseEvent* e) {
    // The model selects: the list's own selection handling (drag-select included) stays out.
    e->accept();
    if (e->button() != Qt::LeftButton || !live()) return;
    setFocus(Qt::MouseFocusReason);
    const int row = rowAt(e->position().toPoint());
    if (row < 0) return;
    backend().user([&] { return app().userSelect(list(), row); });
    showSelection();
}

void ListView::mouseMoveEvent(QMouseEvent* e) {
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
    if (row != list().ItemIndex()) {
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
        // Characters go to OnKeyPress only: the list does no type-ahead of its own.
        for (char32_t c : t.toUcs4()) backend().user([&] { return app().userKeyPress(list(), c); });
        e->accept();
        return;
    }
    QListWidget::keyPressEvent(e);
    const int row = currentRow();
    if (row >= 0 && row != list().ItemIndex()) backend().user([&] { return app().userSelect(list(), row); });
    showSelection();
}

// --- ComboBox ---

ComboView::ComboView(FormWindow& w, ui::ComboBox& c, QWidget* parent) : QComboBox(parent), View(w, c) {
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(this, &QComboBox::activated, this, [this](int i) {
        if (!live()) return;
        backend().user([&] { return app().userSelect(combo(), i); });
        showSelection();
    });
}

void ComboView::showSelection() {
    QtBackend::Syncing guard(backend());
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

CheckView::CheckView(FormWindow& w, ui::CheckBox& c, QWidget* parent) : QCheckBox(parent), View(w, c) {}

void CheckView::nextCheckState() {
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
            owner().removePart(b);
            layout_->removeWidget(b);
            b->hide();
            b->setParent(nullptr);
            b->deleteLater();
        }
        for (int i = static_cast<int>(buttons_.size()); i < n; ++i) {
            auto* b = new RadioItem(*this, i, this);
            owner().addPart(b, control());
            buttons_.push_back(b);
        }
        const int columns = std::max(1, group().Columns());
        // Filled column by column.
        const int rows = std::max(1, (n + columns - 1) / columns);
        for (int i = 0; i < n; ++i) {
            QRadioButton* b = buttons_[static_cast<std::size_t>(i)];
            b->setText(qs(texts[static_cast<std::size_t>(i)]));
            layout_->removeWidget(b);
            layout_->addWidget(b, i % rows, i / rows);
            b->show();
        }
    }
    showSelection();
}

void RadioView::showSelection() {
    QtBackend::Syncing guard(backend());
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setChecked(static_cast<int>(i) == group().ItemIndex());
}

void RadioView::choose(int i) {
    if (live()) backend().user([&] { return app().userSelect(group(), i); });
    showSelection();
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
}

// --- ScrollBox ---

ScrollView::ScrollView(FormWindow& w, ui::ScrollBox& s, QWidget* parent)
    : QScrollArea(parent), View(w, s), inner_(new QWidget), grid_(new QGridLayout(inner_)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    setWidget(inner_);
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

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
    setMinimumSize(40, 40);
    setMaximumSize(control().Width() > 0 ? control().Width() : QWIDGETSIZE_MAX,
                   control().Height() > 0 ? control().Height() : QWIDGETSIZE_MAX);
    updateGeometry();
    owner().place(*this);
}

} // namespace qtui
