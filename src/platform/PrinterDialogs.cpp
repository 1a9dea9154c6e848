/*
 * Gives the widget versions of the printer's dialogs. A QPrintDialog chooses the page range and,
 * with fewer options, sets up the printer. A window-modal QProgressDialog shows the page and
 * offers Cancel, a QMessageBox reports a failure, and a QFileDialog names a PDF file.
 * WidgetPrinterDialogs puts them into one PrinterDialogs, and each dialog gets a fixed object
 * name.
 */
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

#include "platform/Printer.h"

namespace velmora {

namespace {

// A window-modal progress dialog: the page being printed and a button that stops the run.
class ProgressDialog : public PrintProgress {
public:
    ProgressDialog(QWidget* parent, const QString& title)
        : dialog_(QStringLiteral("Printing %1").arg(title), QStringLiteral("Cancel"), 0, 0,
                  parent) {
        dialog_.setObjectName(QStringLiteral("PRINTABORT"));
        dialog_.setWindowTitle(QStringLiteral("Print"));
        dialog_.setWindowModality(Qt::WindowModal);
        // With no minimum duration and the explicit show, the dialog is visible before the first
        // page.
        dialog_.setMinimumDuration(0);
        dialog_.show();
    }

    bool Page(int page) override {
        dialog_.setLabelText(QStringLiteral("Printing page %1").arg(page));
        // Processing events here paints the new label and lets a click on Cancel register before
        // wasCanceled is read.
        QCoreApplication::processEvents();
        return dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
};

std::optional<PageRange> ChooseRange(QPrinter& printer, int pageCount, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PRINTDIALOG"));
    dialog.setWindowTitle(QStringLiteral("Print"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, pageCount);
    // The dialog opens with the whole document selected.
    dialog.setFromTo(1, pageCount);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Only a chosen page range with a positive first page is used, and a last page below the first
    // is raised to it. For example, from 3 to 2 gives 3 to 3. Otherwise the whole document is
    // printed.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0)
        return PageRange{printer.fromPage(), std::max(printer.fromPage(), printer.toPage())};
    return PageRange{1, pageCount};
}

bool Setup(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PRINTSETUP"));
    dialog.setWindowTitle(QStringLiteral("Printer setup"));
    // Setup offers no page range, only the printer, the paper and printing to a file.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

void ShowError(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Print"), message, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("PrintError"));
    box.exec();
}

std::optional<QString> ChoosePdfFile(const QString& proposed, QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Print to file"), proposed,
                       QStringLiteral("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("PrintToFile"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The overwrite question stays on (it is the dialog's default).
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

PrinterDialogs WidgetPrinterDialogs() {
    PrinterDialogs dialogs;
    dialogs.chooseRange = ChooseRange;
    dialogs.setup = Setup;
    // The lambda returns the progress dialog through its PrintProgress base.
    dialogs.progress = [](QWidget* parent, const QString& title) -> std::unique_ptr<PrintProgress> {
        return std::make_unique<ProgressDialog>(parent, title);
    };
    dialogs.error = ShowError;
    dialogs.choosePdfFile = ChoosePdfFile;
    return dialogs;
}

}  // namespace velmora
