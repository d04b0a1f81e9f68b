/*
 * Provides the corner buttons that leave a scene. Each release goes through `shut_scene`, which
 * blocks further touches and the back key while the farewell plays. Back and home then change
 * scene after the press effect. Next runs a timed sequence instead: tools drop, the patient calms
 * down, stars are paid one by one, and `go_on` moves to the next scene or lifts the blocker.
 */
#include "game/lib_ui/scene_buttons.hpp"

#include "core/core.hpp"
#include "core/ui_effects.hpp"
#include "core/utils/layout.hpp"
#include "game/character/character.hpp"
#include "game/lib_coins/star_counter.hpp"
#include "game/lib_ui/look.hpp"
#include "game/lib_ui/tool_table.hpp"
#include "game/practice.hpp"

namespace zarvelo {
namespace {

constexpr double inset = 35;
constexpr Millis star_period{1500};

}  // namespace

SceneButton::SceneButton(Group& parent, StarCounter& star_counter, std::string_view image,
                         Corner corner)
    : Object(parent, star_counter.core),
      button(add_item("button", add<PushButton>(ButtonImages{ui_picture(image), "", {50, 50}}))),
      star_counter_(star_counter) {
    button.x = corner == Corner::left ? screen().left() + inset : screen().right() - inset;
    button.y = utils::calcY(core, inset + utils::get_safe_offset(core, Orientation::portrait));
}

Rect& SceneButton::shut_scene() {
    button.isEnabled = false;
    core.sounds.buttonSound();
    // The back key may come while a finger holds a tool, or the other button.
    platform().input.cancel_touch();
    to_front();
    // The counter becomes this object's first child, so it comes to the front as well and lies
    // beneath the blocker added next.
    insert(star_counter_, 0);
    Rect& blocker = add_item("darkness", add_touch_blocker(*this));
    catch_back_key(blocker, core);
    return blocker;
}

void SceneButton::go_back_to(const std::string& scene) {
    shut_scene();
    ui_effects::press(button).call(
        [this, scene] { platform().scenes.go_to(scene, Core::effect_back, Core::effect_time); });
}

BackButton::BackButton(Group& parent, StarCounter& star_counter)
    : SceneButton(parent, star_counter, "buttons_03", Corner::left) {
    name = "back_button";
    button.onRelease = [this] {
        go_back_to("reception");
        star_counter_.practice.set_status(Patient::Status::lose);
    };
}

HomeButton::HomeButton(Group& parent, StarCounter& star_counter)
    : SceneButton(parent, star_counter, "buttons_06", Corner::left) {
    name = "home_button";
    // Unlike the back button, this leaves the patient's status as it was.
    button.onRelease = [this] { go_back_to("menu"); };
}

NextButton::NextButton(Group& parent, StarCounter& star_counter, NextButtonParams params)
    : SceneButton(parent, star_counter, "buttons_01", Corner::right), params(std::move(params)) {
    name = "next_button";
    visible = core.morvik_settings.fast_forward;
    button.onPress = [this] { clicked = true; };
    button.onRelease = [this] { release(); };
}

void NextButton::bounce() {
    // It may still be in the middle of the last one.
    ui_effects::beckon(placed(button, {.scale = 1}));
}

// `time` adds up the steps, each starting where the last ends. With 3 tools and 2 coins, the tools
// take 900ms, the patient calms at 400ms, the stars are paid at 900ms and 2400ms, and `go_on` runs
// at 4150ms.
void NextButton::release() {
    Rect& blocker = shut_scene();
    bounce();
    star_counter_.practice.set_status(Patient::Status::win);
    if (params.onRelease) params.onRelease();

    Millis time = params.tools.empty() ? params.delay : drop_tools();
    calm_patient(time - 500ms);
    if (params.coins > 0) time += pay_stars(time);
    timers["goto"] = after(time, [this, &blocker] { go_on(blocker); });
    if (params.callback) params.callback();
}

Millis NextButton::drop_tools() {
    Millis delay{};
    for (const Weak<Node>& tool : params.tools | std::views::reverse) {
        delay += 200ms;
        // A tool that is already gone is skipped but still takes its 200ms, so the total depends
        // only on the length of the list.
        if (tool) drop_off_table(*tool, delay, 50);
    }
    return delay + 300ms;
}

void NextButton::calm_patient(Millis delay) {
    // The caller subtracts 500ms, so a short delay may come in negative: 300ms gives -200ms, which
    // is raised to 0.
    timers["patient_breathe"] = after(std::max(delay, Millis{}), [this] {
        if (!params.patient) return;
        params.patient->stop_breathe();
        params.patient->set_eyes_target(std::nullopt);
    });
}

Millis NextButton::pay_stars(Millis delay) {
    // The whole sum is promised before the first star is paid, so the player still gets the rest
    // if the scene ends halfway.
    star_counter_.practice.lib_coins.promise(params.coins);
    if (params.patient) params.patient->close_mouth();

    Tween payment = animate(*this).wait(delay);
    for (int star = 0; star < params.coins; ++star) {
        payment.call([this] { star_counter_.add_coins(1); }).wait(star_period);
    }
    transitions["add_star"] = payment;
    // Leaves out `delay`, which the caller has already counted. The extra 250ms lets the last
    // star's period end before the scene changes.
    return 250ms + params.coins * star_period;
}

void NextButton::go_on(Rect& blocker) {
    // With nowhere to go, the scene stays and takes touches again, but this button remains
    // disabled.
    if (params.next_scene.empty()) {
        blocker.remove();
    } else if (params.next_scene == "reception") {
        platform().scenes.go_to(params.next_scene, Core::effect_next, Core::effect_time);
    } else {
        // There is no fade between rooms, so this frame's tweens get to finish first.
        timers["goto"] = after(0ms, [this] { platform().scenes.go_to(params.next_scene); });
    }
}

}  // namespace zarvelo
