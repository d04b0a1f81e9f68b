/*
 * Decides what the back key does outside overlays. on_key filters the key and go_back acts on it:
 * the current scene may use it up, and otherwise only the menu asks whether to exit.
 */
#include "app/back_key.hpp"

#include "core/core.hpp"

namespace zarvelo {
namespace {

Alert exit_question(const Language* language) {
    if (!language) return {"Confirmation", "Do you really want to exit?", {"Yes", "No"}};
    return {std::string(language->native_confirm),
            std::string(language->native_do_exit),
            {std::string(language->native_yes), std::string(language->native_no)}};
}

void go_back(Core& core) {
    if (core.loading_img) return;
    Platform& platform = core.platform;
    Scene* scene = platform.scenes.current();
    if (scene && scene->onBackButtonPressed()) return;
    if (platform.scenes.current_name() != "menu") return;
    // The answer is judged by its index, not its label, so the order of the buttons in
    // exit_question matters.
    platform.alerts.show(core, exit_question(core.curr_lang), [&platform](AlertAnswer answer) {
        if (answer.index == 1) platform.request_exit();
    });
}

}  // namespace

bool on_key(Core& core, const Key& key) {
    if (core.KEY_EVENT_BLOCKED) {
        if (core.morvik_settings.debug) core.platform.log.print("MAIN: KEY_EVENT_BLOCKED");
        // False leaves the key to the other listeners, such as the overlay that blocks it.
        return false;
    }
    return answer_back_key(core.platform.device, key, [&core] { go_back(core); });
}

}  // namespace zarvelo
