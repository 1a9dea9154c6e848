#include "app/SecondChartWindows.h"

#include <QMessageBox>
#include <optional>

#include "app/ChartWindowHost.h"
#include "app/CommandIds.h"
#include "charts/Progression.h"
#include "charts/SecondChart.h"
#include "charts/SolarReturn.h"
#include "engine/text/FixedText.h"
#include "engine/text/TextUtil.h"
#include "settings/Options.h"

namespace velmora {

namespace {

// The second chart keeps the zodiac and house system of the chart it was made from (or, for
// a stored chart, its own), as every recomputation of an existing record does.
void OpenComputed(ChartRecord second, ChartWindowHost& host, const ChartRecord& first) {
    host.ComputeChart(second);
    host.OpenSecondChartWindow(first, second);
}

void NoMoment(const char* title, QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(title),
                    QStringLiteral("No moment can be found for this chart."), QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("NoMoment"));
    box.exec();
}

}  // namespace

void ShowSecondChart(const SecondChartInput& input, const ChartRecord& chart, ChartWindowHost& host,
                     QWidget* parent) {
    switch (input.command) {
        case cmd::kTransits:
            if (const auto* transits = std::get_if<TransitsInput>(&input.parameters)) {
                ChartRecord second = transits->second;
                NameSecondChart(second, "Transits", chart);
                OpenComputed(second, host, chart);
            }
            return;
        case cmd::kCompareToDay:
            if (const auto* day = std::get_if<DateTimeInput>(&input.parameters)) {
                // The chart of a day is nobody's: the window names it after its date and time.
                ChartRecord second = day->second;
                SetFieldText(second.name, "");
                SetFieldText(second.firstName, "");
                OpenComputed(second, host, chart);
            }
            return;
        case cmd::kCompareTwoCharts:
            if (const auto* stored = std::get_if<ChartRecord>(&input.parameters))
                OpenComputed(*stored, host, chart);
            return;
        case cmd::kSolarRevolution:
            if (const auto* solar = std::get_if<SolarRevolutionInput>(&input.parameters)) {
                ChartRecord second = solar->second;
                const std::optional<DateTimeBlock> moment =
                    SolarReturnMoment(chart, solar->age, second.timeShift);
                if (!moment) {
                    NoMoment("Solar revolution", parent);
                    return;
                }
                second.birthTime = *moment;
                NameSecondChart(second, "Solar revolution", chart);
                OpenComputed(second, host, chart);
            }
            return;
        case cmd::kProgression:
            if (const auto* progression = std::get_if<DateTimeInput>(&input.parameters)) {
                ChartRecord second = progression->second;
                const std::optional<DateTimeBlock> moment =
                    ProgressedMoment(chart, second.birthTime, second.timeShift);
                if (!moment) {
                    NoMoment("Progression", parent);
                    return;
                }
                // The remark keeps the date progressed to; the chart shows the progressed one.
                SetFieldText(second.remark,
                             DateToText(second.birthTime,
                                        host.options().dateOrder == 1 ? kDayFirst : kMonthFirst));
                second.birthTime = *moment;
                NameSecondChart(second, "Progression", chart);
                OpenComputed(second, host, chart);
            }
            return;
        default:
            return;
    }
}

}  // namespace velmora
