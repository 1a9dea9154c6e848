#include "engine/text/FileError.h"

#include <cerrno>

namespace velmora {

FileError::FileError(int code, int place)
    : std::runtime_error("Error " + std::to_string(code) + " " + std::to_string(place)),
      code_(code),
      place_(place) {}

int FileErrorCodeFromErrno(int errnoValue) {
    switch (errnoValue) {
        case ENOENT:
            return 2;  // File not found
        case ENOTDIR:
            return 3;  // Path not found
        case EMFILE:
        case ENFILE:
            return 4;  // Too many open files
        case EACCES:
        case EPERM:
            return 5;  // File access denied
        case EBADF:
            return 6;  // Invalid file handle
        case ENOMEM:
            return 8;  // Not enough memory
        case EISDIR:
            return 16;  // Path = directory
        case EXDEV:
            return 17;  // Rename across drives
        case EEXIST:
            return 80;  // File already exists
        case EROFS:
            return 150;  // Disk is write-protected
        case ENOSPC:
        case EFBIG:
            return 101;  // Disk write error
        default:
            return 31;  // General failure
    }
}

void ThrowFileErrorFromErrno(int place) { throw FileError(FileErrorCodeFromErrno(errno), place); }

}  // namespace velmora
