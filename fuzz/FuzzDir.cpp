/*
 * Makes one private temporary folder per fuzzing process on first use, writes each input into it
 * as the files a fuzzer names, and removes it at exit. Split cuts one input into two byte ranges
 * for fuzzers that need two files.
 */
#include "FuzzDir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace velmora {

// The function-local static builds the folder on the first call only; later calls return the same
// one.
FuzzDir& FuzzDir::Get() {
    static FuzzDir dir;
    return dir;
}

FuzzDir::FuzzDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp fills in the six X's in place, so the buffer must be writable and nul-terminated;
    // without a folder no fuzzer can run, so failure aborts.
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    root_ = name.data();
    // atexit takes only a captureless function, so the path is kept in a static the lambda can
    // reach.
    static const std::string removeAtExit = root_;
    std::atexit([] { std::filesystem::remove_all(removeAtExit); });
}

std::string FuzzDir::Write(const std::string& name, const uint8_t* data, size_t size) const {
    const std::string path = Path(name);
    std::filesystem::remove(path);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

void FuzzDir::Remove(const std::string& name) const {
    std::error_code error;
    std::filesystem::remove(Path(name), error);
}

SplitInput Split(const uint8_t* data, size_t size) {
    // The first two bytes are a little-endian length, capped at what follows. Bytes 05 00 then 10
    // bytes give 5 and 5; 2C 01 (300) then 10 bytes give 10 and 0; under two bytes the whole input
    // is the first part.
    if (size < 2) return {data, size, data + size, 0};
    const size_t wanted = static_cast<size_t>(data[0]) | (static_cast<size_t>(data[1]) << 8);
    const size_t rest = size - 2;
    const size_t first = wanted < rest ? wanted : rest;
    return {data + 2, first, data + 2 + first, rest - first};
}

}  // namespace velmora
