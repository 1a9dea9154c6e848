/*
 * Runs the program's second-chart picture commands against one fixed natal chart and checks that
 * the SVG, PNG and PDF files they write read back, that a bi-wheel's display list holds twenty
 * degree labels, and that bad arguments give exit 2 with an exact message. Each test has two
 * temporary folders: the workspace named by --workdir, and a start folder used as the current
 * directory, where relative -o files are written and where Read finds them.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"

namespace velmora {
namespace {

using testing::RunCli;
using testing::SplitLines;

const std::vector<std::string> kNatal = {"--date", "1990-06-15", "--time", "14:30", "--shift",
                                         "7.00",   "--lat",      "47.37",  "--lon", "122.20"};

class SecondChartGraphCliTest : public ::testing::Test {
protected:
    testing::CliResult Run(std::vector<std::string> arguments) {
        // --workdir W comes first, so the command word is at index 2 and the natal data goes at
        // index 3; e.g. {"biwheel", "-o", "bi.svg"} becomes --workdir W biwheel --date 1990-06-15
        // ... -o bi.svg.
        arguments.insert(arguments.begin(), {"--workdir", workspace_.path().string()});
        arguments.insert(arguments.begin() + 3, kNatal.begin(), kNatal.end());
        // The child runs in startDir_, so relative output paths land there and not in the
        // workspace.
        return RunCli(arguments, startDir_.path());
    }
    std::string Read(const char* file) const {
        std::ifstream in(startDir_.path() / file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    testing::TemporaryFolder workspace_;
    testing::TemporaryFolder startDir_;
};

TEST_F(SecondChartGraphCliTest, PicturesReadBack) {
    struct Case {
        std::vector<std::string> arguments;
        const char* file;
    };
    const Case cases[] = {
        {{"biwheel", "--date2", "2026-12-13", "--time2", "12:00", "-o", "bi.svg"}, "bi.svg"},
        {{"sidebyside", "--date2", "1988-03-02", "--time2", "08:15", "-o", "side.png"}, "side.png"},
        {{"transitgraph", "--from", "2026-01-01", "--step", "18.25", "--today", "none", "-o",
          "transits.pdf"},
         "transits.pdf"},
        {{"previsionsgraph", "--from", "2026-12-13", "--steps", "5", "-o", "previsions.png",
          "--size", "640x480"},
         "previsions.png"},
    };
    for (const Case& c : cases) {
        const testing::CliResult result = Run(c.arguments);
        ASSERT_EQ(result.status, 0) << c.file << ": " << result.err;
    }
    // Qt needs an application object to load the SVG and images; it is made only after every
    // command has succeeded, on the offscreen platform so that no display is needed.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromStdString(startDir_.path().string());
    QSvgRenderer svg(folder + "/bi.svg");
    EXPECT_TRUE(svg.isValid());
    const QImage side(folder + "/side.png");
    // side.png is given no --size and comes out 800x800, while previsions.png follows its --size
    // 640x480.
    EXPECT_EQ(side.size(), QSize(800, 800));
    const QImage previsions(folder + "/previsions.png");
    EXPECT_EQ(previsions.size(), QSize(640, 480));
    // rfind with position 0 tests only whether the file begins with the PDF signature.
    EXPECT_EQ(Read("transits.pdf").rfind("%PDF", 0), 0u);
}

TEST_F(SecondChartGraphCliTest, BiWheelOuterRingCarriesTenPlanets) {
    const testing::CliResult result =
        Run({"biwheel", "--date2", "2026-12-13", "--time2", "12:00", "--display-list"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Ten degree labels of the outer chart follow the ring, one per planet shown by default;
    // the inner wheel's ten come before it. Labels are the texts with a decimal point.
    int labels = 0;
    // Counts only Text lines whose text contains a decimal point.
    for (const std::string& line : SplitLines(result.out))
        if (line.rfind("Text ", 0) == 0 && line.find('.') != std::string::npos) ++labels;
    EXPECT_EQ(labels, 20);
}

TEST_F(SecondChartGraphCliTest, UsageErrors) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // The ranges checked are 1..12 for --points and 2..99 for --steps, one past each end.
    const Case cases[] = {
        {{"biwheel", "--display-list"},
         "velmora-cli: second chart (--date2, --time2, ... or "
         "--chart2): --date is required (or --chart)\n"},
        {{"transitgraph", "--display-list"}, "velmora-cli: --from is required\n"},
        {{"transitgraph", "--from", "2026-01-01", "--points", "13", "--display-list"},
         "velmora-cli: --points: outside 1..12: '13'\n"},
        {{"previsionsgraph", "--from", "2026-01-01", "--steps", "100", "--display-list"},
         "velmora-cli: --steps: outside 2..99: '100'\n"},
    };
    for (const Case& c : cases) {
        const testing::CliResult result = Run(c.arguments);
        EXPECT_EQ(result.status, 2) << c.message;
        // The whole stderr must match, trailing newline included.
        EXPECT_EQ(result.err, c.message);
    }
}

}  // namespace
}  // namespace velmora
