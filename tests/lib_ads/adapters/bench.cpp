/*
 * Puts one adapter on a test device with a recording plugin and turns what happens into a line of
 * text. Plugin calls and replies to the core are printed to the platform's log, where the
 * adapter's own lines go as well, so a single log keeps their order. run() translates a step into
 * a call of the adapter or a report from the network, and transcript() reads the log from where
 * the last reading ended. A Bench therefore gives out each entry once.
 */
#include "lib_ads/adapters/bench.hpp"

#include "app/ad_providers.hpp"

namespace zarvelo::ads {

// Maps each key to the name of the event by which its native code reports. report() looks names up
// with at(), which throws for a key that is not here, and the tests loop over this table to reach
// each adapter.
const std::map<std::string, std::string> networks{
    {"adcolony", "AdColonyEvent"},     {"admob", "AdmobEvent"},
    {"applovin", "ApplovinEvent"},     {"appodeal", ""},
    {"avocarrot", "AvocarrotEvent"},   {"chartboost", "ChartboostEvent"},
    {"fyber", "FyberEvent"},           {"inmobi", "InMobiEvent"},
    {"ironsource", "IronsourceEvent"}, {"kidoz", "KidozEvent"},
    {"mobvista", "MobvistaEvent"},     {"mytarget", "MyTargetEvent"},
    {"onemobile", "OnemobileEvent"},   {"smaato", "SmaatoEvent"},
    {"startapp", "StartAppEvent"},     {"superawesome", "SuperawesomeEvent"},
    {"unityads", "UnityAdsEvent"},     {"vungle", "VungleEvent"},
};

namespace {

// Tells the Bench's own notes from other lines in the shared log. transcript() takes it off again.
constexpr std::string_view note_mark = "bench: ";

// The pointers name methods of the base class, but a call through them reaches the adapter's
// override. Starting and asking for readiness have other signatures, so run() handles them by
// itself.
const std::map<std::string, void (ProviderLibrary::*)(const Hook&)> operations{
    {"load_interstitial", &ProviderLibrary::load_interstitial},
    {"show_interstitial", &ProviderLibrary::show_interstitial},
    {"load_video", &ProviderLibrary::load_video},
    {"show_video", &ProviderLibrary::show_video},
    {"load_banner", &ProviderLibrary::load_banner},
    {"show_banner", &ProviderLibrary::show_banner},
    {"hide_banner", &ProviderLibrary::hide_banner},
    {"destroy_banner", &ProviderLibrary::destroy_banner},
    {"load_rewarded_video", &ProviderLibrary::load_rewarded_video},
    {"show_rewarded_video", &ProviderLibrary::show_rewarded_video},
};

const std::map<std::string, SystemEvent::Type> system_events{
    {"start", SystemEvent::Type::start},
    {"suspend", SystemEvent::Type::suspend},
    {"resume", SystemEvent::Type::resume},
    {"exit", SystemEvent::Type::exit},
};

// Goes through the interfaces and adds the plugin under the one whose name matches. If none does,
// nothing is added and nothing complains.
template <class... Interfaces>
void install_as(Plugins& plugins, const std::string& name,
                std::shared_ptr<RecordingPlugin> plugin) {
    ((Interfaces::name == name ? plugins.add<Interfaces>(name, plugin) : void()), ...);
}

Settings settings_for(const BenchSetup& options) {
    Settings settings{.targetPlatform = options.store,
                      .debug = true,
                      .accounts = {.inmobi = "ACCOUNT", .mobvista = "KEY"},
                      .showAds = true,
                      .disable_remote_config = true};
    // The test's changes come after the defaults, so they can also take back an account or the
    // debug flag.
    if (options.adjust) options.adjust(settings);
    return settings;
}

}  // namespace

void install(Plugins& plugins, const std::string& key, std::shared_ptr<RecordingPlugin> plugin) {
    // "kidoz", for example, becomes "plugin.morvik.lib_ads.kidoz". The name must equal the
    // constant in the plugin's interface, or install_as finds no match.
    const auto name = key == "appodeal" ? "plugin.appodeal" : "plugin.morvik.lib_ads." + key;
    install_as<AdcolonyPlugin, AdmobPlugin, ApplovinPlugin, AppodealPlugin, AvocarrotPlugin,
               ChartboostPlugin, FyberPlugin, InmobiPlugin, IronsourcePlugin, KidozPlugin,
               MobvistaPlugin, MytargetPlugin, OnemobilePlugin, SmaatoPlugin, StartappPlugin,
               SuperawesomePlugin, UnityadsPlugin, VunglePlugin>(plugins, name, plugin);
    // The library is added under both of its names, whatever the network, and with the same
    // recorder, so its calls land in the same transcript.
    plugins.add<MorvikLib>("lib_morvik_win", plugin);
    plugins.add<MorvikLib>("morvikLib", plugin);
}

void report(Platform& platform, RecordingPlugin& plugin, const std::string& key,
            const std::string& event) {
    // "rewardedVideo:loaded" is split into the type "rewardedVideo" and the status "loaded".
    const std::size_t colon = event.find(':');
    const std::string type = event.substr(0, colon), status = event.substr(colon + 1);
    // A plugin that was given a listener reports straight to it, and the others through an event
    // on the platform. The reason "why" is the same either way.
    if (plugin.listener) return plugin.listener({type, status, "why", "coins"});
    platform.events.dispatch(NativeAdEvent{networks.at(key), key, type, status, "why"});
}

Bench::Bench(std::string key, BenchSetup options)
    : TestDevice({.panel = options.panel}), key(key), core(platform, settings_for(options)) {
    // The recorder and the listeners for replies are in place before the adapter is made on the
    // last line. Otherwise what the adapter does while it is being made, such as passing on the
    // debug flag, would be lost.
    plugin->write = [this](const std::string& text) { note(text); };
    // Analytics get the recorder even when no plugin is installed, so entries like "#init" don't
    // depend on that option.
    core.analytics.web = plugin.get();
    if (options.installed) install(platform.plugins, key, plugin);
    note_replies<InterstitialEvent>("interstitial");
    note_replies<BannerEvent>("banner");
    note_replies<VideoEvent>("video");
    note_replies<PanelEvent>("panel");
    note_replies<NativeAdReply>("native_ad");
    adapter = ad_providers().at(key)(core, lib_ads_utils);
}

// A failed load of a rewarded video becomes "<video preload false>". Success, info and data are
// left out if the reply has none. The sender is checked here, so each test also proves that
// replies carry the adapter's own key.
template <class Event>
void Bench::note_replies(const char* name) {
    platform.events.listen<Event>(*this, [this, name](const AdReply& reply) {
        EXPECT_EQ(reply.provider, key);
        std::string text = fmt::format("<{} {}", name, name_of(reply.action));
        if (reply.success) text += *reply.success ? " true" : " false";
        if (reply.info) text += " info=" + *reply.info;
        if (reply.data) text += " data=" + *reply.data;
        note(text + ">");
        // The text leaves out some fields, so the whole reply is kept for tests that need them.
        last_reply = reply;
    });
}

void Bench::note(const std::string& text) {
    platform.log.print(std::string(note_mark) + text);
}

// A step is a name followed by flags that take something away: "init -sid" starts the adapter
// without its sid, and "-layout" empties the layout fields together. Without flags the hook is
// complete.
std::string Bench::run(const std::string& step) {
    const auto unless = [&]<class T>(const char* word, T value) {
        return step.find(word) == step.npos ? std::optional(value) : std::nullopt;
    };
    const Hook hook{.p = key,
                    .pid = unless("-pid", "P"),
                    .sid = unless("-sid", "S"),
                    .tid = unless("-tid", "T"),
                    .yAlign = unless("-layout", YAlign::bottom),
                    .size = unless("-layout", "big"),
                    .banner_size = unless("-layout", "BIG"),
                    .banner_width = unless("-layout", 300),
                    .banner_height = unless("-layout", 40)};
    // Both are set anew at each step, so a flag does not carry over to the next run. It also means
    // that values a test sets on the plugin by hand last until then.
    plugin->in_stock = step.find("-stock") == step.npos;
    plugin->has_extras = step.find("-extras") == step.npos;

    // Reads and drops the entries left from before, so the result holds just what this step
    // causes.
    transcript();
    const std::string name = step.substr(0, step.find(' '));
    if (name == "init") {
        // The parameters are a local copy, since an adapter may change them while it starts. The
        // list of ids goes together with the sid: without one, it is empty too.
        InitParams params{hook.pid,
                          hook.sid,
                          hook.tid,
                          hook.sid ? Ids{"S", "S,2"} : Ids{},
                          {AdType::rewarded_video, AdType::interstitial, AdType::banner}};
        adapter->init(params);
    } else if (name == "ready") {
        note(adapter->is_rewarded_video_ready(hook) ? "yes" : "no");
    } else if (system_events.contains(name)) {
        adapter->onSystemEvent({system_events.at(name)});
    } else if (operations.contains(name)) {
        (*adapter.*operations.at(name))(hook);
    } else {
        // Any other name must be a report of the form "type:status". This catches a misspelt step,
        // which would otherwise pass as an event that nobody answers.
        EXPECT_NE(name.find(':'), name.npos) << "no such step: " << name;
        report(platform, *plugin, key, name);
    }
    return transcript(name);
}

std::string Bench::transcript(std::string_view operation) {
    // The key "admob" gives "LIB_ADS_ADMOB". The space and bracket required after it below keep
    // out the lines of a module whose longer name begins the same way.
    std::string tag = "LIB_ADS_";
    for (const char letter : key) tag += static_cast<char>(std::toupper(letter));

    std::vector<std::string> entries;
    // The position is a member, so the next call goes on where this one ends.
    for (; lines_read_ < log_lines().size(); ++lines_read_) {
        const std::string& line = log_lines()[lines_read_];
        if (line.starts_with(note_mark)) entries.push_back(line.substr(note_mark.size()));
        if (!line.starts_with(tag + " (")) continue;

        // The text starts after the first "): ", which is three characters long.
        const std::string text = line.substr(line.find("): ") + 3);
        // Answers about readiness are shortened: a line ending in ": true" becomes "READY:true",
        // and the bare question becomes "READY?".
        if (text.starts_with("is_rewarded_video_ready: ")) {
            entries.push_back("READY:" + text.substr(text.find(' ') + 1));
        } else if (text == "is_rewarded_video_ready") {
            entries.push_back("READY?");
        } else {
            // Most steps log their own name first, which would repeat the step in each expected
            // text, so it shrinks to "*". Without an operation to compare with, the name appears
            // in quotes like other lines.
            entries.push_back(text == operation ? "*" : "'" + text + "'");
        }
    }
    return fmt::format("{}", fmt::join(entries, " "));
}

}  // namespace zarvelo::ads
