/*
 * Tests chart import and export through the running main window. The fixture's service hook
 * replaces the file dialogs with paths inside the temporary workspace, a command is dispatched,
 * and ModalScript answers the progress, summary and export dialogs that follow. Results are
 * checked by reading the chart file or the written JSON back.
 */
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <fstream>

#include "AppFixture.h"
#include "QtTestEnvironment.h"
#include "charts/ChartFile.h"
#include "engine/text/FixedText.h"
#include "engine/text/SafeFile.h"
#include "exchange/JsonChartCodec.h"
#include "ui/CommandIds.h"

namespace velmora::testing {
namespace {

class ChartExchangeTest : public AppFixture {
protected:
    // Starts the program with the import and export dialogs answering with files of the
    // workspace.
    void Start() {
        // Set before StartWindow because the services are fixed when the window is made. The
        // import dialog always answers with importName_ in the workspace.
        adjustServices_ = [this](AppServices& services) {
            services.chooseImportFile = [this](QWidget*, const QString&, const QString&) {
                return std::optional<QString>(dir_.filePath(importName_));
            };
            services.chooseChartsExportFile = [this](QWidget*, const QString& proposed,
                                                     const QString&) {
                // Keeps the file name the program proposes so a test can check it.
                proposedExport_ = proposed;
                return std::optional<QString>(dir_.filePath(QStringLiteral("out.json")));
            };
        };
        StartWindow();
    }

    void WriteImportFile(const std::string& text) {
        std::ofstream(dir_.filePath(importName_).toStdString(), std::ios::binary) << text;
    }

    QString importName_{QStringLiteral("in.aaf")};
};

// Two lines make one chart. The minute varies with i, as 10 + i mod 50, so i = 1 gives 10:11 and i
// = 51 gives 10:11 again; the name keeps every chart distinct.
std::string AafRecord(int i) {
    return "#A93:Name" + std::to_string(i) + ",First,m,1.2.1990,10:" + std::to_string(10 + i % 50) +
           ",Bern,CH\n#B93:*,46n57,7e26,1he00,0\n";
}

// The bad chart starts on the fifth line, after the four lines of the first two charts. It is
// refused while the three good charts around it are added.
TEST_F(ChartExchangeTest, ImportAddsTheGoodChartsAndSaysWhatItRefused) {
    WriteImportFile(AafRecord(1) + AafRecord(2) +
                    "#A93:Bad,Date,f,30.2.1990,10:00,X,Y\n#B93:*,1n00,1e00,0he00,0\n" +
                    AafRecord(3));
    Start();
    QString text;
    QString details;
    ModalScript script({{"ImportSummary", [&](QWidget* box) {
                             text = BoxText(box);
                             details = static_cast<QMessageBox*>(box)->detailedText();
                             ClickBoxButton(box, QMessageBox::Ok);
                         }}});
    window_->Dispatch(cmd::kImportCharts);
    ASSERT_TRUE(script.done());
    EXPECT_EQ(text, QStringLiteral("Added: 3\nSkipped as duplicates: 0\nRefused: 1"));
    EXPECT_EQ(details, QStringLiteral("  line 5: Date incorrect: '30.2.1990 10:00'"));
    EXPECT_EQ(window_->chartFile().Count(), 3);
}

TEST_F(ChartExchangeTest, CancellingTheProgressLeavesTheChartFileAsItWas) {
    std::string text;
    // 5000 charts keep the import running long enough for the progress dialog to appear and be
    // cancelled.
    for (int i = 0; i < 5000; ++i) text += AafRecord(i);
    WriteImportFile(text);
    Start();
    ChartRecord kept;
    SetFieldText(kept.name, "Kept");
    window_->chartFile().AppendChart(kept);
    // The raw bytes, including the chart appended by hand, are compared after the cancel to prove
    // the file was not rewritten.
    const std::string before = ReadWholeFile(window_->chartFile().chartPath(), 0);
    QString summary;
    ModalScript script(
        {{"ImportProgress",
          [](QWidget* progress) { ClickLater(progress->findChild<QPushButton*>()); }},
         {"ImportSummary", [&](QWidget* box) {
              summary = BoxText(box);
              ClickBoxButton(box, QMessageBox::Ok);
          }}});
    window_->Dispatch(cmd::kImportCharts);
    ASSERT_TRUE(script.done());
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Import cancelled: nothing was added.")));
    EXPECT_EQ(window_->chartFile().Count(), 1);
    EXPECT_EQ(ReadWholeFile(window_->chartFile().chartPath(), 0), before);
}

TEST_F(ChartExchangeTest, ExportWritesTheChartsChosen) {
    Start();
    for (const char* name : {"Adams", "Baker", "Clark"}) {
        ChartRecord record;
        SetFieldText(record.name, name);
        record.birthTime = {1990, 6, 15, 14, 30, 6};
        window_->chartFile().AppendChart(record);
    }
    // Deselecting the second of three charts shows that only selected rows are exported, in their
    // stored order.
    ModalScript script({{"EXPORTCHARTS", [](QWidget* dialog) {
                             auto* list = Control<QListWidget>(dialog, "101");
                             list->item(1)->setSelected(false);
                             Control<QComboBox>(dialog, "102")->setCurrentIndex(2);  // JSON
                             ClickLater(Control<QPushButton>(dialog, "1"));
                         }}});
    window_->Dispatch(cmd::kExportCharts);
    ASSERT_TRUE(script.done());
    EXPECT_EQ(proposedExport_, QStringLiteral("charts.json"));
    const ReadCharts read =
        ReadChartsJson(ReadWholeFile(dir_.filePath(QStringLiteral("out.json")).toStdString(), 0));
    ASSERT_EQ(read.charts.size(), 2u);
    EXPECT_EQ(FieldText(read.charts[0].record.name), "Adams");
    EXPECT_EQ(FieldText(read.charts[1].record.name), "Clark");
}

}  // namespace
}  // namespace velmora::testing
