#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/SecondChartGraphCommands.h"
#include "cli/UsageError.h"
#include "engine/text/FileError.h"

// velmora-cli [--workdir DIR] COMMAND [options]: the program's computations, reports, graphs,
// chart file and localities from a shell. Exit status 0 on success, 1 when a file fails,
// 2 for a usage error, 3 when an import refused some records; every failure is one line on standard
// error.
int main(int argc, char* argv[]) {
    using namespace velmora;
    CLI::App app{
        "Velmora from the command line: charts, reports, graphs, the chart file and "
        "the localities.",
        "velmora-cli"};
    CliSession session;
    app.add_option("--workdir", session.workdir,
                   "Workspace folder (default $VELMORA_HOME, else the desktop program's)");
    AddChartCommands(app, session);
    AddReportCommand(app, session);
    AddGraphCommands(app, session);
    AddSecondChartGraphCommands(app, session);
    AddChartsCommands(app, session);
    AddPlaceCommand(app, session);
    AddSecondChartCommands(app, session);
    // Words that name no command, or that a command does not take, are reported before any
    // command runs.
    app.allow_extras();
    app.require_subcommand(0, 1);
    app.parse_complete_callback([&app] {
        const std::vector<std::string> words = app.remaining();
        if (app.get_subcommands().empty()) {
            if (words.empty()) throw UsageError("a command is required (see --help)");
            throw UsageError("unknown command '" + words.front() + "' (see --help)");
        }
        if (!words.empty()) throw UsageError("unexpected argument '" + words.front() + "'");
    });

    const auto fail = [](const std::string& message, int status) {
        std::cerr << "velmora-cli: " << message << '\n';
        return status;
    };
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) return app.exit(error);  // --help
        return fail(error.what(), 2);
    } catch (const UsageError& error) {
        return fail(error.what(), 2);
    } catch (const FileError& error) {
        return fail(ErrorLine(error), 1);
    } catch (const std::filesystem::filesystem_error& error) {
        return fail(error.what(), 1);
    } catch (const std::exception& error) {
        return fail(error.what(), 1);
    }
    std::cout.flush();
    return std::cout ? session.exitStatus : 1;
}
