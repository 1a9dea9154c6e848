/*
 * Builds the program's own AppServices: the system clock, the chart engine's computation, a new
 * report section builder and one platform file dialog for each chooser slot. Each dialog runs
 * modally and yields the first selected path, or nothing when it is cancelled or nothing is
 * chosen. Options open and save-as share one dialog function that differs only in accept mode and
 * file mode.
 */
#include "app/AppServices.h"

#include <QFileDialog>

#include "engine/ChartEngine.h"
#include "engine/Ephemeris.h"
#include "reports/ReportSections.h"

namespace velmora {

namespace {

// An empty path is turned into nothing, so callers treat it like a cancelled dialog.
std::optional<QString> Chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path;
}

// The proposed name and extension are ignored; the dialog opens with no starting folder or
// selection.
std::optional<QString> OpenChartFileDialog(QWidget* parent, const QString&, const QString&) {
    QFileDialog dialog(parent, QStringLiteral("Chart file"), QString(),
                       QStringLiteral("Chart files (*.40e)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);  // a new name creates the chart file
    dialog.setDefaultSuffix(QStringLiteral("40e"));
    dialog.setOption(QFileDialog::ReadOnly, false);
    // The selection is checked for emptiness first, because first() needs a non-empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Chosen(dialog.selectedFiles().first());
}

std::optional<QString> ExportDialog(QWidget* parent, const QString& proposed,
                                    const QString& extension) {
    // The filter names the given extension: "txt" gives "ANSI file (*.txt)", and setDefaultSuffix
    // adds it to a typed name that has no suffix.
    QFileDialog dialog(parent, QStringLiteral("Export to text file"), proposed,
                       QStringLiteral("ANSI file (*.%1)").arg(extension));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(extension);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Chosen(dialog.selectedFiles().first());
}

// The extension argument is ignored; a name typed without a suffix gets svg, while names ending in
// png or pdf are kept as typed.
std::optional<QString> GraphicExportDialog(QWidget* parent, const QString& proposed,
                                           const QString& /*extension*/) {
    QFileDialog dialog(parent, QStringLiteral("Export to picture file"), proposed,
                       QStringLiteral("Pictures (*.svg *.png *.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("svg"));
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Chosen(dialog.selectedFiles().first());
}

// Saving accepts any name, so a new options file can be made; opening only accepts a file that
// already exists.
std::optional<QString> OptionsDialog(QWidget* parent, const QString& proposed, bool save) {
    QFileDialog dialog(parent, QString(), proposed, QStringLiteral("Option files (*.cfg)"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("cfg"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Chosen(dialog.selectedFiles().first());
}

// With "All files" any name can be chosen; the import command refuses names whose extension it
// does not know.
std::optional<QString> ImportChartsDialog(QWidget* parent, const QString&, const QString&) {
    QFileDialog dialog(parent, QStringLiteral("Import charts"), QString(),
                       QStringLiteral("Chart exchange files (*.aaf *.csv *.json);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Chosen(dialog.selectedFiles().first());
}

std::optional<QString> ExportChartsDialog(QWidget* parent, const QString& proposed,
                                          const QString& extension) {
    // The format name is upper-cased for the label, so "csv" gives "CSV file (*.csv)".
    QFileDialog dialog(parent, QStringLiteral("Export charts"), proposed,
                       QStringLiteral("%1 file (*.%2)").arg(extension.toUpper(), extension));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(extension);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Chosen(dialog.selectedFiles().first());
}

}  // namespace

// chartDialog, secondChart and optionsDialogs are left default-constructed and optionsFileName
// keeps "options.cfg", so those parts fall back to their own defaults.
AppServices DefaultServices() {
    AppServices services;
    services.clock = SystemLocalTime;
    // ComputeChart is also called with the record alone, so a lambda picks the two-argument call
    // for the std::function.
    services.computeChart = [](ChartRecord& record, const EphemerisChoice& choice) {
        ComputeChart(record, choice);
    };
    // Each call gives a new builder, held through its ChartSections base.
    services.sections = std::make_shared<ReportSections>();
    services.chooseChartFile = OpenChartFileDialog;
    services.chooseExportFile = ExportDialog;
    services.chooseGraphicExportFile = GraphicExportDialog;
    services.chooseImportFile = ImportChartsDialog;
    services.chooseChartsExportFile = ExportChartsDialog;
    // The proposed name is passed on but the extension is dropped; whether the dialog saves is
    // fixed by the slot.
    services.chooseOptionsOpen = [](QWidget* parent, const QString& proposed, const QString&) {
        return OptionsDialog(parent, proposed, false);
    };
    services.chooseOptionsSaveAs = [](QWidget* parent, const QString& proposed, const QString&) {
        return OptionsDialog(parent, proposed, true);
    };
    return services;
}

}  // namespace velmora
