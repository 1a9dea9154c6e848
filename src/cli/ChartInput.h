#pragma once

#include <optional>
#include <string>

#include "engine/ChartRecord.h"
#include "exchange/ChartJson.h"  // HouseSystemKey, ZodiacKey

namespace CLI {
class App;
}

namespace velmora {

struct Options;
class ChartFile;

// The chart options a command takes, as typed. Empty texts were not given.
struct ChartInput {
    std::string name;
    std::string firstName;
    std::string remark;
    std::string sex;        // "m" or "f"; a woman when not given, as in the chart dialog
    std::string date;       // YYYY-MM-DD
    std::string time;       // HH:MM
    std::string shift;      // h.mm, or "auto" (also when not given)
    std::string place;      // a locality name of city.dbf
    std::string latitude;   // d.mm, positive north
    std::string longitude;  // d.mm, positive west
    std::string country;    // dialling code
    std::string area;
    std::string zodiac;  // "tropical" or "sidereal"; the options' zodiac when not given
    // "placidus", "campanus", "montroyal", "equal"; with the precise ephemeris also "koch",
    // "porphyry", "wholesign", "alcabitius", "topocentric"; the options' otherwise
    std::string houses;
    std::string ephemeris;  // "classic" or "precise"; the workspace setting when not given
    std::string node;       // "mean" or "true" (precise only); the workspace setting otherwise
    std::string chart;      // index position in the chart file
};

// Adds the chart options to a command.
void AddChartInputOptions(CLI::App& command, ChartInput& input);

// A chart made from the input.
struct ChartFromInput {
    ChartRecord record;
    // Whether an automatic time shift was certain; nothing when the shift was typed or the
    // chart came from the chart file.
    std::optional<bool> shiftCertain;
};

// The birth data of the input in a record, without the time shift and without computing:
// texts, sex, date, time, place (from city.dbf in dataDir, or the coordinates, or the options'
// default locality), zodiac and house system. Throws UsageError naming the option for input
// that cannot be used, FileError when a table cannot be read.
ChartRecord BirthDataFromInput(const ChartInput& input, const Options& options);

// The options a command works with for this input: the session's options with the ephemeris,
// node and further house system the command line chose. Throws UsageError for a true node or
// a further house system without the precise ephemeris.
Options OptionsForInput(const ChartInput& input, const Options& options);

// The whole chart: the birth data, the time shift (typed, or derived from the time tables),
// computed with the ephemeris of OptionsForInput. With --chart, the stored chart of the chart
// file: as it is stored with the classic ephemeris, recomputed with the precise one (the stored
// positions are whatever model saved them).
ChartFromInput ChartFromInputs(const ChartInput& input, const Options& options);

// The stored chart at index position `positionText` of the options' chart file.
ChartRecord StoredChart(const std::string& positionText, const Options& options);

// An index position of the chart file, read from the text of `option`.
int ChartPosition(const ChartFile& file, const std::string& option, const std::string& text);

// Strict number readings of option values: the whole text must be the number. Throw
// UsageError naming the option.
double ReadNumberOption(const std::string& option, const std::string& text);
int ReadIntegerOption(const std::string& option, const std::string& text, int low, int high);

}  // namespace velmora
