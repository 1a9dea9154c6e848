/*
 * Turns TransitGraphData into the display list of a time-based line graph. Build sizes the rows
 * from their count, then draws the title, the axis with ticks at local midnights, each row's
 * label, floor, curve and exact-moment stems, a notice when there are no rows, and the today line.
 * XOf maps a UT minute linearly from the period onto kLeft..kRight. Every date shown first has the
 * time shift subtracted, so dates read in local time.
 */
#include "graphics/TransitGraph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "charts/CivilMinutes.h"
#include "engine/Aspects.h"
#include "engine/ChartEngine.h"
#include "engine/text/TextUtil.h"

namespace velmora {

namespace {

constexpr int64_t kMinutesPerDay = 1440;
constexpr int kGlyph = ChartGraph::kGlyphUnit;
// The widest row: a few transits get generous rows, many share the height.
constexpr int kLargestRow = 900;

// Clamps to the 16-bit range before ToGraphUnits, so coordinates far outside the plot are pinned
// at -32768 or 32767.
int16_t G(int64_t value) {
    return ToGraphUnits(static_cast<int>(std::clamp<int64_t>(value, -32768, 32767)));
}

// A time shift in h.mm form as minutes.
int64_t ShiftMinutes(double shift) {
    // A non-finite shift, or one beyond a day, gives no shift. The .mm part is read as minutes:
    // 5.30 gives 300 + 30 = 330, and -2.45 gives -120 - 45 = -165.
    if (!std::isfinite(shift) || std::abs(shift) > 24.0) return 0;
    const double hours = std::trunc(shift);
    return static_cast<int64_t>(hours * 60.0 + std::lround((shift - hours) * 100.0));
}

// Tick spacing in days: the first of these that leaves at most twelve ticks.
int64_t TickDays(int64_t periodMinutes) {
    // A 30-day period is 43200 minutes: 1 day gives 30 ticks, 2 days 15, and 5 days 6, so 5 is
    // chosen. Periods too long even for 182-day ticks fall back to 365.
    constexpr std::array<int64_t, 9> kSteps = {1, 2, 5, 7, 14, 30, 61, 91, 182};
    for (int64_t days : kSteps)
        if (periodMinutes / (days * kMinutesPerDay) <= 12) return days;
    return 365;
}

std::string Trimmed(std::string_view text) {
    // Only trailing spaces are cut; an all-space or empty text gives an empty string.
    const size_t end = text.find_last_not_of(' ');
    return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

}  // namespace

TransitGraph::TransitGraph(const ChartRecord& natal, TransitGraphData data, const Options& options)
    : ChartGraph(natal, options, 0.5f, 0.13f), data_(std::move(data)) {
    // Build runs in the constructor, so the graph has its display list as soon as it is built.
    TransitGraph::Build(options);
}

int TransitGraph::XOf(int64_t utMinute) const {
    // The span is at least one minute, so an empty or reversed period never divides by zero. In a
    // 10-day period (14400 minutes), a moment 3600 minutes in gives f = 0.25 and x = 1800 + 2000 =
    // 3800.
    const int64_t span = std::max<int64_t>(1, data_.toUtMinute - data_.fromUtMinute);
    const double f = static_cast<double>(utMinute - data_.fromUtMinute) / static_cast<double>(span);
    return kLeft + RoundToInt(f * (kRight - kLeft));
}

int64_t TransitGraph::LocalMinute(int64_t utMinute) const {
    // The shift is added to local time to get UT, so subtracting it gives local time.
    return utMinute - ShiftMinutes(data_.timeShift);
}

std::string TransitGraph::ShortDate(int64_t utMinute) const {
    const auto date = DateTimeOfMinutes(LocalMinute(utMinute));
    // A minute that DateTimeOfMinutes cannot convert gives an empty label rather than a date.
    if (!date) return "";
    return DateToText(*date, data_.dateOrder).substr(0, 5);
}

void TransitGraph::Build(const Options& options) {
    items_.Clear();
    BeginBuild(options);
    const size_t rows = data_.rows.size();
    // Rows share the 8200-unit plot height evenly but never exceed kLargestRow: 20 rows get 410
    // each, while 4 rows would get 2050 and are capped at 900.
    rowHeight_ = rows == 0 ? kLargestRow
                           : std::min<int>(kLargestRow, (kBottom - kTop) / static_cast<int>(rows));
    Writer().AddPenColor(GraphColor(1));
    DrawTitle();
    DrawTimeAxis();
    for (size_t r = 0; r < rows; ++r) DrawRow(r, data_.rows[r]);
    if (rows == 0) {
        DisplayListWriter& w = Writer();
        w.AddPenColor(GraphColor(1));
        w.AddFont("Courier New", 0, 0, 3 * kGlyph);
        w.AddTextAlign(kAlignCenter | kAlignBaseline);
        w.AddText((kLeft + kRight) / 2, (kTop + kBottom) / 2, "No transits in the period");
    }
    // Drawn after the rows, so the today line and its word lie over the curves.
    DrawToday();
    EndBuild();
}

void TransitGraph::DrawTitle() {
    DisplayListWriter& w = Writer();
    w.AddFont("Courier New", 0, 0, 3 * kGlyph);
    w.AddTextAlign(kAlignLeft | kAlignTop);
    std::string title = "Transits  " + data_.title;
    const auto from = DateTimeOfMinutes(LocalMinute(data_.fromUtMinute));
    const auto to = DateTimeOfMinutes(LocalMinute(data_.toUtMinute));
    if (from && to) {
        title +=
            "  " + DateToText(*from, data_.dateOrder) + " - " + DateToText(*to, data_.dateOrder);
    }
    char orb[32];
    // The orb is printed with two decimals, so an orb of 1 shows as "orb 1.00".
    std::snprintf(orb, sizeof orb, "  orb %.2f", data_.orb);
    w.AddText(80, 80, title + orb);
}

void TransitGraph::DrawTimeAxis() {
    DisplayListWriter& w = Writer();
    w.AddPenColor(GraphColor(2));
    w.AddPenStyle(kPenSolid, 1);
    w.AddLine(kLeft, kTop, kLeft, kBottom);
    w.AddLine(kLeft, kBottom, kRight, kBottom);
    const int64_t period = data_.toUtMinute - data_.fromUtMinute;
    // With an empty or reversed period only the two axis lines are drawn, with no ticks.
    if (period <= 0) return;
    // Ticks at local midnights, counted from the first midnight of the period.
    const int64_t step = TickDays(period) * kMinutesPerDay;
    const int64_t shift = ShiftMinutes(data_.timeShift);
    const int64_t firstLocal = LocalMinute(data_.fromUtMinute);
    // Rounds firstLocal down to its local midnight. The double modulo keeps the remainder in
    // 0..1439 for minutes before 1970 too, where % alone is negative: -100 gives remainder 1340
    // and tick -1440.
    int64_t tick = firstLocal - ((firstLocal % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
    // A period that starts after midnight moves to the next midnight, so no tick falls before the
    // period; a start exactly at midnight is kept.
    if (tick < firstLocal) tick += kMinutesPerDay;
    w.AddFont("Courier New", 0, 0, static_cast<uint16_t>(RoundToInt(2.5 * kGlyph)));
    w.AddTextAlign(kAlignCenter | kAlignTop);
    // Ticks are held in local minutes and turned back into UT by adding the shift, both for the
    // end test against the UT end and for XOf and ShortDate.
    for (; tick + shift < data_.toUtMinute; tick += step) {
        const int x = XOf(tick + shift);
        w.AddPenStyle(kPenDot, 1);
        w.AddLine(G(x), kTop, G(x), kBottom);
        w.AddPenStyle(kPenSolid, 1);
        w.AddLine(G(x), kBottom, G(x), kBottom + kGlyph);
        w.AddText(G(x), kBottom + 2 * kGlyph, ShortDate(tick + shift));
    }
}

void TransitGraph::DrawRow(size_t index, const TransitRow& row) {
    DisplayListWriter& w = Writer();
    const int top = kTop + static_cast<int>(index) * rowHeight_;
    // The floor sits a tenth of the row above its bottom, and an exact aspect rises three quarters
    // of the row above it. With row height 900, row 2 has top 2600, base 3410 and peak 675.
    const int base = top + rowHeight_ - rowHeight_ / 10;
    const int peak = RoundToInt(rowHeight_ * 0.75);
    // A zero, negative or NaN orb counts as 1, so yOf never divides by zero.
    const double orb = data_.orb > 0.0 ? data_.orb : 1.0;
    // The row's label and its floor line.
    w.AddPenColor(GraphColor(1));
    // The label font shrinks to 60% of the row height in small rows but never exceeds three glyph
    // units.
    const int labelSize = std::min(3 * kGlyph, RoundToInt(rowHeight_ * 0.6));
    w.AddFont("Courier New", 0, 0, static_cast<uint16_t>(labelSize));
    w.AddTextAlign(kAlignLeft | kAlignBaseline);
    const std::string label = std::string(PointAbbreviation(row.transiting)) + " " +
                              Trimmed(AspectName(row.kind)).substr(0, 3) + " " +
                              std::string(PointAbbreviation(row.natal));
    w.AddText(80, G(base), label);
    w.AddPenColor(GraphColor(2));
    w.AddPenStyle(kPenDot, 1);
    w.AddLine(kLeft, G(base), kRight, G(base));

    // Aspect kinds 1..10 take graph colours 16..25; any other kind falls back to colour 1.
    const int colour = row.kind >= 1 && row.kind <= 10 ? 15 + row.kind : 1;
    w.AddPenColor(GraphColor(colour));
    auto yOf = [&](double distance) {
        // Distance 0 reaches the peak and a distance equal to the orb lies on the floor. With orb
        // 2 and distance 0.5, closeness is 0.75.
        const double closeness = 1.0 - std::clamp(distance / orb, 0.0, 1.0);
        return base - RoundToInt(closeness * peak);
    };
    // -1 matches no pen style, so the first drawn segment always sets its style; after that a
    // style is written only when it changes.
    int style = -1;
    for (size_t k = 1; k < row.samples.size(); ++k) {
        const TransitSample& a = row.samples[k - 1];
        const TransitSample& b = row.samples[k];
        // A curve exists only within the orb; a gap leaves the row empty there.
        if (!(a.distance <= orb) || !(b.distance <= orb)) continue;
        const int wanted = (a.retrograde || b.retrograde) ? kPenDash : kPenSolid;
        if (wanted != style) {
            w.AddPenStyle(wanted, 1);
            style = wanted;
        }
        w.AddLine(G(XOf(a.utMinute)), G(yOf(a.distance)), G(XOf(b.utMinute)), G(yOf(b.distance)));
    }
    // Exact moments: a stem from the floor to the peak, the date above it.
    w.AddPenStyle(kPenSolid, 1);
    // The date font is never larger than the row label.
    w.AddFont("Courier New", 0, 0, static_cast<uint16_t>(std::min(2 * kGlyph, labelSize)));
    w.AddTextAlign(kAlignCenter | kAlignBottom);
    for (int64_t exact : row.exactMinutes) {
        // Exact moments outside the half-open period are skipped, just as the period's end is
        // excluded.
        if (exact < data_.fromUtMinute || exact >= data_.toUtMinute) continue;
        const int x = XOf(exact);
        w.AddLine(G(x), G(base), G(x), G(base - peak));
        w.AddText(G(x), G(base - peak), ShortDate(exact));
    }
}

void TransitGraph::DrawToday() {
    if (!data_.nowUtMinute) return;
    const int64_t now = *data_.nowUtMinute;
    // Today is drawn only when it is given and lies inside the half-open period.
    if (now < data_.fromUtMinute || now >= data_.toUtMinute) return;
    DisplayListWriter& w = Writer();
    const int x = XOf(now);
    w.AddPenColor(GraphColor(1));
    w.AddPenStyle(kPenDashDot, 1);
    w.AddLine(G(x), kTop, G(x), kBottom);
    w.AddPenStyle(kPenSolid, 1);
    w.AddFont("Courier New", 0, 0, static_cast<uint16_t>(RoundToInt(2.5 * kGlyph)));
    w.AddTextAlign(kAlignCenter | kAlignBottom);
    // Aligned by its bottom at kTop, so the word sits just above the plot.
    w.AddText(G(x), kTop, "Today");
}

}  // namespace velmora
