#pragma once

#include "core/lib_object.hpp"
#include "lib_ads/lib_ads_morvik/creative_data.hpp"
#include "lib_ads/lib_ads_morvik/layout.hpp"

namespace zarvelo::house_ads {

/// A house ad on the screen, over a black backdrop. Its items are filed by their place in the
/// layout, counted from 1.
class CreativeView : public Object {
public:
    CreativeView(Group& parent, Core& core, Size size, const CreativeData& data,
                 const Layout& layout);

    /// Runs while the view is still whole. Destroying the view does not call it.
    std::function<void(bool clicked)> on_close;

    void close(bool clicked);
    /// Whether there is a way out besides the action control.
    bool closable() const;
    /// Makes `node` one of the view's controls.
    void route_touches(Node& node, TouchId id);

private:
    void add_backdrop(Group& parent);
    void start();
    void touch(Node& node, TouchId id, const Touch& touch);
    bool key(const Key& key);
    void follow_link();

    const std::string action_url_;
    bool has_close_control_ = false;
    bool back_button_enabled_ = false;
};

/// Opens a view above the scenes. Null when the creative has no image map, or could not be closed.
CreativeView* new_creative_view(Core& core, Size size, const CreativeData& data,
                                const Layout& layout);

}  // namespace zarvelo::house_ads
