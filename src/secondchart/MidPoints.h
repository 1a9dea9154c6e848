#pragma once

#include <vector>

#include "engine/Aspects.h"
#include "engine/ChartRecord.h"

namespace velmora {

// Points within this many degrees of a mid-point are listed with it.
constexpr double kMidPointReach = 1.5;

struct MidPoint {
    int first{0};           // PointId, the smaller of the pair
    int second{0};          // PointId
    double longitude{0.0};  // degrees [0, 360): halfway along the shorter arc between them
    std::vector<int> near;  // the other points used in aspects within reach, by PointId

    friend bool operator==(const MidPoint&, const MidPoint&) = default;
};

// The mid-points of every pair of points used in aspects, by increasing longitude. Two
// points exactly opposite take the mid-point ahead of the first of them.
std::vector<MidPoint> ComputeMidPoints(const ChartRecord& record, const AspectSettings& settings);

}  // namespace velmora
