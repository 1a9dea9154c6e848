/*
 * Prints through Printer into PDF files with scripted dialogs and checks the outcome, the pages
 * and text written, and which dialogs were called. Answers stands in for the dialogs: a page-range
 * answer, a progress that records each page shown and can cancel at a chosen page, and an error
 * list. PrinterTest makes an A4 PDF printer for each job, all sharing one Answers, and reads
 * results back with the pdfinfo and pdftotext tools. The tests cover paper ratios, full pages,
 * range, cancel and abort, failure messages, the file question of one-page jobs, and a chart wheel
 * printed as a graph.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "engine/ChartEngine.h"
#include "graphics/GraphPrintMapping.h"
#include "platform/PrintGraph.h"
#include "platform/Printer.h"
#include "textwin/TextPrintout.h"

namespace velmora {
namespace {

TEST(PrinterPaperTest, PaperSizeCodesLengthsAndOrientation) {
    struct Case {
        const char* name;
        QPageSize size;
        QPageLayout::Orientation orientation;
        int16_t ratio;
    };
    // The ratio is width over height in hundredths, rounded: A4 is 210/297 = 0.707, giving 71, and
    // across 297/210 = 1.414, giving 141. Legal at 8.5/14 = 0.607 gives 61, which shows rounding
    // rather than truncation.
    const Case cases[] = {
        {"A4 upright", QPageSize(QPageSize::A4), QPageLayout::Portrait, 71},
        {"A4 across", QPageSize(QPageSize::A4), QPageLayout::Landscape, 141},
        {"letter", QPageSize(QPageSize::Letter), QPageLayout::Portrait, 77},
        {"legal", QPageSize(QPageSize::Legal), QPageLayout::Portrait, 61},
        {"a paper without a code", QPageSize(QSizeF(100, 200), QPageSize::Millimeter),
         QPageLayout::Portrait, 50},
    };
    for (const Case& c : cases) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(c.size);
        printer.setPageOrientation(c.orientation);
        EXPECT_EQ(PaperRatio(PaperOf(printer)), c.ratio) << c.name;
    }
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // A named page size reports a paper size code. The custom paper above has none, yet still gets
    // a ratio.
    EXPECT_TRUE(PaperOf(printer).hasPaperSize);
    EXPECT_EQ(PaperOf(printer).paperSize, 9);
}

// The answers of the dialogs, and what they were asked.
struct Answers {
    // The default answer is a default PageRange. nullopt answers the range dialog as cancelled.
    std::optional<PageRange> range{PageRange{}};
    // Pages are counted from 1, so 0 never cancels.
    int cancelAtPage{0};
    std::vector<int> dialogPageCounts;
    std::vector<int> pagesShown;
    std::vector<QString> errors;

    PrinterDialogs Dialogs() {
        PrinterDialogs dialogs;
        dialogs.chooseRange = [this](QPrinter&, int pageCount, QWidget*) {
            dialogPageCounts.push_back(pageCount);
            // A range whose last page equals the default's last page means "to the end" and is
            // filled with the page count offered.
            std::optional<PageRange> chosen = range;
            if (chosen && chosen->last == PageRange{}.last) chosen->last = pageCount;
            return chosen;
        };
        // Progress keeps a reference to this Answers, so Answers must outlive every print job that
        // uses these dialogs.
        dialogs.progress = [this](QWidget*, const QString&) -> std::unique_ptr<PrintProgress> {
            class Progress : public PrintProgress {
            public:
                explicit Progress(Answers& answers) : answers_(answers) {}
                bool Page(int page) override {
                    answers_.pagesShown.push_back(page);
                    // Returning true asks the printer to stop. The test that sets cancelAtPage 2
                    // expects the job to end as aborted.
                    return page == answers_.cancelAtPage;
                }

            private:
                Answers& answers_;
            };
            return std::make_unique<Progress>(*this);
        };
        dialogs.error = [this](QWidget*, const QString& message) { errors.push_back(message); };
        return dialogs;
    }
};

// Returns -1 when pdfinfo does not finish within 20 seconds or prints no "Pages:" line.
int PdfPages(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(20000)) return -1;
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Pdf(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    std::unique_ptr<Printer> PdfPrinter(const QString& path) {
        // Each printer gets its own copy of the dialogs, but every copy captures answers_, so all
        // jobs record into the same lists.
        auto printer = std::make_unique<Printer>(answers_.Dialogs());
        printer->qprinter().setOutputFormat(QPrinter::PdfFormat);
        printer->qprinter().setOutputFileName(path);
        printer->qprinter().setPageSize(QPageSize(QPageSize::A4));
        return printer;
    }

    static std::vector<std::optional<std::string>> Numbered(int count) {
        std::vector<std::optional<std::string>> lines;
        // A tab inside each line checks that tabs go through printing.
        for (int i = 1; i <= count; ++i) lines.emplace_back("Line\t" + std::to_string(i));
        return lines;
    }

    static LogFont Font() {
        LogFont font;
        font.height = -13;
        return font;
    }

    QTemporaryDir dir_;
    Answers answers_;
};

// The probe gives the lines per page for this paper and font. Twice that many lines exactly fill
// two pages, yet the range dialog is offered three, and only the two filled pages reach the PDF.
TEST_F(PrinterTest, ExactlyFullPagesOfAPdfOfferOneMoreAndPrintTheFilledOnes) {
    // The lines per page of this paper and font, from a first run of one page.
    const auto probeLines = Numbered(1);
    TextPrintout probe("Probe", probeLines, Font(), {50, 50, 50, 50});
    ASSERT_EQ(PdfPrinter(Pdf("probe.pdf"))->Print(probe, nullptr), PrintOutcome::kPrinted);
    EXPECT_TRUE(answers_.dialogPageCounts.empty());  // one page: no print dialog
    EXPECT_EQ(PdfPages(Pdf("probe.pdf")), 1);
    const int perPage = probe.linesPerPage();
    ASSERT_GT(perPage, 20);

    const auto lines = Numbered(2 * perPage);
    TextPrintout printout("Window", lines, Font(), {50, 50, 50, 50});
    ASSERT_EQ(PdfPrinter(Pdf("two.pdf"))->Print(printout, nullptr), PrintOutcome::kPrinted);
    EXPECT_EQ(answers_.dialogPageCounts, (std::vector<int>{3}));
    // Page 1 is reported twice in this run, and the check holds the printer to that exact order.
    EXPECT_EQ(answers_.pagesShown, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(PdfPages(Pdf("two.pdf")), 2);
    const QString text = PdfText(Pdf("two.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Line")));
    EXPECT_TRUE(text.contains(QString::number(2 * perPage)));
}

// The three jobs share answers_, so each block sets range and cancelAtPage before printing.
TEST_F(PrinterTest, ChosenRangeCancelAndAbort) {
    const auto lines = Numbered(200);
    {
        TextPrintout printout("Window", lines, Font(), {50, 50, 50, 50});
        answers_.range = PageRange{2, 2};
        ASSERT_EQ(PdfPrinter(Pdf("second.pdf"))->Print(printout, nullptr), PrintOutcome::kPrinted);
        EXPECT_EQ(PdfPages(Pdf("second.pdf")), 1);
        // Only page 2 is printed, so no standalone "1" from the first page's line numbers appears
        // in the file.
        EXPECT_FALSE(
            PdfText(Pdf("second.pdf")).contains(QRegularExpression(QStringLiteral("\\b1\\b"))));
    }
    {
        TextPrintout printout("Window", lines, Font(), {50, 50, 50, 50});
        // An empty range answer cancels before any page, and no file is created.
        answers_.range.reset();
        EXPECT_EQ(PdfPrinter(Pdf("cancelled.pdf"))->Print(printout, nullptr),
                  PrintOutcome::kCancelled);
        EXPECT_FALSE(QFile::exists(Pdf("cancelled.pdf")));
    }
    {
        TextPrintout printout("Window", lines, Font(), {50, 50, 50, 50});
        answers_.range = PageRange{};
        answers_.cancelAtPage = 2;
        EXPECT_EQ(PdfPrinter(Pdf("aborted.pdf"))->Print(printout, nullptr), PrintOutcome::kAborted);
    }
    EXPECT_TRUE(answers_.errors.empty());
}

// Both failures come back as kFailed, and their messages reach the error dialog in the order the
// jobs ran.
TEST_F(PrinterTest, FailuresAreReportedInThePrintersOwnWords) {
    const auto lines = Numbered(3);
    TextPrintout printout("Window", lines, Font(), {50, 50, 50, 50});
    EXPECT_EQ(PdfPrinter(Pdf("missing/folder/out.pdf"))->Print(printout, nullptr),
              PrintOutcome::kFailed);
    EXPECT_EQ(PdfPrinter(QString())->Print(printout, nullptr), PrintOutcome::kFailed);
    ASSERT_EQ(answers_.errors.size(), 2u);
    EXPECT_EQ(answers_.errors[0],
              QStringLiteral("The file %1 cannot be written.").arg(Pdf("missing/folder/out.pdf")));
    EXPECT_EQ(answers_.errors[1],
              QStringLiteral(
                  "No printer is chosen. Choose a printer or a PDF file under Printer setup."));
}

// One-page jobs skip the range dialog and ask for a PDF file instead, offering the name last used.
// A longer job names its file in the print dialog, so the file question is not asked.
TEST_F(PrinterTest, AOnePagePdfAsksForItsFileAndNeverReplacesOneUnasked) {
    // An earlier printout sits in the file the printer names.
    QFile earlier(Pdf("earlier.pdf"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier printout");
    earlier.close();
    const auto lines = Numbered(3);
    std::vector<QString> proposed;
    std::optional<QString> answer;
    auto printer = PdfPrinter(Pdf("earlier.pdf"));
    PrinterDialogs dialogs = answers_.Dialogs();
    dialogs.choosePdfFile = [&](const QString& offered, QWidget*) {
        proposed.push_back(offered);
        return answer;
    };
    // The replaced dialogs still capture answers_, so later changes to answers_.range also reach
    // this printer.
    printer->SetDialogs(dialogs);

    // Cancelled: nothing printed, the earlier file untouched, no error.
    TextPrintout first("Window", lines, Font(), {50, 50, 50, 50});
    EXPECT_EQ(printer->Print(first, nullptr), PrintOutcome::kCancelled);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier printout"));
    earlier.close();

    // A name chosen: the page goes there, and that name is offered next time.
    answer = Pdf("chosen.pdf");
    TextPrintout second("Window", lines, Font(), {50, 50, 50, 50});
    EXPECT_EQ(printer->Print(second, nullptr), PrintOutcome::kPrinted);
    EXPECT_EQ(PdfPages(Pdf("chosen.pdf")), 1);
    TextPrintout third("Window", lines, Font(), {50, 50, 50, 50});
    // An empty answer cancels this third job, yet the offered name it records is the file chosen
    // for the second.
    answer.reset();
    printer->Print(third, nullptr);
    EXPECT_EQ(proposed,
              (std::vector<QString>{Pdf("earlier.pdf"), Pdf("earlier.pdf"), Pdf("chosen.pdf")}));

    // A longer job names its file in the print dialog and is not asked twice.
    answers_.range = PageRange{};
    const auto many = Numbered(200);
    TextPrintout longer("Window", many, Font(), {50, 50, 50, 50});
    answer = Pdf("unused.pdf");
    EXPECT_EQ(printer->Print(longer, nullptr), PrintOutcome::kPrinted);
    EXPECT_EQ(proposed.size(), 3u);
    EXPECT_TRUE(answers_.errors.empty());
}

// A graph job skips the range dialog, shows only page 1 in the progress, and puts the title into
// the PDF text.
TEST_F(PrinterTest, AGraphPrintsOnOnePageAtOnce) {
    ChartRecord record;
    record.birthTime = DateTimeBlock{2000, 1, 1, 12, 0, 0};
    ComputeChart(record);
    Options options;
    SetDefaults(options, "/tmp");
    const ChartGraph wheel(record, options);
    auto printer = PdfPrinter(Pdf("wheel.pdf"));
    EXPECT_EQ(PrintGraph(*printer, "Millennium", wheel, true, options, nullptr),
              PrintOutcome::kPrinted);
    EXPECT_TRUE(answers_.dialogPageCounts.empty());
    EXPECT_EQ(answers_.pagesShown, (std::vector<int>{1}));
    EXPECT_EQ(PdfPages(Pdf("wheel.pdf")), 1);
    EXPECT_TRUE(PdfText(Pdf("wheel.pdf")).contains(QStringLiteral("Millennium")));
}

}  // namespace
}  // namespace velmora
