#pragma once

#include <climits>
#include <optional>
#include <string>
#include <utility>

#include "textwin/PrintDevice.h"

namespace velmora {

// What a printout tells the printer before printing: how many pages it has (0 when it does
// not say) and whether the print dialog with the page range is worth showing.
struct PageCount {
    int pages{0};
    bool showDialog{false};
};

// The pages to print, numbered from 1, both ends included.
struct PageRange {
    int first{1};
    int last{INT_MAX};
};

// A document that prints itself page by page on a print device. The printer gives it the
// device, asks for the page count, then draws pages from the first chosen one for as long as
// the printout has more and the page is in the chosen range.
class Printout {
public:
    explicit Printout(std::string title) : title_(std::move(title)) {}
    virtual ~Printout() = default;
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;

    const std::string& title() const { return title_; }

    // Takes the device; printouts measure their font here.
    virtual void SetDevice(PrintDevice& device) { device_ = &device; }
    virtual PageCount CountPages() { return {}; }
    // True while pages are left after the one drawn last.
    virtual bool MorePages() const { return false; }
    virtual void DrawPage(int page) = 0;

protected:
    PrintDevice* device_{nullptr};

private:
    std::string title_;
};

// The platform's side of one print run: the device, the print dialog, the document and its
// pages, and the user's abort.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual PrintDevice& Device() = 0;
    // The print dialog with the page range 1 .. pageCount; nothing when the user cancels.
    virtual std::optional<PageRange> ChooseRange(int pageCount) = 0;
    // True when the dialog changed the printer or its paper, so pages must be counted anew.
    virtual bool DeviceChanged() = 0;
    // Starts the document; false when the printer cannot print.
    virtual bool BeginDocument() = 0;
    // Moves on to a fresh page; false when the printer refuses.
    virtual bool NewPage() = 0;
    // Tells the abort dialog which page is printing; true when the user stopped the run.
    virtual bool Aborted(int page) = 0;
    // Ends the document: completed, or thrown away after an abort or a failure.
    virtual bool EndDocument() = 0;
    virtual void AbortDocument() = 0;
};

enum class PrintOutcome { kPrinted, kCancelled, kAborted, kFailed };

// The page loop: the device, the page count, the print dialog only when the printout asks
// for it (otherwise every page goes at once), then DrawPage from the first chosen page while
// the printout has more pages and the page lies in the range.
PrintOutcome RunPrintout(Printout& printout, PrintJob& job);

// The printer object as the core sees it: prints one printout, reporting errors itself.
class PrintService {
public:
    virtual ~PrintService() = default;
    virtual PrintOutcome Print(Printout& printout) = 0;
};

}  // namespace velmora
