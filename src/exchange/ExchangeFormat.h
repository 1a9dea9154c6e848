#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ChartRecord.h"
#include "exchange/ImportedCharts.h"

namespace velmora {

enum class ExchangeFormat { kAaf, kCsv, kJson };

// "aaf", "csv", "json" and back (letter case aside); nothing for another name.
std::optional<ExchangeFormat> ExchangeFormatNamed(std::string_view name);
std::string ExchangeFormatName(ExchangeFormat format);
// The format a file's extension names (".aaf", ".csv", ".json"), or nothing.
std::optional<ExchangeFormat> ExchangeFormatOfPath(std::string_view path);

// The charts of a file's bytes in the format.
ReadCharts ReadExchange(ExchangeFormat format, std::string_view bytes);
// The records as a file of the format.
std::string WriteExchange(ExchangeFormat format, const std::vector<ChartRecord>& records);

// Place numbers of the exchange files' failures.
constexpr int kExchangeReadPlace = 721;
constexpr int kExchangeWritePlace = 722;

// Writes the records to a file of the format, atomically (a temporary file renamed over it).
// Throws FileError.
void ExportCharts(const std::string& path, ExchangeFormat format,
                  const std::vector<ChartRecord>& records);

}  // namespace velmora
