/*
 * Supplies the list texts of the settings dialogs from two tables and the engine's point names,
 * each entry at its stored position.
 */
#include "settings/SettingsListNames.h"

#include "engine/ChartEngine.h"
#include "settings/Options.h"

namespace velmora {

namespace {

constexpr std::array<const char*, kAspectKindCount> kColorAspectNames = {
    "Conjunction ", "Sextile  ",    "Square",    "Trigone  ",    "Opposition  ",
    "Semi-sextile", "Semi-square ", "Quintile ", "Sexqui-squar", "Quinconce"};

constexpr std::array<const char*, kAnalysisFileCount> kAnalysisKinds = {
    "Birth chart",
    "Transits",
    "Compare to day",
    "Compare two charts",
    "Solar revolution",
    "Progression",
    "Compare solaire revolution",
    "Compare progression"};

}  // namespace

std::array<std::string, kEditableGraphColors> GraphColorNames() {
    std::array<std::string, kEditableGraphColors> names;
    names[0] = "Background";
    names[1] = "Text";
    names[2] = "Base";
    names[3] = "Houses";
    // Index 3 + point puts points 1..12 at positions 4..15.
    for (int point = 1; point <= 12; ++point)
        names[static_cast<std::size_t>(3 + point)] = std::string(PointLongName(point));
    // Index 15 + kind puts kinds 1..10 at positions 16..25, right after the points.
    for (int kind = 1; kind <= kAspectKindCount; ++kind)
        names[static_cast<std::size_t>(15 + kind)] =
            kColorAspectNames[static_cast<std::size_t>(kind - 1)];
    return names;
}

std::string_view AnalysisKindName(int kind) {
    // Kinds outside 0..7 give an empty view.
    if (kind < 0 || kind >= kAnalysisFileCount) return {};
    return kAnalysisKinds[static_cast<std::size_t>(kind)];
}

}  // namespace velmora
