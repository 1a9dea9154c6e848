#pragma once

#include <string>

namespace velmora {

class ChartGraph;
struct Options;

// Where a graph command sends its graph: the display list on standard output, or a picture
// file (-o FILE, .svg, .png or .pdf) of the given size "WxH". Exactly one of the two.
struct GraphOutput {
    std::string file;
    std::string size{"800x800"};
    bool displayList{false};
};

// Checks the output request before anything is computed; throws UsageError.
void CheckGraphOutput(const GraphOutput& output);
// Writes the graph as asked; throws std::runtime_error when the file cannot be written.
void WriteGraph(const ChartGraph& graph, const Options& options, const GraphOutput& output);

}  // namespace velmora
