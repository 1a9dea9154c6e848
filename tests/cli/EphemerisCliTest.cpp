// The ephemeris choice on the command line and from the workspace's preferences.cfg.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "CliRun.h"

namespace velmora {
namespace {

using testing::CliResult;
using testing::RunCli;
using testing::SplitLines;

// Noon of 2000-01-01, the J2000 epoch, with zero shift, latitude and longitude.
const std::vector<std::string> kJ2000 = {"--date", "2000-01-01", "--time", "12:00", "--shift",
                                         "0",      "--lat",      "0",      "--lon", "0"};

class EphemerisCliTest : public ::testing::Test {
protected:
    // Builds "--workdir W <arguments> <more>" and runs in W, so the preferences.cfg written there
    // is the one read; e.g. Run({"chart"}, {"--json"}) passes --workdir W chart --json.
    CliResult Run(std::vector<std::string> arguments, const std::vector<std::string>& more = {}) {
        arguments.insert(arguments.end(), more.begin(), more.end());
        arguments.insert(arguments.begin(), {"--workdir", workspace_.path().string()});
        return RunCli(arguments, workspace_.path());
    }
    // Expects exit 0, showing stderr on failure; output that is not JSON makes parse throw, which
    // fails the test.
    nlohmann::json ChartJson(const std::vector<std::string>& more) {
        std::vector<std::string> arguments = {"chart"};
        arguments.insert(arguments.end(), kJ2000.begin(), kJ2000.end());
        const CliResult result = Run(arguments, more);
        EXPECT_EQ(result.status, 0) << result.err;
        return nlohmann::json::parse(result.out);
    }
    void WritePreferences(const std::string& text) {
        // The temporary stream replaces the file and closes it at the end of the statement, before
        // any run reads it.
        std::ofstream(workspace_.path() / "preferences.cfg") << text;
    }

