#pragma once
// The printer as a text device on QPrinter: lines at the left edge of the printable area, one
// below the other, in the fixed-pitch family sized so that 120 columns fill the page width; a full
// page starts the next one; a line too wide continues on the next line. Errors throw
// std::runtime_error (the model shows them in the error box).
#include <QFont>
#include <QPrinter>
#include <QString>
#include <memory>
#include <string>

#include "ui/component.h"

class QPainter;

namespace qtui {

class PrinterDevice {
public:
    // Columns that fit the page width.
    static constexpr int columns = 120;

    PrinterDevice();
    ~PrinterDevice();
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;

    // The printer the print dialog configures (made on first use: it loads the print system).
    QPrinter& printer();
    // Sends the following jobs to a PDF file: A4 portrait, 12 mm margins.
    void usePdf(const QString& path);

    void begin();
    void setFont(const ui::FontSpec& font);
    void writeLine(const std::string& line);
    void end();
    void abort();
    bool printing() const { return painter_ != nullptr; }

    // What the last (or current) job did.
    struct Job {
        QString family;
        double pointSize = 0;
        int linesPerPage = 0;
        int pages = 0;
        int linesDrawn = 0;      // after wrapping
        double pageWidth = 0;    // device pixels
        double columnsWidth = 0; // width of 120 columns, device pixels
    };
    const Job& job() const { return job_; }

private:
    void applyFont(bool bold);
    void drawOne(const QString& text);
    QString where();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    double lineHeight_ = 0;
    double ascent_ = 0;
    double y_ = 0;
    int linesOnPage_ = 0;
    Job job_;
};

} // namespace qtui
