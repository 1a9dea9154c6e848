#pragma once

#include <memory>

#include "graphics/ui/GraphicWindow.h"

namespace velmora {

// A window on one of the second-chart graphs: the bi-wheel and the side-by-side wheels are
// kept square in the middle of the window, the transit and previsions graphs fill it.
class SecondGraphWindow : public GraphicWindow {
    Q_OBJECT

public:
    // Help contexts: the wheel's for the two-chart wheels, the graph commands' own ids for the
    // time graphs.
    SecondGraphWindow(GraphicWindowHost& host, std::unique_ptr<ChartGraph> graph, int helpContext,
                      const QString& title, QWidget* parent = nullptr);

    DeviceMapping MappingFor(int width, int height) const override;
    bool Proportional() const override { return !graph().Stretched(); }
    QSize sizeHint() const override;
};

}  // namespace velmora
