#pragma once

namespace velmora {

struct ChartRecord;
struct Options;
class TextWindowModel;

// The report sections a chart text window shows, each appended to the window's lines by the
// report builder of the chart: the chart header, then any of the bodies. The interpretation
// may also read the lines already in the window.
class ChartSections {
public:
    virtual ~ChartSections() = default;
    virtual void Header(const ChartRecord& record, const Options& options,
                        TextWindowModel& window) = 0;
    virtual void ChartListing(const ChartRecord& record, const Options& options,
                              TextWindowModel& window) = 0;
    virtual void Aspects(const ChartRecord& record, const Options& options,
                         TextWindowModel& window) = 0;
    virtual void Interpretation(const ChartRecord& record, const Options& options,
                                TextWindowModel& window) = 0;
    virtual void FictivePoints(const ChartRecord& record, const Options& options,
                               TextWindowModel& window) = 0;
};

}  // namespace velmora
