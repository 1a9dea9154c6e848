#pragma once

#include <vector>

#include "textwin/Printout.h"

namespace velmora {

// Several printouts as one document: each prints its pages in turn, the next starting on a
// fresh page when the one before has no more. Used where one command prints a report and then
// a graph, so that a printer writing to a file keeps both instead of the second replacing the
// first.
class PrintoutSequence : public Printout {
public:
    // The printouts must outlive the sequence; the title is the first one's.
    explicit PrintoutSequence(std::vector<Printout*> parts);

    void SetDevice(PrintDevice& device) override;
    // The sum of the parts' page counts (a part that gives none counts as one page); the
    // print dialog is shown when any part asks for it.
    PageCount CountPages() override;
    bool MorePages() const override;
    void DrawPage(int page) override;

private:
    std::vector<Printout*> parts_;
    std::size_t current_{0};
    int firstPageOfCurrent_{1};
    bool currentDone_{false};
};

}  // namespace velmora
