/*
 * Picks the layout from the graph's Stretched flag: stretched graphs get a stretched mapping and a
 * 720 by 480 size hint, the others a square mapping and 520 by 520.
 */
#include "graphics/ui/SecondGraphWindow.h"

namespace velmora {

SecondGraphWindow::SecondGraphWindow(GraphicWindowHost& host, std::unique_ptr<ChartGraph> graph,
                                     int helpContext, const QString& title, QWidget* parent)
    : GraphicWindow(host, std::move(graph), helpContext, title, parent) {}

DeviceMapping SecondGraphWindow::MappingFor(int width, int height) const {
    return graph().Stretched() ? StretchedMapping(width, height) : SquareMapping(width, height);
}

QSize SecondGraphWindow::sizeHint() const {
    return graph().Stretched() ? QSize(720, 480) : QSize(520, 520);
}

}  // namespace velmora
