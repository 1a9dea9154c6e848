#include <gtest/gtest.h>

#include "textwin/ExportName.h"
#include "textwin/TextWindowModel.h"
#include "textwin/WrapPiece.h"

namespace velmora {
namespace {

// Every character is 10 units wide, a line 16 high; a "W" is 30 wide so that width and
// character count differ.
class FixedPitch : public TextMeasurer {
public:
    int TextWidth(std::string_view text) const override {
        int width = 0;
        for (char c : text) width += c == 'W' ? 30 : 10;
        return width;
    }
    int AverageCharWidth() const override { return 10; }
    int LineHeight() const override { return 16; }
};

std::vector<std::string> Pieces(std::string_view line, int maxWidth, TabStops tabs = {130, 0}) {
    FixedPitch measurer;
    std::vector<std::string> out;
    std::size_t cursor = 0;
    while (auto piece = WrapPiece(measurer, line, cursor, maxWidth, tabs)) out.push_back(*piece);
    return out;
}

TEST(WrapPieceTest, ExpandsTabsToUniformStops) {
    FixedPitch m;
    const TabStops tabs{130, 0};
    EXPECT_EQ(TabbedTextWidth(m, "ab", tabs), 20);
    EXPECT_EQ(TabbedTextWidth(m, "ab\tc", tabs), 140);
    EXPECT_EQ(TabbedTextWidth(m, "\t", tabs), 130);
    // A tab exactly on a stop goes on to the next one.
    EXPECT_EQ(TabbedTextWidth(m, std::string(13, 'x') + "\ty", tabs), 270);
    EXPECT_EQ(TabbedTextWidth(m, "a\t\tb", tabs), 270);
    const auto runs = TabbedRuns(m, "ab\tcd\te", tabs);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].x, 130);
    EXPECT_EQ(runs[1].text, "cd");
    EXPECT_EQ(runs[2].x, 260);
}

// Word wrap with 10-unit characters ("W" is 30): the expected pieces are counted by hand.
TEST(WrapPieceTest, EndsPiecesAtBreakCharactersAndCutsOnlyOverlongWords) {
    struct Case {
        const char* name;
        const char* line;
        int maxWidth;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"splits before the last blank that fits", "aaaa bbbb cccc", 100, {"aaaa bbbb", "cccc"}},
        {"a blank exactly at the limit", "aaaaaaaaaa bb", 100, {"aaaaaaaaaa", "bb"}},
        {"a word one character too wide moves whole", "xx with yy", 60, {"xx", "with", "yy"}},
        {"the piece up to the blank too wide: the word moves whole",
         "checking decisive", 150, {"checking", "decisive"}},
        {"a word longer than the line is cut where the line is full",
         "abcdefghijklmnopqrstuvwxy", 100, {"abcdefghij", "klmnopqrst", "uvwxy"}},
        {"an over-long word after a short one starts its own piece", "ab WWWWWWWWW", 100,
         {"ab", "WWW", "WWW", "WWW"}},
        {"an over-long word followed by a blank", "abcdefghijkl mn", 100,
         {"abcdefghij", "kl mn"}},
        {"only blanks give one empty piece", "     ", 100, {""}},
        {"nothing gives no piece", "", 100, {}},
        // Tabs are measured expanded (stops every 130): a piece may end just after a tab, so
        // no line holds a lone tab.
        {"a piece may end after a tab", "aaaaaaaaa\tbbbbbbb", 150, {"aaaaaaaaa\t", "bbbbbbb"}},
        {"the tab counts at its expanded width", "a\tb c", 130, {"a\t", "b c"}},
        {"a tab at the start of the rest stays", "aaaaaaaaaaaaaaa \tbb", 200,
         {"aaaaaaaaaaaaaaa", "\tbb"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pieces(c.line, c.maxWidth), c.pieces) << c.name;
    }
}

TEST(WrapPieceTest, ALongLineNeedsFewMeasurements) {
    class Counting : public FixedPitch {
    public:
        int TextWidth(std::string_view text) const override {
            ++calls;
            return FixedPitch::TextWidth(text);
        }
        mutable int calls = 0;
    } m;
    std::string line;
    for (int i = 0; i < 40; ++i) line += "word ";
    std::size_t cursor = 0;
    const auto piece = WrapPiece(m, line, cursor, 750, {130, 0});
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->size(), 74u);  // 15 words less the last blank
    EXPECT_LT(m.calls, 12);
}

TEST(TextWindowModelTest, WrapsAtTheClientWidthButNeverBelow75Characters) {
    FixedPitch m;
    TextWindowModel model;
    std::string word80 = std::string(40, 'a') + " " + std::string(39, 'b');
    model.AppendLine(word80);
    model.AppendLine("");
    model.AppendLine("short");
    ASSERT_TRUE(model.Layout(m, 500));  // 50 characters: the wrap width stays at 75
    EXPECT_EQ(model.wrapWidth(), 750);
    ASSERT_EQ(model.displayLines().size(), 4u);
    EXPECT_EQ(*model.displayLines()[0], std::string(40, 'a'));
    EXPECT_EQ(*model.displayLines()[1], std::string(39, 'b'));
    EXPECT_FALSE(model.displayLines()[2].has_value());
    EXPECT_FALSE(model.Layout(m, 300));  // still below the minimum: no rewrap
    EXPECT_TRUE(model.Layout(m, 1000));  // wider: rewrapped, now in one piece
    EXPECT_EQ(model.displayLines().size(), 3u);
    EXPECT_FALSE(model.Layout(m, 1000));
    model.InvalidateLayout();  // another font: rewrapped although nothing else changed
    EXPECT_TRUE(model.Layout(m, 1000));
    model.AppendLine("more");  // a new line rewraps at the next layout
    EXPECT_TRUE(model.Layout(m, 1000));
    EXPECT_EQ(model.displayLines().size(), 4u);
    // A rebuilt text of as many lines (a modified chart) shows its new lines, not the old.
    model.ClearLines();
    for (const char* line : {"new time 10:15", "", "short", "more"}) model.AppendLine(line);
    EXPECT_TRUE(model.Layout(m, 1000));
    EXPECT_EQ(*model.displayLines()[0], "new time 10:15");
    EXPECT_EQ(model.wrappedCount(), 4);
}

