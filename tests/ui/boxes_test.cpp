// Standard boxes, file and print dialogs, and the printer text device.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/testing/scripted_user.h"
#include "ui/ui.h"

namespace {

using ui::testing::BoxKind;
using ui::testing::PrinterStep;
using ui::testing::ScriptedUser;

// Answers are queued first and used up in order by the calls that follow, so the two sequences
// must match. Each box is also recorded, with what it displayed and how it was answered.
TEST(Boxes, CaptionsAnswersAndTexts) {
    ui::Application app;
    ScriptedUser user(app);
    user.answerMessage("Falta introducir alguna característica.")
        .answerYes("¿Desea imprimir el personaje?")
        .answerNo()
        .answerInput("  ", "idioma")
        .cancelInput();
    app.ShowMessage("Falta introducir alguna característica.");
    EXPECT_TRUE(app.Confirm("¿Desea imprimir el personaje?"));
    EXPECT_FALSE(app.Confirm("Quedan puntos de historial, ¿quiere perderlos?"));
    std::string text;
    EXPECT_TRUE(app.InputQuery("Introduce idioma", "idioma", text));
    EXPECT_EQ(text, "  "); // blanks are a text
    std::string kept = "Kuduk";
    EXPECT_FALSE(app.InputQuery("INTRODUCE ANIMAL", "Animal:", kept));
    EXPECT_EQ(kept, "Kuduk");
    // Nothing is left over, so each queued answer met its box.
    EXPECT_EQ(user.pending(), 0);

    const auto& b = user.boxes();
    // A fatal check, since the lines below index up to element 4.
    ASSERT_EQ(b.size(), 5u);
    // Message boxes are headed by the program's file name, which is why setExeName changes the
    // caption further down. Error boxes use the title instead, as the last test shows.
    EXPECT_EQ(b[0].caption, "talix");
    EXPECT_EQ(b[1].caption, "Confirm");
    EXPECT_TRUE(b[1].accepted);
    EXPECT_FALSE(b[2].accepted);
    EXPECT_EQ(b[3].caption, "Introduce idioma");
    EXPECT_EQ(b[3].text, "idioma");
    EXPECT_EQ(b[3].answer, "  ");
    // The box opened with the caller's text, and cancelling left that variable untouched.
    EXPECT_EQ(b[4].initialText, "Kuduk");

    app.setExeName("talix.exe");
    user.answerMessage();
    app.ShowMessage("x");
    EXPECT_EQ(user.boxes().back().caption, "talix.exe");
}

TEST(Boxes, FileDialogsReturnAnyPathAndKeepTheNameOnCancel) {
    ui::Application app;
    ScriptedUser user(app);
    ui::Form f(app);
    ui::SaveDialog save(f);
    save.setFilter("Personaje|*.psj");
    save.setOverwritePrompt(true);
    save.setPathMustExist(true);
    save.setFileName("AnaLu.psj");
    ui::OpenDialog open(f);
    open.setFilter("Personaje|*.psj");
    open.setDefaultExt("psj");
    open.setFileMustExist(true);

    // One queue serves all dialog kinds, so the order here is the order of the Execute calls: save
    // twice, open once, print twice.
    user.cancelSave()
        .answerSave("C:\\PERSONAJ\\")
        .answerOpen("/home/ana/Bartolom.psj")
        .answerPrint(false)
        .answerPrint();
    EXPECT_FALSE(save.Execute());
    EXPECT_EQ(save.FileName(), "AnaLu.psj");
    EXPECT_TRUE(save.Execute());
    // The answer is handed back as it is, even though it ends in a separator and names no file.
    EXPECT_EQ(save.FileName(), "C:\\PERSONAJ\\");
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName(), "/home/ana/Bartolom.psj");
    ui::PrintDialog print(f);
    EXPECT_FALSE(print.Execute());
    EXPECT_TRUE(print.Execute());

