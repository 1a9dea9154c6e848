/*
 * Reads and writes FontDescription's face name. SetFace cuts to 31 characters and fills the rest
 * with NUL, so Face always finds an end.
 */
#include "graphics/Canvas.h"

#include <algorithm>
#include <cstring>

namespace velmora {

std::string_view FontDescription::Face() const {
    const char* data = faceName.data();
    return std::string_view(data, strnlen(data, faceName.size()));
}

void FontDescription::SetFace(std::string_view face) {
    faceName.fill('\0');
    const size_t n = std::min(face.size(), faceName.size() - 1);
    std::copy_n(face.data(), n, faceName.begin());
}

}  // namespace velmora
