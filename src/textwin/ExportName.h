#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The file name proposed for exporting a chart's text: the first 8 characters of the family
// name followed by the first name, each character that is not an ASCII letter or digit
// replaced by "_", then "." and the extension, in the document directory.
std::string ProposedExportName(std::string_view name, std::string_view firstName,
                               std::string_view documentDir, std::string_view documentExt);

}  // namespace velmora
