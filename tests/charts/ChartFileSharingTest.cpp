// The chart file shared with other processes and damaged behind the program's back: two
// writers, a stale view, a kill in the middle of a deletion, a reordered or oversized file.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "charts/ChartFile.h"
#include "charts/ChartRecordCodec.h"
#include "engine/text/FileError.h"
#include "engine/text/SafeFile.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

ChartRecord Chart(const std::string& name) {
    ChartRecord record;
    record.name.fill('\0');
    std::copy_n(name.begin(), std::min(name.size(), record.name.size() - 1), record.name.begin());
    record.birthTime = {1990, 6, 15, 14, 30, 6};
    return record;
}

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ChartFileSharingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory name joins the process id and the test name, so death-test children and
        // other test runs never share files. remove_all first clears anything left by an earlier
        // run that crashed.
        dir_ = fs::temp_directory_path() /
               ("velmora-sharing-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        base_ = (dir_ / "CHART").string();
    }
    void TearDown() override {
        // -1 lifts the write budget that FailWritesAfter sets. A test that stops part-way
        // therefore cannot leave later tests unable to write.
        fault::FailWritesAfter(-1);
        fs::remove_all(dir_);
    }

    // Each call opens its own ChartFile and closes it at the end of scope, acting like a separate
    // process that adds charts and exits.
    void Fill(const std::vector<std::string>& names) {
        ChartFile file(base_, 0);
        for (const std::string& name : names) {
            ChartRecord record = Chart(name);
            file.AppendChart(record);
        }
    }
    // The names in the chart file's records, in record order, read without the program.
    std::vector<std::string> RecordNames() const {
        const std::string bytes = FileBytes(base_ + ".40e");
        std::vector<std::string> names;
        // Only whole records are stepped through, so a short tail of bytes is never decoded. For
        // example, a file of 2.5 records yields two names.
        for (size_t at = 0; at + kChartRecordSize <= bytes.size(); at += kChartRecordSize) {
            names.push_back(
                DecodeChartRecord(reinterpret_cast<const unsigned char*>(bytes.data()) + at)
                    .name.data());
        }
        return names;
    }
    // A multiset keeps duplicates, so a record written twice raises the count instead of
    // vanishing.
    std::multiset<std::string> NameSet() const {
        const std::vector<std::string> names = RecordNames();
        return {names.begin(), names.end()};
    }

    fs::path dir_;
    std::string base_;
};

TEST_F(ChartFileSharingTest, TwoWritersLoseAndDoubleNothing) {
    constexpr int kPerWriter = 40;
    auto writer = [&](const std::string& prefix) {
        ChartFile file(base_, 0);  // each writer opens the file once, like a long-lived program
        for (int i = 0; i < kPerWriter; ++i) {
            ChartRecord record = Chart(prefix + std::to_string(i));
            file.AppendChart(record);
        }
    };
    std::thread a(writer, "A");
    std::thread b(writer, "B");
    a.join();
    b.join();
    const std::multiset<std::string> names = NameSet();
    // 80 records on disk means no append overwrote the other writer's record.
    EXPECT_EQ(names.size(), 2u * kPerWriter);
    // Collapsing to a set drops repeats, so fewer than 80 distinct names means some chart was
    // stored twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 2u * kPerWriter);
    // A fresh open must also count 80, so the index agrees with the records the two writers left.
    ChartFile file(base_, 0);
    EXPECT_EQ(file.Count(), 2 * kPerWriter);
}

TEST_F(ChartFileSharingTest, StaleViewDeletesTheChartItShowedAndKeepsOthersAdditions) {
    Fill({"Bravo", "Delta", "Foxtrot"});
    ChartFile program(base_, 0);  // shows BRAVO, DELTA, FOXTROT
    const int delta = program.FindChart(Chart("Delta"));
    // In the sorted view, Bravo is 0, Delta is 1 and Foxtrot is 2.
    ASSERT_EQ(delta, 1);
    // On disk the sorted order becomes Alpha, Bravo, Charlie, Delta, Foxtrot. A deletion that
    // trusted the stale position 1 would now reach Bravo.
    Fill({"Alpha", "Charlie"});  // another process adds two charts in front of it
    program.DeleteChart(delta);
    EXPECT_EQ(NameSet(), (std::multiset<std::string>{"Alpha", "Bravo", "Charlie", "Foxtrot"}));
    // Each entry is the key text with an empty first name, "NAME" + " " + "" + " ", hence the two
    // trailing spaces. The program's list must also show the other process's additions.
    EXPECT_EQ(program.ChooserEntries(),
              (std::vector<std::string>{"ALPHA  ", "BRAVO  ", "CHARLIE  ", "FOXTROT  "}));
    // The index on disk is the one the next process trusts.
    ChartFile next(base_, 0);
    EXPECT_EQ(next.ChooserEntries(), program.ChooserEntries());
}

