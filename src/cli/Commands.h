#pragma once

namespace CLI {
class App;
}

// The command groups of velmora-cli, each adding its subcommands to the program's parser. The
// commands run while the command line is parsed and throw UsageError, FileError or another
// std::exception when they fail; main turns those into messages and exit statuses.
namespace velmora {

class CliSession;

void AddChartCommands(CLI::App& app, CliSession& session);   // chart, aspects, timeshift
void AddReportCommand(CLI::App& app, CliSession& session);   // report
void AddGraphCommands(CLI::App& app, CliSession& session);   // wheel, clock, linegraph
void AddChartsCommands(CLI::App& app, CliSession& session);  // charts list|show|add|...
void AddPlaceCommand(CLI::App& app, CliSession& session);    // place
// transits, compare, compare-file, return, progression, previsions, midpoints
void AddSecondChartCommands(CLI::App& app, CliSession& session);

}  // namespace velmora
