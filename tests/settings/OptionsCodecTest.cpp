/*
 * Tests the fixed-size options record. SetDefaults fills it, EncodeOptions writes each field at a
 * fixed byte offset, and DecodeOptions reads it back; random bytes must survive a decode and an
 * encode unchanged. Accessors and helpers must read damaged stored values as fallbacks. The
 * default record is compared with a table built here from literal offsets, so any shift in the
 * layout fails at the first differing offset.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>

#include "engine/text/LittleEndian.h"
#include "engine/text/TextUtil.h"
#include "settings/OptionsCodec.h"

namespace velmora {
namespace {

// The defaults table written out byte by byte at its literal offsets, independently of the
// codec's layout constants.
OptionsBytes ExpectedDefaultBytes(const std::string& dataDir) {
    // Bytes this table does not write stay zero, and the test checks the reserved tail from offset
    // 1459 against that.
    OptionsBytes b{};
    auto text = [&](std::size_t offset, std::string_view s) {
        for (std::size_t i = 0; i < s.size(); ++i) b[offset + i] = static_cast<unsigned char>(s[i]);
    };
    const char* analysis[] = {"analyse", "transit", "transit", "comptwo",
                              "analyse", "analyse", "transit", "transit"};
    for (int i = 0; i < 8; ++i) text(80 * i, analysis[i]);
    text(640, "CHART");
    text(800, dataDir);
    text(880, "DOC");
    // Margins are int16 values from 889 in the order left, right, top, bottom, followed by the
    // graph zoom as a float64 at 897. Offsets 880 to 884 hold the five-byte document extension and
    // 885 the text colour.
    PutInt16(b.data() + 889, 800);
    PutInt16(b.data() + 891, 800);
    PutInt16(b.data() + 893, 600);
    PutInt16(b.data() + 895, 600);
    PutFloat64(b.data() + 897, 1.0);
    const unsigned palette[28] = {21, 4, 4, 2, 0, 1,  2, 3, 4, 5, 0, 1,  2,  3,
                                  4,  5, 1, 2, 5, 17, 1, 4, 5, 8, 9, 10, 11, 12};
    // Each of the 28 graph colours is 0x01000000 combined with a palette index, which is what
    // PaletteIndex(21) returns for the first.
    for (int i = 0; i < 28; ++i) PutUint32(b.data() + 905 + 4 * i, 0x01000000u | palette[i]);
    // Default longitude then latitude as float64, then the locality name from 1033, the country
    // code at 1054 and the area code at 1056.
    PutFloat64(b.data() + 1017, 122.2);
    PutFloat64(b.data() + 1025, 47.37);
    text(1033, "SEATTLE");
    PutInt16(b.data() + 1054, 1);
    PutInt16(b.data() + 1060, 5);
    // For PointIds 1 to 24, shown flags start at 1062 and are all on except 11 and 12. Aspected
    // flags start at 1110 and are on only for 1 to 10, 13 and 22.
    for (int p = 1; p <= 24; ++p) {
        PutInt16(b.data() + 1062 + 2 * (p - 1), (p == 11 || p == 12) ? 0 : 1);
        PutInt16(b.data() + 1110 + 2 * (p - 1), (p <= 10 || p == 13 || p == 22) ? 1 : 0);
    }
    // transitAspects begins at 1156, so these two writes set its entries 1 and 5.
    PutInt16(b.data() + 1158, 1);
    PutInt16(b.data() + 1166, 1);
    const unsigned char orbRow[10] = {10, 4, 6, 8, 9, 2, 2, 2, 2, 2};
    // Thirteen rows of ten orb bytes start at 1170, one row per point and one byte per kind, and
    // every row has the same defaults.
    for (int r = 0; r < 13; ++r) std::memcpy(b.data() + 1170 + 10 * r, orbRow, 10);
    PutInt16(b.data() + 1302, 1);
    PutInt16(b.data() + 1306, 1);
    text(1308, std::string("Velmora for Windows\t\t") + kFooterContact);
    return b;
}

TEST(OptionsCodecTest, DefaultsMatchTheTableByteForByte) {
    Options options;
    options.aspectKinds = 99;  // every field is replaced, nothing survives
    SetDefaults(options, "/home/astro/velmora");
    const OptionsBytes bytes = EncodeOptions(options);
    const OptionsBytes expected = ExpectedDefaultBytes("/home/astro/velmora/");
    // ASSERT stops at the first differing byte, so the message names the offset where the layout
    // went wrong.
    for (std::size_t i = 0; i < kOptionsSize; ++i) {
        ASSERT_EQ(bytes[i], expected[i]) << "offset " << i;
    }
    // Spot checks that read as the table does.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[640])), "CHART");
    EXPECT_EQ(GetUint32(&bytes[905]), PaletteIndex(21));
    EXPECT_EQ(GetInt16(&bytes[1110 + 2 * 12]), 1) << "the ascendant is aspected";
    EXPECT_EQ(GetInt16(&bytes[1110 + 2 * 21]), 1) << "the midheaven is aspected";
    EXPECT_EQ(bytes[1170 + 10 * 12 + 4], 9) << "opposition orb of the ascendant row";
    for (std::size_t i = 1459; i < kOptionsSize; ++i) EXPECT_EQ(bytes[i], 0) << "reserved " << i;
}

// The data directory field holds 80 bytes. SetDefaults appends a slash when one is missing, and a
// path that is empty or leaves no room for the terminator becomes ./.
TEST(OptionsCodecTest, DataDirEndsWithOneSeparatorAndFallsBackWhenTooLong) {
    Options options;
    SetDefaults(options, "/data/");
    EXPECT_EQ(FieldText(options.dataDir), "/data/");
    SetDefaults(options, "");
    EXPECT_EQ(FieldText(options.dataDir), "./");
    SetDefaults(options, std::string(78, 'd'));  // 79 characters with the slash: fits
    EXPECT_EQ(FieldText(options.dataDir), std::string(78, 'd') + "/");
    SetDefaults(options, std::string(79, 'd'));  // 80 with the slash: no room for the NUL
    EXPECT_EQ(FieldText(options.dataDir), "./");
}

// Sets one non-default value in fields spread over the whole record, so a field placed at the
// wrong offset, or left out of either direction, shows up.
TEST(OptionsCodecTest, EveryFieldSitsAtItsOffset) {
    Options o;
    SetFieldText(o.analysisFiles[7], "progr");
    SetFieldText(o.documentDir, "/docs");
    SetFieldText(o.documentExt, "TXT");
    o.textColor = 0x00112233;
    o.marginRight = -2;
    o.marginBottom = 0x1234;
    o.graphZoom = 2.5;
    o.graphColors[27] = 0xAABBCCDD;
    o.defaultLatitude = -33.52;
    SetFieldText(o.defaultLocality, "ZÜRICH");
    o.defaultAreaCode = 44;
    o.dateOrder = 1;
    o.marginUnit = 2;
    o.pointShown[24] = 7;
    o.pointAspected[1] = 3;
    o.transitAspects[5] = 9;
    o.hideDegrees = 1;
    o.orbs[12][9] = 77;  // row 13, kind 10
    o.orbs[0][0] = 55;
    o.zodiac = 1;
    o.houseSystem = 3;
    o.startAtAries = 1;
    SetFieldText(o.footerText, "foot");
    o.textFont.height = -13;
    o.textFont.weight = 700;
    o.textFont.italic = 1;
    o.textFont.pitchAndFamily = 0x31;
    SetFieldText(o.textFont.faceName, "Arial");
    o.reserved[9] = 0xEE;

    const OptionsBytes b = EncodeOptions(o);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[560])), "progr");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[720])), "/docs");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[880])), "TXT");
    EXPECT_EQ(GetUint32(&b[885]), 0x00112233u);
    EXPECT_EQ(GetInt16(&b[891]), -2);
    EXPECT_EQ(GetInt16(&b[895]), 0x1234);
    EXPECT_EQ(GetFloat64(&b[897]), 2.5);
    EXPECT_EQ(GetUint32(&b[905 + 4 * 27]), 0xAABBCCDDu);
    EXPECT_EQ(GetFloat64(&b[1025]), -33.52);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[1033])), "ZÜRICH");
    EXPECT_EQ(GetInt16(&b[1056]), 44);
    EXPECT_EQ(b[1058], 1);
    EXPECT_EQ(b[1059], 2);
    EXPECT_EQ(GetInt16(&b[1062 + 46]), 7) << "pointShown of PointId 24";
    EXPECT_EQ(GetInt16(&b[1110]), 3) << "pointAspected of PointId 1";
    EXPECT_EQ(GetInt16(&b[1166]), 9) << "transitAspects of kind 5";
    EXPECT_EQ(GetInt16(&b[1168]), 1);
    EXPECT_EQ(b[1170], 55);
    EXPECT_EQ(b[1299], 77);
    EXPECT_EQ(b[1300], 1);
    EXPECT_EQ(b[1301], 3);
    EXPECT_EQ(GetInt16(&b[1304]), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[1308])), "foot");
    EXPECT_EQ(GetInt16(&b[1409]), -13);
    EXPECT_EQ(GetInt16(&b[1417]), 700);
    EXPECT_EQ(b[1419], 1);
    EXPECT_EQ(b[1426], 0x31);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[1427])), "Arial");
    EXPECT_EQ(b[1468], 0xEE);
    // Decoding the encoded bytes yields an equal Options, so every value set above survives the
    // round trip.
    EXPECT_EQ(DecodeOptions(b.data()), o);
}

TEST(OptionsCodecTest, AnyBytesDecodeAndEncodeIdentically) {
    // Damaged records included: garbage after terminators, strings without one, NaN reals.
    std::mt19937 random(1469);
    for (int round = 0; round < 20; ++round) {
        OptionsBytes bytes;
        for (auto& b : bytes) b = static_cast<unsigned char>(random());
        // The NaN must come back bit for bit, so its payload has to be carried through unchanged.
        if (round == 0) PutUint64(&bytes[897], 0x7FF8000000000001ull);  // a NaN payload
        const Options decoded = DecodeOptions(bytes.data());
        EXPECT_EQ(EncodeOptions(decoded), bytes) << "round " << round;
    }
}

// The InUse accessors return stored values when they are sane and fallbacks otherwise. Aspect
// kinds clamp into 0 to 10, an unknown margin unit reads as pica, and a zoom that is zero,
// negative, infinite or NaN reads as 1.0.
TEST(OptionsCodecTest, DamagedValuesAreReadSafely) {
    Options o;
    SetDefaults(o, "/x");
    EXPECT_EQ(o.AspectKindsInUse(), 5);
    EXPECT_EQ(o.MarginUnitInUse(), kMarginPica);
    EXPECT_EQ(o.GraphZoomInUse(), 1.0);

    struct Case {
        int16_t aspectKinds;
        int inUse;
    };
    for (const Case c :
         {Case{10, 10}, Case{11, 10}, Case{32767, 10}, Case{1, 1}, Case{0, 0}, Case{-5, 0}}) {
        o.aspectKinds = c.aspectKinds;
        EXPECT_EQ(o.AspectKindsInUse(), c.inUse) << c.aspectKinds;
    }
    o.marginUnit = 2;
    EXPECT_EQ(o.MarginUnitInUse(), kMarginInch);
    o.marginUnit = 3;
    EXPECT_EQ(o.MarginUnitInUse(), kMarginPica);
    for (double zoom : {0.0, -1.0, std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()}) {
        o.graphZoom = zoom;
        EXPECT_EQ(o.GraphZoomInUse(), 1.0) << zoom;
    }
    o.graphZoom = 0.25;
    EXPECT_EQ(o.GraphZoomInUse(), 0.25);

    // A string that fills its field without a terminator ends at the field's size.
    o.documentExt = {'A', 'B', 'C', 'D', 'E'};
    EXPECT_EQ(FieldText(o.documentExt), "ABCDE");
    // SetFieldText writes at most four characters so the terminator fits, while a full five-byte
    // field without a terminator reads as all five.
    SetFieldText(o.documentExt, "LONGER");
    EXPECT_EQ(FieldText(o.documentExt), "LONG");
}

// AspectSettingsOf copies the orb and aspected-point tables and clamps aspectKinds the same way,
// so 300 becomes 10.
TEST(OptionsCodecTest, AspectSettingsComeFromTheOptions) {
    Options o;
    SetDefaults(o, "/x");
    o.orbs[12][4] = 17;
    o.pointAspected[11] = 1;
    AspectSettings s = AspectSettingsOf(o);
    EXPECT_EQ(s.aspectKinds, 5);
    EXPECT_EQ(s.orbs[12][4], 17);
    EXPECT_EQ(s.orbs[0][0], 10);
    EXPECT_EQ(s.pointAspected[11], 1);
    EXPECT_EQ(s.pointAspected[12], 0);
    EXPECT_EQ(s.pointAspected[22], 1);
    o.aspectKinds = 300;  // a damaged file
    EXPECT_EQ(AspectSettingsOf(o).aspectKinds, 10);
}

// Stored bytes 0 and 1 select the two orders, and unknown values such as 7 and 255 read as month
// first.
TEST(OptionsCodecTest, DateOrderReadsUnknownValuesAsMonthFirst) {
    struct Case {
        const char* name;
        uint8_t stored;
        int16_t expected;
    };
    const Case cases[] = {{"month first", 0, kMonthFirst},
                          {"day first", 1, kDayFirst},
                          {"damaged", 7, kMonthFirst},
                          {"damaged high", 255, kMonthFirst}};
    for (const Case& c : cases) {
        Options o;
        o.dateOrder = c.stored;
        EXPECT_EQ(DateOrderOf(o), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace velmora
