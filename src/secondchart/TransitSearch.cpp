#include "secondchart/TransitSearch.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "charts/CivilMinutes.h"
#include "engine/TimeScales.h"

namespace velmora {

namespace {

// Samples two hours apart: the Moon moves about a degree in that time, so no entry into and
// exit from an orb of a degree fall between two samples.
constexpr int64_t kSampleMinutes = 120;
constexpr int64_t kLongestPeriod = 100LL * 366 * 1440;
// Between two samples a transiting point moves a few degrees at most; a larger jump of the
// folded separation is the seam at 180 degrees, not a crossing.
constexpr double kLargestStep = 90.0;

// The distinct angles of each transit kind; the conjunction and the opposition have one.
struct KindAngles {
    int count;
    std::array<double, 2> angle;
};
constexpr std::array<KindAngles, kTransitKinds + 1> kKindAngles = {{
    {0, {0, 0}},
    {1, {0, 0}},
    {2, {60, -60}},
    {2, {90, -90}},
    {2, {120, -120}},
    {1, {180, 0}},
}};

// Folds an angle into [-180, 180).
double Fold(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d >= 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

class BodySearch {
public:
    BodySearch(const PositionSource& positions, int body) : positions_(positions), body_(body) {}

    double Longitude(int64_t minute) const {
        return positions_.Position(body_, JulianDayOfUtMinute(minute)).longitude;
    }

    // The minute nearest to where the separation from `target` (folded) crosses `level`,
    // given a sign change of (separation - level) between before and after.
    int64_t Bisect(int64_t before, int64_t after, double target, double level) const {
        double gBefore = Fold(Longitude(before) - target) - level;
        double gAfter = Fold(Longitude(after) - target) - level;
        const bool rising = gBefore < 0.0;
        while (after - before > 1) {
            const int64_t middle = before + (after - before) / 2;
            const double g = Fold(Longitude(middle) - target) - level;
            if ((g < 0.0) == rising) {
                before = middle;
                gBefore = g;
            } else {
                after = middle;
                gAfter = g;
            }
        }
        return std::fabs(gBefore) <= std::fabs(gAfter) ? before : after;
    }

private:
    const PositionSource& positions_;
    int body_;
};

bool Crosses(double a, double b) { return (a < 0.0) != (b < 0.0); }

}  // namespace

double JulianDayOfUtMinute(int64_t utMinute) {
    return kJulianDayOfMinuteZero + static_cast<double>(utMinute) / 1440.0;
}

int64_t UtToLocalMinute(int64_t utMinute, double timeShift) {
    const double shift = std::isfinite(timeShift) ? HourMinToDecimal(timeShift) : 0.0;
    return utMinute - static_cast<int64_t>(std::nearbyint(shift * 60.0));
}

int64_t LocalToUtMinute(int64_t localMinute, double timeShift) {
    const double shift = std::isfinite(timeShift) ? HourMinToDecimal(timeShift) : 0.0;
    return localMinute + static_cast<int64_t>(std::nearbyint(shift * 60.0));
}

int64_t LocalMidnightUt(const DateTimeBlock& date, double timeShift) {
    DateTimeBlock midnight = date;
    midnight.hour = 0;
    midnight.minute = 0;
    return LocalToUtMinute(MinutesOf(midnight), timeShift);
}

int64_t MonthsLaterUt(const DateTimeBlock& date, int months, double timeShift) {
    DateTimeBlock later = date;
    const int monthIndex = std::clamp<int>(date.month, 1, 12) - 1 + months;
    const int yearsAhead = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
    later.year = static_cast<int16_t>(date.year + yearsAhead);
    later.month = static_cast<int16_t>(monthIndex - 12 * yearsAhead + 1);
    return LocalMidnightUt(later, timeShift);
}

std::vector<TransitEvent> SearchTransits(const PositionSource& positions, const ChartRecord& natal,
                                         const TransitQuery& query) {
    std::vector<TransitEvent> events;
    const int64_t from = query.fromUtMinute;
    const int64_t to = query.toUtMinute;
    if (to <= from || to - from > kLongestPeriod) return events;
    if (!(query.orb > 0.0 && query.orb <= 30.0)) return events;

    std::vector<int64_t> grid;
    for (int64_t m = from; m < to; m += kSampleMinutes) grid.push_back(m);
    grid.push_back(to);

    // Time in the outer loop, so that a source computing every body at once does it once
    // per sample.
    std::vector<int> bodies;
    for (int body : query.transiting)
        if (body >= 1 && body <= kBodyCount) bodies.push_back(body);
    std::vector<std::vector<double>> samples(bodies.size(), std::vector<double>(grid.size()));
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const double julianDay = JulianDayOfUtMinute(grid[i]);
        for (std::size_t b = 0; b < bodies.size(); ++b)
            samples[b][i] = positions.Position(bodies[b], julianDay).longitude;
    }

    for (std::size_t b = 0; b < bodies.size(); ++b) {
        const int body = bodies[b];
        const BodySearch search(positions, body);
        const std::vector<double>& longitude = samples[b];

        for (int point : query.natal) {
            if (point < 1 || point > kPointCount) continue;
            const double natalLongitude = natal.calc.point[point];
            if (!std::isfinite(natalLongitude)) continue;
            for (int kind = 1; kind <= kTransitKinds; ++kind) {
                if (!query.kinds[kind]) continue;
                for (int a = 0; a < kKindAngles[kind].count; ++a) {
                    const double target = natalLongitude + kKindAngles[kind].angle[a];
                    double previous = Fold(longitude[0] - target);
                    for (std::size_t i = 1; i < grid.size(); ++i) {
                        const double current = Fold(longitude[i] - target);
                        if (std::fabs(current - previous) < kLargestStep) {
                            for (int level = -1; level <= 1; ++level) {
                                const double edge = level * query.orb;
                                if (!Crosses(previous - edge, current - edge)) continue;
                                const int64_t minute =
                                    search.Bisect(grid[i - 1], grid[i], target, edge);
                                if (minute >= to) continue;
                                TransitEvent event;
                                event.utMinute = minute;
                                event.transiting = body;
                                event.natal = point;
                                event.kind = kind;
                                // At an edge the transit begins when the separation comes
                                // from outside the orb: from above the upper edge, from below
                                // the lower one.
                                const bool inwards = level > 0 ? previous > edge : previous < edge;
                                event.moment = level == 0 ? TransitMoment::Exact
                                               : inwards  ? TransitMoment::Begins
                                                          : TransitMoment::Ends;
                                const BodyPosition position =
                                    positions.Position(body, JulianDayOfUtMinute(minute));
                                event.longitude = position.longitude;
                                event.retrograde = position.retrograde;
                                events.push_back(event);
                            }
                        }
                        previous = current;
                    }
                }
            }
        }
    }
    std::sort(events.begin(), events.end(), [](const TransitEvent& x, const TransitEvent& y) {
        return std::tie(x.utMinute, x.transiting, x.natal, x.kind, x.moment) <
               std::tie(y.utMinute, y.transiting, y.natal, y.kind, y.moment);
    });
    return events;
}

}  // namespace velmora
