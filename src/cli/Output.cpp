/*
 * Writes to standard output: 8-bit text converted to UTF-8, and JSON indented by two.
 */
#include "cli/Output.h"

#include <iostream>

#include "engine/text/Cp1252.h"

namespace velmora {

void PrintLine(std::string_view cp1252Text) { std::cout << Cp1252ToUtf8(cp1252Text) << '\n'; }

void PrintJson(const Json& json) { std::cout << json.dump(2) << '\n'; }

}  // namespace velmora
