/*
 * Checks entries of the graph colour name list and one analysis kind name, matched exactly.
 */
#include <gtest/gtest.h>

#include "settings/SettingsListNames.h"

namespace velmora {
namespace {

TEST(ListTexts, ColourNamesAndAnalysisKinds) {
    const auto names = GraphColorNames();
    EXPECT_EQ(names[0], "Background");
    EXPECT_EQ(names[3], "Houses");
    EXPECT_EQ(names[4], "Sun");
    EXPECT_EQ(names[15], "Asc node");
    // The trailing blanks are part of the names, so they must match too.
    EXPECT_EQ(names[16], "Conjunction ");
    EXPECT_EQ(names[19], "Trigone  ");
    EXPECT_EQ(names[25], "Quinconce");
    EXPECT_EQ(AnalysisKindName(6), "Compare solaire revolution");
}

}  // namespace
}  // namespace velmora
