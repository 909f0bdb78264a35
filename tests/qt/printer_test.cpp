// The printer text device on QPrinter, writing PDF files: page breaks, 120 columns on the page
// width, wrapping of wider lines, and device errors reaching the error box.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "qt/fonts.h"
#include "qt/qt_backend.h"
#include "qt_support.h"
#include "ui/ui.h"

namespace {

// A tool that does not start, overruns 30 seconds or exits non-zero marks the test failed and
// yields an empty string; pdfPages then gives -1 and pdfText no pages.
std::string run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput().toStdString();
}

int pdfPages(const QString& pdf) {
    const std::string info = run("pdfinfo", {pdf});
    const auto at = info.find("Pages:");
    // Skips the 6 characters of the label; stoi passes over the padding blanks and stops at the
    // line end, so "Pages:   3" gives 3.
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// The text of each page, line by line, with trailing blanks and trailing empty lines dropped.
std::vector<std::vector<std::string>> pdfText(const QString& pdf) {
    const QString text = QString::fromStdString(run("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}));
    std::vector<std::vector<std::string>> pages;
    // pdftotext closes each page with a form feed, so the split leaves an empty piece at the end,
    // which the emptiness check below drops.
    for (const QString& page : text.split(QLatin1Char('\f'))) {
        std::vector<std::string> lines;
        for (QString line : page.split(QLatin1Char('\n'))) {
            while (line.endsWith(QLatin1Char(' '))) line.chop(1);
            lines.push_back(line.toStdString());
        }
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        if (!lines.empty()) pages.push_back(lines);
    }
    return pages;
}

// A sheet line: the number, accents and the rank marks, padded to `width` columns.
std::string sheetLine(int i, int width) {
    std::string s = "Línea " + std::to_string(i) + " • Constitución ø (Co) ª º ¿ · §";
    int chars = 0;
    // Counts characters, not bytes: a UTF-8 continuation byte has the top bits 10 and is passed
    // over, so the two bytes of í count once.
    for (unsigned char ch : s) chars += (ch & 0xC0) != 0x80;
    // Letters fill up to width - 1 and the bar takes the last column, so a cut end shows. Longer
    // text is left whole: number 70 at width 40 has 40 characters of its own and comes out at 41.
    for (; chars < width - 1; ++chars) s += static_cast<char>('a' + chars % 26);
    return s + "|";
}

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void print(const std::vector<std::string>& lines) {
        ui::Printer& p = app.printer();
        p.BeginDoc();
        p.setFont({"Courier New", 11, false, ui::Color::Black, true});
        for (const std::string& l : lines) p.writeLine(l);
        p.EndDoc();
    }

    // Destroyed in reverse order: the backend goes before the application it refers to, and the
    // folder with the PDFs last.
    QTemporaryDir dir;
    ui::Application app;
    qtui::QtBackend backend{app};
};

TEST_F(PrinterTest, HundredAndFiftyLinesBreakIntoPagesInOrder) {
    const QString pdf = dir.filePath("hoja.pdf");
    backend.printToPdf(pdf);
    ASSERT_TRUE(app.ExecutePrintDialog());
    std::vector<std::string> lines;
    // Every third line is 120 wide and the others stay below that, so none wraps and 150 written
    // lines must give 150 drawn.
    for (int i = 1; i <= 150; ++i) lines.push_back(sheetLine(i, i % 3 == 0 ? 120 : 40 + i % 70));
    print(lines);

    const qtui::PrinterDevice::Job& job = backend.printerDevice().job();
    EXPECT_EQ(job.family, qtui::fixedPitchFamily());
    // 120 columns fill the page width and fit it.
    EXPECT_LE(job.columnsWidth, job.pageWidth);
    EXPECT_GT(job.columnsWidth, 0.98 * job.pageWidth);
    EXPECT_GT(job.pointSize, 5.0);
    EXPECT_LT(job.pointSize, 12.0);
    // More than 40 lines a page rules out a zero divisor below, and fewer than 150 makes the job
    // span at least two pages.
    ASSERT_GT(job.linesPerPage, 40);
    ASSERT_LT(job.linesPerPage, 150);
    EXPECT_EQ(job.linesDrawn, 150);
    // Rounds up: at 60 lines a page, 209 / 60 gives 3.
    const int pages = (150 + job.linesPerPage - 1) / job.linesPerPage;
    EXPECT_EQ(job.pages, pages);
    EXPECT_EQ(pdfPages(pdf), pages);

    const auto text = pdfText(pdf);
    ASSERT_EQ(static_cast<int>(text.size()), pages);
    std::vector<std::string> all;
    for (std::size_t p = 0; p < text.size(); ++p) {
        // Every page but the last is full.
        if (p + 1 < text.size()) {
            EXPECT_EQ(static_cast<int>(text[p].size()), job.linesPerPage);
        }
        all.insert(all.end(), text[p].begin(), text[p].end());
    }
    EXPECT_EQ(all, lines);
}

TEST_F(PrinterTest, WiderLinesWrapAtTheLastCharacterThatFits) {
    const QString pdf = dir.filePath("ancha.pdf");
    backend.printToPdf(pdf);
    const std::string wide = sheetLine(1, 250);
    print({"arriba", wide, "", "abajo"});
    // The 250 columns split into 120, 120 and 10; with the two short lines and the empty one,
    // which takes a line too, that makes 6.
    EXPECT_EQ(backend.printerDevice().job().linesDrawn, 6);
    const auto text = pdfText(pdf);
    ASSERT_EQ(text.size(), 1u);
    // Cut as a QString, since left and mid count characters there, where std::string would count
    // the bytes of the accents.
    const QString w = QString::fromStdString(wide);
    EXPECT_EQ(text[0],
              (std::vector<std::string>{"arriba", w.left(120).toStdString(), w.mid(120, 120).toStdString(),
                                        w.mid(240).toStdString(), "", "abajo"}));
}

TEST_F(PrinterTest, DeviceErrorsThrowAndReachTheErrorBox) {
    backend.printToPdf(QDir(dir.path()).filePath("no-such-folder/hoja.pdf"));
    EXPECT_THROW(app.printer().BeginDoc(), std::runtime_error);
    EXPECT_FALSE(app.printer().Printing());

    // From a handler: the error box shows the device's message, the form goes on.
    ui::Form form(app);
    ui::Button button(form);
    button.OnClick = [&](ui::Component*) {
        app.printer().BeginDoc();
        app.printer().writeLine("nunca");
        app.printer().EndDoc();
    };
    QString title, text;
    // In place before the click: the box comes up inside userClick and needs its OK for the call
    // to return.
    qtest_support::readAndAcceptMessageBoxes(backend, title, text);
    form.Show();
    EXPECT_TRUE(app.userClick(button));
    EXPECT_EQ(title, QStringLiteral("Talix"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot start printing on "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("no-such-folder")));

    // The next job starts afresh.
    const QString good = dir.filePath("bien.pdf");
    backend.printToPdf(good);
    button.OnClick = nullptr;
    app.printer().BeginDoc();
    app.printer().writeLine("una línea");
    app.printer().EndDoc();
    EXPECT_EQ(pdfPages(good), 1);
    form.Hide();
}

} // namespace
