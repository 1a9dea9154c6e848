#include "reports/ReportFormat.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace velmora {
namespace {

std::string PadLeft(std::string text, int width) {
    if (width > 0 && text.size() < static_cast<size_t>(width))
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

}  // namespace

std::string FormatInteger(long long value, int width) {
    return PadLeft(std::to_string(value), width);
}

std::string FormatReal(double value, int width, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 20) decimals = 20;
    if (std::isnan(value)) return PadLeft("nan", width);
    if (std::isinf(value)) return PadLeft(value < 0 ? "-inf" : "inf", width);
    if (value == 0) value = 0.0;  // a negative zero is not negative
    // The largest finite double has 309 integer digits; with the sign, the point and 20
    // decimals the text always fits.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    return PadLeft(std::move(text), width);
}

int16_t RoundToInt16(double value) {
    if (!std::isfinite(value)) return 0;
    const double rounded = std::nearbyint(value);
    if (rounded > 32767.0) return 32767;
    if (rounded < -32768.0) return -32768;
    return static_cast<int16_t>(rounded);
}

}  // namespace velmora
