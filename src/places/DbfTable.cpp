#include "places/DbfTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "engine/text/FileError.h"
#include "engine/text/LittleEndian.h"
#include "engine/text/SafeFile.h"
#include "engine/text/TextUtil.h"

namespace velmora {
namespace {

// A table opens for writing where it can, and for reading on a read-only medium or without
// write permission, so reading never depends on the right to change it; a write to it then
// fails with the open's error. A directory, pipe or device is no table (reading a pipe could
// wait forever).
int OpenTableFile(const std::string& path) {
    try {
        return OpenRegularFile(path, O_RDWR, kPlaceTableOpen);
    } catch (const FileError& error) {
        if (error.code() != FileErrorCode::kAccessDenied &&
            error.code() != FileErrorCode::kWriteProtected) {
            throw;
        }
        if (::access(path.c_str(), F_OK) != 0) throw;
        return OpenRegularFile(path, O_RDONLY, kPlaceTableOpen);
    }
}

}  // namespace

std::string TablePath(const std::string& dataDir, const std::string& fileName) {
    std::string dir = dataDir;
    if (!dir.empty() && dir.back() == '\\') dir.back() = '/';
    return dir + fileName;
}

DbfTable::DbfTable(const std::string& dataDir, const std::string& fileName)
    : path_(TablePath(dataDir, fileName)) {
    fd_ = OpenTableFile(path_);
    try {
        ReadHeader();
    } catch (...) {
        ::close(fd_);
        fd_ = -1;
        throw;
    }
}

DbfTable::~DbfTable() {
    if (fd_ >= 0) ::close(fd_);
}

void DbfTable::Close() {
    if (fd_ < 0) return;
    const int result = ::close(fd_);
    fd_ = -1;
    if (result != 0) ThrowFileErrorFromErrno(kPlaceTableClose);
}

void DbfTable::ReadHeader() {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) ThrowFileErrorFromErrno(kPlaceTableHeader);
    const int64_t fileSize = info.st_size;
    if (fileSize < static_cast<int64_t>(kDbfPrefixSize)) {
        throw FileError(FileErrorCode::kDiskReadError, kPlaceTableHeader);
    }
    const size_t imageSize =
        static_cast<size_t>(std::min<int64_t>(fileSize, static_cast<int64_t>(kDbfHeaderImageSize)));
    header_.fill(0);
    ReadExactAt(fd_, 0, header_.data(), imageSize, kPlaceTableHeader);

    // The full 32-bit count and 16-bit length: tables of more than 32767 records and records
    // longer than 255 bytes are ordinary dBASE files.
    const uint32_t count = GetUint32(&header_[kDbfCountOffset]);
    headerLength_ = GetUint16(&header_[kDbfHeaderLengthOffset]);
    recordLength_ = GetUint16(&header_[kDbfRecordLengthOffset]);
    if (headerLength_ < static_cast<int>(kDbfPrefixSize) || recordLength_ < 1) {
        throw FileError(FileErrorCode::kInvalidFormat, kPlaceTableHeader);
    }
    if (headerLength_ > fileSize) throw FileError(FileErrorCode::kDiskReadError, kPlaceTableHeader);
    // Checked against the file size, so a damaged count can never make a search or a rewrite
    // read past the end of the file or allocate more than the file holds.
    if (static_cast<int64_t>(count) > (fileSize - headerLength_) / recordLength_) {
        throw FileError(FileErrorCode::kDiskReadError, kPlaceTableHeader);
    }
    if (count > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) {
        throw FileError(FileErrorCode::kInvalidFormat, kPlaceTableHeader);
    }
    recordCount_ = static_cast<int32_t>(count);

    fieldCount_ = std::min(
        (headerLength_ - static_cast<int>(kDbfPrefixSize)) / static_cast<int>(kDbfDescriptorSize),
        kDbfMaxFields);
    int start = 0;
    for (int n = 1; n <= fieldCount_; ++n) {
        const size_t descriptor = kDbfPrefixSize + (n - 1) * kDbfDescriptorSize;
        // Headers with bytes after the terminator (later dBASE variants) end their fields there.
        if (header_[descriptor] == kDbfFieldsEnd) {
            fieldCount_ = n - 1;
            break;
        }
        const int length = header_[descriptor + kDbfFieldLengthOffset];
        if (length == 0 || start + length > recordLength_ - 1) {
            throw FileError(FileErrorCode::kInvalidFormat, kPlaceTableHeader);
        }
        fieldLength_[n] = length;
        fieldStart_[n] = start;
        start += length;
    }
}

