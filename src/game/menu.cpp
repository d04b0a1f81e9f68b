/*
 * Builds the title screen and leads from it to the reception. The constructor adds all the pieces,
 * and the scene calls then start the consent notice and the button's endless wobble. The invisible
 * start area, the logo and the start button all end in start(), which lets one touch through,
 * forgets the current patient and changes the scene. The flag it clears also silences the privacy
 * button, while the music switch works independently of it.
 */
#include "game/menu.hpp"

#include <fmt/core.h>

#include "core/core.hpp"
#include "core/toggle.hpp"
#include "core/ui.hpp"
#include "core/ui_effects.hpp"
#include "core/utils.hpp"
#include "game/practice.hpp"
#include "promo/privacy_policy.hpp"

namespace zarvelo {
namespace {

constexpr Point centre = Screen::centre;

std::string picture(std::string_view name) {
    return fmt::format("images/menu/{}.png", name);
}

}  // namespace

Menu::Menu(Group& parent, Practice& practice) : Object(parent, practice.core), practice_(practice) {
    add_image("bg", *this, {picture("bg"), 360, 704, centre.x, centre.y});
    add_start_area();
    if (!core.morvik_settings.hide_privacy_button) add_privacy_button();
    // This is the footer's bottom edge, since its anchor_y is 1. The more-games strip is placed
    // from the same value, 50 above that edge, so the two move together.
    const double footer_y = utils::calcYBottom(core, 480);
    add_image("footer", *this,
              {.image = picture("crosspromotion_bg"),
               .width = 360,
               .height = 118,
               .x = centre.x,
               .y = footer_y,
               .anchor_y = 1});
    add_logo();
    add_start_button();
    add_music_switch();
    add_version_label();
    add_image("more_games_bg", add_group("more_games"),
              {picture("crosspromotion_bg_2"), 107, 37, centre.x, footer_y - 50});
}

void Menu::will_show() {
    // The notice is kept in Practice, which outlives this menu, so a later menu finds it there and
    // does not start a second one.
    if (core.morvik_settings.hide_gdpr_notice || practice_.lib_gdpr_notice) return;
    practice_.lib_gdpr_notice.emplace(core, &practice_.lib_ads);
}

void Menu::did_show() {
    utils::logScreen(core, platform().scenes.current_name());
    // The first entry holds both scales at 1 for 2000 ms, which gives a rest before each wobble of
    // 650 ms. Width and height change in opposite directions, as in 1.2 by 0.9, and both end at 1,
    // so the loop joins without a jump.
    ui_effects::bounce(*start_button_,
                       {.times = {2000, 150, 150, 125, 125, 100},
                        .scales_x = {1, 1.2, 0.9, 1.1, 0.95, 1},
                        .scales_y = {1, 0.9, 1.2, 0.95, 1.1, 1}},
                       {.loop = true});
}

void Menu::add_start_area() {
    Circle& area = add_item("start_area", add<Circle>(100));
    area.set({.x = centre.x - 10, .y = centre.y - 40, .alpha = 0});
    // At alpha 0 the circle cannot be seen, and this keeps it open to touches all the same. The
    // alpha also selects the branch without a press effect in start().
    area.hit_testable = true;
    area.on_finger_down([this, &area] { start(area); });
}

void Menu::add_privacy_button() {
    Group& button = add_group("privacy_button");
    button.set_position({centre.x, utils::calcYBottom(core, 480) - 124});
    const Size size{93, 27};
    button.add<Image>(picture("privacy_policy_shadow"), size);
    button.add<Image>(picture("privacy_policy_bg"), size).color = Color::from_bytes(254, 139, 31);
    button.add<Image>(picture("privacy_policy_text"), size);
    button.on_finger_down([this] {
        // The flag is only read here, so the policy can be opened repeatedly, but not once the
        // menu has begun to leave.
        if (taps_allowed_)
            offer_privacy_policy(core, *this, core.morvik_settings.pages.privacy_policy);
    });
}

void Menu::add_logo() {
    const double y = utils::calcY(core, 65) + utils::get_safe_offset(core, Orientation::portrait);
    // The logo's y never goes below 25: a computed 10 becomes 25, while 70 stays 70.
    Image& logo = add_image("logo", *this,
                            {picture("logo"), 148, 133, screen().left() + 85, std::max(y, 25.0)});
    logo.on_finger_down([this, &logo] { start(logo); });
}

void Menu::add_start_button() {
    // The lambda reads start_button_ at the release, because the member is assigned only after the
    // button has been built with this callback.
    const auto released = [this](const Touch&) {
        start(*start_button_);
        return true;
    };
    start_button_ = add_item("start_button", add<ui::Button>(ui::ButtonParams{
                                                 .defaultSrc = picture("button_start"),
                                                 .defaultSize = {85, 85},
                                                 .onRelease = released,
                                                 .multiClick = true,
                                                 .x = 270,
                                                 .y = centre.y + 40,
                                             }));
}

void Menu::add_music_switch() {
    const auto switched = [this](Toggle& toggle) {
        core.sounds.buttonSound();
        // The state is read when the press effect has ended, so the music follows what the toggle
        // shows at that moment.
        ui_effects::press(toggle).call(
            [this, &toggle] { core.sounds.toggleMusic(toggle.state()); });
    };
    auto& toggle = add<Toggle>(ToggleParams{
        .state = core.session.music,
        .on = {picture("button_sound_11"), Size{55, 55}},
        .off = {picture("button_sound_12"), Size{55, 55}},
        .referencePoint = reference_point::centre,
        .callback = switched,
    });
    add_item("music_switch", toggle).set_position({30, utils::calcYBottom(core, 330)});
}

void Menu::add_version_label() {
    const Settings& settings = core.morvik_settings;
    // The first letter of the platform's name follows the version: version 1.2 on a platform named
    // "abc" would read "1.2.a". The name must not be empty, because front() needs a character.
    auto& label = add<Text>(
        fmt::format("{}.{}", settings.app_version, name_of(settings.targetPlatform).front()),
        TextStyle{.size = 8});
    label.color = Color::from_bytes(70, 130, 180);
    label.set_reference_point(reference_point::bottom_left);
    add_item("version", label).set_position({screen().left() + 2, screen().bottom()});
}

void Menu::start(Node& touched) {
    // The exchange reads and clears the flag in one step, so a second touch during the wait or the
    // fade returns here and cannot ask for the scene twice.
    if (!std::exchange(taps_allowed_, false)) return;
    core.sounds.buttonSound();
    practice_.patient.reset();

    const auto leave = [this] {
        platform().scenes.go_to("reception", SceneEffect::cross_fade, 200ms);
    };
    // A press effect on the invisible start area would show nothing, so that route just waits 100
    // ms. The logo and the button play theirs, then pause 250 ms before leaving.
    if (touched.alpha < 1) {
        after(100ms, leave);
    } else {
        ui_effects::press(touched).wait(250ms).call(leave);
    }
}

void Menu::on_destroy() {
    // The cross-promotion belongs to Practice and does not end with the menu's own nodes, so it
    // has to be taken down here.
    practice_.lib_crosspromo_v3.destroy();
}

}  // namespace zarvelo
