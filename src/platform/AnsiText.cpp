/*
 * Converts through UTF-8, the encoding QString's std::string conversions use, and leaves the
 * code-page work to the Cp1252 helpers.
 */
#include "platform/AnsiText.h"

#include "engine/text/Cp1252.h"

namespace velmora {

QString FromAnsi(std::string_view text) { return QString::fromStdString(Cp1252ToUtf8(text)); }

std::string ToAnsi(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace velmora
