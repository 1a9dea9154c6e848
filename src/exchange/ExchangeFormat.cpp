/*
 * Maps format names and file extensions to ExchangeFormat, and sends reading, writing and
 * exporting to the AAF, CSV or JSON codec. In each switch, kJson breaks out to a return after the
 * switch, so the function returns a value even for a value outside the enum.
 */
#include "exchange/ExchangeFormat.h"

#include <cctype>

#include "engine/text/SafeFile.h"
#include "exchange/AafCodec.h"
#include "exchange/ChartTable.h"
#include "exchange/CsvChartReader.h"
#include "exchange/JsonChartCodec.h"

namespace velmora {

namespace {

// Unlike the CSV reader's Lower, this one does not trim blanks.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<ExchangeFormat> ExchangeFormatNamed(std::string_view name) {
    // Matching ignores letter case, so "CSV" or "Json" are accepted.
    const std::string lower = Lower(name);
    if (lower == "aaf") return ExchangeFormat::kAaf;
    if (lower == "csv") return ExchangeFormat::kCsv;
    if (lower == "json") return ExchangeFormat::kJson;
    return std::nullopt;
}

std::string ExchangeFormatName(ExchangeFormat format) {
    switch (format) {
        case ExchangeFormat::kAaf:
            return "aaf";
        case ExchangeFormat::kCsv:
            return "csv";
        case ExchangeFormat::kJson:
            break;
    }
    return "json";
}

std::optional<ExchangeFormat> ExchangeFormatOfPath(std::string_view path) {
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    // Only '/' counts as a separator. A dot before the last slash, as in "dir.v/file", means no
    // extension, while "a.tar.CSV" gives csv.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return std::nullopt;
    }
    return ExchangeFormatNamed(path.substr(dot + 1));
}

ReadCharts ReadExchange(ExchangeFormat format, std::string_view bytes) {
    switch (format) {
        case ExchangeFormat::kAaf:
            return ReadAaf(bytes);
        case ExchangeFormat::kCsv:
            return ReadChartsCsv(bytes);
        case ExchangeFormat::kJson:
            break;
    }
    return ReadChartsJson(bytes);
}

std::string WriteExchange(ExchangeFormat format, const std::vector<ChartRecord>& records) {
    switch (format) {
        case ExchangeFormat::kAaf:
            return WriteAaf(records);
        case ExchangeFormat::kCsv:
            return ChartsCsv(records);
        case ExchangeFormat::kJson:
            break;
    }
    return WriteChartsJson(records);
}

void ExportCharts(const std::string& path, ExchangeFormat format,
                  const std::vector<ChartRecord>& records) {
    // The whole text is built in memory before any writing starts, and errors from either step
    // reach the caller.
    WriteFileAtomically(path, WriteExchange(format, records), kExchangeWritePlace);
}

}  // namespace velmora
