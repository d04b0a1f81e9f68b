#pragma once

#include "lib_ads/lib_ads_v2/state.hpp"

namespace zarvelo::ads {

/// With `keep`, a call neither holds panels back nor releases them.
struct ShowPanel {
    /// Only holds them back.
    bool hide = false;
    bool keep = false;
};
struct HidePanel {
    bool keep = false;
};

/// A network's own overlay. It loads in the background, and stays away until someone asks for it.
class Panels {
public:
    explicit Panels(State& state) : state_(state) {}

    bool panel_disabled_on_next_show = false;

    bool preload(bool next);
    /// True when a panel was handed to its network for showing.
    bool show(ShowPanel options);
    void hide(HidePanel options);
    void on_reply(const AdReply& reply);

private:
    State& state_;
    RoadMap& map_ = state_.road_map[AdUnit::panel];
    bool keep_panel_hidden_ = true;
};

}  // namespace zarvelo::ads