TEST_F(ChartFileSharingTest, ChartGoneSinceItWasShownIsNotReplacedByAnother) {
    Fill({"Alpha", "Bravo"});
    ChartFile program(base_, 0);
    {
        ChartFile other(base_, 0);
        // Deleting record 0 moves the last record, Bravo, into its place, so record 0 now holds
        // Bravo.
        other.DeleteChart(other.FindChart(Chart("Alpha")));
    }
    // The replace must be refused rather than overwrite Bravo, which now sits where Alpha was
    // shown.
    EXPECT_THROW(program.ReplaceChart(0, Chart("Zulu")), ChartFileChanged);
    EXPECT_EQ(RecordNames(), (std::vector<std::string>{"Bravo"}));
    // The program's view must drop Alpha after the refusal.
    EXPECT_EQ(program.ChooserEntries(), (std::vector<std::string>{"BRAVO  "}));
}

TEST_F(ChartFileSharingTest, RefreshShowsChartsAddedElsewhere) {
    Fill({"Alpha"});
    ChartFile program(base_, 0);
    Fill({"Bravo"});
    // Without Refresh the view would still list only Alpha.
    program.Refresh();
    EXPECT_EQ(program.ChooserEntries(), (std::vector<std::string>{"ALPHA  ", "BRAVO  "}));
    // Position 1 must reach the record the other writer added.
    EXPECT_EQ(program.ReadChart(1).name.data(), std::string("Bravo"));
}

