#pragma once

#include <array>
#include <string>
#include <string_view>

// The texts of the settings lists: the 26 editable graph colours and the 8 analysis kinds, in
// the stored order.
namespace velmora {

constexpr int kEditableGraphColors = 26;
std::array<std::string, kEditableGraphColors> GraphColorNames();
std::string_view AnalysisKindName(int kind);  // 0 "Birth chart" .. 7 "Compare progression"

}  // namespace velmora
