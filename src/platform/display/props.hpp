#pragma once

#include <optional>

namespace zarvelo {

/// Some of a node's numbers, to set or to tween to: `{.x = 10, .alpha = 0}`.
struct Props {
    std::optional<double> x, y;
    std::optional<double> rotation;
    /// Stands for whichever of `scale_x` and `scale_y` is not given.
    std::optional<double> scale;
    std::optional<double> scale_x, scale_y;
    std::optional<double> alpha;
    std::optional<double> anchor_x, anchor_y;
    /// Of a figure. A group has no size of its own: scale it.
    std::optional<double> width, height;
    std::optional<double> mask_x, mask_y;

    /// The same, with `scale` spelt out.
    Props per_axis() const;
};

/// The values that `to` names, `progress` of the way there. At 1 they are exactly those of `to`.
Props between(const Props& from, const Props& to, double progress);
/// The values that `change` names, each added to its value in `base`.
Props shifted(const Props& base, const Props& change);
/// The values of both; `first` wins.
Props merged(const Props& first, const Props& second);

}  // namespace zarvelo
