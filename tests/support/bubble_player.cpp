#include "support/bubble_player.hpp"

#include <cmath>

#include "core/mathlib.hpp"

namespace zarvelo {
namespace {

constexpr double smallest = Bubble::first_width / 2;
constexpr double grid = 12;
/// Roughly how many points a second a young bubble's radius gains.
constexpr double growth = 50;
/// More than a bee and a bubble's skin close in on each other in a frame.
constexpr double caution = 8;

double room_at(Point spot, const Obstacles& around) {
    const Bounds& room = around.room;
    double radius = std::min(
        {spot.x - room.left, room.right - spot.x, spot.y - room.top, room.bottom - spot.y});
    for (const auto& [centre, other] : around.bubbles) {
        radius = std::min(radius, lengthOf(spot, centre) - other);
    }
    return radius;
}

double radius_before_sting(Point spot, double most, const Bee& bee) {
    for (double radius = smallest; radius < most; radius += caution) {
        const Point then = bee.position() + bee.velocity() * (radius - smallest) / growth;
        if (pointInCircle(then, spot, radius + Obstacles::sting_reach + 2 * caution)) {
            return radius - caution;
        }
    }
    return most;
}

}  // namespace

Disc BubblePlayer::best_bubble() {
    const Obstacles around = scene().obstacles();
    Disc best;
    for (double y = around.room.bottom - smallest; y > around.room.top; y -= grid) {
        for (double x = around.room.left + smallest; x < around.room.right; x += grid) {
            double radius = room_at({x, y}, around);
            for (const Bee* bee : scene().bees()) {
                if (radius > best.radius) radius = radius_before_sting({x, y}, radius, *bee);
            }
            if (radius > best.radius) best = {{x, y}, radius};
        }
    }
    return best;
}

void BubblePlayer::blow(Point spot) {
    game_.down(spot);
    await("the bubble to be done", [this] {
        const auto bubbles = scene().bubbles();
        if (bubbles.empty() || bubbles.back()->state() != Bubble::State::held) return true;
        const auto [centre, radius] = bubbles.back()->disc();
        return scene().obstacles().collision({centre, radius + caution}).bee;
    });
    game_.up(spot);
}

void BubblePlayer::play_well() {
    game_.wait(250ms);
    if (!scene().touch.hit_testable) return;
    const ProgressBar& bar = scene().progress_bar;
    // The first bubbles must be the larger ones, because room runs out.
    const double share = (bar.max - bar.current) / std::max(scene().bubbles_left() - 2, 1);
    const Disc best = best_bubble();
    if (best.radius < ambition_ * std::sqrt(share / std::numbers::pi)) {
        ambition_ *= 0.99;
        return;
    }
    ambition_ = 1;
    blow(best.centre);
    if (scene().phase() == Minigame::Phase::playing) game_.wait(1500ms);
}

void BubblePlayer::play_badly() {
    game_.wait(250ms);
    game_.tap(best_bubble().centre);
}

}  // namespace zarvelo
