/*
 * Shows a panel only while no one holds panels back, and loads the next one when none can be
 * shown.
 */
#include "lib_ads/lib_ads_v2/panels.hpp"

#include <utility>

namespace zarvelo::ads {

bool Panels::preload(bool next) {
    return state_.can_serve(AdUnit::panel) && state_.walk(AdUnit::panel, next);
}

bool Panels::show(ShowPanel options) {
    // `hide` sets the hold, a plain call lifts it, and `keep` alone leaves it.
    if (options.hide || !options.keep) keep_panel_hidden_ = options.hide;
    // While panels are held back, the one-time skip is not used up.
    if (keep_panel_hidden_ || std::exchange(panel_disabled_on_next_show, false)) return false;
    if (!state_.can_serve(AdUnit::panel)) return false;

    const Hook* hook = map_.loaded();
    if (!hook || !state_.providers.offers(*hook)) {
        preload(true);
        return false;
    }
    state_.providers.show(*hook);
    return true;
}

void Panels::hide(HidePanel options) {
    if (!options.keep) keep_panel_hidden_ = true;
    for (const Stop& stop : map_.hooks) {
        if (auto* library = state_.providers.library(stop.hook)) library->hide_panel(stop.hook);
    }
}

void Panels::on_reply(const AdReply& reply) {
    if (reply.action != AdAction::preload || !map_.counter) return;
    const bool success = reply.success.value_or(false);
    record_load(map_, success, state_.now());
    if (success) {
        // With `keep`, a panel that arrives unasked stays hidden.
        show({.keep = true});
    } else {
        preload(true);
    }
}

}  // namespace zarvelo::ads
