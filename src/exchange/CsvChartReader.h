#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange/ImportedCharts.h"

namespace velmora {

// The charts of a CSV file (RFC 4180: commas, fields in double quotes where they hold commas,
// quotes or line breaks; UTF-8 with or without a byte order mark, else CP1252). The first row
// names the columns, in any order and letter case: date (YYYY-MM-DD), time (HH:MM), latitude
// and longitude (d.mm, positive north and west) are needed; name, firstName, remark, sex
// (m/f), timeShift (h.mm, or empty or "auto"), locality, countryCode, areaCode, zodiac and
// houseSystem are taken when present; other columns (those of the computed chart the export
// writes) are passed over. Throws ExchangeFileError when the header lacks a needed column.
ReadCharts ReadChartsCsv(std::string_view bytes);

// The rows of CSV text, each with the line it starts on; a row whose quote is never closed
// ends the text and is marked unterminated.
struct CsvRow {
    int line{0};
    std::vector<std::string> fields;
    bool unterminated{false};
};
std::vector<CsvRow> SplitCsv(std::string_view text);

}  // namespace velmora
