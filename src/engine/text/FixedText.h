#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Text in fixed character fields (the chart record's names, the options' file names): the
// field holds NUL-terminated text and keeps every byte after the terminator.
namespace velmora {

// Text of a fixed character field: up to its terminator, or the whole field without one.
template <std::size_t N>
std::string FieldText(const std::array<char, N>& field) {
    std::size_t length = 0;
    while (length < N && field[length] != '\0') ++length;
    return std::string(field.data(), length);
}

// Sets a fixed character field to the text, cut to N - 1 bytes, and zeroes the rest.
template <std::size_t N>
void SetFieldText(std::array<char, N>& field, std::string_view text) {
    field.fill('\0');
    const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
    for (std::size_t i = 0; i < length; ++i) field[i] = text[i];
}

// Puts the text and its terminator into a fixed field, cut to N - 1 bytes, the way a text is
// copied in place: unlike SetFieldText, the bytes after the terminator keep what the field held
// before (they are written to the options file as they are).
template <std::size_t N>
void StoreText(std::array<char, N>& field, std::string_view text) {
    const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
    for (std::size_t i = 0; i < length; ++i) field[i] = text[i];
    field[length] = '\0';
}

}  // namespace velmora
