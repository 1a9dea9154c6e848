#pragma once

#include <functional>
#include <string>
#include <vector>

#include "exchange/ChartJson.h"
#include "exchange/ImportedCharts.h"

namespace velmora {

class ChartFile;
struct Options;

// A chart whose time shift was derived from its place without certainty.
struct UncertainShift {
    int line{0};
    std::string chart;  // name and first name, CP1252
    double timeShift{0.0};
};

// What an import did. `where` names what the line numbers count ("line" or "chart").
struct ImportSummary {
    int added{0};
    int duplicates{0};  // already in the chart file, or earlier in the same file
    std::vector<RefusedRecord> refused;
    std::vector<RefusedRecord> cut;  // the line and which texts were cut to fit
    std::vector<UncertainShift> uncertain;
    bool cancelled{false};  // stopped by the user: nothing was added
    std::string where{"line"};
};

// Called after each chart is computed with the number done and the number in all; returning
// false stops the import before anything is written.
using ImportProgress = std::function<bool(int done, int total)>;

// Computes every chart read from a file as a new chart is computed (the ephemeris of the
// options; their zodiac and house system unless the file gives them; the time shift derived
// from the place when the file gives none) and adds those not yet in the chart file (same name, first name,
// birth date and time) in one change: the chart file takes all of them or, when writing
// fails, none, and the FileError goes to the caller.
ImportSummary ImportCharts(ReadCharts read, const Options& options, ChartFile& file,
                           const ImportProgress& progress = {});

// The summary as lines of CP1252 text, and as JSON (texts in UTF-8).
std::vector<std::string> ImportSummaryLines(const ImportSummary& summary);
Json ImportSummaryJson(const ImportSummary& summary);

}  // namespace velmora
