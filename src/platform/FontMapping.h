#pragma once

#include <QFont>
#include <QString>
#include <string_view>

#include "graphics/Canvas.h"
#include "settings/Options.h"

namespace velmora {

// The Qt font of a logical font: "Courier New" becomes the monospace family, "Wingdings"
// a family that carries the zodiac signs; a positive height is matched as the height of
// the character cell, a negative one as the character height, in device pixels.
QFont FontFromDescription(const FontDescription& font);

// The same for the 50-byte font record of the options (the text font), field for field.
QFont FontFromLogFont(const LogFont& font);

// True when texts in this font are symbol codes rather than letters.
bool IsSymbolFont(const FontDescription& font);

// The characters to draw for an 8-bit text in the given font: the symbol codes 94..105 are
// the zodiac signs Aries..Pisces; other text is read as CP1252.
QString TextForFont(std::string_view text, const FontDescription& font);

}  // namespace velmora
