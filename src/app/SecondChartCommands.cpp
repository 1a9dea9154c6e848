/*
 * Gathers the parameters of one second-chart command through its dialog and returns them as a
 * SecondChartInput. RunSecondChartCommand calls Gather, which picks the dialog by command id and
 * fills it with defaults from the window's chart and the local clock. Gather returns nothing on
 * Cancel or for an unknown id. For the commands that work at the present moment, a PresentMoment
 * wraps the dialog: Prepared must run before the dialog is built and Settled after it closes,
 * because Settled works from the chart that Prepared stored. Compare 2 charts asks the chart file
 * for a stored chart instead of running a dialog.
 */
#include "app/SecondChartCommands.h"

#include "charts/ChartFile.h"
#include "charts/ui/ChartChooser.h"
#include "charts/ui/CompareFileDialog.h"
#include "charts/ui/DateTimeDialog.h"
#include "charts/ui/PrevisionsDialog.h"
#include "charts/ui/SolarRevolutionDialog.h"
#include "charts/ui/TransitsDialog.h"
#include "ui/CommandIds.h"

namespace velmora {

namespace {

// Runs the dialog; its confirmed input, or nothing after Cancel.
template <class Dialog>
auto Confirmed(Dialog& dialog) -> std::optional<std::decay_t<decltype(dialog.input())>> {
    // Any result other than Accepted, such as closing the dialog from its title bar, counts as
    // Cancel.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.input();
}

// The second chart at the present moment: the local time of its place and its own shift.
// Without the time tables it keeps the computer's local time and the chart's shift.
class PresentMoment {
public:
    // The instant is read once here, so Prepared and Settled share one moment; a clock from the
    // services is used before the system's UTC clock.
    explicit PresentMoment(const SecondChartServices& services)
        : lookup_(services.findTimeShift),
          instant_(services.now ? services.now() : SystemUtcNow()) {}

    template <class Input>
    Input Prepared(Input input) {
        // With an empty lookup the input passes through unchanged.
        if (lookup_) {
            try {
                // The work is done on a copy, so a throw from SetLocalTimeAt leaves input.second
                // exactly as the defaults made it.
                ChartRecord atPlace = input.second;
                SetLocalTimeAt(atPlace, instant_, lookup_);
                input.second = atPlace;
            } catch (const std::exception&) {
                // Clearing the lookup also makes Settled skip its adjustment for the rest of this
                // command.
                lookup_ = nullptr;  // no tables: the computer's clock as it was read
            }
        }
        // proposed_ holds the second chart as the dialog first shows it; Settled hands it to
        // SettleSecondChart together with the chart the user edited.
        proposed_ = input.second;
        return input;
    }

    // The dialog's second chart gets its own shift for the place and date it now has.
    template <class Input>
    std::optional<SecondChartInput::Parameters> Settled(std::optional<Input> input) {
        if (!input) return std::nullopt;
        if (lookup_) SettleSecondChart(input->second, proposed_, instant_, lookup_);
        // The dialog's input type is one of the alternatives of Parameters, so it converts into
        // the variant on return.
        return std::move(*input);
    }

private:
    TimeShiftLookup lookup_;
    std::chrono::sys_seconds instant_;
    ChartRecord proposed_;
};

std::optional<SecondChartInput::Parameters> Gather(int id, const ChartRecord& chart, int dateOrder,
                                                   const std::function<ChartFile&()>& chartFile,
                                                   const SecondChartServices& services,
                                                   QWidget* parent) {
    // An empty clock in the services means the system's local time.
    const LocalClock clock = services.clock ? services.clock : LocalClock(SystemLocalTime);
    switch (id) {
        case cmd::kTransits: {
            // A fresh PresentMoment for each command, so a lookup cleared by an earlier failure is
            // tried again.
            PresentMoment now(services);
            TransitsDialog dialog(now.Prepared(DefaultTransits(chart, clock)), dateOrder,
                                  services.chooseLocality, parent);
            return now.Settled(Confirmed(dialog));
        }
        case cmd::kCompareToDay:
        case cmd::kProgression: {
            PresentMoment now(services);
            DateTimeDialog dialog(now.Prepared(DefaultDateTime(chart, clock)), dateOrder,
                                  services.chooseLocality, parent);
            return now.Settled(Confirmed(dialog));
        }
        case cmd::kPrevisions2: {
            PresentMoment now(services);
            PrevisionsDialog dialog(now.Prepared(DefaultPrevisions(chart, clock)), dateOrder,
                                    parent);
            return now.Settled(Confirmed(dialog));
        }
        case cmd::kCompareTwoCharts: {
            // The chart file is asked for only here, so a FileError from opening, refreshing or
            // reading it reaches the caller of RunSecondChartCommand.
            ChartFile& file = chartFile();
            file.Refresh();  // another process may have changed the charts
            const int position = ChartChooser::ChooseChart(file.ChooserEntries(), parent);
            // A negative position (the chooser was cancelled) and a position past the end of the
            // refreshed file both end the command as Cancel.
            if (position < 0 || position >= file.Count()) return std::nullopt;
            return file.ReadChart(position);
        }
        case cmd::kCompareToFile: {
            // Compare to file and Solar revolution use no PresentMoment, so their defaults keep
            // the times they were made with.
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
    // The receiver runs before the input is returned, so it sees the input before the caller shows
    // any window.
    if (services.gathered) services.gathered(input);
    return input;
}

}  // namespace velmora
