/*
 * Turns moves of the scraper over the coated tongue into progress. Each move asks the patient
 * whether something came off at the work point, and only then do the bar, the crumbs and the sound
 * follow. Beckoning and picking up both make the tongue bounce.
 */
#include "scenes/oralhygiene_2/tongue_scraper.hpp"

#include "game/lib_ui/tool_table.hpp"
#include "game/particle_types.hpp"

namespace zarvelo {
namespace {

constexpr ToolDefinition scraper{.key = "scraper",
                                 .shelf_spot = {45, 63},
                                 .on_shelf = {.rotation = -45, .scale_x = -0.8, .scale_y = 0.8},
                                 .in_hand = {.scale_x = -1, .scale_y = 1},
                                 .take_up = 250ms,
                                 .grip = Point{-30, -25},
                                 .work_point = {0, -50}};

// Counts successful moves, not whole strokes: the bar is full after 140 calls of on_move() that
// took something off.
constexpr int strokes = 140;

// Built by a lambda called on the spot, so that the speed can be changed and the type still be a
// constant.
constexpr ParticleType crumb = [] {
    ParticleType type = flakes("images/particles/particle_tongue.png", 3);
    type.speed = 30;
    return type;
}();

}  // namespace

TongueScraper::TongueScraper(Group& parent, Surgery& room)
    : Tool(parent, room, scraper, strokes), crumbs_(room.game.add<Emitter>(crumb, stroke_burst)) {
    add_image("loop", body, {"images/oralhygiene/tongue_scraper.png", 28, 100});
}

void TongueScraper::beckon() {
    Tool::beckon();
    bounce_tongue();
}

void TongueScraper::bounce_tongue() {
    // The second tongue picture is optional; without it neither of the two bounces.
    if (!patient.tongue2) return;
    bounce(core, patient.tongue);
    bounce(core, *patient.tongue2);
}

void TongueScraper::on_move() {
    if (!patient.scrap_tongue(work_point())) return;
    bar.increase();
    crumbs_.start_at(work_point());
    room.work_sound.sustain("tongue_scrub", 591ms);
}

}  // namespace zarvelo
