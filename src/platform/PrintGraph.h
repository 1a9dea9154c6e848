#pragma once

#include <string>

#include "graphics/ChartGraph.h"
#include "platform/Printer.h"
#include "settings/Options.h"

class QWidget;

namespace velmora {

// Prints a graph window's graph on one page, at once and without the print dialog: the title
// (CP1252, the window's title) at the top-left margin, then the graph square, kept square on
// paper when proportional (the wheel and the clock) or stretched over the printable area
// (the line graph). Errors are reported by the printer.
PrintOutcome PrintGraph(Printer& printer, const std::string& title, const ChartGraph& graph,
                        bool proportional, const Options& options, QWidget* parent);

}  // namespace velmora
