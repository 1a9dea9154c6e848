/*
 * Builds a one-page graph printout for the width-to-height ratio of the printer's current paper
 * and returns the printer's outcome for it.
 */
#include "platform/PrintGraph.h"

#include "graphics/GraphPrintMapping.h"
#include "graphics/GraphPrintout.h"

namespace velmora {

PrintOutcome PrintGraph(Printer& printer, const std::string& title, const ChartGraph& graph,
                        bool proportional, const Options& options, QWidget* parent) {
    GraphPrintout printout(title, graph, proportional, PaperRatio(printer.Paper()), options);
    return printer.Print(printout, parent);
}

}  // namespace velmora
