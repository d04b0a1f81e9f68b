/*
 * Works out positions from the screen's visible area, its safe area and the settings, asking
 * afresh on each call. insets_of measures one axis, and the offsets read from it whether the inset
 * lies at one edge or is shared by two. Safe width and safe origin both build on the landscape
 * offset, so they fit together.
 */
#include "core/utils/layout.hpp"

#include <cmath>

#include "core/core.hpp"

namespace zarvelo::utils {
namespace {

/// Both insets of one axis together, and the one at the top or left.
struct Insets {
    double total, near;

    // A near inset that rounds to 0 means that the whole sum lies at the bottom or right.
    bool all_far() const { return std::round(near) == 0; }
    bool all_near() const { return std::abs(near - total) < 0.5; }
};

Insets insets_of(const Core& core, Orientation orientation) {
    const Screen& screen = core.platform.screen;
    const Bounds actual = screen.actual(), safe = screen.safe();
    if (orientation == Orientation::portrait) {
        return {std::abs(actual.height() - safe.height()), std::abs(safe.top - screen.top())};
    }
    return {std::abs(actual.width() - safe.width()), std::abs(safe.left - screen.left())};
}

}  // namespace

ImageSuffix getSuffix(const Core& core) {
    const Screen& screen = core.platform.screen;
    // Drops floating-point noise beyond ten decimals: 2.00000000001 becomes 2.
    const double scale = std::round(screen.scale() * 1e10) / 1e10;
    return screen.hd() ? ImageSuffix{"-hd", 0.5, scale} : ImageSuffix{"", 1, scale};
}

double calcY(const Core& core, double y) {
    const Settings& settings = core.morvik_settings;
    const double banner = settings.showAds && settings.showBanner ? settings.ads_offset : 0;
    // With `y` at 10, the top edge at -20 and a banner of 50 the result is 40.
    return y + core.platform.screen.top() + banner;
}

double calcYBottom(const Core& core, double y) {
    return y - core.platform.screen.top();
}

double get_safe_offset(const Core& core, Orientation orientation) {
    const Insets insets = insets_of(core, orientation);
    if (insets.total == 0 || insets.all_far()) return insets.total;
    // A total of 44 with 44 near gives 44; a total of 68 with 34 near gives 34.
    return insets.all_near() ? insets.near : insets.total / 2;
}

double get_left_safe_offset(const Core& core) {
    return insets_of(core, Orientation::landscape).near;
}

double get_right_safe_offset(const Core& core) {
    const Insets insets = insets_of(core, Orientation::landscape);
    if (insets.total == 0 || insets.all_far()) return insets.total;
    // When the whole inset is at the left, the right edge needs no gap.
    return insets.all_near() ? 0 : insets.total / 2;
}

double get_safe_width(const Core& core) {
    return core.platform.screen.actual().width() - 2 * get_safe_offset(core);
}

double get_safe_origin(const Core& core) {
    return core.platform.screen.left() + get_safe_offset(core);
}

void set_thumb_mask(Node& node, std::string_view name, const ThumbMask& options) {
    // Named by its own file, a "-hd" mask has a pixel to a point, so it is shown at half that.
    const bool hd = node.platform().screen.hd();
    node.original_scale = hd ? 0.5 : 1;
    node.set_mask(fmt::format("{}{}.png", name, hd ? "-hd" : ""));
    node.mask->x = options.offset_x;
    node.mask->y = options.offset_y;
    // options.scale stands in for an axis without a scale of its own: on a dense screen 1.2
    // becomes 0.6.
    node.mask->scale_x = node.original_scale * options.scale_x.value_or(options.scale);
    node.mask->scale_y = node.original_scale * options.scale_y.value_or(options.scale);
}

}  // namespace zarvelo::utils
