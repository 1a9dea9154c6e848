#pragma once

#include <string>

#include "settings/Options.h"

namespace velmora {

// What every command shares: the workspace the program works in and the options read from
// its "options.cfg". The workspace is set up on first use, so that `--help` and usage errors
// touch no files.
class CliSession {
public:
    // The workspace (--workdir, else $VELMORA_HOME, else the desktop program's folder),
    // created and seeded with the shipped tables and texts when needed, becomes the current
    // directory; "options.cfg" is read there, or written with the defaults when missing.
    // Throws FileError for the options file and std::filesystem::filesystem_error for the
    // workspace.
    const Options& options();

    std::string workdir;  // --workdir DIR
    int exitStatus{0};    // the status of a command that succeeded only in part (3)

private:
    bool ready_{false};
    Options options_;
};

}  // namespace velmora
