/*
 * Turns a stored colour reference into a QColor, using a fixed 20-entry palette for index
 * references.
 */
#include "platform/ColorMapping.h"

#include <array>

namespace velmora {

namespace {

// The system palette as 0xRRGGBB.
constexpr std::array<QRgb, 20> kSystemPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080,
    0xC0C0C0, 0xC0DCC0, 0xA6CAF0, 0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000,
    0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

}  // namespace

QColor ColorFromRef(ColorRef color) {
    // A top byte of 1 marks a palette index in the low 16 bits: 0x01000004 gives entry 4,
    // 0x000080. Any other top byte is ignored, and the low three bytes are read red first, so
    // 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    if ((color >> 24) == 1) {
        const uint32_t index = color & 0xFFFF;
        return QColor(index < kSystemPalette.size() ? kSystemPalette[index] : 0xFFFFFFu);
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace velmora
