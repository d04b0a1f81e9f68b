/*
 * Builds the game in stages on a platform that the caller provides. The constructor only prepares
 * the screen and sets a timer; start then makes the Core, the Practice on top of it, the scenes,
 * and at last shows the menu. Each stage uses the one before, so their order matters.
 */
#include "app/app.hpp"

#include <fmt/core.h>

#include "app/ad_providers.hpp"
#include "app/back_key.hpp"
#include "game/reception/scene_shortcuts.hpp"

namespace zarvelo {

App::App(Platform& platform, Settings settings)
    : platform_(platform), settings_(std::move(settings)), system_ui_(platform, settings_) {
    platform.system.status_bar_hidden = true;
    platform.log.print(fmt::format("Xxxxxxxxxxxxx {} {} - {} xxxxxxxxxxxxxX", settings_.appName,
                                   settings_.app_version, platform.device.build));
    platform.timers.after(*this, 250ms, [this] { start(); });
}

App::~App() {
    platform_.shut_down();
}

void App::start() {
    // The timer and enter can both lead here. A second run would rebuild the Core from settings
    // that were already moved away.
    if (started()) return;
    const auto seconds = platform_.clock.date().time_since_epoch().count();
    // A seed in the setup makes the random sequence repeatable; otherwise the time in seconds is
    // the seed.
    platform_.random = Random(platform_.setup.seed.value_or(seconds));

    Core& core = core_.emplace(platform_, std::move(settings_));
    practice_.emplace(core, ad_providers());
    practice_->lib_ads.autoinit();
    core.sounds.bgMusic("bg_music", 0.4);
    platform_.events.listen<Key>(*this, [&core](const Key& key) { return on_key(core, key); });

    define_scenes();
    platform_.scenes.go_to("menu", Core::effect_next, Core::effect_time);
    utils::handleErrors(core);
}

bool App::enter(const std::string& scene) {
    // The scenes are defined at the start, which a wrong name must not bring forward.
    if (case_of(scene) || scene == "menu" || scene == "reception") start();
    if (!platform_.scenes.defined(scene)) return false;
    // The patient comes before the scene changes, so that the scene finds one.
    bring_patient(*practice_, scene);
    platform_.scenes.go_to(scene);
    return true;
}

}  // namespace zarvelo
