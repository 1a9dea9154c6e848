#include "places/LocalitySearch.h"

#include <algorithm>
#include <cstdint>

#include "engine/text/TextUtil.h"
#include "places/CityTable.h"

namespace velmora {

namespace {

// How far past the first match the exact name is looked for: names sharing a prefix sort
// together, and an exact name sorts before its longer relatives in a sound table, so a short
// look suffices; a damaged order only loses the preference, never the match.
constexpr int32_t kExactNameLookahead = 64;

bool StartsWith(CityTable& table, const std::string& probe, int32_t index) {
    return table.CompareKeys(probe, table.RecordKey(table.ReadRecord(index))) == 0;
}

// The first record whose key is not below the probe (prefix comparison), by bisection; the
// records are sorted by their keys.
int32_t LowerBound(CityTable& table, const std::string& probe) {
    int32_t lo = 0;
    int32_t hi = table.RecordCount();
    while (lo < hi) {
        const int32_t mid = static_cast<int32_t>(lo + (static_cast<int64_t>(hi) - lo) / 2);
        if (table.CompareKeys(probe, table.RecordKey(table.ReadRecord(mid))) > 0) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}

std::string NameOf(CityTable& table, int32_t index) {
    return TrimRight(table.FieldOfText(table.ReadRecord(index), kCityName));
}

}  // namespace

LocalityMatch FirstLocalityMatch(CityTable& table, const std::string& text) {
    const std::string probe = table.RecordKey(text);
    const std::string exactName = UpperText(TrimRight(text));
    const int32_t first = LowerBound(table, probe);
    if (first >= table.RecordCount() || !StartsWith(table, probe, first))
        return {false, first, false, false};
    const auto end = static_cast<int32_t>(
        std::min<int64_t>(table.RecordCount(), int64_t{first} + kExactNameLookahead));
    for (int32_t i = first; i < end && StartsWith(table, probe, i); ++i) {
        if (UpperText(NameOf(table, i)) != exactName) continue;
        // Equal names sort together: a second one, if any, follows at once.
        const bool twin =
            i + 1 < table.RecordCount() && UpperText(NameOf(table, i + 1)) == exactName;
        return {true, i, true, !twin};
    }
    return {true, first, false, false};
}

std::vector<std::string> LocalityNamesStartingWith(CityTable& table, const std::string& text,
                                                   int limit) {
    std::vector<std::string> names;
    const std::string probe = table.RecordKey(text);
    if (probe.empty()) return names;
    for (int32_t i = LowerBound(table, probe);
         i < table.RecordCount() && static_cast<int>(names.size()) < limit &&
         StartsWith(table, probe, i);
         ++i) {
        std::string name = NameOf(table, i);
        if (names.empty() || names.back() != name) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace velmora
