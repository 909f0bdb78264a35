// The wizard chain through real nested Qt loops: each step hides itself, opens the next and shows
// itself again when the next one comes back with its back flag. The person's actions are posted
// from timers while the loops run.
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "qt/form_window.h"
#include "qt/qt_backend.h"
#include "qt_support.h"
#include "ui/ui.h"

namespace {

// One link of the chain. Its Next handler stays suspended in ShowModal while the following step
// runs, so the call stack mirrors the chain, and the flag left in the following step decides
// whether this one reappears.
class Step : public ui::Form {
public:
    Step(ui::Application& app, std::string name, std::vector<std::string>& log) : ui::Form(app), log_(log) {
        setName(name);
        setCaption("PASO " + name);
        Edit1.place(0, 0, 1, 3);
        Back.setCaption("&Atras");
        Back.setCancel(true);
        Back.place(1, 0);
        // The flag is set before Close() so that the opener finds it when its ShowModal returns.
        Back.OnClick = [this](ui::Component*) {
            atras = true;
            Close();
        };
        Next.setCaption("&Siguiente");
        Next.setDefault(true);
        Next.place(1, 1);
        Next.OnClick = [this](ui::Component*) {
            if (next == nullptr) {
                // The last step ends the chain: every step closes, outermost first.
                for (Step* s : chain) s->Close();
                return;
            }
            Hide();
            // Cleared before each opening, because the steps are reused. C first closes with the
            // flag set; if that value survived, B would show itself again when the whole chain is
            // closed from C the second time.
            next->atras = false;
            next->ShowModal();
            // Reached only when the next step's modal loop has ended. The log therefore records
            // the order in which the openers resume.
            log_.push_back("back in " + Name() + (next->atras ? " (atras)" : ""));
            if (next->atras) Show();
        };
        OnActivate = [this](ui::Component*) { log_.push_back("activate " + Name()); };
    }

