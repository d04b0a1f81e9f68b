#include "minigames/minigame_2/rules.hpp"

#include <algorithm>

#include "core/mathlib.hpp"

namespace zarvelo {
namespace {

/// The gap that a push leaves between two bubbles.
constexpr double clearance = 4;
constexpr int most_pushes = 4;

/// One coordinate of a bubble, which takes one push. A second that disagrees is a squeeze.
struct Axis {
    double target;
    bool contact = false;

    void keep_between(double low, double high) {
        contact = target <= low || target >= high;
        target = clamp(target, low, high);
    }
    bool push_to(double place) {
        if (contact && target != place) return false;
        target = place;
        contact = true;
        return true;
    }
};

}  // namespace

double area_for_level(int levels_won, Size screen) {
    const int percent = levels_won == 0 ? 73 : std::max(55 - levels_won, 30);
    return screen.width * (screen.height - 66) * percent / 100;
}

Placement Obstacles::collision(Disc bubble, double give) const {
    const auto [centre, radius] = bubble;
    Axis x{centre.x}, y{centre.y};
    x.keep_between(room.left + radius, room.right - radius);
    y.keep_between(room.top + radius, room.bottom - radius);
    Placement result{.wall = x.contact || y.contact};

    for (const Disc& other : bubbles) {
        const double overlap = radius + other.radius - lengthOf(centre, other.centre);
        if (overlap <= give) continue;
        const Point away =
            centre + rotateTo({overlap + clearance, 0}, angleBetweenPoints(other.centre, centre));
        result.bubble = true;
        result.squeezed = !x.push_to(away.x) || !y.push_to(away.y);
        if (result.squeezed) break;
    }
    result.bee = std::ranges::any_of(bees, [&](Point bee) {
        return pointInCircle(bee, bubble.centre, bubble.radius + sting_reach);
    });
    result.target = {x.target, y.target};
    return result;
}

std::optional<Point> Obstacles::free_spot(Disc bubble) const {
    for (int pushes = 0; pushes < most_pushes; ++pushes) {
        // With any give, a bubble would sink into another and spring out again, over and over.
        const Placement placement = collision(bubble, 0.01 - clearance);
        if (placement.squeezed) break;
        if (placement.target == bubble.centre) return bubble.centre;
        bubble.centre = placement.target;
    }
    return std::nullopt;
}

}  // namespace zarvelo
