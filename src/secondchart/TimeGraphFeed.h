#pragma once

#include <optional>
#include <vector>

#include "engine/ChartRecord.h"
#include "graphics/TimeGraphData.h"
#include "secondchart/PositionSource.h"
#include "secondchart/Previsions.h"
#include "secondchart/TransitSearch.h"

// Fills the data of the second-chart time graphs from the transit search and the previsions.
namespace velmora {

// Curve samples per row across the period, besides the moments the search found.
constexpr int kTransitGraphSamples = 400;

// One row per transit the search finds in the period (in the order of their first moment),
// with the distance from exact sampled across the period and at every moment found, the
// exact moments, and the retrograde flag of each sample. The title, date order and today's
// line are the caller's to set.
TransitGraphData TransitGraphOf(const PositionSource& positions, const ChartRecord& natal,
                                const TransitQuery& query);

// The totals of each step.
PrevisionsGraphData PrevisionsGraphOf(const std::vector<PrevisionStep>& steps);

// Degrees between the separation of two longitudes and the nearest angle of a transit kind
// (1 conjunction, 2 sextile, 3 square, 4 trine, 5 opposition); 180 for another kind.
double DistanceFromExact(double moving, double natal, int kind);

}  // namespace velmora
