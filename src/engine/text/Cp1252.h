#pragma once

#include <string>
#include <string_view>

// Conversion between the program's 8-bit text (Windows code page 1252) and Unicode in UTF-8,
// for the platform and user-interface code. The core itself keeps CP1252 bytes.
namespace velmora {

// The Unicode code point of one CP1252 byte. The five bytes the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value, so every
// byte survives a round trip.
char32_t Cp1252ToUnicode(unsigned char byte);

// The CP1252 byte of a code point, or -1 when the code page has none.
int UnicodeToCp1252(char32_t codePoint);

// CP1252 text as UTF-8.
std::string Cp1252ToUtf8(std::string_view text);

// UTF-8 text as CP1252. Characters the code page lacks, and every byte of a malformed UTF-8
// sequence, become `replacement`.
std::string Utf8ToCp1252(std::string_view text, char replacement = '?');

}  // namespace velmora
