#include "settings/Workspace.h"

#include <cstdlib>

namespace velmora {

namespace fs = std::filesystem;

namespace {

bool Set(const std::optional<std::string>& value) { return value && !value->empty(); }

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace

std::optional<fs::path> ChooseWorkspace(const WorkspaceSettings& settings) {
    if (Set(settings.workdirArgument)) return fs::path(*settings.workdirArgument);
    if (Set(settings.velmoraHome)) return fs::path(*settings.velmoraHome);
    if (Set(settings.xdgDataHome) && fs::path(*settings.xdgDataHome).is_absolute())
        return fs::path(*settings.xdgDataHome) / "velmora";
    if (Set(settings.home)) return fs::path(*settings.home) / ".local" / "share" / "velmora";
    return std::nullopt;
}

WorkspaceSettings WorkspaceSettingsFromProcess(const std::vector<std::string>& arguments) {
    WorkspaceSettings settings;
    const std::string option = "--workdir";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == option && i + 1 < arguments.size()) {
            settings.workdirArgument = arguments[++i];
        } else if (argument.rfind(option + "=", 0) == 0) {
            settings.workdirArgument = argument.substr(option.size() + 1);
        }
    }
    settings.velmoraHome = Environment("VELMORA_HOME");
    settings.xdgDataHome = Environment("XDG_DATA_HOME");
    settings.home = Environment("HOME");
    return settings;
}

std::vector<std::string> SeedWorkspace(const fs::path& workspace, const fs::path& dataDir) {
    fs::create_directories(workspace);
    std::vector<std::string> copied;
    std::error_code error;
    if (dataDir.empty() || !fs::is_directory(dataDir, error)) return copied;
    for (const fs::directory_entry& entry : fs::directory_iterator(dataDir)) {
        // The folder's own notes are not data the program reads.
        if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
        const fs::path target = workspace / entry.path().filename();
        // A file of that name (or anything else there, even a broken link) is the user's.
        if (fs::exists(fs::symlink_status(target))) continue;
        fs::copy_file(entry.path(), target, fs::copy_options::skip_existing);
        copied.push_back(entry.path().filename().string());
    }
    return copied;
}

fs::path FindShippedData(const fs::path& programDir, const fs::path& sourceDataDir) {
    std::error_code error;
    for (const fs::path& candidate :
         {programDir / "data", programDir / ".." / "share" / "velmora"}) {
        if (fs::is_directory(candidate, error)) return candidate;
    }
    return sourceDataDir;
}

}  // namespace velmora
