#pragma once

#include <functional>
#include <string_view>

#include "engine/ChartRecord.h"
#include "reports/LineSink.h"
#include "reports/ReportLines.h"

namespace velmora {

struct Options;

// Runs the chart dialog on a record; true when the user accepted the changes.
using ChartDialog = std::function<bool(ChartRecord&)>;

// The screen builder of the chart reports: appends tab-separated lines to the window's line
// list. Works on its own copy of the computed record.
class ChartReport {
public:
    // The options must outlive the report; an empty lookup leaves every country name empty.
    ChartReport(LineSink& window, const ChartRecord& record, const Options& options,
                CountryNameLookup countryName = {});
    virtual ~ChartReport() = default;

    void AppendText(std::string_view text);
    void AppendEmptyLine();

    // Runs the dialog on a copy of the record; when accepted, the copy takes the zodiac and
    // house system of the options and is computed again. Returns whether it was accepted.
    virtual bool Modify(const ChartDialog& dialog);
    // The ayanamsa line, the positions, the sign tallies, then PlanetsInHouses.
    virtual void ChartListing();
    // The person, place and time lines and an empty line. A weekday outside 1..7 is shown
    // empty and set to 0 in the record copy.
    virtual void Header();
    // The houses of Sun .. Pluto and an empty line.
    virtual void PlanetsInHouses();
    // One row per aspect, the totals line without labels and an empty line.
    virtual void Aspects();
    virtual void Interpretation();
    virtual void FictivePoints();

    const ChartRecord& record() const { return record_; }
    // The window factory writes the view kind into the copy.
    ChartRecord& record() { return record_; }

private:
    LineSink& window_;
    ChartRecord record_;
    const Options& options_;
    CountryNameLookup countryName_;
};

}  // namespace velmora
