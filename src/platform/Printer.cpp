/*
 * Prints a Printout on one QPrinter. Print creates a QtPrintJob and hands it to RunPrintout. The
 * job shows the range dialog, notices whether that dialog changed the page geometry, begins and
 * ends the document, starts pages and reports aborts. The job's QtPrintDevice gives the printout
 * the page size, a stack of fonts with a measurer for each, and plain text output. Between
 * BeginDocument and the document's end it also offers a PainterCanvas for graphs. Both the
 * device's text and the canvas draw through the job's single QPainter. The job gathers its error
 * text and the cancelled flag, and Print turns them into the error box or kCancelled.
 */
#include "platform/Printer.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/Canvas.h"
#include "platform/AnsiText.h"
#include "platform/FontMapping.h"
#include "platform/PainterCanvas.h"

namespace velmora {

namespace {

constexpr int kDefaultPointSize = 10;  // the default font when the desktop's has no point size

// Measures with the metrics of one font on the printer.
class PrinterMeasurer : public TextMeasurer {
public:
    explicit PrinterMeasurer(const QFontMetrics& metrics) : metrics_(metrics) {}
    int TextWidth(std::string_view text) const override {
        // The same conversion as in TextOut, so measured widths match what is drawn.
        return metrics_.horizontalAdvance(FromAnsi(text));
    }
    // Never below 1, so a zero metric cannot reach a caller.
    int AverageCharWidth() const override { return std::max(1, metrics_.averageCharWidth()); }
    int LineHeight() const override { return std::max(1, metrics_.height()); }
    // This is not part of TextMeasurer; TextOut uses it to turn a top y into a baseline.
    int Ascent() const { return metrics_.ascent(); }

private:
    QFontMetrics metrics_;
};

QFont DesktopFont() {
    QFont font = QGuiApplication::font();
    // On paper the font keeps its size in points; one given in pixels would shrink with the
    // printer's resolution.
    if (font.pointSizeF() <= 0) font.setPointSize(kDefaultPointSize);
    return font;
}

// The Qt font of a logical font on the printer: all zero is the desktop's font, a height of 0
// the desktop's size.
QFont PrinterFont(const LogFont& font) {
    if (font == LogFont{}) return DesktopFont();
    QFont qfont = FontFromLogFont(font);
    // The family and style of the logical font are kept, but the size comes from the desktop.
    if (font.height == 0) qfont.setPointSizeF(DesktopFont().pointSizeF());
    return qfont;
}

// The printable page of a QPrinter: device units of its resolution, the origin at the top-left
// of the area the printer can reach.
struct PageGeometry {
    int dpiX{0};
    int dpiY{0};
    QRect page;

    // DeviceChanged compares two of these to see whether the dialog changed resolution or page.
    friend bool operator==(const PageGeometry&, const PageGeometry&) = default;
};

PageGeometry GeometryOf(const QPrinter& printer) {
    return {printer.logicalDpiX(), printer.logicalDpiY(),
            printer.pageLayout().paintRectPixels(printer.resolution())};
}

class QtPrintDevice : public PrintDevice {
public:
    explicit QtPrintDevice(QPrinter& printer) : printer_(printer), geometry_(GeometryOf(printer)) {
        // The desktop font is the bottom of the stack, so Measurer always has an entry.
        Push(DesktopFont());
    }

    int PixelsPerInchX() const override { return geometry_.dpiX; }
    int PixelsPerInchY() const override { return geometry_.dpiY; }
    int PageWidth() const override { return geometry_.page.width(); }
    int PageHeight() const override { return geometry_.page.height(); }

    void SelectFont(const LogFont& font) override { Push(PrinterFont(font)); }
    void DeselectFont() override {
        // The bottom font is never popped, so an unmatched DeselectFont does nothing. Fonts and
        // measurers are pushed and popped together.
        if (fonts_.size() > 1) {
            fonts_.pop_back();
            measurers_.pop_back();
        }
    }
    const TextMeasurer& Measurer() const override { return *measurers_.back(); }

