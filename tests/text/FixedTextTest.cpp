#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/text/FixedText.h"

namespace velmora {
namespace {

// The two ways of putting a text into a fixed field differ only in the bytes after the
// terminator: SetFieldText zeroes them, StoreText leaves what the field held.
TEST(FixedText, SetZeroesTheTailAndStoreKeepsIt) {
    std::array<char, 8> set{};
    std::array<char, 8> stored{};
    SetFieldText(set, "ABCDEFGHIJ");  // cut to 7 bytes and a terminator
    StoreText(stored, "ABCDEFGHIJ");
    EXPECT_EQ(FieldText(set), "ABCDEFG");
    EXPECT_EQ(FieldText(stored), "ABCDEFG");
    EXPECT_EQ(set[7], '\0');
    EXPECT_EQ(stored[7], '\0');

    SetFieldText(set, "XY");
    StoreText(stored, "XY");
    EXPECT_EQ(FieldText(set), "XY");
    EXPECT_EQ(FieldText(stored), "XY");
    EXPECT_EQ(std::string(set.data(), set.size()), std::string("XY\0\0\0\0\0\0", 8));
    EXPECT_EQ(std::string(stored.data(), stored.size()), std::string("XY\0DEFG\0", 8));
}

}  // namespace
}  // namespace velmora
