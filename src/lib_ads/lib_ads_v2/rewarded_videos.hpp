#pragma once

#include "lib_ads/lib_ads_v2/full_screen.hpp"

namespace zarvelo::ads {

/// The name under which a video's shows are counted and limited. Without one, they are not.
using Placement = std::optional<std::string_view>;

/// Videos that the player chooses to watch, for a reward.
class RewardedVideos {
public:
    RewardedVideos(State& state, FullScreen& full_screen)
        : state_(state), full_screen_(full_screen) {}

    bool preload() { return full_screen_.preload(AdUnit::video); }
    bool ready(Placement hook_name, bool check_only);
    void show(Placement hook_name);
    void on_reply(const AdReply& reply);

private:
    bool limits_allow(const Hook& hook, std::string_view hook_name);
    void end_playback(bool success);

    State& state_;
    FullScreen& full_screen_;
    RoadMap& map_ = state_.road_map[AdUnit::video];
    bool rewarded_video_success_ = false;
};

}  // namespace zarvelo::ads
