#include "engine/TimeScales.h"

#include <cmath>
#include <numbers>

namespace velmora {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Days before the first of each month in a common year.
constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Beyond this size a reduction by repeated steps would take too long (or never end, once the
// step is below the value's precision), so the remainder is taken in one go. Below it the
// repeated steps are kept: they are what the stored charts were computed with.
constexpr double kStepLoopLimit = 1.0e6;

template <typename Real>
Real Reduce360(Real x) {
    if (!std::isfinite(x)) return Real{0};
    if (x >= Real{360} || x < Real{0}) {
        // Subtracting or adding 360 is exact at these magnitudes, so the remainder equals the
        // result of the repeated steps.
        x = std::fmod(x, Real{360});
        if (x < Real{0}) x += Real{360};
        // A tiny negative value plus 360 rounds to 360 itself.
        if (x >= Real{360}) x = Real{0};
    }
    return x + Real{0};  // no negative zero
}

}  // namespace

bool IsLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

double JulianCenturies(DateTimeBlock& time, double utHours, double& julianDay) {
    const int32_t year = static_cast<uint16_t>(time.year);
    // A damaged record can hold any month; keep the table lookup inside the table.
    int32_t month = time.month;
    if (month < 1) month = 1;
    if (month > 12) month = 12;
    int32_t dayCount = year * 365 + kDaysBeforeMonth[month - 1] + time.day;
    if (IsLeapYear(year) && month >= 3) dayCount += 1;
    dayCount += (year - 1) / 4 - (year - 1) / 100 + (year - 1) / 400;

    // Weekday of the date as entered, before the time is added; 730485 is 2000 Jan 1, a
    // Saturday. The modulo is kept positive for (damaged) dates before year 0's calendar.
    int32_t weekday = (dayCount - 1) % 7;
    if (weekday < 0) weekday += 7;
    time.weekday = static_cast<int16_t>(weekday + 1);

    const double d = (dayCount - 730485.5) + utHours / 24.0;
    julianDay = d + 2451545.0;
    return d / 36525.0;
}

double LocalSiderealTime(double t, double longitude, double utAngle) {
    // Mean sidereal time at Greenwich in hours, taken at the instant itself; the UT angle
    // added below completes it to the sidereal time of the instant.
    double s = (24110.5484 + 8640184.81 * t + 0.0931 * (t * t)) / 3600.0;
    if (!std::isfinite(s)) s = 0.0;
    if (std::fabs(s) > kStepLoopLimit) s = std::fmod(s, 24.0);
    while (s > 24.0) s -= 24.0;
    while (s < 0.0) s += 24.0;

    double lst = s * kPi / 12.0 - longitude + utAngle;
    if (!std::isfinite(lst)) return 0.0;
    if (std::fabs(lst) > kStepLoopLimit) lst = std::fmod(lst, kTwoPi);
    while (lst >= kTwoPi) lst -= kTwoPi;
    while (lst < 0.0) lst += kTwoPi;
    // A tiny negative value plus 2 pi can round to 2 pi itself.
    if (lst >= kTwoPi) lst = 0.0;
    return lst;
}

float Normalize360(float degrees) { return Reduce360(degrees); }

double Normalize360(double degrees) { return Reduce360(degrees); }

int16_t SignOf(float longitude) {
    if (!std::isfinite(longitude)) return 1;
    const double sign = std::nearbyint(std::trunc(longitude / 30.0f) + 1.0f);
    // Only a damaged value can leave the 16-bit range.
    if (sign < -32768.0) return -32768;
    if (sign > 32767.0) return 32767;
    return static_cast<int16_t>(sign);
}

float DegreesInSign(float longitude) {
    return longitude - static_cast<float>(SignOf(longitude) - 1) * 30.0f;
}

double ToDegMin(float value) {
    if (!std::isfinite(value)) return 0.0;
    const float whole = std::trunc(value);
    const float fraction = value - whole;
    double minutes = std::nearbyint(static_cast<double>(fraction) * 0.6 * 100.0);
    // Only minutes above 59 are capped; on a negative value they carry its sign and are
    // left as they come (-0.9999 gives -0.60).
    if (minutes > 59.0) minutes = 59.0;
    return static_cast<double>(whole) + minutes / 100.0;
}

SplitLongitudeResult SplitLongitude(float longitude) {
    SplitLongitudeResult result;
    result.sign = SignOf(longitude);
    result.degreesInSign = static_cast<float>(ToDegMin(DegreesInSign(longitude)));
    return result;
}

double RadiansToHourMin(double radians) {
    return ToDegMin(static_cast<float>(radians * 12.0 / kPi));
}

double DegMinToRadians(double degMin) {
    const double whole = std::trunc(degMin);
    return (whole + (degMin - whole) / 0.6) * kPi / 180.0;
}

double HourMinToDecimal(double hourMin) {
    const double whole = std::trunc(hourMin);
    return whole + (hourMin - whole) * 10.0 / 6.0;
}

double DecimalToHourMin(double decimal) {
    const double whole = std::trunc(decimal);
    return whole + (decimal - whole) * 6.0 / 10.0;
}

}  // namespace velmora
