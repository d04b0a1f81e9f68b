/*
 * Converts between numbers and their decimal text.
 */
#include "platform/storage/number_text.hpp"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace zarvelo {

std::optional<double> read_number(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) + 1 - first);
    // from_chars() takes no leading plus. "+-5" keeps its plus, and so is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Refuses "12px", where reading stops early, and "inf", which from_chars() does accept.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string number_text(double number) {
    // Fourteen digits hide binary rounding: 0.1 + 0.2 gives "0.3".
    return fmt::format("{:.14g}", number);
}

}  // namespace zarvelo
