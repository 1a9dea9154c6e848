/*
 * Moves charts between the chart file and exchange files. Import picks a file, takes the format
 * from its extension, reads the whole file, adds the charts under a cancellable progress dialog
 * and ends in a summary box. Export lets the user pick records and a format, proposes
 * "charts.<ext>" to the file chooser, reads the chosen records and writes them.
 */
#include "app/ChartExchangeCommands.h"

#include <QMessageBox>
#include <QProgressDialog>

#include "app/ChartExportDialog.h"
#include "charts/ChartFile.h"
#include "engine/text/SafeFile.h"
#include "exchange/ChartImport.h"
#include "exchange/ExchangeFormat.h"
#include "platform/AnsiText.h"

namespace velmora {

namespace {

// Files with fewer charts come in before a progress bar would be worth showing.
constexpr int kProgressFrom = 200;

// Of five summary lines, the first three become the box text and the last two the expandable
// details.
void ShowSummary(const ImportSummary& summary, QWidget* parent) {
    const std::vector<std::string> lines = ImportSummaryLines(summary);
    QString head;
    QString details;
    for (size_t i = 0; i < lines.size(); ++i) {
        QString& text = i < 3 ? head : details;
        text += FromAnsi(lines[i]) + QLatin1Char('\n');
    }
    // The refused records come right after the three counts.
    QMessageBox box(summary.refused.empty() ? QMessageBox::Information : QMessageBox::Warning,
                    QStringLiteral("Import charts"), head.trimmed(), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ImportSummary"));
    if (!details.isEmpty()) box.setDetailedText(details.chopped(1));  // the last line end
    box.exec();
}

}  // namespace

void ImportChartsCommand(ChartFile& file, const Options& options, const FileChooser& choose,
                         QWidget* parent) {
    // Without a chooser the command does nothing, and shows no message.
    if (!choose) return;
    const std::optional<QString> chosen = choose(parent, QString(), QString());
    if (!chosen) return;
    const std::string path = chosen->toStdString();
    const std::optional<ExchangeFormat> format = ExchangeFormatOfPath(path);
    if (!format) {
        QMessageBox::warning(parent, QStringLiteral("Import charts"),
                             QStringLiteral("Chart files end in .aaf, .csv or .json."));
        return;
    }
    ReadCharts read = ReadExchange(*format, ReadWholeFile(path, kExchangeReadPlace));
    const int total = static_cast<int>(read.charts.size());
    QProgressDialog progress(QStringLiteral("Importing charts..."), QStringLiteral("Cancel"), 0,
                             total, parent);
    progress.setObjectName(QStringLiteral("ImportProgress"));
    progress.setWindowModality(Qt::WindowModal);
    // 200 or more charts show the bar at once; a 150-chart import shows it only if it runs past 60
    // seconds.
    progress.setMinimumDuration(total >= kProgressFrom ? 0 : 60000);
    const ImportSummary summary =
        ImportCharts(std::move(read), options, file, [&progress](int done, int) {
            progress.setValue(done);
            return !progress.wasCanceled();
        });
    // The progress dialog is reset before the modal summary box opens.
    progress.reset();
    ShowSummary(summary, parent);
}

void ExportChartsCommand(ChartFile& file, const FileChooser& choose, QWidget* parent) {
    ChartExportDialog dialog(file.ChooserEntries(), parent);
    // A cancelled dialog or a missing chooser ends the command before any file dialog.
    if (dialog.exec() != QDialog::Accepted || !choose) return;
    const std::vector<int> positions = dialog.chosen();
    if (positions.empty()) return;
    const QString extension = FromAnsi(ExchangeFormatName(dialog.format()));
    const std::optional<QString> path =
        choose(parent, QStringLiteral("charts.") + extension, extension);
    if (!path) return;
    std::vector<ChartRecord> records;
    records.reserve(positions.size());
    // Rows of the dialog are indexes into ChooserEntries, so row i is read as chart i.
    for (int position : positions) records.push_back(file.ReadChart(position));
    ExportCharts(path->toStdString(), dialog.format(), records);
}

}  // namespace velmora
