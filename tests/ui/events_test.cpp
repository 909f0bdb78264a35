// Which handler runs when a control's value is written by code or changed by the user.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/testing/scripted_user.h"
#include "ui/ui.h"
#include "ui_helpers.h"

namespace {

struct Counts {
    int click = 0;
    int change = 0;
    int dblClick = 0;
    bool operator==(const Counts&) const = default;
};

// One control of each kind that has a value, each starting on a known value (item 0, "ab",
// "07", ticked), with counting handlers.
class Panel : public ui::Form {
public:
    explicit Panel(ui::Application& app) : ui::Form(app) {
        setCaption("PANEL");
        check.setCaption("Limitar");
        check.setChecked(true);
        radio.Items().setTexts({"Hombre", "Mujer", "Otro"});
        radio.setItemIndex(0);
        list.Items().setTexts({"uno", "dos", "tres"});
        list.setItemIndex(0);
        combo.Items().setTexts({"Guerrero", "Mago", "Bardo"});
        combo.setItemIndex(0);
        edit.setText("ab");
        mask.setEditMask("99;0;_");
        mask.setText("07");
        auto count = [this](int Counts::*field) {
            return [this, field](ui::Component*) { ++(counts.*field); };
        };
        check.OnClick = count(&Counts::click);
        radio.OnClick = count(&Counts::click);
        list.OnClick = count(&Counts::click);
        list.OnDblClick = count(&Counts::dblClick);
        combo.OnChange = count(&Counts::change);
        edit.OnChange = count(&Counts::change);
        mask.OnChange = count(&Counts::change);
    }

