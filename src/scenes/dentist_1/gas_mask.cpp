/*
 * Sends the patient to sleep in one sequence that runs by itself once the mask reaches the mouth.
 * `use` blocks the room's touches, and `on_home` lifts the block after the tool has been released,
 * so each path out of `use` has to bring the mask home.
 */
#include "scenes/dentist_1/gas_mask.hpp"

#include "core/core.hpp"

namespace zarvelo {
namespace {

constexpr ToolDefinition gas_mask{.key = "anestesia",
                                  .shelf_spot = {2, 63},
                                  .on_shelf = {.rotation = -45, .scale = 0.5},
                                  .fill_time = 1500ms};

constexpr double hose_length = 570;

}  // namespace

GasMask::GasMask(Group& parent, Surgery& room)
    : Tool(parent, room, gas_mask, 1),
      gas_(add_image(
          "anestesia_fill", body,
          {.image = "images/dentist/anestesia_gas.png", .width = 178, .height = 144, .alpha = 0})) {
    add_image("anestesia_cup", body, {"images/dentist/anestesia.png", 178, 144});
    add_image("anestesia_hose", body, {"images/dentist/hose.png", 32, hose_length, -7, 273});
}

// The end of the hose never comes into view.
void GasMask::follow_finger() {
    Tool::follow_finger();
    // `y` grows downwards, so `max` limits how high the mask can be lifted: 560 above the bottom
    // edge at most.
    y = std::max(y, screen().bottom() - (hose_length - 10));
}

void GasMask::on_move() {
    if (at_mouth()) use();
}

void GasMask::use() {
    snap();
    room.block_touches(true);
    patient.stop_breathe();
    patient.set_eyes_target(std::nullopt);
    bar.increase();
    // The body straightens while the whole tool travels. Both take 150 ms, so the mask is upright
    // as it arrives.
    body.transition = animate(body).to(gas_mask.in_hand, 150ms, easing::in_sine);
    // The wait has to outlast the gas, which `let_gas_flow` starts without holding up this chain:
    // 1300 + 500 = 1800 ms, so the mask lifts 50 ms after the gas has faded.
    transition = animate(*this)
                     .to({.x = patient.x, .y = patient.y + 35}, 150ms, easing::in_sine)
                     .call([this] { let_gas_flow(); })
                     .wait(1850ms)
                     .call([this] {
                         patient.start_breathe();
                         patient.sleep();
                         release_tool();
                     });
}

void GasMask::let_gas_flow() {
    core.sounds.play_sound("air_mask");
    gas_.transition = animate(gas_)
                          .to({.alpha = 1}, 1300ms, easing::out_sine)
                          .to({.alpha = 0}, 500ms, easing::in_sine);
}

void GasMask::on_home() {
    room.block_touches(false);
}

}  // namespace zarvelo
