#pragma once

#include "lib_ads/lib_ads_v2/banners.hpp"
#include "lib_ads/lib_ads_v2/panels.hpp"

namespace zarvelo::ads {

enum class AdPresence { on_screen, closed };

/// What interstitials and rewarded videos do alike: their preload cycle, and clearing the screen
/// and the speakers for an ad.
class FullScreen : public Owner {
public:
    FullScreen(State& state, Banners& banners, Panels& panels)
        : state_(state), banners_(banners), panels_(panels) {}

    /// One cycle step: has the next hook that will do loaded. False when no network was asked.
    bool preload(AdUnit unit);
    /// Notes the answer to a load. False when it is not the one that the cycle waits for.
    bool accept_preload(AdUnit unit, const AdReply& reply);

    void hide_banner_and_panel();
    /// Hands the unit's loaded ad to its network.
    void show(AdUnit unit);
    /// Sends for the unit's next ad, and brings the banner back.
    void carry_on_after(AdUnit unit);

    void show_ad_loading_screen(bool show, bool force = false);
    /// On iOS an ad does not silence the game by itself.
    void on_ios_ads_event(AdPresence mode);

    /// From an ad, or from a cycle that used up a cap, to the next load.
    static Seconds restart_delay(AdUnit unit) { return unit == AdUnit::video ? 3s : 5s; }

private:
    bool eligible(RoadMap& map, AdUnit unit) const;

    State& state_;
    Banners& banners_;
    Panels& panels_;
    Weak<Node> ad_loading_screen_;
};

}  // namespace zarvelo::ads
