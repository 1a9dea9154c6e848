#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "graphics/GraphPrintMapping.h"
#include "textwin/Printout.h"

class QPrinter;
class QWidget;

namespace velmora {

// The abort dialog of one print run.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    // Shows which page is printing; true when the user asked to stop.
    virtual bool Page(int page) = 0;
};

// The dialogs of the printer object. The program uses the widget dialogs; tests put in their
// own answers.
struct PrinterDialogs {
    // The print dialog with the page range 1 .. pageCount; nothing when cancelled.
    std::function<std::optional<PageRange>(QPrinter& printer, int pageCount, QWidget* parent)>
        chooseRange;
    // The printer-selection dialog; true when confirmed.
    std::function<bool(QPrinter& printer, QWidget* parent)> setup;
    std::function<std::unique_ptr<PrintProgress>(QWidget* parent, const QString& title)> progress;
    // A failure, in the printer's own words.
    std::function<void(QWidget* parent, const QString& message)> error;
    // The file a PDF goes to when no print dialog was shown (a one-page job), so that a print
    // never replaces a file the user did not name for it; the dialog asks before overwriting.
    // Nothing when cancelled. Without this dialog the printer's file name is used as it is.
    std::function<std::optional<QString>(const QString& proposed, QWidget* parent)> choosePdfFile;
};

// The print dialog, a progress dialog with a cancel button, the printer setup dialog, a
// warning box and the save-file dialog of a PDF.
PrinterDialogs WidgetPrinterDialogs();

// The application's printer object: one QPrinter (a CUPS printer or a PDF file) that prints
// printouts page by page, with the print dialog only when a printout asks for it, an abort
// dialog while pages go out, and its own error messages.
class Printer {
public:
    explicit Printer(PrinterDialogs dialogs = WidgetPrinterDialogs());
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    PrintOutcome Print(Printout& printout, QWidget* parent);
    // The printer-selection dialog (printer, paper, print to file).
    bool Setup(QWidget* parent);
    // What the current printer settings say about the paper.
    PrinterPaper Paper() const;

    QPrinter& qprinter() { return *printer_; }
    void SetDialogs(PrinterDialogs dialogs) { dialogs_ = std::move(dialogs); }

private:
    std::unique_ptr<QPrinter> printer_;
    PrinterDialogs dialogs_;
};

// The printer object with the window that owns the dialogs, as the core's printouts see it.
class PrinterService : public PrintService {
public:
    PrinterService(Printer& printer, QWidget* parent) : printer_(printer), parent_(parent) {}
    PrintOutcome Print(Printout& printout) override { return printer_.Print(printout, parent_); }

private:
    Printer& printer_;
    QWidget* parent_;
};

// The paper of a printer: the platform's paper-size code when the size has one, else the
// width and length; the orientation.
PrinterPaper PaperOf(const QPrinter& printer);

}  // namespace velmora