    testing::TemporaryFolder workspace_;
};

TEST_F(EphemerisCliTest, PreciseChartCarriesItsModelNodeAndSpeeds) {
    const nlohmann::json chart = ChartJson({"--ephemeris", "precise"});
    EXPECT_EQ(chart["ephemeris"], "precise");
    EXPECT_EQ(chart["node"], "mean");
    // Sun and Moon at J2000 from swe_calc_ut called directly (see the engine's test table).
    EXPECT_NEAR(chart["points"][0]["longitude"].get<double>(), 280.368918699, 1.0 / 3600.0);
    EXPECT_NEAR(chart["points"][1]["longitude"].get<double>(), 223.323751219, 1.0 / 3600.0);
    EXPECT_NEAR(chart["points"][0]["speed"].get<double>(), 1.019434163, 1e-6);
    // Points 3 to 10 sit at indexes 2 to 9; each one's retrograde flag must match the sign of its
    // speed.
    for (int id = 3; id <= 10; ++id) {
        const nlohmann::json& point = chart["points"][id - 1];
        EXPECT_EQ(point["retrograde"].get<bool>(), point["speed"].get<double>() < 0.0) << id;
    }
    EXPECT_FALSE(chart["points"][12].contains("speed"));  // cusps have none

    // The point at index 11 must move away from its mean-node value and land within 2 degrees of
    // 123.9.
    const nlohmann::json trueNode = ChartJson({"--ephemeris", "precise", "--node", "true"});
    EXPECT_EQ(trueNode["node"], "true");
    EXPECT_NEAR(trueNode["points"][11]["longitude"].get<double>(), 123.9, 2.0);
    EXPECT_NE(trueNode["points"][11]["longitude"], chart["points"][11]["longitude"]);
}

TEST_F(EphemerisCliTest, ClassicIsTheDefaultAndKeepsItsFields) {
    const nlohmann::json chart = ChartJson({});
    EXPECT_EQ(chart["ephemeris"], "classic");
    EXPECT_EQ(chart["node"], "mean");
    EXPECT_EQ(chart["houseSystem"], "placidus");
    // Saturn is retrograde at J2000 in the classic model; its one-day motion says so.
    EXPECT_TRUE(chart["points"][6]["retrograde"].get<bool>());
    EXPECT_LT(chart["points"][6]["speed"].get<double>(), 0.0);
    // 280.38 is about 0.011 degree from the precise 280.3689 above, so the two models are told
    // apart.
    EXPECT_NEAR(chart["points"][0]["longitude"].get<double>(), 280.38, 0.005);
}

TEST_F(EphemerisCliTest, FurtherHouseSystemsAndTheTrueNodeNeedThePreciseEphemeris) {
    struct Case {
        const char* name;
        std::vector<std::string> more;
        int status;
        std::string message;
    };
    // Exit status 2 marks a usage error; only the start of stderr is compared, so text after the
    // message is allowed.
    const Case cases[] = {
        {"true node with classic",
         {"--node", "true"},
         2,
         "velmora-cli: --node true needs --ephemeris precise"},
        {"koch with classic",
         {"--houses", "koch"},
         2,
         "velmora-cli: --houses koch needs --ephemeris precise"},
        {"unknown ephemeris", {"--ephemeris", "exact"}, 2, "velmora-cli: --ephemeris: exact"},
        {"koch with precise", {"--ephemeris", "precise", "--houses", "koch"}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = {"chart"};
        arguments.insert(arguments.end(), kJ2000.begin(), kJ2000.end());
        const CliResult result = Run(arguments, c.more);
        EXPECT_EQ(result.status, c.status);
        if (c.status == 0) {
            EXPECT_EQ(nlohmann::json::parse(result.out)["houseSystem"], "koch");
        } else {
            EXPECT_EQ(result.err.substr(0, c.message.size()), c.message) << result.err;
        }
    }
}

TEST_F(EphemerisCliTest, TheWorkspaceSettingIsTheDefaultAndTheCommandLineOverridesIt) {
    // One key = value setting per line, giving three defaults at once.
    WritePreferences("ephemeris = precise\nnode = true\nhouses = wholesign\n");
    const nlohmann::json precise = ChartJson({});
    EXPECT_EQ(precise["ephemeris"], "precise");
    EXPECT_EQ(precise["node"], "true");
    EXPECT_EQ(precise["houseSystem"], "wholesign");
    // With whole-sign houses a cusp starts a sign, so its longitude is an exact multiple of 30 and
    // fmod gives exactly 0.
    EXPECT_EQ(std::fmod(precise["points"][12]["longitude"].get<double>(), 30.0), 0.0);

    // Overriding only the ephemeris also brings node and houses back to mean and placidus, not the
    // file's values.
    const nlohmann::json classic = ChartJson({"--ephemeris", "classic"});
    EXPECT_EQ(classic["ephemeris"], "classic");
    EXPECT_EQ(classic["node"], "mean");
    EXPECT_EQ(classic["houseSystem"], "placidus");
}

TEST_F(EphemerisCliTest, ADamagedWorkspaceSettingIsReportedAndTheCommandRunsClassic) {
    WritePreferences("ephemeris = sharp\n");
    std::vector<std::string> arguments = {"chart"};
    arguments.insert(arguments.end(), kJ2000.begin(), kJ2000.end());
    const CliResult result = Run(arguments);
    // A bad value is only a warning: exit 0, one stderr line naming file and line, and the chart
    // computed with classic.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err,
              "preferences.cfg line 1: ephemeris: 'sharp' is not classic or precise; classic is "
              "used\n");
    EXPECT_EQ(nlohmann::json::parse(result.out)["ephemeris"], "classic");
}

TEST_F(EphemerisCliTest, TheReportHeaderNamesThePreciseEphemerisOnly) {
    std::vector<std::string> arguments = {"report", "header"};
    arguments.insert(arguments.end(), kJ2000.begin(), kJ2000.end());
    const std::vector<std::string> classic = SplitLines(Run(arguments).out);
    const std::vector<std::string> precise =
        SplitLines(Run(arguments, {"--ephemeris", "precise", "--node", "true"}).out);
    // The precise header has exactly one more line, the Ephemeris line at index 3.
    ASSERT_EQ(precise.size(), classic.size() + 1);
    EXPECT_EQ(precise[3], "Ephemeris: Precise (Swiss Ephemeris), true node");
    for (const std::string& line : classic) EXPECT_EQ(line.find("Ephemeris"), std::string::npos);
}

}  // namespace
}  // namespace velmora
