#pragma once

#include <QFontMetrics>

#include "textwin/TextMeasurer.h"

namespace velmora {

// Measures CP1252 text with the metrics of a Qt font on one paint device.
class QtTextMeasurer : public TextMeasurer {
public:
    explicit QtTextMeasurer(const QFontMetrics& metrics) : metrics_(metrics) {}
    int TextWidth(std::string_view text) const override;
    int AverageCharWidth() const override;
    int LineHeight() const override { return metrics_.height(); }

private:
    QFontMetrics metrics_;
};

}  // namespace velmora
