/*
 * Builds the two-chart graphs and shows each in a SecondGraphWindow through Show. The bi-wheel and
 * side-by-side commands build straight from the options. The transits command runs its dialog on a
 * copy of the natal record set to today at midnight, turns the confirmed start and step into a
 * query over twenty steps and computes the data under the wait cursor. The previsions command only
 * reshapes steps already computed.
 */
#include "graphics/ui/SecondGraphCommands.h"

#include <QApplication>
#include <chrono>
#include <memory>

#include "charts/CivilMinutes.h"
#include "engine/text/FixedText.h"
#include "engine/text/TextUtil.h"
#include "graphics/BiWheelGraph.h"
#include "graphics/PrevisionsGraph.h"
#include "graphics/SideBySideGraph.h"
#include "graphics/TransitGraph.h"
#include "graphics/ui/GraphicWindowHost.h"
#include "graphics/ui/SecondGraphWindow.h"
#include "graphics/ui/TransitsLineDialog.h"
#include "secondchart/ClassicPositions.h"
#include "secondchart/CrossAspects.h"
#include "secondchart/TimeGraphFeed.h"
#include "settings/Options.h"

namespace velmora {

namespace {

constexpr int kWheelHelp = 403;
constexpr int kSideBySideHelp = 404;
constexpr int kPrevisionsHelp = 409;
constexpr int kTransitsLineHelp = 410;
constexpr double kDefaultStepDays = 7.0;
constexpr int kStepsShown = 20;  // a transit graph covers twenty steps, as the line graph

SecondGraphWindow* Show(GraphicWindowHost& host, std::unique_ptr<ChartGraph> graph, int help,
                        const QString& title) {
    auto* window = new SecondGraphWindow(host, std::move(graph), help, title);
    host.ShowGraphicWindow(window);
    return window;
}

std::string TitleOf(const ChartRecord& record) {
    std::string title = FieldText(record.name);
    const std::string first = FieldText(record.firstName);
    // The space goes in only when both parts are non-empty: name "A" with first name "B" gives "A
    // B", an empty name gives just "B".
    if (!first.empty()) title += (title.empty() ? "" : " ") + first;
    return title;
}

// The wait cursor while a graph is computed.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

SecondGraphWindow* OpenBiWheelWindow(GraphicWindowHost& host, const ChartRecord& inner,
                                     const ChartRecord& outer) {
    const Options& options = host.options();
    AspectList cross;
    // Each cross aspect is copied field by field into the entry form the bi-wheel takes.
    for (const CrossAspect& a : FindCrossAspects(inner, outer, AspectSettingsOf(options)))
        cross.push_back(AspectEntry{a.first, a.second, a.kind, a.distance, a.strength});
    return Show(host, std::make_unique<BiWheelGraph>(inner, outer, std::move(cross), options),
                kWheelHelp, QStringLiteral("Two charts"));
}

SecondGraphWindow* OpenSideBySideWindow(GraphicWindowHost& host, const ChartRecord& left,
                                        const ChartRecord& right) {
    return Show(host, std::make_unique<SideBySideGraph>(left, right, host.options()),
                kSideBySideHelp, QStringLiteral("Side by side"));
}

SecondGraphWindow* RunTransitsLineGraphCommand(GraphicWindowHost& host, const ChartRecord& natal,
                                               QWidget* dialogParent) {
    // The graph starts today, at midnight.
    ChartRecord start = natal;
    // The lambda lets the host's clock, not the system clock directly, decide what today is.
    FillFromClock(start.birthTime, [&host] { return host.LocalNow(); });
    start.birthTime.hour = 0;
    start.birthTime.minute = 0;
    start.birthTime.weekday = 0;
    int choice = TransitsLineDialog::kSlowPlanets;
    double stepDays = kDefaultStepDays;
    if (!TransitsLineDialog::Run(start, choice, stepDays, host.dateOrder(), dialogParent))
        return nullptr;
    // A step outside a day to a year reads as the default step.
    if (!(stepDays >= 1.0 && stepDays <= 365.0)) stepDays = kDefaultStepDays;

    // The cursor stays a wait cursor until the function returns, window creation included.
    const WaitCursor wait;
    TransitQuery query;
    // The start is local time at the natal chart's time shift, turned into universal minutes.
    query.fromUtMinute = LocalToUtMinute(MinutesOf(start.birthTime), natal.timeShift);
    // The span is the step times 1440 minutes times twenty: 7 days give 201600 minutes.
    query.toUtMinute = query.fromUtMinute + static_cast<int64_t>(stepDays * 1440.0 * kStepsShown);
    // The slow-planet choice expands to the five ids 6 to 10; any other choice is the single id
    // the dialog returned.
    query.transiting = choice == TransitsLineDialog::kSlowPlanets ? std::vector<int>{6, 7, 8, 9, 10}
                                                                  : std::vector<int>{choice};
    query.natal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 22};
    // Every kind from 1 to kTransitKinds is switched on; index 0 is left as it was.
    for (int k = 1; k <= kTransitKinds; ++k) query.kinds[k] = true;
    const ClassicPositions positions(natal);
    TransitGraphData data = TransitGraphOf(positions, natal, query);
    data.title = TitleOf(natal);
    data.dateOrder = static_cast<int16_t>(host.dateOrder());
    data.nowUtMinute =
        std::chrono::floor<std::chrono::minutes>(host.UtcNow()).time_since_epoch().count();
    return Show(host, std::make_unique<TransitGraph>(natal, std::move(data), host.options()),
                kTransitsLineHelp, QStringLiteral("Transits line graph"));
}

SecondGraphWindow* OpenPrevisionsGraphWindow(GraphicWindowHost& host, const ChartRecord& natal,
                                             const std::vector<PrevisionStep>& steps) {
    PrevisionsGraphData data = PrevisionsGraphOf(steps);
    data.title = TitleOf(natal);
    data.dateOrder = static_cast<int16_t>(host.dateOrder());
    return Show(host, std::make_unique<PrevisionsGraph>(natal, std::move(data), host.options()),
                kPrevisionsHelp, QStringLiteral("Previsions"));
}

}  // namespace velmora
