#include "lib_ads/events.hpp"

#include <nlohmann/json.hpp>

#include "platform/loop/events.hpp"
#include "platform/storage/json.hpp"

namespace zarvelo {

const char* name_of(AdAction action) {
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

Json fields_of(const NativeAdEvent& event) {
    Json fields{{"name", event.name},
                {"provider", event.provider},
                {"type", event.type},
                {"status", event.status}};
    if (event.info) fields["info"] = *event.info;
    if (event.data) fields["data"] = *event.data;
    return fields;
}

Json fields_of(const AdReply& reply) {
    Json fields{{"provider", reply.provider}, {"action", name_of(reply.action)}};
    if (reply.success) fields["success"] = *reply.success;
    if (reply.info) fields["info"] = *reply.info;
    if (reply.data) fields["data"] = *reply.data;
    if (reply._event) fields["_event"] = fields_of(*reply._event);
    return fields;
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
