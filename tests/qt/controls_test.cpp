// The desktop view of a form holding every control kind, and real Qt input (mouse, keyboard, drag)
// reaching the model's handlers by the model's rules.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

#include "qt/fonts.h"
#include "qt/form_window.h"
#include "qt/qt_backend.h"
#include "qt_support.h"
#include "ui/ui.h"

namespace {

// Every control kind, with counters on their handlers.
class Sample : public ui::Form {
public:
    explicit Sample(ui::Application& app) : ui::Form(app) {
        setName("Sample");
        setCaption("MUESTRA DE CONTROLES");
        Title.setCaption("Constitución & Agilidad");
        Title.setBold(true);
        Title.setFontColor(ui::Color::Red);
        Title.place(0, 0, 1, 2);

        Pool.setName("Pool");
        Pool.setCaption("45");
        Pool.setDragSource(true);
        Pool.place(1, 0);
        Target.setName("Target");
        Target.setCaption("___");
        Target.place(1, 1);
        Target.OnDragOver = [this](ui::Component* sender, ui::Component* source, bool& accept) {
            ++dragOvers;
            overSender = sender;
            accept = dynamic_cast<ui::Label*>(source) != nullptr && acceptDrops;
        };
        Target.OnDragDrop = [this](ui::Component* sender, ui::Component* source) {
            ++drops;
            dropSender = sender;
            dropSource = source;
            auto* from = static_cast<ui::Label*>(source);
            Target.setCaption(from->Caption());
            from->setVisible(false);
        };
        Target.OnDblClick = [this](ui::Component*) { ++labelDblClicks; };

        Button1.setCaption("&Pulsar");
        Button1.place(2, 0);
        Button1.OnClick = [this](ui::Component*) { ++buttonClicks; };
        Accept.setCaption("&Aceptar");
        Accept.setGlyph("ok");
        Accept.setDefault(true);
        Accept.place(2, 1);
        Accept.OnClick = [this](ui::Component*) { ++acceptClicks; };
        Cancel.setCaption("&Cancelar");
        Cancel.setGlyph("cancel");
        Cancel.setCancel(true);
        Cancel.place(2, 2);
        Cancel.OnClick = [this](ui::Component*) { ++cancelClicks; };
        Failing.setCaption("&Fallar");
        Failing.place(2, 3);
        Failing.OnClick = [](ui::Component*) { throw std::runtime_error("No se puede: fallo de prueba"); };

        Edit1.setMaxLength(10);
        Edit1.place(3, 0);
        Edit1.OnChange = [this](ui::Component*) { ++editChanges; };
        Mask1.setEditMask("99;0;_");
        Mask1.place(3, 1);
        Mask1.OnChange = [this](ui::Component*) { ++maskChanges; };

        List1.setFixedPitch(true);
        List1.setItemHeight(14);
        List1.Items().setTexts({"• Línea uno", "ø Línea dos", "  ÁÉÍÓÚ áéíóú ñ", "", "Línea cinco   "});
        List1.place(4, 0, 1, 2);
        List1.OnClick = [this](ui::Component*) { ++listClicks; };
        List1.OnDblClick = [this](ui::Component*) { ++listDblClicks; };
        List1.OnKeyPress = [this](ui::Component*, char32_t& k) { keys += k; };

        Combo1.Items().setTexts({"Humano", "Elfo", "Enano"});
        Combo1.setItemIndex(0);
        Combo1.place(5, 0);
        Combo1.OnChange = [this](ui::Component*) { ++comboChanges; };
        Check1.setCaption("&Esencia");
        Check1.place(5, 1);
        Check1.OnClick = [this](ui::Component*) { ++checkClicks; };

        Radio1.setCaption("Sexo");
        Radio1.Items().setTexts({"Hombre", "Mujer", "Otro"});
        Radio1.setColumns(2);
        Radio1.setItemIndex(0);
        Radio1.place(6, 0);
        Radio1.OnClick = [this](ui::Component*) { ++radioClicks; };

        Group1.setCaption("Listas:  ");
        Group1.place(6, 1);
        Inside.setCaption("&Canalización");
        Inside.place(0, 0);
        InsideLabel.setCaption("dentro");
        InsideLabel.place(1, 0);
        Reading.Items().setTexts({"uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve",
                                  "diez", "once", "doce", "trece", "catorce", "quince", "dieciséis"});
        Reading.setWidthChars(12);
        Reading.setHeight(60);
        Reading.place(2, 0);
        Reading.OnClick = [this](ui::Component*) { ++readingClicks; };

        Scroll1.setWidth(200);
        Scroll1.setHeight(80);
        Scroll1.place(7, 0, 1, 2);
        Sheet.setFixedPitch(true);
        Sheet.setWidth(600);
        Sheet.setHeight(300);
        for (int i = 0; i < 30; ++i) Sheet.Items().Add("Hoja " + std::to_string(i) + std::string(100, '-'));

        Menu1Item.setCaption("&Personaje");
        Print1.setCaption("&Imprimir");
        Print1.setShortCut(ui::Ctrl(U'P'));
        Print1.OnClick = [this](ui::Component*) { ++printClicks; };
    }

