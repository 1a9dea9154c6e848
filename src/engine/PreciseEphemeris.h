#pragma once

#include "engine/Ephemeris.h"

namespace velmora {

// The Swiss Ephemeris: apparent geocentric tropical positions from its data files (1800 to
// 2399), from its built-in analytical ephemeris outside them; universal time with the
// library's delta T; the Lahiri ayanamsa; exact house divisions. An instant the library
// cannot compute at all (a damaged date far outside its range) gets the Classic chart, and
// the header says so.
class PreciseEphemeris : public Ephemeris {
public:
    explicit PreciseEphemeris(NodeKind node, int houseSystem = kRecordHouseSystem);

    EphemerisKind Kind() const override { return EphemerisKind::kPrecise; }
    void ComputeChart(ChartRecord& record) const override;
    BodyState BodyAt(int pointId, double julianDayUt) const override;
    std::string HeaderLine(const ChartRecord& record) const override;

    // The Lahiri ayanamsa at a Julian day in universal time, degrees: what a sidereal chart
    // of that instant subtracts from the tropical longitudes.
    double AyanamsaAt(double julianDayUt) const;

    // Which fallbacks a chart needed.
    struct Fallbacks {
        bool analytical{false};  // outside the data files: the built-in analytical ephemeris
        bool porphyry{false};    // Placidus or Koch undefined at this latitude: Porphyry
        bool classic{false};     // outside the library's range altogether: the Classic chart
    };
    Fallbacks FallbacksOf(const ChartRecord& record) const;

private:
    // The house system used for a record: the further system of the choice, else the record's.
    int HouseSystemFor(const ChartRecord& record) const;

    NodeKind node_;
    int houseSystem_;
};

}  // namespace velmora
