#pragma once

// Places measured from the edges of the visible area, and the insets of screens with notches.

#include <optional>
#include <string_view>

namespace zarvelo {
class Node;
struct Core;

/// Which insets are meant: top and bottom, or left and right.
enum class Orientation { portrait, landscape };
}  // namespace zarvelo

namespace zarvelo::utils {

struct ImageSuffix {
    /// "-hd" or empty.
    std::string_view suffix;
    /// Points to a pixel of such an image.
    double sizeMultiply;
    /// The screen's pixels to a point.
    double scale;
};

ImageSuffix getSuffix(const Core& core);

/// `y` counted from the top edge, and from below the banner when one may show.
double calcY(const Core& core, double y);
/// `y` of the content area, moved down as far as the bottom edge lies below that area.
double calcYBottom(const Core& core, double y);

/// How far controls keep from an edge: the whole of a single inset, half the sum of two.
double get_safe_offset(const Core& core, Orientation orientation = Orientation::landscape);
double get_left_safe_offset(const Core& core);
double get_right_safe_offset(const Core& core);
double get_safe_width(const Core& core);
double get_safe_origin(const Core& core);

struct ThumbMask {
    double scale = 1;
    std::optional<double> scale_x, scale_y;
    double offset_x = 0, offset_y = 0;
};

/// Masks `node` with the image `name` + ".png", or on a dense screen its "-hd" file, at its size in
/// points times the scales.
void set_thumb_mask(Node& node, std::string_view name, const ThumbMask& options = {});

}  // namespace zarvelo::utils
