/*
 * Fits braces in stages: glue, a bracket and a rubber band on a tooth, and a wire across a jaw. A
 * bracket needs a full drop of glue and a band needs a bracket; without them the call answers
 * false and changes nothing. The wire depends on neither and goes by a flag in the patient's
 * record.
 */
#include "game/character/character.hpp"
#include "platform/particles/emitter.hpp"

namespace zarvelo {

bool Character::add_glue(MaybeSlot slot, bool full) {
    if (!slot) return false;
    Layer* glue = find_layer(slot, ToothLayer::glue);
    if (!glue) {
        add_tooth(*slot, ToothLayer::glue).set_scale(full ? 1 : 0.3);
        return true;
    }
    Image& drop = *glue->image;
    // The first stroke leaves the drop at 0.3 and ten more of 0.04 bring it to 0.7, which makes
    // the 11 that answer true.
    if (drop.scale_x < 0.7) {
        drop.set_scale(drop.scale_x + 0.04);
        return true;
    }
    // The flag is set as the growth starts, so further strokes restart neither it nor the sparkle.
    if (!std::exchange(glue->finishing, true)) {
        drop.transition = animate(drop).to({.scale = 1}, 250ms, easing::in_sine);
        tooth_finished(slot);
    }
    return false;
}

bool Character::add_bracket(MaybeSlot slot) {
    Image* glue = layer_image(slot, ToothLayer::glue);
    // Comparing with exactly 1 holds the bracket back while the drop is still growing. A drop
    // placed with `full` qualifies at once.
    if (!glue || glue->scale_x != 1 || layer_image(slot, ToothLayer::bracket)) return false;
    ++(jaw_of_slot(*slot) == Jaw::top ? top_brackets : bottom_brackets);
    glue->visible = false;
    add_tooth(*slot, ToothLayer::bracket);
    tooth_finished(slot);
    return true;
}

Image& Character::draw_wire(Jaw jaw) {
    const bool top = jaw == Jaw::top;
    return add_image(top ? "wire_top" : "wire_bottom", opened,
                     {.image = "images/orthodontist/wire.png",
                      .width = 150,
                      .height = 24,
                      .x = jaw_origin(jaw).x,
                      .y = jaw_origin(jaw).y - (top ? 0 : 1),
                      .scale_y = top ? 1 : -1});
}

void Character::add_wire(Jaw jaw, Sparkle sparkle) {
    // Marks the wire on the record and leaves if it was there already, so a second call draws
    // nothing.
    if (std::exchange(jaw == Jaw::top ? record.wire_top : record.wire_bottom, true)) return;
    Image& wire = placed(draw_wire(jaw), {.alpha = 0});
    wire.transition = animate(wire).to({.alpha = 1}, 250ms, easing::in_sine);
    if (sparkle == Sparkle::no) return;

    // One burst for each half of the arch.
    Emitter& sparks = emitters_.finished;
    const double ends_y = wire.y - 10 * towards_gum(jaw);
    sparks.start_at({wire.x - wire.width / 2, ends_y});
    // The emitter sweeps to the middle in 500 ms, rests for 500 ms, then is started again for the
    // second half. For a wire 150 wide it travels from x - 75 to x + 75.
    transitions["wire_particles"] =
        animate(sparks)
            .to({.x = wire.x, .y = wire.y + 15 * towards_gum(jaw)}, 500ms)
            .wait(500ms)
            .call([&sparks] { sparks.start(); })
            .to({.x = wire.x + wire.width / 2, .y = ends_y}, 500ms);
}

bool Character::can_add_rubber(MaybeSlot slot) const {
    return layer_image(slot, ToothLayer::bracket) != nullptr;
}

bool Character::add_rubber(MaybeSlot slot, int colour) {
    Image* bracket = layer_image(slot, ToothLayer::bracket);
    if (!bracket) return false;
    const std::string path = fmt::format("images/orthodontist/rubber{}.png", colour);
    Weak<Image>& band = teeth_[*slot].rubber;
    if (band) {
        band->set_image(path);
        return false;
    }
    const RubberPose& pose = rubber_poses[*slot];
    band = add_image(fmt::format("rubber_{}", *slot), jaw(jaw_of_slot(*slot)),
                     {.image = path,
                      .width = 25,
                      .height = 25,
                      .x = pose.x,
                      .y = pose.y,
                      .rotation = pose.rotation,
                      .scale = pose.scale});
    tooth_finished(slot);
    // The band was added after the bracket and would otherwise lie over it.
    bracket->to_front();
    return true;
}

}  // namespace zarvelo