    auto saves = user.boxes(BoxKind::Save);
    // The cancelled dialog is recorded too.
    ASSERT_EQ(saves.size(), 2u);
    // The record keeps the name the dialog opened with, so the later answer does not alter it.
    EXPECT_EQ(saves[0].file.fileName, "AnaLu.psj");
    EXPECT_EQ(saves[0].file.filter, "Personaje|*.psj");
    EXPECT_TRUE(saves[0].file.overwritePrompt);
    EXPECT_TRUE(saves[0].file.defaultExt.empty());
    auto opens = user.boxes(BoxKind::Open);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].file.defaultExt, "psj");
    EXPECT_TRUE(opens[0].file.fileMustExist);
    EXPECT_EQ(user.boxes(BoxKind::Print).size(), 2u);
}

// A dialog's design record sets every option in one call; the box shows them as the setters would.
TEST(Boxes, FileDialogDesignSetsEveryOptionAndLeavesTheRestAtTheirDefaults) {
    ui::Application app;
    ScriptedUser user(app);
    user.answerOpen("/home/ana/Bartolom.psj");
    ui::Form f(app);
    ui::OpenDialog open(f);
    open.setTitle("Antes");
    open.design(
        {.filter = "Personaje|*.psj", .defaultExt = "psj", .fileMustExist = true, .pathMustExist = true});
    EXPECT_EQ(open.Filter(), "Personaje|*.psj");
    EXPECT_EQ(open.DefaultExt(), "psj");
    EXPECT_TRUE(open.FileMustExist());
    EXPECT_TRUE(open.PathMustExist());
    EXPECT_FALSE(open.OverwritePrompt());
    EXPECT_EQ(open.Title(), "");
    EXPECT_EQ(open.FileName(), "");

    const ui::FileDialogOptions shown = open.options();
    EXPECT_TRUE(open.Execute());
    auto opens = user.boxes(BoxKind::Open);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].file, shown);
    EXPECT_EQ(open.FileName(), "/home/ana/Bartolom.psj");
}

// Lines wrap at the page width (in characters) and pages break at the page height; an empty line
// takes a line.
TEST(Printer, WrapsLinesAndBreaksPages) {
    ui::Application app;
    ScriptedUser user(app);
    // Three lines to a page, ten characters to a line.
    user.setPageSize(3, 10);
    ui::Printer& p = app.printer();
    p.BeginDoc();
    // Set after BeginDoc but before any line, which is what fontBeforeFirstLine reports.
    p.setFont(ui::FontSpec{"Courier New", 11, false, ui::Color::Black, true});
    for (const char* line : {"", "0123456789ABC", "ñññññññññññ", "x"}) p.writeLine(line);
    p.EndDoc();
    ASSERT_EQ(user.printJobs().size(), 1u);
    const auto& job = user.printJobs()[0];
    EXPECT_TRUE(job.ended);
    EXPECT_TRUE(job.fontBeforeFirstLine);
    EXPECT_TRUE(job.font.fixedPitch);
    // Lines are counted as written, before wrapping; the pages below hold six rows made from these
    // four.
    EXPECT_EQ(job.lines.size(), 4u);
    // The empty line takes row 1 and the 13 characters split into 10 and 3, which fills the first
    // page. The ñ line leaves one letter over after ten, so the width is counted in characters and
    // not in UTF-8 bytes, of which ñ takes two.
    EXPECT_EQ(job.pages,
              (std::vector<std::vector<std::string>>{{"", "0123456789", "ABC"}, {"ññññññññññ", "ñ", "x"}}));
    EXPECT_FALSE(p.Printing());
}

