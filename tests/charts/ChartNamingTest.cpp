/*
 * Checks NameUnnamedChart: a chart with an empty name gets its birth date as the name and its time
 * as the first name, with numbers padded to two characters. The second argument picks month-first
 * (0) or day-first (1). A chart that has names keeps them.
 */
#include <gtest/gtest.h>

#include "charts/ChartNaming.h"
#include "engine/text/FixedText.h"

namespace velmora {
namespace {

TEST(ChartNamingTest, UnnamedChartTakesItsBirthDateAndTimeInTheDateOrder) {
    ChartRecord record;
    record.birthTime = {1990, 6, 5, 9, 7, 0};
    ChartRecord dayFirst = record;
    NameUnnamedChart(record, 0);
    EXPECT_EQ(FieldText(record.name), " 6/ 5/1990");
    EXPECT_EQ(FieldText(record.firstName), " 9: 7");
    NameUnnamedChart(dayFirst, 1);
    EXPECT_EQ(FieldText(dayFirst.name), " 5/ 6/1990");
}

TEST(ChartNamingTest, NamedChartKeepsItsNames) {
    ChartRecord record;
    SetFieldText(record.name, "Smith");
    SetFieldText(record.firstName, "Ann");
    NameUnnamedChart(record, 0);
    EXPECT_EQ(FieldText(record.name), "Smith");
    EXPECT_EQ(FieldText(record.firstName), "Ann");
}

}  // namespace
}  // namespace velmora
