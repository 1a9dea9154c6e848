// Composing interpretations from small analysis files written by the tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "reports/ChartReport.h"
#include "reports/InterpretationBuilder.h"
#include "reports/PrintReport.h"

namespace velmora {
namespace {

using testing::FixedChart;
using testing::FixedOptions;
using testing::TempDir;
using Lines = std::vector<std::string>;

// The lines EmitText makes of one text for a woman (sex 0) or a man (sex 1).
Lines Emitted(const std::string& text, int16_t sex) {
    TempDir dir;
    dir.Write("t.ENG", "\\t " + text + "\\");
    ChartRecord record;
    record.sex = sex;
    LineList output;
    InterpretationBuilder builder(output, record);
    builder.files().OpenFiles(dir.File("t"));
    EXPECT_TRUE(builder.files().FindText("t"));
    builder.EmitText();
    builder.files().CloseFiles();
    return output.lines();
}

TEST(InterpretationTest, TextConversion) {
    const std::string a848(848, 'a');
    struct Case {
        const char* name;
        std::string text;
        Lines woman;
        Lines man;
    };
    const Case cases[] = {
        {"alternatives, accents kept",
         "Vous \xEAtes {courageux|courageuse}.\r\n",
         {"Vous \xEAtes courageuse.", ""},
         {"Vous \xEAtes courageux.", ""}},
        {"blanks of the part left out", "{a b|c d e}", {"c d e"}, {"a b"}},
        {"a nested block starts from the sex again", "{x {y|z} w|v}", {"zv"}, {"x y w"}},
        {"carriage returns inside a block",
         "{one\rtwo|three\rfour}",
         {"three", "four"},
         {"one", "two"}},
        {"control characters, bar and brace outside a block dropped",
         "a\tb\nc|d}e~\x7F",
         {"abcde~\x7F"},
         {"abcde~\x7F"}},
        {"an empty text is one empty line", "", {""}, {""}},
        {"blank lines are kept", "\r\n\r\n", {"", "", ""}, {"", "", ""}},
        {"break at the first blank after 848", a848 + " b c", {a848, "b c"}, {a848, "b c"}},
        {"no break before 848",
         std::string(847, 'a') + " b",
         {std::string(847, 'a') + " b"},
         {std::string(847, 'a') + " b"}},
        {"a word past 848 keeps growing",
         a848 + std::string(52, 'x') + " y",
         {a848 + std::string(52, 'x'), "y"},
         {a848 + std::string(52, 'x'), "y"}},
        {"a line never passes 1023",
         std::string(1100, 'a'),
         {std::string(1023, 'a'), std::string(77, 'a')},
         {std::string(1023, 'a'), std::string(77, 'a')}},
        {"an unclosed block gives what it gathered", "abc {def|ghi", {"abc ghi"}, {"abc def"}},
        {"an unclosed block with nothing gathered", "abc\r{", {"abc"}, {"abc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Emitted(c.text, 0), c.woman);
        EXPECT_EQ(Emitted(c.text, 1), c.man);
    }
}

// Every key of section 3 that the aspects below could look up, with the key as its text.
std::string AspectTexts() {
    std::string file = "\\3. Aspects";
    for (const char* key : {"3.1.3", "3.1.4", "3.3.9", "3.4.12", "3.1.5", "3.2.13", "3.2.14",
                            "3.6.26", "3.1.43", "3.1.44", "3.5.15", "3.5.16"})
        file += std::string("\\") + key + " T" + key;
    return file + "\\";
}

TEST(InterpretationTest, AspectsByStrengthFrom800Down) {
    TempDir dir;
    dir.Write("a.ENG", AspectTexts());
    const AspectList aspects = {
        {1, 2, 1, 0, 12.4f},    // 3.1.3: harmonious, odd code of the Moon
        {1, 2, 1, 0, -12.4f},   // 3.1.4: tense, even code
        {3, 5, 3, 0, 30.2f},    // ties with the next: list order
        {4, 6, 3, 0, -30.4f},   //
        {1, 3, 2, 0, 0.4f},     // rounds to 0: left out
        {1, 2, 1, 0, 1140.f},   // beyond 800: left out
        {2, 7, 4, 0, 800.4f},   // 800: the strongest interpreted
        {2, 7, 5, 0, -800.6f},  // 801: left out
        {6, 13, 2, 0, 0.0f},    // 0: left out
        {1, 22, 5, 0, -0.5f},   // rounds to 0: left out
        {5, 8, 2, 0, 2.5f},     // rounds to 2, half to even
        {8, 9, 1, 0, 50.f},     // no text: not even its strength line
    };
    LineList output;
    InterpretationBuilder builder(output, ChartRecord{});
    builder.files().OpenFiles(dir.File("a"));
    builder.AspectSection(aspects);
    const Lines expected = {
        "Aspects",           " 800 Trigone  ", "T3.2.13",  //
        "  30 Square",       "T3.3.9",                     //
        " -30 Square",       "T3.4.12",                    //
        "  12 Conjunction ", "T3.1.3",                     //
        " -12 Conjunction ", "T3.1.4",                     //
        "   2 Sextile  ",    "T3.5.15",
    };
    EXPECT_EQ(output.lines(), expected);
}

// Texts for the fixed chart: the Sun in Gemini and in house 9, the ascendant in Libra, and
// its three aspects; "4." has no introduction and "3.1.9" is the harmonious form of the
// Sun-Mars square, which is tense.
const char* kChartTexts =
    "\\0. Intro\r\n\\1. Planets\r\n\\1.1.3 Sun in Gemini\r\n\\1.2.4 Moon in Cancer"
    "\\2. Houses\r\n\\2.1.9 {His|Her} Sun in the ninth\r\n\\4.1.7 Ascendant in Libra\r\n"
    "\\3. Aspects\r\n\\3.2.7 Moon sextile Venus\r\n\\3.1.10 Sun square Mars\r\n"
    "\\3.4.13 Venus trine Saturn\r\n\\3.1.9 never\r\n\\1.1.4 never\\";

const Lines kChartInterpretation = {
    "Intro",
    "",
    "Planets",
    "",
    "Sun in Gemini",
    "",
    "Moon in Cancer",  //
    "Houses",
    "",
    "Her Sun in the ninth",
    "",  //
    "Ascendant in Libra",
    "",  //
    "Aspects",
    "",  //
    " 180 Sextile  ",
    "Moon sextile Venus",
    "",  //
    " 124 Trigone  ",
    "Venus trine Saturn",
    "",  //
    " -60 Square",
    "Sun square Mars",
    "",
};

TEST(InterpretationTest, SectionsComeInTheOrder01243) {
    TempDir dir;
    dir.Write("analyse.ENG", kChartTexts);
    Options options = FixedOptions();
    SetFieldText(options.analysisFiles[0], dir.File("analyse"));

    LineList window;
    window.AppendLine("before");
    ChartReport screen(window, FixedChart(), options);
    screen.Interpretation();
    Lines expected = {"before"};
    expected.insert(expected.end(), kChartInterpretation.begin(), kChartInterpretation.end());
    EXPECT_EQ(window.lines(), expected);

    // On paper every line has no tab stops and an empty line has no text.
    PrintReport paper(FixedChart(), options);
    paper.Interpretation();
    ASSERT_EQ(paper.lines().size(), kChartInterpretation.size());
    for (size_t i = 0; i < kChartInterpretation.size(); ++i) {
        const PrintLine expectedLine = kChartInterpretation[i].empty()
                                           ? PrintLine{}
                                           : PrintLine{kChartInterpretation[i], 0, {}};
        EXPECT_EQ(paper.lines()[i], expectedLine) << i;
    }
}

}  // namespace
}  // namespace velmora
