/*
 * Reads charts from CSV text. The bytes are first converted to CP1252, and SplitCsv cuts the text
 * into rows, each with the line it starts on. ReadChartsCsv maps the header names to column
 * positions and hands each later row to a CsvRowReader, which fills an ImportedChart and returns a
 * fault text, or an empty one. Failed rows go to refused with their line and the rest go to
 * charts. The whole read fails only when there is no header or a needed column is missing.
 */
#include "exchange/CsvChartReader.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "exchange/ChartJson.h"
#include "exchange/ExchangeText.h"

namespace velmora {

namespace {

enum class Column {
    kName,
    kFirstName,
    kRemark,
    kSex,
    kDate,
    kTime,
    kTimeShift,
    kLocality,
    kCountryCode,
    kAreaCode,
    kLatitude,
    kLongitude,
    kZodiac,
    kHouseSystem,
};

// Header names in lower case, as the chart export writes them.
const std::map<std::string, Column>& ColumnNames() {
    // Header texts are passed through Lower before lookup, so "FirstName" or " DATE " still match.
    static const std::map<std::string, Column> names = {
        {"name", Column::kName},
        {"firstname", Column::kFirstName},
        {"remark", Column::kRemark},
        {"sex", Column::kSex},
        {"date", Column::kDate},
        {"time", Column::kTime},
        {"timeshift", Column::kTimeShift},
        {"locality", Column::kLocality},
        {"countrycode", Column::kCountryCode},
        {"areacode", Column::kAreaCode},
        {"latitude", Column::kLatitude},
        {"longitude", Column::kLongitude},
        {"zodiac", Column::kZodiac},
        {"housesystem", Column::kHouseSystem},
    };
    return names;
}

// Trims blanks as well as lowering the case, so " Auto " becomes "auto".
std::string Lower(std::string_view text) {
    std::string out(TrimBlanks(text));
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Holds references to the column map, the row and the chart, so it must not outlive them. Read is
// its one entry point.
class CsvRowReader {
public:
    CsvRowReader(const std::map<Column, size_t>& columns, const CsvRow& row, ImportedChart& chart)
        : columns_(columns), row_(row), chart_(chart) {}
    std::string Read();

private:
    // The trimmed field of a column; empty when the file has no such column.
    std::string Field(Column column) const {
        // The index is not bounds-checked. It relies on ReadChartsCsv refusing any row whose field
        // count differs from the header's.
        const auto it = columns_.find(column);
        return it == columns_.end() ? std::string()
                                    : std::string(TrimBlanks(row_.fields[it->second]));
    }
    bool SetText(Column column, const char* what, auto& field, size_t limit);
    std::string ReadCodes();
    std::string ReadPlace();
    std::string ReadSettings();

    const std::map<Column, size_t>& columns_;
    const CsvRow& row_;
    ImportedChart& chart_;
};

// Fails only for control characters. Otherwise it stores the text cut to the limit and, when
// SetCutText reports a cut, records the label in chart.cut; ImportCharts turns "place" into its
// length.
bool CsvRowReader::SetText(Column column, const char* what, auto& field, size_t limit) {
    const std::string text = Field(column);
    if (HasControlCharacter(text)) return false;
    if (SetCutText(field, text, limit)) chart_.cut.push_back(what);
    return true;
}

std::string CsvRowReader::ReadCodes() {
    ChartRecord& record = chart_.record;
    // Both codes are read the same way. An empty field leaves the record's default, and a value
    // outside int16, such as 40000, gives "bad countryCode '40000'".
    for (const auto& [column, field, name] :
         {std::tuple{Column::kCountryCode, &record.countryCode, "countryCode"},
          std::tuple{Column::kAreaCode, &record.areaCode, "areaCode"}}) {
        const std::string text = Field(column);
        if (text.empty()) continue;
        const auto value = WholeInteger(text);
        if (!value || *value < -32768 || *value > 32767) {
            return std::string("bad ") + name + " '" + text + "'";
        }
        *field = static_cast<int16_t>(*value);
    }
    return {};
}

std::string CsvRowReader::ReadPlace() {
    ChartRecord& record = chart_.record;
    const std::string latitudeText = Field(Column::kLatitude);
    const std::string longitudeText = Field(Column::kLongitude);
    const auto latitude = WholeDecimal(latitudeText);
    const auto longitude = WholeDecimal(longitudeText);
    // The coordinates are checked before the time shift, so a row with both bad reports only the
    // coordinate fault.
    if (!latitude) return "bad latitude '" + latitudeText + "'";
    if (!longitude) return "bad longitude '" + longitudeText + "'";
    record.latitude = *latitude;
    record.longitude = *longitude;
    if (std::string fault = CoordinatesFault(record.latitude, record.longitude); !fault.empty()) {
        return fault;
    }
    const std::string shiftText = Field(Column::kTimeShift);
    // An empty or "auto" shift leaves shiftGiven false, so ImportCharts derives the shift from the
    // place.
    if (shiftText.empty() || Lower(shiftText) == "auto") return {};
    const auto shift = WholeDecimal(shiftText);
    if (!shift) return "bad timeShift '" + shiftText + "'";
    record.timeShift = *shift;
    chart_.shiftGiven = true;
    return ShiftFault(record.timeShift);
}

std::string CsvRowReader::ReadSettings() {
    // Keys are matched in lower case, so "Sidereal" is accepted. The given flags keep ImportCharts
    // from replacing these with the options.
    if (const std::string key = Lower(Field(Column::kZodiac)); !key.empty()) {
        const auto zodiac = ZodiacOfKey(key);
        if (!zodiac) return "bad zodiac '" + key + "'";
        chart_.record.sidereal = *zodiac;
        chart_.zodiacGiven = true;
    }
    if (const std::string key = Lower(Field(Column::kHouseSystem)); !key.empty()) {
        const auto houses = RecordHouseSystemOfKey(key);
        if (!houses) return "bad houseSystem '" + key + "'";
        chart_.record.houseSystem = *houses;
        chart_.housesGiven = true;
    }
    return {};
}

std::string CsvRowReader::Read() {
    ChartRecord& record = chart_.record;
    // The || chain stops at the first text with control characters. The place's limit is the
    // locality field size less one, the same length ImportCharts reports.
    if (!SetText(Column::kName, "name", record.name, kDialogNameLength) ||
        !SetText(Column::kFirstName, "first name", record.firstName, kDialogNameLength) ||
        !SetText(Column::kRemark, "remark", record.remark, kDialogNameLength) ||
        !SetText(Column::kLocality, "place", record.locality, record.locality.size() - 1)) {
        return "control characters in a text";
    }
    const std::string sex = Lower(Field(Column::kSex));
    // An empty sex is accepted and stored as 0, the same as "f".
    if (sex != "m" && sex != "f" && !sex.empty()) return "bad sex '" + sex + "'";
    record.sex = sex == "m" ? 1 : 0;
    // The braced list evaluates all four readers before the loop checks any of them, so later
    // readers run even after an earlier fault. Only the first non-empty fault is returned.
    for (const std::string& fault :
         {ReadDateAndTime(Field(Column::kDate), Field(Column::kTime), record.birthTime),
          ReadPlace(), ReadCodes(), ReadSettings()}) {
        if (!fault.empty()) return fault;
    }
    return {};
}

}  // namespace

std::vector<CsvRow> SplitCsv(std::string_view text) {
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string field;
    bool quoted = false;  // inside a quoted field
    bool rowStarted = false;
    int line = 1;
    row.line = 1;
    // The pending field is always pushed, so a blank line becomes a row with one empty field.
    const auto endRow = [&] {
        row.fields.push_back(std::move(field));
        field.clear();
        rows.push_back(std::move(row));
        row = CsvRow{};
        rowStarted = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!rowStarted) {
            row.line = line;
            rowStarted = true;
        }
        if (quoted) {
            // Inside quotes, a doubled quote adds one quote character to the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // A CR LF inside a quoted field is counted once, at the LF, and a lone CR counts
                // too. The row keeps the line it started on.
                if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
                    ++line;
                }
                field += c;
            }
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else if (c == ',') {
            row.fields.push_back(std::move(field));
            field.clear();
        } else if (c == '\r' || c == '\n') {
            // CR LF is taken as one line break, so it ends only one row.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++line;
            endRow();
        } else {
            field += c;
        }
    }
    // An unclosed quote has swallowed the rest of the text into its field.
    if (quoted) {
        row.unterminated = true;
        endRow();
    } else if (rowStarted) {
        endRow();
    }
    return rows;
}

