/*
 * Writes charts as CSV whose columns follow the keys of ChartJson, so a chart's CSV row and its
 * JSON use the same names for values. Cell turns each JSON value into a field, Number writes
 * doubles as the shortest text that reads back the same, and CsvField quotes text when it must.
 */
#include "exchange/ChartTable.h"

#include <charconv>

#include "engine/ChartEngine.h"
#include "exchange/ChartJson.h"

namespace velmora {

namespace {

std::string Number(double value) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    // If the conversion reports an error, the field is left empty.
    return error == std::errc() ? std::string(text, end) : std::string();
}

// Strings are quoted as needed and floats go through Number. Null becomes an empty field, and
// integers and booleans keep their JSON form, e.g. 12 or true.
std::string Cell(const Json& value) {
    if (value.is_string()) return CsvField(value.get<std::string>());
    if (value.is_number_float()) return Number(value.get<double>());
    if (value.is_null()) return {};
    return value.dump();
}

}  // namespace

std::string CsvField(const std::string& text) {
    // Text with no comma, quote, CR or LF is written as it is. Otherwise it is wrapped in quotes
    // with each quote doubled, e.g. a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string ChartsCsv(const std::vector<ChartRecord>& records) {
    std::string csv = "position";
    // The columns are the keys of a chart's JSON, so both exports name the values alike.
    const Json sample = ChartJson(ChartRecord{});
    for (const auto& [key, value] : sample.items()) {
        if (key != "points") csv += "," + key;
    }
    // The longitudes follow as one column per point, taken straight from record.calc.point rather
    // than from the JSON "points" array.
    for (int id = 1; id <= kPointCount; ++id) csv += "," + CsvField(std::string(PointLongName(id)));
    csv += ",retrograde\r\n";
    for (size_t position = 0; position < records.size(); ++position) {
        const ChartRecord& record = records[position];
        // The position is the record's 0-based index in the given vector.
        csv += std::to_string(position);
        const Json json = ChartJson(record);
        for (const auto& [key, value] : json.items()) {
            if (key != "points") csv += "," + Cell(value);
        }
        for (int id = 1; id <= kPointCount; ++id) {
            csv += "," + Number(record.calc.point[static_cast<size_t>(id)]);
        }
        std::string retrograde;
        // Retrograde bodies are listed by id with blanks between them, e.g. bodies 3 and 5 give "3
        // 5". The field is empty when there are none.
        for (int id = 1; id <= kBodyCount; ++id) {
            if (record.calc.retrograde[static_cast<size_t>(id)] == 0) continue;
            if (!retrograde.empty()) retrograde += ' ';
            retrograde += std::to_string(id);
        }
        csv += "," + retrograde + "\r\n";
    }
    return csv;
}

}  // namespace velmora
