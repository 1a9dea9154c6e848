#include "textwin/ui/QtTextMeasurer.h"

#include <algorithm>

#include "engine/text/Cp1252.h"

namespace velmora {

int QtTextMeasurer::TextWidth(std::string_view text) const {
    return metrics_.horizontalAdvance(QString::fromStdString(Cp1252ToUtf8(text)));
}

int QtTextMeasurer::AverageCharWidth() const { return std::max(1, metrics_.averageCharWidth()); }

}  // namespace velmora
