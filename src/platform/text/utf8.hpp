#pragma once

#include <string_view>

namespace zarvelo::utf8 {

/// Where the character after the one at `index` starts.
constexpr std::size_t next(std::string_view text, std::size_t index) {
    const auto continues = [](char byte) { return (byte & 0xc0) == 0x80; };
    ++index;
    while (index < text.size() && continues(text[index])) ++index;
    return index;
}

/// The character at `index`. A malformed one gives some other character, never a fault.
constexpr char32_t at(std::string_view text, std::size_t index) {
    const std::string_view bytes = text.substr(index, next(text, index) - index).substr(0, 4);
    char32_t character = bytes.front() & (bytes.size() == 1 ? 0x7f : 0x7f >> bytes.size());
    for (const char byte : bytes.substr(1)) character = character << 6 | (byte & 0x3f);
    return character;
}

}  // namespace zarvelo::utf8
