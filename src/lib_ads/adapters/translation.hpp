#pragma once

#include <array>
#include <string_view>
#include <tuple>

#include "lib_ads/events.hpp"
#include "platform/loop/events.hpp"

namespace zarvelo::ads {

using Sender = void (*)(Events&, AdReply);

template <class Event>
void as(Events& events, AdReply reply) {
    events.dispatch(Event{std::move(reply)});
}

/// One row of an adapter's table: what becomes of a native event of this type and status.
struct Translation {
    enum class Carries { nothing, info, data };

    std::string_view type, status;
    /// The analytics action, unless empty.
    std::string_view analytics;
    /// Null when the ad core is not told.
    Sender send = nullptr;
    AdAction action = AdAction::preload;
    std::optional<bool> success;
    Carries carries = Carries::nothing;

    /// The same row, for a network that has another word for it.
    constexpr Translation on(std::string_view word) const {
        return {type, word, analytics, send, action, success, carries};
    }
    constexpr Translation carrying(Carries field) const {
        return {type, status, analytics, send, action, success, field};
    }
    constexpr Translation only_logged() const { return {type, status, analytics}; }
};

/// Joins single rows and other tables.
constexpr auto table_of(const auto&... parts) {
    const auto rows_in = []<class Part>(const Part& part) {
        if constexpr (std::same_as<Part, Translation>) {
            return std::array{part};
        } else {
            return part;
        }
    };
    return std::apply([](auto... rows) { return std::array{rows...}; },
                      std::tuple_cat(rows_in(parts)...));
}

/// The rows in the words that most networks use.
namespace row {

using enum AdAction;
using enum Translation::Carries;

// clang-format off
inline constexpr Translation interstitial_loaded{
    "interstitial", "loaded", "interstitial_loaded", as<InterstitialEvent>, preload, true};
inline constexpr Translation interstitial_noads{
    "interstitial", "noads", "interstitial_noads", as<InterstitialEvent>, preload, false, info};
inline constexpr Translation interstitial_opened{
    "interstitial", "opened", "interstitial_displayed", as<InterstitialEvent>, displayed};
inline constexpr Translation interstitial_closed{
    "interstitial", "closed", "interstitial_closed", as<InterstitialEvent>, closed};
inline constexpr Translation interstitial_clicked{
    "interstitial", "clicked", "interstitial_clicked"};

inline constexpr Translation banner_loaded{
    "banner", "loaded", "banner_loaded", as<BannerEvent>, show, true};
inline constexpr Translation banner_noads{
    "banner", "noads", "banner_noads", as<BannerEvent>, show, false};
inline constexpr Translation banner_clicked{
    "banner", "clicked", "banner_clicked"};

inline constexpr Translation video_loaded{
    "rewardedVideo", "loaded", "rewarded_loaded", as<VideoEvent>, preload, true};
inline constexpr Translation video_noads{
    "rewardedVideo", "noads", "rewarded_noads", as<VideoEvent>, preload, false};
inline constexpr Translation video_started{
    "rewardedVideo", "show_video_started", "rewarded_displayed", as<VideoEvent>, displayed};
inline constexpr Translation video_finished{
    "rewardedVideo", "show_video_finished", "rewarded_finished", as<VideoEvent>,
    playback_ended, true};
inline constexpr Translation video_error{
    "rewardedVideo", "show_video_error", "rewarded_error", as<VideoEvent>, playback_ended, false};
inline constexpr Translation video_aborted{
    "rewardedVideo", "show_video_aborted", "rewarded_aborted", as<VideoEvent>,
    playback_ended, false};
inline constexpr Translation video_clicked{
    "rewardedVideo", "clicked", "rewarded_clicked"};
// clang-format on

/// `shown` is the network's word for an interstitial that has appeared.
constexpr auto interstitials(std::string_view shown = "opened") {
    return table_of(interstitial_loaded, interstitial_noads, interstitial_opened.on(shown),
                    interstitial_closed, interstitial_clicked);
}
inline constexpr auto banners = table_of(banner_loaded, banner_noads, banner_clicked);
/// A rewarded video to which nothing happens but that it loads, or does not, and is watched.
inline constexpr auto video_basics =
    table_of(video_loaded, video_noads, video_started, video_finished);
inline constexpr auto videos = table_of(video_basics, video_error, video_aborted, video_clicked);

}  // namespace row
}  // namespace zarvelo::ads
