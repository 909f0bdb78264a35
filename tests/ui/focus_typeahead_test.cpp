// Where the focus is when a form shows, and the type-ahead of list boxes.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui_helpers.h"

namespace {

// In creation order: a label, a group holding a disabled edit and a list, a check box, a button.
class Order : public ui::Form {
public:
    // Declaration order is the tab order these tests rely on. inner is disabled, so the first
    // control able to take the focus is list, reached through group.
    explicit Order(ui::Application& app) : ui::Form(app) {
        setCaption("ORDEN");
        inner.setEnabled(false);
        done.OnClick = [this](ui::Component*) { Close(); };
    }
    ui::Label label{*this};
    ui::GroupBox group{*this};
    ui::Edit inner{group};
    ui::ListBox list{group};
    ui::CheckBox check{*this};
    ui::Button done{*this};
};

TEST(Focus, AFormThatNamesNoControlFocusesTheFirstInTabOrderWhenShown) {
    struct Case {
        const char* what;
        std::function<void(Order&)> setUp;      // before the form is shown
        std::function<void(Order&)> onActivate; // its activation
        const char* focused;                    // name of the control focused while it runs
    };
    const std::vector<Case> cases = {
        {"into the group: the first enabled control there", nullptr, nullptr, "list"},
        {"the group disabled: the next control after it", [](Order& o) { o.group.setEnabled(false); },
         nullptr, "check"},
        {"the group hidden", [](Order& o) { o.group.setVisible(false); }, nullptr, "check"},
        {"an earlier control enabled since", [](Order& o) { o.inner.setEnabled(true); }, nullptr, "inner"},
        {"the activation enables it", nullptr, [](Order& o) { o.inner.setEnabled(true); }, "inner"},
        {"the activation names one", nullptr, [](Order& o) { o.done.SetFocus(); }, "done"},
        {"a focus named before stays", [](Order& o) { o.check.SetFocus(); }, nullptr, "check"},
        {"a focused control that was disabled since gives way",
         [](Order& o) {
             // The order matters: check must hold the focus before it is disabled. The focus then
             // starts again from the first control and lands on list, not on done, which follows
             // check.
             o.check.SetFocus();
             o.check.setEnabled(false);
         },
         nullptr, "list"},
        {"nothing can take the focus",
         [](Order& o) {
             // Disabling group rules out inner and list as well, though list itself stays enabled;
             // a label takes no focus.
             o.group.setEnabled(false);
             o.check.setVisible(false);
             o.done.setEnabled(false);
         },
         nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Application app;
        ui::testing::ScriptedUser user(app);
        Order o(app);
        o.label.setName("label");
        o.inner.setName("inner");
        o.list.setName("list");
        o.check.setName("check");
        o.done.setName("done");
        if (c.setUp) c.setUp(o);
        if (c.onActivate) o.OnActivate = [&](ui::Component*) { c.onActivate(o); };
        // Differs from the empty name, so a step that never ran cannot pass for the case where
        // nothing has the focus.
        std::string seen = "(not run)";
        // Queued before ShowModal, which blocks until the form closes; the step runs after
        // OnActivate, and its Close lets run return.
        user.check(o, [&] {
            seen = o.ActiveControl() != nullptr ? o.ActiveControl()->Name() : "";
            o.Close();
        });
        user.run([&] { o.ShowModal(); });
        EXPECT_EQ(seen, c.focused);
    }
}

TEST(Focus, ShowAfterHideAndTheMainWindowFocusTheFirstControlToo) {
    ui::Application app;
    ui::testing::ScriptedUser user(app);
    Order o(app);
    o.Show();
    EXPECT_EQ(o.ActiveControl(), &o.list);
    o.Hide();
    // list had the focus when the form was hidden; now invisible, it must give way to check, the
    // next that can take it.
    o.list.setVisible(false);
    o.Show();
    EXPECT_EQ(o.ActiveControl(), &o.check);

    Order main(app);
    user.check(main, [&] {
        EXPECT_EQ(main.ActiveControl(), &main.list);
        main.Close();
    });
    user.run([&] { app.Run(main); });
}

// Sorted names; the list's handler consumes '+' and '-' and turns 'x' into 'e'.
class Names : public ui::Form {
public:
    explicit Names(ui::Application& app) : ui::Form(app) {
        setCaption("NOMBRES");
        // Positions matter to the cases: Ágil is 0, élfico 3, eremita 5, the item with leading
        // blanks 6 and the empty text 7, which has no first character to match.
        list.Items().setTexts({"Ágil", "arquero", "Bardo", "élfico", "Enano", "eremita", "  Oculto", ""});
        // The key comes by reference: 0 consumes it, another value replaces it. keys records it
        // before any change, so it holds what was typed even when x becomes e.
        list.OnKeyPress = [this](ui::Component*, char32_t& k) {
            keys += k;
            if (k == U'+' || k == U'-') k = 0;
            if (k == U'x') k = U'e';
        };
        list.OnClick = [this](ui::Component*) { ++clicks; };
    }
    ui::ListBox list{*this};
    std::u32string keys;
    int clicks = 0;
};

TEST(TypeAhead, KeysTheHandlerLeavesSelectTheNextItemStartingWithThem) {
    struct Case {
        const char* what;
        int from;
        char32_t key;
        int selected; // afterwards
        int clicks;
    };
    // The search starts after the selection, wraps round and ends on the selected item itself.
    // From 5, E passes 6, 7, 0, 1 and 2 and stops at 3; from 2, b goes full circle to Bardo and
    // still counts a click.
    const std::vector<Case> cases = {
        {"no selection: the first match", -1, U'a', 0, 1},
        {"the next match after the selection, accents and case aside", 0, U'A', 1, 1},
        {"wraps round to the first", 1, U'a', 0, 1},
        {"an accented key finds the plain letter", -1, U'É', 3, 1},
        {"the next 'e' after 'élfico'", 3, U'e', 4, 1},
        {"the last 'e' goes back to the first", 5, U'E', 3, 1},
        {"the only match is the selected item", 2, U'b', 2, 1},
        {"no item starts with it", 2, U'z', 2, 0},
        {"a leading blank is the item's first character", -1, U'o', -1, 0},
        {"a blank finds the item that starts with one", -1, U' ', 6, 1},
        {"consumed by the handler", 0, U'+', 0, 0},
        {"changed by the handler: its new key", 0, U'x', 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Application app;
        ui::testing::ScriptedUser user(app);
        Names n(app);
        n.list.setItemIndex(c.from);
        user.keyPress(n.list, c.key).check(n, [&] { n.Close(); });
        user.run([&] { n.ShowModal(); });
        EXPECT_EQ(n.list.ItemIndex(), c.selected);
        EXPECT_EQ(n.clicks, c.clicks);
        EXPECT_EQ(n.keys, std::u32string(1, c.key));
    }
}

TEST(TypeAhead, NothingAfterAFailingHandlerOrInAnEmptyList) {
    ui::Application app;
    ui::testing::ScriptedUser user(app);
    Names n(app);
    // The key b would match Bardo, so a selection left at -1 shows that the exception stopped the
    // type-ahead.
    n.list.OnKeyPress = [](ui::Component*, char32_t&) { throw std::runtime_error("fallo"); };
    user.keyPress(n.list, U'b').answerError("fallo").check(n, [&] {
        EXPECT_EQ(n.list.ItemIndex(), -1);
        // Emptied here, between the two key presses, so that the second one meets a list with no
        // items.
        n.list.Items().Clear();
    });
    user.keyPress(n.list, U'b').answerError("fallo").check(n, [&] { n.Close(); });
    user.run([&] { n.ShowModal(); });
    EXPECT_EQ(n.clicks, 0);
    // The handler throws on both presses, so this direct call is what tests the search in an empty
    // list.
    EXPECT_EQ(n.list.typeAheadIndex(U'b', -1), -1);
}

} // namespace
