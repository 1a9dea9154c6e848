#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ChartRecord.h"
#include "secondchart/PositionSource.h"

// The transits of moving bodies over the points of a natal chart.
namespace velmora {

// The transit kinds: conjunction, sextile, square, trine, opposition.
constexpr int kTransitKinds = 5;
// Orb within which a transit is said to be running, degrees.
constexpr double kDefaultTransitOrb = 1.0;

enum class TransitMoment : uint8_t { Exact, Begins, Ends };

struct TransitEvent {
    int64_t utMinute{0};  // minutes from 1970 January 1, 0:00 UT
    int transiting{0};    // PointId 2..10
    int natal{0};         // PointId 1..24 of the natal chart
    int kind{0};          // 1..5
    TransitMoment moment{TransitMoment::Exact};
    double longitude{0.0};  // the transiting point's longitude at that minute, degrees
    bool retrograde{false};

    friend bool operator==(const TransitEvent&, const TransitEvent&) = default;
};

struct TransitQuery {
    int64_t fromUtMinute{0};                      // start of the period, minutes from 1970 in UT
    int64_t toUtMinute{0};                        // end of the period (excluded)
    std::vector<int> transiting;                  // PointIds 1..12 that move
    std::vector<int> natal;                       // PointIds 1..24 of the natal chart
    std::array<bool, kTransitKinds + 1> kinds{};  // by kind 1..5; index 0 unused
    double orb{kDefaultTransitOrb};               // degrees, above 0 and at most 30
};

// Every moment in the period when a transiting point reaches an exact aspect of a chosen
// kind to a natal point (either side of it), or comes within or leaves the orb of it, each
// to the minute; in time order (equal minutes by transiting point, natal point, kind, then
// exact before begins before ends). A point that turns back across a natal point gives each
// of its passes. An empty or reversed period, or one longer than 100 years, finds nothing.
std::vector<TransitEvent> SearchTransits(const PositionSource& positions, const ChartRecord& natal,
                                         const TransitQuery& query);

// The start of the period: that local date at 0:00, in UT minutes with the time shift
// (h.mm, hours added to local time for UT); and the same day `months` months later.
int64_t LocalMidnightUt(const DateTimeBlock& date, double timeShift);
int64_t MonthsLaterUt(const DateTimeBlock& date, int months, double timeShift);

// UT minutes to the local time of the time shift, and back.
int64_t UtToLocalMinute(int64_t utMinute, double timeShift);
int64_t LocalToUtMinute(int64_t localMinute, double timeShift);
double JulianDayOfUtMinute(int64_t utMinute);

}  // namespace velmora
