/*
 * Converts between the stored logical font and colour values and the Qt font and colour the text
 * windows use.
 */
#include "ui/TextFont.h"

#include <QApplication>
#include <QFontInfo>

#include "graphics/Canvas.h"
#include "platform/AnsiText.h"
#include "platform/ColorMapping.h"
#include "platform/FontMapping.h"

namespace velmora {

QFont TextFontOf(const LogFont& font) {
    // A default-constructed LogFont selects the application font instead of being mapped.
    if (font == LogFont{}) return QApplication::font();
    return FontFromLogFont(font);
}

LogFont LogFontOf(const QFont& font) {
    LogFont result;
    const int pixels = QFontInfo(font).pixelSize();
    // The pixel size is clamped before negating so it fits int16_t: a size of 0 gives -1, and
    // 40000 gives -32767.
    result.height = static_cast<int16_t>(-std::clamp(pixels, 1, 32767));
    result.weight = static_cast<int16_t>(font.weight());
    result.italic = font.italic() ? 1 : 0;
    result.underline = font.underline() ? 1 : 0;
    result.strikeOut = font.strikeOut() ? 1 : 0;
    const std::string face = ToAnsi(font.family());
    SetFieldText(result.faceName, face);
    return result;
}

QColor TextColorOf(ColorRef color) { return ColorFromRef(color); }

ColorRef ColorRefOf(const QColor& color) {
    // Red goes in the low byte, green in the next and blue in the third; alpha is dropped.
    // Example: (255, 128, 0) gives 0x0080FF.
    return static_cast<ColorRef>(color.red()) | (static_cast<ColorRef>(color.green()) << 8) |
           (static_cast<ColorRef>(color.blue()) << 16);
}

}  // namespace velmora
