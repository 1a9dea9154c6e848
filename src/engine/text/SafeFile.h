#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/text/FileError.h"

namespace velmora {

// Reads exactly `size` bytes at `offset`; an end of file before that is a short read
// (kDiskReadError).
void ReadExactAt(int fd, int64_t offset, void* out, size_t size, int place);
// Writes exactly `size` bytes at `offset`; a write that stops short is a write error
// (kDiskWriteError).
void WriteExactAt(int fd, int64_t offset, const void* data, size_t size, int place);

// Opens a file that must be a regular file (flags as for open(2), O_CLOEXEC added). A pipe,
// device or directory is refused with "File access denied" (5) or "Path = directory" (16)
// without waiting for a writer, so a FIFO under a data file's name cannot hang the program.
int OpenRegularFile(const std::string& path, int flags, int place);

// Reads a whole regular file as bytes. A file larger than maxSize is refused with "Not enough
// memory" (8) before anything is read. Throws FileError{code, place} when it cannot be opened
// or read.
std::string ReadWholeFile(const std::string& path, int place,
                          size_t maxSize = std::numeric_limits<size_t>::max());

// Replaces a file by new content without ever leaving a truncated file behind: the bytes go to
// a temporary file of its own name beside the target (beside the file a symbolic link points
// to), which is written to the last byte, flushed and closed, and only then renamed over it.
// A target that exists and is no regular file (a device, a FIFO with a reader) is written in
// place instead of being replaced; one that cannot be opened at once is refused.
// Throws FileError{code, place} on failure; the old file is then unchanged.
void WriteFileAtomically(const std::string& path, const std::string& bytes, int place);

// The place numbers of the three steps of a replacement, for callers that tell them apart.
struct ReplacePlaces {
    int create{0};  // the temporary file cannot be created
    int write{0};   // writing or flushing it fails
    int close{0};   // closing it or renaming it over the old file fails
};
void WriteFileAtomically(const std::string& path, const std::string& bytes,
                         const ReplacePlaces& places);

// Creates a file that must not exist yet, complete or not at all: the bytes go to a temporary
// file beside it, which then gets the name only if no file holds it (else FileError 80
// "File already exists"). Throws FileError{code, place}.
void CreateFileAtomically(const std::string& path, const std::string& bytes, int place);

// Fault injection for tests of full disks and of a process killed mid-way. Production code
// never sets these; each is per thread, so death tests and parallel tests stay apart.
namespace fault {
// Lets the next `bytes` bytes written through WriteExactAt and WriteFileAtomically succeed;
// every write after them fails as on a full disk (ENOSPC). A negative value switches it off.
void FailWritesAfter(int64_t bytes);
// Makes CrashPoint(name) end the process at once (exit status 86) when name matches.
void CrashAt(const std::string& name);
// Called by writers between steps whose order keeps the files consistent.
void CrashPoint(const char* name);
constexpr int kCrashExitStatus = 86;
}  // namespace fault

}  // namespace velmora
