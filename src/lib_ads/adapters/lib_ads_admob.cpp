/*
 * Serves banners, interstitials, rewarded videos and native ads through one of two backends, the
 * plugin or the library behind morvikLib_. The plugin gets typed requests from request() and
 * layout(), while the library gets the same settings as a list of words whose positions matter.
 * Readiness is asked for with a callback, so an interstitial is shown from inside the answer, and
 * the answer for a rewarded video is kept in rewarded_video_preloaded. Events of the app are
 * passed on by follow_app(), which also asks about the video again after a resume.
 */
#include "lib_ads/adapters/lib_ads_admob.hpp"

#include "core/core.hpp"

namespace zarvelo::ads {
namespace {

// A native ad that fails to load gives the same preload action as one that loads, with false in
// place of true and the info of the event attached.
constexpr auto table = table_of(
    row::interstitials(), row::banners, row::video_basics, row::video_error, row::video_aborted,
    row::video_clicked.on("left_app"),
    Translation{"native_ad", "loaded", "", as<NativeAdReply>, AdAction::preload, true},
    Translation{"native_ad", "noads", "", as<NativeAdReply>, AdAction::preload, false, row::info},
    Translation{"native_ad", "opened", "", as<NativeAdReply>, AdAction::displayed},
    Translation{"native_ad", "closed", "", as<NativeAdReply>, AdAction::closed});

// Holds a place in a list of values, so that what follows keeps its position.
constexpr MorvikLib::Absent absent;

/// The library looks for the callback behind the four values of a request.
MorvikLib::Values question(Answer answer) {
    // The absent values stand where request_words() puts the unit, the mode, the child word and
    // the dff word, which makes the callback the fifth value.
    return {absent, absent, absent, absent, std::move(answer)};
}

}  // namespace

Admob::Admob(Core& core, LibAdsUtils& utils)
    : PluginAdapter(core, utils,
                    {.key = "admob",
                     .event_name = "AdmobEvent",
                     .types = {banner, interstitial, rewarded_video},
                     .table = table}) {
    // Taken over once, while the adapter is built. Without any, test_devices_ stays empty and
    // start_network() hands the plugin an empty optional.
    if (const auto* devices = utils.get_test_devices()) test_devices_ = *devices;
}

void Admob::start_network(InitParams& params) {
    if (!plugin) return;
    // Without a sid the plugin is not initialised, but it is still given the test devices below.
    if (params.sid)
        plugin->init(*params.sid, lib_ads_utils.gdpr_consent, lib_ads_utils.gdpr_request);
    plugin->set_test_devices(test_devices_);
}

// Dereferences hook.pid unchecked, so the hook must have one. The load methods call this only
// after announce() has been given hook.pid and returned true.
AdmobPlugin::Request Admob::request(const Hook& hook) const {
    return {*hook.pid, settings().ads_test_mode, settings().child_directed, settings().dff};
}

// Needs a hook with a pid, like request(). The order is fixed: a pid of "a1" with test mode off,
// child_directed on and dff off gives "a1", "production", "child_directed", absent. The caller
// chooses the word for a game that is not child directed, because load_banner() sends "no" there
// and the other loads leave the default.
MorvikLib::Values Admob::request_words(const Hook& hook, MorvikLib::Value not_for_children) const {
    using Value = MorvikLib::Value;
    return {*hook.pid, settings().ads_test_mode ? "test" : "production",
            settings().child_directed ? Value("child_directed") : std::move(not_for_children),
            settings().dff ? Value("dff") : absent};
}

void Admob::load_interstitial(const Hook& hook) {
    if (!announce(op::load_interstitial, hook.pid)) return;
    if (plugin) plugin->load_interstitial(request(hook));
    if (morvikLib_) morvikLib_->Admob("load_interstitial", request_words(hook));
}

void Admob::show_interstitial(const Hook&) {
    announce(op::show_interstitial);
    if (plugin) {
        // The answer may come after this method has returned, so the show has to happen inside the
        // callback. When nothing is loaded, nothing is shown.
        plugin->is_interstitial_loaded(while_alive([this](bool loaded) {
            if (loaded) plugin->show_interstitial();
        }));
    } else if (morvikLib_) {
        const Answer answer = while_alive([this](bool loaded) {
            print("is loaded: {}", loaded);
            if (loaded) morvikLib_->Admob("show_interstitial");
        });
        morvikLib_->Admob("isLoaded", question(answer));
    }
}

// Values of the hook win over the defaults. A hook without sizes on a screen 320 points wide gives
// "CALCULATED", a width of 320 and a height of 50.
AdmobPlugin::BannerLayout Admob::layout(const Hook& hook) const {
    const Screen& screen = core.platform.screen;
    return {.alignment = alignment(hook),
            .orientation = settings().orientation,
            .size = hook.banner_size.value_or("CALCULATED"),
            .width = hook.banner_width.value_or(screen.width()),
            .height = hook.banner_height.value_or(50),
            .top_inset = on_itunes() ? 0 : screen.panel().inset_top};
}

void Admob::load_banner(const Hook& hook) {
    if (!announce(op::load_banner, hook.pid)) return;
    if (plugin) {
        plugin->load_banner(request(hook), layout(hook));
    } else if (morvikLib_) {
        MorvikLib::Values values = request_words(hook, "no");
        // Adds a fifth and a sixth value. The fifth place, where question() puts its callback,
        // stays absent, so the name of the alignment must come sixth.
        values.insert(values.end(), {absent, name_of(alignment(hook))});
        morvikLib_->Admob("load_banner", values);
    }
}

void Admob::show_banner(const Hook& hook) {
    PluginAdapter::show_banner(hook);
    if (morvikLib_) morvikLib_->Admob("show_banner");
}

void Admob::hide_banner(const Hook& hook) {
    PluginAdapter::hide_banner(hook);
    if (morvikLib_) morvikLib_->Admob("hide_banner");
}

void Admob::destroy_banner(const Hook&) {
    if (!begin({"destroy_banner"})) return;
    // The plugin's own default for this method is empty, so plugin_offers() is asked first and the
    // lack of support gets logged.
    if (plugin_offers(Extra::destroy_banner)) return plugin->destroy_banner();
    print("admob.destroy_banner not implemented");
}

void Admob::load_rewarded_video(const Hook& hook) {
    if (!announce(op::load_rewarded_video, hook.pid)) return;
    if (plugin) {
        plugin->load_video(request(hook));
    } else if (morvikLib_) {
        // Cleared before the library is asked, so that an earlier video does not count as the one
        // now being loaded.
        rewarded_video_preloaded = false;
        morvikLib_->Admob("load_video", request_words(hook));
    }
}

void Admob::show_rewarded_video(const Hook& hook) {
    announce(op::show_rewarded_video);
    if (!is_rewarded_video_ready(hook)) return;
    // Cleared before the show, since the flag would otherwise go on describing a video that has
    // been used.
    rewarded_video_preloaded = false;
    if (plugin) plugin->show_video();
    if (morvikLib_) morvikLib_->Admob("show_video");
}

void Admob::is_rewarded_video_ready_check_async() {
    print("is_rewarded_video_ready_check_async");
    // One callback serves both backends. It overwrites the flag with either answer, so a false
    // also withdraws an earlier true.
    const Answer answer = while_alive([this](bool loaded) {
        print("is_rewarded_video_ready_check_native: {}", loaded);
        rewarded_video_preloaded = loaded;
    });
    if (plugin) plugin->is_video_loaded(answer);
    if (morvikLib_) morvikLib_->Admob("isVideoLoaded", question(answer));
}

void Admob::load_native_ad(const Hook& hook) {
    if (!announce({"load_native_ad", "native_ad_load"}, hook.pid)) return;
    if (plugin_offers(Extra::load_native_ad)) {
        return plugin->load_native_ad(request(hook), alignment(hook), settings().orientation);
    }
    print("load_native_ad: no native ads implementation");
}

void Admob::show_native_ad() {
    print("show_native_ad");
    if (plugin_offers(Extra::show_native_ad)) return plugin->show_native_ad();
    print("show_native_ad: no native ads implementation");
}

void Admob::pause_admob(bool paused) {
    print("pause_admob {}", paused);
    if (morvikLib_) morvikLib_->Admob(paused ? "on_pause" : "on_resume");
}

void Admob::destroy_admob() {
    print("destroy_admob");
    if (morvikLib_) morvikLib_->Admob("on_destroy");
}

void Admob::follow_app(SystemEvent::Type type) {
    if (type == SystemEvent::Type::exit) destroy_admob();
    if (type == SystemEvent::Type::suspend) pause_admob(true);
    if (type == SystemEvent::Type::resume) {
        // False means resume here. The library is told to go on before it is asked about the
        // video.
        pause_admob(false);
        is_rewarded_video_ready_check_async();
    }
}

}  // namespace zarvelo::ads
