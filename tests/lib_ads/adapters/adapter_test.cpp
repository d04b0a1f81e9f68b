/*
 * Checks the adapters between the ad core and the networks' native plugins. A Bench holds one
 * adapter, run() gives it a step written as text, and the transcript that comes back is compared
 * as a whole. In it, plugin calls stand as they are, the adapter's log lines in quotes, or as "*"
 * if they just name the step, and replies to the core in angle brackets. The first tests go
 * through tables of networks, the later ones cover what is peculiar to one. Each run() drops what
 * was noted before it, so the order of run() and transcript() matters.
 */
#include "lib_ads/adapters/bench.hpp"
#include "support/game.hpp"

namespace zarvelo::ads {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Keys = std::set<std::string>;

// The result comes from the shared table, so a network added there is expected at once wherever
// this is used, and its adapter has to comply.
Keys all_but(const Keys& excepted) {
    Keys keys;
    for (const auto& [key, name] : networks) {
        if (!excepted.contains(key)) keys.insert(key);
    }
    return keys;
}

TEST(Adapters, FindTheirBackendOnlyOnTheirOwnStores) {
    const struct {
        Edition store;
        bool enterpriseBuild;
        Keys served;
    } cases[]{
        {Edition::amazon, true, all_but({})},
        {Edition::huawei, true, all_but({})},
        {Edition::itunes, true, all_but({"avocarrot", "onemobile", "smaato", "startapp"})},
        {Edition::windows, false, {"admob", "appodeal", "chartboost", "fyber"}},
        {Edition::play, false, {"appodeal"}},
        {Edition::itunes, false, {"appodeal"}},
        {Edition::vestrano, true, {"appodeal"}},
    };
    for (const auto& c : cases) {
        Keys served;
        for (const auto& [key, name] : networks) {
            Bench bench(key, {.store = c.store, .adjust = [&](Settings& settings) {
                                  settings.enterpriseBuild = c.enterpriseBuild;
                                  settings.lib_ads_logging_disabled = true;
                              }});
            // The recorder is replaced after the Bench is built, so what the adapter told its
            // plugin while it was being made does not count. A network is served if the load below
            // writes anything.
            bench.plugin->write = [&](const std::string&) { served.insert(bench.key); };
            // Unityads offers no interstitials, so it would look unserved if it were asked for
            // one. It is asked for a video instead.
            bench.run(key == "unityads" ? "load_video" : "load_interstitial");
        }
        EXPECT_EQ(served, c.served) << name_of(c.store) << " " << c.enterpriseBuild;
    }
}

TEST(Adapters, TellTheirPluginTheDebugFlagAndOfferTheirOwnTypesOfAd) {
    const std::map<AdType, Keys> offered{
        {AdType::banner,
         {"admob", "appodeal", "avocarrot", "fyber", "inmobi", "mytarget", "onemobile", "smaato",
          "startapp"}},
        {AdType::interstitial, all_but({"unityads"})},
        {AdType::interstitial_video, {"mobvista", "smaato", "superawesome", "unityads"}},
        {AdType::rewarded_video, all_but({"onemobile"})},
        {AdType::panel, {}},
    };
    for (const auto& [key, name] : networks) {
        SCOPED_TRACE(key);
        Bench bench(key);
        // No step has been run yet, so this is what making the adapter caused by itself.
        EXPECT_EQ(bench.transcript(), key == "appodeal"   ? ""
                                      : key == "unityads" ? "SetDebugMode(true, false)"
                                                          : "SetDebugMode(true)");
        for (const auto& [type, keys] : offered) {
            // The lists work both ways: an adapter must offer the types it is listed under and
            // refuse the others. The empty list for panels means that none may offer them.
            EXPECT_EQ(bench.adapter->offers(type), keys.contains(key));
        }
    }
}

TEST(Adapters, WithoutAPluginAreNeverReadyAndMostlySilent) {
    // Just the exceptions are listed. Each other pair of network and step must end without a reply
    // to the core.
    const std::map<std::string, std::string> answers{
        {"appodeal load_interstitial", "<interstitial preload false>"},
        {"appodeal load_banner", "<banner show false>"},
        {"appodeal load_rewarded_video", "<video preload false>"},
        {"chartboost load_rewarded_video", "<video preload false>"},
    };
    for (const auto& [key, name] : networks) {
        Bench bench(key, {.installed = false});
        for (const char* step :
             {"init", "load_interstitial", "show_interstitial", "load_video", "show_video",
              "load_banner", "show_banner", "hide_banner", "destroy_banner", "load_rewarded_video",
              "show_rewarded_video", "suspend", "resume", "exit"}) {
            const std::string transcript = bench.run(step), call = key + " " + step;
            // Log lines may come first, so the comparison starts at the first "<". Without a
            // reply, find gives npos, which substr would reject with an exception, so it is
            // lowered to the length, and the rest is then an empty text.
            const std::string reply =
                transcript.substr(std::min(transcript.find('<'), transcript.size()));
            EXPECT_EQ(reply, answers.contains(call) ? answers.at(call) : "") << call;
        }
        EXPECT_FALSE(bench.adapter->is_rewarded_video_ready({.pid = "P", .sid = "S"})) << key;
    }
}

TEST(Adapters, DifferInWhatAStartWithoutIdsCosts) {
    // The transcript belongs to a start with one id left out. `listens` tells whether the adapter
    // reacts to its network afterwards, and `may_start_later` whether a second, complete start
    // still reaches the plugin. Adcolony without a pid, for example, notes "#init", makes no init
    // call, listens, and can't be started again.
    const struct {
        const char *key, *step, *transcript;
        bool listens, may_start_later;
    } cases[]{
        {"adcolony", "init -pid", "* #init", true, false},
        {"adcolony", "init -sid", "* #init", true, false},
        {"admob", "init -sid", "* #init set_test_devices([])", true, false},
        {"appodeal", "init -pid", "*", false, false},
        {"chartboost", "init -pid", "*", true, false},
        {"chartboost", "init -sid", "*", true, false},
        {"fyber", "init -pid", "*", true, false},
        {"fyber", "init -sid", "*", true, false},
        {"ironsource", "init -pid", "* #init", false, true},
        {"kidoz", "init -pid", "*", true, false},
        {"kidoz", "init -sid", "*", true, false},
        {"mobvista", "init -pid", "* #init", true, false},
        {"onemobile", "init -pid", "* #init", false, true},
        {"smaato", "init -pid", "* #init", false, true},
        {"startapp", "init -pid", "* #init", true, false},
        {"unityads", "init -pid", "*", false, true},
        {"vungle", "init -pid", "* #init", true, false},
        {"vungle", "init -sid", "* #init", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.key, c.step));
        Bench bench(c.key);
        EXPECT_EQ(bench.run(c.step), c.transcript);
        // The event must come between the two starts, because a later successful one could make
        // the adapter listen and hide what the first one did.
        EXPECT_EQ(bench.run("interstitial:loaded") != "", c.listens);
        // Just the beginning is compared, since the arguments after P differ from network to
        // network.
        EXPECT_EQ(bench.run("init").starts_with("* #init init(P"), c.may_start_later);
    }
}

