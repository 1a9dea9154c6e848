#include "charts/SecondChart.h"

namespace velmora {

ChartRecord SecondChartAtNow(const ChartRecord& chart, const LocalClock& clock) {
    ChartRecord second = chart;
    FillFromClock(second.birthTime, clock);
    return second;
}

TransitsInput DefaultTransits(const ChartRecord& chart, const LocalClock& clock) {
    TransitsInput input;
    input.second = SecondChartAtNow(chart, clock);
    return input;
}

DateTimeInput DefaultDateTime(const ChartRecord& chart, const LocalClock& clock) {
    return DateTimeInput{SecondChartAtNow(chart, clock)};
}

PrevisionsInput DefaultPrevisions(const ChartRecord& chart, const LocalClock& clock) {
    PrevisionsInput input;
    input.second = SecondChartAtNow(chart, clock);
    return input;
}

SexSelection OppositeSex(int16_t sex) { return sex == 1 ? SexSelection::Woman : SexSelection::Man; }

CompareFileInput DefaultCompareFile(const ChartRecord& chart) {
    CompareFileInput input;
    input.sex = OppositeSex(chart.sex);
    return input;
}

SolarRevolutionInput DefaultSolarRevolution(const ChartRecord& chart, const LocalClock& clock) {
    SolarRevolutionInput input;
    input.second = chart;
    DateTimeBlock now;
    FillFromClock(now, clock);
    input.age = now.year - chart.birthTime.year;
    return input;
}

}  // namespace velmora
