/*
 * Builds the previsions chart into the display list. Build first finds a scale that holds every
 * step's positive, negative and global totals. It then writes, in this order, the title with its
 * sums and legend, the value axis, the three series and the step dates. XOf spreads the steps
 * evenly from kLeft to kRight, and YOf maps values linearly using the scale set before any item is
 * written.
 */
#include "graphics/PrevisionsGraph.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/text/TextUtil.h"

namespace velmora {

namespace {

constexpr int kGlyph = ChartGraph::kGlyphUnit;
constexpr int kDotRadius = 40;
// Colours of the series: the trine's for the positive totals, the square's for the negative.
constexpr int kPositiveColour = 15 + 4;
constexpr int kNegativeColour = 15 + 3;

// Steps through 1, 2, 5, 10, 20, 50 and so on up to the first value not below largest: 37 gives 50
// and 100 gives 100. A largest of 1 gives 1 without entering the loop, and the search stops at
// 100000000.
int NiceTop(int largest) {
    int top = 1;
    while (top < largest && top < 100000000) {
        if (top * 2 >= largest) return top * 2;
        if (top * 5 >= largest) return top * 5;
        top *= 10;
    }
    return top;
}

int16_t G(int value) { return ToGraphUnits(value); }

}  // namespace

PrevisionsGraph::PrevisionsGraph(const ChartRecord& natal, PrevisionsGraphData data,
                                 const Options& options)
    : ChartGraph(natal, options, 0.5f, 0.13f), data_(std::move(data)) {
    PrevisionsGraph::Build(options);
}

int PrevisionsGraph::XOf(size_t step) const {
    const size_t n = data_.steps.size();
    // With fewer than two steps there is no spacing to divide, so a single step sits in the
    // middle, at 5500.
    if (n < 2) return (kLeft + kRight) / 2;
    return kLeft +
           RoundToInt(static_cast<double>(step) * (kRight - kLeft) / static_cast<double>(n - 1));
}

int PrevisionsGraph::YOf(int value) const {
    const int zero = (kTop + kBottom) / 2;
    // The zero line sits at 4800, with 3800 units to each edge: scaleTop_ maps to kTop 1000, minus
    // scaleTop_ maps to kBottom 8600, and larger values lie higher.
    return zero - RoundToInt(static_cast<double>(value) * ((kBottom - kTop) / 2) / scaleTop_);
}

void PrevisionsGraph::Build(const Options& options) {
    items_.Clear();
    // Starting at 1 keeps scaleTop_ at least 1, so YOf never divides by zero. The global total is
    // included so that the dashed series also fits.
    int largest = 1;
    for (const PrevisionsGraphStep& s : data_.steps) {
        largest = std::max({largest, std::abs(s.positive), std::abs(s.negative),
                            std::abs(s.positive + s.negative)});
    }
    scaleTop_ = NiceTop(largest);
    BeginBuild(options);
    Writer().AddPenColor(GraphColor(1));
    DrawTitle();
    DrawScale();
    DrawSeries(kPositiveColour, kPenSolid, [](const PrevisionsGraphStep& s) { return s.positive; });
    DrawSeries(kNegativeColour, kPenSolid, [](const PrevisionsGraphStep& s) { return s.negative; });
    DrawSeries(1, kPenDash, [](const PrevisionsGraphStep& s) { return s.positive + s.negative; });
    DrawDates();
    EndBuild();
}

void PrevisionsGraph::DrawTitle() {
    DisplayListWriter& w = Writer();
    long positive = 0;
    long negative = 0;
    for (const PrevisionsGraphStep& s : data_.steps) {
        positive += s.positive;
        negative += s.negative;
    }
    w.AddFont("Courier New", 0, 0, 3 * kGlyph);
    w.AddTextAlign(kAlignLeft | kAlignTop);
    w.AddText(80, 80, "Previsions  " + data_.title);
    char totals[96];
    std::snprintf(totals, sizeof totals, "Positive %ld  Negative %ld  Global %ld", positive,
                  negative, positive + negative);
    w.AddText(80, 80 + 3 * kGlyph, totals);
    // The legend: a short stroke of each series before its name.
    const struct {
        int colour;
        int style;
        const char* name;
    } legend[] = {{kPositiveColour, kPenSolid, "positive"},
                  {kNegativeColour, kPenSolid, "negative"},
                  {1, kPenDash, "global"}};
    // Below the title lines, which may run across the whole width.
    constexpr int kLegendY = 80 + 6 * kGlyph;
    // The three legend entries start at 5600, 7000 and 8400, and each label begins 80 units after
    // the end of its 400-unit stroke.
    int x = 5600;
    for (const auto& entry : legend) {
        w.AddPenColor(GraphColor(entry.colour));
        w.AddPenStyle(entry.style, 1);
        w.AddLine(G(x), kLegendY + kGlyph, G(x + 400), kLegendY + kGlyph);
        w.AddText(G(x + 480), kLegendY, entry.name);
        x += 1400;
    }
    // Puts the pen back to solid after the dashed global entry.
    w.AddPenStyle(kPenSolid, 1);
}

void PrevisionsGraph::DrawScale() {
    DisplayListWriter& w = Writer();
    w.AddPenColor(GraphColor(2));
    w.AddPenStyle(kPenSolid, 1);
    w.AddLine(kLeft, kTop, kLeft, kBottom);
    w.AddFont("Courier New", 0, 0, static_cast<uint16_t>(RoundToInt(2.5 * kGlyph)));
    w.AddTextAlign(kAlignRight | kAlignBaseline);
    for (int k = -2; k <= 2; ++k) {
        // Integer division truncates: with scaleTop_ 1 both half steps become 0, so their dotted
        // lines fall on the zero line and are labelled 0.
        const int value = scaleTop_ * k / 2;
        const int y = YOf(value);
        w.AddPenStyle(k == 0 ? kPenSolid : kPenDot, 1);
        w.AddLine(kLeft, G(y), kRight, G(y));
        // Labels are right-aligned one glyph unit left of the axis, with their baseline one glyph
        // unit below the line.
        w.AddText(kLeft - kGlyph, G(y + kGlyph), std::to_string(value));
    }
    w.AddPenStyle(kPenSolid, 1);
}

void PrevisionsGraph::DrawSeries(int colour, int style, int (*value)(const PrevisionsGraphStep&)) {
    DisplayListWriter& w = Writer();
    w.AddPenColor(GraphColor(colour));
    w.AddPenStyle(style, 1);
    for (size_t k = 1; k < data_.steps.size(); ++k) {
        w.AddLine(G(XOf(k - 1)), G(YOf(value(data_.steps[k - 1]))), G(XOf(k)),
                  G(YOf(value(data_.steps[k]))));
    }
    // The step dots are drawn with a solid pen for every series, the dashed one included; with a
    // single step, only its dot appears.
    w.AddPenStyle(kPenSolid, 1);
    for (size_t k = 0; k < data_.steps.size(); ++k) {
        w.AddCircle(G(XOf(k)), G(YOf(value(data_.steps[k]))), kDotRadius);
    }
}

void PrevisionsGraph::DrawDates() {
    DisplayListWriter& w = Writer();
    w.AddPenColor(GraphColor(1));
    // Upright dates, as the line graph writes them, reading upwards from below the plot.
    w.AddFont("Courier New", 0, 900, static_cast<uint16_t>(RoundToInt(2.5 * kGlyph)));
    w.AddTextAlign(kAlignLeft | kAlignTop);
    for (size_t k = 0; k < data_.steps.size(); ++k) {
        const std::string date = DateToText(data_.steps[k].time, data_.dateOrder);
        w.AddText(G(XOf(k) - RoundToInt(1.25 * kGlyph)), 9900, date);
    }
}

}  // namespace velmora
