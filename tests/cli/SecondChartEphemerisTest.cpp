// The second-chart commands follow the ephemeris and the transit orb of the workspace.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "CliRun.h"
#include "charts/CivilMinutes.h"
#include "charts/SolarReturn.h"
#include "engine/ChartEngine.h"
#include "engine/Ephemeris.h"
#include "secondchart/TransitSearch.h"

namespace velmora {
namespace {

using testing::CliResult;
using testing::RunCli;

const std::vector<std::string> kNatal = {"--date", "1980-01-01", "--time", "12:00", "--shift",
                                         "-1.00",  "--lat",      "48.52",  "--lon", "-2.20"};

class SecondChartEphemerisTest : public ::testing::Test {
protected:
    CliResult Run(std::vector<std::string> arguments, const std::vector<std::string>& more = {}) {
        // Natal data goes right after the command word, then `more`, then --workdir in front, e.g.
        // --workdir W transits --date 1980-01-01 ... --from 2026-03-01 ... --json.
        arguments.insert(arguments.begin() + 1, kNatal.begin(), kNatal.end());
        arguments.insert(arguments.end(), more.begin(), more.end());
        arguments.insert(arguments.begin(), {"--workdir", workspace_.path().string()});
        return RunCli(arguments, workspace_.path());
    }
    void WritePreferences(const std::string& text) {
        std::ofstream(workspace_.path() / "preferences.cfg") << text;
    }

    testing::TemporaryFolder workspace_;
};

// Folds an angle difference into [-180, 180): 350 gives -10, -190 gives 170, and -370 gives -10 by
// fmod alone.
double Fold(double d) {
    d = std::fmod(d, 360.0);
    if (d >= 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

// Moon conjunctions to natal points through March 2026, reported at shift -1.
const std::vector<std::string> kMoonConjunctions = {
    "transits", "--from",    "2026-03-01",  "--months",   "1",    "--bodies",
    "moon",     "--aspects", "conjunction", "--to-shift", "-1.00"};

// A conjunction begins and ends where the Moon stands the orb away from where it is exact.
TEST_F(SecondChartEphemerisTest, TheTransitOrbIsTheWorkspacesUnlessTheCommandLineGivesOne) {
    struct Case {
        const char* name;
        const char* preferences;
        std::vector<std::string> more;
        double orb;
    };
    const Case cases[] = {
        {"no setting", "", {"--json"}, 1.0},
        {"the workspace's orb", "transitOrb = 2.5\n", {"--json"}, 2.5},
        {"the command line's orb", "transitOrb = 2.5\n", {"--json", "--orb", "1.5"}, 1.5},
        {"the workspace's orb in Precise mode",
         "ephemeris = precise\ntransitOrb = 3\n",
         {"--json"},
         3.0},
    };
    for (const Case& c : cases) {
        // Each case rewrites preferences.cfg, so no setting carries over; the empty text leaves an
        // empty file.
        WritePreferences(c.preferences);
        const CliResult result = Run(kMoonConjunctions, c.more);
        ASSERT_EQ(result.status, 0) << c.name << ": " << result.err;
        const auto events = nlohmann::json::parse(result.out).at("events");
        // The Moon comes back to every point within the month, so each edge has an exact
        // conjunction to the same natal point, at its natal longitude.
        int edges = 0;
        int atOrb = 0;
        for (const auto& edge : events) {
            // Pairs each non-exact event with the first exact event to the same natal point and
            // measures the Moon's distance there; e.g. orb 2.5, edge at 102.5 and exact at 100
            // give 2.5.
            if (edge.at("event") == "exact") continue;
            ++edges;
            for (const auto& exact : events) {
                if (exact.at("event") != "exact" || exact.at("natal") != edge.at("natal")) continue;
                const double apart = std::fabs(
                    Fold(edge.at("longitude").get<double>() - exact.at("longitude").get<double>()));
                EXPECT_NEAR(apart, c.orb, 0.05) << c.name;
                ++atOrb;
                break;
            }
        }
        // The month must yield at least 20 edges, and every edge must have found an exact partner.
        EXPECT_GE(edges, 20) << c.name;
        EXPECT_EQ(atOrb, edges) << c.name;
    }
}

TEST_F(SecondChartEphemerisTest, TheTransitsHeaderNamesTheEphemerisUsed) {
    struct Case {
        const char* name;
        const char* preferences;
        std::vector<std::string> more;
        const char* ephemeris;
    };
    const Case cases[] = {
        {"the default", "", {}, "Classic ephemeris"},
        {"the workspace's", "ephemeris = precise\n", {}, "Precise ephemeris"},
        {"the command line's", "", {"--ephemeris", "precise"}, "Precise ephemeris"},
        {"the command line over the workspace",
         "ephemeris = precise\n",
         {"--ephemeris", "classic"},
         "Classic ephemeris"},
    };
    for (const Case& c : cases) {
        WritePreferences(c.preferences);
        const CliResult result = Run(kMoonConjunctions, c.more);
        ASSERT_EQ(result.status, 0) << c.name << ": " << result.err;
        // Only the presence of the ephemeris name anywhere in the output is checked.
        EXPECT_NE(result.out.find(c.ephemeris), std::string::npos) << c.name << ": " << result.out;
    }
}

TEST_F(SecondChartEphemerisTest, APreciseReturnIsThePreciseMoment) {
    const CliResult result = Run({"return", "--age", "46", "--ephemeris", "precise", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    ChartRecord natal;
    // The same birth data as kNatal, computed in this process for comparison.
    natal.birthTime = {1980, 1, 1, 12, 0, 0};
    natal.timeShift = -1.0;
    const auto precise =
        SolarReturnMoment(natal, 46, -1.0, EphemerisChoice{EphemerisKind::kPrecise});
    const auto classic = SolarReturnMoment(natal, 46, -1.0);
    ASSERT_TRUE(precise && classic);
    // Turns a local moment at shift -1 into UT minutes and formats it as YYYY-MM-DDTHH:MM, the
    // form of the JSON ut field.
    const auto ut = [](DateTimeBlock local) {
        local.weekday = 0;
        const DateTimeBlock t = *DateTimeOfMinutes(LocalToUtMinute(MinutesOf(local), -1.0));
        char text[64];
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", t.year, t.month, t.day, t.hour,
                      t.minute);
        return std::string(text);
    };
    EXPECT_EQ(nlohmann::json::parse(result.out).at("ut"), ut(*precise));
    // The two models' Suns differ by enough to move the return by minutes.
    EXPECT_NE(ut(*precise), ut(*classic));
}

}  // namespace
}  // namespace velmora
