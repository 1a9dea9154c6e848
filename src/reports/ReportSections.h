#pragma once

#include "textwin/ChartSections.h"

namespace velmora {

// The chart text windows' sections from the chart reports: each section is built by a report
// over the window's chart, writing into the window's lines; the header's country name comes
// from the countries table of the options' data folder.
class ReportSections : public ChartSections {
public:
    void Header(const ChartRecord& record, const Options& options,
                TextWindowModel& window) override;
    void ChartListing(const ChartRecord& record, const Options& options,
                      TextWindowModel& window) override;
    void Aspects(const ChartRecord& record, const Options& options,
                 TextWindowModel& window) override;
    void Interpretation(const ChartRecord& record, const Options& options,
                        TextWindowModel& window) override;
    void FictivePoints(const ChartRecord& record, const Options& options,
                       TextWindowModel& window) override;
};

}  // namespace velmora
