#include "settings/OptionsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "engine/text/FileError.h"
#include "settings/OptionsCodec.h"

namespace velmora {

namespace {

constexpr int kDiskWriteError = 101;

// Reads the first record of the file; false when the file cannot be opened or read or is
// shorter than a record. Only a failing close of a file that was read is an error.
bool ReadRecord(const std::string& path, OptionsBytes& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    if (got != bytes.size()) {
        std::fclose(file);
        return false;
    }
    if (std::fclose(file) != 0) ThrowFileErrorFromErrno(OptionsFile::kPlaceLoadClose);
    return true;
}

[[noreturn]] void Fail(int code, const std::string& temporary, int place) {
    ::unlink(temporary.c_str());
    throw FileError(code, place);
}

}  // namespace

OptionsFile::OptionsFile(const Options& current, std::string fileName)
    : options_(current), fileName_(std::move(fileName)) {}

void OptionsFile::Load() {
    OptionsBytes bytes{};
    if (ReadRecord(fileName_, bytes)) {
        // A record that was read is used as stored; Options' readings guard damaged values.
        options_ = DecodeOptions(bytes.data());
        return;
    }
    SetDefaults(options_);
    Write(kPlaceLoadCreate);
}

void OptionsFile::Save() { Write(kPlaceSaveCreate); }

void OptionsFile::Write(int createPlace) {
    const OptionsBytes bytes = EncodeOptions(options_);
    const std::string temporary = fileName_ + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ThrowFileErrorFromErrno(createPlace);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int code = n < 0 ? FileErrorCodeFromErrno(errno) : kDiskWriteError;
            ::close(fd);
            Fail(code, temporary, kPlaceSaveWrite);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int code = FileErrorCodeFromErrno(errno);
        ::close(fd);
        Fail(code, temporary, kPlaceSaveWrite);
    }
    if (::close(fd) != 0) Fail(FileErrorCodeFromErrno(errno), temporary, kPlaceSaveClose);
    // The rename is what makes the new file the options file, so it counts as its close.
    if (::rename(temporary.c_str(), fileName_.c_str()) != 0) {
        Fail(FileErrorCodeFromErrno(errno), temporary, kPlaceSaveClose);
    }
}

void OptionsFile::Open(const std::optional<std::string>& chosenPath) {
    if (chosenPath) fileName_ = *chosenPath;
    Load();
}

void OptionsFile::SaveAs(const std::optional<std::string>& chosenPath) {
    if (chosenPath) fileName_ = *chosenPath;
    Save();
}

void OptionsFile::Reset() {
    if (::unlink(fileName_.c_str()) != 0 && errno != ENOENT) {
        ThrowFileErrorFromErrno(kPlaceResetDelete);
    }
    Load();
}

}  // namespace velmora