// A device error reaches the caller (and so the error box) and drops the job; the next job
// starts afresh. Misuse is an error too.
TEST(Printer, ErrorsAbandonTheJob) {
    ui::Application app;
    ScriptedUser user(app);
    ui::Printer& p = app.printer();
    // No job has been begun, so there is nothing to write to.
    EXPECT_THROW(p.writeLine("x"), std::runtime_error);
    // The failure is used up by one write: the same call succeeds in the next job.
    user.failPrinter(PrinterStep::WriteLine, "I/O error 103");
    p.BeginDoc();
    // Beginning twice is refused, but the job already open stays usable and no second one is
    // recorded.
    EXPECT_THROW(p.BeginDoc(), std::runtime_error);
    try {
        p.writeLine("linea");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "I/O error 103");
    }
    EXPECT_FALSE(p.Printing());
    EXPECT_TRUE(user.printJobs()[0].aborted);
    p.BeginDoc();
    p.writeLine("linea");
    p.EndDoc();
    // The aborted job keeps its place in the list, so the new one is at index 1.
    ASSERT_EQ(user.printJobs().size(), 2u);
    EXPECT_TRUE(user.printJobs()[1].ended);

    // Inside a handler the error box shows it and the program goes on.
    user.failPrinter(PrinterStep::Begin, "Printer selected is not valid");
    user.answerError("Printer selected is not valid");
    app.deliver([&] {
        p.BeginDoc();
        p.writeLine("never");
    });
    // A failure in BeginDoc leaves no job behind, and the exception skips the write after it.
    EXPECT_EQ(user.printJobs().size(), 2u);
}

TEST(ErrorBox, CatchesEveryExceptionButAPassThrough) {
    ui::Application app;
    ScriptedUser user(app);
    user.answerError("Out of memory")
        .answerError("'+' is not a valid integer value")
        .answerError("Unknown exception");
    // Shown with a fixed text of its own, while the next exception supplies its message through
    // what(). The thrown int has no message at all and gets the generic one.
    app.deliver([] { throw std::bad_alloc(); });
    app.deliver([] { throw std::invalid_argument("'+' is not a valid integer value"); });
    app.deliver([] { throw 42; });
    EXPECT_EQ(user.boxes().size(), 3u);
    EXPECT_EQ(user.boxes()[0].caption, "Talix");
    // This type has to escape deliver(), because it is the means of stopping running loops from
    // outside; an error box would swallow it.
    EXPECT_THROW(app.deliver([] { throw ui::PassThrough("stop"); }), ui::PassThrough);
    app.setTitle("Otro");
    user.answerError();
    app.deliver([] { throw std::runtime_error("x"); });
    EXPECT_EQ(user.boxes().back().caption, "Otro");
}

// Whatever the front end hands back, an input query's answer keeps only what could have been
// typed into an edit: characters Windows-1252 holds, no control characters.
TEST(Boxes, InputQueryAnswerKeepsToWhatCanBeTyped) {
    struct Case {
        const char* answer;
        const char* kept;
    } cases[] = {
        {"Élfico antiguo", "Élfico antiguo"},
        {"Kuduk \u2603", "Kuduk "}, // a snowman
        {"\u20AC\u201A\u0192\u2022\u2122\u0178\u00FF\u00A0",
         "\u20AC\u201A\u0192\u2022\u2122\u0178\u00FF\u00A0"}, // all in the code page
        {"a\tb\nc\x7F\rd", "abcd"},                           // control characters
        {"\u65E5\u672C", ""},                                 // nothing of it
        {"\U0001D538x\u0100", "x"},                           // four-byte and Latin Extended-A
        {"x\xFFy\xC3", "xy"},                                 // bytes that are no UTF-8
        {"", ""},
    };
    for (const Case& c : cases) {
        ui::Application app;
        ScriptedUser user(app);
        user.answerInput(c.answer);
        std::string text = "antes";
        ASSERT_TRUE(app.InputQuery("Introduce idioma", "idioma", text));
        EXPECT_EQ(text, c.kept) << c.answer;
        // The same keys typed into an edit.
        ui::Form f(app);
        ui::Edit edit(f);
        f.Show();
        ASSERT_TRUE(app.userType(edit, c.answer));
        EXPECT_EQ(edit.Text(), c.kept) << c.answer;
        // The box itself recorded what the front end answered.
        EXPECT_EQ(user.boxes().back().answer, c.answer);
    }
}

} // namespace
