#pragma once

// Files and replies may hold anything. Nothing here throws, whatever a value turns out to be.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace zarvelo {

using Json = nlohmann::json;

namespace json {

inline constexpr int max_depth = 64;

/// Nothing when the text is not JSON, or is nested deeper than `max_depth`.
std::optional<Json> parse(std::string_view text);
/// Bytes that are not UTF-8 become the replacement character.
std::string dump(const Json& value);

/// Null when `record` is no object, or its member is absent or null.
const Json* field(const Json& record, std::string_view key);

/// A member that has just this type.
const Json* object(const Json& record, std::string_view key);
const Json* array(const Json& record, std::string_view key);
std::optional<bool> boolean(const Json& record, std::string_view key);
std::optional<double> number(const Json& record, std::string_view key);
std::optional<std::string> text(const Json& record, std::string_view key);
/// A number, rounded down. Nothing beyond 2^53, so that sums of a few cannot overflow.
std::optional<std::int64_t> integer(const Json& record, std::string_view key);

/// Whether the member is present and not false.
bool is_set(const Json& record, std::string_view key);

/// A number, or a text that reads as one.
std::optional<double> as_number(const Json& value);
std::optional<double> as_number(const Json& record, std::string_view key);
/// The text form of a text, number or boolean: both 1 and "1" give "1".
std::optional<std::string> as_text(const Json& value);
std::optional<std::string> as_text(const Json& record, std::string_view key);
/// A name or an id, written as a text or as a number. A whole number keeps all of its digits.
std::optional<std::string> as_name(const Json& record, std::string_view key);

}  // namespace json
}  // namespace zarvelo
