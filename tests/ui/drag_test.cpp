// Drag and drop between labels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/testing/scripted_user.h"
#include "ui/ui.h"

namespace {

// Two pool labels (drag sources), a row label that accepts labels only, a label that is no
// source, a target without a drag-over handler, and a button.
class Pool : public ui::Form {
public:
    explicit Pool(ui::Application& app) : ui::Form(app) {
        slot1.setCaption("57");
        slot1.setDragSource(true);
        slot2.setCaption("88");
        slot2.setDragSource(true);
        row.setCaption("");
        plain.setCaption("Constitución");
        // Accepting drops does not make a label draggable: without setDragSource it still cannot
        // start a drag.
        plain.OnDragOver = [](ui::Component*, ui::Component*, bool& accept) { accept = true; };
        // The handler overwrites accept in both directions, so the value passed in has no
        // influence.
        row.OnDragOver = [](ui::Component*, ui::Component* source, bool& accept) {
            accept = dynamic_cast<ui::Label*>(source) != nullptr;
        };
        // Uses the cast result directly, relying on OnDragOver having let only labels through. The
        // caption is copied before the source is hidden, and hiding it keeps the same value from
        // being dealt twice.
        row.OnDragDrop = [this](ui::Component* sender, ui::Component* source) {
            auto* from = dynamic_cast<ui::Label*>(source);
            drops.push_back(std::string(sender == &row ? "row" : "?") + " <- " + from->Caption());
            row.setCaption(from->Caption());
            from->setVisible(false);
        };
        // There only to leave a trace if a drop arrived without a drag-over handler to accept it.
        noHandler.OnDragDrop = [this](ui::Component*, ui::Component*) { drops.push_back("noHandler"); };
    }
    std::vector<std::string> drops;
    ui::Label slot1{*this};
    ui::Label slot2{*this};
    ui::Label row{*this};
    ui::Label plain{*this};
    ui::Label noHandler{*this};
    ui::Button button{*this};
};

TEST(Drag, OnlyVisibleEnabledSourcesDragAndTheTargetDecides) {
    struct Case {
        const char* what;
        std::function<void(Pool&)> setUp;
        // Source and target are looked up through functions because each case builds its own Pool,
        // which does not exist yet when the table is filled.
        std::function<ui::Control&(Pool&)> source;
        std::function<ui::Control&(Pool&)> target;
        // Tells whether the drag began, not whether anything was dropped: a valid source over a
        // hidden or unwilling target gives true with no drops.
        bool started;
        std::vector<std::string> drops;
    };
    auto slot1 = [](Pool& p) -> ui::Control& { return p.slot1; };
    auto slot2 = [](Pool& p) -> ui::Control& { return p.slot2; };
    auto row = [](Pool& p) -> ui::Control& { return p.row; };
    // The first four refusals concern the source, so nothing starts. In the last three the drag
    // starts but ends without a drop; slot1 over itself is one of them, having no OnDragOver.
    const std::vector<Case> cases = {
        {"a pool label onto the row", [](Pool&) {}, slot1, row, true, {"row <- 57"}},
        {"a hidden pool label", [](Pool& p) { p.slot2.setVisible(false); }, slot2, row, false, {}},
        {"a disabled pool label", [](Pool& p) { p.slot2.setEnabled(false); }, slot2, row, false, {}},
        {"a label that is no drag source",
         [](Pool&) {},
         [](Pool& p) -> ui::Control& { return p.plain; },
         row,
         false,
         {}},
        {"a button", [](Pool&) {}, [](Pool& p) -> ui::Control& { return p.button; }, row, false, {}},
        {"onto a target without OnDragOver",
         [](Pool&) {},
         slot1,
         [](Pool& p) -> ui::Control& { return p.noHandler; },
         true,
         {}},
        {"onto itself", [](Pool&) {}, slot1, slot1, true, {}},
        {"onto a hidden target", [](Pool& p) { p.row.setVisible(false); }, slot1, row, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Application app;
        ui::testing::ScriptedUser user(app);
        Pool p(app);
        p.Show();
        // Applied after Show(), so hiding or disabling acts on a form already on display.
        c.setUp(p);
        EXPECT_EQ(app.userDrag(c.source(p), c.target(p)), c.started);
        EXPECT_EQ(p.drops, c.drops);
    }
}

TEST(Drag, ScriptedDragDealsTheValueAndRefusesAHiddenSource) {
    ui::Application app;
    ui::testing::ScriptedUser user(app);
    Pool p(app);
    // Closing the form ends its modal loop, so the script needs this click last for run() to
    // return.
    p.button.OnClick = [&](ui::Component*) { p.Close(); };
    user.drag(p.slot1, p.row).click(p.button);
    user.run([&] { p.ShowModal(); });
    EXPECT_EQ(p.row.Caption(), "57");
    EXPECT_FALSE(p.slot1.Visible());

    // The dealt label is hidden now: dragging it again fails the script.
    user.drag(p.slot1, p.row);
    try {
        // The form is opened again with its earlier state: slot1 stays hidden from the first run.
        user.run([&] { p.ShowModal(); });
        FAIL() << "no failure";
    } catch (const ui::testing::ScriptFailure& e) {
        EXPECT_NE(std::string(e.what()).find("is hidden"), std::string::npos) << e.what();
    }
    // The failure also ended the modal state on its way out through ShowModal.
    EXPECT_FALSE(p.Modal());

    // Handlers called by code (the "by order" command) take any source.
    bool accept = true;
    // Starts from true so that a false result must come from the handler; the next call then
    // starts from that false and has to turn it back.
    p.row.OnDragOver(&p.row, &p.button, accept);
    EXPECT_FALSE(accept);
    p.row.OnDragOver(&p.row, &p.slot2, accept);
    EXPECT_TRUE(accept);
}

} // namespace
