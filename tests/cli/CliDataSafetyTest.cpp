// velmora-cli against a shared, damaged or odd workspace: several processes at once, pipes
// under the names of its files, pictures through links, values out of range.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "CliRun.h"
#include "settings/OptionsCodec.h"

// Declared so that Start can pass the test process's own environment to posix_spawn, letting each
// child see the same variables as a RunCli child would.
extern char** environ;

namespace velmora {
namespace {

using testing::CliResult;
using testing::RunCli;
using testing::SplitLines;

namespace fs = std::filesystem;

// Option and value pairs for a chart's birth data, appended to commands that compute or store a
// chart; each option is followed by its value.
const std::vector<std::string> kBirth = {"--date", "1990-06-15", "--time", "14:30", "--shift",
                                         "7.00",   "--lat",      "47.37",  "--lon", "122.20"};

// A small tmpfs mounted on a folder for the life of the object, where the process may mount
// one (root in a container that allows it); tests skip otherwise.
class SmallFilesystem {
public:
    // The folder is created first because mount needs an existing mount point; if mounting fails,
    // the folder stays an ordinary folder and mounted() reports false, so tests skip rather than
    // fail.
    SmallFilesystem(const fs::path& where, size_t bytes) : where_(where) {
        fs::create_directories(where);
        const std::string options = "size=" + std::to_string(bytes);
        // The size option caps the tmpfs in bytes, so a 1 << 20 argument gives a 1 MiB file system
        // that writes fill up quickly.
        mounted_ = ::mount("tmpfs", where.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallFilesystem() {
        // Only a successful mount is undone; the detaching unmount lets the destructor finish even
        // while a file on the mount is still open.
        if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
    }
    // Copying is removed so that only one object ever unmounts a given mount.
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;
    bool mounted() const { return mounted_; }
    // Remounts the same tmpfs read-only; files written before stay readable. Returns false if the
    // remount is refused.
    bool MakeReadOnly() const {
        return ::mount("tmpfs", where_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    fs::path where_;
    bool mounted_{false};
};

class CliDataSafetyTest : public ::testing::Test {
protected:
    // The extra words go after the command, and --workdir goes before everything, so it always
    // comes ahead of the command name. The program runs from startDir_, which differs from the
    // workspace, so tests can tell which of the two a relative path was taken from.
    CliResult Run(std::vector<std::string> arguments, const std::vector<std::string>& more = {}) {
        arguments.insert(arguments.end(), more.begin(), more.end());
        arguments.insert(arguments.begin(), {"--workdir", workspace_.path().string()});
        return RunCli(arguments, startDir_.path());
    }
    // Starts velmora-cli in the workspace without waiting for it; its output is dropped.
    pid_t Start(const std::vector<std::string>& arguments) {
        // words owns the strings that argv points into, so it must stay alive until posix_spawn
        // has returned.
        std::vector<std::string> words = {VELMORA_CLI, "--workdir", workspace_.path().string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // data() on a non-const string yields the char* that argv needs; the nullptr after the
        // loop ends the list, as exec requires.
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Standard output and error go to /dev/null in the child, so many children running at once
        // leave no output for the test to read; standard input is inherited.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        // posix_spawn reports failure through its return value, not errno; a failed start gives
        // -1, which Wait turns into -1 as well.
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return spawned == 0 ? pid : -1;
    }
    // Returns the exit status, or -1 for a failed start, a failed waitpid or a child ended by a
    // signal, so EXPECT_EQ(Wait(pid), 0) fails in every one of those cases.
    static int Wait(pid_t pid) {
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path Workspace(const char* name) const { return workspace_.path() / name; }

    // Two separate temporary folders per test: the workspace the program keeps its files in, and
    // the folder it is started from.
    testing::TemporaryFolder workspace_;
    testing::TemporaryFolder startDir_;
};

// Four rounds of eight concurrent adds store 32 charts named N0 to N31; each round is waited out
// before the next starts, so at most eight processes run at once.
TEST_F(CliDataSafetyTest, AddsRunningAtOnceAreAllStoredOnce) {
    // Done before any concurrent process starts, so the racing adds do not also race over creating
    // the workspace's files.
    ASSERT_EQ(Run({"charts", "list"}).status, 0);  // seeds the workspace
    constexpr int kRounds = 4;
    constexpr int kAtOnce = 8;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<pid_t> running;
        for (int i = 0; i < kAtOnce; ++i) {
            std::vector<std::string> add = {"charts", "add", "--name",
                                            "N" + std::to_string(round * kAtOnce + i)};
            add.insert(add.end(), kBirth.begin(), kBirth.end());
            running.push_back(Start(add));
        }
        for (pid_t pid : running) EXPECT_EQ(Wait(pid), 0);
    }
    const std::vector<std::string> lines = SplitLines(Run({"charts", "list"}).out);
    std::set<std::string> keys;
    // Each listed line is a position, a tab and the key; the text after the first tab is the key.
    // Every name is distinct, so 32 distinct keys are expected.
    for (const std::string& line : lines) keys.insert(line.substr(line.find('\t') + 1));
    // The line count shows that no add was lost, and the key count shows that none was stored
    // twice or overwrote another.
    EXPECT_EQ(lines.size(), static_cast<size_t>(kRounds * kAtOnce));
    EXPECT_EQ(keys.size(), static_cast<size_t>(kRounds * kAtOnce));
}

TEST_F(CliDataSafetyTest, PipesUnderTheNamesOfItsFilesNeitherHangNorStopReading) {
    ASSERT_EQ(Run({"charts", "add", "--name", "Smith"}, kBirth).status, 0);
    ASSERT_EQ(Run({"report", "analysis", "--chart", "0"}).status, 0);  // writes analyse.IDX
    // fifo is the workspace file replaced by a named pipe; an empty message always matches,
    // because find("") returns 0.
    const struct {
        const char* name;
        const char* fifo;
        std::vector<std::string> command;
        int status;
        const char* message;  // in the error output
    } cases[] = {
        {"options", "options.cfg", {"charts", "list"}, 0, "options.cfg is left as it is"},
        {"chart index", "CHART.idx", {"charts", "list"}, 0, ""},
        {"analysis text", "analyse.ENG", {"report", "analysis", "--chart", "0"}, 1, "Error 5 582"},
        {"analysis index", "analyse.IDX", {"report", "analysis", "--chart", "0"}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = Workspace(c.fifo);
        const fs::path saved = Workspace("saved");
        // The real file is moved aside and put back after each case, so every case starts from an
        // intact workspace. rename throws if the file is missing, which is why the setup runs come
        // first.
        fs::rename(path, saved);
        // A pipe with no writer blocks any reader that opens it; the run has to return for the
        // test to finish at all.
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        const CliResult result = Run(c.command);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // Only the listing cases check standard output: the stored chart must still be listed as
        // position 0 with key "SMITH  ".
        if (c.status == 0 && c.command[0] == "charts") {
            EXPECT_EQ(result.out, "0\tSMITH  \n");
        }
        // The program must leave the pipe in place rather than replace it with a regular file.
        EXPECT_TRUE(fs::is_fifo(path));
        fs::remove(path);
        fs::rename(saved, path);
    }
}

TEST_F(CliDataSafetyTest, ShippedFilesCutByAFullDiskAreCopiedAgain) {
    ASSERT_EQ(Run({"charts", "list"}).status, 0);
    // Sizes of the copies made by the first run, taken as the whole sizes.
    const auto citySize = fs::file_size(Workspace("city.dbf"));
    const auto textSize = fs::file_size(Workspace("analyse.ENG"));
    // Cutting the files simulates copies that a full disk stopped part way; analyse.ENG is cut to
    // nothing.
    fs::resize_file(Workspace("city.dbf"), 16384);
    fs::resize_file(Workspace("analyse.ENG"), 0);
    const CliResult result =
        Run({"chart", "--date", "1990-06-15", "--time", "14:30", "--place", "Seattle"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("city.dbf was incomplete and has been copied again"),
              std::string::npos)
        << result.err;
    // Both files are back to full size after one run, although only the localities table's message
    // is checked.
    EXPECT_EQ(fs::file_size(Workspace("city.dbf")), citySize);
    EXPECT_EQ(fs::file_size(Workspace("analyse.ENG")), textSize);
}

TEST_F(CliDataSafetyTest, FullDiskKeepsTheEarlierPictureAndLeavesNoCutSeed) {
    // Seeding a workspace on a disk too small for the localities table.
    const SmallFilesystem tiny(startDir_.path() / "tiny", 1 << 20);
    if (!tiny.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
    const fs::path tinyWorkspace = startDir_.path() / "tiny" / "ws";
    const CliResult seeded =
        RunCli({"--workdir", tinyWorkspace.string(), "charts", "list"}, startDir_.path());
    // Seeding must fail with status 1 rather than leave a partial workspace behind.
    EXPECT_EQ(seeded.status, 1);
    EXPECT_NE(seeded.err.find("Error 101"), std::string::npos) << seeded.err;
    // directory_iterator throws if the folder does not exist, so the program must at least have
    // created it.
    for (const auto& entry : fs::directory_iterator(tinyWorkspace)) {
        // Every file there is whole: the same size as the shipped one.
        const fs::path shipped = fs::path(VELMORA_DATA_DIR) / entry.path().filename();
        ASSERT_TRUE(fs::exists(shipped)) << entry.path();
        EXPECT_EQ(fs::file_size(entry.path()), fs::file_size(shipped)) << entry.path();
    }

    // A picture over an earlier one on a disk that has room for only part of it.
    const SmallFilesystem full(startDir_.path() / "full", 64 << 10);
    ASSERT_TRUE(full.mounted());
    const fs::path picture = startDir_.path() / "full" / "wheel.png";
    std::ofstream(picture) << "earlier picture";
    // The filler takes all but 8192 of the 65536 bytes, leaving less room than a whole picture
    // needs.
    std::ofstream(startDir_.path() / "full" / "filler") << std::string((64 << 10) - 8192, 'x');
    // Run still uses workspace_, so only the picture is written to the full disk.
    const CliResult result = Run({"wheel", "-o", picture.string()}, kBirth);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("Error 101"), std::string::npos) << result.err;
    std::ifstream in(picture);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier picture");
    // Only wheel.png and filler remain, so no partial output file is left next to the picture.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(startDir_.path() / "full"), fs::directory_iterator()),
        2);
}

TEST_F(CliDataSafetyTest, ReadOnlyWorkspaceServesReadsAndRefusesWrites) {
    const SmallFilesystem disk(startDir_.path() / "ro", 16 << 20);
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
    const std::vector<std::string> workdir = {"--workdir", (startDir_.path() / "ro").string()};
    // Same as Run, but with the tmpfs folder as the workspace instead of workspace_.
    auto run = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), workdir.begin(), workdir.end());
        return RunCli(arguments, startDir_.path());
    };
    std::vector<std::string> add = {"charts", "add", "--name", "Smith"};
    add.insert(add.end(), kBirth.begin(), kBirth.end());
    // The chart is stored while the disk can still be written, so the read cases have data to
    // find.
    ASSERT_EQ(run(add).status, 0);
    ASSERT_TRUE(disk.MakeReadOnly());

    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        const char* output;  // in standard output (status 0) or error (status 1)
    } cases[] = {
        {"list", {"charts", "list"}, 0, "0\tSMITH  \n"},
        {"show", {"charts", "show", "0"}, 0, "\"name\": \"Smith\""},
        {"place", {"place", "Seattle"}, 0, "SEATTLE"},
        {"analysis", {"report", "analysis", "--chart", "0"}, 0, ""},
        {"add", add, 1, "Error 150 701"},
        {"delete", {"charts", "delete", "0"}, 1, "Error 150 701"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = run(c.arguments);
        EXPECT_EQ(result.status, c.status) << result.err;
        // Reads are checked on standard output and refused writes on standard error.
        const std::string& text = c.status == 0 ? result.out : result.err;
        EXPECT_NE(text.find(c.output), std::string::npos) << text;
    }
}

// The picture is written through a link to a device: the link must stay a link and /dev/null must
// stay a character device.
TEST_F(CliDataSafetyTest, PicturesThroughLinksKeepTheLinkAndTheDevice) {
    const fs::path toDevice = startDir_.path() / "null.svg";
    fs::create_symlink("/dev/null", toDevice);
    EXPECT_EQ(Run({"wheel", "-o", toDevice.string()}, kBirth).status, 0);
    EXPECT_TRUE(fs::is_symlink(toDevice));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    // A link to a regular file: after the run, the link is still a link and the target holds the
    // picture, more than 1000 bytes in place of the 7-byte "earlier".
    const fs::path real = startDir_.path() / "real.png";
    const fs::path link = startDir_.path() / "link.png";
    std::ofstream(real) << "earlier";
    fs::create_symlink(real, link);
    EXPECT_EQ(Run({"wheel", "-o", link.string()}, kBirth).status, 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_GT(fs::file_size(real), 1000u);
}

TEST_F(CliDataSafetyTest, ValuesOutsideWhatIsStoredAndComputedAreRefused) {
    ASSERT_EQ(Run({"charts", "list"}).status, 0);
    // A damaged options file: its default place has latitude NaN and longitude 1e9.
    std::string options;
    {
        // The whole file is read in binary, so the raw doubles can be changed at their byte
        // offsets.
        std::ifstream in(Workspace("options.cfg"), std::ios::binary);
        options.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The size is checked first, so the layout offsets fall inside the data that memcpy writes
    // into.
    ASSERT_EQ(options.size(), kOptionsSize);
    const double nan = std::nan(""), huge = 1e9;
    // Each memcpy writes 8 raw bytes of a double at its layout offset, in the machine's byte
    // order.
    std::memcpy(options.data() + options_layout::kDefaultLatitude, &nan, 8);
    std::memcpy(options.data() + options_layout::kDefaultLongitude, &huge, 8);
    // The ofstream truncates and rewrites the whole file with the damaged values.
    std::ofstream(Workspace("options.cfg"), std::ios::binary) << options;

    // Status 2 marks bad arguments; status 1 marks the damaged stored value. The third case gives
    // no --lat or --lon, so the options' default place is used.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        const char* message;
    } cases[] = {
        {"year before 0",
         {"chart", "--date", "-500-03-15", "--time", "12:00", "--lat", "1", "--lon", "1"},
         2,
         "--date"},
        {"line break in a name",
         {"charts", "add", "--name", "Two\nlines", "--date", "1990-01-01", "--time", "12:00",
          "--lat", "1", "--lon", "1"},
         2,
         "control character"},
        {"default place of damaged options",
         {"charts", "add", "--name", "Nowhere", "--date", "1990-01-01", "--time", "12:00",
          "--shift", "0"},
         1,
         "latitude nan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = Run(c.arguments);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    // None of the cases may have stored a chart, so the list stays empty.
    EXPECT_EQ(Run({"charts", "list"}).out, "");  // nothing was stored
}

}  // namespace
}  // namespace velmora
