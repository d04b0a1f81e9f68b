#include "lib_ads/lib_ads_morvik/layout.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace zarvelo::house_ads {
namespace {

struct Range {
    double low, high;
};

constexpr Range coordinate{-Layout::max_length, Layout::max_length};
constexpr Range length{0, Layout::max_length};
constexpr Range factor{-16, 16};
constexpr Range fraction{0, 1};
constexpr Range angle{-3600, 3600};
constexpr Range font_size{1, 128};
constexpr Range blur_size{0, Layout::max_blur};
constexpr double usual_blur = 64;

/// A number that a template may give, and where it goes.
template <class Record, class Number>
struct Field {
    std::string_view key;
    Number Record::*member;
    Range range;
};

constexpr Field<Props, std::optional<double>> display_properties[] = {
    {"x", &Props::x, coordinate},           {"y", &Props::y, coordinate},
    {"width", &Props::width, length},       {"height", &Props::height, length},
    {"anchor_x", &Props::anchor_x, factor}, {"anchor_y", &Props::anchor_y, factor},
    {"scale_x", &Props::scale_x, factor},   {"scale_y", &Props::scale_y, factor},
    {"scale", &Props::scale, factor},       {"rotation", &Props::rotation, angle},
    {"alpha", &Props::alpha, fraction},
};

constexpr Field<RatingStyle, double> rating_measures[] = {
    {"item_width", &RatingStyle::item_width, length},
    {"stars_min_x", &RatingStyle::stars_min_x, coordinate},
    {"stars_max_x", &RatingStyle::stars_max_x, coordinate},
    {"stars_scale", &RatingStyle::stars_scale, {0, factor.high}},
    {"text_min_x", &RatingStyle::text_min_x, coordinate},
    {"text_offset_x", &RatingStyle::text_offset_x, coordinate},
    {"text_offset_y", &RatingStyle::text_offset_y, coordinate},
    {"font_size", &RatingStyle::font_size, font_size},
};

constexpr Field<Color, double> channels[] = {
    {"r", &Color::r, fraction},
    {"g", &Color::g, fraction},
    {"b", &Color::b, fraction},
    {"a", &Color::a, fraction},
};

std::optional<double> number(const Json& record, std::string_view key, Range range) {
    const auto value = json::as_number(record, key);
    return value ? std::optional(std::clamp(*value, range.low, range.high)) : std::nullopt;
}

/// What `record` leaves out keeps its default.
template <class Record, class Number, std::size_t count>
Record read_fields(const Json& record, const Field<Record, Number> (&fields)[count]) {
    Record result;
    for (const auto& [key, member, range] : fields) {
        if (const auto value = number(record, key, range)) result.*member = *value;
    }
    return result;
}

/// Null, which has no fields, in place of a record that is not there.
Json part(const Json& record, std::string_view key) {
    const Json* value = json::object(record, key);
    return value ? *value : Json();
}

Point read_point(const Json& record, const std::string& prefix) {
    return {number(record, prefix + "x", coordinate).value_or(0),
            number(record, prefix + "y", coordinate).value_or(0)};
}

/// A list of three or four fractions.
std::optional<Color> read_color(const Json& record, std::string_view key) {
    const Json* list = json::array(record, key);
    if (!list || list->size() < 3 || list->size() > std::size(channels)) return std::nullopt;
    Color color;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto value = json::as_number((*list)[i]);
        if (!value) return std::nullopt;
        color.*channels[i].member = std::clamp(*value, fraction.low, fraction.high);
    }
    return color;
}

Item::Content read_control(const Json& record) {
    using enum Item::Control::Registry;
    const auto registry = json::text(record, "object");
    const auto id = json::as_name(record, "object_id");
    if (id && registry == "layers") return Item::Control{layers, *id};
    if (id && registry == "groups") return Item::Control{groups, *id};
    if (id && registry == "items") return Item::Control{items, *id};
    return {};
}

Item::Content read_content(const Json& record) {
    const std::string type = json::as_text(record, "type").value_or("image");
    const auto w = number(record, "w", length), h = number(record, "h", length);
    if (type == "image") return Item::Picture{json::as_name(record, "asset"), w, h};
    if (type == "rect") return Item::Box{w, h, read_color(record, "color").value_or(white)};
    if (type == "control") return read_control(record);
    if (type != "rating") return {};

    RatingStyle style = read_fields(record, rating_measures);
    style.font_color = read_color(record, "font_color").value_or(style.font_color);
    return style;
}

