#pragma once

#include "engine/ChartRecord.h"
#include "graphics/ChartGraph.h"
#include "graphics/TimeGraphData.h"
#include "settings/Options.h"

namespace velmora {

// The previsions graph: for each step, the positive and the negative totals of the aspects
// between the moving chart and the natal chart as two series over the dated steps, the
// global total of each step as a third (dashed), and the sums over all steps in the title.
class PrevisionsGraph : public ChartGraph {
public:
    static constexpr int kLeft = 1400;
    static constexpr int kRight = 9600;
    static constexpr int kTop = 1000;
    static constexpr int kBottom = 8600;

    PrevisionsGraph(const ChartRecord& natal, PrevisionsGraphData data, const Options& options);

    void Build(const Options& options) override;
    bool Stretched() const override { return true; }

    // The largest value of the vertical scale: 1, 2 or 5 times a power of ten, at least the
    // largest total of any step.
    int ScaleTop() const { return scaleTop_; }
    int XOf(size_t step) const;
    int YOf(int value) const;

private:
    void DrawTitle();
    void DrawScale();
    void DrawSeries(int colour, int style, int (*value)(const PrevisionsGraphStep&));
    void DrawDates();

    PrevisionsGraphData data_;
    int scaleTop_{1};
};

}  // namespace velmora
