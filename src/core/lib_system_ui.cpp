/*
 * On Android from a minimum API level, requests immersive mode at construction, after each resume
 * and after each closed alert. All requests travel as one event, so a single listener sets the
 * visibility.
 */
#include "core/lib_system_ui.hpp"

#include "core/settings.hpp"
#include "platform/platform.hpp"

namespace zarvelo {

SystemUi::SystemUi(Platform& platform, const Settings& settings) {
    const Device& device = platform.device;
    if (!device.android() || device.api_level < settings.lib_system_ui_min_api) return;

    Events& events = platform.events;
    const auto hide_bars = [&events] { events.dispatch(SetAndroidSystemUiVisibility{}); };
    events.listen<SetAndroidSystemUiVisibility>(*this, [&platform](const auto&) {
        platform.system.ui_visibility = SystemUiVisibility::immersive_sticky;
    });
    events.listen<SystemEvent>(*this, [hide_bars](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::resume) hide_bars();
    });
    events.listen<AlertClosed>(*this, [hide_bars](const auto&) { hide_bars(); });
    // Comes last, because the listener above must exist before the first request.
    hide_bars();
}

}  // namespace zarvelo
