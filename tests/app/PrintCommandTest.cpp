#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "QtTestEnvironment.h"
#include "app/ChartTextWindow.h"
#include "platform/Printer.h"
#include "reports/PrintReport.h"
#include "ui/CommandIds.h"

namespace velmora::testing {
namespace {

// The PDF's text with every run of blanks as one space (tab expansion on paper becomes
// spacing) and the typographic ligatures spelled out.
QString PdfText(const QString& path, int page = 0) {
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    arguments << path << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput())
        .replace(QChar(0xFB00), QStringLiteral("ff"))
        .replace(QChar(0xFB01), QStringLiteral("fi"))
        .replace(QChar(0xFB02), QStringLiteral("fl"))
        .replace(QChar(0xFB03), QStringLiteral("ffi"))
        .replace(QChar(0xFB04), QStringLiteral("ffl"))
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// The number of pages of a PDF, from pdfinfo.
int PdfPages(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(30000);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
            .match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString Spaced(const std::string& line) {
    return QString::fromStdString(line)
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "))
        .trimmed();
}

class PrintCommandTest : public AppFixture {
protected:
    // The printer writes to a PDF in the workspace; the print dialog offers the whole range.
    void UsePdfPrinter() {
        Printer& printer = *window_->printer();
        printer.qprinter().setOutputFormat(QPrinter::PdfFormat);
        printer.qprinter().setOutputFileName(Pdf());
        printer.qprinter().setPageSize(QPageSize(QPageSize::A4));
        // The real abort dialog shows while pages go out.
        PrinterDialogs dialogs = WidgetPrinterDialogs();
        dialogs.chooseRange = [this](QPrinter&, int pageCount, QWidget*) {
            dialogPageCounts_.push_back(pageCount);
            return PageRange{1, pageCount};
        };
        dialogs.setup = [this](QPrinter&, QWidget*) { return ++setups_ > 0; };
        dialogs.error = [this](QWidget*, const QString& message) { errors_.push_back(message); };
        // A one-page PDF asks for its file: the user names the same one.
        dialogs.choosePdfFile = [this](const QString&, QWidget*) {
            return std::optional<QString>(Pdf());
        };
        printer.SetDialogs(dialogs);
    }
    QString Pdf() const { return dir_.filePath(QStringLiteral("out.pdf")); }

    std::vector<int> dialogPageCounts_;
    int setups_{0};
    std::vector<QString> errors_;
};

TEST_F(PrintCommandTest, ReportPrintsAreForChartWindowsAndTheWindowPrintForEvery) {
    StartWindow();
    ASSERT_NE(NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05"), nullptr);
    for (int id :
         {cmd::kPrintWindow, cmd::kPrintChartAndAspects, cmd::kPrintAnalysis, cmd::kPrintAll})
        EXPECT_TRUE(window_->action(id)->isEnabled()) << id;
    window_->Dispatch(cmd::kNewAspectsWindow);
    EXPECT_TRUE(window_->action(cmd::kPrintWindow)->isEnabled());
    for (int id : {cmd::kPrintChartAndAspects, cmd::kPrintAnalysis, cmd::kPrintAll})
        EXPECT_FALSE(window_->action(id)->isEnabled()) << id;
}

TEST_F(PrintCommandTest, WindowPrintHasTheWindowsLinesAndNoHeader) {
    StartWindow();
    ASSERT_NE(NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05"), nullptr);
    UsePdfPrinter();
    window_->Dispatch(cmd::kPrintWindow);
    EXPECT_TRUE(dialogPageCounts_.empty());  // one page prints at once
    const QString text = PdfText(Pdf());
    EXPECT_TRUE(text.startsWith(QStringLiteral("HEADER Smith Ann Sun "))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Velmora for Windows")));
}

// A name with the euro sign and the OE ligature (bytes 0x80 and 0x8C in the record) keeps its
// letters in the window's title, its lines, the printed page and the printed document's title.
TEST_F(PrintCommandTest, CodePageLettersBeyondLatin1ReachThePaper) {
    StartWindow();
    const ChartTextWindow* chart =
        NewChartByKeys(QStringLiteral("€uro"), QStringLiteral("Œuvre"), "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->windowTitle().toStdString(), "€uro Œuvre");
    ASSERT_FALSE(Lines(chart).empty());
    EXPECT_EQ(Lines(chart)[0], "HEADER \x80uro \x8Cuvre");
    UsePdfPrinter();
    window_->Dispatch(cmd::kPrintWindow);
    EXPECT_TRUE(errors_.empty());
    const QString text = PdfText(Pdf());
    EXPECT_TRUE(text.startsWith(QStringLiteral("HEADER €uro Œuvre "))) << text.toStdString();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {Pdf()});
    info.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Title:\\s+€uro Œuvre\n"))));
}

TEST_F(PrintCommandTest, AllPrintsTheChartTheAspectsAndTheAnalysisAsOneReport) {
    // The shipped analysis text, found by the default options in the workspace.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_DATA_DIR "/analyse.ENG"),
                            dir_.filePath(QStringLiteral("analyse.ENG"))));
    StartWindow();
    ChartTextWindow* chart = NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    UsePdfPrinter();
    window_->Dispatch(cmd::kPrintAll);
    EXPECT_TRUE(errors_.empty());

    // The same report built here: every printed line must be in the PDF, in order, under the
    // page header with the chart's name and above the default footer.
    PrintReport expected(chart->record(), window_->options(), window_->countryNames());
    expected.Header();
    expected.ChartListing();
    expected.Aspects();
    expected.Interpretation();
    ASSERT_GT(expected.lines().size(), 60u);
    const QString text = PdfText(Pdf());
    ASSERT_EQ(dialogPageCounts_.size(), 1u);
    EXPECT_GT(dialogPageCounts_[0], 1);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Smith 1 "))) << text.left(200).toStdString();
    // The footer's tabs are expanded: its two parts stand apart on paper.
    EXPECT_FALSE(text.contains(QStringLiteral("Velmora for WindowsThe Velmora developers")));
    EXPECT_TRUE(text.contains(QStringLiteral("Velmora for Windows The Velmora developers")));
    EXPECT_TRUE(text.contains(QStringLiteral("Smith 2 ")));
    qsizetype at = 0;
    int checked = 0;
    for (const PrintLine& line : expected.lines()) {
        if (!line.text) continue;
        // A line wider than the page is wrapped: its first words are enough.
        const QString words = Spaced(*line.text).left(40);
        const qsizetype found = text.indexOf(words, at);
        ASSERT_GE(found, 0) << "missing or out of order: " << words.toStdString();
        at = found + 1;
        ++checked;
    }
    EXPECT_GT(checked, 40);
    EXPECT_TRUE(text.contains(QStringLiteral("USA")));
    EXPECT_TRUE(text.contains(QStringLiteral("Total of positive aspects")));

    // The wheel follows on a page of its own, in the same document, and its window is open.
    const int pages = PdfPages(Pdf());
    EXPECT_GE(pages, 3);
    const QString last = PdfText(Pdf(), pages);
    EXPECT_TRUE(last.trimmed().startsWith(QStringLiteral("Smith "))) << last.toStdString();
    EXPECT_FALSE(last.contains(QStringLiteral("Velmora for Windows")));
    EXPECT_EQ(ChildCount(), 2);
}

TEST_F(PrintCommandTest, GraphicOpensTheWheelAndPrintsItOnOnePageAsTheWheelWindowDoes) {
    StartWindow();
    ASSERT_NE(NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05"), nullptr);
    UsePdfPrinter();
    window_->Dispatch(cmd::kPrintGraphic);
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(dialogPageCounts_.empty());  // one page goes out at once
    EXPECT_EQ(ChildCount(), 2);
    ASSERT_EQ(PdfPages(Pdf()), 1);
    const QString wheelPage = PdfText(Pdf());
    EXPECT_TRUE(wheelPage.trimmed().startsWith(QStringLiteral("Smith ")))
        << wheelPage.toStdString();

    // The wheel window, now active, prints the same page with its own print command.
    ASSERT_TRUE(QFile::remove(Pdf()));
    EXPECT_TRUE(window_->action(cmd::kPrintWindow)->isEnabled());
    window_->Dispatch(cmd::kPrintWindow);
    EXPECT_EQ(PdfPages(Pdf()), 1);
    EXPECT_EQ(PdfText(Pdf()), wheelPage);
}

TEST_F(PrintCommandTest, AnalysisPrintsTheHeaderAndTheInterpretationOnly) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_DATA_DIR "/analyse.ENG"),
                            dir_.filePath(QStringLiteral("analyse.ENG"))));
    StartWindow();
    ASSERT_NE(NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05"), nullptr);
    UsePdfPrinter();
    window_->Dispatch(cmd::kPrintAnalysis);
    const QString text = PdfText(Pdf());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Smith 1 SEATTLE 0 USA Thursday 12/25/1980 ")))
        << text.left(200).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("How to read this analysis")));
    EXPECT_FALSE(text.contains(QStringLiteral("Chart of Smith Ann")));
    EXPECT_FALSE(text.contains(QStringLiteral("Aspects of Smith Ann")));
}

