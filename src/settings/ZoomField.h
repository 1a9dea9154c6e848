#pragma once

#include <string>
#include <string_view>

// The zoom field of the graph preferences: shown with 2 decimals in 4 characters; read from its
// first 5 characters by the number rule, 0 (unreadable text included) meaning the normal size
// 1.0.
namespace velmora {

constexpr int kZoomReadLimit = 5;
std::string ShowZoom(double zoom);
double ReadZoom(std::string_view text);

}  // namespace velmora
