#pragma once

#include <string>
#include <string_view>

// The page footer of the page setup: up to 143 characters can be typed, the first 99 are kept.
namespace velmora {

constexpr int kFooterTypingLimit = 143;
constexpr int kFooterKept = 99;
std::string FooterOf(std::string_view typed);

}  // namespace velmora
