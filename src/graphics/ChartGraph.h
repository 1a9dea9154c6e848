#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Aspects.h"
#include "engine/ChartRecord.h"
#include "graphics/Canvas.h"
#include "graphics/DeviceMapping.h"
#include "graphics/DisplayList.h"
#include "graphics/DisplayListWriter.h"
#include "graphics/WheelLabelLayout.h"
#include "settings/Options.h"

namespace velmora {

// A graph of one chart as a display list in the square of 0..10000 graph units, and the base
// of every graph. ChartGraph itself is the Daisy wheel: the zodiac ring, the house cusps,
// the points as glyphs or letters with their degrees, and the aspects as chords.
class ChartGraph {
public:
    static constexpr int kGlyphUnit = 80;  // size unit of glyphs and fonts, graph units

    // The wheel of a computed chart, built at once with the current options.
    ChartGraph(const ChartRecord& record, const Options& options);
    virtual ~ChartGraph() = default;
    ChartGraph(const ChartGraph&) = delete;
    ChartGraph& operator=(const ChartGraph&) = delete;

    // Creates the list of items from the record and the options.
    virtual void Build(const Options& options);
    // Builds the list anew, for settings that changed since.
    void Rebuild(const Options& options) {
        items_.Clear();
        Build(options);
    }
    // Replays the list; the background and text colours are read from the options anew.
    void Draw(Canvas& canvas, const DeviceMapping& mapping, const Options& options) const;

    const DisplayList& Items() const { return items_; }
    // Whether the graph is drawn stretched over its whole window or picture (time graphs)
    // rather than as a centred square (wheels).
    virtual bool Stretched() const { return false; }
    const ChartRecord& Record() const { return record_; }
    float Rotation() const { return rotation_; }
    int CenterX() const { return centerX_; }
    int CenterY() const { return centerY_; }
    int InnerRadius() const { return innerRadius_; }
    int OuterRadius() const { return outerRadius_; }

    // The radius fraction of the wheel and the clock: smaller when degree labels are shown,
    // to leave room for them.
    static float WheelRadiusFraction(const Options& options);

protected:
    // Sets up the fields without building: the rotation (0 when the wheel starts at 0 Aries,
    // else the ascendant), the centre at centreFraction of the width and half the height,
    // the inner radius from radiusFraction and the zoom, the outer radius 1.35 times it.
    ChartGraph(const ChartRecord& record, const Options& options, float centreFraction,
               float radiusFraction);

    // The steps of a build; they write through writer_ with the options of the build.
    virtual void DrawCusp(int i);
    virtual void DrawCusps(const ChartRecord& record);
    virtual void DrawPoint(bool retrograde, int i);
    void DrawZodiacRing();
    void DrawSignLabel(int sign);  // at (x2_, y2_), with the caller's text alignment
    void DrawPoints(const ChartRecord& record);
    // Decides, before the points are drawn, which glyphs and labels must leave their places
    // so that none overprints another or a text already in the list.
    void PlanPointLabels(const ChartRecord& record);
    // The degree label of a point at wheel angle t: degrees and tens of minutes within the
    // sign, " R" appended when retrograde.
    std::string DegreeText(double t, bool retrograde) const;
    // The boxes of the texts of this wheel already in the list: its sign and cusp labels.
    std::vector<GraphBox> TextBoxesSoFar() const;
    // Where point i's glyph and degree label draw at their own places.
    LabelPiece MeasurePoint(bool retrograde, int i);
    void DrawGlyph(int point, int x, int y);
    void DrawAspects(const AspectList& aspects, const ChartRecord& first,
                     const ChartRecord& second);

    // Graph point of angle t (radians) on radius r around the centre.
    void Polar(double t, double r, int16_t& x, int16_t& y) const;
    // The wheel angle of a longitude in degrees.
    float AngleOf(double longitude) const;
    ColorRef GraphColor(int index) const;

    // Starts and ends a build: the writer and the options exist only in between.
    void BeginBuild(const Options& options);
    void EndBuild();
    DisplayListWriter& Writer() { return *writer_; }
    const Options& BuildOptions() const { return *options_; }

    ChartRecord record_;
    DisplayList items_;
    float rotation_{0.0f};  // radians subtracted from every longitude before it is placed
    int16_t centerX_{5000};
    int16_t centerY_{5000};
    // Working coordinates handed between the build steps.
    int16_t x1_{0};
    int16_t y1_{0};
    int16_t x2_{0};
    int16_t y2_{0};
    int16_t innerRadius_{0};
    int16_t outerRadius_{0};
    int16_t glyphUnit_{kGlyphUnit};
    // Working angles handed between the build steps, radians.
    float angle1_{0.0f};
    float angle2_{0.0f};

    // The placement of each point's glyph and label for the build under way, by PointId.
    std::array<LabelPiece, 13> pieces_{};
    // Where the wheel being built began in the list; texts before it (captions, another
    // wheel) are not the wheel's to keep clear of.
    size_t wheelItemsFrom_{0};

private:
    std::optional<DisplayListWriter> writer_;
    const Options* options_{nullptr};
};

}  // namespace velmora
