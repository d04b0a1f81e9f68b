/*
 * Turns one stroke along the arch into a fitted wire. Until offer() is called the wire takes no
 * touches; then a stroke may begin beyond either end, and each move is checked for direction, for
 * the far end and for staying within the band, in that order. The line's mask follows the finger,
 * so the wire seems to be drawn out. Leaving the band, turning back or lifting too early drops the
 * stroke, and it can be tried again; reaching the far end hands the wire over to the patient.
 */
#include "scenes/orthodontist_2/arch_wire.hpp"

#include <cmath>

#include "core/core.hpp"
#include "core/mathlib.hpp"

namespace zarvelo {
namespace {

using Band = std::array<Point, 12>;

/// Where the finger must stay.
// clang-format off
constexpr Band top_band{{{-90, 5}, {-50, -10}, {-20, -15}, {20, -15}, {50, -10}, {90, 5},
                         {90, 40}, {45, 30},   {20, 25},   {-20, 25}, {-45, 30}, {-90, 40}}};
constexpr Band bottom_band{{{-90, 70}, {-50, 85}, {-20, 90}, {20, 90},  {50, 85},  {90, 70},
                            {90, 40},  {45, 50},  {20, 55},  {-20, 55}, {-45, 50}, {-90, 40}}};
// clang-format on

constexpr double length = 150;
/// A stroke begins beyond one of these, and ends this near to the far end.
constexpr double left_end = -53, right_end = 50, near_enough = 10;

constexpr double highlight_start = -65, highlight_end = 70, highlight_step = 15;

}  // namespace

ArchWire::ArchWire(Group& parent, PatientRoom& room, Jaw jaw, ProgressBar& bar)
    : Object(parent, room.core),
      room_(room),
      jaw_(jaw),
      bar_(bar),
      guide_(add_arch("hatched_line", "hatched_line", jaw == Jaw::top ? -3 : 0, length)),
      highlight_(add_arch("hatched_line_animation", "hatched_line", 0, length)),
      line_(add_arch("line", "line", jaw == Jaw::top ? 0 : -3,
                     jaw == Jaw::top ? length : length + 1)) {
    line_.height = 25;
    line_.set_mask("images/orthodontist/line_mask.png");
    highlight_.set_mask("images/orthodontist/hatched_line_mask.png");
    highlight_.set({.mask_x = highlight_start, .mask_y = -2});
    // The spot steps from -65 to 70 by 15, which makes ten places and a round of 750ms. The next
    // step would give 85, so it starts over.
    highlight_.timer = every(75ms, [this] {
        double& spot = highlight_.mask->x;
        spot = spot + highlight_step > highlight_end ? highlight_start : spot + highlight_step;
    });
    on_touch = [this](const Touch& touch) {
        touched(touch);
        return true;
    };
}

// All three follow the arch of the fitted wire, each within 3 points of the others. The guide's
// picture makes up for the difference between the jaws, so that its dots meet the last brackets.
Image& ArchWire::add_arch(const std::string& key, std::string_view picture, double x,
                          double width) {
    const bool top = jaw_ == Jaw::top;
    return add_image(key, *this,
                     {.image = fmt::format("images/orthodontist/{}.png", picture),
                      .width = width,
                      .height = 24,
                      .x = x,
                      .y = top ? 10.0 : 65.0,
                      .scale_y = top ? 1 : -1,
                      .alpha = 0});
}

// The room calls this after every bracket while the jaw is full, so calls after the first must do
// nothing. Otherwise a fitted wire would become ready again.
void ArchWire::offer() {
    if (state_ != State::waiting) return;
    state_ = State::ready;
    to_front();
    guide_.transition = animate(guide_).to({.alpha = 0.5}, 300ms, easing::in_sine);
    highlight_.transition = animate(highlight_).to({.alpha = 1}, 300ms, easing::in_sine);
}

bool ArchWire::covers(Point local, std::vector<Weak<Node>>&) {
    return ready() && on_arch(local);
}

bool ArchWire::on_arch(Point local) const {
    return pointInPolygon(jaw_ == Jaw::top ? top_band : bottom_band, local);
}

void ArchWire::touched(const Touch& touch) {
    const Point finger = to_local(touch.position);
    // Renewed on each touch, before the stroke is looked at, because the patient's eyes are given
    // a pointer to it and not a copy.
    move_offset_ = Point{} - finger;
    if (touch.began()) {
        if (finger.x < left_end || finger.x > right_end) begin_stroke(finger);
    } else if (stroke_) {
        touch.moved() ? continue_stroke(finger) : end_stroke();
    }
}

void ArchWire::begin_stroke(Point finger) {
    stroke_ = {.direction = finger.x < 0 ? -1.0 : 1.0, .prev_x = finger.x, .prev_y = finger.y};
    take_focus();
    room_.patient.set_eyes_target(*this, &move_offset_);
    room_.hint(false);
    room_.progress_bars.set_progress_bar(bar_);
    // The mask starts a whole length to the side where the stroke began, so nothing of the line
    // shows yet.
    line_.set({.alpha = 1, .mask_x = length * stroke_->direction});
}

void ArchWire::continue_stroke(Point finger) {
    // The direction names the starting end, so a stroke from the left has -1 and moves right:
    // going from 10 to 20 gives -10, and going back to 5 gives 5, which ends it.
    const bool gone_back = (finger.x - stroke_->prev_x) * stroke_->direction > 0;
    if (gone_back) return end_stroke();
    // A quick finger can pass the far end within one move, and leave the arch just beyond it.
    if (const auto far_end = reaches_far_end(finger); far_end && on_arch(*far_end)) return fit();
    if (!on_arch(finger)) return end_stroke();
    stroke_->prev_x = finger.x;
    stroke_->prev_y = finger.y;
    // The mask trails the finger by half a length. From the left, a finger at 0 puts it at -75,
    // and one at 66 puts it at -9, near enough to fit.
    line_.mask->x = finger.x + length / 2 * stroke_->direction;
    if (std::abs(line_.mask->x) < near_enough) fit();
}

// For a stroke from the left the line to cross is at 65. A move from 40 to 90 crosses it halfway,
// so `way` is 0.5 and the point at x 65 is returned, for the caller to test against the band. If
// the last place was already past that line, `way` would be negative and is held at 0, which
// returns the last place itself.
std::optional<Point> ArchWire::reaches_far_end(Point finger) const {
    const double near_side = (near_enough - length / 2) * stroke_->direction;
    if ((finger.x - near_side) * stroke_->direction >= 0) return std::nullopt;
    const Point last{stroke_->prev_x, stroke_->prev_y};
    const double way = std::max((near_side - last.x) / (finger.x - last.x), 0.0);
    return last + (finger - last) * way;
}

void ArchWire::end_stroke() {
    stroke_.reset();
    release_focus();
    line_.alpha = 0;
    room_.patient.set_eyes_target(std::nullopt);
    room_.hint(true);
    room_.progress_bars.set_progress_bar(std::nullopt, state_ == State::fitted ? 1000ms : 0ms);
}

// The state must change before end_stroke, which reads it to keep the full bar in view for another
// second. It also makes covers() refuse further touches.
void ArchWire::fit() {
    state_ = State::fitted;
    visible = false;
    core.sounds.play_sound("zip_tie");
    room_.patient.add_wire(jaw_, Sparkle::yes);
    bar_.increase();
    timers["check_game_completed"] = after(500ms, [this] { room_.check_game_completed(); });
    end_stroke();
}

}  // namespace zarvelo
