/*
 * Combines two partly filled sets of numbers field by field, with a rule that decides what a value
 * missing on either side means.
 */
#include "platform/display/props.hpp"

#include <array>
#include <cmath>

namespace zarvelo {
namespace {

using Value = std::optional<double>;

// `scale` is not in this list, so `combine` drops it. Where it must count, `per_axis` has to come
// first.
constexpr std::array fields{&Props::x,       &Props::y,      &Props::rotation, &Props::scale_x,
                            &Props::scale_y, &Props::alpha,  &Props::anchor_x, &Props::anchor_y,
                            &Props::width,   &Props::height, &Props::mask_x,   &Props::mask_y};

Props combine(const Props& first, const Props& second, auto rule) {
    Props result;
    for (const auto field : fields) result.*field = rule(first.*field, second.*field);
    return result;
}

}  // namespace

Props Props::per_axis() const {
    Props result = *this;
    if (!scale_x) result.scale_x = scale;
    if (!scale_y) result.scale_y = scale;
    result.scale.reset();
    return result;
}

Props between(const Props& from, const Props& to, double progress) {
    return combine(from, to, [progress](const Value& a, const Value& b) {
        return a && b ? Value{std::lerp(*a, *b, progress)} : Value{};
    });
}

Props shifted(const Props& base, const Props& change) {
    return combine(base, change.per_axis(), [](const Value& a, const Value& b) {
        return a && b ? Value{*a + *b} : Value{};
    });
}

Props merged(const Props& first, const Props& second) {
    // Spelling out both sides first settles who wins: with `scale` 2 in `first` and `scale_x` 3 in
    // `second`, both axes get 2.
    return combine(first.per_axis(), second.per_axis(),
                   [](const Value& a, const Value& b) { return a ? a : b; });
}

}  // namespace zarvelo
