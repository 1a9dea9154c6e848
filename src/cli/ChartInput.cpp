/*
 * Turns the typed chart options of a command into a ChartRecord. AddChartInputOptions binds each
 * option's text to a ChartInput field. OptionsForInput applies --ephemeris, --node and the further
 * house systems to a copy of the session options. BirthDataFromInput checks and fills the texts,
 * date, time, place, zodiac and house system. ChartFromInputs then adds the time shift and
 * computes the chart, or reads and possibly recomputes a stored chart for --chart. Bad option
 * values throw UsageError naming the option, and unusable table data throws runtime_error.
 */
#include "cli/ChartInput.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "charts/ChartFile.h"
#include "cli/PlaceSearch.h"
#include "cli/UsageError.h"
#include "engine/ChartEngine.h"
#include "engine/Ephemeris.h"
#include "engine/text/Cp1252.h"
#include "engine/text/EntryFields.h"
#include "engine/text/ValueChecks.h"
#include "places/AutoTimeShift.h"
#include "places/CityTable.h"
#include "places/Locality.h"
#include "settings/Options.h"
#include "settings/SideSettings.h"

namespace velmora {

namespace {

// The index of each key is the house system number BirthDataFromInput stores in the record, so the
// order must stay as it is.
constexpr const char* kHouseKeys[] = {"placidus", "campanus", "montroyal", "equal"};

// A whole text as a number; nothing when anything is left over.
template <typename T>
std::optional<T> WholeNumber(std::string_view text) {
    // from_chars rejects a leading '+', so it is removed first: "+5" reads as 5. "+" alone becomes
    // empty and is refused, and "++5" still fails.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The empty test, the error and the end position together refuse "", out-of-range values and
    // leftovers: "12x" stops at 'x' and gives nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Being noreturn lets callers write a bare if without an else before using the value.
[[noreturn]] void Refuse(const std::string& option, const std::string& text,
                         const std::string& why) {
    throw UsageError(option + ": " + why + ": '" + text + "'");
}

// "YYYY-MM-DD", the year may carry a sign.
DateTimeBlock ReadDateOption(const std::string& text) {
    // Dashes are searched from the right so a sign on the year stays with the year. For
    // "-0044-03-15", second is 8 and first is 5, and the year reads as -44. Testing second == 0
    // keeps second - 1 from wrapping.
    const size_t second = text.rfind('-');
    const size_t first = second == std::string::npos || second == 0 ? std::string::npos
                                                                    : text.rfind('-', second - 1);
    // first == 0 means the only earlier dash is a sign with no year digits, as in "-03-15".
    // "03-15" has no first dash at all.
    if (first == std::string::npos || first == 0) {
        Refuse("--date", text, "expected YYYY-MM-DD");
    }
    const auto year = WholeNumber<int>(std::string_view(text).substr(0, first));
    const auto month =
        WholeNumber<int>(std::string_view(text).substr(first + 1, second - first - 1));
    const auto day = WholeNumber<int>(std::string_view(text).substr(second + 1));
    // An empty part such as the month of "2000--15" also fails here, because WholeNumber refuses
    // empty text.
    if (!year || !month || !day) Refuse("--date", text, "expected YYYY-MM-DD");
    if (!IsValidDate(*year, *month, *day)) Refuse("--date", text, kDateIncorrectCaption);
    DateTimeBlock date;
    date.year = static_cast<int16_t>(*year);
    date.month = static_cast<int16_t>(*month);
    date.day = static_cast<int16_t>(*day);
    return date;
}

// Writes into the block ReadDateOption returned, so it must run after the date is read.
void ReadTimeOption(const std::string& text, DateTimeBlock& time) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) Refuse("--time", text, "expected HH:MM");
    const auto hour = WholeNumber<int>(std::string_view(text).substr(0, colon));
    // A trailing seconds part such as "12:30:00" leaves "30:00" as the minute, which WholeNumber
    // refuses.
    const auto minute = WholeNumber<int>(std::string_view(text).substr(colon + 1));
    if (!hour || !minute) Refuse("--time", text, "expected HH:MM");
    if (!IsValidTime(TypedTime{*hour, *minute})) Refuse("--time", text, kTimeIncorrectCaption);
    time.hour = static_cast<int16_t>(*hour);
    time.minute = static_cast<int16_t>(*minute);
}

// Of the 21 bytes, one stays free for the terminator, which leaves 20 characters. The length is
// measured after conversion to CP1252, so it counts the converted bytes and not the UTF-8 bytes.
// An option not given is empty text and leaves the field empty.
void SetText(std::array<char, 21>& field, const std::string& option, const std::string& text) {
    const std::string bytes = Utf8ToCp1252(text);
    if (bytes.size() > field.size() - 1) Refuse(option, text, "longer than 20 characters");
    if (HasControlCharacter(bytes)) Refuse(option, text, "holds a control character");
    SetFieldText(field, bytes);
}

// A locality for the line naming the other places of a name: "LONDON (1, area 4)".
std::string PlaceLabel(CityTable& table, int32_t index) {
    // The name is converted back to UTF-8 for the terminal. The area is shown only when it is
    // nonzero.
    const Locality locality = ReadLocality(table, index);
    std::string label = Cp1252ToUtf8(locality.name) + " (" + std::to_string(locality.countryCode);
    if (locality.areaCode != 0) label += ", area " + std::to_string(locality.areaCode);
    return label + ")";
}

// --place NAME: the most populous locality of that exact name, within --country and --area
// when given; the others of that name are named on standard error in one line.
void SetNamedPlace(const ChartInput& input, const Options& options, ChartRecord& record) {
    std::optional<int> country;
    std::optional<int> area;
    // Here --country and --area narrow the search, with the same 0..32767 bounds they have as
    // codes in SetPlace.
    if (!input.country.empty()) country = ReadIntegerOption("--country", input.country, 0, 32767);
    if (!input.area.empty()) area = ReadIntegerOption("--area", input.area, 0, 32767);
    CityTable table(FieldText(options.dataDir));
    const std::string name = Utf8ToCp1252(input.place);
    // The front entry is taken as the most populous, as the warning below states.
    const std::vector<int32_t> named = LocalitiesNamed(table, name, country, area);
    // No match gives one of two errors. If the name exists elsewhere, the filters excluded it and
    // every locality of that name is listed. Otherwise up to five of the nearest names are
    // offered.
    if (named.empty()) {
        std::string message = "--place: unknown locality '" + input.place + "'";
        const std::vector<int32_t> anywhere =
            LocalitiesNamed(table, name, std::nullopt, std::nullopt);
        if (!anywhere.empty()) {
            message += " with --country/--area; known as";
            for (size_t i = 0; i < anywhere.size(); ++i) {
                message += (i == 0 ? " " : ", ") + PlaceLabel(table, anywhere[i]);
            }
        } else {
            const std::vector<std::string> nearest = NearestLocalityNames(table, name, 5);
            for (size_t i = 0; i < nearest.size(); ++i) {
                message += (i == 0 ? "; nearest: " : ", ") + Cp1252ToUtf8(nearest[i]);
            }
        }
        throw UsageError(message);
    }
    // Several matches are not an error: the front one is used and the others are named on standard
    // error.
    if (named.size() > 1) {
        std::string line = "velmora-cli: --place: took " + PlaceLabel(table, named.front()) +
                           ", the most populous; also";
        for (size_t i = 1; i < named.size(); ++i) {
            line += (i == 1 ? " " : ", ") + PlaceLabel(table, named[i]);
        }
        std::cerr << line << " (narrow with --country and --area)\n";
    }
    CopyLocality(ReadLocality(table, named.front()), record);
    table.Close();
    // A runtime_error rather than a UsageError, because the stored coordinates in city.dbf are at
    // fault and not the option.
    if (const auto problem = PlaceProblem(record.latitude, record.longitude)) {
        throw std::runtime_error("--place: the locality '" + input.place + "' in city.dbf has " +
                                 *problem);
    }
}

void SetPlace(const ChartInput& input, const Options& options, ChartRecord& record) {
    const bool coordinates = !input.latitude.empty() || !input.longitude.empty();
    if (!input.place.empty()) {
        SetNamedPlace(input, options, record);
        return;
    }
    if (coordinates) {
        // Both coordinates are needed, and each message names the option that is missing.
        if (input.latitude.empty()) throw UsageError("--lon needs --lat");
        if (input.longitude.empty()) throw UsageError("--lat needs --lon");
        const double latitude = ReadNumberOption("--lat", input.latitude);
        const double longitude = ReadNumberOption("--lon", input.longitude);
        // The house formulas hold strictly inside the poles.
        if (!(std::fabs(latitude) < 90.0)) Refuse("--lat", input.latitude, "outside -90..90");
        if (!(std::fabs(longitude) <= 180.0)) {
            Refuse("--lon", input.longitude, "outside -180..180");
        }
        record.latitude = latitude;
        record.longitude = longitude;
        // Coordinates carry no locality, so the name and codes are cleared. --country and --area
        // below may set the codes again.
        record.locality.fill('\0');
        record.countryCode = 0;
        record.areaCode = 0;
    } else {
        // No place given: the default locality of the options, as a new chart gets it.
        SetFieldText(record.locality, FieldText(options.defaultLocality));
        record.countryCode = options.defaultCountryCode;
        record.areaCode = options.defaultAreaCode;
        record.longitude = options.defaultLongitude;
        record.latitude = options.defaultLatitude;
        // The default place comes from options.cfg, so bad values there are reported as a data
        // problem with a hint to give a place.
        if (const auto problem = PlaceProblem(record.latitude, record.longitude)) {
            throw std::runtime_error("the default place of the options has " + *problem +
                                     "; give --place or --lat/--lon");
        }
    }
    // These run after either branch, so they also override the codes of the default locality.
    if (!input.country.empty()) {
        record.countryCode =
            static_cast<int16_t>(ReadIntegerOption("--country", input.country, 0, 32767));
    }
    if (!input.area.empty()) {
        record.areaCode = static_cast<int16_t>(ReadIntegerOption("--area", input.area, 0, 32767));
    }
}

}  // namespace

