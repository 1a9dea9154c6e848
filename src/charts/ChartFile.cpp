#include "charts/ChartFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "charts/ChartRecordCodec.h"
#include "engine/text/FileError.h"
#include "engine/text/FileLock.h"
#include "engine/text/FixedText.h"
#include "engine/text/LittleEndian.h"
#include "engine/text/SafeFile.h"
#include "engine/text/TextUtil.h"

namespace velmora {
namespace {

constexpr int kInitialLimit = 30;
constexpr int kInitialDelta = 10;

bool KeyLess(const ChartKey& a, const ChartKey& b) {
    return std::memcmp(a.data(), b.data(), kChartKeySize) < 0;
}

constexpr size_t kMaxIndexBytes =
    kIndexHeaderSize + kIndexEntrySize * kMaxCharts + kIndexTrailerSize;
constexpr char kJournalMagic[4] = {'V', 'D', 'J', '1'};

int64_t Nanoseconds(const struct timespec& time) {
    return static_cast<int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

bool IsAccessProblem(const FileError& error) {
    return error.code() == FileErrorCode::kAccessDenied ||
           error.code() == FileErrorCode::kWriteProtected;
}

// Opens the chart file for reading and writing, creating it when it does not exist. Where it
// may only be read (a read-only medium, no write permission) it is opened for reading and
// writeError receives the code that writing would have failed with; where it neither exists
// nor can be created for that reason, no file is open (-1) and the chart file reads as empty.
int OpenChartRecords(const std::string& path, FileErrorCode& writeError) {
    try {
        return OpenRegularFile(path, O_RDWR, kChartFileOpenPlace);
    } catch (const FileError& error) {
        if (error.code() == FileErrorCode::kFileNotFound) {
            try {
                return OpenRegularFile(path, O_RDWR | O_CREAT, kChartFileOpenPlace);
            } catch (const FileError& create) {
                if (!IsAccessProblem(create)) throw;
                writeError = create.code();
                return -1;
            }
        }
        if (!IsAccessProblem(error)) throw;
        const int fd = OpenRegularFile(path, O_RDONLY, kChartFileOpenPlace);
        writeError = error.code();
        return fd;
    }
}

}  // namespace

ChartFile::ChartFile(const std::string& chartFileName, int16_t dateOrder)
    : chartPath_(chartFileName + ".40e"),
      indexPath_(chartFileName + ".idx"),
      journalPath_(chartFileName + ".40j"),
      dateOrder_(dateOrder) {
    fd_ = OpenChartRecords(chartPath_, writeError_);
    try {
        FileLock lock(fd_, writable() ? FileLock::Mode::kExclusive : FileLock::Mode::kShared,
                      kChartFileLockPlace);
        RefreshLocked(writable());
    } catch (...) {
        if (fd_ >= 0) ::close(fd_);
        throw;
    }
}

ChartFile::~ChartFile() {
    if (indexChanged_ && writable()) {
        try {
            // Another process may have changed the files since; the index written is the one
            // that matches them.
            FileLock lock(fd_, FileLock::Mode::kExclusive, kChartFileLockPlace,
                          std::chrono::milliseconds(2000));
            RefreshLocked(true);
            if (indexChanged_) SaveIndex();
        } catch (const std::exception&) {
            // The records are safe; the next start rebuilds the index from them.
        }
    }
    if (fd_ >= 0) ::close(fd_);
}

void ChartFile::Refresh() {
    // A deletion left unfinished by a killed process is finished before anything is read.
    const bool exclusive = writable() && ::access(journalPath_.c_str(), F_OK) == 0;
    FileLock lock(fd_, exclusive ? FileLock::Mode::kExclusive : FileLock::Mode::kShared,
                  kChartFileLockPlace);
    RefreshLocked(exclusive);
}

// Called with the lock held; `exclusive` when it is the exclusive lock of a writer.
void ChartFile::RefreshLocked(bool exclusive) {
    if (exclusive) RecoverDeletion();
    if (CurrentState() == seen_) return;
    Load(exclusive);
    seen_ = CurrentState();
}

ChartFile::FileState ChartFile::CurrentState() const {
    FileState state;
    struct stat info {};
    if (fd_ >= 0 && ::fstat(fd_, &info) == 0) {
        state.chartSize = static_cast<int64_t>(info.st_size);
        state.chartModified = Nanoseconds(info.st_mtim);
        state.chartChanged = Nanoseconds(info.st_ctim);
    }
    if (::stat(indexPath_.c_str(), &info) == 0) {
        state.indexInode = static_cast<uint64_t>(info.st_ino);
        state.indexSize = static_cast<int64_t>(info.st_size);
        state.indexModified = Nanoseconds(info.st_mtim);
    }
    return state;
}

// Counts the records and takes the index file only when every entry matches the key of the
// record it names, in order; otherwise the index is rebuilt from the records (and written
// when this process holds the exclusive lock). A chart file the index cannot count is refused
// before any record is read.
void ChartFile::Load(bool exclusive) {
    struct stat info {};
    if (fd_ >= 0 && ::fstat(fd_, &info) != 0) ThrowFileErrorFromErrno(kChartFileReadPlace);
    const int64_t records = fd_ < 0 ? 0 : static_cast<int64_t>(info.st_size) / kChartRecordSize;
    if (records > kMaxCharts) throw ChartFileTooLarge(chartPath_);
    recordCount_ = static_cast<int>(records);
    currentRecord_ = 0;

    std::vector<ChartKey> keys = KeysFromRecords();
    bool matches = false;
    try {
        matches = LoadIndex(ReadWholeFile(indexPath_, kChartFileReadPlace, kMaxIndexBytes), keys);
    } catch (const FileError&) {
        // A missing, unreadable or odd index file is rebuilt like a damaged one.
    }
    index_ = std::move(keys);
    if (matches) {
        indexChanged_ = false;
        return;
    }
    limit_ = kInitialLimit;
    delta_ = kInitialDelta;
    // The old list grew from 30 entries by 10 at a time; its capacity goes into the file.
    while (limit_ < Count()) limit_ += delta_;
    indexChanged_ = true;
    if (!exclusive || !writable()) return;
    try {
        SaveIndex();
    } catch (const FileError&) {
        // The index is derived data: it stays rebuilt in memory and is written next time.
    }
}

// True when the index file lists exactly the given keys (the records' keys, sorted) with a
// consistent header; its limit and delta are then taken over.
bool ChartFile::LoadIndex(const std::string& bytes, const std::vector<ChartKey>& keys) {
    if (bytes.size() != kIndexHeaderSize + kIndexEntrySize * keys.size() + kIndexTrailerSize)
        return false;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const int count = GetInt16(data);
    const int limit = GetInt16(data + 2);
    const int delta = GetInt16(data + 4);
    if (count != static_cast<int>(keys.size()) || limit < count || delta < 0) return false;
    for (size_t i = 0; i < keys.size(); ++i) {
        const unsigned char* entry = data + kIndexHeaderSize + kIndexEntrySize * i;
        if (entry[0] != kChartKeySize) return false;
        if (std::memcmp(entry + 1, keys[i].data(), kChartKeySize) != 0) return false;
    }
    limit_ = limit;
    delta_ = delta;
    return true;
}

std::vector<ChartKey> ChartFile::KeysFromRecords() const {
    std::vector<unsigned char> records(static_cast<size_t>(recordCount_) * kChartRecordSize);
    if (!records.empty()) ReadExactAt(fd_, 0, records.data(), records.size(), kChartFileReadPlace);
    std::vector<ChartKey> keys;
    keys.reserve(static_cast<size_t>(recordCount_));
    for (int number = 0; number < recordCount_; ++number) {
        keys.push_back(
            MakeKey(DecodeChartRecord(records.data() + kChartRecordSize * number), number));
    }
    std::sort(keys.begin(), keys.end(), KeyLess);
    return keys;
}

void ChartFile::RebuildIndex() {
    RequireWritable();
    FileLock lock(fd_, FileLock::Mode::kExclusive, kChartFileLockPlace);
    RecoverDeletion();
    seen_ = FileState{};
    Load(false);
    SaveIndex();
    seen_ = CurrentState();
}

void ChartFile::RequireWritable() const {
    if (!writable()) throw FileError(writeError_, kChartFileOpenPlace);
}

// Finishes a deletion that a killed process left noted in the journal: the noted record is
// (again) copied into the gap and the file shortened, then the note is removed. Each step may
// be repeated, so a kill during the recovery itself is recovered the same way.
void ChartFile::RecoverDeletion() {
    if (fd_ < 0) return;
    std::string note;
    try {
        note = ReadWholeFile(journalPath_, kChartJournalPlace, kDeleteJournalSize);
    } catch (const FileError&) {
        return;  // no deletion in progress (or nothing this program wrote)
    }
    const auto* data = reinterpret_cast<const unsigned char*>(note.data());
    if (note.size() == kDeleteJournalSize && std::memcmp(data, kJournalMagic, 4) == 0) {
        const int32_t removed = GetInt32(data + 4);
        const int32_t last = GetInt32(data + 8);
        struct stat info {};
        if (::fstat(fd_, &info) != 0) ThrowFileErrorFromErrno(kChartFileReadPlace);
        const int64_t count = static_cast<int64_t>(info.st_size) / kChartRecordSize;
        if (removed >= 0 && removed < last && (count == last + 1 || count == last)) {
            WriteRecordBytes(removed, data + 12);
            if (count == last + 1 &&
                ::ftruncate(fd_, static_cast<off_t>(last) * static_cast<off_t>(kChartRecordSize)) !=
                    0) {
                ThrowFileErrorFromErrno(kChartFileTruncatePlace);
            }
        }
    }
    if (::unlink(journalPath_.c_str()) != 0 && errno != ENOENT) {
        ThrowFileErrorFromErrno(kChartJournalPlace);
    }
}

// The position of the chart the caller saw as `seen` at `position`, in the current index: the
// same key, else the only key with the same text (a deletion elsewhere renumbered it).
int ChartFile::FollowChart(int position, const ChartKey& seen) const {
    if (position < Count() && index_[static_cast<size_t>(position)] == seen) return position;
    const auto found = std::lower_bound(index_.begin(), index_.end(), seen, KeyLess);
    if (found != index_.end() && *found == seen) return static_cast<int>(found - index_.begin());
    auto sameText = [&](const ChartKey& key) {
        return std::equal(key.begin(), key.begin() + kChartKeyTextSize, seen.begin());
    };
    const auto first = std::find_if(index_.begin(), index_.end(), sameText);
    if (first != index_.end() && std::find_if(first + 1, index_.end(), sameText) == index_.end())
        return static_cast<int>(first - index_.begin());
    throw ChartFileChanged();
}

ChartRecord ChartFile::ReadChart(int position) {
    const ChartKey seen = index_[static_cast<size_t>(CheckedPosition(position))];
    const bool exclusive = writable() && ::access(journalPath_.c_str(), F_OK) == 0;
    FileLock lock(fd_, exclusive ? FileLock::Mode::kExclusive : FileLock::Mode::kShared,
                  kChartFileLockPlace);
    RefreshLocked(exclusive);
    const int32_t number = RecordNumberAt(FollowChart(position, seen));
    currentRecord_ = number;
    unsigned char bytes[kChartRecordSize];
    ReadRecordBytes(number, bytes);
    return DecodeChartRecord(bytes);
}

// The chart moves out of the file in steps that a kill may interrupt anywhere: first the
// journal notes which record goes and which takes its place, then the last record is copied
// into the gap, the file is shortened and the note removed. The next writer finishes a noted
// deletion, so the copy is never left doubled.
void ChartFile::DeleteChart(int position) {
    const ChartKey seen = index_[static_cast<size_t>(CheckedPosition(position))];
    RequireWritable();
    FileLock lock(fd_, FileLock::Mode::kExclusive, kChartFileLockPlace);
    RefreshLocked(true);
    const int32_t number = RecordNumberAt(FollowChart(position, seen));
    const int32_t last = recordCount_ - 1;
    if (number != last) {
        std::string note(kDeleteJournalSize, '\0');
        auto* data = reinterpret_cast<unsigned char*>(note.data());
        std::memcpy(data, kJournalMagic, 4);
        PutInt32(data + 4, number);
        PutInt32(data + 8, last);
        ReadRecordBytes(last, data + 12);
        WriteFileAtomically(journalPath_, note, kChartJournalPlace);
        fault::CrashPoint("delete-noted");
        WriteRecordBytes(number, data + 12);
        fault::CrashPoint("delete-copied");
    }
    if (::ftruncate(fd_, static_cast<off_t>(last) * static_cast<off_t>(kChartRecordSize)) != 0) {
        ThrowFileErrorFromErrno(kChartFileTruncatePlace);
    }
    fault::CrashPoint("delete-shortened");
    if (number != last && ::unlink(journalPath_.c_str()) != 0 && errno != ENOENT) {
        ThrowFileErrorFromErrno(kChartJournalPlace);
    }
    recordCount_ = last;
    currentRecord_ = 0;
    index_ = KeysFromRecords();
    SaveIndexAfterChange();
}

void ChartFile::ReplaceChart(int position, const ChartRecord& record) {
    const ChartKey seen = index_[static_cast<size_t>(CheckedPosition(position))];
    RequireWritable();
    FileLock lock(fd_, FileLock::Mode::kExclusive, kChartFileLockPlace);
    RefreshLocked(true);
    const int at = FollowChart(position, seen);
    const int32_t number = RecordNumberAt(at);
    WriteRecordBytes(number, EncodeChartRecord(record).data());
    index_.erase(index_.begin() + at);
    currentRecord_ = number;
    InsertKey(MakeKey(record, number));
    SaveIndexAfterChange();
}

// An add that reports success is stored with its index entry; one that fails leaves the files
// as they were.
void ChartFile::AppendChart(ChartRecord& record) {
    RequireWritable();
    FileLock lock(fd_, FileLock::Mode::kExclusive, kChartFileLockPlace);
    RefreshLocked(true);
    if (recordCount_ >= kMaxCharts) throw ChartFileFull();
    if (record.name[0] == '\0') {
        const std::string text =
            DateToText(record.birthTime, dateOrder_) + " " + TimeToText(record.birthTime);
        SetFieldText(record.name, text);
    }
    const int32_t number = recordCount_;
    const std::vector<ChartKey> before = index_;
    const int limitBefore = limit_;
    try {
        WriteRecordBytes(number, EncodeChartRecord(record).data());
        recordCount_ = number + 1;
        InsertKey(MakeKey(record, number));
        indexChanged_ = true;
        SaveIndex();
    } catch (const FileError&) {
        (void)::ftruncate(fd_, static_cast<off_t>(number) * static_cast<off_t>(kChartRecordSize));
        recordCount_ = number;
        index_ = before;
        limit_ = limitBefore;
        indexChanged_ = false;
        seen_ = CurrentState();
        throw;
    }
    currentRecord_ = number;
    seen_ = CurrentState();
}

// Records already changed stay changed when their index cannot be written: the index is only
// a sorted view, checked against the records at every load.
void ChartFile::SaveIndexAfterChange() {
    indexChanged_ = true;
    try {
        SaveIndex();
    } catch (const FileError&) {
        seen_ = CurrentState();
        throw;
    }
    seen_ = CurrentState();
}

void ChartFile::AppendCharts(std::vector<ChartRecord>& records) {
    if (records.empty()) return;
    RequireWritable();
    FileLock lock(fd_, FileLock::Mode::kExclusive, kChartFileLockPlace);
    RefreshLocked(true);
    if (records.size() > static_cast<size_t>(kMaxCharts - recordCount_)) throw ChartFileFull();
    const int32_t first = recordCount_;
    std::string bytes;
    bytes.reserve(records.size() * kChartRecordSize);
    for (ChartRecord& record : records) {
        if (record.name[0] == '\0') {
            SetFieldText(record.name, DateToText(record.birthTime, dateOrder_) + " " +
                                          TimeToText(record.birthTime));
        }
        const ChartRecordBytes encoded = EncodeChartRecord(record);
        bytes.append(reinterpret_cast<const char*>(encoded.data()), encoded.size());
    }
    const std::vector<ChartKey> before = index_;
    const int limitBefore = limit_;
    try {
        // All the records in one write and one flush, the index once: a batch of ten thousand
        // costs what a few single appends do.
        WriteExactAt(fd_, static_cast<int64_t>(first) * kChartRecordSize, bytes.data(),
                     bytes.size(), kChartFileWritePlace);
        if (::fdatasync(fd_) != 0) ThrowFileErrorFromErrno(kChartFileWritePlace);
        recordCount_ = first + static_cast<int>(records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            InsertKey(MakeKey(records[i], first + static_cast<int32_t>(i)));
        }
        indexChanged_ = true;
        SaveIndex();
    } catch (const FileError&) {
        // None of the records stays: the file gets its old length back, the index its old keys.
        (void)::ftruncate(fd_, static_cast<off_t>(first) * static_cast<off_t>(kChartRecordSize));
        (void)::fdatasync(fd_);
        recordCount_ = first;
        index_ = before;
        limit_ = limitBefore;
        indexChanged_ = false;
        seen_ = CurrentState();
        throw;
    }
    currentRecord_ = recordCount_ - 1;
    seen_ = CurrentState();
}

int ChartFile::FindChart(const ChartRecord& record) const {
    const ChartKey key = MakeKey(record);
    return static_cast<int>(std::lower_bound(index_.begin(), index_.end(), key, KeyLess) -
                            index_.begin());
}

ChartKey ChartFile::MakeKey(const ChartRecord& record) const {
    return MakeKey(record, currentRecord_);
}

ChartKey ChartFile::MakeKey(const ChartRecord& record, int32_t recordNumber) {
    const std::string text = UpperText(FieldText(record.name) + " " + FieldText(record.firstName) +
                                       " " + FieldText(record.remark));
    ChartKey key{};
    std::copy_n(text.begin(), std::min(text.size(), kChartKeyTextSize), key.begin());
    PutInt32(key.data() + kChartKeyTextSize, recordNumber);
    return key;
}

std::vector<std::string> ChartFile::ChooserEntries() const {
    std::vector<std::string> lines;
    lines.reserve(index_.size());
    for (const ChartKey& key : index_) {
        const auto* text = reinterpret_cast<const char*>(key.data());
        lines.emplace_back(text, strnlen(text, kChartKeyTextSize));
    }
    return lines;
}

int32_t ChartFile::RecordNumberOf(const ChartKey& key) {
    return GetInt32(key.data() + kChartKeyTextSize);
}

void ChartFile::InsertKey(const ChartKey& key) {
    if (Count() == limit_) limit_ += std::max(delta_, 1);
    index_.insert(std::upper_bound(index_.begin(), index_.end(), key, KeyLess), key);
}

void ChartFile::SaveIndex() {
    WriteFileAtomically(indexPath_, EncodeIndex(), kChartIndexWritePlace);
    indexChanged_ = false;
}

std::string ChartFile::EncodeIndex() const {
    std::string bytes(kIndexHeaderSize + kIndexEntrySize * index_.size() + kIndexTrailerSize, '\0');
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    PutInt16(data, static_cast<int16_t>(Count()));
    PutInt16(data + 2, static_cast<int16_t>(std::min(limit_, 32767)));
    PutInt16(data + 4, static_cast<int16_t>(delta_));
    for (size_t i = 0; i < index_.size(); ++i) {
        unsigned char* entry = data + kIndexHeaderSize + kIndexEntrySize * i;
        entry[0] = kChartKeySize;
        std::memcpy(entry + 1, index_[i].data(), kChartKeySize);
    }
    data[bytes.size() - 1] = 1;  // equal key texts are allowed
    return bytes;
}

void ChartFile::ReadRecordBytes(int32_t recordNumber, unsigned char* out) const {
    ReadExactAt(fd_, static_cast<int64_t>(recordNumber) * kChartRecordSize, out, kChartRecordSize,
                kChartFileReadPlace);
}

void ChartFile::WriteRecordBytes(int32_t recordNumber, const unsigned char* bytes) {
    WriteExactAt(fd_, static_cast<int64_t>(recordNumber) * kChartRecordSize, bytes,
                 kChartRecordSize, kChartFileWritePlace);
    if (::fdatasync(fd_) != 0) ThrowFileErrorFromErrno(kChartFileWritePlace);
}

int ChartFile::CheckedPosition(int position) const {
    if (position < 0 || position >= Count()) throw std::out_of_range("chart index position");
    return position;
}

int32_t ChartFile::RecordNumberAt(int position) const {
    return RecordNumberOf(index_[static_cast<size_t>(CheckedPosition(position))]);
}

}  // namespace velmora
