#pragma once

#include <QColor>
#include <QFont>

#include "settings/Options.h"

namespace velmora {

// The font of the text windows from the stored logical font; all zero is the desktop font.
QFont TextFontOf(const LogFont& font);
// A chosen font as a logical font: face, character height in pixels (negative, as the
// character height rather than the cell height), weight, italic, underline, strike-out.
LogFont LogFontOf(const QFont& font);
QColor TextColorOf(ColorRef color);
ColorRef ColorRefOf(const QColor& color);

}  // namespace velmora