TEST(TextWindowModelTest, ScrollsAndPaintsOnlyAroundTheVisibleLines) {
    FixedPitch m;
    TextWindowModel model;
    EXPECT_EQ(model.VisibleRange(20).end, 0);  // nothing to paint
    model.Scroll(ScrollCommand::End, 20);      // nor to scroll
    EXPECT_EQ(model.topLine(), 0);
    for (int i = 0; i < 200; ++i) model.AppendLine("line " + std::to_string(i));
    model.Layout(m, 800);
    model.Scroll(ScrollCommand::End, 20);
    EXPECT_EQ(model.topLine(), 180);
    model.Scroll(ScrollCommand::LineDown, 20);
    EXPECT_EQ(model.topLine(), 181);
    model.Scroll(ScrollCommand::PageUp, 20);
    EXPECT_EQ(model.topLine(), 161);
    EXPECT_EQ(model.VisibleRange(20).first, 151);
    EXPECT_EQ(model.VisibleRange(20).end, 200);
    model.Scroll(ScrollCommand::Top, 20);
    EXPECT_EQ(model.topLine(), 0);
    model.Scroll(ScrollCommand::LineUp, 20);
    EXPECT_EQ(model.topLine(), 0);
    EXPECT_EQ(model.VisibleRange(20).end, 70);
    model.Scroll(ScrollCommand::PageDown, 20);
    EXPECT_EQ(model.topLine(), 20);
}

TEST(TextWindowModelTest, FindNextWalksDownAndPutsTheHitsDisplayLineOnTop) {
    FixedPitch m;
    TextWindowModel model;
    model.AppendLine("Sun in Leo");
    model.AppendLine(std::string(60, 'x') + " " + std::string(60, 'y'));  // two display lines
    model.AppendLine("");
    model.AppendLine("Moon in Cancer");
    model.AppendLine("moon again");
    model.AppendLine("Moon in the 4th house");
    model.Layout(m, 800);
    ASSERT_EQ(model.displayLines().size(), 7u);

    model.SetSearchText("");
    EXPECT_FALSE(model.FindNext());  // an empty search text is found nowhere

    model.SetSearchText("Moon");  // case-sensitive
    ASSERT_TRUE(model.FindNext());
    EXPECT_EQ(model.topLine(), 4);  // line 3 is display line 4 after the wrapped line
    ASSERT_TRUE(model.FindNext());
    EXPECT_EQ(model.topLine(), 6);
    EXPECT_FALSE(model.FindNext());  // the last hit is at the top: nothing further
    EXPECT_EQ(model.topLine(), 6);

    model.ScrollTo(0);
    model.SetSearchText("Sun");  // the top line itself is not searched
    EXPECT_FALSE(model.FindNext());
    model.SetSearchText("yyy");
    ASSERT_TRUE(model.FindNext());
    EXPECT_EQ(model.topLine(), 1);
    model.ScrollTo(2);  // second display line of the same line: search goes on after it
    EXPECT_FALSE(model.FindNext());
}

TEST(TextWindowModelTest, SearchLooksAtTheFirst255CharactersOnly) {
    TextWindowModel model;
    model.AppendLine("top");
    model.AppendLine(std::string(252, '.') + "abcd");
    model.SetSearchText("abc");
    EXPECT_TRUE(model.FindNext());
    model.ScrollTo(0);
    model.SetSearchText("abcd");
    EXPECT_FALSE(model.FindNext());
    model.SetSearchText(std::string(100, 'q'));
    EXPECT_EQ(model.searchText().size(), 80u);
}

TEST(TextWindowModelTest, TextHasEveryLineWithCrLf) {
    TextWindowModel model;
    model.AppendLine("a\tb");
    model.AppendLine("");
    model.AppendLine(std::string(100, 'z'));  // wrapped on screen, whole in the text
    FixedPitch m;
    model.Layout(m, 100);
    EXPECT_EQ(model.Text(), "a\tb\r\n\r\n" + std::string(100, 'z') + "\r\n");
    model.ClearLines();
    EXPECT_EQ(model.Text(), "");
}

TEST(ExportNameTest, ProposesEightSafeCharactersOfTheNames) {
    EXPECT_EQ(ProposedExportName("Smith", "Ann", "/home/u/docs", "txt"),
              "/home/u/docs/SmithAnn.txt");
    EXPECT_EQ(ProposedExportName("O'Hara", "\xEBl", "docs/", "txt"), "docs/O_Hara_l.txt");
    EXPECT_EQ(ProposedExportName("Van der Berg", "Jan", "", "doc"), "Van_der_.doc");
    EXPECT_EQ(ProposedExportName("../..", "", "", "txt"), "_____.txt");
}

}  // namespace
}  // namespace velmora
