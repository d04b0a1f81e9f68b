/*
 * Starts the core's services in the constructor's body, once all members exist. The listener for
 * bad UI effect calls comes first, so it is in place while the rest starts. Language and reminders
 * depend on the settings.
 */
#include "core/core.hpp"

#include "core/languages/lib_languages.hpp"
#include "core/lib_overlay.hpp"
#include "core/ui_effects.hpp"

namespace zarvelo {

Core::Core(Platform& platform) : Core(platform, make_settings({}, platform)) {}

Core::Core(Platform& platform, Settings settings)
    : platform(platform), morvik_settings(std::move(settings)) {
    platform.events.listen<ui_effects::BadCall>(*this, [this](const ui_effects::BadCall& call) {
        DebugPrinter{*this, "UI EFFECTS", DebugPrinter::Stamp::none}("{}", call.complaint);
    });
    fit_design_area(platform, morvik_settings);
    if (!morvik_settings.disable_remote_config) remote_config.get_config();
    if (morvik_settings.use_device_language) {
        // Drops the language index that the session was loaded with, so that set_language does not
        // meet an earlier choice.
        session.language_index.reset();
        utils::set_language(*this);
    }
    if (morvik_settings.push_notifications) {
        session.notifications = true;
        lib_notification.emplace(*this).init();
    }
    utils::init_google_analytics(*this);
    utils::init_firebase_analytics(*this);
}

Core::~Core() {
    platform.shut_down();
}

}  // namespace zarvelo
