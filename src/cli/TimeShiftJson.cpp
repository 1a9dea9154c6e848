/*
 * Turns a time-shift finding into JSON: an empty zone name, an absent summer-time flag and an
 * empty reason key become null, and the zone name is converted from code page 1252 to UTF-8.
 */
#include "cli/TimeShiftJson.h"

#include "engine/text/Cp1252.h"

namespace velmora {

Json TimeShiftJson(const TimeShiftFinding& finding) {
    Json json{{"timeShift", finding.shift}, {"certain", finding.certain}};
    json["zone"] = finding.zoneName.empty() ? Json(nullptr) : Json(Cp1252ToUtf8(finding.zoneName));
    json["summerTime"] = finding.summerTime ? Json(*finding.summerTime) : Json(nullptr);
    const std::string reason = TimeShiftReasonKey(finding.reason);
    json["reason"] = reason.empty() ? Json(nullptr) : Json(reason);
    json["shifts"] = finding.shifts;
    return json;
}

}  // namespace velmora
