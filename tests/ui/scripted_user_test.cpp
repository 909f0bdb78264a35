// The scripted user fails a test, never hangs, and says which forms were open.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui_helpers.h"

namespace {

using Log = std::vector<std::string>;
using ui::testing::ScriptedUser;
using ui::testing::ScriptFailure;
using ui_test::Step;

// Outer opens Inner from "next"; Inner shows a message from "next"; both close on "cancel".
struct Pair {
    // Declaration order matters: both forms keep a reference to log and are built on app, as is
    // user, so log and app must be constructed first and destroyed last.
    Log log;
    ui::Application app;
    ScriptedUser user{app};
    Step outer{app, "OUTER", log};
    Step inner{app, "INNER", log};
    Pair() {
        // The callbacks capture this, so a copied Pair would still drive the original's forms;
        // build each one in place. ShowModal runs here inside outer's click handler, which leaves
        // inner's loop nested in outer's.
        outer.onNext = [this] { inner.ShowModal(); };
        outer.onCancel = [this] { outer.Close(); };
        inner.onNext = [this] { app.ShowMessage("Falta introducir alguna característica."); };
        inner.onCancel = [this] { inner.Close(); };
    }
    // Runs the scenario and returns the failure's message ("" when it did not fail).
    std::string failure() {
        try {
            // Queue the script before calling this, since the run consumes it. Any exception other
            // than ScriptFailure passes through and fails the test by itself.
            user.run([this] { outer.ShowModal(); });
        } catch (const ScriptFailure& e) {
            return e.what();
        }
        // An empty result contains none of the expected texts, so a run that wrongly succeeds
        // still fails the caller's check.
        return "";
    }
};

bool contains(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

TEST(ScriptedUser, FailsWithTheOpenFormsWhenTheScriptRunsDry) {
    Pair p;
    // The single click opens inner from outer, and inner's loop then finds no item left. Both
    // forms are therefore still modal when the failure is raised.
    p.user.click(p.outer.next);
    std::string msg = p.failure();
    EXPECT_TRUE(contains(msg, "ran dry")) << msg;
    auto o = msg.find("\"OUTER\" (visible, modal)");
    auto i = msg.find("\"INNER\" (visible, modal)");
    ASSERT_NE(o, std::string::npos) << msg;
    ASSERT_NE(i, std::string::npos) << msg;
    EXPECT_LT(o, i) << "outermost first: " << msg;
    // The loops unwound: nothing is left open.
    EXPECT_TRUE(p.app.modalStack().empty());
    EXPECT_FALSE(p.outer.Visible());
    EXPECT_FALSE(p.inner.Visible());
}

TEST(ScriptedUser, FailsOnActionsAndBoxesThatDoNotFit) {
    struct Case {
        const char* what;
        std::function<void(Pair&)> script;
        const char* message; // part of the failure
    };
    // Each script only prepares the Pair; nothing runs until failure(). In the last case, for
    // example, the first click closes outer and ends the run, so the second click remains and is
    // counted as 1 unused item.
    const std::vector<Case> cases = {
        {"an action on a form below the topmost",
         [](Pair& p) { p.user.click(p.outer.next).click(p.outer.cancel); }, "is the topmost modal form"},
        {"an action on a hidden button",
         [](Pair& p) {
             // Takes effect while the script is being prepared, before outer is shown.
             p.outer.back.setVisible(false);
             p.user.click(p.outer.back);
         },
         "is hidden"},
        {"an action on a disabled button",
         [](Pair& p) {
             p.outer.back.setEnabled(false);
             p.user.click(p.outer.back);
         },
         "is disabled"},
        {"an action on a hidden form", [](Pair& p) { p.user.click(p.inner.next); },
         "is the topmost modal form"},
        {"a box with no answer", [](Pair& p) { p.user.click(p.outer.next).click(p.inner.next); },
         "unexpected message box"},
        {"an answer of another kind",
         [](Pair& p) { p.user.click(p.outer.next).click(p.inner.next).answerYes(); },
         "unexpected message box \"talix\""},
        {"a box saying something else",
         [](Pair& p) { p.user.click(p.outer.next).click(p.inner.next).answerMessage("Otra cosa."); },
         "the script expected \"Otra cosa.\""},
        {"an answer where an action is due", [](Pair& p) { p.user.answerMessage(); },
         "next item is a box answer"},
        {"script items left over", [](Pair& p) { p.user.click(p.outer.cancel).click(p.outer.next); },
         "1 script item(s) unused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new Pair for each case keeps hidden or disabled buttons and unused script items from
        // leaking into the next one.
        Pair p;
        c.script(p);
        std::string msg = p.failure();
        EXPECT_TRUE(contains(msg, c.message)) << msg;
        EXPECT_TRUE(p.app.modalStack().empty());
    }
}

TEST(ScriptedUser, TheMainLoopFailsTooWhenTheScriptRunsDry) {
    Log log;
    ui::Application app;
    ScriptedUser user(app);
    Step main(app, "MAIN", log);
    // Pair is no help here because its failure() enters through ShowModal, while this test needs
    // app.Run. FAIL() returns from the test without throwing, so the catch below sees only the
    // script's own failure.
    try {
        user.run([&] { app.Run(main); });
        FAIL() << "no failure";
    } catch (const ScriptFailure& e) {
        EXPECT_TRUE(contains(e.what(), "the main window waits")) << e.what();
        EXPECT_TRUE(contains(e.what(), "[main window]")) << e.what();
    }
}

// A failure is not an ordinary exception: no handler's error box can swallow it.
TEST(ScriptedUser, FailureIsNotSwallowedByTheErrorBox) {
    Pair p;
    p.user.click(p.outer.next).click(p.inner.next); // the message inside the handler has no answer
    std::string msg = p.failure();
    EXPECT_TRUE(contains(msg, "unexpected message box")) << msg;
    // The failure crossed two nested click handlers, outer's and inner's, and neither turned it
    // into an error box.
    EXPECT_TRUE(p.user.boxes(ui::testing::BoxKind::Error).empty());
}

} // namespace