TEST_F(PrintCommandTest, APdfWithoutAFileNameAsksForOneAndCancelPrintsNothing) {
    StartWindow();
    ASSERT_NE(NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05"), nullptr);
    window_->printer()->qprinter().setOutputFormat(QPrinter::PdfFormat);
    window_->printer()->qprinter().setOutputFileName(QString());
    ModalScript script({{"PrintToFile", [](QWidget* dialog) {
                             QTimer::singleShot(
                                 0, dialog, [dialog] { qobject_cast<QDialog*>(dialog)->reject(); });
                         }}});
    window_->Dispatch(cmd::kPrintWindow);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(script.unexpected().empty());  // no error box after a cancelled question
    EXPECT_EQ(ChildCount(), 1);
}

// Printing a one-page window to the PDF printer names the file in the save dialog, which asks
// before replacing an earlier printout.
TEST_F(PrintCommandTest, AOnePagePdfNeverReplacesAFileUnasked) {
    StartWindow();
    ASSERT_NE(NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05"), nullptr);
    QFile earlier(Pdf());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier printout");
    earlier.close();
    window_->printer()->qprinter().setOutputFormat(QPrinter::PdfFormat);
    window_->printer()->qprinter().setOutputFileName(Pdf());
    QString proposed;
    QString question;
    ModalScript script(
        {{"PrintToFile",
          [&](QWidget* dialog) {
              auto* files = qobject_cast<QFileDialog*>(dialog);
              proposed = files->selectedFiles().value(0);
              QTimer::singleShot(0, dialog, [files] { static_cast<QDialog*>(files)->accept(); });
          }},
         {"",
          [&](QWidget* box) {
              question = BoxText(box);
              ClickBoxButton(box, QMessageBox::No);
          }},
         {"PrintToFile", [](QWidget* dialog) {
              QTimer::singleShot(0, dialog, [dialog] { qobject_cast<QDialog*>(dialog)->reject(); });
          }}});
    window_->Dispatch(cmd::kPrintWindow);
    EXPECT_TRUE(script.done());
    for (const std::string& name : script.unexpected()) ADD_FAILURE() << "unexpected " << name;
    EXPECT_EQ(proposed, Pdf());
    EXPECT_TRUE(question.contains(QStringLiteral("already exists"))) << question.toStdString();
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier printout"));
}

TEST_F(PrintCommandTest, PrinterSetupRunsThePrintersDialog) {
    StartWindow();
    UsePdfPrinter();
    window_->Dispatch(cmd::kPrinterSetup);
    EXPECT_EQ(setups_, 1);
}

}  // namespace
}  // namespace velmora::testing
