/*
 * Moves the glyphs and degree labels of crowded wheel points so they overprint neither each other
 * nor the fixed boxes. Place finds the pieces that collide and has Spread put them on two rings
 * outside the farthest fixed box. It repeats while the new positions make further pieces collide.
 * Spread derives the ring radii and an angular gap from the largest moving boxes, then lets
 * SpreadAngles keep the circular order while spacing crowded angles evenly around their mean.
 * Results go only into each piece's moved, shift and leader fields; the boxes stay as given.
 */
#include "graphics/WheelLabelLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace velmora {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Space kept between spread pieces and between the rings, graph units.
constexpr double kMargin = 40.0;

double Normalised(double angle) {
    // A non-finite angle is treated as 0; any other angle is brought into 0..2π.
    if (!std::isfinite(angle)) return 0.0;
    double a = std::fmod(angle, kTwoPi);
    if (a < 0) a += kTwoPi;
    return a;
}

GraphBox Shifted(const GraphBox& box, int dx, int dy) {
    // An empty box stays empty, so a piece with no label keeps an empty label box after a move.
    if (box.Empty()) return box;
    return GraphBox{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
}

struct Cluster {
    size_t first;  // into the sorted angles
    size_t count;
    double centre;
    // A cluster of count angles spans count − 1 gaps around its centre: three angles with gap 0.1
    // about 1.0 run from 0.9 to 1.1.
    double Start(double gap) const { return centre - 0.5 * gap * static_cast<double>(count - 1); }
    double End(double gap) const { return centre + 0.5 * gap * static_cast<double>(count - 1); }
};

}  // namespace

std::vector<double> SpreadAngles(const std::vector<double>& angles, double gap) {
    const size_t n = angles.size();
    std::vector<double> result(angles);
    if (n < 2) return result;
    // The gap is capped so that n angles spaced by it fit once round the circle; with 40 angles it
    // is at most about 0.157 radians.
    gap = std::min(gap, kTwoPi / static_cast<double>(n));
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    std::vector<double> a(n);
    for (size_t i = 0; i < n; ++i) a[i] = Normalised(angles[i]);
    // The stable sort keeps equal angles in their input order, so their spread order is
    // repeatable.
    std::stable_sort(order.begin(), order.end(), [&a](size_t l, size_t r) { return a[l] < a[r]; });
    // Cut the circle in its widest empty arc and unroll the angles from there.
    size_t start = 0;
    double widest = -1.0;
    // Measures the space from each sorted angle back to its predecessor, the first wrapping round
    // to the last. Angles 0.1, 0.2 and 3.0 give spaces of about 3.38, 0.1 and 2.8, so the unrolled
    // order starts at 0.1.
    for (size_t k = 0; k < n; ++k) {
        const double from = a[order[(k + n - 1) % n]];
        double space = a[order[k]] - from;
        if (space <= 0) space += kTwoPi;
        if (space > widest) {
            widest = space;
            start = k;
        }
    }
    std::vector<double> unrolled(n);
    for (size_t k = 0; k < n; ++k) {
        double v = a[order[(start + k) % n]];
        if (k > 0) {
            while (v < unrolled[k - 1]) v += kTwoPi;
        }
        unrolled[k] = v;
    }
    std::vector<Cluster> clusters;
    // Each angle starts as its own cluster; neighbours merge while they sit less than a gap apart.
    for (size_t k = 0; k < n; ++k) clusters.push_back(Cluster{k, 1, unrolled[k]});
    auto mean = [&unrolled](size_t first, size_t count) {
        double sum = 0;
        for (size_t k = first; k < first + count; ++k) sum += unrolled[k];
        return sum / static_cast<double>(count);
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t c = 0; c + 1 < clusters.size(); ++c) {
            // Clusters stay apart when the first one's last slot plus a gap reaches no further
            // than the next one's first slot; 1e-12 absorbs rounding. With gap 0.1, singles at 1.0
            // and 1.05 merge into a pair centred at 1.025, placed at 0.975 and 1.075.
            if (clusters[c].End(gap) + gap <= clusters[c + 1].Start(gap) + 1e-12) continue;
            clusters[c].count += clusters[c + 1].count;
            // The new centre is the mean of all member angles, so larger clusters weigh more than
            // a single angle.
            clusters[c].centre = mean(clusters[c].first, clusters[c].count);
            clusters.erase(clusters.begin() + static_cast<std::ptrdiff_t>(c) + 1);
            merged = true;
            // The scan restarts from the front after a merge, since the grown cluster may now
            // reach its left neighbour.
            break;
        }
        // Across the cut: the last group must stay clear of the first one round the circle.
        if (!merged && clusters.size() > 1 &&
            clusters.back().End(gap) + gap > clusters.front().Start(gap) + kTwoPi + 1e-12) {
            // If the last cluster would run into the first one a full turn later, all angles
            // become one cluster around their overall mean and the loop ends. Because gap ≤ 2π/n,
            // the n slots still fit.
            clusters.assign(1, Cluster{0, n, mean(0, n)});
        }
    }
    for (const Cluster& c : clusters) {
        for (size_t j = 0; j < c.count; ++j) {
            // Results are written back through the sort order and the cut, so each keeps its input
            // index. Values may lie outside 0..2π.
            result[order[(start + c.first + j) % n]] = c.Start(gap) + gap * static_cast<double>(j);
        }
    }
    return result;
}

GraphBox WheelLabelLayout::GlyphBoxOf(const LabelPiece& piece) {
    return piece.moved ? Shifted(piece.glyph, piece.glyphShiftX, piece.glyphShiftY) : piece.glyph;
}

GraphBox WheelLabelLayout::LabelBoxOf(const LabelPiece& piece) {
    return piece.moved ? Shifted(piece.label, piece.labelShiftX, piece.labelShiftY) : piece.label;
}

