#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ChartRecord.h"
#include "reports/LineSink.h"

namespace velmora {

class InterpretationBuilder;

// The analysis file of one kind of second-chart work. The file is opened once; when it cannot
// be read the texts are left out and `MissingLine` says so, and the work goes on.
class SecondChartTexts {
public:
    // baseName without ".ENG"; the record's sex chooses the {man|woman} parts.
    SecondChartTexts(const std::string& baseName, const ChartRecord& record);
    ~SecondChartTexts();
    SecondChartTexts(const SecondChartTexts&) = delete;
    SecondChartTexts& operator=(const SecondChartTexts&) = delete;

    bool available() const { return available_; }
    // "No analysis texts: <base>.ENG cannot be read."
    std::string MissingLine() const;
    // The paragraph lines of the key (CP1252), none when the file has no such text.
    std::vector<std::string> Lines(const std::string& key);

private:
    class Buffer : public LineSink {
    public:
        void AppendLine(std::string_view text) override { lines.emplace_back(text); }
        std::vector<std::string> lines;
    };

    std::string baseName_;
    Buffer buffer_;
    std::unique_ptr<InterpretationBuilder> builder_;
    bool available_{false};
};

// The class code of an aspect to point n: 3n - 2 for a conjunction, 3n - 1 for a harmonious
// kind (sextile, trine, semi-sextile, quintile, quincunx), 3n for a tense one.
int AspectClassCode(int point, int kind);
// "5.t.c": the moving point t in aspect of that kind to the natal point n.
std::string TransitKey(int moving, int natal, int kind);
// "6.a.c": the point a of the first chart in aspect to the point n of the second.
std::string ComparisonKey(int first, int second, int kind);

}  // namespace velmora
