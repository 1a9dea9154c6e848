#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Ephemeris.h"

// The settings that do not fit the fixed options record: the ephemeris model, the lunar node,
// a further house system and the orb of the transit search. They live in a small key = value
// text file in the workspace (docs/formats/preferences.md).
namespace velmora {

inline constexpr const char* kSideSettingsFileName = "preferences.cfg";

struct SideSettings {
    // The model, the node and the further house system (kRecordHouseSystem when the options'
    // system is used).
    EphemerisChoice ephemeris;
    double transitOrb{1.0};  // degrees, > 0 and at most kMaxTransitOrb
    // The lines of the file as read, so that comments and keys this version does not know
    // are written back unchanged.
    std::vector<std::string> lines;

    friend bool operator==(const SideSettings&, const SideSettings&) = default;
};

inline constexpr double kMaxTransitOrb = 30.0;

// Place numbers of the file operations, reported with a FileError.
inline constexpr int kPlaceSideSettingsRead = 621;
inline constexpr int kPlaceSideSettingsCreate = 622;
inline constexpr int kPlaceSideSettingsWrite = 623;
inline constexpr int kPlaceSideSettingsClose = 624;

// Reads the text of the file. A known key with a value that cannot be used keeps its default
// and adds one message to `problems` ("preferences.cfg line 2: node: 'sideways' is not mean
// or true; mean is used"); so do lines without "=" and a repeated key (the first one counts).
SideSettings ParseSideSettings(std::string_view text, std::vector<std::string>& problems);

// The text of the file: the lines read, with the known keys' values replaced, then the known
// keys the file did not hold.
std::string FormatSideSettings(const SideSettings& settings);

// The settings of the file at `path`; a missing file gives the defaults without a problem.
// A file that cannot be read, or one too large to be a settings file, gives the defaults and
// a problem. Never throws.
SideSettings LoadSideSettings(const std::string& path, std::vector<std::string>& problems);

// Writes the file through a temporary file renamed over it. Throws FileError.
void SaveSideSettings(const std::string& path, const SideSettings& settings);

// The key words of the values: "classic"/"precise", "mean"/"true", "options"/"koch"/
// "porphyry"/"wholesign"/"alcabitius"/"topocentric" (also "placidus" .. "equal" for 0..3).
std::string_view EphemerisKey(EphemerisKind kind);
std::string_view NodeKey(NodeKind node);
std::string_view HouseSystemKeyOf(int houseSystem);
// The house system of a key word, kRecordHouseSystem for "options", -2 for an unknown word.
int HouseSystemOfKey(std::string_view key);

}  // namespace velmora
