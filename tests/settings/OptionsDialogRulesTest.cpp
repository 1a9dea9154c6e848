/*
 * Tests the rules behind the options dialog: the ids and placement of the 130 orb fields, range
 * checks and readers for orb, zoom and margin text, and margin unit conversion. It also covers the
 * locality scratch record, list texts such as footer and colour names, and where help pages are
 * found. The margin, locality and help cases match those of the separate settings tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/text/FixedText.h"
#include "settings/HelpPages.h"
#include "settings/OptionsDialogRules.h"

namespace velmora {
namespace {

// The three cases fit id = 100 + 20 × kind + point, x = 84 + 48 × (kind − 1) and y = 40 + 24 ×
// (point − 1), so kind 3, point 7 gives id 167 at (180, 184).
TEST(OrbFields, IdsAndPositionsFollowKindAndPoint) {
    const auto fields = OrbFields();
    std::set<int> ids;
    for (const OrbField& field : fields) ids.insert(field.id);
    // Ten kinds by thirteen points make the 130 fields.
    EXPECT_EQ(ids.size(), 130u);  // no two fields share an id
    // First and last of the grid, and one inside it.
    struct Case {
        int kind, point, id, x, y;
    };
    for (const Case& c :
         {Case{1, 1, 121, 84, 40}, Case{10, 13, 313, 516, 328}, Case{3, 7, 167, 180, 184}}) {
        const OrbField field = OrbFieldOf(c.kind, c.point);
        EXPECT_EQ(field.id, c.id) << c.kind << "," << c.point;
        EXPECT_EQ(field.x, c.x);
        EXPECT_EQ(field.y, c.y);
        EXPECT_EQ(field.width, 32);
        EXPECT_EQ(field.height, 24);
    }
    EXPECT_EQ(fields[0].id, 121);
    // Fields run point by point within a kind, so index 13 is kind 2, point 1, which gives 100 +
    // 40 + 1 = 141.
    EXPECT_EQ(fields[13].id, 141);  // the second column starts after 13 rows
}

TEST(OrbFields, RangeCheckAndReading) {
    struct Case {
        const char* text;
        bool kept;
        int orb;
    };
    // The range check and the reading are separate: 99 and -1 fail the check yet still read as
    // numbers, an empty field passes and reads 0, and 1x fails and reads 0.
    const Case cases[] = {
        {"20", true, 20}, {"21", false, 21}, {"0", true, 0},    {"7", true, 7},
        {"", true, 0},    {"99", false, 99}, {"-1", false, -1}, {"1x", false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsInRange(c.text, kOrbMinimum, kOrbMaximum), c.kept) << c.text;
        EXPECT_EQ(ReadOrb(c.text), c.orb) << c.text;
    }
    EXPECT_EQ(ReadOrb("123"), 12);  // two characters are read
    EXPECT_EQ(RangeMessage(0, 20), "Value is not in the range 0 to 20.");
}

// ShowZoom formats to two decimals and rounds 12.345 up to 12.35.
TEST(Zoom, ShownWithTwoDecimalsAndZeroReadsAsOne) {
    EXPECT_EQ(ShowZoom(2.5), "2.50");
    EXPECT_EQ(ShowZoom(1.0), "1.00");
    EXPECT_EQ(ShowZoom(12.345), "12.35");
    struct Case {
        const char* text;
        double zoom;
    };
    // ReadZoom gives 1.0 for zero, empty or unreadable text. A leading blank is skipped, and only
    // five characters are taken, so 12.3456 reads as 12.34.
    const Case cases[] = {
        {"2.5", 2.5},       {"0", 1.0},    {"0.00", 1.0}, {"abc", 1.0},
        {"", 1.0},          {" 1.5", 1.5}, {"1.5 ", 1.0},  // a trailing blank makes it no number
        {"12.3456", 12.34},                                // five characters are read
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ReadZoom(c.text), c.zoom) << c.text;
}

TEST(Margins, UnitConversionRoundsToTheNearest) {
    struct Case {
        int16_t margin;
        int from, to;
        int16_t expected;
    };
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
    // The margins are taken as being in pica, the second argument, and converted into the inch
    // unit stored in marginUnit.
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
    // 0.125 gives 12.5 hundredths, which rounds to the even 12, and 99999 clamps to the int16
    // maximum.
    const Case cases[] = {{"8.00", 800},   {"2.5", 250},    {"0.125", 12},  // 12.5 to even
                          {"abc", 0},      {"1.2345", 123},  // five characters are read
                          {"99999", 32767}};
    for (const Case& c : cases) EXPECT_EQ(ReadMargin(c.text), c.margin) << c.text;
}

TEST(Locality, ScratchRecordCarriesTheDefaultLocalityBothWays) {
    Options options;
    SetFieldText(options.defaultLocality, "SEATTLE");
    options.defaultLatitude = 47.37;
    options.defaultLongitude = 122.2;
    options.defaultCountryCode = 1;
    options.defaultAreaCode = 206;
    ChartRecord scratch = LocalityScratch(options);
    EXPECT_EQ(FieldText(scratch.locality), "SEATTLE");
    EXPECT_DOUBLE_EQ(scratch.latitude, 47.37);
    EXPECT_DOUBLE_EQ(scratch.longitude, 122.2);
    EXPECT_EQ(scratch.countryCode, 1);
    EXPECT_EQ(scratch.areaCode, 206);

    // Twenty-seven characters go in, and the options field keeps only the first 20.
    SetFieldText(scratch.locality, "SAINT-GERMAIN-EN-LAYE-VILLE");  // longer than 20
    scratch.latitude = 48.54;
    scratch.longitude = -2.05;
    scratch.countryCode = 33;
    scratch.areaCode = 0;
    TakeLocality(options, scratch);
    EXPECT_EQ(FieldText(options.defaultLocality), "SAINT-GERMAIN-EN-LAY");
    EXPECT_DOUBLE_EQ(options.defaultLatitude, 48.54);
    EXPECT_DOUBLE_EQ(options.defaultLongitude, -2.05);
    EXPECT_EQ(options.defaultCountryCode, 33);
    EXPECT_EQ(options.defaultAreaCode, 0);

    // A shorter name is copied in place: what lies after its terminator stays.
    SetFieldText(scratch.locality, "PARIS");
    // Copying PARIS overwrites only indices 0 to 5, so the old tail from index 6 stays behind the
    // new terminator.
    TakeLocality(options, scratch);
    EXPECT_EQ(FieldText(options.defaultLocality), "PARIS");
    EXPECT_EQ(std::string(options.defaultLocality.data() + 6, 14), "GERMAIN-EN-LAY");
    EXPECT_EQ(options.defaultLocality[20], '\0');
}

TEST(ListTexts, FooterAnalysisNamesAndColourNames) {
    // FooterOf cuts a long footer to 99 characters and keeps tab characters.
    EXPECT_EQ(FooterOf(std::string(143, 'x')).size(), 99u);
    EXPECT_EQ(FooterOf("a\tb"), "a\tb");
    EXPECT_EQ(AnalysisBaseName("/home/u/texts/comptwo.ENG"), "/home/u/texts/comptwo");
    EXPECT_EQ(AnalysisBaseName("/home/u/texts/comptwo.eng"), "/home/u/texts/comptwo");
    EXPECT_EQ(AnalysisBaseName("/home/u/texts/comptwo"), "/home/u/texts/comptwo");

    const auto names = GraphColorNames();
    EXPECT_EQ(names[0], "Background");
    EXPECT_EQ(names[3], "Houses");
    EXPECT_EQ(names[4], "Sun");
    EXPECT_EQ(names[15], "Asc node");
    // Colour names keep their trailing blanks, so comparisons with them must include those blanks.
    EXPECT_EQ(names[16], "Conjunction ");
    EXPECT_EQ(names[19], "Trigone  ");
    EXPECT_EQ(names[25], "Quinconce");
    // Analysis kind names and orb column titles are returned as stored, including the cut-off
    // Sexqui-squar.
    EXPECT_EQ(AnalysisKindName(6), "Compare solaire revolution");
    EXPECT_EQ(OrbColumnTitle(9), "Sexqui-squar");
}

TEST(HelpPages, PageOfEachContextAndWhereThePagesAre) {
    // Each context from 401 to 408 except 404 has its own page, while 0 and 404 fall back to
    // index.html.
    for (int context : {401, 402, 403, 405, 406, 407, 408})
        EXPECT_EQ(HelpPageName(context), std::to_string(context) + ".html");
    EXPECT_EQ(HelpPageName(0), "index.html");
    EXPECT_EQ(HelpPageName(404), "index.html");

    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "velmora-help-test";
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    const fs::path source = root / "src-help";
    // The search order is the help directory beside the binary, then the shared directory one
    // level up, then the source path.
    EXPECT_EQ(FindHelpPages(root / "bin", source), source);
    fs::create_directories(root / "share" / "velmora" / "help");
    std::ofstream(root / "share" / "velmora" / "help" / "index.html") << "x";
    EXPECT_EQ(FindHelpPages(root / "bin", source),
              root / "bin" / ".." / "share" / "velmora" / "help");
    fs::create_directories(root / "bin" / "help");
    std::ofstream(root / "bin" / "help" / "index.html") << "x";
    EXPECT_EQ(FindHelpPages(root / "bin", source), root / "bin" / "help");
    fs::remove_all(root);
}

}  // namespace
}  // namespace velmora
