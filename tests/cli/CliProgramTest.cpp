// The program as a user runs it: arguments in, text, files and an exit status out.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "CliRun.h"
#include "charts/ChartRecordCodec.h"
#include "cli/ChartInput.h"
#include "cli/DisplayListText.h"
#include "cli/WindowLines.h"
#include "engine/text/Cp1252.h"
#include "engine/text/TextUtil.h"
#include "graphics/ClockGraph.h"
#include "graphics/LineGraph.h"
#include "reports/ReportLines.h"
#include "settings/OptionsFile.h"

namespace velmora {
namespace {

using testing::CliResult;
using testing::RunCli;
using testing::SplitLines;

// The Seattle example's birth data as option and value pairs, with a time shift of 7.00.
const std::vector<std::string> kSeattle = {"--date", "1990-06-15", "--time", "14:30", "--shift",
                                           "7.00",   "--lat",      "47.37",  "--lon", "122.20"};

// Runs velmora-cli in a per-test workspace and recomputes the expected results in process, through
// the library the program is built on.
class CliProgramTest : public ::testing::Test {
protected:
    // The command in a fresh workspace of its own.
    CliResult Run(std::vector<std::string> arguments, const std::vector<std::string>& more = {}) {
        arguments.insert(arguments.end(), more.begin(), more.end());
        // --workdir goes first and the extra words last; the program is started from startDir_.
        arguments.insert(arguments.begin(), {"--workdir", workspace_.path().string()});
        return RunCli(arguments, startDir_.path());
    }
    // The options the program wrote into the workspace.
    Options WorkspaceOptions() const {
        // Starts from default Options and then loads the file the program wrote into the
        // workspace.
        OptionsFile file(Options{}, (workspace_.path() / "options.cfg").string());
        file.Load();
        return file.options();
    }
    // The chart the program computes for the input, computed here through the same input rules.
    ChartRecord Chart(const std::vector<std::string>& arguments) const {
        ChartInput input;
        // Arguments are read as pairs; i + 1 < size ignores a trailing word without a value.
        // Options not matched here, such as --place, are skipped, so only inputs with --lat and
        // --lon give the same chart.
        for (size_t i = 0; i + 1 < arguments.size(); i += 2) {
            const std::string& option = arguments[i];
            const std::string& value = arguments[i + 1];
            if (option == "--date") input.date = value;
            if (option == "--time") input.time = value;
            if (option == "--shift") input.shift = value;
            if (option == "--lat") input.latitude = value;
            if (option == "--lon") input.longitude = value;
            if (option == "--name") input.name = value;
        }
        // Uses the options read from the workspace, so tests call this after a run that has
        // written them.
        return ChartFromInputs(input, WorkspaceOptions()).record;
    }

