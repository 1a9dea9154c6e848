/*
 * Tests the dBASE table class on images built by the fixture, each written as t.dbf in a per-test
 * temporary directory. The tests cover reading the header and records, with records counted from
 * 0, fields from 1, and out-of-range indexes giving empty text. They also cover the binary key
 * search and its prefix comparison, sorted adding that skips case-insensitive duplicates, in-place
 * writes, deletion, the refusal of damaged headers with a FileError code and place, and a rewrite
 * that fails part way. Several tests reread the file through Bytes() to check the header count and
 * file size that reached the disk after an edit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "DbfFixture.h"
#include "engine/text/FileError.h"
#include "engine/text/SafeFile.h"
#include "places/DbfTable.h"

namespace velmora {
namespace {

using testing::FieldSpec;
using testing::MakeDbf;
using testing::TempDir;

// The record length is 1 + 12 + 3 = 16 and the header length 32 + 2 * 32 + 1 = 97, numbers the
// tests below use as literals.
const std::vector<FieldSpec> kNameFields = {{"NAME", 12}, {"CODE", 3, 'N'}};

// Localities sorted by their upper-cased record text.
const std::vector<std::string> kTowns = {"ABERDEEN     44", "LIMA         51", "LONDON       44",
                                         "LONDONDERRY  44", "PARIS        33", "ZURICH       41"};

// Runs `action` and returns the FileError it throws; fails the test when it throws none.
FileError ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FileError& error) {
        return error;
    }
    ADD_FAILURE() << "no FileError thrown";
    // After the recorded failure, kNone and place 0 are returned so the caller's own code and
    // place checks fail as well.
    return FileError(FileErrorCode::kNone, 0);
}

class DbfTableTest : public ::testing::Test {
protected:
    // Each call rewrites t.dbf from scratch, so a test can remake the table inside a loop and
    // reopen it.
    void Make(const std::vector<FieldSpec>& fields, const std::vector<std::string>& records) {
        dir.Write("t.dbf", MakeDbf(fields, records));
    }
    // Reads the file fresh from disk, apart from anything the table object holds in memory.
    std::string Bytes() const { return dir.Read("t.dbf"); }
    TempDir dir;
};

TEST_F(DbfTableTest, ReadsHeaderFieldsAndRecords) {
    Make(kNameFields, kTowns);
    DbfTable table(dir.dataDir(), "t.dbf");
    EXPECT_EQ(table.RecordCount(), 6);
    EXPECT_EQ(table.FieldCount(), 2);
    EXPECT_EQ(table.HeaderLength(), 32 + 64 + 1);
    EXPECT_EQ(table.RecordLength(), 16);
    EXPECT_EQ(table.ReadRecord(2), "LONDON       44");
    // Index 6 equals RecordCount, one past the last record, so it gives empty text like -1 does,
    // without an error.
    EXPECT_EQ(table.ReadRecord(6), "");
    EXPECT_EQ(table.ReadRecord(-1), "");
    // Fields come back at their full stored width: PARIS with seven blanks to make twelve, and
    // CODE as the last three bytes " 33".
    EXPECT_EQ(table.GetField(4, 1), "PARIS       ");
    EXPECT_EQ(table.GetField(4, 2), " 33");
    EXPECT_EQ(table.GetField(4, 0), "");
    EXPECT_EQ(table.GetField(4, 3), "");
    // The name is the eleven-byte name area of the descriptor, NUL padding included.
    EXPECT_EQ(table.FieldName(1), std::string("NAME\0\0\0\0\0\0\0", 11));
    EXPECT_EQ(table.FieldName(3), "");
}

TEST_F(DbfTableTest, ATwelveFieldHeaderGivesTheFirstTenFields) {
    std::vector<FieldSpec> fields;
    std::string record;
    for (int n = 1; n <= 12; ++n) {
        fields.push_back({"F" + std::to_string(n), 2});
        // The texts 01 to 12 make field n hold the digits of n, so field 10 reads "10".
        record += n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    }
    Make(fields, {record});
    DbfTable table(dir.dataDir(), "t.dbf");
    // Only ten of the twelve descriptors are taken, yet the record keeps all 24 bytes, so
    // ReadRecord still returns the whole text.
    EXPECT_EQ(table.FieldCount(), 10);
    EXPECT_EQ(table.GetField(0, 10), "10");
    EXPECT_EQ(table.GetField(0, 11), "");
    EXPECT_EQ(table.FieldName(10).substr(0, 3), "F10");
    EXPECT_EQ(table.FieldName(11), "");
    EXPECT_EQ(table.ReadRecord(0), record);  // the record itself stays whole
}

TEST_F(DbfTableTest, RecordsLongerThan255BytesAreReadAndWrittenWhole) {
    Make({{"A", 200}, {"B", 100}}, {std::string(200, 'a') + std::string(100, 'b')});
    DbfTable table(dir.dataDir(), "t.dbf");
    // 200 + 100 data bytes plus the flag make 301.
    EXPECT_EQ(table.RecordLength(), 301);
    EXPECT_EQ(table.GetField(0, 2), std::string(100, 'b'));
    table.SetField(0, 2, "changed");
    // "C" sorts after the record that begins with "a", so it becomes record 1.
    table.AddRecord("c");
    // SetField blank-pads to the field's 100 bytes, so "changed" is followed by 93 blanks.
    EXPECT_EQ(table.GetField(0, 2), "changed" + std::string(93, ' '));
    EXPECT_EQ(table.ReadRecord(1), "c" + std::string(299, ' '));
    // A 97-byte header for two fields, two 301-byte records and the closing byte.
    EXPECT_EQ(Bytes().size(), 97u + 2 * 301 + 1);
}

TEST_F(DbfTableTest, TablesOfMoreThan32767RecordsAreSearchedWhole) {
    std::vector<std::string> records;
    for (int i = 0; i < 40000; ++i) {
        char text[8];
        // Zero-padded five-digit texts sort as text in numeric order, so record i holds the text
        // of i.
        std::snprintf(text, sizeof text, "%05d", i);
        records.push_back(text);
    }
    Make({{"N", 5}}, records);
    DbfTable table(dir.dataDir(), "t.dbf");
    EXPECT_EQ(table.RecordCount(), 40000);
    const FindResult last = table.FindKey("39999");
    EXPECT_TRUE(last.found);
    EXPECT_EQ(last.position, 39999);
    // Every key begins with a digit from 0 to 3, so "4" goes after all of them, at the record
    // count 40000.
    EXPECT_EQ(table.FindKey("4").position, 40000);
    // A binary search over 40000 records halves the range about 16 times, so two searches stay
    // within 36 reads, far below a linear scan.
    EXPECT_LE(table.RecordReads(), 2u * 18);  // two binary searches
    table.DeleteRecord(0);
    // The header's four-byte count must read 39999, a value above the signed sixteen-bit range.
    EXPECT_EQ(testing::Uint32At(Bytes(), 4), 39999u);
}

TEST_F(DbfTableTest, EmptyTable) {
    Make(kNameFields, {});
    DbfTable table(dir.dataDir(), "t.dbf");
    EXPECT_EQ(table.ReadRecord(0), "");
    const FindResult result = table.FindKey("ANY");
    EXPECT_FALSE(result.found);
    // With no records the insertion point is 0.
    EXPECT_EQ(result.position, 0);
    table.AddRecord("LIMA         51");
    EXPECT_EQ(table.RecordCount(), 1);
    EXPECT_EQ(table.ReadRecord(0), "LIMA         51");
    const std::string bytes = Bytes();
    EXPECT_EQ(testing::Uint32At(bytes, 4), 1u);
    // Offset 97 is the first record right after the header, and the leading blank is its deletion
    // flag.
    EXPECT_EQ(bytes.substr(97, 16), " LIMA         51");
}

TEST_F(DbfTableTest, PrefixSearchFindsAndPlacesProbes) {
    Make(kNameFields, kTowns);
    DbfTable table(dir.dataDir(), "t.dbf");
    const FindResult lon = table.FindKey("LON");
    EXPECT_TRUE(lon.found);
    // LONDON and LONDONDERRY both begin with LON, so either may be returned as the match.
    EXPECT_TRUE(lon.position == 2 || lon.position == 3);
    const FindResult londonx = table.FindKey("LONDONX");
    EXPECT_FALSE(londonx.found);
    EXPECT_EQ(londonx.position, 4);  // after LONDON and LONDONDERRY, before PARIS
    // The key's blank after LONDON sorts before any letter.
    EXPECT_EQ(table.FindKey("LONDONA").position, 3);
    EXPECT_EQ(table.FindKey("A").position, 0);
    // ZZ sorts after ZURICH, so the position is one past the end.
    EXPECT_EQ(table.FindKey("ZZ").position, 6);
}

// Against a linear reference on every table size up to 9 and probes between, on and beyond
// every key: a match is a record that begins with the probe, otherwise the position is the
// number of keys that sort before the probe.
TEST_F(DbfTableTest, BinarySearchAgreesWithALinearScan) {
    const std::vector<std::string> keys = {"B", "BB", "D", "DA", "F", "H", "HZ", "K", "M"};
    const std::vector<std::string> probes = {"A",  "B", "BA", "BB", "BC", "C",  "D", "DA",
                                             "DB", "E", "F",  "G",  "H",  "HZ", "I", "K",
                                             "L",  "M", "MA", "N",  "",   "BBB"};
    for (size_t count = 0; count <= keys.size(); ++count) {
        // Each prefix of keys, from none to all nine, is written as a table of its own size.
        const std::vector<std::string> records(keys.begin(), keys.begin() + count);
        Make({{"K", 3}}, records);
        DbfTable table(dir.dataDir(), "t.dbf");
        for (const std::string& probe : probes) {
            std::vector<std::string> stored;
            for (int32_t i = 0; i < table.RecordCount(); ++i) stored.push_back(table.ReadRecord(i));
            const FindResult result = table.FindKey(probe);
            // Counts the stored keys strictly before the probe; a found result may point at any
            // equal key, since a probe such as "B" matches both B and BB.
            const auto before = std::count_if(stored.begin(), stored.end(), [&](const auto& key) {
                return table.CompareKeys(probe, key) > 0;
            });
            const bool matches = std::any_of(stored.begin(), stored.end(), [&](const auto& key) {
                return table.CompareKeys(probe, key) == 0;
            });
            SCOPED_TRACE("count " + std::to_string(count) + " probe '" + probe + "'");
            EXPECT_EQ(result.found, matches);
            if (result.found) {
                EXPECT_EQ(table.CompareKeys(probe, stored[result.position]), 0);
            } else {
                EXPECT_EQ(result.position, before);
            }
        }
    }
}

TEST(DbfCompareKeys, PrefixAndByteOrder) {
    TempDir dir;
    // An empty table is enough, since CompareKeys and RecordKey need no records.
    dir.Write("t.dbf", MakeDbf({{"K", 3}}, {}));
    DbfTable table(dir.dataDir(), "t.dbf");
    struct Case {
        const char* probe;
        const char* key;
        int expected;
    };
    // A probe that is a prefix of the key compares equal, one that runs on past the whole key
    // compares greater, and an empty probe is below a non-empty key.
    const Case cases[] = {
        {"LON", "LONDON", 0},
        {"LONDON", "LONDON", 0},
        {"LONDONX", "LONDON", 1},
        {"LOM", "LONDON", -1},
        {"LOO", "LONDON", 1},
        {"", "A", -1},
        {"", "", 0},
        {"A", "", 1},
        {"\xC4", "Z", 1},  // bytes are unsigned
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.CompareKeys(c.probe, c.key), c.expected) << c.probe << " / " << c.key;
    }
    EXPECT_EQ(table.RecordKey("z\xFCrich 1"), "Z\xDCRICH 1");  // CP1252 upper case
}

TEST_F(DbfTableTest, AddingAnExistingTextInAnyCaseAddsNothing) {
    Make(kNameFields, kTowns);
    const std::string before = Bytes();
    DbfTable table(dir.dataDir(), "t.dbf");
    // The lower-case text upper-cases to an existing record, so the file stays the same byte for
    // byte.
    table.AddRecord("london       44");
    EXPECT_EQ(table.RecordCount(), 6);
    EXPECT_EQ(Bytes(), before);
    // A text shorter than a record is compared as the stored, blank-padded record.
    table.AddRecord("LONDON");
    EXPECT_EQ(table.RecordCount(), 7);
    // LONDON padded with blanks differs from "LONDON       44" and sorts before it, since a blank
    // comes before '4', so it lands at index 2.
    EXPECT_EQ(table.ReadRecord(2), "LONDON         ");
}

TEST_F(DbfTableTest, InsertionsKeepOrderAndCount) {
    Make(kNameFields, kTowns);
    DbfTable table(dir.dataDir(), "t.dbf");
    table.AddRecord("MADRID       34");
    // After MADRID the table holds seven records, so index 7 is its end and is accepted.
    table.InsertRecord(7, "ZZ");   // the end
    table.InsertRecord(0, "AA");   // the start
    // Valid positions run from 0 to RecordCount, so 10 and -1 change nothing; the count is 6 +
    // MADRID + ZZ + AA = 9.
    table.InsertRecord(10, "XX");  // beyond the end: nothing
    table.InsertRecord(-1, "XX");
    ASSERT_EQ(table.RecordCount(), 9);
    EXPECT_EQ(table.GetField(0, 1), "AA          ");
    // MADRID sorts after LONDONDERRY at index 4 and moves to 5 once AA is put in front.
    EXPECT_EQ(table.GetField(5, 1), "MADRID      ");
    EXPECT_EQ(table.GetField(8, 1), "ZZ          ");
    const std::string bytes = Bytes();
    EXPECT_EQ(testing::Uint32At(bytes, 4), 9u);
    // A 97-byte header, nine 16-byte records and the closing byte.
    EXPECT_EQ(bytes.size(), 97u + 9 * 16 + 1);
    EXPECT_EQ(bytes.substr(0, 4), MakeDbf(kNameFields, kTowns).substr(0, 4));  // version, date
    // A second object sees what the first one wrote.
    DbfTable again(dir.dataDir(), "t.dbf");
    EXPECT_EQ(again.ReadRecord(5), table.ReadRecord(5));
}

TEST_F(DbfTableTest, DeletingTheLastRecordLeavesOneByteAfterTheRecords) {
    Make(kNameFields, kTowns);
    DbfTable table(dir.dataDir(), "t.dbf");
    table.DeleteRecord(5);
    EXPECT_EQ(table.RecordCount(), 5);
    std::string bytes = Bytes();
    // Exactly one byte follows the remaining records, so the file shrinks by one whole record.
    EXPECT_EQ(bytes.size(),
              static_cast<size_t>(table.HeaderLength() + 5 * table.RecordLength() + 1));
    EXPECT_EQ(testing::Uint32At(bytes, 4), 5u);
    table.DeleteRecord(1);
    // Deleting LIMA at index 1 moves LONDON down from 2 to 1 and PARIS from 4 to 3.
    EXPECT_EQ(table.ReadRecord(1), "LONDON       44");
    EXPECT_EQ(table.ReadRecord(3), "PARIS        33");
    table.DeleteRecord(4);  // no such record: nothing
    table.DeleteRecord(-1);
    EXPECT_EQ(table.RecordCount(), 4);
    bytes = Bytes();
    EXPECT_EQ(bytes.size(),
              static_cast<size_t>(table.HeaderLength() + 4 * table.RecordLength() + 1));
}

TEST_F(DbfTableTest, WriteRecordAndSetFieldWorkInPlace) {
    Make(kNameFields, kTowns);
    std::string original = Bytes();
    original[97] = '*';  // record 0 marked deleted: still an ordinary record
    dir.Write("t.dbf", original);
    DbfTable table(dir.dataDir(), "t.dbf");
    EXPECT_EQ(table.ReadRecord(0), "ABERDEEN     44");
    // The record is written blank-padded over its full length, and the '*' flag comes back as a
    // blank, as the expected bytes below show.
    table.WriteRecord(0, "ABERDEEN");
    table.SetField(1, 1, "LIMA PERU LONG NAME");  // cut to 12
    table.SetField(1, 2, "7");                    // left-aligned, blank-padded
    // Field 3 does not exist and record 6 is one past the end, so these writes and the ones below
    // change nothing.
    table.SetField(1, 3, "ignored");
    table.SetField(6, 1, "ignored");
    table.WriteRecord(6, "ignored");
    table.WriteRecord(-1, "ignored");
    const std::string bytes = Bytes();
    // Writing in place never changes the size, and only the 32 bytes of records 0 and 1 differ.
    EXPECT_EQ(bytes.size(), original.size());
    EXPECT_EQ(bytes.substr(97, 32), " ABERDEEN        LIMA PERU LO7  ");
    EXPECT_EQ(bytes.substr(0, 97), original.substr(0, 97));
    EXPECT_EQ(bytes.substr(129), original.substr(129));
}

// Each case damages a copy of a good image and names the FileError code expected when it is
// opened.
struct DamageCase {
    const char* name;
    std::function<void(std::string&)> damage;
    FileErrorCode code;
};

TEST_F(DbfTableTest, DamagedHeadersAreRefused) {
    using enum FileErrorCode;
    const std::string good = MakeDbf(kNameFields, kTowns);
    // A file too short for the prefix, or for data the header promises, gives a read error; an
    // impossible header value gives a format error. Offsets 48 and 80 are the length bytes of the
    // two descriptors, and a length of 4 for CODE needs 17 bytes in a 16-byte record.
    const DamageCase cases[] = {
        {"file shorter than the header prefix", [](std::string& b) { b.resize(20); },
         kDiskReadError},
        {"header length below 32", [](std::string& b) { testing::SetUint16At(b, 8, 31); },
         kInvalidFormat},
        {"header length past the end", [](std::string& b) { testing::SetUint16At(b, 8, 60000); },
         kDiskReadError},
        {"record count past the end",
         [](std::string& b) {
             // Seven records are claimed, and the two pops remove the 0x1A and the last byte of
             // the sixth record.
             testing::SetUint32At(b, 4, 7);
             b.pop_back();
             b.pop_back();
         },
         kDiskReadError},
        {"huge record count", [](std::string& b) { testing::SetUint32At(b, 4, 0xFFFFFFFFu); },
         kDiskReadError},
        {"record length 0", [](std::string& b) { testing::SetUint16At(b, 10, 0); }, kInvalidFormat},
        {"field length 0", [](std::string& b) { b[32 + 16] = 0; }, kInvalidFormat},
        {"fields overrun the record", [](std::string& b) { b[64 + 16] = 4; }, kInvalidFormat},
        {"truncated inside the records", [](std::string& b) { b.resize(97 + 16 * 3); },
         kDiskReadError},
    };
    for (const DamageCase& c : cases) {
        std::string bytes = good;
        c.damage(bytes);
        dir.Write("t.dbf", bytes);
        const FileError error = ErrorOf([&] { DbfTable table(dir.dataDir(), "t.dbf"); });
        EXPECT_EQ(error.code(), c.code) << c.name;
        // Every header failure reports the same place, whatever its code.
        EXPECT_EQ(error.place(), kPlaceTableHeader) << c.name;
    }
    // Bytes between the descriptors' terminator and the records are no fields.
    std::string padded = good.substr(0, 97) + std::string(263, '\0') + good.substr(97);
    // The header length now covers 263 zero bytes after the terminator, and FieldCount staying 2
    // shows those bytes are not read as descriptors.
    testing::SetUint16At(padded, 8, 97 + 263);
    dir.Write("t.dbf", padded);
    {
        DbfTable table(dir.dataDir(), "t.dbf");
        EXPECT_EQ(table.FieldCount(), 2);
        EXPECT_EQ(table.GetField(5, 1), "ZURICH      ");
    }
    // A header without any field still opens: its records are whole-record texts.
    std::string noFields = good;
    // A header length of 32 leaves no room for any descriptor, so field 1 does not exist while the
    // records remain.
    testing::SetUint16At(noFields, 8, 32);
    dir.Write("t.dbf", noFields);
    DbfTable table(dir.dataDir(), "t.dbf");
    EXPECT_EQ(table.FieldCount(), 0);
    EXPECT_EQ(table.GetField(0, 1), "");
}

TEST_F(DbfTableTest, OpenFailuresCarryTheirCodeAtPlace115) {
    FileError missing = ErrorOf([&] { DbfTable table(dir.dataDir(), "city.dbf"); });
    EXPECT_EQ(missing.code(), FileErrorCode::kFileNotFound);
    EXPECT_EQ(missing.place(), kPlaceTableOpen);
    // A directory under the table's name also fails at open, and only its place is checked.
    std::filesystem::create_directory(dir.path() / "dir.dbf");
    FileError directory = ErrorOf([&] { DbfTable table(dir.dataDir(), "dir.dbf"); });
    EXPECT_EQ(directory.place(), kPlaceTableOpen);
}

TEST_F(DbfTableTest, ARecordCutOffAfterOpeningIsAReadError) {
    Make(kNameFields, kTowns);
    DbfTable table(dir.dataDir(), "t.dbf");
    // The file now ends five bytes into record 2 (97 + 32 + 5), so record 1 is whole and record 2
    // is short.
    std::filesystem::resize_file(dir.path() / "t.dbf", 97 + 16 * 2 + 5);
    EXPECT_EQ(table.ReadRecord(1), "LIMA         51");
    const FileError error = ErrorOf([&] { table.ReadRecord(2); });
    EXPECT_EQ(error.code(), FileErrorCode::kDiskReadError);
    EXPECT_EQ(error.place(), kPlaceRecordRead);
}

TEST_F(DbfTableTest, AFailedRewriteLeavesTheTableWhole) {
    Make(kNameFields, kTowns);
    const std::string before = Bytes();
    DbfTable table(dir.dataDir(), "t.dbf");
    // The disk fills up while the new table is written.
    fault::FailWritesAfter(100);
    const FileError error = ErrorOf([&] { table.AddRecord("MADRID       34"); });
    // Called right after the failing add, so the DeleteRecord below writes normally.
    fault::FailWritesAfter(-1);
    EXPECT_EQ(error.code(), FileErrorCode::kDiskWriteError);
    EXPECT_EQ(error.place(), kPlaceRecordWrite);
    // Both the file and the object's count and records are as they were before the failed add.
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(table.RecordCount(), 6);
    EXPECT_EQ(table.ReadRecord(5), "ZURICH       41");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file left
    // The table still works after the failure: deleting ABERDEEN brings LIMA to index 0.
    table.DeleteRecord(0);
    EXPECT_EQ(table.ReadRecord(0), "LIMA         51");
}

TEST(DbfTablePath, DataDirectoryIsFollowedDirectlyByTheName) {
    EXPECT_EQ(TablePath("/data/", "city.dbf"), "/data/city.dbf");
    // A backslash separator comes out as a slash, and an empty directory gives the bare name.
    EXPECT_EQ(TablePath("data\\", "city.dbf"), "data/city.dbf");
    EXPECT_EQ(TablePath("", "city.dbf"), "city.dbf");
}

}  // namespace
}  // namespace velmora
