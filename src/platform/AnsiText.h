#pragma once

#include <QString>
#include <string>
#include <string_view>

// Text between the program's stored 8-bit bytes (code page 1252) and Qt's strings. Every
// screen, printer and picture text, and every typed entry, goes through these two, so that
// characters such as the euro sign and the OE ligature (0x80..0x9F) survive both ways; Latin-1
// conversions (toLatin1, fromLatin1) would turn those into '?' or into control characters. The
// command line's JSON and standard output hold no Qt strings; they call engine/text/Cp1252.h.
namespace velmora {

QString FromAnsi(std::string_view text);
// Characters the code page lacks become '?'.
std::string ToAnsi(const QString& text);

}  // namespace velmora
