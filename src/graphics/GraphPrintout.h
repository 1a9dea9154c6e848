#pragma once

#include <cstdint>
#include <string>

#include "graphics/ChartGraph.h"
#include "graphics/DeviceMapping.h"
#include "settings/Options.h"
#include "textwin/Printout.h"

namespace velmora {

// A graph on one printed page: the title at the top-left margin in the text font, then the
// graph square from the same corner over the printable area, stretched or, when proportional,
// kept square on paper with the paper ratio. It reports no page count, so it prints at once
// and exactly one page.
class GraphPrintout : public Printout {
public:
    // The graph and the options must outlive the printout; paperRatio is width / height of
    // the paper x 100.
    GraphPrintout(std::string title, const ChartGraph& graph, bool proportional, int16_t paperRatio,
                  const Options& options);

    void DrawPage(int page) override;

    // Where the graph square lands on the device.
    DeviceMapping Mapping() const;

private:
    const ChartGraph& graph_;
    bool proportional_{true};
    int16_t paperRatio_{100};
    const Options& options_;
};

}  // namespace velmora
