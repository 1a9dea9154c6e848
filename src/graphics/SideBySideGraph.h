#pragma once

#include "engine/ChartRecord.h"
#include "graphics/ChartGraph.h"
#include "settings/Options.h"

namespace velmora {

// "Side by side": the wheels of two computed charts next to each other, the first on the
// left, each turned by its own ascendant (or from 0 Aries), with its own cusps, points and
// aspects, and its name and date above it.
class SideBySideGraph : public ChartGraph {
public:
    // Half the room of a single wheel each, so glyphs and fonts are half the size too.
    static constexpr int kSideGlyphUnit = 40;
    static constexpr float kRadiusFraction = 0.075f;

    SideBySideGraph(const ChartRecord& left, const ChartRecord& right, const Options& options);

    void Build(const Options& options) override;

    const ChartRecord& Right() const { return right_; }

private:
    void DrawWheel(const ChartRecord& record, float centreFraction);

    ChartRecord right_;
};

}  // namespace velmora