    ui::Edit Edit1{*this};
    ui::BitBtn Back{*this};
    ui::BitBtn Next{*this};
    // Null marks the last step, whose Next button closes the chain instead of opening anything.
    Step* next = nullptr;
    // Filled in only for the last step, and includes that step itself.
    std::vector<Step*> chain;
    bool atras = false;

private:
    // Shared by all steps of a test, so that entries from different forms fall into one sequence.
    std::vector<std::string>& log_;
};

class Main : public ui::Form {
public:
    explicit Main(ui::Application& app) : ui::Form(app) {
        setCaption("PRINCIPAL");
        setClientSize(300, 200);
        Button1.setCaption("&Nuevo");
        Button1.OnClick = [this](ui::Component*) { ++clicks; };
        Item.setCaption("&Archivo");
        Print.setCaption("&Imprimir");
        Print.setShortCut(ui::Ctrl(U'P'));
        Print.OnClick = [this](ui::Component*) { ++clicks; };
    }
    ui::Button Button1{*this};
    ui::MainMenu Menu1{*this};
    ui::MenuItem Item{Menu1};
    ui::MenuItem Print{Item};
    // Counted by both the button and the menu item, so a single check for zero covers mouse and
    // shortcut input alike.
    int clicks = 0;
};

TEST(Wizard, ThreeStepsRunThroughNestedQtLoops) {
    ui::Application app;
    qtui::QtBackend backend(app);
    std::vector<std::string> log;
    Main main(app);
    Step a(app, "A", log), b(app, "B", log), c(app, "C", log);
    a.next = &b;
    b.next = &c;
    c.chain = {&a, &b, &c};

    // Asks both the model and Qt: a form counts as shown only when its own flag is set and its
    // window exists and is visible. The null test matters because a form without a window yields
    // null, as the checks at the end of the test confirm.
    auto shown = [&](ui::Form& f) {
        qtui::FormWindow* w = backend.window(f);
        return f.Visible() && w != nullptr && w->isVisible();
    };
    auto widget = [&](ui::Control& ctl) { return backend.widget(ctl); };
    // Loop depth seen by each script step, compared as a whole once the loops have ended.
    std::vector<int> depths;

    qtest_support::TimedScript script(backend);
    script
        .when(
            "A shown", [&] { return shown(a); },
            [&] {
                depths.push_back(backend.loopDepth());
                qtest_support::typeText(widget(a.Edit1), QStringLiteral("Ana"));
                QTest::mouseClick(widget(a.Next), Qt::LeftButton);
            })
        .when(
            "B shown, A hidden", [&] { return shown(b) && !a.Visible(); },
            [&] {
                // B was opened from inside A's click handler, so its loop runs within A's and the
                // depth is 2.
                depths.push_back(backend.loopDepth());
                // Only the topmost modal form takes input: the main window's button and shortcut
                // are inert, and the dialog ignores the window manager's close.
                QTest::mouseClick(widget(main.Button1), Qt::LeftButton);
                QTest::keyClick(backend.window(main), Qt::Key_P, Qt::ControlModifier);
                backend.window(b)->close();
                // Typed after the attempt to close B, so the text checked later also shows that
                // the dialog was still taking input.
                qtest_support::typeText(widget(b.Edit1), QStringLiteral("Elfo"));
                // Enter clicks the default button.
                QTest::keyClick(widget(b.Edit1), Qt::Key_Return);
            })
        .when(
            "C shown", [&] { return shown(c) && !b.Visible(); },
            [&] {
                depths.push_back(backend.loopDepth());
                // Esc clicks the Cancel button: C closes with its back flag.
                QTest::keyClick(widget(c.Edit1), Qt::Key_Escape);
            })
        .when(
            "B shown again", [&] { return shown(b) && !c.Modal(); },
            [&] {
                depths.push_back(backend.loopDepth());
                // Still 1: coming back through Show() after being hidden does not count as a new
                // activation. C, opened by a second ShowModal, reaches 2 in the next step.
                EXPECT_EQ(b.activations(), 1);
                EXPECT_EQ(b.Edit1.Text(), "Elfo");
                // The text must have survived the hiding in the Qt widget as well as in the model.
                EXPECT_EQ(static_cast<QLineEdit*>(widget(b.Edit1))->text(), QStringLiteral("Elfo"));
                QTest::mouseClick(widget(b.Next), Qt::LeftButton);
            })
        .when(
            "C shown again", [&] { return shown(c); },
            [&] {
                depths.push_back(backend.loopDepth());
                EXPECT_EQ(c.activations(), 2);
                QTest::mouseClick(widget(c.Next), Qt::LeftButton);
            });

    main.Show();
    // Must precede ShowModal, which does not return until A closes. The timer armed here fires
    // once that loop is running.
    script.start();
    a.ShowModal();

    EXPECT_TRUE(script.done());
    // A runs at depth 1, B at 2 and C at 3; going back to B drops to 2, and opening C again
    // returns to 3.
    EXPECT_EQ(depths, (std::vector<int>{1, 2, 3, 2, 3}));
    EXPECT_EQ(main.clicks, 0);
    EXPECT_EQ(a.Edit1.Text(), "Ana");
    // Loops unwound innermost first, each opener's code after ShowModal ran, no step came back.
    EXPECT_EQ(log, (std::vector<std::string>{"activate A", "activate B", "activate C", "back in B (atras)",
                                             "activate C", "back in B", "back in A"}));
    for (Step* s : {&a, &b, &c}) {
        EXPECT_FALSE(s->Visible());
        EXPECT_FALSE(s->Modal());
        // Closing a step leaves it without a window, so pointers obtained from the backend must
        // not be kept across a close.
        EXPECT_EQ(backend.window(*s), nullptr);
    }
    EXPECT_EQ(backend.loopDepth(), 0);
    main.Hide();
}

// Counts the modal loops the model asks the desktop front end to run.
class CountingBackend : public qtui::QtBackend {
public:
    using QtBackend::QtBackend;
    void runModalLoop(ui::Form& f) override {
        ++runs;
        QtBackend::runModalLoop(f);
    }
    int runs = 0;
};

// A dialog's event loop that ends before the dialog is closed (a spurious wake-up) runs again:
// the dialog stays up and takes input, and ShowModal returns only after its Close.
TEST(Wizard, ModalLoopEndedEarlyRunsAgainUntilTheFormIsClosed) {
    ui::Application app;
    CountingBackend backend(app);
    std::vector<std::string> log;
    Step a(app, "A", log);
    bool returned = false;
    qtest_support::TimedScript script(backend);
    script
        .when(
            "A shown", [&] { return backend.window(a) != nullptr && backend.window(a)->isVisible(); },
            [&] { backend.endModalLoop(a); })
        .when(
            "A's loop run again", [&] { return backend.runs == 2; },
            [&] {
                EXPECT_FALSE(returned);
                EXPECT_TRUE(a.Modal());
                EXPECT_FALSE(a.closePending());
                EXPECT_TRUE(backend.window(a)->isVisible());
                EXPECT_EQ(backend.loopDepth(), 1);
                QTest::mouseClick(backend.widget(a.Back), Qt::LeftButton);
            });
    script.start();
    a.ShowModal();
    returned = true;
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(a.atras);
    EXPECT_EQ(backend.runs, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"activate A"}));
    EXPECT_EQ(backend.loopDepth(), 0);
}

