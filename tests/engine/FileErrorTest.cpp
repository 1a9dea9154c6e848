#include <gtest/gtest.h>

#include <cerrno>

#include "engine/text/FileError.h"

namespace velmora {
namespace {

TEST(FileErrorTest, MapsErrnoToDosCodes) {
    struct Case {
        int errnoValue;
        int code;
    };
    const Case cases[] = {{ENOENT, 2},  {ENOTDIR, 3}, {EMFILE, 4},   {EACCES, 5}, {EPERM, 5},
                          {EEXIST, 80}, {EROFS, 150}, {ENOSPC, 101}, {EINVAL, 31}};
    for (const Case& c : cases) {
        EXPECT_EQ(FileErrorCodeFromErrno(c.errnoValue), c.code) << "errno " << c.errnoValue;
    }
}

TEST(FileErrorTest, CarriesCodeAndPlaceInItsMessage) {
    errno = ENOENT;
    try {
        ThrowFileErrorFromErrno(115);
        FAIL() << "no exception";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), 2);
        EXPECT_EQ(error.place(), 115);
        EXPECT_STREQ(error.what(), "Error 2 115");
    }
}

}  // namespace
}  // namespace velmora
