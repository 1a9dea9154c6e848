/*
 * Measures text by converting it with FromAnsi and asking the Qt font metrics; the average
 * character width is raised to at least 1.
 */
#include "textwin/ui/QtTextMeasurer.h"

#include <algorithm>

#include "platform/AnsiText.h"

namespace velmora {

int QtTextMeasurer::TextWidth(std::string_view text) const {
    return metrics_.horizontalAdvance(FromAnsi(text));
}

int QtTextMeasurer::AverageCharWidth() const { return std::max(1, metrics_.averageCharWidth()); }

}  // namespace velmora