    Counts counts;
    ui::CheckBox check{*this};
    ui::RadioGroup radio{*this};
    ui::ListBox list{*this};
    ui::ComboBox combo{*this};
    ui::Edit edit{*this};
    ui::MaskEdit mask{*this};
};

struct Case {
    const char* what;
    std::function<bool(ui::Application&, Panel&)> act; // returns whether the input was taken
    Counts expected;
    bool taken = true;
};

TEST(EventFiring, CodeWritesAndUserActionsRunTheOldLibrarysHandlers) {
    using A = ui::Application;
    using P = Panel;
    const std::vector<Case> cases = {
        // Check box: a new state runs OnClick, also when disabled; the user's click toggles.
        {"check box, code, new state",
         [](A&, P& p) {
             p.check.setChecked(false);
             return true;
         },
         {1, 0, 0}},
        {"check box, code, same state",
         [](A&, P& p) {
             p.check.setChecked(true);
             return true;
         },
         {0, 0, 0}},
        {"check box disabled, code, new state",
         [](A&, P& p) {
             p.check.setEnabled(false);
             p.check.setChecked(false);
             return !p.check.Checked();
         },
         {1, 0, 0}},
        {"check box, user click",
         [](A& a, P& p) { return a.userToggle(p.check) && !p.check.Checked(); },
         {1, 0, 0}},
        {"check box disabled, user click",
         [](A& a, P& p) {
             p.check.setEnabled(false);
             return a.userToggle(p.check);
         },
         {0, 0, 0},
         false},
        // Radio group: a new index >= 0 runs OnClick; -1, out of range and the same index do not.
        {"radio, code, new index",
         [](A&, P& p) {
             p.radio.setItemIndex(2);
             return true;
         },
         {1, 0, 0}},
        {"radio, code, same index",
         [](A&, P& p) {
             p.radio.setItemIndex(0);
             return true;
         },
         {0, 0, 0}},
        {"radio, code, -1",
         [](A&, P& p) {
             p.radio.setItemIndex(-1);
             return p.radio.ItemIndex() == -1;
         },
         {0, 0, 0}},
        {"radio, code, out of range",
         [](A&, P& p) {
             p.radio.setItemIndex(7);
             return p.radio.ItemIndex() == -1;
         },
         {0, 0, 0}},
        {"radio, user, other item", [](A& a, P& p) { return a.userSelect(p.radio, 1); }, {1, 0, 0}},
        {"radio, user, same item", [](A& a, P& p) { return a.userSelect(p.radio, 0); }, {0, 0, 0}},
        // List box: code selections run nothing; every user click runs OnClick.
        {"list, code, new index",
         [](A&, P& p) {
             p.list.setItemIndex(2);
             return true;
         },
         {0, 0, 0}},
        {"list, code, same index",
         [](A&, P& p) {
             p.list.setItemIndex(0);
             return true;
         },
         {0, 0, 0}},
        {"list, user, other item", [](A& a, P& p) { return a.userSelect(p.list, 1); }, {1, 0, 0}},
        {"list, user, same item again", [](A& a, P& p) { return a.userSelect(p.list, 0); }, {1, 0, 0}},
        {"list, user, double click",
         [](A& a, P& p) { return a.userDoubleClick(p.list, 2) && p.list.ItemIndex() == 2; },
         {1, 0, 1}},
        // Combo box: code selections run nothing; a user's choice of another item runs OnChange.
        {"combo, code, new index",
         [](A&, P& p) {
             p.combo.setItemIndex(1);
             return true;
         },
         {0, 0, 0}},
        {"combo, user, other item", [](A& a, P& p) { return a.userSelect(p.combo, 2); }, {0, 1, 0}},
        {"combo, user, same item", [](A& a, P& p) { return a.userSelect(p.combo, 0); }, {0, 0, 0}},
        // Edits: a different text runs OnChange, the same text nothing; each keystroke counts.
        {"edit, code, other text",
         [](A&, P& p) {
             p.edit.setText("abc");
             return true;
         },
         {0, 1, 0}},
        {"edit, code, same text",
         [](A&, P& p) {
             p.edit.setText("ab");
             return true;
         },
         {0, 0, 0}},
        {"edit, user types two keys", [](A& a, P& p) { return a.userType(p.edit, "xy"); }, {0, 2, 0}},
        {"mask edit, code, other text",
         [](A&, P& p) {
             p.mask.setText("15");
             return true;
         },
         {0, 1, 0}},
        {"mask edit, code, same text",
         [](A&, P& p) {
             p.mask.setText("07");
             return true;
         },
         {0, 0, 0}},
        {"mask edit, user types a letter", [](A& a, P& p) { return a.userType(p.mask, "x"); }, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Application app;
        ui::testing::ScriptedUser user(app);
        Panel p(app);
        p.Show();
        EXPECT_EQ(c.act(app, p), c.taken);
        EXPECT_EQ(p.counts, c.expected) << "click " << p.counts.click << ", change " << p.counts.change
                                        << ", double click " << p.counts.dblClick;
    }
}

// A handler that refuses a value and writes the stored one back ends after one message when the
// written-back text is the text already there; a different write-back runs the handler once more.
TEST(EventFiring, WriteBackInsideOnChangeStopsOnTheSameText) {
    ui::Application app;
    ui::testing::ScriptedUser user(app);
    Panel p(app);
    p.mask.setEditMask("#99;1;_");
    std::vector<std::string> seen;
    p.mask.OnChange = [&](ui::Component* sender) {
        auto* m = dynamic_cast<ui::MaskEdit*>(sender);
        ASSERT_NE(m, nullptr);
        seen.push_back(m->Text());
        if (m->Text() == "100") {
            app.ShowMessage("El numero tiene que estar entre 99 y -99.");
            m->setText("100"); // the stored value: the same text
        } else if (m->Text() == "555") {
            m->setText("0");
        }
    };
    user.answerMessage("El numero tiene que estar entre 99 y -99.");
    p.mask.setText("100");
    EXPECT_EQ(seen, (std::vector<std::string>{"100"}));
    p.mask.setText("555");
    EXPECT_EQ(seen, (std::vector<std::string>{"100", "555", "0  "}));
    EXPECT_EQ(p.mask.Text(), "0  ");
    EXPECT_EQ(user.pending(), 0);
}

// What a handler may do that takes the person's input away from the control it runs for; the
// person deals with what came up before going on.
struct Interruption {
    const char* what;
    std::function<void(Panel&, ui::Control&, ui_test::Step&)> act;
    std::function<void(ui::testing::ScriptedUser&, ui_test::Step&)> meanwhile;
};

const std::vector<Interruption>& takingTheInputAway() {
    using C = ui::Control;
    using S = ui_test::Step;
    using U = ui::testing::ScriptedUser;
    static const std::vector<Interruption> v = {
        {"hides the control", [](Panel&, C& c, S&) { c.setVisible(false); }, nullptr},
        {"disables the control", [](Panel&, C& c, S&) { c.setEnabled(false); }, nullptr},
        {"hides its form", [](Panel& p, C&, S&) { p.Hide(); }, nullptr},
        {"shows a message", [](Panel& p, C&, S&) { p.app().ShowMessage("Coste no valido."); },
         [](U& u, S&) { u.answerMessage("Coste no valido."); }},
        {"fails into the error box", [](Panel&, C&, S&) { throw std::runtime_error("Fallo de prueba"); },
         [](U& u, S&) { u.answerError("Fallo de prueba"); }},
        {"opens a dialog over it", [](Panel&, C&, S& d) { d.ShowModal(); },
         [](U& u, S& d) { u.click(d.cancel); }},
        {"hides its form for a dialog and shows itself again",
         [](Panel& p, C&, S& d) {
             p.Hide();
             d.ShowModal();
             p.Show();
         },
         [](U& u, S& d) { u.click(d.cancel); }},
    };
    return v;
}

// The second click of a double click reaches the list only as the first click left it: after a
// first click that took the input away, no OnDblClick runs.
TEST(EventFiring, SecondClickOfADoubleClickObeysTheFirstClicksHandler) {
    for (const Interruption& c : takingTheInputAway()) {
        SCOPED_TRACE(c.what);
        ui::Application app;
        ui::testing::ScriptedUser user(app);
        std::vector<std::string> log;
        Panel p(app);
        ui_test::Step dialog(app, "DIALOGO", log);
        dialog.onCancel = [&] { dialog.Close(); };
        p.list.OnClick = [&](ui::Component*) {
            ++p.counts.click;
            c.act(p, p.list, dialog);
        };
        if (c.meanwhile) c.meanwhile(user, dialog);
        p.Show();
        user.run([&] { EXPECT_TRUE(app.userDoubleClick(p.list, 1)); });
        EXPECT_EQ(p.list.ItemIndex(), 1);
        EXPECT_EQ(p.counts, (Counts{1, 0, 0})) << "double click " << p.counts.dblClick;
    }
}

// Typing stops where the input went: the keys after the one whose OnChange took the input away
// do not reach the edit (typed text and typed mask patterns alike).
TEST(EventFiring, TypingStopsWhenOnChangeTakesTheInputAway) {
    for (const Interruption& c : takingTheInputAway()) {
        for (bool pattern : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (pattern ? ", mask pattern" : ", edit"));
            ui::Application app;
            ui::testing::ScriptedUser user(app);
            std::vector<std::string> log;
            Panel p(app);
            ui_test::Step dialog(app, "DIALOGO", log);
            dialog.onCancel = [&] { dialog.Close(); };
            ui::Edit& e = pattern ? static_cast<ui::Edit&>(p.mask) : p.edit;
            std::vector<std::string> seen;
            e.OnChange = [&](ui::Component*) {
                seen.push_back(e.Text());
                if (seen.back().size() == 1) c.act(p, e, dialog); // on the first typed character
            };
            if (c.meanwhile) c.meanwhile(user, dialog);
            p.Show();
            user.run([&] {
                EXPECT_TRUE(pattern ? app.userTypePattern(p.mask, "12") : app.userType(p.edit, "xyz"));
            });
            if (pattern)
                EXPECT_EQ(seen, (std::vector<std::string>{"", "1"}));
            else
                EXPECT_EQ(seen, (std::vector<std::string>{"x"}));
        }
    }
}

// Handlers are plain functions: calling one needs no visible or enabled control and does nothing
// else; a click by code on a hidden button runs its handler.
TEST(EventFiring, DirectCallsIgnoreVisibilityAndEnabledState) {
    ui::Application app;
    ui::Form f(app);
    ui::Button b(f);
    std::vector<ui::Component*> senders;
    b.OnClick = [&](ui::Component* s) { senders.push_back(s); };
    b.setVisible(false);
    b.setEnabled(false);
    b.Click();
    b.OnClick(nullptr);
    EXPECT_EQ(senders, (std::vector<ui::Component*>{&b, nullptr}));
    EXPECT_FALSE(app.userClick(b)); // a person cannot click it: the form is not even shown
    EXPECT_EQ(senders.size(), 2u);
}

} // namespace
