#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/DateTimeBlock.h"

// The plain data the time graphs of a second chart are drawn from. The computations of the
// transits and the previsions fill them; the graphs know nothing of astronomy.
namespace velmora {

// One moment of a transit's curve.
struct TransitSample {
    int64_t utMinute{0};  // minutes from 1970 January 1, 0:00 UT
    // Degrees between the aspect and exact, 0..orb; beyond the orb the curve is not drawn.
    double distance{0.0};
    bool retrograde{false};  // the transiting point moves backwards at this moment
};

// One row of the transit graph: a transiting point in one aspect to one natal point.
struct TransitRow {
    int transiting{0};                   // PointId 1..12 of the moving chart
    int kind{0};                         // aspect kind 1..10 (the transits use 1..5)
    int natal{0};                        // PointId 1..24 of the natal chart
    std::vector<TransitSample> samples;  // in time order, within the period
    std::vector<int64_t> exactMinutes;   // UT minutes of the exact passes
};

struct TransitGraphData {
    std::string title;        // the natal chart's name, 8-bit text
    int64_t fromUtMinute{0};  // the period, UT minutes; the end is excluded
    int64_t toUtMinute{0};
    double timeShift{0.0};  // h.mm hours added to local time for UT: dates are shown local
    double orb{1.0};        // degrees, above 0
    int16_t dateOrder{0};   // 0 month first, 1 day first
    std::optional<int64_t> nowUtMinute;  // today's line when it falls within the period
    std::vector<TransitRow> rows;
};

struct PrevisionsGraphStep {
    DateTimeBlock time;  // local date and time of the step
    int positive{0};     // total of the positive aspect strengths, at least 0
    int negative{0};     // total of the negative strengths, at most 0
};

struct PrevisionsGraphData {
    std::string title;
    int16_t dateOrder{0};
    std::vector<PrevisionsGraphStep> steps;
};

}  // namespace velmora
