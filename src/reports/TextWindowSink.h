#pragma once

#include <string_view>

#include "reports/LineSink.h"
#include "textwin/TextWindowModel.h"

namespace velmora {

// The line list of a text window as the destination of a screen report.
class TextWindowSink : public LineSink {
public:
    explicit TextWindowSink(TextWindowModel& model) : model_(model) {}
    void AppendLine(std::string_view text) override { model_.AppendLine(text); }

private:
    TextWindowModel& model_;
};

}  // namespace velmora
