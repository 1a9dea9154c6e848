#include "places/CityTable.h"

namespace velmora {

CityTable::CityTable(const std::string& dataDir, const std::string& fileName)
    : DbfTable(dataDir, fileName) {}

int32_t CityTable::NewRecord(RecordDialogs& dialogs, int32_t /*suggestedIndex*/) {
    std::string text = BlankRecord();
    if (!dialogs.EditRecord(*this, text)) return -1;
    text = FitRecord(text);
    AddRecord(text);
    return FindKey(RecordKey(text)).position;
}

int32_t CityTable::ModifyRecord(RecordDialogs& dialogs, int32_t index) {
    if (index < 0 || index >= RecordCount()) return -1;
    std::string text = ReadRecord(index);
    if (!dialogs.EditRecord(*this, text)) return -1;
    return ReplaceRecord(index, text);
}

int32_t CityTable::ReplaceRecord(int32_t index, const std::string& text) {
    if (index < 0 || index >= RecordCount()) return -1;
    const std::string record = FitRecord(text);
    const std::string key = RecordKey(record);
    // Full record keys have the same length, so CompareKeys compares them whole.
    const bool afterPrevious =
        index == 0 || CompareKeys(key, RecordKey(ReadRecord(index - 1))) >= 0;
    const bool beforeNext =
        index == RecordCount() - 1 || CompareKeys(key, RecordKey(ReadRecord(index + 1))) <= 0;
    if (afterPrevious && beforeNext) {
        WriteRecord(index, record);
        return index;
    }
    // The old record still sorts at `index` under its old key, so the search over the whole
    // table is valid; without the old record every later position moves up by one.
    int32_t target = FindKey(key).position;
    if (target > index) --target;
    RewriteRecords(index, target, record);
    return target;
}

}  // namespace velmora
