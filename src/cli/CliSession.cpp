#include "cli/CliSession.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/text/FileError.h"
#include "settings/OptionsFile.h"
#include "settings/SideSettings.h"
#include "settings/Workspace.h"

namespace velmora {

namespace {

std::filesystem::path ProgramDir() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace

const Options& CliSession::options() {
    if (ready_) return options_;
    WorkspaceSettings settings = WorkspaceSettingsFromProcess({});
    if (!workdir.empty()) settings.workdirArgument = workdir;
    const auto workspace = ChooseWorkspace(settings);
    if (!workspace) throw std::runtime_error("No workspace: set --workdir or $VELMORA_HOME.");
    const std::filesystem::path shipped = FindShippedData(ProgramDir(), VELMORA_SHIPPED_DATA_DIR);
    SeedWorkspace(*workspace, shipped);
    // A shipped file cut short by an interrupted copy is only the beginning of the same bytes,
    // so putting the whole file back loses nothing.
    for (const std::string& name : FindCutSeeds(*workspace, shipped)) {
        try {
            RepairSeeds(*workspace, shipped, {name});
            std::cerr << "velmora-cli: " << name << " was incomplete and has been copied again\n";
        } catch (const FileError& error) {
            // A read-only workspace still serves what it can.
            std::cerr << "velmora-cli: " << name << " is incomplete and could not be copied again"
                      << " (" << ErrorLine(error) << ")\n";
        }
    }
    std::filesystem::current_path(*workspace);
    OptionsFile file(options_);
    try {
        file.Load();
    } catch (const FileError& error) {
        if (error.place() != OptionsFile::kPlaceLoadRead) throw;
        std::cerr << "velmora-cli: " << ErrorLine(error)
                  << " (options.cfg is left as it is; the default options are used)\n";
    }
    options_ = file.options();
    // The side file's damage does not stop a command: its defaults stand in, and stderr says
    // which values were replaced.
    std::vector<std::string> problems;
    options_.side = LoadSideSettings(kSideSettingsFileName, problems);
    for (const std::string& problem : problems) std::cerr << problem << '\n';
    ready_ = true;
    return options_;
}

}  // namespace velmora
