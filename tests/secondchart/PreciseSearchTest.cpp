// The transit and solar-return searches in Precise mode against a search written here directly
// on the Swiss Ephemeris.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SecondChartFixture.h"
#include "charts/CivilMinutes.h"
#include "charts/SolarReturn.h"
#include "engine/Ephemeris.h"
#include "secondchart/PositionSource.h"
#include "secondchart/TransitSearch.h"

namespace velmora {
namespace {

// Julian day of 1970-01-01 00:00 UT, where the minute counts start; minute 1440 maps to 2440588.5.
constexpr double kJulianDay1970 = 2440587.5;
const EphemerisChoice kPrecise{EphemerisKind::kPrecise};

double JulianDay(int64_t utMinute) {
    return kJulianDay1970 + static_cast<double>(utMinute) / 1440.0;
}

// Apparent geocentric tropical longitude, straight from the library.
double SweLongitude(int body, double julianDay) {
    // The static lambda sets the ephemeris path on the first call only.
    static const bool ready = [] {
        char path[] = VELMORA_SWE_EPHE_DIR;
        swe_set_ephe_path(path);
        return true;
    }();
    (void)ready;
    double xx[6] = {};
    char error[AS_MAXCH] = {};
    swe_calc_ut(julianDay, body, SEFLG_SWIEPH, xx, error);
    return xx[0];
}

// Maps any angle to [-180, 180): 350 gives -10, and -190 gives 170. std::fmod keeps the sign of
// its input, so both branches are needed.
double Fold(double d) {
    d = std::fmod(d, 360.0);
    if (d >= 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

// Every instant (Julian day) in [from, to) when the body's longitude is `target`: hourly
// samples, then halving to a fraction of a second.
std::vector<double> SweCrossings(int body, double target, double from, double to) {
    std::vector<double> found;
    constexpr double kHour = 1.0 / 24.0;
    double before = from;
    double gBefore = Fold(SweLongitude(body, before) - target);
    // Runs one hour past `to` so that a crossing in the last partial hour is bracketed. The check
    // at 230 then drops any result at or after `to`.
    for (double after = from + kHour; after < to + kHour; after += kHour) {
        const double gAfter = Fold(SweLongitude(body, after) - target);
        // A sign change is a crossing only if the gap stays small. When the body is opposite the
        // target, the fold also flips from +180 to -180, and that flip must not count.
        if ((gBefore < 0.0) != (gAfter < 0.0) && std::fabs(gAfter - gBefore) < 90.0) {
            double low = before, high = after, gLow = gBefore;
            // Bisection keeps `low` on the same side as the earlier sample until the bracket is
            // under 1e-6 day, about 0.09 s.
            while (high - low > 1e-6) {
                const double middle = (low + high) / 2.0;
                const double g = Fold(SweLongitude(body, middle) - target);
                if ((g < 0.0) == (gLow < 0.0)) {
                    low = middle;
                    gLow = g;
                } else {
                    high = middle;
                }
            }
            if (low < to) found.push_back(low);
        }
        before = after;
        gBefore = gAfter;
    }
    return found;
}

// The minute count of midnight at the start of the date, used here as a UT minute.
int64_t Ut(int16_t year, int16_t month, int16_t day) {
    return MinutesOf({year, month, day, 0, 0, 0});
}

// The natal point sits where the case puts it; the search reads only natal longitudes.
TEST(PreciseSearchTest, TransitExactMomentsAreTheLibrarysWithinTwoMinutes) {
    struct Case {
        const char* name;
        int body;
        int sweBody;
        double natal;  // natal Sun's longitude
        int kind;
        double angle;  // the signed angle of the kind searched by the reference
        int64_t from;
        int64_t to;
        // The expected number of exact hits. It also confirms that the reference search found the
        // loop.
        std::size_t passes;
    };
    // Saturn's natal value 298 is 270 + 28, that is 28 Capricorn. Mars's target 265 + 180 = 445 is
    // folded by Fold inside SweCrossings.
    const Case cases[] = {
        {"Saturn's retrograde triple pass over 28 Capricorn", kSaturn, SE_SATURN, 298.0, 1, 0.0,
         Ut(2020, 1, 1), Ut(2021, 1, 1), 3},
        {"the Moon across 0 Aries", kMoon, SE_MOON, 0.0, 1, 0.0, Ut(2024, 3, 1), Ut(2024, 4, 1), 1},
        {"Mars's retrograde loop in opposition", kMars, SE_MARS, 265.0, 5, 180.0, Ut(2022, 8, 1),
         Ut(2023, 5, 1), 3},
        {"Jupiter sextile from behind", kJupiter, SE_JUPITER, 40.0, 2, -60.0, Ut(2022, 1, 1),
         Ut(2023, 1, 1), 1},
    };
    for (const Case& c : cases) {
        ChartRecord natal = ComputedChart({1980, 1, 1, 12, 0, 0});
        natal.calc.point[kSun] = c.natal;
        TransitQuery query;
        query.fromUtMinute = c.from;
        query.toUtMinute = c.to;
        query.transiting = {c.body};
        query.natal = {kSun};
        // Kinds are indexed by kind number, and only the one case's kind is switched on.
        query.kinds[static_cast<std::size_t>(c.kind)] = true;
        std::vector<int64_t> exact;
        for (const TransitEvent& e :
             SearchTransits(*MakePositionSource(natal, kPrecise), natal, query))
            if (e.moment == TransitMoment::Exact) exact.push_back(e.utMinute);

        // The search finds both sides of a sextile; the reference is asked for the other side too.
        std::vector<double> expected =
            SweCrossings(c.sweBody, c.natal + c.angle, JulianDay(c.from), JulianDay(c.to));
        // For 0 and 180 degrees, natal + angle and natal - angle are the same longitude, so a
        // second reference search would count each pass twice.
        if (c.angle != 0.0 && c.angle != 180.0) {
            const std::vector<double> other =
                SweCrossings(c.sweBody, c.natal - c.angle, JulianDay(c.from), JulianDay(c.to));
            expected.insert(expected.end(), other.begin(), other.end());
            std::sort(expected.begin(), expected.end());
        }
        ASSERT_EQ(exact.size(), expected.size()) << c.name;
        EXPECT_EQ(exact.size(), c.passes) << c.name;
        // Two minutes as a fraction of a day, since the search reports whole minutes.
        for (std::size_t i = 0; i < exact.size(); ++i)
            EXPECT_NEAR(JulianDay(exact[i]), expected[i], 2.0 / 1440.0) << c.name << " pass " << i;
    }
}

TEST(PreciseSearchTest, PreciseTransitsAreFlaggedRetrogradeByTheirMotion) {
    ChartRecord natal = ComputedChart({1980, 1, 1, 12, 0, 0});
    natal.calc.point[kSun] = 298.0;
    TransitQuery query;
    query.fromUtMinute = Ut(2020, 1, 1);
    query.toUtMinute = Ut(2021, 1, 1);
    query.transiting = {kSaturn};
    query.natal = {kSun};
    query.kinds[1] = true;
    std::vector<bool> retrograde;
    for (const TransitEvent& e : SearchTransits(*MakePositionSource(natal, kPrecise), natal, query))
        if (e.moment == TransitMoment::Exact) retrograde.push_back(e.retrograde);
    // Saturn crosses 298 direct in 2020, then retrograde, then direct again.
    EXPECT_EQ(retrograde, (std::vector<bool>{false, true, false}));
}

// A sidereal natal chart is searched in its own zodiac: the transit to a sidereal longitude
// falls where the tropical longitude is that plus the ayanamsa.
TEST(PreciseSearchTest, ASiderealChartIsSearchedInItsZodiac) {
    ChartRecord natal = ComputedChart({1980, 1, 1, 12, 0, 0});
    natal.sidereal = 1;
    natal.calc.point[kSun] = 100.0;
    TransitQuery query;
    query.fromUtMinute = Ut(2024, 3, 1);
    query.toUtMinute = Ut(2024, 4, 1);
    query.transiting = {kMoon};
    query.natal = {kSun};
    query.kinds[1] = true;
    const auto events = SearchTransits(*MakePositionSource(natal, kPrecise), natal, query);
    ASSERT_FALSE(events.empty());
    for (const TransitEvent& e : events) {
        if (e.moment != TransitMoment::Exact) continue;
        const double jd = JulianDay(e.utMinute);
        double ayanamsa = 0.0;
        char error[AS_MAXCH] = {};
        // The check assumes a sidereal chart uses the Lahiri ayanamsa. The Moon moves about 0.009
        // degree a minute, so 0.02 degree allows roughly two minutes.
        swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
        swe_get_ayanamsa_ex_ut(jd, SEFLG_SWIEPH, &ayanamsa, error);
        EXPECT_NEAR(Fold(SweLongitude(SE_MOON, jd) - ayanamsa - 100.0), 0.0, 0.02);
    }
}

TEST(PreciseSearchTest, TheSolarReturnIsTheLibrarysMomentWithinTwoMinutes) {
    struct Case {
        const char* name;
        DateTimeBlock birth;
        double shift;  // h.mm, added to local time for UT
        int age;
        double returnShift;
    };
    const Case cases[] = {
        {"summer birth, return at home", {1975, 6, 21, 14, 0, 0}, -2.0, 51, -2.0},
        {"leap-day birth, return elsewhere", {1964, 2, 29, 23, 30, 0}, 5.0, 61, -9.0},
        {"birth near the year end", {1931, 12, 31, 23, 59, 0}, 0.0, 80, 0.0},
    };
    for (const Case& c : cases) {
        ChartRecord natal = ComputedChart(c.birth, c.shift);
        const auto moment = SolarReturnMoment(natal, c.age, c.returnShift, kPrecise);
        ASSERT_TRUE(moment) << c.name;
        DateTimeBlock local = *moment;
        local.weekday = 0;
        // The local return moment is converted with the return's own shift, not the birth shift.
        const int64_t utMinute = LocalToUtMinute(MinutesOf(local), c.returnShift);

        DateTimeBlock birth = c.birth;
        const int64_t birthUt = LocalToUtMinute(MinutesOf(birth), c.shift);
        // The reference natal Sun is taken from the library at the birth UT rather than from the
        // chart.
        const double natalSun = SweLongitude(SE_SUN, JulianDay(birthUt));
        const double yearStart = JulianDay(Ut(static_cast<int16_t>(c.birth.year + c.age), 1, 1));
        // A window of a year and a few days holds the one return of that birthday.
        const std::vector<double> crossings =
            SweCrossings(SE_SUN, natalSun, JulianDay(utMinute) - 20.0, JulianDay(utMinute) + 20.0);
        ASSERT_EQ(crossings.size(), 1u) << c.name;
        // Rules out the return of the previous year, with five days of slack before 1 January of
        // the birth year plus the age.
        EXPECT_GT(crossings[0], yearStart - 5.0) << c.name;
        EXPECT_NEAR(JulianDay(utMinute), crossings[0], 2.0 / 1440.0) << c.name;
    }
}

}  // namespace
}  // namespace velmora
