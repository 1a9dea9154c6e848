#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ChartWindowKind.h"
#include "app/SecondChartCommands.h"

namespace velmora {

struct ChartRecord;
struct Options;
class ChartFile;
class ChartSections;
class Printer;

// What a chart window needs from the program: the current settings, the chart file, the
// chart dialog, the computation, the report builder, and the frame to open further windows in.
class ChartWindowHost {
public:
    virtual ~ChartWindowHost() = default;
    virtual Options& options() = 0;
    // The date order of dates shown as text.
    virtual int dateOrder() const = 0;
    // The open chart file; throws FileError when it cannot be opened.
    virtual ChartFile& chartFile() = 0;
    // The chart dialog on the record; true when confirmed (the record then holds the input).
    virtual bool EditChart(ChartRecord& record, QWidget* parent) = 0;
    virtual void ComputeChart(ChartRecord& record) = 0;
    virtual ChartSections& sections() = 0;
    // Makes a chart window of that kind on a copy of the record and shows it.
    virtual void OpenChartWindow(ChartWindowKind kind, const ChartRecord& record, bool saved) = 0;
    // A chart window on a copy of the record that shows the report lines after its header in
    // place of a section (the work of a second-chart command); a host without one shows the
    // plain chart window.
    virtual void OpenReportWindow(const ChartRecord& record,
                                  const std::vector<std::string>& lines) {
        (void)lines;
        OpenChartWindow(ChartWindowKind::Chart, record, true);
    }
    // Shows a further child window, which deletes itself when closed.
    virtual void OpenChildWindow(QWidget* window) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    }
    // A report window (as OpenReportWindow) on a second chart made from `first` (transits,
    // comparisons, solar revolution, progression, previsions): its wheel is the two charts'
    // bi-wheel. By default the plain report window.
    virtual void OpenSecondChartWindow(const ChartRecord& first, const ChartRecord& second,
                                       const std::vector<std::string>& lines) {
        (void)first;
        OpenReportWindow(second, lines);
    }
    // The save-file dialog of the text export; nothing when cancelled.
    virtual std::optional<QString> ChooseExportFile(const QString& proposed,
                                                    const QString& extension, QWidget* parent) = 0;
    // The clock, locality choice and receiver of the second-chart commands.
    virtual SecondChartServices secondChartServices() { return {}; }
    // The program's printer object; without one, print commands print nothing.
    virtual Printer* printer() { return nullptr; }
    // The country names of printed report headers; empty when there are none.
    virtual std::function<std::string(int countryCode)> countryNames() { return {}; }
    // A short confirmation for the status bar (a chart was saved).
    virtual void ShowStatus(const QString& /*text*/) {}
};

}  // namespace velmora