    void TextOut(int x, int y, std::string_view text) override {
        // Before BeginDocument and after the document ends, text is measured but not drawn.
        if (painter_ == nullptr) return;
        // The painter is left as it was, so the graph canvas keeps the pen and font it set.
        painter_->save();
        painter_->setFont(fonts_.back());
        painter_->setPen(Qt::black);
        // y is the top of the text, and adding the ascent gives the baseline that drawText
        // expects.
        painter_->drawText(x, y + measurers_.back()->Ascent(), FromAnsi(text));
        painter_->restore();
    }

    Canvas* GraphCanvas() override { return canvas_ ? &*canvas_ : nullptr; }

    void Attach(QPainter* painter) {
        // The canvas is dropped first, so its destructor restores the old painter while that
        // painter is still active.
        canvas_.reset();
        painter_ = painter;
        if (painter_ != nullptr) canvas_.emplace(*painter_);
    }

private:
    void Push(const QFont& font) {
        fonts_.push_back(font);
        // Measuring against the printer device gives widths in the same units as PageWidth.
        measurers_.push_back(std::make_unique<PrinterMeasurer>(QFontMetrics(font, &printer_)));
    }

    QPrinter& printer_;
    PageGeometry geometry_;
    std::vector<QFont> fonts_;
    std::vector<std::unique_ptr<PrinterMeasurer>> measurers_;
    QPainter* painter_{nullptr};
    std::optional<PainterCanvas> canvas_;
};

// One print run on the QPrinter.
class QtPrintJob : public PrintJob {
public:
    QtPrintJob(QPrinter& printer, const PrinterDialogs& dialogs, QWidget* parent, QString title)
        : printer_(printer),
          dialogs_(dialogs),
          parent_(parent),
          title_(std::move(title)),
          device_(std::make_unique<QtPrintDevice>(printer)) {}

    // A job left running is detached before the painter ends, in the same order as EndDocument.
    ~QtPrintJob() override {
        if (painter_.isActive()) {
            device_->Attach(nullptr);
            painter_.end();
        }
    }

    PrintDevice& Device() override { return *device_; }

    std::optional<PageRange> ChooseRange(int pageCount) override {
        // The geometry is recorded before the dialog, so DeviceChanged can see whether the user
        // changed the printer or the paper.
        before_ = GeometryOf(printer_);
        // This is set even when no range dialog is installed, so once ChooseRange has run,
        // BeginDocument never asks for a PDF file name.
        dialogShown_ = true;
        if (!dialogs_.chooseRange) return PageRange{1, pageCount};
        return dialogs_.chooseRange(printer_, pageCount, parent_);
    }

    bool DeviceChanged() override {
        if (GeometryOf(printer_) == before_) return false;
        // A fresh device drops the font stack and measures again on the new settings, starting
        // from the desktop font.
        device_ = std::make_unique<QtPrintDevice>(printer_);
        return true;
    }

    bool BeginDocument() override {
        // The print dialog names the file of a PDF; without it the user names it here.
        if (printer_.outputFormat() == QPrinter::PdfFormat && !dialogShown_ &&
            dialogs_.choosePdfFile) {
            const std::optional<QString> file =
                dialogs_.choosePdfFile(printer_.outputFileName(), parent_);
            // A cancelled or empty name marks the job cancelled, which Print reports as kCancelled
            // without an error box.
            if (!file || file->isEmpty()) {
                cancelled_ = true;
                return false;
            }
            printer_.setOutputFileName(*file);
        }
        if (printer_.outputFormat() == QPrinter::PdfFormat && printer_.outputFileName().isEmpty()) {
            error_ = QStringLiteral(
                "No printer is chosen. Choose a printer or a PDF file under Printer setup.");
            return false;
        }
        // The title is set before begin, so the print job carries it.
        printer_.setDocName(title_);
        if (!painter_.begin(&printer_)) {
            error_ = printer_.outputFormat() == QPrinter::PdfFormat
                         ? QStringLiteral("The file %1 cannot be written.")
                               .arg(printer_.outputFileName())
                         : QStringLiteral("The printer %1 cannot print now.")
                               .arg(printer_.printerName());
            return false;
        }
        // Attaching after a successful begin lets the canvas save its state on an active painter.
        device_->Attach(&painter_);
        if (dialogs_.progress) progress_ = dialogs_.progress(parent_, title_);
        return true;
    }

