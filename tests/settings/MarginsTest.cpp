/*
 * Checks margin conversion between pica, inch and centimetre, with ties rounded to even and
 * results clamped to the int16 range, and how ReadMargin turns field text into hundredths.
 */
#include <gtest/gtest.h>

#include "settings/Margins.h"

namespace velmora {
namespace {

TEST(Margins, UnitConversionRoundsToTheNearest) {
    struct Case {
        int16_t margin;
        int from, to;
        int16_t expected;
    };
    // Conversions through centimetres do not round-trip: 800 pica gives 203 centimetres, which
    // converts back to 792.
    const Case cases[] = {
        {800, kMarginPica, kMarginInch, 80},
        {80, kMarginInch, kMarginPica, 800},
        {800, kMarginPica, kMarginCentimetre, 203},
        {203, kMarginCentimetre, kMarginPica, 792},
        {600, kMarginCentimetre, kMarginInch, 234},
        {234, kMarginInch, kMarginCentimetre, 594},
        {5, kMarginPica, kMarginCentimetre, 1},          // 1.27
        {25, kMarginPica, kMarginInch, 2},               // 2.5 goes to the even neighbour
        {35, kMarginPica, kMarginInch, 4},               // 3.5 likewise
        {30000, kMarginCentimetre, kMarginPica, 32767},  // held within the stored range
        {800, 7, kMarginInch, 80},                       // a damaged unit counts as pica
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertMargin(c.margin, c.from, c.to), c.expected)
            << c.margin << " " << c.from << "->" << c.to;

    Options options;
    options.marginLeft = 800;
    options.marginRight = 800;
    options.marginTop = 600;
    options.marginBottom = 600;
    options.marginUnit = kMarginInch;
    // The second argument is the unit the margins hold now, and they are rewritten into
    // options.marginUnit, so 800 pica become 80 inch.
    ConvertMargins(options, kMarginPica);
    EXPECT_EQ(options.marginLeft, 80);
    EXPECT_EQ(options.marginTop, 60);
    ConvertMargins(options, kMarginInch);  // same unit: nothing changes
    EXPECT_EQ(options.marginLeft, 80);
}

TEST(Margins, FieldTextTimesHundred) {
    struct Case {
        const char* text;
        int16_t margin;
    };
    const Case cases[] = {{"8.00", 800},   {"2.5", 250},    {"0.125", 12},  // 12.5 to even
                          {"abc", 0},      {"1.2345", 123},  // five characters are read
                          {"99999", 32767}};
    // Only the first five characters count, so 1.2345 is read as 1.234 and becomes 123; text that
    // is no number reads as 0.
    for (const Case& c : cases) EXPECT_EQ(ReadMargin(c.text), c.margin) << c.text;
}

}  // namespace
}  // namespace velmora
