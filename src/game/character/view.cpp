/*
 * Builds a patient's picture from layered parts and then moves only the eyes. The constructor
 * stacks the parts from back to front and files each with the owner, while the view itself is
 * their parent. Paired parts are made from the left one and mirrored. Afterwards `show_eye` swaps
 * open and shut lids, and `look_at` and `rest_pupils` take turns at steering the pupils.
 */
#include "game/character/view.hpp"

#include <cmath>

#include <fmt/core.h>

#include "game/character/pictures.hpp"
#include "platform/platform.hpp"

namespace zarvelo {
namespace {

constexpr Point torso{0, 205};

/// Moves `value` towards `goal` by `step` at most.
void approach(double& value, double goal, double step) {
    // The sign of `step` doesn't matter: from 4 towards 10 with a step of -3 the result is 7. A
    // goal within reach is hit exactly.
    value = std::clamp(goal, value - std::abs(step), value + std::abs(step));
}

}  // namespace

// The initializers run in the order of the members in the class, which is also the stacking order.
// `owner_` and `look_` must stay first, because `add_part` reads both.
PatientView::PatientView(Group& parent, Object& owner, const Patient& patient,
                         const looks::Look& look)
    : Group(parent),
      owner_(owner),
      look_(look),
      body(add_part("body", {"body", {293, 220}, torso})),
      top(add_part(
          "top",
          {fmt::format("{}_top{}", name_of(patient.gender), patient.top), {236, 220}, torso})),
      eyes_back(add_part("eyes_back", look.eyes_back)),
      pupils(add_twins(
          "pupil",
          {{fmt::format("pupil{}", patient.pupil), {40, 40}, {-looks::pupil_x, look.pupil_y}}})),
      head(add_part("head", look.head)),
      shut_eyes(add_twins("closed", look.shut_eyes)),
      eyelids(add_twins("eyelid", look.of(patient.gender).eyelids)),
      brows(add_twins("brow", look.of(patient.gender).brows)) {
    // The light falls on both eyes from the same side.
    pupils[right].get().scale_x = 1;
    for (const Side side : {left, right}) show_eye(side, true);

    const looks::Gendered& own = look.of(patient.gender);
    if (!own.mouth.stem.empty()) mouth = add_part("mouth", own.mouth);

    // The back hair is added late but belongs behind the body too, hence `to_back`. An empty stem
    // means that this hair has no back part.
    const auto& [front, back] = own.hair[patient.hair];
    if (!back.stem.empty()) {
        add_part(patient.gender == Gender::boy ? "cap_back" : "hair_back", back).to_back();
    }
    // Glasses are added after the hair and so cover it, unless the look asks for the reverse.
    Image& hair = add_part("hair", front);
    if (patient.glasses) {
        const auto& [stem, size, place] = look.glasses;
        add_part("glasses", {fmt::format(fmt::runtime(stem), *patient.glasses), size, place});
        if (look.hair_over_glasses) hair.to_front();
    }
}

Image& PatientView::add_part(std::string_view key, const looks::Part& part) {
    // The suffix keeps the keys of different looks apart when they are filed with the same owner.
    return owner_.add_image(fmt::format("{}{}", key, look_.item_suffix), *this,
                            character_picture(part.stem, part.size, part.place));
}

PatientView::Pair PatientView::add_twins(std::string_view key, const looks::Twins& twins) {
    Image& first = add_part(fmt::format("left_{}", key), twins.left);
    Image& second = add_part(fmt::format("right_{}", key), twins.left);
    // Both twins load the left picture. With the first at x -40 and a shift of 2, the second
    // stands at 42, flipped.
    second.set({.x = -first.x + twins.shift, .scale_x = -1});
    return {first, second};
}

void PatientView::move_behind_head(Node& part) {
    // `part` becomes a child before the head is looked up, so the index is taken from a list that
    // already contains it.
    insert(part);
    const auto siblings = children();
    insert(part,
           std::ranges::find(siblings, &head, &std::unique_ptr<Node>::get) - siblings.begin());
}

void PatientView::show_eye(Side side, bool open) {
    eyelids[side].get().alpha = open ? 1 : 0;
    shut_eyes[side].get().alpha = open ? 0 : 1;
}

void PatientView::look_at(Point point, double level) {
    const Screen& screen = platform().screen;
    const double dy = (point.y - level) / screen.height() * 15;
    for (const Side side : {left, right}) {
        Image& pupil = pupils[side];
        const double middle = side == left ? -looks::pupil_x : looks::pupil_x;
        // The offset grows with distance: a point a full screen width away shifts the pupil by 10.
        // The same value limits the step, so a pupil coming from the other side needs several
        // frames.
        const double dx = (point.x - middle) / screen.width() * 10;
        // A tween left from `rest_pupils` would otherwise pull the pupil back.
        pupil.transition.cancel();
        approach(pupil.x, middle + dx, dx);
        approach(pupil.y, look_.pupil_y + dy, dy);
    }
}

void PatientView::rest_pupils() {
    for (const Side side : {left, right}) {
        Image& pupil = pupils[side];
        const double rest_x = side == left ? -looks::pupil_x : looks::pupil_x - 1;
        pupil.transition = animate(pupil).to({.x = rest_x, .y = look_.pupil_y}, 200ms);
    }
}

}  // namespace zarvelo
