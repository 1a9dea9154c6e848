#pragma once

#include <array>
#include <cstdint>

#include "graphics/ChartGraph.h"

namespace velmora {

// The line graph: the longitudes of the points 1..12 over twenty steps, on a grid of the
// twelve signs (Aries at the top) against time (to the right).
class LineGraph : public ChartGraph {
public:
    static constexpr int kColumnWidth = 454;  // W, graph units
    static constexpr int kRowHeight = 769;    // H, graph units: one sign

    // Computes the chart of the start, chooses the points to draw and builds at once; the
    // record ends twenty steps after the start.
    LineGraph(const ChartRecord& record, int32_t stepMinutes, const Options& options);

    void Build(const Options& options) override;

    int32_t StepMinutes() const { return stepMinutes_; }
    // Whether point 1..24 is drawn: shown in the options and not too fast for the step.
    bool Shown(int point) const { return point >= 1 && point <= kPointCount && shown_[point]; }

    // The line graph's step field is in days; the product is truncated.
    static int32_t StepMinutesFromDays(double step);

protected:
    virtual void DrawGrid();
    virtual void DrawCurves();

private:
    void Step();  // moves the record on by one step and computes it

    ChartRecord previous_;  // the chart of the previous step
    int32_t stepMinutes_{0};
    std::array<int16_t, kPointCount + 1> shown_{};  // by PointId
};

// One step of a curve from (x1, y1) to (x2, y2). A step that wraps through 0 degrees
// Aries is drawn as two lines meeting the bottom and top edges at the interpolated x.
void AddCurveStep(DisplayListWriter& writer, int x1, int y1, int x2, int y2);

}  // namespace velmora
