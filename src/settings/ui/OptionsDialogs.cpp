/*
 * Maps a settings command id to its dialog, which is built over the current options. RunOn runs
 * the dialog modally and copies its edited options back only when the user accepts. The locality
 * and list dialogs also get their choosers from OptionsDialogServices. Commands without a case
 * return false and leave the options untouched.
 */
#include "settings/ui/OptionsDialogs.h"

#include "settings/ui/ChartPreferencesDialog.h"
#include "settings/ui/GraphPreferencesDialog.h"
#include "settings/ui/OrbsDialog.h"
#include "settings/ui/PageSetupDialog.h"
#include "settings/ui/PlanetsDialog.h"
#include "ui/CommandIds.h"
#include "ui/CommandTable.h"

namespace velmora {

namespace {

// Works with any dialog that offers exec() and options(). On Cancel the caller's options stay
// exactly as they were passed.
template <class Dialog>
bool RunOn(Dialog& dialog, Options& options) {
    if (dialog.exec() != QDialog::Accepted) return false;
    options = dialog.options();
    return true;
}

}  // namespace

// Membership is decided by command group, not by the switch in EditOptions. A Settings command
// with no case there makes EditOptions return false.
bool IsOptionsDialogCommand(int commandId) { return GroupOf(commandId) == CommandGroup::Settings; }

bool EditOptions(int commandId, Options& options, const OptionsDialogServices& services,
                 QWidget* parent) {
    switch (commandId) {
        case cmd::kPlanetsDisplayed:
        case cmd::kPlanetsAspects: {
            PlanetsDialog dialog(options,
                                 commandId == cmd::kPlanetsAspects
                                     ? PlanetsDialog::Variant::Aspected
                                     : PlanetsDialog::Variant::Displayed,
                                 parent);
            return RunOn(dialog, options);
        }
        case cmd::kOrbs: {
            OrbsDialog dialog(options, parent);
            return RunOn(dialog, options);
        }
        case cmd::kChartPreferences: {
            ChartPreferencesDialog dialog(options, parent);
            return RunOn(dialog, options);
        }
        case cmd::kGraphicColors:
            // The list dialogs come from factory functions; the result is dereferenced so RunOn
            // can run it like the others.
            return RunOn(*ListSettingsDialog::GraphColors(options, services.chooseColor, parent),
                         options);
        case cmd::kGraphicPreferences: {
            GraphPreferencesDialog dialog(options, parent);
            return RunOn(dialog, options);
        }
        case cmd::kLocalityOptions: {
            // An empty chooseLocality makes the dialog take the typed locality name as it stands.
            LocalityDialog dialog(options, services.chooseLocality, parent);
            return RunOn(dialog, options);
        }
        case cmd::kPageSetup: {
            PageSetupDialog dialog(options, parent);
            return RunOn(dialog, options);
        }
        case cmd::kAnalysisFiles:
            return RunOn(
                *ListSettingsDialog::AnalysisFiles(options, services.chooseAnalysisFile, parent),
                options);
        default:
            return false;
    }
}

}  // namespace velmora
