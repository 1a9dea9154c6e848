#pragma once

namespace CLI {
class App;
}

namespace velmora {

class CliSession;

// biwheel, sidebyside, transitgraph, previsionsgraph.
void AddSecondChartGraphCommands(CLI::App& app, CliSession& session);

}  // namespace velmora
