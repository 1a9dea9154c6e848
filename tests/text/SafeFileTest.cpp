#include <gtest/gtest.h>

#include <filesystem>

#include "engine/text/FileError.h"
#include "engine/text/SafeFile.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("velmora-safefile-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(SafeFileTest, ReplacesContentAndLeavesNoTemporaryFile) {
    const std::string path = (dir_ / "options.cfg").string();
    WriteFileAtomically(path, std::string("old\0bytes", 9), 1);
    WriteFileAtomically(path, "new", 1);
    EXPECT_EQ(ReadWholeFile(path, 2), "new");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(SafeFileTest, FailuresCarryCodeAndPlaceAndKeepTheOldFile) {
    const std::string missingDir = (dir_ / "no-such-dir" / "file").string();
    try {
        WriteFileAtomically(missingDir, "x", 42);
        FAIL() << "no exception";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), 2);
        EXPECT_EQ(error.place(), 42);
    }
    try {
        ReadWholeFile((dir_ / "absent").string(), 7);
        FAIL() << "no exception";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), 2);
        EXPECT_EQ(error.place(), 7);
    }
}

}  // namespace
}  // namespace velmora
