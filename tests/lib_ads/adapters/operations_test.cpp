/*
 * Plays scripted steps against one ad adapter at a time and compares what each step caused with
 * the text expected for it. The table has a script for each adapter, and a further one where
 * another edition makes the adapter act differently. Each script runs once per settings flag on a
 * new bench, and its steps share that bench, so what one step leaves behind in the adapter decides
 * what a later one does. Expected texts carry flag names in braces, filled in from the bench's
 * settings before the comparison. After the steps, a second init must call nothing, and the
 * analytics category is checked.
 */
#include "lib_ads/adapters/bench.hpp"

namespace zarvelo::ads {
namespace {

/// A transcript names flags in braces. A step without one only prepares the next.
struct Step {
    // A step written with one string, such as {"rewardedVideo:loaded"}, leaves `transcript` null
    // through aggregate initialisation. Null means "run it but do not compare", which differs from
    // any string, since a string must match in full. In the "mytarget" script such a step makes
    // the next show_rewarded_video expect show_video(), while the show after that expects just "*
    // #rewarded_show", because the first one used up the loaded video.
    const char *step, *transcript;
};
// The steps of a script form one story and can't be reordered freely. In "admob", "ready" expects
// false after a video was shown, true after "resume" has asked the plugin again, and false once
// more after "resume -stock". A step put between these can change the answers of the ones below
// it, so a new case is easiest to add where no remembered state is in play, or in a script of its
// own.
struct Script {
    // `name` becomes the suffix of the GoogleTest name, so it must be unique in the table and hold
    // just letters, digits and underscores. `key` picks the adapter and is also part of the
    // expected analytics category. Two scripts may share a key: "adcolony" and
    // "adcolony_on_itunes" both use "adcolony" and differ in the edition.
    const char *name, *key;
    // Each list begins with an init, with or without ids, and the test body counts on that: it
    // expects a further init at the end to be a repeat, and it expects at least one analytics
    // report, which the "#init" of the first step supplies.
    std::vector<Step> steps;
    // Stands last so that a script for the play edition can leave it out. The edition can change
    // which interface is called and whether a call is made: load_rewarded_video for "chartboost"
    // expects load_video() on play, but "#rewarded_noads" and a failed preload reply on windows.
    Edition store = Edition::play;
};

// clang-format off
const Script scripts[]{
    {"adcolony", "adcolony", {
        {"init", "* #init init(P, [S, S,2], {consent}, {request}) set_test_mode({test})"},
        {"init:success", "set_test_mode({test})"},
        {"load_interstitial", "* #interstitial_load load_interstitial(S, P)"},
        {"load_interstitial -sid", "*"},
        {"show_interstitial -stock", "* #interstitial_show show_interstitial()"},
        {"load_rewarded_video -pid", "* #rewarded_load load_video(S, nil)"},
        {"load_rewarded_video -sid", "*"},
        {"show_rewarded_video", "* #rewarded_show READY? is_video_loaded() READY:true show_video(S)"},
        {"show_rewarded_video -stock", "* #rewarded_show READY? is_video_loaded() READY:false"},
        {"show_rewarded_video -sid", "* #rewarded_show"},
        {"suspend", "'applicationSuspend'"}}},
    {"adcolony_on_itunes", "adcolony", {
        {"init", "* #init init(P, [S, S,2], {consent}, {request})"},
        {"init:success", "set_test_mode({test})"}}, Edition::itunes},
    {"admob", "admob", {
        {"init", "* #init init(S, {consent}, {request}) set_test_devices([])"},
        {"load_interstitial", "* #interstitial_load load_interstitial(P, {test}, {child}, {dff})"},
        {"load_interstitial -pid", "*"},
        {"show_interstitial", "* #interstitial_show is_interstitial_loaded() show_interstitial()"},
        {"show_interstitial -stock", "* #interstitial_show is_interstitial_loaded()"},
        {"load_banner", "* #banner_load load_banner(P, {test}, {child}, {dff}, bottom, portrait, BIG, 300, 40, 0)"},
        {"load_banner -layout", "* #banner_load load_banner(P, {test}, {child}, {dff}, top, portrait, CALCULATED, 320, 50, 0)"},
        {"load_banner -pid", "*"},
        {"show_banner", "* show_banner()"},
        {"hide_banner", "* hide_banner()"},
        {"destroy_banner", "* destroy_banner()"},
        {"destroy_banner -extras", "* 'admob.destroy_banner not implemented'"},
        {"show_rewarded_video", "* #rewarded_show READY? READY:false"},
        {"rewardedVideo:loaded"},
        {"load_rewarded_video", "* #rewarded_load load_video(P, {test}, {child}, {dff})"},
        {"load_rewarded_video -pid", "*"},
        {"show_rewarded_video", "* #rewarded_show READY? READY:true show_video()"},
        {"ready", "READY? READY:false no"},
        {"suspend", "'applicationSuspend' 'pause_admob true'"},
        {"resume", "'applicationResume' 'pause_admob false' 'is_rewarded_video_ready_check_async' "
                   "is_video_loaded() 'is_rewarded_video_ready_check_native: true'"},
        {"ready", "READY? READY:true yes"},
        {"resume -stock"},
        {"ready", "READY? READY:false no"},
        {"start", "'applicationStart'"},
        {"exit", "'applicationExit' 'destroy_admob'"}}},
    {"admob_on_windows", "admob", {
        {"init", "* #init"},
        {"load_interstitial", "* #interstitial_load Admob.load_interstitial[P, {mode}, {child_or_nil}, {dff_or_nil}]"},
        {"show_interstitial", "* #interstitial_show Admob.isLoaded[nil, nil, nil, nil, callback] "
                              "'is loaded: true' Admob.show_interstitial[]"},
        {"show_interstitial -stock", "* #interstitial_show Admob.isLoaded[nil, nil, nil, nil, callback] 'is loaded: false'"},
        {"load_banner", "* #banner_load Admob.load_banner[P, {mode}, {child_or_no}, {dff_or_nil}, nil, bottom]"},
        {"show_banner", "* Admob.show_banner[]"},
        {"hide_banner", "* Admob.hide_banner[]"},
        {"destroy_banner", "*"},
        {"rewardedVideo:loaded"},
        {"load_rewarded_video", "* #rewarded_load Admob.load_video[P, {mode}, {child_or_nil}, {dff_or_nil}]"},
        {"ready", "READY? READY:false no"},
        {"suspend", "'applicationSuspend' 'pause_admob true' Admob.on_pause[]"},
        {"resume", "'applicationResume' 'pause_admob false' Admob.on_resume[] 'is_rewarded_video_ready_check_async' "
                   "Admob.isVideoLoaded[nil, nil, nil, nil, callback] 'is_rewarded_video_ready_check_native: true'"},
        {"show_rewarded_video", "* #rewarded_show READY? READY:true Admob.show_video[]"},
        {"exit", "'applicationExit' 'destroy_admob' Admob.on_destroy[]"}}, Edition::windows},
    {"applovin", "applovin", {
        {"init -pid -sid", "* #init init({consent}, {request}) set_test_mode({test})"},
        {"load_interstitial", "* #interstitial_load load_interstitial(S)"},
        {"load_interstitial -sid", "* #interstitial_load load_interstitial(nil)"},
        {"show_interstitial -stock", "* #interstitial_show show_interstitial()"},
        {"load_rewarded_video", "* #rewarded_load load_video(S)"},
        {"load_rewarded_video -sid", "* #rewarded_load load_video(nil)"},
        {"show_rewarded_video", "* #rewarded_show is_video_loaded() READY:true show_video()"},
        {"show_rewarded_video -stock", "* #rewarded_show is_video_loaded() READY:false 'Rewarded not ready'"},
        {"suspend", ""}}},
    {"appodeal", "appodeal", {
        {"init", "* #init init(P, {test}, true, [banner, interstitial, rewardedVideo])"},
        {"load_interstitial", "* #interstitial_load isLoaded(interstitial, nil) <interstitial preload true>"},
        {"load_interstitial -stock", "* #interstitial_load isLoaded(interstitial, nil) <interstitial preload false>"},
        {"show_interstitial", "* #interstitial_show isLoaded(interstitial, nil) show(interstitial, nil)"},
        {"show_interstitial -stock", "* #interstitial_show isLoaded(interstitial, nil) 'interstitial not available'"},
        {"load_banner", "* #banner_load isLoaded(banner, bottom) 'show_banner' isLoaded(banner, nil) "
                        "show(banner, bottom) <banner show true>"},
        {"load_banner -layout -stock", "* #banner_load isLoaded(banner, top) 'banner not available - load' <banner show false>"},
        {"show_banner -stock", "* isLoaded(banner, nil) 'banner not available - show'"},
        {"destroy_banner", "'hide_banner' hide(banner)"},
        {"load_rewarded_video", "* #rewarded_load isLoaded(rewardedVideo, nil) <video preload true>"},
        {"show_rewarded_video", "* #rewarded_show isLoaded(rewardedVideo, nil) show(rewardedVideo, nil)"},
        {"show_rewarded_video -stock", "* #rewarded_show isLoaded(rewardedVideo, nil) 'rewardedVideo not available'"},
        {"ready", "isLoaded(rewardedVideo, nil) READY:true yes"},
        {"suspend", ""}}},
    {"avocarrot", "avocarrot", {
        {"init -pid -sid", "* #init init({test})"},
        {"load_interstitial", "* #interstitial_load load_interstitial(P)"},
        {"load_interstitial -pid", "*"},
        {"show_interstitial", "* #interstitial_show is_interstitial_ready() show_interstitial()"},
        {"show_interstitial -stock", "* #interstitial_show is_interstitial_ready()"},
        {"load_banner", "* #banner_load load_banner(P, bottom, big)"},
        {"load_banner -layout", "* #banner_load load_banner(P, top, small)"},
        {"load_banner -pid", "*"},
        {"show_banner", "* show_banner()"},
        {"hide_banner", "* hide_banner()"},
        {"load_rewarded_video", "* #rewarded_load load_video(P)"},
        {"load_rewarded_video -pid", "*"},
        {"show_rewarded_video", "* #rewarded_show READY? is_video_ready() READY:true show_video()"},
        {"show_rewarded_video -stock", "* #rewarded_show READY? is_video_ready() READY:false"},
        {"suspend", "'applicationSuspend'"}}},
    {"chartboost", "chartboost", {
        {"init", "* #init init(P, S)"},
        {"load_interstitial -pid -sid", "* #interstitial_load load()"},
        {"show_interstitial", "#interstitial_show isLoaded() 'show_interstitial true' show()"},
        {"show_interstitial -stock", "#interstitial_show isLoaded() 'show_interstitial false'"},
        {"load_rewarded_video", "* #rewarded_load load_video()"},
        {"load_rewarded_video -extras", "* #rewarded_load #rewarded_noads <video preload false>"},
        {"show_rewarded_video", "* #rewarded_show is_video_loaded() READY:true show_video()"},
        {"show_rewarded_video -stock", "* #rewarded_show is_video_loaded() READY:false"},
        {"show_rewarded_video -extras", "* #rewarded_show"},
        {"suspend", "'applicationSuspend'"},
        {"resume", "'applicationResume'"},
        {"exit", "'applicationExit'"}}},
    {"chartboost_on_windows", "chartboost", {
        {"init", "* #init"},
        {"load_interstitial", "* #interstitial_load Chartboost.load"},
        {"show_interstitial", "#interstitial_show Chartboost.isLoaded 'show_interstitial true' Chartboost.show"},
        {"show_interstitial -stock", "#interstitial_show Chartboost.isLoaded 'show_interstitial false'"},
        {"load_rewarded_video", "* #rewarded_load #rewarded_noads <video preload false>"},
        {"ready", "READY:false no"},
        {"suspend", "'applicationSuspend' 'pause_chartboost true' Chartboost.on_pause"},
        {"resume", "'applicationResume' 'pause_chartboost false' Chartboost.on_resume"},
        {"exit", "'applicationExit' 'destroy chartboost' Chartboost.destroy"}}, Edition::windows},
    {"fyber", "fyber", {
        {"init", "* #init init(P, S)"},
        {"load_interstitial -pid -sid", "* #interstitial_load load_interstitial()"},
        {"show_interstitial -stock", "* #interstitial_show show_interstitial()"},
        {"load_banner", "* #banner_load load_banner(bottom, portrait)"},
        {"show_banner", "* show_banner()"},
        {"hide_banner", "* hide_banner()"},
        {"destroy_banner", "'destroy_fyber_banner' destroy_banner()"},
        {"load_rewarded_video", "* #rewarded_load load_video()"},
        {"show_rewarded_video", "* #rewarded_show show_video()"},
        {"rewardedVideo:loaded"},
        {"ready -stock", "READY:true yes"},
        {"show_rewarded_video"},
        {"ready", "READY:false no"},
        {"suspend", "'applicationSuspend'"},
        {"exit", "'applicationExit' 'destroy_fyber_banner' destroy_banner()"}}},
    {"fyber_on_itunes", "fyber", {
        {"init", "* #init Fyber.init[P, S]"},
        {"load_interstitial", "* #interstitial_load Fyber.load_interstitial[]"},
        {"show_interstitial", "* #interstitial_show Fyber.show_interstitial[]"},
        {"load_banner -layout", "* #banner_load Fyber.create_banner[top, portrait]"},
        {"show_banner", "* Fyber.show_banner[]"},
        {"hide_banner", "* Fyber.hide_banner[]"},
        {"destroy_banner", "'destroy_fyber_banner' Fyber.destroy_banner[]"},
        {"load_rewarded_video", "* #rewarded_load Fyber.load_video[]"},
        {"show_rewarded_video", "* #rewarded_show Fyber.show_video[]"}}, Edition::itunes},
    {"inmobi", "inmobi", {
        {"init -pid -sid", "* #init 'gdpr: {request_number}' init(ACCOUNT, {consent}, {request_number})"},
        {"load_interstitial", "* #interstitial_load load_interstitial(P)"},
        {"load_interstitial -pid", "*"},
        {"show_interstitial -stock", "* #interstitial_show show_interstitial(P)"},
        {"show_interstitial -pid", "* #interstitial_show"},
        {"load_banner", "* #banner_load load_banner(P, bottom)"},
        {"load_banner -pid", "*"},
        {"load_banner -extras", "* #banner_load 'load_banner not implemented'"},
        {"show_banner -extras", "* 'show_banner not implemented'"},
        {"hide_banner -extras", "* 'hide_banner not implemented'"},
        {"load_rewarded_video", "* #rewarded_load load_video(P)"},
        {"load_rewarded_video -pid", "*"},
        {"show_rewarded_video", "* #rewarded_show is_video_loaded(P) READY:true show_video(P)"},
        {"show_rewarded_video -stock", "* #rewarded_show is_video_loaded(P) READY:false"},
        {"show_rewarded_video -pid", "* #rewarded_show"},
        {"ready -pid", "READY:false no"},
        {"suspend", "'applicationSuspend'"}}},
    {"ironsource", "ironsource", {
        {"init", "* #init init(P, {consent}, {request})"},
        {"load_interstitial -pid -sid", "* #interstitial_load load_interstitial()"},
        {"show_interstitial", "* #interstitial_show is_interstitial_loaded() show_interstitial(S)"},
        {"show_interstitial -stock", "* #interstitial_show is_interstitial_loaded()"},
        {"load_rewarded_video", "* #rewarded_load is_video_loaded() READY:true #rewarded_loaded <video preload true>"},
        {"load_rewarded_video -stock", "* #rewarded_load is_video_loaded() READY:false #rewarded_noads <video preload false>"},
        {"show_rewarded_video", "* #rewarded_show is_video_loaded() READY:true show_video(S)"},
        {"show_rewarded_video -sid", "* #rewarded_show is_video_loaded() READY:true show_video(nil)"},
        {"show_rewarded_video -stock", "* #rewarded_show is_video_loaded() READY:false"},
        {"suspend", "'applicationSuspend'"}}},
    {"kidoz", "kidoz", {
        {"init", "* #init init(P, S)"},
        {"load_interstitial -pid -sid", "* #interstitial_load load_interstitial()"},
        {"show_interstitial -stock", "* #interstitial_show show_interstitial()"},
        {"load_rewarded_video", "* #rewarded_load load_video()"},
        {"show_rewarded_video", "* #rewarded_show is_video_loaded() show_video()"},
        {"show_rewarded_video -stock", "* #rewarded_show is_video_loaded()"},
        {"ready", "is_video_loaded() READY:true yes"},
        {"suspend", ""}}},
    {"mobvista", "mobvista", {
        {"init", "* #init init(P, KEY, {consent}, {request})"},
        {"load_interstitial", "* #interstitial_load load_interstitial(S)"},
        {"load_interstitial -sid", "*"},
        {"show_interstitial -stock -sid", "* #interstitial_show show_interstitial()"},
        {"load_video", "* #video_load load_skippable_video(S)"},
        {"load_video -sid", "*"},
        {"show_video -stock -sid", "* #video_show show_skippable_video()"},
        {"load_rewarded_video", "* #rewarded_load load_video(S)"},
        {"load_rewarded_video -sid", "*"},
        {"show_rewarded_video", "* #rewarded_show is_video_loaded(S) READY:true show_video(T, S)"},
        {"show_rewarded_video -stock", "* #rewarded_show is_video_loaded(S) READY:false"},
        {"show_rewarded_video -tid", "* #rewarded_show"},
        {"ready -sid", "READY:false no"},
        {"suspend", "'applicationSuspend'"}}},
    {"mytarget", "mytarget", {
        {"init -pid -sid", "* #init init({consent}, {request})"},
        {"load_interstitial", "* #interstitial_load load_interstitial(S)"},
        {"load_interstitial -sid", "*"},
        {"show_interstitial -stock -sid", "* #interstitial_show show_interstitial()"},
        {"load_banner -layout", "* #banner_load load_banner(S, top)"},
        {"load_banner -sid", "*"},
        {"show_banner", "* show_banner()"},
        {"hide_banner", "* hide_banner()"},
        {"load_rewarded_video", "* #rewarded_load load_video(S)"},
        {"load_rewarded_video -sid", "*"},
        {"rewardedVideo:loaded"},
        {"show_rewarded_video", "* #rewarded_show show_video()"},
        {"show_rewarded_video", "* #rewarded_show"},
        {"rewardedVideo:loaded"},
        {"ready -stock", "READY? READY:true yes"},
        {"rewardedVideo:noads"},
        {"ready", "READY? READY:false no"},
        {"suspend", "'applicationSuspend'"}}},
    {"onemobile", "onemobile", {
        {"init", "* #init init(P)"},
        {"load_interstitial", "* #interstitial_load load_interstitial(P, S)"},
        {"load_interstitial -pid", "*"},
        {"load_interstitial -sid", "*"},
        {"show_interstitial -stock -pid", "* #interstitial_show show_interstitial()"},
        {"load_banner", "* #banner_load load_banner(P, S, bottom, big)"},
        {"load_banner -layout", "* #banner_load load_banner(P, S, top, small)"},
        {"load_banner -sid", "*"},
        {"show_banner", "* show_banner()"},
        {"hide_banner", "* hide_banner()"},
        {"suspend", "'applicationSuspend'"}}},
    {"smaato", "smaato", {
        {"init", "* #init init(P)"},
        {"load_interstitial", "* #interstitial_load load_interstitial(P, S)"},
        {"load_banner", "* #banner_load load_banner(P, S, bottom, big)"},
        {"load_video", "* #video_load load_skippable_video(P, S)"},
        {"load_video -pid", "*"},
        {"show_video -stock -pid", "* #video_show show_skippable_video()"},
        {"load_rewarded_video", "* #rewarded_load load_video(P, S)"},
        {"load_rewarded_video -sid", "*"},
        {"rewardedVideo:loaded"},
        {"show_rewarded_video", "* #rewarded_show READY? READY:true show_video()"},
        {"show_rewarded_video", "* #rewarded_show READY? READY:false"},
        {"suspend", "'applicationSuspend'"}}},
    {"startapp", "startapp", {
        {"init", "* #init init(P)"},
        {"load_interstitial -pid -sid", "* #interstitial_load load_interstitial()"},
        {"show_interstitial -stock", "* #interstitial_show show_interstitial()"},
        {"load_banner -pid -sid", "* #banner_load load_banner(bottom)"},
        {"show_banner", "* show_banner()"},
        {"hide_banner", "* hide_banner()"},
        {"load_rewarded_video -pid -sid", "* #rewarded_load load_video()"},
        {"show_rewarded_video", "* #rewarded_show READY? is_video_loaded() READY:true show_video()"},
        {"rewardedVideo:loaded"},
        {"show_rewarded_video -stock", "* #rewarded_show READY? is_video_loaded() READY:false"},
        {"suspend", "'applicationSuspend'"}}},
    {"superawesome", "superawesome", {
        {"init -pid -sid", "* #init init() set_test_mode({test})"},
        {"load_interstitial", "* #interstitial_load load_interstitial(P)"},
        {"show_interstitial -stock", "* #interstitial_show show_interstitial(P)"},
        {"load_video", "* #interstitial_load load_skippable_video(P)"},
        {"show_video -stock", "* #interstitial_show show_skippable_video(P)"},
        {"load_rewarded_video", "* #rewarded_load load_video(P)"},
        {"show_rewarded_video", "* #rewarded_show is_video_loaded(P) show_video(P)"},
        {"show_rewarded_video -stock", "* #rewarded_show is_video_loaded(P) 'Rewarded not ready P'"},
        {"load_interstitial -pid", "*"}, {"show_interstitial -pid", "*"},
        {"load_video -pid", "*"}, {"show_video -pid", "*"},
        {"load_rewarded_video -pid", "*"}, {"show_rewarded_video -pid", "*"},
        {"ready -pid", "READY:false no"},
        {"suspend", ""}}},
    {"unityads", "unityads", {
        {"init", "* #init init(P, {test}, {consent}, {request})"},
        {"load_video", "* #interstitial_load load_skippable_video(S)"},
        {"load_video -sid", "* #interstitial_load"},
        {"show_video", "* #interstitial_show is_skippable_video_loaded(S) show_skippable_video(S)"},
        {"show_video -stock", "* #interstitial_show is_skippable_video_loaded(S)"},
        {"show_video -sid", "* #interstitial_show"},
        {"load_rewarded_video", "* #rewarded_load load_video(S)"},
        {"load_rewarded_video -sid", "* #rewarded_load"},
        {"show_rewarded_video", "* #rewarded_show is_video_loaded(S) show_video(S)"},
        {"show_rewarded_video -stock", "* #rewarded_show is_video_loaded(S)"},
        {"show_rewarded_video -sid", "* #rewarded_show"},
        {"ready", "is_video_loaded(S) READY:true yes"},
        {"banner:loaded", "'placement type not set yet: no load or show was called'"},
        {"suspend", ""}}},
    {"vungle", "vungle", {
        {"init", "* #init init(P, [S, S,2], {consent}, {request}, true)"},
        {"load_interstitial", "* #interstitial_load load_interstitial(S)"},
        {"load_interstitial -sid", "* #interstitial_load"},
        {"show_interstitial -stock", "* #interstitial_show show_interstitial(S)"},
        {"show_interstitial -sid", "* #interstitial_show"},
        {"load_rewarded_video", "* #rewarded_load load_video(S)"},
        {"load_rewarded_video -sid", "* #rewarded_load"},
        {"show_rewarded_video", "* #rewarded_show READY? is_video_loaded(S) READY:true show_video(S)"},
        {"show_rewarded_video -stock", "* #rewarded_show READY? is_video_loaded(S) READY:false"},
        {"show_rewarded_video -sid", "* #rewarded_show"},
        {"ready -sid", "READY? READY:false no"},
        {"suspend", "'applicationSuspend'"}}},
};
// clang-format on

std::string with_flags(const char* transcript, const Settings& s) {
    using fmt::arg;
    // The text comes from the table at run time, so fmt::runtime is needed and a misspelt flag
    // name shows up as a thrown fmt::format_error, not as a compile error. Names that a text
    // doesn't use are ignored. A bool prints as true or false; the other names give the same
    // settings in the form some calls take. With gdpr_request set and gdpr_consent clear,
    // "init(ACCOUNT, {consent}, {request_number})" becomes "init(ACCOUNT, false, 1)". child_or_nil
    // and child_or_no differ just in the word for a cleared flag, as the banner call on windows
    // expects "no" where the other loads expect "nil".
    return fmt::format(fmt::runtime(transcript), arg("test", s.ads_test_mode),
                       arg("consent", s.gdpr_consent), arg("request", s.gdpr_request),
                       arg("child", s.child_directed), arg("dff", s.dff),
                       arg("request_number", s.gdpr_request ? 1 : 0),
                       arg("mode", s.ads_test_mode ? "test" : "production"),
                       arg("child_or_nil", s.child_directed ? "child_directed" : "nil"),
                       arg("child_or_no", s.child_directed ? "child_directed" : "no"),
                       arg("dff_or_nil", s.dff ? "dff" : "nil"));
}

// Holds nothing but the script as its parameter. The bench can't be a member here, because the
// test needs a new one for each flag, and GoogleTest makes one fixture for each script. With 22
// scripts and five flags, a full run builds 110 benches.
class AdapterOperations : public testing::TestWithParam<Script> {};

// With one flag set at a time, so that no two of them can change places unseen.
TEST_P(AdapterOperations, MakeExactlyTheseCalls) {
    // A reference is enough: GoogleTest keeps the parameter alive for as long as the test runs,
    // and both the steps and the key are read from it in every round.
    const Script& script = GetParam();
    // These are pointers to members, so the list compiles just while the five settings have the
    // same type. A new flag that reaches a plugin belongs in this list, and also in with_flags if
    // a transcript is to name it. Without its own round, a call that passes it in the place of
    // another flag could go unnoticed, as both would print false.
    for (const auto flag : {&Settings::ads_test_mode, &Settings::gdpr_consent,
                            &Settings::gdpr_request, &Settings::child_directed, &Settings::dff}) {
        // A new bench for each flag starts with an adapter that isn't initialised and remembers no
        // loaded video, so the first init of the script does its full work again. The designated
        // initialisers must follow the order of the members in BenchSetup; `installed` and `panel`
        // are left at their defaults. The lambda captures by reference, which holds because `flag`
        // outlives the bench made in the same round.
        Bench bench(script.key, {.store = script.store, .adjust = [&](Settings& settings) {
                                     // This comes before the flag is set, since in one round the
                                     // flag is child_directed itself and the other order would
                                     // leave that round with nothing set. The other four flags
                                     // aren't cleared here, so having one set at a time depends on
                                     // them being false to begin with.
                                     settings.child_directed = false;
                                     // Sets the member that this round is about. In the
                                     // gdpr_consent round, "init(P, {consent}, {request})" has to
                                     // come out as "init(P, true, false)"; an adapter that swapped
                                     // the two arguments would give "init(P, false, true)" and
                                     // fail.
                                     settings.*flag = true;
                                 }});
        // The steps go to the same bench in the order of the table. The names bind by reference to
        // the two pointers of a Step, so `expected` can be null here.
        for (const auto& [step, expected] : script.steps) {
            // Runs even when nothing is to be compared, because such a step is there for its
            // effect on the adapter. Words like "-stock" hold for the one step: in "adcolony",
            // show_interstitial -stock is followed by a plain show_rewarded_video that expects
            // READY:true. What the adapter itself noted during the step does stay, as after
            // "resume -stock" in "admob".
            const std::string transcript = bench.run(step);
            // Has to come before with_flags, which would otherwise build its format string from a
            // null pointer. The transcript of this step is dropped, so a wrong call made by a
            // preparing step isn't reported here.
            if (!expected) continue;
            // The comparison is exact, so an extra call, a missing debug line or a changed order
            // fails as much as a wrong argument. ASSERT leaves the test at the first mismatch,
            // because later steps build on this one and would fail for the same reason; the
            // remaining flags and the two checks below are then skipped too. The settings are read
            // from the bench after the step has run. The step's text is added to the message, as
            // several steps can expect similar transcripts.
            ASSERT_EQ(transcript, with_flags(expected, bench.core.morvik_settings)) << step;
        }
        // "*" is just the debug line with the operation's name: there is no "#init" report and no
        // call to the plugin. The adapter must therefore remember that it was initialised, even
        // when the script ended with "exit", as "admob" and "fyber" do. The ids are given this
        // time, so a missing id can't be the reason for the silence, also for scripts that began
        // with "init -pid -sid".
        EXPECT_EQ(bench.run("init"), "*");
        // Transcripts show the action of a report but not its category, so the category is checked
        // here for the whole round. The plugin gathers categories in a set, which folds repeats
        // together, and ElementsAre demands exactly one entry. A single report under another name
        // would add a second entry and fail. The name is built from the key, not from the script's
        // name: "fyber_on_itunes" must still report as "ads_fyber".
        EXPECT_THAT(bench.plugin->categories, testing::ElementsAre("ads_" + bench.key));
    }
}

// The empty first argument leaves out the prefix, so a test is called
// AdapterOperations.MakeExactlyTheseCalls/admob_on_windows, and a filter can pick one script by
// its name. ValuesIn copies the scripts; the copies still point to the same string literals, which
// live as long as the program. A script added to the table is picked up with no change here.
INSTANTIATE_TEST_SUITE_P(, AdapterOperations, testing::ValuesIn(scripts),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zarvelo::ads
