/*
 * Small helpers for logging, colours, text, time, random numbers and the loading notice. Those
 * that take Core reach the log, the device or the stage through it. print_r checks for a debug
 * build and picks the first indent, then print_fields descends into nested values by calling
 * itself. Between calls, core.loading_img holds the notice.
 */
#include "core/utils/general.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "platform/cipher/base64.hpp"
#include "platform/storage/json.hpp"
#include "platform/text/text.hpp"

namespace zarvelo::utils {
namespace {

std::string text_of(const Json& value) {
    return json::as_text(value).value_or("null");
}

void print_fields(const Log& log, const Json& table, const std::string& indent) {
    // items() gives an array's positions as keys, so [5, 6] prints as [0] => 5 and [1] => 6.
    for (const auto& [key, value] : table.items()) {
        const bool nested = value.is_structured();
        log.print(fmt::format("{}[{}] => {}", indent, key, nested ? "{" : text_of(value)));
        if (!nested) continue;
        print_fields(log, value, indent + "    ");
        log.print(indent + "    }");
    }
}

}  // namespace

void print_r(const Core& core, const Json& value, std::string_view prefix) {
    if (!core.morvik_settings.debug) return;
    const std::string indent = prefix.empty() ? "" : fmt::format("{}    ", prefix);
    if (value.is_structured()) {
        print_fields(core.platform.log, value, indent);
    } else {
        core.platform.log.print(indent + text_of(value));
    }
}

Color rgb2lua(std::initializer_list<double> color) {
    const auto part = [&](std::size_t i) { return i < color.size() ? color.begin()[i] : 255; };
    return Color::from_bytes(part(0), part(1), part(2), part(3));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = separator.empty() ? text.npos : text.find(separator, from);
        // `to` is 0 just for a separator at the very start, which adds no piece. Adjacent
        // separators further on do give an empty one: "a,,b" split at "," is "a", "" and "b".
        if (to > 0) pieces.emplace_back(text.substr(from, to - from));
        if (to == text.npos) break;
        from = to + separator.size();
    }
    return pieces;
}

std::string formatTime(std::chrono::seconds time) {
    const auto seconds = time.count();
    // Hours do not wrap into days: 90061 seconds give "25:01:01".
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::chrono::seconds get_timezone(const Core& core) {
    return core.platform.device.utc_offset;
}

int random_sign(Random& random) {
    return random.between(1, 100) <= 50 ? 1 : -1;
}

int different_random(Random& random, int low, int high, int other) {
    if (low > high || (low == high && low == other)) {
        throw std::invalid_argument("the range holds no other number");
    }
    // Starting from the excluded number makes the loop draw at least once. The check above keeps
    // it from running forever.
    int number = other;
    while (number == other) number = random.between(low, high);
    return number;
}

int different_random(Random& random, int high, int other) {
    return different_random(random, 1, high, other);
}

std::string base64_encode(std::string_view bytes) {
    return base64::encode(bytes);
}

std::optional<std::string> base64_decode(std::string_view text) {
    return base64::decode(text);
}

void show_loading(Core& core, bool on) {
    // The old text goes first, so a second call with `on` replaces it instead of stacking another.
    if (core.loading_img) core.loading_img->remove();
    if (!on) return;
    core.loading_img = core.platform.stage.content().add<Text>(
        "Loading...", TextStyle{.font = "FredokaOne-Regular", .size = 22});
    core.loading_img->set_position(Screen::centre);
}

}  // namespace zarvelo::utils
