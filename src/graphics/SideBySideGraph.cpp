/*
 * Builds the display list for two charts side by side. The constructor hands the left record to
 * ChartGraph centred at a quarter of the width, then Build draws one wheel per record: the left
 * one first, then the right one at three quarters. DrawWheel resets the shared centre and rotation
 * before each wheel, so the cusp, point and aspect drawing that follows lands on that wheel. Each
 * wheel gets its own title, date line and aspect list.
 */
#include "graphics/SideBySideGraph.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/ChartEngine.h"
#include "engine/text/FixedText.h"
#include "engine/text/TextUtil.h"

namespace velmora {

namespace {

constexpr float kLeftCentre = 0.25f;
constexpr float kRightCentre = 0.75f;
// The name and date line above each wheel, graph units from the top.
constexpr int16_t kTitleY = 1500;

}  // namespace

SideBySideGraph::SideBySideGraph(const ChartRecord& left, const ChartRecord& right,
                                 const Options& options)
    : ChartGraph(left, options, kLeftCentre, kRadiusFraction), right_(right) {
    glyphUnit_ = kSideGlyphUnit;
    SideBySideGraph::Build(options);
}

void SideBySideGraph::Build(const Options& options) {
    items_.Clear();
    BeginBuild(options);
    Writer().AddPenColor(GraphColor(1));
    DrawWheel(record_, kLeftCentre);
    DrawWheel(right_, kRightCentre);
    EndBuild();
}

void SideBySideGraph::DrawWheel(const ChartRecord& record, float centreFraction) {
    const Options& options = BuildOptions();
    // The fraction is scaled to the 10000 scale passed to ToGraphUnits: 0.25 becomes 2500 and 0.75
    // becomes 7500.
    centerX_ = ToGraphUnits(static_cast<int>(std::lround(centreFraction * 10000.0f)));
    rotation_ = options.startAtAries != 0
                    ? 0.0f
                    : static_cast<float>(record.calc.point[kAscendant] * std::numbers::pi / 180.0);
    DisplayListWriter& w = Writer();
    std::string title = FieldText(record.name);
    const std::string first = FieldText(record.firstName);
    // The two parts are joined with one space only when both are present; an empty name leaves
    // just the first name.
    if (!first.empty()) title += (title.empty() ? "" : " ") + first;
    w.AddPenColor(GraphColor(1));
    w.AddFont("Courier New", 0, 0, static_cast<uint16_t>(3 * ChartGraph::kGlyphUnit));
    w.AddTextAlign(kAlignCenter | kAlignBaseline);
    w.AddText(centerX_, kTitleY, title);
    w.AddText(
        centerX_, kTitleY + 3 * ChartGraph::kGlyphUnit,
        DateToText(record.birthTime, DateOrderOf(options)) + " " + TimeToText(record.birthTime));
    // Everything drawn from here on uses the centerX_ and rotation_ just set, so the order of
    // these calls after the assignments matters.
    DrawZodiacRing();
    DrawCusps(record);
    DrawPoints(record);
    AspectList aspects;
    aspects.reserve(40);
    BuildAspectList(record, AspectSettingsOf(options), aspects);
    DrawAspects(aspects, record, record);
}

}  // namespace velmora
