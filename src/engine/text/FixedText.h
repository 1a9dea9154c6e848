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

}  // namespace velmora
