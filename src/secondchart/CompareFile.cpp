/*
 * Filters a list of stored charts against one chart. Each stored chart is tested for sex and for
 * age on the given day, then recomputed and compared with the chart through cross aspects. A chart
 * is kept only if its totals pass the three thresholds, and the kept charts are then ordered by
 * difference.
 */
#include "secondchart/CompareFile.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ChartEngine.h"
#include "engine/Ephemeris.h"
#include "engine/text/FixedText.h"
#include "secondchart/CrossAspects.h"

namespace velmora {

namespace {

// Woman selects sex 0, Man selects any nonzero value, and any other selection accepts every chart.
bool SexSelected(SexSelection selection, int16_t sex) {
    switch (selection) {
        case SexSelection::Woman:
            return sex == 0;
        case SexSelection::Man:
            return sex != 0;
        default:
            return true;
    }
}

}  // namespace

int AgeOn(const DateTimeBlock& birth, const DateTimeBlock& today) {
    int age = today.year - birth.year;
    // One year is taken off before the birthday: a birth on 2000-06-15 gives 23 on 2024-06-14 and
    // 24 on 2024-06-15. The time of day is ignored.
    if (today.month < birth.month || (today.month == birth.month && today.day < birth.day)) --age;
    return age;
}

std::vector<CompareMatch> CompareToCharts(const ChartRecord& chart,
                                          const std::vector<ChartRecord>& charts,
                                          const CompareFileInput& filters,
                                          const DateTimeBlock& today,
                                          const AspectSettings& settings,
                                          const EphemerisChoice& choice) {
    std::vector<CompareMatch> matches;
    // One scratch record is reused for every recomputation, so the stored list itself is never
    // changed.
    ChartRecord other;
    for (std::size_t i = 0; i < charts.size(); ++i) {
        const ChartRecord& stored = charts[i];
        if (!SexSelected(filters.sex, stored.sex)) continue;
        const int age = AgeOn(stored.birthTime, today);
        if (age < filters.ageMinimum || age > filters.ageMaximum) continue;
        other = stored;
        ComputeChart(other, choice);
        const AspectTotals totals = TotalsOf(FindCrossAspects(chart, other, settings));
        const int positive = totals.positive;
        const int negative = totals.negative;
        // The negative total is 0 or below: a positive total of 12 and a negative of -5 give a
        // difference of 7.
        const int difference = positive - std::abs(negative);
        // pointsNegative is an upper bound on the magnitude of the negative total, while the other
        // two thresholds are lower bounds.
        if (positive < filters.pointsPositive || std::abs(negative) > filters.pointsNegative ||
            difference < filters.positiveNegative) {
            continue;
        }
        matches.push_back({static_cast<int>(i), FieldText(stored.name), FieldText(stored.firstName),
                           stored.birthTime, age, positive, negative, difference});
    }
    // The stable sort keeps the list's order among charts with equal differences.
    std::stable_sort(
        matches.begin(), matches.end(),
        [](const CompareMatch& a, const CompareMatch& b) { return a.difference > b.difference; });
    return matches;
}

}  // namespace velmora
