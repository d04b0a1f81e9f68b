#pragma once

#include <span>

#include "lib_ads/adapters/plugin.hpp"
#include "lib_ads/adapters/translation.hpp"
#include "lib_ads/lib_ads_utils.hpp"
#include "lib_ads/provider_library.hpp"
#include "platform/device/plugins.hpp"

namespace zarvelo::ads {

/// An operation's debug line, and its analytics action unless that is empty.
struct Operation {
    std::string_view name, analytics;
};

namespace op {

inline constexpr Operation load_interstitial{"load_interstitial", "interstitial_load"};
inline constexpr Operation show_interstitial{"show_interstitial", "interstitial_show"};
inline constexpr Operation load_video{"load_video", "video_load"};
inline constexpr Operation show_video{"show_video", "video_show"};
/// For the networks whose skippable videos are counted as interstitials.
inline constexpr Operation load_interstitial_video{"load_video", "interstitial_load"};
inline constexpr Operation show_interstitial_video{"show_video", "interstitial_show"};
inline constexpr Operation load_banner{"load_banner", "banner_load"};
inline constexpr Operation show_banner{"show_banner"};
inline constexpr Operation hide_banner{"hide_banner"};
inline constexpr Operation load_rewarded_video{"load_rewarded_video", "rewarded_load"};
inline constexpr Operation show_rewarded_video{"show_rewarded_video", "rewarded_show"};

}  // namespace op

/// What sets a network apart, as far as that is data.
struct Profile {
    /// Where its plugin is looked for. The maker's plugins are only in an `enterpriseBuild`.
    enum class Stores { android_and_ios, android, all };

    std::string_view key, event_name;
    std::set<AdType> types;
    std::span<const Translation> table;
    Stores stores = Stores::android_and_ios;
    /// What stands before " ADS EVENT:" in the debug log, if not the key in capitals.
    std::string_view dump_name;
    /// Whether a native event must bear `event_name` and `key`.
    bool checks_origin = true;
    bool hears_system_events = true;
    /// Whether `is_rewarded_video_ready` prints its name before it prints its answer.
    bool announces_readiness_check = true;
};

/// What every network's adapter does alike: it starts once, logs, and translates native events.
class Adapter : public ProviderLibrary {
public:
    void init(InitParams& params) final;
    void onSystemEvent(const SystemEvent& event) final;
    bool is_rewarded_video_ready(const Hook& hook) final;
    void on_adsRequest(const NativeAdEvent& event);

protected:
    using enum AdType;
    using Stores = Profile::Stores;

    Adapter(Core& core, LibAdsUtils& lib_ads_utils, Profile profile);

    /// The first `init`. False leaves the adapter uninitialized, so that the next one comes here
    /// too. Unless overridden, it logs "init", calls `start_network` and listens.
    virtual bool set_up(InitParams& params);
    virtual void start_network(InitParams&) {}
    virtual bool video_ready(const Hook&) { return rewarded_video_preloaded; }
    /// Sees each of the network's events before it is translated.
    virtual void notice(const NativeAdEvent&) {}
    virtual void follow_app(SystemEvent::Type) {}

    /// Prints the operation's name, and logs it if the ids that it needs are there. False if not.
    bool announce(Operation operation, const std::same_as<std::optional<Id>> auto&... ids) const {
        print("{}", operation.name);
        if (!(ids.has_value() && ...)) return false;
        log(operation.analytics);
        return true;
    }
    void log(std::string_view action) const;
    void dump(std::string_view heading, const Ids& list) const;

    void listen();
    void translate(const NativeAdEvent& event);
    /// A reply of the adapter's own, with no native event behind it.
    void reply(AdUnit unit, AdAction action, bool success) const;

    /// Native code may call back when the adapter is gone.
    auto while_alive(auto callback) const {
        return [self = Weak<const Owner>(*this), callback](const auto& value) {
            if (self) callback(value);
        };
    }

    /// Where the plugin may be found. Null on a store, or in a build, that has no use for it.
    const Plugins* plugins() const;
    /// Null, too, on every store but that of Windows.
    MorvikLib* windows_library() const;
    const Settings& settings() const;
    bool on_itunes() const { return settings().targetPlatform == Edition::itunes; }

    static YAlign alignment(const Hook& hook) { return hook.yAlign.value_or(YAlign::top); }
    static std::string size_word(const Hook& hook) { return hook.size.value_or("small"); }

    Core& core;
    LibAdsUtils& lib_ads_utils;
    const DebugPrinter print;
    /// The network's last word on it. An adapter that relies on it clears it when it shows one.
    bool rewarded_video_preloaded = false;

private:
    const Profile profile_;
    bool initialized_ = false;
    Handle listener_;
};

/// An adapter with its plugin, which is chosen once and is null where there is none. Where the
/// plugin takes one of the operations below without arguments, it is passed straight on.
template <class Plugin>
class PluginAdapter : public Adapter {
public:
    void load_interstitial(const Hook&) override {
        if constexpr (requires { plugin->load_interstitial(); }) {
            if (begin(op::load_interstitial)) plugin->load_interstitial();
        }
    }
    void show_interstitial(const Hook&) override {
        if constexpr (requires { plugin->show_interstitial(); }) {
            if (begin(op::show_interstitial)) plugin->show_interstitial();
        }
    }
    void show_banner(const Hook&) override {
        if constexpr (requires { plugin->show_banner(); }) {
            if (begin(op::show_banner)) plugin->show_banner();
        }
    }
    void hide_banner(const Hook&) override {
        if constexpr (requires { plugin->hide_banner(); }) {
            if (begin(op::hide_banner)) plugin->hide_banner();
        }
    }
    void load_rewarded_video(const Hook&) override {
        if constexpr (requires { plugin->load_video(); }) {
            if (begin(op::load_rewarded_video)) plugin->load_video();
        }
    }

protected:
    using Extra = AdPlugin::Extra;

    PluginAdapter(Core& core, LibAdsUtils& lib_ads_utils, Profile profile)
        : Adapter(core, lib_ads_utils, std::move(profile)),
          plugin(plugins() ? plugins()->template find<Plugin>() : nullptr) {
        if constexpr (std::derived_from<Plugin, AdPlugin>) {
            if (plugin) plugin->SetDebugMode(settings().debug);
        }
    }

    /// Announces the operation. True when it can go on to the plugin.
    bool begin(Operation operation, const auto&... ids) const {
        return announce(operation, ids...) && plugin;
    }
    bool plugin_offers(Extra extra) const { return plugin && plugin->offers(extra); }

    /// For a network whose `init` takes `pid` and `sid`. Without them not even "init" is logged.
    void start_with_both_ids(const InitParams& params) {
        if (!params.pid || !params.sid) return;
        log("init");
        if (plugin) plugin->init(*params.pid, *params.sid);
    }

    Plugin* plugin;
};

}  // namespace zarvelo::ads