void DbfTable::Reopen() {
    const int fd = OpenTableFile(path_);
    ::close(fd_);
    fd_ = fd;
}

int64_t DbfTable::RecordOffset(int32_t index) const {
    return headerLength_ + static_cast<int64_t>(index) * recordLength_;
}

std::string DbfTable::FitRecord(const std::string& text) const {
    std::string record = text.substr(0, static_cast<size_t>(recordLength_ - 1));
    record.resize(static_cast<size_t>(recordLength_ - 1), ' ');
    return record;
}

std::string DbfTable::BlankRecord() const {
    return std::string(static_cast<size_t>(recordLength_ - 1), ' ');
}

std::string DbfTable::ReadRecord(int32_t index) {
    if (index < 0 || index >= recordCount_ || fd_ < 0) return {};
    std::string block(static_cast<size_t>(recordLength_), '\0');
    ReadExactAt(fd_, RecordOffset(index), reinterpret_cast<unsigned char*>(block.data()),
                block.size(), kPlaceRecordRead);
    ++recordReads_;
    return block.substr(1);
}

void DbfTable::WriteRecord(int32_t index, const std::string& text) {
    // Only existing records: a write past the last record would not be counted by the header,
    // one before the first would overwrite it.
    if (index < 0 || index >= recordCount_ || fd_ < 0) return;
    const std::string block = " " + FitRecord(text);  // the deletion flag is always blank
    WriteExactAt(fd_, RecordOffset(index), reinterpret_cast<const unsigned char*>(block.data()),
                 block.size(), kPlaceRecordWrite);
}

void DbfTable::RewriteRecords(int32_t removeIndex, int32_t insertIndex,
                              const std::string& insertText) {
    const int64_t recordsEnd = RecordOffset(recordCount_);
    std::string old(static_cast<size_t>(recordsEnd), '\0');
    ReadExactAt(fd_, 0, reinterpret_cast<unsigned char*>(old.data()), old.size(), kPlaceRecordRead);

    const int32_t newCount = recordCount_ - (removeIndex >= 0 ? 1 : 0) + (insertIndex >= 0 ? 1 : 0);
    const std::string inserted = " " + FitRecord(insertText);
    std::string bytes;
    bytes.reserve(static_cast<size_t>(recordsEnd) + inserted.size() + 1);
    bytes.append(old, 0, static_cast<size_t>(headerLength_));
    PutUint32(reinterpret_cast<unsigned char*>(bytes.data()) + kDbfCountOffset,
              static_cast<uint32_t>(newCount));
    int32_t written = 0;
    for (int32_t i = 0; i < recordCount_; ++i) {
        if (i == removeIndex) continue;
        if (written == insertIndex) {
            bytes += inserted;
            ++written;
        }
        bytes.append(old, static_cast<size_t>(RecordOffset(i)), static_cast<size_t>(recordLength_));
        bytes[bytes.size() - static_cast<size_t>(recordLength_)] = ' ';
        ++written;
    }
    if (written == insertIndex) bytes += inserted;
    bytes += static_cast<char>(kDbfEndOfFile);

    WriteFileAtomically(path_, bytes, kPlaceRecordWrite);
    // Reopened before the count changes: should the new file not open, the object still
    // describes the old file it holds open.
    Reopen();
    recordCount_ = newCount;
    PutUint32(&header_[kDbfCountOffset], static_cast<uint32_t>(newCount));
}

void DbfTable::InsertRecord(int32_t index, const std::string& text) {
    if (index < 0 || index > recordCount_ || fd_ < 0) return;
    RewriteRecords(-1, index, text);
}

void DbfTable::DeleteRecord(int32_t index) {
    if (index < 0 || index >= recordCount_ || fd_ < 0) return;
    RewriteRecords(index, -1, {});
}

