#include "cli/CliSession.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "settings/OptionsFile.h"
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
    ready_ = true;
    return options_;
}

}  // namespace velmora
