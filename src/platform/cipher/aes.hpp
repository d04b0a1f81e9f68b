#pragma once

// AES-256-CBC under a text password, as `openssl enc -aes-256-cbc -md sha256 -nosalt` does it. With
// no salt, one id always gives the same bytes, by which a server can know it again. That suits
// ids, and is no way to keep secrets.

#include <optional>
#include <string>
#include <string_view>

namespace zarvelo::aes_256_cbc {

std::string encrypt(std::string_view text, const std::string& password);
/// Nothing when the padding is wrong, as it nearly always is with another password.
std::optional<std::string> decrypt(std::string_view bytes, const std::string& password);

}  // namespace zarvelo::aes_256_cbc
