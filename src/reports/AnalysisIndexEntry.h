#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// One record of the analysis index file: the key of an entry of the analysis text file and
// the byte offset of its text.
namespace velmora {

constexpr std::size_t kAnalysisKeyLength = 7;

// Layout of a record, little-endian, no header before the first record.
constexpr std::size_t kAnalysisIndexKeyLengthOffset = 0;  // 1 byte, always 7
constexpr std::size_t kAnalysisIndexKeyOffset = 1;        // 7 bytes, blank-padded on the right
constexpr std::size_t kAnalysisIndexPositionOffset = 8;   // int32, offset of the text's first byte
constexpr std::size_t kAnalysisIndexEntrySize = 12;
static_assert(kAnalysisIndexKeyOffset == kAnalysisIndexKeyLengthOffset + 1);
static_assert(kAnalysisIndexPositionOffset == kAnalysisIndexKeyOffset + kAnalysisKeyLength);
static_assert(kAnalysisIndexEntrySize == kAnalysisIndexPositionOffset + 4);

using AnalysisKey = std::array<char, kAnalysisKeyLength>;

struct AnalysisIndexEntry {
    uint8_t keyLength{kAnalysisKeyLength};
    AnalysisKey key{' ', ' ', ' ', ' ', ' ', ' ', ' '};
    int32_t textPosition{0};

    friend bool operator==(const AnalysisIndexEntry&, const AnalysisIndexEntry&) = default;
};

// The key as it is compared: its first seven characters, padded with blanks on the right.
AnalysisKey MakeAnalysisKey(std::string_view text);

void EncodeAnalysisIndexEntry(const AnalysisIndexEntry& entry, unsigned char* out);
AnalysisIndexEntry DecodeAnalysisIndexEntry(const unsigned char* in);

}  // namespace velmora