// from_chars accepts "inf" and "nan", so isfinite is what refuses them.
double ReadNumberOption(const std::string& option, const std::string& text) {
    const std::optional<double> value = WholeNumber<double>(text);
    if (!value || !std::isfinite(*value)) Refuse(option, text, "not a number");
    return *value;
}

int ReadIntegerOption(const std::string& option, const std::string& text, int low, int high) {
    // Read as long long so a huge value is reported as out of range, not as a non-number:
    // "99999999999" gives "outside 0..32767".
    const std::optional<long long> value = WholeNumber<long long>(text);
    if (!value) Refuse(option, text, "not a whole number");
    if (*value < low || *value > high) {
        Refuse(option, text, "outside " + std::to_string(low) + ".." + std::to_string(high));
    }
    return static_cast<int>(*value);
}

// Every option goes into the "Chart" group and can't be combined with --chart. The exceptions are
// --ephemeris and --node, which still matter for a stored chart that is recomputed with the
// precise ephemeris.
void AddChartInputOptions(CLI::App& command, ChartInput& input) {
    const std::string group = "Chart";
    auto* chart = command.add_option("--chart", input.chart,
                                     "Use the chart at this index position of the chart file, "
                                     "as stored");
    // The lambda captures command, group and chart by reference and is used only while this
    // function runs.
    const auto add = [&](const char* name, std::string& value, const char* help) {
        command.add_option(name, value, help)->group(group)->excludes(chart);
    };
    chart->group(group);
    add("--name", input.name, "Family name (at most 20 characters)");
    add("--first", input.firstName, "First name (at most 20 characters)");
    add("--remark", input.remark, "Remark (at most 20 characters)");
    command.add_option("--sex", input.sex, "m or f (default f)")
        ->group(group)
        ->excludes(chart)
        ->check(CLI::IsMember({"m", "f"}));
    add("--date", input.date, "Local date of birth, YYYY-MM-DD");
    add("--time", input.time, "Local time of birth, HH:MM");
    add("--shift", input.shift,
        "Hours added to local time for universal time, H.MM (positive west), or auto (default)");
    add("--place", input.place, "Locality of city.dbf (its exact name, any case)");
    add("--lat", input.latitude, "Latitude D.MM, positive north");
    add("--lon", input.longitude, "Longitude D.MM, positive west");
    add("--country", input.country,
        "Country (dialling) code with --lat/--lon, or narrowing --place");
    add("--area", input.area, "Area code with --lat/--lon, or narrowing --place");
    command.add_option("--zodiac", input.zodiac, "tropical or sidereal (default from the options)")
        ->group(group)
        ->excludes(chart)
        ->check(CLI::IsMember({"tropical", "sidereal"}));
    command
        .add_option("--houses", input.houses,
                    "placidus, campanus, montroyal or equal (default from the options); with "
                    "--ephemeris precise also koch, porphyry, wholesign, alcabitius or "
                    "topocentric")
        ->group(group)
        ->excludes(chart)
        ->check(CLI::IsMember({"placidus", "campanus", "montroyal", "equal", "koch", "porphyry",
                               "wholesign", "alcabitius", "topocentric"}));
    command
        .add_option("--ephemeris", input.ephemeris,
                    "classic or precise (default from the workspace's preferences.cfg)")
        ->group(group)
        ->check(CLI::IsMember({"classic", "precise"}));
    command
        .add_option("--node", input.node,
                    "mean or true lunar node; true needs --ephemeris precise (default from the "
                    "workspace's preferences.cfg)")
        ->group(group)
        ->check(CLI::IsMember({"mean", "true"}));
}

