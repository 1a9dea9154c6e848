#include "graphics/LineGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/ChartEngine.h"
#include "engine/Ephemeris.h"
#include "engine/text/TextUtil.h"

namespace velmora {

namespace {

constexpr int W = LineGraph::kColumnWidth;
constexpr int H = LineGraph::kRowHeight;
constexpr int kColumns = 20;

// The fast points leave the graph when a step would make their curves unreadable; each
// limit is exceeded only by a step strictly longer than it.
struct SpeedLimit {
    int point;
    int32_t maxStepMinutes;
};
constexpr SpeedLimit kSpeedLimits[] = {
    {kMoon, 21600},     // 15 days
    {kMercury, 50400},  // 35 days
    {kVenus, 64800},    // 45 days
    {kSun, 136800},     // 95 days
    {kMars, 180000},    // 125 days
    {kLilith, 518400},  // 360 days
    {kNorthNode, 518400},
};

// The y of a longitude on the grid: 0 degrees at the top, 360 at the bottom.
int RowY(double longitude) { return RoundToInt(12.0 * H * longitude / 360.0); }

int16_t G(int value) { return ToGraphUnits(value); }

}  // namespace

void AddCurveStep(DisplayListWriter& w, int x1, int y1, int x2, int y2) {
    // A fall of more than two signs is forward motion through 360 degrees; only a rise of
    // more than eleven signs is backward motion through 0.
    if (y1 - y2 > 2 * H || y2 - y1 > 11 * H) {
        if (y1 > y2) {
            const int d = 12 * H + y2 - y1;
            const int xc =
                d == 0 ? x1 + W : x1 + RoundToInt(static_cast<double>(12 * H - y1) * W / d);
            w.AddLine(G(x1), G(y1), G(xc), 12 * H);
            x1 = xc;
            y1 = 0;
        } else {
            const int d = y2 - 12 * H - y1;
            const int xc =
                d == 0 ? x1 + W : x1 + RoundToInt(std::fabs(static_cast<double>(y1) * W / d));
            w.AddLine(G(x1), G(y1), G(xc), 0);
            x1 = xc;
            y1 = 12 * H;
        }
    }
    w.AddLine(G(x1), G(y1), G(x2), G(y2));
}

int32_t LineGraph::StepMinutesFromDays(double step) {
    const double minutes = std::trunc(step * 1440.0);
    if (!std::isfinite(minutes)) return 0;
    return static_cast<int32_t>(std::clamp(minutes, -2.0e9, 2.0e9));
}

LineGraph::LineGraph(const ChartRecord& record, int32_t stepMinutes, const Options& options)
    : ChartGraph(record, options, 0.27f, 0.13f), stepMinutes_(stepMinutes) {
    previous_ = record_;
    ComputeChart(record_, options.side.ephemeris);
    std::copy(options.pointShown.begin(), options.pointShown.end(), shown_.begin());
    for (const SpeedLimit& limit : kSpeedLimits) {
        if (stepMinutes_ > limit.maxStepMinutes) shown_[limit.point] = 0;
    }
    LineGraph::Build(options);
}

void LineGraph::Build(const Options& options) {
    BeginBuild(options);
    DrawGrid();
    DrawCurves();
    EndBuild();
}

void LineGraph::DrawGrid() {
    DisplayListWriter& w = Writer();
    w.AddPenStyle(kPenSolid, 1);
    w.AddPenStyle(kPenDot, 1);
    for (int k = 0; k <= 12; ++k) w.AddLine(W, G(H * k), 21 * W, G(H * k));
    for (int k = 1; k <= 21; ++k) w.AddLine(G(W * k), 0, G(W * k), 12 * H);
    w.AddPenStyle(kPenSolid, 1);
    // The sign labels right of the grid take the device's default alignment (left, top).
    for (int k = 1; k <= 12; ++k) {
        x2_ = G(TruncToInt(21.2 * W));
        y2_ = G((k - 1) * H);
        DrawSignLabel(k);
    }
    for (int p = 1; p <= 12; ++p) {
        w.AddPenColor(GraphColor(3 + p));
        if (shown_[p] != 0) DrawGlyph(p, W / 2, RowY(record_.calc.point[p]));
    }
    w.AddPenColor(GraphColor(1));
    w.AddFont("Courier New", 0, 900, static_cast<uint16_t>(3 * glyphUnit_));  // upwards
    w.AddTextAlign(kAlignLeft | kAlignTop);
    w.AddText(W, G(RoundToInt(12.7 * H)), DateToText(record_.birthTime, BuildOptions().dateOrder));
}

void LineGraph::Step() {
    previous_ = record_;
    // Days and the rest in minutes, the days added in parts so the 16-bit day cannot
    // overflow before the date is carried.
    int64_t days = stepMinutes_ / 1440;
    record_.birthTime.minute = static_cast<int16_t>(record_.birthTime.minute + stepMinutes_ % 1440);
    do {
        const int64_t part = std::clamp<int64_t>(days, -10000, 10000);
        days -= part;
        record_.birthTime.day = static_cast<int16_t>(record_.birthTime.day + part);
        NormalizeDateTime(record_.birthTime);
    } while (days != 0);
    ComputeChart(record_, BuildOptions().side.ephemeris);
}

void LineGraph::DrawCurves() {
    DisplayListWriter& w = Writer();
    for (int s = 2; s <= kColumns + 1; ++s) {
        Step();
        w.AddPenColor(GraphColor(1));
        w.AddText(G(W * s), G(RoundToInt(13.0 * H)),
                  LeftStr(DateToText(record_.birthTime, BuildOptions().dateOrder), 5));
        for (int p = 1; p <= 12; ++p) {
            if (shown_[p] == 0) continue;
            w.AddPenColor(GraphColor(3 + p));
            AddCurveStep(w, (s - 1) * W, RowY(previous_.calc.point[p]), s * W,
                         RowY(record_.calc.point[p]));
        }
    }
}

}  // namespace velmora
