// Checks the shipped English analysis file: it parses as the index builder reads it, holds every
// key that a chart under the default options can look up exactly once, and no text is empty,
// cut by the 4096-byte text buffer or unbalanced in its {man|woman} blocks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AnalysisFileEntries.h"

namespace velmora {
namespace {

using testing::AnalysisEntry;
using testing::ParseAnalysisEntries;

std::set<std::string> ExpectedKeys() {
    std::set<std::string> keys = {"0.", "1.", "2.", "3.", "4."};
    auto key = [](int section, int a, int b) {
        return std::to_string(section) + "." + std::to_string(a) + "." + std::to_string(b);
    };
    for (int planet = 1; planet <= 10; ++planet)
        for (int sign = 1; sign <= 12; ++sign) keys.insert(key(1, planet, sign));
    for (int point = 1; point <= 12; ++point)
        for (int house = 1; house <= 12; ++house) keys.insert(key(2, point, house));
    for (int cusp = 1; cusp <= 12; ++cusp)
        for (int sign = 1; sign <= 12; ++sign) keys.insert(key(4, cusp, sign));
    // Points aspected by default: Sun .. Pluto, the ascendant (13) and the midheaven (22).
    const int aspected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 22};
    for (int first : aspected)
        for (int second : aspected)
            if (first < second) {
                keys.insert(key(3, first, 2 * second - 1));  // harmonious
                keys.insert(key(3, first, 2 * second));      // tense
            }
    return keys;
}

TEST(AnalyseEngContentTest, HoldsEveryDefaultKeyExactlyOnce) {
    const std::vector<AnalysisEntry> entries =
        ParseAnalysisEntries(testing::ReadShippedFile("analyse.ENG"));
    ASSERT_FALSE(entries.empty()) << "data/analyse.ENG missing or empty";

    const std::set<std::string> expected = ExpectedKeys();
    EXPECT_EQ(expected.size(), 5u + 120u + 144u + 144u + 132u);
    testing::ExpectExactlyTheseKeys(entries, expected);
}

TEST(AnalyseEngContentTest, EveryTextIsWholeReadableAndBalanced) {
    for (const AnalysisEntry& entry : ParseAnalysisEntries(testing::ReadShippedFile("analyse.ENG")))
        testing::ExpectWellFormedText(entry);
}

}  // namespace
}  // namespace velmora
