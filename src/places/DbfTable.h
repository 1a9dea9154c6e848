#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// One dBASE III table: the header is read once when the table is opened, every record access
// goes to the file. Records are kept sorted by RecordKey and found by binary search with
// prefix matching. Every file failure throws FileError{code, place}.
namespace velmora {

// Layout of the parts of a dBASE file the table reads and writes (little-endian).
constexpr size_t kDbfCountOffset = 4;          // uint32 number of records
constexpr size_t kDbfHeaderLengthOffset = 8;   // uint16 offset of record 0
constexpr size_t kDbfRecordLengthOffset = 10;  // uint16 record length, deletion flag included
constexpr size_t kDbfPrefixSize = 32;          // the fixed part before the field descriptors
constexpr size_t kDbfDescriptorSize = 32;
constexpr size_t kDbfNameSize = 11;           // field name, NUL-padded, at descriptor offset 0
constexpr size_t kDbfFieldLengthOffset = 16;  // uint8 field length in the descriptor
constexpr int kDbfMaxFields = 10;             // fields after the tenth cannot be reached
constexpr size_t kDbfHeaderImageSize = kDbfPrefixSize + kDbfMaxFields * kDbfDescriptorSize;
static_assert(kDbfHeaderImageSize == 352);
static_assert(kDbfRecordLengthOffset + 2 <= kDbfPrefixSize);
static_assert(kDbfFieldLengthOffset < kDbfDescriptorSize && kDbfNameSize <= kDbfDescriptorSize);
constexpr unsigned char kDbfFieldsEnd = 0x0D;  // follows the last field descriptor
constexpr unsigned char kDbfEndOfFile = 0x1A;

// Place numbers of the file operations, shown in the file-error message.
constexpr int kPlaceTableOpen = 115;
constexpr int kPlaceTableHeader = 118;
constexpr int kPlaceTableClose = 128;
constexpr int kPlaceRecordRead = 151;
constexpr int kPlaceHeaderWrite = 165;
constexpr int kPlaceRecordWrite = 185;

// The texts of the question ConfirmDelete asks.
inline constexpr const char* kConfirmDeleteText = "Delete this line";
inline constexpr const char* kConfirmDeleteCaption = "Are you sure?";

class DbfTable;

// The dialogs a table's editing operations need; the desktop program implements them.
class RecordDialogs {
public:
    virtual ~RecordDialogs() = default;
    // Lets the user edit a full record text of `table` in place; false on Cancel.
    virtual bool EditRecord(DbfTable& table, std::string& text) = 0;
    // Asks kConfirmDeleteText under kConfirmDeleteCaption (Yes/No, stop icon); true on Yes.
    virtual bool ConfirmDeletion() = 0;
};

struct FindResult {
    bool found{false};
    // The matching record when found (one of several matches, not necessarily the first),
    // else where a record with the probe's key belongs: 0 .. RecordCount().
    int32_t position{0};
};

class DbfTable {
public:
    // Opens dataDir + fileName for reading and writing and reads its header. Throws FileError
    // at place 115 when the file cannot be opened and at place 118 when the header is damaged
    // (header length below 32 or past the end of the file, a record count or field lengths
    // that the file or the record cannot hold).
    DbfTable(const std::string& dataDir, const std::string& fileName);
    virtual ~DbfTable();
    DbfTable(const DbfTable&) = delete;
    DbfTable& operator=(const DbfTable&) = delete;

    // Closes the file now (place 128 on failure); the destructor closes quietly otherwise.
    void Close();

