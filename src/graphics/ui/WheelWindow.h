#pragma once

#include "engine/ChartRecord.h"
#include "graphics/ui/GraphicWindow.h"

namespace velmora {

// The Daisy wheel of one computed chart, titled with the chart's name and kept square in the
// middle of the window.
class WheelWindow : public GraphicWindow {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 403;

    // Builds the wheel of a copy of the record with the current options.
    WheelWindow(GraphicWindowHost& host, const ChartRecord& record, QWidget* parent = nullptr);

    DeviceMapping MappingFor(int width, int height) const override;
    bool Proportional() const override { return true; }
    void Recompute() override;
};

}  // namespace velmora
