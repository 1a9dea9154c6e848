/*
 * Builds the defaults that the second-chart dialogs start from. Transits, date-time and previsions
 * each take a copy of the open chart moved to the clock's present moment. Compare-file proposes
 * the opposite sex, and solar revolution keeps the chart's own birth data with an age from the
 * clock's year. NameSecondChart then titles the resulting chart.
 */
#include "charts/SecondChart.h"

#include <string>

#include "engine/text/FixedText.h"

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
    // Only the years are subtracted: a birth in December 1980 and a clock in March 2024 give 44,
    // even before the birthday.
    input.age = now.year - chart.birthTime.year;
    return input;
}

void NameSecondChart(ChartRecord& second, std::string_view label, const ChartRecord& chart) {
    std::string whose = TrimRight(FieldText(chart.name));
    const std::string firstName = TrimRight(FieldText(chart.firstName));
    if (!whose.empty() && !firstName.empty()) whose += ' ';
    whose += firstName;
    // The first name keeps one character less than its field's size, 20 for the 21-byte field:
    // "Smith" and "Ann" give "Smith Ann".
    SetFieldText(second.name, label);
    // Cut first, then trimmed, so the title does not end in the blank before a cut word.
    SetFieldText(second.firstName, TrimRight(LeftStr(whose, int(second.firstName.size()) - 1)));
}

}  // namespace velmora