    ui::Label Title{*this};
    ui::Label Pool{*this};
    ui::Label Target{*this};
    ui::Button Button1{*this};
    ui::BitBtn Accept{*this};
    ui::BitBtn Cancel{*this};
    ui::Button Failing{*this};
    ui::Edit Edit1{*this};
    ui::MaskEdit Mask1{*this};
    ui::ListBox List1{*this};
    ui::ComboBox Combo1{*this};
    ui::CheckBox Check1{*this};
    ui::RadioGroup Radio1{*this};
    ui::GroupBox Group1{*this};
    ui::CheckBox Inside{Group1};
    ui::Label InsideLabel{Group1};
    ui::ListBox Reading{Group1};
    ui::ScrollBox Scroll1{*this};
    ui::ListBox Sheet{Scroll1};
    ui::MainMenu Menu1{*this};
    ui::MenuItem Menu1Item{Menu1};
    ui::MenuItem Print1{Menu1Item};

    bool acceptDrops = true;
    int dragOvers = 0, drops = 0, labelDblClicks = 0;
    ui::Component* overSender = nullptr;
    ui::Component* dropSender = nullptr;
    ui::Component* dropSource = nullptr;
    int buttonClicks = 0, acceptClicks = 0, cancelClicks = 0;
    int editChanges = 0, maskChanges = 0;
    int listClicks = 0, listDblClicks = 0, readingClicks = 0;
    std::u32string keys;
    int comboChanges = 0, checkClicks = 0, radioClicks = 0, printClicks = 0;
};

// Shows a Sample in a real Qt window for each test. Input goes in through the widgets and the
// result is read from the model, or the other way round.
class ControlsTest : public ::testing::Test {
protected:
    // The window can be looked up once the form is shown. If there is none, the fatal assertion
    // keeps the test body from running with a null pointer.
    void SetUp() override {
        form.Show();
        window = backend.window(form);
        ASSERT_NE(window, nullptr);
        // Lets Qt lay out and show the window, so that the positions used for clicks are real
        // ones.
        QApplication::processEvents();
    }
    void TearDown() override {
        // Hides the form while the backend and the application still exist.
        form.Hide();
        QApplication::processEvents();
    }
    // Finds the widget behind a control and checks its class. A mismatch records a failure and
    // gives null, which a caller that goes on to use the pointer will not survive.
    template <class W> W* view(const ui::Control& c) {
        auto* w = qobject_cast<W*>(backend.widget(c));
        EXPECT_NE(w, nullptr);
        return w;
    }
    QListWidget* list() { return view<QListWidget>(form.List1); }
    void clickRow(int row) {
        QListWidget* l = list();
        // An item view receives its mouse events on the viewport, and visualItemRect is given in
        // the same coordinates. The row must exist, as item() gives null otherwise.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }

    ui::Application app;
    // Declared before the form, so it is there when the form is built and is destroyed after it.
    qtui::QtBackend backend{app};
    Sample form{app};
    // Only borrowed from the backend, and set anew by SetUp for each test.
    qtui::FormWindow* window = nullptr;
};

TEST_F(ControlsTest, EveryControlKindIsShownAndGrabbedToPng) {
    // One widget of the matching kind for each control; the group's children sit inside it.
    EXPECT_NE(view<QLabel>(form.Title), nullptr);
    EXPECT_NE(view<QPushButton>(form.Accept), nullptr);
    EXPECT_NE(view<QLineEdit>(form.Mask1), nullptr);
    EXPECT_NE(list(), nullptr);
    EXPECT_NE(view<QComboBox>(form.Combo1), nullptr);
    EXPECT_NE(view<QCheckBox>(form.Check1), nullptr);
    // A radio group has no single Qt widget of its own kind: it is a group box with one radio
    // button per item.
    EXPECT_NE(view<QGroupBox>(form.Radio1), nullptr);
    EXPECT_NE(view<QScrollArea>(form.Scroll1), nullptr);
    EXPECT_TRUE(view<QGroupBox>(form.Group1)->isAncestorOf(backend.widget(form.Inside)));
    EXPECT_TRUE(view<QScrollArea>(form.Scroll1)->isAncestorOf(backend.widget(form.Sheet)));
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("MUESTRA DE CONTROLES"));

    // Texts as the model holds them: "&" on a label is literal, blanks stay, the mask shows blanks.
    EXPECT_EQ(view<QLabel>(form.Title)->text(), QString::fromUtf8("Constitución & Agilidad"));
    // Plain text keeps Qt from reading a caption as rich text.
    EXPECT_EQ(view<QLabel>(form.Title)->textFormat(), Qt::PlainText);
    EXPECT_TRUE(view<QLabel>(form.Title)->font().bold());
    EXPECT_EQ(view<QLabel>(form.Title)->palette().color(QPalette::WindowText), QColor(Qt::red));
    // Nothing was typed, so both positions show the blank character of the mask.
    EXPECT_EQ(view<QLineEdit>(form.Mask1)->text(), QStringLiteral("__"));
    EXPECT_EQ(list()->count(), 5);
    // The three trailing blanks must survive, as columns on the sheet depend on them.
    EXPECT_EQ(list()->item(4)->text(), QStringLiteral("Línea cinco   "));
    EXPECT_EQ(list()->item(3)->text(), QString());
    EXPECT_EQ(view<QGroupBox>(form.Group1)->title(), QStringLiteral("Listas:  "));
    // Item 0 was selected by code before the window existed, so the view has to take over the
    // state as well as later changes.
    EXPECT_TRUE(view<QGroupBox>(form.Radio1)->findChildren<QRadioButton*>().value(0)->isChecked());

