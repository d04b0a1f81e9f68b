#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "lib_ads/hook.hpp"
#include "lib_ads/lib_ads_config.hpp"
#include "platform/loop/clock.hpp"

namespace zarvelo::ads {

using HookNames = std::set<std::string, std::less<>>;

/// An ad configuration, as it bears on one store.
struct Configuration {
    /// A longer list is no configuration. A network may answer a load from within the call, and a
    /// failure goes on to the next hook there, so a cycle may nest its calls once for each hook,
    /// until a list of some thousands overflows the stack.
    static constexpr std::size_t max_hooks = 200;

    /// Nothing, unless the configuration is valid for this app and store.
    std::optional<std::vector<Hook>> hooks;
    std::string version = "0";
    /// The placements that may show interstitials.
    HookNames hook_names;
    /// The least time between two full-screen ads.
    std::optional<Seconds> tba;
    bool is_eu = false;
    Seconds update_period{};

    bool valid() const { return hooks.has_value(); }
};

/// Whether `config` is for this app and has a sound list of hooks for this store. Turns the
/// priorities of that list that are texts of numbers into numbers.
bool validate_settings(nlohmann::json& config, std::string_view app, std::string_view store);
/// Each hook comes with the provider that serves it today.
Configuration read_settings(nlohmann::json config, std::string_view app, std::string_view store);

/// What a build lets a configuration do.
struct Allowance {
    ProviderKeys providers;
    bool banners = true, interstitials = true, rewarded_videos = true, others = true;
};

/// Drops the hooks that are not allowed.
std::vector<Hook> surviving_hooks(std::vector<Hook> hooks, const Allowance& allowance);

/// For every provider that has a hook.
std::map<std::string, InitParams> init_params_of(const std::vector<Hook>& hooks);

}  // namespace zarvelo::ads
