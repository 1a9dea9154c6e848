#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ChartRecord.h"

// The one place that turns an instant and a place into positions, speeds, cusps and sidereal
// time. Two models stand behind it: Classic, the program's own closed-form model, and
// Precise, the Swiss Ephemeris. Nothing else in the program asks for positions.
namespace velmora {

enum class EphemerisKind { kClassic, kPrecise };
enum class NodeKind { kMean, kTrue };

// House systems by number: 0..3 are the ones a chart record stores; 4..8 are the further
// systems only the precise model computes.
enum HouseSystemId : int {
    kPlacidus = 0,
    kCampanus = 1,
    kMontroyal = 2,  // the same division as Regiomontanus
    kEqual = 3,
    kKoch = 4,
    kPorphyry = 5,
    kWholeSign = 6,
    kAlcabitius = 7,
    kTopocentric = 8,
};
constexpr int kHouseSystemCount = 9;
// An EphemerisChoice::houseSystem that leaves the system to each record.
constexpr int kRecordHouseSystem = -1;

struct EphemerisChoice {
    EphemerisKind kind{EphemerisKind::kClassic};
    NodeKind node{NodeKind::kMean};  // the true node only with the precise model
    // kRecordHouseSystem: each record's own houseSystem. A further system (4..8) replaces it
    // in the precise model; Classic always uses the record's. Values 0..3 leave the record's
    // own, which is one of those.
    int houseSystem{kRecordHouseSystem};

    friend bool operator==(const EphemerisChoice&, const EphemerisChoice&) = default;
};

// One body at one instant: tropical longitude in degrees, [0, 360), and its motion in degrees
// per day (negative when retrograde).
struct BodyState {
    double longitude{0.0};
    double speed{0.0};
};

class Ephemeris {
public:
    virtual ~Ephemeris() = default;

    virtual EphemerisKind Kind() const = 0;

    // Fills the computed part of the record from its birth data, as ComputeChart does:
    // julianDay, the weekday of birthTime, ayanamsa, calc.siderealTime, calc.point[1..24] and
    // calc.retrograde[1..12]. Nothing computed earlier is read.
    virtual void ComputeChart(ChartRecord& record) const = 0;

    // PointId 1..12 at a Julian day in universal time, tropical. Other ids give {0, 0}.
    virtual BodyState BodyAt(int pointId, double julianDayUt) const = 0;

    // The line a report or printout header carries for a chart computed by this model; empty
    // for Classic, whose output stays as it always was. Names the cases where the model
    // had to fall back for this chart (its instant or its latitude).
    virtual std::string HeaderLine(const ChartRecord& record) const = 0;
};

// The model for a choice. Classic ignores the node and the further house systems.
std::unique_ptr<Ephemeris> MakeEphemeris(const EphemerisChoice& choice);

// Computes the chart with the chosen model.
void ComputeChart(ChartRecord& record, const EphemerisChoice& choice);

// "Placidus", "Campanus", "Montroyal", "Equal", "Koch", "Porphyry", "Whole sign",
// "Alcabitius", "Topocentric" for 0..8; empty otherwise.
std::string_view HouseSystemTitle(int houseSystem);

}  // namespace velmora