TEST(Adapters, StartNoNetworkWhoseAccountIsUnset) {
    for (const char* key : {"inmobi", "mobvista"}) {
        Bench bench(key, {.adjust = [](Settings& settings) { settings.accounts = {}; }});
        // The start is noted in the analytics but does not reach the plugin. "#init" has no
        // bracket after it, so both conditions can hold for the same text.
        EXPECT_THAT(bench.run("init"), testing::AllOf(HasSubstr("#init"), Not(HasSubstr("init("))));
        // The adapter listens all the same, so a load that is reported still gets its reply.
        EXPECT_THAT(bench.run("interstitial:loaded"), HasSubstr("preload true"));
    }
}

TEST(Adapters, SayWhetherTheyShowedAnAd) {
    Bench chartboost("chartboost"), kidoz("kidoz"), unityads("unityads");
    for (const bool in_stock : {true, false}) {
        // The stock is set on the plugin itself because the methods are called directly. A run()
        // would set it anew from the text of its step.
        for (Bench* bench : {&chartboost, &kidoz, &unityads}) bench->plugin->in_stock = in_stock;
        EXPECT_EQ(chartboost.as<Chartboost>().show_interstitial(), in_stock);
        EXPECT_EQ(kidoz.as<Kidoz>().show_rewarded_video(), in_stock);
        EXPECT_EQ(unityads.as<Unityads>().show_rewarded_video("S"), in_stock);
    }
    // For these two the result depends on whether a plugin is there.
    for (const bool installed : {true, false}) {
        EXPECT_EQ(Bench("mobvista", {.installed = installed}).as<Mobvista>().show_video(),
                  installed);
        EXPECT_EQ(Bench("smaato", {.installed = installed}).as<Smaato>().show_video(), installed);
    }
}

