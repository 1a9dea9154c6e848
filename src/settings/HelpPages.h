#pragma once

#include <filesystem>
#include <string>

// The help pages: one HTML page per help context of the windows, plus an index.
namespace velmora {

// Help contexts of the windows.
constexpr int kHelpIndex = 0;
constexpr int kHelpChartWindow = 401;
constexpr int kHelpAspectsWindow = 402;
constexpr int kHelpWheelWindow = 403;
constexpr int kHelpAnalysisWindow = 405;
constexpr int kHelpClockWindow = 406;
constexpr int kHelpLineGraphWindow = 407;
constexpr int kHelpFictiveWindow = 408;

// "401.html" for a context that has a page, "index.html" for the index and any other number.
std::string HelpPageName(int context);

// The folder of the help pages: "help" beside the program, "../share/velmora/help" from the
// program's folder when installed, else the source tree's help folder the program was built
// from.
std::filesystem::path FindHelpPages(const std::filesystem::path& programDir,
                                    const std::filesystem::path& sourceHelpDir);

}  // namespace velmora
