#include "charts/ChartFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "charts/ChartRecordCodec.h"
#include "engine/text/FileError.h"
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

[[noreturn]] void ThrowErrno(int place) { ThrowFileErrorFromErrno(place); }

}  // namespace

ChartFile::ChartFile(const std::string& chartFileName, int16_t dateOrder)
    : chartPath_(chartFileName + ".40e"),
      indexPath_(chartFileName + ".idx"),
      dateOrder_(dateOrder) {
    fd_ = ::open(chartPath_.c_str(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0 && errno == ENOENT)
        fd_ = ::open(chartPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) ThrowErrno(kChartFileOpenPlace);
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        const int code = FileErrorCodeFromErrno(errno);
        ::close(fd_);
        throw FileError(code, kChartFileOpenPlace);
    }
    // A size that is not a multiple of the record size keeps its trailing bytes; only whole
    // records count.
    recordCount_ = static_cast<int>(info.st_size / static_cast<off_t>(kChartRecordSize));
    OpenIndex();
}

ChartFile::~ChartFile() {
    if (indexChanged_) {
        try {
            SaveIndex();
        } catch (const FileError&) {
            // The records are safe; the next start rebuilds the index from them.
        }
    }
    if (fd_ >= 0) ::close(fd_);
}

void ChartFile::OpenIndex() {
    std::string bytes;
    try {
        bytes = ReadWholeFile(indexPath_, 0);
    } catch (const FileError&) {
        RebuildIndex();
        return;
    }
    if (!LoadIndex(bytes)) RebuildIndex();
}

// Takes the index file only when everything in it is consistent with the chart file;
// anything else (a bad length byte, a count the file does not hold, a record number outside
// the chart file or given twice, keys out of order) makes the caller rebuild it.
bool ChartFile::LoadIndex(const std::string& bytes) {
    if (bytes.size() < kIndexHeaderSize) return false;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const int count = GetInt16(data);
    const int limit = GetInt16(data + 2);
    const int delta = GetInt16(data + 4);
    if (count < 0 || count != recordCount_ || limit < count || delta < 0) return false;
    if (bytes.size() != kIndexHeaderSize + kIndexEntrySize * count + kIndexTrailerSize)
        return false;

    std::vector<ChartKey> keys(static_cast<size_t>(count));
    std::vector<bool> seen(static_cast<size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        const unsigned char* entry = data + kIndexHeaderSize + kIndexEntrySize * i;
        if (entry[0] != kChartKeySize) return false;
        std::memcpy(keys[i].data(), entry + 1, kChartKeySize);
        const int32_t number = RecordNumberOf(keys[i]);
        if (number < 0 || number >= recordCount_ || seen[number]) return false;
        seen[number] = true;
        if (i > 0 && !KeyLess(keys[i - 1], keys[i])) return false;
    }
    index_ = std::move(keys);
    limit_ = limit;
    delta_ = delta;
    indexChanged_ = false;
    return true;
}

