#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/SecondChartCommands.h"
#include "charts/ui/ChartDialog.h"
#include "engine/ChartRecord.h"
#include "engine/Ephemeris.h"
#include "engine/text/TextUtil.h"
#include "settings/ui/OptionsDialogs.h"

class QWidget;

namespace velmora {

class ChartSections;

// A file dialog: the parent, the proposed file name and the extension; nothing when cancelled.
using FileChooser = std::function<std::optional<QString>(QWidget* parent, const QString& proposed,
                                                         const QString& extension)>;

// Everything the main window takes from outside: the clock, the tables behind the chart
// dialog, the computation, the report builder and the file dialogs. The program uses the
// defaults; tests put their own in.
struct AppServices {
    LocalClock clock;
    // Empty functions here mean the tables of the options' data folder.
    ChartDialogServices chartDialog;
    std::function<void(ChartRecord&, const EphemerisChoice&)> computeChart;
    std::shared_ptr<ChartSections> sections;
    FileChooser chooseChartFile;         // "Chart file"
    FileChooser chooseExportFile;        // "Export to text file"
    FileChooser chooseOptionsOpen;       // Options › Open
    FileChooser chooseOptionsSaveAs;     // Options › Save as
    FileChooser chooseImportFile;        // "Import charts"
    FileChooser chooseChartsExportFile;  // "Export charts"
    // "Export to picture file"
    FileChooser chooseGraphicExportFile;
    std::string optionsFileName{"options.cfg"};
    // The second-chart commands; an empty clock there means `clock`.
    SecondChartServices secondChart;
    // The settings dialogs' locality browser, colour dialog and analysis file dialog.
    OptionsDialogServices optionsDialogs;
};

// The services of the program: the system clock, the chart engine, the tables of the data
// folder named by the options, the platform's file dialogs.
AppServices DefaultServices();

}  // namespace velmora
