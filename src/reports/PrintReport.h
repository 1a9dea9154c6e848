#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Aspects.h"
#include "engine/ChartRecord.h"
#include "reports/PrintLine.h"
#include "reports/ReportLines.h"

namespace velmora {

struct Options;
class PrintService;

using TabStopArray = std::array<int16_t, kPrintTabStops>;

// The paper builder of the chart reports: a list of print lines, each with its own tab
// stops in average character widths. Works on its own copy of the computed record.
class PrintReport {
public:
    // The options must outlive the report; an empty lookup leaves every country name empty.
    PrintReport(const ChartRecord& record, const Options& options,
                CountryNameLookup countryName = {});
    virtual ~PrintReport() = default;

    // Appends a line; an empty text is stored as a line without text.
    virtual void AddTextLine(std::string_view text, int tabCount, const TabStopArray& tabStops);
    virtual void AddEmptyLine();
    // The place and time lines and an empty line, preceded by the person line unless the
    // options' printHeader asks for a name on every page instead.
    virtual void Header();
    // The title, the ayanamsa line, the positions, the tallies and the houses of the planets
    // in two columns.
    virtual void ChartListing();
    // The rows and the labelled totals of the aspect list being built; nothing without one.
    virtual void AspectLines();
    // The title, then the aspects of the chart through AspectLines.
    virtual void Aspects();
    virtual void Interpretation();
    // Prints the lines as a report printout titled with the chart's name; without a printer
    // nothing happens.
    virtual void Print(PrintService* printer);

    const std::vector<PrintLine>& lines() const { return lines_; }
    const ChartRecord& record() const { return record_; }

private:
    std::vector<PrintLine> lines_;
    ChartRecord record_;
    std::optional<AspectList> aspects_;  // only while Aspects runs
    const Options& options_;
    CountryNameLookup countryName_;
};

}  // namespace velmora
