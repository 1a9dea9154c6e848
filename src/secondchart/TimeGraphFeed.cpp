/*
 * Turns the events of the transit search into graph rows and gives each row a curve of the
 * distance from exact. One row is made per transiting point, kind and natal point, in the order of
 * its first event. Each row is sampled at evenly spaced moments across the period and at each of
 * its own event moments. The samples are computed moment by moment across all rows, so a source
 * that keeps its last chart works once per moment. Previsions give the graph only the time and the
 * two totals of each step.
 */
#include "secondchart/TimeGraphFeed.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace velmora {

namespace {

// Indexed by transit kind; entry 0 is unused.
constexpr std::array<double, kTransitKinds + 1> kKindAngle = {0, 0, 60, 90, 120, 180};

}  // namespace

double DistanceFromExact(double moving, double natal, int kind) {
    if (kind < 1 || kind > kTransitKinds) return 180.0;
    if (!std::isfinite(moving) || !std::isfinite(natal)) return 180.0;
    // For example moving 350 and natal 10 give 340, folded to 20; for a trine (120) the distance
    // is 100.
    double separation = std::fmod(std::abs(moving - natal), 360.0);
    if (separation > 180.0) separation = 360.0 - separation;
    return std::abs(separation - kKindAngle[kind]);
}

TransitGraphData TransitGraphOf(const PositionSource& positions, const ChartRecord& natal,
                                const TransitQuery& query) {
    TransitGraphData data;
    data.fromUtMinute = query.fromUtMinute;
    data.toUtMinute = query.toUtMinute;
    data.timeShift = natal.timeShift;
    data.orb = query.orb;
    const std::vector<TransitEvent> events = SearchTransits(positions, natal, query);
    // Rows in the order of their first moment; the moments of each row.
    std::map<std::tuple<int, int, int>, size_t> rowOf;
    std::vector<std::vector<int64_t>> moments;
    for (const TransitEvent& e : events) {
        const auto key = std::make_tuple(e.transiting, e.kind, e.natal);
        // An existing key keeps its row; because events come sorted by time, new rows follow the
        // order of their first event.
        auto [it, added] = rowOf.emplace(key, data.rows.size());
        if (added) {
            TransitRow row;
            row.transiting = e.transiting;
            row.kind = e.kind;
            row.natal = e.natal;
            data.rows.push_back(row);
            moments.emplace_back();
        }
        if (e.moment == TransitMoment::Exact)
            data.rows[it->second].exactMinutes.push_back(e.utMinute);
        moments[it->second].push_back(e.utMinute);
    }
    // With no rows or an empty period the rows go back without curve samples.
    if (data.rows.empty() || query.toUtMinute <= query.fromUtMinute) return data;
    const int64_t span = query.toUtMinute - query.fromUtMinute;
    for (size_t r = 0; r < data.rows.size(); ++r) {
        std::vector<int64_t>& times = moments[r];
        for (int k = 0; k <= kTransitGraphSamples; ++k) {
            // k runs from 0 to 400, giving 401 moments; multiplying before dividing keeps them
            // spread evenly, e.g. a span of 1000 minutes gives from + 2 for k = 1.
            times.push_back(query.fromUtMinute + span * k / kTransitGraphSamples);
        }
        std::sort(times.begin(), times.end());
        // An event falling on a grid moment is sampled only once; the loop below then drops the
        // moment at `to` and any later one.
        times.erase(std::unique(times.begin(), times.end()), times.end());
        while (!times.empty() && times.back() >= query.toUtMinute) times.pop_back();
    }
    // Moment by moment, so a position source that keeps the last chart computes each moment
    // once for all rows.
    std::map<int64_t, std::vector<size_t>> rowsAt;
    // The map is ordered by minute, so each row's samples are appended in time order.
    for (size_t r = 0; r < data.rows.size(); ++r)
        for (int64_t t : moments[r]) rowsAt[t].push_back(r);
    for (const auto& [minute, rows] : rowsAt) {
        const double jd = JulianDayOfUtMinute(minute);
        for (size_t r : rows) {
            TransitRow& row = data.rows[r];
            const BodyPosition p = positions.Position(row.transiting, jd);
            const double natalLongitude =
                row.natal >= 1 && row.natal <= kPointCount ? natal.calc.point[row.natal] : 0.0;
            row.samples.push_back(TransitSample{
                minute, DistanceFromExact(p.longitude, natalLongitude, row.kind), p.retrograde});
        }
    }
    return data;
}

PrevisionsGraphData PrevisionsGraphOf(const std::vector<PrevisionStep>& steps) {
    PrevisionsGraphData data;
    for (const PrevisionStep& step : steps) {
        data.steps.push_back(
            PrevisionsGraphStep{step.time, step.totals.positive, step.totals.negative});
    }
    return data;
}

}  // namespace velmora