    // The fixed-pitch lists use the chosen family, which is truly fixed-pitch and has the sheet's
    // characters.
    const QString fixed = qtui::fixedPitchFamily();
    EXPECT_TRUE(fixed == "Courier New" || fixed == "Liberation Mono" || fixed == "DejaVu Sans Mono")
        << fixed.toStdString();
    EXPECT_TRUE(qtui::suitableFixedPitch(fixed));
    // QFontInfo tells which font is really in use, while QFont would only repeat the family asked
    // for.
    EXPECT_EQ(QFontInfo(list()->font()).family(), fixed);
    EXPECT_TRUE(QFontInfo(list()->font()).fixedPitch());
    // A family that lacks the sheet's characters, or a name fontconfig only substitutes, is refused.
    EXPECT_FALSE(qtui::suitableFixedPitch(QStringLiteral("No Such Family Mono")));

    // Menu: captions with access keys, the shortcut shown.
    QAction* print = backend.action(form.Print1);
    ASSERT_NE(print, nullptr);
    // Qt shows what follows the tab in a menu text as the shortcut, to the right of the caption.
    EXPECT_EQ(print->text(), QStringLiteral("&Imprimir\tCtrl+P"));

    // Kept in TALIX_QT_SHOTS when set, for a person to look at.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Empty when the variable is not set. The picture then goes to the temporary folder and
    // vanishes with it at the end of the test.
    const QString keep = qEnvironmentVariable("TALIX_QT_SHOTS");
    const QString png = QDir(keep.isEmpty() ? dir.path() : keep).filePath(QStringLiteral("muestra.png"));
    ASSERT_TRUE(window->grab().save(png, "PNG"));
    // A rough lower bound that catches a blank or broken picture without tying the test to one
    // font or style.
    EXPECT_GT(QFileInfo(png).size(), 2000);
    QImage image(png);
    EXPECT_GE(image.width(), 300);
    EXPECT_GE(image.height(), 300);
    EXPECT_LE(image.width(), 2000);
    // Something was drawn: text, frames, the red title.
    QSet<QRgb> colours;
    bool red = false;
    // Takes every second pixel in both directions, a quarter of the picture, which is enough for
    // counting colours.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            colours.insert(c.rgb());
            // Red is judged with some room, since smoothed letter edges are not pure red.
            red = red || (c.red() > 180 && c.green() < 80 && c.blue() < 80);
        }
    // Smoothed text and frames give many shades, while an empty window would give very few.
    EXPECT_GT(colours.size(), 20);
    EXPECT_TRUE(red);
}

// A fixed-pitch list shown empty (the main window at start) asks for a fixed-pitch font without
// choosing the family yet; its first item brings the chosen family, at the same size.
TEST_F(ControlsTest, EmptyFixedPitchListGetsTheChosenFamilyWithItsFirstItem) {
    form.Hide();
    form.List1.Items().Clear();
    form.Show();
    QApplication::processEvents();
    ASSERT_EQ(list()->count(), 0);
    const QFont empty = list()->font();
    EXPECT_TRUE(empty.fixedPitch());
    EXPECT_EQ(empty.styleHint(), QFont::TypeWriter);
    // The candidates, in order, left to Qt's matching: no font file read yet.
    EXPECT_EQ(empty.families(), (QStringList{QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                                             QStringLiteral("DejaVu Sans Mono")}));
    form.List1.Items().Add("• Línea");
    EXPECT_EQ(list()->font().family(), qtui::fixedPitchFamily());
    EXPECT_EQ(QFontInfo(list()->font()).family(), qtui::fixedPitchFamily());
    EXPECT_EQ(list()->font().pixelSize(), empty.pixelSize());
    EXPECT_EQ(list()->item(0)->text(), QString::fromUtf8("• Línea"));
    // Emptied and filled again, it keeps the family.
    form.List1.Items().Clear();
    form.List1.Items().Add("otra");
    EXPECT_EQ(list()->font().family(), qtui::fixedPitchFamily());
}

TEST_F(ControlsTest, PropertiesWrittenByCodeShowAtOnce) {
    form.Title.setCaption("Fuerza");
    // The sixth row. The selection set next must stay in step with the rows as they change.
    form.List1.Items().Add("nueva");
    form.List1.setItemIndex(1);
    // Text set by code is padded by the mask, so the field shows "7_".
    form.Mask1.setText("7");
    form.Check1.setChecked(true); // runs OnClick (the model's rule), the box shows it
    // Two items in place of three: the buttons have to be rebuilt, not just given new captions.
    form.Radio1.Items().setTexts({"Diestro", "Zurdo"});
    form.Button1.setVisible(false);
    form.Group1.setEnabled(false);
    form.setCaption("OTRO TÍTULO");
    EXPECT_EQ(view<QLabel>(form.Title)->text(), QStringLiteral("Fuerza"));
    EXPECT_EQ(list()->count(), 6);
    EXPECT_EQ(list()->currentRow(), 1);
    // Removes "• Línea uno". The selected "ø Línea dos" moves from row 1 to row 0.
    form.List1.Items().Delete(0);
    // Counted after the deletion, so index 2 is the empty line that used to be row 3.
    form.List1.Items().setAt(2, "cambiada ");
    EXPECT_EQ(list()->count(), 5);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("ø Línea dos"));
    EXPECT_EQ(list()->item(2)->text(), QStringLiteral("cambiada "));
    EXPECT_EQ(list()->currentRow(), 0); // the same item stays selected
    EXPECT_EQ(view<QLineEdit>(form.Mask1)->text(), QStringLiteral("7_"));
    EXPECT_TRUE(view<QCheckBox>(form.Check1)->isChecked());
    // Setting the check box by code ran the handler once. Had the view sent its own change back to
    // the model, the count would be 2.
    EXPECT_EQ(form.checkClicks, 1);
    EXPECT_EQ(view<QGroupBox>(form.Radio1)->findChildren<QRadioButton*>().size(), 2);
    EXPECT_FALSE(backend.widget(form.Button1)->isVisible());
    // A disabled group: its children are inert but shown, their own flags kept.
    EXPECT_FALSE(backend.widget(form.Inside)->isEnabled());
    EXPECT_TRUE(backend.widget(form.Inside)->isVisible());
    // The child's own flag stays true. It is inert because of its parent, so enabling the group
    // brings it back without further work.
    EXPECT_TRUE(form.Inside.Enabled());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("OTRO TÍTULO"));
    // Selections written by code run nothing.
    EXPECT_EQ(form.listClicks, 0);
    form.Combo1.setItemIndex(2);
    EXPECT_EQ(view<QComboBox>(form.Combo1)->currentIndex(), 2);
    // Unlike the check box above, the combo box does not run its handler when code selects an
    // item.
    EXPECT_EQ(form.comboChanges, 0);
}

