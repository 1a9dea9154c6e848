#include "engine/text/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "engine/text/FileError.h"

namespace velmora {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::string ReadWholeFile(const std::string& path, int place) {
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) ThrowFileErrorFromErrno(place);
    std::string bytes;
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
    if (std::ferror(file.get())) throw FileError(100, place);  // Disk read error
    return bytes;
}

void WriteFileAtomically(const std::string& path, const std::string& bytes, int place) {
    WriteFileAtomically(path, bytes, ReplacePlaces{place, place, place});
}

void WriteFileAtomically(const std::string& path, const std::string& bytes,
                         const ReplacePlaces& places) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ThrowFileErrorFromErrno(places.create);
    auto fail = [&](int code, int place) {
        ::unlink(temporary.c_str());
        throw FileError(code, place);
    };
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int code = n < 0 ? FileErrorCodeFromErrno(errno) : 101;  // Disk write error
            ::close(fd);
            fail(code, places.write);
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int code = FileErrorCodeFromErrno(errno);
        ::close(fd);
        fail(code, places.write);
    }
    if (::close(fd) != 0) fail(FileErrorCodeFromErrno(errno), places.close);
    // The rename is what makes the new file take the old one's place, so it counts as its close.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        fail(FileErrorCodeFromErrno(errno), places.close);
    }
}

}  // namespace velmora
