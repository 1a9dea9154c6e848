// The number formats of the reports: right-aligned by blanks, never cut.
#include <gtest/gtest.h>

#include <limits>

#include "reports/ReportFormat.h"

namespace velmora {
namespace {

TEST(ReportFormatTest, Integers) {
    EXPECT_EQ(FormatInteger(4, 0), "4");
    EXPECT_EQ(FormatInteger(-60, 7), "    -60");
    EXPECT_EQ(FormatInteger(12345, 2), "12345");
    EXPECT_EQ(FormatInteger(0, 2), " 0");
}

TEST(ReportFormatTest, Reals) {
    struct Case {
        double value;
        int width;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.0, 6, 2, "  0.00"},
        {-0.0, 6, 2, "  0.00"},  // a negative zero is not negative
        {-1.0, 6, 2, " -1.00"},
        {2448058.0208333, 10, 2, "2448058.02"},
        {12345.678, 5, 2, "12345.68"},  // never cut
        {123.72, 4, 0, " 124"},
        {-0.4, 4, 0, "  -0"},
        {2.5, 5, 0, "    2"},  // the two-decimal form of an exact binary half goes to even
        {std::numeric_limits<double>::quiet_NaN(), 5, 2, "  nan"},
        {-std::numeric_limits<double>::infinity(), 5, 2, " -inf"},
        {1e300, 0, 2, nullptr},  // long, but whole
    };
    for (const Case& c : cases) {
        const std::string text = FormatReal(c.value, c.width, c.decimals);
        if (c.text != nullptr)
            EXPECT_EQ(text, c.text) << c.value;
        else
            EXPECT_EQ(text.size(), 301u + 3u);
    }
}

TEST(ReportFormatTest, RoundingToInt16GoesHalfToEven) {
    EXPECT_EQ(RoundToInt16(0.5), 0);
    EXPECT_EQ(RoundToInt16(1.5), 2);
    EXPECT_EQ(RoundToInt16(2.5), 2);
    EXPECT_EQ(RoundToInt16(-2.5), -2);
    EXPECT_EQ(RoundToInt16(-0.4), 0);
    EXPECT_EQ(RoundToInt16(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(RoundToInt16(1e9), 32767);
    EXPECT_EQ(RoundToInt16(-1e9), -32768);
}

}  // namespace
}  // namespace velmora
