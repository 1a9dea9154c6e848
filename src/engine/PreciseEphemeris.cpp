/*
 * Computes charts and single body positions through the Swiss Ephemeris and hands any instant the
 * library refuses to ClassicEphemeris. ComputeChart turns the record's birth time and time shift
 * into a Julian day. It then asks the library for each point from the Sun to the north node, then
 * for the cusps and angles at the record's place, and subtracts the Lahiri ayanamsa from every
 * point when the record is sidereal. The constructor runs InitialiseLibrary once per process, so
 * every computation sees the same data path and sidereal mode. FallbacksOf repeats the Sun and
 * house calls to learn which fallbacks a record needed, and HeaderLine prints them.
 */
#include "engine/PreciseEphemeris.h"

#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numbers>

#include "engine/ChartEngine.h"
#include "engine/ClassicEphemeris.h"
#include "engine/TimeScales.h"

#ifndef VELMORA_SWE_EPHE_DIR
// The folder used when the build defines none.
#define VELMORA_SWE_EPHE_DIR "/usr/share/libswe/ephe"
#endif

namespace velmora {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// SEFLG_SPEED makes the library fill xx[3] with the daily speed in longitude that the retrograde
// test reads.
constexpr int32 kBodyFlags = SEFLG_SWIEPH | SEFLG_SPEED;

// The library's body numbers by PointId; the node is chosen separately.
constexpr std::array<int32, kBodyCount + 1> kBodies = {
    -1,        SE_SUN,    SE_MOON,    SE_MERCURY, SE_VENUS,     SE_MARS,     SE_JUPITER,
    SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO,   SE_MEAN_APOG, SE_MEAN_NODE};

// The library's house letters by house system number.
constexpr std::array<int, kHouseSystemCount> kHouseLetters = {'P', 'C', 'R', 'E', 'K',
                                                              'O', 'W', 'B', 'T'};

// The library keeps its data path and sidereal mode as process state; both are set once,
// before the first computation. The data folder can be moved with SE_EPHE_PATH.
void InitialiseLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        char path[] = VELMORA_SWE_EPHE_DIR;
        swe_set_ephe_path(path);
        // swe_get_ayanamsa_ex_ut reads this mode. The two zero arguments matter only for a
        // user-defined mode.
        swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
    });
}

int32 BodyNumber(int pointId, NodeKind node) {
    // The true node replaces the table entry only for the north node. Entry 0 is -1, no body.
    // pointId is not range-checked here, so callers keep it within kSun..kNorthNode.
    if (pointId == kNorthNode && node == NodeKind::kTrue) return SE_TRUE_NODE;
    return kBodies[static_cast<size_t>(pointId)];
}

// Longitude and speed of one point; the returned flags are negative on failure.
int32 Calc(double jd, int pointId, NodeKind node, BodyState& state) {
    std::array<double, 6> xx{};
    std::array<char, AS_MAXCH> error{};
    // A negative return means failure. Otherwise the library returns the flags it actually used,
    // and FallbacksOf reads these to detect its analytical fallback.
    const int32 flags =
        swe_calc_ut(jd, BodyNumber(pointId, node), kBodyFlags, xx.data(), error.data());
    state.longitude = Normalize360(xx[0]);
    // A non-finite speed counts as 0, which the retrograde test reads as direct motion.
    state.speed = std::isfinite(xx[3]) ? xx[3] : 0.0;
    return flags;
}

// The place as the library takes it: decimal degrees, longitude positive east. The cusp
// formulas need a latitude strictly inside the poles.
struct GeoPlace {
    double latitude{0.0};
    double eastLongitude{0.0};
};

GeoPlace PlaceOf(const ChartRecord& record) {
    GeoPlace place;
    const double latitude = HourMinToDecimal(record.latitude);
    const double longitude = HourMinToDecimal(record.longitude);
    // Example: a latitude of 90.00 is clamped to 89.9999. A non-finite value gives the equator.
    place.latitude = std::isfinite(latitude) ? std::clamp(latitude, -89.9999, 89.9999) : 0.0;
    // The record holds longitude positive west, so the sign is flipped. Example: 8.30 is 8.5
    // degrees west, which becomes -8.5 east.
    place.eastLongitude = std::isfinite(longitude) ? -std::fmod(longitude, 360.0) : 0.0;
    return place;
}

double UniversalHours(const ChartRecord& record) {
    // The result may lie outside 0..24. JulianCenturies then moves the instant into the
    // neighbouring day.
    return record.birthTime.hour + record.birthTime.minute / 60.0 +
           HourMinToDecimal(record.timeShift);
}

// The library's range in Julian days, generous: beyond it no computation is tried.
bool WithinLibraryRange(double jd) { return std::isfinite(jd) && jd > -3.0e6 && jd < 7.0e6; }

}  // namespace

PreciseEphemeris::PreciseEphemeris(NodeKind node, int houseSystem)
    : node_(node), houseSystem_(houseSystem) {
    // The library state must be set before the first swe_ call any method makes.
    InitialiseLibrary();
}

int PreciseEphemeris::HouseSystemFor(const ChartRecord& record) const {
    // A system from kKoch up chosen here overrides the record. Otherwise the record's own system
    // is used if it is at most kEqual, else 0, the first entry of kHouseLetters.
    if (houseSystem_ >= kKoch && houseSystem_ < kHouseSystemCount) return houseSystem_;
    return record.houseSystem <= kEqual ? static_cast<int>(record.houseSystem) : 0;
}

