/*
 * Reads and writes a small key = value text file of side settings that keeps hand edits.
 * ParseSideSettings keeps every line as read, applies the four known keys and reports each faulty
 * line in problems without stopping. FormatSideSettings writes the same lines back with the known
 * keys rewritten in place and any missing ones appended. LoadSideSettings checks the file before
 * parsing and falls back to defaults, and SaveSideSettings replaces the file atomically.
 */
#include "settings/SideSettings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/text/FileError.h"
#include "engine/text/SafeFile.h"

namespace velmora {

namespace {

constexpr const char* kEphemerisName = "ephemeris";
constexpr const char* kNodeName = "node";
constexpr const char* kHousesName = "houses";
constexpr const char* kTransitOrbName = "transitOrb";
// This order fixes the seen and written flags and the order in which missing keys are appended.
constexpr std::array<const char*, 4> kKnownKeys = {kEphemerisName, kNodeName, kHousesName,
                                                   kTransitOrbName};

// A settings file is a few lines; anything much larger is not one.
constexpr std::uintmax_t kMaxFileSize = 64 * 1024;

// The index is the house system number, so HouseSystemKeyOf and HouseSystemOfKey map each of these
// names and numbers to the other.
constexpr std::array<std::string_view, kHouseSystemCount> kHouseKeys = {
    "placidus", "campanus",  "montroyal",  "equal",      "koch",
    "porphyry", "wholesign", "alcabitius", "topocentric"};

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    // A line of only spaces, tabs or carriage returns trims to empty.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    // A final newline adds no empty line: "a\nb\n" gives two lines, while "a\n\nb" gives three,
    // the middle one empty.
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // One trailing carriage return is dropped, so CRLF files read the same as LF files.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool IsComment(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    return trimmed.empty() || trimmed.front() == '#';
}

// The key of a "key = value" line; empty for a comment or a line without "=".
std::string_view KeyOf(std::string_view line) {
    if (IsComment(line)) return {};
    const size_t equals = line.find('=');
    // A line like "= 2" yields an empty key, which is reported as not a key = value line.
    return equals == std::string_view::npos ? std::string_view{} : Trim(line.substr(0, equals));
}

std::optional<double> ReadOrb(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text makes the whole value unusable: "2.5" gives 2.5, but "2.5deg" and an empty
    // value give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    // Zero, negative, NaN, infinite values and values above kMaxTransitOrb are refused.
    if (!std::isfinite(value) || value <= 0.0 || value > kMaxTransitOrb) return {};
    return value;
}

std::string OrbText(double orb) {
    std::array<char, 32> buffer{};
    // Writes the shortest round-trip form, so ReadOrb reads the text back to the same value; 2.5
    // is written as "2.5".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), orb);
    return std::string(buffer.data(), result.ptr);
}

std::string ValueOf(const SideSettings& settings, std::string_view key) {
    if (key == kEphemerisName) return std::string(EphemerisKey(settings.ephemeris.kind));
    if (key == kNodeName) return std::string(NodeKey(settings.ephemeris.node));
    if (key == kHousesName) return std::string(HouseSystemKeyOf(settings.ephemeris.houseSystem));
    // Any key other than the three names above gets the orb text; both callers pass only known
    // keys.
    return OrbText(settings.transitOrb);
}

// Sets one known key from its value; false when the value cannot be used.
bool Apply(std::string_view key, std::string_view value, SideSettings& settings,
           std::string& expected) {
    if (key == kEphemerisName) {
        // expected is set before the test, so the message is ready whatever the outcome; on
        // refusal the setting keeps the value it had.
        expected = "classic or precise; classic is used";
        // Values are compared exactly, so "Precise" or "TRUE" are refused.
        if (value == "classic" || value == "precise") {
            settings.ephemeris.kind =
                value == "precise" ? EphemerisKind::kPrecise : EphemerisKind::kClassic;
            return true;
        }
    } else if (key == kNodeName) {
        expected = "mean or true; mean is used";
        if (value == "mean" || value == "true") {
            settings.ephemeris.node = value == "true" ? NodeKind::kTrue : NodeKind::kMean;
            return true;
        }
    } else if (key == kHousesName) {
        expected = "options or a further house system; options is used";
        const int system = HouseSystemOfKey(value);
        // Only the record's own house system or a system numbered from kKoch on is taken; any
        // other result of HouseSystemOfKey is refused.
        if (system == kRecordHouseSystem || system >= kKoch) {
            settings.ephemeris.houseSystem = system;
            return true;
        }
    } else {
        expected = "a number of degrees above 0 and at most 30; 1 is used";
        if (const std::optional<double> orb = ReadOrb(value)) {
            settings.transitOrb = *orb;
            return true;
        }
    }
    return false;
}

bool IsKnownKey(std::string_view key) {
    for (const char* known : kKnownKeys) {
        if (key == known) return true;
    }
    return false;
}

}  // namespace

std::string_view EphemerisKey(EphemerisKind kind) {
    return kind == EphemerisKind::kPrecise ? "precise" : "classic";
}

