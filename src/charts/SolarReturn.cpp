#include "charts/SolarReturn.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "charts/CivilMinutes.h"
#include "engine/ChartEngine.h"
#include "engine/Ephemeris.h"
#include "engine/OrbitBody.h"
#include "engine/TimeScales.h"
#include "engine/text/TextUtil.h"

namespace velmora {

namespace {

constexpr int64_t kMinutesPerDay = 24 * 60;
// The return falls within about a day and a half of the calendar birthday (leap-day cycle and
// century rule); the search looks this many days either side.
constexpr int kSearchDays = 5;
// In a day the Sun moves about one degree; a larger jump between neighbouring samples is the
// -180/+180 seam of the wrapped difference (the Sun opposite its natal place), not the return.
constexpr double kLargestDailyStep = 10.0;

// The Sun's tropical longitude at a local minute count with a time shift (h.mm).
using SunAtMinute = std::function<double(int64_t minutes, double timeShift)>;

// Signed distance of the Sun at that minute past the natal longitude, in [-180, 180); NaN
// when the minute lies outside the calendar.
double SunPastNatal(const SunAtMinute& sunAt, int64_t minutes, double timeShift, double natalSun) {
    double difference = sunAt(minutes, timeShift) - natalSun;
    if (!std::isfinite(difference)) return std::nan("");
    if (difference >= 180.0) difference -= 360.0;
    if (difference < -180.0) difference += 360.0;
    return difference;
}

// The model's Sun: Classic through the chart computation's own formula (so the return chart
// holds exactly the natal Sun's value), Precise through the ephemeris at the UT instant.
SunAtMinute SunOf(const EphemerisChoice& choice) {
    if (choice.kind == EphemerisKind::kClassic) {
        return [](int64_t minutes, double timeShift) {
            const std::optional<DateTimeBlock> time = DateTimeOfMinutes(minutes);
            return time ? TropicalSunAt(*time, timeShift) : std::nan("");
        };
    }
    std::shared_ptr<const Ephemeris> ephemeris = MakeEphemeris(choice);
    return [ephemeris](int64_t minutes, double timeShift) {
        if (!DateTimeOfMinutes(minutes)) return std::nan("");
        constexpr double kJulianDayOfMinuteZero = 2440587.5;  // 1970 January 1, 0:00 UT
        const double utMinutes = static_cast<double>(minutes) + HourMinToDecimal(timeShift) * 60.0;
        return ephemeris->BodyAt(kSun, kJulianDayOfMinuteZero + utMinutes / 1440.0).longitude;
    };
}

}  // namespace

double TropicalSunAt(const DateTimeBlock& time, double timeShift) {
    DateTimeBlock block = time;
    const double ut = block.hour + block.minute / 60.0 + HourMinToDecimal(timeShift);
    double julianDay = 0.0;
    const double t = JulianCenturies(block, ut, julianDay);
    SunVector sun;
    return SunLongitude(t, sun);
}

std::optional<DateTimeBlock> SolarReturnMoment(const ChartRecord& natal, int age, double timeShift,
                                               const EphemerisChoice& choice) {
    const DateTimeBlock& birth = natal.birthTime;
    if (!std::isfinite(natal.timeShift) || !std::isfinite(timeShift)) return std::nullopt;
    const SunAtMinute sunAt = SunOf(choice);
    // The Classic Sun of the birth is the one its chart stores, even for a damaged time.
    DateTimeBlock birthMinute = birth;
    birthMinute.weekday = 0;
    const double natalSun = choice.kind == EphemerisKind::kClassic
                                ? TropicalSunAt(birth, natal.timeShift)
                                : sunAt(MinutesOf(birthMinute), natal.timeShift);
    if (!std::isfinite(natalSun)) return std::nullopt;

    const int year = birth.year + age;
    if (year < 1 || year > 32767) return std::nullopt;
    DateTimeBlock birthday;
    birthday.year = static_cast<int16_t>(year);
    birthday.month = static_cast<int16_t>(std::clamp<int>(birth.month, 1, 12));
    birthday.day =
        static_cast<int16_t>(std::clamp<int>(birth.day, 1, MonthLength(year, birthday.month)));
    birthday.hour = static_cast<int16_t>(std::clamp<int>(birth.hour, 0, 23));
    birthday.minute = static_cast<int16_t>(std::clamp<int>(birth.minute, 0, 59));
    const int64_t centre = MinutesOf(birthday);

    // Day by day through the window for the one step where the Sun passes the natal value.
    for (int k = -kSearchDays; k < kSearchDays; ++k) {
        int64_t before = centre + k * kMinutesPerDay;
        int64_t after = before + kMinutesPerDay;
        double fBefore = SunPastNatal(sunAt, before, timeShift, natalSun);
        double fAfter = SunPastNatal(sunAt, after, timeShift, natalSun);
        // NaN fails every comparison, so a damaged sample never brackets.
        if (!(fBefore < 0.0 && fAfter >= 0.0 && fAfter - fBefore < kLargestDailyStep)) continue;
        // Halving one day of minutes ends after eleven steps.
        while (after - before > 1) {
            const int64_t middle = before + (after - before) / 2;
            const double f = SunPastNatal(sunAt, middle, timeShift, natalSun);
            if (std::isnan(f)) return std::nullopt;
            if (f < 0.0) {
                before = middle;
                fBefore = f;
            } else {
                after = middle;
                fAfter = f;
            }
        }
        return DateTimeOfMinutes(-fBefore < fAfter ? before : after);
    }
    return std::nullopt;
}

}  // namespace velmora
