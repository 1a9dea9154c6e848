#include "app/SecondChartCommands.h"

#include "app/CommandIds.h"
#include "app/CompareFileDialog.h"
#include "app/DateTimeDialog.h"
#include "app/PrevisionsDialog.h"
#include "app/SolarRevolutionDialog.h"
#include "app/TransitsDialog.h"
#include "charts/ChartFile.h"
#include "charts/ui/ChartChooser.h"

namespace velmora {

namespace {

// Runs the dialog; its confirmed input, or nothing after Cancel.
template <class Dialog>
auto Confirmed(Dialog& dialog) -> std::optional<std::decay_t<decltype(dialog.input())>> {
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.input();
}

std::optional<SecondChartInput::Parameters> Gather(int id, const ChartRecord& chart, int dateOrder,
                                                   const std::function<ChartFile&()>& chartFile,
                                                   const SecondChartServices& services,
                                                   QWidget* parent) {
    const LocalClock clock = services.clock ? services.clock : LocalClock(SystemLocalTime);
    switch (id) {
        case cmd::kTransits: {
            TransitsDialog dialog(DefaultTransits(chart, clock), dateOrder, services.chooseLocality,
                                  parent);
            return Confirmed(dialog);
        }
        case cmd::kCompareToDay:
        case cmd::kProgression: {
            DateTimeDialog dialog(DefaultDateTime(chart, clock), dateOrder, services.chooseLocality,
                                  parent);
            return Confirmed(dialog);
        }
        case cmd::kPrevisions2: {
            PrevisionsDialog dialog(DefaultPrevisions(chart, clock), dateOrder, parent);
            return Confirmed(dialog);
        }
        case cmd::kCompareTwoCharts: {
            ChartFile& file = chartFile();
            file.Refresh();  // another process may have changed the charts
            const int position = ChartChooser::ChooseChart(file.ChooserEntries(), parent);
            if (position < 0 || position >= file.Count()) return std::nullopt;
            return file.ReadChart(position);
        }
        case cmd::kCompareToFile: {
            CompareFileDialog dialog(DefaultCompareFile(chart), parent);
            return Confirmed(dialog);
        }
        case cmd::kSolarRevolution: {
            SolarRevolutionDialog dialog(DefaultSolarRevolution(chart, clock),
                                         services.chooseLocality, parent);
            return Confirmed(dialog);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<SecondChartInput> RunSecondChartCommand(int id, const ChartRecord& chart,
                                                      int dateOrder,
                                                      const std::function<ChartFile&()>& chartFile,
                                                      const SecondChartServices& services,
                                                      QWidget* parent) {
    std::optional<SecondChartInput::Parameters> parameters =
        Gather(id, chart, dateOrder, chartFile, services, parent);
    if (!parameters) return std::nullopt;
    SecondChartInput input{id, std::move(*parameters)};
    if (services.gathered) services.gathered(input);
    return input;
}

}  // namespace velmora
