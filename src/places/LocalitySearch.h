#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class CityTable;

// Where the localities browser goes for a typed text. The table's own key search may land on
// any of several records that share a prefix; the browser wants the first of them, and an
// exact name before longer ones ("Paris" is PARIS, not PARIS, TX).
struct LocalityMatch {
    bool found{false};
    // The chosen record when found, else where a record with that name belongs
    // (0 .. RecordCount()).
    int32_t position{0};
    bool exact{false};   // the record's name is the text itself
    bool unique{false};  // ... and no other record has that name
};

// The first locality whose name begins with the text in upper case; an exact name wins over
// the longer names that begin with it. An empty text gives position 0.
LocalityMatch FirstLocalityMatch(CityTable& table, const std::string& text);

// Up to `limit` distinct names (without trailing blanks, as stored) of the localities that
// begin with the text in upper case, in table order; the field completion offers them.
std::vector<std::string> LocalityNamesStartingWith(CityTable& table, const std::string& text,
                                                   int limit);

}  // namespace velmora
