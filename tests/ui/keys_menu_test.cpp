// Enter and Esc routing, menus with shortcuts, and the main window's life.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ui_helpers.h"

namespace {

using Log = std::vector<std::string>;

// Two default buttons (the "Seleccionar" one first in control order), a cancel button, a plain
// button and a list box.
class Keys : public ui::Form {
public:
    // The buttons are member objects built on this form before the constructor body runs, so their
    // declaration order sets the control order. Declaring accept ahead of select would change
    // which default button Enter finds first.
    explicit Keys(ui::Application& app) : ui::Form(app) {
        select.setCaption("Se&leccionar");
        select.setDefault(true);
        accept.setCaption("&Aceptar");
        accept.setDefault(true);
        cancel.setCaption("&Cancelar");
        cancel.setCancel(true);
        other.setCaption("Otro");
        for (ui::Button* b : std::initializer_list<ui::Button*>{&select, &other, &cancel, &accept})
            b->OnClick = [this](ui::Component* s) {
                // The caption is logged with its ampersand, so expected values must be written as
                // "&Aceptar", not "Aceptar".
                clicked.push_back(dynamic_cast<ui::Button*>(s)->Caption());
            };
    }
    Log clicked;
    ui::ListBox list{*this};
    ui::BitBtn select{*this};
    ui::Button other{*this};
    ui::BitBtn cancel{*this};
    ui::BitBtn accept{*this};
};

// Each case prepares a shown form, sends one key and compares the captions logged by the buttons'
// shared handler.
TEST(Keys, EnterAndEscRouting) {
    struct Case {
        const char* what;
        std::function<void(Keys&)> setUp;
        ui::Key key;
        const char* clicked; // nullptr: nothing
    };
    const std::vector<Case> cases = {
        {"Enter: the first default button", [](Keys&) {}, ui::Key::Enter, "Se&leccionar"},
        {"Enter: first default disabled", [](Keys& k) { k.select.setEnabled(false); }, ui::Key::Enter,
         "&Aceptar"},
        {"Enter: first default hidden", [](Keys& k) { k.select.setVisible(false); }, ui::Key::Enter,
         "&Aceptar"},
        {"Enter: no enabled default",
         [](Keys& k) {
             // With both default buttons off, Enter has no target while nothing is focused, so the
             // click log must stay empty.
             k.select.setEnabled(false);
             k.accept.setEnabled(false);
         },
         ui::Key::Enter, nullptr},
        {"Enter: the focused button", [](Keys& k) { k.other.SetFocus(); }, ui::Key::Enter, "Otro"},
        {"Enter: the focused cancel button", [](Keys& k) { k.cancel.SetFocus(); }, ui::Key::Enter,
         "&Cancelar"},
        {"Enter: focus on a button that was disabled since",
         [](Keys& k) {
             // Focus has to come before disabling, because SetFocus leaves the active control
             // unchanged when its target is disabled. In the reverse order the case would no
             // longer cover a focused button that was switched off afterwards.
             k.other.SetFocus();
             k.other.setEnabled(false);
         },
         ui::Key::Enter, "Se&leccionar"},
        {"Enter: focus on a list", [](Keys& k) { k.list.SetFocus(); }, ui::Key::Enter, "Se&leccionar"},
        {"Esc: the cancel button", [](Keys&) {}, ui::Key::Escape, "&Cancelar"},
        {"Esc: also with another button focused", [](Keys& k) { k.other.SetFocus(); }, ui::Key::Escape,
         "&Cancelar"},
        {"Esc: cancel button disabled", [](Keys& k) { k.cancel.setEnabled(false); }, ui::Key::Escape,
         nullptr},
        {"Esc: no cancel button", [](Keys& k) { k.cancel.setCancel(false); }, ui::Key::Escape, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new application and form for every case keep focus, flags and logged clicks from
        // leaking into the next one.
        ui::Application app;
        ui::testing::ScriptedUser user(app);
        Keys k(app);
        k.Show();
        c.setUp(k);
        // True is expected even in the cases where no button is clicked, so this result does not
        // tell whether a button reacted. The log comparison below does that.
        EXPECT_TRUE(app.userKey(k, c.key));
        EXPECT_EQ(k.clicked, c.clicked ? Log{c.clicked} : Log{});
    }
}

// With two default buttons, Enter picks with "Seleccionar" until it disables itself, then accepts.
TEST(Keys, TwoDefaultButtonsInAModalDialog) {
    ui::Application app;
    ui::testing::ScriptedUser user(app);
    Keys k(app);
    int picks = 0;
    // This replaces the logging handler set by the constructor. The first Enter makes picks 1, the
    // second makes it 2 and disables the button, and the third therefore falls through to accept,
    // which closes the dialog.
    k.select.OnClick = [&](ui::Component*) {
        if (++picks == 2) k.select.setEnabled(false);
    };
    k.accept.OnClick = [&](ui::Component*) { k.Close(); };
    // The keys are queued before the dialog opens, since ShowModal returns only once the dialog
    // has closed.
    user.enter(k).enter(k).enter(k);
    user.run([&] { k.ShowModal(); });
    EXPECT_EQ(picks, 2);
    EXPECT_FALSE(k.Modal());
}

// The main window with a menu whose "Im&primir" submenu is disabled at start-up.
class Main : public ui::Form {
public:
    // The log is kept by reference, so it must be declared before the window and outlive it.
    Main(ui::Application& app, Log& log) : ui::Form(app), log_(log) {
        setCaption("CREADOR DE PERSONAJES PARA VELLMARRAN (V 1.002 B)");
        setBackgroundColor(ui::Color::White);
        personaje.setCaption("&Personaje");
        nuevo.setCaption("&Nuevo");
        imprimir.setCaption("Im&primir");
        // Only the submenu is disabled. The item hoja below it keeps its own enabled flag and is
        // blocked through its parent.
        imprimir.setEnabled(false);
        hoja.setCaption("Hoja de &Personaje");
        hoja.setShortCut(ui::Ctrl('P'));
        cargar.setCaption("&Cargar personaje");
        cargar.setShortCut(ui::Ctrl('C'));
        salir.setCaption("S&alir");
        listBox.setFixedPitch(true);
        OnActivate = [this](ui::Component*) { log_.push_back("main activate"); };
        OnClose = [this](ui::Component*) { log_.push_back("main close"); };
        OnResize = [this](ui::Component*) {
            scroll.setWidth(ClientWidth() - 25);
            scroll.setHeight(ClientHeight() - 25);
        };
        hoja.OnClick = [this](ui::Component*) { log_.push_back("print sheet"); };
        cargar.OnClick = [this](ui::Component*) { log_.push_back("load"); };
        salir.OnClick = [this](ui::Component*) { Close(); };
    }
    // Each menu item takes its parent by reference, so parents are declared before their children:
    // hoja hangs under imprimir, which hangs under personaje.
    ui::MainMenu menu{*this};
    ui::MenuItem personaje{menu};
    ui::MenuItem nuevo{personaje};
    ui::MenuItem imprimir{personaje};
    ui::MenuItem hoja{imprimir};
    ui::MenuItem cargar{personaje};
    ui::MenuItem salir{personaje, "salir"};
    ui::ScrollBox scroll{*this};
    ui::ListBox listBox{scroll};

private:
    Log& log_;
};

TEST(Menus, ShortcutsActOnlyThroughEnabledSubmenusAndNeverUnderADialog) {
    Log log;
    ui::Application app;
    ui::testing::ScriptedUser user(app);
    Main main(app, log);
    ui_test::Step dlg(app, "OPCIONES", log);
    main.nuevo.OnClick = [&](ui::Component*) {
        dlg.ShowModal();
        // Runs after ShowModal returns, so Ctrl+P starts working only once the dialog has closed.
        main.imprimir.setEnabled(true); // a completed "&Nuevo"
    };
    dlg.onNext = [&] { dlg.Close(); };
    EXPECT_EQ(main.menu.findShortcut(ui::Ctrl('P')), nullptr);

    // The steps are queued here and played during the run below. Ctrl+P is sent twice, first with
    // the submenu disabled and later, in lower case, with it enabled; only the second reaches
    // hoja.
    user.shortcut(main, ui::Ctrl('P')) // under the disabled submenu: nothing
        .check(main, [&] { EXPECT_FALSE(app.userMenu(main.hoja)); })
        .menu(main.nuevo)
        .check(dlg,
               [&] {
                   EXPECT_FALSE(app.userShortcut(main, ui::Ctrl('C'))); // inert under a modal dialog
                   EXPECT_FALSE(app.userMenu(main.cargar));
                   EXPECT_FALSE(app.userCloseRequest(main));
               })
        .closeRequest(dlg) // a dialog has no close box
        .check(dlg, [&] { EXPECT_TRUE(dlg.Modal()); })
        .click(dlg.next)
        .shortcut(main, ui::Ctrl('p'))
        .shortcut(main, ui::Ctrl('C'))
        .resize(main, 640, 480)
        .closeRequest(main);
    user.run([&] { app.Run(main); });

    // "print sheet" and "load" appear once each, which shows that the refused attempts ran no
    // handler.
    EXPECT_EQ(log, (Log{"main activate", "OPCIONES activate", "OPCIONES next", "print sheet", "load",
                        "main close"}));
    // Coming back from the modal dialog does not count as another activation.
    EXPECT_EQ(main.activations(), 1);
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(main.Visible());
    // The resize handler leaves 25 off each side: 640 - 25 = 615 and 480 - 25 = 455.
    EXPECT_EQ(main.scroll.Width(), 615);
    EXPECT_EQ(main.scroll.Height(), 455);
}

TEST(Menus, ExitCommandEndsTheApplicationAndAccessKeysStayInCaptions) {
    Log log;
    ui::Application app;
    ui::testing::ScriptedUser user(app);
    Main main(app, log);
    // Choosing salir calls Close on the main window, which logs "main close" and lets Run return.
    user.menu(main.salir);
    user.run([&] { app.Run(main); });
    EXPECT_EQ(log, (Log{"main activate", "main close"}));
    EXPECT_EQ(main.salir.Caption(), "S&alir");
    EXPECT_EQ(main.salir.Name(), "salir"); // a menu item takes its name where it is declared
    EXPECT_EQ(main.nuevo.Name(), "");
    EXPECT_EQ(ui::ShortcutText(main.hoja.ShortCut()), "Ctrl+P");
    EXPECT_FALSE(main.personaje.items().empty());
    EXPECT_FALSE(app.userMenu(main.personaje)); // the window is closed: no input
}

} // namespace
