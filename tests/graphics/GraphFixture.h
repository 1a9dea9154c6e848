#pragma once

#include <string>
#include <vector>

#include "engine/ChartEngine.h"
#include "engine/ChartRecord.h"
#include "graphics/ChartGraph.h"
#include "graphics/RecordingCanvas.h"
#include "settings/Options.h"

namespace velmora::testing {

// 2000 January 1, 12:00 UT at longitude 0, latitude 0, tropical, Placidus: the Sun near
// 280.4, Saturn retrograde near 40.4, the ascendant near 11.4 degrees.
inline ChartRecord Year2000Chart() {
    ChartRecord record;
    record.birthTime = DateTimeBlock{2000, 1, 1, 12, 0, 0};
    ComputeChart(record);
    return record;
}

// Default options with the graph colours replaced by distinct explicit colours, so that
// every pen item tells which colour entry it took: entry k is 0x00ABCD00 + k.
inline Options DistinctColourOptions() {
    Options options;
    SetDefaults(options, "/tmp");
    for (int k = 0; k < kGraphColorCount; ++k) options.graphColors[k] = 0x00ABCD00u + k;
    return options;
}

// The replay of a graph at one device unit per graph unit, without the set-up and restore.
inline std::vector<std::string> ItemLines(const ChartGraph& graph, const Options& options) {
    RecordingCanvas canvas;
    graph.Draw(canvas, DeviceMapping{}, options);
    const auto& all = canvas.Lines();
    return std::vector<std::string>(all.begin() + 5, all.end() - 3);
}

}  // namespace velmora::testing
