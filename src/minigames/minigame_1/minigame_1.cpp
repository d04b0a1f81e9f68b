/*
 * Plays the apple-flicking game as a cycle of shots. Each frame `watch_shot` looks for a shooter
 * that has left the launch area or hit an apple, takes a shot off the count and starts a timer.
 * The timer calls `wait_for_rest` until the table is still, which then ends the level, spawns a
 * new shooter or sends the old one back. Meanwhile collisions recolour the apples, and
 * `apples_left` decides the outcome.
 */
#include "minigames/minigame_1/minigame_1.hpp"

#include "core/core.hpp"
#include "core/mathlib.hpp"
#include "core/utils/general.hpp"

namespace zarvelo {
namespace {

constexpr int color_count = 3;
constexpr int highest_note = 12;
/// In points a second.
constexpr double resting_speed = 2;

}  // namespace

Minigame1::Minigame1(Group& parent, Practice& practice)
    : Minigame(parent, practice, {.number = 1, .world = WorldDefinition{}}),
      target_color(random().between(1, color_count)),
      table(add_item("table", back.add<AppleTable>(core, inset()))) {
    counter.set_icon(picture(fmt::format("live{}", target_color)));
    listen<Collision>([this](const Collision& collision) { on_apple_collision(collision); });
    listen<Frame>([this](const Frame&) { watch_shot(); });
    // Must run before the first frame, since `watch_shot` uses the shooter spawned here without a
    // check.
    new_level();
    show_hint();
}

void Minigame1::show_hint() {
    Tween show = hint_hand.appear(table.start);
    hint_hand.press(show, 150ms);
    show.wait(100ms)
        .by({.y = -150}, 250ms, easing::out_quart)
        .to({.alpha = 0}, 100ms, easing::out_sine)
        .loop();
}

int Minigame1::apples_left() const {
    const auto left = [this](const Apple* apple) { return apple->color() != target_color; };
    return static_cast<int>(std::ranges::count_if(apples_, left));
}

void Minigame1::clear_level() {
    // The list is emptied first, so it never holds an apple that is being destroyed. Old shooters
    // are in it too.
    for (Apple* apple : std::exchange(apples_, {})) apple->destroy();
}

void Minigame1::new_level() {
    clear_level();
    const AppleLayout& layout = apple_layout(layouts_.draw(random(), levels_won()));
    for (const Point point : layout.points) {
        const int color = utils::different_random(random(), color_count, target_color);
        apples_.push_back(
            &game.add<Apple>(core, shadows, table.line_top.position() + point, color));
    }
    progress_bar.max = apples_left();
    progress_bar.reset();
    spawn_shooter();
}

void Minigame1::spawn_shooter() {
    auto& shooter = game.add<Shooter>(core, shadows, table.start, target_color, table.launch_y);
    shooter.on_grab = [this] { first_play_touch(); };
    // Set before `clear_start`, which spares only the current shooter.
    shooter_ = shooter;
    apples_.push_back(&shooter);
    clear_start();
    // Comes after `clear_start`, whose recolourings may play notes of their own.
    note_ = 1;
    counter.update(shots_);
}

// An apple may roll down through the open line. Left on the start, it would set off shot after
// shot.
void Minigame1::clear_start() {
    table.open_line();
    std::erase_if(apples_, [this](Apple* apple) {
        // Centres closer than 43.4 are in the way: two radii of 20.7 and a gap of 2.
        const bool in_the_way = lengthOf(apple->position(), table.start) < 2 * Apple::radius + 2;
        if (!in_the_way || apple == shooter_.get()) return false;
        // Recoloured before it goes, because the bar's maximum was set with this apple counted.
        if (apple->color() != target_color) recolor(*apple);
        apple->body.remove();
        apple->transition = animate(*apple).to({.scale = 0.01, .alpha = 0}, 250ms).remove();
        return true;
    });
}

void Minigame1::watch_shot() {
    Shooter& shooter = *shooter_;
    // `shoot` leaves the ready state, so a shot is counted once, however long the condition holds.
    if (shooter.state() == Shooter::State::ready && (shooter.launched() || shooter.colided)) {
        shooter.shoot();
        counter.update(--shots_);
        timers["stopped_moving"] = every(100ms, [this] { wait_for_rest(); });
    }
    table.close_line_behind(shooter);
}

void Minigame1::wait_for_rest() {
    const auto moving = [](const Apple* apple) { return apple->speed() > resting_speed; };
    if (std::ranges::any_of(apples_, moving)) return;
    cancel_timer("stopped_moving");
    // Stops the slow drift that the resting speed still allows.
    for (Apple* apple : apples_) apple->body.set_velocity({});

    if (apples_left() == 0 || shots_ == 0) {
        game_completed();
    } else if (shooter_->launched()) {
        // `launched` is asked where the shooter came to rest. One that hit an apple below the
        // launch height, or rolled back there, has used up its shot but returns to the start.
        spawn_shooter();
    } else {
        clear_start();
        shooter_->respawn();
    }
}

void Minigame1::game_completed() {
    // All apples are checked first, so clearing the table with the last shot wins.
    apples_left() == 0 ? level_won() : run_lost();
}

// Meeting and parting both count, so two apples of other colours both end up recoloured.
void Minigame1::on_apple_collision(const Collision& collision) {
    auto* first = dynamic_cast<Apple*>(&collision.first);
    auto* second = dynamic_cast<Apple*>(&collision.second);
    if (!first || !second) {
        if (collision.phase == Collision::Phase::ended) return;
        return first ? knock(*first, collision.second) : knock(*second, collision.first);
    }
    // One that is being taken off the start has no body, and touches nothing any more.
    if (!first->body || !second->body || phase() != Phase::playing) return;

    if (first == shooter_.get() || second == shooter_.get()) shooter_->colided = true;
    // One apple changes per event. A shooter has the target colour already, so its touch recolours
    // the other apple at once.
    if (first->color() != target_color) {
        recolor(*first);
    } else if (second->color() != target_color) {
        recolor(*second);
    }
}

void Minigame1::recolor(Apple& apple) {
    apple.recolor(target_color);
    progress_bar.increase();
    // After note 12 further recolourings are silent, until the next shooter sets the scale back to
    // 1.
    if (note_ <= highest_note) core.sounds.play_sound(fmt::format("fruit_{:02}", note_++));
}

void Minigame1::knock(Apple& apple, Node& edge) {
    // The launch line makes no sound, and neither does the same edge twice running, so an apple
    // rattling against one wall is heard once.
    if (&edge == &table.line || &edge == apple.coliding_with.get()) return;
    apple.coliding_with = edge;
    core.sounds.play_sound("fruit_touch");
}

}  // namespace zarvelo