TEST_F(ControlsTest, ClicksReachHandlersOnlyOnEnabledVisibleControls) {
    QTest::mouseClick(view<QPushButton>(form.Button1), Qt::LeftButton);
    EXPECT_EQ(form.buttonClicks, 1);
    // The click moved the focus, and the model has to know about it.
    EXPECT_EQ(form.ActiveControl(), &form.Button1);
    form.Button1.setEnabled(false);
    QTest::mouseClick(view<QPushButton>(form.Button1), Qt::LeftButton);
    // Still 1: the click on the disabled button did not reach the handler.
    EXPECT_EQ(form.buttonClicks, 1);

    QTest::mouseClick(view<QCheckBox>(form.Check1), Qt::LeftButton);
    EXPECT_TRUE(form.Check1.Checked());
    EXPECT_EQ(form.checkClicks, 1);
    // Space on a focused check box works like a click, so the state turns back and the handler
    // runs a second time.
    QTest::keyClick(view<QCheckBox>(form.Check1), Qt::Key_Space);
    EXPECT_FALSE(form.Check1.Checked());
    EXPECT_EQ(form.checkClicks, 2);
    form.Check1.setEnabled(false);
    QTest::mouseClick(view<QCheckBox>(form.Check1), Qt::LeftButton);
    EXPECT_FALSE(form.Check1.Checked());
    // Both sides are looked at: the widget must not show a change the model did not make.
    EXPECT_FALSE(view<QCheckBox>(form.Check1)->isChecked());

    // The buttons are found in the order of the items, so radios[1] is "Mujer".
    auto radios = view<QGroupBox>(form.Radio1)->findChildren<QRadioButton*>();
    QTest::mouseClick(radios[1], Qt::LeftButton);
    EXPECT_EQ(form.Radio1.ItemIndex(), 1);
    EXPECT_EQ(form.radioClicks, 1);
    EXPECT_TRUE(radios[1]->isChecked());
    EXPECT_FALSE(radios[0]->isChecked());
    QTest::mouseClick(radios[1], Qt::LeftButton); // the same item: no change, no handler
    EXPECT_EQ(form.radioClicks, 1);
    EXPECT_TRUE(radios[1]->isChecked());

    // A user's choice in the combo box runs OnChange; the same item again does not.
    QComboBox* combo = view<QComboBox>(form.Combo1);
    // On a closed combo box the Down key picks the next item, which Qt reports as a choice by the
    // user.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(form.Combo1.ItemIndex(), 1);
    EXPECT_EQ(form.comboChanges, 1);
    // Sends the signal by hand, as when the user opens the list and picks the item already
    // selected.
    emit combo->activated(1);
    EXPECT_EQ(form.comboChanges, 1);

    QTest::mouseDClick(view<QLabel>(form.Target), Qt::LeftButton);
    EXPECT_EQ(form.labelDblClicks, 1);
}

TEST_F(ControlsTest, TypedTextGoesThroughTheModel) {
    QLineEdit* edit = view<QLineEdit>(form.Edit1);
    qtest_support::typeText(edit, QStringLiteral("Anaí"));
    EXPECT_EQ(form.Edit1.Text(), "Anaí");
    // One OnChange for each character typed.
    EXPECT_EQ(form.editChanges, 4);
    // A character the files cannot hold is refused; MaxLength cuts typing.
    qtest_support::typeText(edit, QString::fromUtf8("ł") + QStringLiteral("1234567890"));
    // Four characters were there, so only six of the ten digits fit. The refused letter takes up
    // no place.
    EXPECT_EQ(form.Edit1.Text(), "Anaí123456");
    // The widget must show what the model kept, not what was typed.
    EXPECT_EQ(edit->text(), QStringLiteral("Anaí123456"));
    // Backspace takes the final 6, then Home and Delete take the first letter. Both directions of
    // deleting go through the model.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(form.Edit1.Text(), "naí12345");
    EXPECT_EQ(edit->text(), QStringLiteral("naí12345"));
    // Selecting with the keyboard, then typing over the selection.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    // The text has 8 characters, so two steps to the left from the end select from position 6 with
    // length 2. The model follows a selection made backwards.
    EXPECT_EQ(form.Edit1.SelStart(), 6);
    EXPECT_EQ(form.Edit1.SelLength(), 2);
    qtest_support::typeText(edit, QStringLiteral("X"));
    // The X replaced the selected "45".
    EXPECT_EQ(form.Edit1.Text(), "naí123X");
    // Undo is no way around the model.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.Edit1.Text(), "naí123X");
    // Qt's own undo would have changed the widget alone and left it different from the model.
    EXPECT_EQ(edit->text(), QStringLiteral("naí123X"));

    // The mask edit filters by class and shows its blank character.
    QLineEdit* mask = view<QLineEdit>(form.Mask1);
    // Puts the cursor on the first position, since the mask decides by position where a digit
    // goes.
    QTest::keyClick(mask, Qt::Key_Home);
    qtest_support::typeText(mask, QStringLiteral("a7"));
    EXPECT_EQ(form.Mask1.Text(), "7");
    EXPECT_EQ(mask->text(), QStringLiteral("7_"));
    // The refused "a" does not count as a change.
    EXPECT_EQ(form.maskChanges, 1);
    // Home and Delete blank the first position, and Right moves on to the second without typing
    // anything.
    QTest::keyClick(mask, Qt::Key_Home);
    QTest::keyClick(mask, Qt::Key_Delete);
    QTest::keyClick(mask, Qt::Key_Right);
    qtest_support::typeText(mask, QStringLiteral("5"));
    // The leading blank keeps the digit in its position. Without it the text would read the same
    // as a digit typed in first place.
    EXPECT_EQ(form.Mask1.Text(), " 5");
    EXPECT_EQ(mask->text(), QStringLiteral("_5"));
    // Two more changes since the last check: the deletion and the 5. Moving the cursor adds none.
    EXPECT_EQ(form.maskChanges, 3);
}

