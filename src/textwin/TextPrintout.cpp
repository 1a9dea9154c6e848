/*
 * Prints window lines in three steps that must come in this order. SetDevice converts the margins
 * and font for the device and measures line height and average width. CountPages wraps the source
 * lines into pageLines_ at the printable width. DrawPage draws one page's slice of those lines.
 * MorePages depends on the last line DrawPage drew.
 */
#include "textwin/TextPrintout.h"

#include <algorithm>
#include <utility>

#include "textwin/TabbedText.h"
#include "textwin/WrapPiece.h"

namespace velmora {

namespace {

constexpr int kPrintTabCharacters = 12;

}  // namespace

TextPrintout::TextPrintout(std::string title, const Lines& lines, const LogFont& font,
                           const MarginRect& margins)
    : Printout(std::move(title)),
      sourceLines_(lines),
      font_(font),
      printFont_(font),
      hundredths_(margins),
      margins_(margins) {
    pageLines_.reserve(100);
}

void TextPrintout::SetDevice(PrintDevice& device) {
    Printout::SetDevice(device);
    // Margins are converted from the hundredths kept in hundredths_, so a second SetDevice does
    // not convert already converted values.
    margins_ = DeviceMargins(hundredths_, device.PixelsPerInchX(), device.PixelsPerInchY());
    printFont_ = PrintFont(font_, device.PixelsPerInchY());
    // The font is selected only while the measurer is read, so the reported metrics are the print
    // font's; the deselect keeps selections paired.
    device.SelectFont(printFont_);
    lineHeight_ = std::max(1, device.Measurer().LineHeight());
    averageWidth_ = std::max(1, device.Measurer().AverageCharWidth());
    device.DeselectFont();
    // Margins and a font that leave no room for a line still print one line per page.
    linesPerPage_ =
        std::max(1, (device.PageHeight() - margins_.top - margins_.bottom) / lineHeight_);
    // E.g. an average width of 25 units gives a tab interval of 300.
    tabInterval_ = kPrintTabCharacters * averageWidth_;
}

PageCount TextPrintout::CountPages() {
    pageLines_.clear();
    // Without a device, one page is reported and no dialog is asked for.
    if (device_ == nullptr) return {1, false};
    const int width = device_->PageWidth() - margins_.right - margins_.left;
    const TabStops tabs{tabInterval_, 0, {}};
    device_->SelectFont(printFont_);
    for (const std::optional<std::string>& line : sourceLines_) {
        if (!line) {
            pageLines_.emplace_back(std::nullopt);
            continue;
        }
        std::size_t cursor = 0;
        // A line of blanks comes back as an empty piece and is stored like an empty line.
        while (auto piece = WrapPiece(device_->Measurer(), *line, cursor, width, tabs)) {
            if (piece->empty())
                pageLines_.emplace_back(std::nullopt);
            else
                pageLines_.emplace_back(std::move(*piece));
        }
    }
    device_->DeselectFont();
    // E.g. 130 wrapped lines at 60 per page give 130 / 60 + 1 = 3 pages; no lines give 1 page.
    const int pages = static_cast<int>(pageLines_.size()) / linesPerPage_ + 1;
    return {pages, pages > 1};
}

// True while the last line drawn is before the final wrapped line; with no wrapped lines this is
// false.
bool TextPrintout::MorePages() const { return lastLine_ < static_cast<int>(pageLines_.size()) - 1; }

void TextPrintout::DrawPage(int page) {
    if (device_ == nullptr || page < 1) return;
    device_->SelectFont(printFont_);
    const long long count = static_cast<long long>(pageLines_.size());
    // Computed in long long so linesPerPage_ times page cannot overflow int.
    const long long first = static_cast<long long>(linesPerPage_) * (page - 1);
    // Clamped to the final line; a page past the end gets last below first and draws nothing.
    const long long last = std::min(static_cast<long long>(linesPerPage_) * page - 1, count - 1);
    firstLine_ = static_cast<int>(std::min(first, count));
    lastLine_ = static_cast<int>(last);
    const TabStops tabs{tabInterval_, 0, {}};
    for (long long i = first; i <= last; ++i) {
        const auto& line = pageLines_[static_cast<std::size_t>(i)];
        if (!line) continue;
        // Each row goes one line height further down from the top margin.
        const int y = margins_.top + static_cast<int>(i - first) * lineHeight_;
        // Text starts at the left margin while tab stops count from the page edge (origin 0).
        DrawTabbedText(*device_, margins_.left, y, *line, tabs);
    }
    device_->DeselectFont();
}

}  // namespace velmora
