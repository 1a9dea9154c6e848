#include "cli/PlaceSearch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/text/NumberRule.h"
#include "engine/text/TextUtil.h"
#include "places/CityTable.h"

namespace velmora {

namespace {

std::string NameOf(CityTable& table, int32_t index) {
    return TrimRight(table.FieldOfText(table.ReadRecord(index), kCityName));
}

bool KeyStartsWith(CityTable& table, int32_t index, const std::string& probe) {
    const std::string key = table.RecordKey(table.ReadRecord(index));
    return key.compare(0, probe.size(), probe) == 0;
}

bool NameStartsWith(CityTable& table, int32_t index, const std::string& probe) {
    return UpperText(NameOf(table, index)).compare(0, probe.size(), probe) == 0;
}

}  // namespace

std::vector<int32_t> LocalitiesStartingWith(CityTable& table, const std::string& text) {
    std::vector<int32_t> indices;
    const std::string probe = UpperText(text);
    if (probe.empty()) {
        for (int32_t i = 0; i < table.RecordCount(); ++i) indices.push_back(i);
        return indices;
    }
    // The records are sorted by their upper-cased text, which begins with the name, so the
    // names with this beginning are one run around any match the search finds. A name can
    // be shorter than the text only when the text runs into the next field, so the run is
    // found with the part of the text that fits the name field and then checked name by name.
    const std::string fieldProbe =
        probe.substr(0, static_cast<size_t>(std::max(1, table.FieldLength(kCityName))));
    const FindResult found = table.FindKey(fieldProbe);
    if (!found.found) return indices;
    int32_t first = found.position;
    while (first > 0 && KeyStartsWith(table, first - 1, fieldProbe)) --first;
    for (int32_t i = first; i < table.RecordCount() && KeyStartsWith(table, i, fieldProbe); ++i) {
        if (NameStartsWith(table, i, probe)) indices.push_back(i);
    }
    return indices;
}

std::optional<int32_t> FindLocalityNamed(CityTable& table, const std::string& text) {
    const std::string probe = UpperText(TrimRight(text));
    if (probe.empty()) return std::nullopt;
    for (int32_t index : LocalitiesStartingWith(table, probe)) {
        if (UpperText(NameOf(table, index)) == probe) return index;
    }
    return std::nullopt;
}

std::vector<int32_t> LocalitiesNamed(CityTable& table, const std::string& text,
                                     std::optional<int> country, std::optional<int> area) {
    const std::string probe = UpperText(TrimRight(text));
    std::vector<std::pair<double, int32_t>> named;  // population, record
    if (probe.empty()) return {};
    for (int32_t index : LocalitiesStartingWith(table, probe)) {
        const std::string record = table.ReadRecord(index);
        if (UpperText(TrimRight(table.FieldOfText(record, kCityName))) != probe) continue;
        if (country && FieldInteger(table.FieldOfText(record, kCityCountry)) != *country) continue;
        if (area && FieldInteger(table.FieldOfText(record, kCityArea)) != *area) continue;
        const double population = table.FieldCount() >= kCityPopulation
                                      ? FieldReal(table.FieldOfText(record, kCityPopulation))
                                      : 0.0;
        named.emplace_back(std::isfinite(population) ? population : 0.0, index);
    }
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int32_t> indices;
    for (const auto& [population, index] : named) indices.push_back(index);
    return indices;
}

std::vector<std::string> NearestLocalityNames(CityTable& table, const std::string& text,
                                              int count) {
    std::vector<std::string> names;
    if (table.RecordCount() == 0 || count <= 0) return names;
    // Shorten the text until some names begin with it; with nothing in common, the names
    // around the place where it would sort.
    std::string probe = UpperText(TrimRight(text));
    std::vector<int32_t> run;
    while (!probe.empty()) {
        run = LocalitiesStartingWith(table, probe);
        if (!run.empty()) break;
        probe.pop_back();
    }
    if (run.empty()) {
        const int32_t at = table.FindKey(UpperText(text)).position;
        const int32_t from = std::max(0, std::min(at, table.RecordCount() - count));
        for (int32_t i = from; i < table.RecordCount() && i < from + count; ++i) run.push_back(i);
    }
    for (int32_t index : run) {
        const std::string name = NameOf(table, index);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        if (static_cast<int>(names.size()) == count) break;
    }
    return names;
}

}  // namespace velmora
