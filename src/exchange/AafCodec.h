#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ChartRecord.h"
#include "exchange/ImportedCharts.h"

namespace velmora {

// The charts of an AAF file: records of "#A93:" (name, first name, sex, d.m.yyyy, h:mm[:ss],
// place, country) and "#B93:" (julian day, latitude like 49n05, longitude like 8e11, zone
// like 1he00 or 5hw30, daylight-saving hours) lines, with "#COM:" as the remark and our own
// "#VELMORA:" line carrying what AAF has no field for. Comment lines ("#:") and other chunks
// are passed over. The bytes may be UTF-8 or CP1252.
ReadCharts ReadAaf(std::string_view bytes);

// The records as AAF, in CP1252 with CR LF line ends, one record per chart in the given order.
std::string WriteAaf(const std::vector<ChartRecord>& records);

// The AAF forms of a coordinate and a zone, and back. A latitude or longitude is in d.mm form
// (positive north, positive west); a shift in h.mm form, positive west.
std::string AafLatitude(double latitude);
std::string AafLongitude(double longitude);
std::string AafZone(double shift);
std::optional<double> ReadAafLatitude(std::string_view text);
std::optional<double> ReadAafLongitude(std::string_view text);
// The shift of a zone field and a daylight-saving field; nothing when the zone is unknown
// ("*") or not a zone.
std::optional<double> ReadAafShift(std::string_view zone, std::string_view daylight);

}  // namespace velmora