AxisRule read_axis(const Json& record, const std::string& axis, std::string_view start,
                   std::string_view end) {
    return {.at = number(record, axis, coordinate).value_or(0),
            .anchor = number(record, "anchor_" + axis, factor),
            .align = number(record, "align_" + axis, factor).value_or(0.5),
            .side = json::is_set(record, start) ? AxisRule::Side::start
                    : json::is_set(record, end) ? AxisRule::Side::end
                                                : AxisRule::Side::none,
            .offset = number(record, "offset_" + axis, coordinate).value_or(0)};
}

Placement read_placement(const Json& record) {
    return {.relative = json::text(record, "position") == "relative",
            .block = static_cast<int>(number(record, "block", length).value_or(0)),
            .block_align = json::is_set(record, "block_align"),
            .align_in_space = json::text(record, "align_mode") == "space",
            .fix_coords = json::is_set(record, "fix_coords"),
            .x = read_axis(record, "x", "left", "right"),
            .y = read_axis(record, "y", "top", "bottom")};
}

std::optional<TouchId> read_touch_id(const Json& record) {
    if (!json::is_set(record, "touch_id")) return std::nullopt;
    const auto id = json::text(record, "touch_id");
    return id == "close" ? TouchId::close : id == "action" ? TouchId::action : TouchId::block;
}

/// The effects are "blur", with a `size`, and "tint", with a `color` record of r, g, b and a.
Look read_effect(const Json& effect) {
    const auto name = json::text(effect, "name");
    const Json params = part(effect, "params");
    if (name == "blur") return {.blur = number(params, "size", blur_size).value_or(usual_blur)};
    if (name == "tint") return {.color = read_fields(part(params, "color"), channels)};
    return {};
}

Look read_look(const Json& record) {
    Look look = json::is_set(record, "blur")
                    ? Look{.blur = number(record, "blur", blur_size).value_or(usual_blur)}
                    : read_effect(part(record, "effect"));

    const Json custom = part(record, "custom_params");
    look.props = read_fields(custom, display_properties);
    look.visible = json::boolean(custom, "visible");
    look.hit_testable = json::boolean(custom, "hit_testable");
    if (const auto color = read_color(custom, "color")) look.color = color;
    return look;
}

Item read_item(const Json& record) {
    Item item{.z = json::as_number(record, "z").value_or(1),
              .layer = json::as_name(record, "layer").value_or("main"),
              .layer_position = read_point(record, "layer_"),
              .group = json::as_name(record, "group"),
              .group_position = read_point(record, "group_"),
              .content = read_content(record),
              .placement = read_placement(record),
              .touch_id = read_touch_id(record),
              .look = read_look(record)};
    // A group is placed as a whole, by a control.
    if (item.group && !std::holds_alternative<Item::Control>(item.content)) {
        item.placement.relative = false;
    }
    return item;
}

Layout::Type read_type(const Json& record) {
    const std::string type = json::as_text(record, "type").value_or("portrait");
    if (type == "portrait") return Layout::Type::portrait;
    return type == "landscape" ? Layout::Type::landscape : Layout::Type::other;
}

}  // namespace

std::optional<Layout> read_template(const Json& record) {
    const Json* source = json::object(record, "layout");
    if (!source) return std::nullopt;
    Layout layout{.type = read_type(*source)};

    if (const Json* blocks = json::array(*source, "blocks")) {
        const char* extent = layout.type == Layout::Type::landscape ? "w" : "h";
        for (const Json& block : *blocks) {
            layout.blocks.push_back(number(block, extent, length).value_or(0));
        }
    }
    if (const Json* items = json::field(*source, "items"); items && items->is_structured()) {
        for (const Json& item : *items) {
            if (layout.items.size() == Layout::max_items) break;
            if (item.is_object()) layout.items.push_back(read_item(item));
        }
    }
    std::ranges::stable_sort(layout.items, {}, &Item::z);
    return layout;
}

}  // namespace zarvelo::house_ads