// A process killed between any two steps of a deletion leaves the next process a file with
// the chart either still there or gone, never doubled, and no other chart lost.
TEST_F(ChartFileSharingTest, KillDuringDeleteLeavesNoDuplicateOrLoss) {
    const std::vector<std::string> all = {"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
    const std::vector<std::string> kept = {"ALPHA  ", "BRAVO  ", "CHARLIE  ", "DELTA  ", "ECHO  "};
    const std::vector<std::string> gone = {"ALPHA  ", "BRAVO  ", "DELTA  ", "ECHO  "};
    // Each case pairs the named crash point inside DeleteChart with the chooser list the next
    // opener must see.
    const struct {
        const char* point;
        const std::vector<std::string>& expected;
    } cases[] = {
        {"replace-before-rename", kept},  // the journal is not in place yet: nothing happened
        {"delete-noted", gone},           // noted: the next process finishes the deletion
        {"delete-copied", gone},          // the last record is in the gap and still at the end
        {"delete-shortened", gone},       // shortened, journal and index not yet updated
    };
    for (const auto& c : cases) {
        const char* point = c.point;
        SCOPED_TRACE(point);
        // Each case starts from fresh files, because the previous child left a half-finished
        // deletion behind.
        fs::remove(base_ + ".40e");
        fs::remove(base_ + ".idx");
        Fill(all);
        // The block runs in a child process. CrashAt ends it with kCrashExitStatus at the named
        // step, so only the files on disk reach the parent. std::exit(0) is hit only if the point
        // was never reached, and it then fails the exit-code match.
        EXPECT_EXIT(
            {
                ChartFile file(base_, 0);
                fault::CrashAt(point);
                file.DeleteChart(file.FindChart(Chart("Charlie")));
                std::exit(0);
            },
            ::testing::ExitedWithCode(fault::kCrashExitStatus), "");
        // Opening must finish or drop the interrupted deletion before it shows any entries.
        ChartFile next(base_, 0);
        EXPECT_EQ(next.ChooserEntries(), c.expected);
        // The records on disk must match the list: 5 when kept, 4 when gone. This catches Echo
        // left both in the gap and at the end after "delete-copied".
        EXPECT_EQ(NameSet().size(), c.expected.size());
        // No journal may survive the recovering open.
        EXPECT_FALSE(fs::exists(base_ + ".40j"));
    }
}

TEST_F(ChartFileSharingTest, ReorderedRecordsBehindAWellFormedIndexAreReindexed) {
    Fill({"Alpha", "Bravo", "Charlie"});
    // A restored copy: records in another order, the old index kept.
    std::string bytes = FileBytes(base_ + ".40e");
    // The records are rebuilt as record 2, record 1, record 0, so the file holds Charlie, Bravo,
    // Alpha while the index still maps keys to the old record numbers.
    std::string reordered = bytes.substr(2 * kChartRecordSize, kChartRecordSize) +
                            bytes.substr(kChartRecordSize, kChartRecordSize) +
                            bytes.substr(0, kChartRecordSize);
    std::ofstream(base_ + ".40e", std::ios::binary | std::ios::trunc) << reordered;
    ChartFile file(base_, 0);
    // Alpha now sits at record 2. Trusting the old index would show Charlie here.
    EXPECT_EQ(file.ReadChart(0).name.data(), std::string("Alpha"));
    // Deleting view position 0 must remove Alpha, not whatever sits at Alpha's old record number.
    file.DeleteChart(0);
    EXPECT_EQ(NameSet(), (std::multiset<std::string>{"Bravo", "Charlie"}));
}

TEST_F(ChartFileSharingTest, ChartFileBeyondWhatTheIndexCountsIsRefusedUnread) {
    const struct {
        const char* name;
        int64_t size;
    } cases[] = {
        {"one record more than the index counts", (kMaxCharts + 1) * int64_t{kChartRecordSize}},
        {"50 GB sparse", int64_t{50} << 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first round finds no file yet. Later rounds empty the file the previous round grew.
        ASSERT_EQ(::truncate((base_ + ".40e").c_str(), 0) == 0 || !fs::exists(base_ + ".40e"),
                  true);
        // Append mode creates the file without cutting it.
        std::ofstream(base_ + ".40e", std::ios::app).close();
        // truncate grows the file to exactly c.size.
        ASSERT_EQ(::truncate((base_ + ".40e").c_str(), c.size), 0);
        try {
            ChartFile file(base_, 0);
            FAIL() << "opened";
        } catch (const ChartFileTooLarge& error) {
            EXPECT_NE(std::string(error.what()).find("more than 32767 charts"), std::string::npos);
        }
        // The size is unchanged, so the refusal neither cut nor rewrote the file.
        EXPECT_EQ(static_cast<int64_t>(fs::file_size(base_ + ".40e")), c.size);
    }
}

TEST_F(ChartFileSharingTest, FifoInPlaceOfTheIndexNeitherHangsNorStopsTheChartFile) {
    Fill({"Alpha"});
    fs::remove(base_ + ".idx");
    // A blocking open for reading on a FIFO waits until a writer appears. ChartFile must neither
    // hang here nor give up on the records.
    ASSERT_EQ(::mkfifo((base_ + ".idx").c_str(), 0644), 0);
    ChartFile file(base_, 0);
    EXPECT_EQ(file.ChooserEntries(), (std::vector<std::string>{"ALPHA  "}));
    // The FIFO stays in place and is not replaced by a rebuilt index.
    EXPECT_TRUE(fs::is_fifo(base_ + ".idx"));
}

TEST_F(ChartFileSharingTest, FailedAddStoresNothing) {
    Fill({"Alpha"});
    const std::string chartBefore = FileBytes(base_ + ".40e");
    const std::string indexBefore = FileBytes(base_ + ".idx");
    const struct {
        const char* name;
        int64_t budget;  // bytes written before the disk is full
    } cases[] = {
        {"record cut short", 100},
        {"index cannot be written", static_cast<int64_t>(kChartRecordSize) + 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFile file(base_, 0);
        ChartRecord record = Chart("Bravo");
        fault::FailWritesAfter(c.budget);
        try {
            file.AppendChart(record);
            FAIL() << "stored";
        } catch (const FileError& error) {
            EXPECT_EQ(error.code(), FileErrorCode::kDiskWriteError);
        }
        // The budget is lifted before the checks and before the next case opens the file.
        fault::FailWritesAfter(-1);
        // The in-memory count also rolls back to the one chart stored before.
        EXPECT_EQ(file.Count(), 1);
        EXPECT_EQ(FileBytes(base_ + ".40e"), chartBefore);
        EXPECT_EQ(FileBytes(base_ + ".idx"), indexBefore);
    }
}

// Read-only by permissions for a user, by a read-only mount for root (whom permissions do not
// bind); skipped where neither can be arranged.
TEST_F(ChartFileSharingTest, ReadOnlyChartFileServesReadsAndRefusesChanges) {
    const fs::path mountPoint = dir_ / "ro";
    fs::create_directories(mountPoint);
    const bool root = ::geteuid() == 0;
    // Permission bits do not stop root, so root needs a read-only mount. The test is skipped where
    // mounting fails, for example without the privilege.
    if (root && ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    // Fill must run while the location is still writable.
    base_ = (mountPoint / "CHART").string();
    Fill({"Alpha"});
    if (root) {
        ASSERT_EQ(::mount("tmpfs", mountPoint.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr),
                  0);
    } else {
        // The record file is made read-only and the directory unwritable, so no new or replaced
        // file can be created beside it.
        fs::permissions(base_ + ".40e", fs::perms::owner_read);
        fs::permissions(mountPoint, fs::perms::owner_read | fs::perms::owner_exec);
    }
    {
        ChartFile file(base_, 0);
        EXPECT_FALSE(file.writable());
        EXPECT_EQ(file.ReadChart(0).name.data(), std::string("Alpha"));
        ChartRecord record = Chart("Bravo");
        try {
            file.AppendChart(record);
            FAIL() << "stored";
        } catch (const FileError& error) {
            // A read-only mount and a permission refusal report different codes.
            EXPECT_EQ(error.code(),
                      root ? FileErrorCode::kWriteProtected : FileErrorCode::kAccessDenied);
        }
        EXPECT_THROW(file.DeleteChart(0), FileError);
    }
    // The mount is detached, or the directory made writable again, so TearDown's remove_all can
    // delete it.
    if (root) {
        ::umount2(mountPoint.c_str(), MNT_DETACH);
    } else {
        fs::permissions(mountPoint, fs::perms::owner_all);
    }
}

}  // namespace
}  // namespace velmora
