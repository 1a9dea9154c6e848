#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "reports/PrintReport.h"
#include "reports/ReportPrintout.h"
#include "textwin/RecordingPrintDevice.h"

namespace velmora {
namespace {

using testing::FixedChart;
using testing::FixedOptions;

// 300 pixels per inch, 2400 x 3300 units, margins of one inch (300 units) all round:
// 1800 units (180 characters of 10) by 2700 units (135 lines of 20).
Options PageOptions(int16_t printHeader, const char* footer) {
    Options options = FixedOptions();
    options.marginUnit = kMarginInch;
    options.marginLeft = options.marginTop = options.marginRight = options.marginBottom = 100;
    options.printHeader = printHeader;
    SetFieldText(options.footerText, footer);
    return options;
}

std::vector<PrintLine> Lines(std::initializer_list<PrintLine> lines) { return lines; }

TEST(ReportPrintoutTest, HeaderAndFooterEachTakeTwoLinesOfThePage) {
    struct Case {
        int16_t printHeader;
        const char* footer;
        int linesPerPage;
    };
    for (const Case& c :
         {Case{0, "", 135}, Case{1, "", 133}, Case{0, "f", 133}, Case{1, "f", 131}}) {
        const Options options = PageOptions(c.printHeader, c.footer);
        const std::vector<PrintLine> lines;
        ReportPrintout printout("Durand", lines, options);
        RecordingPrintDevice device({});
        printout.SetDevice(device);
        EXPECT_EQ(printout.linesPerPage(), c.linesPerPage) << c.printHeader << c.footer;
        EXPECT_EQ(printout.margins(), (MarginRect{300, 300, 300, 300}));
    }
}

TEST(ReportPrintoutTest, PageWithHeaderBodyAndFooter) {
    Options options = PageOptions(1, "Velmora\tA\tB");
    options.textFont.height = -12;
    const auto lines = Lines({{"Sun\t84\tGemini", 2, {11, 23, 0, 0, 0, 0}}, {}, {"Moon", 0, {}}});
    ReportPrintout printout("Durand", lines, options);
    RecordingPrintDevice device({});
    printout.SetDevice(device);
    EXPECT_EQ(printout.CountPages().pages, 1);
    printout.DrawPage(7);  // a page past the text: header and footer only
    printout.DrawPage(1);
    EXPECT_EQ(device.Lines()[0], "SelectFont -36 \"\"");
    EXPECT_EQ(device.selectedFonts(), 0);
    // The page number is right-aligned in three characters at the tab stop 4 characters
    // before the right margin; the body starts two lines below the header; the footer's tabs
    // go to multiples of 8 characters (80 units) from the left margin, so its words stay
    // apart; the footer sits two lines below the body's last line.
    const std::vector<std::string> footer = {"TextOut 300 3000 \"Velmora\"",
                                             "TextOut 380 3000 \"A\"", "TextOut 460 3000 \"B\""};
    std::vector<std::string> expected = {"TextOut 300 300 \"Durand\"", "TextOut 2060 300 \"  7\""};
    expected.insert(expected.end(), footer.begin(), footer.end());
    for (const char* line :
         {"TextOut 300 300 \"Durand\"", "TextOut 2060 300 \"  1\"", "TextOut 300 340 \"Sun\"",
          "TextOut 410 340 \"84\"", "TextOut 530 340 \"Gemini\"", "TextOut 300 380 \"Moon\""})
        expected.push_back(line);
    expected.insert(expected.end(), footer.begin(), footer.end());
    EXPECT_EQ(device.Texts(), expected);
}

TEST(ReportPrintoutTest, ALongLineContinuesWithTheSameTabStops) {
    const Options options = PageOptions(0, "");
    const std::string text =
        "A\tB " + std::string(100, 'x') + " " + std::string(100, 'y') + "\tC\tD";
    const auto lines = Lines({{text, 2, {20, 150, 9, 9, 9, 9}}});
    ReportPrintout printout("Durand", lines, options);
    RecordingPrintDevice device({});
    printout.SetDevice(device);
    printout.CountPages();
    ASSERT_EQ(printout.pageLines().size(), 2u);
    for (const auto& line : printout.pageLines()) {
        EXPECT_EQ(line.tabCount, 2);
        EXPECT_EQ(line.tabStops[0], 200);
        EXPECT_EQ(line.tabStops[1], 1500);
    }
    printout.DrawPage(1);
    // The continuation's first tab still reaches the second listed stop; past it, tabs go
    // every 8 characters.
    EXPECT_EQ(device.Texts(),
              (std::vector<std::string>{"TextOut 300 300 \"A\"",
                                        "TextOut 500 300 \"B " + std::string(100, 'x') + "\"",
                                        "TextOut 300 320 \"" + std::string(100, 'y') + "\"",
                                        "TextOut 1800 320 \"C\"", "TextOut 1820 320 \"D\""}));
}

TEST(ReportPrintoutTest, PageCountMorePagesAndTheCapOfALine) {
    const Options options = PageOptions(0, "");
    RecordingPrintDevice device({});
    {
        // Exactly two full pages report three; printing stops after the second.
        const std::vector<PrintLine> lines(270, PrintLine{"x", 0, {}});
        ReportPrintout printout("Durand", lines, options);
        printout.SetDevice(device);
        const PageCount count = printout.CountPages();
        EXPECT_EQ(count.pages, 3);
        EXPECT_TRUE(count.showDialog);
        printout.DrawPage(1);
        EXPECT_TRUE(printout.MorePages());
        printout.DrawPage(2);
        EXPECT_FALSE(printout.MorePages());
    }
    {
        const std::vector<PrintLine> lines(134, PrintLine{});
        ReportPrintout printout("Durand", lines, options);
        printout.SetDevice(device);
        EXPECT_FALSE(printout.CountPages().showDialog);
    }
    {
        // Only the first 2000 characters are printed: a word wider than the page is cut where
        // each line is full, 11 lines of 180 characters and one of the last 20.
        const std::vector<PrintLine> lines{{std::string(2500, 'w'), 0, {}}};
        ReportPrintout printout("Durand", lines, options);
        printout.SetDevice(device);
        printout.CountPages();
        ASSERT_EQ(printout.pageLines().size(), 12u);
        EXPECT_EQ(printout.pageLines()[0].text->size(), 180u);
        EXPECT_EQ(printout.pageLines()[11].text->size(), 20u);
    }
}

// A printer object that prints on a recording device and keeps what it saw.
class RecordingService : public PrintService {
public:
    PrintOutcome Print(Printout& printout) override {
        title = printout.title();
        RecordingPrintDevice device({});
        printout.SetDevice(device);
        pages = printout.CountPages().pages;
        printout.DrawPage(1);
        texts = device.Texts();
        return PrintOutcome::kPrinted;
    }
    std::string title;
    int pages{0};
    std::vector<std::string> texts;
};

TEST(ReportPrintoutTest, PrintHandsTheReportToThePrinterUnderTheChartsName) {
    const Options options = PageOptions(1, "");
    PrintReport report(FixedChart(), options);
    report.Header();
    report.Print(nullptr);  // no printer: nothing happens
    RecordingService service;
    report.Print(&service);
    EXPECT_EQ(service.title, "Durand");
    EXPECT_EQ(service.pages, 1);
    ASSERT_GE(service.texts.size(), 4u);
    EXPECT_EQ(service.texts[0], "TextOut 300 300 \"Durand\"");
    EXPECT_EQ(service.texts[2].rfind("TextOut 300 340 \"Lyon 4 ", 0), 0u) << service.texts[2];
}

}  // namespace
}  // namespace velmora
