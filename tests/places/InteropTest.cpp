// Interoperability with independent dBASE code: tables written by another writer are read here,
// and tables edited here are read back by another reader. The other side is Debian's
// python3-dbf (writer) and python3-dbfread (reader); the tests are skipped without them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "DbfFixture.h"
#include "places/CityTable.h"
#include "places/FieldNumber.h"

namespace velmora {
namespace {

using testing::TempDir;

// A Python 3 that has both modules; empty when there is none.
std::string PythonWithDbf() {
    for (const char* candidate : {"/usr/bin/python3", "python3"}) {
        const std::string command =
            std::string(candidate) + " -c 'import dbf, dbfread' >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0) return candidate;
    }
    return {};
}

std::string RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    std::array<char, 4096> buffer{};
    size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), got);
    }
    ::pclose(pipe);
    return output;
}

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        hex += digits[static_cast<unsigned char>(c) >> 4];
        hex += digits[static_cast<unsigned char>(c) & 0xF];
    }
    return hex;
}

class InteropTest : public ::testing::Test {
protected:
    void SetUp() override {
        python = PythonWithDbf();
        if (python.empty()) GTEST_SKIP() << "python3-dbf and python3-dbfread are not installed";
    }

    // Runs a Python script with the table's path as its argument; its standard output.
    std::string Python(const std::string& script, const std::string& table) {
        dir.Write("script.py", script);
        return RunCommand(python + " -W ignore " + (dir.path() / "script.py").string() + " " +
                          (dir.path() / table).string() + " 2>&1");
    }

    // Writes a dBASE III table with python3-dbf: its field list and records as Python tuples.
    void WriteWithDbf(const std::string& table, const std::string& fields,
                      const std::string& tuples) {
        const std::string out = Python(
            "import sys, dbf\n"
            "t = dbf.Table(sys.argv[1], '" +
                fields +
                "', dbf_type='db3')\n"
                "t.open(dbf.READ_WRITE)\n"
                "for r in [" +
                tuples +
                "]:\n"
                "    t.append(r)\n"
                "t.close()\n"
                "print('written')\n",
            table);
        ASSERT_EQ(out, "written\n") << out;
    }

    // The header's record count, then every record's bytes (deletion flag left out) in hex, as
    // python3-dbfread reads them; deleted records are left out by it.
    std::string ReadWithDbfread(const std::string& table) {
        return Python(
            "import sys, dbfread\n"
            "t = dbfread.DBF(sys.argv[1], raw=True)\n"
            "print(t.header.numrecords)\n"
            "for r in t:\n"
            "    print(b''.join(r.values()).hex())\n",
            table);
    }

    // The same listing from our reader.
    static std::string Listing(DbfTable& table) {
        std::ostringstream out;
        out << table.RecordCount() << '\n';
        for (int32_t i = 0; i < table.RecordCount(); ++i) out << Hex(table.ReadRecord(i)) << '\n';
        return out.str();
    }

    std::string python;
    TempDir dir;
};

TEST_F(InteropTest, ATableWrittenByAnotherWriterIsRead) {
    WriteWithDbf(kCityFileName, "NAME C(12); COUNTRY N(4,0); AREA N(3,0); LAT N(7,2); LON N(8,2)",
                 "('BERN', 41, 0, 46.57, -7.26), ('LIMA', 51, 0, -12.03, 77.03), "
                 "('LONDON', 44, 0, 51.30, 0.10), ('SEATTLE', 1, 3, 47.36, 122.20)");
    CityTable table(dir.dataDir());
    ASSERT_EQ(table.RecordCount(), 4);
    EXPECT_EQ(table.FieldCount(), 5);
    EXPECT_EQ(table.FieldName(2), std::string("COUNTRY\0\0\0\0", 11));
    EXPECT_EQ(table.FieldLength(5), 8);
    const FindResult seattle = table.FindKey(table.RecordKey("seat"));
    ASSERT_TRUE(seattle.found);
    EXPECT_EQ(seattle.position, 3);
    EXPECT_EQ(FieldInteger(table.GetField(3, 2)), 1);
    EXPECT_EQ(FieldInteger(table.GetField(3, 3)), 3);
    EXPECT_DOUBLE_EQ(FieldReal(table.GetField(3, 4)), 47.36);
    EXPECT_DOUBLE_EQ(FieldReal(table.GetField(0, 5)), -7.26);
    EXPECT_DOUBLE_EQ(FieldReal(table.GetField(1, 4)), -12.03);
    EXPECT_EQ(Listing(table), ReadWithDbfread(kCityFileName));
}

TEST_F(InteropTest, TablesEditedHereAreReadByAnotherReader) {
    WriteWithDbf(kCityFileName, "NAME C(12); COUNTRY N(4,0); LAT N(7,2)",
                 "('LIMA', 51, -12.03), ('PARIS', 33, 48.52)");
    CityTable table(dir.dataDir());
    table.AddRecord("ZURICH        41  47.22");
    table.AddRecord("BERN          41  46.57");
    table.AddRecord("MADRID        34  40.24");
    table.DeleteRecord(1);                              // LIMA
    table.SetField(0, 3, FormatFixed(-46.57, 7, 2));    // BERN south
    table.ReplaceRecord(0, "YVERDON       41  46.47");  // moves to its sorted place
    EXPECT_EQ(Listing(table), ReadWithDbfread(kCityFileName));
    EXPECT_EQ(table.GetField(2, 1), "YVERDON     ");
}

TEST_F(InteropTest, LongRecordsAndLargeCountsAreWrittenInFull) {
    WriteWithDbf("long.dbf", "A C(200); B C(100)", "('a', 'b'), ('c', 'd')");
    DbfTable longRecords(dir.dataDir(), "long.dbf");
    EXPECT_EQ(longRecords.RecordLength(), 301);
    longRecords.AddRecord("b" + std::string(199, ' ') + "middle");
    longRecords.SetField(2, 2, "last");
    EXPECT_EQ(Listing(longRecords), ReadWithDbfread("long.dbf"));

    std::vector<std::string> records;
    for (int i = 0; i < 33000; i += 1) {
        char text[8];
        std::snprintf(text, sizeof text, "%05d", i * 2);
        records.push_back(text);
    }
    dir.Write("many.dbf", testing::MakeDbf({{"N", 5}}, records));
    DbfTable many(dir.dataDir(), "many.dbf");
    many.AddRecord("65001");
    many.AddRecord("00001");
    many.DeleteRecord(5);
    const std::string listing = ReadWithDbfread("many.dbf");
    EXPECT_EQ(listing.substr(0, listing.find('\n')), "33001");
    EXPECT_EQ(Listing(many), listing);
}

}  // namespace
}  // namespace velmora
