/*
 * Wraps an InterpretationBuilder that writes into a private buffer, so the texts of one analysis
 * file can be fetched key by key as lines. The constructor opens the file once and marks the texts
 * unavailable on FileError. The key helpers build "5." and "6." keys from an aspect class code.
 */
#include "secondchart/SecondChartTexts.h"

#include "engine/text/FileError.h"
#include "reports/InterpretationBuilder.h"

namespace velmora {

SecondChartTexts::SecondChartTexts(const std::string& baseName, const ChartRecord& record)
    : baseName_(baseName), builder_(std::make_unique<InterpretationBuilder>(buffer_, record)) {
    try {
        builder_->files().OpenFiles(baseName);
        available_ = true;
    } catch (const FileError&) {
        // A missing or unreadable file only leaves the texts out.
        available_ = false;
    }
}

SecondChartTexts::~SecondChartTexts() = default;  // the files close themselves, quietly

std::string SecondChartTexts::MissingLine() const {
    return "No analysis texts: " + baseName_ + ".ENG cannot be read.";
}

// The buffer is cleared first so lines from an earlier call never leak into this result; the move
// then empties it for the next call.
std::vector<std::string> SecondChartTexts::Lines(const std::string& key) {
    buffer_.lines.clear();
    if (!available_) return {};
    if (!builder_->EmitKey(key)) return {};
    return std::move(buffer_.lines);
}

// A trine (kind 4) to point 3 gives 3·3 - 1 = 8, so TransitKey(5, 3, 4) is "5.5.8".
int AspectClassCode(int point, int kind) {
    switch (kind) {
        case 1:
            return 3 * point - 2;
        case 2:
        case 4:
        case 6:
        case 8:
        case 10:
            return 3 * point - 1;
        default:
            return 3 * point;
    }
}

std::string TransitKey(int moving, int natal, int kind) {
    return "5." + std::to_string(moving) + "." + std::to_string(AspectClassCode(natal, kind));
}

std::string ComparisonKey(int first, int second, int kind) {
    return "6." + std::to_string(first) + "." + std::to_string(AspectClassCode(second, kind));
}

}  // namespace velmora
