#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/Options.h"
#include "textwin/PageMargins.h"
#include "textwin/Printout.h"
#include "textwin/PrintoutSequence.h"
#include "textwin/RecordingPrintDevice.h"
#include "textwin/TabbedText.h"
#include "textwin/TextPrintout.h"

namespace velmora {
namespace {

Options MarginOptions(uint8_t unit, int16_t left, int16_t top = 0, int16_t right = 0,
                      int16_t bottom = 0) {
    Options options;
    options.marginUnit = unit;
    options.marginLeft = left;
    options.marginTop = top;
    options.marginRight = right;
    options.marginBottom = bottom;
    return options;
}

TEST(PageMarginsTest, UnitsRoundToHundredthsOfAnInchThenToDeviceUnits) {
    struct Case {
        const char* name;
        uint8_t unit;
        int16_t stored;
        int hundredths;
        int at300;  // device units at 300 pixels per inch
    };
    const Case cases[] = {
        {"2.50 cm", kMarginCentimetre, 250, 98, 294},  // 97.5 goes to the even 98
        {"1.50 cm", kMarginCentimetre, 150, 58, 174},  // 58.5 goes to the even 58
        {"8 pica", kMarginPica, 800, 80, 240},
        {"half a hundredth", kMarginPica, 5, 0, 0},
        {"one and a half", kMarginPica, 15, 2, 6},
        {"1.5 inch", kMarginInch, 150, 150, 450},
        {"negative", kMarginCentimetre, -250, -98, -294},
        {"damaged unit counts as pica", 7, 800, 80, 240},
    };
    for (const Case& c : cases) {
        const MarginRect margins = PageMargins(MarginOptions(c.unit, c.stored, c.stored));
        EXPECT_EQ(margins.left, c.hundredths) << c.name;
        EXPECT_EQ(margins.top, c.hundredths) << c.name;
        const MarginRect device = DeviceMargins(margins, 300, 300);
        EXPECT_EQ(device.left, c.at300) << c.name;
    }
    // Each side on its own axis, truncated: 98 x 150 / 100 = 147, 33 x 75 / 100 = 24.75.
    EXPECT_EQ(DeviceMargins({98, 33, 33, 98}, 150, 75), (MarginRect{147, 24, 49, 73}));
}

TEST(PageMarginsTest, PrintFontScalesTheScreenHeightAsIfAt100PixelsPerInch) {
    LogFont font;
    font.height = -16;
    EXPECT_EQ(PrintFont(font, 300).height, -48);
    font.height = 1;
    EXPECT_EQ(PrintFont(font, 150).height, 2);  // 1.5 to the even 2
    EXPECT_EQ(PrintFont(font, 250).height, 2);  // 2.5 to the even 2
    font.height = 30000;
    EXPECT_EQ(PrintFont(font, 1200).height, 32767);
}

class Fixed10 : public TextMeasurer {
public:
    int TextWidth(std::string_view text) const override {
        return static_cast<int>(text.size()) * 10;
    }
    int AverageCharWidth() const override { return 10; }
    int LineHeight() const override { return 20; }
};

TEST(TabbedTextTest, ListedSingleAndDefaultStops) {
    const Fixed10 m;
    auto xs = [&](std::string_view text, const TabStops& tabs, int start) {
        std::vector<int> out;
        for (const TabbedRun& run : TabbedRuns(m, text, tabs, start)) out.push_back(run.x);
        return out;
    };
    // Several stops are taken as listed from the origin; past the last one tabs go every
    // 8 average characters (80 units) from the origin.
    const int listed[] = {90, 230, 250};
    const TabStops tabs = ListedTabStops(listed, 10, 100);
    EXPECT_EQ(xs("ab\tc\td\te\tf", tabs, 100), (std::vector<int>{100, 190, 330, 350, 420}));
    // A text longer than a stop skips it.
    EXPECT_EQ(xs("abcdefghijk\tx", tabs, 100), (std::vector<int>{100, 330}));
    // A single stop repeats at its interval.
    const int single[] = {8};
    EXPECT_EQ(xs("a\tb\tc", ListedTabStops(single, 10, 100), 100),
              (std::vector<int>{100, 116, 132}));
    // No stop: every 8 average characters.
    EXPECT_EQ(xs("a\tb", ListedTabStops({}, 10, 0), 0), (std::vector<int>{0, 80}));
    // Text starting at 25 with stops counted from 0 (the page edge).
    EXPECT_EQ(xs("a\tb", TabStops{120, 0}, 25), (std::vector<int>{25, 120}));
}

// The print job of a test: answers the print dialog as told and writes what happens.
class FakeJob : public PrintJob {
public:
    explicit FakeJob(PrintDevice& device) : device_(device) {}
    PrintDevice& Device() override { return device_; }
    std::optional<PageRange> ChooseRange(int pageCount) override {
        events.push_back("dialog " + std::to_string(pageCount));
        return range;
    }
    bool DeviceChanged() override { return deviceChanged; }
    bool BeginDocument() override {
        events.push_back("begin");
        return canBegin;
    }
    bool NewPage() override {
        events.push_back("newpage");
        return true;
    }
    bool Aborted(int page) override {
        events.push_back("page " + std::to_string(page));
        return page == abortAt;
    }
    bool EndDocument() override {
        events.push_back("end");
        return true;
    }
    void AbortDocument() override { events.push_back("abort"); }

