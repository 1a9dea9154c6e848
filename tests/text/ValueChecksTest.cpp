/*
 * Checks the range and content validators on values a damaged file could hold. PlaceProblem and
 * TimeShiftProblem return an optional message, and HasControlCharacter flags names that contain
 * control bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/text/ValueChecks.h"

namespace velmora {
namespace {

// Values a damaged file can hold (NaN, huge numbers) fail like out-of-range typed values.
TEST(ValueChecksTest, PlacesAndShiftsOutOfRangeAreNamed) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        double latitude, longitude;
        const char* problem;  // "" when the place is fine
    } places[] = {
        {"Seattle", 47.37, 122.20, ""},
        {"edges", -89.99, -180.0, ""},
        {"pole", 90.0, 0.0, "latitude 90 outside -90..90"},
        {"NaN latitude", nan, 0.0, "latitude nan outside -90..90"},
        {"huge longitude", 0.0, 1e9, "longitude 1e+09 outside -180..180"},
        {"locality of 9999.99", 9999.99, 0.0, "latitude 9999.99 outside -90..90"},
    };
    for (const auto& c : places) {
        // value_or("") turns the no-problem result into "", the value the table uses for a valid
        // place.
        EXPECT_EQ(PlaceProblem(c.latitude, c.longitude).value_or(""), c.problem) << c.name;
    }
    // The bound -24 is accepted, so the range includes its ends.
    EXPECT_FALSE(TimeShiftProblem(-24.0));
    EXPECT_EQ(TimeShiftProblem(150.0).value_or(""), "time shift 150 outside -24..24");
    // A NaN shift is reported, although no comparison with NaN is true.
    EXPECT_TRUE(TimeShiftProblem(nan));
}

TEST(ValueChecksTest, ControlCharactersInNames) {
    // The byte 0xFC lies above ASCII and is not a control character. DEL, 0x7F, below, is one.
    EXPECT_FALSE(HasControlCharacter("M\xfcller-Smith Jr."));
    for (const char* text : {"Two\nlines", "tab\there", "bell\a", "del\x7f", "cr\r"})
        EXPECT_TRUE(HasControlCharacter(text)) << text;
}

}  // namespace
}  // namespace velmora
