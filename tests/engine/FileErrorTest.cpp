/*
 * Tests how errno values map to FileErrorCode values numbered as DOS codes, such as 2 for file not
 * found and 150 for write-protected. It also tests the FileError exception, which holds a code and
 * a place. ErrorText looks up a code in several tables of texts and gives "Unknown error" in the
 * gaps between them. For a whole error, ErrorText and what() give "Error <code> <place>", and
 * ErrorLine appends ": " and the code's text.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "engine/text/FileError.h"

namespace velmora {
namespace {

TEST(FileErrorTest, MapsErrnoToDosCodes) {
    using enum FileErrorCode;
    struct Case {
        int errnoValue;
        FileErrorCode code;
    };
    const Case cases[] = {
        {ENOENT, kFileNotFound},  {ENOTDIR, kPathNotFound},  {EMFILE, kTooManyOpenFiles},
        {EACCES, kAccessDenied},  {EPERM, kAccessDenied},    {EEXIST, kFileExists},
        {EROFS, kWriteProtected}, {ENOSPC, kDiskWriteError}, {EINVAL, kGeneralFailure}};
    for (const Case& c : cases) {
        EXPECT_EQ(FileErrorCodeFromErrno(c.errnoValue), c.code) << "errno " << c.errnoValue;
    }
}

TEST(FileErrorTest, CarriesCodeAndPlaceInItsMessage) {
    // errno is set first because ThrowFileErrorFromErrno reads its code from errno; the argument
    // 115 becomes the place.
    errno = ENOENT;
    try {
        ThrowFileErrorFromErrno(115);
        FAIL() << "no exception";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileErrorCode::kFileNotFound);
        EXPECT_EQ(error.place(), 115);
        EXPECT_STREQ(error.what(), "Error 2 115");
    }
}

TEST(FileErrorTest, ErrorTextCoversEveryTableAndItsGaps) {
    struct Case {
        int code;
        const char* text;
    };
    // The codes sit at both ends of each table and just outside them, such as 31 and 32, 80 and
    // 81, 106 and 107, 162 and 163, 209 and 210, plus 0 and a negative code.
    const Case cases[] = {
        {0, "Unknown error"},
        {1, "Invalid function number"},
        {10, "Invalid environemt"},
        {14, "14"},
        {16, "Path = directory"},
        {31, "General failure"},
        {32, "Unknown error"},
        {79, "Unknown error"},
        {80, "File already exists"},
        {81, "Unknown error"},
        {99, "Unknown error"},
        {100, "Disk read error"},
        {106, "Invalid numeric format"},
        {107, "Unknown error"},
        {149, "Unknown error"},
        {150, "Disk is write-protected"},
        {155, "Bad drive request structure length"},
        {162, "Hardware failure"},
        {163, "Unknown error"},
        {199, "Unknown error"},
        {200, "Division by zero"},
        {203, "Pile error"},
        {209, "Ovr file drive error"},
        {210, "Unknown error"},
        {-2, "Unknown error"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorText(static_cast<FileErrorCode>(c.code)), c.text) << "code " << c.code;
    }
}

// The numbers the user sees are the code's and the place's, whatever the code's name.
TEST(FileErrorTest, ErrorTextAndErrorLineShowCodeAndPlace) {
    struct Case {
        const char* name;
        FileErrorCode code;
        int place;
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {"file not found", FileErrorCode::kFileNotFound, 571, "Error 2 571",
         "Error 2 571: File not found"},
        {"three-digit code", FileErrorCode::kWriteProtected, 9, "Error 150 9",
         "Error 150 9: Disk is write-protected"},
        {"place 0", FileErrorCode::kDiskReadError, 0, "Error 100 0",
         "Error 100 0: Disk read error"},
        {"code without a text", static_cast<FileErrorCode>(999), 12, "Error 999 12",
         "Error 999 12: Unknown error"},
        {"no error", FileErrorCode::kNone, 3, "Error 0 3", "Error 0 3: Unknown error"},
    };
    for (const Case& c : cases) {
        const FileError error(c.code, c.place);
        EXPECT_EQ(ErrorText(error), c.text) << c.name;
        EXPECT_STREQ(error.what(), c.text) << c.name;
        EXPECT_EQ(ErrorLine(error), c.line) << c.name;
    }
}

}  // namespace
}  // namespace velmora
