/*
 * Prints a chart graph on one page. DrawPage writes the title first, then hands the graph a canvas
 * together with the mapping that Mapping builds from the device's page and the option margins.
 */
#include "graphics/GraphPrintout.h"

#include <utility>

#include "graphics/GraphPrintMapping.h"
#include "textwin/PageMargins.h"

namespace velmora {

GraphPrintout::GraphPrintout(std::string title, const ChartGraph& graph, bool proportional,
                             int16_t paperRatio, const Options& options)
    : Printout(std::move(title)),
      graph_(graph),
      proportional_(proportional),
      paperRatio_(paperRatio),
      options_(options) {}

DeviceMapping GraphPrintout::Mapping() const {
    // Without a device there is no page, so an empty mapping is returned.
    if (device_ == nullptr) return {};
    const MarginRect margins = PageMargins(options_);
    PrintPage page;
    page.width = device_->PageWidth();
    page.height = device_->PageHeight();
    page.pixelsPerInchX = device_->PixelsPerInchX();
    page.pixelsPerInchY = device_->PixelsPerInchY();
    page.marginLeft = margins.left;
    page.marginRight = margins.right;
    page.marginTop = margins.top;
    page.marginBottom = margins.bottom;
    return PrintMapping(page, paperRatio_, proportional_);
}

void GraphPrintout::DrawPage(int /*page*/) {
    if (device_ == nullptr) return;
    PrintDevice& device = *device_;
    // The option margins are converted to device units to place the title's top-left corner.
    const MarginRect margins =
        DeviceMargins(PageMargins(options_), device.PixelsPerInchX(), device.PixelsPerInchY());
    device.SelectFont(PrintFont(options_.textFont, device.PixelsPerInchY()));
    device.TextOut(margins.left, margins.top, title());
    device.DeselectFont();
    // The graph is drawn only when the device supplies a graph canvas, and the page number is not
    // used.
    if (Canvas* canvas = device.GraphCanvas()) graph_.Draw(*canvas, Mapping(), options_);
}

}  // namespace velmora