double WheelLabelLayout::FarthestCorner(const GraphBox& box) const {
    if (box.Empty()) return 0.0;
    // Pairing the farther x edge with the farther y edge gives a real corner of the box, so the
    // distance is exact.
    const double dx = std::max(std::abs(box.left - centerX_), std::abs(box.right - centerX_));
    const double dy = std::max(std::abs(box.top - centerY_), std::abs(box.bottom - centerY_));
    return std::hypot(dx, dy);
}

void WheelLabelLayout::Place(std::vector<LabelPiece>& pieces, const std::vector<GraphBox>& fixed,
                             bool spreadAll, double minRingRadius) const {
    const size_t n = pieces.size();
    // Earlier results are cleared, so the collision checks measure every piece at its own place.
    for (LabelPiece& p : pieces) p.moved = false;
    std::vector<bool> moving(n, spreadAll);
    // A piece collides when its glyph or label box overlaps any fixed box, or the glyph or label
    // of another piece, each where it currently stands.
    auto collides = [&](size_t i) {
        const GraphBox boxes[2] = {GlyphBoxOf(pieces[i]), LabelBoxOf(pieces[i])};
        for (const GraphBox& mine : boxes) {
            for (const GraphBox& f : fixed)
                if (mine.Overlaps(f)) return true;
            for (size_t j = 0; j < n; ++j) {
                if (j == i) continue;
                if (mine.Overlaps(GlyphBoxOf(pieces[j])) || mine.Overlaps(LabelBoxOf(pieces[j])))
                    return true;
            }
        }
        return false;
    };
    if (!spreadAll) {
        for (size_t i = 0; i < n; ++i) moving[i] = collides(i);
    }
    // Each round moves at least one more piece, so this ends after n rounds at most; with
    // every piece on the rings nothing overlaps.
    for (size_t round = 0; round <= n; ++round) {
        // Stops as soon as nothing needs moving, which includes an empty piece list.
        if (std::none_of(moving.begin(), moving.end(), [](bool m) { return m; })) return;
        // All moving pieces are placed again each round, so pieces that joined later share one
        // angular order with the earlier ones.
        Spread(pieces, moving, fixed, minRingRadius);
        bool grew = false;
        for (size_t i = 0; i < n; ++i) {
            // Only pieces still at their own places are tested again; one overlapped by the new
            // ring positions joins the moving set for the next round.
            if (!moving[i] && collides(i)) {
                moving[i] = true;
                grew = true;
            }
        }
        if (!grew) return;
    }
}

void WheelLabelLayout::Spread(std::vector<LabelPiece>& pieces, const std::vector<bool>& moving,
                              const std::vector<GraphBox>& fixed, double minRingRadius) const {
    double fixedReach = 0.0;
    // The glyph ring must clear the farthest corner of any fixed box.
    for (const GraphBox& f : fixed) fixedReach = std::max(fixedReach, FarthestCorner(f));
    double glyphSize = 0.0;
    double labelSize = 0.0;
    std::vector<size_t> chosen;
    std::vector<double> angles;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!moving[i]) continue;
        chosen.push_back(i);
        angles.push_back(pieces[i].angle);
        glyphSize = std::max(glyphSize, pieces[i].glyph.HalfDiagonal());
        labelSize = std::max(labelSize, pieces[i].label.HalfDiagonal());
    }
    const double glyphRing = std::max(fixedReach + glyphSize + kMargin, minRingRadius);
    // With a fixed reach of 3000, a glyph half-diagonal of 100 and a label half-diagonal of 150,
    // the glyph ring is 3140 (unless minRingRadius is larger) and the label ring is 3140 + 100 +
    // 150 + 40 = 3430.
    const double labelRing = glyphRing + glyphSize + labelSize + kMargin;
    // Neighbours on a ring are apart by a chord of at least two box radii.
    auto gapOn = [](double ring, double size) {
        if (size <= 0.0) return 0.0;
        // The min keeps asin's argument in range when a box is wide for its ring. A size of 100 on
        // ring 3140 gives 2·asin(120/3140), about 0.0765 radians.
        return 2.0 * std::asin(std::min(1.0, (size + 0.5 * kMargin) / ring));
    };
    // The larger of the two gaps keeps both rings clear with one set of angles.
    const double gap = std::max(gapOn(glyphRing, glyphSize), gapOn(labelRing, labelSize));
    const std::vector<double> spread = SpreadAngles(angles, gap);
    for (size_t k = 0; k < chosen.size(); ++k) {
        LabelPiece& p = pieces[chosen[k]];
        const double t = spread[k];
        const double c = std::cos(t);
        const double s = std::sin(t);
        // x subtracts r·cos while y adds r·sin, so angle 0 puts a piece left of the centre at the
        // centre's height.
        auto ringX = [&](double r) { return centerX_ - static_cast<int>(std::lround(r * c)); };
        auto ringY = [&](double r) { return centerY_ + static_cast<int>(std::lround(r * s)); };
        p.moved = true;
        p.glyphShiftX = ringX(glyphRing) - p.glyph.CentreX();
        p.glyphShiftY = ringY(glyphRing) - p.glyph.CentreY();
        // A piece without a label gets a zero label shift.
        p.labelShiftX = p.label.Empty() ? 0 : ringX(labelRing) - p.label.CentreX();
        p.labelShiftY = p.label.Empty() ? 0 : ringY(labelRing) - p.label.CentreY();
        // The leader ends on the glyph ring, pulled in by the glyph's half-diagonal, at the
        // glyph's inner side.
        const double near = glyphRing - p.glyph.HalfDiagonal();
        p.leaderX = ringX(near);
        p.leaderY = ringY(near);
    }
}

}  // namespace velmora
