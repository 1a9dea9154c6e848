/*
 * Drives one print run through PrintJob. It sets the device, counts the pages, shows the optional
 * range dialog, and begins the document. It then loops over pages, calling NewPage between them
 * and checking for abort before each draw, and finally ends the document. Any failure or abort
 * after BeginDocument calls AbortDocument instead of EndDocument.
 */
#include "textwin/Printout.h"

#include <algorithm>

namespace velmora {

PrintOutcome RunPrintout(Printout& printout, PrintJob& job) {
    printout.SetDevice(job.Device());
    const PageCount count = printout.CountPages();
    PageRange range;
    if (count.showDialog) {
        const std::optional<PageRange> chosen = job.ChooseRange(count.pages);
        if (!chosen) return PrintOutcome::kCancelled;
        // The chosen range is clamped: first is at least 1 and last is at least first, so a choice
        // of 0 to 0 prints page 1.
        range.first = std::max(1, chosen->first);
        range.last = std::max(range.first, chosen->last);
        // After a change of printer or paper the printout gets the new device and recounts; the
        // new count does not alter the chosen range.
        if (job.DeviceChanged()) {
            printout.SetDevice(job.Device());
            printout.CountPages();
        }
    } else if (count.pages > 0) {
        range.last = count.pages;
    }

    if (!job.BeginDocument()) return PrintOutcome::kFailed;
    for (int page = range.first;; ++page) {
        // The first page needs no NewPage because BeginDocument already opened it.
        if (page > range.first && !job.NewPage()) {
            job.AbortDocument();
            return PrintOutcome::kFailed;
        }
        if (job.Aborted(page)) {
            job.AbortDocument();
            return PrintOutcome::kAborted;
        }
        printout.DrawPage(page);
        // Once the document has begun, at least one page is drawn unless the user aborts. For
        // example, a range of 2 to 3 draws pages 2 and 3, or only page 2 if MorePages is then
        // false.
        if (!printout.MorePages() || page >= range.last) break;
    }
    return job.EndDocument() ? PrintOutcome::kPrinted : PrintOutcome::kFailed;
}

}  // namespace velmora
