/*
 * Checks the CSV and JSON readers that turn exchange text into ImportedChart records, and the
 * encoding helpers of ExchangeText. Each reader returns a ReadCharts holding charts and per-record
 * refusals. It throws ExchangeFileError only when the file as a whole cannot be read, such as a
 * CSV header lacking a needed column or text that is not JSON. Text may be UTF-8, with or without
 * a byte order mark, or CP1252, and names end up in CP1252. A final test feeds noise and every
 * prefix of valid files to all readers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/FixedText.h"
#include "exchange/AafCodec.h"
#include "exchange/CsvChartReader.h"
#include "exchange/ExchangeText.h"
#include "exchange/JsonChartCodec.h"

namespace velmora {
namespace {

// Keeps the refusals in the order the reader reported them, so the checks below also fix that
// order.
std::vector<std::pair<int, std::string>> Refused(const ReadCharts& read) {
    std::vector<std::pair<int, std::string>> list;
    for (const RefusedRecord& r : read.refused) list.emplace_back(r.line, r.reason);
    return list;
}

TEST(CsvChartReaderTest, QuotedFieldsKeepCommasQuotesAndLineBreaks) {
    // Header names match in any case ("Name", "DATE"). A doubled quote inside a quoted field
    // stands for one quote, and a quoted CRLF stays inside the field.
    const ReadCharts read = ReadChartsCsv(
        "Name,firstName,notes,DATE,time,latitude,longitude,timeShift,sex\r\n"
        "\"Smith, Jr\",\"An \"\"Ann\"\"\",\"two\r\nlines\",1990-06-15,14:30,47.37,122.2,7,m\r\n"
        "Baker,,,1990-06-15,14:30,-33.52,-151.13,auto,\r\n");
    ASSERT_EQ(read.refused.size(), 0u);
    ASSERT_EQ(read.charts.size(), 2u);
    const ImportedChart& first = read.charts[0];
    EXPECT_EQ(FieldText(first.record.name), "Smith, Jr");
    EXPECT_EQ(FieldText(first.record.firstName), "An \"Ann\"");
    EXPECT_EQ(first.record.sex, 1);
    EXPECT_EQ(first.record.latitude, 47.37);
    // CSV longitude keeps the sign as written, so 122.2 stays 122.2.
    EXPECT_EQ(first.record.longitude, 122.2);
    EXPECT_TRUE(first.shiftGiven);
    // The given 7 sets the shift. "auto" in the second row leaves shiftGiven false, and an empty
    // sex gives 0 where "m" gave 1.
    EXPECT_EQ(first.record.timeShift, 7.0);
    // The quoted line break counts: the second record starts on line 4.
    EXPECT_EQ(read.charts[1].line, 4);
    EXPECT_FALSE(read.charts[1].shiftGiven);
    EXPECT_EQ(read.charts[1].record.sex, 0);
}

TEST(CsvChartReaderTest, ReadsUtf8WithOrWithoutByteOrderMarkAndCp1252) {
    const std::string rows = "name,date,time,latitude,longitude\n";
    // The same name three ways: UTF-8 behind a byte order mark, plain UTF-8 and CP1252. All must
    // come out as one CP1252 byte sequence.
    for (const std::string& text : {"\xEF\xBB\xBF" + rows + "M\xC3\xBCller,1990-01-01,12:00,1,1\n",
                                    rows + "M\xC3\xBCller,1990-01-01,12:00,1,1\n",
                                    rows + "M\xFCller,1990-01-01,12:00,1,1\n"}) {
        const ReadCharts read = ReadChartsCsv(text);
        ASSERT_EQ(read.charts.size(), 1u);
        EXPECT_EQ(FieldText(read.charts[0].record.name), "M\xFCller");
    }
}

TEST(CsvChartReaderTest, BadRowsAreRefusedWithTheirLines) {
    // Traced: "Short" has 4 of 6 fields; month 13 makes no date; latitude 90 and shift 30 are
    // refused as impossible; "north" is no number. The blank eighth line is passed over without a
    // refusal, and the quote opened on line nine runs to the end of the file.
    const ReadCharts read = ReadChartsCsv(
        "name,date,time,latitude,longitude,timeShift\n"
        "Good,1990-01-01,12:00,1,1,0\n"
        "Short,1990-01-01,12:00,1\n"
        "Date,1990-13-01,12:00,1,1,0\n"
        "North,1990-01-01,12:00,90,1,0\n"
        "Shift,1990-01-01,12:00,1,1,30\n"
        "Word,1990-01-01,12:00,north,1,0\n"
        "\n"
        "Open,\"1990-01-01,12:00,1,1,0\n");
    ASSERT_EQ(read.charts.size(), 1u);
    EXPECT_EQ(Refused(read), (std::vector<std::pair<int, std::string>>{
                                 {3, "4 fields where the header has 6"},
                                 {4, "Date incorrect: '1990-13-01 12:00'"},
                                 {5, "impossible latitude 90"},
                                 {6, "impossible time shift 30"},
                                 {7, "bad latitude 'north'"},
                                 {9, "a quote that is never closed"},
                             }));
}

TEST(CsvChartReaderTest, AHeaderWithoutTheNeededColumnsIsAFileError) {
    try {
        // Without a latitude column the whole file is refused with a message naming the column,
        // instead of each row being refused.
        ReadChartsCsv("name,date,time,longitude\nA,1990-01-01,12:00,1\n");
        FAIL() << "no error";
    } catch (const ExchangeFileError& error) {
        EXPECT_STREQ(error.what(), "the header row has no column 'latitude'");
    }
    // Empty text has no header row at all and is also a file error.
    EXPECT_THROW(ReadChartsCsv(""), ExchangeFileError);
}

TEST(JsonChartCodecTest, ReadsTheExportListABareListOrOneChart) {
    const std::string chart =
        R"({"name":"Ren\u00e9","date":"1990-06-15","time":"14:30","latitude":-33.52,)"
        R"("longitude":-151.13,"timeShift":-10,"zodiac":"sidereal","houseSystem":"equal"})";
    // The same chart as the value of "charts", as a bare array and as a single object; each shape
    // must yield one chart.
    for (const std::string& text : {R"({"charts":[)" + chart + "]}", "[" + chart + "]", chart}) {
        const ReadCharts read = ReadChartsJson(text);
        ASSERT_EQ(read.charts.size(), 1u) << text;
        const ImportedChart& imported = read.charts[0];
        EXPECT_EQ(FieldText(imported.record.name), "Ren\xE9");
        EXPECT_EQ(imported.record.latitude, -33.52);
        EXPECT_EQ(imported.record.timeShift, -10.0);
        EXPECT_EQ(imported.record.sidereal, 1);
        EXPECT_EQ(imported.record.houseSystem, 3);
        EXPECT_TRUE(imported.shiftGiven && imported.zodiacGiven && imported.housesGiven);
    }
}

TEST(JsonChartCodecTest, BadChartsAreRefusedByPosition) {
    // Refusals count charts from 1, and where set to "chart" says so. The second chart lacks a
    // date, and the third gives latitude as the string "1", which counts as none. The fourth names
    // an unknown zodiac, and the fifth is the number 17.
    const ReadCharts read = ReadChartsJson(
        R"({"charts":[{"date":"1990-06-15","time":"14:30","latitude":1,"longitude":2},)"
        R"({"time":"14:30","latitude":1,"longitude":2},)"
        R"({"date":"1990-06-15","time":"14:30","latitude":"1","longitude":2},)"
        R"({"date":"1990-06-15","time":"14:30","latitude":1,"longitude":2,"zodiac":"x"},)"
        R"(17]})");
    EXPECT_EQ(read.charts.size(), 1u);
    EXPECT_EQ(read.where, "chart");
    EXPECT_EQ(Refused(read), (std::vector<std::pair<int, std::string>>{
                                 {2, "no date"},
                                 {3, "no latitude"},
                                 {4, "bad zodiac 'x'"},
                                 {5, "not a chart object"},
                             }));
}

TEST(JsonChartCodecTest, TextThatIsNotJsonIsAFileError) {
    // Unclosed JSON, bytes that are not JSON and a bare number all throw instead of returning
    // empty results.
    EXPECT_THROW(ReadChartsJson("{\"charts\": [1, 2"), ExchangeFileError);
    EXPECT_THROW(ReadChartsJson("\x01\x02 binary"), ExchangeFileError);
    EXPECT_THROW(ReadChartsJson("42"), ExchangeFileError);
}

TEST(ExchangeTextTest, Utf8IsToldFromCp1252) {
    EXPECT_TRUE(IsValidUtf8("plain"));
    EXPECT_TRUE(IsValidUtf8("M\xC3\xBCller \xE2\x82\xAC"));
    // A lone CP1252 byte, an overlong form, an encoded surrogate and a sequence cut short are all
    // rejected.
    EXPECT_FALSE(IsValidUtf8("M\xFCller"));
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));                               // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));                           // surrogate
    EXPECT_FALSE(IsValidUtf8("\xE2\x82"));                               // cut short
    // A character CP1252 holds becomes its single byte; one it lacks becomes '?'.
    EXPECT_EQ(ExchangeFileToCp1252("\xE2\x82\xAC \xC5\x81"), "\x80 ?");  // the euro; no L-stroke
}

// Noise of every byte value, and valid files cut at every length: the readers answer with
// charts or refusals (or a file error for JSON and CSV), never a crash.
TEST(ExchangeReadersTest, NoiseAndTruncatedFilesAreReadWithoutCrash) {
    std::string noise;
    uint32_t seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        // A 32-bit linear congruential step that wraps modulo 2^32. Keeping only the top byte lets
        // every byte value appear.
        seed = seed * 1103515245u + 12345u;
        noise += static_cast<char>(seed >> 24);
        // Markers are spliced in every 97th and 89th byte, so the AAF reader gets past line
        // matching into its field parsing.
        if (i % 97 == 0) noise += "\n#A93:";
        if (i % 89 == 0) noise += "\n#B93:*,";
    }
    const std::string aaf =
        "#A93:Ferber,Tobias,m,27.9.1970,11:04,Kandel,D\n#B93:*,49n05,8e11,1he00,0\n";
    const std::string csv = "name,date,time,latitude,longitude\n\"A,\"\"b\",1990-01-01,12:00,1,1\n";
    const std::string json = R"({"charts":[{"date":"1990-06-15","time":"14:30","latitude":1,)"
                             R"("longitude":2}]})";
    // ReadAaf must not throw at all. The CSV and JSON readers may throw only ExchangeFileError;
    // any other exception escapes the lambda and fails the test.
    const auto readAll = [](const std::string& bytes) {
        EXPECT_NO_THROW(ReadAaf(bytes));
        for (auto* reader : {&ReadChartsCsv, &ReadChartsJson}) {
            try {
                reader(bytes);
            } catch (const ExchangeFileError&) {
            }
        }
    };
    readAll(noise);
    for (const std::string* text : {&aaf, &csv, &json}) {
        // Every prefix from empty to whole, so each reader meets a file cut inside every field,
        // quote and escape.
        for (size_t length = 0; length <= text->size(); ++length) readAll(text->substr(0, length));
    }
}

}  // namespace
}  // namespace velmora
