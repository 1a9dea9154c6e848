/*
 * Converts keys into the form they are compared in, and moves index records to and from their
 * 12-byte file layout. Decoding reads each field from the offset that encoding writes it to.
 */
#include "reports/AnalysisIndexEntry.h"

#include "engine/text/LittleEndian.h"

namespace velmora {

AnalysisKey MakeAnalysisKey(std::string_view text) {
    AnalysisKey key;
    key.fill(' ');
    // A longer text is cut after seven characters and a shorter one is padded, so "1.3" becomes
    // "1.3" followed by four blanks.
    for (std::size_t i = 0; i < kAnalysisKeyLength && i < text.size(); ++i) key[i] = text[i];
    return key;
}

void EncodeAnalysisIndexEntry(const AnalysisIndexEntry& entry, unsigned char* out) {
    out[kAnalysisIndexKeyLengthOffset] = entry.keyLength;
    for (std::size_t i = 0; i < kAnalysisKeyLength; ++i)
        out[kAnalysisIndexKeyOffset + i] = static_cast<unsigned char>(entry.key[i]);
    PutInt32(out + kAnalysisIndexPositionOffset, entry.textPosition);
}

AnalysisIndexEntry DecodeAnalysisIndexEntry(const unsigned char* in) {
    AnalysisIndexEntry entry;
    entry.keyLength = in[kAnalysisIndexKeyLengthOffset];
    for (std::size_t i = 0; i < kAnalysisKeyLength; ++i)
        entry.key[i] = static_cast<char>(in[kAnalysisIndexKeyOffset + i]);
    entry.textPosition = GetInt32(in + kAnalysisIndexPositionOffset);
    return entry;
}

}  // namespace velmora
