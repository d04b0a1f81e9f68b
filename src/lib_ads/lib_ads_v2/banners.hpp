#pragma once

#include "lib_ads/lib_ads_v2/state.hpp"

namespace zarvelo {
class Node;
}

namespace zarvelo::ads {

/// With `keep`, a call leaves `keep_banner_hidden` as it is.
struct ShowBanner {
    /// Moves on to the next hook.
    bool next = false;
    bool keep = false;
};
struct HideBanner {
    bool destroy = false;
    bool keep = false;
};

/// The networks draw their banners themselves. The core draws the border that lies under them.
class Banners {
public:
    Banners(State& state, bool& keep_banner_hidden)
        : state_(state), keep_hidden_(keep_banner_hidden) {}

    bool show(ShowBanner options);
    void hide(HideBanner options);
    void show_border();
    void on_reply(const AdReply& reply);

private:
    bool enabled() const;

    State& state_;
    RoadMap& map_ = state_.road_map[AdUnit::banner];
    bool& keep_hidden_;
    Weak<Node> banner_bg_;
};

}  // namespace zarvelo::ads
