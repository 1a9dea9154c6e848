/*
 * Prints a report's lines across pages. SetDevice measures the print font and margins on the
 * device and works out how many body rows fit on a page. CountPages then cuts each source line to
 * the printable width and fills pageLines_, where each piece carries its line's tab stops
 * converted to device units. DrawPage draws the header, one page's slice of pageLines_ and the
 * footer, and records firstLine_ and lastLine_, which MorePages reads. CountPages and DrawPage
 * depend on the sizes that SetDevice sets, so they must be called after it.
 */
#include "reports/ReportPrintout.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/text/FixedText.h"
#include "reports/ReportFormat.h"
#include "textwin/TabbedText.h"
#include "textwin/WrapPiece.h"

namespace velmora {

namespace {

// The footer's tabs go to every 8 average characters, like the body's stops, which are
// counted in characters too; a stop of 8 device units would run the footer's parts together.
constexpr int kFooterTabInterval = 8;  // average characters

TabStops LineTabs(const ReportPrintout::PageLine& line, int averageWidth, int origin) {
    // The count is clamped to [0, kPrintTabStops] so the span never reaches past the fixed stop
    // array; a negative count gives no stops.
    const int count = std::clamp(line.tabCount, 0, kPrintTabStops);
    // The stops are already in device units; origin is 0 when measuring for wrapping and the left
    // margin when drawing.
    return ListedTabStops(
        std::span<const int>(line.tabStops.data(), static_cast<std::size_t>(count)), averageWidth,
        origin);
}

}  // namespace

ReportPrintout::ReportPrintout(std::string title, const std::vector<PrintLine>& lines,
                               const Options& options)
    : Printout(std::move(title)),
      sourceLines_(lines),
      options_(options),
      margins_(PageMargins(options)),
      printFont_(options.textFont) {
    pageLines_.reserve(100);
}

void ReportPrintout::SetDevice(PrintDevice& device) {
    Printout::SetDevice(device);
    // The constructor's margins come from the options alone; here they are converted with the
    // device's resolution, so they are device units from this point on.
    margins_ =
        DeviceMargins(PageMargins(options_), device.PixelsPerInchX(), device.PixelsPerInchY());
    printFont_ = PrintFont(options_.textFont, device.PixelsPerInchY());
    device.SelectFont(printFont_);
    // The floor of 1 keeps the division below and the stop multiplications from collapsing on a
    // device that reports zero sizes.
    lineHeight_ = std::max(1, device.Measurer().LineHeight());
    averageWidth_ = std::max(1, device.Measurer().AverageCharWidth());
    device.DeselectFont();
    // Example: page height 3300, margins 150 and 150, line height 50 give 60 rows; a header and a
    // footer take 2 rows each, which leaves 56.
    int lines = (device.PageHeight() - margins_.top - margins_.bottom) / lineHeight_;
    // The header takes its own row plus a blank row, which matches y0 being moved down by two line
    // heights in DrawPage.
    if (HasHeader()) lines -= 2;
    if (HasFooter()) lines -= 2;
    // Margins and a font that leave no room for the body still print one line per page.
    linesPerPage_ = std::max(1, lines);
}

PageCount ReportPrintout::CountPages() {
    pageLines_.clear();
    // Without a device nothing is measured: pageLines_ stays empty and one page is reported.
    if (device_ == nullptr) return {1, false};
    const int width = device_->PageWidth() - margins_.right - margins_.left;
    device_->SelectFont(printFont_);
    for (const PrintLine& source : sourceLines_) {
        PageLine line;
        line.tabCount = std::clamp<int>(source.tabCount, 0, kPrintTabStops);
        // A line with no text becomes one entry with no text, which DrawPage skips while it still
        // uses up a row.
        if (!source.text) {
            for (int k = 0; k < kPrintTabStops; ++k) line.tabStops[k] = source.tabStops[k];
            pageLines_.push_back(std::move(line));
            continue;
        }
        // The source stops are counted in average characters: a stop of 10 with an average width
        // of 20 becomes 200 device units.
        for (int k = 0; k < line.tabCount; ++k)
            line.tabStops[k] = source.tabStops[k] * averageWidth_;
        const std::string text = source.text->substr(0, kMaxLineLength);
        const TabStops tabs = LineTabs(line, averageWidth_, 0);
        std::size_t cursor = 0;
        // WrapPiece advances cursor and yields pieces until it returns nothing; an empty piece
        // leaves text unset, so it prints as a blank row.
        while (auto piece = WrapPiece(device_->Measurer(), text, cursor, width, tabs)) {
            PageLine pageLine = line;
            if (!piece->empty()) pageLine.text = std::move(*piece);
            pageLines_.push_back(std::move(pageLine));
        }
    }
    device_->DeselectFont();
    // Example: 120 entries at 56 rows per page give 120 / 56 + 1 = 3 pages; the flag is set
    // whenever there is more than one page.
    const int pages = static_cast<int>(pageLines_.size()) / linesPerPage_ + 1;
    return {pages, pages > 1};
}

bool ReportPrintout::MorePages() const {
    // True while the last row drawn by DrawPage comes before the final entry of pageLines_.
    return lastLine_ < static_cast<int>(pageLines_.size()) - 1;
}

void ReportPrintout::DrawPage(int page) {
    if (device_ == nullptr || page < 1) return;
    PrintDevice& device = *device_;
    device.SelectFont(printFont_);
    const int pageWidth = device.PageWidth();

    int y0 = margins_.top;
    if (HasHeader()) {
        const std::string header = title() + "\t" + FormatInteger(page, 3);
        // The single stop sits four average characters before the right margin, so the page number
        // after the tab is placed at the right edge.
        const int stop[] = {pageWidth - margins_.right - margins_.left - 4 * averageWidth_};
        DrawTabbedText(device, margins_.left, margins_.top, header,
                       ListedTabStops(stop, averageWidth_, margins_.left));
        y0 = margins_.top + 2 * lineHeight_;
    }

    // The arithmetic is done in long long so linesPerPage_ * page cannot overflow int for a large
    // page number.
    const long long count = static_cast<long long>(pageLines_.size());
    const long long first = static_cast<long long>(linesPerPage_) * (page - 1);
    // For a page beyond the end, last falls below first, so the loop draws nothing and firstLine_
    // is clamped to the entry count.
    const long long last = std::min(static_cast<long long>(linesPerPage_) * page - 1, count - 1);
    firstLine_ = static_cast<int>(std::min(first, count));
    lastLine_ = static_cast<int>(last);
    for (long long i = first; i <= last; ++i) {
        const PageLine& line = pageLines_[static_cast<std::size_t>(i)];
        if (!line.text) continue;
        const int y = y0 + static_cast<int>(i - first) * lineHeight_;
        DrawTabbedText(device, margins_.left, y, *line.text,
                       LineTabs(line, averageWidth_, margins_.left));
    }

    if (HasFooter()) {
        // The footer is placed two rows below the last possible body row, and its tabs fall every
        // 8 average characters.
        const int stop[] = {kFooterTabInterval * averageWidth_};
        DrawTabbedText(device, margins_.left, y0 + (linesPerPage_ + 2) * lineHeight_,
                       FieldText(options_.footerText),
                       ListedTabStops(stop, averageWidth_, margins_.left));
    }
    device.DeselectFont();
}

}  // namespace velmora
