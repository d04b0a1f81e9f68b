/*
 * Shows and hides the networks' banners together with the border beneath them. show walks the road
 * map until a network is asked, and on_reply either settles on that banner or moves on to the next
 * hook. The flag keep_hidden_ belongs to LibAds and is shared by reference, so a hide by the game
 * also holds back timed calls.
 */
#include "lib_ads/lib_ads_v2/banners.hpp"

#include "core/core.hpp"
#include "platform/display/figures.hpp"

namespace zarvelo::ads {
namespace {

Node& add_border(Group& parent) {
    Node& border = parent.add<Image>("lib_ads/lib_ads_banner.png", Size{570, 60});
    border.name = "banner_bg";
    border.x = Screen::centre.x;
    border.set_reference_point(reference_point::top_centre);
    border.swallow_touches();
    return border;
}

}  // namespace

bool Banners::enabled() const {
    return state_.ad_unit_enabled(AdUnit::banner) && !state_.settings().banners_disabled;
}

bool Banners::show(ShowBanner options) {
    if (!enabled()) return false;
    if (!options.keep) keep_hidden_ = false;
    if (keep_hidden_) return false;

    // The border appears even when no network can serve a banner yet.
    show_border();
    if (!state_.can_serve(AdUnit::banner)) return false;
    if (state_.walk(AdUnit::banner, options.next)) return true;
    // No hook could be used, so the timer tries again after a pause.
    state_.set_preload_timer(AdUnit::banner, State::cycle_pause);
    return false;
}

void Banners::hide(HideBanner options) {
    if (!options.keep) keep_hidden_ = true;
    const auto put_away =
        options.destroy ? &ProviderLibrary::destroy_banner : &ProviderLibrary::hide_banner;
    // Goes through all hooks, not just the current one, as an earlier network may still have a
    // banner.
    for (const Stop& stop : map_.hooks) {
        if (auto* library = state_.providers.library(stop.hook)) (library->*put_away)(stop.hook);
    }

    if (banner_bg_) banner_bg_->visible = false;
    if (banner_bg_ && options.destroy) banner_bg_->remove();
}

void Banners::show_border() {
    if (!enabled() || keep_hidden_) return;
    Platform& platform = state_.core.platform;
    if (!banner_bg_) banner_bg_ = add_border(platform.stage.content());

    // The first hook decides the side for all of them; without hooks or an alignment it is the
    // top.
    const bool at_bottom = !map_.empty() && map_.hooks.front().hook.yAlign == YAlign::bottom;
    // In landscape the border moves 8 units outwards: a top edge at 0 gives -8, a bottom edge at
    // 320 gives 328.
    const double offset = state_.settings().orientation == "landscape" ? -8 : 0;
    banner_bg_->y = at_bottom ? platform.screen.bottom() - offset : platform.screen.top() + offset;
    // The reference point is the top centre, so the half turn makes the border reach upwards from
    // the bottom edge.
    banner_bg_->rotation = at_bottom ? 180 : 0;
    banner_bg_->visible = true;
}

void Banners::on_reply(const AdReply& reply) {
    if (reply.action != AdAction::show || !map_.counter) return;
    const bool success = reply.success.value_or(false);
    record_load(map_, success, state_.now());
    state_.set_preload_timer(AdUnit::banner, std::nullopt);
    if (success) {
        state_.PRELOAD_AFTER_TIME[AdUnit::banner] = 5s;
    } else {
        show({.next = true, .keep = true});
    }
}

}  // namespace zarvelo::ads
