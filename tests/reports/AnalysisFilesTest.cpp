// The analysis text file and its index, on small files written by the tests.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "ReportTestSupport.h"
#include "engine/text/FileError.h"
#include "reports/AnalysisFiles.h"

namespace velmora {
namespace {

using testing::TempDir;

// The text of the current entry as NextChar hands it out, up to the ending backslash.
std::string ReadText(AnalysisFiles& files) {
    std::string text;
    for (unsigned char c = files.NextChar(); c != '\\'; c = files.NextChar())
        text.push_back(static_cast<char>(c));
    return text;
}

std::string Record(const char* key7, int32_t position) {
    std::string record(1, '\x07');
    record += key7;
    for (int i = 0; i < 4; ++i) record.push_back(static_cast<char>((position >> (8 * i)) & 0xFF));
    return record;
}

void MakeOlder(const std::string& path) {
    namespace fs = std::filesystem;
    fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
}

// Bytes before the first backslash belong to no entry; a key ends at a tab, a blank or after
// seven characters; a final backslash starts no entry.
const std::string kText =
    "notes\\1.3.5\tMercury in Leo\r\n\\3.10.44 seven\\1.3.5 second\\0. intro \xE9t\xE9\\";

TEST(AnalysisFilesTest, BuildsTheIndexFromTheText) {
    TempDir dir;
    dir.Write("analyse.ENG", kText);
    AnalysisFiles files;
    files.OpenFiles(dir.File("analyse"));
    EXPECT_TRUE(files.indexRebuilt());
    const std::string expected = Record("1.3.5  ", 12) + Record("3.10.44", 36) +
                                 Record("1.3.5  ", 49) + Record("0.     ", 59);
    EXPECT_EQ(dir.Read("analyse.IDX"), expected);
    EXPECT_FALSE(std::filesystem::exists(dir.File("analyse.IDX.tmp")));
    files.CloseFiles();
}

TEST(AnalysisFilesTest, FindsTextsByKey) {
    TempDir dir;
    dir.Write("analyse.ENG", kText);
    AnalysisFiles files;
    files.OpenFiles(dir.File("analyse"));
    struct Case {
        const char* key;
        bool found;
        const char* text;
    };
    const Case cases[] = {
        {"1.3.5", true, "Mercury in Leo\r\n"},  // tab-ended key; the first entry wins
        {"3.10.44", true, " seven"},            // seven characters: the blank is text
        {"0.", true, "intro \xE9t\xE9"},        // the last record; accents unchanged
        {"1.3", false, ""},
        {"1.3.5  x", true, "Mercury in Leo\r\n"},  // compared on seven characters
        {"notes", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(files.FindText(c.key), c.found);
        if (c.found) {
            EXPECT_EQ(ReadText(files), c.text);
        }
    }
    files.CloseFiles();
}

TEST(AnalysisFilesTest, TextsAreCutAtTheBuffer) {
    TempDir dir;
    dir.Write("analyse.ENG", "\\long " + std::string(5000, 'a') + "\\end\t");
    AnalysisFiles files;
    files.OpenFiles(dir.File("analyse"));
    ASSERT_TRUE(files.FindText("long"));
    EXPECT_EQ(ReadText(files), std::string(4096, 'a'));
    EXPECT_EQ(files.NextChar(), '\\');   // and stays at the end
    ASSERT_TRUE(files.FindText("end"));  // key at the very end: an empty text
    EXPECT_EQ(ReadText(files), "");
}

TEST(AnalysisFilesTest, AMatchingIndexIsUsedAsItIs) {
    TempDir dir;
    dir.Write("analyse.ENG", "\\a one\\b two");
    const std::string index = Record("a      ", 3) + Record("b      ", 9);
    dir.Write("analyse.IDX", index);
    MakeOlder(dir.File("analyse.IDX"));  // times do not matter when the entries match
    const auto written = std::filesystem::last_write_time(dir.File("analyse.IDX"));
    AnalysisFiles files;
    files.OpenFiles(dir.File("analyse"));
    EXPECT_FALSE(files.indexRebuilt());
    EXPECT_EQ(std::filesystem::last_write_time(dir.File("analyse.IDX")), written);
    ASSERT_TRUE(files.FindText("b"));
    EXPECT_EQ(ReadText(files), "two");
}

TEST(AnalysisFilesTest, AnIndexThatNoLongerFitsIsRebuilt) {
    const std::string text = "\\a one\\b two";
    const std::string fresh = Record("a      ", 3) + Record("b      ", 9);
    struct Case {
        const char* name;
        std::string index;
        bool olderThanText;
    };
    const Case cases[] = {
        {"older than the text", Record("a      ", 9), true},
        {"points past the end", Record("a      ", 13), false},
        {"negative position", Record("a      ", -1), false},
        {"cut record", Record("a      ", 3).substr(0, 11), false},
        {"key length not 7", "\x06" + Record("a      ", 3).substr(1), false},
        // Newer than the text, well formed, and wrong: left over from another text or a new
        // text copied with its old time.
        {"empty", "", false},
        {"a key pointing at another key's text", Record("a      ", 9) + Record("b      ", 9),
         false},
        {"positions of an older text", Record("a      ", 2) + Record("b      ", 7), false},
        {"an entry missing", Record("a      ", 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.Write("analyse.ENG", text);
        dir.Write("analyse.IDX", c.index);
        if (c.olderThanText)
            MakeOlder(dir.File("analyse.IDX"));
        else
            MakeOlder(dir.File("analyse.ENG"));
        AnalysisFiles files;
        files.OpenFiles(dir.File("analyse"));
        EXPECT_TRUE(files.indexRebuilt());
        EXPECT_EQ(dir.Read("analyse.IDX"), fresh);
        ASSERT_TRUE(files.FindText("a"));
        EXPECT_EQ(ReadText(files), "one");
    }
}

TEST(AnalysisFilesTest, AnIndexWhoseWritingFailsIsNotLeftBehind) {
    TempDir dir;
    std::string text;
    for (int i = 0; i < 20; ++i) text += "\\k" + std::to_string(i) + " text " + std::to_string(i);
    dir.Write("analyse.ENG", text);

    // Files may not grow beyond 100 bytes while the index (240 bytes) is written: its write
    // fails like on a full disk.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    AnalysisFiles files;
    EXPECT_NO_THROW(files.OpenFiles(dir.File("analyse")));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(std::filesystem::exists(dir.File("analyse.IDX")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("analyse.IDX.tmp")));
    // This composition still finds every text.
    ASSERT_TRUE(files.FindText("k19"));
    EXPECT_EQ(ReadText(files), "text 19");
}

TEST(AnalysisFilesTest, FileErrorsCarryTheirPlaces) {
    TempDir dir;
    AnalysisFiles files;
    try {
        files.OpenFiles(dir.File("missing"));
        FAIL() << "a missing text file must be reported";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileErrorCode::kFileNotFound);
        EXPECT_EQ(error.place(), kPlaceOpenAnalysisText);
    }

    // An index that cannot be written: its name is taken by a folder.
    dir.Write("analyse.ENG", "\\a one");
    std::filesystem::create_directory(dir.File("analyse.IDX"));
    try {
        files.OpenFiles(dir.File("analyse"));
        FAIL() << "an index that cannot be created must be reported";
    } catch (const FileError& error) {
        EXPECT_EQ(error.place(), kPlaceCreateAnalysisIndex);
    }
}

TEST(AnalysisFilesTest, FifosUnderTheFileNamesNeitherHangNorStopTheTexts) {
    // A pipe as the text is refused; a pipe as the index is left alone and the index used from
    // memory.
    TempDir dir;
    dir.Write("analyse.ENG", "\\a one");
    ASSERT_EQ(::mkfifo(dir.File("analyse.IDX").c_str(), 0644), 0);
    AnalysisFiles files;
    files.OpenFiles(dir.File("analyse"));
    ASSERT_TRUE(files.FindText("a"));
    EXPECT_EQ(ReadText(files), "one");
    EXPECT_TRUE(std::filesystem::is_fifo(dir.File("analyse.IDX")));

    std::filesystem::remove(dir.File("analyse.ENG"));
    ASSERT_EQ(::mkfifo(dir.File("analyse.ENG").c_str(), 0644), 0);
    try {
        files.OpenFiles(dir.File("analyse"));
        FAIL() << "opened";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileErrorCode::kAccessDenied);
        EXPECT_EQ(error.place(), kPlaceOpenAnalysisText);
    }
}

}  // namespace
}  // namespace velmora
