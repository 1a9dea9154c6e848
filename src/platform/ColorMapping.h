#pragma once

#include <QColor>

#include "graphics/Canvas.h"

namespace velmora {

// The colour a stored colour reference stands for: an explicit colour as its red, green
// and blue bytes; a palette index reference through the 20-colour system palette, any
// index from 20 on being white.
QColor ColorFromRef(ColorRef color);

}  // namespace velmora
