/*
 * Chains several printouts into one: SetDevice passes the device to every part, CountPages adds up
 * their counts and rewinds to the first part, and DrawPage hands each page to the current part,
 * renumbered from the page where that part began. A part counts as done once its own MorePages
 * turns false; the next page then starts the next part. CountPages must run before drawing, since
 * it resets the position.
 */
#include "textwin/PrintoutSequence.h"

#include <string>

namespace velmora {

namespace {

std::string FirstTitle(const std::vector<Printout*>& parts) {
    return parts.empty() ? std::string() : parts.front()->title();
}

}  // namespace

PrintoutSequence::PrintoutSequence(std::vector<Printout*> parts)
    : Printout(FirstTitle(parts)), parts_(std::move(parts)) {}

void PrintoutSequence::SetDevice(PrintDevice& device) {
    Printout::SetDevice(device);
    for (Printout* part : parts_) part->SetDevice(device);
}

PageCount PrintoutSequence::CountPages() {
    PageCount total;
    for (Printout* part : parts_) {
        const PageCount count = part->CountPages();
        // A part that reports zero or fewer pages still counts as one, e.g. parts of 3 and 0 pages
        // give 4.
        total.pages += count.pages > 0 ? count.pages : 1;
        total.showDialog = total.showDialog || count.showDialog;
    }
    current_ = 0;
    firstPageOfCurrent_ = 1;
    currentDone_ = false;
    return total;
}

bool PrintoutSequence::MorePages() const {
    if (current_ >= parts_.size()) return false;
    // More pages remain while the current part has pages left or another part follows it.
    return !currentDone_ || current_ + 1 < parts_.size();
}

void PrintoutSequence::DrawPage(int page) {
    if (current_ >= parts_.size()) return;
    if (currentDone_) {
        // The part before has drawn its last page: the next one starts on this page.
        ++current_;
        firstPageOfCurrent_ = page;
        currentDone_ = false;
        // Stops when the finished part was the last one.
        if (current_ >= parts_.size()) return;
    }
    Printout& part = *parts_[current_];
    // Renumbered for the part: a part that began on page 4 draws its page 1 when page 4 is asked
    // for.
    part.DrawPage(page - firstPageOfCurrent_ + 1);
    currentDone_ = !part.MorePages();
}

}  // namespace velmora
