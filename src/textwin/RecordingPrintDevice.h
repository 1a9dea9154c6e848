#pragma once

#include <string>
#include <vector>

#include "textwin/PrintDevice.h"

namespace velmora {

// A print device for tests of printouts: a page of fixed size and resolution whose fonts
// all measure the same fixed pitch, writing every font change and text as one line:
// "SelectFont <height> \"<face>\"", "DeselectFont" and "TextOut <x> <y> \"<text>\"".
class RecordingPrintDevice : public PrintDevice {
public:
    struct Geometry {
        int pixelsPerInchX{300};
        int pixelsPerInchY{300};
        int pageWidth{2400};
        int pageHeight{3300};
        int charWidth{10};   // every character, in device units
        int lineHeight{20};  // cell height of every font
    };

    explicit RecordingPrintDevice(const Geometry& geometry, Canvas* canvas = nullptr);

    int PixelsPerInchX() const override { return geometry_.pixelsPerInchX; }
    int PixelsPerInchY() const override { return geometry_.pixelsPerInchY; }
    int PageWidth() const override { return geometry_.pageWidth; }
    int PageHeight() const override { return geometry_.pageHeight; }
    void SelectFont(const LogFont& font) override;
    void DeselectFont() override;
    const TextMeasurer& Measurer() const override { return measurer_; }
    void TextOut(int x, int y, std::string_view text) override;
    Canvas* GraphCanvas() override { return canvas_; }

    const std::vector<std::string>& Lines() const { return lines_; }
    // The texts written, without the font changes.
    std::vector<std::string> Texts() const;
    int selectedFonts() const { return selectedFonts_; }  // fonts still selected
    void Clear() { lines_.clear(); }

private:
    class FixedPitch : public TextMeasurer {
    public:
        explicit FixedPitch(const Geometry& geometry) : geometry_(geometry) {}
        int TextWidth(std::string_view text) const override {
            return static_cast<int>(text.size()) * geometry_.charWidth;
        }
        int AverageCharWidth() const override { return geometry_.charWidth; }
        int LineHeight() const override { return geometry_.lineHeight; }

    private:
        const Geometry& geometry_;
    };

    Geometry geometry_;
    FixedPitch measurer_{geometry_};
    Canvas* canvas_{nullptr};
    std::vector<std::string> lines_;
    int selectedFonts_{0};
};

}  // namespace velmora
