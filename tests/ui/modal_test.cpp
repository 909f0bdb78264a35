// Scenarios of the modal machinery: wizard chains, activation, closing and the error box.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui_helpers.h"

namespace {

using Log = std::vector<std::string>;
using ui_test::Step;

// The script walks S1, S2, S3, goes back to S1, forwards to S2 once more, back again and cancels.
// Each step hides itself before opening the next one from inside its own click handler, so the
// handlers nest, and a step's code after ShowModal runs once the step it opened has closed.
TEST(Modal, WizardStepHidesOpensTheNextAndComesBackWithItsInputs) {
    Log log;
    ui::Application app;
    ui::testing::ScriptedUser user(app);
    Step s1(app, "S1", log), s2(app, "S2", log), s3(app, "S3", log);
    bool back2 = false, back3 = false;
    // Activation wipes the edit. Text that is still there after coming back, such as "uno" below,
    // therefore proves that the activation handler did not run a second time.
    s1.onActivate = [&] { s1.edit.setText(""); };
    s2.onActivate = [&] { s2.edit.setText(""); };
    s1.onNext = [&] {
        s1.Hide();
        // Reset before every opening, because S2 is opened twice in this run. A true left from the
        // first visit would bring S1 back even if S2 were then closed by some other way than its
        // back button.
        back2 = false;
        s2.ShowModal();
        s1.note("after S2");
        // S1 hid itself above, so without this Show it would stay modal but invisible after S2
        // returns.
        if (back2) s1.Show();
    };
    s2.onNext = [&] {
        s2.Hide();
        back3 = false;
        s3.ShowModal();
        s2.note("after S3");
        if (back3) s2.Show();
    };
    s2.onBack = [&] {
        // The flag tells the opener why S2 ended. It is read only after ShowModal returns, which
        // happens after this handler has finished.
        back2 = true;
        s2.Close();
    };
    s3.onBack = [&] {
        back3 = true;
        s3.Close();
    };
    s1.onCancel = [&] { s1.Close(); };

    user.type(s1.edit, "uno")
        .click(s1.next)
        .type(s2.edit, "dos")
        .click(s2.next)
        .check(s3,
               [&] {
                   // Hidden steps keep their place on the stack, outermost first, because their
                   // ShowModal calls have not returned yet.
                   EXPECT_EQ(app.modalStack(), (std::vector<ui::Form*>{&s1, &s2, &s3}));
                   EXPECT_FALSE(s1.Visible());
                   EXPECT_FALSE(s2.Visible());
                   EXPECT_TRUE(s1.Modal());
               })
        .click(s3.back)
        .check(s2,
               [&] {
                   EXPECT_TRUE(s2.Visible());
                   EXPECT_EQ(s2.edit.Text(), "dos");
                   // S2 came back through Show, not through a new ShowModal, so the count stays at
                   // 1 and "dos" survives.
                   EXPECT_EQ(s2.activations(), 1);
                   EXPECT_FALSE(s3.Modal());
                   EXPECT_FALSE(s3.Visible());
               })
        .click(s2.back)
        .check(s1,
               [&] {
                   EXPECT_EQ(s1.edit.Text(), "uno");
                   EXPECT_EQ(s1.activations(), 1);
               })
        .click(s1.next) // forwards again: a new ShowModal activates S2 anew
        .check(s2,
               [&] {
                   EXPECT_EQ(s2.activations(), 2);
                   EXPECT_EQ(s2.edit.Text(), "");
               })
        .click(s2.back)
        .click(s1.cancel);
    user.run([&] { s1.ShowModal(); });

    // "S1 after S2" appears twice, once for each trip into S2, while S3 was opened on the first
    // trip alone. No "activate" line follows an "after" line directly, since returning to a step
    // does not activate it.
    EXPECT_EQ(log, (Log{"S1 activate", "S1 next", "S2 activate", "S2 next", "S3 activate", "S3 back",
                        "S2 after S3", "S2 back", "S1 after S2", "S1 next", "S2 activate", "S2 back",
                        "S1 after S2", "S1 cancel"}));
    EXPECT_EQ(s1.activations(), 1);
    EXPECT_EQ(s3.activations(), 1);
    EXPECT_TRUE(app.modalStack().empty());
    for (const Step* s : {&s1, &s2, &s3}) EXPECT_FALSE(s->Visible());
}

TEST(Modal, DialogOpenedFromActivationRunsToItsEndFirst) {
    Log log;
    ui::Application app;
    ui::testing::ScriptedUser user(app);
    Step outer(app, "Outer", log), inner(app, "Inner", log);
    // Inner is opened while Outer's activation handler is still running, so Inner's whole modal
    // life fits between the two notes. Outer's own buttons get their turn after that.
    outer.onActivate = [&] {
        outer.note("opens Inner");
        inner.ShowModal();
        outer.note("Inner returned");
    };
    inner.onNext = [&] { inner.Close(); };
    outer.onNext = [&] { outer.Close(); };
    user.check(inner,
               [&] {
                   EXPECT_TRUE(outer.Visible());
                   EXPECT_EQ(app.topModal(), &inner);
               })
        .click(inner.next)
        .check(outer, [&] { EXPECT_EQ(outer.activations(), 1); })
        .click(outer.next);
    user.run([&] { outer.ShowModal(); });
    EXPECT_EQ(log, (Log{"Outer activate", "Outer opens Inner", "Inner activate", "Inner next",
                        "Outer Inner returned", "Outer next"}));
}

// Counts the loops the model asks the front end to run.
class CountingUser : public ui::testing::ScriptedUser {
public:
    using ScriptedUser::ScriptedUser;
    void runModalLoop(ui::Form& f) override {
        // Counted before delegating, so a loop counts as soon as it is requested, even if the base
        // class then runs nested ones inside it.
        ++loops;
        ScriptedUser::runModalLoop(f);
    }
    int loops = 0;
};

TEST(Modal, CloseInsideActivationReturnsRightAfterTheHandler) {
    Log log;
    ui::Application app;
    CountingUser user(app);
    Step d(app, "D", log);
    d.onActivate = [&] {
        app.ShowMessage("No tiene ninguna habilidad secundaria en la hoja.");
        // Close inside the handler just marks the form: the note on the next line still runs, and
        // ShowModal returns once the handler is done.
        d.Close();
        d.note("rest of the activation");
    };
    user.answerMessage("No tiene ninguna habilidad secundaria en la hoja.");
    user.run([&] {
        d.ShowModal();
        log.push_back("opener goes on");
    });
    EXPECT_EQ(log, (Log{"D activate", "D rest of the activation", "opener goes on"}));
    // Answering the message box does not count as a scripted action, so the total stays at 0.
    EXPECT_EQ(user.actionsTaken(), 0);
    EXPECT_EQ(user.loops, 0); // no loop was started for a form already closed
    EXPECT_FALSE(d.Visible());
    EXPECT_FALSE(d.Modal());
    EXPECT_FALSE(d.closePending());
}

// A front end whose loop returns at its first run before anything closed the form, as if woken
// for nothing.
class WakingUser : public ui::testing::ScriptedUser {
public:
    using ScriptedUser::ScriptedUser;
    void runModalLoop(ui::Form& f) override {
        // Odd calls return at once with the form still open; even calls run the real loop. The
        // counter is shared by all forms, so nested loops advance it too.
        if (++loops % 2 == 1) return;
        ScriptedUser::runModalLoop(f);
    }
    int loops = 0;
};

// A loop that returns early is run again: ShowModal returns, and the opener's code goes on, only
// once the form's close is pending.
TEST(Modal, LoopThatReturnsEarlyRunsAgainUntilTheFormIsClosed) {
    Log log;
    ui::Application app;
    WakingUser user(app);
    Step outer(app, "Outer", log), inner(app, "Inner", log);
    outer.onNext = [&] {
        inner.ShowModal();
        outer.note("Inner returned");
    };
    inner.onNext = [&] { inner.Close(); };
    outer.onCancel = [&] { outer.Close(); };
    user.click(outer.next).click(inner.next).click(outer.cancel);
    user.run([&] {
        outer.ShowModal();
        log.push_back("opener goes on");
    });
    EXPECT_EQ(log, (Log{"Outer activate", "Outer next", "Inner activate", "Inner next",
                        "Outer Inner returned", "Outer cancel", "opener goes on"}));
    // Outer takes calls 1 (returns early) and 2 (runs). The click inside call 2 opens Inner, which
    // takes calls 3 (returns early) and 4 (runs), giving 4.
    EXPECT_EQ(user.loops, 4);
}

// The last step of a chain closes every hidden step below it and then itself. Whatever the order
// of the Close calls, nothing ends before the handler returns; then the loops unwind innermost
// first and each opener's code after ShowModal runs.
TEST(Modal, ClosingTheWholeChainUnwindsInnermostFirst) {
    struct Order {
        const char* what;
        std::vector<int> closes; // indices into the chain, 3 = the last step itself
    };
    // The second order, {3, 2, 0, 1}, closes D first and the others out of stack order; both
    // orders must give the same log.
    for (const Order& order : {Order{"outermost first", {0, 1, 2, 3}}, Order{"itself first", {3, 2, 0, 1}}}) {
        SCOPED_TRACE(order.what);
        Log log;
        ui::Application app;
        ui::testing::ScriptedUser user(app);
        Step a(app, "A", log), b(app, "B", log), c(app, "C", log), d(app, "D", log);
        std::vector<Step*> chain = {&a, &b, &c, &d};
        for (int i = 0; i < 3; ++i) {
            Step* self = chain[static_cast<std::size_t>(i)];
            Step* next = chain[static_cast<std::size_t>(i) + 1];
            // The two pointers are captured by value because they are locals of the loop body,
            // gone by the time the button is clicked.
            self->onNext = [self, next] {
                self->Hide();
                next->ShowModal();
                self->note("after ShowModal");
            };
        }
        d.onNext = [&] {
            for (int i : order.closes) chain[static_cast<std::size_t>(i)]->Close();
            for (Step* s : chain) {
                // Even after all four Close calls, each form is still modal with its close
                // pending, the hidden A, B and C included.
                EXPECT_TRUE(s->Modal());
                EXPECT_TRUE(s->closePending());
            }
            EXPECT_TRUE(d.Visible()); // only marked: it stays up until its loop ends
            d.note("closed the chain");
        };
        a.onCancel = [&] { a.Close(); };
        user.click(a.next).click(b.next).click(c.next).click(d.next);
        user.run([&] {
            a.ShowModal();
            log.push_back("opener of A goes on");
        });
        EXPECT_EQ(log, (Log{"A activate", "A next", "B activate", "B next", "C activate", "C next",
                            "D activate", "D next", "D closed the chain", "C after ShowModal",
                            "B after ShowModal", "A after ShowModal", "opener of A goes on"}));
        for (Step* s : chain) {
            EXPECT_FALSE(s->Visible());
            EXPECT_FALSE(s->Modal());
        }
        // A later run of the chain starts normally.
        user.click(a.cancel);
        user.run([&] { a.ShowModal(); });
        EXPECT_EQ(a.activations(), 2);
    }
}

TEST(Modal, ExceptionInAHandlerShowsTheErrorBoxAndTheLoopGoesOn) {
    Log log;
    ui::Application app;
    ui::testing::ScriptedUser user(app);
    Step outer(app, "Outer", log), inner(app, "Inner", log);
    bool first = true;
    outer.onActivate = [&] {
        if (first) {
            first = false;
            // Step notes "activate" before calling this handler, so the log keeps that line
            // although the handler throws. The exception does not end ShowModal: the script still
            // clicks Outer's buttons afterwards.
            throw std::runtime_error("File not found");
        }
    };
    outer.onNext = [&] {
        inner.ShowModal();
        outer.note("after Inner");
    };
    outer.onCancel = [&] { outer.Close(); };
    inner.onNext = [&] { throw std::runtime_error("Disk full"); };
    inner.onCancel = [&] { inner.Close(); };

    // The first answer comes before any click because activation throws before the buttons are
    // used. The second follows the click that raises "Disk full".
    user.answerError("File not found")
        .click(outer.next)
        .click(inner.next)
        .answerError("Disk full")
        .check(inner,
               [&] {
                   // The failed click left Inner open on top of Outer, so it can still be
                   // cancelled normally.
                   EXPECT_EQ(app.modalStack(), (std::vector<ui::Form*>{&outer, &inner}));
               })
        .click(inner.cancel)
        .click(outer.cancel);
    user.run([&] { outer.ShowModal(); });

    EXPECT_EQ(log, (Log{"Outer activate", "Outer next", "Inner activate", "Inner next", "Inner cancel",
                        "Outer after Inner", "Outer cancel"}));
    // ASSERT stops the test here on a wrong count, so the index below cannot read past the end.
    ASSERT_EQ(user.boxes(ui::testing::BoxKind::Error).size(), 2u);
    EXPECT_EQ(user.boxes()[0].caption, "Talix");
    EXPECT_EQ(user.boxTexts(ui::testing::BoxKind::Error),
              (std::vector<std::string>{"File not found", "Disk full"}));
}

// Modal loops nest as deep as the longest path of the program and a bit more.
TEST(Modal, NestsFifteenLevelsDeep) {
    Log log;
    ui::Application app;
    ui::testing::ScriptedUser user(app);
    std::vector<std::unique_ptr<Step>> forms;
    // Step's button handlers capture its this pointer, so a Step must not move. Holding each one
    // on the heap keeps its address fixed while the vector grows.
    for (int i = 0; i < 16; ++i) forms.push_back(std::make_unique<Step>(app, "F" + std::to_string(i), log));
    std::size_t deepest = 0;
    // Links F0 to F14 to their successors. F15 gets no activation handler, which ends the nesting
    // and leaves its button to start the unwinding.
    for (std::size_t i = 0; i + 1 < forms.size(); ++i) {
        Step* self = forms[i].get();
        Step* next = forms[i + 1].get();
        self->onActivate = [self, next] {
            next->ShowModal();
            // Runs when the next form has returned, still within this form's activation, so the
            // closes ripple from F14 back to F0 without further clicks.
            self->Close();
        };
    }
    Step& last = *forms.back();
    last.onNext = [&] {
        // Measured at the innermost point, with all 16 forms open: 15 nested inside F0.
        deepest = app.modalStack().size();
        last.Close();
    };
    user.click(last.next);
    user.run([&] { forms[0]->ShowModal(); });
    EXPECT_EQ(deepest, 16u);
    EXPECT_TRUE(app.modalStack().empty());
}

TEST(Modal, MisuseAndFormsThatAreNotShown) {
    Log log;
    ui::Application app;
    Step d(app, "D", log);
    int closes = 0;
    d.OnClose = [&](ui::Component*) { ++closes; };
    // ScriptedUser is constructed further down, so the application has nothing to run a loop with
    // yet. The failed call must leave the form non-modal, ready for the later uses.
    EXPECT_THROW(d.ShowModal(), std::logic_error); // no front end
    EXPECT_FALSE(d.Modal());

    ui::testing::ScriptedUser user(app);
    d.Close(); // neither visible nor modal: nothing
    EXPECT_EQ(closes, 0);
    d.Show(); // modeless
    // A form already up modelessly is refused before it is activated, hence the count of 0 below.
    EXPECT_THROW(d.ShowModal(), std::logic_error);
    EXPECT_EQ(d.activations(), 0);
    // With no modal loop to wait for, this Close takes effect at once: OnClose has fired and the
    // form is hidden by the next lines.
    d.Close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(d.Visible());

    // Showing a dialog that is already up, from one of its handlers, reaches the error box.
    d.onNext = [&] { d.ShowModal(); };
    d.onCancel = [&] { d.Close(); };
    user.click(d.next).answerError().click(d.cancel);
    user.run([&] { d.ShowModal(); });
    // One close from the modeless use and one from the cancel button; the refused ShowModal in
    // between adds none.
    EXPECT_EQ(closes, 2);
    EXPECT_NE(user.boxes()[0].text.find("already shown"), std::string::npos);
}

} // namespace
