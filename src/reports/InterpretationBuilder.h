#pragma once

#include <string>
#include <string_view>

#include "engine/Aspects.h"
#include "engine/ChartRecord.h"
#include "reports/AnalysisFiles.h"
#include "reports/LineSink.h"

namespace velmora {

struct Options;

// A line is broken at the first blank met once it holds this many characters.
constexpr std::size_t kInterpretationBreakLength = 848;
// Longest line the conversion builds; a word that would pass it starts a new line.
constexpr std::size_t kInterpretationLineLimit = 1023;
// Aspects whose rounded strength lies beyond this are never interpreted.
constexpr int kStrongestInterpretedAspect = 800;

// Assembles the interpretation of one computed chart from the analysis texts, in the sections
// 0 (introduction), 1 (planets in signs), 2 (points in houses), 4 (cusps in signs) and
// 3 (aspects, strongest first). A key without a text contributes nothing.
class InterpretationBuilder {
public:
    InterpretationBuilder(LineSink& output, const ChartRecord& record);

    // The whole composition: opens the analysis files named by the options' birth-chart
    // entry, writes every section and closes the files.
    void Compose(const Options& options);

    // Section 3 for a ready aspect list: the introduction "3.", then the aspects by rounded
    // absolute strength from 800 down to 1, equal strengths in list order, each as a line
    // with the strength and the aspect name followed by its text.
    void AspectSection(const AspectList& aspects);

    // Turns the current text of the files into lines: blanks break long lines, a carriage
    // return ends a paragraph, {for a man|for a woman} blocks keep the part that fits the
    // record's sex, control characters are dropped.
    void EmitText();

    // Looks the key up and, when it has a text, emits it.
    bool EmitKey(const std::string& key);

    AnalysisFiles& files() { return files_; }

private:
    void Emit();
    void Append(unsigned char c);

    LineSink& output_;
    ChartRecord record_;
    AnalysisFiles files_;
    std::string line_;
};

// Composes the interpretation of the record into the output.
void ComposeInterpretation(LineSink& output, const ChartRecord& record, const Options& options);

}  // namespace velmora
