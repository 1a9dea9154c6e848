#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace velmora {

// A failed file operation: a DOS-style error code (2 file not found, 5 access denied,
// 100 short read, 101 write failure, ...) and the caller's place number that tells the
// failing operation apart. The program shows it as "Error <code> <place>".
class FileError : public std::runtime_error {
public:
    FileError(int code, int place);

    int code() const { return code_; }
    int place() const { return place_; }

private:
    int code_;
    int place_;
};

// The DOS-style code of a C library errno value.
int FileErrorCodeFromErrno(int errnoValue);

// Throws FileError{FileErrorCodeFromErrno(errno), place}.
[[noreturn]] void ThrowFileErrorFromErrno(int place);

}  // namespace velmora
