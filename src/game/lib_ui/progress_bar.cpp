/*
 * Tracks work done against a maximum and slides a fill along the screen's bottom edge to match.
 * `increase`, `decrease` and `reset` change `current` first and then call `update`, which reads
 * the new level. `ProgressBars` stacks several bars in one place and raises or lowers them
 * together, with the selected one in front.
 */
#include "game/lib_ui/progress_bar.hpp"

namespace zarvelo {
namespace {

constexpr Color magenta = Color::from_bytes(255, 41, 255);

}  // namespace

ProgressBar::ProgressBar(Group& parent, Core& core, double max, Millis time)
    : Object(parent, core),
      max(max),
      time(time),
      background(add_item("background", add<Rect>(Size{screen().width(), height}, black))),
      fill(add_item("fill", add<Rect>(Size{screen().width(), height - 1}, magenta))) {
    name = "progress_bar";
    background.set({.x = Screen::centre.x, .y = screen().bottom(), .anchor_y = 1});
    fill.set({.x = fill_x(), .y = screen().bottom(), .anchor_x = 1, .anchor_y = 1});
}

void ProgressBar::increase(double amount) {
    current = std::min(current + amount, max);
    update(amount);
}

void ProgressBar::decrease(double amount) {
    current = std::max(current - amount, 0.0);
    update(amount);
}

void ProgressBar::reset() {
    current = 0;
    update(0);
}

void ProgressBar::update(double amount) {
    // The slide's time is in proportion to the work: with 2000ms and a maximum of 100, an amount
    // of 5 takes 100ms. A maximum of 0 would divide by zero, so it gives no time.
    const Millis duration = max > 0 ? time / max * amount : 0ms;
    if (duration > 0ms) {
        fill.transition = animate(fill).to({.x = fill_x()}, duration);
    } else {
        // A slide still under way would move the fill off again after the jump.
        fill.transition.cancel();
        fill.x = fill_x();
    }
}

void ProgressBar::show() {
    fill.x = screen().left();
    fill.transition =
        animate(fill).wait(150ms).to({.x = fill_x()}, 250ms * level(), easing::out_sine);
}

ProgressBars::ProgressBars(Group& parent, Core& core) : Object(parent, core) {
    name = "progress_bars";
    alpha = 0;
}

ProgressBar& ProgressBars::add_bar(const std::string& key, double max, Millis time) {
    ProgressBar& bar = add_item("progress_bar_" + key, add<ProgressBar>(core, max, time));
    bars_.push_back(&bar);
    return bar;
}

void ProgressBars::set_progress_bar(ProgressBar& bar, Millis delay) {
    // Both overloads use the same timer key, so a later call replaces one that is still waiting,
    // whether it raises or lowers.
    timers["progress_bar_delay"] = after(delay, [this, &bar] { raise(bar); });
}

void ProgressBars::set_progress_bar(std::nullopt_t, Millis delay) {
    timers["progress_bar_delay"] = after(delay, [this] { lower(); });
}

bool ProgressBars::finished_progress_bars() const {
    // With no bars added this is true.
    return std::ranges::all_of(bars_, &ProgressBar::is_finished);
}

void ProgressBars::raise(ProgressBar& bar) {
    // The fill is replayed only for a bar that is newly selected and unfinished.
    if (!bar.is_finished() && selected_ != &bar) bar.show();
    bar.to_front();
    selected_ = &bar;
    alpha = 1;
    transition = animate(*this).to({.y = 0}, 100ms);
}

void ProgressBars::lower() {
    if (selected_ && selected_->current > 0 && !selected_->is_finished()) return;
    selected_ = nullptr;
    // Moves down 5 of the 6 units. The fill is only 5 high, so the unit left on screen is plain
    // background.
    transition = animate(*this).to({.y = ProgressBar::height - 1}, 100ms);
}

}  // namespace zarvelo
