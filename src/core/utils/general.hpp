#pragma once

#include <chrono>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/geometry.hpp"
#include "platform/random.hpp"

namespace zarvelo {
struct Core;
}

namespace zarvelo::utils {

/// A deep copy, as every copy of a record is.
auto copy_table(const std::copyable auto& value) {
    return value;
}

/// Dumps a value to the log of a debug build, one field to a line.
void print_r(const Core& core, const nlohmann::json& value, std::string_view prefix = {});

/// Red, green, blue and alpha from 0 to 255. What is missing is full.
Color rgb2lua(std::initializer_list<double> color);

/// The pieces between separators, without an empty first or last one.
std::vector<std::string> split(std::string_view text, std::string_view separator = " ");

/// Such as "0:12:05".
std::string formatTime(std::chrono::seconds time);

/// How far local time is ahead of UTC.
std::chrono::seconds get_timezone(const Core& core);

constexpr int get_direction(double number) {
    return number < 0 ? -1 : 1;
}

int random_sign(Random& random);
/// A whole number from `low` to `high` that is not `other`. Throws when there is none.
int different_random(Random& random, int low, int high, int other);
/// The same, from 1.
int different_random(Random& random, int high, int other = 0);

auto& shuffle_array(Random& random, auto& list) {
    random.shuffle(list);
    return list;
}

std::string base64_encode(std::string_view bytes);
/// Nothing when the text is not Base64.
std::optional<std::string> base64_decode(std::string_view text);

/// Shows or removes the text "Loading...". While it shows, the back key does nothing.
void show_loading(Core& core, bool on);

/// Requests are simply tried, and fail by themselves.
constexpr bool testNetworkConnection() {
    return true;
}

}  // namespace zarvelo::utils
