#include "reports/AnalysisFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/text/FileError.h"
#include "engine/text/SafeFile.h"

namespace velmora {
namespace {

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

    // A pipe or device under the text's name is refused instead of being waited on.
    const int fd = OpenRegularFile(textPath_, O_RDONLY, kPlaceOpenAnalysisText);
    text_ = ::fdopen(fd, "rb");
    if (text_ == nullptr) {
        const FileErrorCode code = FileErrorCodeFromErrno(errno);
        ::close(fd);
        throw FileError(code, kPlaceOpenAnalysisText);
    }
    const std::string text = ReadText();
    textSize_ = static_cast<long long>(text.size());

    // The index is only a cache of the text's entries: it is taken when it lists exactly the
    // entries the text holds, whatever the files' times say (a copy with its old time, an
    // index left over from another text), and written again otherwise.
    std::vector<AnalysisIndexEntry> entries = EntriesOf(text);
    const std::string bytes = EncodeEntries(entries);
    bool matches = false;
    try {
        matches = ReadWholeFile(indexPath_, kPlaceCreateAnalysisIndex, bytes.size()) == bytes;
    } catch (const FileError&) {
        // Missing, unreadable, oversized or no regular file: written again below.
    }
    if (!matches) SaveIndex(bytes);
    UseIndex(std::move(entries));
}

std::string AnalysisFiles::ReadText() {
    std::string text;
    std::rewind(text_);
    char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, text_)) > 0) {
        // Positions in the index are int32; a larger text cannot be indexed.
        if (text.size() + got > kMaxAnalysisTextSize) {
            throw FileError(FileErrorCode::kNotEnoughMemory, kPlaceOpenAnalysisText);
        }
        text.append(chunk, got);
    }
    if (std::ferror(text_)) {
        throw FileError(FileErrorCode::kDiskReadError, kPlaceOpenAnalysisText);
    }
    std::clearerr(text_);
    return text;
}

std::vector<AnalysisIndexEntry> AnalysisFiles::EntriesOf(const std::string& text) {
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
    return entries;
}

std::string AnalysisFiles::EncodeEntries(const std::vector<AnalysisIndexEntry>& entries) {
    std::string bytes(entries.size() * kAnalysisIndexEntrySize, '\0');
    for (std::size_t i = 0; i < entries.size(); ++i)
        EncodeAnalysisIndexEntry(entries[i], reinterpret_cast<unsigned char*>(bytes.data()) +
                                                 i * kAnalysisIndexEntrySize);
    return bytes;
}

void AnalysisFiles::SaveIndex(const std::string& bytes) {
    try {
        WriteFileAtomically(indexPath_, bytes, kPlaceCreateAnalysisIndex);
    } catch (const FileError& error) {
        // A write that fails part way leaves no index behind, so the next interpretation
        // builds it again; this one goes on with the index in memory. So does one in a
        // read-only workspace, or where a pipe or device holds the index's name.
        if (error.code() != FileErrorCode::kDiskWriteError &&
            error.code() != FileErrorCode::kAccessDenied &&
            error.code() != FileErrorCode::kWriteProtected) {
            throw;
        }
    }
    indexRebuilt_ = true;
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
    std::vector<AnalysisIndexEntry> entries = EntriesOf(ReadText());
    SaveIndex(EncodeEntries(entries));
    UseIndex(std::move(entries));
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
