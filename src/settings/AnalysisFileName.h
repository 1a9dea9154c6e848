#pragma once

#include <string>
#include <string_view>

namespace velmora {

// An analysis file chosen in the file dialog is stored without its extension ".ENG" (any
// case); a path without that extension is stored whole.
std::string AnalysisBaseName(std::string_view path);

}  // namespace velmora
