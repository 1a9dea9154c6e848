#pragma once

#include <set>
#include <string>
#include <vector>

// The shipped analysis files as the index builder sees them, and the checks every one of their
// texts must pass, shared by the content tests of each file.
namespace velmora::testing {

struct AnalysisEntry {
    std::string key;
    std::string text;
};

// Splits the file the way the index is built: a backslash starts an entry, its key runs up to
// a blank or a tab, or ends after seven characters; the text runs to the next backslash.
std::vector<AnalysisEntry> ParseAnalysisEntries(const std::string& bytes);

// The bytes of a file in the shipped data folder; empty when it cannot be read.
std::string ReadShippedFile(const std::string& name);

// Adds a test failure for each key of the file that is doubled, missing from `expected` or not
// in it: the first entry of a key hides the others, and an unknown key is never read.
void ExpectExactlyTheseKeys(const std::vector<AnalysisEntry>& entries,
                            const std::set<std::string>& expected);

// Adds a test failure for each way the text could be cut, misread or shown wrongly: empty,
// over the 4096-byte reading buffer, without a final CR LF, with unbalanced or nested
// {man|woman} blocks, a bar outside a block, a bare line feed, a control byte, a byte CP1252
// leaves undefined, or a paragraph longer than one report line.
void ExpectWellFormedText(const AnalysisEntry& entry);

}  // namespace velmora::testing
