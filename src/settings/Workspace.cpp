#include "settings/Workspace.h"

#include <cstdlib>

#include "engine/text/FileError.h"
#include "engine/text/SafeFile.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

bool Set(const std::optional<std::string>& value) { return value && !value->empty(); }

constexpr int kSeedPlace = 730;  // place number of a failed copy of a shipped file

// The shipped data files: everything in the data folder but its .md notes.
std::vector<fs::path> ShippedFiles(const fs::path& dataDir) {
    std::vector<fs::path> files;
    std::error_code error;
    if (dataDir.empty() || !fs::is_directory(dataDir, error)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dataDir, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() == ".md") continue;
        files.push_back(entry.path());
    }
    return files;
}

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
    for (const fs::path& source : ShippedFiles(dataDir)) {
        const fs::path target = workspace / source.filename();
        // A file of that name (or anything else there, even a broken link) is the user's.
        if (fs::exists(fs::symlink_status(target))) continue;
        try {
            // Written under a temporary name and then named, so a full disk never leaves a cut
            // copy that later runs would take for the shipped file.
            CreateFileAtomically(target.string(), ReadWholeFile(source.string(), kSeedPlace),
                                 kSeedPlace);
        } catch (const FileError& error) {
            // Another process seeded it meanwhile, or the workspace is read-only: the program
            // still serves what the workspace holds.
            if (error.code() == FileErrorCode::kFileExists ||
                error.code() == FileErrorCode::kAccessDenied ||
                error.code() == FileErrorCode::kWriteProtected) {
                continue;
            }
            throw;
        }
        copied.push_back(source.filename().string());
    }
    return copied;
}

std::vector<std::string> FindCutSeeds(const fs::path& workspace, const fs::path& dataDir) {
    std::vector<std::string> cut;
    for (const fs::path& source : ShippedFiles(dataDir)) {
        const fs::path target = workspace / source.filename();
        std::error_code error;
        if (!fs::is_regular_file(target, error)) continue;
        const auto have = fs::file_size(target, error);
        if (error || have >= fs::file_size(source, error) || error) continue;
        try {
            const std::string shipped = ReadWholeFile(source.string(), kSeedPlace);
            const std::string copy = ReadWholeFile(target.string(), kSeedPlace);
            // Only a beginning of the shipped file is a cut copy; a file the user changed is not.
            if (shipped.compare(0, copy.size(), copy) == 0)
                cut.push_back(source.filename().string());
        } catch (const FileError&) {
            // An unreadable file is reported when the program reads it.
        }
    }
    return cut;
}

void RepairSeeds(const fs::path& workspace, const fs::path& dataDir,
                 const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        WriteFileAtomically((workspace / name).string(),
                            ReadWholeFile((dataDir / name).string(), kSeedPlace), kSeedPlace);
    }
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
