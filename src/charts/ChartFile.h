#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ChartRecord.h"
#include "engine/text/FileError.h"

namespace velmora {

// Index key of one chart: 22 bytes of upper-cased "name firstName remark" text (zero-filled
// when shorter), then the record number as int32 little-endian. Keys sort by unsigned bytes,
// so equal texts fall in the order of the record number's least significant byte first.
constexpr size_t kChartKeyTextSize = 22;
constexpr size_t kChartKeySize = 26;
using ChartKey = std::array<unsigned char, kChartKeySize>;

// The index file: count, limit and delta (int16 each), then per chart a length byte (26) and
// the key, then a duplicates byte (1: equal key texts allowed).
constexpr size_t kIndexHeaderSize = 6;
constexpr size_t kIndexEntrySize = 1 + kChartKeySize;
constexpr size_t kIndexTrailerSize = 1;
// The index counts its entries in an int16, so a chart file holds at most this many charts.
constexpr int kMaxCharts = 32767;

// Place numbers of the chart file's failures, shown with the file's name.
constexpr int kChartFileOpenPlace = 701;
constexpr int kChartFileReadPlace = 702;
constexpr int kChartFileWritePlace = 703;
constexpr int kChartFileTruncatePlace = 704;
constexpr int kChartIndexWritePlace = 705;
constexpr int kChartFileLockPlace = 706;  // another process holds the chart file too long
constexpr int kChartJournalPlace = 707;   // the note of a deletion in progress

// The note of a deletion in progress, "<chartFileName>.40j": 4 bytes "VDJ1", the record
// number that is removed and the last record number (int32 each), then the last record's
// 382 bytes that move into the gap.
constexpr size_t kDeleteJournalSize = 4 + 4 + 4 + 382;

// Appending to a chart file that already holds kMaxCharts charts.
class ChartFileFull : public std::runtime_error {
public:
    ChartFileFull() : std::runtime_error("The chart file is full (32767 charts).") {}
};

// A chart file larger than the index can count; it is refused before any record is read.
class ChartFileTooLarge : public std::runtime_error {
public:
    explicit ChartFileTooLarge(const std::string& path)
        : std::runtime_error("The chart file " + path +
                             " holds more than 32767 charts and cannot be opened.") {}
};

// The chart an operation was asked for is no longer in the chart file: another process changed
// the file since its list was shown. The list is current again when this is thrown.
class ChartFileChanged : public std::runtime_error {
public:
    ChartFileChanged()
        : std::runtime_error(
              "The chart file was changed by another program; choose the chart again.") {}
};

// The chart file ("<chartFileName>.40e", headerless 382-byte records) and its sorted index
// ("<chartFileName>.idx"). Index positions count from 0 in key order.
//
// The chart file is the user's data and the index only a sorted view of it: an index that is
// missing, damaged or out of step is rebuilt from the records, and it is written to disk
// (temporary file, then rename) after every change, so it never lags the records.
// Read and write failures on the chart file throw FileError; nothing is changed in memory
// when a write fails.
//
// Other processes (a second program, scripts of velmora-cli) may share the files. Every
// operation holds an advisory lock on the chart file (exclusive for changes, shared for
// reads) and first re-reads the files' state when another process changed them. An index
// position names the chart the caller last saw at it; when that chart has moved, the operation
// follows it, and when it is gone the operation throws ChartFileChanged. A deletion is noted in
// a journal before the records move, so a process killed at any instant leaves the next one
// to finish it: no chart is ever lost or doubled.
class ChartFile {
public:
    // Opens the chart file, creating it empty when it does not exist; throws FileError when it
    // cannot be opened (missing directory, no permission to read, not a regular file) and
    // ChartFileTooLarge when it holds more charts than the index can count. On a read-only
    // medium or without write permission the file serves reads and every change throws the
    // FileError of opening it for writing.
    // dateOrder is the date order used for the names of charts saved without a name.
    ChartFile(const std::string& chartFileName, int16_t dateOrder);
    ~ChartFile();
    ChartFile(const ChartFile&) = delete;
    ChartFile& operator=(const ChartFile&) = delete;