Options OptionsForInput(const ChartInput& input, const Options& options) {
    // A copy: only side.ephemeris of the result is changed, and the session's options stay as
    // loaded.
    Options result = options;
    EphemerisChoice& choice = result.side.ephemeris;
    if (!input.ephemeris.empty()) {
        choice.kind =
            input.ephemeris == "precise" ? EphemerisKind::kPrecise : EphemerisKind::kClassic;
    }
    const bool precise = choice.kind == EphemerisKind::kPrecise;
    // The workspace's node and further house system belong to its precise setting.
    if (!precise) {
        choice.node = NodeKind::kMean;
        choice.houseSystem = kRecordHouseSystem;
    }
    if (!input.node.empty()) {
        if (input.node == "true" && !precise) {
            throw UsageError("--node true needs --ephemeris precise");
        }
        choice.node = input.node == "true" ? NodeKind::kTrue : NodeKind::kMean;
    }
    if (!input.houses.empty()) {
        const int system = HouseSystemOfKey(input.houses);
        // Systems numbered kKoch and above need the precise ephemeris. The four classic keys set
        // choice.houseSystem to kRecordHouseSystem, while BirthDataFromInput puts their number
        // into the record itself.
        if (system >= kKoch && !precise) {
            throw UsageError("--houses " + input.houses + " needs --ephemeris precise");
        }
        choice.houseSystem = system >= kKoch ? system : kRecordHouseSystem;
    }
    return result;
}

