// The command line: any words after the program's name are parsed and, when they form a
// command, carried out in a private workspace; every outcome is an exit path of the program
// (a usage error, a file error, a message), never a crash. Words holding '/' are skipped so
// that no command writes outside the private folder.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzDir.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/UsageError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    // Relative output names land in the private folder from the first input on.
    static const bool ready = std::freopen("/dev/null", "w", stdout) != nullptr &&
                              ::chdir(FuzzDir::Get().root().c_str()) == 0;
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find('/') != std::string::npos || text.find("workdir") != std::string::npos) return 0;
    std::vector<std::string> words = {"velmora-cli", "--workdir", FuzzDir::Get().Path("ws")};
    size_t start = 0;
    while (start <= text.size() && words.size() < 20) {
        const size_t end = std::min(text.find('\n', start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());

    CLI::App app{"fuzz", "velmora-cli"};
    CliSession session;
    app.add_option("--workdir", session.workdir);
    AddChartCommands(app, session);
    AddReportCommand(app, session);
    AddGraphCommands(app, session);
    AddChartsCommands(app, session);
    AddPlaceCommand(app, session);
    app.allow_extras();
    app.require_subcommand(0, 1);
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const std::exception&) {
        // Every error ends the command with its message, as in the program.
    }
    return 0;
}
