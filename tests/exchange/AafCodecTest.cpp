/*
 * Feeds AAF chart records, written the way other programs write them, to ReadAaf and checks the
 * ChartRecord it builds. It also feeds one ChartRecord to WriteAaf and checks the exact text that
 * comes out. A table of cases runs through one parameterised test that compares date, time,
 * coordinates and shift. Further tests cover names, sex and country, both text encodings, cutting
 * of long fields, damaged records refused at the line each starts on, and the written form.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/FixedText.h"
#include "exchange/AafCodec.h"

namespace velmora {
namespace {

// One table row: the AAF text and the values expected in the single chart read from it. Shift is
// compared only when shiftGiven is true, so a row with an unknown zone may leave it 0.
struct AafCase {
    const char* name;
    const char* text;
    int year, month, day, hour, minute;
    // Degrees and minutes sit side by side rather than as a decimal fraction: "49n05" becomes
    // 49.05 and "8e11" becomes -8.11.
    double latitude, longitude;  // d.mm, positive north and west
    bool shiftGiven;
    // Traced from the table: "1he" gives -1.00, "1he00" with summer flag 1 gives -2.00, and
    // "5hw00" with flag 1 gives 4.00. "0e21:48" rounds 21 min 48 s to 22 minutes, giving -0.22.
    double shift;  // h.mm, positive west
};

// Records written as other programs write them; the expected values worked out by hand from
// the AAF rules: east is negative here, and daylight saving adds to an eastern zone.
const AafCase kAafCases[] = {
    {"EastZoneWithoutMinutes",
     "#A93:Ferber,Tobias,m,27.9.1970,11:04,Kandel/Pfalz,D\n"
     "#B93:*,49n05,8e11,1he,0\n",
     1970, 9, 27, 11, 4, 49.05, -8.11, true, -1.00},
    {"SummerTimeInTheEast",
     "#A93:Summer,Eva,f,15.7.1983,3:10,Munich,D\n"
     "#B93:2445530.5,48n08,11e34,1he00,1\n",
     1983, 7, 15, 3, 10, 48.08, -11.34, true, -2.00},
    {"HalfHourZoneInTheWest",
     "#A93:Half,West,f,2.3.1960,23:59,St. John's,CDN\n"
     "#B93:*,47n34,52w43,3hw30,0\n",
     1960, 3, 2, 23, 59, 47.34, 52.43, true, 3.30},
    {"SouthAndEastWithSummerTime",
     "#A93:Opera,House,f,20.10.1973,20:00,Sydney,AUS\n"
     "#B93:*,33s52,151e13,10he00,1\n",
     1973, 10, 20, 20, 0, -33.52, -151.13, true, -11.00},
    {"HalfHourEast",
     "#A93:Delhi,Born,m,15.8.1947,0:00,New Delhi,IND\n"
     "#B93:*,28n36,77e12,5he30,0\n",
     1947, 8, 15, 0, 0, 28.36, -77.12, true, -5.30},
    {"WestWithSummerTime",
     "#A93:New,York,m,4.7.1976,12:00:40,New York,USA\n"
     "#B93:*,40n43,74w00,5hw00,1\n",
     1976, 7, 4, 12, 0, 40.43, 74.00, true, 4.00},
    {"LocalMeanTimeInSeconds",
     "#A93:Cezanne,Paul,m,19.1.1839,1:00,Aix-En-Provence,F\n"
     "#B93:2392758.526528, 43N31 , 5E27 ,0e21:48,m\n",
     1839, 1, 19, 1, 0, 43.31, -5.27, true, -0.22},
    {"GreenwichWithoutDirection",
     "#A93:Green,Wich,f,1.1.1950,12:00,London,GB\n#B93:*,51n30,0w07,0h,1\n", 1950, 1, 1, 12, 0,
     51.30, 0.07, true, -1.00},
    // The julian day is 0:38 UT on 19 January 1839; local time 1:00 makes the shift -0.22.
    {"ZoneUnknownButJulianDayGiven",
     "#A93:Cezanne,Paul,m,19.1.1839,1:00,Aix-En-Provence,F\n#B93:2392758.526528,43n31,5e27,*,L\n",
     1839, 1, 19, 1, 0, 43.31, -5.27, true, -0.22},
    {"ZoneUnknown", "#A93:No,Zone,*,1.1.2000,0:00,*,*\n#B93:*,0n00,0e00,*,*\n", 2000, 1, 1, 0, 0,
     0.0, 0.0, false, 0.0},
};

// An empty fixture; TEST_P reaches each kAafCases row through GetParam.
class AafCases : public ::testing::TestWithParam<AafCase> {};

TEST_P(AafCases, ReadsDateTimePlaceAndShift) {
    const AafCase& c = GetParam();
    // Each row holds exactly one A93/B93 pair, so one chart and no refusals are expected.
    const ReadCharts read = ReadAaf(c.text);
    // gtest evaluates the streamed message only when the assertion fails, that is when a refusal
    // exists. So element 0 is indexed only then, and its reason is printed.
    ASSERT_EQ(read.refused.size(), 0u) << read.refused[0].reason;
    ASSERT_EQ(read.charts.size(), 1u);
    const ChartRecord& record = read.charts[0].record;
    EXPECT_EQ(record.birthTime.year, c.year);
    EXPECT_EQ(record.birthTime.month, c.month);
    EXPECT_EQ(record.birthTime.day, c.day);
    EXPECT_EQ(record.birthTime.hour, c.hour);
    EXPECT_EQ(record.birthTime.minute, c.minute);
    // Exact double equality: the reader must produce the same value as the decimal literal in the
    // row, e.g. 49.05 for "49n05".
    EXPECT_EQ(record.latitude, c.latitude);
    EXPECT_EQ(record.longitude, c.longitude);
    EXPECT_EQ(read.charts[0].shiftGiven, c.shiftGiven);
    if (c.shiftGiven) {
        EXPECT_EQ(record.timeShift, c.shift);
    }
}

// Names each instance after its row, so a failure reports "HalfHourEast" rather than an index. The
// names must stay valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Independent, AafCases, ::testing::ValuesIn(kAafCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AafCodecTest, TakesNamesSexAndCountry) {
    // Only the A93 and B93 lines make the chart. The "#:" comment, the #ZNAM and #LPOS chunks and
    // the lines following #COM and #LPOS must neither start nor spoil a record.
    const ReadCharts read = ReadAaf(
        "#:comment lines and unknown chunks are passed over\n"
        "#A93:Ferber,Tobias,m,27.9.1970,11:04,Kandel/Pfalz,D\n"
        "#B93:*,49n05,8e11,1he00,0\n"
        "#ZNAM:CET\n"
        "#COM:Programmer, of the library\n"
        "and a second comment line\n"
        "#LPOS:SO28CP19:16,MO12PI56:26,\n"
        "JU18LI22:42\n");
    ASSERT_EQ(read.charts.size(), 1u);
    const ChartRecord& record = read.charts[0].record;
    EXPECT_EQ(FieldText(record.name), "Ferber");
    EXPECT_EQ(FieldText(record.firstName), "Tobias");
    // "Programmer, of the library" is 26 characters; the remark keeps the first 20, "Programmer,
    // of the l", and "remark" is listed in cut. The comma inside the #COM text stays part of the
    // remark.
    EXPECT_EQ(FieldText(record.remark), "Programmer, of the l");
    EXPECT_EQ(FieldText(record.locality), "Kandel/Pfalz");
    // Sex "m" is stored as 1, and the country letters "D" as code 49.
    EXPECT_EQ(record.sex, 1);
    EXPECT_EQ(record.countryCode, 49);
    EXPECT_EQ(read.charts[0].cut, std::vector<std::string>{"remark"});
}

TEST(AafCodecTest, NamesKeepTheirLettersInEitherEncoding) {
    // The same names as CP1252 bytes and as their UTF-8 forms. Both must end up as identical
    // CP1252 bytes in the record, and the \r\n ending of the B93 line must be accepted.
    const std::string cp1252 = "#A93:M\xfcller,Ren\xe9,f,1.1.1990,12:00,Z\xfcrich,CH\n";
    const std::string utf8 = "#A93:M\xc3\xbcller,Ren\xc3\xa9,f,1.1.1990,12:00,Z\xc3\xbcrich,CH\n";
    for (const std::string& a93 : {cp1252, utf8}) {
        const ReadCharts read = ReadAaf(a93 + "#B93:*,47n22,8e33,1he00,0\r\n");
        ASSERT_EQ(read.charts.size(), 1u);
        EXPECT_EQ(FieldText(read.charts[0].record.name), "M\xfcller");
        EXPECT_EQ(FieldText(read.charts[0].record.firstName), "Ren\xe9");
        EXPECT_EQ(FieldText(read.charts[0].record.locality), "Z\xfcrich");
    }
}

TEST(AafCodecTest, LongNamesAreCutAsTheDialogCutsThem) {
    const ReadCharts read = ReadAaf(
        "#A93:Abcdefghijklmnopqrstuvwxyz,Short,m,1.1.1990,12:00,*,*\n#B93:*,1n00,1e00,0he00,0\n");
    ASSERT_EQ(read.charts.size(), 1u);
    // The 26-letter name is cut to its first 20 letters and only "name" is reported in cut, since
    // the first name fits.
    EXPECT_EQ(FieldText(read.charts[0].record.name), "Abcdefghijklmnopqrst");
    EXPECT_EQ(read.charts[0].cut, std::vector<std::string>{"name"});
}

// Damage of every kind in one file: the good records still come through, each bad one is
// reported at the line where it starts.
TEST(AafCodecTest, DamagedRecordsAreRefusedWithTheirLines) {
    std::string text =
        "#A93:Good,One,m,1.1.1990,12:00,Bern,CH\n"  // 1
        "#B93:*,46n57,7e26,1he00,0\n"               // 2
        "#A93:Trunc,Line,m,1.1.19\n"                // 3
        "#B93:*,46n57,7e26,1he00,0\n"               // 4
        "#A93:Bad,Date,f,30.2.1990,10:00,X,Y\n"     // 5
        "#B93:*,10n00,10w00,5hw00,0\n"              // 6
        "#A93:Far,North,f,1.2.1990,10:00,X,Y\n"     // 7
        "#B93:*,95n00,10w00,5hw00,0\n"              // 8
        "#A93:Far,East,f,1.2.1990,10:00,X,Y\n"      // 9
        "#B93:*,10n00,200e00,5hw00,0\n"             // 10
        "#A93:Bad,Time,f,1.2.1990,25:00,X,Y\n"      // 11
        "#B93:*,10n00,20e00,5hw00,0\n"              // 12
        "#A93:No,Place,f,1.2.1990,10:00,X,Y\n"      // 13
        "\n"                                        // 14
        "\x01\xff\xfe~noise\x7f\n"                  // 15
        "#A93:Cut,Place,f,1.2.1990,10:00,X,Y\n"     // 16
        "#B93:*,48n1\n"                             // 17
        "#A93:Bad,Zone,f,1.2.1990,10:00,X,Y\n"      // 18
        "#B93:*,10n00,20e00,5hx00,0\n"              // 19
        "#A93:Last,Good,f,3.4.2000,6:30,Wien,A\n"   // 20
        "#B93:*,48n13,16e22,1he00,1";               // 21, no line end
    // Replaces the '~' before "noise" with a NUL byte. std::string keeps its length, so the reader
    // sees an embedded zero mid-text.
    text[text.find("noise") - 1] = '\0';
    const ReadCharts read = ReadAaf(text);
    ASSERT_EQ(read.charts.size(), 2u);
    EXPECT_EQ(FieldText(read.charts[0].record.name), "Good");
    EXPECT_EQ(FieldText(read.charts[1].record.name), "Last");
    // "1he00" with summer flag 1 in the unterminated last line gives -2.00, so that line is read
    // to its end.
    EXPECT_EQ(read.charts[1].record.timeShift, -2.00);
    const std::vector<std::pair<int, std::string>> expected = {
        {3, "the #A93 line has 4 fields, at least 5 are needed"},
        {5, "Date incorrect: '30.2.1990 10:00'"},
        {7, "bad latitude '95n00'"},
        {9, "bad longitude '200e00'"},
        {11, "Time incorrect: '1.2.1990 25:00'"},
        {13, "no #B93 line: the coordinates are missing"},
        {16, "the #B93 line has 2 fields, at least 3 are needed"},
        {18, "bad zone '5hx00,0'"},
    };
    std::vector<std::pair<int, std::string>> refused;
    for (const RefusedRecord& r : read.refused) refused.emplace_back(r.line, r.reason);
    // Sorting by line makes the check independent of the order in which ReadAaf reports refusals.
    std::sort(refused.begin(), refused.end());
    EXPECT_EQ(refused, expected);
}

// Negative longitude and shift are written as east: -72.50 becomes 72e50 and -5.30 becomes 5he30.
// The comma in "Smith, Jr" becomes ";" in the A93 field but %2C in the #VELMORA line. Sex 0 is
// "f", country 91 is "IND", and the remark goes to #COM with its comma intact.
TEST(AafCodecTest, WritesRecordsOtherProgramsRead) {
    ChartRecord record;
    SetFieldText(record.name, "Smith, Jr");
    SetFieldText(record.firstName, "Ann");
    SetFieldText(record.remark, "twin, elder");
    SetFieldText(record.locality, "Mumbai");
    record.sex = 0;
    record.birthTime = {1985, 11, 3, 7, 5, 1};
    record.latitude = 18.58;
    record.longitude = -72.50;
    record.timeShift = -5.30;
    record.countryCode = 91;
    // sidereal 1 and houseSystem 3 appear as "sidereal" and "equal" in the #VELMORA line, next to
    // the shift and coordinates as plain decimals.
    record.sidereal = 1;
    record.houseSystem = 3;
    EXPECT_EQ(WriteAaf({record}),
              "#: Charts exported by Velmora\r\n"
              "\r\n"
              "#A93:Smith; Jr,Ann,f,3.11.1985,7:05,Mumbai,IND\r\n"
              "#B93:*,18n58,72e50,5he30,0\r\n"
              "#COM:twin, elder\r\n"
              "#VELMORA:91,0,sidereal,equal,-5.3,18.58,-72.5,Smith%2C Jr,,\r\n");
}

}  // namespace
}  // namespace velmora
