#pragma once

#include <chrono>

namespace velmora {

// An advisory lock (flock) on an open file, held for the life of the object. Every process
// that changes the file takes it exclusively and readers take it shared, so a read-modify-
// write by one process never interleaves with another's. A lock held elsewhere is waited for
// up to `wait`, then reported as FileError{5 "File access denied", place}. A descriptor below
// 0 (a file that does not exist and could not be created) locks nothing.
class FileLock {
public:
    enum class Mode { kShared, kExclusive };
    static constexpr std::chrono::milliseconds kDefaultWait{10000};

    FileLock(int fd, Mode mode, int place, std::chrono::milliseconds wait = kDefaultWait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_{-1};
};

}  // namespace velmora
