#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where report builders put their lines: the line list of a text window, or a plain list
// (the temporary list of a printed interpretation, tests).
namespace velmora {

class LineSink {
public:
    virtual ~LineSink() = default;
    // Stores a copy of the text at the end of the list; an empty text is an empty line.
    virtual void AppendLine(std::string_view text) = 0;
};

// A line list in memory.
class LineList : public LineSink {
public:
    void AppendLine(std::string_view text) override { lines_.emplace_back(text); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace velmora
