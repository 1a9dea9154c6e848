#include "reports/AnalysisFiles.h"

#include <cerrno>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/text/FileError.h"
#include "engine/text/SafeFile.h"

namespace velmora {
namespace {

// Code of a failed write (disk full and the like).
constexpr int kWriteFault = 101;

std::string KeyString(const AnalysisKey& key) { return std::string(key.data(), key.size()); }

}  // namespace

AnalysisFiles::~AnalysisFiles() {
    if (text_ != nullptr) std::fclose(text_);
}

void AnalysisFiles::OpenFiles(std::string_view baseName) {
    if (text_ != nullptr) {
        std::fclose(text_);
        text_ = nullptr;
    }
    const std::string base(baseName.substr(0, kAnalysisBaseNameLength));
    textPath_ = base + ".ENG";
    indexPath_ = base + ".IDX";
    indexRebuilt_ = false;
    found_ = false;
    count_ = 0;
    position_ = 0;

    text_ = std::fopen(textPath_.c_str(), "rb");
    if (text_ == nullptr) ThrowFileErrorFromErrno(kPlaceOpenAnalysisText);
    std::error_code error;
    const auto size = std::filesystem::file_size(textPath_, error);
    if (error) throw FileError(FileErrorCodeFromErrno(error.value()), kPlaceOpenAnalysisText);
    textSize_ = static_cast<long long>(size);

    if (!LoadIndex()) BuildIndex();
}

bool AnalysisFiles::LoadIndex() {
    namespace fs = std::filesystem;
    std::error_code error;
    const auto indexTime = fs::last_write_time(indexPath_, error);
    if (error) return false;
    const auto textTime = fs::last_write_time(textPath_, error);
    // An index older than its text was made before the text was edited.
    if (error || indexTime < textTime) return false;

    std::string bytes;
    try {
        bytes = ReadWholeFile(indexPath_, kPlaceCreateAnalysisIndex);
    } catch (const FileError&) {
        return false;
    }
    if (bytes.size() % kAnalysisIndexEntrySize != 0) return false;
    std::vector<AnalysisIndexEntry> entries;
    entries.reserve(bytes.size() / kAnalysisIndexEntrySize);
    for (std::size_t offset = 0; offset < bytes.size(); offset += kAnalysisIndexEntrySize) {
        const AnalysisIndexEntry entry =
            DecodeAnalysisIndexEntry(reinterpret_cast<const unsigned char*>(bytes.data()) + offset);
        if (entry.keyLength != kAnalysisKeyLength || entry.textPosition < 0 ||
            entry.textPosition > textSize_)
            return false;
        entries.push_back(entry);
    }
    UseIndex(std::move(entries));
    return true;
}

void AnalysisFiles::UseIndex(std::vector<AnalysisIndexEntry> entries) {
    index_ = std::move(entries);
    firstPosition_.clear();
    firstPosition_.reserve(index_.size());
    for (const AnalysisIndexEntry& entry : index_)
        firstPosition_.try_emplace(KeyString(entry.key), entry.textPosition);
}

void AnalysisFiles::BuildIndex() {
    if (text_ == nullptr) return;
    // Read the whole text once; the entries are found in memory.
    std::string text;
    std::rewind(text_);
    char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, text_)) > 0) text.append(chunk, got);
    std::clearerr(text_);

    std::vector<AnalysisIndexEntry> entries;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t slash = text.find('\\', at);
        // No entry starts without a backslash, nor at a backslash that is the last byte.
        if (slash == std::string::npos || slash + 1 >= text.size()) break;
        at = slash + 1;
        AnalysisIndexEntry entry;
        std::size_t length = 0;
        while (length < kAnalysisKeyLength && at < text.size()) {
            const char c = text[at++];
            if (c == ' ' || c == '\t') break;
            entry.key[length++] = c;
        }
        if (at > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) break;
        entry.textPosition = static_cast<int32_t>(at);
        entries.push_back(entry);
    }

    std::string bytes(entries.size() * kAnalysisIndexEntrySize, '\0');
    for (std::size_t i = 0; i < entries.size(); ++i)
        EncodeAnalysisIndexEntry(entries[i], reinterpret_cast<unsigned char*>(bytes.data()) +
                                                 i * kAnalysisIndexEntrySize);
    try {
        WriteFileAtomically(indexPath_, bytes, kPlaceCreateAnalysisIndex);
    } catch (const FileError& error) {
        // A write that fails part way leaves no index behind, so the next interpretation
        // builds it again; this one goes on with the index in memory.
        if (error.code() != kWriteFault) throw;
    }
    UseIndex(std::move(entries));
    indexRebuilt_ = true;
}

bool AnalysisFiles::FindText(std::string_view key) {
    key_ = MakeAnalysisKey(key);
    const auto hit = firstPosition_.find(KeyString(key_));
    if (hit == firstPosition_.end() || text_ == nullptr) {
        found_ = false;
        return false;
    }
    std::size_t got = 0;
    if (std::fseek(text_, hit->second, SEEK_SET) == 0)
        got = std::fread(buffer_.data(), 1, buffer_.size(), text_);
    std::clearerr(text_);
    count_ = static_cast<uint16_t>(got);
    position_ = 0;
    found_ = true;
    return true;
}

unsigned char AnalysisFiles::NextChar() {
    if (position_ >= count_) return kAnalysisTextEnd;
    return buffer_[position_++];
}

void AnalysisFiles::CloseFiles() {
    // The index is read whole when the files are opened, so only the text file is open here.
    if (text_ == nullptr) return;
    std::FILE* file = std::exchange(text_, nullptr);
    if (std::fclose(file) != 0) ThrowFileErrorFromErrno(kPlaceCloseAnalysisText);
}

}  // namespace velmora
