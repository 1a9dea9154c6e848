#pragma once

#include "app/ChartWindowKind.h"
#include "engine/ChartRecord.h"
#include "textwin/ui/TextWindow.h"

namespace velmora {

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

    ChartWindowKind kind() const { return kind_; }
    const ChartRecord& record() const { return record_; }
    bool saved() const { return saved_; }
    void SetSaved(bool saved) { saved_ = saved; }

    // Stores the chart in the chart file; false (after a message) when that failed.
    bool SaveChart();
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

    CommandState StateOf(int id) const override;
    void Command(int id) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildView();
    void Repaint();
    // Builds and prints the reports of the print command: chart and aspects, analysis, or all.
    void PrintReports(int id);
    void PrintReportAndWheel(const PrintReport& report);

    ChartWindowKind kind_{ChartWindowKind::Chart};
    ChartRecord record_;
    ChartWindowHost& host_;
    bool saved_{true};
};

}  // namespace velmora
