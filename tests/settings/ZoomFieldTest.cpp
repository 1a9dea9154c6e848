#include <gtest/gtest.h>

#include "settings/ZoomField.h"

namespace velmora {
namespace {

TEST(Zoom, ShownWithTwoDecimalsAndZeroReadsAsOne) {
    EXPECT_EQ(ShowZoom(2.5), "2.50");
    EXPECT_EQ(ShowZoom(1.0), "1.00");
    EXPECT_EQ(ShowZoom(12.345), "12.35");
    struct Case {
        const char* text;
        double zoom;
    };
    const Case cases[] = {
        {"2.5", 2.5},       {"0", 1.0},    {"0.00", 1.0}, {"abc", 1.0},
        {"", 1.0},          {" 1.5", 1.5}, {"1.5 ", 1.0},  // a trailing blank makes it no number
        {"12.3456", 12.34},                                // five characters are read
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ReadZoom(c.text), c.zoom) << c.text;
}

}  // namespace
}  // namespace velmora
