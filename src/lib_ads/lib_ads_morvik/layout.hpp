#pragma once

// A template, as plain data. It comes from the server, so every number has been brought within
// bounds, and it can name only the properties and effects that have a field here.

#include <variant>
#include <vector>

#include "platform/display/props.hpp"
#include "platform/geometry.hpp"
#include "platform/storage/json.hpp"

namespace zarvelo::house_ads {

/// Where an item goes along one axis. The view's centre is 0.
struct AxisRule {
    /// Which side of its block it sticks to: `start` is the left or the top.
    enum class Side { none, start, end };

    double at = 0;
    std::optional<double> anchor;
    /// A fraction of the block.
    double align = 0.5;
    Side side = Side::none;
    double offset = 0;
};

struct Placement {
    bool relative = false;
    /// Counted from 1.
    int block = 0;
    bool block_align = false;
    /// Aligns within the room that the item leaves in its block, so that it never sticks out.
    bool align_in_space = false;
    bool fix_coords = false;
    AxisRule x, y;
};

/// The measures of the rating widget. Each x is counted from its left edge.
struct RatingStyle {
    double item_width = 205;
    double stars_min_x = 7, stars_max_x = 74;
    double stars_scale = 0.695;
    double text_min_x = 81;
    double text_offset_x = 14, text_offset_y = 3;
    double font_size = 15;
    Color font_color = Color::from_bytes(191, 191, 191);
};

/// What is set on an item once it is in its place.
struct Look {
    Props props;
    std::optional<bool> visible, hit_testable;
    std::optional<Color> color;
    std::optional<double> blur;
};

enum class TouchId { close, action, block };

struct Item {
    /// Without a size, they have the view's.
    struct Picture {
        std::optional<std::string> asset;
        std::optional<double> w, h;
    };
    struct Box {
        std::optional<double> w, h;
        Color color = white;
    };
    /// Draws nothing, but places or changes what an earlier item has made.
    struct Control {
        enum class Registry { layers, groups, items };
        Registry object;
        std::string object_id;
    };
    /// An item of no known type still moves its layer and its group.
    using Content = std::variant<std::monostate, Picture, Box, RatingStyle, Control>;

    double z = 1;
    std::string layer;
    Point layer_position;
    std::optional<std::string> group;
    Point group_position;
    Content content;
    Placement placement;
    std::optional<TouchId> touch_id;
    Look look;
};

struct Layout {
    /// The direction in which blocks are stacked. With `other` there are none.
    enum class Type { portrait, landscape, other };

    static constexpr std::size_t max_items = 128;
    /// In points: of any size or coordinate, and of a blur.
    static constexpr double max_length = 4096, max_blur = 256;

    Type type = Type::portrait;
    /// Their heights, or widths. One that is not positive takes the rest of the view.
    std::vector<double> blocks;
    /// From back to front.
    std::vector<Item> items;
};

/// Nothing when the template has no layout. A field of the wrong type counts as missing.
std::optional<Layout> read_template(const Json& record);

}  // namespace zarvelo::house_ads
