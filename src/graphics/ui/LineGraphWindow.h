#pragma once

#include <cstdint>

#include "engine/ChartRecord.h"
#include "graphics/LineGraph.h"
#include "graphics/ui/GraphicWindow.h"

namespace velmora {

// The line graph of a chart over twenty steps, stretched over the whole window.
class LineGraphWindow : public GraphicWindow {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 407;

    // Computes and builds the graph from a copy of the record (under the wait cursor: twenty
    // charts are computed).
    LineGraphWindow(GraphicWindowHost& host, const ChartRecord& record, int32_t stepMinutes,
                    QWidget* parent = nullptr);

    const LineGraph& lineGraph() const { return static_cast<const LineGraph&>(graph()); }

    DeviceMapping MappingFor(int width, int height) const override;
    bool Proportional() const override { return false; }
    QSize sizeHint() const override;
    void Recompute() override;

private:
    ChartRecord record_;  // the chart the graph starts from
    int32_t stepMinutes_{0};
};

}  // namespace velmora
