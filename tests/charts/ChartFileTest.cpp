/*
 * Checks ChartFile's behaviour: creating empty files, building sort keys, storing records byte for
 * byte, naming unnamed charts, deleting, replacing, rebuilding a bad index, limits, open errors,
 * and batch appends that roll back on failure. Each test gets a fresh directory under the temp
 * path named after the pid and the test. Fill opens, appends and closes, so a later ChartFile
 * reads only what reached disk.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "charts/ChartFile.h"
#include "charts/ChartRecordCodec.h"
#include "engine/text/FileError.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Copies at most N-1 characters and zero-fills the rest, so the field is always terminated and
// holds no stale bytes. For example, N=4 and "Smith" give "Smi\0".
template <size_t N>
void SetText(std::array<char, N>& field, const std::string& text) {
    field.fill('\0');
    std::copy_n(text.begin(), std::min(text.size(), N - 1), field.begin());
}

// Birth time, time shift and position are fixed, so records differ only in their text fields.
ChartRecord Chart(const std::string& name, const std::string& first = "",
                  const std::string& remark = "") {
    ChartRecord record;
    SetText(record.name, name);
    SetText(record.firstName, first);
    SetText(record.remark, remark);
    record.birthTime = {1990, 6, 15, 14, 30, 6};
    record.timeShift = 7.0;
    record.longitude = 122.20;
    record.latitude = 47.37;
    return record;
}

// Reads up to the first zero byte.
std::string Name(const ChartRecord& record) { return record.name.data(); }

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class ChartFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("velmora-chartfile-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        base_ = (dir_ / "CHART").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path ChartPath() const { return base_ + ".40e"; }
    fs::path IndexPath() const { return base_ + ".idx"; }

    // Appends charts with the given names and closes the file.
    void Fill(const std::vector<std::string>& names) {
        ChartFile file(base_, 0);
        for (const std::string& name : names) {
            ChartRecord record = Chart(name);
            file.AppendChart(record);
        }
    }

    fs::path dir_;
    std::string base_;
};

TEST_F(ChartFileTest, NewFileHasEmptyRecordsAndIndex) {
    ChartFile file(base_, 0);
    EXPECT_EQ(file.Count(), 0);
    EXPECT_TRUE(file.ChooserEntries().empty());
    EXPECT_EQ(fs::file_size(ChartPath()), 0u);
    // count 0, limit 30, delta 10, duplicates byte 1
    EXPECT_EQ(FileBytes(IndexPath()), std::string("\0\0\x1e\0\x0a\0\x01", 7));
}

TEST_F(ChartFileTest, KeyHoldsUpperCasedTextZeroFilledThenRecordNumber) {
    // The key text is the upper-cased name, a space, the first name and a space: "SMITH ANN " is
    // 10 bytes, followed by 12 zeros for 22. The record number follows in little-endian order, so
    // 0x01020304 is stored as 04 03 02 01.
    const ChartKey key = ChartFile::MakeKey(Chart("Smith", "Ann"), 0x01020304);
    const std::string expected =
        std::string("SMITH ANN ") + std::string(12, '\0') + "\x04\x03\x02\x01";
    EXPECT_EQ(std::string(key.begin(), key.end()), expected);

    // Longer texts are cut to 22 characters.
    const ChartKey longKey = ChartFile::MakeKey(Chart("Abcdefghijklmnopqrst", "Uvwxyz"), 0);
    // The name's 20 letters, a space and the "U" fill the 22 bytes; the rest of the first name is
    // dropped.
    EXPECT_EQ(std::string(longKey.begin(), longKey.begin() + 22), "ABCDEFGHIJKLMNOPQRST U");
}

TEST_F(ChartFileTest, EqualTextsSortByLeastSignificantByteOfRecordNumber) {
    std::vector<std::string> names(257, "Zed");
    names[1] = "Smith";
    // Upper-casing makes "Smith" and "SMITH" equal keys up to the record number. Record 1 is
    // stored as 01 00 and record 256 as 00 01, so byte order puts 256 first.
    names[256] = "SMITH";
    Fill(names);
    ChartFile file(base_, 0);
    ASSERT_EQ(file.Count(), 257);
    EXPECT_EQ(ChartFile::RecordNumberOf(file.index()[0]), 256);  // bytes 00 01 before 01 00
    EXPECT_EQ(ChartFile::RecordNumberOf(file.index()[1]), 1);
    EXPECT_EQ(file.ChooserEntries()[0], "SMITH  ");
    // The list grew from 30 by 10: its capacity is written into the index header.
    const std::string index = FileBytes(IndexPath());
    EXPECT_EQ(static_cast<unsigned char>(index[2]) | (static_cast<unsigned char>(index[3]) << 8),
              260);
}

TEST_F(ChartFileTest, RecordsRoundTripByteForByte) {
    ChartRecord record = Chart("Doe", "Jane", "test");
    record.locality[20] = 'x';  // a byte after the terminator is kept
    record.calc.point[5] = 123.456;
    {
        ChartFile file(base_, 0);
        file.AppendChart(record);
        EXPECT_EQ(file.ReadChart(0), record);
        EXPECT_EQ(file.currentRecord(), 0);
    }
    // The record file holds exactly the encoded record, with no header before it.
    const ChartRecordBytes encoded = EncodeChartRecord(record);
    EXPECT_EQ(FileBytes(ChartPath()), std::string(encoded.begin(), encoded.end()));
}

TEST_F(ChartFileTest, UnnamedChartIsNamedAfterItsBirthDateAndTime) {
    ChartFile file(base_, 0);
    ChartRecord record = Chart("");
    file.AppendChart(record);
    // AppendChart writes the generated name back into the caller's record as well as to disk.
    EXPECT_EQ(Name(record), " 6/15/1990 14:30");
    EXPECT_EQ(Name(file.ReadChart(0)), " 6/15/1990 14:30");
}

TEST_F(ChartFileTest, DeletingMovesTheLastRecordIntoTheGap) {
    Fill({"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"});
    ChartFile file(base_, 0);
    // N3 is record 3. N9, the last record (9), moves into its slot and the file shrinks from 10
    // records to 9.
    file.DeleteChart(file.FindChart(Chart("N3")));
    EXPECT_EQ(file.RecordCount(), 9);
    EXPECT_EQ(fs::file_size(ChartPath()), 9 * kChartRecordSize);
    const std::string bytes = FileBytes(ChartPath());
    EXPECT_EQ(Name(DecodeChartRecord(reinterpret_cast<const unsigned char*>(bytes.data()) +
                                     3 * kChartRecordSize)),
              "N9");
    const std::vector<std::string> expected = {"N0  ", "N1  ", "N2  ", "N4  ", "N5  ",
                                               "N6  ", "N7  ", "N8  ", "N9  "};
    EXPECT_EQ(file.ChooserEntries(), expected);
    // N9 sorts last, at position 8, and its entry now points to record 3.
    EXPECT_EQ(ChartFile::RecordNumberOf(file.index()[8]), 3);
}

TEST_F(ChartFileTest, DeletingTheOnlyRecordLeavesEmptyFiles) {
    Fill({"Only"});
    ChartFile file(base_, 0);
    file.DeleteChart(0);
    EXPECT_EQ(file.Count(), 0);
    EXPECT_EQ(fs::file_size(ChartPath()), 0u);
    // An empty index keeps only its header and trailer.
    EXPECT_EQ(FileBytes(IndexPath()).size(), kIndexHeaderSize + kIndexTrailerSize);
}

TEST_F(ChartFileTest, ReplacingRewritesTheKeyOnDiskAtOnce) {
    Fill({"Alpha", "Beta"});
    ChartFile file(base_, 0);
    file.ReplaceChart(0, Chart("Zulu"));
    EXPECT_EQ(file.ChooserEntries(), (std::vector<std::string>{"BETA  ", "ZULU  "}));
    // The index file already holds the new key, before the file object ends.
    EXPECT_NE(FileBytes(IndexPath()).find("ZULU"), std::string::npos);
    EXPECT_EQ(FileBytes(IndexPath()).find("ALPHA"), std::string::npos);
    // Nothing is left pending for the close to write.
    EXPECT_FALSE(file.indexChanged());
}

TEST_F(ChartFileTest, RebuildsMissingOutOfStepOrDamagedIndex) {
    Fill({"Charlie", "Alpha", "Bravo"});
    const std::string goodIndex = FileBytes(IndexPath());
    const std::vector<std::string> sorted = {"ALPHA  ", "BRAVO  ", "CHARLIE  "};

    // Returns the good index with one byte changed.
    auto corrupt = [&](size_t offset, char value) {
        std::string bytes = goodIndex;
        bytes[offset] = value;
        return bytes;
    };
    const struct {
        const char* name;
        std::string index;
    } cases[] = {
        {"missing", ""},
        {"length byte not 26", corrupt(kIndexHeaderSize, 25)},
        {"count larger than the file holds", corrupt(0, 9)},
        {"record number outside the chart file",
         corrupt(kIndexHeaderSize + 1 + kChartKeyTextSize, 7)},
        {"truncated", goodIndex.substr(0, goodIndex.size() - 5)},
        {"keys out of order", corrupt(kIndexHeaderSize + 1, 'Z')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The "missing" case removes the index rather than writing an empty file.
        if (c.index.empty()) {
            fs::remove(IndexPath());
        } else {
            WriteBytes(IndexPath(), c.index);
        }
        ChartFile file(base_, 0);
        EXPECT_EQ(file.ChooserEntries(), sorted);
        // The rebuild writes back exactly the good index's bytes.
        EXPECT_EQ(FileBytes(IndexPath()), goodIndex);
    }
}

TEST_F(ChartFileTest, RecordAppendedByOtherMeansIsIndexedAtNextOpen) {
    Fill({"Alpha"});
    const ChartRecordBytes extra = EncodeChartRecord(Chart("Omega"));
    // The record is added behind ChartFile's back, so the index does not count it.
    std::ofstream(ChartPath(), std::ios::binary | std::ios::app)
        .write(reinterpret_cast<const char*>(extra.data()), extra.size());
    ChartFile file(base_, 0);
    EXPECT_EQ(file.ChooserEntries(), (std::vector<std::string>{"ALPHA  ", "OMEGA  "}));
}

TEST_F(ChartFileTest, TrailingPartialRecordIsKeptAndNotCounted) {
    Fill({"Alpha", "Beta"});
    // 100 bytes are less than one record.
    std::ofstream(ChartPath(), std::ios::binary | std::ios::app) << std::string(100, 'x');
    const std::string before = FileBytes(ChartPath());
    {
        ChartFile file(base_, 0);
        EXPECT_EQ(file.Count(), 2);
    }
    // Opening must not cut the stray bytes off.
    EXPECT_EQ(FileBytes(ChartPath()), before);
}

TEST_F(ChartFileTest, RefusesToGrowBeyondWhatTheIndexCanCount) {
    const ChartRecordBytes bytes = EncodeChartRecord(Chart("Same"));
    {
        std::ofstream out(ChartPath(), std::ios::binary);
        // The records are written directly, as a file holding kMaxCharts charts.
        for (int i = 0; i < kMaxCharts; ++i)
            out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    ChartFile file(base_, 0);
    EXPECT_EQ(file.Count(), kMaxCharts);
    ChartRecord record = Chart("One more");
    EXPECT_THROW(file.AppendChart(record), ChartFileFull);
    // The refused append leaves no partial record behind.
    EXPECT_EQ(fs::file_size(ChartPath()), kMaxCharts * kChartRecordSize);
}

TEST_F(ChartFileTest, OpeningSomethingThatIsNoFileFailsClearly) {
    // A directory stands where the record file should be.
    fs::create_directories(ChartPath());
    try {
        ChartFile file(base_, 0);
        FAIL() << "no exception";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileErrorCode::kPathIsDirectory);  // Path = directory
        EXPECT_EQ(error.place(), kChartFileOpenPlace);
    }
}

TEST_F(ChartFileTest, AppendsManyChartsAsOneChange) {
    Fill({"Moss", "Baker"});
    std::vector<ChartRecord> records = {Chart("Zorn"), Chart("Adams"), Chart("")};
    {
        ChartFile file(base_, 0);
        file.AppendCharts(records);
        EXPECT_EQ(file.RecordCount(), 5);
        // Sorted with the charts that were there; the unnamed one named after its birth time.
        EXPECT_EQ(file.ChooserEntries(), (std::vector<std::string>{" 6/15/1990 14:30  ", "ADAMS  ",
                                                                   "BAKER  ", "MOSS  ", "ZORN  "}));
        EXPECT_EQ(Name(records[2]), " 6/15/1990 14:30");
    }
    // The index on disk is in step: it opens without a rebuild and finds the new records.
    ChartFile reopened(base_, 0);
    EXPECT_FALSE(reopened.indexChanged());
    EXPECT_EQ(Name(reopened.ReadChart(1)), "Adams");
}

// A file size limit makes the write fail part-way, as a full disk would.
TEST_F(ChartFileTest, AFailedBatchLeavesTheFileAsItWas) {
    Fill({"Moss", "Baker"});
    const std::string recordsBefore = FileBytes(ChartPath());
    const std::string indexBefore = FileBytes(IndexPath());
    std::vector<ChartRecord> records(50, Chart("Many"));
    {
        ChartFile file(base_, 0);
        struct rlimit old {};
        ::getrlimit(RLIMIT_FSIZE, &old);
        struct rlimit limited = old;
        // The limit lets three more records fit, so the fourth is cut part-way and the failure
        // comes after partial progress.
        limited.rlim_cur = recordsBefore.size() + 3 * kChartRecordSize + 100;
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limited);
        EXPECT_THROW(file.AppendCharts(records), FileError);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(file.Count(), 2);
        // Both counts are back at 2, so nothing of the batch remains in memory.
        EXPECT_EQ(file.RecordCount(), 2);
        EXPECT_EQ(FileBytes(ChartPath()), recordsBefore);
        EXPECT_EQ(FileBytes(IndexPath()), indexBefore);
        ChartRecord one = Chart("After");
        file.AppendChart(one);  // and the file goes on working
        EXPECT_EQ(file.ChooserEntries().front(), "AFTER  ");
    }
}

}  // namespace
}  // namespace velmora
