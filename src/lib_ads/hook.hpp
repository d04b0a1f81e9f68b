#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace zarvelo {

/// What a hook asks its network for. An `interstitial_video` is a skippable one.
enum class AdType { interstitial, interstitial_video, banner, rewarded_video, panel, unknown };

/// What the game asks the ad core for. Each unit has its own road map and its own reply event.
enum class AdUnit { banner, interstitial, video, panel };

constexpr const char* name_of(AdUnit unit) {
    constexpr std::array names{"banner", "interstitial", "video", "panel"};
    return names[static_cast<std::size_t>(unit)];
}

enum class YAlign { top, bottom };

constexpr const char* name_of(YAlign align) {
    return align == YAlign::top ? "top" : "bottom";
}

/// How often one placement may show a rewarded video.
struct ShowLimits {
    std::optional<double> shows_per_day, shows_per_hour;
};

/// One entry of the ad configuration: one placement of one network for one type of ad.
struct Hook {
    /// A number never equals a text.
    using GroupId = std::variant<double, std::string>;

    /// The provider's key, and what the configuration called it if that was something else.
    std::string p;
    std::optional<std::string> p_orig;
    /// The network's own ids. An empty text counts as given.
    std::optional<std::string> pid, sid, tid;
    AdType ty = AdType::unknown;
    /// The priority of a hook whose own is no number: it is tried after all the others.
    static constexpr double last = std::numeric_limits<double>::infinity();

    /// Lower priorities are tried first.
    double pr = 0;
    /// Shows in one preload cycle.
    double cap = 1;
    /// May show the very first interstitial that a run asks for.
    bool s = false;
    /// Is passed over while its provider was the last to show an ad.
    bool fpe = false;
    /// The hooks of a group share their count of shows.
    std::optional<GroupId> mid;

    std::optional<YAlign> yAlign;
    std::optional<std::string> size, banner_size;
    std::optional<double> banner_width, banner_height;
    /// Appended, as it stands, to a house ad's request.
    std::optional<std::string> url_params;
    /// By placement name.
    std::map<std::string, ShowLimits, std::less<>> limits;
};

/// What a provider is started with.
struct InitParams {
    /// Those of its first hook; for admob, of its last interstitial.
    std::optional<std::string> pid, sid, tid;
    /// The `sid` of each of its hooks, in order, for the networks that are told them all at once.
    /// Such a network that is given one text of them instead puts their list here in its place.
    std::vector<std::string> sids;
    /// The types of its hooks.
    std::set<AdType> types;
    std::optional<bool> restrict_device_id;
};

}  // namespace zarvelo
