/*
 * Tests the side settings kept as key = value lines of text. ParseSideSettings and
 * FormatSideSettings work on text and keep comments and unknown keys in place; LoadSideSettings
 * and SaveSideSettings add the file on top. A damaged line adds one message to the problems list
 * and its value falls back to the default instead of throwing; only a failed save throws
 * FileError.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/text/FileError.h"
#include "engine/text/SafeFile.h"
#include "settings/SideSettings.h"

namespace velmora {
namespace {

class SideSettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the random seed and the test name, so tests get separate folders;
        // removing it first clears what an earlier run with the same seed left.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("velmora-side-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / kSideSettingsFileName).string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void Write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }

    std::filesystem::path dir_;
    std::string path_;
};

TEST(SideSettingsTest, DefaultsAreClassicMeanNodeOptionsHousesAndAOneDegreeOrb) {
    std::vector<std::string> problems;
    const SideSettings settings = ParseSideSettings("", problems);
    // Empty text gives the default choice and no problems.
    EXPECT_EQ(settings.ephemeris, EphemerisChoice{});
    EXPECT_EQ(settings.ephemeris.kind, EphemerisKind::kClassic);
    EXPECT_EQ(settings.transitOrb, 1.0);
    EXPECT_TRUE(problems.empty());
    // The defaults are written as four keys in this order, with the orb of 1.0 written as 1.
    EXPECT_EQ(FormatSideSettings(settings),
              "ephemeris = classic\nnode = mean\nhouses = options\ntransitOrb = 1\n");
}

TEST(SideSettingsTest, ReadsEveryKeyAndKeepsCommentsAndUnknownKeysInPlace) {
    // Mixes a comment, CRLF endings, padding around the key, a blank line and two unknown keys.
    const std::string text =
        "# chosen in the preferences\r\n"
        "  ephemeris=precise  \r\n"
        "colour = blue\n"
        "node = true\n"
        "\n"
        "houses = topocentric\n"
        "transitOrb = 2.5\n"
        "future.key = 1 = 2\n";
    std::vector<std::string> problems;
    SideSettings settings = ParseSideSettings(text, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(settings.ephemeris,
              (EphemerisChoice{EphemerisKind::kPrecise, NodeKind::kTrue, kTopocentric}));
    EXPECT_EQ(settings.transitOrb, 2.5);

    settings.ephemeris.houseSystem = kRecordHouseSystem;
    settings.transitOrb = 0.75;
    // The CR characters go, known keys are written as key = value, and the comment, the blank line
    // and the unknown lines stay in their original positions unchanged.
    EXPECT_EQ(FormatSideSettings(settings),
              "# chosen in the preferences\n"
              "ephemeris = precise\n"
              "colour = blue\n"
              "node = true\n"
              "\n"
              "houses = options\n"
              "transitOrb = 0.75\n"
              "future.key = 1 = 2\n");
}

TEST(SideSettingsTest, DamagedValuesAreReportedAndReplacedByDefaults) {
    struct Case {
        const char* name;
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"unknown ephemeris", "ephemeris = exact\n",
         "preferences.cfg line 1: ephemeris: 'exact' is not classic or precise; classic is "
         "used"},
        {"unknown node", "\nnode = sideways\n",
         "preferences.cfg line 2: node: 'sideways' is not mean or true; mean is used"},
        {"a house system of the options file", "houses = campanus\n",
         "preferences.cfg line 1: houses: 'campanus' is not options or a further house system; "
         "options is used"},
        {"orb of zero", "transitOrb = 0\n",
         "preferences.cfg line 1: transitOrb: '0' is not a number of degrees above 0 and at most "
         "30; 1 is used"},
        {"orb not a number", "transitOrb = nan\n",
         "preferences.cfg line 1: transitOrb: 'nan' is not a number of degrees above 0 and at "
         "most 30; 1 is used"},
        {"orb with trailing text", "transitOrb = 2deg\n",
         "preferences.cfg line 1: transitOrb: '2deg' is not a number of degrees above 0 and at "
         "most 30; 1 is used"},
        {"no equals sign", "precise\n", "preferences.cfg line 1: not a key = value line"},
        {"binary junk", "\x01\xff\xfe junk\n", "preferences.cfg line 1: not a key = value line"},
        {"repeated key", "node = true\nnode = mean\n",
         "preferences.cfg line 2: node repeated; the first one is used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> problems;
        const SideSettings settings = ParseSideSettings(c.text, problems);
        // A fatal check here keeps problems[0] from being read out of an empty vector.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0], c.problem);
        // In every case the ephemeris kind and the orb end up at their defaults.
        EXPECT_EQ(settings.ephemeris.kind, EphemerisKind::kClassic);
        EXPECT_EQ(settings.transitOrb, 1.0);
    }
    // The first of a repeated key counts.
    std::vector<std::string> problems;
    // The later line is reported, and its value is ignored.
    EXPECT_EQ(ParseSideSettings("node = true\nnode = mean\n", problems).ephemeris.node,
              NodeKind::kTrue);
}

TEST_F(SideSettingsFileTest, SaveThenLoadGivesTheSameSettings) {
    std::vector<std::string> problems;
    SideSettings settings = LoadSideSettings(path_, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_FALSE(std::filesystem::exists(path_));  // loading never creates the file
    settings.ephemeris = {EphemerisKind::kPrecise, NodeKind::kTrue, kAlcabitius};
    settings.transitOrb = 0.3;
    SaveSideSettings(path_, settings);
    // problems is still empty here, so the second check sees only this load.
    const SideSettings loaded = LoadSideSettings(path_, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(loaded.ephemeris, settings.ephemeris);
    EXPECT_EQ(loaded.transitOrb, 0.3);
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(SideSettingsFileTest, ADamagedFileIsReportedAndTheNextSaveRepairsIt) {
    // node has a bad value and mine is an unknown key.
    Write("ephemeris = precise\nnode = 7\nmine = kept\n");
    std::vector<std::string> problems;
    const SideSettings settings = LoadSideSettings(path_, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(settings.ephemeris.kind, EphemerisKind::kPrecise);
    EXPECT_EQ(settings.ephemeris.node, NodeKind::kMean);
    SaveSideSettings(path_, settings);
    // The saved file keeps the existing lines in order with the bad node written as mean, keeps
    // the unknown line, and adds the keys that were absent at the end.
    EXPECT_EQ(ReadWholeFile(path_, 0),
              "ephemeris = precise\nnode = mean\nmine = kept\nhouses = options\ntransitOrb = 1\n");
}

TEST_F(SideSettingsFileTest, AFileTooLargeOrUnreadableGivesTheDefaults) {
    // 100 KiB of comment characters is refused as a whole with one problem, and no line is read.
    Write(std::string(100 * 1024, '#'));
    std::vector<std::string> problems;
    EXPECT_EQ(LoadSideSettings(path_, problems).ephemeris, EphemerisChoice{});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("not a settings file"), std::string::npos);

    std::filesystem::remove(path_);
    std::filesystem::create_directory(path_);  // a folder where the file should be
    problems.clear();
    EXPECT_EQ(LoadSideSettings(path_, problems).ephemeris, EphemerisChoice{});
    // A folder at the path is reported as one problem, with no exception.
    EXPECT_EQ(problems.size(), 1u);
}

TEST_F(SideSettingsFileTest, AFailedSaveThrowsAndLeavesTheOldFile) {
    Write("ephemeris = precise\n");
    const std::string inMissingFolder = (dir_ / "missing" / kSideSettingsFileName).string();
    // The save into an absent folder throws, and the file already at path_ still loads as before.
    EXPECT_THROW(SaveSideSettings(inMissingFolder, SideSettings{}), FileError);
    std::vector<std::string> problems;
    EXPECT_EQ(LoadSideSettings(path_, problems).ephemeris.kind, EphemerisKind::kPrecise);
}

}  // namespace
}  // namespace velmora
