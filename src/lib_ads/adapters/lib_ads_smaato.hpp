/*
 * Extends the inherited app-and-unit handling with two kinds of video, for Android. Each video
 * load passes `pid` as the app and `sid` as the unit, while the shows pass no id. The adapter's
 * `load_video` means the skippable kind, and `load_rewarded_video` is what ends in the plugin's
 * `load_video`.
 */
#pragma once

#include "lib_ads/adapters/app_and_unit.hpp"

namespace zarvelo::ads {

/// It reports a skippable video as an "interstitial".
class SmaatoPlugin : public AppAndUnitPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.lib_ads.smaato";

    virtual void load_skippable_video(const Id& app, const Id& unit) = 0;
    virtual void show_skippable_video() = 0;
    virtual void load_video(const Id& app, const Id& unit) = 0;
    virtual void show_video() = 0;
};

class Smaato : public AppAndUnitAdapter<SmaatoPlugin> {
public:
    Smaato(Core& core, LibAdsUtils& utils)
        : AppAndUnitAdapter(core, utils,
                            {.key = "smaato",
                             .event_name = "SmaatoEvent",
                             .types = {banner, interstitial, interstitial_video, rewarded_video},
                             .table = table,
                             .stores = Stores::android}) {}

    void load_video(const Hook& hook) override {
        // Both ids go to `begin`, which the two dereferences below rely on to refuse a hook that
        // lacks either.
        if (!begin(op::load_video, hook.pid, hook.sid)) return;
        plugin->load_skippable_video(*hook.pid, *hook.sid);
    }
    void show_video(const Hook&) override { show_video(); }
    /// True when there was a plugin to ask.
    bool show_video() {
        if (begin(op::show_video)) plugin->show_skippable_video();
        // A refusal by `begin` does not change this result, which depends on the plugin alone.
        return plugin != nullptr;
    }
    void load_rewarded_video(const Hook& hook) override {
        if (!begin(op::load_rewarded_video, hook.pid, hook.sid)) return;
        plugin->load_video(*hook.pid, *hook.sid);
    }
    void show_rewarded_video(const Hook& hook) override {
        if (!begin(op::show_rewarded_video) || !is_rewarded_video_ready(hook)) return;
        // One preloaded video allows one show. The flag is cleared before the call, so that
        // whatever the call sets off already finds it down.
        rewarded_video_preloaded = false;
        plugin->show_video();
    }

private:
    static constexpr auto table = table_of(row::interstitials(), row::banners, row::videos);
};

}  // namespace zarvelo::ads
