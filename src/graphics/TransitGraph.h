#pragma once

#include "engine/ChartRecord.h"
#include "graphics/ChartGraph.h"
#include "graphics/TimeGraphData.h"
#include "settings/Options.h"

namespace velmora {

// The transits line graph: one row per transit (transiting point, aspect, natal point), time
// across the period with dated ticks. A row's curve rises as the aspect comes within orb and
// peaks at the exact moment, which is marked and dated; stretches where the transiting point
// is retrograde are dashed; a dash-dot line marks today when it lies within the period.
class TransitGraph : public ChartGraph {
public:
    // The plot area, graph units: row labels to the left of kLeft, dates below kBottom.
    static constexpr int kLeft = 1800;
    static constexpr int kRight = 9800;
    static constexpr int kTop = 800;
    static constexpr int kBottom = 9000;

    TransitGraph(const ChartRecord& natal, TransitGraphData data, const Options& options);

    void Build(const Options& options) override;
    bool Stretched() const override { return true; }

    const TransitGraphData& Data() const { return data_; }
    // The x of a moment, graph units; moments outside the period land outside the plot.
    int XOf(int64_t utMinute) const;

private:
    void DrawTitle();
    void DrawTimeAxis();
    void DrawRow(size_t index, const TransitRow& row);
    void DrawToday();
    // The local date of a UT minute in the data's time shift, as the first five characters
    // of the date text: day and month in the order of the options.
    std::string ShortDate(int64_t utMinute) const;
    int64_t LocalMinute(int64_t utMinute) const;

    TransitGraphData data_;
    int rowHeight_{0};
};

}  // namespace velmora
