#pragma once

#include "engine/Aspects.h"
#include "engine/ChartEngine.h"
#include "engine/ChartRecord.h"
#include "engine/text/FixedText.h"
#include "settings/Options.h"

namespace velmora {

// The program's default aspect settings.
inline AspectSettings DefaultAspectSettings() {
    Options options;
    SetDefaults(options, "/tmp");
    return AspectSettingsOf(options);
}

// A computed chart born at the local date and time, time shift in h.mm, at Paris.
inline ChartRecord ComputedChart(DateTimeBlock birth, double timeShift = 0.0, int16_t sex = 1,
                                 const char* name = "Test") {
    ChartRecord record;
    SetFieldText(record.name, name);
    SetFieldText(record.firstName, "Ann");
    record.birthTime = birth;
    record.timeShift = timeShift;
    record.longitude = -2.20;
    record.latitude = 48.52;
    record.sex = sex;
    ComputeChart(record);
    return record;
}

}  // namespace velmora