TEST(Adapters, IgnoreNativeCodeThatCallsBackTooLate) {
    Bench admob("admob"), appodeal("appodeal");
    // A slow plugin keeps its question open until the test answers it. The first answer arrives in
    // time and leads to a show, which proves that the callback works before the late one is tried.
    admob.plugin->slow = true;
    admob.run("show_interstitial");
    admob.plugin->question(true);
    EXPECT_EQ(admob.transcript(), "show_interstitial()");
    admob.adapter.reset();
    // The plugin outlives the adapter and still holds the callback, so the answer must not touch
    // the adapter that is gone.
    admob.plugin->question(true);
    EXPECT_EQ(admob.transcript(), "");

    appodeal.run("init");
    appodeal.adapter.reset();
    // A step with a colon goes to the plugin's listener or the event system and not through the
    // adapter pointer, so it can be run after the reset. A step such as "init" could not.
    EXPECT_EQ(appodeal.run("interstitial:closed"), "");
}

TEST(Admob, KeepsItsBannerBelowTheNotchExceptOnItunes) {
    // The 40 is the banner height that run() puts into the hook, and the number after it is the
    // distance from the edge: 96 on this tall phone, 0 on the same phone with the iTunes store.
    EXPECT_THAT(Bench("admob", {.panel = tall_phone}).run("load_banner"), HasSubstr("40, 96)"));
    EXPECT_THAT(Bench("admob", {.store = Edition::itunes, .panel = tall_phone}).run("load_banner"),
                HasSubstr("40, 0)"));
    // Without layout fields in the hook the adapter works out the size itself, here 360 by 50 on a
    // tablet.
    EXPECT_THAT(Bench("admob", {.panel = tablet}).run("load_banner -layout"),
                HasSubstr("CALCULATED, 360, 50"));
}

TEST(Admob, HasNativeAdsIfItsPluginDoes) {
    Bench bench("admob");
    const auto load_and_show = [&] {
        // This throws away what was noted before, such as the debug call from the adapter's start,
        // so both uses compare their own two calls alone.
        bench.transcript();
        bench.as<Admob>().load_native_ad({.pid = "P"});
        bench.as<Admob>().show_native_ad();
        return bench.transcript();
    };
    EXPECT_EQ(
        load_and_show(),
        "'load_native_ad' #native_ad_load load_native_ad(P, false, true, false, top, portrait) "
        "'show_native_ad' show_native_ad()");
    // The plugin stays installed and just lacks the native functions. The load is still counted in
    // the analytics, but log lines take the place of both plugin calls.
    bench.plugin->has_extras = false;
    EXPECT_EQ(load_and_show(),
              "'load_native_ad' #native_ad_load 'load_native_ad: no native ads implementation' "
              "'show_native_ad' 'show_native_ad: no native ads implementation'");
}

TEST(Adcolony, CutsATextOfZonesAtItsCommasAndKeepsTheListInItsPlace) {
    Bench bench("adcolony");
    InitParams params{.pid = "P", .sid = "a,,b, c,"};
    bench.adapter->init(params);
    // Empty pieces are dropped, while spaces are kept: "a,,b, c," becomes "a", "b" and " c". That
    // is why two spaces stand before the c, one from the list and one from the zone.
    EXPECT_THAT(bench.transcript(), HasSubstr("'Convert zones to table' init(P, [a, b,  c], "));
    // The adapter changes the caller's parameters: the text is cleared and the list takes over, so
    // later code finds the zones in one form.
    EXPECT_EQ(params.sid, std::nullopt);
    EXPECT_THAT(params.sids, ElementsAre("a", "b", " c"));
    bench.as<Adcolony>().set_test_mode(true);
    EXPECT_EQ(bench.transcript(), "'set_test_mode' set_test_mode(true)");
}

