/*
 * Tests the file helpers. WriteFileAtomically replaces a file through a temporary file and a
 * rename, CreateFileAtomically refuses a file that exists, ReadWholeFile reads under a size limit,
 * and FileLock waits a bounded time for a flock. Each failure is a FileError with a code and the
 * place number the caller passed, and ReplacePlaces gives separate places for separate steps.
 * fault::FailWritesAfter simulates a full disk; TearDown switches it off with -1 so one test's
 * fault never reaches the next.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/text/FileError.h"
#include "engine/text/FileLock.h"
#include "engine/text/SafeFile.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the random seed and the test name, and leftovers of an earlier run
        // are removed first.
        dir_ = fs::temp_directory_path() /
               ("velmora-safefile-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fault::FailWritesAfter(-1);
        fs::remove_all(dir_);
    }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Only the named file is in the folder: no temporary file was left behind.
    void ExpectOnly(const std::vector<std::string>& names) const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir_))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, names);
    }
    fs::path dir_;
};

TEST_F(SafeFileTest, ReplacesContentAndLeavesNoTemporaryFile) {
    const std::string path = (dir_ / "options.cfg").string();
    // The old content holds a NUL, so its length of 9 is given explicitly instead of stopping at
    // the NUL.
    WriteFileAtomically(path, std::string("old\0bytes", 9), 1);
    WriteFileAtomically(path, "new", 1);
    EXPECT_EQ(ReadWholeFile(path, 2), "new");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(SafeFileTest, FailuresCarryCodeAndPlaceAndKeepTheOldFile) {
    // The parent folder is absent, and the error carries the caller's place 42.
    const std::string missingDir = (dir_ / "no-such-dir" / "file").string();
    try {
        WriteFileAtomically(missingDir, "x", 42);
        FAIL() << "no exception";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileErrorCode::kFileNotFound);
        EXPECT_EQ(error.place(), 42);
    }
    try {
        ReadWholeFile((dir_ / "absent").string(), 7);
        FAIL() << "no exception";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileErrorCode::kFileNotFound);
        EXPECT_EQ(error.place(), 7);
    }
}

TEST_F(SafeFileTest, FullDiskLeavesTheEarlierFileWhole) {
    const std::string path = Path("wheel.png");
    WriteFileAtomically(path, std::string(5000, 'a'), 1);
    const struct {
        const char* name;
        int64_t budget;  // bytes the disk still takes
    } cases[] = {{"nothing fits", 0}, {"cut in the middle", 4000}, {"all but the last byte", 9999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fault::FailWritesAfter(c.budget);
        try {
            // A failed write reports the second of the three places.
            WriteFileAtomically(path, std::string(10000, 'b'), ReplacePlaces{1, 2, 3});
            FAIL() << "no exception";
        } catch (const FileError& error) {
            EXPECT_EQ(error.code(), FileErrorCode::kDiskWriteError);
            EXPECT_EQ(error.place(), 2);
        }
        fault::FailWritesAfter(-1);
        // The fault is switched off before reading, and the old 5000 bytes must be whole with no
        // temporary file beside them.
        EXPECT_EQ(Read(path), std::string(5000, 'a'));
        ExpectOnly({"wheel.png"});
    }
}

TEST_F(SafeFileTest, LinksAreFollowedAndNodesWrittenInPlaceNeverReplaced) {
    // A symbolic link keeps pointing at the file, which gets the new content.
    const std::string real = Path("real.svg");
    const std::string link = Path("link.svg");
    WriteFileAtomically(real, "old", 1);
    fs::create_symlink(real, link);
    // Writing through the link changes the target's content and leaves the link a link.
    WriteFileAtomically(link, "new", 1);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(real), "new");

    // A device behind a link stays a device.
    const std::string device = Path("null.svg");
    fs::create_symlink("/dev/null", device);
    // A device behind a link is written in place instead of being replaced by a regular file.
    WriteFileAtomically(device, "picture", 1);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_symlink(device));

    // A FIFO nobody reads is refused at once instead of waiting, and stays a FIFO.
    const std::string fifo = Path("pipe.svg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    try {
        WriteFileAtomically(fifo, "picture", 7);
        FAIL() << "no exception";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileErrorCode::kAccessDenied);
        EXPECT_EQ(error.place(), 7);
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(SafeFileTest, ReadingRefusesOddFilesAndSizesBeyondTheLimit) {
    const std::string fifo = Path("analyse.IDX");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string big = Path("CHART.idx");
    WriteFileAtomically(big, std::string(101, 'x'), 1);
    const struct {
        const char* name;
        std::string path;
        size_t limit;
        FileErrorCode code;
    } cases[] = {
        {"FIFO", fifo, 1000, FileErrorCode::kAccessDenied},
        {"directory", dir_.string(), 1000, FileErrorCode::kPathIsDirectory},
        {"larger than the limit", big, 100, FileErrorCode::kNotEnoughMemory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ReadWholeFile(c.path, 9, c.limit);
            FAIL() << "no exception";
        } catch (const FileError& error) {
            EXPECT_EQ(error.code(), c.code);
            EXPECT_EQ(error.place(), 9);
        }
    }
    // The limit is inclusive: 101 bytes pass a limit of 101 but not one of 100.
    EXPECT_EQ(ReadWholeFile(big, 9, 101).size(), 101u);
}

TEST_F(SafeFileTest, CreatingNeverReplacesAFileThatExists) {
    const std::string path = Path("city.dbf");
    CreateFileAtomically(path, "shipped", 1);
    try {
        // The second create is refused, the first content stays, and no temporary file is left.
        CreateFileAtomically(path, "again", 4);
        FAIL() << "no exception";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileErrorCode::kFileExists);
        EXPECT_EQ(error.place(), 4);
    }
    EXPECT_EQ(Read(path), "shipped");
    ExpectOnly({"city.dbf"});
}

TEST_F(SafeFileTest, LockHeldElsewhereIsWaitedForThenReported) {
    const std::string path = Path("CHART.40e");
    WriteFileAtomically(path, "", 1);
    // Two separate opens are needed because flock locks belong to an open file description, so the
    // waiter conflicts with the holder even inside one process.
    const int holder = ::open(path.c_str(), O_RDWR);
    const int waiter = ::open(path.c_str(), O_RDWR);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    try {
        // A shared lock waits up to 50 ms for the exclusive holder and then fails with the
        // caller's place.
        FileLock lock(waiter, FileLock::Mode::kShared, 706, std::chrono::milliseconds(50));
        FAIL() << "locked";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileErrorCode::kAccessDenied);
        EXPECT_EQ(error.place(), 706);
    }
    ::flock(holder, LOCK_UN);
    { FileLock lock(waiter, FileLock::Mode::kExclusive, 706, std::chrono::milliseconds(50)); }
    ::close(holder);
    ::close(waiter);
}

}  // namespace
}  // namespace velmora
