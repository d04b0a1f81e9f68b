#include "support/apple_player.hpp"

#include "core/mathlib.hpp"

namespace zarvelo {

bool ApplePlayer::my_turn() {
    const Shooter& shooter = scene().shooter();
    return shooter.state() == Shooter::State::ready && shooter.alpha == 1 && shooter.speed() < 2;
}

void ApplePlayer::wait_for_turn() {
    await("the table to come to rest",
          [this] { return my_turn() || scene().phase() != Minigame::Phase::playing; });
}

void ApplePlayer::flick(Point stroke, int frames) {
    const Point from = scene().shooter().position();
    game_.drag(from, from + stroke, frames);
}

void ApplePlayer::play_well() {
    if (!my_turn()) return wait_for_turn();
    const Point from = scene().shooter().position();
    const auto distance = [&](const Apple* apple) {
        return apple->color() == scene().target_color ? 1e6 : lengthOf(from, apple->position());
    };
    const Point aim = std::ranges::min(scene().apples(), {}, distance)->position();

    // A flick goes up the table, so the shooter is first carried under the apple.
    const Screen& screen = game_.platform.screen;
    const double margin = Apple::radius + 4;
    const Point under{std::clamp(aim.x, screen.left() + margin, screen.right() - margin), from.y};
    game_.down(from);
    game_.slide(from, under, 20);
    game_.wait(300ms);
    const Point end = under + Point{0, -350};
    game_.move(end);
    game_.wait(50ms);
    game_.up(end);
}

void ApplePlayer::play_badly() {
    if (!my_turn()) return wait_for_turn();
    flick({0, scene().table.launch_y - scene().shooter().y - 8}, 60);
}

}  // namespace zarvelo
