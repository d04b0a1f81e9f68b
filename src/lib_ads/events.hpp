#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "lib_ads/hook.hpp"

namespace zarvelo {

class Events;

/// What a network's plugin sends on the event bus, in the plugin's own words.
struct NativeAdEvent {
    /// Such as "AdmobEvent".
    std::string name;
    std::string provider, type, status;
    /// The network's reason for a failure.
    std::optional<std::string> info;
    /// What a network says of a reward.
    std::optional<std::string> data;
};

enum class AdAction { preload, show, displayed, clicked, closed, playback_ended, is_loaded };

const char* name_of(AdAction action);

/// How a provider tells the ad core what became of a call. It may be sent from within that call.
struct AdReply {
    std::string provider;
    AdAction action = AdAction::preload;
    /// Loaded, shown or, for a video, watched to the end.
    std::optional<bool> success;
    std::optional<std::string> info, data;
    /// What the reply was translated from.
    std::optional<NativeAdEvent> _event;
};

/// For the debug log.
nlohmann::json fields_of(const NativeAdEvent& event);
nlohmann::json fields_of(const AdReply& reply);

/// Skippable videos answer as interstitials.
struct InterstitialEvent : AdReply {};
struct BannerEvent : AdReply {};
struct VideoEvent : AdReply {};
struct PanelEvent : AdReply {};
/// Anything else that a provider has to say. It only goes to the debug log.
struct AdsResponse : AdReply {};

/// Sends `reply` as the event of its unit.
void send_reply(Events& events, AdUnit unit, AdReply reply);

/// The ad core has applied a configuration, or has found that it has nothing to do.
struct LibAdsV2Event {
    enum class Result { initialized, ads_disabled };
    enum class Info { ads_disabled, is_simulator, no_provider_mode };

    Result result;
    std::optional<Info> info;

    friend bool operator==(const LibAdsV2Event&, const LibAdsV2Event&) = default;
};

/// For the game: a video was loaded (`preload`) or has earned its reward (`playback_ended`), or
/// not.
struct RewardedVideoEvent {
    AdAction action;
    bool success = false;
    /// Only simulated ads name it.
    std::optional<std::string> provider;

    friend bool operator==(const RewardedVideoEvent&, const RewardedVideoEvent&) = default;
};

struct InterstitialClose {};

}  // namespace zarvelo
