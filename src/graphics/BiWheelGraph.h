#pragma once

#include "engine/Aspects.h"
#include "engine/ChartRecord.h"
#include "graphics/ChartGraph.h"
#include "settings/Options.h"

namespace velmora {

// "Two charts": the wheel of the inner chart as the Daisy wheel draws it, a ring around it
// with the outer chart's points (ticks at their longitudes, glyphs and degree labels spread
// along the ring), the cross aspects as chords of the inner circle, and the two charts'
// names and dates at the top left. Both charts are computed; the rotation is the inner
// chart's.
class BiWheelGraph : public ChartGraph {
public:
    // The glyphs are smaller than the single wheel's to leave room for the outer ring.
    static constexpr int kBiWheelGlyphUnit = 60;
    static constexpr float kRadiusFraction = 0.09f;

    // crossAspects: `first` a point of the inner chart, `second` one of the outer chart.
    BiWheelGraph(const ChartRecord& inner, const ChartRecord& outer, AspectList crossAspects,
                 const Options& options);

    void Build(const Options& options) override;

    const ChartRecord& Outer() const { return outer_; }
    int RingRadius() const { return ringRadius_; }  // the circle of the outer chart

private:
    void DrawTitle();
    void DrawOuterRing();
    // The farthest any item of the list reaches from the centre.
    int Reach() const;

    ChartRecord outer_;
    AspectList crossAspects_;
    int ringRadius_{0};
};

}  // namespace velmora
