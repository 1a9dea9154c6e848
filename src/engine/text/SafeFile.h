#pragma once

#include <string>

namespace velmora {

// Reads a whole file as bytes. Throws FileError{code, place} when it cannot be opened or read.
std::string ReadWholeFile(const std::string& path, int place);

// Replaces a file by new content without ever leaving a truncated file behind: the bytes go to
// a temporary file beside it, which is flushed to disk and then renamed over the old file.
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

}  // namespace velmora
