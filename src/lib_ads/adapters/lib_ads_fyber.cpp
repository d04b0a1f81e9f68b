/*
 * Serves Fyber ads through a single interface, FyberPlugin, whichever backend is behind it. Where
 * the constructor finds the maker's library, it wraps it in LibraryAsPlugin and puts that in the
 * place of the plugin. The other methods then need only one path, with begin() asked before the
 * plugin is used. When the app exits, the banner is destroyed.
 */
#include "lib_ads/adapters/lib_ads_fyber.hpp"

#include "core/core.hpp"

namespace zarvelo::ads {
namespace {

constexpr auto table = table_of(
    row::interstitial_loaded, row::interstitial_noads, row::interstitial_opened.on("displayed"),
    row::interstitial_closed.on("show_interstitial_closed"),
    row::interstitial_clicked.on("show_interstitial_clicked"),
    // The game is to go on as after any other interstitial.
    Translation{"interstitial", "show_interstitial_error", "interstitial_error",
                as<InterstitialEvent>, AdAction::closed},
    row::banners, row::video_basics, row::video_error, row::video_aborted);

// Forwards each call to the library as a command word with its values in order. It keeps only a
// reference, so the library must outlive it.
class LibraryAsPlugin : public FyberPlugin {
public:
    explicit LibraryAsPlugin(MorvikLib& morvikLib) : morvikLib_(morvikLib) {}

    void init(const Id& app, const Id& token) override { morvikLib_.Fyber("init", {app, token}); }
    void load_interstitial() override { morvikLib_.Fyber("load_interstitial"); }
    void show_interstitial() override { morvikLib_.Fyber("show_interstitial"); }
    void load_banner(YAlign alignment, const std::string& orientation) override {
        // The library's word for this is "create_banner", unlike the other commands, which are
        // named as the methods are.
        morvikLib_.Fyber("create_banner", {name_of(alignment), orientation});
    }
    void show_banner() override { morvikLib_.Fyber("show_banner"); }
    void hide_banner() override { morvikLib_.Fyber("hide_banner"); }
    void destroy_banner() override { morvikLib_.Fyber("destroy_banner"); }
    void load_video() override { morvikLib_.Fyber("load_video"); }
    void show_video() override { morvikLib_.Fyber("show_video"); }

private:
    MorvikLib& morvikLib_;
};

}  // namespace

Fyber::Fyber(Core& core, LibAdsUtils& utils)
    : PluginAdapter(core, utils,
                    {.key = "fyber",
                     .event_name = "FyberEvent",
                     .types = {banner, interstitial, rewarded_video},
                     .table = table,
                     .stores = Stores::android,
                     .dump_name = "FYBER NATIVE",
                     .announces_readiness_check = false}) {
    // Only an enterprise build on iOS looks the library up by its iOS name. Any other case, an
    // ordinary iOS build included, takes what windows_library() gives.
    MorvikLib* morvikLib = on_itunes() && settings().enterpriseBuild
                               ? core.platform.plugins.find<MorvikLib>(MorvikLib::ios_name)
                               : windows_library();
    // Without a library, plugin stays as the base class left it.
    if (!morvikLib) return;
    library_ = std::make_unique<LibraryAsPlugin>(*morvikLib);
    // A borrowed pointer: library_ owns the object and must not be reset while plugin still points
    // to it.
    plugin = library_.get();
}

bool Fyber::set_up(InitParams& params) {
    // First, because the network may report while it starts.
    listen();
    start_with_both_ids(params);
    return true;
}

void Fyber::load_banner(const Hook& hook) {
    if (begin(op::load_banner)) plugin->load_banner(alignment(hook), settings().orientation);
}

void Fyber::destroy_banner(const Hook&) {
    if (begin({"destroy_fyber_banner"})) plugin->destroy_banner();
}

void Fyber::show_rewarded_video(const Hook&) {
    // Cleared even when begin() then refuses. Readiness is not checked here, so the plugin gets
    // the call whether or not a video is loaded.
    rewarded_video_preloaded = false;
    if (begin(op::show_rewarded_video)) plugin->show_video();
}

void Fyber::follow_app(SystemEvent::Type type) {
    // An empty hook will do, because destroy_banner() does not read it.
    if (type == SystemEvent::Type::exit) destroy_banner({});
}

}  // namespace zarvelo::ads