    testing::TemporaryFolder workspace_;
    testing::TemporaryFolder startDir_;
};

TEST_F(CliProgramTest, BadInputGivesOneLineAndTheExitStatus) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string message;  // the beginning of the line on standard error
    };
    // Each case gives status 2, a single line on standard error beginning with the message, and
    // nothing on standard output.
    const Case cases[] = {
        {{"chart", "--date", "1990-02-30", "--time", "12:00", "--lat", "0", "--lon", "0"},
         2,
         "velmora-cli: --date: Date incorrect: '1990-02-30'"},
        {{"chart", "--date", "1990-06-15", "--time", "14:30", "--place", "Nowhereville"},
         2,
         "velmora-cli: --place: unknown locality 'Nowhereville'; nearest: NOWA"},
        {{"chart", "--time", "12:00"}, 2, "velmora-cli: --date is required (or --chart)"},
        {{"chart", "--date", "1990-06-15", "--time", "14:30", "--zodiac", "lunar"},
         2,
         "velmora-cli: --zodiac: lunar not in {tropical,sidereal}"},
        {{"chart", "--chart", "0", "--date", "1990-06-15"},
         2,
         "velmora-cli: --chart excludes --date"},
        {{}, 2, "velmora-cli: a command is required"},
        {{"place", "SEA", "TTLE"}, 2, "velmora-cli: The following argument was not expected: TTLE"},
        {{"horoscope"}, 2, "velmora-cli: unknown command 'horoscope' (see --help)"},
        {{"report", "summary", "--date", "2000-01-01", "--time", "12:00"},
         2,
         "velmora-cli: KIND: summary not in {"},
        {{"charts", "show", "0"}, 2, "velmora-cli: N: the chart file holds no charts"},
        {{"wheel", "--display-list", "-o", "w.svg"},
         2,
         "velmora-cli: give either -o FILE or --display-list"},
        {{"wheel", "-o", "w.gif"},
         2,
         "velmora-cli: -o: the file must end in .svg, .png or .pdf: 'w.gif'"},
        {{"wheel", "-o", "w.png", "--size", "800x0"},
         2,
         "velmora-cli: --size: outside 1..8000: '0'"},
        {{"clock", "--display-list", "--step", "one", "--date", "2000-01-01", "--time", "12:00"},
         2,
         "velmora-cli: --step: not a number: 'one'"},
    };
    for (const Case& c : cases) {
        const CliResult result = Run(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.message;
        // rfind(message, 0) == 0 is a starts-with test: the search can only match at position 0.
        EXPECT_EQ(result.err.rfind(c.message, 0), 0u) << result.err;
        // Exactly one line: no stack of messages and no usage text.
        EXPECT_EQ(SplitLines(result.err).size(), 1u) << result.err;
        EXPECT_EQ(result.out, "") << c.message;
    }
}

TEST_F(CliProgramTest, FileErrorsEndWithStatusOne) {
    // The chart file's name taken by a folder: it cannot be opened.
    ASSERT_EQ(Run({"charts", "list"}).status, 0);
    // A folder now has the chart file's name, so the program cannot open it as a file.
    std::filesystem::remove(workspace_.path() / "CHART.40e");
    std::filesystem::create_directory(workspace_.path() / "CHART.40e");
    CliResult result = Run({"charts", "list"});
    EXPECT_EQ(result.status, 1);
    // Only the message's start and the " 701: " part are checked, not its whole text.
    EXPECT_EQ(result.err.rfind("velmora-cli: Error ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(" 701: "), std::string::npos) << result.err;
    EXPECT_EQ(SplitLines(result.err).size(), 1u);

    // A localities table cut inside its header (and changed there, or it would be taken for a
    // cut copy of the shipped table and copied again).
    std::filesystem::resize_file(workspace_.path() / "city.dbf", 20);
    {
        // Opening with in | out does not truncate, so one byte at offset 12 of the 20 that remain
        // is overwritten.
        std::fstream city(workspace_.path() / "city.dbf",
                          std::ios::binary | std::ios::in | std::ios::out);
        city.seekp(12);
        city.put('\x5a');
    }
    result = Run({"chart", "--date", "1990-06-15", "--time", "14:30", "--place", "Seattle"});
    EXPECT_EQ(result.status, 1);
    // Here the whole standard error is compared.
    EXPECT_EQ(result.err, "velmora-cli: Error 100 118: Disk read error\n");
}

TEST_F(CliProgramTest, TheFirstOfJanuary2000) {
    const CliResult result = Run({"chart", "--date", "2000-01-01", "--time", "12:00", "--shift",
                                  "0", "--lat", "0", "--lon", "0", "--houses", "placidus"});
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json chart = nlohmann::json::parse(result.out);
    // Noon on 2000-01-01 with a zero shift is Julian day 2451545.0 exactly, so an exact comparison
    // is used.
    EXPECT_EQ(chart["julianDay"].get<double>(), 2451545.0);
    EXPECT_EQ(chart["weekday"].get<int>(), 7);
    EXPECT_NEAR(chart["points"][0]["longitude"].get<double>(), 280.38, 0.005);
    EXPECT_NEAR(chart["points"][6]["longitude"].get<double>(), 40.35, 0.005);
    EXPECT_TRUE(chart["points"][6]["retrograde"].get<bool>());
    EXPECT_NEAR(chart["points"][12]["longitude"].get<double>(), 11.38, 0.005);
    EXPECT_NEAR(chart["points"][21]["longitude"].get<double>(), 279.61, 0.005);
}

TEST_F(CliProgramTest, TheSeattleChartInTheFourHouseSystems) {
    // Cusps I to XII of the worked example, rounded to 0.01 degree.
    struct Case {
        const char* houses;
        std::array<double, 12> cusps;
    };
    const Case cases[] = {
        {"placidus",
         {190.39, 216.21, 247.55, 282.94, 317.47, 346.83, 10.39, 36.21, 67.55, 102.94, 137.47,
          166.83}},
        {"campanus",
         {190.39, 223.41, 254.61, 282.94, 310.17, 338.82, 10.39, 43.41, 74.61, 102.94, 130.17,
          158.82}},
        {"montroyal",
         {190.39, 213.85, 243.96, 282.94, 319.99, 347.71, 10.39, 33.85, 63.96, 102.94, 139.99,
          167.71}},
        {"equal",
         {190.39, 220.39, 250.39, 280.39, 310.39, 340.39, 10.39, 40.39, 70.39, 100.39, 130.39,
          160.39}},
    };
    for (const Case& c : cases) {
        const CliResult result = Run({"chart", "--houses", c.houses}, kSeattle);
        ASSERT_EQ(result.status, 0) << result.err;
        const nlohmann::json chart = nlohmann::json::parse(result.out);
        EXPECT_EQ(chart["houseSystem"], c.houses);
        // 14:30 plus a shift of 7 hours is 21:30, which is 9.5 hours after the noon at which a
        // Julian day begins: 9.5 / 24 = 0.3958.
        EXPECT_NEAR(chart["julianDay"].get<double>(), 2448058.3958, 1e-4);
        EXPECT_EQ(chart["weekday"].get<int>(), 6);
        // 12 / π turns radians into hours, since 2π radians are 24 hours, giving 6.938 hours.
        EXPECT_NEAR(chart["siderealTime"].get<double>() * 12.0 / M_PI, 6.938, 5e-4);
        for (size_t i = 0; i < 12; ++i) {
            // The tolerance 0.0051 allows for the 0.005 rounding of the listed values, plus a
            // small margin.
            EXPECT_NEAR(chart["points"][12 + i]["longitude"].get<double>(), c.cusps[i], 0.0051)
                << c.houses << " cusp " << i + 1;
        }
    }
}

TEST_F(CliProgramTest, AspectsInListOrderWithTheOptionsOrbsAndKinds) {
    const std::vector<std::string> input = {"--date", "2000-01-01", "--time", "12:00", "--shift",
                                            "0",      "--lat",      "0",      "--lon", "0"};
    // The expected aspects are computed in process from the same record and options, by the same
    // build and strength steps.
    const auto aspects = [&](const Options& options) {
        const ChartRecord record = Chart(input);
        const AspectSettings settings = AspectSettingsOf(options);
        AspectList list;
        BuildAspectList(record, settings, list);
        ComputeStrengths(record, settings, list);
        return list;
    };
    // A lookup that finds nothing still writes the workspace's files, which the OptionsFile below
    // loads.
    ASSERT_EQ(Run({"place", "ZZZZ"}).status, 0);
    OptionsFile file(Options{}, (workspace_.path() / "options.cfg").string());
    file.Load();
    // Each kind setting is saved before the run, so the program reads it from options.cfg.
    for (const int kinds : {5, 10}) {
        file.options().aspectKinds = static_cast<int16_t>(kinds);
        file.Save();
        const CliResult result = Run({"aspects", "--json"}, input);
        ASSERT_EQ(result.status, 0) << result.err;
        const nlohmann::json json = nlohmann::json::parse(result.out);
        const AspectList expected = aspects(file.options());
        ASSERT_EQ(json["aspects"].size(), expected.size()) << kinds;
        for (size_t i = 0; i < expected.size(); ++i) {
            const nlohmann::json& entry = json["aspects"][i];
            EXPECT_EQ(entry["first"], expected[i].first);
            EXPECT_EQ(entry["second"], expected[i].second);
            EXPECT_EQ(entry["kind"], expected[i].kind);
            // Floats are compared exactly, so the printed JSON numbers must parse back to the same
            // float values.
            EXPECT_EQ(entry["distance"].get<float>(), expected[i].distance);
            EXPECT_EQ(entry["strength"].get<float>(), expected[i].strength);
            // No listed aspect has a kind above the setting.
            EXPECT_LE(expected[i].kind, kinds);
        }
        // Without --json, the rows of the aspects report.
        const std::vector<std::string> rows = SplitLines(Run({"aspects"}, input).out);
        ASSERT_EQ(rows.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rows[i], AspectRow(expected[i], 4));
    }
    // The list is not empty, so the loops above checked at least one aspect.
    EXPECT_GT(aspects(file.options()).size(), 0u);
}

TEST_F(CliProgramTest, OptionsFileIsWrittenWhenMissingAndItsSettingsApply) {
    ASSERT_EQ(Run({"place", "ZZZZ"}).status, 0);
    // The options file is written at its full size, and the localities table is copied in, by a
    // lookup alone.
    EXPECT_EQ(std::filesystem::file_size(workspace_.path() / "options.cfg"), kOptionsSize);
    EXPECT_TRUE(std::filesystem::exists(workspace_.path() / "city.dbf"));

    OptionsFile file(Options{}, (workspace_.path() / "options.cfg").string());
    file.Load();
    // Zodiac 1 and house system 3 come out as "sidereal" and "equal" in the chart.
    file.options().zodiac = 1;
    file.options().houseSystem = 3;
    file.Save();
    const nlohmann::json chart = nlohmann::json::parse(Run({"chart"}, kSeattle).out);
    EXPECT_EQ(chart["zodiac"], "sidereal");
    EXPECT_EQ(chart["houseSystem"], "equal");
    EXPECT_GT(chart["ayanamsa"].get<double>(), 23.0);
}

TEST_F(CliProgramTest, ChartFileAddListShowExportDelete) {
    // The key is the name, a space, the first name and a space, upper-cased: "SMITH ANN ".
    ASSERT_EQ(Run({"charts", "add", "--name", "Smith", "--first", "Ann"}, kSeattle).out,
              "0\tSMITH ANN \n");
    ASSERT_EQ(Run({"charts", "add", "--name", "Adams", "--date", "2000-01-01", "--time", "12:00",
                   "--shift", "0", "--lat", "0", "--lon", "0"})
                  .out,
              "0\tADAMS  \n");
    // Positions follow key order, so Adams, added second, is listed at 0 and Smith moves to 1.
    EXPECT_EQ(Run({"charts", "list"}).out, "0\tADAMS  \n1\tSMITH ANN \n");
    const nlohmann::json list = nlohmann::json::parse(Run({"charts", "list", "--json"}).out);
    EXPECT_EQ(list["charts"][1]["position"], 1);
    EXPECT_EQ(list["charts"][1]["key"], "SMITH ANN ");

    // The stored chart is the chart as computed.
    const nlohmann::json shown = nlohmann::json::parse(Run({"charts", "show", "1"}).out);
    nlohmann::json computed =
        nlohmann::json::parse(Run({"chart", "--name", "Smith", "--first", "Ann"}, kSeattle).out);
    // A chart loaded from the file matches the chart computed from the same input, names included.
    EXPECT_EQ(nlohmann::json::parse(Run({"chart", "--chart", "1"}).out), computed);
    // `chart` also names the model that computed it and the speeds; the record holds neither.
    computed.erase("ephemeris");
    computed.erase("node");
    for (nlohmann::json& point : computed["points"]) point.erase("speed");
    EXPECT_EQ(shown, computed);

    const nlohmann::json exported =
        nlohmann::json::parse(Run({"charts", "export", "--format", "json"}).out);
    ASSERT_EQ(exported["charts"].size(), 2u);
    EXPECT_EQ(exported["charts"][0]["name"], "Adams");
    const std::vector<std::string> csv =
        SplitLines(Run({"charts", "export", "--format", "csv"}).out);
    ASSERT_EQ(csv.size(), 3u);
    EXPECT_EQ(csv[0].rfind("position,name,firstName,remark,sex,date,time,timeShift,", 0), 0u);
    // The time shift 7.00 is printed as 7 and the longitude 122.20 as 122.2.
    EXPECT_EQ(csv[2].rfind("1,Smith,Ann,,f,1990-06-15,14:30,7,,0,0,47.37,122.2,tropical,", 0), 0u)
        << csv[2];

    // Position 2 is out of range with two charts, which is a usage error; deleting 0 moves Smith
    // to 0.
    EXPECT_EQ(Run({"charts", "delete", "2"}).status, 2);
    EXPECT_EQ(Run({"charts", "delete", "0"}).status, 0);
    EXPECT_EQ(Run({"charts", "list"}).out, "0\tSMITH ANN \n");
}

// The code page's 0x80..0x9F range holds letters Latin-1 lacks: the euro sign (0x80), the OE
// ligature (0x8C, small 0x9C), the per mille sign (0x89), z with caron (0x9E, capital 0x8E).
// Typed in UTF-8, they are stored as those bytes and come back in UTF-8 everywhere.
TEST_F(CliProgramTest, CodePageLettersBeyondLatin1AreStoredAndShown) {
    std::vector<std::string> arguments = {"charts",  "add",   "--name",   "€uro",
                                          "--first", "œuvre", "--remark", "Œ‰ž"};
    arguments.insert(arguments.end(), kSeattle.begin(), kSeattle.end());
    const CliResult added = Run(arguments);
    ASSERT_EQ(added.status, 0) << added.err;
    // The key holds the remark too: name, first name and remark, joined by spaces.
    EXPECT_EQ(added.out, "0\t€URO ŒUVRE Œ‰Ž\n");  // the key is upper-cased in the code page
    EXPECT_EQ(Run({"charts", "list"}).out, added.out);
    const nlohmann::json list = nlohmann::json::parse(Run({"charts", "list", "--json"}).out);
    EXPECT_EQ(list["charts"][0]["key"], "€URO ŒUVRE Œ‰Ž");

    std::ifstream file(workspace_.path() / "CHART.40e", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // The raw chart file holds the single code-page bytes, not the UTF-8 sequences.
    for (const char* stored : {"\x80uro", "\x9Cuvre", "\x8C\x89\x9E"})
        EXPECT_NE(bytes.find(stored), std::string::npos) << stored;

    const nlohmann::json shown = nlohmann::json::parse(Run({"charts", "show", "0"}).out);
    EXPECT_EQ(shown["name"], "€uro");
    EXPECT_EQ(shown["firstName"], "œuvre");
    EXPECT_EQ(shown["remark"], "Œ‰ž");
    EXPECT_EQ(nlohmann::json::parse(Run({"chart", "--chart", "0"}).out)["name"], "€uro");
    // A name typed straight into chart also comes back unchanged.
    const CliResult typed = Run({"chart", "--name", "€uro", "--first", "Œ"}, kSeattle);
    EXPECT_EQ(nlohmann::json::parse(typed.out)["firstName"], "Œ") << typed.err;
    const CliResult header = Run({"report", "header", "--chart", "0"});
    // The report header starts with the name, first name and remark as typed.
    EXPECT_EQ(header.out.rfind("€uro œuvre Œ‰ž ", 0), 0u) << header.out;
}

TEST_F(CliProgramTest, DamagedChartFileIsReadWithoutCrash) {
    ASSERT_EQ(Run({"charts", "add", "--name", "Smith"}, kSeattle).status, 0);
    // A record of NaNs and unterminated texts, half a record, and an index of noise.
    ChartRecord damaged;
    // The texts are filled to their ends, so no terminating byte remains inside them.
    damaged.name.fill('Z');
    damaged.locality.fill('\xff');
    damaged.julianDay = std::nan("");
    damaged.calc.point.fill(std::nan(""));
    const ChartRecordBytes bytes = EncodeChartRecord(damaged);
    {
        // The damaged record and 13 stray bytes are appended after Smith's record, and the index
        // is replaced with noise.
        std::ofstream chart(workspace_.path() / "CHART.40e", std::ios::binary | std::ios::app);
        chart.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        chart.write("half a record", 13);
        std::ofstream index(workspace_.path() / "CHART.idx", std::ios::binary | std::ios::trunc);
        index << "\xff\x7f noise";
    }
    const CliResult list = Run({"charts", "list"});
    EXPECT_EQ(list.status, 0) << list.err;
    // Two lines: Smith and the damaged record; the half record is not listed.
    EXPECT_EQ(SplitLines(list.out).size(), 2u) << list.out;
    // Each command must end with status 0 on both positions, including the damaged one.
    for (const char* position : {"0", "1"}) {
        const CliResult shown = Run({"charts", "show", position});
        EXPECT_EQ(shown.status, 0) << shown.err;
        EXPECT_NO_THROW(nlohmann::json::parse(shown.out));
        EXPECT_EQ(Run({"report", "listing", "--chart", position}).status, 0);
        EXPECT_EQ(Run({"wheel", "--display-list", "--chart", position}).status, 0);
    }
    EXPECT_EQ(Run({"charts", "export", "--format", "csv"}).status, 0);
}

TEST_F(CliProgramTest, ReportsAreTheChartWindowsLinesHeaderFirst) {
    const std::vector<std::string> input = {"--name", "Smith", "--date",  "1990-06-15",
                                            "--time", "14:30", "--shift", "7.00",
                                            "--lat",  "47.37", "--lon",   "122.20"};
    const CliResult header = Run({"report", "header"}, input);
    ASSERT_EQ(header.status, 0) << header.err;
    const ChartRecord record = Chart(input);
    const Options options = WorkspaceOptions();
    // The analysis texts are named relative to the workspace, as the program reads them.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(workspace_.path());
    const struct {
        const char* name;
        ReportKind kind;
    } kinds[] = {{"header", ReportKind::kHeader},
                 {"listing", ReportKind::kListing},
                 {"aspects", ReportKind::kAspects},
                 {"fictive", ReportKind::kFictive},
                 {"analysis", ReportKind::kAnalysis}};
    for (const auto& kind : kinds) {
        const CliResult result = Run({"report", kind.name}, input);
        ASSERT_EQ(result.status, 0) << result.err;
        std::string expected;
        // The window lines are in the code page and are converted to UTF-8 to match what the
        // program prints.
        for (const std::string& line : ChartWindowLines(kind.kind, record, options)) {
            expected += Cp1252ToUtf8(line) + "\n";
        }
        EXPECT_EQ(result.out, expected) << kind.name;
        // Every report begins with exactly the header report's output.
        EXPECT_EQ(result.out.rfind(header.out, 0), 0u) << kind.name;
        if (kind.kind != ReportKind::kHeader) {
            // Every report other than the header adds more than 20 bytes after it.
            EXPECT_GT(result.out.size(), header.out.size() + 20) << kind.name;
        }
    }
    std::filesystem::current_path(previous);
    EXPECT_NE(header.out.find("Smith"), std::string::npos);
}

TEST_F(CliProgramTest, DisplayListsAreTheGraphsItems) {
    ASSERT_EQ(Run({"place", "ZZZZ"}).status, 0);
    const Options options = WorkspaceOptions();
    ChartRecord record = Chart(kSeattle);
    const auto lines = [](const ChartGraph& graph) {
        std::string text;
        // Each display-list line of the graph's items, ending in a newline, as the program prints
        // them.
        for (const std::string& line : DisplayListLines(graph.Items())) text += line + "\n";
        return text;
    };
    EXPECT_EQ(Run({"wheel", "--display-list"}, kSeattle).out, lines(ChartGraph(record, options)));
    // The clock's first frame is the moment entered, whatever the step.
    const std::string clock = Run({"clock", "--display-list", "--step", "2.30"}, kSeattle).out;
    EXPECT_EQ(clock, lines(ClockGraph(record, 150, options)));
    EXPECT_NE(clock.find("Text "), std::string::npos);
    const std::string weekly = Run({"linegraph", "--display-list"}, kSeattle).out;
    // The graph's span is 7 × 1440 = 10080 without --step and 720 with --step 0.5, which is 0.5 ×
    // 1440.
    EXPECT_EQ(weekly, lines(LineGraph(record, 7 * 1440, options)));
    EXPECT_EQ(Run({"linegraph", "--display-list", "--step", "0.5"}, kSeattle).out,
              lines(LineGraph(record, 720, options)));
}

TEST_F(CliProgramTest, PicturesInTheFormatOfTheirExtension) {
    struct Case {
        const char* command;
        const char* file;
        std::string magic;
    };
    // The leading bytes each format's files start with, as the file extension chooses.
    const Case cases[] = {{"wheel", "wheel.png", "\x89PNG"},
                          {"clock", "clock.svg", "<?xml"},
                          {"linegraph", "graph.pdf", "%PDF"}};
    for (const Case& c : cases) {
        // A relative name is taken from where the program was started, not from the workspace.
        const CliResult result = Run({c.command, "-o", c.file, "--size", "300x200"}, kSeattle);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "");
        std::ifstream in(startDir_.path() / c.file, std::ios::binary);
        std::string head(c.magic.size(), '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head, c.magic) << c.file;
    }
    // The PNG is 300 by 200 pixels: the big-endian width and height of its header chunk.
    std::ifstream png(startDir_.path() / "wheel.png", std::ios::binary);
    std::string header(24, '\0');
    png.read(header.data(), 24);
    // A PNG header is an 8-byte signature, then the chunk's length and type, so the width sits at
    // bytes 16 to 19 and the height at 20 to 23: 0x12c is 300 and 0xc8 is 200.
    EXPECT_EQ(header.substr(16, 8), std::string("\0\0\x01\x2c\0\0\0\xc8", 8));

    // A folder that does not exist makes the picture unwritable: status 1 with a single line of
    // error.
    const CliResult unwritable =
        Run({"wheel", "-o", (startDir_.path() / "missing" / "w.svg").string()}, kSeattle);
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(SplitLines(unwritable.err).size(), 1u) << unwritable.err;
}

TEST_F(CliProgramTest, PlacesByTheBeginningOfTheirNames) {
    // Matching is by the start of the name in any letter case; SEATAC is listed before SEATTLE.
    const CliResult result = Run({"place", "seat"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = SplitLines(result.out);
    ASSERT_EQ(lines.size(), 2u) << result.out;
    EXPECT_EQ(lines[0].rfind("SEATAC\t1\t", 0), 0u);
    EXPECT_EQ(lines[1].rfind("SEATTLE\t1\t", 0), 0u);
    // The last 15 characters hold the area code, the latitude and the longitude, each preceded by
    // a tab.
    EXPECT_EQ(lines[1].substr(lines[1].size() - 15), "\t3\t47.36\t122.20");

    const nlohmann::json json = nlohmann::json::parse(Run({"place", "SEATTLE", "--json"}).out);
    ASSERT_EQ(json["places"].size(), 1u);
    const nlohmann::json& seattle = json["places"][0];
    EXPECT_EQ(seattle["name"], "SEATTLE");
    EXPECT_EQ(seattle["countryCode"], 1);
    EXPECT_EQ(seattle["areaCode"], 3);
    EXPECT_EQ(seattle["latitude"].get<double>(), 47.36);
    EXPECT_EQ(seattle["longitude"].get<double>(), 122.2);
    EXPECT_FALSE(seattle["country"].get<std::string>().empty());
    // A name that nothing starts with gives empty output.
    EXPECT_EQ(Run({"place", "ZZZZZZZZ"}).out, "");
}

TEST_F(CliProgramTest, AutomaticTimeShift) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* json;
    };
    // Seattle follows America/Los_Angeles: summer time 7.00, standard time 8.00; in 1990 the
    // clocks went forward on 1 April at 2:00 and back on 28 October at 2:00.
    const Case cases[] = {
        {"summer",
         {"--place", "Seattle", "--date", "1990-06-15", "--time", "14:30"},
         R"({"timeShift": 7.0, "certain": true, "zone": "America/Los_Angeles",
             "summerTime": true, "reason": null, "shifts": []})"},
        {"skipped hour",
         {"--place", "Seattle", "--date", "1990-04-01", "--time", "02:30"},
         R"({"timeShift": 8.0, "certain": false, "zone": "America/Los_Angeles",
             "summerTime": false, "reason": "skipped-hour", "shifts": [8.0, 7.0]})"},
        {"repeated hour",
         {"--place", "Seattle", "--date", "1990-10-28", "--time", "01:30"},
         R"({"timeShift": 7.0, "certain": false, "zone": "America/Los_Angeles",
             "summerTime": true, "reason": "repeated-hour", "shifts": [7.0, 8.0]})"},
        {"Russia without an area: Moscow's zone",
         {"--lat", "55.45", "--lon", "-37.37", "--country", "7", "--date", "1990-01-15", "--time",
          "12:00"},
         R"({"timeShift": -3.0, "certain": false, "zone": "Europe/Moscow",
             "summerTime": false, "reason": "main-zone", "shifts": []})"},
        {"no country: from the longitude",
         {"--lat", "0", "--lon", "-30", "--date", "1990-01-15", "--time", "12:00"},
         R"({"timeShift": -2.0, "certain": false, "zone": null, "summerTime": null,
             "reason": "estimated", "shifts": []})"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"timeshift"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliResult result = Run(arguments);
        ASSERT_EQ(result.status, 0) << c.name << ": " << result.err;
        EXPECT_EQ(nlohmann::json::parse(result.out), nlohmann::json::parse(c.json)) << c.name;
    }
    // A chart taken from a place gets its shift automatically, and marks it certain when no case
    // above applies.
    const nlohmann::json chart = nlohmann::json::parse(
        Run({"chart", "--place", "Seattle", "--date", "1990-06-15", "--time", "14:30"}).out);
    EXPECT_EQ(chart["timeShift"].get<double>(), 7.0);
    EXPECT_TRUE(chart["timeShiftCertain"].get<bool>());
}