    bool NewPage() override {
        if (printer_.newPage()) return true;
        error_ = QStringLiteral("The printer did not accept another page.");
        return false;
    }

    // Without a progress dialog a run is never aborted.
    bool Aborted(int page) override { return progress_ && progress_->Page(page); }

    bool EndDocument() override {
        progress_.reset();
        // The canvas is detached before end so that its restore still reaches an active painter.
        device_->Attach(nullptr);
        if (painter_.end()) return true;
        error_ = QStringLiteral("The printer could not finish the document.");
        return false;
    }

    void AbortDocument() override {
        progress_.reset();
        device_->Attach(nullptr);
        printer_.abort();
        // The painter is ended only when it is still active.
        if (painter_.isActive()) painter_.end();
    }

    const QString& error() const { return error_; }
    bool cancelled() const { return cancelled_; }

private:
    QPrinter& printer_;
    const PrinterDialogs& dialogs_;
    QWidget* parent_;
    QString title_;
    std::unique_ptr<QtPrintDevice> device_;
    QPainter painter_;
    PageGeometry before_;
    std::unique_ptr<PrintProgress> progress_;
    QString error_;
    bool dialogShown_{false};
    bool cancelled_{false};
};

}  // namespace

Printer::Printer(PrinterDialogs dialogs)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), dialogs_(std::move(dialogs)) {
    // The page is the area the printer reaches; the program's own margins lie inside it.
    printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

Printer::~Printer() = default;

PrintOutcome Printer::Print(Printout& printout, QWidget* parent) {
    QtPrintJob job(*printer_, dialogs_, parent, FromAnsi(printout.title()));
    const PrintOutcome outcome = RunPrintout(printout, job);
    // Cancellation wins over any outcome and shows no error.
    if (job.cancelled()) return PrintOutcome::kCancelled;
    if (outcome == PrintOutcome::kFailed && dialogs_.error) dialogs_.error(parent, job.error());
    return outcome;
}

bool Printer::Setup(QWidget* parent) {
    if (!dialogs_.setup) return false;
    const bool confirmed = dialogs_.setup(*printer_, parent);
    // Zero margins are applied again whether or not the dialog was confirmed, whatever it set.
    printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    return confirmed;
}

PrinterPaper Printer::Paper() const { return PaperOf(*printer_); }

PrinterPaper PaperOf(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const QPageSize size = layout.pageSize();
    PrinterPaper paper;
    const int code = size.windowsId();
    // A named size is used only when its code fits into int16_t and is positive.
    if (size.id() != QPageSize::Custom && code > 0 && code <= INT16_MAX) {
        paper.hasPaperSize = true;
        paper.paperSize = static_cast<int16_t>(code);
    } else {
        // Tenths of a millimetre, as a printer's own paper size is given.
        const QSizeF millimetres = size.size(QPageSize::Millimeter);
        auto tenths = [](double mm) {
            // For example, a custom 210 × 297 mm page gives 2100 × 2970, clamped to the int16_t
            // range.
            return static_cast<int16_t>(std::clamp(std::nearbyint(mm * 10.0), 0.0, 32767.0));
        };
        paper.hasPaperLength = true;
        paper.paperWidth = tenths(millimetres.width());
        paper.paperLength = tenths(millimetres.height());
    }
    paper.hasOrientation = true;
    paper.orientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
    return paper;
}

}  // namespace velmora
