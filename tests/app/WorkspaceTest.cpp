/*
 * Tests how the workspace folder is chosen and filled from the shipped data folder.
 * ChooseWorkspace picks a folder from a WorkspaceSettings, which WorkspaceSettingsFromProcess
 * fills from arguments. SeedWorkspace then copies in shipped files that are missing, without
 * overwriting any. FindCutSeeds and RepairSeeds find and restore copies that were cut short.
 * FindShippedData locates the data folder. Each filesystem test works inside a QTemporaryDir.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "settings/Workspace.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so the byte content is compared exactly.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

void Write(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

TEST(WorkspaceTest, ChoosesTheFolderByPrecedence) {
    struct Case {
        const char* name;
        WorkspaceSettings settings;
        std::optional<fs::path> expected;
    };
    // Settings fields run argument, VELMORA_HOME, XDG folder, home, in falling precedence. For
    // example, with "" in the first two, both count as unset and "/x" wins as "/x/velmora". A
    // relative XDG value is passed over, giving "/h/.local/share/velmora", and with nothing set
    // there is no folder at all.
    const Case cases[] = {
        {"argument first", {"/w", "/v", "/x", "/h"}, fs::path("/w")},
        {"then VELMORA_HOME", {std::nullopt, "/v", "/x", "/h"}, fs::path("/v")},
        {"empty values are unset", {"", "", "/x", "/h"}, fs::path("/x/velmora")},
        {"relative XDG ignored",
         {std::nullopt, std::nullopt, "rel", "/h"},
         fs::path("/h/.local/share/velmora")},
        {"home default",
         {std::nullopt, std::nullopt, std::nullopt, "/h"},
         fs::path("/h/.local/share/velmora")},
        {"nothing at all", {}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseWorkspace(c.settings), c.expected) << c.name;

    // Both "--workdir value" and "--workdir=value" are accepted and other flags are skipped; a
    // trailing "--workdir" with no value leaves the argument unset.
    EXPECT_EQ(WorkspaceSettingsFromProcess({"--workdir", "/a"}).workdirArgument, "/a");
    EXPECT_EQ(WorkspaceSettingsFromProcess({"-x", "--workdir=/b"}).workdirArgument, "/b");
    EXPECT_FALSE(WorkspaceSettingsFromProcess({"--workdir"}).workdirArgument);
}

TEST(WorkspaceTest, SeedsMissingFilesAndNeverOverwrites) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const fs::path root = temp.path().toStdString();
    const fs::path data = root / "data";
    fs::create_directories(data / "sub");
    Write(data / "city.dbf", "shipped city");
    Write(data / "time1.dbf", "shipped time");
    Write(data / "README.md", "notes");
    const fs::path workspace = root / "new" / "workspace";

    // README.md and the sub folder are expected to be left out, while the two tables are copied.
    std::vector<std::string> copied = SeedWorkspace(workspace, data);
    // Sorted so that the comparison does not depend on the order in which files were copied.
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(copied, (std::vector<std::string>{"city.dbf", "time1.dbf"}));
    EXPECT_EQ(Read(workspace / "city.dbf"), "shipped city");
    EXPECT_FALSE(fs::exists(workspace / "README.md"));
    EXPECT_FALSE(fs::exists(workspace / "sub"));

    // The user's edited table stays; a deleted one comes back.
    Write(workspace / "city.dbf", "edited by the user");
    fs::remove(workspace / "time1.dbf");
    // The second run returns only what it actually copied, so just the deleted table appears.
    EXPECT_EQ(SeedWorkspace(workspace, data), std::vector<std::string>{"time1.dbf"});
    EXPECT_EQ(Read(workspace / "city.dbf"), "edited by the user");
    EXPECT_EQ(Read(workspace / "time1.dbf"), "shipped time");

    // Without shipped data the workspace is still made.
    EXPECT_TRUE(SeedWorkspace(root / "other", root / "missing").empty());
    EXPECT_TRUE(fs::is_directory(root / "other"));
    // A workspace that cannot be made is an error.
    Write(root / "plain", "a file");
    // The parent is a plain file, so the folder cannot be created and the filesystem error is
    // expected to reach the caller.
    EXPECT_THROW(SeedWorkspace(root / "plain" / "ws", data), fs::filesystem_error);
}

TEST(WorkspaceTest, CutCopiesAreFoundAndRepairedButEditedFilesAreNot) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const fs::path root = temp.path().toStdString();
    const fs::path data = root / "data";
    const fs::path workspace = root / "ws";
    fs::create_directories(data);
    fs::create_directories(workspace);
    const std::string shipped(100000, 'c');
    for (const char* name : {"city.dbf", "analyse.ENG", "time2.dbf", "time1.dbf"})
        Write(data / name, shipped);
    // A copy counts as cut when it is shorter than the shipped file and matches its start. Here
    // that is 16384 of the 100000 bytes, and an empty file also counts, while time2.dbf is shorter
    // but differs, so it is kept.
    Write(workspace / "city.dbf", shipped.substr(0, 16384));  // a full disk cut the copy
    Write(workspace / "analyse.ENG", "");                     // cut before its first byte
    Write(workspace / "time2.dbf", "edited by the user");     // shorter, but not the shipped start
    Write(workspace / "time1.dbf", shipped);                  // complete

    std::vector<std::string> cut = FindCutSeeds(workspace, data);
    std::sort(cut.begin(), cut.end());
    EXPECT_EQ(cut, (std::vector<std::string>{"analyse.ENG", "city.dbf"}));
    RepairSeeds(workspace, data, cut);
    EXPECT_EQ(Read(workspace / "city.dbf"), shipped);
    EXPECT_EQ(Read(workspace / "analyse.ENG"), shipped);
    EXPECT_EQ(Read(workspace / "time2.dbf"), "edited by the user");
    // After repair no copy is shorter than its shipped file, so nothing is found a second time.
    EXPECT_TRUE(FindCutSeeds(workspace, data).empty());
    // Seeding itself leaves no temporary files beside the copies.
    SeedWorkspace(root / "fresh", data);
    // Exactly the four shipped files are present, so no temporary file is left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "fresh"), fs::directory_iterator()), 4);
}

// Precedence is a data folder beside the program, then "../share/velmora", then the given
// fallback. Each step creates the next folder up the order and checks that it now wins. The ".."
// in the expected path shows that the result is not normalised.
TEST(WorkspaceTest, FindsShippedDataBesideTheProgramFirst) {
    QTemporaryDir temp;
    const fs::path root = temp.path().toStdString();
    fs::create_directories(root / "bin");
    EXPECT_EQ(FindShippedData(root / "bin", "/src/data"), fs::path("/src/data"));
    fs::create_directories(root / "share" / "velmora");
    EXPECT_EQ(FindShippedData(root / "bin", "/src/data"),
              root / "bin" / ".." / "share" / "velmora");
    fs::create_directories(root / "bin" / "data");
    EXPECT_EQ(FindShippedData(root / "bin", "/src/data"), root / "bin" / "data");
}

}  // namespace
}  // namespace velmora
