/*
 * Formats the text lines shared by the screen and paper reports: header lines from the record's
 * fields, and rows for positions, sign tallies, fictive points and aspects. Fields are joined by
 * tabs so each report can place them on its own stops. Longitudes are split into sign and degrees
 * in sign by SplitLongitude, and reals go through FormatReal. AspectTotals adds rounded strengths
 * into a positive sum and a negative sum.
 */
#include "reports/ReportLines.h"

#include <cmath>

#include "engine/ChartEngine.h"
#include "engine/TimeScales.h"
#include "engine/text/TextUtil.h"
#include "reports/ReportFormat.h"
#include "settings/Options.h"

namespace velmora {
namespace {

constexpr char kTab = '\t';

// Five wide with two decimals, so 7.5 degrees into a sign shows as " 7.50".
std::string DegreesInSignText(float longitude) {
    return FormatReal(SplitLongitude(longitude).degreesInSign, 5, 2);
}

std::string SignText(float longitude) {
    return std::string(SignName(SplitLongitude(longitude).sign));
}

}  // namespace

std::string HeaderPersonLine(const ChartRecord& record) {
    return FieldText(record.name) + " " + FieldText(record.firstName) + " " +
           FieldText(record.remark) + " Sex " + (record.sex != 0 ? "M" : "F");
}

std::string HeaderPlaceLine(const ChartRecord& record, const std::string& countryName,
                            int16_t dateOrder) {
    return FieldText(record.locality) + " " + FormatInteger(record.areaCode, 0) + " " +
           countryName + "  " + WeekdayName(record.birthTime.weekday) + " " +
           DateToText(record.birthTime, dateOrder) + " Julian day " +
           FormatReal(record.julianDay, 10, 2);
}

std::string HeaderTimeLine(const ChartRecord& record) {
    return " Time " + TimeToText(record.birthTime) + " Adjust " +
           FormatReal(record.timeShift, 6, 2) + " ST " +
           FormatReal(RadiansToHourMin(record.calc.siderealTime), 6, 2) + " Lat " +
           FormatReal(record.latitude, 6, 2) + " " + " Long " + FormatReal(record.longitude, 6, 2);
}

std::string TitleLine(const char* prefix, const ChartRecord& record) {
    return prefix + FieldText(record.name) + " " + FieldText(record.firstName) + " " +
           FieldText(record.remark);
}

std::string AyanamsaLine(const ChartRecord& record) {
    return "Ayanamsa : " +
           FormatReal(SplitLongitude(static_cast<float>(record.ayanamsa)).degreesInSign, 6, 2) +
           kTab + std::string(HouseSystemName(record.houseSystem));
}

std::string PositionRow(const ChartRecord& record, int i) {
    const auto point = static_cast<float>(record.calc.point[i]);
    // Row i also shows the cusp of house i, read from point[12+i].
    const auto cusp = static_cast<float>(record.calc.point[12 + i]);
    std::string row =
        std::string(PointLongName(i)) + kTab + SignText(point) + kTab + DegreesInSignText(point);
    // The retrograde mark is added to the degrees field, before the next tab.
    if (record.calc.retrograde[i] != 0) row += "  R";
    return row + kTab + std::string(HouseLabel(i)) + kTab + SignText(cusp) + kTab +
           DegreesInSignText(cusp);
}

std::string TallyRow(const SignTally& tally, int k) {
    // Row k shows count k-1 and, from row 2 on, count k+3: row 1 shows count 0 only, row 5 shows
    // counts 4 and 8.
    std::string row = std::string(kSignTallyWord) + std::string(SignTallyLabel(k - 1)) + kTab +
                      FormatInteger(tally.count[k - 1], 2);
    if (k >= 2)
        row += kTab + std::string(kSignTallyWord) + std::string(SignTallyLabel(k + 3)) + kTab +
               FormatInteger(tally.count[k + 3], 2);
    return row;
}

std::string FictivePointRow(int index, float longitude) {
    return std::string(FictivePointName(index)) + kTab + SignText(longitude) + kTab +
           DegreesInSignText(longitude);
}

// The fraction of a degree is rewritten as minutes in the decimals: 12.5 gives 12 + 0.5 * 6 / 10 =
// 12.30, meaning 12 degrees 30 minutes. Trunc goes toward zero, so -12.5 gives -12.30.
double DistanceDegMin(float distance) {
    const double value = distance;
    const double whole = std::trunc(value);
    return whole + (value - whole) * 6 / 10;
}

std::string AspectRow(const AspectEntry& entry, int strengthWidth) {
    return std::string(PointLongName(entry.first)) + kTab + std::string(AspectName(entry.kind)) +
           kTab + std::string(PointLongName(entry.second)) + kTab +
           FormatReal(DistanceDegMin(entry.distance), 5, 2) + kTab +
           FormatReal(entry.strength, strengthWidth, 0);
}

// The sign of the unrounded strength picks the sum: 0.4 counts as positive but adds 0 after
// rounding, while 0 and -2.5 go to the negative sum, -2.5 adding -2 since halves round to even.
void AspectTotals::Add(float strength) {
    const int rounded = RoundToInt16(strength);
    if (strength > 0)
        positive = static_cast<int16_t>(positive + rounded);
    else
        negative = static_cast<int16_t>(negative + rounded);
}

}  // namespace velmora
