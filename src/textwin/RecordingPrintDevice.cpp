/*
 * Records each font selection, deselection and text output as one text line, in call order, and
 * keeps a count of selected fonts so a test can see unbalanced selections; Texts filters the
 * recorded lines down to text output.
 */
#include "textwin/RecordingPrintDevice.h"

#include "engine/text/FixedText.h"

namespace velmora {

RecordingPrintDevice::RecordingPrintDevice(const Geometry& geometry, Canvas* canvas)
    : geometry_(geometry), canvas_(canvas) {}

void RecordingPrintDevice::SelectFont(const LogFont& font) {
    ++selectedFonts_;
    lines_.push_back("SelectFont " + std::to_string(font.height) + " \"" +
                     FieldText(font.faceName) + "\"");
}

void RecordingPrintDevice::DeselectFont() {
    // Selections and deselections move one shared counter, so a count other than zero means they
    // did not pair up.
    --selectedFonts_;
    lines_.push_back("DeselectFont");
}

void RecordingPrintDevice::TextOut(int x, int y, std::string_view text) {
    lines_.push_back("TextOut " + std::to_string(x) + " " + std::to_string(y) + " \"" +
                     std::string(text) + "\"");
}

std::vector<std::string> RecordingPrintDevice::Texts() const {
    std::vector<std::string> texts;
    for (const std::string& line : lines_) {
        // An rfind at position 0 is a prefix test.
        if (line.rfind("TextOut ", 0) == 0) texts.push_back(line);
    }
    return texts;
}

}  // namespace velmora
