#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/Options.h"
#include "textwin/PageMargins.h"
#include "textwin/Printout.h"

namespace velmora {

// A text window on paper: its lines as the window holds them, cut to the printable width,
// without header or footer. Tabs go to stops every 12 average characters counted from the
// page edge, while the text starts at the left margin.
class TextPrintout : public Printout {
public:
    using Lines = std::vector<std::optional<std::string>>;

    // The lines are the window's and must outlive the printout; margins in hundredths of an
    // inch.
    TextPrintout(std::string title, const Lines& lines, const LogFont& font,
                 const MarginRect& margins);

    void SetDevice(PrintDevice& device) override;
    PageCount CountPages() override;
    bool MorePages() const override;
    void DrawPage(int page) override;

    int tabInterval() const { return tabInterval_; }
    int lineHeight() const { return lineHeight_; }
    int linesPerPage() const { return linesPerPage_; }
    const MarginRect& margins() const { return margins_; }  // device units after SetDevice
    const Lines& pageLines() const { return pageLines_; }

private:
    int tabInterval_{0};  // device units
    int lineHeight_{0};
    int averageWidth_{0};
    int linesPerPage_{0};
    int firstLine_{0};
    int lastLine_{0};
    Lines pageLines_;
    const Lines& sourceLines_;
    LogFont font_;
    LogFont printFont_;
    MarginRect hundredths_;
    MarginRect margins_;
};

}  // namespace velmora