    std::optional<PageRange> range{PageRange{}};
    bool deviceChanged{false};
    bool canBegin{true};
    int abortAt{0};
    std::vector<std::string> events;

private:
    PrintDevice& device_;
};

// A page of 300 x 300 pixels per inch, 2400 x 3300 units; 10 units a character, 20 a line.
// With 1 inch margins all round that is 42 lines of 180 characters, tabs every 120 units.
RecordingPrintDevice::Geometry Page() { return {}; }

struct TextFixture {
    explicit TextFixture(std::vector<std::optional<std::string>> text,
                         MarginRect margins = {100, 100, 100, 100})
        : lines(std::move(text)), printout("Window", lines, Font(), margins) {}
    static LogFont Font() {
        LogFont font;
        font.height = -12;
        return font;
    }
    std::vector<std::optional<std::string>> lines;
    TextPrintout printout;
};

std::vector<std::optional<std::string>> Numbered(int count) {
    std::vector<std::optional<std::string>> lines;
    for (int i = 0; i < count; ++i) lines.emplace_back("line " + std::to_string(i));
    return lines;
}

TEST(TextPrintoutTest, MeasuresTheScaledFontAndFillsThePage) {
    RecordingPrintDevice device(Page());
    TextFixture f(Numbered(3));
    f.printout.SetDevice(device);
    EXPECT_EQ(device.Lines().front(), "SelectFont -36 \"\"");
    EXPECT_EQ(device.selectedFonts(), 0);
    EXPECT_EQ(f.printout.margins(), (MarginRect{300, 300, 300, 300}));
    EXPECT_EQ(f.printout.lineHeight(), 20);
    EXPECT_EQ(f.printout.linesPerPage(), (3300 - 600) / 20);
    EXPECT_EQ(f.printout.tabInterval(), 120);
}

TEST(TextPrintoutTest, ExactlyFullPagesReportOneMoreAndStopAfterTheLastFilled) {
    RecordingPrintDevice device(Page());
    TextFixture f(Numbered(2 * 135));  // 135 lines per page
    FakeJob job(device);
    job.range = PageRange{1, 3};  // the user keeps the whole range offered
    EXPECT_EQ(RunPrintout(f.printout, job), PrintOutcome::kPrinted);
    EXPECT_EQ(job.events, (std::vector<std::string>{"dialog 3", "begin", "page 1", "newpage",
                                                    "page 2", "end"}));
    // Page 2 starts with line 135 at the top margin, one line height apart.
    const auto texts = device.Texts();
    ASSERT_EQ(texts.size(), 270u);
    EXPECT_EQ(texts[135], "TextOut 300 300 \"line 135\"");
    EXPECT_EQ(texts[136], "TextOut 300 320 \"line 136\"");
    EXPECT_EQ(device.selectedFonts(), 0);
}

TEST(TextPrintoutTest, OnePageAndAnEmptyWindowPrintWithoutTheDialog) {
    for (int count : {0, 134}) {
        RecordingPrintDevice device(Page());
        TextFixture f(Numbered(count));
        FakeJob job(device);
        EXPECT_EQ(RunPrintout(f.printout, job), PrintOutcome::kPrinted);
        EXPECT_EQ(job.events, (std::vector<std::string>{"begin", "page 1", "end"})) << count;
        EXPECT_EQ(device.Texts().size(), static_cast<std::size_t>(count));
    }
}

TEST(TextPrintoutTest, TabsCountFromThePageEdgeAndLongLinesWrap) {
    RecordingPrintDevice device(Page());
    // Left margin 0.25 inch = 75 units, not a multiple of the 120-unit interval: the first
    // column ends at 120, only 45 units after the margin.
    const std::string longLine = std::string(150, 'a') + " " + std::string(60, 'b');
    TextFixture f({"ab\tcd\tef", std::nullopt, longLine}, {25, 100, 100, 100});
    f.printout.SetDevice(device);
    EXPECT_EQ(f.printout.CountPages().pages, 1);
    // 2400 - 75 - 300 = 2025 units: 202 characters; the long line breaks at its blank.
    ASSERT_EQ(f.printout.pageLines().size(), 4u);
    EXPECT_FALSE(f.printout.pageLines()[1]);
    f.printout.DrawPage(1);
    EXPECT_EQ(device.Texts(),
              (std::vector<std::string>{"TextOut 75 300 \"ab\"", "TextOut 120 300 \"cd\"",
                                        "TextOut 240 300 \"ef\"",
                                        "TextOut 75 340 \"" + std::string(150, 'a') + "\"",
                                        "TextOut 75 360 \"" + std::string(60, 'b') + "\""}));
}

TEST(TextPrintoutTest, MarginsWiderThanThePageStillEndWithOneLinePerPage) {
    RecordingPrintDevice device(Page());
    TextFixture f({"abc def"}, {1200, 1200, 1200, 1200});
    f.printout.SetDevice(device);
    EXPECT_EQ(f.printout.linesPerPage(), 1);
    // No room at all: every character becomes a piece of its own, and counting ends.
    EXPECT_EQ(f.printout.CountPages().pages, 7);
}

TEST(RunPrintoutTest, RangeCancelAbortAndFailure) {
    RecordingPrintDevice device(Page());
    TextFixture f(Numbered(500));  // 4 pages of 135, 5 reported
    {
        FakeJob job(device);
        job.range = PageRange{2, 3};
        EXPECT_EQ(RunPrintout(f.printout, job), PrintOutcome::kPrinted);
        EXPECT_EQ(job.events, (std::vector<std::string>{"dialog 4", "begin", "page 2", "newpage",
                                                        "page 3", "end"}));
    }
    {
        FakeJob job(device);
        job.range.reset();
        EXPECT_EQ(RunPrintout(f.printout, job), PrintOutcome::kCancelled);
        EXPECT_EQ(job.events, (std::vector<std::string>{"dialog 4"}));
    }
    {
        FakeJob job(device);
        job.abortAt = 2;
        EXPECT_EQ(RunPrintout(f.printout, job), PrintOutcome::kAborted);
        EXPECT_EQ(job.events.back(), "abort");
    }
    {
        FakeJob job(device);
        job.canBegin = false;
        EXPECT_EQ(RunPrintout(f.printout, job), PrintOutcome::kFailed);
    }
}

TEST(RunPrintoutTest, ADifferentPrinterChosenInTheDialogIsMeasuredAgain) {
    RecordingPrintDevice first(Page());
    RecordingPrintDevice::Geometry wide = Page();
    wide.lineHeight = 40;
    RecordingPrintDevice second(wide);
    TextFixture f(Numbered(200));

    class SwitchingJob : public FakeJob {
    public:
        SwitchingJob(PrintDevice& a, PrintDevice& b) : FakeJob(a), second_(b) {}
        PrintDevice& Device() override { return switched_ ? second_ : FakeJob::Device(); }
        std::optional<PageRange> ChooseRange(int pageCount) override {
            switched_ = true;
            return FakeJob::ChooseRange(pageCount);
        }

    private:
        PrintDevice& second_;
        bool switched_{false};
    } job(first, second);
    job.deviceChanged = true;
    EXPECT_EQ(RunPrintout(f.printout, job), PrintOutcome::kPrinted);
    // 67 lines per page at the new line height: 200 lines take 3 pages.
    EXPECT_EQ(f.printout.linesPerPage(), 67);
    EXPECT_EQ(second.Texts().size(), 200u);
    EXPECT_EQ(job.events.back(), "end");
    EXPECT_EQ(std::count(job.events.begin(), job.events.end(), "newpage"), 2);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(PrintoutSequenceTest, EachPartStartsOnAFreshPageAfterTheLastFilledPageOfTheOneBefore) {
    RecordingPrintDevice device(Page());
    // Two exactly full pages (reported as three), then a second printout of one page.
    TextFixture report(Numbered(2 * 135));
    TextFixture wheel({std::string("wheel")});
    PrintoutSequence all({&report.printout, &wheel.printout});
    FakeJob job(device);
    job.range = PageRange{1, 4};
    EXPECT_EQ(RunPrintout(all, job), PrintOutcome::kPrinted);
    EXPECT_EQ(job.events, (std::vector<std::string>{"dialog 4", "begin", "page 1", "newpage",
                                                    "page 2", "newpage", "page 3", "end"}));
    const auto texts = device.Texts();
    ASSERT_EQ(texts.size(), 271u);
    EXPECT_EQ(texts.back(), "TextOut 300 300 \"wheel\"");  // at the top of page 3

    // A sequence of one-page parts prints without the dialog, every part once.
    RecordingPrintDevice quiet(Page());
    TextFixture one({std::string("one")});
    TextFixture two({std::string("two")});
    PrintoutSequence both({&one.printout, &two.printout});
    FakeJob direct(quiet);
    EXPECT_EQ(RunPrintout(both, direct), PrintOutcome::kPrinted);
    EXPECT_EQ(direct.events,
              (std::vector<std::string>{"begin", "page 1", "newpage", "page 2", "end"}));
    EXPECT_EQ(quiet.Texts(),
              (std::vector<std::string>{"TextOut 300 300 \"one\"", "TextOut 300 300 \"two\""}));
}

}  // namespace
}  // namespace velmora
