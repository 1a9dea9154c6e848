#include "engine/ChartEngine.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/ComputeBodies.h"
#include "engine/Houses.h"
#include "engine/OrbitBody.h"
#include "engine/TimeScales.h"

namespace velmora {

namespace {

constexpr double kPi = std::numbers::pi;

// The display vocabulary; trailing blanks are part of the texts.
constexpr std::array<std::string_view, 25> kPointLongNames = {
    "",        "Sun",   "Moon",   "Mercury",  "Venus",    "Mars", "Jupiter", "Saturn", "Uranus",
    "Neptune", "Pluto", "Lilith", "Asc node", "Ascend",   "II",   "III",     "IV",     "V",
    "VI",      "VII",   "VIII",   "IX",       "Midheavn", "XI",   "XII"};
constexpr std::array<std::string_view, 25> kPointAbbreviations = {
    "",   "Sun", "Moon", "Mer", "Ven", "Mars", "Jup", "Sat",  "Ura", "Nep", "Plu", "Lil", "LN",
    "RS", "II",  "III",  "IV",  "V",   "VI",   "VII", "VIII", "IX",  "MH",  "XI",  "XII"};
constexpr std::array<std::string_view, 13> kSignNames = {
    "",       "Aries ",    "Taurus",       "Gemini",    "Cancer",    "Leo",   "Virgo ",
    "Libra ", "Scorpio  ", "Sagittarius ", "Capricorn", "Aquarius ", "Pisces"};
constexpr std::array<std::string_view, 13> kSignAbbreviations = {
    "", "Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};
constexpr std::array<std::string_view, 13> kHouseLabels = {
    "", "RS", "II", "III", "IV", "V ", "VI", "VII", "VIII ", "IX", "MH", "XI", "XII"};
constexpr std::array<std::string_view, 4> kHouseSystemNames = {"Placidus", "Campanus ", "Montroyal",
                                                               "Equal"};

template <size_t N>
std::string_view Lookup(const std::array<std::string_view, N>& table, int index, int first) {
    if (index < first || index >= static_cast<int>(N)) return {};
    return table[static_cast<size_t>(index)];
}

// Subtracts the ayanamsa and brings the value back into [0, 360). A full reduction rather
// than adding 360 once: the ayanamsa turns negative before about the year 290, and a tiny
// negative difference plus 360 would round to 360 itself.
void RemoveAyanamsa(double& longitude, double ayanamsa) {
    longitude = Normalize360(longitude - ayanamsa);
}

// Flags the planets whose longitude one day later is smaller. The later longitude is first
// estimated from today's orbit solutions (one Newton step of Kepler's equation instead of
// twelve fixed-point steps, and a shorter way to the geocentric point) with a bound on its
// distance from the full computation; only a planet whose motion is within that bound of zero
// is computed in full. The flags are therefore exactly those of the full computation.
void SetRetrogradeFlags(double t, const OrbitSolutions& today, ChartCalc& calc) {
    calc.retrograde.fill(0);
    const double tomorrow = t + 1.0 / 36525.0;
    OrbitBody sunOrbit = SunOrbit(tomorrow);
    const double sunAnomalyError = sunOrbit.SolveKeplerFrom(NearbyStart(sunOrbit, today[1]));
    const SunVector sun = sunOrbit.EstimateOrbitPoint();
    const double sunError = 2.0 * std::fabs(sunOrbit.a) * sunAnomalyError + 1e-12;

    std::optional<SunVector> exactSun;
    for (int p = kMercury; p <= kPluto; ++p) {
        const PlanetEstimate estimate =
            EstimatePlanetLongitude(p, tomorrow, sun, sunError, today[static_cast<size_t>(p)]);
        double motion = DailyMotion(calc.point[p], estimate.longitude);
        if (!(std::fabs(motion) > estimate.errorDegrees)) {
            if (!exactSun) {
                exactSun.emplace();
                SunLongitude(tomorrow, *exactSun);
            }
            motion = DailyMotion(calc.point[p], PlanetLongitudeOf(p, tomorrow, *exactSun));
        }
        if (motion < 0.0) calc.retrograde[p] = 1;
    }
}

}  // namespace

double Ayanamsa(double t) { return 23.8530556 + 1.391 * t; }

double DailyMotion(double current, double later) {
    double motion = later - current;
    if (motion > 180.0) motion -= 360.0;
    if (motion < -180.0) motion += 360.0;
    return motion;
}

void ComputeChart(ChartRecord& record) {
    DateTimeBlock& birth = record.birthTime;
    auto& calc = record.calc;

    // Universal time in decimal hours, not reduced into one day: the day fraction moves
    // the instant into the neighbouring day when needed.
    const double ut = birth.hour + birth.minute / 60.0 + HourMinToDecimal(record.timeShift);
    const double t = JulianCenturies(birth, ut, record.julianDay);

    record.ayanamsa = record.sidereal != 0 ? Ayanamsa(t) : 0.0;
    calc.siderealTime = LocalSiderealTime(t, DegMinToRadians(record.longitude), ut * kPi / 12.0);

    OrbitSolutions solutions;
    ComputeBodies(t, record, solutions);

    // The retrograde test compares tropical longitudes, so it runs before the ayanamsa is
    // removed. Only the planets can be flagged.
    SetRetrogradeFlags(t, solutions, calc);

    if (record.sidereal != 0) {
        for (int p = 1; p <= kBodyCount; ++p) RemoveAyanamsa(calc.point[p], record.ayanamsa);
    }

    // Cusps are tropical here; the ayanamsa is removed afterwards, as for the bodies.
    ComputeHouses(record);
    if (record.sidereal != 0) {
        for (int p = kAscendant; p <= kPointCount; ++p) {
            RemoveAyanamsa(calc.point[p], record.ayanamsa);
        }
    }
}

std::string_view PointLongName(int pointId) { return Lookup(kPointLongNames, pointId, 1); }
std::string_view PointAbbreviation(int pointId) { return Lookup(kPointAbbreviations, pointId, 1); }
std::string_view SignName(int sign) { return Lookup(kSignNames, sign, 1); }
std::string_view SignAbbreviation(int sign) { return Lookup(kSignAbbreviations, sign, 1); }
std::string_view HouseLabel(int house) { return Lookup(kHouseLabels, house, 1); }
std::string_view HouseSystemName(int houseSystem) {
    return Lookup(kHouseSystemNames, houseSystem, 0);
}

}  // namespace velmora