TEST(Wizard, MainWindowRunsUntilItsCloseRequest) {
    ui::Application app;
    qtui::QtBackend backend(app);
    std::vector<std::string> log;
    Main main(app);
    Step a(app, "A", log);
    int closes = 0;
    main.OnClose = [&](ui::Component*) { ++closes; };
    main.Button1.OnClick = [&](ui::Component*) { a.ShowModal(); };

    QPointer<qtui::FormWindow> first;
    qtest_support::TimedScript script(backend);
    script
        .when(
            "main shown",
            [&] { return backend.window(main) != nullptr && backend.window(main)->isVisible(); },
            [&] {
                qtui::FormWindow* w = backend.window(main);
                first = w;
                EXPECT_EQ(w->client()->size(), QSize(300, 200));
                EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
                QTest::mouseClick(backend.widget(main.Button1), Qt::LeftButton);
            })
        .when(
            "dialog over the main window", [&] { return a.Visible() && backend.window(a) != nullptr; },
            [&] {
                EXPECT_EQ(backend.window(a)->windowModality(), Qt::ApplicationModal);
                // The main window's close request does nothing while the dialog is up.
                backend.window(main)->close();
                EXPECT_FALSE(app.Terminated());
                QTest::mouseClick(backend.widget(a.Back), Qt::LeftButton);
            })
        .when(
            "dialog gone", [&] { return !a.Modal(); },
            [&] {
                // A resize by the person reaches the model's client size.
                backend.window(main)->resize(400, 300 + backend.window(main)->menuBar()->height());
                QApplication::processEvents();
                EXPECT_EQ(main.ClientWidth(), 400);
                backend.window(main)->close();
            });
    script.start();
    app.Run(main);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(main.activations(), 1);
    EXPECT_EQ(backend.window(main), nullptr);
    // The window goes with the program, painting no more; should the program go on, it goes when
    // a form shows.
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->updatesEnabled());
    qtest_support::TimedScript again(backend);
    again.when(
        "main shown again",
        [&] { return backend.window(main) != nullptr && backend.window(main)->isVisible(); },
        [&] {
            EXPECT_TRUE(first.isNull() || !first->isVisible());
            EXPECT_NE(backend.window(main), first.data());
            backend.window(main)->close();
        });
    again.start();
    app.Run(main);
    EXPECT_TRUE(again.done());
    EXPECT_EQ(closes, 2);
}

} // namespace
