// The second-chart commands of velmora-cli against the core computations they print.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliRun.h"
#include "charts/CivilMinutes.h"
#include "cli/ChartInput.h"
#include "engine/ChartEngine.h"
#include "secondchart/ClassicPositions.h"
#include "secondchart/CrossAspects.h"
#include "secondchart/TransitSearch.h"
#include "settings/OptionsFile.h"

namespace velmora {
namespace {

using testing::CliResult;
using testing::RunCli;

// The natal birth data passed to every command. It must match the fields set in Natal, or the
// expected values computed below would belong to another chart.
const std::vector<std::string> kNatal = {"--date", "1980-01-01", "--time", "12:00", "--shift",
                                         "-1.00",  "--lat",      "48.52",  "--lon", "-2.20"};

// Runs velmora-cli in a fresh workspace, then recomputes what each command should print from the
// same options and birth data.
class Chart2CommandsTest : public ::testing::Test {
protected:
    CliResult Run(std::vector<std::string> arguments) {
        // The birth options go after the first argument, the subcommand, so they are read as that
        // subcommand's options. The workspace option is then put in front of everything.
        arguments.insert(arguments.begin() + 1, kNatal.begin(), kNatal.end());
        arguments.insert(arguments.begin(), {"--workdir", workspace_.path().string()});
        return RunCli(arguments, workspace_.path());
    }
    // Reads options.cfg from the workspace over default Options, so the expected values use the
    // same aspect and point settings the run used.
    Options WorkspaceOptions() const {
        OptionsFile file(Options{}, (workspace_.path() / "options.cfg").string());
        file.Load();
        return file.options();
    }
    ChartRecord Natal() const {
        ChartInput input;
        input.date = "1980-01-01";
        input.time = "12:00";
        input.shift = "-1.00";
        input.latitude = "48.52";
        input.longitude = "-2.20";
        // ChartFromInputs also computes the chart, so the returned record already holds calculated
        // values.
        return ChartFromInputs(input, WorkspaceOptions()).record;
    }

    testing::TemporaryFolder workspace_;
};

// Formats a minute count as YYYY-MM-DDTHH:MM, the form the JSON output uses. It dereferences the
// optional, so the minute must lie in the range DateTimeOfMinutes accepts.
std::string UtText(int64_t minute) {
    const DateTimeBlock t = *DateTimeOfMinutes(minute);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute);
    return text;
}

// The events printed are the core search's over the local month: 2026-03-01 0:00 local is
// 2026-02-28 23:00 UT at a shift of -1.
TEST_F(Chart2CommandsTest, TransitsPrintTheSearchInUniversalAndLocalTime) {
    const CliResult result =
        Run({"transits", "--from", "2026-03-01", "--months", "1", "--bodies", "moon,mars",
             "--aspects", "conjunction,trine", "--to-shift", "-1.00", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto events = nlohmann::json::parse(result.out).at("events");
    const ChartRecord natal = Natal();
    TransitQuery query;
    // The local month runs from 2026-03-01 to 2026-04-01 0:00 at shift -1. That is one hour
    // earlier in UT, so both ends fall at 23:00 of the day before.
    query.fromUtMinute = MinutesOf({2026, 2, 28, 23, 0, 0});
    query.toUtMinute = MinutesOf({2026, 3, 31, 23, 0, 0});
    query.transiting = {kMoon, kMars};
    // One flag per aspect kind. The two set flags stand for the conjunction and trine given to
    // --aspects.
    query.kinds = {false, true, false, false, true, false};
    const Options options = WorkspaceOptions();
    // The natal side is not given on the command line, so the expected query takes every point the
    // workspace options mark as aspected.
    for (int p = 1; p <= kPointCount; ++p)
        if (options.pointAspected[p] != 0) query.natal.push_back(p);
    const auto expected = SearchTransits(ClassicPositions(natal), natal, query);
    ASSERT_EQ(events.size(), expected.size());
    // An empty result would let the loop check nothing, so the chosen bodies and month must give
    // at least one event.
    ASSERT_FALSE(expected.empty());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].at("ut"), UtText(expected[i].utMinute)) << i;
        // Local time is UT minus the shift. With the --to-shift of -1.00, local is UT plus 60
        // minutes.
        EXPECT_EQ(events[i].at("local"), UtText(expected[i].utMinute + 60)) << i;
        EXPECT_EQ(events[i].at("transiting"), expected[i].transiting) << i;
        EXPECT_EQ(events[i].at("natal"), expected[i].natal) << i;
        EXPECT_EQ(events[i].at("kind"), expected[i].kind) << i;
        EXPECT_EQ(events[i].at("retrograde"), expected[i].retrograde) << i;
        // A paragraph follows an exact transit only; the workspace's transit file has them.
        if (expected[i].moment != TransitMoment::Exact) {
            EXPECT_TRUE(events[i].at("text").is_null()) << i;
        }
    }
}

TEST_F(Chart2CommandsTest, CompareToADayGivesTheCrossAspectsAndTheirTotals) {
    const CliResult result = Run({"compare", "--to-date", "2026-03-02", "--to-time", "09:30",
                                  "--to-shift", "-1.00", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto json = nlohmann::json::parse(result.out);
    ChartRecord day = Natal();
    // The day given by --to-date and --to-time is a copy of the natal chart moved to that moment,
    // keeping the natal place and the same -1.00 shift, and is then computed.
    day.birthTime = {2026, 3, 2, 9, 30, 0};
    ComputeChart(day);
    const CrossAspectList expected =
        FindCrossAspects(Natal(), day, AspectSettingsOf(WorkspaceOptions()));
    ASSERT_EQ(json.at("aspects").size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(json["aspects"][i].at("first"), expected[i].first);
        EXPECT_EQ(json["aspects"][i].at("second"), expected[i].second);
        EXPECT_NEAR(json["aspects"][i].at("strength").get<double>(), expected[i].strength, 1e-3);
    }
    const AspectTotals totals = TotalsOf(expected);
    EXPECT_EQ(json.at("totals").at("positive"), totals.positive);
    EXPECT_EQ(json.at("totals").at("negative"), totals.negative);
    // The global figure is compared with Global() taken from the same totals.
    EXPECT_EQ(json.at("totals").at("global"), totals.Global());
}

TEST_F(Chart2CommandsTest, BadSecondChartInputNamesItsOption) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* message;
    };
    // Each refusal exits with status 2, and the expected text only needs to appear somewhere in
    // standard error. '1.30' is refused for --step, and an unknown body is quoted back by its own
    // name rather than by the option.
    const Case cases[] = {
        {"compare without a second chart", {"compare"}, "needs either --to-chart or --to-date"},
        {"a bad day", {"compare", "--to-date", "2026-02-30"}, "--to-date"},
        {"a bad time", {"compare", "--to-date", "2026-02-03", "--to-time", "25:00"}, "--to-time"},
        {"hours of a step", {"previsions", "--from", "2026-01-01", "--step", "1.30"}, "--step"},
        {"an unknown body", {"transits", "--from", "2026-01-01", "--bodies", "vulcan"}, "vulcan"},
        {"progression without a date", {"progression"}, "--to-date is required"},
    };
    for (const Case& c : cases) {
        const CliResult result = Run(c.arguments);
        EXPECT_EQ(result.status, 2) << c.name;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.name << ": " << result.err;
    }
}

}  // namespace
}  // namespace velmora
