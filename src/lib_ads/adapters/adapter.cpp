/*
 * Carries out what the ad networks' adapters share. init lets set_up run until it succeeds, and
 * set_up starts the network and subscribes to its native events. Each event that passes the origin
 * check goes to notice and then through the profile's table, which turns it into an analytics
 * entry, a reply on the platform's event bus, or both.
 */
#include "lib_ads/adapters/adapter.hpp"

#include <cctype>

#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "core/utils/general.hpp"

namespace zarvelo::ads {
namespace {

std::string in_capitals(std::string_view word) {
    std::string capitals;
    // std::toupper is undefined for negative values, which a plain char may hold, hence the
    // unsigned char.
    for (const unsigned char letter : word) capitals += static_cast<char>(std::toupper(letter));
    return capitals;
}

const char* name_of(SystemEvent::Type type) {
    // The order must match the enumerators of SystemEvent::Type, whose values are the indices.
    constexpr std::array names{"applicationStart", "applicationSuspend", "applicationResume",
                               "applicationExit"};
    return names[static_cast<std::size_t>(type)];
}

}  // namespace

// The key and the types are read before profile_, the last of these members, takes the profile
// over by move.
Adapter::Adapter(Core& core, LibAdsUtils& lib_ads_utils, Profile profile)
    : ProviderLibrary(profile.types),
      core(core),
      lib_ads_utils(lib_ads_utils),
      print(core, "LIB_ADS_" + in_capitals(profile.key)),
      profile_(std::move(profile)) {}

void Adapter::init(InitParams& params) {
    print("init");
    // The flag is up while set_up runs, so a nested init does nothing. Its result then replaces
    // the flag, and after false the next init tries again.
    if (!std::exchange(initialized_, true)) initialized_ = set_up(params);
}

bool Adapter::set_up(InitParams& params) {
    log("init");
    start_network(params);
    listen();
    return true;
}

void Adapter::onSystemEvent(const SystemEvent& event) {
    if (!profile_.hears_system_events) return;
    print("{}", name_of(event.type));
    follow_app(event.type);
}

bool Adapter::is_rewarded_video_ready(const Hook& hook) {
    if (profile_.announces_readiness_check) print("is_rewarded_video_ready");
    const bool ready = video_ready(hook);
    print("is_rewarded_video_ready: {}", ready);
    return ready;
}

void Adapter::listen() {
    listener_ = core.platform.events.listen<NativeAdEvent>(*this, [this](const auto& event) {
        if (event.name == profile_.event_name) on_adsRequest(event);
    });
}

void Adapter::on_adsRequest(const NativeAdEvent& event) {
    const auto name = profile_.dump_name.empty() ? profile_.key : profile_.dump_name;
    utils::print_r(core, fields_of(event), in_capitals(name) + " ADS EVENT:");

    // Networks may share an event name, so the provider has to match as well.
    const bool ours = event.name == profile_.event_name && event.provider == profile_.key;
    if (profile_.checks_origin && !ours) return;
    notice(event);
    translate(event);
}

void Adapter::translate(const NativeAdEvent& event) {
    // The first row with both the type and the status wins. An event without a row ends here, and
    // a row without send is only logged.
    const auto found = std::ranges::find_if(profile_.table, [&](const Translation& row) {
        return row.type == event.type && row.status == event.status;
    });
    if (found == profile_.table.end()) return;
    log(found->analytics);
    if (!found->send) return;

    if (found->type == row::video_loaded.type && found->action == AdAction::preload) {
        // Only true sets the flag. Any other outcome of a preload clears it.
        rewarded_video_preloaded = found->success == true;
    }
    AdReply reply{.provider = std::string(profile_.key),
                  .action = found->action,
                  .success = found->success,
                  ._event = event};
    if (found->carries == Translation::Carries::info) reply.info = event.info;
    if (found->carries == Translation::Carries::data) reply.data = event.data;
    found->send(core.platform.events, std::move(reply));
}

void Adapter::reply(AdUnit unit, AdAction action, bool success) const {
    send_reply(core.platform.events, unit, {std::string(profile_.key), action, success});
}

void Adapter::log(std::string_view action) const {
    // Rows and operations without an analytics action come through here too.
    if (action.empty()) return;
    lib_ads_utils.log({fmt::format("ads_{}", profile_.key), std::string(action)});
}

void Adapter::dump(std::string_view heading, const Ids& list) const {
    utils::print_r(core, list, heading);
}

const Plugins* Adapter::plugins() const {
    // On iTunes, for instance, a profile for android gets its plugin only if use_android_plugins
    // is set and the build is an enterpriseBuild. Stores::all needs neither.
    const bool on_its_store = lib_ads_utils.use_android_plugins ||
                              (on_itunes() && profile_.stores == Stores::android_and_ios);
    const bool wanted =
        profile_.stores == Stores::all || (settings().enterpriseBuild && on_its_store);
    return wanted ? &core.platform.plugins : nullptr;
}

MorvikLib* Adapter::windows_library() const {
    if (settings().targetPlatform != Edition::windows) return nullptr;
    return core.platform.plugins.find<MorvikLib>(MorvikLib::windows_name);
}

const Settings& Adapter::settings() const {
    return core.morvik_settings;
}

}  // namespace zarvelo::ads