TEST_F(CliProgramTest, SameNamedPlacesAreNamedOnStandardError) {
    CliResult result =
        Run({"timeshift", "--place", "London", "--date", "1990-06-15", "--time", "14:30"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(nlohmann::json::parse(result.out)["zone"], "Europe/London");
    // The place chosen, and the other place with the same name, are reported on standard error
    // while the command still succeeds.
    EXPECT_EQ(result.err,
              "velmora-cli: --place: took LONDON (44), the most populous; also LONDON (1, area 4) "
              "(narrow with --country and --area)\n");
    // Naming the country removes the ambiguity, and with it the message.
    result = Run({"timeshift", "--place", "London", "--country", "1", "--date", "1990-06-15",
                  "--time", "14:30"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(nlohmann::json::parse(result.out)["zone"], "America/Toronto");
    EXPECT_EQ(result.err, "");
}

TEST_F(CliProgramTest, HelpForEveryCommand) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--help"},
                                               {"chart", "--help"},
                                               {"report", "--help"},
                                               {"aspects", "--help"},
                                               {"wheel", "--help"},
                                               {"clock", "--help"},
                                               {"linegraph", "--help"},
                                               {"charts", "--help"},
                                               {"charts", "add", "--help"},
                                               {"place", "--help"},
                                               {"timeshift", "--help"}}) {
        const CliResult result = Run(arguments);
        EXPECT_EQ(result.status, 0) << arguments[0];
        EXPECT_NE(result.out.find("Usage"), std::string::npos) << arguments[0];
    }
    // Help touches no files.
    EXPECT_FALSE(std::filesystem::exists(workspace_.path() / "options.cfg"));
}

}  // namespace
}  // namespace velmora
