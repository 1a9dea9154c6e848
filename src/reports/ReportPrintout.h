#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "reports/PrintLine.h"
#include "settings/Options.h"
#include "textwin/PageMargins.h"
#include "textwin/Printout.h"

namespace velmora {

// A printed report: its lines cut to the printable width, each piece keeping the tab stops of
// its line (counted from the left margin), spread over pages with an optional header line
// (the title and the page number) and an optional footer line from the options.
class ReportPrintout : public Printout {
public:
    // A piece of a report line on the page, with the line's stops in device units.
    struct PageLine {
        std::optional<std::string> text;
        int tabCount{0};
        std::array<int, kPrintTabStops> tabStops{};
    };

    // Longest part of one report line that is printed.
    static constexpr std::size_t kMaxLineLength = 2000;

    // The lines and the options must outlive the printout.
    ReportPrintout(std::string title, const std::vector<PrintLine>& lines, const Options& options);

    void SetDevice(PrintDevice& device) override;
    PageCount CountPages() override;
    bool MorePages() const override;
    void DrawPage(int page) override;

    int lineHeight() const { return lineHeight_; }
    int averageWidth() const { return averageWidth_; }
    int linesPerPage() const { return linesPerPage_; }
    const MarginRect& margins() const { return margins_; }  // device units after SetDevice
    const std::vector<PageLine>& pageLines() const { return pageLines_; }

private:
    bool HasHeader() const { return options_.printHeader != 0; }
    bool HasFooter() const { return options_.footerText[0] != '\0'; }

    int lineHeight_{0};
    int averageWidth_{0};
    int linesPerPage_{0};
    int firstLine_{0};
    int lastLine_{0};
    std::vector<PageLine> pageLines_;
    const std::vector<PrintLine>& sourceLines_;
    const Options& options_;
    MarginRect margins_;
    LogFont printFont_;
};

}  // namespace velmora