ChartRecord BirthDataFromInput(const ChartInput& input, const Options& options) {
    // The required options are checked before any text is parsed, so a missing --date is reported
    // ahead of other problems.
    if (input.date.empty()) throw UsageError("--date is required (or --chart)");
    if (input.time.empty()) throw UsageError("--time is required (or --chart)");
    if (!input.place.empty() && (!input.latitude.empty() || !input.longitude.empty())) {
        throw UsageError("--place cannot be combined with --lat/--lon");
    }
    ChartRecord record;
    SetText(record.name, "--name", input.name);
    SetText(record.firstName, "--first", input.firstName);
    SetText(record.remark, "--remark", input.remark);
    // Only "m" gives 1, so an omitted --sex gives 0.
    record.sex = input.sex == "m" ? 1 : 0;
    record.birthTime = ReadDateOption(input.date);
    ReadTimeOption(input.time, record.birthTime);
    SetPlace(input, options, record);
    // As a chart confirmed in the chart dialog: the zodiac and house system of the options
    // unless the command line names others.
    record.sidereal = input.zodiac.empty() ? options.zodiac : (input.zodiac == "sidereal" ? 1 : 0);
    record.houseSystem = options.houseSystem;
    // A precise-only key matches none of the four, so the record keeps options.houseSystem and the
    // further system lives in the ephemeris choice.
    for (uint8_t h = 0; h < 4; ++h) {
        if (input.houses == kHouseKeys[h]) record.houseSystem = h;
    }
    return record;
}

ChartFromInput ChartFromInputs(const ChartInput& input, const Options& sessionOptions) {
    const Options options = OptionsForInput(input, sessionOptions);
    const EphemerisChoice& choice = options.side.ephemeris;
    ChartFromInput result;
    // The stored record is returned unchanged with the classic ephemeris and recomputed with the
    // precise one. shiftCertain stays empty in both cases.
    if (!input.chart.empty()) {
        result.record = StoredChart(input.chart, options);
        if (choice.kind == EphemerisKind::kPrecise) ComputeChart(result.record, choice);
        return result;
    }
    result.record = BirthDataFromInput(input, options);
    // An empty --shift or "auto" derives the shift from the time tables, and AutoTimeShift's
    // result says whether it was certain.
    if (input.shift.empty() || IsAutoTimeShift(input.shift)) {
        result.shiftCertain = AutoTimeShift(FieldText(options.dataDir), result.record);
        if (const auto problem = TimeShiftProblem(result.record.timeShift)) {
            throw std::runtime_error("the time tables give a " + *problem + "; give --shift");
        }
    } else {
        const double shift = ReadNumberOption("--shift", input.shift);
        // The bound is inclusive: 24 is accepted and 24.01 is refused. The H.MM value is stored as
        // typed.
        if (std::fabs(shift) > 24.0) Refuse("--shift", input.shift, "outside -24..24");
        result.record.timeShift = shift;
    }
    // Computed only after the time shift is set, since the shift turns the local time into
    // universal time.
    ComputeChart(result.record, choice);
    return result;
}

int ChartPosition(const ChartFile& file, const std::string& option, const std::string& text) {
    // An empty file is checked first, because the range would otherwise be 0..-1.
    if (file.Count() == 0) throw UsageError(option + ": the chart file holds no charts");
    return ReadIntegerOption(option, text, 0, file.Count() - 1);
}

ChartRecord StoredChart(const std::string& positionText, const Options& options) {
    // Opens the chart file named in the options on each call.
    ChartFile file(FieldText(options.chartFileName), DateOrderOf(options));
    return file.ReadChart(ChartPosition(file, "--chart", positionText));
}

}  // namespace velmora
