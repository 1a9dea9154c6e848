#pragma once

#include <string_view>

#include "exchange/ChartJson.h"

namespace velmora {

// Writes one line of the program's 8-bit text to standard output, in UTF-8.
void PrintLine(std::string_view cp1252Text);
// Writes the JSON value, indented by two blanks, and a newline.
void PrintJson(const Json& json);

}  // namespace velmora
