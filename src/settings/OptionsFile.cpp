#include "settings/OptionsFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "engine/text/FileError.h"
#include "engine/text/SafeFile.h"
#include "settings/OptionsCodec.h"

namespace velmora {

namespace {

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

}  // namespace

OptionsFile::OptionsFile(const Options& current, std::string fileName)
    : options_(current), fileName_(std::move(fileName)) {}

void OptionsFile::Load() {
    OptionsBytes bytes{};
    if (ReadRecord(fileName_, bytes)) {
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
