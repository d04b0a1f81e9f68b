/*
 * Draws the corner button that opens the games screen and follows two events: one says that the
 * remote settings may have changed, the other adds or removes the badge. Pressing and shrinking
 * share the transition slot, so the later one replaces the earlier. The flag enabled_ keeps
 * further presses out while a press plays and after the button is no longer wanted.
 */
#include "promo/lib_crosspromo_v3/games_button.hpp"

#include "core/core.hpp"
#include "core/ui_effects.hpp"

namespace zarvelo::more_games {
namespace {

constexpr double tiny = 0.01;

ImageDefinition face_of(GamesButton::Variant variant) {
    if (variant == GamesButton::Variant::mini) return {resource("more_morvik_mini.png"), 55, 33};
    return {resource("more_morvik_games.png"), 88, 83};
}

ImageDefinition badge_of(GamesButton::Variant variant) {
    if (variant == GamesButton::Variant::mini) return {resource("new_mini.png"), 15, 15, 21, -13};
    return {resource("new_mini.png"), 25, 25, 35, -12};
}

}  // namespace

GamesButton::GamesButton(Group& parent, Crosspromo& crosspromo, Variant variant)
    : Object(parent, crosspromo.core),
      crosspromo_(crosspromo),
      variant_(variant),
      wanted_(core.morvik_settings.more_morvik_games) {
    crosspromo_.list.print("Creating crosspromo button");
    name = "crosspromo_button";
    const Image& button = add_image("button", *this, face_of(variant));
    const double margin = screen().width() > screen().height() ? 10 : 5;
    x = screen().right() - margin - button.width / 2;
    y = screen().bottom() + 12 - button.height / 2;
    visible = wanted_;

    on_touch = [this](const Touch& event) {
        touch(event);
        // Consumed even when touch ignores it, so that nothing beneath reacts during the bounce.
        return true;
    };
    listen<RemoteConfigEvent>([this](const RemoteConfigEvent&) { remote_config_event(); });
    listen<NewCrosspromoApps>([this](auto event) { new_crosspromo_apps(event.status); });
}

void GamesButton::touch(const Touch& touch) {
    if (!enabled_ || !lifts_on(*this, touch)) return;
    enabled_ = false;
    core.sounds.play_sound("button_sound");
    ui_effects::bounce(*this,
                       {.times = {100, 90, 80, 70, 60},
                        .scales_x = {1.1, 0.91, 1.08, 0.93, 1},
                        .scales_y = {0.9, 1.09, 0.92, 1.07, 1}},
                       {.name = &Node::transition})
        .call([this] {
            crosspromo_.new_crosspromo();
            enabled_ = true;
        });
}

void GamesButton::remote_config_event() {
    // The event carries no value, so the setting is compared with the last known one. A repeated
    // event with the same setting must not restart an animation.
    if (wanted_ == core.morvik_settings.more_morvik_games) return;
    wanted_ = !wanted_;
    // The tween below replaces a press, and no press may replace the shrinking.
    enabled_ = wanted_;
    if (!wanted_) {
        transition = animate(*this).to({.scale = tiny}, 150ms).hide();
        return;
    }
    set_scale(tiny);
    ui_effects::bounce(*this, {.times = {150, 70, 60}, .scales = {1.1, 0.9, 1}},
                       {.name = &Node::transition});
    // A quiet refresh empties the shared list and stops the checks, both of which an open screen
    // still depends on.
    if (!crosspromo_.crosspromo_obj()) crosspromo_.list.refresh_quietly();
}

void GamesButton::new_crosspromo_apps(bool status) {
    if (!status) return destroy_item("exclamation");
    // The event can come several times before the games are shown, and one badge is enough.
    if (!exclamation_) exclamation_ = add_image("exclamation", *this, badge_of(variant_));
}

void GamesButton::on_destroy() {
    crosspromo_.list.print("Destroying crosspromo button");
}

}  // namespace zarvelo::more_games
