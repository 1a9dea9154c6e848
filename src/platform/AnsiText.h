#pragma once

#include <QString>
#include <string>
#include <string_view>

// Text between the program's stored 8-bit bytes (code page 1252) and Qt's strings. Every
// screen, printer, picture and command-line text goes through these two, so that characters
// such as the euro sign and the OE ligature (0x80..0x9F) survive both ways.
namespace velmora {

QString FromAnsi(std::string_view text);
// Characters the code page lacks become '?'.
std::string ToAnsi(const QString& text);

}  // namespace velmora
