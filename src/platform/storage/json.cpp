/*
 * Parses and writes JSON, and looks up fields without throwing when one is absent or of the wrong
 * type. The lookups rest on `field`, which treats null as absent. `boolean`, `number`, `text` and
 * their like accept only a value of their own type, while the `as_` functions also convert between
 * numbers and strings.
 */
#include "platform/storage/json.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/storage/number_text.hpp"

namespace zarvelo::json {
namespace {

// Copying, comparing and dumping a value all recurse, so a deep one would overflow the stack.
bool too_deep(std::string_view text) {
    // Counts open brackets outside strings, before anything is built. With a limit of 2, "[[1]]"
    // passes and "[[[1]]]" does not.
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > max_depth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

const Json* field_if(const Json& record, std::string_view key, bool (Json::*is_type)() const) {
    const Json* value = field(record, key);
    return value && (value->*is_type)() ? value : nullptr;
}

template <class T>
std::optional<T> value_of(const Json* value) {
    return value ? std::optional(value->get<T>()) : std::nullopt;
}

}  // namespace

std::optional<Json> parse(std::string_view text) {
    if (too_deep(text)) return std::nullopt;
    // Without exceptions, a failed parse gives a discarded value, which must not get out as a
    // result.
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return std::make_optional(std::move(value));
}

std::string dump(const Json& value) {
    // One line, with non-ASCII text left as it is. Bytes that are not valid UTF-8 are replaced,
    // where the default would throw.
    return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

const Json* field(const Json& record, std::string_view key) {
    // On a value that is not an object, `find` gives the end, so any `record` may be passed.
    const auto member = record.find(key);
    return member == record.end() || member->is_null() ? nullptr : &*member;
}

const Json* object(const Json& record, std::string_view key) {
    return field_if(record, key, &Json::is_object);
}

const Json* array(const Json& record, std::string_view key) {
    return field_if(record, key, &Json::is_array);
}

std::optional<bool> boolean(const Json& record, std::string_view key) {
    return value_of<bool>(field_if(record, key, &Json::is_boolean));
}

std::optional<double> number(const Json& record, std::string_view key) {
    return value_of<double>(field_if(record, key, &Json::is_number));
}

std::optional<std::string> text(const Json& record, std::string_view key) {
    return value_of<std::string>(field_if(record, key, &Json::is_string));
}

std::optional<std::int64_t> integer(const Json& record, std::string_view key) {
    const auto value = number(record, key);
    // Up to 2^53 a double holds each whole number exactly, and the cast cannot overflow. Rounds
    // down: 2.7 gives 2 and -2.5 gives -3.
    if (value && std::abs(*value) <= 0x1p53) return static_cast<std::int64_t>(std::floor(*value));
    return std::nullopt;
}

bool is_set(const Json& record, std::string_view key) {
    // Any value but null and false counts as set, even 0 or an empty string.
    return field(record, key) && boolean(record, key).value_or(true);
}

std::optional<double> as_number(const Json& value) {
    if (value.is_string()) return read_number(value.get_ref<const std::string&>());
    // Booleans, lists and objects are not converted, and give nothing.
    return value_of<double>(value.is_number() ? &value : nullptr);
}

std::optional<double> as_number(const Json& record, std::string_view key) {
    const Json* value = field(record, key);
    return value ? as_number(*value) : std::nullopt;
}

std::optional<std::string> as_text(const Json& value) {
    // Whole numbers pass through a double here as well, so those beyond 2^53 may lose digits.
    if (value.is_number()) return number_text(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    return value_of<std::string>(value.is_string() ? &value : nullptr);
}

std::optional<std::string> as_text(const Json& record, std::string_view key) {
    const Json* value = field(record, key);
    return value ? as_text(*value) : std::nullopt;
}

std::optional<std::string> as_name(const Json& record, std::string_view key) {
    const Json* value = field(record, key);
    if (!value || value->is_boolean()) return std::nullopt;
    // Dumped directly, an integer keeps all its digits: 9007199254740993 would come out of a
    // double as 9007199254740992.
    return value->is_number_integer() ? dump(*value) : as_text(*value);
}

}  // namespace zarvelo::json
