#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "SecondChartFixture.h"
#include "charts/CivilMinutes.h"
#include "secondchart/ClassicPositions.h"
#include "secondchart/TransitSearch.h"

namespace velmora {
namespace {

int64_t Ut(int16_t year, int16_t month, int16_t day, int16_t hour = 0, int16_t minute = 0) {
    return MinutesOf({year, month, day, hour, minute, 0});
}

double Fold(double d) {
    d = std::fmod(d, 360.0);
    if (d >= 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

// A natal chart whose Sun is placed by hand; the search reads only the natal longitudes.
ChartRecord NatalWithSunAt(double longitude) {
    ChartRecord natal = ComputedChart({1980, 1, 1, 12, 0, 0});
    natal.calc.point[kSun] = longitude;
    return natal;
}

TransitQuery Query(int body, int natal, int64_t from, int64_t to, std::array<bool, 6> kinds) {
    TransitQuery query;
    query.fromUtMinute = from;
    query.toUtMinute = to;
    query.transiting = {body};
    query.natal = {natal};
    query.kinds = kinds;
    return query;
}

constexpr std::array<bool, 6> kConjunction = {false, true, false, false, false, false};
constexpr std::array<bool, 6> kAllKinds = {false, true, true, true, true, true};

std::vector<TransitEvent> Exact(const std::vector<TransitEvent>& events) {
    std::vector<TransitEvent> exact;
    for (const TransitEvent& e : events)
        if (e.moment == TransitMoment::Exact) exact.push_back(e);
    return exact;
}

// Saturn stood still at 1 Aquarius on 2020 May 11 and at 25 Capricorn on 2020 September 29,
// so 28 Capricorn (298 degrees) was passed three times that year: around the turn of February
// and March, going back in July and forward again in November.
TEST(TransitSearchTest, ARetrogradePlanetGivesEachOfItsThreePasses) {
    const ChartRecord natal = NatalWithSunAt(298.0);
    const ClassicPositions positions(natal);
    const auto events = SearchTransits(
        positions, natal, Query(kSaturn, kSun, Ut(2020, 1, 1), Ut(2021, 1, 1), kConjunction));
    const auto exact = Exact(events);
    ASSERT_EQ(exact.size(), 3u);
    const int64_t window[][2] = {{Ut(2020, 2, 15), Ut(2020, 3, 15)},
                                 {Ut(2020, 7, 1), Ut(2020, 8, 1)},
                                 {Ut(2020, 11, 1), Ut(2020, 12, 1)}};
    const bool expectedRetrograde[] = {false, true, false};
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(exact[i].utMinute, window[i][0]) << i;
        EXPECT_LT(exact[i].utMinute, window[i][1]) << i;
        EXPECT_EQ(exact[i].retrograde, expectedRetrograde[i]) << i;
        EXPECT_NEAR(Fold(exact[i].longitude - 298.0), 0.0, 0.01) << i;
    }
    // Each pass begins before it is exact and ends after, in time order.
    ASSERT_EQ(events.size(), 9u);
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i].moment, static_cast<TransitMoment>(i % 3 == 0   ? 1
                                                               : i % 3 == 1 ? 0
                                                                            : 2))
            << i;
}

// The March equinox of 2021 fell at 9:37 UT on the 20th; at about 0.9856 degrees a day the
// Sun reached 0.3 degrees 7.3 hours later and 359.7 degrees 7.3 hours earlier.
TEST(TransitSearchTest, FindsPassesAcrossZeroAries) {
    struct Case {
        const char* name;
        double natal;
        int64_t exactUt;
    };
    const Case cases[] = {
        {"natal point just past 0 Aries", 0.3, Ut(2021, 3, 20, 16, 55)},
        {"natal point just before 0 Aries", 359.7, Ut(2021, 3, 20, 2, 19)},
    };
    for (const Case& c : cases) {
        const ChartRecord natal = NatalWithSunAt(c.natal);
        const ClassicPositions positions(natal);
        const auto events = SearchTransits(
            positions, natal, Query(kSun, kSun, Ut(2021, 3, 1), Ut(2021, 4, 1), kConjunction));
        ASSERT_EQ(events.size(), 3u) << c.name;
        EXPECT_EQ(events[0].moment, TransitMoment::Begins) << c.name;
        EXPECT_EQ(events[1].moment, TransitMoment::Exact) << c.name;
        EXPECT_EQ(events[2].moment, TransitMoment::Ends) << c.name;
        EXPECT_NEAR(static_cast<double>(events[1].utMinute), static_cast<double>(c.exactUt), 20)
            << c.name;
        // One degree of orb either side: about a day each way.
        EXPECT_NEAR(static_cast<double>(events[1].utMinute - events[0].utMinute), 1461, 30)
            << c.name;
        EXPECT_NEAR(static_cast<double>(events[2].utMinute - events[1].utMinute), 1461, 30)
            << c.name;
    }
}

// An independent scan minute by minute ten at a time: every crossing of the exact angle,
// each kind with both of its signed angles, is found by the search within ten minutes, and
// each exact minute is the closest one.
TEST(TransitSearchTest, MoonTransitsMatchABruteForceScan) {
    const ChartRecord natal = ComputedChart({1971, 8, 14, 22, 10, 0}, -1.00);
    const ClassicPositions positions(natal);
    const int64_t from = Ut(2024, 2, 1);
    const int64_t to = Ut(2024, 3, 1);
    TransitQuery query = Query(kMoon, kSun, from, to, kAllKinds);
    query.natal = {kSun, kAscendant};
    const auto exact = Exact(SearchTransits(positions, natal, query));

    std::vector<double> moon;
    for (int64_t m = from; m < to; m += 10)
        moon.push_back(positions.Position(kMoon, JulianDayOfUtMinute(m)).longitude);
    std::vector<std::tuple<int, int64_t>> scanned;  // natal point, minute
    const int angles[] = {0, 60, -60, 90, -90, 120, -120, 180};
    for (int point : query.natal) {
        for (int angle : angles) {
            const double target = natal.calc.point[point] + angle;
            for (std::size_t i = 1; i < moon.size(); ++i) {
                const double previous = Fold(moon[i - 1] - target);
                const double f = Fold(moon[i] - target);
                if ((f < 0) != (previous < 0) && std::fabs(f - previous) < 90)
                    scanned.emplace_back(point, from + 10 * static_cast<int64_t>(i));
            }
        }
    }
    ASSERT_EQ(exact.size(), scanned.size());
    for (const auto& [point, minute] : scanned) {
        const bool found = std::any_of(exact.begin(), exact.end(), [&](const TransitEvent& e) {
            return e.natal == point && e.utMinute > minute - 10 && e.utMinute <= minute;
        });
        EXPECT_TRUE(found) << point << " " << minute;
    }
    for (const TransitEvent& e : exact) {
        double best = 999;
        int64_t bestMinute = 0;
        for (int64_t m = e.utMinute - 1; m <= e.utMinute + 1; ++m) {
            const double f = std::fabs(
                Fold(positions.Position(kMoon, JulianDayOfUtMinute(m)).longitude - e.longitude));
            if (f < best) best = f, bestMinute = m;
        }
        EXPECT_EQ(bestMinute, e.utMinute);
    }
}

// With a small orb the Moon can pass both edges and the exact angle between two samples; each
// pass still reads begins, exact, ends.
TEST(TransitSearchTest, EveryPassBeginsIsExactAndEnds) {
    const ChartRecord natal = NatalWithSunAt(200.0);
    const ClassicPositions positions(natal);
    for (double orb : {0.3, 1.0, 4.0}) {
        TransitQuery query = Query(kMoon, kSun, Ut(2024, 5, 1), Ut(2024, 6, 1), kAllKinds);
        query.orb = orb;
        const auto events = SearchTransits(positions, natal, query);
        // A month holds one or two passes of each of the eight angles.
        ASSERT_GE(events.size(), 3u * 8) << orb;
        std::map<int, std::vector<TransitMoment>> byKind;
        for (const TransitEvent& e : events) byKind[e.kind].push_back(e.moment);
        for (const auto& [kind, moments] : byKind) {
            // Passes at both signed angles of a kind interleave; the orb of 4 degrees leaves
            // none of them overlapping, so begins, exact, ends repeat for each kind.
            int begun = 0;
            for (TransitMoment m : moments) {
                if (m == TransitMoment::Begins) ++begun;
                if (m == TransitMoment::Ends) --begun;
                EXPECT_GE(begun, 0) << orb << " kind " << kind;
                EXPECT_LE(begun, 1) << orb << " kind " << kind;
            }
        }
    }
}

TEST(TransitSearchTest, EmptyOrDamagedQueriesFindNothing) {
    const ChartRecord natal = NatalWithSunAt(100.0);
    const ClassicPositions positions(natal);
    TransitQuery query = Query(kMoon, kSun, Ut(2024, 1, 1), Ut(2024, 2, 1), kAllKinds);
    EXPECT_FALSE(SearchTransits(positions, natal, query).empty());
    struct Case {
        const char* name;
        TransitQuery query;
    };
    std::vector<Case> cases = {{"reversed period", query},
                               {"no orb", query},
                               {"NaN orb", query},
                               {"no kinds", query},
                               {"unknown bodies", query}};
    std::swap(cases[0].query.fromUtMinute, cases[0].query.toUtMinute);
    cases[1].query.orb = 0.0;
    cases[2].query.orb = std::nan("");
    cases[3].query.kinds = {};
    cases[4].query.transiting = {0, 13, -4};
    for (const Case& c : cases)
        EXPECT_TRUE(SearchTransits(positions, natal, c.query).empty()) << c.name;
}

TEST(TransitSearchTest, PeriodBoundsInUniversalTime) {
    struct Case {
        const char* name;
        DateTimeBlock date;
        int months;
        double timeShift;
        int64_t from;
        int64_t to;
    };
    const Case cases[] = {
        {"one month, shift -1.00",
         {2024, 1, 15, 13, 45, 0},
         1,
         -1.00,
         Ut(2024, 1, 14, 23),
         Ut(2024, 2, 14, 23)},
        {"across the year end, shift 5.30",
         {2024, 11, 30, 8, 0, 0},
         3,
         5.30,
         Ut(2024, 11, 30, 5, 30),
         Ut(2025, 3, 2, 5, 30)},  // 30 February carries into March
        {"twelve months", {2023, 12, 1, 0, 0, 0}, 12, 0.0, Ut(2023, 12, 1), Ut(2024, 12, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalMidnightUt(c.date, c.timeShift), c.from) << c.name;
        EXPECT_EQ(MonthsLaterUt(c.date, c.months, c.timeShift), c.to) << c.name;
    }
}

}  // namespace
}  // namespace velmora
