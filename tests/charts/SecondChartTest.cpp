/*
 * Checks how second charts are set up. SecondChartAtNow copies a chart and moves only its date and
 * time to the moment an injected LocalClock returns. The Default* builders hand each date-taking
 * command that copy along with its fixed defaults. DefaultCompareFile proposes the opposite sex,
 * and DefaultSolarRevolution keeps the birth data and counts the age in whole years.
 * NameSecondChart renames a copy after its kind and its owner. Every test builds its chart from
 * BirthChart and its clock from ClockAt, so no result depends on the real time of day.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "charts/SecondChart.h"
#include "engine/text/FixedText.h"

namespace velmora {
namespace {

// Builds a LocalClock that always returns the same local moment, so the "now" the code under test
// reads is fixed. The fields are captured by value because the lambda outlives this call.
LocalClock ClockAt(int y, unsigned m, unsigned d, int h, int min, int s) {
    return [=] {
        using namespace std::chrono;
        return local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
    };
}

// A birth chart with every kind of field filled, including one computed value, so whole-record
// comparisons can show which fields a second chart carries over unchanged.
ChartRecord BirthChart() {
    ChartRecord chart;
    SetFieldText(chart.name, "Smith");
    SetFieldText(chart.locality, "SEATTLE");
    chart.birthTime = DateTimeBlock{1950, 3, 21, 6, 15, 3};  // weekday 3 after computation
    chart.sex = 1;
    chart.countryCode = 1;
    chart.areaCode = 206;
    chart.timeShift = 8.0;
    chart.longitude = 122.2;
    chart.latitude = 47.37;
    // This is a nonzero value in the computed part. If SecondChartAtNow cleared or recomputed
    // calc, the whole-record comparison in the first test would fail.
    chart.calc.point[1] = 0.5;
    return chart;
}

TEST(SecondChartTest, MovesACopyOfTheChartToTheClocksMoment) {
    const ChartRecord chart = BirthChart();
    // The clock moment becomes the new birthTime field by field, seconds (42) included.
    const ChartRecord second = SecondChartAtNow(chart, ClockAt(1994, 7, 4, 9, 5, 42));
    EXPECT_EQ(second.birthTime, (DateTimeBlock{1994, 7, 4, 9, 5, 42}));
    // Everything but the date and time is the chart's: place, time shift, names, the
    // computed part.
    ChartRecord expected = chart;
    expected.birthTime = second.birthTime;
    EXPECT_EQ(second, expected);
    // The date-taking commands all start at that moment.
    const LocalClock clock = ClockAt(1994, 7, 4, 9, 5, 42);
    // Each command's input carries that same moved copy in its second member, so all three start
    // from one moment.
    EXPECT_EQ(DefaultTransits(chart, clock).second, second);
    EXPECT_EQ(DefaultDateTime(chart, clock).second, second);
    EXPECT_EQ(DefaultPrevisions(chart, clock).second, second);
}

TEST(SecondChartTest, StartsEachCommandWithItsDefaults) {
    const ChartRecord chart = BirthChart();
    const LocalClock clock = ClockAt(1994, 7, 4, 9, 5, 42);
    const TransitsInput transits = DefaultTransits(chart, clock);
    EXPECT_EQ(transits.months, 1);
    // No transiting body is preselected: every flag starts at 0.
    for (const uint8_t flag : transits.transiting) EXPECT_EQ(flag, 0);
    const PrevisionsInput previsions = DefaultPrevisions(chart, clock);
    EXPECT_EQ(previsions.step, 7.0);
    EXPECT_EQ(previsions.steps, 12);
    // The file comparison takes no clock. Its defaults are an age range of 0 to 99 and three point
    // thresholds, none of which depend on the moment.
    const CompareFileInput compare = DefaultCompareFile(chart);
    EXPECT_EQ(compare.ageMinimum, 0);
    EXPECT_EQ(compare.ageMaximum, 99);
    EXPECT_EQ(compare.pointsPositive, 800);
    EXPECT_EQ(compare.pointsNegative, 400);
    EXPECT_EQ(compare.positiveNegative, 600);
}

TEST(SecondChartTest, ComparesWithTheOtherSex) {
    // Sex codes 1 and 0 map to the opposite SexSelection, and the compare defaults apply that
    // mapping to the chart's own sex.
    EXPECT_EQ(OppositeSex(1), SexSelection::Woman);
    EXPECT_EQ(OppositeSex(0), SexSelection::Man);
    ChartRecord woman = BirthChart();
    woman.sex = 0;
    EXPECT_EQ(DefaultCompareFile(woman).sex, SexSelection::Man);
    EXPECT_EQ(DefaultCompareFile(BirthChart()).sex, SexSelection::Woman);
}

TEST(SecondChartTest, SolarReturnKeepsTheBirthDataAndProposesTheAgeInYears) {
    const ChartRecord chart = BirthChart();
    // Only the years count: before the birthday in 1994 the age is still 44.
    const SolarRevolutionInput early = DefaultSolarRevolution(chart, ClockAt(1994, 1, 2, 0, 0, 0));
    EXPECT_EQ(early.age, 44);
    // The solar return's second chart is the natal chart itself, not a copy moved to the clock's
    // moment.
    EXPECT_EQ(early.second, chart);
    // At the last second of 1994 the age is still 1994 - 1950 = 44, even though the March birthday
    // has passed, so the month plays no part either way.
    EXPECT_EQ(DefaultSolarRevolution(chart, ClockAt(1994, 12, 31, 23, 59, 59)).age, 44);
    // A clock in the birth year itself gives age 0.
    EXPECT_EQ(DefaultSolarRevolution(chart, ClockAt(1950, 6, 1, 0, 0, 0)).age, 0);
}

TEST(SecondChartTest, NamesASecondChartAfterItsKindAndWhoseItIs) {
    struct Case {
        const char* name;
        const char* firstName;
        const char* expected;  // the second chart's first name, at most 20 characters
    };
    // The first name is name, one blank and first name, cut at 20 characters. 'Abercrombie' (11
    // characters) plus a blank plus the first 8 letters of 'Jonathan-Alexander' makes exactly 20.
    // 'Abercrombie-Smithso' is already 19 characters, so the blank would be the 20th and is
    // dropped.
    const Case cases[] = {
        {"Smith", "Ann", "Smith Ann"},
        {"Smith   ", "Ann ", "Smith Ann"},  // blanks kept in the fields do not show
        {"Smith", "", "Smith"},
        {"", "Ann", "Ann"},
        {"Abercrombie-Smithso", "Jonathan", "Abercrombie-Smithso"},  // no blank left at the cut
        {"Abercrombie", "Jonathan-Alexander", "Abercrombie Jonathan"},
    };
    for (const Case& c : cases) {
        ChartRecord chart = BirthChart();
        SetFieldText(chart.name, c.name);
        SetFieldText(chart.firstName, c.firstName);
        // NameSecondChart writes into the copy while reading the untouched chart, so the source
        // names are still whole while the new ones are built.
        ChartRecord second = chart;
        NameSecondChart(second, "Solar revolution", chart);
        EXPECT_EQ(FieldText(second.name), "Solar revolution") << c.name;
        EXPECT_EQ(FieldText(second.firstName), c.expected) << c.name;
        // Only the names change.
        ChartRecord expected = chart;
        expected.name = second.name;
        expected.firstName = second.firstName;
        EXPECT_EQ(second, expected) << c.name;
    }
}

}  // namespace
}  // namespace velmora
