#pragma once

#include <stdexcept>
#include <string>

namespace velmora {

// The DOS-style codes that file operations report. The numbers are part of what the user sees
// ("Error 2 571"), so they never change. Only the codes the program raises are named; any other
// number of the text table (1..31, 80, 100..106, 150..162, 200..209) is still a value of this
// type and keeps its text.
enum class FileErrorCode : int {
    kNone = 0,  // the operation succeeded
    kFileNotFound = 2,
    kPathNotFound = 3,
    kTooManyOpenFiles = 4,
    kAccessDenied = 5,
    kInvalidHandle = 6,
    kNotEnoughMemory = 8,
    kInvalidFormat = 11,
    kPathIsDirectory = 16,
    kRenameAcrossDrives = 17,
    kGeneralFailure = 31,
    kFileExists = 80,
    kDiskReadError = 100,  // also a file that ends before the bytes a reader needs
    kDiskWriteError = 101,
    kWriteProtected = 150,
};

// A failed file operation: a DOS-style error code and the caller's place number that tells
// the failing operation apart. Its what() is ErrorText(error), "Error <code> <place>".
class FileError : public std::runtime_error {
public:
    FileError(FileErrorCode code, int place);

    FileErrorCode code() const { return code_; }
    int place() const { return place_; }

private:
    FileErrorCode code_;
    int place_;
};

// "File not found" for kFileNotFound: the text of a code, "Unknown error" for a code without
// one. The file-error box shows it as its caption.
std::string ErrorText(FileErrorCode code);

// "Error 2 571": the code and the place, the text of the file-error box.
std::string ErrorText(const FileError& error);

// "Error 2 571: File not found": both on one line, as the command line and the renderers
// report a file error.
std::string ErrorLine(const FileError& error);

// The DOS-style code of a C library errno value.
FileErrorCode FileErrorCodeFromErrno(int errnoValue);

// Throws FileError{code, place}.
[[noreturn]] void ThrowFileError(FileErrorCode code, int place);

// Throws FileError{FileErrorCodeFromErrno(errno), place}.
[[noreturn]] void ThrowFileErrorFromErrno(int place);

}  // namespace velmora
