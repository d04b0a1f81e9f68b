#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarvelo::base64 {

/// The standard alphabet, padded, on one line.
std::string encode(std::string_view bytes);
/// Nothing unless `text` is of that form.
std::optional<std::string> decode(std::string_view text);

}  // namespace zarvelo::base64
