#pragma once

#include "lib_ads/lib_ads_v2/full_screen.hpp"

namespace zarvelo::ads {

struct ShowInterstitial {
    /// However recent the last ad was.
    bool force = false;
    /// Skips the next panel that is asked for.
    bool no_panel_next = false;
};

/// Full-screen ads between two moments of play, at the placements that the configuration names.
class Interstitials {
public:
    Interstitials(State& state, FullScreen& full_screen, Panels& panels)
        : change_scene_max_counter(state.settings().change_scene_max_counter.value_or(7)),
          state_(state),
          full_screen_(full_screen),
          panels_(panels) {}

    int change_scene_max_counter;

    bool preload();
    bool available() const;
    bool show(std::string_view hook_name, ShowInterstitial options);
    bool change_scene(std::string_view hook_name);
    void on_reply(const AdReply& reply);

private:
    bool its_time_for(const Hook& hook);

    State& state_;
    FullScreen& full_screen_;
    Panels& panels_;
    RoadMap& map_ = state_.road_map[AdUnit::interstitial];
    int change_scene_counter_ = 0;
};

}  // namespace zarvelo::ads
