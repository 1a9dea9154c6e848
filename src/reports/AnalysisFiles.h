#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "reports/AnalysisIndexEntry.h"

// The analysis text file (base name + ".ENG") and its index (base name + ".IDX"): finding a
// text by its key and handing out its characters. Open for one interpretation at a time.
namespace velmora {

// Place numbers reported with a FileError.
constexpr int kPlaceOpenAnalysisText = 582;
constexpr int kPlaceCreateAnalysisIndex = 556;
constexpr int kPlaceCloseAnalysisIndex = 117;
constexpr int kPlaceCloseAnalysisText = 590;

// Bytes of a text loaded by one lookup; a longer text is cut there.
constexpr std::size_t kAnalysisTextBufferSize = 4096;
// The character that ends every text.
constexpr unsigned char kAnalysisTextEnd = '\\';
// A larger text file is refused (Not enough memory): its index positions are int32 and the
// text is read whole to check the index against it.
constexpr std::size_t kMaxAnalysisTextSize = std::size_t{256} << 20;
// The base name is used up to this many characters.
constexpr std::size_t kAnalysisBaseNameLength = 79;

class AnalysisFiles {
public:
    AnalysisFiles() = default;
    AnalysisFiles(const AnalysisFiles&) = delete;
    AnalysisFiles& operator=(const AnalysisFiles&) = delete;
    ~AnalysisFiles();  // closes a text file still open, reporting nothing

    // Opens the text file (FileError place 582 when it cannot be read or is no regular file)
    // and reads the index once. The index is checked against the text: unless it lists exactly
    // the text's entries (keys and positions, in order) it is rebuilt, whatever the files'
    // times say.
    void OpenFiles(std::string_view baseName);
    // Builds the index from the text file and saves it beside it. An index that cannot be
    // created is FileError place 556; one whose writing fails (disk full) is not left on disk
    // and this composition goes on with the index in memory.
    void BuildIndex();
    // Looks the key up (its first seven characters, blank-padded) and, when found, loads up to
    // 4096 bytes of its text. The first entry with the key wins.
    bool FindText(std::string_view key);
    // The next byte of the current text, unchanged; the backslash once the text is used up.
    unsigned char NextChar();
    // Closes the text file; FileError place 590 when that fails.
    void CloseFiles();

    const std::string& textPath() const { return textPath_; }
    const std::string& indexPath() const { return indexPath_; }
    const std::vector<AnalysisIndexEntry>& index() const { return index_; }
    bool indexRebuilt() const { return indexRebuilt_; }
    bool found() const { return found_; }

private:
    std::string ReadText();
    static std::vector<AnalysisIndexEntry> EntriesOf(const std::string& text);
    static std::string EncodeEntries(const std::vector<AnalysisIndexEntry>& entries);
    void SaveIndex(const std::string& bytes);
    void UseIndex(std::vector<AnalysisIndexEntry> entries);

    std::string textPath_;
    std::string indexPath_;
    std::FILE* text_{nullptr};
    long long textSize_{0};
    std::vector<AnalysisIndexEntry> index_;
    std::unordered_map<std::string, int32_t> firstPosition_;  // key -> text position
    bool indexRebuilt_{false};

    AnalysisKey key_{};  // key of the last lookup
    bool found_{false};
    std::array<unsigned char, kAnalysisTextBufferSize> buffer_{};
    uint16_t count_{0};     // bytes in buffer_
    uint16_t position_{0};  // next byte to hand out
};

}  // namespace velmora
