#pragma once

#include "engine/Ephemeris.h"

namespace velmora {

// The program's closed-form model: mean orbital elements, the fixed-pole house formulas and
// the linear ayanamsa. Its charts are the ones the chart file has always held, bit for bit.
class ClassicEphemeris : public Ephemeris {
public:
    EphemerisKind Kind() const override { return EphemerisKind::kClassic; }
    void ComputeChart(ChartRecord& record) const override;
    // The longitude is the one ComputeChart stores for the same instant; the speed is the
    // one-day motion the retrograde test uses.
    BodyState BodyAt(int pointId, double julianDayUt) const override;
    std::string HeaderLine(const ChartRecord& record) const override;
};

}  // namespace velmora
