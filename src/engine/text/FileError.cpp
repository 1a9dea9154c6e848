/*
 * Holds the DOS-style error texts and turns file failures into FileError exceptions.
 * ErrorText(code) picks a text from one of four tables by numeric range, and code 80 is matched on
 * its own. A FileError carries the code and a place number, and its message "Error <code> <place>"
 * is fixed when the object is built. FileErrorCodeFromErrno maps C library errno values onto these
 * codes, and the throw helpers combine that mapping with construction so that a failing call can
 * raise in one step.
 */
#include "engine/text/FileError.h"

#include <array>
#include <cerrno>

namespace velmora {

namespace {

// Texts of codes 1..31; the entry for 14 is the number itself.
constexpr std::array<const char*, 31> kDosErrors = {"Invalid function number",
                                                    "File not found",
                                                    "Path not found",
                                                    "Too many open files",
                                                    "File access denied",
                                                    "Invalid file handle",
                                                    "Invalid file access code",
                                                    "Not enough memory",
                                                    "Bad memory address",
                                                    "Invalid environemt",
                                                    "Invalid format",
                                                    "Invalid access code",
                                                    "Invalid data",
                                                    "14",
                                                    "Disk not valid",
                                                    "Path = directory",
                                                    "Rename across drives",
                                                    "Other file not found",
                                                    "Diskette protected",
                                                    "Drive unknown",
                                                    "Drive not ready",
                                                    "Undefined command",
                                                    "Data error",
                                                    "Request structure length",
                                                    "Search error",
                                                    "Disk format unknown",
                                                    "Sector not found",
                                                    "Out of paper",
                                                    "Write error",
                                                    "Read error",
                                                    "General failure"};

// Codes 100..106.
constexpr std::array<const char*, 7> kIoErrors = {
    "Disk read error",         "Disk write error",         "File not assigned",     "File not open",
    "File not open for input", "File not open for output", "Invalid numeric format"};

// Codes 150..162.
constexpr std::array<const char*, 13> kCriticalErrors = {
    "Disk is write-protected", "Unknown unit",       "Drive not ready",
    "Unknown command",         "CRC error in data",  "Bad drive request structure length",
    "Disk seek error",         "Unknown media type", "Sector not found",
    "Printer out of paper",    "Printer not ready",  "Device read fault",
    "Hardware failure"};

// Codes 200..209.
constexpr std::array<const char*, 10> kRuntimeErrors = {"Division by zero",
                                                        "Range error",
                                                        "Stack error",
                                                        "Pile error",
                                                        "Invalid pointer",
                                                        "Floating point overflow",
                                                        "Floating point underflow",
                                                        "Invalid floating point",
                                                        "Ovr manager not installed",
                                                        "Ovr file drive error"};

// The enum's underlying int is both the number the user sees and the base for indexing the tables.
int Number(FileErrorCode code) { return static_cast<int>(code); }

}  // namespace

// The message is built here from the two numbers, so what() needs no table lookup: code 2 with
// place 571 gives "Error 2 571".
FileError::FileError(FileErrorCode code, int place)
    : std::runtime_error("Error " + std::to_string(Number(code)) + " " + std::to_string(place)),
      code_(code),
      place_(place) {}

std::string ErrorText(FileErrorCode code) {
    const int number = Number(code);
    // Each range is indexed from its first code. Code 2 reads kDosErrors[1], "File not found", and
    // code 14 reads the entry that is just its number.
    if (number >= 1 && number <= 31) return kDosErrors[number - 1];
    // Code 80 lies between the ranges and has no table, so it is matched alone.
    if (code == FileErrorCode::kFileExists) return "File already exists";
    if (number >= 100 && number <= 106) return kIoErrors[number - 100];
    if (number >= 150 && number <= 162) return kCriticalErrors[number - 150];
    if (number >= 200 && number <= 209) return kRuntimeErrors[number - 200];
    // Reached by 0, by negative numbers and by every gap, such as 32..79 or 107..149.
    return "Unknown error";
}

// Returns the same text as what(), the message fixed at construction.
std::string ErrorText(const FileError& error) { return error.what(); }

// Gives "Error 2 571: File not found": the message first, then the text of the stored code.
std::string ErrorLine(const FileError& error) {
    return ErrorText(error) + ": " + ErrorText(error.code());
}

// Several errno values share one code: EMFILE and ENFILE, EACCES and EPERM, ENOSPC and EFBIG. Any
// value not listed, 0 included, becomes kGeneralFailure, 31.
FileErrorCode FileErrorCodeFromErrno(int errnoValue) {
    switch (errnoValue) {
        case ENOENT:
            return FileErrorCode::kFileNotFound;
        case ENOTDIR:
            return FileErrorCode::kPathNotFound;
        case EMFILE:
        case ENFILE:
            return FileErrorCode::kTooManyOpenFiles;
        case EACCES:
        case EPERM:
            return FileErrorCode::kAccessDenied;
        case EBADF:
            return FileErrorCode::kInvalidHandle;
        case ENOMEM:
            return FileErrorCode::kNotEnoughMemory;
        case EISDIR:
            return FileErrorCode::kPathIsDirectory;
        case EXDEV:
            return FileErrorCode::kRenameAcrossDrives;
        case EEXIST:
            return FileErrorCode::kFileExists;
        case EROFS:
            return FileErrorCode::kWriteProtected;
        case ENOSPC:
        case EFBIG:
            return FileErrorCode::kDiskWriteError;
        default:
            return FileErrorCode::kGeneralFailure;
    }
}

// The place number passes through unchanged; it is what tells apart two failures that have the
// same code.
void ThrowFileError(FileErrorCode code, int place) { throw FileError(code, place); }

// errno is read when this call starts, so the call must come straight after the failing operation,
// before anything else that may set errno.
void ThrowFileErrorFromErrno(int place) { ThrowFileError(FileErrorCodeFromErrno(errno), place); }

}  // namespace velmora