void PreciseEphemeris::ComputeChart(ChartRecord& record) const {
    auto& calc = record.calc;
    // This also writes the weekday into birthTime. The returned T is not used, only julianDay.
    JulianCenturies(record.birthTime, UniversalHours(record), record.julianDay);
    const double jd = record.julianDay;
    if (!WithinLibraryRange(jd)) {
        ClassicEphemeris().ComputeChart(record);
        return;
    }

    calc.retrograde.fill(0);
    for (int p = kSun; p <= kNorthNode; ++p) {
        BodyState state;
        // One failing point hands the whole chart to Classic instead of keeping the points already
        // found.
        if (Calc(jd, p, node_, state) < 0) {
            ClassicEphemeris().ComputeChart(record);
            return;
        }
        calc.point[static_cast<size_t>(p)] = state.longitude;
        // Retrograde is a negative speed at the instant; only the planets are flagged.
        if (p >= kMercury && p <= kPluto && state.speed < 0.0) calc.retrograde[p] = 1;
    }

    const GeoPlace place = PlaceOf(record);
    std::array<double, 13> cusps{};
    std::array<double, 10> angles{};
    // The return value is not read here. FallbacksOf repeats this call to learn whether it failed.
    swe_houses_ex(jd, 0, place.latitude, place.eastLongitude,
                  kHouseLetters[static_cast<size_t>(HouseSystemFor(record))], cusps.data(),
                  angles.data());
    for (int h = 1; h <= 12; ++h) {
        // cusps[1..12] fill twelve consecutive points from kAscendant on, and cusps[0] is skipped.
        // Example: h = 10 writes kAscendant + 9.
        calc.point[static_cast<size_t>(kAscendant + h - 1)] = Normalize360(cusps[h]);
    }
    // The sidereal time of the place is the right ascension of the midheaven.
    double lst = std::fmod(Normalize360(angles[2]) * kTwoPi / 360.0, kTwoPi);
    // Example: a midheaven at 90 degrees gives pi / 2. A result outside [0, 2pi) becomes 0.
    calc.siderealTime = lst >= 0.0 && lst < kTwoPi ? lst : 0.0;

    // Reset first so a tropical chart never keeps an ayanamsa from an earlier one.
    record.ayanamsa = 0.0;
    if (record.sidereal != 0) {
        std::array<char, AS_MAXCH> error{};
        double ayanamsa = 0.0;
        swe_get_ayanamsa_ex_ut(jd, SEFLG_SWIEPH, &ayanamsa, error.data());
        record.ayanamsa = std::isfinite(ayanamsa) ? ayanamsa : 0.0;
        // Cusps are shifted too. Example: 10 degrees with an ayanamsa of 24 gives
        // Normalize360(-14) = 346.
        for (int p = 1; p <= kPointCount; ++p) {
            calc.point[static_cast<size_t>(p)] =
                Normalize360(calc.point[static_cast<size_t>(p)] - record.ayanamsa);
        }
    }
}

BodyState PreciseEphemeris::BodyAt(int pointId, double julianDayUt) const {
    // Ids outside Sun..north node give a default BodyState, without trying Classic.
    if (pointId < kSun || pointId > kNorthNode) return {};
    BodyState state;
    if (!WithinLibraryRange(julianDayUt) || Calc(julianDayUt, pointId, node_, state) < 0) {
        return ClassicEphemeris().BodyAt(pointId, julianDayUt);
    }
    return state;
}

double PreciseEphemeris::AyanamsaAt(double julianDayUt) const {
    // Outside the range there is no Classic substitute, only 0.
    if (!WithinLibraryRange(julianDayUt)) return 0.0;
    std::array<char, AS_MAXCH> error{};
    double ayanamsa = 0.0;
    swe_get_ayanamsa_ex_ut(julianDayUt, SEFLG_SWIEPH, &ayanamsa, error.data());
    return std::isfinite(ayanamsa) ? ayanamsa : 0.0;
}

PreciseEphemeris::Fallbacks PreciseEphemeris::FallbacksOf(const ChartRecord& record) const {
    Fallbacks fallbacks;
    const double jd = record.julianDay;
    BodyState sun;
    // The Sun serves as the probe. On any failure only classic is set and the other fields stay
    // false.
    const int32 flags = WithinLibraryRange(jd) ? Calc(jd, kSun, node_, sun) : -1;
    if (flags < 0) {
        fallbacks.classic = true;
        return fallbacks;
    }
    // The library reports SEFLG_MOSEPH in the returned flags when it used its built-in analytical
    // ephemeris.
    fallbacks.analytical = (flags & SEFLG_MOSEPH) != 0;
    const int system = HouseSystemFor(record);
    // Only these two systems can fail at high latitudes, so the other systems skip the call.
    if (system == kPlacidus || system == kKoch) {
        std::array<double, 13> cusps{};
        std::array<double, 10> angles{};
        const GeoPlace place = PlaceOf(record);
        fallbacks.porphyry = swe_houses_ex(jd, 0, place.latitude, place.eastLongitude,
                                           kHouseLetters[static_cast<size_t>(system)], cusps.data(),
                                           angles.data()) < 0;
    }
    return fallbacks;
}

std::string PreciseEphemeris::HeaderLine(const ChartRecord& record) const {
    std::string line = "Ephemeris: Precise (Swiss Ephemeris), ";
    line += node_ == NodeKind::kTrue ? "true node" : "mean node";
    const int system = HouseSystemFor(record);
    if (system >= kKoch) line += ", houses " + std::string(HouseSystemTitle(system));
    // FallbacksOf reads record.julianDay, so HeaderLine belongs after ComputeChart. It also makes
    // further library calls.
    const Fallbacks fallbacks = FallbacksOf(record);
    if (fallbacks.classic) line += "; outside its range: Classic positions";
    if (fallbacks.analytical) line += "; analytical ephemeris outside 1800-2399";
    if (fallbacks.porphyry) line += "; Porphyry cusps beyond the polar circle";
    return line;
}

}  // namespace velmora
