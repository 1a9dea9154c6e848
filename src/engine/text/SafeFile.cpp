#include "engine/text/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "engine/text/FileError.h"

namespace velmora {
namespace {

thread_local int64_t writeBudget = -1;  // bytes that may still be written; -1: no limit
thread_local std::string crashName;

// write(2) or pwrite(2) (offset >= 0), failing with ENOSPC once an injected budget is spent.
ssize_t WriteSome(int fd, const unsigned char* data, size_t size, int64_t offset) {
    if (writeBudget == 0) {
        errno = ENOSPC;
        return -1;
    }
    if (writeBudget > 0) {
        size = static_cast<size_t>(std::min<int64_t>(writeBudget, static_cast<int64_t>(size)));
        writeBudget -= static_cast<int64_t>(size);
    }
    return offset < 0 ? ::write(fd, data, size) : ::pwrite(fd, data, size, offset);
}

// Writes all bytes at the file position (offset < 0) or at the offset.
void WriteAll(int fd, int64_t offset, const unsigned char* data, size_t size, int place) {
    size_t done = 0;
    while (done < size) {
        const int64_t at = offset < 0 ? -1 : offset + static_cast<int64_t>(done);
        const ssize_t n = WriteSome(fd, data + done, size - done, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowFileErrorFromErrno(place);
        if (n == 0) ThrowFileError(FileErrorCode::kDiskWriteError, place);
        done += static_cast<size_t>(n);
    }
}

// Closes a descriptor on every path out of a scope unless it was released.
class FdGuard {
public:
    explicit FdGuard(int fd) : fd_(fd) {}
    ~FdGuard() {
        if (fd_ >= 0) ::close(fd_);
    }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Closes a descriptor that was written; a failing close can mean the data never arrived.
void CloseWritten(int fd, int place) {
    if (::close(fd) != 0 && errno != EINTR) ThrowFileErrorFromErrno(place);
}

// A device or a FIFO keeps its node: the bytes are written to it directly. A FIFO nobody reads
// is refused at once (ENXIO) instead of waiting for a reader.
void WriteInPlace(const std::string& path, const std::string& bytes, const ReplacePlaces& places) {
    FdGuard fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENXIO) ThrowFileError(FileErrorCode::kAccessDenied, places.create);
        ThrowFileErrorFromErrno(places.create);
    }
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) (void)::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    WriteAll(fd.get(), -1, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
             places.write);
    CloseWritten(fd.release(), places.close);
}

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable; a failure here leaves both files intact, so it is ignored.
void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

void ReadExactAt(int fd, int64_t offset, void* out, size_t size, int place) {
    auto* bytes = static_cast<unsigned char*>(out);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, bytes + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowFileErrorFromErrno(place);
        if (n == 0) ThrowFileError(FileErrorCode::kDiskReadError, place);
        done += static_cast<size_t>(n);
    }
}

void WriteExactAt(int fd, int64_t offset, const void* data, size_t size, int place) {
    WriteAll(fd, offset, static_cast<const unsigned char*>(data), size, place);
}

int OpenRegularFile(const std::string& path, int flags, int place) {
    // O_NONBLOCK: opening a FIFO must not wait for its other end before fstat can refuse it.
    FdGuard fd(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        if (errno == ENXIO) ThrowFileError(FileErrorCode::kAccessDenied, place);
        ThrowFileErrorFromErrno(place);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) ThrowFileErrorFromErrno(place);
    if (S_ISDIR(info.st_mode)) ThrowFileError(FileErrorCode::kPathIsDirectory, place);
    if (!S_ISREG(info.st_mode)) ThrowFileError(FileErrorCode::kAccessDenied, place);
    const int status = ::fcntl(fd.get(), F_GETFL);
    if (status >= 0) (void)::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK);
    return fd.release();
}

std::string ReadWholeFile(const std::string& path, int place, size_t maxSize) {
    FdGuard fd(OpenRegularFile(path, O_RDONLY, place));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) ThrowFileErrorFromErrno(place);
    if (static_cast<uint64_t>(info.st_size) > maxSize) {
        ThrowFileError(FileErrorCode::kNotEnoughMemory, place);
    }
    std::string bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowFileError(FileErrorCode::kDiskReadError, place);
        if (n == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() + static_cast<size_t>(n) > maxSize) {
            ThrowFileError(FileErrorCode::kNotEnoughMemory, place);
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

void WriteFileAtomically(const std::string& path, const std::string& bytes, int place) {
    WriteFileAtomically(path, bytes, ReplacePlaces{place, place, place});
}

// Writes the bytes to a new temporary file beside target (written to the last byte, flushed
// and closed) and returns its name; nothing is left behind on failure.
static std::string WriteTemporary(const std::string& target, const std::string& bytes, mode_t mode,
                                  const ReplacePlaces& places) {
    // A name of its own: two writers of one file never share (or rename away) a temporary.
    std::string temporary = target + ".XXXXXX";
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    FdGuard fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0) ThrowFileErrorFromErrno(places.create);
    temporary.assign(name.data());
    try {
        (void)::fchmod(fd.get(), mode);
        WriteAll(fd.get(), -1, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                 places.write);
        if (::fsync(fd.get()) != 0) ThrowFileErrorFromErrno(places.write);
        CloseWritten(fd.release(), places.close);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    return temporary;
}

void WriteFileAtomically(const std::string& path, const std::string& bytes,
                         const ReplacePlaces& places) {
    std::string target = path;
    mode_t mode = 0644;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) ThrowFileError(FileErrorCode::kPathIsDirectory, places.close);
        if (!S_ISREG(info.st_mode)) return WriteInPlace(path, bytes, places);
        mode = info.st_mode & 07777;
        // Through a symbolic link the linked file is replaced and the link kept.
        std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                         &std::free);
        if (real) target = real.get();
    }
    const std::string temporary = WriteTemporary(target, bytes, mode, places);
    fault::CrashPoint("replace-before-rename");
    // The rename is what makes the new file take the old one's place, so it counts as its
    // close.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const FileErrorCode code = FileErrorCodeFromErrno(errno);
        ::unlink(temporary.c_str());
        throw FileError(code, places.close);
    }
    SyncDirectory(DirectoryOf(target));
}

void CreateFileAtomically(const std::string& path, const std::string& bytes, int place) {
    const ReplacePlaces places{place, place, place};
    const std::string temporary = WriteTemporary(path, bytes, 0644, places);
    // link() fails when the name exists, so a file that appeared meanwhile is never replaced.
    const int linked = ::link(temporary.c_str(), path.c_str());
    const int linkErrno = errno;
    ::unlink(temporary.c_str());
    if (linked != 0) throw FileError(FileErrorCodeFromErrno(linkErrno), place);
    SyncDirectory(DirectoryOf(path));
}

namespace fault {

void FailWritesAfter(int64_t bytes) { writeBudget = bytes < 0 ? -1 : bytes; }

void CrashAt(const std::string& name) { crashName = name; }

void CrashPoint(const char* name) {
    if (!crashName.empty() && crashName == name) std::_Exit(kCrashExitStatus);
}

}  // namespace fault

}  // namespace velmora
