#pragma once

#include <cstdint>
#include <vector>

#include "engine/Aspects.h"
#include "engine/ChartRecord.h"
#include "reports/ReportLines.h"

namespace velmora {

// An aspect between a point of one chart and a point of another.
struct CrossAspect {
    uint8_t first{0};   // PointId in the first chart
    uint8_t second{0};  // PointId in the second chart
    uint8_t kind{0};    // aspect kind 1..10
    float distance{0};  // degrees from the exact aspect, never negative
    float strength{0};  // signed, weighed as the natal aspect of the same two points

    friend bool operator==(const CrossAspect&, const CrossAspect&) = default;
};

using CrossAspectList = std::vector<CrossAspect>;

// Every aspect between a point a of the first computed chart and a point b of the second,
// first chart's points in the outer order. A pair is found and weighed as the natal search
// finds and weighs the aspect between a and b: the smaller id is the first of the pair (a
// point may meet itself, Sun to Sun), pairs whose first would be the node or a cusp are not
// formed, and each point's dignity comes from its sign in its own chart.
CrossAspectList FindCrossAspects(const ChartRecord& first, const ChartRecord& second,
                                 const AspectSettings& settings);

// Appends the aspects (usually none or one, more only where orbs overlap) between point a
// of the first chart at longitudeA and point b of the second at longitudeB.
void AppendCrossAspects(int a, double longitudeA, int b, double longitudeB,
                        const AspectSettings& settings, CrossAspectList& list);

// The totals of the aspects report over a list.
AspectTotals TotalsOf(const CrossAspectList& aspects);

}  // namespace velmora
