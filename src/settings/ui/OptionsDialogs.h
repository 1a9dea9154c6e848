#pragma once

#include "settings/Options.h"
#include "settings/ui/ListSettingsDialog.h"
#include "settings/ui/LocalityDialog.h"

class QWidget;

namespace velmora {

// What the settings dialogs take from outside: the localities browser, the colour dialog and
// the analysis file dialog.
struct OptionsDialogServices {
    LocalityChooser chooseLocality;  // empty: the locality field takes the typed name
    ColorChooser chooseColor{ChooseGraphColor};
    AnalysisFileChooser chooseAnalysisFile{ChooseAnalysisFile};
};

// True for the commands that run one settings dialog: Planets displayed, Planets aspects,
// Orbs, chart Preferences, Graph colors, graphics Preferences, Locality, Page setup and
// Analysis files.
bool IsOptionsDialogCommand(int commandId);

// Runs the dialog of the command on a copy of the settings; only OK copies the copy back.
// Returns true on OK. No dialog writes the options file.
bool EditOptions(int commandId, Options& options, const OptionsDialogServices& services,
                 QWidget* parent);

}  // namespace velmora
