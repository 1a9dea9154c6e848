/*
 * Checks that a page footer keeps at most 99 characters and leaves tabs as typed.
 */
#include <gtest/gtest.h>

#include "settings/PageFooter.h"

namespace velmora {
namespace {

TEST(PageFooter, KeepsTheFirst99CharactersAsTyped) {
    EXPECT_EQ(FooterOf(std::string(143, 'x')).size(), 99u);
    EXPECT_EQ(FooterOf("a\tb"), "a\tb");
}

}  // namespace
}  // namespace velmora
