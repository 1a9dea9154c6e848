/*
 * Turns the analysis texts of a chart into report lines. Compose opens the files and looks up keys
 * in a fixed order. For each key found, EmitText pulls the text byte by byte and folds it into
 * lines for the output. Keys read "section.a.b", and the bare "N." keys give each section's
 * introduction. EmitText, Append and Emit share line_, which each text starts empty.
 */
#include "reports/InterpretationBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/ChartEngine.h"
#include "engine/DerivedPoints.h"
#include "engine/TimeScales.h"
#include "reports/ReportFormat.h"
#include "settings/Options.h"

namespace velmora {
namespace {

constexpr unsigned char kSpace = ' ';
constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kOpenBlock = '{';
constexpr unsigned char kCloseBlock = '}';
constexpr unsigned char kSwitchBlock = '|';

// Printable characters that go into a line; the bar and the braces steer the blocks.
bool IsTextChar(unsigned char c) { return (c >= 33 && c <= 122) || c >= 126; }

std::string Key(int section, int a, int b) {
    return std::to_string(section) + "." + std::to_string(a) + "." + std::to_string(b);
}

}  // namespace

InterpretationBuilder::InterpretationBuilder(LineSink& output, const ChartRecord& record)
    : output_(output), record_(record) {}

void InterpretationBuilder::Emit() {
    output_.AppendLine(line_);
    line_.clear();
}

void InterpretationBuilder::Append(unsigned char c) {
    // The full line goes out before the character is added, so even a word without blanks never
    // makes a line longer than 1023 characters.
    if (line_.size() >= kInterpretationLineLimit) Emit();
    line_.push_back(static_cast<char>(c));
}

void InterpretationBuilder::EmitText() {
    line_.clear();
    const bool forMan = record_.sex != 0;
    // One flag per open block: true while the block's current part is kept. Every block
    // starts from the record's sex, whatever the enclosing block keeps.
    std::vector<bool> blocks;
    for (;;) {
        const unsigned char c = files_.NextChar();
        // With no block open, the line is emitted even when it is empty, so a text ending just
        // after a carriage return leaves an empty line behind it.
        if (c == kAnalysisTextEnd) {
            // A text ending inside an unclosed block still gives the words gathered so far.
            if (blocks.empty() || !line_.empty()) Emit();
            return;
        }
        const bool keep = blocks.empty() || blocks.back();
        if (c == kOpenBlock) {
            // For a woman (sex 0), "{he|she}" pushes false, so "he" is dropped; the bar flips the
            // flag to true, so "she" is kept.
            blocks.push_back(forMan);
        } else if (blocks.size() > 0 && c == kSwitchBlock) {
            blocks.back() = !blocks.back();
        } else if (blocks.size() > 0 && c == kCloseBlock) {
            blocks.pop_back();
        } else if (c == kSpace) {
            if (!keep) continue;
            // A blank is kept while the line is shorter than 848 characters; after that it ends
            // the line, so no line starts with a blank.
            if (line_.size() < kInterpretationBreakLength)
                line_.push_back(' ');
            else
                Emit();
        } else if (c == kCarriageReturn) {
            // Each kept carriage return emits the line even when it is empty, so two in a row
            // leave an empty line between paragraphs.
            if (keep) Emit();
        } else if (IsTextChar(c)) {
            if (keep) Append(c);
        }
    }
}

bool InterpretationBuilder::EmitKey(const std::string& key) {
    if (!files_.FindText(key)) return false;
    EmitText();
    return true;
}

void InterpretationBuilder::AspectSection(const AspectList& aspects) {
    EmitKey("3.");
    struct Ranked {
        int magnitude;
        int rounded;
        const AspectEntry* entry;
    };
    std::vector<Ranked> ranked;
    for (const AspectEntry& entry : aspects) {
        // Ranking uses the rounded strength: 800.4 rounds to 800 and is interpreted, while 800.6
        // rounds to 801 and, like anything rounding to 0, is skipped.
        const int rounded = RoundToInt16(entry.strength);
        const int magnitude = std::abs(rounded);
        if (magnitude >= 1 && magnitude <= kStrongestInterpretedAspect)
            ranked.push_back({magnitude, rounded, &entry});
    }
    // Strongest first; a stable sort keeps equal strengths in list order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b) { return a.magnitude > b.magnitude; });
    for (const Ranked& item : ranked) {
        const AspectEntry& entry = *item.entry;
        const int a = std::min(entry.first, entry.second);
        const int b = std::max(entry.first, entry.second);
        // Harmonious aspects take the odd code of the second point, tense ones the even.
        const int code = entry.strength > 0 ? 2 * b - 1 : 2 * b;
        // The lookup comes before the heading, so an aspect without a text prints no heading line
        // either.
        if (!files_.FindText(Key(3, a, code))) continue;
        output_.AppendLine(FormatInteger(item.rounded, 4) + " " +
                           std::string(AspectName(entry.kind)));
        EmitText();
    }
}

void InterpretationBuilder::Compose(const Options& options) {
    files_.OpenFiles(FieldText(options.analysisFiles[0]));

    EmitKey("0.");

    EmitKey("1.");
    for (int i = kSun; i <= kPluto; ++i)
        EmitKey(Key(1, i, SplitLongitude(static_cast<float>(record_.calc.point[i])).sign));

    EmitKey("2.");
    const HousePositionArray houses = HousePositions(record_);
    for (int i = 1; i <= kBodyCount; ++i) EmitKey(Key(2, i, houses[i]));

    EmitKey("4.");
    for (int i = 1; i <= 12; ++i)
        EmitKey(Key(4, i, SplitLongitude(static_cast<float>(record_.calc.point[12 + i])).sign));

    AspectList aspects;
    aspects.reserve(40);
    const AspectSettings settings = AspectSettingsOf(options);
    BuildAspectList(record_, settings, aspects);
    ComputeStrengths(record_, settings, aspects);
    AspectSection(aspects);

    files_.CloseFiles();
}

void ComposeInterpretation(LineSink& output, const ChartRecord& record, const Options& options) {
    InterpretationBuilder builder(output, record);
    builder.Compose(options);
}

}  // namespace velmora
