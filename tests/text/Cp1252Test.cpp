/*
 * Tests conversion between Windows code page 1252 and Unicode: single bytes and code points in
 * both directions, whole strings to and from UTF-8, and replacement of characters the code page
 * lacks and of malformed UTF-8.
 */
#include <gtest/gtest.h>

#include "engine/text/Cp1252.h"

namespace velmora {
namespace {

TEST(Cp1252Test, MapsTheWindowsBlockAndLatin1) {
    EXPECT_EQ(Cp1252ToUnicode(0x41), U'A');
    EXPECT_EQ(Cp1252ToUnicode(0x80), U'\u20AC');  // euro sign
    EXPECT_EQ(Cp1252ToUnicode(0x8A), U'\u0160');  // Š
    EXPECT_EQ(Cp1252ToUnicode(0x96), U'\u2013');  // en dash
    EXPECT_EQ(Cp1252ToUnicode(0x9F), U'\u0178');  // Ÿ
    EXPECT_EQ(Cp1252ToUnicode(0xFC), U'\u00FC');  // ü
    // An unassigned byte maps to the code point of the same number, which keeps every byte
    // reversible.
    EXPECT_EQ(Cp1252ToUnicode(0x81), U'\u0081');  // unassigned, kept as a control
}

TEST(Cp1252Test, EveryByteSurvivesARoundTrip) {
    std::string all;
    // The string starts at 1, leaving out NUL; the loop below covers byte 0 as well.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode(static_cast<unsigned char>(b))), b) << b;
    }
}

TEST(Cp1252Test, ConvertsText) {
    // The literal is split so that the hex escape stops at 80 instead of taking the following 5 as
    // a further hex digit.
    EXPECT_EQ(Cp1252ToUtf8("Z\xDCRICH \x80"
                           "5"),
              "Z\u00DCRICH \u20AC5");
    EXPECT_EQ(Utf8ToCp1252("Z\u00FCrich \u2014 \u0153"), "Z\xFCrich \x97 \x9C");
}

TEST(Cp1252Test, ReplacesWhatTheCodePageLacksAndBrokenSequences) {
    // U+0080 has no byte because 0x80 holds the euro sign; -1 marks a code point the code page
    // lacks.
    EXPECT_EQ(UnicodeToCp1252(U'\u0080'), -1);
    EXPECT_EQ(UnicodeToCp1252(U'\u2648'), -1);  // Aries sign
    EXPECT_EQ(Utf8ToCp1252("a\u2648b"), "a?b");
    // A four-byte sequence gives a single replacement, not one per byte.
    EXPECT_EQ(Utf8ToCp1252("a\U0001F600b"), "a?b");
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    // Every byte of a broken sequence becomes its own replacement, e.g. three for the overlong
    // three-byte form and four above U+10FFFF, while a valid byte after a bad lead, such as the A,
    // is kept.
    const Case cases[] = {
        {"lone continuation", "a\x80z", "a?z"},
        {"truncated at the end", "a\xC3", "a?"},
        {"lead then ASCII",
         "\xC3"
         "A",
         "?A"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"overlong three bytes", "\xE0\x80\xAF", "???"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"invalid lead", "\xFF", "?"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1252(c.in), c.out) << c.name;
    // The second argument sets the replacement character.
    EXPECT_EQ(Utf8ToCp1252("a\xFFz", '_'), "a_z");
}

}  // namespace
}  // namespace velmora
