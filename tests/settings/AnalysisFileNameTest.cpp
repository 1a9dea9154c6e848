/*
 * Checks that AnalysisBaseName removes a trailing extension, whether upper or lower case, and
 * returns a path without one unchanged.
 */
#include <gtest/gtest.h>

#include "settings/AnalysisFileName.h"

namespace velmora {
namespace {

TEST(AnalysisFileName, DropsTheExtensionInAnyCase) {
    EXPECT_EQ(AnalysisBaseName("/home/u/texts/comptwo.ENG"), "/home/u/texts/comptwo");
    EXPECT_EQ(AnalysisBaseName("/home/u/texts/comptwo.eng"), "/home/u/texts/comptwo");
    EXPECT_EQ(AnalysisBaseName("/home/u/texts/comptwo"), "/home/u/texts/comptwo");
}

}  // namespace
}  // namespace velmora