TEST(Appodeal, NamesNoTypesWhenItSupportsNoneOfThem) {
    Bench bench("appodeal");
    // Appodeal does not offer this type, so nothing is left to name, and the plugin gets nil
    // instead of an empty list.
    InitParams params{.pid = "P", .types = {AdType::interstitial_video}};
    bench.adapter->init(params);
    EXPECT_THAT(bench.transcript(), HasSubstr("init(P, false, true, nil)"));
}

TEST(Fyber, HearsWhatTheNetworkReportsWhileItStarts) {
    Bench bench("fyber");
    // The network reports a banner from inside its own init call, so the adapter has to listen
    // before it makes that call. Replies are noted by the Bench and not by this function, so they
    // still reach the transcript.
    bench.plugin->write = [&](const std::string& call) {
        if (call == "init(P, S)") report(bench.platform, *bench.plugin, "fyber", "banner:loaded");
    };
    EXPECT_THAT(bench.run("init"), HasSubstr("<banner show true>"));
}

TEST(Superawesome, TakesOverTheParentalGate) {
    Bench bench("superawesome",
                {.adjust = [](Settings& settings) { settings.parental_gate = true; }});
    // Setting the gate is a call of its own, which comes after init and the test mode.
    EXPECT_EQ(bench.run("init"),
              "* #init init() set_test_mode(false) set_parental_gate_mode(true)");
}

TEST(Vungle, AnswersForALoadThatIsNotReportedInFifteenSeconds) {
    Bench bench("vungle", {.store = Edition::itunes});
    bench.run("init");
    bench.run("load_interstitial");
    bench.wait(10s);
    // The second load starts the fifteen seconds again. It comes at 10 s, so there is silence
    // until 24.9 s, and by 25.1 s the adapter has asked the plugin and replied once for both
    // loads.
    bench.run("load_interstitial");
    bench.wait(14900ms);
    EXPECT_EQ(bench.transcript(), "");
    bench.wait(200ms);
    EXPECT_EQ(bench.transcript(), "is_interstitial_loaded(S) <interstitial preload true>");
    // The reply comes from the adapter's own check, so it carries no event of the network.
    EXPECT_FALSE(bench.last_reply.value()._event);
}

TEST(Vungle, DropsACheckThatIsNotNeeded) {
    const std::string interstitial = "is_interstitial_loaded(S) <interstitial preload false>";
    const std::string video = "is_video_loaded(S) <video preload false>";
    // `later` holds the checks that remain after the step. A report that one unit has loaded
    // cancels that unit's check, a "noads" on iTunes cancels neither, and an exit cancels both. On
    // Play no check follows the "noads".
    const struct {
        Edition store;
        std::string step, later;
    } cases[]{
        {Edition::itunes, "interstitial:loaded", video},
        {Edition::itunes, "rewardedVideo:loaded", interstitial},
        {Edition::itunes, "interstitial:noads", interstitial + " " + video},
        {Edition::itunes, "exit", ""},
        {Edition::play, "interstitial:noads", ""},
    };
    for (const auto& c : cases) {
        Bench bench("vungle", {.store = c.store});
        for (const char* step : {"init", "load_interstitial", "load_rewarded_video"})
            bench.run(step);
        // The stock stays empty after this step, as nothing sets it again, so the checks that do
        // run answer false. What the step itself causes is returned here and dropped.
        bench.run(c.step + " -stock");
        // Sixteen seconds are enough for each check that was started to have run.
        bench.wait(16s);
        EXPECT_EQ(bench.transcript(), c.later) << c.step;
    }
}

}  // namespace
}  // namespace zarvelo::ads