std::string_view NodeKey(NodeKind node) { return node == NodeKind::kTrue ? "true" : "mean"; }

std::string_view HouseSystemKeyOf(int houseSystem) {
    // Any number outside the table writes "options".
    if (houseSystem < 0 || houseSystem >= kHouseSystemCount) return "options";
    return kHouseKeys[static_cast<size_t>(houseSystem)];
}

int HouseSystemOfKey(std::string_view key) {
    if (key == "options") return kRecordHouseSystem;
    for (size_t i = 0; i < kHouseKeys.size(); ++i) {
        if (key == kHouseKeys[i]) return static_cast<int>(i);
    }
    return -2;
}

SideSettings ParseSideSettings(std::string_view text, std::vector<std::string>& problems) {
    SideSettings settings;
    settings.lines = SplitLines(text);
    // One flag per known key, so only the first line of each key is applied.
    std::array<bool, kKnownKeys.size()> seen{};
    for (size_t i = 0; i < settings.lines.size(); ++i) {
        const std::string& line = settings.lines[i];
        // Lines are counted from 1 in the messages, with blank and comment lines included in the
        // count.
        const std::string where =
            std::string(kSideSettingsFileName) + " line " + std::to_string(i + 1) + ": ";
        if (IsComment(line)) continue;
        const std::string_view key = KeyOf(line);
        if (key.empty()) {
            problems.push_back(where + "not a key = value line");
            continue;
        }
        // Unknown keys are neither applied nor reported; they stay in lines and are written back
        // unchanged.
        if (!IsKnownKey(key)) continue;
        const size_t index =
            static_cast<size_t>(std::find_if(kKnownKeys.begin(), kKnownKeys.end(),
                                             [&](const char* known) { return key == known; }) -
                                kKnownKeys.begin());
        // A key whose first value was refused still counts as seen, so a later line with the same
        // key is reported as repeated, not applied.
        if (seen[index]) {
            problems.push_back(where + std::string(key) + " repeated; the first one is used");
            continue;
        }
        seen[index] = true;
        // The value is everything after the first "=", trimmed, so a trailing "# note" becomes
        // part of the value.
        const std::string_view value = Trim(std::string_view(line).substr(line.find('=') + 1));
        std::string expected;
        if (!Apply(key, value, settings, expected)) {
            problems.push_back(where + std::string(key) + ": '" + std::string(value) + "' is not " +
                               expected);
        }
    }
    return settings;
}

std::string FormatSideSettings(const SideSettings& settings) {
    std::string text;
    std::array<bool, kKnownKeys.size()> written{};
    // Lines come out in their read order, so comments and unknown keys keep their places.
    for (const std::string& line : settings.lines) {
        const std::string_view key = KeyOf(line);
        bool known = false;
        for (size_t k = 0; k < kKnownKeys.size(); ++k) {
            if (key != kKnownKeys[k]) continue;
            known = true;
            // A repeated key was ignored on reading; it is dropped here.
            if (!written[k]) text += std::string(key) + " = " + ValueOf(settings, key) + "\n";
            written[k] = true;
        }
        // Every line gets a "\n", so a file without a final newline gains one.
        if (!known) text += line + "\n";
    }
    // Known keys absent from the lines are appended in kKnownKeys order; with no lines at all, the
    // output is just the four keys.
    for (size_t k = 0; k < kKnownKeys.size(); ++k) {
        if (!written[k]) {
            text += std::string(kKnownKeys[k]) + " = " + ValueOf(settings, kKnownKeys[k]) + "\n";
        }
    }
    return text;
}

SideSettings LoadSideSettings(const std::string& path, std::vector<std::string>& problems) {
    std::error_code error;
    // A missing file is not a problem. An error while checking also makes exists return false, so
    // it is handled the same way.
    if (!std::filesystem::exists(path, error)) return {};
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A directory or another file without a size sets error and is reported the same way as a file
    // over 64 KiB.
    if (error || size > kMaxFileSize) {
        problems.push_back(std::string(kSideSettingsFileName) +
                           ": not a settings file (too large or unreadable); the defaults are "
                           "used");
        return {};
    }
    try {
        // Settings returned after any failure carry no lines, so a later save writes only the four
        // keys.
        return ParseSideSettings(ReadWholeFile(path, kPlaceSideSettingsRead), problems);
    } catch (const FileError& failure) {
        // The message carries the numeric FileErrorCode.
        problems.push_back(std::string(kSideSettingsFileName) + ": cannot be read (error " +
                           std::to_string(static_cast<int>(failure.code())) +
                           "); the defaults are used");
        return {};
    }
}

void SaveSideSettings(const std::string& path, const SideSettings& settings) {
    // The place numbers fill ReplacePlaces in create, write and close order.
    WriteFileAtomically(
        path, FormatSideSettings(settings),
        ReplacePlaces{kPlaceSideSettingsCreate, kPlaceSideSettingsWrite, kPlaceSideSettingsClose});
}

}  // namespace velmora
