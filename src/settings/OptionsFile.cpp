#include "settings/OptionsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "engine/text/FileError.h"
#include "engine/text/SafeFile.h"
#include "settings/OptionsCodec.h"

namespace velmora {

namespace {

enum class RecordRead { kRead, kMissingOrShort };

// Reads the first record of the file. A missing file or one shorter than a record is replaced
// by the defaults; a file that exists but cannot be read (no permission, not a regular file,
// a read error) throws FileError, because replacing it would destroy the user's settings.
RecordRead ReadRecord(const std::string& path, OptionsBytes& bytes) {
    int fd = -1;
    try {
        fd = OpenRegularFile(path, O_RDONLY, OptionsFile::kPlaceLoadRead);
    } catch (const FileError& error) {
        if (error.code() == FileErrorCode::kFileNotFound) {
            return RecordRead::kMissingOrShort;
        }
        throw;
    }
    try {
        ReadExactAt(fd, 0, bytes.data(), bytes.size(), OptionsFile::kPlaceLoadRead);
    } catch (const FileError& error) {
        ::close(fd);
        if (error.code() == FileErrorCode::kDiskReadError) {
            return RecordRead::kMissingOrShort;
        }
        throw;
    }
    if (::close(fd) != 0) ThrowFileErrorFromErrno(OptionsFile::kPlaceLoadClose);
    return RecordRead::kRead;
}

}  // namespace

OptionsFile::OptionsFile(const Options& current, std::string fileName)
    : options_(current), fileName_(std::move(fileName)) {}

void OptionsFile::Load() {
    OptionsBytes bytes{};
    RecordRead outcome = RecordRead::kMissingOrShort;
    try {
        outcome = ReadRecord(fileName_, bytes);
    } catch (const FileError&) {
        // The session runs on the defaults; the file is left as it is.
        SetDefaults(options_);
        throw;
    }
    if (outcome == RecordRead::kRead) {
        // A record that was read is used as stored; Options' readings guard damaged values.
        SideSettings side = std::move(options_.side);
        options_ = DecodeOptions(bytes.data());
        options_.side = std::move(side);
        return;
    }
    SetDefaults(options_);
    Write(kPlaceLoadCreate);
}

void OptionsFile::Save() { Write(kPlaceSaveCreate); }

void OptionsFile::Write(int createPlace) {
    const OptionsBytes bytes = EncodeOptions(options_);
    WriteFileAtomically(fileName_, std::string(bytes.begin(), bytes.end()),
                        ReplacePlaces{createPlace, kPlaceSaveWrite, kPlaceSaveClose});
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
