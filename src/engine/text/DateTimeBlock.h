#pragma once

#include <cstdint>

namespace velmora {

// Local civil date and time of a chart, six 16-bit words as stored in the chart record.
struct DateTimeBlock {
    int16_t year{0};
    int16_t month{0};   // 1..12
    int16_t day{0};     // 1..31
    int16_t hour{0};    // 0..23
    int16_t minute{0};  // 0..59
    int16_t weekday{
        0};  // seconds (0..59) when filled from the clock, 1 Sunday..7 Saturday once computed

    friend bool operator==(const DateTimeBlock&, const DateTimeBlock&) = default;
};

}  // namespace velmora
