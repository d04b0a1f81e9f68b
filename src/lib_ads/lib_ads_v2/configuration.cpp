/*
 * Turns the downloaded or built-in JSON into hooks that the ad core can use. read_settings checks
 * the store's list, then for each hook renames the provider, merges its extra parameters and reads
 * the fields. Later surviving_hooks drops what the build does not allow, and init_params_of
 * gathers what each network needs to start. A configuration that fails the check comes back
 * without hooks.
 */
#include "lib_ads/lib_ads_v2/configuration.hpp"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "core/downloads.hpp"
#include "core/utils/general.hpp"
#include "lib_ads/lib_ads_v2/road_map.hpp"
#include "platform/storage/json.hpp"

namespace zarvelo::ads {
namespace {

AdType type_named(const std::optional<std::string>& name) {
    if (name == "interstitial") return AdType::interstitial;
    if (name == "interstitial_video") return AdType::interstitial_video;
    if (name == "banner") return AdType::banner;
    if (name == "rewarded_video") return AdType::rewarded_video;
    return name == "panel" ? AdType::panel : AdType::unknown;
}

bool sound_hook(const Json& hook) {
    return json::is_set(hook, "p") && json::is_set(hook, "pid") && json::is_set(hook, "ty") &&
           json::is_set(hook, "pr");
}

/// Two networks changed their key with a new version, and the house ads ride on another's hooks.
Json remapped(Json hook) {
    const std::string key = json::text(hook, "p").value_or("");
    const std::string tid = json::as_name(hook, "tid").value_or("");
    // One chain of tests, so that the "mobvista" made from "mobvista3" is not disabled in turn.
    // The old key gets a suffix, which takes the hook out unless the provider map lists that name.
    if (key == "mobvista" || key == "superawesome") {
        hook["p"] = key + "_disabled";
    } else if (key == "mobvista3") {
        hook.update({{"p", "mobvista"}, {"p_orig", key}});
    } else if (key == "superawesome2") {
        hook.update({{"p", "superawesome"}, {"p_orig", key}});
    } else if (key == "chartboost" && !tid.empty()) {
        // A chartboost hook with tid "19" becomes a house ads hook with pid and sid "19". With an
        // empty tid it stays with chartboost.
        hook.update({{"p", house_ads_key}, {"p_orig", key}, {"pid", tid}, {"sid", tid}});
    }
    return hook;
}

/// The hook, with what its `par` says of the keys that it does not have itself.
Json with_parameters(Json hook) {
    const auto parameters = json::parse(json::text(hook, "par").value_or(""));
    if (!parameters || !parameters->is_object()) return hook;
    for (const auto& [key, value] : parameters->items()) {
        // The hook's own value wins; a parameter only fills a gap.
        if (!json::is_set(hook, key)) hook[key] = value;
    }
    return hook;
}

std::optional<Hook::GroupId> group_of(const Json& hook) {
    // A mid of 0 does not count as a group number.
    if (const auto number = json::number(hook, "mid"); number && *number != 0) return *number;
    return json::text(hook, "mid");
}

std::optional<YAlign> alignment_of(const Json& hook) {
    const auto word = json::text(hook, "yAlign");
    if (word == "top") return YAlign::top;
    if (word == "bottom") return YAlign::bottom;
    return std::nullopt;
}

// Absent fields get defaults here: a cap of 1, the last priority, and false for s and fpe.
Hook read_hook(const Json& fields) {
    Hook hook{.p = json::text(fields, "p").value_or(""),
              .p_orig = json::text(fields, "p_orig"),
              .pid = json::as_name(fields, "pid"),
              .sid = json::as_name(fields, "sid"),
              .tid = json::as_name(fields, "tid"),
              .ty = type_named(json::text(fields, "ty")),
              .pr = json::number(fields, "pr").value_or(Hook::last),
              .cap = json::as_number(fields, "cap").value_or(1),
              .s = json::as_number(fields, "s") == 1,
              .fpe = json::number(fields, "fpe") == 1,
              .mid = group_of(fields),
              .yAlign = alignment_of(fields),
              .size = json::as_name(fields, "size"),
              .banner_size = json::as_name(fields, "banner_size"),
              .banner_width = json::as_number(fields, "banner_width"),
              .banner_height = json::as_number(fields, "banner_height"),
              .url_params = json::text(fields, "url_params")};
    // Limits sit among the ordinary fields under the placement's name, so each field is tried. For
    // example "level_end": {"shows_per_day": 3} gives a daily limit of 3 and no hourly one, while
    // a field with neither key adds nothing.
    for (const auto& [placement, record] : fields.items()) {
        const ShowLimits limits{json::as_number(record, "shows_per_day"),
                                json::as_number(record, "shows_per_hour")};
        if (limits.shows_per_day || limits.shows_per_hour) hook.limits[placement] = limits;
    }
    return hook;
}

HookNames read_hook_names(std::string list) {
    // The parameter is unsigned because isspace is undefined for negative characters.
    std::erase_if(list, [](unsigned char c) { return std::isspace(c); });
    HookNames names;
    for (std::string& name : utils::split(list, ",")) {
        // Empty parts are skipped, so "a, b,," yields just a and b.
        if (!name.empty()) names.insert(std::move(name));
    }
    return names;
}

bool allowed(const Hook& hook, const Allowance& allowance) {
    if (!allowance.providers.contains(hook.p)) return false;
    const auto unit = unit_of(hook.ty);
    if (unit == AdUnit::banner) return allowance.banners;
    if (unit == AdUnit::interstitial) return allowance.interstitials;
    // Panels fall under others, as does any type that belongs to none of the three units above.
    return unit == AdUnit::video ? allowance.rewarded_videos : allowance.others;
}

}  // namespace

// Also changes config: on success, priorities written as text become numbers, so "2" turns into 2.
// On failure config is left as it was. An empty hook list passes, since there is no hook to fail.
bool validate_settings(Json& config, std::string_view app, std::string_view store) {
    const Json* stores = json::object(config, "s");
    const Json* hooks = stores ? json::array(*stores, store) : nullptr;
    if (json::text(config, "a") != app || !hooks || hooks->size() > Configuration::max_hooks ||
        !std::ranges::all_of(*hooks, sound_hook)) {
        return false;
    }
    for (Json& hook : config["s"][store]) {
        const auto priority = json::as_number(hook, "pr");
        // Needed because read_hook takes pr with json::number, while most other numbers go through
        // as_number, which accepts text.
        if (hook["pr"].is_string() && priority) hook["pr"] = *priority;
    }
    return true;
}

Configuration read_settings(Json config, std::string_view app, std::string_view store) {
    // These fields are read before the check, so they are filled even if the hooks turn out
    // invalid. A uh of "6" gives six hours, a missing one gives zero.
    Configuration result{.hook_names = read_hook_names(json::text(config, "h").value_or("")),
                         .is_eu = json::as_text(config, "eu") == "1",
                         .update_period = json::as_number(config, "uh").value_or(0) * 1h};
    // A missing, zero or negative tba stays unset, and the ad core then uses its usual spacing.
    if (const auto tba = json::as_number(config, "tba"); tba > 0) result.tba = Seconds{*tba};
    if (!validate_settings(config, app, store)) return result;

    const Json& hooks = config["s"][store];
    // The first hook's v stands for the whole list.
    if (!hooks.empty()) result.version = downloads::version_in(hooks.front(), "v").value_or("0");
    // Set even for an empty list, which tells a valid configuration without hooks from an invalid
    // one.
    result.hooks.emplace();
    for (const Json& hook : hooks) {
        // The renaming comes first, so a tid found only in par does not turn a chartboost hook
        // into a house ads one.
        result.hooks->push_back(read_hook(with_parameters(remapped(hook))));
    }
    return result;
}

// Works on its own copy, so the configuration keeps its full list and can be filtered again.
std::vector<Hook> surviving_hooks(std::vector<Hook> hooks, const Allowance& allowance) {
    std::erase_if(hooks, [&](const Hook& hook) { return !allowed(hook, allowance); });
    return hooks;
}

std::map<std::string, InitParams> init_params_of(const std::vector<Hook>& hooks) {
    std::map<std::string, InitParams> providers;
    for (const Hook& hook : hooks) {
        // Has to be asked before the next line, which creates the entry.
        const bool first = !providers.contains(hook.p);
        InitParams& params = providers[hook.p];
        // The first hook of a network supplies its ids, but for admob an interstitial hook
        // replaces them. After a banner and two interstitials, the ids are those of the second
        // interstitial.
        if (first || (hook.p == "admob" && hook.ty == AdType::interstitial)) {
            params.pid = hook.pid;
            params.sid = hook.sid;
            params.tid = hook.tid;
        }
        // Collected from each hook that has one, repeats included.
        if (hook.sid) params.sids.push_back(*hook.sid);
        params.types.insert(hook.ty);
    }
    return providers;
}

}  // namespace zarvelo::ads
