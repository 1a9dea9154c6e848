// Checks the shipped transit and comparison texts: each file parses as the index builder reads
// it, holds every key that a second-chart window under the default options can look up exactly
// once and no other, and every text is whole and well formed; a freshly seeded workspace finds
// them under the names the default options give.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AnalysisFileEntries.h"
#include "ReportTestSupport.h"
#include "engine/text/FixedText.h"
#include "reports/AnalysisFiles.h"
#include "settings/Options.h"
#include "settings/Workspace.h"

namespace velmora {
namespace {

using testing::AnalysisEntry;
using testing::ParseAnalysisEntries;
using testing::ReadShippedFile;

// Points aspected by default: Sun .. Pluto, the ascendant (13) and the midheaven (22).
constexpr int kAspectedPoints[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 22};

// The keys of one moving point against every aspected point, in the three aspect classes.
void InsertAspectKeys(std::set<std::string>& keys, int section, int moving) {
    for (int point : kAspectedPoints)
        for (int code : {3 * point - 2, 3 * point - 1, 3 * point})  // conj, harmonious, tense
            keys.insert(std::to_string(section) + "." + std::to_string(moving) + "." +
                        std::to_string(code));
}

// Transits move the Moon .. Pluto; a day's, a solar return's or a progressed chart's points
// (the Sun and the Ascendant and Midheaven as well) read the same file against the birth chart.
std::set<std::string> ExpectedTransitKeys() {
    std::set<std::string> keys = {"5."};
    for (int point : kAspectedPoints) InsertAspectKeys(keys, 5, point);
    return keys;
}

std::set<std::string> ExpectedComparisonKeys() {
    std::set<std::string> keys = {"6."};
    for (int point : kAspectedPoints) InsertAspectKeys(keys, 6, point);
    return keys;
}

TEST(SecondChartTextsContentTest, EachFileHoldsEveryDefaultKeyExactlyOnce) {
    struct Case {
        const char* file;
        std::set<std::string> expected;
        size_t count;
    };
    const Case cases[] = {
        {"transit.ENG", ExpectedTransitKeys(), 1 + 12 * 12 * 3},
        {"comptwo.ENG", ExpectedComparisonKeys(), 1 + 12 * 12 * 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<AnalysisEntry> entries = ParseAnalysisEntries(ReadShippedFile(c.file));
        ASSERT_FALSE(entries.empty()) << "missing or empty";
        EXPECT_EQ(c.expected.size(), c.count);
        testing::ExpectExactlyTheseKeys(entries, c.expected);
    }
}

TEST(SecondChartTextsContentTest, EveryTextIsWholeReadableAndBalanced) {
    for (const char* file : {"transit.ENG", "comptwo.ENG"}) {
        SCOPED_TRACE(file);
        for (const AnalysisEntry& entry : ParseAnalysisEntries(ReadShippedFile(file)))
            testing::ExpectWellFormedText(entry);
    }
}

// The analysis kinds read by the second-chart windows, each with a key its file must answer.
TEST(SecondChartTextsContentTest, SeededWorkspaceAnswersEveryAnalysisKind) {
    struct Case {
        const char* kind;
        int index;  // into Options::analysisFiles
        const char* key;
    };
    const Case cases[] = {
        {"Birth chart", 0, "3.1.3"},
        {"Transits", 1, "5.7.3"},
        {"Compare to day", 2, "5.13.37"},
        {"Compare two charts", 3, "6.22.66"},
        {"Solar revolution", 4, "1.1.1"},
        {"Progression", 5, "4.12.12"},
        {"Compare solaire revolution", 6, "5.1.1"},
        {"Compare progression", 7, "5.22.64"},
    };
    testing::TempDir workspace;
    SeedWorkspace(workspace.File(""), VELMORA_DATA_DIR);
    Options options;
    SetDefaults(options, workspace.File(""));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        AnalysisFiles files;
        files.OpenFiles(workspace.File(FieldText(options.analysisFiles[c.index])));
        ASSERT_TRUE(files.FindText(c.key)) << c.key;
        EXPECT_NE(files.NextChar(), kAnalysisTextEnd) << "empty text for " << c.key;
        files.CloseFiles();
    }
}

}  // namespace
}  // namespace velmora
