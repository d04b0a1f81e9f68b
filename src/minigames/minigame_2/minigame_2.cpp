/*
 * Runs the levels of the bubble game: touches make bubbles, and finished bubbles fill the progress
 * bar. Each bubble gets hooks that let it look up its obstacles and report its area, and every
 * report leads to the check for a win or a loss. The bubbles are held weakly because they remove
 * themselves after a pop, while a bee's pointer is dropped as soon as it is sent away.
 */
#include "minigames/minigame_2/minigame_2.hpp"

#include "core/utils/general.hpp"
#include "game/lib_ui/look.hpp"
#include "minigames/minigame_2/clouds.hpp"

namespace zarvelo {
namespace {

constexpr MinigameDefinition definition{
    .number = 2,
    .world = WorldDefinition{.gravity = {0, 7}, .sleeping = false},
    .bar_time = 1000ms,
    .level_pause = 1000ms,
    .vignette_time = 500ms,
    .vignette_easing = easing::in_sine,
    .builds_at_once = true,
    .beckons_once_standing = true,
};

}  // namespace

Minigame2::Minigame2(Group& parent, Practice& practice)
    : Minigame(parent, practice, definition),
      walls(add_item("walls", game.add<BubbleWalls>(core))),
      touch(add_item("touch", game.add<Rect>(Size{screen().width(), screen().height() - 60}))) {
    add_item("clouds", back.add<Clouds>(core));
    counter.set_icon(ui_picture("bubble2"));
    // Together with the reduced height, this leaves the top 60 points of the screen free, just as
    // the walls' field does.
    touch.set_position(Screen::centre + Point{0, 30});
    touch.visible = false;
    touch.on_touch = [this](const Touch& event) {
        if (event.began()) new_bubble(event);
        return true;
    };
    new_level();
    show_hint();
}

void Minigame2::show_hint() {
    const Point spot = Screen::centre + Point{0, 5};
    const double small = BubbleLook::first_width, large = screen().width() - 5;
    auto& bubble =
        hint_hand.scenery.add<BubbleLook>(core, spot, random().between(1, BubbleLook::kind_count));
    bubble.alpha = 0;
    bubble.dress_for(large);

    Tween show = hint_hand.appear(spot);
    hint_hand.press(show, 200ms, [=, &bubble] {
        // The size is reset at each press because the hint loops. The bubble fades out after
        // 950ms, just before its growth ends at 1s.
        bubble.skin.set({.width = small, .height = small});
        bubble.skin.transition = animate(bubble.skin).to({.width = large, .height = large}, 1s);
        bubble.transition = animate(bubble)
                                .to({.alpha = 0.5}, 200ms, easing::in_sine)
                                .wait(650ms)
                                .to({.alpha = 0}, 100ms, easing::out_sine);
    });
    hint_hand.lift(show);
    show.loop();
}

std::vector<Bubble*> Minigame2::bubbles() const {
    std::vector<Bubble*> whole;
    for (const Weak<Bubble>& bubble : bubbles_) {
        if (bubble && bubble->state() != Bubble::State::popped) whole.push_back(bubble.get());
    }
    return whole;
}

Obstacles Minigame2::obstacles() const {
    Obstacles around{.room = walls.room()};
    for (const Bubble* bubble : bubbles()) {
        // A held bubble is left out, or it would collide with itself. Floating ones no longer
        // block anything.
        if (bubble->state() == Bubble::State::dropped) around.bubbles.push_back(bubble->disc());
    }
    for (const Bee* bee : bees_) around.bees.push_back(bee->position());
    return around;
}

void Minigame2::new_bubble(const Touch& event) {
    // A refused touch costs no bubble. At the first radius of 25, a bee within 50 points is enough
    // to refuse it.
    if (obstacles().collision({event.position, Bubble::first_width / 2}).hit()) return;
    first_play_touch();
    counter.update(bubbles_left() - 1);
    last_kind_ = utils::different_random(random(), Bubble::kind_count, last_kind_);

    const auto finished = [this](double area) {
        // An area of 0 means a sting. The check still has to follow, as that may have been the
        // last bubble.
        if (area > 0) progress_bar.increase(area);
        game_completed();
    };
    const Bubble::Hooks hooks{[this] { return obstacles(); }, finished};
    bubbles_.emplace_back(game.add<Bubble>(core, event, last_kind_, hooks));
}

void Minigame2::game_completed() {
    if (!progress_bar.is_finished() && bubbles_left() > 0) return;
    walls.lower_top(false);
    touch.hit_testable = false;
    // A last bubble that fills the bar wins, although none are left.
    progress_bar.is_finished() ? level_won() : run_lost();
}

void Minigame2::on_level_end() {
    for (Bubble* bubble : bubbles()) bubble->float_away();
    timers["beees"] = after(100ms, [this] {
        for (Bee* bee : bees_) bee->nudge_if_slower_than(100);
    });
}

void Minigame2::clear_level(Clearing clearing) {
    touch.hit_testable = false;
    Millis delay{};
    for (Bubble* bubble : bubbles()) {
        // The delay grows before it is used, so the pops come at 50, 100, 150ms and so on.
        // Otherwise all pop at once, silently.
        if (clearing.pop_in_turn) delay += 50ms;
        bubble->pop(delay, !clearing.pop_in_turn);
    }
    bubbles_.clear();

    while (clearing.pop_in_turn && bees_.size() > (clearing.keep_first_bee ? 1U : 0U)) {
        // Bees leave from the back, so the ids that remain still run from 1 without gaps, and
        // new_level() can count on from the size.
        bees_.back()->fly_out();
        bees_.pop_back();
    }
}

void Minigame2::new_level() {
    walls.lower_top(true);
    counter.update(bubbles_for_level(levels_won()));
    clear_level({});
    // The first level on a 320 by 480 screen asks for 73% of 320 * 414, about 96710 square points.
    progress_bar.max = area_for_level(levels_won(), screen().size());
    progress_bar.reset();

    for (Bee* bee : bees_) bee->nudge_if_slower_than(5);
    // Tops the bees up to one for each level won, so the first level has none.
    for (int id = static_cast<int>(bees_.size()) + 1; id <= levels_won(); ++id) {
        bees_.push_back(&game.add<Bee>(core, walls, id));
    }
    // clear_level() has turned touches off, and they stay off for this half second.
    timers["touch_delay"] = after(500ms, [this] { touch.hit_testable = true; });
}

}  // namespace zarvelo
