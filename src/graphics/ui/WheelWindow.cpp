/*
 * Shows one chart's wheel: the window owns a ChartGraph of the record under the host's options,
 * kept square.
 */
#include "graphics/ui/WheelWindow.h"

#include "engine/Ephemeris.h"
#include "engine/text/FixedText.h"
#include "graphics/ui/GraphicWindowHost.h"
#include "platform/AnsiText.h"

namespace velmora {

WheelWindow::WheelWindow(GraphicWindowHost& host, const ChartRecord& record, QWidget* parent)
    : GraphicWindow(host, std::make_unique<ChartGraph>(record, host.options()), kHelpContext,
                    FromAnsi(FieldText(record.name)), parent) {}

void WheelWindow::Recompute() {
    // A copy, recomputed with the current ephemeris and given to a new graph that replaces the old
    // one.
    ChartRecord record = graph().Record();
    ComputeChart(record, host().options().side.ephemeris);
    ReplaceGraph(std::make_unique<ChartGraph>(record, host().options()));
}

DeviceMapping WheelWindow::MappingFor(int width, int height) const {
    return SquareMapping(width, height);
}

}  // namespace velmora
