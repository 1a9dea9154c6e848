/*
 * Exercises the path from exchange bytes to a chart file. ReadExchange parses bytes of one format
 * into charts, and ImportCharts appends them to a ChartFile under the fixture's Options. The
 * returned ImportSummary counts added, duplicate, refused, cut and uncertain charts. Each test
 * gets a fresh temporary directory, so chart files never carry over between tests. The checks
 * cover exact round trips through all three formats, duplicate skipping, cancellation leaving both
 * files unchanged, shifts derived from the place, and the text and JSON forms of a summary.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "charts/ChartFile.h"
#include "charts/ChartRecordCodec.h"
#include "engine/ChartEngine.h"
#include "engine/text/FixedText.h"
#include "exchange/ChartImport.h"
#include "exchange/ExchangeFormat.h"
#include "places/AutoTimeShift.h"
#include "settings/Options.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes, so files can be compared exactly before and after an import.
// A file that cannot be opened yields an empty string.
std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Charts of every kind that can trip a format: all four quarters of the globe, shifts with
// half and quarter hours and odd minutes, accented names (CP1252), quotes and commas in
// remarks and places, both zodiacs and every house system.
std::vector<ChartRecord> VariedCharts(int count) {
    // "Stra\xdf" and "e" are split because a hex escape swallows every following hex digit, and
    // 'e' is one. Joined, the literal would run the e into the escape.
    const char* names[] = {"M\xfcller",
                           "\xc9lise",
                           "\xd8rsted",
                           "O'Brien",
                           "Dvo\x9a\xe1k",
                           "Gar\xe7on",
                           "Stra\xdf"
                           "e",
                           "Smith"};
    // Includes a comma, double quotes and an empty place, which CSV and JSON writers must quote or
    // escape correctly.
    const char* places[] = {"Z\xfcrich", "S\xe3o Paulo", "Sydney, NSW", "\"Quoted\" town", ""};
    const double shifts[] = {0.0, -1.0, 5.30, -5.30, -5.45, 3.30, -10.0, 9.5, 12.0, -0.22};
    std::vector<ChartRecord> records;
    for (int i = 0; i < count; ++i) {
        ChartRecord record;
        // The index is appended so every chart has its own name; the round trip expects all 300
        // added and none skipped.
        SetFieldText(record.name, std::string(names[i % 8]) + " " + std::to_string(i));
        SetFieldText(record.firstName, i % 3 == 0 ? "" : "Ren\xe9");
        SetFieldText(record.remark, i % 4 == 0 ? "twin, \"elder\"" : "");
        SetFieldText(record.locality, places[i % 5]);
        record.sex = static_cast<int16_t>(i % 2);
        // Years run 1700 to 2099 through (i*37)%400. Days stop at 28, so every month value 1..12
        // gives a real date.
        record.birthTime = {static_cast<int16_t>(1700 + (i * 37) % 400),
                            static_cast<int16_t>(1 + i % 12),
                            static_cast<int16_t>(1 + i % 28),
                            static_cast<int16_t>(i % 24),
                            static_cast<int16_t>((i * 7) % 60),
                            0};
        record.timeShift = shifts[i % 10];
        // Latitude in d.mm: for i = 7, i is odd, so the value is negative; 91 % 89 = 2 degrees
        // plus 7/100 gives -2.07. The minutes part stays below .60 because i % 60 is under 60.
        record.latitude = (i % 2 ? -1 : 1) * ((i * 13) % 89 + (i % 60) / 100.0);
        // For i = 7, 7 % 3 is nonzero, so the value is negative; 203 % 180 = 23 plus 0.07 gives
        // -23.07.
        record.longitude = (i % 3 ? -1 : 1) * ((i * 29) % 180 + (i % 59) / 100.0);
        record.countryCode = static_cast<int16_t>((i * 11) % 400);
        record.areaCode = static_cast<int16_t>(i % 7);
        record.sidereal = static_cast<uint8_t>(i % 2);
        record.houseSystem = static_cast<uint8_t>(i % 4);
        ComputeChart(record);
        records.push_back(record);
    }
    return records;
}

class ChartImportTest : public ::testing::Test {
protected:
    // The directory name carries the process id and the test name, so parallel runs and different
    // tests never share files. remove_all first clears anything a crashed earlier run left behind.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("velmora-import-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        SetDefaults(options_, dir_.string());
        // Points the data directory at the build's data with a trailing slash.
        // MissingShiftsComeFromThePlace passes this path to AutoTimeShift.
        SetFieldText(options_.dataDir, std::string(VELMORA_DATA_DIR) + "/");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Base(const std::string& name) const { return (dir_ / name).string(); }

    // Opens the chart file anew on each call. The default progress callback is used when a test
    // does not cancel.
    ImportSummary Import(const std::string& base, ExchangeFormat format, const std::string& bytes,
                         const ImportProgress& progress = {}) {
        ChartFile file(base, 0);
        return ImportCharts(ReadExchange(format, bytes), options_, file, progress);
    }

    fs::path dir_;
    Options options_;
};

// Export, then import into an empty chart file: the same charts, byte for byte, in the same
// index order.
TEST_F(ChartImportTest, EveryFormatRoundTripsTheChartsExactly) {
    // Compares against the charts read back from the source file, not the in-memory records, so
    // the round trip is judged against what a chart file stores.
    std::vector<ChartRecord> records = VariedCharts(300);
    std::vector<ChartRecord> stored;
    {
        ChartFile source(Base("SOURCE"), 0);
        source.AppendCharts(records);
        for (int i = 0; i < source.Count(); ++i) stored.push_back(source.ReadChart(i));
    }
    for (ExchangeFormat format :
         {ExchangeFormat::kAaf, ExchangeFormat::kCsv, ExchangeFormat::kJson}) {
        SCOPED_TRACE(ExchangeFormatName(format));
        const std::string base = Base("COPY-" + ExchangeFormatName(format));
        // Each format imports into its own base named after the format, so the three copies never
        // collide.
        const ImportSummary summary = Import(base, format, WriteExchange(format, stored));
        EXPECT_EQ(summary.added, 300);
        EXPECT_TRUE(summary.refused.empty());
        EXPECT_TRUE(summary.cut.empty());
        ChartFile copy(base, 0);
        ASSERT_EQ(copy.Count(), 300);
        for (int i = 0; i < 300; ++i) {
            const ChartRecord imported = copy.ReadChart(i);
            // Comparing encoded records catches a change in any stored field. The index order must
            // match the export order.
            ASSERT_EQ(EncodeChartRecord(imported),
                      EncodeChartRecord(stored[static_cast<size_t>(i)]))
                << "index position " << i << ", " << FieldText(imported.name);
        }
    }
}

TEST_F(ChartImportTest, ChartsAlreadyThereAreSkipped) {
    // The second chart differs from the first only in place and coordinates, yet counts as a
    // duplicate. The third differs by one minute and is added, giving 2 added and 1 duplicate.
    const std::string aaf =
        "#A93:Twice,Ann,f,1.2.1990,10:00,Bern,CH\n#B93:*,46n57,7e26,1he00,0\n"
        "#A93:Twice,Ann,f,1.2.1990,10:00,Basel,CH\n#B93:*,47n33,7e35,1he00,0\n"
        "#A93:Twice,Ann,f,1.2.1990,10:01,Bern,CH\n#B93:*,46n57,7e26,1he00,0\n";
    const ImportSummary first = Import(Base("CHART"), ExchangeFormat::kAaf, aaf);
    EXPECT_EQ(first.added, 2);
    EXPECT_EQ(first.duplicates, 1);
    const std::string before = FileBytes(Base("CHART") + ".40e");
    // The same text imported again finds all three charts present, and the .40e file must stay
    // byte for byte as before.
    const ImportSummary second = Import(Base("CHART"), ExchangeFormat::kAaf, aaf);
    EXPECT_EQ(second.added, 0);
    EXPECT_EQ(second.duplicates, 3);
    EXPECT_EQ(FileBytes(Base("CHART") + ".40e"), before);
}

// Cancelling at any point leaves both files exactly as they were.
TEST_F(ChartImportTest, ACancelledImportChangesNothing) {
    {
        ChartFile file(Base("CHART"), 0);
        std::vector<ChartRecord> some = VariedCharts(5);
        file.AppendCharts(some);
    }
    const std::string records = FileBytes(Base("CHART") + ".40e");
    const std::string index = FileBytes(Base("CHART") + ".idx");
    const std::string csv = WriteExchange(ExchangeFormat::kCsv, VariedCharts(40));
    // The callback returns done < stopAt, so stopAt 0 cancels at the first call and 40 cancels
    // only once all 40 are done. Each time the summary must report cancellation, nothing added and
    // both files unchanged.
    for (int stopAt : {0, 20, 40}) {
        const ImportSummary summary =
            Import(Base("CHART"), ExchangeFormat::kCsv, csv, [stopAt](int done, int total) {
                EXPECT_EQ(total, 40);
                return done < stopAt;
            });
        EXPECT_TRUE(summary.cancelled);
        EXPECT_EQ(summary.added, 0);
        EXPECT_EQ(FileBytes(Base("CHART") + ".40e"), records);
        EXPECT_EQ(FileBytes(Base("CHART") + ".idx"), index);
    }
}

// A chart without a shift gets the one derived from its place, as a new chart with "auto";
// the uncertain ones are listed.
TEST_F(ChartImportTest, MissingShiftsComeFromThePlace) {
    const ImportSummary summary = Import(Base("CHART"), ExchangeFormat::kCsv,
                                         "name,date,time,latitude,longitude,countryCode\n"
                                         "Known,1990-07-01,12:00,46.57,-7.26,41\n"
                                         "Nowhere,1990-07-01,12:00,0.10,-122.20,0\n");
    ASSERT_EQ(summary.added, 2);
    ChartFile file(Base("CHART"), 0);
    for (int i = 0; i < 2; ++i) {
        ChartRecord record = file.ReadChart(i);
        const double stored = record.timeShift;
        // Running AutoTimeShift again on the stored record must leave its shift as stored, and
        // must report certain only for "Known".
        const bool certain = AutoTimeShift(FieldText(options_.dataDir), record);
        EXPECT_EQ(stored, record.timeShift);
        EXPECT_EQ(certain, FieldText(record.name) == "Known");
    }
    ASSERT_EQ(summary.uncertain.size(), 1u);
    EXPECT_EQ(summary.uncertain[0].line, 3);
    EXPECT_EQ(summary.uncertain[0].chart, "Nowhere");
    // The uncertain entry names the chart and its line, and carries the shift that was stored,
    // -8.0.
    EXPECT_EQ(summary.uncertain[0].timeShift, -8.0);
}

TEST_F(ChartImportTest, TheSummarySaysWhatCameInAndWhatNot) {
    ImportSummary summary;
    summary.added = 2;
    summary.duplicates = 1;
    summary.refused = {{5, "Date incorrect: '30.2.1990 10:00'"}};
    summary.cut = {{9, "name cut to 20 characters"}};
    summary.uncertain = {{12, "Smith Ann", -8.0}};
    // The text form lists each count with its entries indented below, and shows the shift with two
    // decimals, -8.00.
    EXPECT_EQ(ImportSummaryLines(summary),
              (std::vector<std::string>{"Added: 2", "Skipped as duplicates: 1", "Refused: 1",
                                        "  line 5: Date incorrect: '30.2.1990 10:00'",
                                        "Cut to fit: 1", "  line 9: name cut to 20 characters",
                                        "Time shift uncertain: 1", "  line 12: Smith Ann: -8.00"}));
    // The JSON form keeps its keys in exactly this order, writes the shift as -8.0 and reports
    // cancelled false.
    EXPECT_EQ(
        ImportSummaryJson(summary).dump(),
        R"({"added":2,"duplicates":1,"refused":[{"line":5,"reason":"Date incorrect: )"
        R"('30.2.1990 10:00'"}],"cut":[{"line":9,"reason":"name cut to 20 characters"}],)"
        R"("uncertain":[{"line":12,"chart":"Smith Ann","timeShift":-8.0}],"cancelled":false})");
}

}  // namespace
}  // namespace velmora
