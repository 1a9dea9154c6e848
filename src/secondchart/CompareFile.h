#pragma once

#include <string>
#include <vector>

#include "charts/SecondChart.h"
#include "engine/Aspects.h"
#include "engine/ChartRecord.h"
#include "engine/Ephemeris.h"

namespace velmora {

// A chart of the file that passed the filters of Compare to file.
struct CompareMatch {
    int index{0};  // position of the chart in the list compared (the chart file's order)
    std::string name;
    std::string firstName;
    DateTimeBlock birthTime;
    int age{0};
    int positive{0};
    int negative{0};    // the negative total, signed (0 or below)
    int difference{0};  // positive + negative: the positive total less the negative's magnitude

    friend bool operator==(const CompareMatch&, const CompareMatch&) = default;
};

// Whole years from the birth date to `today` (the birthday counts on its day); a date later
// than today gives a negative age.
int AgeOn(const DateTimeBlock& birth, const DateTimeBlock& today);

// Compares every chart of the list with the chart (the chart first): those of the selected
// sex whose age today lies in the range and whose totals pass the three thresholds, best
// (largest difference) first, equal differences in list order. Each chart of the list is
// computed again from its birth data with the chosen ephemeris, so a stale or damaged stored
// computation plays no part.
std::vector<CompareMatch> CompareToCharts(const ChartRecord& chart,
                                          const std::vector<ChartRecord>& charts,
                                          const CompareFileInput& filters,
                                          const DateTimeBlock& today,
                                          const AspectSettings& settings,
                                          const EphemerisChoice& choice = {});

}  // namespace velmora
