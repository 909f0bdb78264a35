/*
 * Turns a QPrinter into a line printer: begin opens a painter on it, writeLine wraps text and
 * draws it downwards, and end or abort closes the painter. The painter pointer doubles as the
 * state of the job: setFont, writeLine and end throw while it is null, and begin throws while it
 * is set. applyFont measures the font and leaves the line height and ascent that drawOne uses to
 * move y_ and to decide on a new page. The job_ figures are reset by begin and stay readable after
 * the job.
 */
#include "qt/printer_device.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "qt/fonts.h"

namespace qtui {

PrinterDevice::PrinterDevice() = default;

QPrinter& PrinterDevice::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

PrinterDevice::~PrinterDevice() {
    if (painter_) abort();
}

void PrinterDevice::usePdf(const QString& path) {
    printer().setOutputFormat(QPrinter::PdfFormat);
    printer().setOutputFileName(path);
    printer().setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
}

QString PrinterDevice::where() {
    if (printer().outputFormat() == QPrinter::PdfFormat)
        return printer().outputFileName().isEmpty() ? QStringLiteral("(no file chosen)")
                                                    : printer().outputFileName();
    return printer().printerName().isEmpty() ? QStringLiteral("(no printer)") : printer().printerName();
}

void PrinterDevice::begin() {
    if (painter_) throw std::runtime_error("Printing in progress");
    // The painter stays local until it has started, so a failed start leaves painter_ null and
    // begin can be tried again.
    auto painter = std::make_unique<QPainter>();
    if (!printer().isValid() || !painter->begin(&printer()))
        throw std::runtime_error("Cannot start printing on " + where().toStdString());
    painter_ = std::move(painter);
    job_ = Job{};
    job_.pages = 1;
    y_ = 0;
    linesOnPage_ = 0;
    // Must follow both the move into painter_, which receives the font, and the reset of job_,
    // whose font fields it fills.
    applyFont(false);
}

void PrinterDevice::applyFont(bool bold) {
    const double width = printer().width();
    QFont f(fixedPitchFamily());
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setBold(bold);
    f.setKerning(false);
    const QString full(columns, QLatin1Char('M'));
    // Width of 120 columns in device pixels at a given size. It changes f, so the final size is
    // set again after the search. If the page is 4700 wide and 10 pt gives 6000, the guess is
    // 7.833, floored to 7.83.
    auto span = [&](double pt) {
        f.setPointSizeF(pt);
        return QFontMetricsF(f, &printer()).horizontalAdvance(full);
    };
    // The advance grows with the size; start from the proportional guess and step down until the
    // columns fit (hinting may round the guess up).
    double pt = std::floor(10.0 * width / span(10.0) * 100.0) / 100.0;
    while (pt > 1.0 && span(pt) > width) pt -= 0.01;
    f.setPointSizeF(pt);
    font_ = f;
    painter_->setFont(font_);
    QFontMetricsF fm(font_, &printer());
    lineHeight_ = fm.lineSpacing();
    ascent_ = fm.ascent();
    job_.family = QFontInfo(font_).family();
    job_.pointSize = pt;
    job_.linesPerPage = std::max(1, static_cast<int>(printer().height() / lineHeight_));
    job_.pageWidth = width;
    job_.columnsWidth = fm.horizontalAdvance(full);
}

void PrinterDevice::setFont(const ui::FontSpec& font) {
    if (!painter_) throw std::runtime_error("Printing not in progress");
    // Only the weight is taken over; the size is fitted again, as bold may have another advance.
    applyFont(font.bold);
}

void PrinterDevice::drawOne(const QString& text) {
    // Breaking just before a line that does not fit leaves no blank page after a full last one.
    // With height 1000 and lines of 300, three fit and the fourth, ending at 1200, opens page two.
    // The first line of a page is drawn even if it is too tall.
    if (linesOnPage_ > 0 && y_ + lineHeight_ > printer().height()) {
        if (!printer().newPage())
            throw std::runtime_error("Cannot start a new page on " + where().toStdString());
        ++job_.pages;
        y_ = 0;
        linesOnPage_ = 0;
    }
    if (!text.isEmpty()) painter_->drawText(QPointF(0, y_ + ascent_), text);
    y_ += lineHeight_;
    ++linesOnPage_;
    ++job_.linesDrawn;
}

void PrinterDevice::writeLine(const std::string& line) {
    if (!painter_) throw std::runtime_error("Printing not in progress");
    QFontMetricsF fm(font_, &printer());
    const double width = printer().width();
    QString rest = QString::fromStdString(line);
    // A line too wide is cut at the last character that fits; the rest goes on the next line.
    const double em = std::max(1.0, fm.horizontalAdvance(QLatin1Char('M')));
    while (rest.size() > 1 && fm.horizontalAdvance(rest) > width) {
        const int size = static_cast<int>(rest.size());
        // Both parts of the cut keep at least one character, so the loop always advances. The
        // estimate is then corrected by measuring: width 1200 and an M of 10 cut 300 characters
        // into 120, 120 and 60.
        int n = std::clamp(static_cast<int>(width / em), 1, size - 1);
        while (n > 1 && fm.horizontalAdvance(rest.left(n)) > width) --n;
        while (n + 1 < size && fm.horizontalAdvance(rest.left(n + 1)) <= width) ++n;
        // Keeps a surrogate pair together by moving it whole to the next line.
        if (n > 1 && rest.at(n).isLowSurrogate()) --n;
        drawOne(rest.left(n));
        rest = rest.mid(n);
    }
    drawOne(rest);
}

void PrinterDevice::end() {
    if (!painter_) throw std::runtime_error("Printing not in progress");
    // painter_ is emptied before the check, so the job counts as over even when finishing fails.
    std::unique_ptr<QPainter> painter = std::move(painter_);
    if (!painter->end()) throw std::runtime_error("Cannot finish printing on " + where().toStdString());
}

void PrinterDevice::abort() {
    if (!painter_) return;
    std::unique_ptr<QPainter> painter = std::move(painter_);
    // Cancelled before the painter ends, because ending it on a live job would complete the
    // printout.
    printer().abort();
    painter->end();
}

} // namespace qtui
