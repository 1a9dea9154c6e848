#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The folder the program works in: "options.cfg", the chart file and the tables named by the
// options are all found in the current directory, so the program changes into this folder.
struct WorkspaceSettings {
    std::optional<std::string> workdirArgument;  // --workdir DIR
    std::optional<std::string> velmoraHome;      // $VELMORA_HOME
    std::optional<std::string> xdgDataHome;      // $XDG_DATA_HOME
    std::optional<std::string> home;             // $HOME
};

// --workdir, else $VELMORA_HOME, else $XDG_DATA_HOME/velmora, else ~/.local/share/velmora.
// Empty values count as unset; an $XDG_DATA_HOME that is not absolute is ignored. Nothing when
// none of them gives a folder.
std::optional<std::filesystem::path> ChooseWorkspace(const WorkspaceSettings& settings);

// The settings from the process: the command line (--workdir DIR or --workdir=DIR) and the
// environment.
WorkspaceSettings WorkspaceSettingsFromProcess(const std::vector<std::string>& arguments);

// Creates the workspace when needed and copies every data file of the shipped data folder (not
// its .md notes) that it does not hold yet; files that exist are never overwritten. A missing
// data folder seeds nothing. Each copy appears complete or not at all; a file that cannot be
// created in a read-only workspace is skipped. Returns the names of the files copied. Throws
// std::filesystem::filesystem_error when the workspace cannot be created and FileError when a
// file cannot be copied for another reason (a full disk).
std::vector<std::string> SeedWorkspace(const std::filesystem::path& workspace,
                                       const std::filesystem::path& dataDir);

// The shipped files whose copy in the workspace is cut short: shorter than the shipped file and
// equal to its beginning, as an interrupted copy (a full disk) leaves it. A file the user
// changed is never counted.
std::vector<std::string> FindCutSeeds(const std::filesystem::path& workspace,
                                      const std::filesystem::path& dataDir);

// Replaces the named workspace files by complete copies of the shipped ones. Throws FileError.
void RepairSeeds(const std::filesystem::path& workspace, const std::filesystem::path& dataDir,
                 const std::vector<std::string>& names);

// The shipped data folder: "data" beside the program, "../share/velmora" from the program's
// folder when installed, else the source tree's data folder the program was built from.
std::filesystem::path FindShippedData(const std::filesystem::path& programDir,
                                      const std::filesystem::path& sourceDataDir);

}  // namespace velmora