    // Record text of record `index` (the record without its deletion flag); empty outside
    // 0 .. RecordCount() - 1. Place 151 when the record cannot be read whole.
    virtual std::string ReadRecord(int32_t index);
    // Removes record `index` (nothing outside 0 .. RecordCount() - 1).
    virtual void DeleteRecord(int32_t index);
    // Inserts the record at its sorted place unless a record with its key is present.
    virtual void AddRecord(const std::string& text);
    // Inserts the record at `index`, 0 .. RecordCount(); nothing happens otherwise.
    virtual void InsertRecord(int32_t index, const std::string& text);
    // Overwrites record `index` (nothing outside 0 .. RecordCount() - 1). The text is cut or
    // padded with blanks to RecordLength() - 1 characters. Place 185 on failure.
    virtual void WriteRecord(int32_t index, const std::string& text);
    // The sort key of a record text: the whole text in upper case.
    virtual std::string RecordKey(const std::string& text) const;
    // -1, 0 or 1 as the probe sorts before, matches or sorts after the key; a non-empty probe
    // shorter than the key is compared with the key's prefix of its length.
    virtual int CompareKeys(const std::string& probe, const std::string& key) const;
    // Binary search of the records, which must be sorted by RecordKey.
    virtual FindResult FindKey(const std::string& probe);
    // Replaces field n (1-based) of record `index` by the text cut or blank-padded to the
    // field's length. Nothing for a field or record that does not exist.
    virtual void SetField(int32_t index, int n, const std::string& text);
    // The raw text of field n of record `index`, padding included; empty when n is not a field.
    virtual std::string GetField(int32_t index, int n);
    // The 11 name bytes of field n, NUL padding included; empty when n is not a field.
    virtual std::string FieldName(int n) const;
    // Creates a record through the dialogs; the new record's index, or -1 when cancelled. A
    // plain table has no record dialog and does nothing.
    virtual int32_t NewRecord(RecordDialogs& dialogs, int32_t suggestedIndex);
    // Edits record `index` through the dialogs; the record's index afterwards, or -1 when
    // cancelled or when there is no such record. A plain table does nothing and gives -1.
    virtual int32_t ModifyRecord(RecordDialogs& dialogs, int32_t index);
    // Asks, then deletes record `index`; true when it was deleted.
    virtual bool ConfirmDelete(RecordDialogs& dialogs, int32_t index);

    int32_t RecordCount() const { return recordCount_; }
    int FieldCount() const { return fieldCount_; }
    int HeaderLength() const { return headerLength_; }
    int RecordLength() const { return recordLength_; }
    // Length in characters of field n; 0 when n is not a field.
    int FieldLength(int n) const;
    // The record text's position of field n's first character (0-based); 0 when n is not a field.
    int FieldStart(int n) const;
    // Field n of a record text that is not (yet) in the table; empty when n is not a field.
    std::string FieldOfText(const std::string& text, int n) const;
    // Replaces field n of a record text, the value cut or blank-padded to the field's length.
    void SetFieldOfText(std::string& text, int n, const std::string& value) const;
    // A record text of blanks only.
    std::string BlankRecord() const;
    // The text cut or blank-padded to a full record text (RecordLength() - 1 characters).
    std::string FitRecord(const std::string& text) const;

    // Number of record reads since the table was opened (for measuring searches).
    uint64_t RecordReads() const { return recordReads_; }
    const std::string& Path() const { return path_; }

protected:
    // The records with record `removeIndex` taken out (-1: none) and `insertText` put at
    // `insertIndex` of the result (-1: none), written to a temporary file that then replaces
    // the table, so a failure leaves the old table whole.
    void RewriteRecords(int32_t removeIndex, int32_t insertIndex, const std::string& insertText);

private:
    void ReadHeader();
    void Reopen();
    int64_t RecordOffset(int32_t index) const;

    std::string path_;
    int fd_{-1};
    std::array<unsigned char, kDbfHeaderImageSize> header_{};
    int32_t recordCount_{0};
    int fieldCount_{0};
    int headerLength_{0};
    int recordLength_{0};                               // deletion flag included
    std::array<int, kDbfMaxFields + 1> fieldLength_{};  // index 0 unused
    std::array<int, kDbfMaxFields + 1> fieldStart_{};
    uint64_t recordReads_{0};
};

// The path of a table: the data directory followed directly by the file name. A data directory
// written with a Windows-style trailing backslash ends with '/' here.
std::string TablePath(const std::string& dataDir, const std::string& fileName);

}  // namespace velmora
