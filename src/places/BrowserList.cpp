#include "places/BrowserList.h"

#include "places/CityTable.h"
#include "places/Locality.h"

namespace velmora {

BrowserList::BrowserList(CityTable& table, const std::string& dataDir)
    : table_(table), countries_(dataDir) {}

void BrowserList::Refill(int32_t first) {
    firstShown_ = first;
    lines_.clear();
    // Records come from scroll positions and searches, never below 0; a negative start shows
    // nothing rather than lines that do not match their records.
    for (int32_t n = 0; first >= 0 && n < kLineCount; ++n) {
        if (static_cast<int64_t>(first) + n >= table_.RecordCount()) break;
        lines_.push_back(LocalityLineText(table_, countries_, first + n));
    }
    SelectLine(0);
}

bool BrowserList::ScrollToRecord(int32_t index) {
    const int64_t offset = static_cast<int64_t>(index) - firstShown_;
    if (offset >= 0 && offset < kLineCount) {
        SelectLine(static_cast<int>(offset));
        return false;
    }
    Refill(index);
    return true;
}

void BrowserList::SelectLine(int line) {
    selected_ = line >= 0 && line < static_cast<int>(lines_.size()) ? line : -1;
}

int32_t BrowserList::SelectedRecord() const { return selected_ < 0 ? -1 : firstShown_ + selected_; }

void BrowserList::RemoveLine(int line) {
    if (line < 0 || line >= static_cast<int>(lines_.size())) return;
    lines_.erase(lines_.begin() + line);
    selected_ = -1;
}

}  // namespace velmora