// Text that arrives at once (a paste, an input method) is typed key by key, and stops where the
// input went: after an OnChange that brought up a box, the rest does not reach the edit.
TEST_F(ControlsTest, TextArrivingAtOnceStopsWhereTheInputWent) {
    backend.setBoxHook(
        [](QDialog& d) { QTimer::singleShot(0, &d, [&d] { QTest::keyClick(&d, Qt::Key_Escape); }); });
    form.Edit1.OnChange = [this](ui::Component*) {
        if (++form.editChanges == 1) app.ShowMessage("Coste no valido.");
    };
    QLineEdit* edit = view<QLineEdit>(form.Edit1);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("xyz"));
    QApplication::sendEvent(edit, &commit);
    EXPECT_EQ(form.Edit1.Text(), "x");
    EXPECT_EQ(edit->text(), QStringLiteral("x"));
    EXPECT_EQ(form.editChanges, 1);
}

TEST_F(ControlsTest, ListSelectionByMouseAndKeyboard) {
    clickRow(2);
    EXPECT_EQ(form.List1.ItemIndex(), 2);
    EXPECT_EQ(form.listClicks, 1);
    EXPECT_EQ(list()->currentRow(), 2);
    // A click on the selected item runs OnClick again.
    clickRow(2);
    EXPECT_EQ(form.listClicks, 2);
    // A double click: one OnClick for the first click of the pair, then OnDblClick.
    QListWidget* l = list();
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
    EXPECT_EQ(form.List1.ItemIndex(), 1);
    EXPECT_EQ(form.listClicks, 3);
    EXPECT_EQ(form.listDblClicks, 1);
    // Keyboard moves select and run OnClick; characters go to OnKeyPress only.
    QTest::keyClick(l, Qt::Key_Down);
    EXPECT_EQ(form.List1.ItemIndex(), 2);
    EXPECT_EQ(form.listClicks, 4);
    qtest_support::typeText(l, QStringLiteral("e+"));
    EXPECT_EQ(form.keys, U"e+");
    EXPECT_EQ(form.List1.ItemIndex(), 2);
    // A key the handler leaves goes on to type-ahead: the next line starting with it, accents and
    // case aside, selected as a keyboard move (OnClick).
    qtest_support::typeText(l, QStringLiteral("L"));
    EXPECT_EQ(form.List1.ItemIndex(), 4);
    EXPECT_EQ(l->currentRow(), 4);
    EXPECT_EQ(form.listClicks, 5);
    qtest_support::typeText(l, QStringLiteral("l"));
    EXPECT_EQ(form.List1.ItemIndex(), 4);
    EXPECT_EQ(form.listClicks, 6);
    // A disabled list takes nothing.
    form.List1.setEnabled(false);
    clickRow(0);
    EXPECT_EQ(form.List1.ItemIndex(), 4);
    EXPECT_EQ(form.listClicks, 6);
}

