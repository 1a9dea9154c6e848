/*
 * Turns a window's help context into a page file name, and finds the help folder. It tries two
 * places relative to the program and falls back to the source tree.
 */
#include "settings/HelpPages.h"

#include <system_error>

namespace velmora {

std::string HelpPageName(int context) {
    switch (context) {
        case kHelpChartWindow:
        case kHelpAspectsWindow:
        case kHelpWheelWindow:
        case kHelpAnalysisWindow:
        case kHelpClockWindow:
        case kHelpLineGraphWindow:
        case kHelpFictiveWindow:
            return std::to_string(context) + ".html";
        default:
            return "index.html";
    }
}

std::filesystem::path FindHelpPages(const std::filesystem::path& programDir,
                                    const std::filesystem::path& sourceHelpDir) {
    namespace fs = std::filesystem;
    // A failed check sets error and yields false, so the loop moves on to the next candidate.
    std::error_code error;
    for (const fs::path& candidate :
         {programDir / "help", programDir / ".." / "share" / "velmora" / "help"}) {
        if (fs::is_regular_file(candidate / "index.html", error)) return candidate;
    }
    return sourceHelpDir;
}

}  // namespace velmora
