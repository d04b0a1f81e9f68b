/*
 * Runs the dialog in which the germ is hunted and the tooth filled. The veil darkens, the dialog
 * pops up, and the vacuum reports when it reaches the germ. Then the germ shrinks, the filling
 * rises, the tooth closes and the popup dismisses itself. The close button can cut this short at
 * any stage, so both ways out meet in one guarded close, which hands on whether the filling had
 * begun.
 */
#include "scenes/dentist_2/maze/maze_popup.hpp"

#include <fmt/core.h>

#include "core/core.hpp"
#include "core/ui_effects.hpp"
#include "core/utils/layout.hpp"
#include "game/lib_ui/card_folding.hpp"
#include "game/lib_ui/look.hpp"
#include "platform/particles/emitter.hpp"
#include "scenes/frame/surgery.hpp"

namespace zarvelo {
namespace {

constexpr Size frame_size{311, 391};
// Shared by the picture of the maze and the group that holds the filling, so that the mask lies
// exactly over the corridors.
constexpr Point maze_place{8, -11};

constexpr ParticleType spark{.image = "images/particles/particle8.png",
                             .size = {6, 6},
                             .life = 1000ms,
                             .speed = -20,
                             .speed_variation = 20,
                             .direction_variation = 360,
                             .radius = 150,
                             .scale = 0.5,
                             .scale_in_speed = 0.75,
                             .max_scale = 2,
                             .fade_out_speed = -4,
                             .fade_out_after = 750ms,
                             .killed_outside_screen = true};

std::string picture(std::string_view stem) {
    return fmt::format("images/popups/tooth/{}.png", stem);
}

// Four frames in two columns: the second column ends at 2 + 32 + 28 = 62 and the second row at 2 +
// 40 + 36 = 78, the size of the sheet.
SpriteSheet germ_sheet() {
    return {.size = {62, 78},
            .frames = SpriteSheet::grid(Bounds::from_corner({2, 2}, {28, 36}), {32, 40}, 2, 4),
            .sequences = {{"boo", 1, 4, 640ms}}};
}

ButtonImages close_images() {
    return {ui_picture("bttn_close1"), ui_picture("bttn_close2"), {33, 35}};
}

}  // namespace

// Members are built in the order of their declaration, which is also the order of drawing: the
// veil, then the tooth with its germ, then the vacuum and the button. The maze comes before them,
// because add_tooth() reads it.
MazePopup::MazePopup(Group& parent, Surgery& room, const Maze& maze, Closed on_closed)
    : Object(parent, room.core),
      maze(maze),
      darkness(add_item("darkness", add_veil(*this))),
      germ_(add_tooth()),
      vacuum(add_item("vacuum", dialog.add<Vacuum>(room, maze, [this] { catch_germ(); }))),
      close_button(
          add_item("close_button",
                   dialog.add<PushButton>(close_images(), [this] { answer_close_button(); }))),
      room_(room),
      on_closed_(std::move(on_closed)),
      sparks_(add<Emitter>(spark, Emission{.rate = 1000, .duration = 750ms})) {
    set_position(Screen::centre);
    dialog.y = utils::calcY(core, std::abs(screen().top())) / 2;
    close_button.set_position({135, -175});
    open();
}

/// Returns the germ.
Image& MazePopup::add_tooth() {
    add_image("frame", dialog,
              {"images/popups/popup_frame.png", frame_size.width, frame_size.height});
    add_image("open_tooth", dialog, {picture("open_tooth"), 270, 329});
    add_image("maze", dialog,
              {picture(fmt::format("maze{}", maze.number)), 193, 293, maze_place.x, maze_place.y});
    // Hangs from its top edge, level with the top of the circle that the vacuum has to enter. For
    // a germ at y 110 that edge is at 92.
    return add_image("germ", dialog,
                     {.image = picture("boo_boo"),
                      .x = maze.germ.x,
                      .y = maze.germ.y - Maze::germ_radius,
                      .anchor_y = 0,
                      .sprite_data = germ_sheet()});
}

void MazePopup::open() {
    dialog.visible = false;
    darkness.transition = animate(darkness).to({.alpha = 1}, 300ms, easing::in_sine).call([this] {
        pop_up_card(*this, dialog);
    });
}

// A close while the germ shrinks still leaves the hole.
void MazePopup::catch_germ() {
    core.sounds.play_sound("tooth_monster");
    germ_.transition =
        animate(germ_).to({.scale = 0.01}, 500ms, easing::out_sine).hide().call([this] {
            if (!closing_) fill();
        });
}

// The filling rises through the corridors, and the whole tooth closes over it.
void MazePopup::fill() {
    // Set before the filling rises, so that closing the popup halfway through still counts as
    // solved.
    finished_ = true;
    core.sounds.play_sound("tooth_fill");
    vacuum.transition = animate(vacuum).to({.alpha = 0}, 250ms);

    Group& corridors = add_group("corridors", dialog);
    corridors.set_position(maze_place);
    corridors.set_mask(picture(fmt::format("mask{}", maze.number)));
    // Starts its own height below its place in the corridors, and shows only where the mask lets
    // it through.
    Image& filling = add_image("fill", corridors, {picture("fill"), 270, 376, 0, 376});
    Image& closed_tooth =
        placed(add_image("closed_tooth", dialog, {picture("tooth"), 270, 329}), {.alpha = 0});
    // The closed tooth was added last and would otherwise cover the button.
    close_button.to_front();

    // Left alone, this takes 3000 + 500 + 300 + 1000 ms, so the popup begins to close after 4.8
    // seconds.
    transitions["fill"] = animate(filling)
                              .to({.y = -5}, 3000ms)
                              .wait(500ms)
                              .on(closed_tooth)
                              .to({.alpha = 1}, 300ms, easing::in_sine)
                              .call([this] {
                                  sparks_.start_at({0, -10});
                              })
                              .wait(1000ms)
                              .call([this] { close(); });
}

void MazePopup::answer_close_button() {
    // The press takes a moment to play, and a second one must not start meanwhile.
    close_button.isEnabled = false;
    core.sounds.buttonSound();
    ui_effects::press(close_button).call([this] { close(); });
}

void MazePopup::close() {
    // The button and the end of the filling can both arrive here. The first call sets the flag and
    // goes on, later ones return. The flag also keeps a shrinking germ from starting the filling.
    if (std::exchange(closing_, true)) return;
    // The finger may still be dragging when the popup closes by its button.
    vacuum.switch_off();
    room_.patient.set_eyes_target(std::nullopt);
    room_.patient.open_mouth();
    sparks_.visible = false;

    dismiss_card(darkness, dialog, frame_size.height).call([this] {
        destroy();
        on_closed_(finished_);
    });
}

}  // namespace zarvelo
