/*
 * Gives the checked readings of the settings record and fills a record with its defaults.
 * SetDefaults keeps the side settings, resets every record field, then writes the default values.
 * The overload without a directory asks the filesystem for the current one.
 */
#include "settings/Options.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/text/TextUtil.h"

namespace velmora {

int Options::AspectKindsInUse() const {
    // Zero or a negative count means no aspect kinds; a stored 12 reads as 10.
    if (aspectKinds < 1) return 0;
    return aspectKinds > kAspectKindCount ? kAspectKindCount : aspectKinds;
}

uint8_t Options::MarginUnitInUse() const {
    // marginUnit is unsigned, so only values above kMarginInch need catching.
    return marginUnit <= kMarginInch ? marginUnit : kMarginPica;
}

double Options::GraphZoomInUse() const {
    // NaN, infinities, zero and negative zooms all fall back to 1.
    return std::isfinite(graphZoom) && graphZoom > 0.0 ? graphZoom : 1.0;
}

int16_t DateOrderOf(const Options& options) {
    return options.dateOrder == kDayFirst ? kDayFirst : kMonthFirst;
}

AspectSettings AspectSettingsOf(const Options& options) {
    AspectSettings settings;
    settings.aspectKinds = options.AspectKindsInUse();
    settings.pointAspected = options.pointAspected;
    settings.orbs = options.orbs;
    return settings;
}

void SetDefaultColors(Options& options) {
    // Palette indexes: background, text, base, houses, the points 1..12, the aspect kinds
    // 1..10 and the two spare entries.
    constexpr uint16_t kDefaultPalette[kGraphColorCount] = {21, 4, 4, 2,  //
                                                            0,  1, 2, 3,  4, 5, 0, 1, 2, 3,
                                                            4,  5,                            //
                                                            1,  2, 5, 17, 1, 4, 5, 8, 9, 10,  //
                                                            11, 12};
    for (int i = 0; i < kGraphColorCount; ++i) {
        options.graphColors[i] = PaletteIndex(kDefaultPalette[i]);
    }
}

void SetDefaults(Options& options, std::string_view currentDir) {
    // The side settings are moved out and back around the reset so that Options{} does not replace
    // them.
    SideSettings side = std::move(options.side);
    options = Options{};
    options.side = std::move(side);
    // By slot: birth chart, solar revolution and progression get "analyse"; transits, compare to
    // day and the two compare slots for revolution and progression get "transit"; compare two
    // charts gets "comptwo".
    const char* const analysis[kAnalysisFileCount] = {"analyse", "transit", "transit", "comptwo",
                                                      "analyse", "analyse", "transit", "transit"};
    for (int i = 0; i < kAnalysisFileCount; ++i)
        SetFieldText(options.analysisFiles[i], analysis[i]);
    SetFieldText(options.chartFileName, "CHART");

    // The tables are found by appending their names to dataDir, so it ends with a separator.
    // A directory too long for the field falls back to "./", the same directory reached
    // relatively.
    // An unknown directory (empty) also means the current one.
    std::string dataDir(currentDir);
    // For example "/data" becomes "/data/", so that appending a table name gives a full path.
    if (!dataDir.empty() && dataDir.back() != '/') dataDir += '/';
    // A directory of 80 characters or more, counting the added "/", does not fit the 80-byte field
    // and becomes "./".
    if (dataDir.empty() || dataDir.size() >= options.dataDir.size()) dataDir = "./";
    SetFieldText(options.dataDir, dataDir);

    SetFieldText(options.documentExt, "DOC");
    options.marginLeft = 800;
    options.marginRight = 800;
    options.marginTop = 600;
    options.marginBottom = 600;
    options.graphZoom = 1.0;
    options.defaultLongitude = 122.2;
    options.defaultLatitude = 47.37;
    SetFieldText(options.defaultLocality, "SEATTLE");
    options.defaultCountryCode = 1;
    options.defaultAreaCode = 0;
    options.dateOrder = 0;
    options.marginUnit = kMarginPica;
    options.aspectKinds = 5;
    // Points 11 and 12 are hidden; aspects are taken for points 1..10, 13 and 22.
    for (int p = 1; p <= 24; ++p) {
        options.pointShown[p] = (p == 11 || p == 12) ? 0 : 1;
        options.pointAspected[p] = (p <= 10 || p == 13 || p == 22) ? 1 : 0;
    }
    // Only transit kinds 1 and 5 are switched on.
    options.transitAspects = {0, 1, 0, 0, 0, 1};
    options.hideDegrees = 0;
    // All 13 orb rows get the same orbs for kinds 1..10, for example 10 degrees for kind 1 and 2
    // degrees for kinds 6..10.
    for (auto& row : options.orbs) row = {10, 4, 6, 8, 9, 2, 2, 2, 2, 2};
    options.zodiac = 0;
    options.houseSystem = 0;
    options.useSymbols = 1;
    options.startAtAries = 0;
    options.printHeader = 1;
    SetFieldText(options.footerText, std::string("Velmora for Windows\t\t") + kFooterContact);
    SetDefaultColors(options);
}

void SetDefaults(Options& options) {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    // When the current directory cannot be read, an empty string is passed, which becomes "./".
    SetDefaults(options, error ? std::string() : current.string());
}

}  // namespace velmora