ReadCharts ReadChartsCsv(std::string_view bytes) {
    const std::string text = ExchangeFileToCp1252(bytes);
    std::vector<CsvRow> rows = SplitCsv(text);
    // Blank lines are no records.
    std::erase_if(rows, [](const CsvRow& row) {
        return row.fields.size() == 1 && TrimBlanks(row.fields[0]).empty() && !row.unterminated;
    });
    if (rows.empty()) throw ExchangeFileError("no header row");
    std::map<Column, size_t> columns;
    const CsvRow& header = rows.front();
    for (size_t i = 0; i < header.fields.size(); ++i) {
        const auto it = ColumnNames().find(Lower(header.fields[i]));
        // Unknown names are ignored, and for a repeated name the first column wins.
        if (it != ColumnNames().end() && !columns.contains(it->second)) columns[it->second] = i;
    }
    for (const auto& [name, column] :
         {std::pair{"date", Column::kDate}, std::pair{"time", Column::kTime},
          std::pair{"latitude", Column::kLatitude}, std::pair{"longitude", Column::kLongitude}}) {
        if (!columns.contains(column)) {
            throw ExchangeFileError(std::string("the header row has no column '") + name + "'");
        }
    }
    ReadCharts result;
    for (size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        if (row.unterminated) {
            result.refused.push_back({row.line, "a quote that is never closed"});
            continue;
        }
        // Requiring the header's field count here is what keeps Field's index in range.
        if (row.fields.size() != header.fields.size()) {
            result.refused.push_back({row.line, std::to_string(row.fields.size()) +
                                                    " fields where the header has " +
                                                    std::to_string(header.fields.size())});
            continue;
        }
        ImportedChart chart;
        chart.line = row.line;
        const std::string fault = CsvRowReader(columns, row, chart).Read();
        if (fault.empty())
            result.charts.push_back(std::move(chart));
        else
            result.refused.push_back({row.line, fault});
    }
    return result;
}

}  // namespace velmora
