#pragma once

#include "app/AppServices.h"

class QWidget;

namespace velmora {

class ChartFile;
struct Options;

// File › Source files › Import charts...: a file dialog, then the charts of the AAF, CSV or
// JSON file added to the chart file with a cancellable progress bar, then a summary box.
// FileError and ExchangeFileError go to the caller's command boundary.
void ImportChartsCommand(ChartFile& file, const Options& options, const FileChooser& choose,
                         QWidget* parent);

// File › Export › Charts...: the charts to export and the format, a file dialog, then the
// file written whole (a temporary file renamed over it).
void ExportChartsCommand(ChartFile& file, const FileChooser& choose, QWidget* parent);

}  // namespace velmora