void DbfTable::AddRecord(const std::string& text) {
    // The key of the record as it will be stored, so that a text shorter than a record is not
    // taken for a prefix of a longer name.
    const std::string record = FitRecord(text);
    const FindResult result = FindKey(RecordKey(record));
    if (!result.found) InsertRecord(result.position, record);
}

std::string DbfTable::RecordKey(const std::string& text) const { return UpperText(text); }

int DbfTable::CompareKeys(const std::string& probe, const std::string& key) const {
    std::string_view compared = key;
    if (!probe.empty() && probe.size() < key.size()) compared = compared.substr(0, probe.size());
    const size_t common = std::min(probe.size(), compared.size());
    for (size_t i = 0; i < common; ++i) {
        const auto a = static_cast<unsigned char>(probe[i]);
        const auto b = static_cast<unsigned char>(compared[i]);
        if (a != b) return a > b ? 1 : -1;
    }
    if (probe.size() == compared.size()) return 0;
    return probe.size() > compared.size() ? 1 : -1;
}

FindResult DbfTable::FindKey(const std::string& probe) {
    if (recordCount_ <= 0) return {false, 0};
    int32_t lo = 0;
    int32_t hi = recordCount_ - 1;
    // The sums are taken in 64 bits; the division truncates toward zero (lo 0, hi -1 gives 0).
    auto middle = [&] { return static_cast<int32_t>((static_cast<int64_t>(lo) + hi) / 2); };
    int32_t mid = middle();
    int c = -1;
    do {
        c = CompareKeys(probe, RecordKey(ReadRecord(mid)));
        if (c > 0) lo = mid + 1;
        if (c < 0) hi = mid - 1;
        mid = middle();
    } while (c != 0 && hi > lo);
    FindResult result;
    result.position = mid;
    c = CompareKeys(probe, RecordKey(ReadRecord(mid)));
    if (c == 1) ++result.position;
    result.found = c == 0;
    return result;
}

int DbfTable::FieldLength(int n) const { return n >= 1 && n <= fieldCount_ ? fieldLength_[n] : 0; }

int DbfTable::FieldStart(int n) const { return n >= 1 && n <= fieldCount_ ? fieldStart_[n] : 0; }

std::string DbfTable::FieldOfText(const std::string& text, int n) const {
    if (n < 1 || n > fieldCount_) return {};
    const auto start = static_cast<size_t>(fieldStart_[n]);
    if (start >= text.size()) return {};
    return text.substr(start, static_cast<size_t>(fieldLength_[n]));
}

void DbfTable::SetFieldOfText(std::string& text, int n, const std::string& value) const {
    if (n < 1 || n > fieldCount_) return;
    const auto start = static_cast<size_t>(fieldStart_[n]);
    const auto length = static_cast<size_t>(fieldLength_[n]);
    if (text.size() < start + length) text.resize(start + length, ' ');
    std::string fitted = value.substr(0, length);
    fitted.resize(length, ' ');
    text.replace(start, length, fitted);
}

std::string DbfTable::GetField(int32_t index, int n) {
    if (n < 1 || n > fieldCount_) return {};
    return FieldOfText(ReadRecord(index), n);
}

void DbfTable::SetField(int32_t index, int n, const std::string& text) {
    if (n < 1 || n > fieldCount_ || index < 0 || index >= recordCount_) return;
    std::string record = ReadRecord(index);
    SetFieldOfText(record, n, text);
    WriteRecord(index, record);
}

std::string DbfTable::FieldName(int n) const {
    if (n < 1 || n > fieldCount_) return {};
    const size_t descriptor = kDbfPrefixSize + static_cast<size_t>(n - 1) * kDbfDescriptorSize;
    return std::string(reinterpret_cast<const char*>(&header_[descriptor]), kDbfNameSize);
}

int32_t DbfTable::NewRecord(RecordDialogs& /*dialogs*/, int32_t /*suggestedIndex*/) { return -1; }

int32_t DbfTable::ModifyRecord(RecordDialogs& /*dialogs*/, int32_t /*index*/) { return -1; }

bool DbfTable::ConfirmDelete(RecordDialogs& dialogs, int32_t index) {
    if (index < 0 || index >= recordCount_) return false;
    if (!dialogs.ConfirmDeletion()) return false;
    DeleteRecord(index);
    return true;
}

}  // namespace velmora
