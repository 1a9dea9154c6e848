#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/ChartRecord.h"
#include "engine/text/TextUtil.h"

// The input of the commands that set a chart against a second moment, place or chart:
// transits, comparison with a day, previsions, comparison with the chart file, solar
// revolution and progression. Each starts from these defaults, which its dialog then shows.
namespace velmora {

// The transiting points offered by the transits command: the Moon to Pluto.
constexpr int kFirstTransitingPoint = 2;
constexpr int kLastTransitingPoint = 10;

// The integer fields of the second-chart dialogs: text limit and accepted values.
struct IntegerFieldLimits {
    int width{0};
    long minimum{0};
    long maximum{0};
};
constexpr IntegerFieldLimits kTransitMonthsField{2, 1, 12};
constexpr IntegerFieldLimits kPrevisionStepsField{2, 2, 99};
constexpr IntegerFieldLimits kAgeField{3, 0, 999};  // compare-file ages and solar-return age
constexpr IntegerFieldLimits kPointsPositiveField{4, 0, 1500};
constexpr IntegerFieldLimits kPointsNegativeField{4, 0, 800};
constexpr IntegerFieldLimits kPositiveNegativeField{4, 0, 1500};

// The previsions step is shown in days.hours form with this width and these decimals.
constexpr int kPrevisionStepWidth = 6;
constexpr int kPrevisionStepDecimals = 2;

// A copy of the chart whose birth date and time are the clock's present moment (the seconds
// go into the sixth word, as the clock fills it). Everything else, the place included, is
// the chart's.
ChartRecord SecondChartAtNow(const ChartRecord& chart, const LocalClock& clock);

struct TransitsInput {
    ChartRecord second;  // at the present moment; the dialog changes its date and place
    // 1 for each transiting point 2..10 the user checked, else 0; other indexes unused.
    std::array<uint8_t, kLastTransitingPoint + 1> transiting{};
    int months{1};  // period in months, 1..12
};

// Compare to day and progression: the second chart's date, time and place.
struct DateTimeInput {
    ChartRecord second;
};

struct PrevisionsInput {
    ChartRecord second;
    double step{7.0};  // days.hours between two previsions
    int steps{12};     // number of steps, 2..99
};

enum class SexSelection : uint8_t { Woman, Man, Both };

struct CompareFileInput {
    SexSelection sex{SexSelection::Both};
    int ageMinimum{0};
    int ageMaximum{99};
    int pointsPositive{800};
    int pointsNegative{400};
    int positiveNegative{600};
};

struct SolarRevolutionInput {
    ChartRecord second;  // the birth data kept; the dialog may change the place
    int age{0};          // years since birth
};

TransitsInput DefaultTransits(const ChartRecord& chart, const LocalClock& clock);
DateTimeInput DefaultDateTime(const ChartRecord& chart, const LocalClock& clock);
PrevisionsInput DefaultPrevisions(const ChartRecord& chart, const LocalClock& clock);

// The other sex than the chart's: woman for a man's chart (sex 1), man for any other.
SexSelection OppositeSex(int16_t sex);
CompareFileInput DefaultCompareFile(const ChartRecord& chart);

// The age proposed for a solar return: the clock's year minus the birth year.
SolarRevolutionInput DefaultSolarRevolution(const ChartRecord& chart, const LocalClock& clock);

// Names a second chart after what it is and whose it is: the name becomes the label
// ("Transits") and the first name the chart's name and first name, cut to the field's 20
// characters. The window title then reads "Transits Smith Ann".
void NameSecondChart(ChartRecord& second, std::string_view label, const ChartRecord& chart);

}  // namespace velmora
