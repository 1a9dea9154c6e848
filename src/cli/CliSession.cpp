#include "cli/CliSession.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>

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
    SeedWorkspace(*workspace, FindShippedData(ProgramDir(), VELMORA_SHIPPED_DATA_DIR));
    std::filesystem::current_path(*workspace);
    OptionsFile file(options_);
    file.Load();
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
