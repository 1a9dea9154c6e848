#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "places/CountryTable.h"

namespace velmora {

class CityTable;

// The localities browser's list: a window of at most 51 consecutive records of city.dbf, line n
// showing record FirstShown() + n, with at most one selected line. The list reads the records
// it shows and keeps their line texts; it does not notice later changes to the table, so a
// modified record keeps its old line until the window moves.
class BrowserList {
public:
    static constexpr int kLineCount = 51;

    // The list keeps a countries table of its own open (in dataDir) for the country names.
    // It starts empty at record 0; Refill shows the first records.
    BrowserList(CityTable& table, const std::string& dataDir);

    // The lines of the records from `first` on that exist, at most 51; line 0 is selected
    // (no line when there is none).
    void Refill(int32_t first);

    // A record within the shown window of 51 records has its line selected, nothing is reread
    // (no line is selected when the window has no line for it, as past the end of the table or
    // after deletions). Any other record becomes the first line of a refilled list. True when
    // the lines were refilled.
    bool ScrollToRecord(int32_t index);

    // Selects line `line`; outside the lines nothing is selected.
    void SelectLine(int line);
    int SelectedLine() const { return selected_; }
    // The record of the selected line, -1 when no line is selected.
    int32_t SelectedRecord() const;

    // Takes line `line` out of the list; the lines after it move up without being reread, and
    // nothing is selected afterwards.
    void RemoveLine(int line);

    int32_t FirstShown() const { return firstShown_; }
    // Line texts in CP1252: name, area code, country name and population with their padding.
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    CityTable& table_;
    CountryTable countries_;
    int32_t firstShown_{0};
    std::vector<std::string> lines_;
    int selected_{-1};
};

}  // namespace velmora
