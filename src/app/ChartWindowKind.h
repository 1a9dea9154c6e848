#pragma once

#include <cstdint>
#include <string>

namespace velmora {

struct ChartRecord;

// The four kinds of chart window. The value is what a chart saved from the window records
// in its `windowKind`.
enum class ChartWindowKind : uint8_t { Chart = 0, Analysis = 1, Aspects = 2, FictivePoints = 3 };

int HelpContextOf(ChartWindowKind kind);  // 401, 405, 402, 408
// "Smith Ann", "Analysis of Smith Ann", "Aspects of ...", "Fictive points of ...".
std::string TitleOf(ChartWindowKind kind, const ChartRecord& record);
// The kind a loaded chart opens in: analysis and aspects as stored, any other value a chart
// window (so a chart saved from a fictive points window comes back as a chart window).
ChartWindowKind KindToOpen(uint8_t windowKind);
// The kind a "New window" command opens (401, 402, 405, 408).
ChartWindowKind KindOfNewWindowCommand(int id);

}  // namespace velmora
