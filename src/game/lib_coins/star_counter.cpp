/*
 * Shows the player's stars in a pill and animates each gain and loss. The store holds the true
 * count, and the pill catches up only when `update` runs, which for gains is at the landing.
 * `add_coins` pays before its flight and `gift_coins` after it, but both go through `pop_star`, a
 * bounce, a trail and `land`. Losses are taken from the store first and then spilled as particles.
 * The flights are tween chains, so the calls return at once with the expected duration.
 */
#include "game/lib_coins/star_counter.hpp"

#include "core/core.hpp"
#include "core/ui_effects.hpp"
#include "core/utils/layout.hpp"
#include "game/eyes_target.hpp"
#include "game/lib_ui/look.hpp"
#include "game/practice.hpp"
#include "platform/particles/emitter.hpp"

namespace zarvelo {
namespace {

constexpr ParticleType LC_P_Star{.image = "images/ui/star_particle_1.png",
                                 .size = {5, 5},
                                 .speed = 10,
                                 .speed_variation = 1,
                                 .speed_change = -0.75,
                                 .direction_variation = 40,
                                 .weight = 0.5,
                                 .radius = 20,
                                 .oriented = true,
                                 .scale = 0.01,
                                 .scale_variation = 0.75,
                                 .scale_in_speed = 2.25,
                                 .max_scale = 4,
                                 .scale_out_after = 600ms,
                                 .fade_in_speed = 1.5,
                                 .fade_out_speed = -3,
                                 .fade_out_after = 180ms,
                                 .blend = Blend::add};
constexpr Emission LC_E_Stars{.rate = 200, .duration = 500ms, .direction = 180};

constexpr ParticleType LC_P_Star_take{.image = "images/ui/star_win.png",
                                      .size = {25, 25},
                                      .life = 1500ms,
                                      .speed = 200,
                                      .speed_variation = 25,
                                      .direction_variation = 90,
                                      .weight = 0.5,
                                      .radius = 10,
                                      .rotation_variation = 360,
                                      .spin = 360,
                                      .scale = 0.5,
                                      .scale_variation = 0.25,
                                      .scale_in_speed = 0.25,
                                      .fade_in_speed = 1,
                                      .fade_out_speed = -1,
                                      .fade_out_after = 750ms};
constexpr Emission LC_E_Stars_take{.rate = 7.5, .duration = 400ms, .direction = 110};

constexpr double pill_x = Screen::centre.x - 6;
/// From the pill's origin to the middle of its body.
constexpr double body_x = 13;
/// What the pop before a flight and the glance after it add to its time.
constexpr Millis flourish{800};

// The five steps add up to 300 ms, which pass before a star sets off.
const ui_effects::Times pop_times{100, 50, 50, 50, 50};

/// Sparkles in `group` behind `star`, at `offset` from it, for as long as that flies.
void add_trail(Group& group, Node& star, Point offset, Millis delay = {}) {
    auto& trail = group.add<Emitter>(LC_P_Star, LC_E_Stars);
    const auto siblings = group.children();
    // The star's index puts the trail right behind it. If the star isn't a child of `group`, the
    // search ends past the last child, and the trail goes to the end of the list.
    const auto place = std::ranges::find(siblings, &star, &std::unique_ptr<Node>::get);
    group.insert(trail, place - siblings.begin());
    trail.emission.delay = delay;
    trail.follow(star, offset);
    trail.start();
    // The trail outlives its star by a second, so that sparkles already in the air can fade. It is
    // held weakly because its group may drop it before the star goes.
    star.at_removal([trail = Weak<Emitter>(trail)] {
        if (!trail) return;
        trail->stop();
        animate(*trail).wait(1s).remove();
    });
}

}  // namespace

StarCounter::StarCounter(Group& parent, Practice& practice)
    : Object(parent, practice.core),
      practice(practice),
      collect_x(pill_x + body_x),
      collect_y(utils::calcY(core, practice.UI_y)),
      store_(practice.lib_coins),
      left_(add_image("left", counter, {ui_picture("nostar_left"), 36, 33})),
      icon_(add_image("icon", counter, {ui_picture("star1"), 21, 21, 0, -1})),
      middle_(add_image("middle", counter, {ui_picture("nostar_middle"), 5, 33, body_x})),
      right_(add_image("right", counter, {ui_picture("nostar_right"), 23, 33})),
      coins_(add_item("coins", counter.add<Text>("", rounded_text(16.5)))),
      spent_stars_(add_item("spent_stars", add<Emitter>(LC_P_Star_take, LC_E_Stars_take))) {
    name = "star_counter";
    counter.set_position({pill_x, collect_y});
    // The left cap and the icon are anchored at their right edge and the right cap at its left
    // edge, so `update` can join them to the middle by setting x alone.
    left_.anchor_x = icon_.anchor_x = 1;
    right_.anchor_x = 0;
    coins_.set_position({body_x + 6, -1});
    // The store must be ready before `update` reads its count.
    store_.init();
    update();
}

void StarCounter::on_destroy() {
    store_.settle();
}

void StarCounter::update() {
    coins_.set_text(std::to_string(store_.get_coins()));
    // The pill grows evenly around `body_x`. A text 20 wide gives a middle from 3 to 23, with the
    // left cap ending at 3 and the right cap starting at 23.
    const double half = coins_.width / 2;
    icon_.x = 2 - half;
    left_.x = body_x - half;
    middle_.width = coins_.width;
    right_.x = body_x + half;
}

Image& StarCounter::pop_star(const std::string& key, Group& parent, const StarFlight& flight) {
    core.sounds.play_sound("star_show");
    Image& star = add_image(key, parent, {ui_picture("star_win"), 60, 60, flight.x, flight.y});
    // Starts almost at nothing, so that the bounce which follows makes it pop up.
    return placed(star, {.scale = 0.01});
}

void StarCounter::land(Image& star) {
    core.sounds.play_sound("new_star");
    star.remove();
    update();
}

Millis StarCounter::add_coins(int count, const StarFlight& flight, Group* group) {
    // Paid before the show, so the stars are kept even if the flight is cut short. The pill shows
    // the old count until the star lands.
    store_.give_coins(count);
    // The key is fixed, so a star still on its way from an earlier call has to make room.
    destroy_item("star");
    Image& star = pop_star("star", *this, flight);
    events().dispatch(SetEyesTarget{star});

    // Grows the star to 2 and then flies it down to 0.5. The group is held weakly because it may
    // be gone by the time the bounce ends, and then the star flies without a trail.
    ui_effects::bounce(star, {.times = pop_times, .scales = {2.2, 1.9, 2.1, 1.95, 2}})
        .call([&star, home = Weak<Group>(group ? *group : *this)] {
            if (home) add_trail(*home, star, {0, 20});
        })
        .to({.x = collect_x, .y = collect_y, .rotation = 720, .scale = 0.5}, flight.collect_time)
        .call([this, &star] {
            events().dispatch(SetEyesTarget{counter});
            // The eyes rest on the pill for 250 ms before they are released. The timer is keyed,
            // so there is one such release on file at a time.
            timers["dispatchEvent"] = after(250ms, [this] { events().dispatch(SetEyesTarget{}); });
            land(star);
        });
    return flight.collect_time + flourish;
}

// The star starts among the group's own pictures, and joins the counter for the last stretch, so
// that it lands on top of the pill.
Millis StarCounter::gift_coins(int count, Group& group, const StarFlight& flight) {
    // The clock reading in the key lets several gifts fly at once, unlike the single "star" of
    // `add_coins`.
    Image& star =
        pop_star(fmt::format("star_{:.0f}", platform().clock.now().count()), group, flight);
    // Worked out in the group's coordinates, since the star is still its child on the first
    // stretch.
    const Point near = (star.position() + group.to_local({collect_x, collect_y})) * 0.9;

    // With the default 500 ms, the star spends 400 ms inside the group and 100 ms in the counter.
    // `insert_in_place` has to come between them, because `collect_x` and `collect_y` are the
    // counter's coordinates.
    ui_effects::bounce(star, {.times = pop_times, .scales = {0.9, 0.7, 0.85, 0.75, 0.8}})
        .call([&star, &group] { add_trail(group, star, {}, 50ms); })
        .to({.x = near.x, .y = near.y, .rotation = 648, .scale = 0.9}, 0.8 * flight.collect_time)
        .call([this, &star] { insert_in_place(star); })
        .to({.x = collect_x, .y = collect_y, .rotation = 720, .scale = 0.5},
            0.2 * flight.collect_time)
        .call([this, &star, count] {
            // Given before `land`, whose `update` reads the store.
            store_.give_coins(count);
            land(star);
        });
    return flight.collect_time + flourish;
}

void StarCounter::take_coins(int count) {
    store_.take_coins(count);
    spill(count);
}

void StarCounter::take_deposit(int count) {
    store_.take_deposit(count);
    spill(count);
}

void StarCounter::spill(int count) {
    update();
    // The rate is chosen so that about `count` stars fall within the burst: 3 stars in 0.4 s make
    // 7.5 a second.
    spent_stars_.emission.rate = count / Seconds{LC_E_Stars_take.duration}.count();
    spent_stars_.start_at({collect_x, collect_y});
    core.sounds.play_sound("pay_stars");
}

void StarCounter::show(bool shown) {
    // Returns if the counter is already in the wanted state. Otherwise a second hide would measure
    // from the shifted x and slide it further away.
    if (shown != is_hidden_) return;
    is_hidden_ = !shown;
    transition = animate(*this).to({.x = shown ? 0 : x - counter.local_bounds().width()}, 500ms);
}

void StarCounter::update_effect() {
    ui_effects::bounce(counter,
                       {.times = pop_times, .scales = {1.2, 0.9, 1.1, 0.95, 1}, .y_fixed = true});
}

}  // namespace zarvelo
