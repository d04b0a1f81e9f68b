#include "lib_ads/events.hpp"

#include "platform/loop/events.hpp"

namespace zarvelo {

const char* to_string(AdAction action) {
    switch (action) {
    case AdAction::preload: return "preload";
    case AdAction::show: return "show";
    case AdAction::displayed: return "displayed";
    case AdAction::clicked: return "clicked";
    case AdAction::closed: return "closed";
    case AdAction::playback_ended: return "playback_ended";
    case AdAction::is_loaded: return "is_loaded";
    }
    return "";
}

void send_reply(Events& events, AdUnit unit, AdReply reply) {
    switch (unit) {
    case AdUnit::banner: events.dispatch(BannerEvent{std::move(reply)}); break;
    case AdUnit::interstitial: events.dispatch(InterstitialEvent{std::move(reply)}); break;
    case AdUnit::video: events.dispatch(VideoEvent{std::move(reply)}); break;
    case AdUnit::panel: events.dispatch(PanelEvent{std::move(reply)}); break;
    }
}

}  // namespace zarvelo
