/*
 * Tests the options file store: loading its fixed-size record, falling back to the defaults and
 * rewriting the file when it is absent or too short, saving byte for byte, Open and SaveAs with a
 * chosen or cancelled path, Reset, and the code and place each FileError carries. SetUp gives
 * every test a fresh directory from mkdtemp and TearDown deletes it, so Path names never collide
 * between tests. Results are checked either as Options values or as encoded bytes through
 * EncodeOptions and AsString, which also covers bytes that do not compare as fields.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/text/FileError.h"
#include "settings/OptionsCodec.h"
#include "settings/OptionsFile.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class OptionsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the trailing six X characters in place, so the pattern must be a
        // writable buffer that ends in exactly those characters.
        std::string pattern = (fs::temp_directory_path() / "velmora-options-XXXXXX").string();
        // A fatal failure here stops the test before its body runs, so dir_ is never used unset.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const char* name) const { return (dir_ / name).string(); }

    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // Reads the whole file in binary mode; a file that cannot be opened gives an empty string
        // rather than an error.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteBytes(const std::string& path, const std::string& bytes) {
        // The temporary stream is flushed and closed at the end of the statement, so the bytes are
        // on disk before the next line reads or loads them.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string AsString(const OptionsBytes& bytes) {
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    static Options Defaults() {
        Options options;
        SetDefaults(options);
        return options;
    }
    // A record that differs from the defaults in many places.
    static Options Custom() {
        // Starting from the defaults means Custom differs from them only in the five fields set
        // below.
        Options options = Defaults();
        options.aspectKinds = 10;
        options.orbs[3][2] = 12;
        options.dateOrder = 1;
        SetFieldText(options.chartFileName, "MYCHARTS");
        // A reserved byte is set too, so round trips must keep bytes that no field reads.
        options.reserved[0] = 0x5A;
        return options;
    }

    fs::path dir_;
};

TEST_F(OptionsFileTest, FirstLoadWritesTheDefaultsAndTheSecondReadsThemBack) {
    const std::string path = Path("options.cfg");
    // No file exists yet, so the empty initial record is replaced by the defaults, which are also
    // written out.
    OptionsFile first(Options{}, path);
    first.Load();
    EXPECT_EQ(first.options(), Defaults());
    const std::string written = ReadBytes(path);
    ASSERT_EQ(written.size(), kOptionsSize);
    EXPECT_EQ(written, AsString(EncodeOptions(Defaults())));
    // The write goes through a temporary sibling that must be gone afterwards.
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    // A complete file wins over the record the object was built with, so Custom is dropped and the
    // file is not rewritten.
    OptionsFile second(Custom(), path);
    second.Load();
    EXPECT_EQ(second.options(), Defaults());
    EXPECT_EQ(ReadBytes(path), written);
}

TEST_F(OptionsFileTest, SaveThenLoadIsByteIdentical) {
    const std::string path = Path("options.cfg");
    std::string bytes(kOptionsSize, '\0');
    // Each byte gets i * 37 + 11 truncated to a char (byte 1 is 48, the digit zero), a pattern
    // unlike any encoded defaults, so Save must write back exactly what Load read.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37 + 11);
    WriteBytes(path, bytes);
    OptionsFile file(Defaults(), path);
    file.Load();
    file.Save();
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(OptionsFileTest, ShortFileIsReplacedByDefaultsAndLongFileGivesItsFirstRecord) {
    const std::string path = Path("options.cfg");
    const std::string custom = AsString(EncodeOptions(Custom()));

    // One byte short of a whole record counts as unusable, like an empty file.
    WriteBytes(path, custom.substr(0, kOptionsSize - 1));
    OptionsFile shortFile(Custom(), path);
    shortFile.Load();
    EXPECT_EQ(shortFile.options(), Defaults());
    EXPECT_EQ(ReadBytes(path), AsString(EncodeOptions(Defaults())));

    WriteBytes(path, "");
    OptionsFile empty(Custom(), path);
    empty.Load();
    EXPECT_EQ(empty.options(), Defaults());

    // The 31 extra bytes bring the file to 1500, so the record itself is 1469 bytes; only the
    // first record is read.
    WriteBytes(path, custom + std::string(31, 'x'));
    OptionsFile longFile(Defaults(), path);
    longFile.Load();
    EXPECT_EQ(longFile.options(), Custom());
    EXPECT_EQ(fs::file_size(path), 1500u) << "loading leaves the file alone";
    // Saving writes a single record, which drops the 31 trailing bytes.
    longFile.Save();
    EXPECT_EQ(ReadBytes(path), custom);
}

TEST_F(OptionsFileTest, OpenAndSaveAsFollowTheChosenPathOrStayOnTheirFile) {
    const std::string path = Path("options.cfg");
    const std::string other = Path("other.cfg");
    WriteBytes(other, AsString(EncodeOptions(Custom())));

    OptionsFile open(Defaults(), path);
    // Open loads the chosen file and makes it the current file name.
    open.Open(other);
    EXPECT_EQ(open.options(), Custom());
    EXPECT_EQ(open.fileName(), other);
    // The next command starts from the default name again, so Save writes the loaded
    // settings into options.cfg.
    OptionsFile save(open.options(), path);
    save.Save();
    EXPECT_EQ(ReadBytes(path), AsString(EncodeOptions(Custom())));

    // Cancelling Open reloads the current file and drops the unsaved changes.
    OptionsFile cancelled(Defaults(), path);
    // No path chosen: the current file is read again over the unsaved Defaults.
    cancelled.Open(std::nullopt);
    EXPECT_EQ(cancelled.options(), Custom());

    const std::string third = Path("third.cfg");
    OptionsFile saveAs(Defaults(), path);
    saveAs.SaveAs(third);
    EXPECT_EQ(ReadBytes(third), AsString(EncodeOptions(Defaults())));
    // SaveAs writes only to the chosen path.
    EXPECT_EQ(ReadBytes(path), AsString(EncodeOptions(Custom()))) << "options.cfg untouched";
    OptionsFile saveAsCancelled(Defaults(), path);
    // A cancelled SaveAs writes to the current file instead, as the next check shows.
    saveAsCancelled.SaveAs(std::nullopt);
    EXPECT_EQ(ReadBytes(path), AsString(EncodeOptions(Defaults())));
}

TEST_F(OptionsFileTest, ResetWritesTheDefaultsWhetherOrNotTheFileExists) {
    const std::string path = Path("options.cfg");
    WriteBytes(path, AsString(EncodeOptions(Custom())));
    OptionsFile reset(Custom(), path);
    reset.Reset();
    EXPECT_EQ(reset.options(), Defaults());
    // The default chart file name is CHART.
    EXPECT_EQ(FieldText(reset.options().chartFileName), "CHART");
    EXPECT_EQ(ReadBytes(path), AsString(EncodeOptions(Defaults())));

    fs::remove(path);
    OptionsFile missing(Custom(), path);
    // Reset must not depend on an existing file; it writes a full record either way.
    EXPECT_NO_THROW(missing.Reset());
    EXPECT_EQ(missing.options(), Defaults());
    EXPECT_EQ(fs::file_size(path), kOptionsSize);
}

TEST_F(OptionsFileTest, FailuresCarryTheirPlaceAndLeaveNoTemporaryFile) {
    struct Case {
        const char* name;
        void (*run)(OptionsFile&);
        FileErrorCode code;
        int place;
    };
    // Each case names the place number its failing step reports; a Load that falls back to the
    // defaults fails when writing them.
    const Case cases[] = {
        {"save", [](OptionsFile& f) { f.Save(); }, FileErrorCode::kFileNotFound, 310},
        {"load falling back to the defaults", [](OptionsFile& f) { f.Load(); },
         FileErrorCode::kFileNotFound, 353},
    };
    // The parent directory does not exist, so every write fails with kFileNotFound.
    const std::string path = Path("missing-dir/options.cfg");
    for (const Case& c : cases) {
        OptionsFile file(Defaults(), path);
        try {
            c.run(file);
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const FileError& error) {
            EXPECT_EQ(error.code(), c.code) << c.name;
            EXPECT_EQ(error.place(), c.place) << c.name;
        }
    }

    // The options file is a directory: the temporary file is written, the rename fails.
    const std::string dirPath = Path("options.cfg");
    fs::create_directory(dirPath);
    OptionsFile file(Defaults(), dirPath);
    try {
        file.Save();
        FAIL() << "no exception";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileErrorCode::kPathIsDirectory) << "Path = directory";
        // Place 313 belongs to the rename step, which fails because the target is a directory.
        EXPECT_EQ(error.place(), 313);
    }
    EXPECT_FALSE(fs::exists(dirPath + ".tmp"));
    EXPECT_TRUE(fs::is_directory(dirPath));

    // A directory that cannot be deleted.
    fs::create_directory(dirPath + "/inside");
    try {
        // The directory holds an entry, so it cannot be removed, and Reset reports place 403.
        file.Reset();
        FAIL() << "no exception";
    } catch (const FileError& error) {
        EXPECT_EQ(error.place(), 403);
    }
}

TEST_F(OptionsFileTest, UnreadableFileIsReportedAndLeftAsItIs) {
    const std::string path = Path("options.cfg");
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);  // would hang a reader that waited for a writer
    OptionsFile file(Custom(), path);
    try {
        // Load must refuse the FIFO instead of blocking on it.
        file.Load();
        FAIL() << "no exception";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileErrorCode::kAccessDenied);
        EXPECT_EQ(error.place(), OptionsFile::kPlaceLoadRead);
    }
    // After the failed read the record holds the defaults, not the Custom record it started with,
    // and the FIFO itself is left in place.
    EXPECT_EQ(EncodeOptions(file.options()), EncodeOptions(Defaults()));
    EXPECT_TRUE(fs::is_fifo(path));
}

}  // namespace
}  // namespace velmora
