#pragma once

#include <algorithm>

#include "platform/geometry.hpp"

namespace zarvelo {

/// A device's display, in pixels.
struct Panel {
    int width = 640;
    int height = 1136;
    /// What a notch or rounded corners cover.
    int inset_top = 0;
    int inset_bottom = 0;
};

/// The content area fitted into a panel, "letterbox": scaled evenly, centred, and with more than
/// the content area showing on one axis. All but `panel` is in content points.
class Screen {
public:
    static constexpr Size content{320, 480};
    static constexpr Point centre{content.width / 2, content.height / 2};
    /// From this many pixels to a point, the "-hd" images are used.
    static constexpr double hd_scale = 1.75;

    explicit Screen(Panel panel)
        : panel_(panel),
          scale_(std::min(panel.width / content.width, panel.height / content.height)),
          origin_{actual().left, actual().top} {}

    const Panel& panel() const { return panel_; }
    /// Pixels to a point.
    double scale() const { return scale_; }
    bool hd() const { return scale_ >= hd_scale; }

    /// All that the panel shows, and the part of that which is clear of its insets.
    Bounds actual() const {
        return Bounds::around(centre, {panel_.width / scale_, panel_.height / scale_});
    }
    Bounds safe() const {
        Bounds area = actual();
        area.top += panel_.inset_top / scale_;
        area.bottom -= panel_.inset_bottom / scale_;
        return area;
    }

    /// The edges that the game lays itself out from: the actual ones, unless they were clamped.
    double left() const { return origin_.x; }
    double top() const { return origin_.y; }
    double right() const { return content.width - origin_.x; }
    double bottom() const { return content.height - origin_.y; }
    double width() const { return right() - left(); }
    double height() const { return bottom() - top(); }
    Size size() const { return {width(), height()}; }

    /// Keeps the layout's top left corner from lying beyond `limit`.
    void clamp_origin(Point limit) {
        origin_ = {std::max(origin_.x, limit.x), std::max(origin_.y, limit.y)};
    }

private:
    Panel panel_;
    double scale_;
    Point origin_;
};

}  // namespace zarvelo