    // The record at index position i, read from the file; it becomes the current record.
    ChartRecord ReadChart(int position);
    // Removes the chart: the last record moves into its place and the file loses one record.
    void DeleteChart(int position);
    // Overwrites the chart at index position i and re-keys it.
    void ReplaceChart(int position, const ChartRecord& record);
    // Writes the record at the end of the file and adds its key. A record without a name is
    // named after its birth date and time first (the caller's record is changed too).
    void AppendChart(ChartRecord& record);
    // Appends the records as one change: every record is written, the file is flushed once
    // and the index saved once. When anything fails the file is cut back to its old length and
    // the index left as it was, so the chart file holds all of them or none. Records without a
    // name are named as AppendChart names them (the caller's records are changed too).
    void AppendCharts(std::vector<ChartRecord>& records);
    // The index position where the record's key (with the current record number) is or would
    // be inserted; with equal keys, the first of them.
    int FindChart(const ChartRecord& record) const;
    // The key of a record under the current record number.
    ChartKey MakeKey(const ChartRecord& record) const;
    static ChartKey MakeKey(const ChartRecord& record, int32_t recordNumber);
    // Rebuilds the index from the records of the chart file.
    void RebuildIndex();
    // Re-reads the files' state when another process changed them since this object last saw
    // them (the chart file's size and times, the index file's identity, size and time).
    void Refresh();
    bool writable() const { return writeError_ == FileErrorCode::kNone; }

    // The chooser's lines: the first 22 characters of every key, in index order.
    std::vector<std::string> ChooserEntries() const;

    int Count() const { return static_cast<int>(index_.size()); }
    int RecordCount() const { return recordCount_; }
    int currentRecord() const { return currentRecord_; }
    bool indexChanged() const { return indexChanged_; }
    const std::vector<ChartKey>& index() const { return index_; }
    const std::string& chartPath() const { return chartPath_; }
    const std::string& indexPath() const { return indexPath_; }

    static int32_t RecordNumberOf(const ChartKey& key);

private:
    // What identifies the files' state; another process that changes them changes this.
    struct FileState {
        int64_t chartSize{-1};
        int64_t chartModified{0};  // ns
        int64_t chartChanged{0};   // ns
        uint64_t indexInode{0};
        int64_t indexSize{-1};
        int64_t indexModified{0};  // ns
        bool operator==(const FileState&) const = default;
    };
    FileState CurrentState() const;
    void Load(bool exclusive);
    void RefreshLocked(bool exclusive);
    void RequireWritable() const;
    std::vector<ChartKey> KeysFromRecords() const;
    void RecoverDeletion();
    int FollowChart(int position, const ChartKey& seen) const;
    void SaveIndexAfterChange();
    bool LoadIndex(const std::string& bytes, const std::vector<ChartKey>& keys);
    void InsertKey(const ChartKey& key);
    void SaveIndex();
    std::string EncodeIndex() const;
    void ReadRecordBytes(int32_t recordNumber, unsigned char* out) const;
    void WriteRecordBytes(int32_t recordNumber, const unsigned char* bytes);
    int CheckedPosition(int position) const;
    int32_t RecordNumberAt(int position) const;

    std::string chartPath_;
    std::string indexPath_;
    std::string journalPath_;
    // The code of opening the chart file for writing; kNone: writable.
    FileErrorCode writeError_{FileErrorCode::kNone};
    FileState seen_;  // the files' state after this object last read or wrote them
    int16_t dateOrder_{0};
    int fd_{-1};
    int recordCount_{0};  // whole records in the chart file; trailing partial bytes not counted
    std::vector<ChartKey> index_;
    int limit_{30};  // capacity of the old in-memory list, kept for the index file
    int delta_{10};  // its growth step
    bool indexChanged_{false};
    int currentRecord_{0};
};

}  // namespace velmora