TEST_F(ControlsTest, AListInADisabledGroupIsShownForReading) {
    QListWidget* reading = view<QListWidget>(form.Reading);
    QGroupBox* group = view<QGroupBox>(form.Group1);
    const QColor text = reading->palette().color(QPalette::Active, QPalette::Text);
    const QColor title = group->palette().color(QPalette::Active, QPalette::WindowText);
    form.Group1.setEnabled(false);
    // Normal colours, it scrolls; the group's other controls are inert and its caption greyed.
    EXPECT_TRUE(reading->isEnabled());
    EXPECT_EQ(reading->palette().color(QPalette::Active, QPalette::Text), text);
    EXPECT_TRUE(reading->verticalScrollBar()->isEnabled());
    EXPECT_GT(reading->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(backend.widget(form.Inside)->isEnabled());
    EXPECT_NE(group->palette().color(QPalette::Active, QPalette::WindowText), title);
    // It cannot be changed nor take the focus.
    EXPECT_EQ(reading->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(reading->viewport(), Qt::LeftButton, {},
                      reading->visualItemRect(reading->item(1)).center());
    EXPECT_EQ(form.Reading.ItemIndex(), -1);
    EXPECT_EQ(form.readingClicks, 0);
    EXPECT_EQ(reading->currentRow(), -1);
    EXPECT_NE(form.ActiveControl(), &form.Reading);
    // Enabled again, it is an ordinary list.
    form.Group1.setEnabled(true);
    EXPECT_NE(reading->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(backend.widget(form.Inside)->isEnabled());
    EXPECT_EQ(group->palette().color(QPalette::Active, QPalette::WindowText), title);
    QTest::mouseClick(reading->viewport(), Qt::LeftButton, {},
                      reading->visualItemRect(reading->item(1)).center());
    EXPECT_EQ(form.Reading.ItemIndex(), 1);
    EXPECT_EQ(form.readingClicks, 1);
    // The list's own flag still disables it.
    form.Reading.setEnabled(false);
    EXPECT_FALSE(reading->isEnabled());
}

TEST_F(ControlsTest, ARadioGroupIsOneTabStopWithArrowsInside) {
    auto radios = view<QGroupBox>(form.Radio1)->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 3);
    QCheckBox* before = view<QCheckBox>(form.Check1);
    before->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Tab from the control before the group lands on its selected button, the next Tab leaves it.
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), radios[0]);
    EXPECT_EQ(form.ActiveControl(), &form.Radio1);
    QTest::keyClick(radios[0], Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), radios[1]);
    EXPECT_NE(QApplication::focusWidget(), radios[2]);
    // The arrows move the selection (and run OnClick), round the group.
    radios[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(radios[0], Qt::Key_Down);
    EXPECT_EQ(form.Radio1.ItemIndex(), 1);
    EXPECT_EQ(form.radioClicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), radios[1]);
    EXPECT_TRUE(radios[1]->isChecked());
    QTest::keyClick(radios[1], Qt::Key_Right);
    EXPECT_EQ(form.Radio1.ItemIndex(), 2);
    QTest::keyClick(radios[2], Qt::Key_Down);
    EXPECT_EQ(form.Radio1.ItemIndex(), 0);
    QTest::keyClick(radios[0], Qt::Key_Up);
    EXPECT_EQ(form.Radio1.ItemIndex(), 2);
    EXPECT_EQ(form.radioClicks, 4);
    // Now the group's tab stop is its new selection.
    EXPECT_EQ(radios[2]->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    EXPECT_EQ(radios[0]->focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(ControlsTest, SizesAreLowerBoundsAndEditsFitTheirCharacters) {
    // The mask edit holds its two positions, about as wide as them, not stretched by its column.
    QLineEdit* mask = view<QLineEdit>(form.Mask1);
    const int two = QFontMetrics(mask->font()).horizontalAdvance(QStringLiteral("00"));
    EXPECT_GE(mask->width(), two + 4);
    EXPECT_LE(mask->width(), two + 30);
    // A pixel width the model gives is a lower bound: a longer caption widens the button.
    form.Button1.setWidth(30);
    form.Button1.setCaption("&Pulsar con un texto mucho más largo");
    QApplication::processEvents();
    QPushButton* b = view<QPushButton>(form.Button1);
    EXPECT_GE(b->width(),
              QFontMetrics(b->font()).horizontalAdvance(QStringLiteral("Pulsar con un texto mucho")));
    form.Button1.setCaption("-");
    form.Button1.setWidth(90);
    QApplication::processEvents();
    EXPECT_GE(b->width(), 90);
    // A list is as wide as its longest line.
    form.List1.Items().Add(std::string(70, 'W'));
    QApplication::processEvents();
    EXPECT_GE(list()->viewport()->width(), QFontMetrics(list()->font()).horizontalAdvance(QString(70, 'W')));
    EXPECT_FALSE(list()->horizontalScrollBar()->isVisible());
}

// A double click as the desktop delivers it: press, release, then the double-click event. The
// second click runs OnDblClick only when the first one's OnClick left the list taking input and
// brought nothing up over it.
TEST_F(ControlsTest, SecondClickOfADoubleClickObeysTheFirstClicksHandler) {
    backend.setBoxHook(
        [](QDialog& d) { QTimer::singleShot(0, &d, [&d] { QTest::keyClick(&d, Qt::Key_Escape); }); });
    struct Case {
        const char* what;
        std::function<void()> onClick;
        int dblClicks;
    };
    const Case cases[] = {
        {"nothing", nullptr, 1},
        {"hides the list", [this] { form.List1.setVisible(false); }, 0},
        {"disables the list", [this] { form.List1.setEnabled(false); }, 0},
        {"shows a message", [this] { app.ShowMessage("Esa lista ya ha sido seleccionada."); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.List1.setVisible(true);
        form.List1.setEnabled(true);
        form.listClicks = form.listDblClicks = 0;
        form.List1.OnClick = [&](ui::Component*) {
            ++form.listClicks;
            if (c.onClick) c.onClick();
        };
        QListWidget* l = list();
        const QPoint at = l->visualItemRect(l->item(4)).center();
        QTest::mousePress(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(form.List1.ItemIndex(), 4);
        EXPECT_EQ(form.listClicks, 1);
        EXPECT_EQ(form.listDblClicks, c.dblClicks);
    }
}

TEST_F(ControlsTest, DragFromPoolLabelDropsByTheModelsRules) {
    QLabel* pool = view<QLabel>(form.Pool);
    QLabel* target = view<QLabel>(form.Target);
    int drags = 0;
    std::vector<bool> rowsSeen;
    // The offscreen platform has no drag loop: deliver the drop where the person would release.
    backend.setDragRunner([&](QDrag& drag) {
        ++drags;
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        // While the drop is possible the target's row is highlighted, the pool's row too (the
        // same grid row); a refused target shows none.
        QWidget* row = window->dropRow();
        rowsSeen.push_back(row != nullptr);
        if (row != nullptr) {
            const QRect band(row->mapTo(window, QPoint(0, 0)), row->size());
            EXPECT_TRUE(band.contains(QRect(target->mapTo(window, QPoint(0, 0)), target->size())));
            EXPECT_TRUE(band.contains(QRect(pool->mapTo(window, QPoint(0, 0)), pool->size())));
            EXPECT_FALSE(band.intersects(QRect(view<QWidget>(form.Title)->mapTo(window, QPoint(0, 0)),
                                               view<QWidget>(form.Title)->size())));
        }
        if (!move.isAccepted()) {
            QDragLeaveEvent leave;
            QApplication::sendEvent(target, &leave);
            return;
        }
        QDropEvent drop(QPointF(at), Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        EXPECT_EQ(window->dropRow(), nullptr);
    });
    auto dragLabel = [&](QLabel* from) {
        QTest::mousePress(from, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseMove(from, QPoint(2 + 2 * QApplication::startDragDistance(), 4));
        QTest::mouseRelease(from, Qt::LeftButton, {}, QPoint(2 + 2 * QApplication::startDragDistance(), 4));
    };

    // Refused by the target: OnDragOver ran, OnDragDrop did not.
    form.acceptDrops = false;
    dragLabel(pool);
    EXPECT_EQ(drags, 1);
    EXPECT_GE(form.dragOvers, 1);
    EXPECT_EQ(form.drops, 0);

    form.acceptDrops = true;
    dragLabel(pool);
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(rowsSeen, (std::vector<bool>{false, true}));
    EXPECT_EQ(form.drops, 1);
    EXPECT_EQ(form.overSender, &form.Target);
    EXPECT_EQ(form.dropSender, &form.Target);
    EXPECT_EQ(form.dropSource, &form.Pool);
    EXPECT_EQ(target->text(), QStringLiteral("45"));
    EXPECT_FALSE(pool->isVisible());

    // A label that is not a drag source starts no drag.
    dragLabel(view<QLabel>(form.Title));
    EXPECT_EQ(drags, 2);

    // A drop whose source is hidden now (already dealt) is refused by the model.
    std::unique_ptr<QMimeData> stale(qtui::QtBackend::dragData(form.Pool));
    const int before = form.dragOvers;
    QDropEvent drop(QPointF(target->rect().center()), Qt::MoveAction, stale.get(), Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_EQ(form.drops, 1);
    EXPECT_EQ(form.dragOvers, before);
}

TEST_F(ControlsTest, EnterAndEscapeAreRoutedThroughTheModel) {
    QLineEdit* edit = view<QLineEdit>(form.Edit1);
    // Moves the focus into the edit field, so Enter does not belong to a button.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(form.acceptClicks, 1);
    // The keypad's Enter is a different key in Qt and comes with a modifier. It has to reach the
    // default button as well, here from a list.
    QTest::keyClick(list(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form.acceptClicks, 2);
    QTest::keyClick(edit, Qt::Key_Escape);
    // Escape clicks the button marked as cancel, whichever control has the focus.
    EXPECT_EQ(form.cancelClicks, 1);
    // The focused button takes Enter.
    QTest::mouseClick(view<QPushButton>(form.Button1), Qt::LeftButton);
    EXPECT_EQ(form.buttonClicks, 1);
    QTest::keyClick(view<QPushButton>(form.Button1), Qt::Key_Return);
    EXPECT_EQ(form.buttonClicks, 2);
    // The default button did not receive the key as well.
    EXPECT_EQ(form.acceptClicks, 2);
    // A disabled default button is not clicked.
    QTest::mouseClick(edit, Qt::LeftButton);
    form.Accept.setEnabled(false);
    QTest::keyClick(edit, Qt::Key_Return);
    // Still 2: Enter does nothing while the default button is disabled.
    EXPECT_EQ(form.acceptClicks, 2);
}

TEST_F(ControlsTest, MenuAndShortcutActOnlyWhileReachable) {
    QAction* print = backend.action(form.Print1);
    // Does what choosing the item from the menu does, without opening the menu.
    print->trigger();
    EXPECT_EQ(form.printClicks, 1);
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    // The shortcut ran the same handler, once.
    EXPECT_EQ(form.printClicks, 2);
    // A disabled submenu disables the shortcut of its items.
    form.Menu1Item.setEnabled(false);
    EXPECT_FALSE(backend.action(form.Menu1Item)->isEnabled());
    // Tries both ways in, the key and the action itself. Neither may run the handler while the
    // submenu is disabled.
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    print->trigger();
    EXPECT_EQ(form.printClicks, 2);
    // The submenu is enabled again, so the last check depends on the item's own flag.
    form.Menu1Item.setEnabled(true);
    form.Print1.setEnabled(false);
    // Sent to the edit field this time, since a shortcut has to obey the same rule wherever the
    // focus is.
    QTest::keyClick(view<QLineEdit>(form.Edit1), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(form.printClicks, 2);
}

TEST_F(ControlsTest, HandlerExceptionShowsTheErrorBoxAndTheFormGoesOn) {
    QString title, text;
    qtest_support::readAndAcceptMessageBoxes(backend, title, text);
    QTest::mouseClick(view<QPushButton>(form.Failing), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Talix"));
    EXPECT_EQ(text, QStringLiteral("No se puede: fallo de prueba"));
    EXPECT_TRUE(form.Visible());
    QTest::mouseClick(view<QPushButton>(form.Button1), Qt::LeftButton);
    EXPECT_EQ(form.buttonClicks, 1);
}

TEST_F(ControlsTest, StandardBoxes) {
    // Input query: typed like a person, characters outside Windows-1252 refused.
    backend.setBoxHook([](QDialog& d) {
        QTimer::singleShot(0, &d, [&d] {
            // The dialog builds its own edit field, so it has to be searched for among the
            // children.
            auto* edit = d.findChild<QLineEdit*>();
            qtest_support::typeText(edit, QString::fromUtf8("Élficoł"));
            // Closes the query as its OK button would, which makes InputQuery return true.
            static_cast<QInputDialog&>(d).accept();
        });
    });
    std::string language;
    EXPECT_TRUE(app.InputQuery("Introduce idioma", "idioma", language));
    // The accented capital is kept and the last letter typed, which Windows-1252 lacks, is
    // missing.
    EXPECT_EQ(language, "Élfico");

    // Yes/No: Yes is the default (Enter), Esc is No.
    for (auto [key, expected] : {std::pair{Qt::Key_Return, true}, std::pair{Qt::Key_Escape, false}}) {
        // Declared inside the loop, so each round starts empty and cannot pass with the caption of
        // the round before.
        QString caption;
        // The key is copied under its own name, because before C++20 a lambda cannot capture a
        // structured binding directly. The inner lambda needs it after this one has returned.
        backend.setBoxHook([&, key = key](QDialog& d) {
            caption = d.windowTitle();
            QTimer::singleShot(0, &d, [&d, key] { QTest::keyClick(&d, key); });
        });
        // Enter answers true and Escape false, without naming a button.
        EXPECT_EQ(app.Confirm("¿Desea imprimir el personaje?"), expected);
        EXPECT_EQ(caption, QStringLiteral("Confirm"));
    }

    // Message box: captioned with the executable's name.
    QString caption;
    backend.setBoxHook([&](QDialog& d) {
        caption = d.windowTitle();
        // Escape closes the box, so ShowMessage returns.
        QTimer::singleShot(0, &d, [&d] { QTest::keyClick(&d, Qt::Key_Escape); });
    });
    app.ShowMessage("Ha de introducir un nombre");
    // Lower case here, while the error box of a failing handler is captioned "Talix".
    EXPECT_EQ(caption, QStringLiteral("talix"));
}

TEST_F(ControlsTest, FileAndPrintDialogs) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ui::FileDialogOptions save;
    // The filter has the form "description|pattern". Qt wants "Personaje (*.psj)", which the hook
    // below checks.
    save.filter = "Personaje|*.psj";
    save.fileName = "AnaLu.psj";
    save.initialDir = dir.path().toStdString();
    // Corresponds to the absence of Qt's DontConfirmOverwrite option.
    save.overwritePrompt = true;
    save.pathMustExist = true;
    backend.setBoxHook([](QDialog& d) {
        auto& f = static_cast<QFileDialog&>(d);
        EXPECT_EQ(f.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(f.nameFilters(), QStringList{QStringLiteral("Personaje (*.psj)")});
        EXPECT_FALSE(f.testOption(QFileDialog::DontConfirmOverwrite));
        // QFileDialog declares accept() as protected, so it is called through QDialog, where it is
        // a public virtual function. The dialog's own version still runs.
        QTimer::singleShot(0, &f, [&f] { static_cast<QDialog&>(f).accept(); });
    });
    ui::FileDialogResult r = app.ExecuteFileDialog(ui::FileDialogKind::Save, save);
    EXPECT_TRUE(r.accepted);
    // The path is made up of the initial folder and the proposed file name, as nothing else was
    // typed.
    EXPECT_EQ(QString::fromStdString(r.path), QDir(dir.path()).filePath(QStringLiteral("AnaLu.psj")));

    ui::FileDialogOptions open;
    open.filter = "Personaje|*.psj";
    open.defaultExt = "psj";
    open.fileMustExist = true;
    backend.setBoxHook([](QDialog& d) {
        auto& f = static_cast<QFileDialog&>(d);
        EXPECT_EQ(f.acceptMode(), QFileDialog::AcceptOpen);
        // The fileMustExist option arrives at Qt as the ExistingFile mode.
        EXPECT_EQ(f.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(f.defaultSuffix(), QStringLiteral("psj"));
        QTimer::singleShot(0, &f, [&f] { f.reject(); });
    });
    // A cancelled dialog has to report accepted as false.
    EXPECT_FALSE(app.ExecuteFileDialog(ui::FileDialogKind::Open, open).accepted);

    // The print dialog (no PDF seam here): a cancel prints nothing.
    backend.setBoxHook([](QDialog& d) {
        // Checks that the box is Qt's print dialog and not some other question.
        EXPECT_NE(qobject_cast<QPrintDialog*>(&d), nullptr);
        QTimer::singleShot(0, &d, [&d] { d.reject(); });
    });
    EXPECT_FALSE(app.ExecutePrintDialog());
}

TEST_F(ControlsTest, CloseRequestOfTheWindowManager) {
    // A dialog ignores it: no close box, no way around its buttons.
    window->close();
    // Gives a close that was merely put off the chance to take effect before the checks.
    QApplication::processEvents();
    EXPECT_TRUE(form.Visible());
    // Checked on both sides, since the window could vanish while the model still believes the form
    // is shown.
    EXPECT_TRUE(window->isVisible());
    // The window offers neither a close button nor a system menu, so leaving goes through the
    // form's own buttons.
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowSystemMenuHint);
}

} // namespace