void ChartFile::RebuildIndex() {
    index_.clear();
    limit_ = kInitialLimit;
    delta_ = kInitialDelta;
    std::vector<unsigned char> records(static_cast<size_t>(recordCount_) * kChartRecordSize);
    if (!records.empty()) {
        size_t done = 0;
        while (done < records.size()) {
            const ssize_t n = ::pread(fd_, records.data() + done, records.size() - done,
                                      static_cast<off_t>(done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) ThrowErrno(kChartFileReadPlace);
            if (n == 0) throw FileError(100, kChartFileReadPlace);  // file shrank under us
            done += static_cast<size_t>(n);
        }
    }
    index_.reserve(static_cast<size_t>(recordCount_));
    for (int number = 0; number < recordCount_; ++number) {
        index_.push_back(
            MakeKey(DecodeChartRecord(records.data() + kChartRecordSize * number), number));
    }
    std::sort(index_.begin(), index_.end(), KeyLess);
    // The old list grew from 30 entries by 10 at a time; its capacity goes into the file.
    while (limit_ < Count()) limit_ += delta_;
    indexChanged_ = true;
    SaveIndex();
}

ChartRecord ChartFile::ReadChart(int position) {
    const int32_t number = RecordNumberAt(position);
    currentRecord_ = number;
    unsigned char bytes[kChartRecordSize];
    ReadRecordBytes(number, bytes);
    return DecodeChartRecord(bytes);
}

void ChartFile::DeleteChart(int position) {
    const int32_t number = RecordNumberAt(position);
    const int32_t last = recordCount_ - 1;
    if (number != last) {
        unsigned char bytes[kChartRecordSize];
        ReadRecordBytes(last, bytes);
        WriteRecordBytes(number, bytes);
    }
    if (::ftruncate(fd_, static_cast<off_t>(last) * static_cast<off_t>(kChartRecordSize)) != 0) {
        ThrowErrno(kChartFileTruncatePlace);
    }
    recordCount_ = last;
    currentRecord_ = 0;
    RebuildIndex();
}

void ChartFile::ReplaceChart(int position, const ChartRecord& record) {
    const int32_t number = RecordNumberAt(position);
    WriteRecordBytes(number, EncodeChartRecord(record).data());
    index_.erase(index_.begin() + position);
    currentRecord_ = number;
    InsertKey(MakeKey(record, number));
    indexChanged_ = true;
    SaveIndex();
}

void ChartFile::AppendChart(ChartRecord& record) {
    if (recordCount_ >= kMaxCharts) throw ChartFileFull();
    if (record.name[0] == '\0') {
        const std::string text =
            DateToText(record.birthTime, dateOrder_) + " " + TimeToText(record.birthTime);
        SetFieldText(record.name, text);
    }
    const int32_t number = recordCount_;
    try {
        WriteRecordBytes(number, EncodeChartRecord(record).data());
    } catch (const FileError&) {
        // Leave no partial record behind; the chart stays unsaved in its window.
        (void)::ftruncate(fd_, static_cast<off_t>(number) * static_cast<off_t>(kChartRecordSize));
        throw;
    }
    recordCount_ = number + 1;
    currentRecord_ = number;
    InsertKey(MakeKey(record, number));
    indexChanged_ = true;
    SaveIndex();
}

void ChartFile::AppendCharts(std::vector<ChartRecord>& records) {
    if (records.empty()) return;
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
    const std::vector<ChartKey> oldIndex = index_;
    const int oldLimit = limit_;
    const bool oldChanged = indexChanged_;
    try {
        const off_t offset = static_cast<off_t>(first) * static_cast<off_t>(kChartRecordSize);
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                       offset + static_cast<off_t>(done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                throw FileError(n < 0 ? FileErrorCodeFromErrno(errno) : 101, kChartFileWritePlace);
            }
            done += static_cast<size_t>(n);
        }
        if (::fdatasync(fd_) != 0) ThrowErrno(kChartFileWritePlace);
        recordCount_ = first + static_cast<int>(records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            InsertKey(MakeKey(records[i], first + static_cast<int32_t>(i)));
        }
        currentRecord_ = recordCount_ - 1;
        indexChanged_ = true;
        SaveIndex();
    } catch (const FileError&) {
        // None of the records stays: the file gets its old length back, the index its old keys.
        (void)::ftruncate(fd_, static_cast<off_t>(first) * static_cast<off_t>(kChartRecordSize));
        (void)::fdatasync(fd_);
        recordCount_ = first;
        index_ = oldIndex;
        limit_ = oldLimit;
        indexChanged_ = oldChanged;
        throw;
    }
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

// The index can hold at most kMaxCharts entries; a larger chart file (made by other means) is
// indexed in memory at every start and its index file is left as it is.
void ChartFile::SaveIndex() {
    if (Count() > kMaxCharts) return;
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
    const off_t offset = static_cast<off_t>(recordNumber) * static_cast<off_t>(kChartRecordSize);
    size_t done = 0;
    while (done < kChartRecordSize) {
        const ssize_t n =
            ::pread(fd_, out + done, kChartRecordSize - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowErrno(kChartFileReadPlace);
        if (n == 0) throw FileError(100, kChartFileReadPlace);  // Disk read error: short record
        done += static_cast<size_t>(n);
    }
}

void ChartFile::WriteRecordBytes(int32_t recordNumber, const unsigned char* bytes) {
    const off_t offset = static_cast<off_t>(recordNumber) * static_cast<off_t>(kChartRecordSize);
    size_t done = 0;
    while (done < kChartRecordSize) {
        const ssize_t n =
            ::pwrite(fd_, bytes + done, kChartRecordSize - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int code = n < 0 ? FileErrorCodeFromErrno(errno) : 101;
            throw FileError(code, kChartFileWritePlace);
        }
        done += static_cast<size_t>(n);
    }
    if (::fdatasync(fd_) != 0) ThrowErrno(kChartFileWritePlace);
}

int32_t ChartFile::RecordNumberAt(int position) const {
    if (position < 0 || position >= Count()) throw std::out_of_range("chart index position");
    return RecordNumberOf(index_[static_cast<size_t>(position)]);
}

}  // namespace velmora
