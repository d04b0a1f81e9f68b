#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarvelo {

/// The finite decimal number that all of `text` spells, but for blanks around it.
std::optional<double> read_number(std::string_view text);

/// At most 14 significant digits, and no trailing zeros.
std::string number_text(double number);

}  // namespace zarvelo
