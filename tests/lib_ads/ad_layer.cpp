/*
 * Builds advert configurations as JSON and runs the ad core against networks that follow a script.
 * The core gets its configuration from the test server and makes a Network for a provider through
 * the factories in networks(). A Network notes its calls in the layer's list and answers a load
 * through reply(), which sends an event back to the core. Tests steer this with the layer's public
 * sets, which are read at each load, except for the lacking types, which are read when a Network
 * is made.
 */
#include "lib_ads/ad_layer.hpp"

namespace zarvelo {

Json hook(const std::string& provider, const std::string& type, int priority, const Json& more) {
    Json fields{{"p", provider}, {"pid", "id"}, {"ty", type}, {"pr", priority}};
    // The extra fields go in last, so they win over the defaults: a "pr" in `more` replaces the
    // priority argument.
    fields.update(more);
    return fields;
}

Json configuration(const std::vector<Json>& hooks, const Json& more) {
    Json fields{{"a", "zarvelo"},
                {"h", "new_customer"},
                {"uh", "6"},
                {"s", {{"play", hooks}, {"itunes", hooks}}}};
    // This replaces whole top-level fields and does not merge them. An "s" that names just "play"
    // therefore removes the "itunes" hooks too.
    fields.update(more);
    return fields;
}

// Being nested, this class may write to the layer's private list of calls. It holds a plain
// reference, so the layer must outlive it.
class AdLayer::Network : public ProviderLibrary {
public:
    using enum AdType;

    // The base class is set up before the members, so the types are worked out from the parameter,
    // before it is moved into key_. For the same reason types_of is static and gets the layer
    // passed in.
    Network(AdLayer& layer, std::string key)
        : ProviderLibrary(types_of(layer, key)), layer_(layer), key_(std::move(key)) {}

    void init(InitParams&) override { note("init"); }
    void onSystemEvent(const SystemEvent& event) override {
        // Other system events leave no trace in calls().
        if (event.type == SystemEvent::Type::resume) note("resume");
    }
    void load_interstitial(const Hook&) override {
        load("load_interstitial", AdUnit::interstitial);
    }
    void show_interstitial(const Hook&) override { note("show_interstitial"); }
    // A video between scenes is answered as an interstitial, whereas a rewarded video has a unit
    // of its own.
    void load_video(const Hook&) override { load("load_video", AdUnit::interstitial); }
    void show_video(const Hook&) override { note("show_video"); }
    // A banner answers with "show" instead of "preload", as this class has no separate step for
    // showing one.
    void load_banner(const Hook&) override { load("load_banner", AdUnit::banner, AdAction::show); }
    void hide_banner(const Hook&) override { note("hide_banner"); }
    void destroy_banner(const Hook&) override { note("destroy_banner"); }
    void load_rewarded_video(const Hook&) override { load("load_rewarded_video", AdUnit::video); }
    void show_rewarded_video(const Hook&) override { note("show_rewarded_video"); }
    bool is_rewarded_video_ready(const Hook&) override { return layer_.video_in_stock; }
    void load_panel(const Hook&) override { load("load_panel", AdUnit::panel); }
    void show_panel(const Hook&) override { note("show_panel"); }
    void hide_panel(const Hook&) override { note("hide_panel"); }

private:
    static std::set<AdType> types_of(const AdLayer& layer, const std::string& key) {
        std::set types{interstitial, interstitial_video, banner, rewarded_video, panel};
        if (const auto lacks = layer.lacking.find(key); lacks != layer.lacking.end()) {
            for (const AdType type : lacks->second) types.erase(type);
        }
        return types;
    }

    void note(const char* operation) { layer_.calls_.push_back(key_ + " " + operation); }
    void load(const char* operation, AdUnit unit, AdAction answer = AdAction::preload) {
        // The call is noted before the script is looked at, so a silent network's load still
        // appears in calls(). A network that is both silent and sold out stays silent.
        note(operation);
        if (layer_.silent.contains(key_)) return;
        layer_.reply(unit, answer, !layer_.sold_out.contains(key_), key_);
    }

    AdLayer& layer_;
    std::string key_;
};

// The server is declared before the core, because settings_for needs its address. The script's
// sets and the list of calls are declared after lib_ads and don't exist yet while it is built, so
// networks() hands over factories that must not run until later.
AdLayer::AdLayer(const Json& served, GameSetup options)
    : TestDevice(options.setup), core(platform, settings_for(options)), lib_ads(core, networks()) {
    if (!served.is_null()) server.answer("get_settings", {served.dump()});
    platform.events.listen<RewardedVideoEvent>(
        *this, [this](const RewardedVideoEvent& event) { video_events.push_back(event); });
}

Settings AdLayer::settings_for(const GameSetup& options) {
    Build build = options.build;
    if (build.edition == Edition::vestrano) build.edition = Edition::play;
    build.hosts.ads = server.host();

    Settings settings = make_settings(build, platform);
    settings.network_mode = "http://";
    settings.banners_disabled = false;
    settings.disable_remote_config = true;
    // The test's own changes come last, so they can overrule the settings above.
    if (options.adjust) options.adjust(settings);
    return settings;
}

ProviderModules AdLayer::networks() {
    ProviderModules modules;
    for (const char* key : {"admob", "kidoz", "morvik", "unityads"}) {
        // The key is a pointer to a string literal, which stays valid after the loop, so it can be
        // captured by value and used whenever the factory is called.
        modules[key] = [this, key](Core&, LibAdsUtils&) {
            return std::make_unique<Network>(*this, key);
        };
    }
    return modules;
}

void AdLayer::start() {
    bool applied = false;
    // Listening starts before autoinit, so that an event sent during that call is not missed. The
    // latest event counts: a result other than initialized sets the flag back to false.
    const Handle listener = platform.events.listen<LibAdsV2Event>(*this, [&](const auto& event) {
        applied = event.result == LibAdsV2Event::Result::initialized;
    });
    lib_ads.autoinit();
    EXPECT_TRUE(wait_until([&] { return applied; }, 60s));
}

void AdLayer::start_and_preload() {
    start();
    // The wait is taken from the core's own delay for the video unit, with 100 ms to spare.
    wait(lib_ads.state.PRELOAD_AFTER_TIME[AdUnit::video] + 100ms);
    // Start calls are removed so that tests compare the loads alone: "admob init" goes, "admob
    // load_interstitial" stays.
    std::erase_if(calls_, [](const std::string& call) { return call.ends_with(" init"); });
}

void AdLayer::reply(AdUnit unit, AdAction action, std::optional<bool> success,
                    std::string provider) {
    send_reply(platform.events, unit, {std::move(provider), action, success});
}

Json AdLayer::document(std::string_view name) const {
    // A file that is absent or does not parse gives a null Json, so a test can compare the result
    // without checking first.
    return json::parse(platform.files.read(name).value_or("")).value_or(Json());
}

}  // namespace zarvelo
