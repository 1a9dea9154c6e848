#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/ChartWindowKind.h"
#include "app/StoredChart.h"
#include "engine/ChartRecord.h"
#include "textwin/ui/TextWindow.h"

namespace velmora {

class ChartFile;
class ChartWindowHost;
class PrintReport;

// A text window over its own copy of one chart: it shows the chart header and the section of
// its kind, appends further sections on command, and saves, modifies and exports the chart.
class ChartTextWindow : public TextWindow {
    Q_OBJECT

public:
    // The factory: a window of that kind on a copy of the record, not yet shown.
    ChartTextWindow(ChartWindowKind kind, const ChartRecord& record, ChartWindowHost& host,
                    QWidget* parent = nullptr);

    // Names a chart without a name after its date and time, sets the title and builds the
    // header and the first section.
    void SetUp();
    // Lines shown after the header in place of the section of the window's kind; set before
    // SetUp.
    void SetReport(std::vector<std::string> lines) { report_ = std::move(lines); }

    ChartWindowKind kind() const { return kind_; }
    const ChartRecord& record() const { return record_; }
    bool saved() const { return saved_; }
    void SetSaved(bool saved) { saved_ = saved; }
    // The chart this window's second chart was made from: its wheel becomes the bi-wheel of
    // the two, and Side by side shows them next to each other.
    void SetFirstChart(const ChartRecord& first) { firstChart_ = first; }
    const std::optional<ChartRecord>& firstChart() const { return firstChart_; }

    // Stores the chart in the chart file; false (after a message) when that failed or was
    // cancelled. A chart the window loaded or saved is not added again unasked: unchanged, the
    // window says it is saved already; changed, it asks whether to replace the saved chart or
    // add a new one.
    bool SaveChart();
    // The chart was read from record `recordNumber` of the chart file, stored as `stored`.
    void RememberStored(const ChartFile& file, int32_t recordNumber, const ChartRecord& stored);
    // The chart dialog on the chart; whatever its outcome the text is rebuilt and the chart
    // counts as changed.
    void Modify();
    // Computes the chart again from its birth data, with its own zodiac and house system and
    // the current ephemeris, and shows it anew.
    void Recompute();
    // Writes the lines to a text file the user chooses.
    void ExportText();

    // Takes the text font and colour of the options.
    void ApplyTextFont();
    // Takes changed settings: a changed zodiac or house system recomputes the chart, and the
    // header and first section are built again with the settings now current.
    void ApplyOptions(const Options& before);

    CommandState StateOf(int id) const override;
    void Command(int id) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The state of a command of the chart group (its commands work on the window's chart).
    CommandState ChartCommandState(int id) const;
    void BuildView();
    void Rebuild();
    void Repaint();
    // Builds and prints the reports of the print command: chart and aspects, analysis, or all.
    void PrintReports(int id);
    // The previsions dialog on the chart, then the graph of the previsions' totals.
    void RunPrevisionsGraph();
    void PrintReportAndWheel(const PrintReport& report);
    void SaveChartInFile(ChartFile& file);

    ChartWindowKind kind_{ChartWindowKind::Chart};
    ChartRecord record_;
    std::optional<ChartRecord> firstChart_;
    ChartWindowHost& host_;
    bool saved_{true};
    std::vector<std::string> report_;
    StoredChart stored_;
};

}  // namespace velmora
